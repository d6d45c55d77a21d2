// The frame of the note and of its items.
#include <string>
#include <vector>

#include "dfe/validation/ZUZeDFeUtil.h"
#include "nfe/model/tax_reform_rules.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// BindSupplement puts these around the QR code on writing and takes them off on reading.
constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

// Leaves the text as it is when the part does not occur in it.
void EraseFirst(std::string& text, std::string_view part) {
  if (const std::size_t position = text.find(part); position != std::string::npos) text.erase(position, part.size());
}

// The percentage alone decides on writing: a vIPIDevol with pDevol at 0 is not written.
void BindReturnedGoods(NoteBinder& x, TDetCollectionItem& item) {
  const auto group = x.Group("impostoDevol", item.pDevol > 0);
  if (!group) return;
  x.Field("U51", "pDevol", item.pDevol, tcDe2, {1, 5}, kRequired, "Percentual da Mercadoria Devolvida");
  if (const auto ipi = x.Group("IPI"))
    x.Amount("U61", "vIPIDevol", item.vIPIDevol, kRequired, "Valor do IPI Devolvido");
}

// The outer group opens when at least one remark has text, so no empty obsItem is written. Each
// remark is then tested again, because one may be there without the other.
void BindItemRemarks(NoteBinder& x, TobsItem& taxpayer, TobsItem& tax_office) {
  const auto group = x.Group("obsItem", !taxpayer.xTexto.empty() || !tax_office.xTexto.empty());
  if (!group) return;
  if (const auto remark = x.Group("obsCont", !taxpayer.xTexto.empty())) BindRemark(x, taxpayer, "VA03", "VA04");
  if (const auto remark = x.Group("obsFisco", !tax_office.xTexto.empty())) BindRemark(x, tax_office, "VA06", "VA07");
}

void BindReferencedItem(NoteBinder& x, TDFeReferenciado& reference) {
  const auto group = x.Group("DFeReferenciado", IsPresent(reference));
  if (!group) return;
  x.Field("VB02", "chaveAcesso", reference.chaveAcesso, tcStr, {44, 44}, kRequired,
          "Chave de acesso do DF-e referenciado")
      .Check(ValidarChave(reference.chaveAcesso));
  x.Field("VB03", "nItem", reference.nItem, tcInt, {1, 3}, kOptional, "Numero do item");
}

// Binds each item in the order of its children in the document. On writing, the number is taken
// from the product; on reading it comes from the attribute of det, as it is no child of prod.
void BindItems(NoteBinder& x, std::vector<TDetCollectionItem>& items) {
  constexpr xml::ListRule kRule{
      .id = "H02", .most = 990, .description = "Numero do item", .append = true, .tag = "nItem"};
  for (TDetCollectionItem& item : x.List("det", items, kRule)) {
    if (x.Writing()) {
      x.Attribute("nItem", item.Prod.nItem);
    } else {
      // A missing, non-numeric, zero or negative nItem all end up as the current length of the
      // list: "0" and "abc" are treated alike.
      const int number = StrToIntDef(x.Element().Attribute("nItem"), 0);
      item.Prod.nItem = number > 0 ? number : static_cast<int>(items.size());
    }
    // Comes before the taxes, which are handed this product and look at its CFOP.
    BindProd(x, item.Prod);
    BindImposto(x, item.Imposto, item.Prod);
    BindReturnedGoods(x, item);
    x.Field("V01", "infAdProd", item.infAdProd, tcStr, {1, 500}, kOptional, "Informações adicionais do Produto");
    BindItemRemarks(x, item.obsCont, item.obsFisco);
    x.Amount("V01", "vItem", item.vItem, kOptional, "Valor total do Item");
    BindReferencedItem(x, item.DFeReferenciado);
  }
}

}  // namespace

// The order of the calls is the order of the children written, which the schema of the NF-e fixes
// as a sequence. BindIde also has to stay first because later groups ask for the model, tpNF,
// finNFe and cUF while reading. The layout version must be known before the first group that asks
// for it.
void BindInfNFe(NoteBinder& x, TNFe& note, const std::optional<xml::CsrtProof>& proof) {
  BindIde(x, note.Ide);
  BindEmit(x, note.Emit);
  BindAvulsa(x, note.Avulsa);
  BindDest(x, note.Dest);
  BindPlaces(x, note.Retirada, note.Entrega);
  for (auto& party : x.List("autXML", note.autXML, {.id = "G50", .most = 10, .append = true})) {
    x.CNPJCPF("G51", "G52", party.CNPJCPF);
  }
  BindItems(x, note.Det);
  BindTotal(x, note.Total);
  BindTransp(x, note.Transp);
  BindCobr(x, note.Cobr);
  BindPag(x, note.pag);
  BindInfIntermed(x, note.infIntermed);
  BindInfAdic(x, note.InfAdic);
  BindExporta(x, note.exporta);
  BindCompra(x, note.compra);
  BindCana(x, note.cana);
  // On writing, a responsible party without a CNPJ is dropped along with its other fields.
  if (const auto group = x.Group("infRespTec", x.From(kLayout400) && !note.infRespTec.CNPJ.empty())) {
    xml::Bind(x, note.infRespTec, {"#82", "#083", "#084", "#085", "#086", "#087", /*idCSRT_digits=*/2}, proof);
  }
  xml::Bind(x, note.infSolicNFF, x.From(kLayout400), /*longest=*/5000);
  BindAgropecuario(x, note.agropecuario);
}

// The code decides on its own whether the group is written; a urlChave without it is not.
void BindSupplement(NoteBinder& x, TinfNFeSupl& supplement) {
  std::string& code = supplement.qrCode;
  const auto group = x.Group("infNFeSupl", !code.empty());
  if (!group) return;

  // The first version of the code joins its parameters with "&", and the authorities want those unescaped.
  const bool plain = Contains(code, "?p=") || code.starts_with(kCdataStart);
  // A code that already starts with the marker is not wrapped twice, and one with "?p=" goes out
  // bare. So "x?a=1&b=2" becomes "<![CDATA[x?a=1&b=2]]>", while "x?p=1" stays as it is. The note
  // itself keeps its own text.
  const std::string written = plain ? code : std::string(kCdataStart).append(code).append(kCdataEnd);
  x.Verbatim("ZX02", "qrCode", WrittenAs(code, written), tcStr, {60, 1000}, kRequired,
             "Texto com o QR-Code impresso no DANFE NFC-e.");
  // Has to follow Verbatim, which fills `code` on reading. The note then holds the bare code, and
  // writing it again can decide afresh whether to wrap it.
  if (x.Reading()) {
    EraseFirst(code, kCdataStart);
    EraseFirst(code, kCdataEnd);
  }
  if (x.WrittenFrom(kLayout400)) {
    x.Verbatim("ZX03", "urlChave", supplement.urlChave, tcStr, {21, 85}, kRequired,
               "URL de consulta por chave de acesso a ser impressa no DANFE NFC-e");
  }
}

}  // namespace zarvo::nfe
