/*
 * Opens the system's ports and wraps each in a `Channel`. `OpenChannel` picks the way by the
 * request's type: serial ports get their line settings, network printers are tried address by
 * address, and a spooler queue gets a program run for each write. The others share `Descriptor`,
 * which waits in `poll`, so that a silent device costs no more than the time-out at each wait.
 * Devices and sockets are opened non-blocking for that reason.
 */
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/text.h"
#include "platform/ports.h"
#include "platform/posix/programs.h"

namespace zarvo::platform::native {
namespace {

// Reads errno, so it has to be called before another system call changes it.
std::string Reason() { return std::strerror(errno); }

// Takes over the descriptor and closes it on destruction. The opening functions build it right
// after the open, so an exception thrown later still closes the port.
class Descriptor final : public Channel {
 public:
  Descriptor(int fd, std::string port, bool readable, std::chrono::milliseconds timeout)
      : fd_(fd), port_(std::move(port)), readable_(readable), timeout_(timeout) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() override { ::close(fd_); }

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      pollfd ready{fd_, POLLOUT, 0};
      // The time-out starts anew for each wait: a long text may take longer in all, as long as the
      // device keeps accepting some of it.
      const int polled = ::poll(&ready, 1, static_cast<int>(timeout_.count()));
      if (polled == 0) throw EPortError("Tempo esgotado ao enviar dados para a porta " + port_);
      if (polled < 0 && errno == EINTR) continue;
      // A failed `poll` is treated as a failed write, so that both are reported below with their
      // errno.
      const ssize_t written = polled < 0 ? -1 : ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        // The device may have filled up again after `poll` called it ready; the loop then goes
        // back to waiting.
        if (errno == EINTR || errno == EAGAIN) continue;
        throw EPortError("Erro ao enviar dados para a porta " + port_ + ": " + Reason());
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // Time-out, error and a connection closed by the other end all give an empty string, which the
  // device's read loops take as the end of the input.
  std::string ReadSome(std::size_t most, std::chrono::milliseconds timeout) override {
    if (!readable_ || most == 0) return {};
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return {};
    // Allocates all of `most` before reading, so callers should keep it small; `ReadUpTo` asks for
    // at most 4096.
    std::string buffer(most, '\0');
    const ssize_t got = ::read(fd_, buffer.data(), most);
    if (got <= 0) return {};
    buffer.resize(static_cast<std::size_t>(got));
    return buffer;
  }

  void Drop() override {
    if (!readable_) return;
    // A terminal can discard its input in one call; from a socket it has to be read away, without
    // waiting, until nothing is left.
    if (::isatty(fd_)) {
      ::tcflush(fd_, TCIFLUSH);
      return;
    }
    while (!ReadSome(4096, std::chrono::milliseconds(0)).empty()) {
    }
  }

 private:
  int fd_;
  std::string port_;
  bool readable_;
  std::chrono::milliseconds timeout_;
};

// termios takes its own codes for the rates, so a rate without a code here is refused rather than
// rounded.
speed_t SpeedOf(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: throw EPortError("Velocidade " + std::to_string(baud) + " não suportada");
  }
}

/// "COM1" is the first serial port, "LPT1" the first parallel one, "USB" the first USB printer.
std::string SystemPath(const ChannelRequest& request) {
  const std::string name = UpperCase(Trim(request.port));
  // Windows counts from 1 and Linux from 0: "COM3" is /dev/ttyS2 and "LPT1" is /dev/lp0.
  if (request.type == dtSerial && name.starts_with("COM"))
    return "/dev/ttyS" + std::to_string(StrToInt(name.substr(3)) - 1);
  if (request.type == dtParallel && name.starts_with("LPT"))
    return "/dev/lp" + std::to_string(StrToInt(name.substr(3)) - 1);
  if (request.type == dtUSB) {
    // "USB:1" gives /dev/usb/lp1; "USB" and "USB:" give /dev/usb/lp0.
    const std::string number = name.size() > 4 && name[3] == ':' ? Trim(name.substr(4)) : "0";
    if (!StrIsNumber(number)) throw EPortError("Porta " + request.port + " inválida");
    return "/dev/usb/lp" + number;
  }
  // A device path is taken from the request, not from the upper-case copy, because Linux tells the
  // two cases apart.
  return Trim(request.port);
}

std::unique_ptr<Channel> OpenSerial(const ChannelRequest& request) {
  const std::string path = SystemPath(request);
  // O_NOCTTY keeps the port from becoming the program's controlling terminal, and O_NONBLOCK keeps
  // the open from waiting for a carrier signal.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw EPortError("Erro ao abrir a porta " + request.port + ": " + Reason());
  auto channel = std::make_unique<Descriptor>(fd, request.port, true, request.timeout);
  termios settings{};
  // What is not a terminal has no line settings and is used as it is.
  if (::tcgetattr(fd, &settings) == 0) {
    const SerialSettings& serial = request.serial;
    ::cfmakeraw(&settings);
    ::cfsetispeed(&settings, SpeedOf(serial.Baud));
    ::cfsetospeed(&settings, SpeedOf(serial.Baud));
    // The old bits must go first, as the lines below merely add some: CS7 added to a leftover CS8
    // would still be 8 bits.
    settings.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem lines, which many printer cables leave unconnected, and CREAD lets
    // input through.
    settings.c_cflag |= CLOCAL | CREAD;
    // Anything but 5, 6 or 7 means 8 bits.
    settings.c_cflag |= serial.DataBits == 7 ? CS7 : serial.DataBits == 6 ? CS6 : serial.DataBits == 5 ? CS5 : CS8;
    // Odd parity needs both flags; PARENB alone is even parity.
    if (serial.Parity == 'E' || serial.Parity == 'O') settings.c_cflag |= PARENB;
    if (serial.Parity == 'O') settings.c_cflag |= PARODD;
    if (serial.StopBits == 2) settings.c_cflag |= CSTOPB;
    if (serial.HardFlow) settings.c_cflag |= CRTSCTS;
    // Has to follow `cfmakeraw`, which switches IXON off.
    if (serial.SoftFlow) settings.c_iflag |= IXON | IXOFF;
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
      throw EPortError("Erro ao configurar a porta " + request.port + ": " + Reason());
    }
  }
  return channel;
}

