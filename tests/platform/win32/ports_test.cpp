#include "platform/ports.h"

#include <gmock/gmock.h>

namespace zarvo::platform {
namespace {

using testing::ThrowsMessage;

// A machine without USB printers, as the test machines are: nothing to identify, and a clear failure to open.
TEST(WindowsUsbPorts, WithoutAPrinterGiveNoIdAndFailToOpen) {
  EXPECT_EQ(native::ReadDeviceId("USB:7"), "");
  TZUZeDevice device;
  device.Porta = "USB:7";
  EXPECT_THAT([&] { device.Ativar(); },
              ThrowsMessage<EPortError>("Erro ao abrir a porta USB:7: impressora USB não encontrada"));
  EXPECT_FALSE(device.Ativo());
  device.Porta = "USB:x";
  EXPECT_THAT([&] { device.Ativar(); }, ThrowsMessage<EPortError>("Porta USB:x inválida"));
}

}  // namespace
}  // namespace zarvo::platform
