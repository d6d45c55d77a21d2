// The texts and amounts that all printers of notes share.

#include <utility>

#include <fmt/core.h>

#include "base/number_mask.h"
#include "base/text.h"
#include "dfe/validation/formatting.h"
#include "nfe/ZUZeNFe.h"
#include "nfe/ZUZeNFeDANFCEClass.h"

namespace zarvo::nfe {
namespace {

using Report = TZUZeDFeDANFeReport;

// Two characters long, which `ManterInfAdFisco` counts on when it cuts a trailing break.
constexpr const char* kLineBreak = "\r\n";
constexpr std::string_view kMoneyMask = ",0.00";

// `index` counts from zero. A negative one or one past the end gives null, which the callers turn
// into an empty text or a zero amount. `std::cmp_less` compares the signed index with the unsigned
// size without converting it. The pointer leads into `note` and is not owned.
const TDetCollectionItem* ItemAt(const TNFe& note, int index) {
  return index >= 0 && std::cmp_less(index, note.Det.size()) ? &note.Det[index] : nullptr;
}

// Goes from left to right and does not search what it has inserted: "aBRbbrc" with "br" replaced
// by "-" gives "a-b-c". An empty `from` copies the text unchanged; without that test nothing would
// be removed from `text` and the loop would not end.
std::string ReplaceIgnoringCase(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  while (!text.empty()) {
    const bool found = !from.empty() && SameText(text.substr(0, from.size()), from);
    result += found ? to : text.substr(0, 1);
    text.remove_prefix(found ? from.size() : 1);
  }
  return result;
}

/// Each entry followed by the line break, and a blank after the last.
std::string Listed(const auto& entries, std::string_view line_break, const auto& text_of) {
  std::string list;
  for (const auto& entry : entries) list.append(text_of(entry)).append(line_break);
  // No entries give an empty text, without the closing blank.
  return list.empty() ? list : list + ' ';
}

std::string ObservationText(const TobsItem& observation) { return observation.xCampo + ": " + observation.xTexto; }

}  // namespace

std::string Report::SeparadorDetalhamentos() const { return QuebraLinhaEmDetalhamentos ? kLineBreak : " - "; }

// The GTIN is printed only if the option is on and it is neither blank nor "SEM GTIN"; otherwise
// the product's own code takes its place.
std::string Report::ManterCodigo(std::string_view scEAN, std::string_view scProd) const {
  const std::string gtin = Trim(scEAN);
  return ImprimeCodigoEan && !gtin.empty() && gtin != "SEM GTIN" ? gtin : Trim(scProd);
}

std::string Report::ManterNomeImpresso(std::string_view sXNome, std::string_view sXFant) const {
  return std::string(ImprimeNomeFantasia && !sXFant.empty() ? sXFant : sXNome);
}

// The taxable unit goes on a second line, and a blank one adds no line. `ManterQuantidades` and
// `ManterValoresUnitarios` do likewise for values above zero, so the three columns stay in step.
std::string Report::ManterUnidades(std::string_view sUCom, std::string_view sUTrib) const {
  return Trim(sUCom) + (IsBlank(sUTrib) ? "" : kLineBreak + Trim(sUTrib));
}

std::string Report::ManterQuantidades(double dQCom, double dQTrib) const {
  return FormatarQuantidade(dQCom) + (dQTrib > 0 ? kLineBreak + FormatarQuantidade(dQTrib) : "");
}

std::string Report::ManterValoresUnitarios(double dVCom, double dVTrib) const {
  return FormatarValorUnitario(dVCom) + (dVTrib > 0 ? kLineBreak + FormatarValorUnitario(dVTrib) : "");
}

// The length picks the label: 14 is a CNPJ, any other length a CPF. The result begins with a
// blank, ready to be appended, and an empty number gives no label at all.
std::string Report::TrataDocumento(std::string_view sCNPJCPF) const {
  if (sCNPJCPF.empty()) return {};
  return (Length(sCNPJCPF) == 14 ? " CNPJ: " : " CPF: ") + FormatarCNPJouCPF(sCNPJCPF);
}

// With the option on, 100 less a discount of 10 prints as 90; with it off, the discount is
// ignored.
std::string Report::ManterVprod(Currency dVProd, Currency dvDesc) const {
  return FormatFloat(kMoneyMask, ImprimeTotalLiquido ? dVProd - dvDesc : dVProd);
}

// Under `crtSimplesNacional` and `crtMEI` the CSOSN is printed, except for the four situations of
// fuels taxed once, which keep their CST: `crtMEI` with `cst61` prints the CST.
std::string Report::ManterCst(TdfeCRT dCRT, TCSOSNIcms dCSOSN, TCSTIcms dCST) const {
  const bool simplified = dCRT == crtSimplesNacional || dCRT == crtMEI;
  const bool single_phase_fuel = dCST == cst02 || dCST == cst15 || dCST == cst53 || dCST == cst61;
  return std::string(simplified && !single_phase_fuel ? CSOSNIcmsToStr(dCSOSN) : CSTICMSToStr(dCST));
}

// With the option off the column shows a formatted zero, not an empty text.
std::string Report::ManterdvTotTrib(Currency dvTotTrib) const {
  return FormatFloat(kMoneyMask, ExibeTotalTributosItem ? dvTotTrib : Currency());
}

std::string Report::ManterXProd(const TNFe& aNFE, int inItem) const {
  const TDetCollectionItem* item = ItemAt(aNFE, inItem);
  return item ? item->Prod.xProd + ManterinfAdProd(aNFE, inItem) + ManterXPedNItemPed(aNFE, inItem) : "";
}

// The separator comes first because the result is appended to the product's name. Line break marks
// inside the text become the same separator, so the description keeps one style.
std::string Report::ManterinfAdProd(const TNFe& aNFE, int inItem) const {
  const TDetCollectionItem* item = ItemAt(aNFE, inItem);
  if (!item || ExibeInforAdicProduto != infDescricao || IsBlank(item->infAdProd)) return {};
  const std::string separator = SeparadorDetalhamentos();
  return separator + ReplaceIgnoringCase(Trim(item->infAdProd), CaractereQuebraDeLinha(), separator);
}

std::string Report::ManterXPedNItemPed(const TNFe& aNFE, int inItem) const {
  const TDetCollectionItem* item = ItemAt(aNFE, inItem);
  if (!item || !ImprimeXPedNItemPed || (item->Prod.xPed.empty() && item->Prod.nItemPed.empty())) return {};
  // Each `;` becomes the separator, the leading one too. With order 12, item 3 and no line breaks
  // the result is " - N.Pedido = 12  N.Item = 3".
  return ReplaceAll(fmt::format(";N.Pedido = {}  N.Item = {}", item->Prod.xPed, item->Prod.nItemPed), ";",
                    SeparadorDetalhamentos());
}

std::string Report::ManterInfAdFisco(const TNFe& ANFe) const {
  const TInfAdic& remarks = ANFe.InfAdic;
  std::string text = remarks.infAdFisco;
  if (text.empty()) return text;
  // Cut before the test below, so that a text ending in CR LF closes with the configured break and
  // not with both.
  if (text.ends_with(kLineBreak)) text.resize(text.size() - 2);
  const bool more_follows =
      !remarks.infCpl.empty() || !remarks.obsFisco.empty() || !remarks.procRef.empty() || !remarks.obsCont.empty();
  const std::string line_break = CaractereQuebraDeLinha();
  // A break is added only if other remarks follow, and not twice if the text already ends in one.
  return more_follows && !text.ends_with(line_break) ? text + line_break : text;
}

std::string Report::ManterObsFisco(const TNFe& ANFe) const {
  return Listed(ANFe.InfAdic.obsFisco, CaractereQuebraDeLinha(), ObservationText);
}

std::string Report::ManterProcreferenciado(const TNFe& ANFe) const {
  return Listed(ANFe.InfAdic.procRef, CaractereQuebraDeLinha(), [](const TprocRefCollectionItem& process) {
    return fmt::format("PROCESSO OU ATO CONCESSÓRIO Nº: {} - ORIGEM: {}", process.nProc,
                       indProcToDescStr(process.indProc));
  });
}

std::string Report::ManterInfContr(const TNFe& ANFe) const {
  return ImprimeInfContr ? Listed(ANFe.InfAdic.obsCont, CaractereQuebraDeLinha(), ObservationText) : "";
}

std::string Report::ManterInfCompl(const TNFe& ANFe) const { return ANFe.InfAdic.infCpl; }

// Starts from the gross value and applies the parts named in the set; an empty set gives `vProd`
// itself. The discount may include relieved ICMS: 100 less a discount of 5 and a relief of 3 gives
// 92 when that option is on.
Currency Report::CalcularValorLiquidoItem(const TNFe& ANFE, int ANItem,
                                          const std::set<TValorLiquido>& ATipoCalculo) const {
  const TDetCollectionItem* item = ItemAt(ANFE, ANItem);
  if (!item) return 0;
  Currency value = item->Prod.vProd;
  if (ATipoCalculo.contains(TVLDesconto)) value -= CalcularValorDescontoItem(ANFE, ANItem);
  if (ATipoCalculo.contains(TVLOutros)) value += item->Prod.vOutro;
  if (ATipoCalculo.contains(TVLFrete) || ATipoCalculo.contains(TVLSeguros))
    value += item->Prod.vFrete + item->Prod.vSeg;
  return value;
}

Currency Report::CalcularValorDescontoItem(const TNFe& ANFE, int ANItem) const {
  const TDetCollectionItem* item = ItemAt(ANFE, ANItem);
  if (!item) return 0;
  return item->Prod.vDesc + (ExibeICMSDesoneradoComoDesconto ? item->Imposto.ICMS.vICMSDeson : 0);
}

// Reads the note's own totals and does not add up `CalcularValorDescontoItem`.
Currency Report::CalcularValorDescontoTotal(const TNFe& ANFE) const {
  return ANFE.Total.ICMSTot.vDesc + (ExibeICMSDesoneradoComoDesconto ? ANFE.Total.ICMSTot.vICMSDeson : 0);
}

std::string TZUZeNFeDANFCEClass::ManterDescricaoPagamentos(const TpagCollectionItem& aPagto) const {
  // The free description replaces the standard one for `fpOutro` only, and only if it is not
  // blank.
  const bool described = aPagto.tPag == fpOutro && !IsBlank(aPagto.xPag);
  const std::string kind = described ? aPagto.xPag : std::string(FormaPagamentoToDescStr(aPagto.tPag));
  const std::string brand(aPagto.tBand == bcNaoInformada ? "" : BandeiraCartaoToDescStr(aPagto.tBand));

  std::string text;
  if (DescricaoPagamentos.contains(icaTipo)) text += kind + ' ';
  if (DescricaoPagamentos.contains(icaBandeira)) text += brand + ' ';
  if (DescricaoPagamentos.contains(icaAutorizacao) && !aPagto.cAut.empty()) text += "- Aut: " + aPagto.cAut;
  return text;
}

// Turns a component that was not assigned into an exception instead of a null access.
TZUZeNFe& TZUZeNFeDANFCEClass::ComponenteNFe() const {
  if (!ZUZeNFe()) throw EZUZeNFeException("Componente ZUZeNFe não atribuído");
  return *ZUZeNFe();
}

// The component is asked only if the note brings no text of its own, so a note with its QR code
// prints without one. `URLConsulta` works the same way.
std::string TZUZeNFeDANFCEClass::TextoQRCode(const TNFe& note) const {
  return IsBlank(note.infNFeSupl.qrCode) ? ComponenteNFe().GetURLQRCode(note) : note.infNFeSupl.qrCode;
}

std::string TZUZeNFeDANFCEClass::URLConsulta(const TNFe& note) const {
  if (!note.infNFeSupl.urlChave.empty()) return note.infNFeSupl.urlChave;
  return ComponenteNFe().GetURLConsultaNFCe(note.Ide.cUF, note.Ide.tpAmb, note.infNFe.Versao);
}

}  // namespace zarvo::nfe
