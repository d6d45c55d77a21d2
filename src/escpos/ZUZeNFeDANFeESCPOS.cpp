/*
 * Lays out receipts as lines of tagged text and hands them to a POS printer: the consumer note,
 * its event, a voided range, a green receipt and free text. Each public method goes through
 * `Print`, which makes a `Builder` for that one receipt and takes its lines back out of the buffer
 * if anything raises. The printer is activated before lines are added, and `Imprimir` comes last
 * to send them. Text from documents passes through `TextoLiteral` or `WrapRuns`, so that tags
 * inside it print as letters, while the layout's own tags are added around it.
 */
#include "escpos/ZUZeNFeDANFeESCPOS.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/number_mask.h"
#include "base/text.h"
#include "dfe/services/family.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/formatting.h"
#include "nfe/ZUZeNFe.h"
#include "platform/locale.h"

namespace zarvo::escpos {
namespace {

using namespace nfe;

constexpr std::string_view kCrLf = "\r\n";
// Between this tag and the next one the printer takes tags as plain text; `Literal` puts document
// text there.
constexpr std::string_view kIgnorarTags = "<ignorar_tags>";
constexpr std::string_view kFimIgnorarTags = "</ignorar_tags>";

std::string Money(Currency value) { return FormatFloat(",0.00", value); }
// The sign is simply put in front, so this and `Plus` expect a value above zero, which their
// callers test first.
std::string Minus(Currency value) { return "-" + Money(value); }
std::string Plus(Currency value) { return "+" + Money(value); }
// A moment that was never set prints as nothing, not as the date that zero stands for.
std::string Stamp(DateTime value) { return value.IsZero() ? std::string() : platform::DateTimeToStr(value); }

/// The authority has denied the note's use: its protocol is that of the denial.
bool Denied(const TNFe& note) { return dfe::kDenied.Has(note.procNFe.cStat); }

/// The authority has answered, and neither authorised nor denied the note.
bool Rejected(const TNFe& note) { return note.procNFe.cStat > 0 && Trim(note.procNFe.nProt).empty(); }

// Feeds the height of the page-mode regions, so the text has to be wrapped before it is counted.
std::size_t LineCount(std::string_view text) { return SplitLines(text).size(); }

/// Blanks in place of the control bytes but line breaks.
std::string WithoutControlBytes(std::string_view text) {
  std::string clean(text);
  for (char& c : clean) {
    // Where `char` is signed, a byte from 0x80 up is negative and would pass as less than 0x20,
    // which would blank the accented letters. One byte is replaced by one blank, so the length
    // does not change.
    const auto code = static_cast<unsigned char>(c);
    if ((code < 0x20 && c != '\r' && c != '\n') || code == 0x7F) c = ' ';
  }
  return clean;
}

// What `WrapRuns` leaves out of its count. It has to cover the characters that wrapping may
// insert, drop or exchange.
bool IsBlankOrBreak(char c) { return c == ' ' || c == '\r' || c == '\n'; }

/// A piece of a paragraph, in bold or not.
struct Run {
  std::string text;
  bool bold = false;
};

/// A text without control bytes, printed as it is whatever tags it holds.
std::string Literal(std::string clean) {
  // Without a `<` no tag can begin, so the text goes out bare, and an empty text stays empty.
  if (clean.find('<') == std::string::npos) return clean;
  // A closing tag of the block within the text is split, so that it ends nothing and still prints as it is.
  std::string result(kIgnorarTags);
  for (std::size_t i = 0; i < clean.size(); ++i) {
    // On a match only the `<` is written, followed by a real closing tag and a new opening tag.
    // The rest of the matched text is copied by the following rounds as ordinary characters, now
    // inside the new block, so the printer never meets it in one piece. Near the end `substr`
    // gives a shorter piece, which cannot match.
    if (SameText(std::string_view(clean).substr(i, kFimIgnorarTags.size()), kFimIgnorarTags)) {
      result += "<" + std::string(kFimIgnorarTags) + std::string(kIgnorarTags);
      continue;
    }
    result += clean[i];
  }
  return result + std::string(kFimIgnorarTags);
}

}  // namespace

// Cleaning comes first because `Literal` expects text without control bytes; a text with neither
// those bytes nor a `<` comes back unchanged.
std::string TextoLiteral(std::string_view text) { return Literal(WithoutControlBytes(text)); }

/// One receipt in the making: the measures of the printer and the texts of the note.
class TZUZeNFeDANFeESCPOS::Builder {
 public:
  // The measures are taken once, when the receipt begins. Condensed print needs both its wider
  // column count and the tag in `C`, so the two follow the same setting.
  Builder(const TZUZeNFeDANFeESCPOS& form, TZUZePosPrinter& printer)
      : form_(form),
        printer_(printer),
        W(form.SuportaCondensado ? printer.ColunasFonteCondensada() : printer.ColunasFonteNormal),
        C(form.SuportaCondensado ? "<c>" : ""),
        half_(W / 2) {}

  void Add(std::string line) { printer_.AddLine(std::move(line)); }

