#include "dfe/services/event_proofs.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/collection.h"
#include "dfe/services/component.h"
#include "dfe/services/document.h"
#include "dfe/services/filed_record.h"
#include "dfe/services/legal_record.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/xml_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

/// The element of the authority's answer in a processed event.
std::string AnswerName(const Family& family) {
  return family.events.batch_element.empty() ? family.Named("retEvento") : "retEvento";
}

/// The registration's number, which tells one event's proof from another's.
std::string ProtocolOf(const Family& family, std::string_view proof) {
  const std::optional<ElementText> result = FindElement(ElementContent(proof, AnswerName(family)), "infEvento");
  return result ? Trim(ElementContent(result->content, "nProt")) : std::string();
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
  // The text itself must be the record, its one protocol and all: the model's protocol says nothing of the text.
  return document.IsSoundRecordText(document.XMLOriginal(), /*ignore_case=*/true) ? std::string(root->content) : "";
}

/// The CNPJ or CPF of the author of the event in `proof`.
std::string AuthorOf(const Family& family, std::string_view proof) {
  const std::optional<ElementText> event = FindElement(proof, family.events.element);
  const std::optional<ElementText> head = event ? FindElement(event->content, "infEvento") : std::nullopt;
  if (!head) return {};
  const std::string cnpj = Trim(ElementContent(head->content, "CNPJ"));
  return cnpj.empty() ? Trim(ElementContent(head->content, "CPF")) : cnpj;
}

/// Where the record of the document `key` is filed, or would be: the file of its events lies beside it. The events that
/// `author` registered about a document of another issuer, of which the host keeps no record (a recipient's
/// manifestation about a supplier's note), are filed among the author's own documents, in the folder of the month of
/// the document's issue.
std::string RecordFileOf(Component& owner, std::string_view key, const Document* document, std::string_view author) {
  if (document) return document->FiledAs();
  const std::string characters = KeyCharacters(key);
  if (std::optional<std::string> filed = FiledFileOf(owner, characters)) return *std::move(filed);
  TArquivosConf& files = owner.Configuracoes.Arquivos;
  const std::string name = characters + std::string(owner.Traits().file_suffix);
  const std::string issuer = ExtrairCNPJCPFChaveAcesso(characters);
  const std::optional<std::string_view> model = owner.ModelFolderOf(characters);
  const std::string now = platform::JoinPath(files.GetPathDocumento({.CNPJ = issuer}, model), name);
  const DateTime month = IssueMonthOf(characters);
  if (month.IsZero()) return now;
  if (!author.empty() && CNPJCPFCharacters(author) != CNPJCPFCharacters(issuer)) {
    return platform::JoinPath(files.GetPathDocumento({.CNPJ = std::string(author), .Data = month}, model), name);
  }
  return files.EmissaoPath ? platform::JoinPath(files.GetPathDocumento({.CNPJ = issuer, .Data = month}, model), name)
                           : now;
}

/// The content of the record at `path`, when it is the sound record of the document `key`.
std::string RecordContentAt(Component& owner, std::string_view key, const std::string& path) {
  if (!platform::FileExists(path)) return {};
  const std::unique_ptr<Document> record = owner.AllDocuments().Detached();
  try {
    record->LerXML(platform::ReadFile(path));
  } catch (const EZUZeException&) {
    return {};
  }
  return record->NumID() == key ? JoinedContent(owner.Traits(), *record) : std::string();
}

/// What the file of a document holds, as it is written.
struct Filed {
  std::string document_version;
  std::string_view document;
  std::string events_version;
  std::vector<std::string_view> events;
};

/// None when the text is not empty and has no whole root element: the disk has cut it short.
std::optional<Filed> Read(const Family& family, std::string_view text) {
  Filed filed;
  const std::optional<ElementText> root = FindElement(text, fmt::format("{}DFe", family.name));
  if (!root) return text.empty() ? std::optional(filed) : std::nullopt;
  if (const std::optional<ElementText> document = FindElement(root->content, family.Named("proc"))) {
    filed.document_version = AttributeOf(document->start_tag, "versao");
    filed.document = document->content;
  }
  const std::string events_name = family.Named("procEvento");
  if (const std::optional<ElementText> events = FindElement(root->content, events_name)) {
    filed.events_version = AttributeOf(events->start_tag, "versao");
    for (const ElementText& event : FindElements(events->content, events_name)) filed.events.push_back(event.whole);
  }
  return filed;
}

/// Keeps `held`, the text at `path` that the disk has cut short, beside it under the first free name of its own,
/// unless it lies there already; raises when it cannot. The proofs in it may be in no other file.
void KeepDamaged(Component& owner, const std::string& path, const std::string& held) {
  const std::string stem = platform::WithExtension(path, "");
  std::string aside = stem + "-danificado.xml";
  for (int copy = 2; platform::FileExists(aside); ++copy) {
    if (platform::ReadFile(aside) == held) return;
    aside = fmt::format("{}-danificado-{}.xml", stem, copy);
  }
  if (const std::string failure = SaveProof(owner, aside, held); !failure.empty()) owner.Traits().Raise(failure);
  owner.FazerLog(fmt::format("ERRO: O arquivo \"{}\" estava danificado e foi mantido como \"{}\".", path, aside));
}

