// The embedded table of MDF-e addresses, held against what the authorities publish.
#include <gtest/gtest.h>

#include "dfe/published_addresses.h"
#include "mdfe/model/mdfeConversaoMDFe.h"
#include "mdfe/services/service_table.h"
#include "support/published.h"

namespace zarvo::mdfe {
namespace {

// Each key pairs the authority's name for a service with what LayOutToServico returns for its
// layout, so a changed mapping fails here just as a changed address does.
TEST(MDFeServiceTable, ResolvesToThePublishedAddresses) {
  // Returning here leaves the table uncompared, so a run without the published addresses tells
  // nothing about whether the embedded ones still hold.
  if (!test::RequirePublishedAddresses()) return;
  test::ExpectThePublishedAddresses({
      .name = "ZUZeMDFeServicos",
      .table = EmbeddedServiceTable(),
      .prefixes = {{"MDFe", {"MDFe"}}},
      .keys = {{"MDFeStatusServico", LayOutToServico(LayMDFeStatusServico)},
               {"MDFeRecepcaoSinc", LayOutToServico(LayMDFeRecepcaoSinc)},
               {"MDFeConsulta", LayOutToServico(LayMDFeConsulta)},
               {"MDFeRecepcaoEvento", LayOutToServico(LayMDFeEvento)},
               {"MDFeConsNaoEnc", LayOutToServico(LayMDFeConsNaoEnc)},
               {"MDFeDistribuicaoDFe", LayOutToServico(LayMDFeDistDFeInt)}},
      .unlisted_keys = {"URL-ConsultaMDFe"},  // The national portal.
  });
}

}  // namespace
}  // namespace zarvo::mdfe
