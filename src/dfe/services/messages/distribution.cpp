/*
 * Builds the request that asks for distributed documents, and turns its answer into one item for
 * each packed document. The answer's own fields are read first; then each `docZip` is decoded,
 * unzipped, measured, parsed, checked and given a file name. All documents of a batch draw on one
 * shared allowance, so what one takes is gone for those after it. A document that fails keeps its
 * place with a reason in `refusal`, and the batch goes on. Reading a saved answer runs the same
 * path, then saves the items without a refusal.
 */
#include "dfe/services/messages/distribution.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "base/base64.h"
#include "base/gzip.h"
#include "dfe/ZUZeDFe.h"
#include "dfe/profile.h"
#include "dfe/services/messages/answer.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/ZUZeXmlDocument.h"
#include "dfe/xml/binder.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/xml_text.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

/// What the documents of one answer may take together, unpacked. A few kilobytes of tiny elements would otherwise take
/// gigabytes of memory to read, minutes, and as much disk to save; the largest sound document takes a few megabytes.
constexpr std::size_t kMostUnpackedBytes = kMaxUnzippedSize;
constexpr std::size_t kMostUnpackedMarkup = 4'000'000;

// Fifteen digits: "123" becomes "000000000000123". Empty, unreadable or negative text counts as 0,
// which gives fifteen zeros.
std::string SequenceNumber(std::string_view text) {
  return IntToStrZero(std::max<std::int64_t>(ParseInt64(text).value_or(0), 0), 15);
}

// Fourteen characters make a CNPJ; any other length, none included, goes out as a CPF with its
// digits alone.
std::string Party(std::string_view CNPJCPF) {
  const std::string number = CNPJCPFCharacters(CNPJCPF);
  return number.size() == 14 ? fmt::format("<CNPJ>{}</CNPJ>", number)
                             : fmt::format("<CPF>{}</CPF>", OnlyNumber(number));
}

// With nothing given at all, this still asks by `ultNSU`, from number zero. The key is escaped
// because it goes in as the caller wrote it, while the sequence numbers are rebuilt from parsed
// integers.
std::string Query(const TDistDFeInt& request) {
  if (!request.NSU.empty()) return fmt::format("<consNSU><NSU>{}</NSU></consNSU>", SequenceNumber(request.NSU));
  if (!request.Chave.empty())
    return fmt::format("<consCh{0}><ch{0}>{1}</ch{0}></consCh{0}>", request.tpDFe, EscapeXml(request.Chave));
  return fmt::format("<distNSU><ultNSU>{}</ultNSU></distNSU>", SequenceNumber(request.ultNSU));
}

}  // namespace

std::string TDistDFeInt::GerarXML() const {
  // A state of 0 counts as not given and is left out, unless the library's profile wants the zero
  // written.
  const bool with_state = GerarcUFAutor && (cUFAutor > 0 || LibraryProfile().writes_zero_cUFAutor);
  const std::string request =
      fmt::format(R"(<distDFeInt xmlns="{}" versao="{}"><tpAmb>{}</tpAmb>{}{}{}</distDFeInt>)", NameSpace, Versao,
                  TpAmbToStr(tpAmb), with_state ? fmt::format("<cUFAutor>{}</cUFAutor>", cUFAutor) : "", Party(CNPJCPF),
                  Query(*this));
  return tagGrupoMsg.empty() ? request : fmt::format("<{0}>{1}</{0}>", tagGrupoMsg, request);
}

// The name is only as fine as a second, so two requests within the same second get the same one.
std::string TDistDFeInt::ObterNomeArquivo() {
  return FormatDateTime("yyyymmddhhnnss", platform::Now()) + "-con-dist-dfe.xml";
}

TRetDistDFeInt::TRetDistDFeInt(TZUZeDFe& owner, std::string family) : owner_(&owner), family_(std::move(family)) {}

bool TRetDistDFeInt::LerXml() {
  XML = XmlRetorno;
  // Stays true when the answer has no batch, so such an answer is judged by its reading alone.
  bool complete = true;
  const bool read = ReadAnswer(XmlRetorno, [&](TZUZeXmlNode root) {
    versao = Trim(root.Attribute("versao"));
    xml::Binder x(root);
    x.Read("tpAmb", tpAmb, StrToTpAmb);
    x.Read("verAplic", verAplic);
    x.Read("cStat", cStat, tcInt);
    x.Read("xMotivo", xMotivo);
    x.Read("dhResp", dhResp, tcDatHor);
    x.Read("ultNSU", ultNSU);
    x.Read("maxNSU", maxNSU);
    if (const TZUZeXmlNode batch = root.FindAnyNs("loteDistDFeInt")) complete = LerLoteDistDFeInt(batch);
  });
  return read && complete;
}

bool TRetDistDFeInt::LerLoteDistDFeInt(TZUZeXmlNode batch) {
  bool complete = true;
  docZip.clear();
  Allowance allowance{.bytes = kMostUnpackedBytes, .markup = kMostUnpackedMarkup};
  for (const TZUZeXmlNode element : batch.FindAllAnyNs("docZip")) {
    // Added before anything can fail, so a refused document still has its item and the order of
    // the batch is kept.
    TdocZipCollectionItem& item = docZip.emplace_back();
    try {
      item = Unpack(element, allowance);
    } catch (const EZUZeException& failure) {
      // `ultNSU` moves past the whole batch, so the documents after this one would never come again.
      item.refusal = failure.what();
    }
    // Set after unpacking, since the assignment above replaces the whole item; a document that
    // failed gets its number here too.
    item.NSU = Trim(element.Attribute("NSU"));
    // Turns false both for a caught failure and for a refusal that `Unpack` returns without
    // throwing.
    complete = complete && item.refusal.empty();
  }
  return complete;
}

