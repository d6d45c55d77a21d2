/*
 * Checks the conversions between enumerations and their codes in both directions, above all where
 * two converters or two profiles give different answers for the same text. Strict converters raise
 * on an unknown code, while lenient ones return a fallback value. A ScopedProfile changes the
 * answers from the line that creates it, so the order of the lines within a test matters.
 */
#include <gmock/gmock.h>

#include "base/exception.h"
#include "dfe/codes/ZUZeDFe.Conversao.h"
#include "dfe/profile.h"

namespace zarvo::dfe {
namespace {

// Compares the whole message, including the type name in it.
auto Raises(const std::string& message) { return testing::ThrowsMessage<EZUZeException>(testing::StrEq(message)); }

TEST(Codes, TheProfileDecidesOnUnknownEnvironmentsAndTheOtherGovernmentBody) {
  EXPECT_THAT([] { StrToTipoAmbiente("3"); }, Raises("Valor string inválido para TZUZeTipoAmbiente: 3"));
  EXPECT_THAT([] { StrTotpEnteGov("9"); }, Raises("Valor string inválido para TtpEnteGov: 9"));

  // From here on an unknown environment counts as production and "9" is a known government body,
  // but "8" still raises.
  const ScopedProfile transport(TransportProfile());
  EXPECT_EQ(StrToTipoAmbiente("3"), taProducao);
  EXPECT_EQ(StrToTipoAmbiente("2"), taHomologacao);
  EXPECT_EQ(StrTotpEnteGov.Find("9"), tcgOutro);
  EXPECT_EQ(StrTotpEnteGov.inverse(tcgOutro), "9");
  EXPECT_THROW(StrTotpEnteGov("8"), EZUZeException);
}

TEST(Codes, IcmsSituationsThatShareACodeAreToldApartOnlyByTheLenientConverter) {
  // Several values are written with one code: cstPart90 and cstICMSOutraUF both give "90", which
  // reads back as cst90. The special values are reached only by the spellings in `read_from`, in
  // either letter case.
  const struct {
    TCSTIcms value;
    const char* written;
    const char* read_from;
    TCSTIcms plain;
  } cases[] = {{cstICMSOutraUF, "90", "91", cst90},
               {cstPart10, "10", "10part", cst10},
               {cstPart90, "90", "90PART", cst90},
               {cstRep41, "41", "41rep", cst41},
               {cstRep60, "60", "60rep", cst60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read_from);
    EXPECT_EQ(CSTICMSToStr(c.value), c.written);
    EXPECT_EQ(StrToCSTICMS(c.read_from), c.value);
    EXPECT_EQ(StrToCSTICMS(c.written), c.plain);
    EXPECT_EQ(StrToTCSTIcms(c.written), c.plain);
  }
  // The lenient converter does not know 72 and answers with empty values; the strict one does.
  EXPECT_EQ(CSTICMSToStr(cst72), "");
  EXPECT_EQ(StrToCSTICMS("72"), cstVazio);
  EXPECT_EQ(StrToTCSTIcms("72"), cst72);
}

TEST(Codes, OdditiesOfTheTaxTables) {
  EXPECT_THAT([] { StrToTCSTPis("48"); }, Raises("Valor string inválido para TCSTPIS: 48"));
  EXPECT_EQ(StrTocRegTrib("7"), RTISSNenhum);
  // 300 shares the tag of 102.
  EXPECT_EQ(CSOSNIcmsToStrTagPos(csosn300), "102");
  EXPECT_EQ(CSOSNIcmsToStrTagPos(csosnVazio), "");
}

TEST(Codes, SchemaNames) {
  // Letter case, the "sch" prefix and everything from "_v" on make no difference.
  for (const char* name : {"procNFe_v4.00.xsd", "PROCNFE", "schprocNFe"}) EXPECT_EQ(StrToSchemaDFe(name), schprocNFe);
  EXPECT_THAT([] { StrToSchemaDFe("xyz_v1"); }, Raises("\"schxyz\" não é um valor TSchemaDFe válido."));
}

TEST(States, AreComparedWhole) {
  EXPECT_EQ(UFtoCUF("SP"), 35);
  EXPECT_EQ(UFtoCUF("sp"), -1);
  EXPECT_EQ(UFparaCodigoUF("EX"), 0);
  EXPECT_EQ(CUFtoUF(91), "");
  EXPECT_EQ(CodigoUFparaUF(91), "DF");
  EXPECT_TRUE(ValidarCodigoUF(91));
  EXPECT_FALSE(ValidarCodigoUF(9));
  EXPECT_TRUE(ValidarUF("EX"));
  // A part of a state's letters or a piece of a list must not pass for a state.
  for (const char* text : {"", "A", "AC.AL", "AC,AL"}) EXPECT_FALSE(ValidarUF(text)) << text;
}

TEST(EventTypes, HaveCodesAndShortNames) {
  // Starts at 1 and ends at the last value named here, so event types added after it need a new
  // bound.
  for (int i = 1; i <= static_cast<int>(teManifPedTransfCredCBSSucessao); ++i) {
    EXPECT_EQ(TpEventoToStr(static_cast<TdfeTpEvento>(i)).size(), 6) << i;
  }
  EXPECT_EQ(TpEventoToStr(teNaoMapeado), "-99999");
  EXPECT_EQ(TpEventoToDescStr(teCancSubst), "CancelamentoPorSubstituicao");
  EXPECT_EQ(TpEventoToDescStr(teInsucessoEntregaNFe), "");
}

TEST(EventTypes, EachFamilyReadsCodesWithItsFirstRegisteredConverter) {
  static constexpr auto kNotes = Codes<TdfeTpEvento>("", {{teNaoMapeado, "-99999"}, {teCancSubst, "110112"}});
  static constexpr auto kManifests = Codes<TdfeTpEvento>("", {{teNaoMapeado, "-99999"}, {teEncerramento, "110112"}});
  // Keeps the registrations below out of the profile that other tests use.
  const ScopedProfile fresh({});
  RegisterStrToTpEventoDFe(Lenient(kNotes), "NFe");
  // Family names ignore letter case, so this is a second registration for the same family and does
  // not replace the first.
  RegisterStrToTpEventoDFe(Lenient(kManifests), "NFE");
  RegisterStrToTpEventoDFe(Lenient(kManifests), "MDFe");

  EXPECT_EQ(StrToTpEventoDFe("110112", "nfe"), teCancSubst);
  EXPECT_EQ(StrToTpEventoDFe("110112", "MDFe"), teEncerramento);
  // A family without a converter gets teNaoMapeado rather than an exception.
  EXPECT_EQ(StrToTpEventoDFe("110112", "CTe"), teNaoMapeado);
}

}  // namespace
}  // namespace zarvo::dfe
