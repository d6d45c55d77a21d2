// One document of a component, with its XML as generated, signed and authorised. A family derives its own
// (`NotaFiscal`, `Conhecimento`, `TManifesto`), which holds the model and knows its writer and reader.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/ZUZeDFe.h"
#include "dfe/services/family.h"
#include "dfe/xml/ZUZeXmlDocument.h"
#include "dfe/xml/protocol.h"
#include "dfe/xml/signature.h"

namespace zarvo::dfe {

class Component;

/// What the engine needs to know of a model.
struct DocumentSummary {
  std::string Id;
  LayoutVersion version;
  /// The document element: "NFe", "CTeOS" ...
  std::string_view root;
  int model = 0;
  int number = 0;
  int cUF = 0;
  TZUZeTipoAmbiente tpAmb = taProducao;
  TZUZeTipoEmissao tpEmis = teNormal;
  DateTime dhEmi;
  std::string CNPJCPF;
  std::string IE;
  /// The model's folder; none for that of the configured model.
  std::optional<std::string_view> folder;
};

class Document {
 public:
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  virtual ~Document() = default;

  virtual DocumentSummary Summary() const = 0;
  /// The access key.
  std::string NumID() const;

  // What the authority has said

  virtual TProcDFe& Protocol() = 0;
  const TProcDFe& Protocol() const { return const_cast<Document*>(this)->Protocol(); }
  int cStat() const { return Protocol().cStat; }
  const std::string& Msg() const { return Protocol().xMotivo; }
  bool Confirmado() const { return kConfirmed.Has(cStat()); }
  bool Denegado() const { return kDenied.Has(cStat()); }
  bool Processado() const;
  bool Cancelado() const;

  // The XML

  /// As last generated, loaded, signed or authorised; UTF-8 with a declaration.
  const std::string& XMLOriginal() const { return xml_; }
  void SetXMLOriginal(std::string_view xml);
  bool IsSigned() const { return signed_; }
  /// Signs first, if need be.
  const std::string& XMLAssinado();
  /// The signed document element alone, in its namespace, as a batch carries it; none when the text has no such
  /// element. Signs first, if need be.
  std::optional<std::string> SignedElement();

  const std::string& GerarXML();
  /// Generates as `GerarXML` does, and keeps the tree for the next signing, which takes it in place of generating again
  /// while `unchanged()` holds: for a caller that knows when nothing has changed the model since, as the C interface
  /// does. A component keeps one such tree.
  const std::string& GenerateForSigning(std::function<bool()> unchanged);
  void LerXML(std::string_view xml);
  /// Generates, signs and saves. A document that has its protocol stays as it is, unless its key has changed.
  void Assinar();
  /// Against the schemas; raises the family's exception.
  void Validar();
  /// Of the text as it is.
  bool VerificarAssinatura();

  /// One a line, of the last generation.
  std::string Alertas;
  std::string ErroValidacao;
  std::string ErroValidacaoCompleto;
  std::string ErroRegrasdeNegocios;

  // For the services

