// The NF-e component: the notes, the events and the web services of the NF-e (model 55) and the NFC-e (model 65).
//
//   TZUZeNFe component;
//   component.Configuracoes.Certificados.SetNumeroSerie(serial_number);
//   component.NotasFiscais.Add().NFe = note;
//   component.Enviar(1, /*Imprimir=*/false, /*Sincrono=*/true);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dfe/services/component.h"
#include "nfe/ZUZeNFeWebServices.h"
#include "nfe/events/ZUZeNFe.EnvEvento.h"
#include "nfe/exception.h"
#include "nfe/services/configuration.h"
#include "nfe/services/notes.h"
#include "nfe/services/voiding_request.h"

namespace zarvo::nfe {

struct TCartaCorrecao {
  TEventoNFe CCe;
};

class TZUZeNFe : public Component {
 public:
  TZUZeNFe();

  TConfiguracoesNFe& Configuracoes = static_cast<TConfiguracoesNFe&>(TZUZeDFe::Configuracoes);
  TNotasFiscais NotasFiscais{*this};
  TCartaCorrecao CartaCorrecao;
  /// What `EnviarEvento` sends.
  TEventoNFe EventoNFe;
  /// The voided range that the printer prints.
  TinutNFe InutNFe;
  TWebServices WebServices{*this};

  TStatusZUZeNFe Status() const;
  TZUZeDFeDANFeReport* DANFE() const;
  /// Links both ways; null ends the link.
  void SetDANFE(TZUZeDFeDANFeReport* printer);
  /// Raises when there is none.
  TZUZeDFeDANFeReport& RequireDANFE() const;

  // Operations, besides those of every family

  /// Signs, validates and sends the notes; raises unless one of them is confirmed.
  bool Enviar(std::string_view ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false);
  bool Enviar(std::int64_t ALote, bool Imprimir = true, bool Sincrono = false, bool Zipado = false) {
    return Enviar(std::to_string(ALote), Imprimir, Sincrono, Zipado);
  }
  /// Sends the events of `CartaCorrecao`.
  bool EnviarCartaCorrecao(std::int64_t idLote);
  /// Of the configured model.
  bool Inutilizar(std::string_view ACNPJ, std::string_view AJustificativa, int AAno, int ASerie, int ANumInicial,
                  int ANumFinal);
  bool DistribuicaoDFe(int AcUFAutor, std::string_view ACNPJCPF, std::string_view AultNSU, std::string_view ANSU,
                       std::string_view AchNFe = {}) {
    return Distribute(AcUFAutor, ACNPJCPF, AultNSU, ANSU, AchNFe);
  }
  bool DistribuicaoDFePorUltNSU(int AcUFAutor, std::string_view ACNPJCPF, std::string_view AultNSU) {
    return Distribute(AcUFAutor, ACNPJCPF, AultNSU, {}, {});
  }
  bool DistribuicaoDFePorNSU(int AcUFAutor, std::string_view ACNPJCPF, std::string_view ANSU) {
    return Distribute(AcUFAutor, ACNPJCPF, {}, ANSU, {});
  }
  bool DistribuicaoDFePorChaveNFe(int AcUFAutor, std::string_view ACNPJCPF, std::string_view AchNFe) {
    return Distribute(AcUFAutor, ACNPJCPF, {}, {}, AchNFe);
  }
  bool AdministrarCSC(std::string_view ARaizCNPJ, TdfeIndOperacao AIndOP, int AIdCSC = 0,
                      std::string_view ACodigoCSC = {});

  void ImprimirEvento();
  void ImprimirEventoPDF() override;
  void ImprimirInutilizacao();
  void ImprimirInutilizacaoPDF();

  // The NFC-e's QR code, and the key of a form printed in contingency (services/qr_code.cpp)

  /// Layouts before 4.00 have version 0; later ones at least version 1.
  static TdfeVersaoQrCode AjustarVersaoQRCode(TdfeVersaoQrCode VersaoQRCode, TdfeVersaoDF VersaoDF);
  std::string GetURLConsultaNFCe(int CUF, TZUZeTipoAmbiente TipoAmbiente, LayoutVersion Versao);
  /// Of a signed note.
  std::string GetURLQRCode(const TNFe& NFe);
  /// From the values alone, for a caller without the note. Version 3 keeps the form of version 2 here.
  std::string GetURLQRCode(int CUF, TZUZeTipoAmbiente TipoAmbiente, std::string_view AChaveNFe,
                           std::string_view Destinatario, DateTime DataHoraEmissao, Currency ValorTotalNF,
                           Currency ValorTotalICMS, std::string_view DigestValue, LayoutVersion Versao);
  /// Raises EConvertError when the note lacks a municipality code or has a document that is not digits.
  static std::string GerarChaveContingencia(const TNFe& NFe);

  // The answers that confirm, that process and that cancel a note

  bool CstatConfirmada(int cStat) const { return cStatConfirmado(cStat); }
  bool CstatProcessado(int cStat) const { return cStatProcessado(cStat); }
  bool CstatCancelada(int cStat) const { return cStatCancelado(cStat); }

  // Names, schemas and addresses (services/routes.cpp)

  std::string GetNomeModeloDFe() const override { return ModeloDFToPrefixo(Configuracoes.Geral.ModeloDF); }
  /// Whether these go to the authorisation service, rather than to the reception of the old layouts.
  static bool EhAutorizacao(TdfeVersaoDF AVersao, TdfeModeloDF AModelo, int AUFCodigo);
  static TSchemaNFe IdentificaSchema(std::string_view AXML);
  std::string NomeServicoToNomeSchema(std::string_view NomeServico) const override;
  std::string GerarNomeArqSchema(TLayOut ALayOut, LayoutVersion VersaoServico);
  std::string GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, LayoutVersion VersaoServico) const;
  using TZUZeDFe::LerServicoDeParams;
  using TZUZeDFe::LerVersaoDeParams;
  /// By the configuration alone.
  ServiceAddress LerServicoDeParams(TLayOut LayOutServico);
  std::string LerVersaoDeParams(TLayOut LayOutServico);

  // For the engine

  Documents& AllDocuments() override { return NotasFiscais; }
  EventSource& Events() override { return events_; }
  ServiceSet& Services() override { return WebServices; }
  LayoutVersion ConfiguredVersion() const override { return VersaoDFToDbl(Configuracoes.Geral.VersaoDF); }
  Route RouteOf(const Call& call) const override;
  Shipment ShipmentOf(const Call& call) const override;
  std::string EventSchemaFile(TdfeTpEvento type, LayoutVersion version) const override;
  std::string EventRequestSchemaFile(TdfeTpEvento type, LayoutVersion version) const override;
  void PrepareBridge(TZUZeIntegrador& bridge, const Call& call) override;
  DateTime StatusTime(std::string_view url, int cUF, DateTime dhRecbto) const override;
  Update UpdateFor(const TRetConsSitDFe& answer) const override;
  std::optional<std::string_view> ModelFolderOf(std::string_view key) const override;

 private:
  EventsOf<TEventoNFe, TRetEventoNFe> events_{EventoNFe};
};

}  // namespace zarvo::nfe