// Takes its share from `allowance`. The order matters: the sizes are checked before parsing, and
// the file name needs the parsed fields.
TdocZipCollectionItem TRetDistDFeInt::Unpack(TZUZeXmlNode element, Allowance& allowance) {
  TdocZipCollectionItem item{.schema = StrToSchemaDFe(Trim(element.Attribute("schema"))),
                             .InfZip = Trim(element.Content())};
  // Takes what was left by value, because the allowance is zeroed before the message is written.
  // Zeroing it refuses the rest of the batch: if 1,000 tags are left and a document has 1,500, the
  // message says 1,000, and the next document stops at the first check with 0 left.
  const auto refuse = [&allowance](std::size_t bytes_left, std::size_t markup_left) {
    allowance = {};
    constexpr std::string_view kPassed =
        "os documentos da resposta passam, descompactados, de {} MB ou de {} tags e atributos: restavam {} bytes e {} "
        "tags e atributos a este";
    throw EZUZeException(fmt::format(kPassed, kMostUnpackedBytes >> 20, kMostUnpackedMarkup, bytes_left, markup_left));
  };
  // Also met when earlier documents used up exactly all of either limit; nothing is decoded then.
  if (allowance.bytes == 0 || allowance.markup == 0) refuse(allowance.bytes, allowance.markup);
  std::string text;
  try {
    text = UnZip(DecodeBase64(item.InfZip), allowance.bytes);
  } catch (const ETooLargeUnzipped&) {
    // Without this, each later document would be unzipped up to the limit again before failing.
    allowance.bytes = 0;
    throw;
  }
  // Counted before anything is parsed, they bound the nodes that reading would make.
  const std::size_t markup = CountMarkup(text, allowance.markup);
  if (markup > allowance.markup) refuse(allowance.bytes, allowance.markup);
  // Both counts are unsigned. The limit given to `UnZip` and the check above keep these
  // subtractions from wrapping round to a huge allowance.
  allowance.bytes -= text.size();
  allowance.markup -= markup;
  XML = std::move(text);
  LerDocumentoDecodificado(XML, family_, item);
  // An unsound document is not thrown away: the item keeps what was read, and the refusal keeps it
  // from being saved.
  if (!item.XML.empty()) item.refusal = owner_->WhyUnsound(item.XML);
  item.NomeArq = platform::JoinPath(GerarPathDistribuicao(item), GerarNomeArquivo(item));
  return item;
}

std::string TRetDistDFeInt::GerarPathDistribuicao(const TdocZipCollectionItem& item, bool by_emission) const {
  // Tested first, since asking for the path below creates the folder.
  if (GerarNomeArquivo(item).empty()) return {};
  TArquivosConf& files = owner_->Configuracoes.Arquivos;
  // An empty date stands for today.
  const auto date = [&](DateTime own) { return by_emission ? own : DateTime(); };
  // Each document goes to the folder of its own model, whatever the component issues now.
  const auto model = [&](std::string_view key) { return owner_->ModelFolderOf(KeyCharacters(key)).value_or(""); };
  if (item.schema == schresEvento) {
    const TresEvento& event = item.resEvento;
    return files.GetPathDownloadEvento(event.tpEvento, {}, {.CNPJ = event.CNPJCPF, .Data = date(event.dhEvento)},
                                       model(event.chDFe));
  }
  if (OneOf(item.schema, schprocEventoNFe, schprocEventoCTe, schprocEventoMDFe)) {
    const TprocEvento& event = item.procEvento;
    return files.GetPathDownloadEvento(event.tpEvento, {}, {.CNPJ = event.CNPJ, .Data = date(event.dhEvento)},
                                       model(event.chDFe));
  }
  // Every other schema, summary or whole document, is filed by the fields in `resDFe`.
  const TresDFe& document = item.resDFe;
  return files.GetPathDownload(document.xNome, {document.CNPJCPF, document.IE, date(document.dhEmi)},
                               model(document.chDFe));
}

void TRetDistDFeInt::CarregarArquivo(const std::string& path) { XmlRetorno = ReadXmlFile(path); }

bool TRetDistDFeInt::LerXMLFromFile(const std::string& path, std::string family) {
  // Set before reading, because `Unpack` hands the family to the document reader.
  family_ = std::move(family);
  CarregarArquivo(path);
  const bool read = LerXml();
  if (owner_->Configuracoes.Arquivos.Salvar) {
    for (const TdocZipCollectionItem& item : docZip) {
      // Runs even when `LerXml` returned false, so one bad document does not keep the others from
      // being saved.
      if (!item.XML.empty() && !item.NomeArq.empty() && item.refusal.empty()) owner_->Gravar(item.NomeArq, item.XML);
    }
  }
  return read;
}

}  // namespace zarvo::dfe
