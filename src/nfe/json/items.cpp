// The item lines: "det", each with its product, taxes, returned goods and remarks.
#include "base/text.h"
#include "nfe/json/groups.h"

namespace zarvo::nfe {
namespace {

// Binds the item lines of a note to JSON, in both directions. BindItems walks the list and hands
// each item, together with the whole note, to Bind, which goes through product, taxes, returned
// goods and remarks. The note is passed along because the taxes depend on its type, on the
// issuer's regime and on the model. A reader therefore needs "ide" to be read before the items, or
// the default situation of the IPI would be chosen from an unread type.
void BindClassification(json::Binder& x, TProd& prod) {
  x.Key("cProd", prod.cProd);
  x.Key("cEAN", prod.cEAN);
  x.Key("cBarra", prod.cBarra);
  x.Key("xProd", prod.xProd);
  x.Key("NCM", prod.NCM);
  x.Key("CEST", prod.CEST);
  // The value for none has its key left out by the writer, and the same holds for the credit type
  // below.
  if (x.When(prod.indEscala != ieNenhum)) x.Key("indEscala", prod.indEscala, StrToindEscala);
  x.Key("CNPJFab", prod.CNPJFab);
  x.Key("cBenef", prod.cBenef);
  if (x.When(prod.tpCredPresIBSZFM != tcpNenhum)) {
    x.Key("tpCredPresIBSZFM", prod.tpCredPresIBSZFM, StrToTpCredPresIBSZFM);
  }
  x.Key("EXTIPI", prod.EXTIPI);
  x.Key("CFOP", prod.CFOP);
}

void BindSale(json::Binder& x, TProd& prod) {
  x.Key("uCom", prod.uCom);
  x.Key("qCom", prod.qCom);
  x.Key("vUnCom", prod.vUnCom);
  x.Key("vProd", prod.vProd);
  x.Key("cEANTrib", prod.cEANTrib);
  x.Key("cBarraTrib", prod.cBarraTrib);
  x.Key("uTrib", prod.uTrib);
  x.Key("qTrib", prod.qTrib);
  x.Key("vUnTrib", prod.vUnTrib);
  x.Key("vFrete", prod.vFrete);
  x.Key("vSeg", prod.vSeg);
  x.Key("vDesc", prod.vDesc);
  x.Key("vOutro", prod.vOutro);
  x.Key("indTot", prod.IndTot, StrToindTot);
  x.Key("xPed", prod.xPed);
  x.Key("nItemPed", prod.nItemPed);
  x.Key("nRECOPI", prod.nRECOPI);
  x.Key("nFCI", prod.nFCI);
  x.Key("indBemMovelUsado", prod.indBemMovelUsado, StrToIndicadorEx);
}

void Bind(json::Binder& x, TProd& prod) {
  BindClassification(x, prod);
  BindSale(x, prod);
  for (auto& credit : x.List("gCred", prod.CredPresumido)) {
    x.Key("cCredPresumido", credit.cCredPresumido);
    x.Key("pCredPresumido", credit.pCredPresumido);
    x.Key("vCredPresumido", credit.vCredPresumido);
  }
  // Each element is an object with the key "NVE" inside, not a bare string, so the name appears on
  // both levels.
  for (auto& code : x.List("NVE", prod.NVE)) x.Key("NVE", code.NVE);
  BindSpecialGoods(x, prod);
  // The product code decides for the whole fuel group; other fuel data without it is not written.
  if (const auto group = x.Object("comb", prod.comb.cProdANP != 0)) BindComb(x, prod.comb);
}

void BindReturnedGoods(json::Binder& x, TDetCollectionItem& item) {
  // The percentage governs the group: a returned IPI value with pDevol at 0 is not written at all.
  // The variable stays in scope to the end, so the keys below fall inside the object.
  const auto group = x.Object("impostoDevol", item.pDevol > 0);
  if (!group) return;
  x.Key("pDevol", item.pDevol);
  if (const auto ipi = x.Object("IPI", item.vIPIDevol > 0)) x.Key("vIPIDevol", item.vIPIDevol);
}

bool IsFilled(const TobsItem& remark) { return AnyFilled(remark.xCampo, remark.xTexto); }

void BindRemark(json::Binder& x, const char* key, TobsItem& remark) {
  if (const auto group = x.Object(key, IsFilled(remark))) {
    x.Key("xCampo", remark.xCampo);
    x.Key("xTexto", remark.xTexto);
  }
}

void Bind(json::Binder& x, TDetCollectionItem& item, const TNFe& note) {
  // Comes first because the fallback below tests the number just read.
  x.Key("nItem", item.Prod.nItem);
  // As in the XML, an item without its number takes its place in the list.
  if (x.Reading() && item.Prod.nItem <= 0) item.Prod.nItem = static_cast<int>(note.Det.size());
  if (const auto group = x.Object("prod")) Bind(x, item.Prod);
  if (const auto group = x.Object("imposto")) {
    // The type and the regime come from the note and not from the item, so every item of a note is
    // treated alike.
    BindImposto(x, item.Imposto, note.Ide.tpNF, note.Emit.CRT);
    BindReformTaxes(x, item.Imposto, note.Ide.modelo);
  }
  x.Key("infAdProd", item.infAdProd);
  BindReturnedGoods(x, item);
  // The outer object opens for either remark, and BindRemark then tests each one again, so a lone
  // "obsFisco" brings no empty "obsCont".
  if (const auto group = x.Object("obsItem", IsFilled(item.obsCont) || IsFilled(item.obsFisco))) {
    BindRemark(x, "obsCont", item.obsCont);
    BindRemark(x, "obsFisco", item.obsFisco);
  }
  if (x.When(item.vItem > 0)) x.Key("vItem", item.vItem);
  BindReferencedItem(x, item.DFeReferenciado);
}

}  // namespace

void BindItems(json::Binder& x, TNFe& note) {
  // The fallback number in Bind is the size of this list, so it relies on the list growing item by
  // item while it is read: the third item then finds a size of 3. Filling it to full length
  // beforehand would give each unnumbered item the same number.
  for (auto& item : x.List("det", note.Det, {.append = true})) Bind(x, item, note);
}

}  // namespace zarvo::nfe
