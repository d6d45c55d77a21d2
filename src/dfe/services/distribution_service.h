// Downloads the documents and events in which a taxpayer takes part, and saves them by kind.
#pragma once

#include <string>
#include <vector>

#include "dfe/services/messages/distribution.h"
#include "dfe/services/service.h"

namespace zarvo::dfe {

/// False also when a document cannot be read, or is signed and not sound: the others are saved, and `Msg` names each
/// NSU that was not, with why, and says from which NSU to ask again.
class DistributionService : public Service {
 public:
  explicit DistributionService(Component& owner);
  void Clear() override;

  int cUFAutor = 0;
  std::string CNPJCPF;
  // The first of these that is given is asked for.
  std::string NSU;
  std::string Chave;
  std::string ultNSU;

  TRetDistDFeInt retDistDFeInt;
  /// The file name of the last document, and those of all that were saved; where files are not saved, those that they
  /// would be saved under.
  std::string NomeArq;
  std::vector<std::string> ListaArqs;

 protected:
  void Describe(Call& call) override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;

 private:
  void File(TdocZipCollectionItem& item);
};

}  // namespace zarvo::dfe