std::string Written(const Family& family, const Filed& filed) {
  std::string events;
  for (const std::string_view event : filed.events) events += event;
  return fmt::format(
      R"({0}<{1}DFe><proc{1} versao="{2}">{3}</proc{1}><procEvento{1} versao="{4}">{5}</procEvento{1}></{1}DFe>)",
      family.wrapper.standalone ? kUtf8Declaration : "", family.name, filed.document_version, filed.document,
      filed.events_version, events);
}

}  // namespace

std::string SaveProof(Component& owner, const std::string& path, std::string_view text) {
  try {
    if (owner.Gravar(path, text)) return {};
  } catch (const std::exception& failure) {
    return ReplaceAll(Trim(failure.what()), "\r\n", " ");
  }
  return fmt::format("O arquivo \"{}\" não foi salvo.", path);
}

std::string UnsavedProofNote(std::string_view decided, std::string_view nProt, std::string_view failure) {
  return ReplaceAll(fmt::format("{} com o protocolo {}, mas sua prova não foi salva: {}", decided, nProt, failure), "|",
                    "-");
}

std::string UnfiledEventNote(const TRetInfEvento& result) {
  if (result.filing_failure.empty()) return {};
  return UnsavedProofNote(
      fmt::format("O evento {} de sequência {} foi registrado", TpEventoToStr(result.tpEvento), result.nSeqEvento),
      result.nProt, result.filing_failure);
}

std::string EventReason(const TRetInfEvento& result) {
  const std::string note = UnfiledEventNote(result);
  return note.empty() ? result.xMotivo : fmt::format("{}\r\n{}", result.xMotivo, note);
}

bool IsSoundProof(const Family& family, std::string_view proof, std::string_view key) {
  const std::optional<ElementText> event = FindElement(proof, family.events.element);
  const std::optional<ElementText> answer = FindElement(proof, AnswerName(family));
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

std::string WhyUnsoundEvent(Component& owner, std::string_view proof) {
  const Family& family = owner.Traits();
  const std::string_view text = RemoverDeclaracaoXML(proof);
  const std::optional<ElementText> event = FindElement(text, family.events.element);
  const std::optional<ElementText> head = event ? FindElement(event->content, "infEvento") : std::nullopt;
  if (!head) return "o evento não foi encontrado";
  if (!FindElement(event->content, "Signature")) return "o evento não tem assinatura";
  std::string error;
  if (!owner.SSL.VerificarAssinatura(text, error, "infEvento", family.events.element)) {
    return fmt::format("a assinatura do evento não confere{}", error.empty() ? "" : ": " + error);
  }
  const std::string key = KeyCharacters(ElementContent(head->content, family.Named("ch")));
  // The file of a distributed event is named by its identifier, which must then be the event's own.
  const std::string own_id = fmt::format("ID{}{}", Trim(ElementContent(head->content, "tpEvento")), key);
  const std::string_view id = AttributeOf(head->start_tag, "Id");
  const bool named_so =
      id.starts_with(own_id) && id.size() > own_id.size() &&
      StrToIntDef(id.substr(own_id.size()), -1) == StrToIntDef(Trim(ElementContent(head->content, "nSeqEvento")), -2);
  if (key.empty() || !named_so || !IsSoundProof(family, text, key)) return "o registro não é o deste evento";
  return {};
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

  const std::string record = RecordFileOf(owner, characters, document, AuthorOf(family, sound.front()));
  const std::string path =
      platform::JoinPath(platform::FolderOf(record), fmt::format("{}-{}DFe.xml", characters, family.name));
  // Read, joined and written by one process at a time, so that no event that another has filed is lost.
  std::optional<RecordLock> lock;
  if (owner.Configuracoes.Arquivos.Salvar) lock.emplace(owner.Configuracoes.Arquivos.PathSalvar());
  const std::string held = platform::FileExists(path) ? platform::ReadFile(path) : std::string();
  // A damaged file is read as the worst that it could mean: it holds proofs that no other file holds.
  const std::optional<Filed> read = Read(family, held);
  Filed filed = read.value_or(Filed{});
  bool changed = false;
  for (const std::string_view proof : sound) {
    const std::string protocol = ProtocolOf(family, proof);
    const auto same = [&](std::string_view event) { return ProtocolOf(family, event) == protocol; };
    if (std::ranges::none_of(filed.events, same)) {
      filed.events.push_back(proof);
      changed = true;
    }
  }
  std::string joined = document ? JoinedContent(family, *document) : std::string();
  // The record on the disk, where it passes the rule, when the document at hand is not it.
  if (joined.empty() && filed.document.empty()) joined = RecordContentAt(owner, characters, record);
  if (!joined.empty() && joined != filed.document) {
    filed.document = joined;
    filed.document_version = EscapeXml(versions.document);
    changed = true;
  }
  if (!changed) return held;

  if (filed.events_version.empty()) filed.events_version = EscapeXml(versions.events);
  if (filed.document_version.empty()) filed.document_version = EscapeXml(versions.document);
  const std::string text = Written(family, filed);
  if (owner.Configuracoes.Arquivos.Salvar) {
    if (!read) KeepDamaged(owner, path, held);
    if (const std::string failure = SaveProof(owner, path, text); !failure.empty()) family.Raise(failure);
  }
  return text;
}

}  // namespace zarvo::dfe
