// The other transport documents that a CT-e refers to: those of previous legs, and the one that it replaces,
// complements or annuls.
#include "base/text.h"
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

// Paper documents are described field by field, electronic ones by their key alone. Both lists may
// stand under the same issuer, paper first.
void Bind(CTeBinder& x, TIdDocAntCollectionItem& documents) {
  for (auto& paper :
       x.List("idDocAntPap", documents.idDocAntPap, {"#352", 990, "Documentos de transporte anterior de Papel"})) {
    x.Field("#353", "tpDoc", paper.tpDoc, StrToTpDocumentoAnterior, {2, 2}, kRequired, "Tipo do Documento Fiscal");
    x.Field("#354", "serie", paper.serie, tcStr, {1, 3}, kRequired, kDocumentSeries);
    x.Field("#355", "subser", paper.subser, tcStr, {1, 2}, kOptional, kDocumentSeries);
    x.Field("#356", "nDoc", paper.nDoc, tcStr, {1, 30}, kRequired, kDocumentNumber);
    x.Date("#357", "dEmi", paper.dEmi, kRequired, kIssueDate);
  }
  for (auto& electronic :
       x.List("idDocAntEle", documents.idDocAntEle, {"#358", 990, "Documentos de transporte anterior eletrônicos"})) {
    constexpr std::string_view kReferencedCTe = "Chave de acesso do CT-e referenciado";
    // The two forms of the key live in different members as well as under different tags, so the
    // caller must fill chave for layout 2.00 and chCTe from 3.00 on.
    if (x.Until(ve200)) x.Key("#359", "chave", electronic.chave, kRequired, kDocumentKey, kReferencedCTe);
    if (x.Since(ve300)) x.Key("#359", "chCTe", electronic.chCTe, kRequired, kDocumentKey, kReferencedCTe);
  }
}

void Bind(CTeBinder& x, TEmiDocAntCollectionItem& issuer) {
  x.CNPJCPF("#346", "#347", issuer.CNPJCPF);
  // The result of IE decides whether the state is bound at all.
  if (x.IE(issuer.IE, issuer.UF)) x.State("#349", "UF", issuer.UF);
  x.Field("#350", "xNome", issuer.xNome, tcStr, {2, 60}, kRequired, kPartyName);
  for (auto& documents : x.List("idDocAnt", issuer.idDocAnt)) Bind(x, documents);
  // Not a ListRule, because this limit is shown with a leading zero.
  if (issuer.idDocAnt.size() > 2) {
    // Two groups pass and a third raises the alert. The loop above has bound them all by then, so
    // the alert does not shorten the output.
    x.Alert("#351", "idDocAnt", "Documentos de transporte anterior", std::string(kOcorrenciasMaior) + "02");
  }
}

void Bind(CTeBinder& x, TRefNF& paper) {
  x.CNPJCPF("#399", "#400", paper.CNPJCPF);
  x.Field("#401", "mod", paper.modelo, tcStr, {2, 2}, kRequired, "Modelo do Documento Fiscal");
  x.Field("#402", "serie", paper.serie, tcInt, {1, 3}, kRequired, kDocumentSeries);
  x.Field("#403", "subserie", paper.subserie, tcInt, {1, 3}, kOptional, kDocumentSeries);
  x.Field("#404", "nro", paper.nro, tcInt, {1, 6}, kRequired, kDocumentNumber);
  x.Money("#405", "valor", paper.valor, kRequired, "Valor do documento");
  x.Date("#406", "dEmi", paper.dEmi, kRequired, kIssueDate);
}

/// The first of the three references that is filled.
void Bind(CTeBinder& x, TTomaICMS& taker) {
  // The order of precedence is refNFe, then a paper invoice, then refCte. With both refNFe and
  // refNF.CNPJCPF filled, by_paper is false and the paper invoice stays out. With neither, refCte
  // is bound as a required key, even when it is blank too.
  const bool by_nfe = !IsBlank(taker.refNFe);
  const bool by_paper = !by_nfe && !IsBlank(taker.refNF.CNPJCPF);
  if (x.When(by_nfe)) x.Key("#397", "refNFe", taker.refNFe, kRequired, kDocumentKey);
  if (const auto group = x.Group("refNF", by_paper)) Bind(x, taker.refNF);
  if (x.When(!by_nfe && !by_paper)) x.Key("#407", "refCte", taker.refCte, kRequired, kDocumentKey);
}

