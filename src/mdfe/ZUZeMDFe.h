// The MDF-e component: the manifests, the events and the web services of the electronic cargo manifest (model 58).
//
//   TZUZeMDFe component;
//   component.Configuracoes.Certificados.SetNumeroSerie(serial_number);
//   component.Manifestos.Add().MDFe = manifest;
//   component.Enviar(1, /*Imprimir=*/false);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dfe/services/component.h"
#include "mdfe/ZUZeMDFeWebServices.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "mdfe/exception.h"
#include "mdfe/services/configuration.h"
#include "mdfe/services/manifests.h"

namespace zarvo::mdfe {

class TZUZeMDFe : public Component {
 public:
  TZUZeMDFe();

  TConfiguracoesMDFe& Configuracoes = static_cast<TConfiguracoesMDFe&>(TZUZeDFe::Configuracoes);
  TManifestos Manifestos{*this};
  /// What `EnviarEvento` sends: one event at a time.
  TEventoMDFe EventoMDFe;
  TWebServices WebServices{*this};

  TStatusZUZeMDFe Status() const;
  TZUZeMDFeDAMDFeClass* DAMDFE() const;
  /// Links both ways; null ends the link.
  void SetDAMDFE(TZUZeMDFeDAMDFeClass* printer);
  /// Raises when there is none.
  TZUZeMDFeDAMDFeClass& RequireDAMDFE() const;

  // Operations, besides those of every family

  /// Signs, validates and sends the one manifest; raises unless it is authorised. The authority answers at once,
  /// whatever `Sincrono` asks for.
  bool Enviar(std::string_view ALote, bool Imprimir = true, bool Sincrono = true);
  bool Enviar(std::int64_t ALote, bool Imprimir = true, bool Sincrono = true) {
    return Enviar(std::to_string(ALote), Imprimir, Sincrono);
  }
  /// Leaves the list in the service `ConsMDFeNaoEnc`.
  bool ConsultarMDFeNaoEnc(std::string_view ACNPJCPF) { return WebServices.ConsultaMDFeNaoEnc(ACNPJCPF); }

  bool DistribuicaoDFePorUltNSU(std::string_view ACNPJCPF, std::string_view AultNSU) {
    return Distribute(/*cUFAutor=*/0, ACNPJCPF, AultNSU, {}, {});
  }
  bool DistribuicaoDFePorNSU(std::string_view ACNPJCPF, std::string_view ANSU) {
    return Distribute(/*cUFAutor=*/0, ACNPJCPF, {}, ANSU, {});
  }
  /// Always refused: the authority has no such query.
  bool DistribuicaoDFePorChaveMDFe(std::string_view ACNPJCPF, std::string_view AchMDFe) const;

  void ImprimirEvento();
  void ImprimirEventoPDF() override;

  // The addresses that a printed manifest shows (services/qr_code.cpp)

  /// For a manifest issued in contingency, it ends in the issuer's signature of the key.
  std::string GetURLQRCode(const TMDFe& MDFe);
  std::string GetURLConsulta(int CUF, TZUZeTipoAmbiente TipoAmbiente);

  // Names, schemas and addresses (services/routes.cpp)

  std::string GetNomeModeloDFe() const override { return "MDFe"; }
  /// That of an event's detail, `schErro` for an event without one, and else the manifest's.
  static TSchemaMDFe IdentificaSchema(std::string_view AXML);
  static TSchemaMDFe IdentificaSchemaModal(std::string_view AXML);
  std::string NomeServicoToNomeSchema(std::string_view NomeServico) const override;
  std::string GerarNomeArqSchema(TLayOutMDFe ALayOut, LayoutVersion VersaoServico);
  std::string GerarNomeArqSchemaModal(std::string_view AXML, LayoutVersion VersaoServico) const;
  /// That of the modal whose element has the local name `modal`.
  std::string ModalSchemaFile(std::string_view modal, LayoutVersion VersaoServico) const;
  std::string GerarNomeArqSchemaEvento(TSchemaMDFe ASchemaEventoMDFe, LayoutVersion VersaoServico) const;
  using TZUZeDFe::LerServicoDeParams;
  using TZUZeDFe::LerVersaoDeParams;
  /// By the configuration alone.
  ServiceAddress LerServicoDeParams(TLayOutMDFe LayOutServico);
  std::string LerVersaoDeParams(TLayOutMDFe LayOutServico) {
    return LerServicoDeParams(LayOutServico).Versao.ToString();
  }

  // For the engine

  Documents& AllDocuments() override { return Manifestos; }
  EventSource& Events() override { return events_; }
  ServiceSet& Services() override { return WebServices; }
  LayoutVersion ConfiguredVersion() const override { return VersaoMDFeToDbl(Configuracoes.Geral.VersaoDF); }
  Route RouteOf(const Call& call) const override;
  Shipment ShipmentOf(const Call& call) const override;
  std::string EventSchemaFile(TdfeTpEvento type, LayoutVersion version) const override;
  Update UpdateFor(const TRetConsSitDFe& answer) const override;

 private:
  EventsOf<TEventoMDFe, TRetEventoMDFe> events_{EventoMDFe};
};

}  // namespace zarvo::mdfe
