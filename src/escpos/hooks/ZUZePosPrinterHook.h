// Printers reached through their maker's own library: a port named "DLL" or "DLL:brand" hands opening, closing,
// writing and reading to a hook, which calls the maker's functions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "platform/libraries.h"

namespace zarvo::escpos {

class EZUZePosPrinterHook : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

class TZUZePosPrinterHook {
 public:
  TZUZePosPrinterHook() = default;
  TZUZePosPrinterHook(const TZUZePosPrinterHook&) = delete;
  TZUZePosPrinterHook& operator=(const TZUZePosPrinterHook&) = delete;
  virtual ~TZUZePosPrinterHook() = default;  // the derived classes shut down in their own destructors

  std::string PrinterName = "NONE";
  std::string LibName;
  int PosPrinterModel = 1;  ///< The dialect that suits the maker's printers: ESC/POS.

  virtual bool GetInitialized() const { return initialized_; }
  virtual bool GetConnected() const { return connected_; }
  virtual void Init();
  virtual void Shutdown();
  virtual void Open(const std::string& port);
  virtual void Close();
  virtual void WriteData(std::string_view data);
  virtual std::string ReadData(int num_bytes, int timeout_ms);
  virtual std::string Brand() const { return "NONE"; }
  const std::string& Port() const { return port_; }

 protected:
  virtual void LoadLibFunctions() {}
  virtual void UnLoadLibFunctions();
  void CheckInitialized() const;
  void CheckConnected() const;
  /// Binds one function of `LibName`, loading the library on first use.
  void* LoadLibFunction(const std::string& name);
  virtual std::string ClassName() const = 0;

  bool initialized_ = false;
  bool connected_ = false;
  std::string port_;

 private:
  std::unique_ptr<platform::DynamicLibrary> library_;
};

/// One kind of hook: whether its library is there, its brand, and how to make one.
struct HookClass {
  std::string brand;
  std::function<bool()> can_initialize;
  std::function<std::unique_ptr<TZUZePosPrinterHook>()> create;
};

/// The hooks in the order of their registration: the first whose library is present serves a port without brand.
const std::vector<HookClass>& RegisteredHooks();

/// The hook for a "DLL" port name, or nothing for a port of another kind. Raises "Nenhuma biblioteca de modo USB
/// encontrada" and "Marca ..., não tem suporte em modo USB".
std::string HookBrand(std::string_view port);

}  // namespace zarvo::escpos
