// The embedded table of CT-e addresses, held against what the authorities publish.
#include <gtest/gtest.h>

#include "cte/model/layouts.h"
#include "cte/services/service_table.h"
#include "dfe/published_addresses.h"
#include "support/published.h"

namespace zarvo::cte {
namespace {

// Describes the embedded table to the shared comparison. The service names come from
// LayOutToServico, so the test looks up the same names as the code that maps layouts to services.
// One prefix, CTe, stands for all four forms. The aliases give an authority its contingency name
// as well, such as SVC-RS for SVRS. A key that the published list does not hold has to be named in
// unlisted_keys.
TEST(CTeServiceTable, ResolvesToThePublishedAddresses) {
  if (!test::RequirePublishedAddresses()) return;
  test::ExpectThePublishedAddresses({
      .name = "ZUZeCTeServicos",
      .table = EmbeddedServiceTable(),
      .prefixes = {{"CTe", {"CTe", "CTeOS", "GTVe", "CTeSimp"}}},
      .keys = {{"CTeStatusServicoV4", LayOutToServico(LayCTeStatusServico)},
               {"CTeRecepcaoSincV4", LayOutToServico(LayCTeRecepcaoSinc)},
               {"CTeRecepcaoOSV4", LayOutToServico(LayCTeRecepcaoOS)},
               {"CTeRecepcaoGTVeV4", LayOutToServico(LayCTeRecepcaoGTVe)},
               {"CTeRecepcaoSimpV4", LayOutToServico(LayCTeRecepcaoSimp)},
               {"CTeConsultaV4", LayOutToServico(LayCTeConsulta)},
               {"CTeRecepcaoEventoV4", LayOutToServico(LayCTeEvento)},
               {"CTeDistribuicaoDFe", LayOutToServico(LayCTeDistDFeInt)}},
      .aliases = {{"SVRS", {"SVC-RS"}}, {"SVSP", {"SVC-SP"}}},
      .unlisted_keys = {"URL-ConsultaCTe"},  // The national portal.
  });
}

}  // namespace
}  // namespace zarvo::cte
