/*
 * Derives a port's type and address from its name, and runs the life of a device on top of a
 * Channel. The type is worked out from `Porta` again whenever it is needed, so an open device
 * remembers just its active flag and its channel. `Ativar` has to come before a transfer, and
 * `Desativar` or destruction ends the connection. A hook port is active without a channel, and
 * that missing channel is what sends the transfer methods to the handlers. Reads turn their
 * time-out into one deadline for the whole answer.
 */
#include "platform/ports.h"

#include <array>
#include <optional>
#include <thread>

#include "base/text.h"
#include "platform/clock.h"

namespace zarvo::platform {

// The names stand in the order of the enumerators, which serve as the index: dtSerial is 2 and
// gives the third entry. A new enumerator needs its name at the same place.
std::string_view DeviceTypeName(TZUZeDeviceType type) {
  static constexpr std::array<std::string_view, 9> kNames = {
      "dtNenhum", "dtFile", "dtSerial", "dtParallel", "dtTCP", "dtRawPrinter", "dtHook", "dtUSB", "dtBlueTooth"};
  return kNames[static_cast<std::size_t>(type)];
}

// The first match wins, and what matches nothing is a file. "/dev/usb/lp0" is parallel, since the
// USB test looks for names that begin with "USB" itself.
TZUZeDeviceType DeviceTypeOf(std::string_view port) {
  const std::string name = UpperCase(Trim(port));
  // Something must follow the prefix and be a number, so that a file called "company.txt" is not
  // taken for a COM port.
  const auto numbered = [&](std::string_view prefix) {
    return name.starts_with(prefix) && name.size() > prefix.size() && StrIsNumber(name.substr(prefix.size()));
  };
  if (name.empty()) return dtNenhum;
  if (name.starts_with("DLL")) return dtHook;
  if (name.starts_with("USB")) return dtUSB;
  if (name.starts_with("TCP:")) return dtTCP;
  if (name.starts_with("RAW:")) return dtRawPrinter;
  if (numbered("COM") || name.starts_with("/DEV/TTY") || name.starts_with("/DEV/PTS/")) return dtSerial;
  if (name.starts_with("/DEV/RFCOMM")) return dtBlueTooth;
  if (numbered("LPT") || name.starts_with("/DEV/LP") || name.starts_with("/DEV/USB/LP")) return dtParallel;
  return dtFile;
}

// Expects a name that `DeviceTypeOf` found to be dtTCP, as the first four characters are cut off
// unchecked.
std::pair<std::string, std::string> TcpAddressOf(std::string_view port) {
  const std::string address = Trim(port).substr(4);
  // The last colon parts host and port, because an IPv6 host has colons of its own:
  // "TCP:[::1]:9100" gives "::1" and "9100".
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos || !StrIsNumber(address.substr(colon + 1))) {
    throw EPortError("Porta " + std::string(port) + " inválida: use TCP:endereço:porta");
  }
  std::string host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  return {host, address.substr(colon + 1)};
}

int UsbOrdinalOf(std::string_view port) {
  const std::string name = Trim(port);
  // The colon is optional: "USB:2" and "USB2" both leave "2", while "USB" and "USB:" leave nothing
  // and count as 0.
  const std::string number = name.size() > 3 ? Trim(name.substr(name[3] == ':' ? 4 : 3)) : "";
  const std::optional<int> ordinal = number.empty() ? 0 : ParseInt(number);
  if (!ordinal || (!number.empty() && !StrIsNumber(number)))
    throw EPortError("Porta " + std::string(port) + " inválida");
  return *ordinal;
}

std::string DeviceIdText(std::string_view answer) {
  if (answer.size() < 2) return {};
  // The casts to unsigned char keep bytes from 0x80 up from turning negative. The bytes 0x00 0x07
  // make 7: two for the length itself and five of text.
  const std::size_t length =
      static_cast<std::size_t>(static_cast<unsigned char>(answer[0])) << 8U | static_cast<unsigned char>(answer[1]);
  if (length <= 2 || length > answer.size()) return {};
  const std::string_view text = answer.substr(2, length - 2);
  // The text also ends at a zero byte, should the printer pad it; without one, `find` gives npos
  // and the whole text is kept.
  return std::string(text.substr(0, text.find('\0')));
}

std::string RawQueueOf(std::string_view port) {
  // Trimmed on both sides of the prefix, so "RAW: Caixa " gives "Caixa".
  const std::string queue = Trim(Trim(port).substr(4));
  // A queue's name is never taken for an option of the spooler's commands.
  if (queue.empty() || queue.starts_with('-')) throw EPortError("Porta " + std::string(port) + " inválida");
  return queue;
}

// An exception must not leave a destructor, and `HookDesativar` may throw one.
TZUZeDevice::~TZUZeDevice() {
  try {
    Desativar();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a port that fails to close is closed all the same
  }
}

bool TZUZeDevice::IsSerialPort() const {
  const TZUZeDeviceType type = DeviceType();
  return type == dtSerial || type == dtBlueTooth;
}

std::string TZUZeDevice::DeviceToString() const {
  return "Baud:" + std::to_string(Serial.Baud) + "|Data:" + std::to_string(Serial.DataBits) +
         "|Parity:" + Serial.Parity + "|Stop:" + std::to_string(Serial.StopBits) +
         "|HardFlow:" + (Serial.HardFlow ? "1" : "0") + "|SoftFlow:" + (Serial.SoftFlow ? "1" : "0");
}

