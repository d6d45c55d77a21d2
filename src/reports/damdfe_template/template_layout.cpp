// How a template becomes pages: its expressions, and its elements as the engine's blocks.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "base/date_time.h"
#include "base/decimal.h"
#include "base/number_mask.h"
#include "base/text.h"
#include "reports/damdfe_template/report_template.h"
#include "reports/engine/ZUZeDFeReportFortes.h"
#include "reports/engine/error.h"
#include "reports/engine/ruled_form.h"
#include "reports/forms/common_bands.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports::damdfe_template {
namespace {

// Decides a condition made of a single operand. A text counts by being non-empty, not by what it
// says, so a text of "0" is true while the int 0 is false.
bool IsTrue(const Value& value) {
  return std::visit(
      [](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return false;
        } else if constexpr (std::is_same_v<Held, std::string>) {
          return !held.empty();
        } else if constexpr (std::is_same_v<Held, DateTime>) {
          return !held.IsZero();
        } else {
          // What remains here are the int, the amount and the flag, each false at its default
          // value: 0, a zero amount or false.
          return held != Held{};
        }
      },
      value);
}

/// A value as conditions compare it.
std::string PlainText(const Value& value) {
  // Conditions compare values of different types, so each one is brought to a text first: the int
  // 2 becomes "2" and equals the 2 written in a condition, whereas "02" does not.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  // A zero moment gives an empty text, as does an unset value at the end, so that comparing either
  // with '' finds it missing.
  if (const auto* moment = std::get_if<DateTime>(&value)) return moment->IsZero() ? "" : MomentText(*moment);
  if (const auto* amount = std::get_if<Currency>(&value)) return FormatShortest(*amount);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return {};
}

/// A value as the page shows it; see the formats in docs/report-templates.md.
std::string Printed(const Value& value, std::string_view format) {
  if (const auto* moment = std::get_if<DateTime>(&value)) {
    if (moment->IsZero()) return {};
    if (format == "date") return DateText(*moment);
    if (format == "time") return FormatDateTime("hh:nn:ss", *moment);
    // A format other than "date" or "time" is ignored for a moment, which then shows in full.
    return MomentText(*moment);
  }
  if (const auto* amount = std::get_if<Currency>(&value)) {
    return format.empty() ? AmountText(*amount) : FormatFloat(format, *amount);
  }
  // A whole number without a format falls through to its plain digits. With one it goes through
  // the same masks as an amount.
  if (const auto* number = std::get_if<int>(&value); number != nullptr && !format.empty()) {
    return FormatFloat(format, Currency(*number));
  }
  std::string text = PlainText(value);
  // Memos end their lines with a line break, which would leave an empty line on the page.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return format == "upper" ? UpperCase(text) : text;
}

// An attribute that is missing and one that cannot be read both give the fallback, so a caller
// cannot tell them apart: Number("", 9) is 9, and Number("x") is 0.
double Number(std::string_view text, double fallback = 0) {
  const std::optional<double> number = ParseDouble(Trim(text));
  return number.value_or(fallback);
}

std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& part : Split(Trim(text), ' ')) {
    // Blanks in a row leave empty parts, which are dropped, so "2  3" gives two numbers. A part
    // that cannot be read still takes its place as 0, because the callers choose what to do by how
    // many numbers there are.
    if (!part.empty()) numbers.push_back(Number(part));
  }
  return numbers;
}

Align AlignOf(std::string_view text) { return text == "center" ? kCenter : text == "right" ? kRight : kLeft; }