  /// How the XML stands to a protocol. The protocol is the document's only when the text holds one document element
  /// and, in it, one signature, which verifies; when the protocol's key is the key that the signature covers, exactly,
  /// and its environment the one written there; when an authorisation has its number; and, as `ValidarDigest` asks,
  /// when the digest that the signature has proven is `digVal`. No protocol is joined to, kept with or filed with any
  /// other.
  enum class Authorship {
    kAuthorised,
    kAnotherDocument,
    kAnotherDigest,
    kAnotherKey,
    kAnotherEnvironment,
    kWithoutNumber,
  };
  Authorship AuthorshipOf(const TProtDFe& protocol, bool ignore_case = false);
  /// The document's side of the rule alone: whether the XML is the one document, with its one signature, that a
  /// protocol of that digest can be about.
  Authorship AuthorshipOf(std::string_view digVal, bool ignore_case = false);
  /// Why `protocol` is not taken, for what is not `kAuthorised`.
  std::string Refusal(Authorship authorship, const TProtDFe& protocol = {}) const;
  /// Takes, in place of its XML, the document that `protocol` authorised where that lies in the file that the document
  /// was loaded from or is filed as: its record before all, else the signed text saved before it was sent. With
  /// `records_only`, for a document that is authorised already, only another text of it that is a record, or that went
  /// out unanswered with the protocol's digest. False, and the document as it was, when none is taken.
  bool TakeAuthorisedFile(const TProtDFe& protocol, bool ignore_case = false, bool records_only = false);
  /// Whether `xml` joins a document of this key with the one protocol that authorised it, as the rule judges.
  bool IsSoundRecordText(std::string_view xml, bool ignore_case = false);
  /// Marks on disk that the signed text saved before the sending goes out now. Until a record of the key takes its
  /// place, no other text is written over it, so that whatever the authority answers, its document is at hand. Raises,
  /// and the text must not go out, when the mark or the text cannot be written. Each send is named in the mark, beside
  /// the text that it relies on. True when it wrote there what `ForgetSent` takes back.
  bool MarkSent();
  /// Whether the last `MarkSent` found the key marked already: a text of it had gone out before, and awaits its answer.
  bool WentOutBefore() const { return went_out_before_; }
  /// Takes back what the last `MarkSent` wrote, when nothing of that send left after all: its name in the mark, and the
  /// text that it listed when no other send relies on that. What another send, of this process or of another, wrote
  /// or relies on stays.
  void ForgetSent();
  /// Takes the marks of the key away when the document's record lies where it is filed, as after a save whose removal
  /// of them failed; a failure is logged, and the next save or query tries again.
  void TidySent();
  /// Takes the marks of the key away when `cStat`, which the authority gave for the text sent itself, says that no
  /// record of the key can ever be made.
  void EndSent(int cStat);
  /// Takes the protocol's values, and leaves the XML alone. One that says that the key can never be authorised ends the
  /// key's marks.
  void Record(const TProtDFe& protocol, std::string_view protocol_xml, std::string_view version);
  /// Drops the protocol, and the signature with it, of a model that is no longer the document that the protocol is
  /// about: one changed since its authorisation, or read from a record that is not sound. What prints or reports the
  /// model's protocol asks this first; `Generate` and `LerXML` do the same by themselves.
  void KeepOnlyItsOwnProtocol();
  /// Records the protocol. One that authorises or denies the document is joined to it and saved: either is a record
  /// that the issuer must keep. A protocol about other bytes than the signed ones raises the family's exception, and
  /// is not taken.
  void TakeProtocol(const TProtDFe& protocol, std::string_view protocol_xml, std::string_view version);
  /// Joins the signed XML and the recorded protocol. When they make no sound whole, raises and keeps the XML.
  void JoinProtocol();
  /// Saves the document where it was loaded from and where its record is filed, as far as the settings ask for it;
  /// raises when its record is not written there.
  void SaveAuthorised();
  /// Saves the document that has just taken the protocol of the authority's decision; a failure says what the
  /// authority decided, and how the host gets the record on the disk.
  void SaveDecided();
  /// Whether the settings ask for it. A denial is kept as an authorisation is.
  bool IsToBeSaved() const;

  // Files

  /// Where the document was loaded from or last saved.
  std::string NomeArq;
  /// Marks a file that holds other documents too, and which no implicit save may therefore write.
  void SetSharedFile(std::string_view path) { shared_file_ = path; }

  std::string CalcularNomeArquivo() const;
  std::string CalcularPathArquivo() const;
  /// Empty arguments stand for the two above; a name with a folder of its own keeps it.
  std::string CalcularNomeArquivoCompleto(std::string_view NomeArquivo = {}, std::string_view PathArquivo = {}) const;
  /// Where the document's record is filed: where a text of it was first saved, whatever month that was, so that each
  /// key has one record; else the file that `CalcularNomeArquivoCompleto` names.
  std::string FiledAs() const;
  /// The issuer and the date that the document's folders are named after.
  FileOrigin Origin() const;
  bool GravarXML(std::string_view NomeArquivo = {}, std::string_view PathArquivo = {});
  /// The XML, generated first when there is none.
  const std::string& GravarStream();