std::string TZUZeDevice::DeviceIdUSB() const {
  if (DeviceType() != dtUSB) return {};
  const DeviceIdReader* reader = ScopedDeviceIdReader::Current();
  return reader ? (*reader)(Porta) : native::ReadDeviceId(Porta);
}

// Does nothing on an open device. The active flag is set last, so a failed opening leaves the
// device closed and `Ativar` can be called again.
void TZUZeDevice::Ativar() {
  if (active_) return;
  const TZUZeDeviceType type = DeviceType();
  if (type == dtNenhum) throw EPortError("Porta não definida");
  if (type == dtHook) {
    if (HookAtivar) HookAtivar(Porta);
  } else {
    // The request holds copies: changing `Serial` or the time-out on an open device does not alter
    // it. Reads, however, look at `TimeOutMilissegundos` each time.
    const ChannelRequest request{Porta, type, Serial, std::chrono::milliseconds(TimeOutMilissegundos)};
    const ChannelOpener* opener = ScopedChannelOpener::Current();
    channel_ = opener ? (*opener)(request) : native::OpenChannel(request);
  }
  active_ = true;
}

void TZUZeDevice::Desativar() {
  if (!active_) return;
  // Cleared before the handler runs, so that a handler that throws is not called again by the
  // destructor.
  active_ = false;
  // `Porta` can be reassigned while the device is open; a device that holds a channel was not
  // opened through the handlers, whatever its name says now.
  if (DeviceType() == dtHook && !channel_) {
    if (HookDesativar) HookDesativar(Porta);
  }
  channel_.reset();
}

void TZUZeDevice::CheckActive() const {
  if (!active_) throw EPortError("Porta " + Porta + " não está aberta");
}

std::chrono::milliseconds TZUZeDevice::TimeOut(int timeout_ms) const {
  return std::chrono::milliseconds(timeout_ms > 0 ? timeout_ms : TimeOutMilissegundos);
}

void TZUZeDevice::EnviaString(std::string_view bytes) {
  CheckActive();
  if (!channel_) {
    if (HookEnviaString) HookEnviaString(Porta, bytes);
    return;
  }
  if (SendBytesInterval <= 0) {
    channel_->Write(bytes);
    return;
  }
  // The pause follows the last byte too: 100 bytes at an interval of 5 take at least half a
  // second.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    channel_->Write(bytes.substr(i, 1));
    Sleep(std::chrono::milliseconds(SendBytesInterval));
  }
}

std::string TZUZeDevice::LeString(int timeout_ms, int count) {
  CheckActive();
  if (!channel_) return HookLeString ? HookLeString(count, static_cast<int>(TimeOut(timeout_ms).count())) : "";
  // Without a count there is no upper limit, so the read goes on until the time is over or a piece
  // comes back empty.
  const std::string answer = ReadUpTo(count > 0 ? static_cast<std::size_t>(count) : std::string::npos, timeout_ms);
  if (count > 0 && answer.size() < static_cast<std::size_t>(count)) {
    throw EPortError("Tempo esgotado na leitura da porta " + Porta);
  }
  return answer;
}

std::string TZUZeDevice::ReadUpTo(std::size_t most, int timeout_ms) {
  constexpr std::size_t kLargestPiece = 4096;
  CheckActive();
  if (!channel_) {
    if (!HookLeString) return {};
    // The handler is told 0 for "no limit", and an answer longer than asked for is cut.
    const int count = most == std::string::npos ? 0 : static_cast<int>(most);
    return HookLeString(count, static_cast<int>(TimeOut(timeout_ms).count())).substr(0, most);
  }
  const auto deadline = Ticks() + TimeOut(timeout_ms);
  std::string answer;
  do {
    const auto left = std::max(deadline - Ticks(), std::chrono::milliseconds(0));
    // Asks for what is still missing, within the time still left: of 10 bytes with 4 received, the
    // next call asks for 6. The cap keeps an unlimited read from requesting a buffer of npos
    // bytes.
    const std::string piece = channel_->ReadSome(std::min(most - answer.size(), kLargestPiece), left);
    // An empty piece means that the time is over or that the port cannot be read, so another try
    // would bring nothing.
    if (piece.empty()) break;
    answer += piece;
  } while (answer.size() < most && Ticks() < deadline);
  return answer;
}

std::string TZUZeDevice::LeStringTerminador(char terminator, int timeout_ms) {
  CheckActive();
  if (!channel_) {
    std::string answer = HookLeString ? HookLeString(0, static_cast<int>(TimeOut(timeout_ms).count())) : "";
    const std::size_t end = answer.find(terminator);
    return end == answer.npos ? answer : answer.substr(0, end);
  }
  const auto deadline = Ticks() + TimeOut(timeout_ms);
  std::string answer;
  while (true) {
    const auto left = deadline - Ticks();
    if (left <= std::chrono::milliseconds(0)) break;
    // One byte at a time, so that whatever follows the terminator stays in the port for the next
    // read.
    const std::string piece = channel_->ReadSome(1, left);
    if (piece.empty()) break;
    if (piece[0] == terminator) return answer;
    answer += piece;
  }
  throw EPortError("Tempo esgotado na leitura da porta " + Porta);
}

void TZUZeDevice::Limpar() {
  if (channel_) channel_->Drop();
}

}  // namespace zarvo::platform
