// The modal preview: a page at a time under a row of buttons for paging, zoom, printing and saving.

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>
#include <windows.h>
// This needs windows.h before it.
#include <commdlg.h>

#include "platform/files.h"
#include "platform/message_window.h"
#include "platform/win32/wide_text.h"
#include "reports/engine/error.h"
#include "reports/engine/pdf.h"
#include "reports/engine/printing.h"
#include "reports/engine/win32/gdi_painter.h"

namespace zarvo::reports {
namespace {

using platform::ToWide;

// Both windows are made from this class. Its address also tells `OurModule` which module to look
// up.
constexpr const wchar_t* kWindowClass = L"ZarvoPreview";
constexpr int kBarHeight = 36;
constexpr int kGap = 6;
/// Pixels of desk around the page.
constexpr int kBorder = 16;
constexpr int kScrollStep = 48;
// In percent and rising order, since the zoom buttons move one place at a time.
constexpr std::array kZooms = {50, 75, 100, 125, 150, 200, 300, 400};

// These values are also the child windows' identifiers: `Create` hands them to Windows, and they
// come back in the low word of `WM_COMMAND`.
enum Command : WORD {
  kClose = IDCANCEL,
  kPrint = 100,
  kSave,
  kPrevious,
  kPageLabel,
  kNext,
  kZoomOut,
  kZoomLabel,
  kZoomIn
};

struct Control {
  Command command;
  const wchar_t* caption;  ///< None for a label.
  int width;
};

// From left to right as they stand in the bar. The widths add up to 510 pixels, and with a gap
// before, between and after them the row takes 570.
constexpr std::array<Control, 9> kControls = {{{kPrint, L"Imprimir...", 84},
                                               {kSave, L"Salvar PDF...", 92},
                                               {kPrevious, L"<", 30},
                                               {kPageLabel, nullptr, 100},
                                               {kNext, L">", 30},
                                               {kZoomOut, L"-", 30},
                                               {kZoomLabel, nullptr, 44},
                                               {kZoomIn, L"+", 30},
                                               {kClose, L"Fechar", 70}}};

/// The library that we are part of, not the host program.
HINSTANCE OurModule() {
  HMODULE module = nullptr;
  // Any address inside a module identifies it, and the class name is a constant of ours. The
  // reference count stays as it was, so nobody has to free the handle.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     kWindowClass, &module);
  return module;
}

// Two windows share one class and one `Dispatch`: the frame, which holds the buttons, and within
// it the view, which shows the page and has the scroll bars. Page and zoom live here, but the
// scroll position is kept only by the view's own bars.
class PreviewWindow {
 public:
  PreviewWindow(const Document& document, const PrintOptions& options) : document_(document), options_(options) {
    const WNDCLASSW type{.style = CS_HREDRAW | CS_VREDRAW,
                         .lpfnWndProc = &Dispatch,
                         .hInstance = module_,
                         .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                         .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                         .lpszClassName = kWindowClass};
    RegisterClassW(&type);
    // Printing from the preview asks the user first, whatever the caller's options say.
    options_.dialog = true;
  }
  PreviewWindow(const PreviewWindow&) = delete;
  PreviewWindow& operator=(const PreviewWindow&) = delete;
  ~PreviewWindow() {
    // The owner first, or Windows would activate another program.
    if (owner_disabled_) EnableWindow(owner_, TRUE);
    if (frame_ != nullptr) DestroyWindow(frame_);
    // Windows refuses to unregister a class while a window of it exists, so this comes after the
    // frame is destroyed, which takes its children along.
    UnregisterClassW(kWindowClass, module_);
  }

  // Runs a message loop of its own and returns when the window is closed or the thread is told to
  // quit.
  void ShowModal() {
    Create();
    // `EnableWindow` returns zero if the window was enabled before. An owner that was already
    // disabled is thus not ours to enable again at the end.
    owner_disabled_ = owner_ != nullptr && EnableWindow(owner_, FALSE) == 0;
    ShowWindow(frame_, SW_SHOW);
    SetForegroundWindow(frame_);
    MSG message{};
    // `closed_` is tested first, or the loop would wait for one more message after the window was
    // closed.
    while (!closed_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));  // It is meant for the host.
  }

