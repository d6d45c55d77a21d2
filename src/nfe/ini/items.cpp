// An item's product section, and the order of the sections that carry its number.
#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

// Carries the items of a note to and from INI text, one numbered product section for each.
// BindItems walks the list and BindItem follows a fixed order: first the product's own section,
// then the sections that hang on it, such as batches, fuel, credits and taxes. Most of those are
// opened only if a key member is filled. The version and the model of the note steer some of them,
// so on reading both must be known before the items are bound.
void BindClassification(ini::Binder& x, TProd& prod) {
  x.Write("nItem", std::to_string(prod.nItem));
  // The number comes from the section's name. A "nItem" key in the text is written for other
  // readers and is not consulted here.
  if (x.Reading()) prod.nItem = x.Number();
  x.Key({"cProd", "Codigo"}, prod.cProd);
  x.Key({"cEAN", "EAN"}, prod.cEAN);
  x.Key("cBarra", prod.cBarra);
  x.Key({"xProd", "Descricao"}, prod.xProd);
  x.Key("NCM", prod.NCM);
  x.Key("CEST", prod.CEST);
  x.Key("indEscala", prod.indEscala, StrToindEscala);
  x.Key("CNPJFab", prod.CNPJFab);
  x.Key("cBenef", prod.cBenef);
  x.Key("tpCredPresIBSZFM", prod.tpCredPresIBSZFM, StrToTpCredPresIBSZFM);
  x.Key("EXTIPI", prod.EXTIPI);
  x.Key("CFOP", prod.CFOP);
}

void BindSale(ini::Binder& x, TProd& prod) {
  x.Key({"uCom", "Unidade"}, prod.uCom);
  x.Key({"qCom", "Quantidade"}, prod.qCom);
  x.Key({"vUnCom", "ValorUnitario"}, prod.vUnCom);
  x.Key({"vProd", "ValorTotal"}, prod.vProd);
  x.Key("cEANTrib", prod.cEANTrib);
  x.Key("cBarraTrib", prod.cBarraTrib);
  // The taxable unit, quantity and price fall back on the commercial ones, so uCom, qCom and
  // vUnCom must be bound first. A text with a qCom of 10 and no "qTrib" gives a qTrib of 10.
  x.Key("uTrib", prod.uTrib, prod.uCom);
  x.Key("qTrib", prod.qTrib, prod.qCom);
  x.Key("vUnTrib", prod.vUnTrib, prod.vUnCom);
  x.Key("vFrete", prod.vFrete);
  x.Key("vSeg", prod.vSeg);
  x.Key({"vDesc", "ValorDesconto"}, prod.vDesc);
  x.Key("vOutro", prod.vOutro);
  // An item that does not say otherwise gets code "1".
  x.Key("IndTot", prod.IndTot, StrToindTot, "1");
  x.Key("xPed", prod.xPed);
  x.Key("nItemPed", prod.nItemPed);
  x.Key("nFCI", prod.nFCI);
  x.Key("nRECOPI", prod.nRECOPI);
  x.Key("indBemMovelUsado", prod.indBemMovelUsado, StrToTIndicadorEx);
}

// Called for two places, the product section and "impostoDevol", so the same two keys are
// understood in both. On reading, the second call comes later and its values prevail.
void BindReturn(ini::Binder& x, TDetCollectionItem& item) {
  x.Key("pDevol", item.pDevol);
  x.Key("vIPIDevol", item.vIPIDevol);
}

void BindProductSection(ini::Binder& x, TDetCollectionItem& item) {
  BindClassification(x, item.Prod);
  BindSale(x, item.Prod);
  x.Key("infAdProd", item.infAdProd);
  BindReturn(x, item);
  // Kept with the product's keys although the member belongs to the taxes, which have no section
  // for their total.
  x.Key("vTotTrib", item.Imposto.vTotTrib);
  x.Key("vItem", item.vItem);
}

