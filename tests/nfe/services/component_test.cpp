// What the NF-e component tells from a status code, a layout or a text, before any traffic.
#include "nfe/component_fixture.h"
#include "platform/files.h"

namespace zarvo::nfe {
namespace {

using Component = test::NFeComponentTest;

// Confirmed and processed must agree on every row, and no status counts as both confirmed and
// cancelled. The last two rows, 110 and 0, belong to neither side, so a caller cannot take "not
// confirmed" to mean "cancelled".
TEST_F(Component, SortsTheAnswersByTheirStatus) {
  struct Row {
    int cStat;
    bool confirmed;
    bool cancelled;
  };
  for (const Row& row : {Row{100, true, false}, Row{150, true, false}, Row{101, false, true}, Row{135, false, true},
                         Row{151, false, true}, Row{155, false, true}, Row{110, false, false}, Row{0, false, false}}) {
    SCOPED_TRACE(row.cStat);
    EXPECT_EQ(component_.CstatConfirmada(row.cStat), row.confirmed);
    EXPECT_EQ(component_.CstatProcessado(row.cStat), row.confirmed);
    EXPECT_EQ(component_.CstatCancelada(row.cStat), row.cancelled);
  }
}

TEST(NFeSchemas, AreKnownByTheFirstGroupOfTheText) {
  // The blanks around the type are deliberate: the code must be recognised although the element's
  // text is padded.
  const auto event = [](std::string_view type) {
    return "<evento><infEvento><tpEvento> " + std::string(type) + " </tpEvento></infEvento></evento>";
  };
  // Two rows fix the fallbacks. An event of unknown type, 999999, is taken for a correction
  // letter, and a text with an unlisted root, consStatServ, for a note; neither raises an error.
  const std::pair<std::string, TSchemaNFe> rows[] = {
      {"<NFe><infNFe Id=\"NFe1\"/></NFe>", schNfe},
      {"<cancNFe><infCanc/></cancNFe>", schcancNFe},
      {"<inutNFe><infInut/></inutNFe>", schInutNFe},
      {event("110111"), schEnvEventoCancNFe},
      {event("210200"), schEnvConfRecebto},
      {event("210210"), schEnvConfRecebto},
      {event("210220"), schEnvConfRecebto},
      {event("210240"), schEnvConfRecebto},
      {event("110140"), schEnvEPEC},
      {event("110110"), schEnvCCe},
      {event("999999"), schEnvCCe},
      {"<consStatServ/>", schNfe},
  };
  for (const auto& [text, schema] : rows) EXPECT_EQ(TZUZeNFe::IdentificaSchema(text), schema) << text;
}

TEST(NFeLayouts, ChooseTheQrCodeAndTheService) {
  // Layout 4.00 lifts an unset version to 1.00 and keeps 3.00 as it is, while layout 3.10 turns
  // 3.00 back into the unset value.
  EXPECT_EQ(TZUZeNFe::AjustarVersaoQRCode(veqr000, ve400), veqr100);
  EXPECT_EQ(TZUZeNFe::AjustarVersaoQRCode(veqr300, ve400), veqr300);
  EXPECT_EQ(TZUZeNFe::AjustarVersaoQRCode(veqr300, ve310), veqr000);

  constexpr int kAmazonas = 13;
  constexpr int kSaoPaulo = 35;
  // The state matters in just one of these combinations: an NFC-e of layout 3.10 has no
  // authorisation service in state 13 but has one in 35. The same state 13 is accepted once the
  // model is NF-e or the layout is 4.00, and layout 3.00 is refused even for an NF-e in 35.
  EXPECT_FALSE(TZUZeNFe::EhAutorizacao(ve310, moNFCe, kAmazonas));
  EXPECT_TRUE(TZUZeNFe::EhAutorizacao(ve310, moNFCe, kSaoPaulo));
  EXPECT_TRUE(TZUZeNFe::EhAutorizacao(ve310, moNFe, kAmazonas));
  EXPECT_TRUE(TZUZeNFe::EhAutorizacao(ve400, moNFCe, kAmazonas));
  EXPECT_FALSE(TZUZeNFe::EhAutorizacao(ve300, moNFe, kSaoPaulo));
}

TEST_F(Component, NamesTheSchemaOfAnEventByItsVersion) {
  const std::string folder = settings_.Arquivos.PathSchemas();
  // The version {1, 0} becomes "1.00" in the name. Without a version the result is an empty
  // string, not the bare folder, so callers can test for it.
  EXPECT_EQ(component_.GerarNomeArqSchemaEvento(schcancNFe, {1, 0}), platform::JoinPath(folder, "e110111_v1.00.xsd"));
  EXPECT_EQ(component_.GerarNomeArqSchemaEvento(schcancNFe, {}), "");
}

}  // namespace
}  // namespace zarvo::nfe