  // A width below 1 counts as 1; a negative one would otherwise turn into a huge unsigned number.
  std::string Wrap(std::string_view text, int width) const {
    return WrapText(text, static_cast<std::size_t>(std::max(width, 1)));
  }
  // Callers mark with `|` the places where blanks may go, and `PadSpace` stretches the text to the
  // full width there. A text longer than the width is cut first and loses its end.
  static std::string Spread(std::string_view text, int width) {
    const auto columns = static_cast<std::size_t>(std::max(width, 0));
    return PadSpace(Trim(Left(text, columns)), columns);
  }
  /// A document's text, wrapped, printed as it is.
  std::string WrapLiteral(std::string_view text, int width) const { return TextoLiteral(Wrap(text, width)); }
  /// One paragraph of runs that follow each other on a line, wrapped by the letters that print, so that no line passes
  /// `width` whatever the tags; each run printed as it is.
  std::string WrapRuns(const std::vector<Run>& runs, int width) const {
    std::vector<std::string> texts;
    // Cleaned before the letters are counted. A control byte counted as a letter here would be a
    // blank in the wrapped text, and every later boundary would shift.
    for (const Run& run : runs) texts.push_back(WithoutControlBytes(run.text));
    // All runs are wrapped as one paragraph, so a line may hold the end of one run and the start
    // of the next.
    const std::string wrapped = Wrap(Join(texts, ""), width);
    // Wrapping changes blanks and line breaks only, so a run ends where its last letter falls.
    std::string result;
    std::size_t at = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      // Counts bytes, not characters. That is consistent, because the loop below counts the
      // wrapped text in the same way.
      std::size_t letters = std::ranges::count_if(texts[i], [](char c) { return !IsBlankOrBreak(c); });
      std::size_t end = at;
      // Stops right after the run's last letter, so blanks that follow go to the next run, and the
      // last run takes all that is left. With the runs "CNPJ: 1 " and "AB" the first has 6 letters
      // and ends at index 7 of "CNPJ: 1 AB"; the second gets " AB".
      while (end < wrapped.size() && (letters > 0 || i + 1 == runs.size())) {
        if (!IsBlankOrBreak(wrapped[end]) && letters > 0) --letters;
        ++end;
      }
      // Tags are added only now, after wrapping, so they take no columns. An empty piece gets no
      // bold tags around it.
      const std::string piece = Literal(wrapped.substr(at, end - at));
      result += runs[i].bold && !piece.empty() ? "<n>" + piece + "</n>" : piece;
      at = end;
    }
    return result;
  }

  // The layout in two columns needs page mode, so the printer must not list that tag as
  // unsupported, and it needs condensed print and at least 48 columns. With 47 columns everything
  // is stacked.
  bool SideBySide() const {
    const auto& unsupported = printer_.TagsNaoSuportadas();
    return form_.SuportaCondensado && printer_.Colunas() >= 48 &&
           std::ranges::find(unsupported, "<mp>") == unsupported.end();
  }
  std::string Region(int left, int width, int height) const {
    // The printer takes the height before the width, the reverse of this method's own order.
    return printer_.ConfigurarRegiaoModoPagina(left, 0, height, width, 0);
  }

  // Blocks of the note receipt

  std::string Number(const TNFe& note) const {
    // Note 123 prints as 000000123 when numbers are formatted, and as 123 otherwise.
    return form_.FormatarNumeroDocumento ? IntToStrZero(note.Ide.nNF, 9) : std::to_string(note.Ide.nNF);
  }

  std::string LogoLine() const {
    // A file that is not a valid logo bitmap is not named to the printer; the line then asks for
    // the printer's logo instead.
    return TZUZePosPrinter::ValidaLogoBmp(form_.Logo) ? "<bmp>" + form_.Logo + "</bmp>" : "</lf></logo>";
  }

  void Header(const TNFe& note) {
    const TEmit& emit = note.Emit;
    const TEndereco& place = emit.EnderEmit;
    // Both layouts below drop the fantasy name when it is blank or switched off, and then show the
    // legal name alone.
    const bool fantasy = !IsBlank(emit.xFant) && form_.ImprimeNomeFantasia;
    if (SideBySide() && form_.ImprimeLogoLateral) {
      // The fantasy name runs on into the legal name, the address into the telephone.
      const std::string registration = " CNPJ:" + FormatarCNPJ(emit.CNPJCPF) + " IE:" + FormatarIE(emit.IE, place.UF);
      // Each part brings its own trailing blank and is added only when it is filled, so a missing
      // one leaves no gap: street "Rua A", number 10, no complement, Centro, Natal and RN give
      // "Rua A, 10 Centro Natal-RN ".
      std::string address = Trim(place.xLgr);
      if (!Trim(place.nro).empty()) address += ", " + Trim(place.nro);
      address += " ";
      if (!Trim(place.xCpl).empty()) address += Trim(place.xCpl) + " ";
      if (!Trim(place.xBairro).empty()) address += Trim(place.xBairro) + " ";
      address += Trim(place.xMun) + "-" + Trim(place.UF) + " ";
      const std::string phone = Trim(place.fone).empty() ? "" : FormatarFone(place.fone);
      // Built before the regions are opened, because its line count sets their height. The blank
      // after the address is added only when a telephone follows.
      const std::string text =
          C + WrapRuns({{(fantasy ? emit.xFant + " " : "") + emit.xNome, true}, {registration}}, half_) +
          std::string(kCrLf) + WrapRuns({{Trim(address) + (phone.empty() ? "" : " ")}, {phone, true}}, half_);
      // Both regions share one height: that of the text, but at least 250, so that a short text
      // does not make the logo's region lower than that.
      const int height = std::max(printer_.CalcularAlturaTexto(static_cast<int>(LineCount(text))), 250);
      // Page mode opens here and closes with the text below, so these three lines belong together.
      // The logo has the columns from 0 to 270, and the text starts at 270 with a width of 325.
      Add("</zera><mp>" + Region(0, 270, height));
      Add(LogoLine());
      Add(Region(270, 325, height) + text + "</mp>");
      return;
    }
    Add("</zera></ce>" + LogoLine());
    if (fantasy) Add("</ce>" + C + "<n>" + TextoLiteral(emit.xFant) + "</n>");
    Add("</ce>" + C + WrapRuns({{"CNPJ: " + FormatarCNPJ(emit.CNPJCPF) + " "}, {emit.xNome, true}}, W));
    Add(C + WrapLiteral(Trim(place.xLgr) + ", " + Trim(place.nro) + " " + Trim(place.xCpl) + " " + Trim(place.xBairro) +
                            " " + Trim(place.xMun) + "-" + Trim(place.UF) + " " + FormatarCEP(place.CEP),
                        W));
    if (Trim(place.fone).empty()) {
      Add("</ce></fn>" + C + "I.E.: " + FormatarIE(emit.IE, place.UF));
    } else {
      Add("</ce></fn>" + C +
          WrapRuns({{"Fone:"}, {FormatarFone(place.fone), true}, {" I.E.:" + FormatarIE(emit.IE, place.UF)}}, W));
    }
  }

