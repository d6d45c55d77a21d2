/*
 * Drives the device class through real endpoints of the system: a file, a TCP listener on loopback
 * and a pseudo-terminal in place of a serial line. The name in Porta chooses the kind of port,
 * Ativar opens it, and EnviaString and the reading methods work until Desativar. Failures must
 * surface as EPortError, and reads from a silent peer must end in time.
 */
#include "platform/ports.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/temp_folder.h"

namespace zarvo::platform {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Ports, AreChosenByName) {
  // Prefixes match in either case, but COM needs a number after it, so COMPRAS.txt is a file. A
  // name that matches nothing else is a file too, and an empty one means no device.
  const std::pair<std::string, TZUZeDeviceType> cases[] = {{"", dtNenhum},
                                                           {"COM3", dtSerial},
                                                           {"/dev/ttyUSB0", dtSerial},
                                                           {"/dev/pts/4", dtSerial},
                                                           {"/dev/rfcomm0", dtBlueTooth},
                                                           {"lpt1", dtParallel},
                                                           {"/dev/usb/lp0", dtParallel},
                                                           {"tcp:10.0.0.1:9100", dtTCP},
                                                           {"RAW:Recibos", dtRawPrinter},
                                                           {"USB", dtUSB},
                                                           {"dll:EPSON", dtHook},
                                                           {"recibo.prn", dtFile},
                                                           {"COMPRAS.txt", dtFile}};
  for (const auto& [port, type] : cases) EXPECT_EQ(DeviceTypeOf(port), type) << port;
}

TEST(Ports, AFileCollectsEveryWrite) {
  const test::TempFolder folder;
  TZUZeDevice device;
  device.Porta = folder.Path("recibo ç.prn");
  device.Ativar();
  // The s suffix keeps the zero byte, where a plain literal would end.
  device.EnviaString("\x1B@a\0"s);
  device.Desativar();
  // Opening the port again must append, since both writes are expected in the file.
  device.Ativar();
  device.EnviaString("b");
  // A file has no answers to give, so reading returns an empty text and does not throw.
  EXPECT_EQ(device.LeString(10), "");
  device.Desativar();
  EXPECT_EQ(folder.Read("recibo ç.prn"), "\x1B@a\0b"s);

  device.Porta = folder.Path("no/such/folder/x.prn");
  EXPECT_THAT([&] { device.Ativar(); }, ThrowsMessage<EPortError>(HasSubstr("x.prn")));
  EXPECT_FALSE(device.Ativo());
}

/// A listener on loopback that answers each byte it receives with `answer`.
class Listener {
 public:
  Listener() {
    // The port in the address stays 0, which lets the system pick a free one. getsockname then
    // reads back the choice, so tests never compete for a fixed number.
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(fd_, 1);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  // A copy would close the same descriptor twice.
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener() { ::close(fd_); }

  int Port() const { return port_; }

  /// Accepts one connection and keeps what it receives until the peer closes, answering "\x12" after each read.
  std::string Serve() {
    const int peer = ::accept(fd_, nullptr, nullptr);
    std::string received;
    char buffer[4096];
    // read gives 0 when the peer closes and -1 on an error, and either ends the loop.
    for (ssize_t got; (got = ::read(peer, buffer, sizeof buffer)) > 0;) {
      received.append(buffer, static_cast<std::size_t>(got));
      (void)!::write(peer, "\x12", 1);
    }
    ::close(peer);
    return received;
  }

 private:
  int fd_;
  int port_ = 0;
};

TEST(Ports, TcpSendsAndReadsAnswers) {
  Listener listener;
  std::string received;
  // The thread writes to received by reference, so the test may look at it only after join.
  std::thread server([&] { received = listener.Serve(); });
  TZUZeDevice device;
  device.Porta = "TCP:127.0.0.1:" + std::to_string(listener.Port());
  device.TimeOutMilissegundos = 2000;
  device.Ativar();
  device.EnviaString("\x10\x04\x01");
  EXPECT_EQ(device.LeString(0, 1), "\x12");
  // Closing the connection is what ends Serve; a join before it would wait for ever.
  device.Desativar();
  server.join();
  EXPECT_EQ(received, "\x10\x04\x01");
}

TEST(Ports, ADeadPortFailsWithinItsTimeOut) {
  Listener listener;  // listening, but never accepting nor answering
  TZUZeDevice device;
  device.Porta = "TCP:127.0.0.1:" + std::to_string(listener.Port());
  device.TimeOutMilissegundos = 200;
  // This succeeds although nobody accepts, because the system completes connections for a
  // listening socket by itself.
  device.Ativar();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(device.LeString(0, 1), EPortError);
  EXPECT_THROW(device.LeStringTerminador('\0'), EPortError);
  // Two reads of 200 ms each take about 400 ms, so two seconds leave room for a slow machine and
  // still reveal a read that ignores the time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  device.Desativar();

  device.Porta = "TCP:127.0.0.1:1";
  EXPECT_THROW(device.Ativar(), EPortError);
  device.Porta = "TCP:semporta";
  EXPECT_THAT([&] { device.Ativar(); }, ThrowsMessage<EPortError>(HasSubstr("TCP:endereço:porta")));
}

TEST(Ports, APseudoTerminalIsASerialPort) {
  // O_NOCTTY keeps the terminal from becoming the controlling one of the test process.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  // The other end can be opened only after grantpt and unlockpt, so both precede Ativar.
  ASSERT_EQ(::unlockpt(master), 0);
  TZUZeDevice device;
  device.Porta = ::ptsname(master);
  device.Serial.Baud = 115200;
  ASSERT_TRUE(device.IsSerialPort());
  device.Ativar();
  device.EnviaString("\x1B@ok");
  std::string received(16, '\0');
  // The limited wait turns a lost write into a failure; read alone would hang.
  pollfd ready{master, POLLIN, 0};
  ASSERT_EQ(::poll(&ready, 1, 2000), 1);
  received.resize(static_cast<std::size_t>(::read(master, received.data(), received.size())));
  EXPECT_EQ(received, "\x1B@ok");
  (void)!::write(master, "\x16", 1);
  // No line end follows the byte, and 0x16 is the usual literal-next character of a terminal. In
  // the default line mode it would not come through, so this also shows that the port was set to
  // raw input.
  EXPECT_EQ(device.LeString(1000, 1), "\x16");
  device.Desativar();
  ::close(master);
}

}  // namespace
}  // namespace zarvo::platform
