/*
 * Keeps a component's documents in order and turns texts and files into them. Loading decodes a
 * text, cuts out its outermost document elements and has a new document read each one before it
 * joins `items_`. The rounds that generate, sign, validate and save walk that same list, with the
 * owner's family traits supplying element names and messages. Loading appends, so the callers that
 * must know what was added remember the count from before and look at what lies past it.
 */
#include "dfe/services/collection.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/list_index.h"
#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/services/filed_record.h"
#include "dfe/services/legal_record.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/ZUZeXmlDocument.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

/// The documents of a text in their order, each with its wrapper if it has one.
std::vector<ElementText> CutDocuments(std::string_view text, const Family& family) {
  std::vector<ElementText> candidates;
  const auto collect = [&](std::string_view name) {
    for (const ElementText& element : FindElements(text, name)) {
      // A wrapper whose name starts with "proc" counts when the family's signed element is inside
      // it; an element of another name is taken as it is.
      if (FindElement(element.content, family.signed_element) || !name.starts_with("proc"))
        candidates.push_back(element);
    }
  };
  for (const WrappedKind& kind : family.wrapper.kinds) {
    collect(kind.wrapper);
    collect(kind.document);
  }
  std::ranges::for_each(family.other_wrappers, collect);
  // The elements are views into `text`, so their addresses give their order there, whichever name
  // found them. The loop below depends on this order.
  std::ranges::sort(candidates, {}, [](const ElementText& element) { return element.whole.data(); });

  std::vector<ElementText> outermost;
  const char* end_of_last = text.data();
  for (const ElementText& element : candidates) {
    // Drops what lies inside an element already taken. With a wrapper at 0 to 900 and its document
    // at 50 to 700, the wrapper sets the end to 900 and the document, starting at 50, is skipped;
    // a bare document at 900 is kept.
    if (element.whole.data() < end_of_last) continue;
    outermost.push_back(element);
    end_of_last = element.whole.data() + element.whole.size();
  }
  return outermost;
}

}  // namespace

Document& Documents::At(std::size_t index) const { return *ItemAt(items_, index); }

Document* Documents::Find(std::string_view key) const {
  const std::string characters = KeyCharacters(key);
  const auto found = std::ranges::find(items_, characters, [](const auto& document) { return document->NumID(); });
  // An empty key must match nothing, or it would find a document that has no key yet.
  return characters.empty() || found == items_.end() ? nullptr : found->get();
}

std::size_t Documents::IndexOf(const Document& document) const {
  // Compares addresses, not contents. A document that is not in the collection gives `Count()`.
  return std::ranges::find(items_, &document, &std::unique_ptr<Document>::get) - items_.begin();
}

Document& Documents::Insert(std::size_t index, std::unique_ptr<Document> document) {
  // `index` may equal `Count()`, which appends. A larger one has to raise before the iterator is
  // formed, as arithmetic past the end is undefined.
  if (index > Count()) RaiseListIndex(static_cast<std::int64_t>(index));
  // The list holds pointers, so a reference to another document survives when the vector moves its
  // elements.
  return **items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(document));
}

