// A family's component, set up to talk to the stand-in authority and to save into a folder of the test's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "base/text.h"
#include "dfe/services/component.h"
#include "platform/clock.h"
#include "support/authority.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::test {

/// Matches a call that raises with `text` in its message.
inline auto Raises(std::string_view text) {
  return testing::ThrowsMessage<EZUZeException>(testing::HasSubstr(std::string(text)));
}

template <typename FamilyComponent>
class ComponentTest : public testing::Test {
 protected:
  ComponentTest() { SetUpComponent(component_); }

  /// For a second component of the same taxpayer and folder.
  void SetUpComponent(dfe::Component& component) {
    const Authority::Certificate taxpayer = authority_.Taxpayer();
    dfe::TConfiguracoes& settings = component.Configuracoes;
    settings.Geral.SetSSLLib(dfe::libOpenSSL);
    settings.Certificados.SetArquivoPFX(taxpayer.pfx_file);
    settings.Certificados.SetSenha(taxpayer.password);
    settings.WebServices.SetTimeOut(60'000);
    settings.Arquivos.SetPathSalvar(folder_.Path());
    settings.Arquivos.SetPathSchemas(authority_.SchemaFolder(component.Traits().name));
    settings.Arquivos.SetIniServicos(authority_.ServiceTableFile(component.Traits().name));
    component.OnGerarLog = [this](std::string_view line) {
      log_.emplace_back(line);
      return false;
    };
  }

  /// With the family's table file giving plain addresses, `call` is refused by the line that names its address and
  /// the file, and nothing travels.
  template <typename Call>
  void ExpectPlainAddressRefused(Call call) {
    const std::size_t requests = authority_.Requests().size();
    const std::string file = folder_.Write(
        "plain.ini", ReplaceAll(authority_.ServiceTable(component_.Traits().name), "https://", "http://"));
    component_.Configuracoes.Arquivos.SetIniServicos(file);
    component_.Configuracoes.WebServices.Params.clear();
    component_.LerParamsIni(false);
    EXPECT_THAT(call, testing::ThrowsMessage<EZUZeException>(
                          testing::AllOf(testing::HasSubstr(R"(" da sessão ")"),
                                         testing::HasSubstr(R"(no arquivo ")" + file + R"(" não é HTTPS)"))));
    EXPECT_EQ(authority_.Requests().size(), requests);
  }

  /// The last request that the authority received.
  Authority::Request LastRequest() const { return authority_.Requests().back(); }

  const Authority authority_;
  const TempFolder folder_;
  /// Stands at the real time, for the certificates' sake, and spares the pauses.
  FakeClock clock_{platform::UtcNow().PlusSeconds(60 * FakeClock::kBrasilia)};
  std::vector<std::string> log_;
  FamilyComponent component_;
};

}  // namespace zarvo::test
