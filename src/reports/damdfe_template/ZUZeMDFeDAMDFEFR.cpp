/*
 * Prints manifests and events through a report template. A preparation loads the template, fills
 * data_ and variables_, lays out the pages and stores them in prepared_, from which the printing
 * methods deliver to paper, file or stream. That order is binding: LoadTemplate replaces
 * variables_ as a whole, so values set before it are lost. While pages are laid out, the template
 * calls back for data, values and the QR code, and the answers depend on manifest_. That pointer
 * does not own its manifest, which must outlive its use here.
 */
#include "reports/damdfe_template/ZUZeMDFeDAMDFEFR.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "mdfe/ZUZeMDFe.h"
#include "platform/files.h"
#include "reports/engine/ZUZeDFeReportFortes.h"
#include "reports/forms/manifest_texts.h"

namespace zarvo::reports {
namespace {

using namespace damdfe_template;
using mdfe::TInfEventoCollectionItem;

constexpr const char* kSubject = "Manifesto de Documento Eletrônico";
constexpr const char* kEventSubject = "Manifesto de Documento Eletrônico - Evento";
/// The code element that gets the manifest's QR code.
constexpr std::string_view kQrCodeObject = "ImgQrCode";

/// What names an event's file: its identifier, or what it would be.
std::string EventIdentifier(const mdfe::TInfEvento& event) {
  // An event without an identifier gets one from its type, the key and the sequence in at least
  // two digits, so sequence 1 ends in "01".
  if (!event.Id.empty()) return event.Id;
  return fmt::format("{}{}{:02}", event.TipoEvento(), KeyCharacters(event.chDFe), event.nSeqEvento);
}

}  // namespace

// Turns a missing component into an exception, so callers can use the reference without a test.
// PrepareReport does not come here when it is given a manifest.
mdfe::TZUZeMDFe& TZUZeMDFeDAMDFEFR::Source() const {
  if (ZUZeMDFe() == nullptr) throw EZUZeMDFeDAMDFEFR("Propriedade ZUZeMDFe não assinalada.");
  return *ZUZeMDFe();
}

// Answers the template during layout, through the `value` binding. An empty optional means that
// the name is not one of these, which differs from an empty text: "SITUACAO" without a manifest is
// known, but blank.
std::optional<Value> TZUZeMDFeDAMDFEFR::frxReportGetValue(std::string_view VarName) const {
  if (VarName == "CANCELADO")
    return manifest_ == nullptr ? Cancelada : ShowsCancelled(*manifest_, Cancelada, Encerrado);
  if (VarName == "ENCERRADO") return Encerrado;
  if (VarName == "PREVISAO") return false;
  if (VarName == "SITUACAO") return manifest_ == nullptr ? "" : ManifestSituation(*manifest_, Cancelada, Encerrado);
  return std::nullopt;
}

void TZUZeMDFeDAMDFEFR::CarregaDados(const TMDFe& manifest) {
  // The qualification is needed: inside the class the plain name finds this member and hides the
  // free function.
  damdfe_template::CarregaDados(data_, manifest, *this);
  variables_["MUNDESCARGA"] = ExibirMunicipioDescarregamento;
}

void TZUZeMDFeDAMDFEFR::CarregaDadosEventos() {
  // Set only when the load reports true; otherwise the variable keeps what the template declared.
  // An earlier print leaves no trace, as LoadTemplate renews the variables.
  if (damdfe_template::CarregaDadosEventos(data_, Source().EventoMDFe)) variables_["HOMOLOGACAO"] = true;
}

// `word` names the kind of report in the messages. Throws on a blank setting and on a path to a
// file that does not exist, in both cases before variables_ is touched.
ReportTemplate TZUZeMDFeDAMDFEFR::LoadTemplate(const std::string& setting, std::string_view word) {
  if (IsBlank(setting))
    throw EZUZeMDFeDAMDFEFR(fmt::format("Caminho do arquivo de impressão do {} não assinalado.", word));
  std::optional<ReportTemplate> report;
  // The last four characters decide: "evento.Fr3" is taken as a path, while a setting with another
  // ending is parsed as the template's text.
  if (UpperCase(Right(setting, 4)) == ".FR3") {
    if (!platform::FileExists(setting)) {
      throw EZUZeMDFeDAMDFEFR(fmt::format("Caminho do arquivo de impressão do {} \"{}\" inválido.", word, setting));
    }
    report = ReportTemplate::Load(setting);
  } else {
    report = ReportTemplate::Parse(setting, "modelo do " + std::string(word) + " em texto");
  }
  // Must come before the data are loaded, because the loading methods add their own variables to
  // this map.
  variables_ = report->DeclaredVariables();
  return std::move(*report);
}

std::vector<Page> TZUZeMDFeDAMDFEFR::LayOutPages(const ReportTemplate& report) {
  Sheet sheet = report.PageSetUp();
  // The printer's margins replace those of the template where they are set.
  Insets& margins = sheet.margins;
  // Each pair joins a pointer into the local sheet with the printer's value, so the assignment
  // below changes this sheet and not the template.
  for (auto [mine, given] : {std::pair{&margins.top, MargemSuperior}, std::pair{&margins.bottom, MargemInferior},
                             std::pair{&margins.left, MargemEsquerda}, std::pair{&margins.right, MargemDireita}}) {
    // Zero or less means not set: with 8 for the left margin and 0 for the top, the left becomes 8
    // and the top stays the template's.
    if (given > 0) *mine = given;
  }
  // The callbacks read data_ and manifest_ when they are called, so both must be in place before
  // the layout starts.
  const Bindings bindings{.data_set = [this](std::string_view name) { return data_.Find(name); },
                          .value = [this](std::string_view name) { return frxReportGetValue(name); },
                          .qr_code =
                              [this](std::string_view name) {
                                // Other code elements, and a report without a manifest, get an
                                // empty text.
                                return name == kQrCodeObject && manifest_ != nullptr
                                           ? Trim(manifest_->infMDFeSupl.qrCodMDFe)
                                           : std::string();
                              },
                          .variables = variables_};
  return report.LayOut(bindings, sheet);
}

// One text serves as title, subject and keywords; `name` is the job's own name and is kept apart
// from them.
Document TZUZeMDFeDAMDFEFR::Job(std::string name, std::string subject, std::vector<Page> pages) const {
  return {std::move(name),
          {.title = subject,
           .subject = subject,
           .keywords = subject,
           .author = Sistema,
           .creator = Sistema,
           .producer = Sistema},
          std::move(pages)};
}

bool TZUZeMDFeDAMDFEFR::PrepareReport(const TMDFe* AMDFe) {
  // Dropped first, so that a throw further down cannot leave the pages of an earlier print to be
  // taken for this one's.
  prepared_.reset();
  const ReportTemplate report = LoadTemplate(FastFile, "DAMDFe");
  std::vector<Page> pages;
  const auto prepare = [&](const TMDFe& manifest) {
    // Set before the layout, which asks for this manifest's situation and QR code. After a run
    // over several manifests it points to the last.
    manifest_ = &manifest;
    CarregaDados(manifest);
    std::vector<Page> more = LayOutPages(report);
    // Pages of 2 and then 1 make a job of 3, under one template read once.
    pages.insert(pages.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  };
  if (AMDFe != nullptr) {
    prepare(*AMDFe);
  } else {
    for (const mdfe::TManifesto& item : Source().Manifestos) prepare(item.MDFe);
  }
  if (pages.empty()) return false;
  // The name comes from NomeDocumento, then from the template's title, then is "DAMDFE".
  std::string name = Trim(NomeDocumento());
  if (name.empty()) name = report.Title().empty() ? "DAMDFE" : report.Title();
  prepared_ = Job(std::move(name), kSubject, std::move(pages));
  return true;
}

// Returns true whenever it does not throw, even without events, so a caller that needs an event
// must test for it.
bool TZUZeMDFeDAMDFEFR::PrepareReportEvento() {
  prepared_.reset();
  const ReportTemplate report = LoadTemplate(FastFileEvento, "EVENTO");
  const mdfe::TZUZeMDFe& component = Source();
  CarregaDadosEventos();
  const auto& events = component.EventoMDFe.Evento;
  // The first event decides which manifest goes with the whole report. The test for empty protects
  // front(); a null result means that the report goes on without a manifest.
  const mdfe::TManifesto* own = events.empty() ? nullptr : component.Manifestos.Find(events.front().InfEvento.chDFe);
  manifest_ = own != nullptr ? &own->MDFe : nullptr;
  if (manifest_ != nullptr) {
    CarregaDados(*manifest_);
  } else {
    LimpaDados();
  }
  // The event report keeps its own name: `NomeDocumento` names its file only.
  prepared_ = Job(report.Title().empty() ? "Evento" : report.Title(), kEventSubject, LayOutPages(report));
  return true;
}

std::string TZUZeMDFeDAMDFEFR::FileName(const std::string& identifier, const char* suffix) const {
  return DefinirNomeArquivo(PathPDF(), KeyCharacters(identifier) + suffix, NomeDocumento());
}

void TZUZeMDFeDAMDFEFR::ImprimirDAMDFe(const TMDFe* AMDFe) {
  // prepared_ may be dereferenced because PrepareReport returns true only after filling it.
  if (PrepareReport(AMDFe)) Deliver(*prepared_, *this, ToPaper{});
}

// Each manifest is prepared and delivered on its own, so the template is loaded again for each,
// and prepared_ ends with the last one alone.
void TZUZeMDFeDAMDFEFR::ImprimirDAMDFePDF(const TMDFe* AMDFe) {
  // Cleared first, so the name of an earlier file does not remain when nothing is written.
  pdf_file_.clear();
  const auto save = [this](const TMDFe& manifest) {
    if (!PrepareReport(&manifest)) return;
    pdf_file_ = Deliver(*prepared_, *this, ToFile{FileName(manifest.infMDFe.Id, "-mdfe.pdf")});
  };
  if (AMDFe != nullptr) {
    save(*AMDFe);
  } else {
    for (const mdfe::TManifesto& item : Source().Manifestos) save(item.MDFe);
  }
}

void TZUZeMDFeDAMDFEFR::ImprimirDAMDFePDF(std::string& stream, const TMDFe* AMDFe) {
  if (PrepareReport(AMDFe)) Deliver(*prepared_, *this, ToStream{stream});
}

void TZUZeMDFeDAMDFEFR::ImprimirEVENTO(const TMDFe*) {
  if (PrepareReportEvento()) Deliver(*prepared_, *this, ToPaper{});
}

void TZUZeMDFeDAMDFEFR::ImprimirEVENTOPDF(const TMDFe*) {
  pdf_file_.clear();
  if (!PrepareReportEvento()) return;
  const auto& events = Source().EventoMDFe.Evento;
  // Without events there is no identifier for the file, which is accepted as long as NomeDocumento
  // is set. The test comes after the preparation, so prepared_ is already filled when it throws.
  if (events.empty() && IsBlank(NomeDocumento())) throw EZUZeMDFeDAMDFEFR("Evento não foi assinalado.");
  const std::string identifier = events.empty() ? std::string() : EventIdentifier(events.front().InfEvento);
  pdf_file_ = Deliver(*prepared_, *this, ToFile{FileName(identifier, "-procEventoMDFe.pdf")});
}

void TZUZeMDFeDAMDFEFR::ImprimirEVENTOPDF(std::string& stream, const TMDFe*) {
  if (PrepareReportEvento()) Deliver(*prepared_, *this, ToStream{stream});
}

}  // namespace zarvo::reports
