// The embedded table of NF-e and NFC-e addresses, held against what the authorities publish.
#include <gtest/gtest.h>

#include "dfe/published_addresses.h"
#include "nfe/model/service_codes.h"
#include "nfe/services/service_table.h"
#include "support/published.h"

namespace zarvo::nfe {
namespace {

TEST(NFeServiceTable, ResolvesToThePublishedAddresses) {
  if (!test::RequirePublishedAddresses()) return;
  test::ExpectThePublishedAddresses({
      .name = "ZUZeNFeServicos",
      .table = EmbeddedServiceTable(),
      .prefixes = {{"NFe", {"NFe"}}, {"NFCe", {"NFCe"}}},
      .keys = {{"NFeAutorizacao", LayOutToServico(LayNfeAutorizacao)},
               {"NFeRetAutorizacao", LayOutToServico(LayNfeRetAutorizacao)},
               {"NfeConsultaProtocolo", LayOutToServico(LayNfeConsulta)},
               {"NfeInutilizacao", LayOutToServico(LayNfeInutilizacao)},
               {"NfeStatusServico", LayOutToServico(LayNfeStatusServico)},
               {"NfeConsultaCadastro", LayOutToServico(LayNfeCadastro)},
               {"RecepcaoEvento", LayOutToServico(LayNFeEvento)},
               {"NFeDistribuicaoDFe", LayOutToServico(LayDistDFeInt)},
               {"CscNFCe", LayOutToServico(LayAdministrarCSCNFCe)},
               {"RecepcaoEPEC", LayOutToServico(LayNFCeEPEC)},
               {"EPECStatusServico", ""}},  // The EPEC's own status is asked of no one.
  });
}

}  // namespace
}  // namespace zarvo::nfe
