// The receipt of a sale, from the issuer at its top to the credit line at its foot.

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/number_mask.h"
#include "base/text.h"
#include "dfe/validation/formatting.h"
#include "reports/nfce/receipt.h"

namespace zarvo::reports::nfce {
namespace {

using namespace nfe;

/// Millimetres at each side of most bands, and of those that need the width.
constexpr double kMargin = 2;
constexpr double kNarrowMargin = 1;
/// Between the receipt's sections.
constexpr double kGap = 4;

// Each notice holds two lines, parted by "\r"; an empty string takes its place when it does not
// apply.
constexpr const char* kHomologation = "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO\rSEM VALOR FISCAL";
constexpr const char* kPending = "EMITIDA EM CONTINGÊNCIA\rPendente de Autorização";

std::string Money(Currency amount) { return FormatFloat(",0.00", amount); }

/// A value's column widens for a large amount, which never shrinks.
double ValueWidth(const std::string& value, const Font& font, double least) {
  // Four units are kept free beside the text: with a least width of 44, a value 50 units wide gets
  // 54, and one 30 units wide gets 44.
  return std::max(least, TextWidth(value, font) + 4);
}

/// A title at the left and its value at the right.
Block Entry(const std::string& title, const Font& title_font, const std::string& value, const Font& value_font,
            double value_width = 44) {
  // The value's column has a fixed width and the title takes the rest. Where the title is the
  // taller of the two, the value sits at its foot.
  return Row({Label(title, title_font),
              Label(value, value_font, kRight).Bottom().Width(ValueWidth(value, value_font, value_width))});
}

// Lays out one sale. It builds on a copy of the Receipt, so that its texts can be called directly,
// and writes into the caller's flow. Add fixes the order of the bands; the private methods build a
// band or a text and leave the flow alone, apart from AddBand and AddItems. Since the copied
// Receipt holds references, the note, the printer and the flow must outlive the object.
class SaleReceipt : Receipt {
 public:
  SaleReceipt(const Receipt& receipt, Flow& flow) : Receipt(receipt), flow_(flow) {}

  void Add(bool with_items) const {
    AddBand(Issuer());
    AddBand(
        Label("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA", Arial(7).Bold(), kCenter).Padded(0, kGap));
    // JoinFilled leaves out the notices that do not apply, so an ordinary authorised note gets no
    // text here and no empty lines.
    AddBand(Section(Centered(JoinFilled({HomologationNotice(), PendingNotice(), VerdictNotice()}, "\r"), kBold)));
    if (with_items) AddItems();

    AddBand(Totals());
    AddBand(Entry("FORMA DE PAGAMENTO", kPlain, "Valor Pago", kPlain, 48));
    for (const TpagCollectionItem& payment : note.pag) {
      AddBand(Entry(printer.ManterDescricaoPagamentos(payment), kPlain, Money(payment.vPag), kPlain));
    }
    // The note's own change wins, and the printer's `vTroco` fills in only when the note has none.
    // The line is printed only for a positive amount.
    const Currency change = note.pag.vTroco != 0 ? note.pag.vTroco : printer.vTroco;
    AddBand(Entry("Troco R$", kPlain, Money(change), kPlain).If(change > 0));

    AddBand(Consultation().Padded(0, kGap), kNarrowMargin);
    // Both layouts show the same facts. Beside the code, the fiscal message is part of the narrow
    // column; otherwise it stands between the identification and the code, under the line that
    // tells of a cancellation.
    if (printer.ImprimeQRCodeLateral) {
      AddBand(CancelledLine());
      AddBand(Section(CodeBesideIdentification()), kNarrowMargin);
    } else {
      AddBand(Identification(kPlain, " "), kNarrowMargin);
      AddBand(Column({CancelledLine(), Centered(FiscalMessage(), kPlain)}).Padded({.top = kGap}));
      AddBand(QrCode(QrText(), kQrCodeSide), kNarrowMargin);
    }

    // Observations are free text without a limit, so this band is added as one that may split; the
    // other bands go in through AddBand.
    flow_.AddSplitting(Inset(kMargin, Section(Centered(Observations(), kPlain))));
    AddBand(Section(Centered(ApproximateTaxes(), kPlain)));
    AddBand(CreditLine(2));
  }

 private:
  // A band that measures itself by Width must be added with the same margin that it gave to Width,
  // or it will not match its room.
  void AddBand(const Block& band, double margin = kMargin) const { flow_.Add(Inset(margin, band)); }
  double Width(double margin = kMargin) const { return flow_.Width() - Millimetres(2 * margin); }
  static Block Section(const Block& band) { return band.Padded({.bottom = kGap}); }

