// Where each call of the CT-e goes and which schema judges it; the embedded table of addresses is judged by the
// addresses that the authorities publish.

#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "cte/ZUZeCTe.h"
#include "dfe/codes/states.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::cte {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The rows of a published list of the CT-e, each by its column names.
std::vector<std::map<std::string, std::string>> PublishedRows(std::string_view list) {
  // The first line of the list names the columns, and at(0) throws on an empty file instead of
  // letting a test run on no rows.
  const std::vector<std::string> lines =
      SplitLines(platform::ReadFile(test::PublishedDocument("../addresses/" + std::string(list))));
  const std::vector<std::string> names = Split(lines.at(0), '\t');
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const std::vector<std::string> values = Split(lines[index], '\t');
    // A line whose field count differs from the header is dropped before its values are read,
    // since the copy below indexes values by the header's columns. That also drops a blank last
    // line under a header of several columns. Rows whose first field is not CTe belong to other
    // documents.
    if (values.size() != names.size() || values[0] != "CTe") continue;
    std::map<std::string, std::string>& row = rows.emplace_back();
    for (std::size_t column = 0; column < names.size(); ++column) row[names[column]] = values[column];
  }
  return rows;
}

// Only "H" selects homologation. Every other text, an empty one included, counts as production.
TZUZeTipoAmbiente Environment(const std::string& letter) { return letter == "H" ? taHomologacao : taProducao; }

// The constructor sets the schema folder before a test body runs, because the lookups take the
// service version from there. Google Test builds a new fixture for each test, so settings made in
// one don't reach the next.
class Routes : public test::PublishedFilesTest {
 protected:
  // The version of a service is that of its schema.
  Routes() { component_.Configuracoes.Arquivos.SetPathSchemas(test::PublishedSchema("CTe/")); }

  // A lookup that throws comes back as its message after an opening parenthesis. An address begins
  // with https, so the two can't be confused: a failed comparison prints the reason, and a test
  // can expect the failure by looking for "(".
  std::string Url(std::string_view prefix, std::string_view state, TZUZeTipoAmbiente environment,
                  std::string_view service, LayoutVersion version = kLayout400) {
    try {
      return component_.LerURLDeParams(prefix, state, environment, service, version);
    } catch (const std::exception& failure) {
      return std::string("(") + failure.what() + ")";
    }
  }

  TZUZeCTe component_;
};

TEST_F(Routes, EveryStateReachesThePublishedAddressesOfItsAuthoriser) {
  if (!test::RequirePublishedFiles()) return;
  // Pairs the published name of a service with the name the component uses and the document
  // prefixes that must reach it. The four receptions serve one form each, while consultation,
  // status and events serve all four.
  const std::map<std::string, std::pair<std::string, std::vector<std::string>>> keys = {
      {"CTeRecepcaoSincV4", {"CTeRecepcaoSinc", {"CTe"}}},
      {"CTeRecepcaoOSV4", {"CTeRecepcaoOS", {"CTeOS"}}},
      {"CTeRecepcaoGTVeV4", {"CTeRecepcaoGTVe", {"GTVe"}}},
      {"CTeRecepcaoSimpV4", {"CTeRecepcaoSimp", {"CTeSimp"}}},
      {"CTeConsultaV4", {"CTeConsultaProtocolo", {"CTe", "CTeOS", "GTVe", "CTeSimp"}}},
      {"CTeStatusServicoV4", {"CTeStatusServico", {"CTe", "CTeOS", "GTVe", "CTeSimp"}}},
      {"CTeRecepcaoEventoV4", {"RecepcaoEvento", {"CTe", "CTeOS", "GTVe", "CTeSimp"}}},
  };
  const auto services = PublishedRows("services.tsv");
  int checked = 0;
  for (const auto& authoriser : PublishedRows("authorisers.tsv")) {
    const std::string& state = authoriser.at("state");
    for (const auto& row : services) {
      // Joins the two lists: the authorisers say which authority serves a state, and the services
      // give the addresses of each authority. A state is thus judged by the addresses of whoever
      // authorises for it.
      if (row.at("authority") != authoriser.at("authority")) continue;
      const auto key = keys.find(row.at("service"));
      // Services outside the map are passed over here. Distribution is one of them, and has its
      // own loop below.
      if (key == keys.end()) continue;
      for (const std::string& prefix : key->second.second) {
        SCOPED_TRACE(prefix + " " + state + " " + row.at("environment") + " " + row.at("service"));
        EXPECT_EQ(Url(prefix, state, Environment(row.at("environment")), key->second.first), row.at("url"));
        ++checked;
      }
    }
  }
  // The loops would pass in silence if a list were empty or a name no longer matched, so the
  // number of comparisons is fixed too. Four receptions with one prefix and three services with
  // four make 4 + 12 = 16, which over 27 states and 2 environments gives 864.
  EXPECT_EQ(checked, 27 * 2 * 16);

  // Distribution is looked up under AN and layout 1.00, not under a state and the default 4.00.
  for (const auto& row : services) {
    if (row.at("service") != "CTeDistribuicaoDFe") continue;
    EXPECT_EQ(Url("CTe", "AN", Environment(row.at("environment")), "CTeDistribuicaoDFe", kLayout100), row.at("url"));
  }
}

