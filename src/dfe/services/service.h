// A web service of the engine: the call skeleton, with its address and its names taken from the family's route.
#pragma once

#include <string>
#include <string_view>

#include "dfe/services/ZUZeDFeWebService.h"
#include "dfe/services/family.h"

namespace zarvo::dfe {

class Component;

class Service : public TDFeWebService {
 public:
  void Clear() override;

  // The head of the last answer. `cStat` is 0 when the last call got none.
  std::string versao;
  TZUZeTipoAmbiente tpAmb = taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;

 protected:
  struct Identity {
    Activity activity;
    /// What log lines call the service; "{}" stands for the family's name.
    std::string_view class_name;
    std::string_view request_file;
    std::string_view answer_file;
    /// Names the service in the message of an unexpected failure.
    std::string_view title;
  };

  Service(Component& owner, const Identity& identity);

  /// Puts in what this call's documents, key or event say.
  virtual void Describe(Call& /*call*/) {}

  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosIntegrador() override;
  void EnviarDados() override;
  void FinalizarServico() override;
  std::string GerarUFSoap() override;
  std::string GerarVersaoDadosSoap() override;
  std::string GerarMsgErro(const std::exception& failure) override;

  Component& Owner() const { return owner_; }
  const Family& Traits() const;
  const Call& ThisCall() const { return call_; }
  const Route& ThisRoute() const { return route_; }
  /// `VersaoServico`, as a number.
  LayoutVersion Version() const { return version_; }
  /// Describes the call by the first document, if there is one. Raises when that is of the other environment.
  void DescribeFirstDocument(Call& call) const;
  /// Describes the call by the access key of the document that it is about.
  static void DescribeKey(Call& call, std::string_view key);
  /// Sets the data message, inside the route's inner element.
  void SetMessage(std::string_view message);
  /// Raises unless `url` is HTTPS; `origin` says where the address comes from, such as "de URLEnvio".
  void RequireHttps(std::string_view url, std::string_view origin) const;

  /// Takes the data message out of the SOAP answer, has `answer` read it, and copies its head. Raises when there is
  /// none, when it has no status, or when it states an environment other than the request's.
  template <typename Answer>
  void Read(Answer& answer) {
    answer.XmlRetorno = TakeAnswer();
    answer.LerXml();
    TakeHead(answer);
  }
  const std::string& TakeAnswer();

  template <typename Answer>
  void TakeHead(const Answer& answer) {
    if (answer.cStat == 0) RaiseNoAnswer();
    versao = answer.versao;
    cStat = answer.cStat;
    Msg = xMotivo = answer.xMotivo;
    if constexpr (requires { answer.tpAmb; }) tpAmb = answer.tpAmb;
    if constexpr (requires { answer.verAplic; }) verAplic = answer.verAplic;
    if constexpr (requires { answer.cUF; }) cUF = answer.cUF;
  }
  /// For an answer about another key than the one that was sent, which `key` is as the answer holds it; its status is
  /// forgotten, lest it pass for ours.
  [[noreturn]] void RaiseForeignAnswer(std::string_view key);
  /// The same for an answer that states another environment than the request's.
  [[noreturn]] void RaiseOtherEnvironment(std::string_view tpAmb);
  /// Raises so for a text of the answer that names another environment anywhere.
  void RefuseOtherEnvironment(std::string_view text);

  // Lines of the log text
  std::string LogHead() const;
  std::string LogStatus() const;
  std::string LogState() const;
  /// Empty for no date.
  static std::string LogTime(DateTime value);

 private:
  [[noreturn]] void RaiseNoAnswer() const;

  Component& owner_;
  Identity identity_;
  Call call_;
  Route route_;
  LayoutVersion version_;
};

}  // namespace zarvo::dfe
