/*
 * Ties a note's model to the readers, writers, rules and printer that work on it, for one note and
 * for the component's list. A new note takes its defaults from the owner's settings, and reading
 * XML starts again from such a note. Import from INI or JSON fills the model and then generates
 * the XML, so that both agree. Printing first obtains the printer, then reduces the protocols to
 * the note's own, and only then hands over.
 */
#include "nfe/services/notes.h"

#include <fmt/core.h>

#include "nfe/ZUZeDFeDANFeReport.h"
#include "nfe/ZUZeNFe.h"
#include "nfe/ini/ZUZeNFe.IniReader.h"
#include "nfe/ini/ZUZeNFe.IniWriter.h"
#include "nfe/json/ZUZeNFe.JSONReader.h"
#include "nfe/json/ZUZeNFe.JSONWriter.h"
#include "nfe/rules/ZUZeNFe.ValidarRegrasdeNegocio.h"
#include "nfe/xml/ZUZeNFe.XmlReader.h"
#include "nfe/xml/ZUZeNFe.XmlWriter.h"
#include "platform/files.h"

namespace zarvo::nfe {

NotaFiscal::NotaFiscal(TZUZeNFe& owner) : Document(owner), owner_(owner) {
  // The settings are copied once: a later change of the configuration does not reach a note that
  // already exists, until Read builds its model anew.
  const TConfiguracoesNFe& settings = owner.Configuracoes;
  NFe.infNFe.Versao = owner.ConfiguredVersion();
  NFe.Ide.modelo = settings.Geral.ModeloDFCodigo();
  NFe.Ide.tpAmb = settings.WebServices.Ambiente;
  NFe.Ide.tpEmis = settings.Geral.FormaEmissao;
  NFe.Ide.tpNF = tnSaida;
  NFe.Ide.indPag = ipVista;
  NFe.Ide.verProc = "ZUZeNFe";
  // Without a linked printer the field keeps the model's own default.
  if (const TZUZeDFeDANFeReport* printer = owner.DANFE()) NFe.Ide.tpImp = printer->TipoDANFE();

  NFe.Emit.EnderEmit.xPais = NFe.Dest.EnderDest.xPais = "BRASIL";
  NFe.Emit.EnderEmit.cPais = NFe.Dest.EnderDest.cPais = kBrazil;
  NFe.Emit.EnderEmit.nro = "SEM NUMERO";
}

DocumentSummary NotaFiscal::Summary() const {
  const TIde& ide = NFe.Ide;
  DocumentSummary summary{.Id = NFe.infNFe.ID,
                          .version = NFe.infNFe.Versao,
                          .root = "NFe",
                          .model = ide.modelo,
                          .number = ide.nNF,
                          .cUF = ide.cUF,
                          .tpAmb = ide.tpAmb,
                          .tpEmis = ide.tpEmis,
                          .dhEmi = ide.dEmi,
                          .CNPJCPF = NFe.Emit.CNPJCPF,
                          .IE = NFe.Emit.IE};
  // A model code that is not known leaves the folder at its default instead of failing the
  // summary.
  if (const auto model = StrToModeloDF.Find(std::to_string(ide.modelo))) summary.folder = ModeloDFToPrefixo(*model);
  return summary;
}

// The validator gets the environment, emission type and state from the configuration, not from the
// note, which lets the rules compare the two.
bool NotaFiscal::ValidarRegrasdeNegocios() {
  const TConfiguracoesNFe& settings = owner_.Configuracoes;
  TNFeValidarRegras validator(NFe);
  validator.VersaoDF = settings.Geral.VersaoDF;
  validator.Ambiente = settings.WebServices.Ambiente;
  validator.tpEmis = settings.Geral.FormaEmissaoCodigo();
  validator.CodigoUF = settings.WebServices.UFCodigo();
  validator.UF = settings.WebServices.UF();
  // The moment is taken once and passed in, so all rules on time in this run measure against the
  // same one.
  const bool valid = validator.Validar(DataHoraTimeZoneModoDeteccao(owner_));
  ErroRegrasdeNegocios = validator.Erros;
  return valid;
}

// The options are taken from the settings at each writing, so a changed setting shows in the next
// XML generated.
Document::Generated NotaFiscal::Write() {
  const TGeralConfNFe& settings = owner_.Configuracoes.Geral;
  TNFeXmlWriter writer(NFe);
  writer.Opcoes.CamposFatObrigatorios = settings.CamposFatObrigatorios;
  writer.Opcoes.ForcarGerarTagRejeicao938 = settings.ForcarGerarTagRejeicao938;
  writer.Opcoes.ForcarGerarTagRejeicao906 = settings.ForcarGerarTagRejeicao906;
  return Run(writer);
}

// Replaces the whole model: changes made to the note in memory are lost, and the reader starts
// from the defaults that the constructor sets.
void NotaFiscal::Read(const std::string& xml) {
  // The reader adds to the model's lists: the note is what the text holds, and nothing that the model held before.
  NFe = NotaFiscal(owner_).NFe;
  TNFeXmlReader reader(NFe);
  reader.Arquivo = xml;
  reader.LerXml();
}

// The result is true whenever the method returns; a failure can only show as an exception. The
// layout passed to the reader is the configured one, not the note's.
bool NotaFiscal::LerArqIni(std::string_view text_or_path) {
  ReadIni(TNFeIniReader(NFe), owner_.Configuracoes.Geral.VersaoDF, text_or_path);
  GerarXML();
  return true;
}

std::string NotaFiscal::GerarIni() { return WriteIni(TNFeIniWriter(NFe)); }

bool NotaFiscal::GravarTXT(std::string_view NomeArquivo, std::string_view PathArquivo) {
  NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return owner_.Gravar(platform::WithExtension(NomeArq, ".txt"), {});
}

bool NotaFiscal::LerJSON(std::string_view text_or_path) {
  TNFeJSONReader(NFe).LerJSON(text_or_path);
  // Without this the note's XML would still be that of the data held before the import.
  GerarXML();
  return true;
}

std::string NotaFiscal::GerarJSON() { return TNFeJSONWriter(NFe).GerarJSON(); }

// False for any model but the NFC-e, which alone carries a supplement. The note has to be signed
// before this, because the QR code can include the signature's digest.
bool NotaFiscal::AddSupplement() {
  if (StrToModeloDF(std::to_string(NFe.Ide.modelo)) != moNFCe) return false;
  NFe.infNFeSupl.qrCode = owner_.GetURLQRCode(NFe);
  // In older layouts only the QR code is set, and urlChave is left as it was.
  if (NFe.infNFe.Versao >= kLayout400) {
    NFe.infNFeSupl.urlChave = owner_.GetURLConsultaNFCe(NFe.Ide.cUF, NFe.Ide.tpAmb, NFe.infNFe.Versao);
  }
  return true;
}

std::vector<std::string> NotaFiscal::WriteSupplement(TZUZeXmlNode document) {
  return WriteSupplementBy(TNFeXmlWriter(NFe), document);
}

// Goes by the note's own layout, so a note loaded in an older one is not measured against the
// configured layout's schema.
std::string NotaFiscal::SchemaFile() const { return owner_.GerarNomeArqSchema(LayNfeAutorizacao, NFe.infNFe.Versao); }

TZUZeDFeDANFeReport& NotaFiscal::RequirePrinter() const {
  if (!owner_.DANFE())
    throw EZUZeNFeException(fmt::format("Componente DA{} não associado.", owner_.GetNomeModeloDFe()));
  return *owner_.DANFE();
}

void NotaFiscal::Imprimir() {
  // Obtained before the protocols are touched, so that a missing printer raises and leaves the
  // note as it was. Both ImprimirPDF methods keep this order.
  TZUZeDFeDANFeReport& printer = RequirePrinter();
  KeepOnlyItsOwnProtocol();
  printer.ImprimirDANFE(&NFe);
}

void NotaFiscal::ImprimirPDF() {
  TZUZeDFeDANFeReport& printer = RequirePrinter();
  KeepOnlyItsOwnProtocol();
  // Tells the printer the note's position among the owner's notes; the overload that fills a
  // stream does not set it.
  printer.SetIndexImpressaoIndividual(static_cast<int>(owner_.NotasFiscais.IndexOf(*this)));
  printer.ImprimirDANFEPDF(&NFe);
}

void NotaFiscal::ImprimirPDF(std::string& stream) {
  TZUZeDFeDANFeReport& printer = RequirePrinter();
  // Cleared only after the printer is found: when none is linked, the caller's content survives
  // the exception.
  stream.clear();
  KeepOnlyItsOwnProtocol();
  printer.ImprimirDANFEPDF(stream, &NFe);
}

TNotasFiscais::TNotasFiscais(TZUZeNFe& owner) : Collection(owner) {}

bool TNotasFiscais::LoadFromJSON(std::string_view text_or_path) {
  AddFilled([&](NotaFiscal& note) { note.LerJSON(text_or_path); });
  return true;
}

std::string TNotasFiscais::GerarJSON() const { return Empty() ? std::string() : (*this)[0].GerarJSON(); }

// Every print method of the list passes through here, so none can reach the printer before the
// protocols are reduced.
TZUZeDFeDANFeReport& TNotasFiscais::PrinterOfAll() {
  TZUZeDFeDANFeReport& printer = Owner().RequireDANFE();
  KeepOnlyOwnProtocols();
  return printer;
}

// Unlike the calls for a single note, these pass no model to the printer.
void TNotasFiscais::Imprimir() { PrinterOfAll().ImprimirDANFE(); }
void TNotasFiscais::ImprimirCancelado() { PrinterOfAll().ImprimirDANFECancelado(); }
void TNotasFiscais::ImprimirResumido() { PrinterOfAll().ImprimirDANFEResumido(); }
void TNotasFiscais::ImprimirPDF() { PrinterOfAll().ImprimirDANFEPDF(); }
void TNotasFiscais::ImprimirPDF(std::string& stream) { PrinterOfAll().ImprimirDANFEPDF(stream); }
void TNotasFiscais::ImprimirResumidoPDF() { PrinterOfAll().ImprimirDANFEResumidoPDF(); }
void TNotasFiscais::ImprimirResumidoPDF(std::string& stream) { PrinterOfAll().ImprimirDANFEResumidoPDF(stream); }

}  // namespace zarvo::nfe
