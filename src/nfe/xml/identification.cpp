// `ide`, with the documents that the note refers to.
#include <string>
#include <vector>

#include "dfe/validation/ZUZeDFeUtil.h"
#include "nfe/model/tax_reform_rules.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

using References = std::vector<TNFrefCollectionItem>;

constexpr std::string_view kState = "Código IBGE da UF";
constexpr std::string_view kModel = "Modelo do Documento Fiscal";
constexpr std::string_view kSeries = "Série do Documento Fiscal";
constexpr std::string_view kNumber = "Numero do Documento Fiscal";
constexpr std::string_view kReferencedKey = "Chave de acesso das NF-e referenciadas";

/// The schema admits one document in an `NFref`, so an entry that names several becomes several.
References OneKindEach(const References& entries) {
  // A new list is built and the note's own entries stay as they are. An entry with a `refNFe` and
  // a `RefNF` number of 12 gives two items, the key first and then the paper note.
  References single;
  for (const TNFrefCollectionItem& entry : entries) {
    const std::size_t before = single.size();
    // The two kinds of key exclude each other: `refNFeSig` is taken only when `refNFe` is empty.
    // The other kinds below are added independently.
    if (!entry.refNFe.empty()) {
      single.push_back({.refNFe = entry.refNFe});
    } else if (!entry.refNFeSig.empty()) {
      single.push_back({.refNFeSig = entry.refNFeSig});
    }
    if (entry.RefNF.nNF > 0) single.push_back({.RefNF = entry.RefNF});
    if (entry.RefNFP.nNF > 0) single.push_back({.RefNFP = entry.RefNFP});
    if (!entry.refCTe.empty()) single.push_back({.refCTe = entry.refCTe});
    if (!entry.RefECF.nCOO.empty()) single.push_back({.RefECF = entry.RefECF});
    // An entry that names no document still gives one empty item, so it keeps its place in the
    // list and does not vanish.
    if (single.size() == before) single.emplace_back();
  }
  return single;
}

void BindRefNF(NoteBinder& x, TRefNF& ref) {
  // The number stands for the whole document: with `nNF` at zero the group is not written, even if
  // other fields are filled.
  const auto group = x.Group("refNF", ref.nNF > 0);
  if (!group) return;
  x.Field("B15", "cUF", ref.cUF, tcInt, {2, 2}, kRequired, kState).Check(ValidarCodigoUF(ref.cUF));
  x.Field("B16", "AAMM", ref.AAMM, tcEsp, {4, 4}, kRequired, "Ano e Mês")
      .Check(ValidarAAMM(ref.AAMM), "Periodo inválido");
  x.CNPJ("B17", ref.CNPJ);
  x.Write("B18", "mod", ref.modelo, tcInt, {2, 2}, kRequired, kModel)
      .Check(ValidarModeloRefNF(ref.modelo, x.Note().infNFe.Versao), "Modelo de documento inválido");
  // Read by hand to have a default: text without any digit gives `kModeloNFe`. `BindRefNFP` has no
  // such default and takes the number as it stands.
  if (x.Reading()) ref.modelo = StrToIntDef(OnlyNumber(x.Text("mod")), kModeloNFe);
  x.Field("B19", "serie", ref.serie, tcInt, {1, 3}, kRequired, kSeries);
  x.Field("B20", "nNF", ref.nNF, tcInt, {1, 9}, kRequired, kNumber);
}

void BindRefNFP(NoteBinder& x, TRefNFP& ref) {
  const auto group = x.Group("refNFP", ref.nNF > 0);
  if (!group) return;
  x.Field("B20b", "cUF", ref.cUF, tcInt, {2, 2}, kRequired, kState).Check(ValidarCodigoUF(ref.cUF));
  x.Field("B20c", "AAMM", ref.AAMM, tcEsp, {4, 4}, kRequired, "Ano e Mês")
      .Check(ValidarAAMM(ref.AAMM), "Periodo inválido");
  x.CNPJCPF("B20d", "B20e", ref.CNPJCPF);
  x.Field("B20f", "IE", ref.IE, tcStr, {1, 14}, kRequired, "Inscrição Estadual");
  x.Write("B20f", "mod", ref.modelo, tcInt, {2, 2}, kRequired, kModel);
  if (x.Reading()) ref.modelo = x.NumberText("mod");
  x.Field("B20g", "serie", ref.serie, tcInt, {1, 3}, kRequired, kSeries);
  x.Field("B20h", "nNF", ref.nNF, tcInt, {1, 9}, kRequired, kNumber);
}