TEST_F(Routes, EpecGoesWhereTheStateSendsItAndOlderLayoutsGoNowhere) {
  for (const auto& authoriser : PublishedRows("authorisers.tsv")) {
    const std::string& state = authoriser.at("state");
    SCOPED_TRACE(state);
    for (const TZUZeTipoAmbiente environment : {taProducao, taHomologacao}) {
      // Just the scheme is compared, so this shows that an address exists for the state, not which
      // one it is.
      EXPECT_THAT(Url("CTe", state, environment, "RecepcaoEventoAN"), StartsWith("https://"));
      // The opening parenthesis is how Url reports an exception, so a lookup for layout 3.00 has
      // to throw, not return an empty text or the 4.00 address.
      EXPECT_THAT(Url("CTe", state, environment, "CTeRecepcaoSinc", kLayout300), StartsWith("("));
    }
  }
  // A contingency authority is passed in the place of the state, so the table must hold it as a
  // key of its own.
  for (const char* contingency : {"SVC-RS", "SVC-SP"}) {
    EXPECT_THAT(Url("CTe", contingency, taProducao, "CTeRecepcaoSinc"), StartsWith("https://")) << contingency;
  }
}

TEST(CTeAuthority, TheEmissionFormChoosesTheContingencyAuthority) {
  struct Case {
    TZUZeTipoEmissao form;
    const char* state;
    const char* authority;
  };
  // An EPEC goes to the contingency authority that does not stand in for the state's own.
  constexpr Case kCases[] = {{teNormal, "MG", "MG"},    {teFSDA, "PR", "PR"},      {teDPEC, "SP", "SVC-RS"},
                             {teDPEC, "MT", "SVC-RS"},  {teDPEC, "PE", "SVC-RS"},  {teDPEC, "MS", "SVC-RS"},
                             {teDPEC, "MG", "SVC-SP"},  {teDPEC, "RS", "SVC-SP"},  {teDPEC, "DF", "SVC-SP"},
                             {teSVCAN, "SP", "SVC-AN"}, {teSVCRS, "SP", "SVC-RS"}, {teSVCSP, "RS", "SVC-SP"}};
  // Each row gets a new component, so that neither the form nor the state of the row before can
  // decide the result. For example, teDPEC gives SVC-RS for SP but SVC-SP for MG, while teSVCRS
  // names SVC-RS by itself.
  for (const Case& row : kCases) {
    TZUZeCTe component;
    component.Configuracoes.Geral.FormaEmissao = row.form;
    component.Configuracoes.WebServices.SetUF(row.state);
    EXPECT_EQ(component.GetUFFormaEmissao(), row.authority) << TpEmisToStr(row.form) << " " << row.state;
  }
}