void Documents::Delete(std::size_t index) {
  if (index >= Count()) RaiseListIndex(static_cast<std::int64_t>(index));
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Documents::GerarXML() {
  for (Document& document : *this) document.GerarXML();
}

void Documents::GenerateForSigning(const std::function<bool()>& unchanged) {
  for (Document& document : *this) document.GenerateForSigning(unchanged);
}

void Documents::Assinar() {
  for (Document& document : *this) document.Assinar();
}

void Documents::Validar() {
  for (Document& document : *this) document.Validar();
}

void Documents::KeepOnlyOwnProtocols() {
  for (Document& document : *this) document.KeepOnlyItsOwnProtocol();
}

// An empty collection fails with the family's message. Otherwise every document is checked, even
// after one has failed, and the result is whether `Erros` stayed empty.
bool Documents::VerificarAssinatura(std::string& Erros) {
  Erros = Empty() ? fmt::format(fmt::runtime(owner_.Traits().texts.nothing_loaded), owner_.GetNomeModeloDFe()) : "";
  for (Document& document : *this) {
    if (!document.VerificarAssinatura()) AddError(Erros, document.ErroValidacao);
  }
  return Erros.empty();
}

void Documents::AddError(std::string& errors, std::string_view error) const {
  // The test is for contained text: a message that is part of a longer one already listed is left
  // out too.
  if (!Contains(errors, error)) errors += fmt::format(fmt::runtime(owner_.Traits().texts.error_line), error);
}

bool Documents::GravarXML(std::string_view PathNomeArquivo) {
  const std::string name = Count() == 1 ? platform::FileNameOf(PathNomeArquivo) : "";
  const std::string folder = platform::FolderOf(PathNomeArquivo);
  // Stops at the first document that is not saved; those after it are not tried. An empty
  // collection gives true.
  return std::ranges::all_of(items_, [&](const auto& document) { return document->GravarXML(name, folder); });
}

bool Documents::LoadFromString(std::string_view text, bool generate) {
  const Family& family = owner_.Traits();
  // Must live as long as the loop, since the cut elements point into it.
  const std::string decoded = DecodeText(text);
  for (const ElementText& element : CutDocuments(decoded, family)) {
    std::unique_ptr<Document> document = Make();
    document->LerXML(WithNamespace(element, family.uri));
    if (generate) document->GerarXML();
    // Comes last, so a document that raises while it is read or generated is not added. Those
    // before it in the same text stay.
    items_.push_back(std::move(document));
  }
  return !Empty();
}

bool Documents::IsSoundRecord(std::string_view text) const {
  // A document outside the list does the reading, so the collection does not change. An
  // `EZUZeException` means unsound; other exceptions go on to the caller.
  const std::unique_ptr<Document> document = Make();
  try {
    document->LerXML(text);
  } catch (const EZUZeException&) {
    return false;
  }
  return document->IsSoundRecordText(text);
}

void Documents::LoadRequired(std::string_view text) {
  if (LoadFromString(text)) return;
  // Nothing was loaded, so the text is parsed again just to learn why. If it parses, it is XML
  // without a document of the family, and the index error below says so.
  try {
    TZUZeXmlDocument().LoadFromXml(DecodeText(text));
  } catch (const std::exception& error) {
    owner_.Traits().Raise(fmt::format("Não foi possível ler o XML: {}", error.what()));
  }
  RaiseListIndex(0);
}

Document* Documents::LoadSent(std::string_view key) {
  const std::string digits = KeyCharacters(key);
  if (digits.empty() || Find(digits)) return nullptr;
  const TArquivosConf& files = owner_.Configuracoes.Arquivos;
  const std::string name = digits + std::string(owner_.Traits().file_suffix);
  // A mark that the disk has damaged names no text: the one that went out is then the key's own file.
  const std::string path = SentFile(files.PathSalvar(), FiledFileOf(owner_, digits).value_or(name));
  // Only a document file of that key, among the documents, whatever the mark says. Without a folder of their own, the
  // documents are filed below that of the saved files.
  const std::string documents = files.PathDocumento.empty() ? files.PathSalvar() : files.PathDocumento;
  const bool among_documents = !documents.empty() && path.starts_with(documents);
  if (platform::FileNameOf(path) != name || !among_documents || !platform::FileExists(path)) return nullptr;
  const std::size_t first = Count();
  // The file may hold several documents, or one of another key. Those added are deleted from the
  // back until one is left, and that one too if its key differs. With 2 documents before and 3 in
  // the file, 5 shrinks to 3, then to 2 on a wrong key, and the result is null.
  LoadFromFile(path);
  while (Count() > first + 1 || (Count() > first && items_.back()->NumID() != digits)) Delete(Count() - 1);
  return Count() > first ? items_.back().get() : nullptr;
}

bool Documents::LoadFromFile(std::string_view path, bool generate) {
  const std::size_t first = Count();
  LoadFromString(ReadXmlFile(path), generate);

  // Counts just the documents of this file: with 2 there before and 5 now, 3 share it. A document
  // alone in its file takes the path as its own name; sharers do so when the family's traits ask
  // for it.
  const bool shared = Count() - first > 1;
  for (std::size_t i = first; i < Count(); ++i) {
    if (shared) items_[i]->SetSharedFile(path);
    if (!shared || owner_.Traits().names_shared_file) items_[i]->NomeArq = path;
  }
  return !Empty();
}

}  // namespace zarvo::dfe
