// The ports that reach a receipt printer, chosen by the port's name:
//
//   "COM1", "/dev/ttyS0", "/dev/ttyUSB0", "/dev/pts/3"    a serial port
//   "/dev/rfcomm0"                                        a Bluetooth printer, through its serial port
//   "LPT1", "/dev/lp0", "/dev/usb/lp0"                    a parallel or USB printer port, written only
//   "TCP:192.168.0.10:9100"                               a network printer, by host and port
//   "RAW:name"                                            the system spooler's queue `name`, sent unfiltered
//   "USB", "USB:n"                                        the n-th USB printer (0 when absent), which names itself
//                                                         by its IEEE 1284 device ID
//   "DLL", "DLL:EPSON", "DLL:ELGIN"                       the maker's library, through the four hook handlers
//   anything else                                         a file, created or added to
//
// Names are compared whatever their case. On Linux "COM1" is /dev/ttyS0 and "LPT1" /dev/lp0. Serial ports take their
// settings from the device's own fields.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/exception.h"
#include "platform/replaceable.h"

namespace zarvo::platform {

/// A port that cannot be opened, written or read; the message names the port and gives the system's reason.
class EPortError : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

enum class TZUZeDeviceType { dtNenhum, dtFile, dtSerial, dtParallel, dtTCP, dtRawPrinter, dtHook, dtUSB, dtBlueTooth };
using enum TZUZeDeviceType;

/// "dtSerial", as the type is named in messages.
std::string_view DeviceTypeName(TZUZeDeviceType type);

/// What the port's name selects.
TZUZeDeviceType DeviceTypeOf(std::string_view port);

/// The host and the port of "TCP:host:port"; a host in brackets loses them. Raises EPortError for another shape.
std::pair<std::string, std::string> TcpAddressOf(std::string_view port);
/// The ordinal of "USB:n", 0 for "USB". Raises EPortError for another shape.
int UsbOrdinalOf(std::string_view port);
/// The text of a device ID as a printer answers it: a big-endian length of two bytes that counts itself, then the text.
/// Empty when the answer is too short for its length.
std::string DeviceIdText(std::string_view answer);
/// The queue of "RAW:name". Raises EPortError when there is none.
std::string RawQueueOf(std::string_view port);

struct SerialSettings {
  int Baud = 9600;
  int DataBits = 8;
  char Parity = 'N';  ///< "N", "E" or "O".
  int StopBits = 1;
  bool HardFlow = false;  ///< RTS/CTS.
  bool SoftFlow = false;  ///< XON/XOFF.
};

/// One open connection. Closing is destruction.
class Channel {
 public:
  virtual ~Channel() = default;

  virtual void Write(std::string_view bytes) = 0;
  /// Whatever arrives within `timeout`, at most `most` bytes; empty when nothing does. A port that cannot be read gives
  /// nothing at once.
  virtual std::string ReadSome(std::size_t most, std::chrono::milliseconds timeout) = 0;
  /// Forgets input that has arrived and was not read.
  virtual void Drop() {}
};

struct ChannelRequest {
  std::string port;
  TZUZeDeviceType type;
  SerialSettings serial;
  std::chrono::milliseconds timeout;  ///< For connecting, and for each write.
};

/// Opens the port of a request; of the system, and replaced in tests.
using ChannelOpener = std::function<std::unique_ptr<Channel>(const ChannelRequest&)>;
using ScopedChannelOpener = Replacement<ChannelOpener>;

/// Reads the IEEE 1284 device ID that the printer of a USB port gives of itself ("MFG:EPSON;CMD:ESC/POS;MDL:TM-T20;"),
/// without its length; empty when it cannot be read. Of the system, and replaced in tests.
using DeviceIdReader = std::function<std::string(const std::string& port)>;
struct DeviceIdTag {};
using ScopedDeviceIdReader = Replacement<DeviceIdReader, DeviceIdTag>;

namespace native {
std::unique_ptr<Channel> OpenChannel(const ChannelRequest& request);
std::string ReadDeviceId(const std::string& port);
}  // namespace native

/// A port by name. Maker-library ports ("DLL") are served by the four hook handlers instead of the system.
class TZUZeDevice {
 public:
  std::string Porta;
  int TimeOutMilissegundos = 3000;
  int SendBytesInterval = 0;  ///< A pause in milliseconds between written bytes, for slow serial printers.
  SerialSettings Serial;

  std::function<void(const std::string& porta)> HookAtivar;
  std::function<void(const std::string& porta)> HookDesativar;
  std::function<void(const std::string& porta, std::string_view bytes)> HookEnviaString;
  std::function<std::string(int count, int timeout_ms)> HookLeString;

  TZUZeDevice() = default;
  TZUZeDevice(const TZUZeDevice&) = delete;
  TZUZeDevice& operator=(const TZUZeDevice&) = delete;
  ~TZUZeDevice();

  TZUZeDeviceType DeviceType() const { return DeviceTypeOf(Porta); }
  bool IsSerialPort() const;
  bool IsTCPPort() const { return DeviceType() == dtTCP; }
  /// The device ID of a USB port's printer; empty for other ports, and when the printer does not give it.
  std::string DeviceIdUSB() const;
  /// The serial settings as "Baud:9600|Data:8|Parity:N|Stop:1|HardFlow:0|SoftFlow:0".
  std::string DeviceToString() const;

  bool Ativo() const { return active_; }
  void Ativar();
  void Desativar();

  void EnviaString(std::string_view bytes);
  /// `count` bytes, or what arrives within the time-out when it is 0; a time-out of 0 means `TimeOutMilissegundos`.
  /// Raises EPortError when fewer than `count` bytes arrive.
  std::string LeString(int timeout_ms = 0, int count = 0);
  /// At most `most` bytes: once they have all come, or else what came within the time-out.
  std::string ReadUpTo(std::size_t most, int timeout_ms = 0);
  /// Up to and including `terminator`, which is not returned; raises EPortError when it does not come in time.
  std::string LeStringTerminador(char terminator, int timeout_ms = 0);
  void Limpar();

 private:
  std::chrono::milliseconds TimeOut(int timeout_ms) const;
  void CheckActive() const;

  bool active_ = false;
  std::unique_ptr<Channel> channel_;
};

}  // namespace zarvo::platform
