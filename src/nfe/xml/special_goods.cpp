// The groups of `prod` that only some goods have: imports, exports, batches, vehicles, medicines and weapons.
#include <string>

#include "dfe/validation/ZUZeDFeUtil.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// Leaves the other settings of the rule at their defaults and gives all the lists of these goods
// the same description, so the id is what tells them apart.
constexpr xml::ListRule AtMost(std::size_t most, std::string_view id) {
  return {.id = id, .most = most, .description = "Numero do item"};
}

// Used for an addition of an import declaration and for an export detail, which differ in the id
// only. A blank number passes before the validator is called.
void BindDrawback(NoteBinder& x, std::string_view id, std::string& number) {
  x.Field(id, "nDraw", number, tcStr, {9, 20}, kOptional, "Número do Drawback")
      .Check(IsBlank(number) || ValidarNumeroDrawback(number));
}

/// How the goods came in, and on whose account.
void BindImportRoute(NoteBinder& x, TDICollectionItem& di) {
  x.Field("I23a", "tpViaTransp", di.tpViaTransp, StrToTipoViaTransp, {2, 2}, kRequired,
          "Via de Transporte Internacional");
  // The amount is required for transport by sea and optional for every other route.
  x.Amount("I23b", "vAFRMM", di.vAFRMM, RequiredIf(di.tpViaTransp == tvMaritima), "Valor da AFRMM");
  x.Field("I23c", "tpIntermedio", di.tpIntermedio, StrToTipoIntermedio, {1, 1}, kRequired, "Forma de Importação");
  // One member holds either kind of document, hence the two ids.
  x.CNPJCPF("I23d", "I23d1", di.CNPJ, kOptional);
  x.Field("I23e", "UFTerceiro", di.UFTerceiro, tcStr, {2, 2}, kOptional, "Sigla da UF")
      .Check(di.UFTerceiro.empty() || ValidarUF(di.UFTerceiro));
  if (x.Reading()) {  // Some issuers zero-fill these two codes.
    // Read a second time as a number, so that "01" and "1" lead to the same route. This has to
    // follow the Field calls above, whose results it replaces; put before them, it would be
    // overwritten.
    di.tpViaTransp = StrToTipoViaTransp(x.NumberText("tpViaTransp"));
    di.tpIntermedio = StrToTipoIntermedio(x.NumberText("tpIntermedio"));
  }
}

// The overloads of Bind are picked by the type of the model object. They bind what is inside a
// group or a list entry, and the callers at the end of the file decide whether there is one.
void Bind(NoteBinder& x, TDICollectionItem& di) {
  // The number passes when either validator accepts it, so both forms of the number are allowed.
  x.Field("I19", "nDI", di.nDi, tcStr, {1, 15}, kRequired, "Numero do Documento de Importação DI/DSI/DA")
      .Check(ValidarNumeroDI(di.nDi) || ValidarNumeroDIComDV(di.nDi));
  x.Date("I20", "dDI", di.dDi, kRequired, "Data de registro da DI/DSI/DA");
  x.Field("I21", "xLocDesemb", di.xLocDesemb, tcStr, {1, 60}, kRequired, "Local de Desembaraço");
  x.Field("I22", "UFDesemb", di.UFDesemb, tcStr, {2, 2}, kRequired, "Sigla da UF onde ocorreu o Desembaraço Aduaneiro")
      .Check(ValidarUF(di.UFDesemb));
  x.Date("I23", "dDesemb", di.dDesemb, kRequired, "Data do Desembaraço Aduaneiro");
  // The route stands between the clearance date and the exporter, and older layouts go straight
  // from one to the other.
  if (x.WrittenFrom(kLayout300)) BindImportRoute(x, di);
  x.Field("I24", "cExportador", di.cExportador, tcStr, {1, 60}, kRequired, "Código do exportador");
  // The additions are nested: each declaration has its own list, and the limit of 999 counts for
  // one declaration and not for the item.
  for (TAdiCollectionItem& adi : x.List("adi", di.adi, AtMost(999, "I25"))) {
    x.Field("I26", "nAdicao", adi.nAdicao, tcInt, {1, 3}, kOptional, "Numero da Adição");
    x.Field("I27", "nSeqAdic", adi.nSeqAdi, tcInt, {1, 3}, kRequired, "Numero seqüencial do item dentro da adição");
    x.Field("I28", "cFabricante", adi.cFabricante, tcStr, {1, 60}, kRequired, "Fabricante");
    x.Amount("I29", "vDescDI", adi.vDescDI, kOptional, "Valor do desconto do item da DI – adição");
    BindDrawback(x, "I29a", adi.nDraw);
  }
}

