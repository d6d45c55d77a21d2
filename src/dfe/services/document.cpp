#include "dfe/services/document.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "base/run_then.h"
#include "base/text.h"
#include "dfe/security/xml_signer.h"
#include "dfe/services/component.h"
#include "dfe/services/filed_record.h"
#include "dfe/services/legal_record.h"
#include "dfe/services/printer.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/time_zone.h"
#include "dfe/xml/ZUZeXmlDocument.h"
#include "dfe/xml/ZUZeXmlReader.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/protocol_reader.h"
#include "dfe/xml/signature_template.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

/// The key of the signed element in a document's tree.
std::string KeyOf(const TZUZeXmlDocument& document, const Family& family) {
  return KeyCharacters(document.Root().FindDescendant(family.signed_element).Attribute("Id"));
}

/// What the signed element of a document element that has been verified, and so is well-formed, says of itself.
struct SignedFacts {
  std::string key;
  std::string tpAmb;
};

SignedFacts FactsOf(std::string_view element, const Family& family) {
  TZUZeXmlDocument document;
  document.LoadFromXml(element);
  const TZUZeXmlNode signed_element = document.Root().FindDescendant(family.signed_element);
  return {KeyOf(document, family), ObterConteudo(signed_element.Find("ide").Find("tpAmb"))};
}

/// Whether `xml` is well-formed and holds the document of that key and, beside it, one protocol: `judged`, which the
/// rule has found to be that document's.
bool IsSoundRecord(std::string_view xml, const Family& family, std::string_view key, const TProtDFe& judged) {
  try {
    TZUZeXmlDocument document;
    document.LoadFromXml(xml);
    const TZUZeXmlNodeArray protocols = document.Root().FindAllAnyNs(family.Named("prot"));
    TProtDFe joined;
    if (KeyOf(document, family) != key || protocols.size() != 1 ||
        !ReadProtocol(protocols.front(), family.name, joined)) {
      return false;
    }
    // The reader trims the key, and the record's schema does not: the protocol must hold it exactly.
    const TZUZeXmlNode written_key = protocols.front().Find("infProt").Find(fmt::format("ch{}", family.name));
    return written_key.Content() == key &&
           std::tie(joined.chDFe, joined.tpAmb, joined.nProt, joined.digVal, joined.cStat) ==
               std::tie(judged.chDFe, judged.tpAmb, judged.nProt, judged.digVal, judged.cStat);
  } catch (const EZUZeXmlException&) {
    return false;
  }
}

/// Where a homologation record of a key lies when its production record holds the record's path.
std::string HomologationNameOf(const std::string& path) {
  return platform::WithExtension(path, "") + "-homologacao.xml";
}

/// The number is another key's: no text of this key can ever be authorised.
inline constexpr StatusSet kNumberOfAnotherKey{539};

std::string EnvironmentName(TZUZeTipoAmbiente tpAmb) { return tpAmb == taProducao ? "produção" : "homologação"; }

TZUZeXmlNode FirstChildElement(TZUZeXmlNode parent) {
  for (const TZUZeXmlNode child : parent.Childrens()) {
    if (child.NodeType() == ntElement) return child;
  }
  return {};
}

}  // namespace

std::string Document::NumID() const { return KeyCharacters(Summary().Id); }

bool Document::Processado() const { return owner_.Traits().processed.Has(cStat()); }

bool Document::Cancelado() const { return owner_.Traits().cancelled.Has(cStat()); }

void Document::SetXMLOriginal(std::string_view xml) {
  ForgetTree();
  xml_ = xml.empty() ? std::string() : ConverteXMLtoUTF8(xml);
  signed_ = XmlEstaAssinado(xml_);
  element_alone_ = false;
}

const std::string& Document::XMLAssinado() {
  if (!signed_) Assinar();
  return xml_;
}

std::optional<std::string> Document::SignedElement() {
  const std::string& xml = XMLAssinado();
  if (element_alone_) return xml.substr(kUtf8Declaration.size());
  const std::optional<ElementText> element = FindElement(xml, Summary().root);
  if (!element) return std::nullopt;
  return WithNamespace(*element, owner_.Traits().uri);
}

