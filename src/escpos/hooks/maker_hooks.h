// The two makers' libraries that receipt printers come with.
#pragma once

#include <cstdint>

#include "escpos/hooks/ZUZePosPrinterHook.h"

namespace zarvo::escpos {

// Each object owns one printer handle, obtained in Init and used for opening, closing and data.
class TElginUSBPrinter final : public TZUZePosPrinterHook {
 public:
  // The same name serves the search in the program folder, which decides whether the hook is
  // offered, and the loading itself.
  static constexpr std::string_view kLibrary = "HprtPrinter.dll";

  TElginUSBPrinter();
  ~TElginUSBPrinter() override;

  // The handle, not initialized_, decides. The base methods call this virtual function, so their
  // checks follow the handle too.
  bool GetInitialized() const override { return printer_ != nullptr; }
  void Init() override;
  void Shutdown() override;
  void Open(const std::string& port) override;
  void Close() override;
  void WriteData(std::string_view data) override;
  std::string ReadData(int num_bytes, int timeout_ms) override;
  std::string Brand() const override { return "ELGIN"; }

 protected:
  void LoadLibFunctions() override;
  void UnLoadLibFunctions() override;
  std::string ClassName() const override { return "TElginUSBPrinter"; }

 private:
  using Creator = int (*)(void** printer, const wchar_t* model);
  using PortOpen = int (*)(void* printer, const wchar_t* port);
  using PortClose = int (*)(void* printer);
  using DirectIO = int (*)(void* printer, const unsigned char* write_data, unsigned int write_count,
                           unsigned char* read_data, unsigned int read_size, unsigned int* read_count);

  // Whether the pointers below are bound; it can be true while printer_ is null, after a failed
  // creation.
  bool bound_ = false;
  // Opaque to this code: the library's creator function fills it and the other functions take it
  // as first argument.
  void* printer_ = nullptr;
  Creator creator_ = nullptr;
  PortOpen port_open_ = nullptr;
  PortClose port_close_ = nullptr;
  DirectIO direct_io_ = nullptr;
};

// The library's functions take no handle, so the object keeps just pointers and the requests
// awaiting an answer. Shutdown is not overridden: the base version reaches the Close and
// UnLoadLibFunctions of this class through virtual calls.
class TEpsonUSBPrinter final : public TZUZePosPrinterHook {
 public:
  static constexpr std::string_view kLibrary = "InterfaceEpsonNF.dll";

  TEpsonUSBPrinter();
  ~TEpsonUSBPrinter() override;

  void Init() override;
  void Open(const std::string& port) override;
  // Raises when the library refuses, and the hook then stays connected.
  void Close() override;
  /// The library has no raw exchange: status and identification requests are answered by the next read.
  void WriteData(std::string_view data) override;
  std::string ReadData(int num_bytes, int timeout_ms) override;
  std::string Brand() const override { return "EPSON"; }

 protected:
  void LoadLibFunctions() override;
  void UnLoadLibFunctions() override;
  std::string ClassName() const override { return "TEpsonUSBPrinter"; }

 private:
  using PortFunction = int(ZARVO_WINAPI*)(char* port);
  using NoArguments = int(ZARVO_WINAPI*)();
  using Command = int(ZARVO_WINAPI*)(char* data, int count);
  using BufferFunction = int(ZARVO_WINAPI*)(char* buffer);

  PortFunction inicia_porta_ = nullptr;
  NoArguments fecha_porta_ = nullptr;
  Command comando_tx_ = nullptr;
  NoArguments le_status_ = nullptr;
  BufferFunction le_status_slip_ = nullptr;
  NoArguments le_status_gaveta_ = nullptr;
  BufferFunction le_modelo_ = nullptr;
  BufferFunction le_numero_serie_ = nullptr;
  BufferFunction le_micr_ = nullptr;

  // The number of the status request that the next read answers; 0 means none.
  int pending_status_ = 0;
  // The identification request that the next read answers; a blank means none. It waits while a
  // status request is pending.
  char pending_info_ = ' ';
  // Kept between requests until the next successful Init, because the answer to request '2'
  // depends on it.
  std::string model_;
};

}  // namespace zarvo::escpos