/// Up to layout 3.00 the substituted CT-e had first to be undone: by an annulment, or by a document of the taker.
void BindUndoing(CTeBinder& x, TInfCteSub& substitution) {
  // The annulment's key sits in tomaNaoICMS for layout 2.00 and directly in the substitution
  // afterwards. When writing, a filled key gives tomaNaoICMS in 2.00 and a bare refCteAnu in 3.00;
  // a blank one gives tomaICMS in both.
  const bool annulled = !IsBlank(x.VersaoDF == ve200 ? substitution.tomaNaoICMS.refCteAnu : substitution.refCteAnu);
  if (const auto group = x.Group("tomaICMS", !annulled)) Bind(x, substitution.tomaICMS);
  if (const auto group = x.Group("tomaNaoICMS", annulled && x.Until(ve200))) {
    x.Key("#409", "refCteAnu", substitution.tomaNaoICMS.refCteAnu, kRequired, kDocumentKey);
  }
  if (x.When(annulled) && x.Since(ve300)) x.Key("#372", "refCteAnu", substitution.refCteAnu, kRequired, kDocumentKey);
}

void BindComplemented(CTeBinder& x, TCTe& cte) {
  // Reading goes by the version held in the record, so infCTe.versao must be filled before this
  // runs; writing goes by the layout in use. Layout 4.00 has a list of up to ten complemented
  // documents, the others a single one that is kept in a different member.
  if (x.Reading() ? cte.infCTe.versao > kLayout300 : x.VersaoDF == ve400) {
    for (auto& other : x.List("infCteComp", cte.infCteComp10, {"#382", 10}))
      x.Key("#383", "chCTe", other.chCTe, kRequired, kDocumentKey);
  } else if (const auto group = x.Group("infCteComp")) {
    // Reading looks for the tag itself instead of trusting the version: chCTe if it is there,
    // otherwise chave.
    const bool old_name = x.Reading() ? !x.Has("chCTe") : x.VersaoDF == ve200;
    x.Key("#411", old_name ? "chave" : "chCTe", cte.infCteComp.chave, kRequired, kDocumentKey);
  }
}

}  // namespace

void Bind(CTeBinder& x, TDocAnt& previous) {
  for (auto& issuer : x.List("emiDocAnt", previous.emiDocAnt, {"#345", 990, "Emissor do documento anterior"}))
    Bind(x, issuer);
}

void BindSubstitution(CTeBinder& x, TInfCteSub& substitution) {
  // The group is held in a variable until the function returns, because everything bound below
  // belongs inside it.
  const auto present = x.Group("infCteSub", OneOf(x.CTe.ide.tpCTe, tcSubstituto, tcSubstCTeSimpl));
  if (!present) return;

  // XML names are case-sensitive: the tag here is chCte, while a complement uses chCTe.
  x.Key("#395", "chCte", substitution.chCte, kRequired, kDocumentKey);
  if (x.Until(ve300)) BindUndoing(x, substitution);
  // When writing, the element appears for tiSim alone, since a "no" is expressed by leaving it
  // out. When reading, a missing or empty element leaves the member as it was.
  if (x.Reading() ? !x.Text("indAlteraToma").empty() : x.Since(ve300) && substitution.indAlteraToma == tiSim) {
    x.Field("#385", "indAlteraToma", substitution.indAlteraToma, StrToTIndicador, {1, 1}, kOptional,
            "Indicador de alteração de Tomador");
  }
}

void BindComplementedOrAnnulled(CTeBinder& x, TCTe& cte) {
  if (x.When(cte.ide.tpCTe == tcComplemento)) BindComplemented(x, cte);
  // Writing needs both the annulment type and a layout up to 3.00; in 4.00 the same type writes no
  // group.
  if (const auto group = x.Group("infCteAnu", cte.ide.tpCTe == tcAnulacao && x.Until(ve300))) {
    x.Key("#413", "chCte", cte.infCteAnu.chCTe, kRequired, kDocumentKey);
    x.Date("#414", "dEmi", cte.infCteAnu.dEmi, kRequired, kIssueDate);
  }
}

}  // namespace zarvo::cte
