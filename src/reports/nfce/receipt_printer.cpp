/*
 * Maps each public print operation to a form and a destination. Operations for paper and streams
 * go through Send, and those for files through Save, which also names the file and records it in
 * `pdf_file_`. Both have Prepare lay out the whole document before Deliver puts it out. A null
 * note stands for the first one of the linked component, except in the file version of
 * ImprimirDANFEPDF, which then walks through them all.
 */
#include "reports/nfce/ZUZeNFeDANFCeFortes.h"

#include <algorithm>
#include <cmath>

#include "base/run_then.h"
#include "nfe/ZUZeNFe.h"
#include "reports/nfce/receipt.h"

namespace zarvo::reports {
namespace {

using ReceiptPrinter = TZUZeNFeDANFCeFortes;

/// Millimetres, unless the form is continuous.
constexpr double kPaperLength = 400;

}  // namespace

void ReceiptPrinter::ImprimirDANFE(const TNFe* ANFe) { Send(Form::kSale, ANFe, ToPaper{}); }

void ReceiptPrinter::ImprimirDANFEPDF(const TNFe* ANFe) {
  // Cleared first, so that a component without notes does not leave the path of an earlier run
  // behind.
  pdf_file_.clear();
  if (ANFe) return Save(Form::kSale, *ANFe, NomeDocumento());

  const nfe::TNotasFiscais& notes = ComponenteNFe().NotasFiscais;
  const auto save_all = [&] {
    for (std::size_t i = 0; i < notes.Count(); ++i) {
      // Kept in step with the note being saved, for whatever reads the index while the note is
      // printed.
      IndexImpressaoIndividual = static_cast<int>(i);
      // With several notes the chosen name is left empty, or they would all be given the same file
      // name; Save then offers one made from each note's key. `pdf_file_` ends up with the last
      // file.
      Save(Form::kSale, notes[i].NFe, notes.Count() == 1 ? NomeDocumento() : "");
    }
  };
  // The index goes back to 0 once the loop is over.
  RunThen(save_all, [&] { IndexImpressaoIndividual = 0; });
}

void ReceiptPrinter::ImprimirDANFEPDF(std::string& stream, const TNFe* ANFe) {
  Send(Form::kSale, ANFe, ToStream{stream});
}

void ReceiptPrinter::ImprimirDANFEResumido(const TNFe* ANFe) { Send(Form::kSaleWithoutItems, ANFe, ToPaper{}); }

void ReceiptPrinter::ImprimirDANFEResumidoPDF(const TNFe* ANFe) {
  Save(Form::kSaleWithoutItems, Selected(ANFe), NomeDocumento());
}

void ReceiptPrinter::ImprimirDANFEResumidoPDF(std::string& stream, const TNFe* ANFe) {
  Send(Form::kSaleWithoutItems, ANFe, ToStream{stream});
}

void ReceiptPrinter::ImprimirDANFECancelado(const TNFe* ANFe) { Send(Form::kCancellation, ANFe, ToPaper{}); }

void ReceiptPrinter::ImprimirEVENTO(const TNFe* ANFe) { ImprimirDANFECancelado(ANFe); }

void ReceiptPrinter::ImprimirEVENTOPDF(const TNFe* ANFe) { Save(Form::kCancellation, Selected(ANFe), NomeDocumento()); }

void ReceiptPrinter::ImprimirEVENTOPDF(std::string& stream, const TNFe* ANFe) {
  Send(Form::kCancellation, ANFe, ToStream{stream});
}

const nfe::TNFe& ReceiptPrinter::Selected(const TNFe* note) const {
  // With a null `note`, the component must hold at least one note, since the first is taken
  // without a check.
  return note ? *note : ComponenteNFe().NotasFiscais[0].NFe;
}

Document ReceiptPrinter::Prepare(Form form, const TNFe& note) const {
  // The receipt refers to this printer and to `note`, and the lambda below refers to the receipt;
  // LayOut runs it before Prepare returns, while all of them are alive.
  const nfce::Receipt receipt{*this, note};
  const bool cancellation = form == Form::kCancellation;
  // Dividing by the length of one millimetre turns the roll's width from layout units into
  // millimetres, rounded to a whole number.
  const Paper roll{std::round(LarguraBobina / Millimetres(1)), kPaperLength, FormularioContinuo};
  const auto add_bands = [&](Flow& flow) {
    if (cancellation) {
      AddCancellation(flow, receipt);
    } else {
      // Items need both the full form and the printer's `ImprimeItens`.
      AddSale(flow, receipt, form == Form::kSale && ImprimeItens);
    }
    // The closing space takes at most the room left: 30 asked with 20 left gives 20. The inner
    // maximum keeps the upper bound from falling below zero, which std::clamp does not allow.
    flow.Add(Space(std::clamp<double>(EspacoFinal, 0, std::max(flow.Room(), 0.0))));
  };
  // A configured document name is used as it is; otherwise the key makes one, marked "-cancelado"
  // for a cancellation so that it differs from the sale's.
  return {.name = NomeDocumento().empty() ? receipt.Key() + (cancellation ? "-cancelado" : "") + "-nfe.xml"
                                          : NomeDocumento(),
          .info = {.creator = std::string(nfce::kDefaultCredit)},
          .pages = LayOut(SheetFor(roll, *this), add_bands)};
}

void ReceiptPrinter::Send(Form form, const TNFe* note, const Destination& destination) const {
  Deliver(Prepare(form, Selected(note)), *this, destination);
}

void ReceiptPrinter::Save(Form form, const TNFe& note, std::string_view chosen_name) {
  const Document document = Prepare(form, note);
  const std::string file = DefinirNomeArquivo(PathPDF(), nfce::Receipt{*this, note}.Key() + "-nfe.pdf", chosen_name);
  // Set only after delivery has returned, so an exception on the way leaves the former value.
  pdf_file_ = Deliver(document, *this, ToFile{file});
}

}  // namespace zarvo::reports
