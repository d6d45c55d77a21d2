/*
 * Prints manifests and their events to paper, to files or to a stream. Each operation picks its
 * manifests or events, has them laid out into pages, wraps those in a document with title and
 * keywords, and delivers that to its target. A null manifest means those of the linked component,
 * while events are taken from the component in either case. The file operations share `pdf_file_`,
 * which they clear and then fill; the others leave it alone.
 */
#include "reports/damdfe/ZUZeMDFeDAMDFeRLClass.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "mdfe/ZUZeMDFe.h"
#include "reports/damdfe/forms.h"
#include "reports/damdfe/texts.h"
#include "reports/engine/ZUZeDFeReportFortes.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports {
namespace {

using namespace damdfe;

// `pages` may be empty, which gives a job with its title and keywords to which pages are appended
// later.
Document Damdfe(const TMDFe& manifest, std::vector<Page> pages) {
  const std::string number = DocumentNumberText(manifest.Ide.nMDF);
  return {"Manifesto Eletrônico de Documentos Fiscais - MDF-e",
          {.title = "DAMDFe - MDFe nº " + number,
           .keywords = fmt::format("Número:{}; Data de emissão: {}; CNPJ: {}", number, DateText(manifest.Ide.dhEmi),
                                   manifest.emit.CNPJCPF)},
          std::move(pages)};
}

// The title and the keywords' number and date come from the authority's answer, the CNPJ from the
// event as it was sent. `manifest` may be null.
Document EventReport(const TInfEventoCollectionItem& event, const TMDFe* manifest, const TZUZeMDFeDAMDFeRL& printer) {
  const TRetInfEvento& answer = event.RetInfEvento;
  return {"Evento: " + DocumentNumberText(event.InfEvento.nSeqEvento),
          {.title = "DAMDFe EVENTO - MDFe " + answer.chDFe,
           .keywords = fmt::format("Número: {}; Data de emissão: {}; CNPJ: {}", DocumentNumberText(answer.nSeqEvento),
                                   DateText(answer.dhRegEvento), event.InfEvento.CNPJCPF)},
          LayOutEvent(event, manifest, printer, SheetFor(kA4, printer))};
}

/// Null when the component does not hold the event's manifest.
const TMDFe* ManifestOf(const TInfEventoCollectionItem& event, const TZUZeMDFe& component) {
  // The result points into the component's list and is good only while that list is unchanged.
  const TManifesto* item = component.Manifestos.Find(event.InfEvento.chDFe);
  return item != nullptr ? &item->MDFe : nullptr;
}

}  // namespace

// Called only where the component is needed, so a manifest passed by the caller can be printed
// without one.
TZUZeMDFe& TZUZeMDFeDAMDFeRL::Source() const {
  if (ZUZeMDFe() == nullptr) throw EZUZeMDFeException("Componente ZUZeMDFe não associado ao DAMDFe");
  return *ZUZeMDFe();
}

// The suffix keeps the file of an event apart from that of a manifest.
std::string TZUZeMDFeDAMDFeRL::FileName(const std::string& identifier, const char* suffix) const {
  return DefinirNomeArquivo(PathPDF(), KeyCharacters(identifier) + suffix, NomeDocumento());
}

void TZUZeMDFeDAMDFeRL::ImprimirDAMDFe(const TMDFe* AMDFe) {
  Document job;
  const auto add = [&](const TMDFe& manifest) {
    // The first manifest lends the whole job its title and keywords. With numbers 7, 8 and 9, the
    // document is named after 7.
    if (job.pages.empty()) job = Damdfe(manifest, {});
    job.Append(LayOutDamdfe(manifest, *this, SheetFor(kA4, *this)));
  };
  if (AMDFe != nullptr) {
    add(*AMDFe);
  } else {
    for (const TManifesto& item : Source().Manifestos) add(item.MDFe);
  }
  // With no manifests there are no pages, and nothing is sent to the printer.
  if (!job.pages.empty()) Deliver(job, *this, ToPaper{});
}