  // Printing and mailing

  virtual void Imprimir() = 0;
  virtual void ImprimirPDF() = 0;
  /// Attaches the XML and, with `EnviaPDF` and a printer, the PDF.
  void EnviarEmail(Email email, bool EnviaPDF = true, bool ManterPDFSalvo = true);

 protected:
  explicit Document(Component& owner) : owner_(owner) {}

  struct Generated {
    /// The writer's tree, which is signed where it stands.
    TZUZeXmlDocument document;
    std::vector<std::string> alerts;
  };

  virtual TSignature& Signature() = 0;
  virtual Generated Write() = 0;
  virtual void Read(const std::string& xml) = 0;
  /// The writer's text of the document that `xml` holds, as a document just made would read and write it;
  /// `RewrittenAs` gives it.
  virtual std::string Rewritten(const std::string& xml) = 0;
  /// Fills the group outside the signed element (the QR code), once the signature is known. False when there is none.
  virtual bool AddSupplement() = 0;
  /// Appends that group to `document`, the document element of the last generation's tree, and gives the writer's
  /// alerts; `WriteSupplementBy` does it with the family's writer.
  virtual std::vector<std::string> WriteSupplement(TZUZeXmlNode document) = 0;
  virtual std::string SchemaFile() const = 0;
  /// Whether the group that the document's `infModal` holds is validated by itself, against `ModalSchemaFile`.
  virtual bool ValidatesModal() const { return false; }
  /// The schema of that group, from its element's local name.
  virtual std::string ModalSchemaFile(std::string_view /*modal*/) const { return {}; }

  /// Gives a family's writer the configured options.
  template <typename Writer>
  void Configure(Writer& writer) const {
    const TConfiguracoes& settings = Settings();
    settings.AjustarOpcoes(writer.Opcoes);
    writer.Opcoes.NormatizarMunicipios = settings.Arquivos.NormatizarMunicipios;
    writer.Opcoes.PathArquivoMunicipios = settings.Arquivos.PathArquivoMunicipios;
    writer.IdCSRT = settings.RespTec.IdCSRT;
    writer.CSRT = settings.RespTec.CSRT;
  }

  /// Runs a family's writer with the configured options.
  template <typename Writer>
  Generated Run(Writer& writer) const {
    Configure(writer);
    writer.GerarXml();
    return {std::move(writer.Document), std::move(writer.ListaDeAlertas)};
  }

  /// A new `Item` of `owner` reads `xml` and writes it.
  template <typename Item, typename Owner>
  static std::string RewrittenAs(Owner& owner, const std::string& xml) {
    Item item(owner);
    Document& read = item;
    read.Read(xml);
    return read.WriteModel().document.Xml();
  }

  /// Has a family's writer, with the configured options, append the supplement to `document`.
  template <typename Writer>
  std::vector<std::string> WriteSupplementBy(Writer&& writer, TZUZeXmlNode document) const {
    Configure(writer);
    writer.WriteSupplement(document);
    return std::move(writer.ListaDeAlertas);
  }

  /// Runs a family's INI reader, with the configured values for what the text leaves out.
  template <typename Reader, typename Version>
  void ReadIni(Reader reader, Version configured_version, std::string_view text_or_path) const {
    reader.VersaoDF = configured_version;
    reader.Ambiente = Settings().WebServices.AmbienteCodigo();
    reader.tpEmis = Settings().Geral.FormaEmissaoCodigo();
    reader.LerIni(text_or_path);
  }

  /// Runs a family's INI writer with the configured line-break text.
  template <typename Writer>
  std::string WriteIni(Writer writer) const {
    writer.QuebradeLinha = Settings().WebServices.QuebradeLinha;
    return writer.GravarIni();
  }