const std::string& Document::GerarXML() {
  SetXMLOriginal(Generate().document.Xml());
  return xml_;
}

const std::string& Document::GenerateForSigning(std::function<bool()> unchanged) {
  Generated generated = Generate();
  SetXMLOriginal(generated.document.Xml());
  // A signing generates with the signature group cleared, and of that group the writer writes its element alone.
  const TZUZeXmlNode document = generated.document.Root().FindDescendant(Summary().root);
  if (TZUZeXmlNode signature = document.FindAnyNs("Signature")) signature.Remove();
  HoldTree(std::move(generated.document), Step::kSigning);
  unchanged_ = std::move(unchanged);
  return xml_;
}

Document::Generated Document::WriteModel() {
  TimeZoneConf() = Settings().WebServices.TimeZoneConf;
  return Write();
}

Document::Generated Document::Generate() {
  const std::string earlier_key = NumID();
  Generated generated = WriteModel();
  // A document changed after its authorisation is another one, new and unsigned, which the protocol is not about.
  if (!Protocol().nProt.empty()) {
    std::string error;
    const std::string element = DocumentElement(generated.document.Xml(), error);
    if (AuthorshipOf(element, &Protocol(), Protocol().digVal, false) != Authorship::kAuthorised) {
      DropProtocol();
      generated = Write();
    }
  }

  if (!NomeArq.empty() && NumID() != earlier_key)
    NomeArq = CalcularNomeArquivoCompleto({}, platform::FolderOf(NomeArq));
  Alertas.clear();
  AddAlerts(generated.alerts);
  return generated;
}

void Document::AddAlerts(const std::vector<std::string>& alerts) {
  for (const std::string& alert : alerts) Alertas.append(alert).append("\r\n");
}

void Document::LerXML(std::string_view xml) {
  SetXMLOriginal(xml);
  Read(xml_);
  if (!HoldsProtocol() || AuthorshipOf(Protocol()) == Authorship::kAuthorised) return;
  // A record whose document is not the one that its protocol authorised is read as that document alone.
  std::string error;
  const std::string document = DocumentElement(error);
  DropProtocol();
  SetXMLOriginal(document);
}

void Document::KeepOnlyItsOwnProtocol() {
  if (!HoldsProtocol()) return;
  std::string error;
  const std::string generated = WriteModel().document.Xml();
  if (AuthorshipOf(DocumentElement(generated, error), &Protocol(), Protocol().digVal, false) ==
      Authorship::kAuthorised) {
    return;
  }
  // A record written by another program is rewritten otherwise than it was signed: it is still the document while the
  // model is what the record holds.
  if (AuthorshipOf(Protocol()) == Authorship::kAuthorised && Rewritten(xml_) == generated) return;
  DropProtocol();
}

bool Document::HoldsProtocol() const { return !Protocol().nProt.empty() || Confirmado() || Denegado(); }

void Document::DropProtocol() {
  Protocol() = {};
  Signature() = {};
}

void Document::Assinar() {
  if (KeepsItsRecord()) return;

  TDFeSSL& facade = owner_.SSL;
  const DocumentSummary summary = Summary();
  if (!facade.AntesDeAssinar) facade.ValidarCNPJCertificado(summary.CNPJCPF);

  Signature() = {};
  Sign(summary);

  if (!Settings().Arquivos.Salvar || Settings().Arquivos.SalvarApenasProcessados) return;
  Save(SignedFile());
}

std::string Document::SentPath() {
  const std::string path = SignedFile();
  try {
    // Where the production record of the key lies, a text of homologation is saved, and goes out, beside it. The text
    // itself, which lies there most often, is no record.
    if (platform::FileExists(path)) {
      const std::string existing = platform::ReadFile(path);
      if (existing != xml_ && EnvironmentOfRecordAt(existing) == TpAmbToStr(taProducao))
        return HomologationNameOf(path);
    }
  } catch (const platform::EFileError&) {
    // Read as the file's own: what cannot be read is written over by no one.
  }
  return path;
}