  // The head

  Block Issuer() const {
    // Without an image the texts stand alone, centred, even when the logo is set to go beside
    // them; `beside` therefore needs both.
    const std::shared_ptr<const Image> image = TDFeReportFortes::CarregarLogo(printer.Logo);
    const bool beside = image && printer.ImprimeLogoLateral;
    const Align align = beside ? kLeft : kCenter;
    const Block texts = Column({Memo(note.Emit.xFant, Arial(12).Bold(), align).If(printer.ImprimeNomeFantasia),
                                Memo("CNPJ: " + FormatarCNPJ(note.Emit.CNPJCPF) + " " + note.Emit.xNome, kPlain, align),
                                Memo(IssuerAddress(), kPlain, align)});
    if (!image) return texts;

    // An expanded logo keeps its natural size; otherwise the configured width and height apply,
    // with negative settings taken as zero.
    const double width = printer.ExpandeLogoMarca ? image->width : std::max(printer.TamanhoLogoWidth, 0);
    const Block logo = printer.ExpandeLogoMarca ? Picture(image, Fit::kNatural)
                                                : Picture(image).Height(std::max(printer.TamanhoLogoHeight, 0));
    // The empty cells at both sides share the remaining width and so centre the logo above the
    // texts.
    if (!beside) return Column({Section(Row({Space(), logo.Width(width), Space()})), texts});
    // The logo gets at most half the band, so that a wide image cannot squeeze out the issuer's
    // texts.
    return Row({Column({logo, Space()}).Width(std::min(width, Width() / 2)), texts.Padded({.left = kGap})});
  }

  std::string HomologationNotice() const { return InHomologation() ? kHomologation : ""; }
  // The notice goes away once the contingency note has its protocol number.
  std::string PendingNotice() const { return InContingency() && note.procNFe.nProt.empty() ? kPending : ""; }

  // The items

  void AddItems() const {
    // The bars mark where EspacejarTextoGrafico may stretch the legend; it is spread over ten
    // units less than the band.
    const std::string legend =
        TDFeReportFortes::EspacejarTextoGrafico("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total", Width() - 10, kBold);
    AddBand(Label(legend, kBold, kRight));
    // std::cmp_less compares the int index with the collection's size correctly whatever the sign
    // of the latter's type.
    for (int item = 0; std::cmp_less(item, note.Det.size()); ++item) {
      // The adjustments share a band with their item, so the two are added to the flow as one
      // piece.
      AddBand(Column({ItemLines(item), Adjustments(item).If(printer.ImprimeDescAcrescItem)}));
    }
    AddBand(Space(2));
  }

  // Prints an item in one of three shapes: all on one line; the fitted name with the amounts
  // below; or, by default, the whole name with its additional information, wrapped, and the
  // amounts below.
  Block ItemLines(int item) const {
    const TProd& product = note.Det[item].Prod;
    const Font& font = printer.FonteLinhaItem;
    // The code opens with the item's number in three digits, so item 7 starts with "007".
    const std::string code =
        IntToStrZero(product.nItem, 3) + " " + printer.ManterCodigo(product.cEAN, product.cProd) + " ";
    const std::string quantity = printer.FormatarQuantidade(product.qCom.ToDouble(), false);
    const std::string price = Trim(product.uCom) + " X " + printer.FormatarValorUnitario(product.vUnCom);
    const std::string total = Money(product.vProd);
    const std::string name = Trim(product.xProd);

    // The amounts follow the name here, so they count towards the width to which FittedLine fits
    // the name.
    if (printer.ImprimeEmUmaLinha()) return FittedLine(code, name, fmt::format(" {} {} {}", quantity, price, total));
    const Block description = printer.ImprimeEmDuasLinhas()
                                  ? FittedLine(code, name, "")
                                  : Memo(code + name + printer.ManterinfAdProd(note, item), font);
    // Quantity and price are spread over what the total leaves free. ValueWidth gets the same font
    // and least width as Entry uses below, so both reckon with the same column; ten more units
    // stay free. In a band of 200 units with a short total that makes 200 - 44 - 10 = 146.
    const std::string amounts = TDFeReportFortes::EspacejarTextoGrafico(
        fmt::format("| {}|{}|", quantity, price), Width() - ValueWidth(total, font, 44) - 10, font);
    return Column({description, Entry(amounts, font, total, font)});
  }