  /// The warnings of homologation and contingency; `fill` 0 for none.
  std::string FiscalMessage(const TNFe& note, char fill) const {
    // Several warnings can apply at once and print in this order. With none the result is empty,
    // so the callers that add it as a line of its own test it first.
    std::vector<std::string> lines;
    if (note.Ide.tpAmb == taHomologacao) {
      lines.push_back("</ce>" + C + "<n>" +
                      Wrap("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", fill == 0 ? half_ : W) + "</n>");
    }
    const int width = fill == 0 ? half_ : W;
    if (Denied(note)) lines.push_back("</ce>" + C + "<n>" + Wrap("NFC-e DENEGADA", width) + "</n>");
    if (Rejected(note)) {
      lines.push_back("</ce>" + C + "<n>" + Wrap("NFC-e NÃO AUTORIZADA", width) + "</n>");
      lines.push_back("</ce>" + C +
                      WrapLiteral(fmt::format("{} - {}", note.procNFe.cStat, note.procNFe.xMotivo), width));
    }
    // Holds for every emission type but the normal one, and only until the note has a protocol.
    if (note.Ide.tpEmis != teNormal && note.procNFe.nProt.empty()) {
      // These lines switch back to the normal font, so they are wrapped by its columns and not by
      // `W`, which may be the condensed width.
      const int normal = printer_.ColunasFonteNormal;
      if (fill == 0) {
        lines.push_back("</ce></fn><n>" + Wrap("EMITIDA EM CONTINGÊNCIA", normal / 2) + "</n>");
      } else if (normal < 46) {
        lines.push_back("</ce></fn><n>" + Wrap("EMITIDA EM CONTINGÊNCIA", normal) + "</n>");
      } else {
        // From 46 normal columns up the warning is expanded, and then wrapped by the smaller
        // number of expanded letters that fit on a line.
        lines.push_back("</ce></fn><e><n>" + Wrap("EMITIDA EM CONTINGÊNCIA", printer_.ColunasFonteExpandida()) +
                        "</n></e>");
      }
      // At full width the text is centred and `fill` takes up the rest of the line: `Sale` passes
      // an equals sign, `QrCodeAndIdentification` a blank. The blanks around the words keep them
      // apart from the filling.
      lines.push_back(
          fill == 0 ? "</ce>" + C + "<n>Pendente de autorização</n>"
                    : C + "<n>" + PadCenter(" Pendente de autorização ", static_cast<std::size_t>(W), fill) + "</n>");
    }
    return Join(lines, kCrLf);
  }

  // The number is used only with a street. When all parts are blank the outer `Trim` leaves an
  // empty text, by which callers know to print no address.
  std::string Address(const TEndereco& place) const {
    std::string address = Trim(place.xLgr);
    if (!address.empty()) address += " " + Trim(place.nro);
    return Trim(address + " " + Trim(place.xCpl) + " " + Trim(place.xBairro) + " " + Trim(place.xMun) + " " +
                Trim(place.UF));
  }

  // A foreign identity goes before a CNPJ or CPF. The other two are told apart by length alone,
  // which works for bare digits: 14 are a CNPJ, 11 a CPF.
  std::string Consumer(const TNFe& note, int width) const {
    const TDest& dest = note.Dest;
    if (dest.idEstrangeiro.empty() && dest.CNPJCPF.empty()) return C + "CONSUMIDOR NÃO IDENTIFICADO";
    std::string label;
    if (!dest.idEstrangeiro.empty())
      label = "CONSUMIDOR - Id. Estrangeiro " + dest.idEstrangeiro;
    else if (Length(Trim(dest.CNPJCPF)) > 11)
      label = "CONSUMIDOR - CNPJ " + FormatarCNPJ(dest.CNPJCPF);
    else
      label = "CONSUMIDOR - CPF " + FormatarCPF(dest.CNPJCPF);
    std::vector<std::string> lines = {"</ce>" + C + "<n>" + WrapLiteral(label, width) + "</n> ",
                                      WrapLiteral(Trim(dest.xNome), width)};
    const std::string address = Address(dest.EnderDest);
    if (!address.empty()) lines.push_back(C + WrapLiteral(address, width));
    return Join(lines, kCrLf);
  }

