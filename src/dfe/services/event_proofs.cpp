#include "dfe/services/event_proofs.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/services/document.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/xml_text.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

/// The registration's number, which tells one event's proof from another's.
std::string ProtocolOf(const Family& family, std::string_view proof) {
  const std::string answer = family.events.batch_element.empty() ? family.Named("retEvento") : "retEvento";
  const std::optional<ElementText> result = FindElement(ElementContent(proof, answer), "infEvento");
  return result ? Trim(ElementContent(result->content, "nProt")) : std::string();
}

std::string Concatenated(const std::vector<std::string_view>& parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

/// The value of `name` in a start tag; empty when it has none.
std::string_view AttributeOf(std::string_view start_tag, std::string_view name) {
  const std::string opening = fmt::format(R"( {}=")", name);
  const std::size_t start = start_tag.find(opening);
  if (start == std::string_view::npos) return {};
  const std::string_view rest = start_tag.substr(start + opening.size());
  return rest.substr(0, rest.find('"'));
}

/// The content of the document's wrapper, when the document is the authorised one joined to its protocol.
std::string JoinedContent(const Family& family, Document& document) {
  const std::optional<ElementText> root = FirstElement(document.XMLOriginal());
  if (!root) return {};
  const std::string_view name = LocalName(root->name);
  const bool wrapped =
      std::ranges::any_of(family.wrapper.kinds, [&](const WrappedKind& kind) { return kind.wrapper == name; }) ||
      std::ranges::find(family.other_wrappers, name) != family.other_wrappers.end();
  if (!wrapped) return {};
  const std::string content(root->content);
  const bool authorised =
      document.AuthorshipOf(document.Protocol().digVal, /*ignore_case=*/true) == Document::Authorship::kAuthorised;
  return authorised ? content : std::string();
}

/// Where the record of the document `key` is, or would be, filed.
std::string FolderOf(Component& owner, std::string_view key, const Document* document) {
  if (document) return document->CalcularPathArquivo();
  TArquivosConf& files = owner.Configuracoes.Arquivos;
  const std::string characters = KeyCharacters(key);
  DateTime month = platform::Now();
  if (files.EmissaoPath) {
    month = DateTime(2000 + StrToIntDef(characters.substr(2, 2), 0), StrToIntDef(characters.substr(4, 2), 1), 1);
  }
  return files.GetPathDocumento({.CNPJ = ExtrairCNPJCPFChaveAcesso(characters), .Data = month},
                                owner.ModelFolderOf(characters));
}

}  // namespace

bool IsSoundProof(const Family& family, std::string_view proof, std::string_view key) {
  const std::optional<ElementText> event = FindElement(proof, family.events.element);
  const std::string answer_name = family.events.batch_element.empty() ? family.Named("retEvento") : "retEvento";
  const std::optional<ElementText> answer = FindElement(proof, answer_name);
  if (!event || !answer || !FindElement(event->content, "Signature")) return false;
  const std::optional<ElementText> request = FindElement(event->content, "infEvento");
  const std::optional<ElementText> result = FindElement(answer->content, "infEvento");
  if (!request || !result) return false;

  const auto of_request = [&](std::string_view name) { return Trim(ElementContent(request->content, name)); };
  const auto of_result = [&](std::string_view name) { return Trim(ElementContent(result->content, name)); };
  const auto number = [](std::string_view text) { return StrToIntDef(text, -1); };
  const std::string key_name = family.Named("ch");
  return of_request(key_name) == key && of_result(key_name) == key && of_result("tpAmb") == of_request("tpAmb") &&
         of_result("tpEvento") == of_request("tpEvento") &&
         number(of_result("nSeqEvento")) == number(of_request("nSeqEvento")) &&
         family.events.registered.Has(number(of_result("cStat"))) && !of_result("nProt").empty();
}

std::string FileEventProofs(Component& owner, std::string_view key, std::span<const std::string> proofs,
                            Document* document, ProofVersions versions) {
  const Family& family = owner.Traits();
  const std::string characters = KeyCharacters(key);
  std::vector<std::string_view> sound;
  for (const std::string& proof : proofs) {
    const std::string_view element = RemoverDeclaracaoXML(proof);
    if (IsSoundProof(family, element, characters)) sound.push_back(element);
  }
  if (sound.empty()) return {};

  const std::string path =
      platform::JoinPath(FolderOf(owner, characters, document), fmt::format("{}-{}DFe.xml", characters, family.name));
  const std::string held = platform::FileExists(path) ? platform::ReadFile(path) : std::string();
  const std::string document_name = family.Named("proc");
  const std::string events_name = family.Named("procEvento");
  const std::optional<ElementText> held_root = FindElement(held, fmt::format("{}DFe", family.name));
  const std::string_view held_content = held_root ? held_root->content : std::string_view();
  const std::optional<ElementText> held_document = FindElement(held_content, document_name);
  const std::optional<ElementText> held_events = FindElement(held_content, events_name);

  std::vector<std::string_view> events;
  if (held_events) {
    for (const ElementText& event : FindElements(held_events->content, events_name)) events.push_back(event.whole);
  }
  const std::size_t held_count = events.size();
  for (const std::string_view proof : sound) {
    const std::string protocol = ProtocolOf(family, proof);
    const bool known =
        std::ranges::any_of(events, [&](std::string_view event) { return ProtocolOf(family, event) == protocol; });
    if (!known) events.push_back(proof);
  }

  const std::string joined = document ? JoinedContent(family, *document) : std::string();
  const bool new_document = !joined.empty() && (!held_document || held_document->content != joined);
  if (events.size() == held_count && !new_document) return held;

  const std::string_view document_version =
      new_document || !held_document ? versions.document : AttributeOf(held_document->start_tag, "versao");
  const std::string_view events_version = held_events ? AttributeOf(held_events->start_tag, "versao") : versions.events;
  const std::string text = fmt::format(
      R"({0}<{1}DFe><{2} versao="{3}">{4}</{2}><{5} versao="{6}">{7}</{5}></{1}DFe>)",
      family.wrapper.standalone ? kUtf8Declaration : "", family.name, document_name, EscapeXml(document_version),
      new_document || !held_document ? std::string_view(joined) : held_document->content, events_name,
      EscapeXml(events_version), Concatenated(events));
  if (owner.Configuracoes.Arquivos.Salvar) owner.Gravar(path, text);
  return text;
}

}  // namespace zarvo::dfe