TEST(CTeSchemaNames, EachMessageAndModalIsJudgedByItsOwnSchema) {
  // The last entry is a group that no modal has. It must give the name Erro instead of an
  // exception.
  const std::pair<std::string_view, std::string_view> modals[] = {
      {"<rodo><RNTRC>1</RNTRC></rodo>", "cteModalRodoviario"},
      {"<rodoOS><TAF>1</TAF></rodoOS>", "cteModalRodoviarioOS"},
      {"<aereo/>", "cteModalAereo"},
      {"<aquav/>", "cteModalAquaviario"},
      {"<duto/>", "cteModalDutoviario"},
      {"<ferrov/>", "cteModalFerroviario"},
      {"<multimodal/>", "cteMultiModal"},
      {"<outro/>", "Erro"}};
  TZUZeCTe component;
  for (const auto& [modal, schema] : modals) {
    const std::string text = fmt::format(R"(<infModal versaoModal="4.00">{}</infModal>)", modal);
    EXPECT_EQ(SchemaCTeToStr(TZUZeCTe::IdentificaSchemaModal(text)), schema) << modal;
    // A tree gives the modal by its element's name.
    const std::string_view name = modal.substr(1, modal.find_first_of("/>") - 1);
    // The name runs from after the "<" to the first "/" or ">". In "<rodo><RNTRC>" that is
    // position 5, so 4 characters are taken, and "<aereo/>" gives aereo in the same way. The
    // unknown group still yields a file name, Erro_v4.00.xsd.
    EXPECT_EQ(platform::FileNameOf(component.ModalSchemaFile(name, kLayout400)), fmt::format("{}_v4.00.xsd", schema))
        << modal;
  }

  component.Configuracoes.Geral.ModeloDF = moCTeOS;
  EXPECT_EQ(component.IdentificaSchema(R"(<CTeOS><infCte Id="CTe1">)"), schCTeOS);
  EXPECT_EQ(component.IdentificaSchema("<inutCTe><infInut>"), schInutCTe);
  // Both events have the same element, so the type inside it decides: 110111 is recognised, and
  // 110190 gives schErro.
  EXPECT_EQ(component.IdentificaSchema("<infEvento><tpEvento>110111</tpEvento>"), schEventoCTe);
  EXPECT_EQ(component.IdentificaSchema("<infEvento><tpEvento>110190</tpEvento>"), schErro);
  EXPECT_EQ(component.NomeServicoToNomeSchema("CTeRecepcaoSinc"), "CTe");
  // A service of another document has no schema name here, and the answer is an empty text, not an
  // exception.
  EXPECT_EQ(component.NomeServicoToNomeSchema("NFeAutorizacao"), "");
  // Without a version no file name can be formed, even though the modal itself is known.
  EXPECT_EQ(component.GerarNomeArqSchemaModal("<infModal><rodo/></infModal>", LayoutVersion()), "");
}

TEST_F(Routes, TheQrCodeOfEveryStateOpensItsPublishedPage) {
  for (const auto& row : PublishedRows("pages.tsv")) {
    if (row.at("kind") != "qrcode") continue;
    SCOPED_TRACE(row.at("state") + " " + row.at("environment"));
    const TZUZeTipoAmbiente environment = Environment(row.at("environment"));
    // A key of 44 equal digits is enough, since the address just carries it. The page must be
    // followed directly by the key as its first parameter; what comes after the key is left open.
    EXPECT_THAT(component_.GetURLQRCode(UFtoCUF(row.at("state")), environment, teNormal, std::string(44, '3')),
                StartsWith(row.at("url") + "?chCTe=" + std::string(44, '3')));
    EXPECT_THAT(component_.GetURLConsulta(UFtoCUF(row.at("state")), environment), HasSubstr("cte.fazenda.gov.br"));
  }
}

}  // namespace
}  // namespace zarvo::cte
