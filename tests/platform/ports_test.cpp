/*
 * Checks how a USB port name yields a number and how the device's identification text is cut from
 * a raw answer. A replaced reader then shows which ports are asked for that text, without any
 * hardware.
 */
#include "platform/ports.h"

#include <gmock/gmock.h>

namespace zarvo::platform {
namespace {

using namespace std::string_literals;
using testing::ThrowsMessage;

TEST(UsbPorts, AreNumberedByTheirName) {
  // The number may follow a colon or USB directly, and a name without one means 0.
  const std::pair<std::string, int> cases[] = {{"USB", 0}, {"usb:2", 2}, {" USB: 1 ", 1}, {"USB:", 0}, {"USB3", 3}};
  for (const auto& [port, ordinal] : cases) EXPECT_EQ(UsbOrdinalOf(port), ordinal) << port;
  for (const std::string port : {"USB:x", "USB:-1", "USB:99999999999"}) {
    EXPECT_THAT([&] { UsbOrdinalOf(port); }, ThrowsMessage<EPortError>("Porta " + port + " inválida"));
  }
}

TEST(UsbPorts, TakeTheDeviceIdFromItsLengthPrefix) {
  const std::string id = "MFG:EPSON;CMD:ESC/POS;MDL:TM-T20;CLS:PRINTER;";
  // The length comes high byte first and counts its own two bytes: 45 characters are announced as
  // 47.
  const std::string counted = "\0"s + static_cast<char>(id.size() + 2) + id;
  EXPECT_EQ(DeviceIdText(counted + std::string(64, '\0')), id);
  // A driver's buffer beyond the length, and a length over 255, which needs both bytes.
  EXPECT_EQ(DeviceIdText(counted + "leftover"), id);
  const std::string wide(300, 'A');
  // 0x012E is 302, the 300 letters plus the two length bytes.
  EXPECT_EQ(DeviceIdText("\x01\x2E"s + wide), wide);
  // A padded text stops at its first zero byte.
  EXPECT_EQ(DeviceIdText("\0\x08MFG:\0\0\0"s), "MFG:");
  // Too short for a length, a length that leaves no text, or one that promises 64 bytes where
  // fewer came: each gives an empty text.
  for (const std::string& answer : {""s, "\0"s, "\0\0"s, "\0\x02"s, "\0\x40MFG:EPSON;"s}) {
    EXPECT_EQ(DeviceIdText(answer), "") << testing::PrintToString(answer);
  }
}

TEST(UsbPorts, OnlyAUsbPortIsAskedForItsDeviceId) {
  std::vector<std::string> asked;
  const ScopedDeviceIdReader reader([&](const std::string& port) {
    asked.push_back(port);
    return "MFG:EPSON;"s;
  });
  TZUZeDevice device;
  device.Porta = "USB:1";
  EXPECT_EQ(device.DeviceIdUSB(), "MFG:EPSON;");
  device.Porta = "COM1";
  EXPECT_EQ(device.DeviceIdUSB(), "");
  EXPECT_EQ(asked, std::vector<std::string>{"USB:1"});
}

}  // namespace
}  // namespace zarvo::platform
