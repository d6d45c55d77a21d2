/*
 * Turns CT-e data, its events and a voiding request into laid-out documents and hands them to a
 * printer, to PDF files or to a stream. Each public operation picks its records from the argument
 * or from the linked component, has a helper build a `Document` of name, metadata and pages, and
 * passes that to `Deliver` with a target that settles where it goes. The file operations also keep
 * the resulting names in `pdf_file_`. `Source` guards the way to the component, so a DACTE for a
 * CT-e given as argument can be made without one.
 */
#include "reports/dacte/ZUZeCTeDACTeRLClass.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "cte/ZUZeCTe.h"
#include "dfe/validation/access_key.h"
#include "reports/dacte/forms.h"
#include "reports/dacte/texts.h"
#include "reports/engine/ZUZeDFeReportFortes.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports {
namespace {

using namespace dacte;

DocumentInfo InfoOf(std::string_view subject, const TCTe* cte) {
  // Events and voidings may come without a CT-e; their metadata is then left empty.
  if (cte == nullptr) return {};
  const std::string number = DocumentNumberText(cte->ide.nCT);
  return {.title = fmt::format("{} - Conhecimento nº {}", subject, number),
          .keywords = fmt::format("Número:{}; Data de emissão: {}; Destinatário: {}; CNPJ: {}", number,
                                  DateText(cte->ide.dhEmi), cte->dest.xNome, cte->dest.CNPJCPF)};
}

/// A stream is for no particular printer, so it keeps the forms' own margins.
Sheet StreamSheet(const TZUZeCTeDACTeRL& printer) {
  Sheet sheet{.paper = kA4};
  TDFeReportFortes::AjustarEscala(sheet, printer);
  return sheet;
}

std::vector<Page> DactePages(const TCTe& cte, const TZUZeCTeDACTeRL& printer) {
  if (printer.TamanhoPapel == tpA5) return LayOutA5(cte, printer, SheetFor(kA5Landscape, printer));
  return LayOutA4(cte, printer, SheetFor(kA4, printer));
}

Document Dacte(const TCTe& cte, std::vector<Page> pages) {
  return {"CT-e: " + DocumentNumberText(cte.ide.nCT), InfoOf("DACTE", &cte), std::move(pages), "DACT-e "};
}

Document EventReport(const TInfEventoCollectionItem& event, const TCTe* cte, const TZUZeCTeDACTeRL& printer,
                     const Sheet& sheet) {
  return {"Evento: " + DocumentNumberText(event.InfEvento.nSeqEvento), InfoOf("Evento", cte),
          LayOutEvent(event, cte, printer, sheet)};
}

Document VoidingReport(const TinutCTe& request, const TCTe* cte, const TZUZeCTeDACTeRL& printer) {
  Document report{"Inutilização", InfoOf("Inutilização", cte), LayOutVoiding(request, printer, SheetFor(kA4, printer))};
  report.info.creator = "Projeto ZUZe (Componente CT-e)";
  return report;
}

/// Null when the component does not hold the event's CT-e.
const TCTe* DocumentOf(const TInfEventoCollectionItem& event, const TZUZeCTe& component) {
  const Conhecimento* item = component.Conhecimentos.Find(event.InfEvento.chDFe);
  return item != nullptr ? &item->CTe : nullptr;
}

}  // namespace

TZUZeCTe& TZUZeCTeDACTeRL::Source() const {
  if (ZUZeCTE() == nullptr) throw EZUZeCTeException("Componente ZUZeCTE não associado ao DACTE");
  return *ZUZeCTE();
}

std::string TZUZeCTeDACTeRL::FileName(const std::string& identifier, const char* suffix) const {
  return DefinirNomeArquivo(PathPDF(), KeyCharacters(identifier) + suffix, NomeDocumento());
}

void TZUZeCTeDACTeRL::ImprimirDACTe(const TCTe* ACTe) {
  Document job;
  const auto add = [&](const TCTe& cte) {
    // The first CT-e gives the whole job its name and metadata. It is set up without pages, since
    // the next line appends them for the first document as for the others.
    if (job.pages.empty()) job = Dacte(cte, {});
    job.Append(DactePages(cte, *this));
  };
  if (ACTe != nullptr) {
    add(*ACTe);
  } else {
    for (const Conhecimento& item : Source().Conhecimentos) add(item.CTe);
  }
  if (!job.pages.empty()) Deliver(job, *this, ToPaper{});
}

