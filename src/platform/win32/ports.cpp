/*
 * Opens the channels that carry data to a device: serial and parallel ports, files, TCP
 * connections and the print spooler. OpenChannel picks the kind from the request and hands the
 * caller a Channel to own. Handle and Socket keep one connection open and close it in their
 * destructors, while RawQueue opens the printer anew for each write. Failed opens and writes throw
 * EPortError with a reason; a read that yields nothing returns an empty string instead.
 */
#include <windows.h>
#include <winsock2.h>
#include <winspool.h>
#include <ws2tcpip.h>

#include <mutex>

#include "base/text.h"
#include "platform/ports.h"
#include "platform/win32/wide_text.h"

namespace zarvo::platform::native {
namespace {

// The default argument is evaluated at the call, so call this before any other system function can
// replace the last error.
std::string Reason(DWORD error = GetLastError()) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = text ? Trim(FromWide(text)) : std::to_string(error);
  LocalFree(text);
  return reason;
}

/// A file, serial or parallel port, through the file functions of the system.
class Handle final : public Channel {
 public:
  Handle(HANDLE handle, std::string port, bool readable)
      : handle_(handle), port_(std::move(port)), readable_(readable) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() override { CloseHandle(handle_); }

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD written = 0;
      if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
        throw EPortError("Erro ao enviar dados para a porta " + port_ + ": " + Reason());
      }
      // A serial write that times out still succeeds, with a count short of the request, here
      // zero.
      if (written == 0) throw EPortError("Tempo esgotado ao enviar dados para a porta " + port_);
      bytes.remove_prefix(written);
    }
  }

  std::string ReadSome(std::size_t most, std::chrono::milliseconds timeout) override {
    if (!readable_ || most == 0) return {};
    COMMTIMEOUTS timeouts{};
    // With these two at the maximum, a read returns at once with what has arrived, or waits up to
    // the constant for the first byte. That holds for a constant above zero, hence the minimum of
    // 1 ms.
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = static_cast<DWORD>(std::max<std::int64_t>(timeout.count(), 1));
    // SetCommTimeouts replaces the write limit as well, and zero would mean no limit.
    timeouts.WriteTotalTimeoutConstant = 5000;
    SetCommTimeouts(handle_, &timeouts);
    std::string buffer(most, '\0');
    DWORD got = 0;
    if (!ReadFile(handle_, buffer.data(), static_cast<DWORD>(most), &got, nullptr)) return {};
    buffer.resize(got);
    return buffer;
  }

  void Drop() override {
    if (readable_) PurgeComm(handle_, PURGE_RXCLEAR);
  }

 private:
  HANDLE handle_;
  std::string port_;
  bool readable_;
};

HANDLE OpenHandle(const std::string& path, const std::string& port, DWORD access, DWORD creation) {
  const HANDLE handle =
      CreateFileW(ToWide(path).c_str(), access, FILE_SHARE_READ, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw EPortError("Erro ao abrir a porta " + port + ": " + Reason());
  return handle;
}

std::unique_ptr<Channel> OpenSerial(const ChannelRequest& request) {
  const std::string name = Trim(request.port);
  // The device prefix is needed for COM10 and above, which do not open by their plain name.
  const HANDLE handle = OpenHandle("\\\\.\\" + name, request.port, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
  // Made before the configuration, so that a throw below closes the handle.
  auto channel = std::make_unique<Handle>(handle, request.port, true);
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  // Starts from the port's current settings, as the fields not set below go back unchanged.
  GetCommState(handle, &dcb);
  const SerialSettings& serial = request.serial;
  dcb.BaudRate = static_cast<DWORD>(serial.Baud);
  dcb.ByteSize = static_cast<BYTE>(serial.DataBits);
  dcb.Parity = serial.Parity == 'E' ? EVENPARITY : serial.Parity == 'O' ? ODDPARITY : NOPARITY;
  dcb.StopBits = serial.StopBits == 2 ? TWOSTOPBITS : ONESTOPBIT;
  dcb.fBinary = TRUE;
  dcb.fOutxCtsFlow = serial.HardFlow;
  dcb.fRtsControl = serial.HardFlow ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
  dcb.fOutX = dcb.fInX = serial.SoftFlow;
  if (!SetCommState(handle, &dcb)) throw EPortError("Erro ao configurar a porta " + request.port + ": " + Reason());
  COMMTIMEOUTS timeouts{};
  // At least one second: 200 ms becomes 1000, while 5000 stays.
  timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(std::max<std::int64_t>(request.timeout.count(), 1000));
  SetCommTimeouts(handle, &timeouts);
  return channel;
}

class Socket final : public Channel {
 public:
  Socket(SOCKET socket, std::string port) : socket_(socket), port_(std::move(port)) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() override { closesocket(socket_); }

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const int sent = send(socket_, bytes.data(), static_cast<int>(bytes.size()), 0);
      if (sent <= 0) throw EPortError("Erro ao enviar dados para a porta " + port_ + ": " + Reason(WSAGetLastError()));
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }

  std::string ReadSome(std::size_t most, std::chrono::milliseconds timeout) override {
    WSAPOLLFD ready{socket_, POLLRDNORM, 0};
    if (WSAPoll(&ready, 1, static_cast<INT>(timeout.count())) <= 0) return {};
    std::string buffer(most, '\0');
    const int got = recv(socket_, buffer.data(), static_cast<int>(most), 0);
    // A closed connection and an error look the same to the caller as no data in time.
    if (got <= 0) return {};
    buffer.resize(static_cast<std::size_t>(got));
    return buffer;
  }

  void Drop() override {
    // A zero timeout makes the poll return at once, so this ends when nothing is waiting.
    while (!ReadSome(4096, std::chrono::milliseconds(0)).empty()) {
    }
  }

 private:
  SOCKET socket_;
  std::string port_;
};

std::unique_ptr<Channel> OpenTcp(const ChannelRequest& request) {
  static std::once_flag started;
  // Winsock must be started before the address lookup, and once serves the whole process.
  std::call_once(started, [] {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  });
  const auto [host, service] = TcpAddressOf(request.port);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) {
    throw EPortError("Erro ao abrir a porta " + request.port + ": " + Reason(WSAGetLastError()));
  }
  std::string reason = "sem endereço";
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    const SOCKET fd = socket(entry->ai_family, entry->ai_socktype, entry->ai_protocol);
    if (fd == INVALID_SOCKET) continue;
    // Non-blocking while connecting, so that WSAPoll can bound the wait by the request's timeout.
    u_long non_blocking = 1;
    ioctlsocket(fd, FIONBIO, &non_blocking);
    // The result is not used: a connection under way reports an error here, and its outcome is
    // read from SO_ERROR below.
    connect(fd, entry->ai_addr, static_cast<int>(entry->ai_addrlen));
    WSAPOLLFD ready{fd, POLLWRNORM, 0};
    int error = 0;
    int length = sizeof error;
    // The end of the wait is not enough, as a connection can also end it by failing; SO_ERROR must
    // be zero too.
    if (WSAPoll(&ready, 1, static_cast<INT>(request.timeout.count())) == 1 &&
        getsockopt(fd, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) == 0 && error == 0) {
      // Write counts on blocking sends, where a full buffer waits rather than fails.
      non_blocking = 0;
      ioctlsocket(fd, FIONBIO, &non_blocking);
      freeaddrinfo(found);
      return std::make_unique<Socket>(fd, request.port);
    }
    // Addresses are tried in turn, each with the full timeout: two silent ones at 3000 ms take 6
    // seconds. The reason of the last one tried is reported.
    reason = error != 0 ? Reason(static_cast<DWORD>(error)) : "tempo esgotado";
    closesocket(fd);
  }
  freeaddrinfo(found);
  throw EPortError("Erro ao abrir a porta " + request.port + ": " + reason);
}