void BindRefECF(NoteBinder& x, TRefECF& ref) {
  // The presence test is on text here, not on a number above zero as in the two groups before,
  // because `nCOO` is a string.
  const auto group = x.Group("refECF", !ref.nCOO.empty());
  if (!group) return;
  x.Field("B20k", "mod", ref.modelo, StrToECFModRef, {2, 2}, kRequired, kModel);
  x.Field("B20l", "nECF", ref.nECF, tcInt, {3, 3}, kRequired, "Número de ordem seqüencial do ECF");
  x.Field("B20m", "nCOO", ref.nCOO, tcInt, {6, 6}, kRequired, "Número do Contador de Ordem de Operação - COO");
}

void BindReferences(NoteBinder& x, References& entries) {
  constexpr xml::ListRule kRule{
      .id = "B12a", .most = 999, .description = "Quantidade de Documento Fiscal", .append = true};
  // The limit of 999 applies to the split list when writing: 600 entries that name two documents
  // each count as 1200. Reading goes straight into `entries`, and this copy is then unused. It
  // must outlive the loop, which works on it by reference.
  References single = OneKindEach(entries);
  for (TNFrefCollectionItem& ref : x.List("NFref", x.Writing() ? single : entries, kRule)) {
    if (x.When(!ref.refNFe.empty())) {
      x.Field("B13", "refNFe", KeyOf(ref.refNFe), tcStr, {44, 44}, kRequired, kReferencedKey)
          .Check(ValidarChave(ref.refNFe));
    }
    // Held only to its 44 characters; the check by `ValidarChave` is made for `refNFe` and
    // `refCTe`.
    if (x.When(!ref.refNFeSig.empty())) {
      x.Field("B13", "refNFeSig", KeyOf(ref.refNFeSig), tcStr, {44, 44}, kRequired, kReferencedKey);
    }
    BindRefNF(x, ref.RefNF);
    BindRefNFP(x, ref.RefNFP);
    if (x.When(!ref.refCTe.empty())) {
      x.Field("B20i", "refCTe", KeyOf(ref.refCTe), tcStr, {44, 44}, kRequired, "Chave de acesso do CT-e referenciado")
          .Check(ValidarChave(ref.refCTe));
    }
    BindRefECF(x, ref.RefECF);
  }
}

void BindDates(NoteBinder& x, TIde& ide) {
  constexpr std::string_view kIssued = "Data de emissão";
  constexpr std::string_view kMoved = "Data de saída ou entrada da mercadoria/produto";
  // Layout 3.00 joined date and time in one element and renamed the tags from `dEmi` and `dSaiEnt`
  // to `dhEmi` and `dhSaiEnt`. The model has one member for both forms, so the layout alone
  // decides which tag is used.
  if (x.From(kLayout300)) {
    x.Moment("B09", "dhEmi", ide.dEmi, kRequired, kIssued);
    if (x.When(x.IsNFe())) x.Moment("B10", "dhSaiEnt", ide.dSaiEnt, kOptional, kMoved);
  } else {
    x.Date("B09", "dEmi", ide.dEmi, kRequired, kIssued);
    x.Date("B10", "dSaiEnt", ide.dSaiEnt, kOptional, kMoved);
    // Below 3.00 the hour is an element of its own and means nothing without its day, so it is
    // written only when the date of departure is set.
    if (x.When(ide.dSaiEnt > DateTime())) {
      x.Field("B10a", "hSaiEnt", ide.hSaiEnt, tcHor, {8, 8}, kOptional,
              "Hora de saída ou entrada da mercadoria/produto");
    }
  }
  x.Date("B09", "dPrevEntrega", ide.dPrevEntrega, kOptional, "Data de previsão de entrega");
}