void TZUZeCTeDACTeRL::ImprimirDACTePDF(const TCTe* ACTe) {
  const auto save = [this](const TCTe& cte) {
    return Deliver(Dacte(cte, DactePages(cte, *this)), *this, ToFile{FileName(cte.infCTe.Id, "-cte.pdf")});
  };
  // Cleared before any work, so that an empty or a missing component does not leave the name from
  // an earlier run.
  pdf_file_.clear();
  if (ACTe != nullptr) {
    pdf_file_ = save(*ACTe);
  } else {
    // The assignments run from right to left: each item keeps the name of its own file, while
    // `pdf_file_` is overwritten and ends with the last.
    for (Conhecimento& item : Source().Conhecimentos) item.NomeArqPDF = pdf_file_ = save(item.CTe);
  }
}

void TZUZeCTeDACTeRL::ImprimirDACTePDF(std::string& stream, const TCTe* ACTe) {
  // The last document is taken directly: of three, index 2. An empty component returns before
  // `clear`, so the stream then keeps what it held.
  if (ACTe == nullptr) {
    const TConhecimentos& documents = Source().Conhecimentos;
    if (documents.Empty()) return;
    ACTe = &documents[documents.Count() - 1].CTe;
  }
  stream.clear();
  Deliver(Dacte(*ACTe, LayOutA4(*ACTe, *this, StreamSheet(*this))), *this, ToStream{stream});
}

void TZUZeCTeDACTeRL::ImprimirEVENTO(const TCTe* ACTe) {
  const TZUZeCTe& component = Source();
  for (const TInfEventoCollectionItem& event : component.EventoCTe.Evento) {
    const TCTe* cte = component.Conhecimentos.Empty() ? ACTe : DocumentOf(event, component);
    Deliver(EventReport(event, cte, *this, SheetFor(kA4, *this)), *this, ToPaper{});
  }
}

void TZUZeCTeDACTeRL::ImprimirEVENTOPDF(const TCTe* ACTe) {
  const TZUZeCTe& component = Source();
  pdf_file_.clear();
  for (const TInfEventoCollectionItem& event : component.EventoCTe.Evento) {
    // Here a given CT-e goes with each event even when the component has documents, unlike in
    // `ImprimirEVENTO`. Without either, `cte` is null and the report is still made.
    const TCTe* cte = ACTe != nullptr ? ACTe : DocumentOf(event, component);
    const std::string file = Deliver(EventReport(event, cte, *this, SheetFor(kA4, *this)), *this,
                                     ToFile{FileName(event.InfEvento.Id, "-procEventoCTe.pdf")});
    // The break goes before each name but the first, so two files give `a.pdf`, CR LF, `b.pdf`,
    // with no break at the end.
    pdf_file_ += pdf_file_.empty() ? file : "\r\n" + file;
  }
}

void TZUZeCTeDACTeRL::ImprimirEVENTOPDF(std::string& stream, const TCTe* ACTe) {
  const TZUZeCTe& component = Source();
  const auto& events = component.EventoCTe.Evento;
  const auto write = [&](const TInfEventoCollectionItem& event, const TCTe* cte) {
    Deliver(EventReport(event, cte, *this, StreamSheet(*this)), *this, ToStream{stream});
  };
  if (ACTe == nullptr && !component.Conhecimentos.Empty()) {
    for (const TInfEventoCollectionItem& event : events) write(event, DocumentOf(event, component));
    return;
  }
  // Without `ACTe` this matches nothing, which leads on to the first event below.
  const auto own = std::ranges::find_if(events, [ACTe](const TInfEventoCollectionItem& event) {
    return ACTe != nullptr && KeyCharacters(event.InfEvento.chDFe) == KeyOf(*ACTe);
  });
  if (own != events.end()) {
    write(*own, ACTe);
  } else if (!events.empty()) {
    // This event belongs to another CT-e or to an unknown one, so it goes without any rather than
    // with the wrong data.
    write(events.front(), nullptr);
  }
}

void TZUZeCTeDACTeRL::ImprimirINUTILIZACAO(const TCTe* ACTe) {
  Deliver(VoidingReport(Source().InutCTe, ACTe, *this), *this, ToPaper{});
}

void TZUZeCTeDACTeRL::ImprimirINUTILIZACAOPDF(const TCTe* ACTe) {
  const TinutCTe& request = Source().InutCTe;
  pdf_file_ = FileName(request.ID, "-procInutCTe.pdf");
  Deliver(VoidingReport(request, ACTe, *this), *this, ToFile{pdf_file_});
}

}  // namespace zarvo::reports
