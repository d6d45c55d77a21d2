// The normal part of a CT-e, from its cargo to the service it is linked to, and the keys of a complemented CT-e.
#include "cte/ini/sections.h"

namespace zarvo::cte {
namespace {

// Carries the content of a normal CT-e between INI text and its record: cargo, carried and
// previous documents, transport, billing and substitution. BindNormalContent runs the steps in the
// order in which their sections are written and leaves the transport to BindModals. Most lists
// stand beside their parent section, so they are handled even where that section is absent.
// Previous documents lose their grouping in the text, and BindIssuerDocuments rebuilds a simpler
// one. BindComplemented stands apart and handles the keys of complemented documents.
constexpr LayoutVersion kLayout400 = VersaoCTeToDbl(ve400);

/// Whether the first of a list's sections is there, with any value but "FIM": empty counts.
bool FirstGiven(ini::Binder& x, const ini::Names& name, const ini::Names& key) {
  // The variable is not used again, but it keeps the section open for the lookup below.
  const auto first = x.Entry(name, 1);
  // The end mark is also the fallback, so a missing key and "FIM" both give false, while a key
  // with a blank value gives true.
  return x.Text(key, ini::kEndOfList) != ini::kEndOfList;
}

// Shared by FirstGiven and BindPapers so that the test and the list look under the same names.
constexpr ini::Names kPaper = ini::Names("idDocAntPap", "idDocAnt").WrittenAs("idDocAntPap");

void BindPapers(ini::Binder& x, std::vector<TIdDocAntPapCollectionItem>& papers) {
  for (auto& paper : x.List(kPaper, papers, ini::Filled("nDoc"))) {
    x.Key("tpDoc", paper.tpDoc, StrToTpDocumentoAnterior);
    x.Key("serie", paper.serie);
    x.Key("subser", paper.subser);
    x.Key("nDoc", paper.nDoc);
    x.Date("dEmi", paper.dEmi);
  }
}

void BindElectronic(ini::Binder& x, std::vector<TIdDocAntEleCollectionItem>& documents) {
  for (auto& document : x.List("idDocAntEle", documents, ini::Filled("chCTe"))) x.Key("chCTe", document.chCTe);
}

/// The sections have no number for the group, so an issuer's documents of each kind are numbered on through all its
/// groups, and come back as one group of each kind.
void BindIssuerDocuments(ini::Binder& x, std::vector<TIdDocAntCollectionItem>& groups) {
  if (x.Writing()) {
    // Gathered into copies, which leaves the document's groups as they are. Two groups with 2 and
    // 1 papers become one list numbered 1 to 3.
    std::vector<TIdDocAntPapCollectionItem> papers;
    std::vector<TIdDocAntEleCollectionItem> electronic;
    for (const TIdDocAntCollectionItem& group : groups) {
      papers.insert(papers.end(), group.idDocAntPap.begin(), group.idDocAntPap.end());
      electronic.insert(electronic.end(), group.idDocAntEle.begin(), group.idDocAntEle.end());
    }
    BindPapers(x, papers);
    BindElectronic(x, electronic);
    return;
  }
  // The test runs before the group is added, so a kind that is absent leaves no empty group. A
  // blank first nDoc does pass it and adds a group even though the list finds no paper. The
  // reference from emplace_back is used at once, before the next call can move the vector's
  // elements.
  if (FirstGiven(x, kPaper, "nDoc")) BindPapers(x, groups.emplace_back().idDocAntPap);
  if (FirstGiven(x, "idDocAntEle", "chCTe")) BindElectronic(x, groups.emplace_back().idDocAntEle);
}

void BindNewVehicles(ini::Binder& x, std::vector<TVeicNovosCollectionItem>& vehicles) {
  for (auto& vehicle : x.List("veicNovos", vehicles, ini::Filled("chassi"))) {
    x.Key("chassi", vehicle.chassi);
    x.Key("cCor", vehicle.cCor);
    x.Key("xCor", vehicle.xCor);
    x.Key("cMod", vehicle.cMod);
    x.Key("vUnit", vehicle.vUnit);
    x.Key("vFrete", vehicle.vFrete);
  }
}

void BindReplacedReference(ini::Binder& x, TInfCteSub& sub) {
  TRefNF& paper = sub.tomaICMS.refNF;
  x.Key("refNFe", sub.tomaICMS.refNFe);
  x.Key("CNPJ", paper.CNPJCPF);
  x.Key("mod", paper.modelo);
  x.Key("serie", paper.serie);
  x.Key("subserie", paper.subserie);
  x.Key("nro", paper.nro);
  x.Key("valor", paper.valor);
  x.Key("dEmi", paper.dEmi);
  x.Key("refCte", sub.tomaICMS.refCte);
  // The annulling CT-e of a taker that pays no ICMS stands here too.
  std::string annulling = sub.refCteAnu.empty() ? sub.tomaNaoICMS.refCteAnu : sub.refCteAnu;
  // Bound through a local because the key stands for two members: writing takes sub.refCteAnu, or
  // the other one if that is empty.
  x.Key("refCteAnu", annulling);
  // The text does not tell which kind of taker is meant, so both members get the key.
  if (x.Reading()) sub.refCteAnu = sub.tomaNaoICMS.refCteAnu = annulling;
}

}  // namespace

void BindCargo(ini::Binder& x, TInfCarga& cargo) {
  if (const auto section = x.Section("infCarga")) {
    x.Key("vCarga", cargo.vCarga);
    x.Key("proPred", cargo.proPred);
    x.Key("xOutCat", cargo.xOutCat);
    x.Key("vCargaAverb", cargo.vCargaAverb);
  }
  // Outside the block above, so quantities are read even from a text without [infCarga].
  for (auto& quantity : x.List("infQ", cargo.infQ, ini::Filled("cUnid"))) {
    x.Key("cUnid", quantity.cUnid, StrToUnidMed);
    x.Key("tpMed", quantity.tpMed);
    x.Key("qCarga", quantity.qCarga);
  }
}

void BindPreviousDocuments(ini::Binder& x, TDocAnt& docAnt) {
  const ini::Names issuer = ini::Names("emiDocAnt", "DocAnt").WrittenAs("emiDocAnt");
  // An issuer counts by its xNome; on reading, one without a name ends the list, and its documents
  // are not looked for.
  for (auto& emitter : x.List(issuer, docAnt.emiDocAnt, ini::Filled("xNome"))) {
    x.Key("CNPJCPF", emitter.CNPJCPF);
    x.Key("IE", emitter.IE);
    x.Key("UF", emitter.UF);
    x.Key("xNome", emitter.xNome);
    // Called while the issuer's entry is open, since the document sections are numbered under it.
    BindIssuerDocuments(x, emitter.idDocAnt);
  }
}

void BindBilling(ini::Binder& x, TCobr& cobr) {
  if (const auto section = x.Section("cobr")) {
    x.Key("nFat", cobr.fat.nFat);
    x.Key("vOrig", cobr.fat.vOrig);
    x.Key("vDesc", cobr.fat.vDesc);
    x.Key("vLiq", cobr.fat.vLiq);
  }
  // Installments do not depend on [cobr]: a text may give them without an invoice.
  for (auto& installment : x.List("dup", cobr.dup, ini::Filled("nDup"))) {
    x.Key("nDup", installment.nDup);
    x.Date("dVenc", installment.dVenc);
    x.Key("vDup", installment.vDup);
  }
}

void BindSubstitution(ini::Binder& x, TInfCteSub& sub, LayoutVersion versao) {
  // Written only for a document that replaces another, which a filled chCte shows.
  const auto section = x.Section("infCTeSub", !sub.chCte.empty(), ini::NotEmpty("chCte"));
  if (!section) return;
  x.Key("chCTe", sub.chCte);
  x.Key("indAlteraToma", sub.indAlteraToma, StrToTIndicador, "0");
  // The version limits writing: from kLayout400 on the section is left out. On reading its
  // presence is enough, as no single key in it must be filled.
  if (const auto reference = x.Section("tomaICMS", versao < kLayout400, ini::SectionExists)) {
    BindReplacedReference(x, sub);
  }
}

void BindNormalContent(ini::Binder& x, TInfCTeNorm& norm, const TCTe& cte) {
  BindCargo(x, norm.infCarga);
  BindCarriedNF(x, norm.infDoc.infNF);
  BindCarriedNFe(x, norm.infDoc.infNFe);
  BindCarriedOthers(x, norm.infDoc.infOutros);
  for (auto& declaration : x.List("infDCe", norm.infDoc.infDCe, ini::Filled("chave"))) {
    x.Key("chave", declaration.chave);
  }
  BindPreviousDocuments(x, norm.docAnt);
  // Takes the whole CT-e as well, because the mode and the layout version are kept outside norm.
  BindModals(x, norm, cte);
  BindNewVehicles(x, norm.veicNovos);
  BindBilling(x, norm.cobr);
  BindSubstitution(x, norm.infCteSub, cte.infCTe.versao);
  if (const auto section = x.Section("infGlobalizado", true, ini::SectionExists)) {
    x.Key("xObs", norm.infGlobalizado.xObs);
  }
  for (auto& linked : x.List("infCTeMultimodal", norm.infServVinc.infCTeMultimodal, ini::Filled("chCTeMultimodal"))) {
    x.Key("chCTeMultimodal", linked.chCTeMultimodal);
  }
}

// The single key and the list share their first section, which holds both keys.
void BindComplemented(ini::Binder& x, TCTe& cte) {
  constexpr ini::Names kKey = ini::Names("chCte", "chave").WrittenAs("chave");
  // The number is part of the name here, so this opens the very section that the list below begins
  // with.
  if (const auto section = x.Section("infCteComp01", true, ini::SectionExists)) x.Key(kKey, cte.infCteComp.chave);
  // Two digits make the list's first section number 01, the one already used for the single key,
  // and kMerge lets both share it.
  constexpr ini::ListRule kSharedFirst = {.width = 2, .clash = ini::Clash::kMerge};
  const ini::Names list = ini::Names("infCteComp").WrittenAs("InfCteComp");
  for (auto& complemented : x.List(list, cte.infCteComp10, ini::Filled(kKey), kSharedFirst)) {
    // Written as chCTe, because chave in the shared first section belongs to the single key.
    // Reading accepts the same two names for both, so a text with one chave fills infCteComp.chave
    // and the first list item.
    x.Key(ini::Names("chCte", "chave").WrittenAs("chCTe"), complemented.chCTe);
  }
}

}  // namespace zarvo::cte