  std::string Identification(const TNFe& note, int width, std::string_view separator) const {
    // Tells only that there is a protocol, which a denied note has too; the labels below therefore
    // ask `Denied` as well.
    const bool authorised = !note.procNFe.nProt.empty();
    std::string first =
        "NFC-e nº " + Number(note) + " Série " + IntToStrZero(note.Ide.serie, 3) + "|" + Stamp(note.Ide.dEmi) + "</n>";
    // The copy is named only while there is no protocol.
    if (!authorised) first += form_.ViaConsumidor ? "|Via Consumidor" : "|Via Empresa";
    std::string text = "</ce>" + C + "<n>" + Wrap(first, width) + std::string(kCrLf);
    // One that the authority refused has no protocol to show, not even an empty one.
    if ((note.Ide.tpEmis != teOffLine || authorised) && !Rejected(note)) {
      const bool denied = Denied(note);
      text += C + "<n>" +
              Wrap(std::string(denied ? "Protocolo de Denegação de Uso:" : "Protocolo de Autorização:") + "</n>|" +
                       TextoLiteral(Trim(note.procNFe.nProt)),
                   width) +
              std::string(kCrLf);
      // The moment of a rejection is no authorisation's.
      if (authorised && !note.procNFe.dhRecbto.IsZero()) {
        text += C + "<n>" +
                Wrap(std::string(denied ? "Data de Denegação" : "Data de Autorização") + "</n>|" +
                         Stamp(note.procNFe.dhRecbto),
                     width) +
                std::string(kCrLf);
      }
    }
    // The `|` marks stay in until here, so one text serves both layouts: they become line breaks
    // beside the QR code and blanks across the full width.
    return ReplaceAll(text + "</fn>", "|", separator);
  }

  std::string AuthorityMessages(const TNFe& note) const {
    std::vector<std::string> lines;
    // The break character set on the form becomes a real line break before the text is made
    // literal, since `WithoutControlBytes` leaves line breaks alone.
    const std::string fisco = ReplaceAll(Trim(note.InfAdic.infAdFisco), form_.CaractereQuebraDeLinha(), kCrLf);
    if (!fisco.empty()) lines.push_back(C + TextoLiteral(fisco));
    if (!Trim(note.procNFe.xMsg).empty()) lines.push_back(C + TextoLiteral(Trim(note.procNFe.xMsg)));
    return Join(lines, kCrLf);
  }

  // `with_protocol` is set for the event receipt, which adds the caption and the note's protocol
  // here; in the other receipts `Identification` shows the protocol. Without a note the protocol
  // lines are left out.
  std::string QrBlock(const TNFe* note, std::string_view qr, bool with_protocol) const {
    std::vector<std::string> lines;
    if (with_protocol) {
      lines.emplace_back("</fn></linha_simples>");
      lines.emplace_back("</ce>Consulta via leitor de QR Code");
    }
    // The tags for type, error level and module width stand in front of the code that they apply
    // to, all in one line. The content is literal, so a `<` in it starts no tag.
    lines.push_back("<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>" +
                    std::to_string(printer_.ConfigQRCode.LarguraModulo()) + "</qrcode_largura><qrcode>" +
                    TextoLiteral(qr) + "</qrcode>");
    if (with_protocol && note != nullptr) {
      lines.push_back(C + "Protocolo de Autorização");
      lines.push_back(C + TextoLiteral(Trim(note->procNFe.nProt)) + " " + Stamp(note->procNFe.dhRecbto) + "</fn>");
      lines.emplace_back("</linha_simples>");
    }
    return Join(lines, kCrLf);
  }

  // Closes each receipt of this class, and has to come last because it cuts the paper or feeds it
  // out.
  void Footer() {
    if (!form_.Sistema.empty()) Add("</ce>" + C + Wrap(form_.Sistema, W));
    if (!form_.Site.empty()) Add("</ce>" + C + Wrap(form_.Site, W));
    Add(printer_.CortaPapel ? "</corte>" : "</pular_linhas>");
  }

  // The note receipt