std::string Document::SignedFile() const {
  const std::string own_file = OwnFile();
  return own_file.empty() ? FiledAs() : own_file;
}

bool Document::MarkSent() {
  send_.clear();
  went_out_before_ = false;
  const TArquivosConf& files = Settings().Arquivos;
  if (!files.Salvar || files.SalvarApenasProcessados || !signed_ || HasProtocol(xml_)) return false;
  const std::string folder = files.PathSalvar();
  const RecordLock lock(folder);
  const std::string path = SentPath();
  const auto refuse = [&](const std::string& file) {
    owner_.Traits().Raise(
        fmt::format("O documento {} não foi enviado: não foi possível registrar o envio em \"{}\".", NumID(), file));
  };
  const std::string mark = SentMarkOf(folder, path);
  std::vector<SentText> sent = SentTexts(folder, path);
  went_out_before_ = !sent.empty();
  const std::string digest = Signature().DigestValue;
  std::string send = NewSendName();
  if (sent.empty()) {
    const bool saved = platform::FileExists(path) && platform::ReadFile(path) == xml_;
    if (!saved && !Save(path)) {
      // A key that has its record needs no mark: the authority can only answer that it has the key already.
      if (platform::FileExists(path) && IsLegalRecord(platform::ReadFile(path))) return false;
      refuse(path);
    }
    if (!owner_.Gravar(mark, SentMark(path, digest, send))) refuse(mark);
    send_ = std::move(send);
    return true;
  }
  // The first text of the key that went out unanswered stays where it is; any other that goes out is what the
  // authority may authorise instead, and is kept beside the mark, under a name of its own, until the key's situation
  // is known. A text that went out before is named once more, for this send too relies on it.
  const auto same = std::ranges::find(sent, digest, &SentText::DigestValue);
  if (same != sent.end()) {
    // One that names no send may be relied on by any, and needs no name of this one.
    if (same->sends.empty() && !same->taken_back) return false;
    same->sends.push_back(send);
    same->taken_back = false;
  } else {
    const std::string copy = NewSentCopyOf(folder, path);
    if (!owner_.Gravar(copy, xml_)) refuse(copy);
    sent.push_back({copy, digest, {send}});
  }
  if (!owner_.Gravar(mark, SentMark(sent))) refuse(mark);
  send_ = std::move(send);
  return true;
}

void Document::ForgetSent() {
  const std::string send = std::exchange(send_, {});
  const TArquivosConf& files = Settings().Arquivos;
  if (send.empty() || !files.Salvar || files.SalvarApenasProcessados) return;
  const std::string folder = files.PathSalvar();
  const RecordLock lock(folder);
  const std::string path = SentPath();
  try {
    TakeBackSent(folder, path, send);
  } catch (const platform::EFileError& failure) {
    // What stays in the mark says only that the text may have gone out, which the next answer of the key settles.
    owner_.FazerLog(fmt::format("ERRO: {} A marca de envio de {} foi mantida.", failure.what(), path));
  }
}

void Document::TidySent() {
  const TArquivosConf& files = Settings().Arquivos;
  if (!files.Salvar) return;
  const std::string folder = files.PathSalvar();
  const RecordLock lock(folder);
  const std::string path = SentPath();
  if (!IsMarkedSent(folder, path)) return;
  try {
    if (!platform::FileExists(path) || !IsSoundRecordText(platform::ReadFile(path))) return;
  } catch (const platform::EFileError& failure) {
    owner_.FazerLog(fmt::format("ERRO: {}", failure.what()));
    return;
  }
  RemoveMarksOf(path);
}

void Document::EndSent(int cStat) {
  const TArquivosConf& files = Settings().Arquivos;
  if (!kNumberOfAnotherKey.Has(cStat) || !files.Salvar || files.SalvarApenasProcessados) return;
  const std::string folder = files.PathSalvar();
  const RecordLock lock(folder);
  const std::string path = SentPath();
  if (IsMarkedSent(folder, path)) RemoveMarksOf(path);
}

