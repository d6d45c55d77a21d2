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
  std::string title;
  std::string nature;
  std::string advice;
  std::string heading;  ///< Of the event band.
  std::vector<std::string> details;
  bool described = true;  ///< Whether the type has a description of its own.
};

std::string Advice(std::string_view subject) {
  return "CONSULTE A AUTENTICIDADE " + std::string(subject) + " NO SITE DA SEFAZ AUTORIZADORA.";
}

std::string Nature(std::string_view subject) {
  return "Não possui valor fiscal, simples representação " + std::string(subject) + " abaixo.";
}

std::vector<std::string> InclusionDetails(const TDetEvento& detail) {
  std::vector<std::string> lines = {"Chaves das NF-e - Local de Carregamento: " + detail.xMunCarrega};
  for (const TInfDocCollectionItem& document : detail.infDoc) {
    lines.push_back(document.chNFe + " - " + document.xMunDescarga);
  }
  return lines;
}

Wording WordingOf(const TInfEvento& event) {
  const TDetEvento& detail = event.detEvento;
  switch (event.tpEvento) {
    case teCancelamento:
      return {"CANCELAMENTO",
              Nature("do Cancelamento indicado"),
              Advice("DO CANCELAMENTO"),
              "CANCELAMENTO",
              {"Protocolo do MDFe Cancelado: " + detail.nProt, "Motivo do Cancelamento     : " + detail.xJust}};
    case teEncerramento:
      return {"ENCERRAMENTO",
              Nature("do Encerramento indicado"),
              Advice("DO ENCERRAMENTO"),
              "ENCERRAMENTO",
              {"Protocolo do MDFe Encerrado: " + detail.nProt,
               "Data do Encerramento       : " + platform::DateToStr(detail.dtEnc),
               "Código da UF               : " + std::to_string(detail.cUF),
               "Código do Município        : " + std::to_string(detail.cMun)}};
    case teInclusaoCondutor:
      return {"INCLUSÃO DE CONDUTOR",
              Nature("da Inclusão de Condutor indicada"),
              Advice("DA INCLUSÃO DE CONDUTOR"),
              "INCLUSÃO DE CONDUTOR",
              {"Dados do Motorista", "CPF : " + detail.CPF, "Nome: " + detail.xNome}};
    case teInclusaoDFe:
      return {"INCLUSÃO DE DOCUMENTOS FISCAIS ELETRÔNICOS",
              Nature("da Inclusão dos Documentos Fiscais Eletrônicos indicados"), Advice("DA INCLUSÃO DE DF-e"),
              "INCLUSÃO DE DF-e", InclusionDetails(detail)};
    case tePagamentoOperacao:
      return {"PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
              Nature("do Pagamento da Operação de Transporte indicada"),
              Advice("DO PAGAMENTO DA OPERAÇÃO"),
              "PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
              {"Protocolo do MDFe Pago: " + detail.nProt}};
    case teAlteracaoPagtoServMDFe:
      return {"ALTERAÇÃO DO PAGAMENTO DA OPERAÇÃO DE TRANSPORTE",
              Nature("da Alteração do Pag. da Operação de Transp. indicada"),
              Advice("DA ALTERAÇÃO DO PAG. DA OPERAÇÃO"),
              "ALTERAÇÃO DO PAG. DA OPERAÇÃO DE TRANSP.",
              {"Protocolo de Alteração do MDFe Pago: " + detail.nProt}};
    case teConfirmaServMDFe:
      return {"CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE",
              Nature("da Confirmação do Serviço de Transp. indicada"),
              Advice("DA CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE"),
              "CONFIRMAÇÃO DO SERVIÇO DE TRANSPORTE",
              {"Protocolo de Confirmação do Serviço: " + detail.nProt}};
    default: {
      // Such as a closing by the authority: named by its description, and with nothing further to show.
      const std::string title = OtherEventTitle(event.DescEvento());
      return {title, Nature("do evento indicado"), Advice("DO EVENTO"), title, {}, false};
    }
  }
}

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

std::vector<Page> LayOutEvent(const TInfEventoCollectionItem& event, const TMDFe* manifest,
                              const TZUZeMDFeDAMDFeRL& printer, const Sheet& sheet) {
  const TInfEvento& sent = event.InfEvento;
  const Wording wording = WordingOf(sent);

  return LayOut(sheet, [&](Flow& flow) {
    flow.footer = [&] {
      return SystemLine(kPrintTimeCaption + platform::DateToStr(platform::Now()), CreditsText(printer));
    };
    flow.Add(TitleBand(wording.title, wording.nature, wording.advice));
    if (manifest != nullptr) flow.Add(Documento(*manifest));
    flow.Add(EventBand(wording.heading, sent, sent.DescEvento(), event.RetInfEvento, "Nº PROTOCOLO"));
    if (wording.described || sent.tpAmb == taHomologacao) {
      flow.Add(EventDetailsBand("DESCRIÇÃO", wording.details, sent.tpAmb));
    }
  });
}

}  // namespace zarvo::reports::damdfe