// Takes exactly "#" and six hexadecimal digits: "#FF8000" is read as 0xFF8000 and cut into 255,
// 128 and 0. For anything else it gives none, and each caller chooses its own substitute.
std::optional<Color> ColorOf(std::string_view text) {
  unsigned value = 0;
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  // The conversion stops at the first character that is no digit without calling it an error, so
  // "#12G456" is only refused because the end was not reached.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

/// Where expressions find their values: the records being printed, the bindings and the page.
class Scope {
 public:
  // Keeps references to both arguments, which must therefore outlive the scope and every block
  // function that uses it.
  Scope(const Bindings& bindings, const std::string& source) : bindings_(bindings), source_(source) {}

  [[noreturn]] void Fail(std::string_view problem) const {
    throw EReportError(fmt::format("Modelo de relatório \"{}\": {}", source_, problem));
  }

  const DataSet& DataSetNamed(std::string_view name) const {
    const DataSet* set = bindings_.data_set ? bindings_.data_set(name) : nullptr;
    if (set == nullptr) Fail(fmt::format("não há conjunto de dados \"{}\"", name));
    return *set;
  }

  /// "DataSet.Field" of the record being printed, or else of the first one; a report value; "PAGE" or "PAGES".
  Value Lookup(std::string_view name) const {
    // The dot alone decides: a name that has one is looked for among the data sets and never among
    // the variables or report values.
    if (const std::size_t dot = name.find('.'); dot != name.npos) {
      const DataSet& set = DataSetNamed(name.substr(0, dot));
      const std::string_view field = name.substr(dot + 1);
      // Checked before the record, so a misspelt field raises even when the data set is empty.
      if (set.Find(field) == nullptr)
        Fail(fmt::format("o conjunto de dados {} não tem o campo \"{}\"", set.Name(), field));
      // Looked up by the set's own Name(), while AtRecord stores under the name taken from the
      // template. The two must be the same text, or else the first record is read.
      const auto current = records_.find(set.Name());
      const std::size_t record = current == records_.end() ? 0 : current->second;
      // An empty data set gives an unset value instead of raising, so its fields print as nothing
      // and are false in conditions.
      return record < set.Count() ? set.Get(record, field) : Value();
    }
    // The page names are known only once SetFlow() was called. They come first, then the
    // variables, then the report values, so an earlier kind hides a later one of the same name.
    if (flow_ != nullptr && name == "PAGE") return flow_->PageNumber();
    if (flow_ != nullptr && name == "PAGES") return flow_->PageCount();
    if (const auto variable = bindings_.variables.find(name); variable != bindings_.variables.end()) {
      return variable->second;
    }
    if (std::optional<Value> value = bindings_.value ? bindings_.value(name) : std::nullopt) return *value;
    Fail(fmt::format("não há valor \"{}\"", name));
  }

  /// Replaces each "[name]" or "[name:format]" by its value; "[[" stands for "[".
  std::string Interpolate(std::string_view text) const {
    // With PAGE at 3, "[[x] [PAGE]" becomes "[x] 3": the doubled bracket gives "[", the "x] " is
    // copied as it stands, and the name is replaced. Values go straight to the result and are not
    // searched again, so brackets within data are printed as they are.
    std::string result;
    while (!text.empty()) {
      const std::size_t open = text.find('[');
      result += text.substr(0, open);
      if (open == text.npos) break;
      if (text.substr(open, 2) == "[[") {
        result += '[';
        text.remove_prefix(open + 2);
        continue;
      }
      // The first "]" ends the expression, so a format cannot contain one.
      const std::size_t close = text.find(']', open);
      if (close == text.npos) Fail(fmt::format("falta \"]\" em \"{}\"", text));
      const std::string_view expression = text.substr(open + 1, close - open - 1);
      // Only the first colon separates, and a format may have more of them. The name is trimmed
      // but the format is not, since blanks may belong to a mask.
      const std::size_t colon = expression.find(':');
      result += Printed(Lookup(Trim(expression.substr(0, colon))),
                        colon == expression.npos ? "" : expression.substr(colon + 1));
      text.remove_prefix(close + 1);
    }
    return result;
  }

  // Defined below Condition, which it has to know in full.
  bool Test(std::string_view condition) const;

  /// While it lives, `name` is at `record`.
  class AtRecord {
   public:
    // Remembers where the data set stood, so that a loop inside another over the same data set
    // gives the outer one its record back. Objects for one name must end in the reverse order of
    // their making, as local variables do.
    AtRecord(Scope& scope, const std::string& name, std::size_t record) : scope_(scope), name_(name) {
      const auto current = scope.records_.find(name);
      if (current != scope.records_.end()) previous_ = current->second;
      scope.records_[name] = record;
    }
    ~AtRecord() {
      if (previous_) {
        scope_.records_[name_] = *previous_;
      } else {
        // Without an entry, Lookup() reads the first record again, which is how it was before the
        // loop.
        scope_.records_.erase(name_);
      }
    }
    // A copy would put the old record back a second time, perhaps in the middle of another loop.
    AtRecord(const AtRecord&) = delete;
    AtRecord& operator=(const AtRecord&) = delete;

   private:
    Scope& scope_;
    std::string name_;
    std::optional<std::size_t> previous_;
  };

  // The flow is not owned. It stays set after the form has run, for headers and footers that are
  // drawn later.
  void SetFlow(Flow* flow) { flow_ = flow; }
  std::string QrCodeText(std::string_view name) const { return bindings_.qr_code ? bindings_.qr_code(name) : ""; }

 private:
  const Bindings& bindings_;
  const std::string& source_;
  // The record at which each data set stands; a data set without an entry is at its first.
  std::map<std::string, std::size_t, std::less<>> records_;
  Flow* flow_ = nullptr;
};

/// Conditions: comparisons with "=" and "<>" (or "!=") of names, 'texts', numbers, true, false and count(DataSet),
/// joined by "and", "or", "not" and parentheses. A name alone is true when it is set, not zero and not false.
class Condition {
 public:
  // Keeps only a view of the text, which must live until Evaluate() is done. A character that
  // belongs to no token raises already here.
  Condition(const Scope& scope, std::string_view text) : scope_(scope), text_(text) { Tokenise(); }

  bool Evaluate() {
    const bool result = Or();
    // Tokens left over mean that the text went on after a complete condition, as in "a b" or "a =
    // b = c".
    if (position_ != tokens_.size()) Fail();
    return result;
  }

 private:
  [[noreturn]] void Fail() const { scope_.Fail(fmt::format("a condição \"{}\" não se entende", text_)); }

  // "count(Docs) <> 0" becomes count, (, Docs, ), <> and 0. A quoted text keeps its quotes in the
  // token, so that 'or' is not taken for the operator.
  void Tokenise() {
    std::string_view rest = text_;
    while (!rest.empty()) {
      const char c = rest[0];
      std::size_t length = 1;
      if (c == ' ') {
        rest.remove_prefix(1);
        continue;
      }
      if (c == '\'') {
        length = rest.find('\'', 1);
        if (length == rest.npos) Fail();
        // Counts the closing quote too: 'A B' has it at index 4 and is five characters long. There
        // is no way to write a quote inside a text.
        ++length;
      } else if (rest.starts_with("<>") || rest.starts_with("!=")) {
        length = 2;
      } else if (IsLetter(c) || IsDigit(c) || c == '_' || c == '-') {
        // Names and numbers are cut alike. Dots and hyphens stay inside the token, so "a-b" is one
        // name and not a subtraction.
        length = std::ranges::find_if(
                     rest, [](char d) { return !(IsLetter(d) || IsDigit(d) || d == '_' || d == '.' || d == '-'); }) -
                 rest.begin();
      } else if (c != '=' && c != '(' && c != ')') {
        Fail();
      }
      tokens_.emplace_back(rest.substr(0, length));
      rest.remove_prefix(length);
    }
  }

  // Moves on only when the token matches, so callers can try one after another. Case does not
  // matter: "AND" works like "and".
  bool Next(std::string_view token) {
    if (position_ < tokens_.size() && SameText(tokens_[position_], token)) {
      ++position_;
      return true;
    }
    return false;
  }

  std::string Take() {
    if (position_ == tokens_.size()) Fail();
    return tokens_[position_++];
  }

  // One method for each level of binding, loosest first: Or() calls And(), which calls Not(), so
  // "a or b and c" means "a or (b and c)". The call stands left of "||" on purpose: the right side
  // must be parsed even when the result is known, or its tokens would be left over. Unknown names
  // therefore raise in every branch.
  bool Or() {
    bool result = And();
    while (Next("or")) result = And() || result;
    return result;
  }

  // Parses its right side first for the same reason as Or().
  bool And() {
    bool result = Not();
    while (Next("and")) result = Not() && result;
    return result;
  }

  bool Not() {
    // Binds more loosely than a comparison: "not a = b" is the opposite of "a = b".
    if (Next("not")) return !Not();
    // Parentheses enclose a whole condition and not an operand, so "(a) = b" is refused for what
    // follows the parenthesis.
    if (Next("(")) {
      const bool result = Or();
      if (!Next(")")) Fail();
      return result;
    }
    const Value left = Operand();
    if (Next("=")) return PlainText(left) == PlainText(Operand());
    if (Next("<>") || Next("!=")) return PlainText(left) != PlainText(Operand());
    return IsTrue(left);
  }

  Value Operand() {
    const std::string token = Take();
    if (token.starts_with('\'')) return token.substr(1, token.size() - 2);
    if (SameText(token, "true")) return true;
    if (SameText(token, "false")) return false;
    // A number stays as it is written, since comparison is by text: 2.0 is not equal to an int of
    // 2.
    if (IsDigit(token[0]) || token[0] == '-') return token;
    // A reserved word: a variable or report value called "count" cannot be reached from a
    // condition.
    if (SameText(token, "count")) {
      if (!Next("(")) Fail();
      const int count = static_cast<int>(scope_.DataSetNamed(Take()).Count());
      if (!Next(")")) Fail();
      return count;
    }
    if (token == "(" || token == ")" || token == "=" || token == "<>" || token == "!=") Fail();
    return scope_.Lookup(token);
  }

  const Scope& scope_;
  std::string_view text_;
  std::vector<std::string> tokens_;
  std::size_t position_ = 0;
};

bool Scope::Test(std::string_view condition) const {
  // An element without a condition is shown.
  return IsBlank(condition) || Condition(*this, condition).Evaluate();
}

// Turns elements into the engine's blocks, reading their texts through the scope at the moment of
// the call. The caller must therefore have the right record current, by AtRecord, before it asks
// for a block.
class Renderer {
 public:
  Renderer(const TemplateElement& root, Scope& scope) : scope_(scope) {
    const auto size = [&](std::string_view name, const Font& font) {
      const std::string given = root.Attribute(name);
      // Sizes are given in points; a font whose size the template leaves out stays as RuledForm
      // has it.
      return given.empty() ? font : font.Sized(Points(Number(given)));
    };
    form_.caption = size("caption-size", form_.caption);
    form_.value = size("value-size", form_.value);
    form_.heading = size("heading-size", form_.heading);
  }

  /// The children one under the other, but for what stands over a band's continuation.
  Block Content(const TemplateElement& element) {
    Blocks blocks;
    for (const TemplateElement& child : element.children) {
      // A band's "continued" child is left out here because Continuation() draws it, over the
      // following pages.
      if (child.name != "continued") blocks.push_back(Render(child));
    }
    return Column(std::move(blocks));
  }

  /// What stands over each page onto which the band runs on.
  Block Continuation(const TemplateElement& band) {
    const auto found = std::ranges::find(band.children, "continued", &TemplateElement::name);
    return found == band.children.end() ? Block() : Content(*found);
  }

  Block Render(const TemplateElement& element) {
    // Nothing inside a hidden element is evaluated, so a condition can guard names that would
    // otherwise raise.
    if (!scope_.Test(element.Attribute("if"))) return {};
    return Placed(element, Shown(element));
  }

 private:
  Font FontOf(const TemplateElement& element, double default_size) const {
    Font font{TypefaceNamed(element.Attribute("font")), Points(Number(element.Attribute("size"), default_size))};
    if (element.Attribute("bold") == "yes") font = font.Bold();
    if (element.Attribute("italic") == "yes") font = font.Italic();
    // A missing or unreadable colour leaves the font with the one that it has.
    if (const std::optional<Color> color = ColorOf(element.Attribute("color"))) font = font.Colored(*color);
    return font;
  }

  Blocks Children(const TemplateElement& element) {
    Blocks blocks;
    for (const TemplateElement& child : element.children) blocks.push_back(Render(child));
    return blocks;
  }

  Block Table(const TemplateElement& element) {
    std::vector<TableColumn> columns;
    for (const TemplateElement& column : element.children) {
      // Titles are interpolated once, before the loop, with whatever record is current outside the
      // table. Columns without a share count as 1.
      columns.push_back({scope_.Interpolate(column.Attribute("title")), Number(column.Attribute("share"), 1),
                         AlignOf(column.Attribute("align"))});
    }
    const std::string name = element.Attribute("dataset");
    std::vector<TableRow> rows;
    // With "titles-only" the data set is not even looked up, so it need not exist.
    const std::size_t count = element.Attribute("titles-only") == "yes" ? 0 : scope_.DataSetNamed(name).Count();
    for (std::size_t record = 0; record < count; ++record) {
      // Must be a named variable: a temporary would end with this statement, and each row would
      // read the record from outside the loop.
      const Scope::AtRecord at(scope_, name, record);
      TableRow& row = rows.emplace_back();
      for (const TemplateElement& column : element.children) row.push_back(scope_.Interpolate(column.text));
    }
    return form_.Table(columns, rows);
  }

  Block Repeated(const TemplateElement& element) {
    const std::string name = element.Attribute("dataset");
    Blocks blocks;
    for (std::size_t record = 0; record < scope_.DataSetNamed(name).Count(); ++record) {
      // Holds the record for the whole content, including tables and further repeats inside it.
      const Scope::AtRecord at(scope_, name, record);
      blocks.push_back(Content(element));
    }
    return Column(std::move(blocks));
  }

  Block Picture(const TemplateElement& element) {
    const Value bytes = scope_.Lookup(element.Attribute("field"));
    const auto* text = std::get_if<std::string>(&bytes);
    // A field that is unset, empty or no text gives no picture instead of an error.
    if (text == nullptr || text->empty()) return {};
    const std::string fit = element.Attribute("fit");
    return reports::Picture(TDFeReportFortes::DecodificarLogo(*text), fit == "stretch"   ? Fit::kStretch
                                                                      : fit == "natural" ? Fit::kNatural
                                                                                         : Fit::kScale);
  }

  Block Code(const TemplateElement& element) {
    const std::string name = element.Attribute("name");
    std::string text = name.empty() ? std::string() : scope_.QrCodeText(name);
    // The bindings' text comes first; the element's own "value" serves when that is blank or the
    // element has no name.
    if (Trim(text).empty()) text = scope_.Interpolate(element.Attribute("value"));
    return QrCode(Trim(text), Millimetres(Number(element.Attribute("side"), 30)));
  }

  Block Shown(const TemplateElement& element) {
    const std::string& kind = element.name;
    if (kind == "column") return Column(Children(element));
    if (kind == "row") return Row(Children(element));
    if (kind == "layers") return Layers(Children(element));
    if (kind == "repeat") return Repeated(element);
    if (kind == "table") return Table(element);
    if (kind == "space") return Space();
    if (kind == "rule") return Rule();
    if (kind == "picture") return Picture(element);
    if (kind == "qrcode") return Code(element);
    if (kind == "barcode") {
      const Symbology symbology =
          element.Attribute("symbology") == "interleaved2of5" ? Symbology::kInterleaved2Of5 : Symbology::kCode128;
      return Barcode(scope_.Interpolate(element.Attribute("value")), Millimetres(10), symbology);
    }
    // Kinds that print no text of their own have returned by now, so theirs is not interpolated.
    const std::string text = scope_.Interpolate(element.text);
    const Align align = AlignOf(element.Attribute("align"));
    if (kind == "cell") return form_.Cell(scope_.Interpolate(element.Attribute("title")), text, align);
    if (kind == "heading") return form_.Heading(text);
    if (kind == "label") return Label(text, FontOf(element, 9), align);
    if (kind == "memo") return Memo(text, FontOf(element, 9), align);
    if (kind == "notice") return Notice(text);
    // A watermark
    if (text.empty()) return {};
    // Every kind not matched above ends here, so a new kind needs its own branch before this
    // point. FontOf() has already applied a readable colour; setting it again brings in light grey
    // where there is none.
    return Watermark(text, FontOf(element, 60).Colored(ColorOf(element.Attribute("color")).value_or(kLightGrey)),
                     Number(element.Attribute("angle")));
  }

  /// The attributes that every block has, in the order in which they wrap it.
  static Block Placed(const TemplateElement& element, Block block) {
    // Each step wraps the block made so far, so changing the order changes the page: the padding
    // goes on before the fill and the frame, and both take it in.
    const auto given = [&](std::string_view name) { return !element.Attribute(name).empty(); };
    const auto length = [&](std::string_view name) { return Millimetres(Number(element.Attribute(name))); };
    if (element.Attribute("valign") == "middle") block = block.Middle();
    if (element.Attribute("valign") == "bottom") block = block.Bottom();
    if (given("padding")) {
      std::vector<double> sides = Numbers(element.Attribute("padding"));
      for (double& side : sides) side = Millimetres(side);
      // One, two or four lengths are understood; with another count the block stays unpadded.
      if (sides.size() == 1) block = block.Padded(sides[0]);
      if (sides.size() == 2) block = block.Padded(sides[0], sides[1]);
      if (sides.size() == 4) block = block.Padded(Insets{sides[0], sides[1], sides[2], sides[3]});
    }
    if (given("fill")) block = block.Filled(ColorOf(element.Attribute("fill")).value_or(kLightGrey));
    if (given("frame")) {
      // Sides add up as bits, so "left top" draws two of them; an unknown word adds none.
      unsigned sides = 0;
      for (const std::string& side : Split(element.Attribute("frame"), ' ')) {
        sides |= side == "all"      ? kAllSides
                 : side == "left"   ? kLeftSide
                 : side == "top"    ? kTopSide
                 : side == "right"  ? kRightSide
                 : side == "bottom" ? kBottomSide
                                    : 0U;
      }
      block = block.Framed(sides);
    }
    if (given("least-height")) block = block.LeastHeight(length("least-height"));
    if (given("most-height")) block = block.MostHeight(length("most-height"));
    if (given("height")) block = block.Height(length("height"));
    if (given("width")) block = block.Width(length("width"));
    if (given("share")) block = block.Share(Number(element.Attribute("share"), 1));
    if (element.Attribute("growing") == "yes") block = block.Growing();
    if (given("at")) {
      const std::vector<double> place = Numbers(element.Attribute("at"));
      // The fourth number may be left out, but with fewer than three the block is not placed at
      // all.
      if (place.size() >= 3) {
        block = block.At(Millimetres(place[0]), Millimetres(place[1]), Millimetres(place[2]),
                         place.size() > 3 ? std::optional(Millimetres(place[3])) : std::nullopt);
      }
    }
    return block;
  }

  // Not const, because loops move its records.
  Scope& scope_;
  RuledForm form_;
};

}  // namespace