void BindPurpose(NoteBinder& x, TIde& ide) {
  x.Field("B25", "finNFe", ide.finNFe, StrTofinNFe, {1, 1}, kRequired, "Finalidade de emissão da NFe");
  // The layout is tested outside `When`, so below 4.00 the tag is neither written nor looked for.
  // The debit and credit types depend on different values of `finNFe`, so at most one of them is
  // written.
  if (x.From(kLayout400) && x.When(ide.finNFe == fnDebito)) {
    x.Field("B25a", "tpNFDebito", ide.tpNFDebito, StrTotpNFDebito, {2, 2}, kOptional, "Tipo de Nota de Débito");
  }
  if (x.From(kLayout400) && x.When(ide.finNFe == fnCredito)) {
    x.Field("B25b", "tpNFCredito", ide.tpNFCredito, StrTotpNFCredito, {2, 2}, kOptional, "Tipo de Nota de Crédito");
  }
  if (x.From(kLayout300)) {
    x.Field("B25a", "indFinal", ide.indFinal, StrToConsumidorFinal, {1, 1}, kRequired,
            "Indicador de Operação com Consumidor Final");
    x.Field("B25b", "indPres", ide.indPres, StrToPresencaComprador, {1, 1}, kRequired,
            "Indicador de Presença do Consumidor Final");
  }
  if (x.From(kLayout400)) {
    x.Field("B25b", "indIntermed", ide.indIntermed, StrToindIntermed, {1, 1}, kOptional,
            "Indicador de Intermediador/marketplace");
  }
}

void BindContingency(NoteBinder& x, TIde& ide) {
  // Either the moment or the reason is enough to open the block, and both are then required. A
  // contingency with only half its data is thus noticed and not left out.
  if (!x.When(ide.dhCont > DateTime() || !ide.xJust.empty())) return;
  constexpr std::string_view kSince = "Data e Hora da entrada em contingência";
  if (x.From(kLayout300)) {
    x.Moment("B28", "dhCont", ide.dhCont, kRequired, kSince);
  } else {
    // The older form has no offset from UTC: a value such as 2010-01-31T10:20:30 has exactly the
    // 19 characters demanded here.
    x.Field("B28", "dhCont", ide.dhCont, tcDatHor, {19, 19}, kRequired, kSince);
  }
  x.Field("B29", "xJust", ide.xJust, tcStr, {1, 256}, kRequired, "Justificativa da entrada em contingência");
}

void BindGovernmentPurchase(NoteBinder& x, TgCompraGov& purchase) {
  const auto group = x.Group("gCompraGov", IsPresent(purchase));
  if (!group) return;
  x.Field("B32", "tpEnteGov", purchase.tpEnteGov, StrTotpEnteGov, {1, 1}, kRequired, "Tipo de Ente governamental");
  x.Field("B33", "pRedutor", purchase.pRedutor, tcDe4, {1, 7}, kRequired,
          "Percentual de redução de aliquota em compra governamental");
  x.Field("B34", "tpOperGov", purchase.tpOperGov, StrTotpOperGov, {1, 1}, kRequired,
          "Tipo de Operação com o ente governamental");
}

void BindAdvancePayments(NoteBinder& x, std::vector<TgPagAntecipadoCollectionItem>& notes) {
  const auto group = x.Group("gPagAntecipado", !notes.empty());
  if (!group) return;
  constexpr xml::ListRule kRule{
      .id = "BB02", .most = 99, .description = kReferencedKey, .alert_first = true, .append = true};
  // `refNFe` is itself the element that repeats, without a wrapper like `NFref`, so the list and
  // the field inside the loop carry the same tag. At most 99 are admitted.
  for (auto& note : x.Repeated("refNFe", notes, kRule)) {
    x.Field("BB02", "refNFe", note.refNFe, tcStr, {44, 44}, kRequired, kReferencedKey);
  }
}

}  // namespace

