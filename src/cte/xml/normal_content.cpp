// The content of a normal or substitute CT-e or CT-e OS, `infCTeNorm`, with its cargo and billing.
#include "base/text.h"
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

// Shared by vCarga and vCargaAverb, which therefore carry the same description although they are
// separate elements.
constexpr std::string_view kGoodsValue = "Valor total da mercadoria";

void Bind(CTeBinder& x, TInfQCollectionItem& quantity) {
  // The unit is read as a number, so "1" counts as "01" and a text that is no number fails.
  if (x.Reading()) quantity.cUnid = StrToUnidMed(ZeroFill(std::to_string(StrToInt(x.Text("cUnid"))), 2));
  // Kept apart from the reading above because only reading has to repair the code. A text "1"
  // becomes the number 1, then "01", and only then reaches StrToUnidMed. Field would take the text
  // as it stands, and "1" would miss that step.
  x.Write("#258", "cUnid", UnidMedToStr(quantity.cUnid), tcStr, {2, 2}, kRequired, "Código da unidade de medida");
  x.Field("#259", "tpMed", quantity.tpMed, tcStr, {1, 20}, kRequired, "Tipo da Medida");
  x.Field("#260", "qCarga", quantity.qCarga, tcDe4, {1, 15}, kRequired, "Quantidade");
}

void Bind(CTeBinder& x, TInfServico& service) {
  x.Field("#133", "xDescServ", service.xDescServ, tcStr, {1, 30}, kRequired, "Descrição do Serviço");
  // The condition can only govern writing, since on reading the quantity is not known before the
  // group is entered. A service with qCarga of 0 is written without infQ, so the required check on
  // the quantity is not reached for it.
  if (const auto group = x.Group("infQ", service.qCarga > 0)) {
    x.Field("#135", "qCarga", service.qCarga, tcDe4, {1, 15}, kRequired, "Quantidade de Carga");
  }
}

void Bind(CTeBinder& x, TinfDocRefCollectionItem& document) {
  // A document is identified either by its own data or by the key of a BP-e. The two conditions
  // are opposites, so writing takes exactly one branch. On reading, When has to let both be tried,
  // as chBPe is still to be filled.
  if (x.When(document.chBPe.empty())) {
    x.Field("#137", "nDoc", DigitsOf(document.nDoc), tcStr, {1, 20}, kRequired, "Número da Nota Fiscal");
    x.Field("#138", "serie", document.serie, tcStr, {1, 3}, kOptional, kDocumentSeries);
    x.Field("#139", "subserie", document.subserie, tcStr, {1, 3}, kOptional, kDocumentSeries);
    x.Date("#140", "dEmi", document.dEmi, kRequired, kIssueDate);
    x.Money("#141", "vDoc", document.vDoc, kOptional, "Valor Total do DF-e");
  }
  if (x.When(!document.chBPe.empty()))
    x.Key("#137", "chBPe", document.chBPe, kRequired, "Chave do BP-e", "Chave do BP-e");
}

void Bind(CTeBinder& x, TSegCollectionItem& insurance) {
  x.Field("#361", "respSeg", insurance.respSeg, StrToTpRspSeguro, {1, 1}, kRequired, "Responsável pelo Seguro");
  x.Field("#362", "xSeg", insurance.xSeg, tcStr, {1, 30}, kOptional, "Nome da Seguradora");
  x.Field("#363", "nApol", insurance.nApol, tcStr, {1, 20}, kOptional, "Número da Apólice");
  // The CT-e OS ends its insurance with the policy number. The two elements below are written for
  // the normal CT-e alone, so anything the CT-e OS needs has to be bound above this return.
  if (!x.In(moCTe)) return;
  x.Field("#364", "nAver", insurance.nAver, tcStr, {1, 20}, kOptional, "Número da Averbação");
  x.Money("#365", "vCarga", insurance.vCarga, kOptional, "Valor da mercadoria para efeito de averbação");
}

/// As layout 2.00 has it. Later, dangerous goods are a matter of the air modal alone.
void Bind(CTeBinder& x, TPeriCollectionItem& goods) {
  x.Field("#370", "nONU", goods.nONU, tcStr, {1, 4}, kRequired, "Número ONU/UN");
  x.Field("#371", "xNomeAE", goods.xNomeAE, tcStr, {1, 150}, kRequired, "Nome apropriado para embarque do produto");
  x.Field("#372", "xClaRisco", goods.xClaRisco, tcStr, {1, 40}, kRequired, "Classe e Risco secundário");
  x.Field("#373", "grEmb", goods.grEmb, tcStr, {1, 6}, kOptional, "Grupo de Embalagem");
  // A text here, not a decimal: only its length of 1 to 20 characters is bounded, so it may carry
  // a unit along with the number.
  x.Field("#374", "qTotProd", goods.qTotProd, tcStr, {1, 20}, kRequired, "Quantidade total por produto");
  x.Field("#375", "qVolTipo", goods.qVolTipo, tcStr, {1, 60}, kOptional, "Quantidade e tipo de volumes");
  x.Field("#376", "pontoFulgor", goods.pontoFulgor, tcStr, {1, 6}, kOptional, "Ponto de Fulgor");
}

