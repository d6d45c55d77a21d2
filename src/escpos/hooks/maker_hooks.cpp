/*
 * Drives two makers' libraries through function pointers bound at run time. The base class records
 * the state, the library does the work, and a failing result of opening, closing or sending
 * becomes an exception; success is 0 for Elgin and 1 for Epson. Elgin passes raw bytes both ways
 * through one function and a printer handle. Epson has no raw read, so WriteData remembers a
 * status or identification request and the next ReadData builds the reply from the library's
 * separate functions.
 */
#include "escpos/hooks/maker_hooks.h"

#include "base/code_page.h"
#include "base/text.h"

namespace zarvo::escpos {
namespace {

/// The library's wide text, of whatever width the system gives `wchar_t`.
std::wstring Wide(std::string_view text) {
  std::wstring result;
  // With two-byte wchar_t, a character above U+FFFF becomes two units; with a wider one it stays a
  // single value.
  if constexpr (sizeof(wchar_t) == 2) {
    for (const char16_t unit : ToUtf16(text)) result += static_cast<wchar_t>(unit);
  } else {
    for (const char32_t character : ToUtf32(text)) result += static_cast<wchar_t>(character);
  }
  return result;
}

std::string Failure(std::string_view what, const std::string& port, const std::string& printer) {
  return std::string(what) + " " + port + " da impressora " + printer;
}

}  // namespace

// Elgin

TElginUSBPrinter::TElginUSBPrinter() {
  PrinterName = "ELGIN";
  LibName = std::string(kLibrary);
}

// Shutdown has to run here, because by the time the base destructor runs the overrides and bound
// pointers are gone. An exception escaping a destructor would end the program.
TElginUSBPrinter::~TElginUSBPrinter() {
  try {
    Shutdown();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a port that fails to close is let go all the same
  }
}

void TElginUSBPrinter::LoadLibFunctions() {
  // A flag of its own is needed because GetInitialized() looks at the printer handle: after a
  // failed creation the functions are bound although the hook is not initialized, and a new Init
  // can reuse them.
  if (bound_) return;
  creator_ = reinterpret_cast<Creator>(LoadLibFunction("PrtPrinterCreatorW"));
  port_open_ = reinterpret_cast<PortOpen>(LoadLibFunction("PrtPortOpenW"));
  port_close_ = reinterpret_cast<PortClose>(LoadLibFunction("PrtPortClose"));
  direct_io_ = reinterpret_cast<DirectIO>(LoadLibFunction("PrtDirectIO"));
  // Set last, so a missing function leaves it false and the next attempt binds the whole group
  // again.
  bound_ = true;
}

void TElginUSBPrinter::UnLoadLibFunctions() {
  // The base releases the library only while printer_ is not null, which is why Shutdown clears
  // the handle after this call.
  TZUZePosPrinterHook::UnLoadLibFunctions();
  creator_ = nullptr;
  port_open_ = nullptr;
  port_close_ = nullptr;
  direct_io_ = nullptr;
  bound_ = false;
}

void TElginUSBPrinter::Init() {
  if (GetInitialized()) return;
  TZUZePosPrinterHook::Init();
  const std::wstring model = Wide("i7");
  if (const int result = creator_(&printer_, model.c_str()); result != 0) {
    // A null handle keeps GetInitialized() false, so CheckInitialized refuses Open and a later
    // Init tries the creation again.
    printer_ = nullptr;
    throw EZUZePosPrinterHook("Erro ao criar instância do Objeto da impressora ELGIN: " + std::to_string(result));
  }
}

void TElginUSBPrinter::Shutdown() {
  if (!GetInitialized()) return;
  // If the port fails to close, the exception leaves before anything is unloaded, and the hook
  // stays initialized and connected.
  Close();
  UnLoadLibFunctions();
  initialized_ = false;
  printer_ = nullptr;
}

void TElginUSBPrinter::Open(const std::string& port) {
  if (GetConnected()) return;
  // The base marks the hook as connected and normalizes port_ before the library is called, so a
  // refusal below has to undo both.
  TZUZePosPrinterHook::Open(port);
  const std::wstring wide = Wide(port_);
  if (port_open_(printer_, wide.c_str()) != 0) {
    // Copied first because port_ is cleared before the message is built.
    const std::string failed = port_;
    connected_ = false;
    port_.clear();
    throw EZUZeException(Failure("Erro ao Abrir porta", failed, PrinterName));
  }
}

void TElginUSBPrinter::Close() {
  if (!GetConnected()) return;
  // On failure the base Close is not reached, so the hook still counts as connected and keeps its
  // port name for another try.
  if (port_close_(printer_) != 0) throw EZUZeException(Failure("Erro ao Fechar a porta", port_, PrinterName));
  TZUZePosPrinterHook::Close();
}

void TElginUSBPrinter::WriteData(std::string_view data) {
  CheckConnected();
  // The null and zero arguments leave out the reading half of the call. The length goes along, so
  // data may contain zero bytes and needs no terminator.
  if (direct_io_(printer_, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned int>(data.size()),
                 nullptr, 0, nullptr) != 0) {
    throw EZUZeException(Failure("Erro ao Enviar Dados para porta", port_, PrinterName));
  }
}

// The requested size and timeout are not used; one call returns at most 1024 bytes.
std::string TElginUSBPrinter::ReadData(int /*num_bytes*/, int /*timeout_ms*/) {
  CheckConnected();
  constexpr unsigned int kSize = 1024;
  unsigned char buffer[kSize] = {};
  // Starting from 0 makes the result empty if the library reports no count.
  unsigned int count = 0;
  direct_io_(printer_, nullptr, 0, buffer, kSize, &count);
  // The library's count is not trusted beyond the buffer that it was given.
  return std::string(reinterpret_cast<const char*>(buffer), std::min(count, kSize));
}

// Epson

TEpsonUSBPrinter::TEpsonUSBPrinter() {
  PrinterName = "EPSON";
  LibName = std::string(kLibrary);
}

TEpsonUSBPrinter::~TEpsonUSBPrinter() {
  try {
    Shutdown();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a port that fails to close is let go all the same
  }
}

void TEpsonUSBPrinter::LoadLibFunctions() {
  // Relies on the base Init setting the flag only after this method returns. Every function below
  // is required: one missing name makes Init fail.
  if (GetInitialized()) return;
  inicia_porta_ = reinterpret_cast<PortFunction>(LoadLibFunction("IniciaPorta"));
  fecha_porta_ = reinterpret_cast<NoArguments>(LoadLibFunction("FechaPorta"));
  comando_tx_ = reinterpret_cast<Command>(LoadLibFunction("ComandoTX"));
  le_status_ = reinterpret_cast<NoArguments>(LoadLibFunction("Le_Status"));
  le_status_slip_ = reinterpret_cast<BufferFunction>(LoadLibFunction("Le_Status_Slip"));
  le_status_gaveta_ = reinterpret_cast<NoArguments>(LoadLibFunction("Le_Status_Gaveta"));
  le_modelo_ = reinterpret_cast<BufferFunction>(LoadLibFunction("LeModelo"));
  le_numero_serie_ = reinterpret_cast<BufferFunction>(LoadLibFunction("LeNumeroSerie"));
  le_micr_ = reinterpret_cast<BufferFunction>(LoadLibFunction("LeMICR"));
}

void TEpsonUSBPrinter::UnLoadLibFunctions() {
  TZUZePosPrinterHook::UnLoadLibFunctions();
  inicia_porta_ = nullptr;
  fecha_porta_ = nullptr;
  comando_tx_ = nullptr;
  le_status_ = le_status_gaveta_ = nullptr;
  le_status_slip_ = le_modelo_ = le_numero_serie_ = le_micr_ = nullptr;
}

void TEpsonUSBPrinter::Init() {
  if (GetInitialized()) return;
  TZUZePosPrinterHook::Init();
  // Clears what an earlier session left, so an old request or model name cannot answer a new
  // printer's read.
  pending_status_ = 0;
  pending_info_ = ' ';
  model_.clear();
}

void TEpsonUSBPrinter::Open(const std::string& port) {
  if (GetConnected()) return;
  try {
    TZUZePosPrinterHook::Open(port);
    // The library takes a writable char*, so it gets a copy and port_ stays intact for the error
    // message.
    std::string name = port_;
    if (inicia_porta_(name.data()) != 1) throw EZUZeException(Failure("Erro ao Abrir porta", port_, PrinterName));
  } catch (...) {
    // The base may already have marked the port as connected. The message was built inside the try
    // block, so clearing port_ does not lose the name.
    connected_ = false;
    port_.clear();
    throw;
  }
}

void TEpsonUSBPrinter::Close() {
  if (!GetConnected()) return;
  if (fecha_porta_() != 1) throw EZUZeException(Failure("Erro ao Fechar a porta", port_, PrinterName));
  TZUZePosPrinterHook::Close();
}

void TEpsonUSBPrinter::WriteData(std::string_view data) {
  CheckConnected();
  // Requests are recognized at the start of data and are not sent, so a caller must pass each one
  // by itself. The bytes 10 04 04 set pending_status_ to 4; without a third byte it becomes 0,
  // meaning no request.
  if (data.starts_with("\x10\x04")) {
    pending_status_ = data.size() > 2 ? static_cast<unsigned char>(data[2]) : 0;
  } else if (data.starts_with("\x1D\x49")) {
    pending_info_ = data.size() > 2 ? data[2] : ' ';
  } else if (data.starts_with("\x1C\x62")) {
    // ReadData has no case for 'b', so the next read returns an empty string.
    pending_info_ = 'b';
  } else {
    std::string bytes(data);
    if (comando_tx_(bytes.data(), static_cast<int>(bytes.size())) != 1) {
      throw EZUZeException(Failure("Erro ao Enviar Dados para porta", port_, PrinterName));
    }
  }
}

std::string TEpsonUSBPrinter::ReadData(int /*num_bytes*/, int /*timeout_ms*/) {
  CheckConnected();
  // A status request is answered before an identification request, and with exactly one byte, even
  // when no bit is set.
  if (pending_status_ != 0) {
    int b = 0;
    switch (pending_status_) {
      case 1:
        // A result of 2 gives 0x04; other results give 0x00.
        if (le_status_gaveta_() == 2) b |= 1 << 2;
        break;
      case 2:
        // The library's code is turned into the bit that an ESC/POS reply would carry: 0 gives
        // 0x40, 9 gives 0x04 and 32 gives 0x20. Other codes give 0x00.
        switch (le_status_()) {
          case 0: b |= 1 << 6; break;
          case 9: b |= 1 << 2; break;
          case 32: b |= 1 << 5; break;
          default: break;
        }
        break;
      case 4:
        // The dialect reads low paper from bits 2 and 3, and its end from bits 5 and 6.
        switch (le_status_()) {
          // Both bits of a pair are set: 5 gives 0x0C and 32 gives 0x60.
          case 5: b |= 1 << 2 | 1 << 3; break;
          case 32: b |= 1 << 5 | 1 << 6; break;
          default: break;
        }
        break;
      case 5: {
        // Filled with blanks, so a call that writes nothing gives 0x66: the fixed 0x06 plus bits 5
        // and 6, which are set when their character is not '1'. The text "111" gives 0x0E.
        char buffer[5] = "    ";
        le_status_slip_(buffer);
        b = 0x06;
        if (buffer[0] == '1') b |= 1 << 3;
        if (buffer[1] != '1') b |= 1 << 5;
        if (buffer[2] != '1') b |= 1 << 6;
        break;
      }
      default: break;
    }
    pending_status_ = 0;
    return std::string(1, static_cast<char>(b));
  }
  const char request = pending_info_;
  // A request is used up by one read; the blank matches no case, so another read without a new
  // request returns an empty string.
  pending_info_ = ' ';
  const auto read_buffer = [](BufferFunction function) {
    char buffer[33];
    // Blanks and a final zero keep the text bounded at 32 characters, and Trim removes what the
    // library left unfilled. A result other than 1 gives no value.
    std::fill(std::begin(buffer), std::end(buffer), ' ');
    buffer[32] = '\0';
    return function(buffer) == 1 ? std::optional<std::string>(Trim(buffer)) : std::nullopt;
  };
  switch (request) {
    case 'A': return "A";
    case 'B': return "_EPSON";
    case 'C':
      // The name is asked for until one is obtained and then kept; a failed call leaves it empty,
      // so the next request tries again.
      if (model_.empty()) {
        if (const auto model = read_buffer(le_modelo_)) model_ = *model;
      }
      return model_;
    case 'D': return read_buffer(le_numero_serie_).value_or("");
    // model_ is filled by request 'C' alone, so that must be read first for an H6000 to be
    // recognized. With an empty model the answer is 0x02.
    case '2': return Contains(model_, "H6000") ? "\x0A" : "\x02";
    default: return {};
  }
}

}  // namespace zarvo::escpos
