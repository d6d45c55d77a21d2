/*
 * Prints a receipt to a loopback TCP socket and to a pseudo-terminal that stand in for printers,
 * and checks the bytes that arrive. In both tests a thread collects them through ReadUntil while
 * the main thread prints, and must be joined before the received text is examined.
 */
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "e2e/nfe/escpos_note.h"

namespace zarvo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Reads what arrives on `fd` until `end` has come or nothing has for two seconds.
std::string ReadUntil(int fd, std::string_view end) {
  std::string received;
  char buffer[4096];
  pollfd ready{fd, POLLIN, 0};
  // The end is sought in all that has been gathered, so one split over two reads is still found. A
  // timeout or a poll error ends the loop, and a closed peer shows as a read of zero or less.
  while (!received.ends_with(end) && ::poll(&ready, 1, 2000) == 1) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    received.append(buffer, static_cast<std::size_t>(got));
  }
  return received;
}

// The length is explicit because the last byte is a NUL, which a plain C string would lose.
const std::string kCut("\x1D\x56\x00", 3);

TEST_F(EscPosTest, PrintsTheReceiptOnANetworkPrinter) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so bind picks a free one and getsockname below tells which.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  // Listening starts before the thread does, so a connection made ahead of accept waits in the
  // queue.
  ASSERT_EQ(::listen(listener, 2), 0);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string port = "TCP:127.0.0.1:" + std::to_string(ntohs(address.sin_port));

  BeginNote();
  // Nothing listens on port 1 of loopback: the print fails at once, and leaves nothing for the next.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT(Print("TCP:127.0.0.1:1"), StartsWith("ER|"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

  std::string received;
  std::thread printer([&] {
    const int peer = ::accept(listener, nullptr, nullptr);
    received = ReadUntil(peer, "\xFF");  // until the library closes the connection
    ::close(peer);
  });
  EXPECT_EQ(Print(port), "OK");
  printer.join();
  ::close(listener);
  EXPECT_THAT(received, StartsWith("\x1B\x40\x1B\x32\x1B\x74\x02"));
  // The escape ends at 30 because h is not a hexadecimal digit.
  EXPECT_THAT(received, HasSubstr("\x31\x50\x30http"));
  EXPECT_THAT(received, EndsWith(kCut));
  // The first and last places found are the same, so nothing of the failed print was sent along
  // with this one.
  EXPECT_EQ(received.find("Documento Auxiliar"), received.rfind("Documento Auxiliar"));
}

TEST_F(EscPosTest, PrintsTheReceiptOnASerialPort) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  // The other end cannot be opened by its name until grantpt and unlockpt have both been called.
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string port = ::ptsname(master);

  BeginNote();
  std::string received;
  // Stops at the cut command, so it need not wait for the port to close.
  std::thread printer([&] { received = ReadUntil(master, kCut); });
  EXPECT_EQ(Call<ImprimirNFCeESCPOS>("ppEscPosEpson", port, "115200", "pc850"), "OK");
  printer.join();
  ::close(master);
  EXPECT_THAT(received, StartsWith("\x1B\x40\x1B\x32\x1B\x74\x02"));
  EXPECT_THAT(received, HasSubstr("\x31\x50\x30http"));
  EXPECT_THAT(received, EndsWith(kCut));
}

}  // namespace
}  // namespace zarvo::test