void Document::Sign(const DocumentSummary& summary) {
  TDFeSSL& facade = owner_.SSL;
  const std::string_view signed_element = owner_.Traits().signed_element;
  if (facade.AntesDeAssinar) {
    SetXMLOriginal(facade.Assinar(GerarXML(), summary.root, signed_element));
    ReadSignatureBack();
    if (AddSupplement()) GerarXML();
    return;
  }

  Generated generated = KeptOrNewGeneration();
  try {
    facade.Assinar(generated.document, summary.root, signed_element);
  } catch (...) {
    // As when the text is signed: what was generated stays, unsigned.
    SetXMLOriginal(Generate().document.Xml());
    throw;
  }
  const TZUZeXmlNode document = generated.document.Root().FindDescendant(summary.root);
  const TZUZeXmlNode signature = document.FindAnyNs("Signature");
  LerSignature(signature, Signature());
  // The signed bytes stay as they are: the supplement goes in between, where the layout has it.
  if (AddSupplement()) {
    // One that the generation wrote from earlier values gives way.
    if (TZUZeXmlNode earlier = document.Find(owner_.Traits().Named("inf").append("Supl"))) earlier.Remove();
    AddAlerts(WriteSupplement(document));
    document.AppendChild(signature);
  }
  xml_ = std::string(kUtf8Declaration).append(SignedXml(generated.document));
  signed_ = element_alone_ = true;
  KeepSignedTree(std::move(generated.document));
}

Document::Generated Document::KeptOrNewGeneration() {
  const std::shared_ptr<TZUZeXmlDocument> kept = HeldTree(Step::kSigning);
  const bool unchanged = kept && unchanged_();
  ForgetTree();
  // The alerts of that generation are the document's still.
  return unchanged ? Generated{std::move(*kept), {}} : Generate();
}

void Document::KeepSignedTree(TZUZeXmlDocument document) {
  if (ReadsAsSignedXml(document)) {
    HoldTree(std::move(document), Step::kValidation);
  } else {
    ForgetTree();
  }
}

void Document::HoldTree(TZUZeXmlDocument tree, Step step) {
  ForgetTree();
  owner_.held_tree_ = std::make_shared<TZUZeXmlDocument>(std::move(tree));
  held_tree_ = owner_.held_tree_;
  held_for_ = step;
}

std::shared_ptr<TZUZeXmlDocument> Document::HeldTree(Step step) const {
  return held_for_ == step ? held_tree_.lock() : nullptr;
}

void Document::ForgetTree() {
  if (const std::shared_ptr<TZUZeXmlDocument> tree = held_tree_.lock(); tree && tree == owner_.held_tree_)
    owner_.held_tree_.reset();
  held_tree_.reset();
  unchanged_ = nullptr;
}

bool Document::KeepsItsRecord() {
  if (Protocol().nProt.empty()) return false;
  // Which drops a protocol that the model is no longer the document of.
  Generate();
  return !Protocol().nProt.empty() && signed_;
}

void Document::ReadSignatureBack() {
  const std::optional<ElementText> element = FindElement(xml_, "Signature");
  if (!element) return;
  TZUZeXmlDocument signature;
  signature.LoadFromXml(WithNamespace(*element, kSignatureNamespace));
  LerSignature(signature.Root(), Signature());
}

void Document::Validar() {
  const Family& family = owner_.Traits();
  std::string error;
  // The tree that the signed text was just written from reads as its parse would, so the text needs no second
  // reading. It is judged once: memory holds no more than the text afterwards.
  const std::shared_ptr<TZUZeXmlDocument> tree = SignedTree();
  ForgetTree();
  const std::string element = tree ? std::string() : DocumentElement(error);
  if (!tree && element.empty()) FailValidation(family.texts.invalid_data, error);

  if (ValidatesModal()) {
    constexpr std::string_view kNoModal = "Modal não encontrado no XML";
    bool valid = false;
    if (tree) {
      const TZUZeXmlNode modal = FirstChildElement(tree->Root().FindDescendant("infModal"));
      if (!modal) FailValidation(family.texts.invalid_modal, kNoModal);
      valid = owner_.SSL.Validar(*tree, modal, ModalSchemaFile(modal.LocalName()), error);
    } else {
      const std::optional<ElementText> modal = FirstElement(ElementContent(element, "infModal"));
      if (!modal) FailValidation(family.texts.invalid_modal, kNoModal);
      valid = owner_.SSL.Validar(WithNamespace(*modal, family.uri), ModalSchemaFile(LocalName(modal->name)), error);
    }
    if (!valid) FailValidation(family.texts.invalid_modal, error);
  }
  const bool valid =
      tree ? owner_.SSL.Validar(*tree, {}, SchemaFile(), error) : owner_.SSL.Validar(element, SchemaFile(), error);
  if (!valid) FailValidation(family.texts.invalid_data, error);
}