  void Items(const TNFe& note) {
    Add("</ae>" + C + Spread("#|Código|Descrição|Qtde|Un|Valor unit.|Valor total", W));
    // The index is an `int` because the form's item methods take one; `cmp_less` compares it with
    // the unsigned size without a conversion.
    for (int index = 0; std::cmp_less(index, note.Det.size()); ++index) {
      const TDetCollectionItem& item = note.Det[static_cast<std::size_t>(index)];
      const TProd& prod = item.Prod;
      const std::string number = IntToStrZero(prod.nItem, 3);
      const std::string code = form_.ManterCodigo(prod.cEAN, prod.cProd);
      std::string description = form_.ManterXProd(note, index);
      const std::string quantity = form_.FormatarQuantidade(prod.qCom.ToDouble(), false);
      const std::string unit = Trim(prod.uCom);
      const std::string value = form_.FormatarValorUnitario(prod.vUnCom);
      const std::string total = Money(prod.vProd);
      if (form_.ImprimeEmUmaLinha()) {
        const std::string before = TextoLiteral(number + " " + code + " ");
        const std::string after = TextoLiteral(" " + quantity + " " + unit) + " X " + value + " " + total;
        // Measured on the plain text, because `before` may hold tags that take no columns. It
        // indents what follows the first line of the description.
        const std::size_t column = Length(number + " " + code + " ");
        std::string rest;
        // With one kind of line break left, the search below finds the first break in either form.
        // Only the part before it shares the line with the amounts.
        description = ReplaceAll(description, "\r\n", "\n");
        if (const std::size_t br = description.find('\n'); br != std::string::npos) {
          rest = description.substr(br + 1);
          description = description.substr(0, br);
        }
        // What the line leaves for the description. With 48 columns, number 001, code 123,
        // quantity 2, unit UN, value 5,00 and total 10,00, the rest takes 26 columns and 22
        // remain.
        const int room = W - static_cast<int>(Length(number + " " + code + " " + " " + quantity + " " + unit + " X " +
                                                     value + " " + total));
        // When the other parts already fill the line the description gets no room; a negative
        // number must not reach the unsigned width.
        const auto n = static_cast<std::size_t>(std::max(room, 0));
        // Cut and padded to exactly the room, so the total ends at the right edge of the paper.
        std::string line = before + TextoLiteral(PadRight(Left(description, n), n)) + after;
        if (!rest.empty()) line += std::string(kCrLf) + std::string(column, ' ') + TextoLiteral(rest);
        Add("</ae>" + C + line);
      } else {
        Add("</ae>" + C + TextoLiteral(number + " " + code + " " + description));
        // From 48 columns up, quantity, unit and value stand in fixed columns that take 38
        // together, and the total is pushed to the right edge. Narrower paper spreads the parts
        // over whatever there is.
        const std::string second =
            W >= 48 ? PadRight(quantity, 15) + " " + PadRight(unit, 6) + " X " + PadRight(value, 13) + "|" + total
                    : quantity + "|" + unit + " X " + value + "|" + total;
        Add("</ae>" + C + TextoLiteral(Spread(second, W)));
      }
      if (form_.ImprimeDescAcrescItem) {
        // Insurance and other costs print together as one increase; freight has a line of its own.
        const Currency other = prod.vSeg + prod.vOutro;
        const Currency freight = prod.vFrete;
        const Currency net = form_.CalcularValorLiquidoItem(note, index);
        const Currency discount = form_.CalcularValorDescontoItem(note, index);
        if (discount > 0) {
          // The net value prints once, on the last adjustment line of the item. With a discount of
          // 2, freight of 3 and nothing else, the discount line shows no net value and the freight
          // line does.
          Add("</ae>" + C +
              Spread("Desconto " + PadLeft(Minus(discount), 15) + (other + freight > 0 ? "" : "|" + Money(net)), W));
        }
        if (freight > 0) {
          Add("</ae>" + C + Spread("Frete " + PadLeft(Plus(freight), 15) + (other > 0 ? "" : "|" + Money(net)), W));
        }
        if (other > 0) Add("</ae>" + C + Spread("Acréscimo " + PadLeft(Plus(other), 15) + "|" + Money(net), W));
      }
      if (form_.ExibeInforAdicProduto == infSeparadamente && !Trim(item.infAdProd).empty()) {
        Add(C + TextoLiteral(Trim(item.infAdProd)));
      }
    }
  }

  // From 46 columns up the line is expanded and spread over half the columns, as each letter takes
  // twice the room; narrower paper keeps normal letters.
  void Emphasised(const std::string& text) {
    if (W >= 46)
      Add("</ae>" + C + "<e>" + Spread(text, half_) + "</e>");
    else
      Add("</ae>" + C + Spread(text, W));
  }

  void Totals(const TNFe& note) {
    const TICMSTot& totals = note.Total.ICMSTot;
    // When items show their own discounts and increases, this word tells the sums apart from them.
    const std::string suffix = form_.ImprimeDescAcrescItem ? " total" : "";
    // Decides which amount stands out. Without adjustments it is the gross total; with any, the
    // gross total prints plainly and the amount to pay is emphasised below.
    const bool adjusted = totals.vDesc > 0 || (totals.vICMSDeson > 0 && form_.ExibeICMSDesoneradoComoDesconto) ||
                          totals.vOutro + totals.vFrete + totals.vSeg > 0;
    Add(C + Spread("Qtde. total de itens|" + IntToStrZero(static_cast<std::int64_t>(note.Det.size()), 3), W));
    const std::string gross = "Valor total R$|" + Money(totals.vProd + note.Total.ISSQNtot.vServ);
    if (adjusted)
      Add(C + Spread(gross, W));
    else
      Emphasised(gross);
    if (const Currency discount = form_.CalcularValorDescontoTotal(note); discount > 0) {
      Add(C + Spread("Desconto" + suffix + "|" + Minus(discount), W));
    }
    if (totals.vOutro + totals.vSeg > 0)
      Add(C + Spread("Acréscimo" + suffix + "|" + Plus(totals.vOutro + totals.vSeg), W));
    if (totals.vFrete > 0) Add(C + Spread("Frete" + suffix + "|" + Plus(totals.vFrete), W));
    if (adjusted) Emphasised("Valor a Pagar R$|" + Money(totals.vNF));
  }

  void Payments(const TNFe& note) {
    Add(C + Spread("FORMA DE PAGAMENTO | VALOR PAGO R$", W));
    for (const TpagCollectionItem& payment : note.pag) {
      Add(C + TextoLiteral(Spread(form_.ManterDescricaoPagamentos(payment) + "|" + Money(payment.vPag), W)));
    }
    // The note's own change goes first; the form's value is used only when the note has none above
    // zero.
    const Currency change = note.pag.vTroco > 0 ? note.pag.vTroco : form_.vTroco;
    if (change > 0) Add(C + Spread("Troco R$|" + Money(change), W));
  }

  void Consultation(const TNFe& note) {
    Add("</ce>" + C + "<n>Consulte pela Chave de Acesso em</n>");
    Add("</ce>" + C + WrapLiteral(form_.URLConsulta(note), W));
    Add("</ce>" + C + Wrap(FormatarChaveAcesso(note.infNFe.ID), W));
  }

