/*
 * Gives the kinds of field that recur in a CT-e one place for their size, text form and checks, on
 * top of the general Binder. A binder made from a writer takes its options, and the layout and
 * form of its CT-e, which the guards Since, Until and In consult. One made from a CT-e alone has
 * fixed values there. The helpers hand the value to Field, or to Read and Write, and several then
 * add an alert for content that is invalid.
 */
#include "cte/xml/cte_binder.h"

#include "base/text.h"
#include "dfe/validation/ZUZeDFeUtil.h"

namespace zarvo::cte {
namespace {

// Opcoes is a reference, so the options it is bound to must outlive the binder; a static object
// does.
const TCTeXmlWriterOptions& DefaultOptions() {
  static const TCTeXmlWriterOptions options;
  return options;
}

}  // namespace

CTeBinder::CTeBinder(TCTeXmlWriter& writer, TZUZeXmlNode element)
    : Binder(writer, element),
      CTe(writer.CTe),
      Opcoes(writer.Opcoes),
      VersaoDF(DblToVersaoCTe(CTe.infCTe.versao)),
      ModeloDF(FormOf(CTe)) {}

// The form is moCTe here whatever the document is, so code that picks a branch or a tag by
// ModeloDF has to ask Reading() first, as BindForm does.
CTeBinder::CTeBinder(const TCTe& cte, TZUZeXmlNode element)
    : Binder(element), CTe(cte), Opcoes(DefaultOptions()), VersaoDF(ve400), ModeloDF(moCTe) {}

void CTeBinder::Money(std::string_view id, std::string_view tag, const Slot& slot, Occurrence occurrence,
                      std::string_view description) {
  Field(id, tag, slot, tcDe2, {1, 15}, occurrence, description);
}

void CTeBinder::Date(std::string_view id, std::string_view tag, DateTime& member, Occurrence occurrence,
                     std::string_view description) {
  Field(id, tag, member, tcDat, {10, 10}, occurrence, description);
}

void CTeBinder::Moment(std::string_view id, std::string_view tag, DateTime& member, Occurrence occurrence,
                       std::string_view description) {
  if (Reading()) return Read(tag, member, tcDatHor);
  // A moment without a date becomes empty text, which a required field reports as missing. A
  // filled one has 25 characters, as "2024-05-10T08:30:00-03:00" does: 19 for date and time and 6
  // for the offset.
  Write(id, tag, member.HasDate() ? XmlDateTime(member, CTe.ide.cUF) : "", tcStr, {25, 25}, occurrence, description);
}

void CTeBinder::Key(std::string_view id, std::string_view tag, std::string& member, Occurrence occurrence,
                    std::string_view description, std::string_view description_when_invalid) {
  Field(id, tag, DigitsOf(member), tcStr, {44, 44}, occurrence, description);
  CheckKey(id, tag, member, description_when_invalid);
}

void CTeBinder::CheckKey(std::string_view id, std::string_view tag, std::string_view key,
                         std::string_view description) {
  // An empty key is left to the size and occurrence check of the field, so that it does not get a
  // second alert for invalid content.
  if (Writing() && !KeyCharacters(key).empty() && !ValidarChave(key)) Alert(id, tag, description, kConteudoInvalido);
}

void CTeBinder::State(std::string_view id, std::string_view tag, std::string& member, Occurrence occurrence,
                      std::string_view description) {
  Field(id, tag, member, tcStr, {2, 2}, occurrence, description);
  // Only an optional state that is empty escapes the check; a required one goes to ValidarUF even
  // when empty.
  const bool left_out = occurrence == kOptional && member.empty();
  if (!left_out && !ValidarUF(member)) Alert(id, tag, kStateAbbreviation, kConteudoInvalido);
}

void CTeBinder::MunicipalityCode(std::string_view id, std::string_view tag, int& member) {
  Field(id, tag, member, tcInt, {7, 7}, kRequired, kIssuingMunicipality).Check(ValidarMunicipio(member));
}

void CTeBinder::Phone(std::string_view id, std::string& member) {
  Field(id, "fone", DigitsOf(member), tcStr, {7, 12}, kOptional, "Telefone");
}

void CTeBinder::Suframa(std::string_view id, std::string_view tag, std::string& member, FieldSize size) {
  Field(id, tag, member, tcStr, size, kOptional, "Inscrição na SUFRAMA")
      .Check(!Opcoes.ValidarInscricoes || IsBlank(member) || ValidarISUF(member));
}

bool CTeBinder::IE(std::string& member, std::string_view UF) {
  // "ISENTO" stays as it is and anything else is reduced to its digits: "123.456.789" becomes
  // "123456789", and a text without digits becomes empty.
  const std::string text = Trim(member) == "ISENTO" ? member : OnlyNumber(member);
  Field("#041", "IE", WrittenAs(member, text), tcStr, {0, 14}, kOptional, kStateRegistration);
  CheckIE("#041", member, UF);
  // While reading, `text` still comes from the value held before, but When passes then, so the
  // result is true.
  return When(!text.empty());
}

void CTeBinder::CheckIE(std::string_view id, std::string_view number, std::string_view UF) {
  if (Opcoes.ValidarInscricoes && !IsValidIE(number, UF)) Alert(id, "IE", kStateRegistration, kConteudoInvalido);
}

void CTeBinder::Seals(std::string_view tag, std::vector<TLacreCollectionItem>& seals, std::string_view nLacre_id,
                      const xml::ListRule& rule) {
  for (auto& seal : List(tag, seals, rule))
    Field(nLacre_id, "nLacre", seal.nLacre, tcStr, {1, 20}, kRequired, "Número dos Lacres");
}

}  // namespace zarvo::cte