void Document::FailValidation(std::string_view what, std::string_view error) {
  // The document's number is named as such, so that it does not read as the authority's status.
  ErroValidacao = fmt::format("{}número {}\r\n{}", what, Summary().number, Alertas);
  ErroValidacaoCompleto = fmt::format("{}\r\n{}", ErroValidacao, error);
  owner_.Traits().Raise(Settings().Geral.ExibirErroSchema ? ErroValidacaoCompleto : ErroValidacao);
}

bool Document::VerificarAssinatura() {
  const Family& family = owner_.Traits();
  std::string error;
  const std::string element = DocumentElement(error);
  if (!element.empty() && owner_.SSL.VerificarAssinatura(element, error, family.signed_element)) return true;
  ErroValidacao = fmt::format("{}número {}\r\n{}", family.texts.invalid_signature, Summary().number, error);
  return false;
}

std::string Document::DocumentElement(std::string& error) const {
  return element_alone_ ? xml_ : DocumentElement(xml_, error);
}

std::string Document::DocumentElement(std::string_view xml, std::string& error) const {
  const std::string_view root = Summary().root;
  // Where the readers take it from, so that what is verified and validated is what they have read.
  const std::optional<ElementText> element = FindDocumentElement(xml, root);
  std::string text =
      element ? std::string(ObtemDeclaracaoXML(xml)) + ObterDFeXML(element->whole, root, owner_.Traits().uri) : "";
  if (text.empty()) error = fmt::format("{} não encontrada no XML", root);
  return text;
}

Document::Authorship Document::AuthorshipOf(const TProtDFe& protocol, bool ignore_case) {
  std::string error;
  return AuthorshipOf(DocumentElement(error), &protocol, protocol.digVal, ignore_case);
}

Document::Authorship Document::AuthorshipOf(std::string_view digVal, bool ignore_case) {
  std::string error;
  return AuthorshipOf(DocumentElement(error), nullptr, digVal, ignore_case);
}

Document::Authorship Document::AuthorshipOf(const std::string& element, const TProtDFe* protocol,
                                            std::string_view digVal, bool ignore_case) {
  const Family& family = owner_.Traits();
  std::string error;
  const std::optional<std::string> digest =
      element.empty() ? std::nullopt : owner_.SSL.VerifiedDigest(element, error, family.signed_element);
  if (!digest) return Authorship::kAnotherDocument;
  if (protocol) {
    const SignedFacts facts = FactsOf(element, family);
    if (protocol->chDFe != facts.key) return Authorship::kAnotherKey;
    if (TpAmbToStr(protocol->tpAmb) != facts.tpAmb) return Authorship::kAnotherEnvironment;
    if (kConfirmed.Has(protocol->cStat) && IsBlank(protocol->nProt)) return Authorship::kWithoutNumber;
  }
  const bool same = ignore_case ? SameText(digVal, *digest) : digVal == *digest;
  const bool compared = Settings().Geral.ValidarDigest && !digVal.empty();
  return compared && !same ? Authorship::kAnotherDigest : Authorship::kAuthorised;
}

std::string Document::Refusal(Authorship authorship, const TProtDFe& protocol) const {
  switch (authorship) {
    case Authorship::kAnotherDigest: return fmt::format("DigestValue do documento {} não confere.", NumID());
    case Authorship::kAnotherKey:
      return fmt::format("A resposta do webservice é de outro documento, de chave [{}].", protocol.chDFe);
    case Authorship::kAnotherEnvironment:
      return fmt::format("O protocolo do documento {} é do ambiente de {}, que não é o do documento.", NumID(),
                         EnvironmentName(protocol.tpAmb));
    case Authorship::kWithoutNumber:
      return fmt::format("O protocolo de autorização do documento {} não tem número (nProt).", NumID());
    default: return fmt::format("O documento {} difere do que foi autorizado.", NumID());
  }
}