void Bind(NoteBinder& x, TdetExportCollectionItem& detail) {
  BindDrawback(x, "I51", detail.nDraw);
  // The drawback number stands outside this group and can be given alone. The register number or
  // the key asks for the group, and then all three fields are required; `qExport` filled by itself
  // does not ask for it.
  const auto group = x.Group("exportInd", !detail.nRE.empty() || !detail.chNFe.empty());
  if (!group) return;
  x.Field("I53", "nRE", detail.nRE, tcStr, {12, 12}, kRequired, "Número do Registro de Exportação")
      .Check(ValidarNumeroRE(detail.nRE));
  x.Field("I54", "chNFe", KeyOf(detail.chNFe), tcStr, {44, 44}, kRequired, "Chave de acesso das NF-e referenciadas")
      .Check(ValidarChave(detail.chNFe));
  x.Field("I55", "qExport", detail.qExport, tcDe4, {0, 15}, kRequired, "Qtde Exportada");
}

// The tags of a batch are the same in both places but the ids are not: I81 to I84 in `rastro`, K02
// to K05 in `med`. They are filled by position, so the order of the members matters.
struct BatchIds {
  std::string_view nLote, qLote, dFab, dVal;
};

/// Part of `med` until layout 4.00 gave it a group of its own, `rastro`.
template <typename Batch>
void BindBatch(NoteBinder& x, Batch& batch, const BatchIds& id) {
  // Any type with members of these four names will do, which lets the medicine and the traced
  // batch share the code without a common base. Renaming a member in one of them breaks the build
  // here.
  x.Field(id.nLote, "nLote", batch.nLote, tcStr, {1, 20}, kRequired, "Número do Lote do medicamento");
  x.Field(id.qLote, "qLote", batch.qLote, tcDe3, {0, 11}, kRequired, "Quantidade de produto no Lote do medicamento");
  x.Date(id.dFab, "dFab", batch.dFab, kRequired, "Data de fabricação");
  x.Date(id.dVal, "dVal", batch.dVal, kRequired, "Data de validade");
}

void Bind(NoteBinder& x, TRastroCollectionItem& batch) {
  BindBatch(x, batch, {"I81", "I82", "I83", "I84"});
  // The aggregation code exists only in `rastro`, so it stays out of the shared function.
  x.Field("I85", "cAgreg", batch.cAgreg, tcStr, {1, 20}, kOptional, "Código de Agregação");
}

// The caller asks for this group by `cProdFisco` alone: an operation code without a product code
// is not bound, while a product code makes the operation code required too.
void Bind(NoteBinder& x, TinfProdNFF& codes) {
  x.Field("#", "cProdFisco", codes.cProdFisco, tcStr, {14, 14}, kRequired, "Código Fiscal do Produto");
  x.Field("#", "cOperNFF", codes.cOperNFF, tcEsp, {1, 5}, kRequired,
          "Código da operação selecionada na NFF e relacionada ao item");
}

// Asked for by `xEmb` alone, in the same way: a volume or a unit without the packaging text does
// not bring the group in.
void Bind(NoteBinder& x, TinfProdEmb& packaging) {
  x.Field("#", "xEmb", packaging.xEmb, tcStr, {1, 8}, kRequired, "Embalagem do produto");
  x.Field("#", "qVolEmb", packaging.qVolEmb, tcDe3, {0, 11}, kRequired, "Volume do produto na embalagem");
  x.Field("#", "uEmb", packaging.uEmb, tcStr, {1, 8}, kRequired, "Unidade de Medida da Embalagem");
}

void Bind(NoteBinder& x, TveicProd& car) {
  // Layouts before 2.00 name two of the elements differently: `CM3` for `cilin` and `CMKG` for
  // `CMT`. The ids and the members stay the same, so only the tag is switched.
  const bool old_names = !x.WrittenFrom(kLayout200);
  x.Field("J02", "tpOp", car.tpOP, StrTotpOP, {1, 1}, kRequired, "Tipo da operação");
  x.Field("J03", "chassi", car.chassi, tcStr, {17, 17}, kRequired, "Número do chassi");
  x.Field("J04", "cCor", car.cCor, tcStr, {1, 4}, kRequired, "Cor do Veículo");
  x.Field("J05", "xCor", car.xCor, tcStr, {1, 40}, kRequired, "Descrição da Cor");
  x.Field("J06", "pot", car.pot, tcStr, {1, 4}, kRequired, "Potência Motor");
  x.Field("J07", old_names ? "CM3" : "cilin", car.Cilin, tcStr, {4, 4}, kRequired, "Cilindradas");
  x.Field("J08", "pesoL", car.pesoL, tcStr, {0, 9}, kRequired, "Peso Líquido (em kg)");
  x.Field("J09", "pesoB", car.pesoB, tcStr, {0, 9}, kRequired, "Peso Bruto (em kg)");
  x.Field("J10", "nSerie", car.nSerie, tcStr, {0, 9}, kRequired, "Número de série");
  x.Field("J11", "tpComb", car.tpComb, tcStr, {1, 2}, kRequired, "Tipo de combustível");
  x.Field("J12", "nMotor", car.nMotor, tcStr, {0, 21}, kRequired, "Número de Motor");
  x.Field("J13", old_names ? "CMKG" : "CMT", car.CMT, tcStr, {9, 9}, kRequired, "Capacidade Máxima de Tração");
  x.Field("J14", "dist", car.dist, tcStr, {0, 4}, kRequired, "Distância entre os eixos");
  x.Field("J16", "anoMod", car.anoMod, tcInt, {0, 4}, kRequired, "Ano do Modelo de Fabricação");
  x.Field("J17", "anoFab", car.anoFab, tcInt, {0, 4}, kRequired, "Ano de Fabricação");
  x.Field("J18", "tpPint", car.tpPint, tcStr, {0, 1}, kRequired, "Tipo de Pintura");
  x.Field("J19", "tpVeic", car.tpVeic, tcInt, {0, 2}, kRequired, "Tipo de Veículo");
  x.Field("J20", "espVeic", car.espVeic, tcInt, {0, 1}, kRequired, "Espécie de veículo");
  x.Field("J21", "VIN", car.VIN, tcStr, {0, 1}, kRequired, "Condição do VIN");
  x.Field("J22", "condVeic", car.condVeic, StrTocondVeic, {0, 1}, kRequired, "Condições do Veículo");
  x.Field("J23", "cMod", car.cMod, tcStr, {0, 6}, kRequired, "Modelo do Veículo");
  // The last three fields came with layout 2.00. A field that belongs to every layout must go
  // above this return, or older notes lose it.
  if (!x.WrittenFrom(kLayout200)) return;
  x.Field("J24", "cCorDENATRAN", car.cCorDENATRAN, tcStr, {0, 2}, kRequired, "Código da Cor DENATRAN");
  x.Field("J25", "lota", car.lota, tcInt, {1, 3}, kRequired, "Indicador de lotação");
  x.Field("J26", "tpRest", car.tpRest, tcInt, {1, 1}, kRequired, "Restrição");
}