 private:
  void Create() {
    RECT desk{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desk, 0);
    // On a work area of 1920 by 1040 the frame becomes 880 by 936, with its corner at 520, 52.
    const int width = std::min<int>(desk.right - desk.left, 880);
    const int height = (desk.bottom - desk.top) * 9 / 10;
    frame_ =
        CreateWindowExW(0, kWindowClass, ToWide(document_.caption.empty() ? document_.name : document_.caption).c_str(),
                        (WS_OVERLAPPEDWINDOW & ~WS_MINIMIZEBOX) | WS_CLIPCHILDREN, (desk.left + desk.right - width) / 2,
                        (desk.top + desk.bottom - height) / 2, width, height, owner_, nullptr, module_, nullptr);
    if (frame_ == nullptr) throw EReportError("Erro ao visualizar. Não foi possível abrir a janela");
    // It starts without a size; `Refresh` gives it the room below the bar.
    view_ = CreateWindowExW(0, kWindowClass, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 0, 0,
                            frame_, nullptr, module_, nullptr);
    int x = kGap;
    for (const auto& [command, caption, control_width] : kControls) {
      HWND control = CreateWindowExW(0, caption != nullptr ? L"BUTTON" : L"STATIC", caption,
                                     WS_CHILD | WS_VISIBLE | (caption != nullptr ? 0 : SS_CENTER | SS_CENTERIMAGE), x,
                                     kGap, control_width, kBarHeight - 2 * kGap, frame_,
                                     reinterpret_cast<HMENU>(UINT_PTR{command}), module_, nullptr);
      SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
      x += control_width + kGap;
    }
    // This comes after both windows and the controls exist. Messages sent during creation find no
    // object and get the default handling, so `Refresh` cannot run on a half-built window.
    for (HWND window : {frame_, view_}) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // A receipt is narrow, and its print small.
    if (Shown().width < Millimetres(120)) zoom_ += 2;
    Refresh();
  }

  /// No exception may pass through Windows; the user hears of it, and the window stays.
  static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM word, LPARAM number) {
    auto* self = reinterpret_cast<PreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    try {
      // For `WM_ERASEBKGND`, 1 tells Windows that the background is done; the other messages
      // handled here answer 0.
      if (self != nullptr && self->Handle(window, message, word)) return message == WM_ERASEBKGND ? 1 : 0;
    } catch (const std::exception& error) {
      platform::ShowMessage(error.what());
      return 0;
    }
    return DefWindowProcW(window, message, word, number);
  }