bool Document::TakeAuthorisedFile(const TProtDFe& protocol, bool ignore_case, bool records_only) {
  const std::string key = NumID();
  std::string error;
  const std::string own_element = records_only ? DocumentElement(error) : std::string();
  const std::string folder = Settings().Arquivos.PathSalvar();
  const std::string signed_file = SignedFile();
  // Each text is filed as the document's own file; a later text that went out, kept beside its mark, as the first.
  const std::string filed = FiledAs();
  std::vector<std::pair<std::string, std::string>> candidates{{OwnFile(), OwnFile()}, {filed, filed}};
  const std::vector<SentText> sent_texts = SentTexts(folder, signed_file);
  for (std::size_t i = 1; i < sent_texts.size(); ++i) candidates.emplace_back(sent_texts[i].path, signed_file);
  std::optional<std::pair<std::string, std::string>> taken;
  for (const auto& [path, filed_as] : candidates) {
    if (path.empty() || !platform::FileExists(path)) continue;
    std::string text = platform::ReadFile(path);
    const std::string element = DocumentElement(text, error);
    if ((records_only && element == own_element) ||
        AuthorshipOf(element, &protocol, protocol.digVal, ignore_case) != Authorship::kAuthorised ||
        FactsOf(element, owner_.Traits()).key != key) {
      continue;
    }
    const bool record = IsSoundRecordText(text);
    // What went out, and is what the protocol names, is what the authority holds, whatever digests are compared.
    const bool sent = !record && IsMarkedSent(folder, filed_as) && SameText(SignedDigestOf(text), protocol.digVal);
    if (records_only && !record && !sent) continue;
    if (!taken || record) taken.emplace(filed_as, std::move(text));
    if (record) break;
  }
  if (!taken) return false;
  LerXML(taken->second);
  NomeArq = taken->first;
  return true;
}

void Document::Record(const TProtDFe& protocol, std::string_view protocol_xml, std::string_view version) {
  TProcDFe& record = Protocol();
  static_cast<TProtDFe&>(record) = protocol;
  record.XML_prot = protocol_xml;
  record.Versao = version;
  // The authority has answered for the text itself that no record of the key can ever be made.
  if (protocol.chDFe == NumID()) EndSent(protocol.cStat);
}

void Document::TakeProtocol(const TProtDFe& protocol, std::string_view protocol_xml, std::string_view version) {
  if (const Authorship authorship = AuthorshipOf(protocol); authorship != Authorship::kAuthorised) {
    const Family& family = owner_.Traits();
    std::string refusal = Refusal(authorship, protocol);
    // The authority has decided all the same, and the host must not give up a number that may be authorised: it learns
    // the decision, and the call that brings the document to its record.
    if (kConfirmed.Has(protocol.cStat) || kDenied.Has(protocol.cStat)) {
      const std::string number =
          IsBlank(protocol.nProt) ? "sem o número do protocolo" : "com o protocolo " + protocol.nProt;
      refusal +=
          fmt::format("\r\nA SEFAZ respondeu {} - {} sobre o documento {}, {}. {}", protocol.cStat, protocol.xMotivo,
                      protocol.chDFe, number, fmt::format(fmt::runtime(family.texts.unanswered), protocol.chDFe));
    }
    family.Raise(refusal);
  }
  Record(protocol, protocol_xml, version);
  if (!Confirmado() && !Denegado()) return;
  JoinProtocol();
  SaveDecided();
}

void Document::SaveDecided() {
  try {
    SaveAuthorised();
  } catch (const EZUZeException& failure) {
    // The authority has decided all the same: the host must learn that too, and how to get the record on the disk.
    const TProcDFe& protocol = Protocol();
    owner_.Traits().Raise(fmt::format(
        "{}\r\nO documento {} tem o protocolo {} ({} - {}), mas não foi salvo. Consulte a situação do documento para "
        "salvá-lo.",
        failure.what(), NumID(), protocol.nProt, protocol.cStat, protocol.xMotivo));
  }
}

