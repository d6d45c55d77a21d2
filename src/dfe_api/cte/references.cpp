// The exports for the CT-e that is complemented, substituted or annulled, and for the documents of previous carriers.

#include "abi/entries.h"
#include "base/list_index.h"
#include "dfe_api/cte/state.h"
#include "platform/locale.h"

using namespace zarvo;
using namespace zarvo::cte;
using namespace zarvo::dfe_api;

namespace {

/// Hosts compare it letter by letter.
constexpr std::string_view kPreviousDone = "Ok";

/// Each document of a previous carrier comes in a group of its own, below the last carrier.
template <typename Fill>
void AddPrevious(TCTe& cte, const Fill& fill) {
  // Needs a carrier from CTe_DocAntEmi first. Two calls for the same carrier give two groups with
  // one document each, not one group with two.
  abi::AddEntry(LastOf(cte.infCTeNorm.docAnt.emiDocAnt).idDocAnt, fill);
}

}  // namespace

// Adds one key per call, so several CT-es can be complemented. The list lies beside infCTeNorm,
// not inside it.
ZarvoText ZARVO_CALL CTe_InfCTeComp(const char* xChave) {
  return FillCTe([&](TCTe& cte) { cte.infCteComp10.push_back({Text(xChave)}); });
}

// There is one substituted CT-e and not a list, so a second call writes over the first.
ZarvoText ZARVO_CALL CTe_infCTeSub(const char* xchCte, const char* xrefCteAnu, const char* xrefNFe,
                                   const char* xCNPJCPF, const char* xmod, const char* xvalor, const char* xdEmi,
                                   const char* xrefCte, int32_t xnro, int32_t xserie, int32_t xsubserie,
                                   int32_t xindAlteraToma) {
  return FillCTe([&](TCTe& cte) {
    TInfCteSub& substituted = cte.infCTeNorm.infCteSub;
    substituted.chCte = Text(xchCte);
    substituted.refCteAnu = Text(xrefCteAnu);
    // Exactly 1 means yes; 0, 2 or -1 all mean no.
    substituted.indAlteraToma = xindAlteraToma == 1 ? tiSim : tiNao;
    // The references to an NF-e, a CT-e and a paper invoice are all taken over as given; no choice
    // is made between them here.
    substituted.tomaICMS.refNFe = Text(xrefNFe);
    substituted.tomaICMS.refCte = Text(xrefCte);

    TRefNF& paper = substituted.tomaICMS.refNF;
    // Without a CNPJ or CPF the field keeps what it held, while the other fields of the paper
    // invoice are written in any case.
    if (Given(xCNPJCPF)) paper.CNPJCPF = Text(xCNPJCPF);
    paper.modelo = Text(xmod);
    paper.serie = xserie;
    paper.subserie = xsubserie;
    paper.nro = xnro;
    // The value arrives as text here, not as a number as in CTe_InfNF, hence the different
    // conversion.
    paper.valor = TextAmount(xvalor, "xvalor");
    paper.dEmi = Moment(xdEmi, "xdEmi");
  });
}

ZarvoText ZARVO_CALL CTe_infCTeAnu(const char* xchCte, const char* xdEmi) {
  return FillCTe([&](TCTe& cte) {
    cte.infCteAnu.chCTe = Text(xchCte);
    // The date is optional and is read as a day, without a time.
    if (Given(xdEmi)) cte.infCteAnu.dEmi = Day(xdEmi, "xdEmi");
  });
}

// Starts a new carrier; the documents passed after it belong to this one. Success is answered with
// kPreviousDone instead of FillCTe's usual reply.
ZarvoText ZARVO_CALL CTe_DocAntEmi(const char* xCNPJ, const char* xCPF, const char* xIE, const char* xUF,
                                   const char* xxNome) {
  return FillCTe(
      [&](TCTe& cte) {
        // The CPF wins when both numbers are given; the CNPJ is used when there is no CPF.
        cte.infCTeNorm.docAnt.emiDocAnt.push_back(
            {.CNPJCPF = Text(Given(xCPF) ? xCPF : xCNPJ), .IE = Text(xIE), .UF = State(xUF), .xNome = Text(xxNome)});
      },
      kPreviousDone);
}

ZarvoText ZARVO_CALL CTe_DocAntIdDocAntPap(const char* xTpDoc, const char* xSerie, const char* xSubserie,
                                           const char* xNDoc, const char* xDEmi) {
  return FillCTe(
      [&](TCTe& cte) {
        // The group is new, so it holds this paper document alone.
        AddPrevious(cte, [&](TIdDocAntCollectionItem& previous) {
          previous.idDocAntPap.push_back({.tpDoc = Listed(kTipoDocumentoAnterior)(Text(xTpDoc)),
                                          .serie = Text(xSerie),
                                          .subser = Text(xSubserie),
                                          .nDoc = Text(xNDoc),
                                          .dEmi = Day(xDEmi, "xDEmi")});
        });
      },
      kPreviousDone);
}

ZarvoText ZARVO_CALL CTe_DocAntIdDocAntElet(const char* xChaveAcesso) {
  return FillCTe(
      [&](TCTe& cte) {
        // An electronic document is known by its access key, so no type, series, number or date is
        // asked for.
        AddPrevious(cte, [&](TIdDocAntCollectionItem& previous) {
          previous.idDocAntEle.push_back({.chCTe = Text(xChaveAcesso)});
        });
      },
      kPreviousDone);
}