  /// The name is cut or padded so that the line just reaches 40 units short of the band's end.
  Block FittedLine(const std::string& before, const std::string& name, const std::string& after) const {
    constexpr std::size_t kLeastLength = 10;
    constexpr std::size_t kMostLength = 500;
    std::string line;
    // Tries name lengths from 10 characters up and stops at the first line wide enough: in a band
    // of 200 units, the first that measures 160 or more. It has to measure each time because the
    // font may be proportional. If `before` and `after` are long already, the name still keeps 10
    // characters; if the width is never reached, the line with 500 stands.
    for (std::size_t length = kLeastLength; length <= kMostLength; ++length) {
      line = fmt::format("{}{}{}", before, PadRight(name, length), after);
      if (TextWidth(line, printer.FonteLinhaItem) >= Width() - 40) break;
    }
    return Label(line, printer.FonteLinhaItem);
  }

  /// Discount, freight and other costs; the net value follows the last of them.
  Block Adjustments(int item) const {
    const TProd& product = note.Det[item].Prod;
    // The discount comes from the printer's own calculation, while freight, insurance and other
    // costs are read from the product.
    const Currency discount = printer.CalcularValorDescontoItem(note, item);
    const Currency others = product.vSeg + product.vOutro;
    // `further` is the sum of the adjustments still to come, and the net value is printed only
    // where it is zero. `counted` names the adjustments that the net value takes in: this one and
    // those before it. With a discount of 2, freight of 5 and no other costs, "Desconto" has 5 to
    // come and prints no net value; "Frete" has nothing to come and prints one that counts both.
    const auto band = [&](const char* title, const char* sign, Currency amount, Currency further,
                          std::initializer_list<TValorLiquido> counted, const Font& font, double value_width) {
      // An adjustment that does not apply yields an empty block, so its net value is left out with
      // it.
      if (amount <= 0) return Block();
      const std::string net = Money(printer.CalcularValorLiquidoItem(note, item, counted));
      return Column({Entry(title, font, sign + Money(amount), font, value_width).LeastHeight(12),
                     Entry("Valor Líquido", font, net, font, value_width).LeastHeight(12).If(further <= 0)})
          .Padded({.left = Millimetres(3)});
    };
    const Font& font = printer.FonteLinhaItem;
    return Column({band("Desconto", "-", discount, product.vFrete + others, {TVLDesconto}, font, 54),
                   band("Frete", "+", product.vFrete, others, {TVLFrete, TVLDesconto}, kPlain, 64),
                   band("Acréscimo", "+", others, 0, {TVLFrete, TVLDesconto, TVLOutros}, font, 64)});
  }

  Block Totals() const {
    const TICMSTot& totals = note.Total.ICMSTot;
    // The discount is calculated by the printer, while the amount to pay is the note's own `vNF`;
    // the figures printed here are not added up to obtain it.
    const Currency discount = printer.CalcularValorDescontoTotal(note);
    const Currency others = totals.vSeg + totals.vOutro;
    // Services count in the total next to products. The amount to pay appears only if a discount,
    // freight or other costs set it apart from that total: products of 100 with a discount of 10
    // print both lines, and products of 100 alone print just "VALOR TOTAL R$". The two upper rows
    // ask for a wider value column than the rest.
    return Column({
        Entry("QTD. TOTAL DE ITENS", kBold, IntToStrZero(std::ssize(note.Det), 3), kBold, 64),
        Entry("VALOR TOTAL R$", kBold, Money(totals.vProd + note.Total.ISSQNtot.vServ), kBold, 64),
        Entry("Descontos R$", kPlain, "-" + Money(discount), kBold).If(discount > 0),
        Entry("Frete R$", kPlain, "+" + Money(totals.vFrete), kBold).If(totals.vFrete > 0),
        Entry("Acréscimos R$", kPlain, "+" + Money(others), kBold).If(others > 0),
        Entry("VALOR A PAGAR R$", kBold, Money(totals.vNF), kBold).If(totals.vFrete + others > 0 || discount > 0),
    });
  }

  // The note's identity

  Block Consultation() const {
    // A contingency note is printed before the authority has answered, so a `cStat` of zero does
    // not count as never sent there, and the customer still gets the key to look the note up by.
    // The address is measured against the narrow margin, the one with which Add places this band.
    return Column({Centered("Consulte pela Chave de Acesso em", kBold),
                   AddressLine(ConsultationAddress(), Arial(13), Width(kNarrowMargin)),
                   KeyLine(!InContingency() && note.procNFe.cStat == 0)});
  }