void Document::JoinProtocol() {
  const Family& family = owner_.Traits();
  WrapperRules rules = family.wrapper;
  rules.version = Protocol().Versao;
  TProcDFe parts = Protocol();
  parts.XML_DFe = xml_;

  const std::string joined = signed_ ? BuildWrapper(parts, rules).xml : std::string();
  if (!IsSoundRecord(joined, family, NumID(), Protocol())) {
    family.Raise(fmt::format("Não foi possível juntar o protocolo ao documento {}.", NumID()));
  }
  SetXMLOriginal(joined);
}

bool Document::IsToBeSaved() const {
  const TArquivosConf& files = Settings().Arquivos;
  return files.Salvar && (!files.SalvarApenasProcessados || Processado() || Denegado());
}

void Document::SaveAuthorised() {
  if (!IsToBeSaved()) return;
  const std::string loaded_from = OwnFile();
  const std::string filed_as = FiledAs();
  if (loaded_from != filed_as && platform::FileExists(loaded_from)) Save(loaded_from);
  if (!Save(filed_as)) {
    owner_.Traits().Raise(fmt::format("O arquivo \"{}\" foi mantido como estava.", filed_as));
  }
  NomeArq = filed_as;
}

bool Document::Save(const std::string& path) {
  const std::string folder = Settings().Arquivos.PathSalvar();
  // What lies at the path, and its marks, are read, judged and written by one process at a time; without saved
  // messages there are no marks, and no folder of them to lock.
  std::optional<RecordLock> lock;
  if (Settings().Arquivos.Salvar) lock.emplace(folder);
  const bool record = IsSoundRecordText(xml_);
  if (platform::FileExists(path)) {
    const std::string existing = platform::ReadFile(path);
    if (existing != xml_) {
      // The production record holds the record's path; one of homologation of the key lies beside it.
      if (EnvironmentOfRecordAt(existing) == TpAmbToStr(taProducao)) return Save(HomologationNameOf(path));
      if (!MoveHomologationRecordAside(path, existing)) return false;
      // Once a record lies on the disk, a later text of its key is another document, or another copy of it: only the
      // protocol of the document that it holds may be brought up to date. What went out unanswered, or what a mark
      // that the disk has damaged may speak of, gives way to a record alone.
      std::string error;
      const bool kept =
          platform::FileExists(path) &&
          (((IsMarkedSent(folder, path) || IsLegalRecord(existing)) && !record) ||
           (IsSoundRecordText(existing) && DocumentElement(existing, error) != DocumentElement(xml_, error)));
      if (kept) {
        owner_.FazerLog(fmt::format("ERRO: {} foi mantido.", path));
        return false;
      }
      if (!owner_.Gravar(path, xml_)) return false;
    }
  } else if (!owner_.Gravar(path, xml_)) {
    return false;
  }
  // The document's situation is known: the mark has done its work, and so have the other texts that went out.
  if (record) RemoveMarksOf(path);
  return true;
}

void Document::RemoveMarksOf(const std::string& path) {
  const std::string folder = Settings().Arquivos.PathSalvar();
  try {
    if (IsMarkedSent(folder, path)) RemoveSentMark(folder, path);
  } catch (const platform::EFileError& failure) {
    owner_.FazerLog(
        fmt::format("ERRO: {} A marca de envio de {} será removida na próxima consulta.", failure.what(), path));
  }
}

std::string Document::EnvironmentOfRecordAt(const std::string& existing) {
  std::string error;
  const std::string element = DocumentElement(existing, error);
  const std::string own = DocumentElement(xml_, error);
  if (element.empty() || own.empty() || element == own || !IsSoundRecordText(existing)) return {};
  const Family& family = owner_.Traits();
  const std::string theirs = FactsOf(element, family).tpAmb;
  return theirs == FactsOf(own, family).tpAmb ? std::string() : theirs;
}

