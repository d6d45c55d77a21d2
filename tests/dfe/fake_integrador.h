// Plays the outside program that serves the Integrador's folders, each time that the bridge looks for an answer.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "base/text.h"
#include "dfe/transport/integrador/ZUZeIntegrador.h"
#include "platform/files.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::test {

class FakeIntegrador {
 public:
  /// The request number of every call.
  static constexpr int kNumber = 4711;

  FakeIntegrador() {
    bridge->PastaInput = folder.Path("in");
    bridge->PastaOutput = folder.Path("out");
    platform::CreateFolders(bridge->PastaInput);
    bridge->OnGetNumeroSessao = [](int& number) { number = kNumber; };
    bridge->OnGravarLog = [this](std::string_view line) {
      log += std::string(line) + "\n";
      if (Contains(line, "AguardaArqResposta") && platform::Ticks() >= asleep_until) Serve();
      return false;
    };
  }

  static std::string Answer(const std::string& content, int number = kNumber, const std::string& code = "AP") {
    return "<Integrador><Identificador><Valor>" + std::to_string(number) +
           "</Valor></Identificador><IntegradorResposta><Codigo>" + code +
           "</Codigo><Valor>Arquivo processado</Valor></IntegradorResposta>" + content + "</Integrador>";
  }

  const FakeClock clock{DateTime(2026, 3, 10, 14, 30)};
  const TempFolder folder;
  std::shared_ptr<dfe::TZUZeIntegrador> bridge = std::make_shared<dfe::TZUZeIntegrador>();
  std::string answer;  ///< Given to every request.
  std::chrono::milliseconds asleep_until{0};

  std::string request_name;
  std::string request;
  std::string log;

 private:
  void Serve() {
    for (const std::string& name : platform::ListFiles(bridge->PastaInput, ".xml")) {
      request_name = name;
      request = folder.Read("in/" + name);
      platform::RemoveFile(folder.Path("in/" + name));
      folder.Write("out/resposta.xml", answer);
    }
  }
};

}  // namespace zarvo::test