  void QrCodeAndIdentification(const TNFe& note) {
    const std::string qr = form_.TextoQRCode(note);
    if (SideBySide() && form_.ImprimeQRCodeLateral) {
      // The blank line is added before page mode opens, so it is outside the regions.
      Add(" ");
      // Half as wide as the paper and complete before the regions open, since its lines are
      // counted for the height. The fill of 0 asks `FiscalMessage` for its narrow form.
      std::string side = std::string(kCrLf) + Consumer(note, half_) + std::string(kCrLf) +
                         Identification(note, half_, kCrLf) + AuthorityMessages(note) + FiscalMessage(note, 0);
      const int qr_height = TZUZePosPrinter::CalcularAlturaQRCodeAlfaNumM(qr);
      // The higher of the two columns rules, so neither the text nor the QR code is cut.
      const int height = std::max(printer_.CalcularAlturaTexto(static_cast<int>(LineCount(side))), qr_height);
      // Moves a small code towards the middle of the left column. A height of 200 gives (270 -
      // 100) / 2 = 85, and the region is then 185 wide; from 540 up the code starts at 0.
      const int left = std::max(270 - qr_height / 2, 0) / 2;
      Add("<mp>" + Region(left, 270 - left, height) + QrBlock(&note, qr, false));
      Add(Region(270, 325, height) + side + "</mp>");
      return;
    }
    // The stacked layout passes the full width and blanks as separators, and leaves out messages
    // that are empty, which would print as blank lines.
    Add(Consumer(note, W));
    Add(Identification(note, W, " "));
    if (const std::string messages = AuthorityMessages(note); !Trim(messages).empty()) Add(messages);
    if (const std::string message = FiscalMessage(note, ' '); !Trim(message).empty()) Add(message);
    Add(QrBlock(&note, qr, false));
  }

  void AdditionalInformation(const TNFe& note) {
    const std::string line_break = form_.CaractereQuebraDeLinha();
    // This setting covers only the taxpayer's named observations; the complementary text below
    // prints whenever it is filled.
    if (form_.ImprimeInfContr) {
      for (const TobsContCollectionItem& observation : note.InfAdic.obsCont) {
        Add(C +
            TextoLiteral(ReplaceAll(Trim(observation.xCampo) + ": " + Trim(observation.xTexto), line_break, kCrLf)));
      }
    }
    if (!Trim(note.InfAdic.infCpl).empty()) Add(C + TextoLiteral(ReplaceAll(note.InfAdic.infCpl, line_break, kCrLf)));
    // The street decides whether there is a delivery block at all; a name without a street prints
    // nothing.
    if (!note.Entrega.xLgr.empty()) {
      std::string delivery = C + "INFORMAÇÕES SOBRE A ENTREGA";
      if (!Trim(note.Entrega.xNome).empty()) delivery += std::string(kCrLf) + WrapLiteral(Trim(note.Entrega.xNome), W);
      if (const std::string address = Address(note.Entrega); !address.empty()) {
        delivery += std::string(kCrLf) + C + WrapLiteral(address, W);
      }
      Add(delivery);
    }
  }

  void Taxes(const TNFe& note) {
    if (form_.ImprimeTributos == trbNenhum) return;
    const Currency sum = form_.vTribFed + form_.vTribEst + form_.vTribMun;
    // When the separate amounts add up to nothing, control falls through to the total in the note,
    // so that figure still prints. `trbNenhum` has already left above.
    if (form_.ImprimeTributos == trbSeparadamente && sum > 0) {
      Add(C + Wrap(fmt::format("Tributos Incidentes Lei Federal 12.741/12 - Total R$ {} Federal R$ {} Estadual R$ {} "
                               "Municipal R$ {}",
                               Money(sum), Money(form_.vTribFed), Money(form_.vTribEst), Money(form_.vTribMun)),
                   W));
    } else if (note.Total.ICMSTot.vTotTrib > 0) {
      Add(C + Wrap("Tributos Totais Incidentes(Lei Federal 12.741/12): R$ " + Money(note.Total.ICMSTot.vTotTrib), W));
    }
  }

  void Sale(const TNFe& note) {
    Header(note);
    Add("</ce>" + C + "<n>" + Wrap("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", W) + "</n>");
    if (const std::string message = FiscalMessage(note, '='); !Trim(message).empty()) Add(message);
    // `ImprimirDANFEResumido` works through this switch; all other parts print either way.
    if (form_.ImprimeItens) Items(note);
    Totals(note);
    Payments(note);
    Consultation(note);
    QrCodeAndIdentification(note);
    AdditionalInformation(note);
    Taxes(note);
    Footer();
  }

  // The event receipt

