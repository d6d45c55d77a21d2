/*
 * Keeps one CT-e as a model that can be filled, checked, written and printed, and prints a whole
 * collection of them. A new document takes its defaults from the owner's settings; Read or
 * LerArqIni then loads content into the same CTe that Write, Summary and the printer calls work
 * from. Data also flows back: reading an INI can change the owner's configured model, from which
 * later documents start.
 */
#include "cte/services/documents.h"

#include <fmt/core.h>

#include "cte/ZUZeCTe.h"
#include "cte/ZUZeCTeDACTEClass.h"
#include "cte/ini/ZUZeCTe.IniReader.h"
#include "cte/ini/ZUZeCTe.IniWriter.h"
#include "cte/xml/ZUZeCTe.XmlReader.h"
#include "cte/xml/ZUZeCTe.XmlWriter.h"
#include "cte/xml/proc_wrapper.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"

namespace zarvo::cte {
namespace {

/// Whether the `Id` spells the document's fields; its check digit is not looked at.
bool KeyMatches(const TCTe& cte) {
  const TIde& ide = cte.ide;
  // The widths add up to 2+4+14+2+3+9+1+8 = 43, the length taken from the Id after its
  // three-letter prefix; the 44th digit is the check digit. They are minimum widths, so a series
  // of 1000 makes the text longer and it can no longer match.
  const std::string fields = fmt::format("{:02}{}{}{:02}{:03}{:09}{}{:08}", ide.cUF, FormatDateTime("yymm", ide.dhEmi),
                                         PadLeft(CNPJCPFCharacters(cte.emit.CNPJ), 14, '0'), ide.modelo, ide.serie,
                                         ide.nCT, TpEmisToStr(ide.tpEmis), ide.cCT);
  return Mid(cte.infCTe.Id, 3, 43) == fields;
}

std::string Rejections(const TCTe& cte, const TWebServicesConf& settings) {
  constexpr int kLastSeries = 889;
  std::string lines;
  // Every check runs, so one pass collects all the broken rules, and an empty text means that none
  // was broken.
  const auto reject = [&](bool broken, std::string_view line) {
    if (broken) lines.append(line).append("\r\n");
  };
  reject(!KeyMatches(cte),
         "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes");
  reject(!ValidarCodigoDFe(cte.ide.cCT, cte.ide.nCT), "897-Rejeição: Código numérico em formato inválido ");
  reject(cte.ide.tpAmb != settings.Ambiente,
         "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente do CT-e difere do "
         "ambiente do Web Service)");
  reject(cte.ide.serie > kLastSeries, "503-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)");
  // A municipality code begins with its state's two digits: 3550308 gives 35, which must equal the
  // configured state's code.
  reject(Left(std::to_string(cte.emit.enderEmit.cMun), 2) != std::to_string(settings.UFCodigo()),
         "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora");
  return lines;
}

}  // namespace

Conhecimento::Conhecimento(TZUZeCTe& owner) : Document(owner), owner_(owner) {
  const TConfiguracoesCTe& settings = owner.Configuracoes;
  CTe.infCTe.versao = owner.ConfiguredVersion();
  CTe.ide.modelo = settings.Geral.ModeloDFCodigo();
  CTe.ide.tpAmb = settings.WebServices.Ambiente;
  CTe.ide.tpEmis = settings.Geral.FormaEmissao;
  CTe.ide.verProc = "ZUZeCTe";
  CTe.infCTeNorm.infCteSub.indAlteraToma = tiNao;
  if (const TZUZeCTeDACTEClass* printer = owner.DACTE()) CTe.ide.tpImp = printer->TipoDACTE;
}

DocumentSummary Conhecimento::Summary() const {
  const TIde& ide = CTe.ide;
  return {.Id = CTe.infCTe.Id,
          .version = CTe.infCTe.versao,
          .root = WrappedKindOf(FormOf(CTe)).document,
          .model = ide.modelo,
          .number = ide.nCT,
          .cUF = ide.cUF,
          .tpAmb = ide.tpAmb,
          .tpEmis = ide.tpEmis,
          .dhEmi = ide.dhEmi,
          .CNPJCPF = CTe.emit.CNPJ,
          .IE = CTe.emit.IE};
}

bool Conhecimento::ValidarRegrasdeNegocios() {
  const std::string lines = Rejections(CTe, owner_.Configuracoes.WebServices);
  // Replaced on each call, so a document that now passes loses the lines of an earlier failure.
  ErroRegrasdeNegocios =
      lines.empty() ? "" : fmt::format("Erro(s) nas Regras de negócios do Conhecimento: {}\r\n{}", CTe.ide.nCT, lines);
  return lines.empty();
}

Document::Generated Conhecimento::Write() {
  TCTeXmlWriter writer(CTe);
  return Run(writer);
}

// Building a temporary document brings back the configured defaults; only its CTe is taken over,
// so NomeArqPDF keeps its value.
void Conhecimento::Read(const std::string& xml) {
  // The reader adds to the model's lists: the document is what the text holds, and nothing that the model held before.
  CTe = Conhecimento(owner_).CTe;
  TCTeXmlReader reader(CTe);
  reader.Arquivo = xml;
  reader.LerXml();
}

bool Conhecimento::LerArqIni(std::string_view text_or_path) {
  TConfiguracoesCTe& settings = owner_.Configuracoes;
  ReadIni(TCTeIniReader(CTe), settings.Geral.VersaoDF, text_or_path);
  // A model number outside these three leaves the owner's setting as it was.
  if (OneOf(CTe.ide.modelo, 57, 64, 67)) settings.Geral.ModeloDF = FormOf(CTe);
  GerarXML();
  return true;
}

std::string Conhecimento::GerarIni() { return WriteIni(TCTeIniWriter(CTe)); }

bool Conhecimento::AddSupplement() {
  CTe.infCTeSupl.qrCodCTe = owner_.GetURLQRCode(CTe);
  return true;
}

std::vector<std::string> Conhecimento::WriteSupplement(TZUZeXmlNode document) {
  return WriteSupplementBy(TCTeXmlWriter(CTe), document);
}

std::string Conhecimento::SchemaFile() const {
  // The layout version is the document's own, which may differ from the configured one after a
  // read.
  return owner_.GerarNomeArqSchema(ReceptionLayout(FormOf(CTe)), CTe.infCTe.versao);
}

bool Conhecimento::ValidatesModal() const {
  const TIde& ide = CTe.ide;
  // The type of CT-e and the model must both qualify. Model 57 does so in any mode, 67 only by
  // road and not for tsTranspValores, and 64 never.
  const bool carries = OneOf(ide.tpCTe, tcNormal, tcSubstituto, tcCTeSimp, tcSubstCTeSimpl);
  const bool has_modal =
      ide.modelo == 57 || (ide.modelo == 67 && ide.modal == mdRodoviario && ide.tpServ != tsTranspValores);
  return carries && has_modal;
}

std::string Conhecimento::ModalSchemaFile(std::string_view modal) const {
  return owner_.ModalSchemaFile(modal, CTe.infCTe.versao);
}

void Conhecimento::Imprimir() {
  TZUZeCTeDACTEClass& printer = owner_.RequireDACTE();
  // The printer is fetched first, so a failure there leaves the protocol data untouched.
  KeepOnlyItsOwnProtocol();
  printer.ImprimirDACTe(&CTe);
}

void Conhecimento::ImprimirPDF() {
  TZUZeCTeDACTEClass& printer = owner_.RequireDACTE();
  KeepOnlyItsOwnProtocol();
  printer.ImprimirDACTePDF(&CTe);
}

void Conhecimento::ImprimirPDF(std::string& stream) {
  TZUZeCTeDACTEClass& printer = owner_.RequireDACTE();
  stream.clear();
  KeepOnlyItsOwnProtocol();
  printer.ImprimirDACTePDF(stream, &CTe);
}

TConhecimentos::TConhecimentos(TZUZeCTe& owner) : Collection(owner) {}

// The collection's print calls pass no document, so the protocols must be put in order before the
// printer is handed out.
TZUZeCTeDACTEClass& TConhecimentos::PrinterOfAll() {
  TZUZeCTeDACTEClass& printer = Owner().RequireDACTE();
  KeepOnlyOwnProtocols();
  return printer;
}

void TConhecimentos::Imprimir() { PrinterOfAll().ImprimirDACTe(); }
void TConhecimentos::ImprimirPDF() { PrinterOfAll().ImprimirDACTePDF(); }
void TConhecimentos::ImprimirPDF(std::string& stream) { PrinterOfAll().ImprimirDACTePDF(stream); }

}  // namespace zarvo::cte
