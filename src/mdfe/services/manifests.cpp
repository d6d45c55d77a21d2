/*
 * Ties one manifest's data to the component that owns it: the settings supply its defaults,
 * separate readers and writers turn it into XML or INI and back, and the linked printer prints it.
 * The base class drives generation and validation and calls the overrides here. The owner is held
 * by reference and must outlive its manifests.
 */
#include "mdfe/services/manifests.h"

#include <fmt/core.h>

#include "base/text.h"
#include "mdfe/ZUZeMDFe.h"
#include "mdfe/ZUZeMDFeDAMDFeClass.h"
#include "mdfe/ini/ZUZeMDFe.IniReader.h"
#include "mdfe/ini/ZUZeMDFe.IniWriter.h"
#include "mdfe/services/business_rules.h"
#include "mdfe/xml/ZUZeMDFe.XmlReader.h"
#include "mdfe/xml/ZUZeMDFe.XmlWriter.h"

namespace zarvo::mdfe {

TManifesto::TManifesto(TZUZeMDFe& owner) : Document(owner), owner_(owner) {
  MDFe.infMDFe.versao = owner.ConfiguredVersion();
  MDFe.Ide.modelo = "58";
  MDFe.Ide.tpAmb = owner.Configuracoes.WebServices.Ambiente;
  MDFe.Ide.tpEmis = owner.Configuracoes.Geral.FormaEmissao;
  MDFe.Ide.verProc = "ZUZeMDFe";
}

DocumentSummary TManifesto::Summary() const {
  // A `modelo` that is not a number is reported as model 0.
  const TIde& ide = MDFe.Ide;
  return {.Id = MDFe.infMDFe.Id,
          .version = MDFe.infMDFe.versao,
          .root = "MDFe",
          .model = StrToIntDef(ide.modelo, 0),
          .number = ide.nMDF,
          .cUF = ide.cUF,
          .tpAmb = ide.tpAmb,
          .tpEmis = ide.tpEmis,
          .dhEmi = ide.dhEmi,
          .CNPJCPF = MDFe.emit.CNPJCPF,
          .IE = MDFe.emit.IE};
}

bool TManifesto::ValidarRegrasdeNegocios() {
  // The message is set on both outcomes, so a manifest that now passes keeps no text from an
  // earlier check.
  const std::string rejections = BrokenRules(MDFe, owner_.Configuracoes);
  ErroRegrasdeNegocios = rejections.empty() ? ""
                                            : fmt::format("Erro(s) nas Regras de negócios do Manifesto: {}\r\n{}",
                                                          MDFe.Ide.nMDF, rejections);
  return rejections.empty();
}

Document::Generated TManifesto::Write() {
  TMDFeXmlWriter writer(MDFe);
  return Run(writer);
}

void TManifesto::Read(const std::string& xml) {
  // The reader adds to the model's lists: the manifest is what the text holds, and nothing that the model held before.
  MDFe = TManifesto(owner_).MDFe;
  // The reader works on a model that again has the configured defaults, so a field it does not set
  // keeps its default and not the value of the previous manifest.
  TMDFeXmlReader reader(&MDFe);
  reader.Arquivo = xml;
  reader.LerXml();
}

bool TManifesto::LerArqIni(std::string_view text_or_path) {
  // The fields must be filled before `GerarXML`, which writes the XML from them.
  ReadIni(TMDFeIniReader(MDFe), owner_.Configuracoes.Geral.VersaoDF, text_or_path);
  GerarXML();
  return true;
}

std::string TManifesto::GerarIni() { return WriteIni(TMDFeIniWriter(MDFe)); }

bool TManifesto::AddSupplement() {
  MDFe.infMDFeSupl.qrCodMDFe = owner_.GetURLQRCode(MDFe);
  return true;
}

std::vector<std::string> TManifesto::WriteSupplement(TZUZeXmlNode document) {
  return WriteSupplementBy(TMDFeXmlWriter(MDFe), document);
}

// Uses the manifest's own version, which may differ from the configured one after reading an XML.
std::string TManifesto::SchemaFile() const { return owner_.GerarNomeArqSchema(LayMDFeRecepcao, MDFe.infMDFe.versao); }

std::string TManifesto::ModalSchemaFile(std::string_view modal) const {
  return owner_.ModalSchemaFile(modal, MDFe.infMDFe.versao);
}

void TManifesto::Imprimir() {
  // The printer is obtained first, so if that raises, the protocols stay untouched.
  TZUZeMDFeDAMDFeClass& printer = owner_.RequireDAMDFE();
  KeepOnlyItsOwnProtocol();
  printer.ImprimirDAMDFe(&MDFe);
}

void TManifesto::ImprimirPDF() {
  TZUZeMDFeDAMDFeClass& printer = owner_.RequireDAMDFE();
  KeepOnlyItsOwnProtocol();
  printer.ImprimirDAMDFePDF(&MDFe);
}

void TManifesto::ImprimirPDF(std::string& stream) {
  TZUZeMDFeDAMDFeClass& printer = owner_.RequireDAMDFE();
  // Cleared only once there is a printer; a failure before this leaves the caller's content in
  // place.
  stream.clear();
  KeepOnlyItsOwnProtocol();
  printer.ImprimirDAMDFePDF(stream, &MDFe);
}

TManifestos::TManifestos(TZUZeMDFe& owner) : Collection(owner) {}

TZUZeMDFeDAMDFeClass& TManifestos::PrinterOfAll() {
  TZUZeMDFeDAMDFeClass& printer = Owner().RequireDAMDFE();
  KeepOnlyOwnProtocols();
  return printer;
}

// Without a manifest as argument, the printer prints the whole collection.
void TManifestos::Imprimir() { PrinterOfAll().ImprimirDAMDFe(); }
void TManifestos::ImprimirPDF() { PrinterOfAll().ImprimirDAMDFePDF(); }
void TManifestos::ImprimirPDF(std::string& stream) { PrinterOfAll().ImprimirDAMDFePDF(stream); }

}  // namespace zarvo::mdfe
