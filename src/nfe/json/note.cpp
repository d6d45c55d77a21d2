// The frame of a note's JSON: {"NFe": {"infNFe": {...}, "infNFeSupl": {...}}}, and the two ways through it.
#include <fmt/core.h>

#include "base/decimal.h"
#include "base/exception.h"
#include "base/text.h"
#include "dfe/json/loader.h"
#include "nfe/json/ZUZeNFe.JSONReader.h"
#include "nfe/json/ZUZeNFe.JSONWriter.h"
#include "nfe/json/groups.h"
#include "platform/locale.h"

namespace zarvo::nfe {
namespace {

using json::Json;

// Characters skipped in front of the key on reading; BindIdentifier skips them only when the
// identifier does not begin with a digit.
constexpr std::size_t kKeyPrefixLength = 3;  // "NFe"

// On writing, the identifier goes out as the note holds it and the version passes through a
// number, where text that is no number becomes 0. On reading, both are taken as text and turned
// back by hand.
void BindIdentifier(json::Binder& x, TinfNFe& info) {
  x.Write("Id", info.ID);
  x.Write("versao", platform::FloatToStr(StringToFloatDef(info.Versao.ToString(), 0)));
  // What follows assigns to the note from the JSON, so it must not run while the note is being
  // written.
  if (x.Writing()) return;
  // Our own writer may hold the key without its prefix.
  const std::string id = x.Text("Id");
  // "NFe" and 44 digits lose the first three characters; 44 bare digits are taken from position 0.
  // The test for empty comes first because front() on an empty string is undefined.
  info.ID = !id.empty() && IsDigit(id.front()) ? Mid(id, 0, 44) : Mid(id, kKeyPrefixLength, 44);
  // A version that is missing or cannot be parsed counts as kLayout400.
  info.Versao = LayoutVersion::Parse(x.Text("versao")).value_or(kLayout400);
}

// One function serves both directions: the binder knows whether it reads or writes. "ide", "total"
// and "transp" are opened here, while the functions called without a group open what they need
// themselves.
void BindInfNFe(json::Binder& x, TNFe& note) {
  BindIdentifier(x, note.infNFe);
  if (const auto group = x.Object("ide")) BindIde(x, note.Ide);
  BindParties(x, note);
  BindItems(x, note);
  if (const auto group = x.Object("total")) BindTotal(x, note.Total);
  if (const auto group = x.Object("transp")) BindTransp(x, note.Transp);
  BindCobr(x, note.Cobr);
  BindPag(x, note.pag);
  BindClosingGroups(x, note);
}

// The supplement lies beside "infNFe", not in it, so the binder must stand at "NFe" when this is
// called. Without a qrCode nothing is written, even if urlChave is filled.
void BindSupplement(json::Binder& x, TinfNFeSupl& supplement) {
  if (const auto group = x.Object("infNFeSupl", !IsBlank(supplement.qrCode))) {
    x.Key("qrCode", supplement.qrCode);
    x.Key("urlChave", supplement.urlChave);
  }
}

/// The frame's objects must be there; what is no object counts as missing.
const Json& Frame(const Json& parent, const char* key) {
  // find() gives end() on a value that is not an object, so a root that is an array or a number
  // ends in the same exception as a missing key.
  const auto found = parent.find(key);
  if (found == parent.end() || !found->is_object()) {
    throw EZUZeException(fmt::format(R"(Objeto JSON incorreto. Chave "{}" não encontrada)", key));
  }
  // The reference points into the parent, which must outlive every use of it.
  return *found;
}

}  // namespace

// Both frame objects are looked up before the first bind, so a missing "NFe" or "infNFe" throws
// while the note is still as it was. Failure there shows as an exception, not as false.
bool TNFeJSONReader::LerJSON(std::string_view text_or_path) {
  // Kept in a local because the references from Frame point into it.
  const Json root = json::ParseJsonArgument(text_or_path);
  const Json& document = Frame(root, "NFe");
  json::Binder info(Frame(document, "infNFe"));
  BindInfNFe(info, note_);
  json::Binder rest(document);
  BindSupplement(rest, note_.infNFeSupl);
  return true;
}

// The same bind functions as in LerJSON run here over an empty object, so a field added to one of
// them is both read and written.
std::string TNFeJSONWriter::GerarJSON() const {
  Json root = Json::object();
  json::Binder x(root);
  if (const auto document = x.Object("NFe")) {
    // The guard "info" ends with this statement, which brings the binder back to "NFe" for the
    // supplement.
    if (const auto info = x.Object("infNFe")) BindInfNFe(x, note_);
    BindSupplement(x, note_.infNFeSupl);
  }
  // Compact output on one line, with accented letters left as UTF-8. Bytes that are not valid
  // UTF-8 are replaced, where the library's default would throw.
  return root.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace zarvo::nfe