void Bind(CTeBinder& x, TVeicNovosCollectionItem& vehicle) {
  x.Field("#378", "chassi", vehicle.chassi, tcStr, {17, 17}, kRequired, "Número do chassi");
  x.Field("#379", "cCor", vehicle.cCor, tcStr, {1, 4}, kRequired, "Cor do Veículo");
  x.Field("#380", "xCor", vehicle.xCor, tcStr, {1, 40}, kRequired, "Descrição da Cor");
  x.Field("#381", "cMod", vehicle.cMod, tcStr, {1, 6}, kRequired, "Modelo do Veículo");
  x.Money("#382", "vUnit", vehicle.vUnit, kRequired, "Valor Unitário do Veículo");
  x.Money("#383", "vFrete", vehicle.vFrete, kRequired, "Frete Unitário");
}

/// What is transported: a service in the CT-e OS, which has had one since layout 3.00, and otherwise a cargo.
void BindSubject(CTeBinder& x, TInfCTeNorm& content) {
  // Compared directly with VersaoDF and ModeloDF because the negated value is needed as well. A
  // CT-e OS in layout 2.00 gives false and is written with infCarga like a normal CT-e.
  const bool is_service = x.VersaoDF >= ve300 && x.ModeloDF == moCTeOS;
  if (x.When(is_service)) {
    if (const auto group = x.Group("infServico")) Bind(x, content.infServico);
    for (auto& document : x.List("infDocRef", content.infDocRef, {"#136", 990})) Bind(x, document);
  }
  // The complement of the branch above, so a written document has either infServico or infCarga,
  // never both.
  if (x.When(!is_service)) {
    if (const auto group = x.Group("infCarga")) Bind(x, content.infCarga);
    // For the service types tsIntermediario and tsMultimodal the cargo's documents are not
    // written, whatever infDoc holds.
    if (x.When(!OneOf(x.CTe.ide.tpServ, tsIntermediario, tsMultimodal))) BindDocuments(x, content.infDoc);
    if (const auto group = x.Group("docAnt", !content.docAnt.emiDocAnt.empty())) Bind(x, content.docAnt);
  }
  // Two unrelated cases share this list: the service of a CT-e OS, and a document up to layout
  // 2.00. A normal CT-e of layout 3.00 or later is written without it, even when content.seg has
  // entries.
  if (is_service || x.Until(ve200)) {
    for (auto& insurance : x.List("seg", content.seg, {"#360", 990, "Informações de seguro da carga"}))
      Bind(x, insurance);
  }
}

void BindModal(CTeBinder& x, TInfCTeNorm& content) {
  const TModal modal = x.CTe.ide.modal;
  // A normal CT-e is written with infModal for whatever modal it has. Another model gets it only
  // by road, and not when the service is tsTranspValores. The result is held in a variable of the
  // whole function because every element below belongs inside this group.
  const auto present =
      x.Group("infModal", x.In(moCTe) || (modal == mdRodoviario && x.CTe.ide.tpServ != tsTranspValores));
  if (!present) return;

  // Has to run while infModal is the current element, since it sets its attribute on whatever
  // x.Element() gives.
  BindModalVersion(x);
  if (const auto group = x.Group("rodo", modal == mdRodoviario && x.In(moCTe))) Bind(x, content.rodo);
  // No test of the modal is needed here: for a CT-e OS the condition on infModal has already
  // required mdRodoviario before this line is reached in writing.
  if (const auto group = x.Group("rodoOS", x.In(moCTeOS))) Bind(x, content.rodoOS);
  if (const auto group = x.Group("aereo", modal == mdAereo)) Bind(x, content.aereo);
  if (const auto group = x.Group("aquav", modal == mdAquaviario)) Bind(x, content.aquav);
  if (const auto group = x.Group("ferrov", modal == mdFerroviario)) Bind(x, content.ferrov);
  if (const auto group = x.Group("duto", modal == mdDutoviario)) Bind(x, content.duto);
  if (const auto group = x.Group("multimodal", modal == mdMultimodal)) Bind(x, content.multimodal);
}