 private:
  TConfiguracoes& Settings() const;
  /// `Write` in the configured time zone.
  Generated WriteModel();
  Generated Generate();
  /// Whether the model holds a protocol that speaks for the document: one with a number, or one that says that the
  /// document was authorised or denied.
  bool HoldsProtocol() const;
  /// Forgets the protocol and the signature that the model holds, as a new document has neither.
  void DropProtocol();
  void AddAlerts(const std::vector<std::string>& alerts);
  bool KeepsItsRecord();
  void ReadSignatureBack();
  /// Generates and signs in one tree, and adds the supplement to it; the host's `AntesDeAssinar` is given the text
  /// instead.
  void Sign(const DocumentSummary& summary);
  /// The generation that `GenerateForSigning` kept, while the model is still as it was then; else a new one.
  Generated KeptOrNewGeneration();
  /// The file that an implicit save may write; empty when there is none.
  std::string OwnFile() const;
  /// Where the signing saves the signed text.
  std::string SignedFile() const;
  /// Where that text lies, and goes out as, which its marks are named after: beside the production record of the key,
  /// for a text of homologation.
  std::string SentPath();
  /// Writes the XML there, unless the file must stay: a sound record of the key stays against the text of any other
  /// document element, and a record of any kind, or a text that went out and awaits its answer, against all but a
  /// sound record.
  bool Save(const std::string& path);
  /// Takes the marks of the file at `path` away, now that it holds the record; a failure is logged, and the next save
  /// or query of the key tries again.
  void RemoveMarksOf(const std::string& path);
  /// The environment of `existing` when it is a sound record of the key, of another document element and of another
  /// environment than the XML; else empty.
  std::string EnvironmentOfRecordAt(const std::string& existing);
  /// Moves a sound homologation record of the key at `path` aside, to a name of its own beside it, when the text to be
  /// written there is of production: the production record holds the record's path. False when it must stay.
  bool MoveHomologationRecordAside(const std::string& path, const std::string& existing);
  /// The document element alone; empty, with the reason in `error`, when there is none.
  std::string DocumentElement(std::string& error) const;
  /// That of `xml`, where the readers take it from.
  std::string DocumentElement(std::string_view xml, std::string& error) const;
  /// `AuthorshipOf` a document element alone; with no protocol, of its document's side only.
  Authorship AuthorshipOf(const std::string& element, const TProtDFe* protocol, std::string_view digVal,
                          bool ignore_case);
  [[noreturn]] void FailValidation(std::string_view what, std::string_view error);
  /// What a tree that the component holds for this document is for.
  enum class Step { kSigning, kValidation };
  /// Holds `tree` in the component for this document's next step, in place of any tree that it held.
  void HoldTree(TZUZeXmlDocument tree, Step step);
  /// The tree held for `step`, while it is still the component's; else none.
  std::shared_ptr<TZUZeXmlDocument> HeldTree(Step step) const;
  void ForgetTree();
  /// Holds the tree that `xml_` was just written from, when it reads as the parse of `xml_` would.
  void KeepSignedTree(TZUZeXmlDocument document);
  /// That tree, while it is still the component's and `xml_` is what was written from it; else none.
  std::shared_ptr<TZUZeXmlDocument> SignedTree() const { return HeldTree(Step::kValidation); }

  Component& owner_;
  std::string xml_;
  bool signed_ = false;
  /// Whether `xml_` is the document element alone, in its namespace, as our signer left it: it needs no cutting out.
  bool element_alone_ = false;
  std::string shared_file_;
  /// The name that the last send took in the key's mark, until `ForgetSent` takes it back; empty when there is none.
  std::string send_;
  bool went_out_before_ = false;
  std::weak_ptr<TZUZeXmlDocument> held_tree_;
  Step held_for_ = Step::kValidation;
  /// For a tree held for the signing: whether the model is still as it was generated.
  std::function<bool()> unchanged_;
};

}  // namespace zarvo::dfe
