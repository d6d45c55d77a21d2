/*
 * Keeps the life cycle that the makers' USB libraries share and chooses which of them serves a
 * port. Init binds the library's functions, Open marks the port as connected, and Close and
 * Shutdown undo this in reverse. The base Open, Close, WriteData and ReadData just check and
 * record state; derived hooks call them or their checks around the real library calls. Opening
 * before Init, or reading and writing before Open, raises an exception.
 */
#include "escpos/hooks/ZUZePosPrinterHook.h"

#include "base/text.h"
#include "escpos/hooks/maker_hooks.h"
#include "escpos/printer_settings.h"
#include "platform/files.h"

namespace zarvo::escpos {

// Works only while GetInitialized() is still true, so callers must clear that state afterwards, or
// the library would stay loaded. Function pointers taken from it are dead once it is released.
void TZUZePosPrinterHook::UnLoadLibFunctions() {
  if (GetInitialized()) library_.reset();
}

void TZUZePosPrinterHook::CheckInitialized() const {
  if (!GetInitialized()) throw EZUZePosPrinterHook(ClassName() + " não foi inicializada");
}

void TZUZePosPrinterHook::CheckConnected() const {
  if (!GetConnected()) throw EZUZePosPrinterHook("Não conectado a impressora " + PrinterName);
}

void* TZUZePosPrinterHook::LoadLibFunction(const std::string& name) {
  void* function = nullptr;
  try {
    // The library is opened by the first function asked for and kept for the others. A library
    // that fails to load and a symbol that is not found end in the same exception below.
    if (!library_) library_ = std::make_unique<platform::DynamicLibrary>(LibName);
    function = library_->Symbol(name);
  } catch (const platform::ELibraryError&) {
    function = nullptr;
  }
  if (function == nullptr) {
    throw EZUZePosPrinterHook("Erro ao carregar a função: " + name + " na Biblioteca: " + LibName);
  }
  return function;
}

void TZUZePosPrinterHook::Init() {
  if (GetInitialized()) return;
  // Binding comes before the flag: if a function is missing, the exception leaves the hook
  // uninitialized and Init can be called again.
  LoadLibFunctions();
  initialized_ = true;
  connected_ = false;
  port_.clear();
}

void TZUZePosPrinterHook::Shutdown() {
  if (!GetInitialized()) return;
  // Closing needs the bound functions, so it precedes unloading. If it raises, the hook remains
  // initialized.
  Close();
  UnLoadLibFunctions();
  initialized_ = false;
}

void TZUZePosPrinterHook::Open(const std::string& port) {
  if (GetConnected()) return;
  CheckInitialized();
  const std::string prefix = UpperCase(port.substr(0, 3));
  // "usb001" and "DLL:EPSON" are both stored as "USB", while a name such as "COM3" is kept as
  // written.
  port_ = prefix == "USB" || prefix == "DLL" ? "USB" : port;
  connected_ = true;
}

void TZUZePosPrinterHook::Close() {
  if (!GetConnected()) return;
  port_.clear();
  connected_ = false;
}

void TZUZePosPrinterHook::WriteData(std::string_view /*data*/) { CheckConnected(); }

std::string TZUZePosPrinterHook::ReadData(int /*num_bytes*/, int /*timeout_ms*/) {
  CheckConnected();
  return {};
}

const std::vector<HookClass>& RegisteredHooks() {
  // Built on the first call and kept for the life of the program. The order matters: with both
  // libraries in the program folder, a port without brand gets ELGIN.
  static const std::vector<HookClass> kHooks = {
      {"ELGIN",
       [] { return platform::FileExists(platform::ProgramFolder() + std::string(TElginUSBPrinter::kLibrary)); },
       [] { return std::make_unique<TElginUSBPrinter>(); }},
      {"EPSON",
       [] { return platform::FileExists(platform::ProgramFolder() + std::string(TEpsonUSBPrinter::kLibrary)); },
       [] { return std::make_unique<TEpsonUSBPrinter>(); }},
  };
  return kHooks;
}

std::string HookBrand(std::string_view port) {
  const std::string name = UpperCase(port);
  const std::size_t colon = name.find(':');
  std::string brand = colon == std::string::npos ? std::string() : Trim(name.substr(colon + 1));
  // "DLL: epson" gives "EPSON"; "DLL" and "DLL:" leave the brand empty and take the first hook
  // whose library file exists.
  if (brand.empty()) {
    for (const HookClass& hook : RegisteredHooks()) {
      if (hook.can_initialize()) return hook.brand;
    }
    throw EPosPrinterException("Nenhuma biblioteca de modo USB encontrada");
  }
  return brand;
}

}  // namespace zarvo::escpos