Sheet ReportTemplate::PageSetUp() const {
  // The numbers go in as they are given, without Millimetres(), and so must be in the unit of kA4,
  // which stands in for a missing side.
  Sheet sheet{.paper = {Number(root_.Attribute("width"), kA4.width), Number(root_.Attribute("height"), kA4.height)}};
  // Only a full set of four is taken; otherwise the sheet keeps its default margins.
  if (const std::vector<double> margins = Numbers(root_.Attribute("margins")); margins.size() == 4) {
    sheet.margins = {margins[0], margins[1], margins[2], margins[3]};
  }
  return sheet;
}

std::vector<Page> ReportTemplate::LayOut(const Bindings& bindings, const Sheet& sheet) const {
  // Bands of the header and the footer may be asked for after the form has returned.
  Scope scope(bindings, source_);
  Renderer renderer(root_, scope);
  return reports::LayOut(sheet, [&](Flow& flow) {
    // Comes before any condition or text is evaluated, since these may ask for PAGE or PAGES.
    scope.SetFlow(&flow);
    for (const TemplateElement& element : root_.children) {
      // Condition and content are worked out anew at each call, so that those that use PAGE follow
      // the page. It refers to an element of root_, so the template must outlive the calls.
      const auto part = [&renderer, &scope, &element] {
        return scope.Test(element.Attribute("if")) ? renderer.Content(element) : Block();
      };
      // Set in a loop of their own so that they are in place before the first band is added,
      // wherever the template declares them. Of several with one name the last counts.
      if (element.name == "page-header") flow.header = part;
      if (element.name == "page-footer") flow.footer = part;
      if (element.name == "backdrop") flow.backdrop = part;
    }
    // Keeps "new-page" from leaving an empty first page. For a first band with three records the
    // page changes before the second and the third only.
    bool started = false;
    for (const TemplateElement& band : root_.children) {
      // Tested once for the band and not for each record, so a field in this condition is that of
      // the first record.
      if (band.name != "band" || !scope.Test(band.Attribute("if"))) continue;
      const auto add = [&] {
        if (band.Attribute("new-page") == "before" && started) flow.NewPage();
        // Made after the page change, as its texts may ask for the page number.
        const Block block = renderer.Content(band);
        // Takes precedence over "fill" when a band has both.
        if (band.Attribute("split") == "yes") {
          flow.AddSplitting(block, renderer.Continuation(band));
        } else if (band.Attribute("fill") == "yes") {
          flow.AddFilling(block);
        } else {
          flow.Add(block);
        }
        started = true;
      };
      const std::string name = band.Attribute("dataset");
      if (name.empty()) {
        add();
        continue;
      }
      for (std::size_t record = 0; record < scope.DataSetNamed(name).Count(); ++record) {
        // Stays in force during add(), so the band and its continuation read the same record.
        const Scope::AtRecord at(scope, name, record);
        add();
      }
    }
  });
}

}  // namespace zarvo::reports::damdfe_template
