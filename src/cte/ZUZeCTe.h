// The CT-e component: the documents, the events and the web services of the CT-e, the CT-e OS, the GTV-e and the
// simplified CT-e.
//
//   TZUZeCTe component;
//   component.Configuracoes.Certificados.SetNumeroSerie(serial_number);
//   component.Conhecimentos.Add().CTe = document;
//   component.Enviar(1, /*Imprimir=*/false, /*ASincrono=*/true);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cte/ZUZeCTeWebServices.h"
#include "cte/events/ZUZeCTe.EnvEvento.h"
#include "cte/exception.h"
#include "cte/services/configuration.h"
#include "cte/services/documents.h"
#include "cte/services/voiding_request.h"
#include "dfe/services/component.h"

namespace zarvo::cte {

class TZUZeCTeDACTEClass;

class TZUZeCTe : public Component {
 public:
  TZUZeCTe();

  TConfiguracoesCTe& Configuracoes = static_cast<TConfiguracoesCTe&>(TZUZeDFe::Configuracoes);
  TConhecimentos Conhecimentos{*this};
  /// What `EnviarEvento` sends.
  TEventoCTe EventoCTe;
  /// The voided range that the printer prints.
  TinutCTe InutCTe;
  TWebServices WebServices{*this};

  TStatusZUZeCTe Status() const;
  TZUZeCTeDACTEClass* DACTE() const;
  /// Links both ways; null ends the link.
  void SetDACTE(TZUZeCTeDACTEClass* printer);
  /// Raises when there is none.
  TZUZeCTeDACTEClass& RequireDACTE() const;

  // Operations, besides those of every family

  /// Signs, validates and sends the documents; raises unless one of them is confirmed. Only a CT-e of a layout before
  /// 4.00 can go in a batch: everything else is sent synchronously, whatever `ASincrono` says.
  bool Enviar(std::string_view ALote, bool Imprimir = true, bool ASincrono = false);
  bool Enviar(std::int64_t ALote, bool Imprimir = true, bool ASincrono = false) {
    return Enviar(std::to_string(ALote), Imprimir, ASincrono);
  }
  /// Of the configured model.
  bool Inutilizar(std::string_view ACNPJ, std::string_view AJustificativa, int AAno, int ASerie, int ANumInicial,
                  int ANumFinal);

  /// The authority distributes by NSU only: a key is refused.
  bool DistribuicaoDFe(int AcUFAutor, std::string_view ACNPJCPF, std::string_view AultNSU, std::string_view ANSU,
                       std::string_view AchCTe = {});
  bool DistribuicaoDFePorUltNSU(int AcUFAutor, std::string_view ACNPJCPF, std::string_view AultNSU) {
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, {});
  }
  bool DistribuicaoDFePorNSU(int AcUFAutor, std::string_view ACNPJCPF, std::string_view ANSU) {
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, {}, ANSU);
  }
  bool DistribuicaoDFePorChaveCTe(int AcUFAutor, std::string_view ACNPJCPF, std::string_view AchCTe);

  void ImprimirEvento();
  void ImprimirEventoPDF() override;
  void ImprimirInutilizacao();
  void ImprimirInutilizacaoPDF();

  // The QR code, and the key of a form printed in contingency (services/qr_code.cpp)

  std::string GetURLConsulta(int CUF, TZUZeTipoAmbiente TipoAmbiente);
  /// Carries the issuer's signature of the key when the emission is by EPEC or on security paper.
  std::string GetURLQRCode(int CUF, TZUZeTipoAmbiente TipoAmbiente, TZUZeTipoEmissao TipoEmissao,
                           std::string_view AChaveCTe);
  std::string GetURLQRCode(const TCTe& CTe);
  /// 36 digits; incomplete data give fewer, and the check digit 0.
  static std::string GerarChaveContingencia(const TCTe& CTe);
  /// Of the first 35 characters of `chave`, and 0 when they are not a contingency key's: too few, or a letter
  /// outside the first twelve places of the taker's CNPJ. True when it has exactly 35.
  static bool GerarDigito_Contingencia(int& Digito, std::string_view chave);

  // Names, schemas and addresses (services/routes.cpp)

  std::string GetNomeModeloDFe() const override { return ModeloCTeToPrefixo(Configuracoes.Geral.ModeloDF); }
  /// The configured state, or the contingency authority that the configured emission form stands for.
  std::string GetUFFormaEmissao() const;
  using TZUZeDFe::LerServicoDeParams;
  using TZUZeDFe::LerVersaoDeParams;
  /// By the configuration alone.
  ServiceAddress LerServicoDeParams(TLayOutCTe LayOutServico);
  std::string LerVersaoDeParams(TLayOutCTe LayOutServico);

  TSchemaCTe IdentificaSchema(std::string_view AXML) const;
  static TSchemaCTe IdentificaSchemaModal(std::string_view AXML);
  /// An event's schema follows from its type, never from its text.
  static TSchemaCTe IdentificaSchemaEvento(std::string_view /*AXML*/) { return schErro; }
  std::string NomeServicoToNomeSchema(std::string_view NomeServico) const override;
  std::string GerarNomeArqSchema(TLayOutCTe ALayOut, LayoutVersion VersaoServico);
  std::string GerarNomeArqSchemaModal(std::string_view AXML, LayoutVersion VersaoServico) const;
  /// That of the modal whose element has the local name `modal`.
  std::string ModalSchemaFile(std::string_view modal, LayoutVersion VersaoServico) const;
  std::string GerarNomeArqSchemaEvento(TSchemaCTe ASchemaEventoCTe, LayoutVersion VersaoServico) const;

  // For the engine

  Documents& AllDocuments() override { return Conhecimentos; }
  EventSource& Events() override { return events_; }
  ServiceSet& Services() override { return WebServices; }
  LayoutVersion ConfiguredVersion() const override { return VersaoCTeToDbl(Configuracoes.Geral.VersaoDF); }
  Route RouteOf(const Call& call) const override;
  Shipment ShipmentOf(const Call& call) const override;
  std::string EventSchemaFile(TdfeTpEvento type, LayoutVersion version) const override;
  void PrepareBridge(TZUZeIntegrador& bridge, const Call& call) override;
  Update UpdateFor(const TRetConsSitDFe& answer) const override;

 private:
  EventsOf<TEventoCTe, TRetEventoCTe> events_{EventoCTe};
};

}  // namespace zarvo::cte
