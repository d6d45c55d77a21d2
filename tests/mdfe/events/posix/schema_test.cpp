/*
 * Checks the requests against the published schemas with xmllint: the request as a whole, then its
 * detail group against the schema of its type.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "mdfe/events/event_text.h"
#include "mdfe/events/event_xml.h"
#include "mdfe/sample_manifests.h"
#include "support/published.h"

namespace zarvo::mdfe {
namespace {

using MDFeEventSchemas = test::PublishedFilesTest;

TEST_F(MDFeEventSchemas, AcceptEveryRequestAndItsDetail) {
  for (const TdfeTpEvento type : test::kManifestEventTypes) {
    TInfEvento event = test::SampleManifestEvent(type);
    event.detEvento.indEncPorTerceiro = tiSim;
    const std::string request = Request(event, {"#ID", "2jmj7l5rSw0yVb/vlWAYkK/YBwk=", "AAAA", "AAAA"});
    EXPECT_TRUE(test::ValidateWithXmllint(request, "MDFe/eventoMDFe_v3.00.xsd"));

    std::string detail = RetornarConteudoEntre(request, R"(<detEvento versaoEvento="3.00">)", "</detEvento>");
    // Cut out of the request, the detail loses the namespace that it inherited from the root, so
    // it is declared again on its first tag before validation.
    detail.insert(detail.find('>'), fmt::format(R"( xmlns="{}")", kNamespaceMDFe));
    EXPECT_TRUE(
        test::ValidateWithXmllint(detail, "MDFe/" + SchemaMDFeToStr(FindEventKind(type)->schema) + "_v3.00.xsd"));
  }
}

}  // namespace
}  // namespace zarvo::mdfe
