/*
 * Fills a `TMDFe` from the XML text in `Arquivo`. `LerXml` parses the text, takes the protocol
 * from an enclosing `mdfeProc` if there is one, and passes the manifest's element to
 * `ReadManifest`. There the version is read before the binder runs, because the binder's layout
 * tests depend on it. The QR code and the signature are read afterwards, as they stand beside
 * `infMDFe` and not in it.
 */
#include <optional>

#include <fmt/core.h>

#include "dfe/xml/protocol_reader.h"
#include "mdfe/xml/ZUZeMDFe.XmlReader.h"
#include "mdfe/xml/manifest_binder.h"

namespace zarvo::mdfe {
namespace {

// Only a missing attribute throws; an empty one is returned as it is.
std::string RequiredAttribute(TZUZeXmlNode element, std::string_view name) {
  const std::optional<std::string> value = element.FindAttribute(name);
  if (!value) throw EZUZeException(fmt::format("Não encontrei o atributo: {}", name));
  return *value;
}

LayoutVersion ToVersion(std::string_view text) {
  const std::optional<LayoutVersion> version = LayoutVersion::Parse(text);
  if (!version) throw EConvertError(fmt::format("\"{}\" não é uma versão válida.", text));
  return *version;
}

/// Some programs escape the CDATA section, whose delimiters then arrive as text.
std::string WithoutCdataDelimiters(std::string text) {
  // Removes the first occurrence of each delimiter: `<![CDATA[abc]]>` becomes `abc`, and text
  // without them stays unchanged.
  for (const std::string_view delimiter : {"<![CDATA[", "]]>"}) {
    if (const std::size_t at = text.find(delimiter); at != std::string::npos) text.erase(at, delimiter.size());
  }
  return text;
}

void ReadManifest(TZUZeXmlNode element, TMDFe& manifest) {
  const TZUZeXmlNode infMDFe = element.Find("infMDFe");
  if (!infMDFe) throw EZUZeException("Arquivo xml incorreto.");
  manifest.infMDFe.Id = RequiredAttribute(infMDFe, "Id");
  manifest.infMDFe.versao = ToVersion(RequiredAttribute(infMDFe, "versao"));

  ManifestBinder x(manifest, infMDFe);
  Bind(x, manifest);
  if (const TZUZeXmlNode supplement = element.Find("infMDFeSupl")) {
    manifest.infMDFeSupl.qrCodMDFe = WithoutCdataDelimiters(ObterConteudo(supplement.Find("qrCodMDFe")));
  }
  LerSignature(element.Find("Signature"), manifest.signature);
}

}  // namespace

void TMDFeXmlReader::LerXml() {
  if (!MDFe) throw EZUZeException("Destino não informado, informe a classe [TMDFe] de destino.");
  if (Arquivo.empty()) throw EZUZeException("Arquivo xml da MDFe não carregado.");
  Document.Clear();
  Document.LoadFromXml(Arquivo);

  TZUZeXmlNode element = Document.Root();
  if (OneOf(element.Name(), "mdfeProc", "MDFeProc")) {
    ReadProtocol(element.Find("protMDFe"), "MDFe", MDFe->procMDFe);
    element = element.Find("MDFe");
  }
  // A wrapper without an `MDFe` child ends here without an error, with at most the protocol read.
  // A manifest element without `infMDFe` throws instead.
  if (element) ReadManifest(element, *MDFe);
}

}  // namespace zarvo::mdfe