  void Event(const TNFe& note, const TEventoNFe& batch) {
    Header(note);
    // Without an event only the header, the consumer and the QR code print.
    if (!batch.Evento.empty()) {
      Add("</fn></ce><n>Nota Fiscal para Consumidor Final</n>");
      Add("Número: " + Number(note) + " Série: " + IntToStrZero(note.Ide.serie, 3));
      Add("Emissão: " + Stamp(note.Ide.dEmi) + "</n>");
      if (note.Total.ICMSTot.vNF > 0) Add("Valor Documento: R$ " + Money(note.Total.ICMSTot.vNF) + "</n>");
      Add(" ");
      Add(C + "CHAVE ACESSO");
      Add(FormatarChaveAcesso(note.infNFe.ID));
      Add("</linha_simples>");
      Add("</fn><n>EVENTO</n>");
      // Only the first event of the batch is shown. `front` needs the test for an empty batch
      // above.
      const auto& event = batch.Evento.front();
      const auto label = [](std::string_view name, const std::string& value) {
        return PadRight(name, 11) + TextoLiteral(value);
      };
      Add("</fn></ae>" + label("Evento:", event.InfEvento.TipoEvento()));
      Add(label("Descrição:", event.InfEvento.DescEvento()));
      Add(label("Orgão:", std::to_string(event.InfEvento.Orgao())));
      Add(label("Ambiente:", event.RetInfEvento.tpAmb == taProducao ? "PRODUCAO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL"));
      Add(label("Emissão:", Stamp(event.InfEvento.dhEvento)));
      Add(label("Sequencia:", std::to_string(event.InfEvento.nSeqEvento)));
      Add(label("Versão:", event.InfEvento.versaoEvento));
      Add(label("Status:", event.RetInfEvento.xMotivo));
      Add(label("Protocolo:", event.RetInfEvento.nProt));
      Add(label("Registro:", Stamp(event.RetInfEvento.dhRegEvento)));
      Add("</linha_simples>");
    }
    Add(Consumer(note, W));
    if (!batch.Evento.empty()) {
      const TDetEvento& detail = batch.Evento.front().InfEvento.detEvento;
      // One reason at most is printed, and a justification goes before a correction.
      if (!detail.xJust.empty()) {
        Add("</linha_simples>");
        Add("</fn></ce><n>JUSTIFICATIVA</n>");
        Add("</fn></ae>" + TextoLiteral(detail.xJust));
      } else if (!detail.xCorrecao.empty()) {
        Add("</linha_simples>");
        Add("</fn></ce><n>CORREÇÃO</n>");
        Add("</fn></ae>" + TextoLiteral(detail.xCorrecao));
      }
    }
    Add(QrBlock(&note, form_.TextoQRCode(note), true));
    Footer();
  }

  // The voided-range receipt

  void Voiding(const TNFe* note, const TinutNFe& voiding) {
    // The values come from the authority's answer and not from the request.
    const dfe::TRetInutDFe& answer = voiding.RetInut;
    Add("</ce>" + C + "<n>" + Wrap("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E", W) + "</n>");
    Add("</ae> Não possui valor fiscal, simples representação do fato indicado abaixo.");
    Add("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA");
    Add("</linha_simples>");
    // A range can be voided with no note at hand; then only the issuer's header is missing.
    if (note != nullptr) {
      Header(*note);
      Add("</linha_simples>");
    }
    Add("</fn></ce><n>INUTILIZAÇÃO</n>");
    const auto label = [](std::string_view name, const std::string& value) {
      return PadRight(name, 18) + TextoLiteral(value);
    };
    // Any other value, such as that of an answer not yet received, leaves the environment blank.
    const std::string environment = answer.tpAmb == taProducao      ? "PRODUÇÃO"
                                    : answer.tpAmb == taHomologacao ? "HOMOLOGAÇÃO - SEM VALOR FISCAL"
                                                                    : "";
    Add("</fn></ae>" + label("ÓRGÃO:", std::to_string(answer.cUF)));
    Add(label("AMBIENTE:", environment));
    Add(label("ANO:", std::to_string(answer.ano)));
    Add(label("MODELO:", std::to_string(answer.modelo)));
    Add(label("SERIE:", std::to_string(answer.serie)));
    Add(label("NUM. INUTILIZADA:", std::to_string(answer.nIni) + " a " + std::to_string(answer.nFin)));
    Add(label("STATUS:", std::to_string(answer.cStat) + " - " + answer.xMotivo));
    Add(label("NÚM. PROTOCOLO:", answer.nProt + " " + FormatDateTime("dd/mm/yyyy hh:nn:ss", answer.dhRecbto)));
    Add("</linha_simples>");
    if (!answer.xJust.empty()) {
      Add("</fn></ce><n>JUSTIFICATIVA</n>");
      Add("</fn></ae>" + TextoLiteral(answer.xJust));
      Add("</linha_simples>");
    }
    Footer();
  }

  // The green receipt

  void Green(const TNFe& note, std::string_view qr, std::string_view footer_message) {
    Add("<n>" + KeyCharacters(note.infNFe.ID) + "</n>");
    Add(" ");
    // The height comes from this text alone, so it has to be built and wrapped before the regions
    // open.
    const std::string side = Identification(note, half_, kCrLf);
    const int height = printer_.CalcularAlturaTexto(static_cast<int>(LineCount(side)));
    const int left = std::max(270 - height / 2, 0) / 2;
    Add("<mp>" + Region(left, 270 - left, height) + QrBlock(&note, qr, false));
    Add(Region(270, 325, height) + side + "</mp>");
    // Neither wrapped nor made literal, so tags in the caller's message take effect.
    Add("</ce>" + C + std::string(footer_message));
    Footer();
  }

 private:
  // Both references have to outlive the builder; `Print` sees to that by keeping it local to one
  // call.
  const TZUZeNFeDANFeESCPOS& form_;
  TZUZePosPrinter& printer_;
  const int W;          ///< The receipt's width in columns.
  const std::string C;  ///< In front of the lines that print condensed.
  // Rounded down, so 47 columns give 23. It must stay declared after `W`, because members are
  // initialised in the order of their declaration.
  const int half_;
};

TZUZeNFeDANFeESCPOS::TZUZeNFeDANFeESCPOS() : TZUZeNFeDANFCEClass("TZUZeNFeDANFeESCPOS") {}