// The two layouts split here: from 4.00 on a medicine has its ANVISA code and the reason for
// exemption, before that it has the data of its batch. The maximum price closes the group in both.
void Bind(NoteBinder& x, TMedCollectionItem& med) {
  if (x.WrittenFrom(kLayout400)) {
    x.Field("K01a", "cProdANVISA", med.cProdANVISA, tcStr, {6, 13}, kRequired, "Código de Produto da ANVISA");
    x.Field("K01b", "xMotivoIsencao", med.xMotivoIsencao, tcStr, {1, 255}, kOptional,
            "Motivo da isenção de registro na ANVISA");
  }
  // The counterpart of `rastro` in BindSpecialGoods, which takes over the batches from layout 4.00
  // on.
  if (x.When(x.Below(kLayout400))) BindBatch(x, med, {"K02", "K03", "K04", "K05"});
  x.Amount("K06", "vPMC", med.vPMC, kRequired, "Preço Máximo ao Consumidor");
}

void Bind(NoteBinder& x, TArmaCollectionItem& weapon) {
  x.Field("L02", "tpArma", weapon.tpArma, StrTotpArma, {1, 1}, kRequired, "Indicador do tipo de arma de fogo");
  x.Field("L03", "nSerie", weapon.nSerie, tcStr, {1, 15}, kRequired, "Número de série");
  x.Field("L04", "nCano", weapon.nCano, tcStr, {1, 15}, kRequired, "Numero de série do cano");
  x.Field("L05", "descr", weapon.descr, tcStr, {1, 256}, kRequired, "Descrição completa");
}

}  // namespace

void BindForeignTrade(NoteBinder& x, TProd& prod) {
  // The loop variable has to be a reference, since Bind works on the entry itself; a copy would
  // lose whatever is read into it.
  for (auto& declaration : x.List("DI", prod.DI, AtMost(100, "I18"))) Bind(x, declaration);
  for (auto& detail : x.List("detExport", prod.detExport, AtMost(500, "I50"))) Bind(x, detail);
}

void BindSpecialGoods(NoteBinder& x, TProd& prod) {
  if (x.WrittenFrom(kLayout400)) {
    for (auto& batch : x.List("rastro", prod.rastro, AtMost(500, "I80"))) Bind(x, batch);
    // One field speaks for the whole group, and blanks count as missing. The same goes for `xEmb`
    // and, further down, for the chassis.
    if (const auto group = x.Group("infProdNFF", !IsBlank(prod.infProdNFF.cProdFisco))) Bind(x, prod.infProdNFF);
    if (const auto group = x.Group("infProdEmb", !IsBlank(prod.infProdEmb.xEmb))) Bind(x, prod.infProdEmb);
  }
  // A vehicle is known by its chassis: with that blank, the other vehicle data is not enough to
  // ask for the group.
  if (const auto group = x.Group("veicProd", !IsBlank(prod.veicProd.chassi))) Bind(x, prod.veicProd);
  // Before 4.00 each entry has one batch, so a medicine sold from three batches takes three
  // entries and up to 500 are allowed. With the batches moved to `rastro`, one entry is the limit.
  for (auto& med : x.List("med", prod.med, AtMost(x.From(kLayout400) ? 1 : 500, "K01"))) Bind(x, med);
  for (auto& weapon : x.List("arma", prod.arma, AtMost(500, "L01"))) Bind(x, weapon);
}

}  // namespace zarvo::nfe
