// The report on one event of an MDF-e.

#include "base/text.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "reports/damdfe/forms.h"
#include "reports/damdfe/texts.h"
#include "reports/forms/event_bands.h"

namespace zarvo::reports::damdfe {
namespace {

/// What the report says of one type of event.
struct Wording {
  // WordingOf fills these members by position, so their order is part of its contract: swapping
  // two of them would silently print one text in the place of another.
  std::string title;
  std::string nature;
  std::string advice;
  std::string heading;  ///< Of the event band.
  // Handed to the details band as they stand, one string a line. Empty for the types that the
  // switch does not list.
  std::vector<std::string> details;
  // The cases that list five values leave this at true; the default case passes false as a sixth.
  // LayOutEvent reads it when it decides on the details band.
  bool described = true;  ///< Whether the type has a description of its own.
};

// The line with the place of loading comes first and is there even when infDoc is empty, so two
// documents give three lines and none gives one.
std::vector<std::string> InclusionDetails(const TDetEvento& detail) {
  std::vector<std::string> lines = {"Chaves das NF-e - Local de Carregamento: " + detail.xMunCarrega};
  for (const TInfDocCollectionItem& document : detail.infDoc) {
    // The key is printed as it was received, not grouped as DocumentsOf does with
    // FormatarChaveAcesso.
    lines.push_back(document.chNFe + " - " + document.xMunDescarga);
  }
  return lines;
}

// Chooses by tpEvento and returns its own copies of the texts, so the result does not depend on
// the event staying alive. A new type of event needs a case here to get details of its own; until
// then it takes the default branch.
Wording WordingOf(const TInfEvento& event) {
  const TDetEvento& detail = event.detEvento;
  switch (event.tpEvento) {
    case teCancelamento:
      // The labels are filled with spaces to 27 characters before the colon: "Motivo do
      // Cancelamento" has 22 and gets 5 more. A new or changed label must keep that width for the
      // colons to stay in one column.
      return {"CANCELAMENTO",
              "Não possui valor fiscal, simples representação do Cancelamento indicado abaixo.",
              "CONSULTE A AUTENTICIDADE DO CANCELAMENTO NO SITE DA SEFAZ AUTORIZADORA.",
              "CANCELAMENTO",
              {"Protocolo do MDFe Cancelado: " + detail.nProt, "Motivo do Cancelamento     : " + detail.xJust}};
    case teEncerramento:
      // All four labels take 27 characters before the colon, as for the cancellation: "Código da
      // UF" has 12 and is followed by 15 spaces.
      return {"ENCERRAMENTO",
              "Não possui valor fiscal, simples representação do Encerramento indicado abaixo.",
              "CONSULTE A AUTENTICIDADE DO ENCERRAMENTO NO SITE DA SEFAZ AUTORIZADORA.",
              "ENCERRAMENTO",
              {"Protocolo do MDFe Encerrado: " + detail.nProt,
               "Data do Encerramento       : " + platform::DateToStr(detail.dtEnc),
               "Código da UF               : " + std::to_string(detail.cUF),
               "Código do Município        : " + std::to_string(detail.cMun)}};
    case teInclusaoCondutor:
      return {"INCLUSÃO DE CONDUTOR",
              "Não possui valor fiscal, simples representação da Inclusão de Condutor indicada abaixo.",
              "CONSULTE A AUTENTICIDADE DA INCLUSÃO DE CONDUTOR NO SITE DA SEFAZ AUTORIZADORA.",
              "INCLUSÃO DE CONDUTOR",
              {"Dados do Motorista", "CPF : " + detail.CPF, "Nome: " + detail.xNome}};
    case teInclusaoDFe:
      // The title spells the name out while the heading of the event band has the short "INCLUSÃO
      // DE DF-e". The details depend on the number of documents, so a helper builds them.
      return {
          "INCLUSÃO DE DOCUMENTOS FISCAIS ELETRÔNICOS",
          "Não possui valor fiscal, simples representação da Inclusão dos Documentos Fiscais Eletrônicos indicados abaixo.",
          "CONSULTE A AUTENTICIDADE DA INCLUSÃO DE DF-e NO SITE DA SEFAZ AUTORIZADORA.", "INCLUSÃO DE DF-e",
          InclusionDetails(detail)};
    case tePagamentoOperacao:
      return {"PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
              "Não possui valor fiscal, simples representação do Pagamento da Operação de Transporte indicada abaixo.",
              "CONSULTE A AUTENTICIDADE DO PAGAMENTO DA OPERAÇÃO NO SITE DA SEFAZ AUTORIZADORA.",
              "PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
              {"Protocolo do MDFe Pago: " + detail.nProt}};
    case teAlteracaoPagtoServMDFe:
      return {
          "ALTERAÇÃO DO PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
          "Não possui valor fiscal, simples representação da Alteração do Pag. da Operação de Transp. indicada abaixo.",
          "CONSULTE A AUTENTICIDADE DA ALTERAÇÃO DO PAG. DA OPERAÇÃO NO SITE DA SEFAZ AUTORIZADORA.",
          "ALTERAÇÃO DO PAG. DA OPERAÇÃO DE TRANSP.",
          {"Protocolo de Alteração do MDFe Pago: " + detail.nProt}};
    case teConfirmaServMDFe:
      return {"CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE",
              "Não possui valor fiscal, simples representação da Confirmação do Serviço de Transp. indicada abaixo.",
              "CONSULTE A AUTENTICIDADE DA CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE NO SITE DA SEFAZ AUTORIZADORA.",
              "CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE",
              {"Protocolo de Confirmação do Serviço: " + detail.nProt}};
    default: {
      // Such as a closing by the authority: named by its description, and with nothing further to show.
      const std::string title = OtherEventTitle(event.DescEvento());
      // One text serves as title and as heading. The empty details and the false belong together:
      // they let LayOutEvent drop a band that would have no lines.
      return {title,
              "Não possui valor fiscal, simples representação do evento indicado abaixo.",
              "CONSULTE A AUTENTICIDADE DO EVENTO NO SITE DA SEFAZ AUTORIZADORA.",
              title,
              {},
              false};
    }
  }
}

// Needs a manifest, so LayOutEvent calls it after its null test. Joins the document's band and the
// issuer's in one block; the telephone is taken from the address, not from the issuer itself.
Block Documento(const TMDFe& manifest) {
  const TIde& ide = manifest.Ide;
  const Temit& emit = manifest.emit;
  const TenderEmit& address = emit.enderEmit;
  return Column(
      {EventDocumentBand("MANIFESTO ELETRÔNICO DE DOCUMENTOS FISCAIS- MDF-e",
                         {ide.modelo, ide.serie, ide.nMDF, ide.dhEmi, KeyOf(manifest), Symbology::kInterleaved2Of5}),
       EventPartyBand("EMITENTE", "CNPJ", EventParty::Of(emit.xNome, emit.CNPJCPF, emit.IE, address.fone, address))});
}

}  // namespace

// The bands are added in the order in which they are to be read: title, manifest if given, event,
// details. The lambdas capture by reference, so the wording is worked out first and kept in a
// local that outlives the layout.
std::vector<Page> LayOutEvent(const TInfEventoCollectionItem& event, const TMDFe* manifest,
                              const TZUZeMDFeDAMDFeRL& printer, const Sheet& sheet) {
  const TInfEvento& sent = event.InfEvento;
  const Wording wording = WordingOf(sent);

  return LayOut(sheet, [&](Flow& flow) {
    // A callback rather than a finished block: the clock is read whenever the footer is built, not
    // when it is assigned.
    flow.footer = [&] {
      return SystemLine(kPrintTimeCaption + platform::DateToStr(platform::Now()), CreditsText(printer));
    };
    flow.Add(TitleBand(wording.title, wording.nature, wording.advice));
    if (manifest != nullptr) flow.Add(Documento(*manifest));
    flow.Add(EventBand(wording.heading, sent, sent.DescEvento(), event.RetInfEvento, "Nº PROTOCOLO"));
    // A type without a description still gets the band in homologation, because the band also
    // receives tpAmb. An unlisted event therefore has no details band in production, but has one
    // with no detail lines in homologation.
    if (wording.described || sent.tpAmb == taHomologacao) {
      flow.Add(EventDetailsBand("DESCRIÇÃO", wording.details, sent.tpAmb));
    }
  });
}

}  // namespace zarvo::reports::damdfe