// The one place where a missing printer is noticed. The public methods reach it before they look
// up the note, so this error comes first.
TZUZePosPrinter& TZUZeNFeDANFeESCPOS::Printer() const {
  if (PosPrinter == nullptr) throw EZUZeNFeException("Componente PosPrinter não associado");
  return *PosPrinter;
}

template <typename Build>
void TZUZeNFeDANFeESCPOS::Print(const Build& build) {
  TZUZePosPrinter& printer = Printer();
  // Lines that the host had already queued lie below this mark and survive a failure.
  const std::size_t kept = printer.Buffer().size();
  try {
    Builder builder(*this, printer);
    build(builder, printer);
  } catch (...) {
    // What this receipt added must not print in front of the next one.
    printer.TruncateBuffer(kept);
    // Passed on after the clean-up, so the caller still learns of the failure.
    throw;
  }
}

namespace {

// A note that is handed in goes before the component's. Otherwise the first note is taken without
// a count, so the component must hold at least one.
const TNFe& NoteOf(const TNFe* given, const nfe::TZUZeNFeDANFCEClass& form) {
  if (given != nullptr) return *given;
  if (form.ZUZeNFe() == nullptr) throw EZUZeNFeException("Componente ZUZeNFe não atribuído");
  return form.ZUZeNFe()->NotasFiscais[0].NFe;
}

}  // namespace

void TZUZeNFeDANFeESCPOS::ImprimirDANFE(const TNFe* ANFe) {
  // With this flag set the event receipt is printed in place of the sale.
  if (Cancelada) {
    ImprimirDANFECancelado(ANFe);
    return;
  }
  Printer();
  Print([&](Builder& builder, TZUZePosPrinter& printer) {
    // Looked up before the printer is activated, so a missing note raises while the printer is
    // still untouched.
    const TNFe& note = NoteOf(ANFe, *this);
    printer.Ativar();
    builder.Sale(note);
    printer.Imprimir("", false, true, true, NumCopias());
  });
}

void TZUZeNFeDANFeESCPOS::ImprimirDANFEResumido(const TNFe* ANFe) {
  Printer();
  // `ImprimirDANFE` reads the switch from the form itself, so it is changed for this one call and
  // put back on both ways out, success and exception.
  const bool items = ImprimeItens;
  ImprimeItens = false;
  try {
    ImprimirDANFE(ANFe);
  } catch (...) {
    ImprimeItens = items;
    throw;
  }
  ImprimeItens = items;
}

void TZUZeNFeDANFeESCPOS::ImprimirDANFECancelado(const TNFe* ANFe) {
  Printer();
  Print([&](Builder& builder, TZUZePosPrinter& printer) {
    if (ANFe == nullptr && ZUZeNFe() == nullptr) throw EZUZeNFeException("Componente ZUZeNFe não atribuído");
    // Tested here because `NoteOf` takes the first note without counting.
    if (ANFe == nullptr && ZUZeNFe()->NotasFiscais.Count() == 0) {
      throw EZUZeNFeException("XML da NFe não informado, obrigatório para o modelo ESCPOS");
    }
    const TNFe& note = NoteOf(ANFe, *this);
    // The event comes from the component even when the note itself is handed in.
    const TEventoNFe& batch = ComponenteNFe().EventoNFe;
    printer.Ativar();
    builder.Event(note, batch);
    printer.Imprimir("", false, true, true, NumCopias());
  });
}

void TZUZeNFeDANFeESCPOS::ImprimirEVENTO(const TNFe* ANFe) { ImprimirDANFECancelado(ANFe); }

void TZUZeNFeDANFeESCPOS::ImprimirINUTILIZACAO(const TNFe* ANFe) {
  Print([&](Builder& builder, TZUZePosPrinter& printer) {
    TZUZeNFe& component = ComponenteNFe();
    // A note is optional here: the one given, else the first of the component, else none, in which
    // case `Voiding` leaves out the header.
    const TNFe* note = ANFe != nullptr                      ? ANFe
                       : component.NotasFiscais.Count() > 0 ? &component.NotasFiscais[0].NFe
                                                            : nullptr;
    printer.Ativar();
    builder.Voiding(note, component.InutNFe);
    printer.Imprimir("", false, true, true, NumCopias());
  });
}

// The QR text comes from the caller and not from `TextoQRCode`, and one copy is printed whatever
// `NumCopias` says.
void TZUZeNFeDANFeESCPOS::ImprimirCupomVerde(std::string_view QRCode, std::string_view MsgRodape, const TNFe* ANFe) {
  Printer();
  Print([&](Builder& builder, TZUZePosPrinter& printer) {
    const TNFe& note = NoteOf(ANFe, *this);
    printer.Ativar();
    builder.Green(note, QRCode, MsgRodape);
    printer.Imprimir("", false, true, true, 1);
  });
}

// The caller's lines go to the printer as they are, neither wrapped nor made literal, so a report
// can use the printer's tags. The number of copies and the cut come from the arguments and not
// from the form or the printer.
void TZUZeNFeDANFeESCPOS::ImprimirRelatorio(const std::vector<std::string>& ATexto, int AVias, bool ACortaPapel,
                                            bool ALogo) {
  Print([&](Builder& builder, TZUZePosPrinter& printer) {
    printer.Ativar();
    builder.Add("</zera>" + std::string(ALogo ? "</ce></logo>" : "") + "</ae>");
    for (const std::string& line : ATexto) builder.Add(line);
    builder.Add(ACortaPapel ? "</corte>" : "</pular_linhas>");
    printer.Imprimir("", true, true, true, AVias);
  });
}

}  // namespace zarvo::escpos