void BindBatches(ini::Binder& x, TProd& prod) {
  // The batch number marks an entry: on reading, the first section without it ends the list.
  for (auto& batch : x.List("Rastro", prod.rastro, ini::NotEmpty("nLote"))) {
    x.Key("nLote", batch.nLote);
    x.Key("qLote", batch.qLote);
    x.Key("dFab", batch.dFab);
    x.Key("dVal", batch.dVal);
    x.Key("cAgreg", batch.cAgreg);
  }
}

/// The groups of a simplified note (NFF).
void BindSimplifiedNote(ini::Binder& x, TProd& prod) {
  TinfProdNFF& codes = prod.infProdNFF;
  // The two groups are independent, and each hangs on one member: cOperNFF without cProdFisco is
  // not written, nor is a quantity without xEmb below.
  if (const auto section = x.Section("infProdNFF", !codes.cProdFisco.empty(), ini::NotEmpty("cProdFisco"))) {
    x.Key("cProdFisco", codes.cProdFisco);
    x.Key("cOperNFF", codes.cOperNFF);
  }
  TinfProdEmb& packaging = prod.infProdEmb;
  if (const auto section = x.Section("infProdEmb", !packaging.xEmb.empty(), ini::NotEmpty("xEmb"))) {
    x.Key("xEmb", packaging.xEmb);
    x.Key("qVolEmb", packaging.qVolEmb);
    x.Key("uEmb", packaging.uEmb);
  }
}

void BindPresumedCredits(ini::Binder& x, TProd& prod) {
  for (auto& credit : x.List("gCred", prod.CredPresumido, ini::NotEmpty("cCredPresumido"), {.width = 1})) {
    x.Key("cCredPresumido", credit.cCredPresumido);
    x.Key("pCredPresumido", credit.pCredPresumido);
    x.Key("vCredPresumido", credit.vCredPresumido);
  }
}

void BindRemark(ini::Binder& x, std::string_view name, TobsItem& remark) {
  // The text decides the writing, so a remark that has only its field name is left out.
  if (const auto section = x.Section(name, !remark.xTexto.empty())) {
    x.Key("xCampo", remark.xCampo);
    x.Key("xTexto", remark.xTexto);
  }
}

void BindItem(ini::Binder& x, TDetCollectionItem& item, const TNFe& note) {
  TProd& prod = item.Prod;
  BindProductSection(x, item);
  for (auto& code : x.List("NVE", prod.NVE, ini::NotEmpty("NVE"))) x.Key("NVE", code.NVE);
  BindBatches(x, prod);
  BindSimplifiedNote(x, prod);
  BindForeignTrade(x, prod);
  // A returned item has its percentage and IPI written twice, here and in the product section.
  // With a pDevol of 0 this section is left out.
  if (const auto section = x.Section("impostoDevol", item.pDevol > 0, ini::Filled("pDevol"))) BindReturn(x, item);
  // Takes the version from the note, because an item does not hold it; the same goes for the model
  // passed to BindReformTaxes.
  BindSpecialGoods(x, prod, note.infNFe.Versao);
  BindFuel(x, prod.comb);
  BindPresumedCredits(x, prod);
  BindTaxes(x, item.Imposto);
  BindReformTaxes(x, item.Imposto, note.Ide.modelo);
  BindRemark(x, "obsContItem", item.obsCont);
  BindRemark(x, "obsFiscoItem", item.obsFisco);
  if (const auto section = x.Section("DFeReferenciado", true, ini::SectionExists)) {
    x.Key("chaveAcesso", item.DFeReferenciado.chaveAcesso);
    x.Key("nItem", item.DFeReferenciado.nItem);
  }
}

}  // namespace

// Must follow the identification when reading, since BindItem looks at the model found there.
// Sections named "Produto" or "det" are accepted, and the code under either name shows that there
// is another item.
void BindItems(ini::Binder& x, TNFe& note) {
  // An item whose code is "FIM" ends the reading, but a text without it would be another sale.
  for (auto& item : x.List({"Produto", "det"}, note.Det, ini::Given({"Codigo", "cProd"}), {.write_all = true})) {
    BindItem(x, item, note);
  }
}

}  // namespace zarvo::nfe
