// Printing through the Windows spooler.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/core.h>
#include <windows.h>
// These need windows.h before them.
#include <commdlg.h>
#include <winspool.h>

#include "platform/win32/wide_text.h"
#include "reports/engine/error.h"
#include "reports/engine/printing.h"
#include "reports/engine/win32/gdi_painter.h"

namespace zarvo::reports {
namespace {

using platform::FromWide;
using platform::ToWide;

/// A printer and its driver's settings.
struct Setup {
  std::wstring printer;
  // A `DEVMODEW` followed by the driver's private data, so usually longer than the structure. Copy
  // it whole.
  std::vector<BYTE> mode_bytes;
  int copies = 1;
  // Counted from zero, and `end_page` is one past the last: pages 2 to 5 are 1 and 5.
  std::size_t first_page = 0;
  std::size_t end_page = 0;

  // Points into `mode_bytes`, so it is good only until that vector is resized or replaced.
  DEVMODEW* Mode() { return reinterpret_cast<DEVMODEW*>(mode_bytes.data()); }
};

[[noreturn]] void Fail(const Setup& setup) {
  // Read first, because the calls that build the text could change it.
  const DWORD error = GetLastError();
  throw EReportError(fmt::format("Erro ao imprimir em \"{}\". Erro {} do Windows", FromWide(setup.printer), error));
}

std::wstring DefaultPrinter() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  // The first call only asks for the length. The extra element keeps the buffer from being empty
  // when there is no default printer.
  std::vector<wchar_t> name(size + 1);
  return GetDefaultPrinterW(name.data(), &size) ? name.data() : L"";
}

void LoadDriverSettings(Setup& setup) {
  if (setup.printer.empty()) throw EReportError("Erro ao imprimir. Não há impressora padrão");
  HANDLE handle = nullptr;
  if (!OpenPrinterW(setup.printer.data(), &handle, nullptr)) {
    throw EReportError(fmt::format("Erro ao imprimir. Impressora \"{}\" não encontrada", FromWide(setup.printer)));
  }
  const std::unique_ptr<void, decltype(&ClosePrinter)> printer(handle, &ClosePrinter);
  // With no buffer and mode 0, this returns the bytes that the driver needs.
  const LONG size = DocumentPropertiesW(nullptr, handle, setup.printer.data(), nullptr, nullptr, 0);
  if (size <= 0) Fail(setup);
  setup.mode_bytes.resize(std::max<std::size_t>(size, sizeof(DEVMODEW)));
  if (DocumentPropertiesW(nullptr, handle, setup.printer.data(), setup.Mode(), nullptr, DM_OUT_BUFFER) < 0) Fail(setup);
}

/// A driver that lacks the size keeps its own, and `Impose` makes up for it.
void AskForPaper(DEVMODEW& mode, const Page& page) {
  // `DEVMODEW` measures paper in tenths of a millimetre in a `short`, so a long receipt is capped
  // at 32767, some 3.27 metres.
  const auto tenths = [](double length) {
    return static_cast<short>(
        std::min<long>(std::lround(length / Millimetres(0.1)), std::numeric_limits<short>::max()));
  };
  // Only paper wider than 210 mm is turned. A page of 297 by 210 mm becomes landscape A4, but a
  // receipt 80 wide and 50 long stays upright, as its roll cannot turn.
  const bool landscape = tenths(page.width) > 2100 && page.width > page.height;
  mode.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  // The size is that of the upright paper, so a landscape page swaps its sides: 297 by 210 gives
  // 2100 and 2970, which is A4.
  mode.dmPaperWidth = tenths(landscape ? page.height : page.width);
  mode.dmPaperLength = tenths(landscape ? page.width : page.height);
  mode.dmPaperSize = mode.dmPaperWidth == 2100 && mode.dmPaperLength == 2970 ? DMPAPER_A4 : DMPAPER_USER;
  // The driver heeds only the fields flagged here. The form name is dropped so that it does not
  // compete with the size.
  mode.dmFields = (mode.dmFields & ~DM_FORMNAME) | DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
}

/// The movable memory in which the print dialog takes and gives its settings.
HGLOBAL ToGlobal(const void* bytes, std::size_t size) {
  // The caller owns the block; `TakeGlobal` copies it out and frees it.
  HGLOBAL memory = GlobalAlloc(GHND, size);
  if (memory == nullptr) throw std::bad_alloc();
  std::memcpy(GlobalLock(memory), bytes, size);
  GlobalUnlock(memory);
  return memory;
}

std::vector<BYTE> TakeGlobal(HGLOBAL memory) {
  if (memory == nullptr) return {};
  const auto* start = static_cast<const BYTE*>(GlobalLock(memory));
  std::vector<BYTE> bytes(start, start + GlobalSize(memory));
  GlobalUnlock(memory);
  GlobalFree(memory);
  return bytes;
}

/// A DEVNAMES with no driver and no port: four words, an empty text and the printer's name.
HGLOBAL DeviceNames(const std::wstring& printer) {
  // The offsets count characters from the start. Driver and port both point at 4, the zero that is
  // the empty text, and the printer's name follows at 5.
  const std::wstring names = std::wstring{4, 5, 4, 0, 0} + printer;
  return ToGlobal(names.c_str(), (names.size() + 1) * sizeof(wchar_t));
}

/// False when the user gives up.
bool AskUser(Setup& setup) {
  const auto pages = static_cast<WORD>(std::min<std::size_t>(setup.end_page, 0xFFFF));
  PRINTDLGW dialog{.lStructSize = sizeof dialog,
                   .hwndOwner = GetActiveWindow(),
                   .Flags = PD_NOSELECTION | PD_HIDEPRINTTOFILE,
                   .nFromPage = 1,
                   .nToPage = pages,
                   .nMinPage = 1,
                   .nMaxPage = pages,
                   .nCopies = static_cast<WORD>(setup.copies)};
  // Without a printer both handles stay null, and the dialog starts from the default one.
  if (!setup.printer.empty()) {
    setup.Mode()->dmCopies = static_cast<short>(setup.copies);
    dialog.hDevMode = ToGlobal(setup.mode_bytes.data(), setup.mode_bytes.size());
    dialog.hDevNames = DeviceNames(setup.printer);
  }
  const bool accepted = PrintDlgW(&dialog) != 0;
  // Zero here with a refused dialog means that the user cancelled, which is no error.
  const DWORD error = accepted ? 0 : CommDlgExtendedError();
  // Both blocks are taken before any throw or return, so they are freed on every path. They are
  // read from `dialog` because it may have replaced the handles.
  const std::vector<BYTE> names = TakeGlobal(dialog.hDevNames);
  setup.mode_bytes = TakeGlobal(dialog.hDevMode);
  if (error != 0) throw EReportError(fmt::format("Erro ao imprimir. Nenhuma impressora disponível (erro {})", error));
  if (!accepted) return false;

  setup.printer =
      reinterpret_cast<const wchar_t*>(names.data()) + reinterpret_cast<const DEVNAMES*>(names.data())->wDeviceOffset;
  // The count may come back in either place, with 1 in the other, so the larger one holds.
  setup.copies = std::max<int>(dialog.nCopies, setup.Mode()->dmCopies);
  if ((dialog.Flags & PD_PAGENUMS) != 0) {
    setup.first_page = std::max<std::size_t>(dialog.nFromPage, 1) - 1;
    setup.end_page = std::min<std::size_t>(dialog.nToPage, setup.end_page);
  }
  return true;
}

bool PrintPage(HDC device, const Page& page) {
  const auto caps = [device](int index) { return static_cast<double>(GetDeviceCaps(device, index)); };
  // Device dots in a design unit, of which there are 96 to the inch: 6.25 at 600 dpi.
  const Point dots{caps(LOGPIXELSX) / 96, caps(LOGPIXELSY) / 96};
  // The paper's measures go in as design units. Each entry of `starts` is where a sheet begins on
  // the page.
  const auto [scale, starts] = Impose(page, caps(PHYSICALWIDTH) / dots.x, caps(PHYSICALHEIGHT) / dots.y,
                                      (caps(PHYSICALHEIGHT) - caps(VERTRES)) / dots.y);
  for (std::size_t sheet = 0; sheet < starts.size(); ++sheet) {
    // A whole page lies on the paper's corner; the parts of a longer one start where the printer does.
    const double top = starts.size() == 1 ? -caps(PHYSICALOFFSETY) : -starts[sheet] * scale * dots.y;
    const Placement placement{{-caps(PHYSICALOFFSETX), top}, {scale * dots.x, scale * dots.y}};
    if (StartPage(device) <= 0) return false;
    if (sheet + 1 < starts.size()) {
      // Cuts the sheet where the next one starts, so nothing is printed on both. With starts 0 and
      // 1000, scale 1 and 203 dpi, the cut falls at dot 2115.
      IntersectClipRect(device, 0, 0, GetDeviceCaps(device, HORZRES),
                        std::lround(top + starts[sheet + 1] * placement.scale.y));
    }
    PaintPage(device, page, placement);
    // Otherwise the cut would also apply to the next sheet.
    SelectClipRgn(device, nullptr);
    if (EndPage(device) <= 0) return false;
  }
  return true;
}

/// The copies are ours to repeat: many drivers of receipt printers cannot.
void Spool(const Document& document, Setup& setup) {
  // `AskUser` may have left the count here. With 3 copies, a driver that obeys it would print 9.
  setup.Mode()->dmCopies = 1;
  const DeviceContext device(CreateDCW(L"WINSPOOL", setup.printer.c_str(), nullptr, setup.Mode()), &DeleteDC);
  const std::wstring name = ToWide(document.name);
  const DOCINFOW job{.cbSize = sizeof job, .lpszDocName = name.c_str()};
  if (!device || StartDocW(device.get(), &job) <= 0) Fail(setup);
  try {
    // Each copy is a complete set, so the sheets come out collated.
    for (int copy = 0; copy < setup.copies; ++copy) {
      for (std::size_t page = setup.first_page; page < setup.end_page; ++page) {
        if (!PrintPage(device.get(), document.pages[page])) Fail(setup);
      }
    }
    if (EndDoc(device.get()) <= 0) Fail(setup);
  } catch (...) {
    // Drops the unfinished job, also when painting a page throws.
    AbortDoc(device.get());
    throw;
  }
}

}  // namespace

void native::Print(const Document& document, const PrintOptions& options) {
  Setup setup{.printer = options.printer.empty() ? DefaultPrinter() : ToWide(options.printer),
              .copies = options.copies,
              .end_page = document.pages.size()};
  // With neither a printer nor a dialog, `LoadDriverSettings` is still called, to report the
  // missing printer.
  if (!setup.printer.empty() || !options.dialog) {
    LoadDriverSettings(setup);
    // The first page decides the paper for the whole job, so the document must have one.
    AskForPaper(*setup.Mode(), document.pages.front());
    if (options.single_sided && (setup.Mode()->dmFields & DM_DUPLEX) != 0) setup.Mode()->dmDuplex = DMDUP_SIMPLEX;
  }
  if (!options.dialog || AskUser(setup)) Spool(document, setup);
}

}  // namespace zarvo::reports