  /// The consumer, the number and the protocol: across the roll, or in the narrow column beside the code.
  Block Identification(const Font& font, std::string_view separator) const {
    const TProcNFe& protocol = note.procNFe;
    const bool authorised = !IsBlank(protocol.nProt);
    // Beside the code the font is small, so the details are set in bold there.
    const Font details = printer.ImprimeQRCodeLateral ? font.Bold() : font;
    const std::string copy = printer.ViaConsumidor ? "Via Consumidor" : "Via Empresa";
    // The line names the copy only while the note has no protocol number. `separator` is a blank
    // across the roll and "\r" in the narrow column, where each part gets its own line.
    const std::string number = JoinFilled(
        {"NFC-e nº " + Number(), "Série " + Series(), Timestamp(note.Ide.dEmi), protocol.nProt.empty() ? copy : ""},
        separator);
    return Column({
        Centered(ConsumerDocument("CONSUMIDOR Id. Estrangeiro: "), font.Bold()),
        Centered(note.Dest.xNome, details).If(NamesConsumer()),
        Centered(ConsumerAddress(), font),
        Label(number, font.Bold(), kCenter).Padded({.top = kGap}),
        Centered(ProtocolCaption() + protocol.nProt, details).If(authorised),
        Centered(ProtocolMomentCaption() + Timestamp(protocol.dhRecbto), details)
            .If(authorised && !protocol.dhRecbto.IsZero()),
        Centered(PendingNotice(), font.Bold()),
    });
  }

  Block CodeBesideIdentification() const {
    // The code's column takes 60% of the band, but at most 144 units: a band of 200 gives it 120,
    // and one of 300 gives it 144 instead of 180. The space under the code takes up the height by
    // which the text beside it is taller.
    return Row({Column({QrCode(QrText(), 120), Space()}).Width(std::min(144.0, Width(kNarrowMargin) * 0.6)),
                Column({Identification(kSmall, "\r"), Centered(FiscalMessage(), kSmall)})});
  }

  Block CancelledLine() const { return Centered("NFC-e CANCELADA", kBold).If(printer.Cancelada); }
  std::string FiscalMessage() const {
    // The pending notice is missing here because Identification prints it itself.
    return JoinFilled({HomologationNotice(), VerdictNotice(), note.procNFe.xMsg}, "\r");
  }

  // The foot

  std::string Observations() const {
    std::vector<std::string> lines;
    // The issuer's remarks come first, each on its own line as field and text, and depend on the
    // printer's setting; the general information below does not.
    if (printer.ImprimeInfContr) {
      for (const TobsItem& remark : note.InfAdic.obsCont)
        lines.push_back(WithLineBreaks(remark.xCampo + ": " + remark.xTexto));
    }
    lines.push_back(WithLineBreaks(note.InfAdic.infCpl));
    // A delivery address is recognised by its street. The heading, the recipient and the address
    // are further lines, and JoinFilled drops the recipient if the name is blank.
    if (const TEntrega& place = note.Entrega; !place.xLgr.empty()) {
      lines.insert(lines.end(),
                   {"INFORMAÇÕES SOBRE A ENTREGA", place.xNome,
                    JoinFilled({place.xLgr, place.nro, place.xCpl, place.xBairro, place.xMun, place.UF}, " ")});
    }
    return JoinFilled(lines, "\r");
  }

  std::string ApproximateTaxes() const {
    // The tax line has three outcomes: nothing, the printer's three amounts with their sum, or the
    // total from the note. Amounts of 3, 2 and 1 print a total of 6.
    if (printer.ImprimeTributos == trbNenhum) return {};
    const Currency given = printer.vTribFed + printer.vTribEst + printer.vTribMun;
    if (printer.ImprimeTributos == trbSeparadamente && given > 0) {
      return fmt::format(
          "Tributos Incidentes Lei Federal 12.741/12 - Total R$ {} Federal R$ {} Estadual R$ {} Municipal R$ {}",
          Money(given), Money(printer.vTribFed), Money(printer.vTribEst), Money(printer.vTribMun));
    }
    // Also reached when separate amounts are wanted but the printer has none, so the note's total
    // stands in for them; a total of zero prints nothing.
    const Currency total = note.Total.ICMSTot.vTotTrib;
    return total > 0 ? "Tributos Totais Incidentes(Lei Federal 12.741/12): R$ " + Money(total) : "";
  }

  Flow& flow_;
};

}  // namespace

// The temporary lives until Add returns, which is long enough, as the bands are handed to the flow
// by then.
void AddSale(Flow& flow, const Receipt& receipt, bool with_items) { SaleReceipt(receipt, flow).Add(with_items); }

}  // namespace zarvo::reports::nfce