bool Document::MoveHomologationRecordAside(const std::string& path, const std::string& existing) {
  if (EnvironmentOfRecordAt(existing) != TpAmbToStr(taHomologacao)) return true;
  const std::string aside = HomologationNameOf(path);
  if (platform::FileExists(aside) && platform::ReadFile(aside) != existing) {
    owner_.FazerLog(fmt::format("ERRO: {} foi mantido.", aside));
    return false;
  }
  // The copy is on the disk before the record leaves its place.
  if (!platform::FileExists(aside) && !owner_.Gravar(aside, existing)) return false;
  platform::RemoveFile(path);
  return true;
}

bool Document::IsSoundRecordText(std::string_view xml, bool ignore_case) {
  const Family& family = owner_.Traits();
  TProtDFe protocol;
  try {
    TZUZeXmlDocument record;
    record.LoadFromXml(xml);
    const TZUZeXmlNodeArray protocols = record.Root().FindAllAnyNs(family.Named("prot"));
    if (protocols.size() != 1 || !ReadProtocol(protocols.front(), family.name, protocol)) return false;
  } catch (const EZUZeXmlException&) {
    return false;
  }
  std::string error;
  return AuthorshipOf(DocumentElement(xml, error), &protocol, protocol.digVal, ignore_case) ==
             Authorship::kAuthorised &&
         IsSoundRecord(xml, family, NumID(), protocol);
}

std::string Document::OwnFile() const { return NomeArq == shared_file_ ? std::string() : NomeArq; }

std::string Document::CalcularNomeArquivo() const {
  const std::string key = NumID();
  if (key.empty()) owner_.Traits().Raise("ID Inválido. Impossível Salvar XML");
  return key + std::string(owner_.Traits().file_suffix);
}

std::string Document::CalcularPathArquivo() const {
  return platform::WithTrailingDelimiter(Settings().Arquivos.GetPathDocumento(Origin(), Summary().folder));
}

std::string Document::CalcularNomeArquivoCompleto(std::string_view NomeArquivo, std::string_view PathArquivo) const {
  std::string name = NomeArquivo.empty() ? CalcularNomeArquivo() : std::string(NomeArquivo);
  if (!platform::FolderOf(name).empty()) return name;
  return platform::JoinPath(PathArquivo.empty() ? CalcularPathArquivo() : std::string(PathArquivo), name);
}

std::string Document::FiledAs() const {
  const std::string now = CalcularNomeArquivoCompleto();
  if (Settings().Arquivos.EmissaoPath) return now;
  const DocumentSummary summary = Summary();
  return FiledFileOf(owner_, NumID(), {summary.CNPJCPF, summary.IE}, summary.folder).value_or(now);
}

FileOrigin Document::Origin() const {
  const DocumentSummary summary = Summary();
  return {summary.CNPJCPF, summary.IE, Settings().Arquivos.EmissaoPath ? summary.dhEmi : platform::Now()};
}

bool Document::GravarXML(std::string_view NomeArquivo, std::string_view PathArquivo) {
  GravarStream();
  NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return Save(NomeArq);
}

const std::string& Document::GravarStream() { return xml_.empty() ? GerarXML() : xml_; }

void Document::EnviarEmail(Email email, bool EnviaPDF, bool ManterPDFSalvo) {
  if (owner_.MAIL.expired()) owner_.Traits().Raise("Componente ZUZeMail não associado");
  email.StreamNFe = GravarStream();
  email.NomeArq = CalcularNomeArquivo();

  std::string to_remove;
  if (const Printer* printer = owner_.LinkedPrinter(); printer && EnviaPDF) {
    ImprimirPDF();
    email.Anexos.push_back(printer->ArquivoPDF());
    if (!ManterPDFSalvo) to_remove = printer->ArquivoPDF();
  }
  RunThen([&] { owner_.EnviarEmail(email); },
          [&] {
            if (!to_remove.empty()) platform::RemoveFile(to_remove);
          });
}

TConfiguracoes& Document::Settings() const { return owner_.Configuracoes; }

}  // namespace zarvo::dfe