void BindIde(NoteBinder& x, TIde& ide) {
  const auto group = x.Group("ide");
  if (!group) return;
  x.Field("B02", "cUF", ide.cUF, tcInt, {2, 2}, kRequired, kState).Check(ValidarCodigoUF(ide.cUF));
  // `kZeroCode` marks a code that really is zero, which a plain 0 in the model would not tell from
  // one not given. It is turned into 0 on the way out.
  x.Field("B03", "cNF", WrittenAs(ide.cNF, ide.cNF == kZeroCode ? 0 : ide.cNF), tcInt, {8, 8}, kRequired,
          "Código do Documento Fiscal");
  // The way back: a code of 0 in the XML becomes `kZeroCode`, so a note that is read and written
  // again keeps its zero.
  if (x.Reading() && ide.cNF == 0) ide.cNF = kZeroCode;
  x.Field("B04", "natOp", ide.natOp, tcStr, {1, 60}, kRequired, "Descrição da Natureza da Operação");
  if (x.When(x.Below(kLayout400))) {
    x.Field("B05", "indPag", ide.indPag, StrToIndicadorPagamento, {1, 1}, kRequired, "Indicador da forma de pagamento");
  }
  x.Field("B06", "mod", ide.modelo, tcInt, {2, 2}, kRequired, kModel);
  x.Field("B07", "serie", ide.serie, tcInt, {1, 3}, kRequired, kSeries);
  x.Field("B08", "nNF", ide.nNF, tcInt, {1, 9}, kRequired, kNumber);
  BindDates(x, ide);
  x.Field("B11", "tpNF", ide.tpNF, StrToTipoNFe, {1, 1}, kRequired, "Tipo do Documento Fiscal");
  if (x.From(kLayout300)) {
    x.Field("B11a", "idDest", ide.idDest, StrToDestinoOperacao, {1, 1}, kRequired, "Destino da Operação");
  }
  x.Field("B12", "cMunFG", ide.cMunFG, tcInt, {7, 7}, kRequired, "Código do Município FG")
      .Check(ValidarMunicipio(ide.cMunFG));
  if (x.When(ide.cMunFGIBS > 0)) {
    x.Field("B12a", "cMunFGIBS", ide.cMunFGIBS, tcInt, {7, 7}, kOptional,
            "Código do Município de consumo, fato gerador do IBS / CBS")
        .Check(ValidarMunicipio(ide.cMunFGIBS));
  }
  // The layouts place the references differently: below 3.00 they come before `tpImp`, from 3.00
  // on after the contingency. The two calls have opposite conditions, so exactly one of them runs,
  // and both must stay where they are to keep the order of the elements.
  if (x.Below(kLayout300)) BindReferences(x, ide.NFref);
  x.Field("B21", "tpImp", ide.tpImp, StrToTipoImpressao, {1, 1}, kRequired,
          "Formato de Impressão do Documento Auxiliar");
  x.Field("B22", "tpEmis", ide.tpEmis, StrToTpEmis, {1, 1}, kRequired, "Tipo de Emissão");
  x.Field("B23", "cDV", ide.cDV, tcInt, {1, 1}, kRequired, "Digito Verificador");
  x.Field("B24", "tpAmb", ide.tpAmb, StrToTpAmb, {1, 1}, kRequired, "Identificação do Ambiente");
  BindPurpose(x, ide);
  x.Field("B26", "procEmi", ide.procEmi, StrToProcessoEmissao, {1, 1}, kRequired, "Processo de emissão do DF-e");
  x.Field("B27", "verProc", ide.verProc, tcStr, {1, 20}, kRequired, "Versão do processo de emissão");
  BindContingency(x, ide);
  if (x.From(kLayout300)) BindReferences(x, ide.NFref);
  BindGovernmentPurchase(x, ide.gCompraGov);
  BindAdvancePayments(x, ide.gPagAntecipado);
}

}  // namespace zarvo::nfe