  // True means that the message is dealt with; false leaves it to Windows' default handling.
  bool Handle(HWND window, UINT message, WPARAM word) {
    if (window == view_ && message == WM_PAINT) {
      Paint();
      return true;
    }
    switch (message) {
      // The view claims to be erased because `Paint` covers all of it. The frame gets its
      // background from the class brush.
      case WM_ERASEBKGND: return window == view_;
      case WM_CLOSE:
      // Only marks the end. The default handling of `WM_CLOSE` would destroy the frame at once,
      // before the destructor could enable the owner.
      case WM_DESTROY: closed_ = true; break;
      // Moving the view inside `Refresh` sends this again for the view. The second round finds the
      // size unchanged, so it ends there.
      case WM_SIZE: Refresh(); break;
      case WM_COMMAND: Run(LOWORD(word)); break;
      case WM_KEYDOWN: Press(word); break;
      case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(word)); break;
      case WM_VSCROLL: Scroll(SB_VERT, LOWORD(word)); break;
      // One notch forward is 120, which gives -120 * 2 * 48 / 120 = -96 pixels, two steps up.
      // Multiplying first keeps the small turns of fine wheels from being rounded to nothing.
      case WM_MOUSEWHEEL: ScrollBy(SB_VERT, -GET_WHEEL_DELTA_WPARAM(word) * 2 * kScrollStep / WHEEL_DELTA); break;
      default: return false;
    }
    return true;
  }

  void Run(WORD command) {
    SetFocus(frame_);  // Or the button would keep the keys.
    switch (command) {
      case kClose: closed_ = true; break;
      case kPrint: native::Print(document_, options_); break;
      case kSave: Save(); break;
      // On the first page this wraps round to the largest `size_t`, which `TurnTo` turns down as
      // out of range.
      case kPrevious: TurnTo(page_ - 1); break;
      case kNext: TurnTo(page_ + 1); break;
      case kZoomOut: zoom_ -= zoom_ > 0 ? 1 : 0; break;
      case kZoomIn: zoom_ += zoom_ + 1 < kZooms.size() ? 1 : 0; break;
      default: break;
    }
    Refresh();
  }

  void Press(WPARAM key) {
    switch (key) {
      case VK_ESCAPE: return Run(kClose);
      case VK_PRIOR: return Run(kPrevious);
      case VK_NEXT: return Run(kNext);
      case VK_ADD:
      case VK_OEM_PLUS: return Run(kZoomIn);
      case VK_SUBTRACT:
      case VK_OEM_MINUS: return Run(kZoomOut);
      case VK_UP: return ScrollBy(SB_VERT, -kScrollStep);
      case VK_DOWN: return ScrollBy(SB_VERT, kScrollStep);
      case VK_LEFT: return ScrollBy(SB_HORZ, -kScrollStep);
      case VK_RIGHT: return ScrollBy(SB_HORZ, kScrollStep);
      default: return;
    }
  }

  void TurnTo(std::size_t page) {
    if (page >= document_.pages.size()) return;
    page_ = page;
    // A new page begins at its top, while the sideways position stays. The repaint comes from
    // `Refresh`, at the end of `Run`.
    SetScrollPos(view_, SB_VERT, 0, TRUE);
  }

  void Save() const {
    std::array<wchar_t, 1024> path{};
    // The filter is a caption and a pattern, each ended by a zero, and the literal's own zero
    // closes the list. `OFN_NOCHANGEDIR` leaves the host program in its current folder.
    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = frame_,
                         .lpstrFilter = L"Documento PDF\0*.pdf\0",
                         .lpstrFile = path.data(),
                         .nMaxFile = path.size(),
                         .Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
                         .lpstrDefExt = L"pdf"};
    if (GetSaveFileNameW(&dialog)) platform::WriteFile(platform::FromWide(path.data()), ToPdf(document_));
  }

  void Scroll(int bar, int request) const {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    GetScrollInfo(view_, bar, &info);
    switch (request) {
      case SB_LINEUP: return ScrollBy(bar, -kScrollStep);
      case SB_LINEDOWN: return ScrollBy(bar, kScrollStep);
      case SB_PAGEUP: return ScrollBy(bar, -static_cast<int>(info.nPage));
      case SB_PAGEDOWN: return ScrollBy(bar, static_cast<int>(info.nPage));
      // The thumb's position is read from the bar, because the message carries only 16 bits of it.
      // With `nPos` at 100 and the thumb at 340, the page moves by 240.
      case SB_THUMBTRACK: return ScrollBy(bar, info.nTrackPos - info.nPos);
      default: return;
    }
  }

  // The target may lie outside the range; `SetScrollInfo` pulls it back to the nearest position
  // allowed.
  void ScrollBy(int bar, int pixels) const {
    const SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS, .nPos = GetScrollPos(view_, bar) + pixels};
    SetScrollInfo(view_, bar, &info, TRUE);
    InvalidateRect(view_, nullptr, FALSE);
  }

  // Needs a document with at least one page. After that, `TurnTo` keeps `page_` in range.
  const Page& Shown() const { return document_.pages[page_]; }
  double Scale() const { return kZooms[zoom_] / 100.0; }
  int Pixels(double length) const { return static_cast<int>(std::lround(length * Scale())); }

  static RECT ClientOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return client;
  }

  /// Brings the bar and the scroll ranges in line with the page, the zoom and the window's size.
  void Refresh() const {
    const RECT frame = ClientOf(frame_);
    MoveWindow(view_, 0, kBarHeight, frame.right, frame.bottom - kBarHeight, TRUE);
    const auto set_range = [this](int bar, double length, LONG visible) {
      // The position is not in the mask, so it is kept as far as the new range allows.
      // `SIF_DISABLENOSCROLL` greys a bar that is not needed instead of hiding it, so the client
      // area just measured does not change. A page 1123 pixels high in a view of 600 gives a
      // maximum of 1155 and a last position of 556.
      const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, Pixels(length) + 2 * kBorder,
                            static_cast<UINT>(visible)};
      SetScrollInfo(view_, bar, &info, TRUE);
    };
    set_range(SB_HORZ, Shown().width, ClientOf(view_).right);
    set_range(SB_VERT, Shown().height, ClientOf(view_).bottom);
    SetDlgItemTextW(frame_, kPageLabel,
                    ToWide(fmt::format("Página {} de {}", page_ + 1, document_.pages.size())).c_str());
    SetDlgItemTextW(frame_, kZoomLabel, ToWide(fmt::format("{}%", kZooms[zoom_])).c_str());
    EnableWindow(GetDlgItem(frame_, kPrevious), page_ > 0);
    EnableWindow(GetDlgItem(frame_, kNext), page_ + 1 < document_.pages.size());
    InvalidateRect(view_, nullptr, FALSE);
  }

  /// Through a bitmap, so that scrolling does not flicker.
  void Paint() const {
    // Before anything that can throw: while part of the view is invalid, Windows keeps sending
    // `WM_PAINT`, and a failing page would bring up its error again and again.
    ValidateRect(view_, nullptr);
    const auto release = [this](HDC device) { ReleaseDC(view_, device); };
    const std::unique_ptr<std::remove_pointer_t<HDC>, decltype(release)> screen(GetDC(view_), release);
    const RECT client = ClientOf(view_);
    const DeviceContext canvas(CreateCompatibleDC(screen.get()), &DeleteDC);
    // Made to match the screen, since a new memory device holds a monochrome bitmap and would
    // yield another. It is declared after `canvas`, so it is deselected and deleted before that
    // device goes.
    const Selected bitmap(canvas.get(), CreateCompatibleBitmap(screen.get(), client.right, client.bottom));

    // Centred, but never closer than the border before scrolling. In a view 1000 wide, a page of
    // 794 starts at 103 and one of 1191 at 16.
    const int left = std::max<int>((client.right - Pixels(Shown().width)) / 2, kBorder) - GetScrollPos(view_, SB_HORZ);
    const int top = kBorder - GetScrollPos(view_, SB_VERT);
    const RECT paper{left, top, left + Pixels(Shown().width), top + Pixels(Shown().height)};
    FillRect(canvas.get(), &client, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    FillRect(canvas.get(), &paper, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    PaintPage(canvas.get(), Shown(), {{static_cast<double>(left), static_cast<double>(top)}, {Scale(), Scale()}});
    BitBlt(screen.get(), 0, 0, client.right, client.bottom, canvas.get(), 0, 0, SRCCOPY);
  }

  // Not a copy: the document must outlive the window.
  const Document& document_;
  PrintOptions options_;
  HINSTANCE module_ = OurModule();
  // Taken before the frame exists, or it could be the frame itself. Null when the calling thread
  // has no active window.
  HWND owner_ = GetActiveWindow();
  HWND frame_ = nullptr;
  HWND view_ = nullptr;
  bool owner_disabled_ = false;
  bool closed_ = false;
  std::size_t page_ = 0;
  std::size_t zoom_ = 2;  ///< Among `kZooms`.
};

}  // namespace

void native::Preview(const Document& document, const PrintOptions& options) {
  PreviewWindow(document, options).ShowModal();
}

}  // namespace zarvo::reports