void TZUZeMDFeDAMDFeRL::ImprimirDAMDFePDF(const TMDFe* AMDFe) {
  const auto save = [this](const TMDFe& manifest) {
    return Deliver(Damdfe(manifest, LayOutDamdfe(manifest, *this, SheetFor(kA4, *this))), *this,
                   ToFile{FileName(manifest.infMDFe.Id, "-mdfe.pdf")});
  };
  // Cleared first, so that an empty list does not leave the name from an earlier call.
  pdf_file_.clear();
  if (AMDFe != nullptr) {
    pdf_file_ = save(*AMDFe);
  } else {
    for (const TManifesto& item : Source().Manifestos) pdf_file_ = save(item.MDFe);
  }
}

void TZUZeMDFeDAMDFeRL::ImprimirDAMDFePDF(std::string& stream, const TMDFe* AMDFe) {
  if (AMDFe == nullptr) {
    const TManifestos& manifests = Source().Manifestos;
    // Leaves before the stream is cleared, so with no manifests the caller keeps what it held.
    if (manifests.Empty()) return;
    // Only the last manifest would remain in the stream, so the others are not laid out at all.
    AMDFe = &manifests[manifests.Count() - 1].MDFe;
  }
  // Needed for the replacement, as the event version below adds to its stream through the same
  // target.
  stream.clear();
  Deliver(Damdfe(*AMDFe, LayOutDamdfe(*AMDFe, *this, SheetFor(kA4, *this))), *this, ToStream{stream});
}

void TZUZeMDFeDAMDFeRL::ImprimirEVENTO(const TMDFe* AMDFe) {
  const TZUZeMDFe& component = Source();
  for (const TInfEventoCollectionItem& event : component.EventoMDFe.Evento) {
    Deliver(EventReport(event, AMDFe != nullptr ? AMDFe : ManifestOf(event, component), *this), *this, ToPaper{});
  }
}

void TZUZeMDFeDAMDFeRL::ImprimirEVENTOPDF(const TMDFe* AMDFe) {
  // Comes before the clearing, so a missing component raises with the earlier names still in
  // place.
  const TZUZeMDFe& component = Source();
  pdf_file_.clear();
  for (const TInfEventoCollectionItem& event : component.EventoMDFe.Evento) {
    const TMDFe* manifest = AMDFe != nullptr ? AMDFe : ManifestOf(event, component);
    const std::string file = Deliver(EventReport(event, manifest, *this), *this,
                                     ToFile{FileName(event.InfEvento.Id, "-procEventoMDFe.pdf")});
    // The break goes between names and not after the last: two files give "a.pdf\r\nb.pdf".
    pdf_file_ += pdf_file_.empty() ? file : "\r\n" + file;
  }
}

void TZUZeMDFeDAMDFeRL::ImprimirEVENTOPDF(std::string& stream, const TMDFe* AMDFe) {
  const TZUZeMDFe& component = Source();
  const auto& events = component.EventoMDFe.Evento;
  const auto write = [&](const TInfEventoCollectionItem& event, const TMDFe* manifest) {
    Deliver(EventReport(event, manifest, *this), *this, ToStream{stream});
  };
  if (AMDFe == nullptr && !component.Manifestos.Empty()) {
    for (const TInfEventoCollectionItem& event : events) write(event, ManifestOf(event, component));
    return;
  }
  // Both keys are reduced to their characters before they are compared, so a difference in form
  // does not hide a match. `AMDFe` is still null here when the component has no manifests, and
  // then nothing matches.
  const auto own = std::ranges::find_if(events, [AMDFe](const TInfEventoCollectionItem& event) {
    return AMDFe != nullptr && KeyCharacters(event.InfEvento.chDFe) == KeyOf(*AMDFe);
  });
  if (own != events.end()) {
    write(*own, AMDFe);
  } else if (!events.empty()) {
    // This event belongs to another manifest or to none that is known, so it is reported without
    // one.
    write(events.front(), nullptr);
  }
}

}  // namespace zarvo::reports
