// The report on one event of a CT-e.

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/locale.h"
#include "reports/dacte/forms.h"
#include "reports/dacte/texts.h"
#include "reports/forms/event_bands.h"

namespace zarvo::reports::dacte {
namespace {

/// What the report says of one type of event.
struct Wording {
  // LayOutEvent takes an empty title as the sign of an unknown type and then asks OtherEventTitle
  // for one.
  std::string title;  ///< Empty for a type that the report does not know.
  // One printed line each. May be empty for a known type too, as for a GTV event without waybills.
  std::vector<std::string> details;
  std::string details_heading = "DESCRIÇÃO";
};

// Built on the first call and then shared. WordingOf copies the lines into its result, so callers
// cannot alter them.
const std::vector<std::string>& CorrectionConditions() {
  static const std::vector<std::string> kLines = {
      "A Carta de Correção e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de carta de correcao, para regularização",
      "de erro ocorrido na emissão de documentos fiscais relativos a prestação de serviço de transporte, desde que o erro nao esteja relacionado com:",
      "I - as variaveis que determinam o valor do imposto tais como: base de calculo, alíquota, diferença de preço, quantidade, valor da prestação;",
      "II - a correção de dados cadastrais que implique mudanca do emitente, tomador, remetente ou do destinatário;",
      "III - a data de emissão ou de saída."};
  return kLines;
}

// The mask keeps six decimals and at least one digit before them, so 0.5 shows as 0.500000 with
// the regional decimal mark. The two captions are padded to equal length.
std::string Latitude(const TDetEvento& detail) { return "Latitude : " + RegionalText("#0.000000", detail.latitude); }
std::string Longitude(const TDetEvento& detail) { return "Longitude: " + RegionalText("#0.000000", detail.longitude); }

std::vector<std::string> EpecDetails(const TDetEvento& detail) {
  // No thousands separators, unlike the amounts in the modal bands: 1234.5 shows as 1234.50 with
  // the regional decimal mark.
  const auto amount = [](Currency value) { return RegionalText("#0.00", value); };
  return {"Motivo do EPEC     : " + detail.xJust, "Valor do ICMS      : " + amount(detail.vICMS),
          "Valor da Prestação : " + amount(detail.vTPrest), "Valor da Carga     : " + amount(detail.vCarga),
          "UF de inicio/fim da prestação: " + detail.UFIni + " / " + detail.UFFim};
}

std::vector<std::string> WaybillDetails(const TDetEvento& detail) {
  // Only the first waybill is printed, and front() needs this test. Without a waybill the details
  // are empty, but the event keeps its title and heading.
  if (detail.infGTV.empty()) return {};
  return {"Documento    : " + detail.infGTV.front().nDoc, "Identificador: " + detail.infGTV.front().id};
}

// For the reason tmOutro the sender's own words are printed; the other codes have a fixed
// description.
std::vector<std::string> FailedDeliveryDetails(const TDetEvento& detail) {
  return {"Protocolo: " + detail.nProt,
          "Data/Hora: " + platform::DateTimeToStr(detail.dhTentativaEntrega),
          fmt::format("Tentativa: {}", detail.nTentativa),
          Latitude(detail),
          Longitude(detail),
          "Motivo   : " + (detail.tpMotivo == tmOutro ? detail.xJustMotivo : tpMotivoToDesc(detail.tpMotivo))};
}

// Maps the type of event to its title, lines and heading. A case that gives no heading keeps the
// default of Wording. A new type needs only a case here, unless it also has a table of its own, as
// the correction letter does.
Wording WordingOf(const TInfEvento& event) {
  const TDetEvento& detail = event.detEvento;
  // Shared by the two cancellations of delivery events, whose protocols come from different
  // fields: `nProtCE` for the proof and `nProtIE` for the failure.
  const std::string cancelled_event = "Protocolo do Evento de Cancelamento: ";
  switch (event.tpEvento) {
    // The lines are the conditions of use alone. The corrections themselves are added by
    // LayOutEvent, through Correcao.
    case teCCe: return {"CARTA DE CORREÇÃO ELETRÔNICA", CorrectionConditions(), "CONDIÇÕES DE USO"};
    case teCancelamento:
      return {"CANCELAMENTO",
              {"Protocolo do CTe Cancelado: " + detail.nProt, "Motivo do Cancelamento    : " + detail.xJust,
               "Chave do CTe Cancelado    : " + event.chDFe}};
    case teEPEC: return {"EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA", EpecDetails(detail)};
    case teMultiModal:
      return {"REGISTROS DO MULTIMODAL", {"Registro : " + detail.xRegistro, "Documento: " + detail.nDoc}};
    case tePrestDesacordo: return {"PRESTAÇÃO DE SERVIÇO EM DESACORDO", {detail.xOBS}, "JUSTIFICATIVA"};
    case teCancPrestDesacordo:
      return {"CANCELAMENTO PRESTAÇÃO DE SERVIÇO EM DESACORDO",
              {"Protocolo do Evento de Prestação Cancelado: " + detail.nProt}};
    case teGTV: return {"INFORMAÇÕES DA GTV", WaybillDetails(detail), "INFORMAÇÕES DO GTV"};
    case teComprEntrega:
      return {"COMPROVANTE DE ENTREGA",
              {"Documento: " + detail.nDoc, "Nome     : " + detail.xNome, Latitude(detail), Longitude(detail)}};
    case teCancComprEntrega: return {"CANCELAMENTO DO COMPROVANTE DE ENTREGA", {cancelled_event + detail.nProtCE}};
    case teInsucessoEntregaCTe: return {"INSUCESSO NA ENTREGA", FailedDeliveryDetails(detail)};
    case teCancInsucessoEntregaCTe: return {"CANCELAMENTO DO INSUCESSO NA ENTREGA", {cancelled_event + detail.nProtIE}};
    // Leaves title and details empty. The heading is seen only in homologation, where LayOutEvent
    // prints the details band for unknown types as well.
    default: return {.details_heading = "CONDIÇÕES DE USO"};
  }
}

EventParty TakerOf(const TCTe& cte) {
  // Other models do not look up a taker and go on with an absent party, which ends as an empty
  // EventParty.
  const Party taker = OneOf(cte.ide.modelo, 57, 67) ? Taker(cte) : Party();
  if (!taker) return {};
  const TParty& contact = *taker.contact;
  return EventParty::Of(contact.xNome, contact.CNPJCPF, contact.IE, contact.fone, *taker.address);
}

Block Documento(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  const TIde& ide = cte.ide;
  const TEmit& emit = cte.emit;
  // The issuer's telephone is part of the address, while a taker has it in the contact.
  const EventParty issuer = EventParty::Of(emit.xNome, emit.CNPJ, emit.IE, emit.enderEmit.fone, emit.enderEmit);
  // The watermark is handed to the taker's band, the last of the three.
  return Column({EventDocumentBand("CONHECIMENTO DE TRANSPORTE ELETRÔNICO - CT-e",
                                   {std::to_string(ide.modelo), ide.serie, ide.nCT, ide.dhEmi, KeyOf(cte)}),
                 EventPartyBand("EMITENTE", "CNPJ", issuer),
                 EventPartyBand("TOMADOR DO SERVIÇO", "CNPJ / CPF", TakerOf(cte), WatermarkFile(printer.MarcadAgua))});
}

// One row per corrected field, with the new value in a column ten times as wide as that of the
// item.
Block Correcao(const TDetEvento& detail) {
  const Block table = kEventForm.Table(
      {{"ITEM", 0.3, kRight}, {"GRUPO"}, {"CAMPO"}, {"VALOR", 3}},
      RowsOf(detail.infCorrecao, [](const TInfCorrecaoCollectionItem& item) -> TableRow {
        return {std::to_string(item.nroItemAlterado), item.grupoAlterado, item.campoAlterado, item.valorAlterado};
      }));
  // Keeps the table at 70 or more, however few the corrections.
  return EventSection("CORREÇÃO", {table.LeastHeight(70)});
}

}  // namespace

// `cte` may be null, and then the band with the document, issuer and taker is left out. The other
// bands need the event alone.
std::vector<Page> LayOutEvent(const TInfEventoCollectionItem& event, const TCTe* cte, const TZUZeCTeDACTeRL& printer,
                              const Sheet& sheet) {
  const TInfEvento& sent = event.InfEvento;
  const Wording wording = WordingOf(sent);
  const bool known = !wording.title.empty();
  const std::string title = known ? wording.title : OtherEventTitle(sent.DescEvento());

  // The lambdas hold `title`, `wording` and `sent` by reference, which is sound as long as they
  // run before this function returns.
  return LayOut(sheet, [&](Flow& flow) {
    flow.header = [&] {
      // Only the page header gets the suffix; EventBand below receives the plain title.
      return TitleBand(sent.tpEvento == teEPEC ? title + " - EPEC" : title,
                       "Não possui valor fiscal, simples representação do evento indicado abaixo.",
                       "CONSULTE A AUTENTICIDADE DO EVENTO NO SITE DA SEFAZ AUTORIZADORA.");
    };
    if (cte != nullptr) flow.Add(Documento(*cte, printer));
    flow.Add(EventBand(title, sent, sent.DescEvento(), event.RetInfEvento, "N° PROTOCOLO"));
    // A known type has its details printed in either environment. An unknown one gets the band
    // only in homologation, with no lines, because the band also receives the environment.
    if (known || sent.tpAmb == taHomologacao) {
      flow.Add(EventDetailsBand(wording.details_heading, wording.details, sent.tpAmb));
    }
    // The number of corrections is open, so this block is added in the way that lets it continue
    // on another page.
    if (sent.tpEvento == teCCe) flow.AddSplitting(Correcao(sent.detEvento));
    // The time is that of the printing, read while the pages are laid out, and not that of the
    // event.
    flow.Add(SystemLine(kPrintTimeCaption + platform::DateTimeToStr(platform::Now()), CreditsText(printer)));
  });
}

}  // namespace zarvo::reports::dacte