void BindCargoClosing(CTeBinder& x, TInfCTeNorm& content) {
  if (x.Until(ve200)) {
    for (auto& goods : x.List("peri", content.peri, {"#369", 990, "Produtos Perigosos"})) Bind(x, goods);
  }
  for (auto& vehicle : x.List("veicNovos", content.veicNovos, {"#377", 990, "Veículos Novos"})) Bind(x, vehicle);
  // The elements come out in the order of these calls. Here billing precedes the substitution,
  // while BindServiceClosing has it the other way round, so the two functions can't simply share
  // this part.
  BindBilling(x, content.cobr);
  BindSubstitution(x, content.infCteSub);
  if (!x.Since(ve300)) return;

  // A blank note drops the whole group. A note of 10 characters still opens it and is then
  // measured against the minimum of 15.
  if (const auto group = x.Group("infGlobalizado", !IsBlank(content.infGlobalizado.xObs))) {
    x.Field("#387", "xObs", content.infGlobalizado.xObs, tcStr, {15, 256}, kRequired, "Observações Gerais");
  }
  // The list lies one level deeper than its owner suggests: infServVinc has no data of its own, so
  // its presence is derived from the list, and an empty list writes no wrapper.
  auto& linked = content.infServVinc.infCTeMultimodal;
  if (const auto group = x.Group("infServVinc", !linked.empty())) {
    for (auto& cte : x.List("infCTeMultimodal", linked, {"#389", 999, "Informações do CT-e Multimodal"})) {
      x.Field("#390", "chCTeMultimodal", cte.chCTeMultimodal, tcStr, {44, 44}, kRequired, "Chave do CT-e Multimodal");
    }
  }
}

void BindServiceClosing(CTeBinder& x, TInfCTeNorm& content) {
  BindSubstitution(x, content.infCteSub);
  // Only a transport of valuables is written with the key of a cancelled CT-e. For other service
  // types refCTeCanc is ignored in writing.
  if (x.When(x.CTe.ide.tpServ == tsTranspValores)) {
    x.Field("#133", "refCTeCanc", DigitsOf(content.refCTeCanc), tcStr, {44, 44}, kOptional, kDocumentKey);
    // Field limits the text to 44 characters, and the key itself is checked in this separate step.
    x.CheckKey("#", "refCTeCanc", content.refCTeCanc, kReferencedKey);
  }
  BindBilling(x, content.cobr);
  for (auto& gtve : x.List("infGTVe", content.infGTVe, {"#", 999, "Informações do GTVe"})) Bind(x, gtve);
}

}  // namespace

// The order of the calls is the order of the elements. The model, layout, modal and service type
// steer nearly every branch, so they must be set in x and x.CTe.ide before content is written.
void Bind(CTeBinder& x, TInfCTeNorm& content) {
  BindSubject(x, content);
  BindModal(x, content);
  if (x.In(moCTe)) BindCargoClosing(x, content);
  if (x.In(moCTeOS)) BindServiceClosing(x, content);
}

void Bind(CTeBinder& x, TInfCarga& cargo) {
  x.Money("#254", "vCarga", cargo.vCarga, kRequired, kGoodsValue);
  x.Field("#255", "proPred", cargo.proPred, tcStr, {1, 60}, kRequired, "Produto predominante");
  x.Field("#256", "xOutCat", cargo.xOutCat, tcStr, {1, 30}, kOptional, "Outras características da carga");
  for (auto& quantity : x.List("infQ", cargo.infQ, {"#257", 990, "Informações de quantidades da Carga"}))
    Bind(x, quantity);
  // Stands after the quantities, not beside vCarga, and is written from layout 3.00 on.
  if (x.Since(ve300)) x.Money("#250", "vCargaAverb", cargo.vCargaAverb, kOptional, kGoodsValue);
}

void BindBilling(CTeBinder& x, TCobr& billing) {
  TFat& invoice = billing.fat;
  // A number or one positive amount makes an invoice. With nFat blank and vLiq at 100, fat is
  // written. With nFat blank and all amounts at 0 it is not, though an instalment in dup still
  // brings out cobr, then holding dup alone.
  const bool has_invoice = !IsBlank(invoice.nFat) || invoice.vOrig > 0 || invoice.vDesc > 0 || invoice.vLiq > 0;
  const auto present = x.Group("cobr", has_invoice || !billing.dup.empty());
  if (!present) return;

  if (const auto group = x.Group("fat", has_invoice)) {
    x.Field("#386", "nFat", invoice.nFat, tcStr, {1, 60}, kOptional, "Número da fatura");
    x.Money("#387", "vOrig", invoice.vOrig, kOptional, "Valor Original da Fatura");
    x.Money("#388", "vDesc", invoice.vDesc, kOptional, "Valor do desconto");
    x.Money("#389", "vLiq", invoice.vLiq, kOptional, "Valor Líquido da Fatura");
  }
  // Unlike the other lists of this kind, dup is given no check id and no upper limit.
  for (auto& instalment : x.List("dup", billing.dup)) {
    x.Field("#391", "nDup", instalment.nDup, tcStr, {1, 60}, kOptional, "Número da duplicata");
    x.Date("#392", "dVenc", instalment.dVenc, kOptional, "Data de vencimento");
    x.Money("#393", "vDup", instalment.vDup, kOptional, "Valor da duplicata");
  }
}

}  // namespace zarvo::cte
