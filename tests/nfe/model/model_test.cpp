/*
 * Checks the conversions between codes, texts, schemas and versions, and the choice of a tax
 * reform group. The conversions are tried above all at their edges: empty text, unknown codes and
 * versions between two layouts, where some fall back to a value and others throw. The tests are
 * independent of each other; only the one on event codes has to register something before it can
 * look anything up.
 */
#include <gtest/gtest.h>

#include "base/exception.h"
#include "dfe/profile.h"
#include "nfe/ZUZeNFe.Classes.h"
#include "nfe/model/tax_reform_rules.h"

namespace zarvo::nfe {
namespace {

// There is no common rule for a missing code, so each conversion is pinned by itself. An unknown
// CRT reads as crtRegimeNormal, and a card brand tells an empty code, bcNaoInformada, from "98",
// which gives bcVisa. StrTotpGuia takes an empty code but throws on "8".
TEST(NFeCodes, EmptyAndUnknownCodes) {
  EXPECT_EQ(CRTToStr(crtRegimeNormal), "3");
  EXPECT_EQ(StrToCRT.Find(""), crtRegimeNormal);
  EXPECT_EQ(StrToCRT("5"), crtRegimeNormal);
  EXPECT_EQ(StrToindTot("7"), itNaoSomaTotalNFe);

  EXPECT_EQ(StrTomodBCST(""), dbisNaoInformado);
  EXPECT_EQ(StrTomotDesICMS(""), mdiNaoInformado);
  EXPECT_EQ(StrToBandeiraCartao(""), bcNaoInformada);
  EXPECT_EQ(StrToBandeiraCartao("98"), bcVisa);
  EXPECT_EQ(BandeiraCartaoToDescStr(bcNaoInformada), "");

  EXPECT_EQ(StrTotpGuia(""), tpgNenhum);
  EXPECT_THROW(StrTotpGuia("8"), EZUZeException);
}

TEST(NFeCodes, DisplayTextsFollowTheValueNotTheCode) {
  EXPECT_EQ(FormaPagamentoToDescStr(StrToFormaPagamento("20")), "PIX - Estático");
  EXPECT_EQ(FormaPagamentoToDescStr(StrToFormaPagamento("90")), "Sem Pagamento");
  EXPECT_EQ(BandeiraCartaoToDescStr(StrToBandeiraCartao("99")), "Outros");
  EXPECT_EQ(indProcToDescStr(StrToindProc("9")), "OUTROS");

  EXPECT_EQ(TveicProd{.tpComb = "02"}.CombDescricao(), "02 - GASOLINA");
  EXPECT_EQ(TveicProd{.tpComb = "18"}.CombDescricao(), "18 - GASOLINA/ELETRICO");
  // A fuel code outside the table comes back unchanged, whether it is a number out of range or no
  // number at all.
  for (const char* unknown : {"19", "0", "-1", "XX"}) EXPECT_EQ(TveicProd{.tpComb = unknown}.CombDescricao(), unknown);
}

TEST(NFeCodes, ServicesLeadToTheirSchemas) {
  // The name of a service leads to a layout, the layout to a schema and the schema to its text. A
  // layout without a schema gives schErro, and a schema that is no event gives an empty text.
  EXPECT_EQ(ServicoToLayOut("RecepcaoEvento"), LayNFeEventoAN);
  EXPECT_EQ(SchemaNFeToStr(LayOutToSchema(ServicoToLayOut("NfeStatusServico"))), "consStatServ");
  EXPECT_EQ(LayOutToSchema(LayNFeURLQRCode), schErro);
  EXPECT_EQ(SchemaEventoToStr(schCancGenerico), "e110001");
  EXPECT_EQ(SchemaEventoToStr(schPagIntegLibCredPresAdq), "e112110");
  EXPECT_EQ(SchemaEventoToStr(schNfe), "");
}

TEST(NFeCodes, VersionsFallToTheLayoutBelow) {
  // "3.09" lies between two layouts and takes the lower, ve300. "1" lies below them all and still
  // gives ve200. Commas and leading blanks are accepted.
  const std::pair<const char*, TdfeVersaoDF> cases[] = {{"1", ve200},    {"3.09", ve300}, {"3.1", ve310},
                                                        {"4,00", ve400}, {" 4.5", ve400}, {"0.3,10", ve310}};
  for (const auto& [text, versao] : cases) EXPECT_EQ(DblToVersaoDF(LayoutVersion::Parse(text).value()), versao) << text;
  EXPECT_FALSE(LayoutVersion::Parse("quatro"));
  EXPECT_FALSE(LayoutVersion::Parse("1e12"));
  EXPECT_EQ(VersaoDFToDbl(ve310).ToString(), "3.10");
}

// Each value of the table goes to its text and back through the registered codes, so
// RegisterNFeEventTypes has to run before the loop.
TEST(NFeCodes, RegisteredEventCodesAreThoseThatTheWriterSends) {
  const ScopedProfile profile({});
  RegisterNFeEventTypes();
  for (const auto& entry : kTpEventoNFe.entries) {
    EXPECT_EQ(StrToTpEventoDFe(TpEventoToStr(entry.value), "nfe"), entry.value) << entry.code;
  }
  EXPECT_EQ(StrToTpEventoNFe("110112"), teCancSubst);
  EXPECT_EQ(StrToTpEventoNFe("110001"), teCancGenerico);
  EXPECT_EQ(StrToTpEventoNFe("212120"), teManifPedTransfCredCBSSucessao);
  // A code without an entry gives teNaoMapeado instead of throwing.
  EXPECT_EQ(StrToTpEventoNFe("110114"), teNaoMapeado);
}

TEST(TaxReformRules, TheSituationAndTheModelChooseTheGroup) {
  using enum IBSCBSGroup;
  // One row holds the answers for both models, so a situation whose group depends on the model
  // shows at once: cst515 gives kIBSCBS in an NF-e and kNone in an NFC-e.
  const struct {
    TCSTIBSCBS cst;
    IBSCBSGroup in_nfe;
    IBSCBSGroup in_nfce;
  } cases[] = {{cst000, kIBSCBS, kIBSCBS}, {cst010, kNone, kNone},       {cst515, kIBSCBS, kNone},
               {cst620, kMono, kMono},     {cst800, kTransfCred, kNone}, {cst811, kAjusteCompet, kNone}};
  for (const auto& each : cases) {
    EXPECT_EQ(GroupOfSituation(each.cst, kModeloNFe), each.in_nfe) << CSTIBSCBSToStr(each.cst);
    EXPECT_EQ(GroupOfSituation(each.cst, kModeloNFCe), each.in_nfce) << CSTIBSCBSToStr(each.cst);
  }
}

}  // namespace
}  // namespace zarvo::nfe
