// One call of a web service: the fixed order of its steps, the SOAP 1.2 envelope, sending, saving and logging. A
// service derives from it and fills in its address, its data message and the reading of its answer.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "dfe/ZUZeDFe.h"
#include "dfe/transport/http_client.h"

namespace zarvo::dfe {

class TDFeWebService {
 public:
  /// `class_name` is what log lines and messages call the service: "TNFeStatusServico".
  TDFeWebService(TZUZeDFe& owner, std::string class_name);
  TDFeWebService(const TDFeWebService&) = delete;
  TDFeWebService& operator=(const TDFeWebService&) = delete;
  virtual ~TDFeWebService() = default;

  /// Gives the result of `TratarResposta`, or false after a failure that the log handler treated.
  virtual bool Executar();
  /// Forgets the messages of the last call; every call begins with it.
  virtual void Clear();

  const std::string& ClassName() const { return class_name_; }
  /// What became of the last call's request: `kNothingLeft` while the call stands as never made, as one that stopped
  /// before sending does too; otherwise the authority may have it, whatever came back.
  Delivery Sent() const { return sent_; }

  // How the request is made

  std::string URL;
  std::string VersaoServico;  ///< Of the data message.
  std::string Servico;        ///< The namespace of the header and body elements.
  std::string SoapAction;     ///< "*" for none.
  std::string SoapVersion = "soap12";
  std::string SoapEnvelopeAtributtes =
      R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
      R"(xmlns:soap12="http://www.w3.org/2003/05/soap-envelope")";
  std::string HeaderElement = "nfeCabecMsg";  ///< Empty for no header.
  std::string BodyElement = "nfeDadosMsg";
  std::string MimeType;  ///< Empty for SOAP 1.2.
  std::string AuthorizationHeader;
  bool ValidateReturnCode = true;  ///< A status outside 200 to 202 is a failure.
  /// What the names of the saved request and answer end in; with an empty one, nothing is saved.
  std::string ArqEnv;
  std::string ArqResp;

  // The last call

  std::string CabMsg;
  std::string DadosMsg;  ///< The request's data message.
  std::string EnvelopeSoap;
  std::string RetornoWS;  ///< The whole answer.
  std::string RetWS;      ///< Its data message, which `TratarResposta` takes out.
  std::string Msg;        ///< For the user.

 protected:
  // The steps of a call, in order. Those that a service must supply report that they are not implemented.

  virtual void InicializarServico();
  virtual void DefinirURL();
  virtual void DefinirServicoEAction();
  virtual void DefinirDadosMsg();
  /// Runs only with a bridge.
  virtual void DefinirDadosIntegrador();
  virtual void DefinirEnvelopeSoap();
  virtual void SalvarEnvio();
  virtual void EnviarDados();
  /// After a failure by which none of the request left, so that the call stands as if it had never been made. Runs
  /// before the failure reaches the caller, as `EZUZeDFeExceptionNothingSent`.
  virtual void NothingWentOut() {}
  virtual bool TratarResposta();
  virtual void SalvarResposta();
  /// Runs whatever happens after `InicializarServico`.
  virtual void FinalizarServico() {}

  // What the steps ask for

  virtual std::string GerarCabecalhoSoap();
  virtual std::string GerarUFSoap();
  virtual std::string GerarVersaoDadosSoap();
  /// What the names of the saved files begin with; only its ASCII letters, digits, "-" and "_" are used.
  virtual std::string GerarPrefixoArquivo();
  virtual std::string GerarMsgLog() { return {}; }
  /// Goes before the message of a failure that is not the document layer's own.
  virtual std::string GerarMsgErro(const std::exception& /*E*/) { return {}; }

  // For the services to use

  /// With `Exibir`, an untreated line is also shown to the user when `Visualizar` is on.
  virtual void FazerLog(std::string_view line, bool Exibir = false);
  virtual void GerarException(std::string_view message, const std::exception* E = nullptr);
  /// Saves a data message and its envelope, as far as the settings ask for it.
  void SaveMessages(std::string_view ending, std::string_view message, std::string_view envelope);
  /// Raises when `RetWS` is empty.
  void VerificarSemResposta() const;
  std::string GetUrlWsd() const { return Owner().GetNameSpaceURI() + "/wsdl/"; }
  /// Puts the signed text in `DadosMsg`; a failure is reported after `MsgErro`.
  void AssinarXML(std::string_view AXML, std::string_view docElement, std::string_view infElement,
                  std::string_view MsgErro, const SignatureOptions& options = {});
  /// Also puts the configured time zone in force.
  template <typename Options>
  void AjustarOpcoes(Options& options) const {
    Configuracoes().AjustarOpcoes(options);
    TimeZoneConf() = Configuracoes().WebServices.TimeZoneConf;
  }

  TZUZeDFe& Owner() const { return owner_; }
  TConfiguracoes& Configuracoes() const { return owner_.Configuracoes; }
  /// Null when none is linked.
  std::shared_ptr<TZUZeIntegrador> Integrador() const { return owner_.Integrador.lock(); }

 private:
  /// The envelope and the log of the request, after the data message; a failure leaves nothing sent.
  void PrepareToSend();
  bool SendAndRead();
  /// `SalvarResposta`, whose failure is logged.
  void SaveAnswer();
  void RefuseExpiredCertificate() const;
  /// Fills `result` as far as the exchange got, and `delivery` with what became of it, also when it raises.
  void Transmit(const Transmission& request, TransmissionResult& result, Delivery& delivery) const;
  /// Takes the call back, and raises `failure` as a call of which nothing was sent.
  [[noreturn]] void RaiseNothingSent(std::string_view why, std::string_view failure);
  void Report(std::string_view what);

  TZUZeDFe& owner_;
  std::string class_name_;
  int http_status_ = 0;
  Delivery sent_ = Delivery::kNothingLeft;
};

}  // namespace zarvo::dfe
