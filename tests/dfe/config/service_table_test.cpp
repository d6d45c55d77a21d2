#include "dfe/config/service_table.h"

#include <gtest/gtest.h>

#include "dfe/exception.h"

namespace zarvo::dfe {
namespace {

constexpr LayoutVersion k400{4, 0};

TEST(ServiceTable, FindsSectionsWhateverTheirCase) {
  const ServiceTable table(
      "[CTe_SP_H]\nUsar=cte_svrs_h\n"
      "[CTe_SVRS_H]\nCTeStatusServico_4.00=https://svrs/status\nWSDL=wsdl_svrs\n"
      "[WSDL_SVRS]\nCTeStatusServico=CTeStatusServicoV4\n",
      "ZUZeCTeServicos");
  for (const char* section : {"CTe_SP_H", "cte_sp_h", "CTE_SVRS_H"}) {
    const ServiceAddress address = table.Find(section, "CTeStatusServico", k400);
    EXPECT_EQ(address.URL, "https://svrs/status") << section;
    EXPECT_EQ(address.Servico, "CTeStatusServicoV4") << section;
  }
  LayoutVersion version = k400;
  EXPECT_EQ(table.LerServicoChaveDeParams("CTe_MG_H", "CTeStatusServico", version), "");
  EXPECT_THROW(table.Find("CTe_MG_H", "CTeStatusServico", k400), EZUZeDFeException);
}

TEST(ServiceTable, FindsSectionsOfAccentedNamesToo) {
  const ServiceTable table("[CTe_SP_H]\nUsar=Seção_SP_H\n[Seção_SP_H]\nStatus=https://sp/status\n", "Tabela");
  for (const char* section : {"cte_sp_h", "Seção_SP_H", "SEÇÃO_sp_h"}) {
    EXPECT_EQ(table.Find(section, "Status", k400).URL, "https://sp/status") << section;
  }
}

}  // namespace
}  // namespace zarvo::dfe