std::unique_ptr<Channel> OpenTcp(const ChannelRequest& request) {
  const auto [host, service] = TcpAddressOf(request.port);
  addrinfo hints{};
  // The address family stays open, so a host may be found by IPv4 as well as IPv6.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int failure = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); failure != 0) {
    throw EPortError("Erro ao abrir a porta " + request.port + ": " + ::gai_strerror(failure));
  }
  std::string reason = "sem endereço";
  // The first address that answers wins. Each has the full time-out: two silent ones at 3000 ms
  // take 6 seconds.
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    const int fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, entry->ai_protocol);
    if (fd < 0) continue;
    // An address that fails loses its channel at the end of the round, and its socket is closed
    // with it.
    auto channel = std::make_unique<Descriptor>(fd, request.port, true, request.timeout);
    if (::connect(fd, entry->ai_addr, entry->ai_addrlen) == 0) {
      ::freeaddrinfo(found);
      return channel;
    }
    // A non-blocking connect goes on in the background. The socket turns writable when it is over,
    // for good or ill, and SO_ERROR then tells which.
    if (errno == EINPROGRESS) {
      pollfd ready{fd, POLLOUT, 0};
      int error = 0;
      socklen_t length = sizeof error;
      if (::poll(&ready, 1, static_cast<int>(request.timeout.count())) == 1 &&
          ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
        ::freeaddrinfo(found);
        return channel;
      }
      // With no error from the socket, the wait itself ran out.
      reason = error != 0 ? std::strerror(error) : "tempo esgotado";
    } else {
      reason = Reason();
    }
  }
  ::freeaddrinfo(found);
  throw EPortError("Erro ao abrir a porta " + request.port + ": " + reason);
}

/// Each write is one job of the spooler's queue, sent unfiltered.
class RawQueue final : public Channel {
 public:
  explicit RawQueue(std::string queue) : queue_(std::move(queue)) {}
  // A receipt sent in two calls makes two jobs. "--" ends the options of `lp`, and no file is
  // named after it, so the data comes from standard input.
  void Write(std::string_view bytes) override { RunProgram({"lp", "-s", "-d", queue_, "-o", "raw", "--"}, bytes); }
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
    case dtParallel:
    case dtUSB: {
      const std::string path = SystemPath(request);
      const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) throw EPortError("Erro ao abrir a porta " + request.port + ": " + Reason());
      // A parallel port is marked as not readable, so reads from it return at once instead of
      // waiting out the time-out.
      return std::make_unique<Descriptor>(fd, request.port, request.type == dtUSB, request.timeout);
    }
    case dtFile: {
      // Lets a path written with Windows separators work here: "out\a.txt" becomes "out/a.txt".
      const std::string path = ReplaceAll(request.port, "\\", "/");
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      if (fd < 0) throw EPortError("Erro ao abrir o arquivo " + request.port + ": " + Reason());
      return std::make_unique<Descriptor>(fd, request.port, false, request.timeout);
    }
    // Hook and undefined ports end here; `Ativar` deals with both before it asks for a channel.
    default: throw EPortError("Porta " + request.port + " sem dispositivo do sistema");
  }
}

}  // namespace zarvo::platform::native