/// Each write is one document of the spooler's queue, of the kind that passes unfiltered.
class RawQueue final : public Channel {
 public:
  explicit RawQueue(std::string queue) : queue_(std::move(queue)) {}

  void Write(std::string_view bytes) override {
    std::wstring name = ToWide(queue_);
    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, nullptr))
      throw EPortError("Erro ao abrir a impressora " + queue_ + ": " + Reason());
    std::wstring document = L"Recibo";
    std::wstring kind = L"RAW";
    DOC_INFO_1W info{document.data(), nullptr, kind.data()};
    DWORD written = 0;
    // Each step runs only if the one before it succeeded, and a short write counts as failure.
    const bool sent =
        StartDocPrinterW(printer, 1, reinterpret_cast<BYTE*>(&info)) != 0 && StartPagePrinter(printer) &&
        WritePrinter(printer, const_cast<char*>(bytes.data()), static_cast<DWORD>(bytes.size()), &written) &&
        written == bytes.size();
    // Taken before the closing calls, which may replace the last error.
    const std::string reason = sent ? std::string() : Reason();
    EndPagePrinter(printer);
    EndDocPrinter(printer);
    ClosePrinter(printer);
    if (!sent) throw EPortError("Erro ao enviar dados para a impressora " + queue_ + ": " + reason);
  }
  std::string ReadSome(std::size_t, std::chrono::milliseconds) override { return {}; }

 private:
  std::string queue_;
};

}  // namespace

std::unique_ptr<Channel> OpenChannel(const ChannelRequest& request) {
  switch (request.type) {
    case dtSerial:
    case dtBlueTooth: return OpenSerial(request);
    case dtTCP: return OpenTcp(request);
    case dtRawPrinter: return std::make_unique<RawQueue>(RawQueueOf(request.port));
    case dtParallel: {
      const HANDLE handle = OpenHandle("\\\\.\\" + Trim(request.port), request.port, GENERIC_WRITE, OPEN_EXISTING);
      // Not readable, so ReadSome returns an empty string and Drop does nothing.
      return std::make_unique<Handle>(handle, request.port, false);
    }
    case dtFile: {
      // No device prefix, as this is an ordinary path; existing content is kept and added to.
      const HANDLE handle = OpenHandle(Trim(request.port), request.port, FILE_APPEND_DATA, OPEN_ALWAYS);
      return std::make_unique<Handle>(handle, request.port, false);
    }
    default:
      // USB printers are reached through the spooler's queue ("RAW:name") or the maker's library ("DLL").
      throw EPortError("Porta " + request.port + " sem dispositivo do sistema: use RAW:nome da impressora");
  }
}

}  // namespace zarvo::platform::native
