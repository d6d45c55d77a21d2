/*
 * Builds a manifest's XML, wrapped together with its protocol once it has a protocol number.
 * `GerarXml` resets the alerts and computes the access key, and `WriteManifest` then writes the
 * groups, the supplement and the signature in that order. Writing also changes `MDFe`: the Id,
 * check digit and code taken from the key are stored back in it.
 */
#include "base/text.h"
#include "dfe/validation/ZUZeDFeUtil.h"
#include "mdfe/xml/ZUZeMDFe.XmlWriter.h"
#include "mdfe/xml/manifest_binder.h"

namespace zarvo::mdfe {

void TMDFeXmlWriter::GerarXml() {
  ListaDeAlertas.clear();
  VersaoDF = DblToVersaoMDFe(MDFe.infMDFe.versao);
  const std::string key = ComputeKey();

  if (MDFe.procMDFe.nProt.empty()) return WriteManifest(Start("MDFe", kNamespaceMDFe), key);

  const TZUZeXmlNode wrapper = Start("mdfeProc", kNamespaceMDFe);
  wrapper.SetAttribute("versao", MDFe.infMDFe.versao.ToString());
  WriteManifest(wrapper.AddChild("MDFe", kNamespaceMDFe), key);
  xml::WriteProtocol(wrapper, "MDFe", MDFe.infMDFe.versao.ToString(), MDFe.procMDFe,
                     XmlDateTime(MDFe.procMDFe.dhRecbto, MDFe.Ide.cUF));
}

void TMDFeXmlWriter::WriteSupplement(TZUZeXmlNode document) {
  ManifestBinder x(*this, document);
  if (const auto group = x.Group("infMDFeSupl", !MDFe.infMDFeSupl.qrCodMDFe.empty())) {
    // The delimiters are markup and must not be escaped, or they would arrive as part of the QR
    // code's text.
    std::string section = "<![CDATA[" + MDFe.infMDFeSupl.qrCodMDFe + "]]>";
    x.Verbatim("#318", "qrCodMDFe", section, tcStr, {50, 1000}, kRequired, "Texto do QR-Code para consulta");
  }
}

std::string TMDFeXmlWriter::ObterNomeArquivo() const { return KeyCharacters(MDFe.infMDFe.Id) + "-MDFe.xml"; }

std::string TMDFeXmlWriter::ComputeKey() const {
  const TIde& ide = MDFe.Ide;
  // The key comes from the manifest's data and not from the stored Id, so changing the series,
  // number or issue date gives another Id at the next writing.
  return GerarChaveAcesso(ide.cUF, ide.dhEmi, MDFe.emit.CNPJCPF, ide.serie, ide.nMDF, StrToInt(TpEmisToStr(ide.tpEmis)),
                          ide.cMDF, StrToInt(ide.modelo));
}

void TMDFeXmlWriter::WriteManifest(TZUZeXmlNode element, const std::string& key) {
  const std::string id = "MDFe" + key;
  // Has to come before the next assignment: `key_changed` compares the new Id with the one that
  // the manifest still holds.
  const auto proof = xml::ChooseCsrtProof(MDFe.infRespTec, IdCSRT, CSRT, key, /*key_changed=*/id != MDFe.infMDFe.Id);
  MDFe.infMDFe.Id = id;
  // Stored before binding, so that `ide` is bound with the values contained in the key.
  MDFe.Ide.cDV = ExtrairDigitoChaveAcesso(key);
  MDFe.Ide.cMDF = ExtrairCodigoChaveAcesso(key);

  ManifestBinder x(*this, element);
  if (const auto group = x.Group("infMDFe")) {
    x.Element().SetAttribute("Id", id);
    x.Element().SetAttribute("versao", MDFe.infMDFe.versao.ToString());
    Bind(x, MDFe, proof);
  }
  WriteSupplement(element);
  if (xml::WritesSignature(Opcoes.GerarTagAssinatura, MDFe.signature)) {
    // The signature refers to `infMDFe` by its Id, so the URI must follow the newly computed one.
    MDFe.signature.URI = "#" + id;
    GerarSignature(element, MDFe.signature);
  }
}

}  // namespace zarvo::mdfe
