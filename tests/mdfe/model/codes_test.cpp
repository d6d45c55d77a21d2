/*
 * Checks how MDF-e codes become enum values and back, and what an unknown code leads to: calling a
 * StrTo table gives its first value, Find gives nullopt, and Listed throws and names the codes it
 * takes. Service names are also followed through their layout to a schema.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/exception.h"
#include "mdfe/model/mdfeConversaoMDFe.h"

namespace zarvo::mdfe {
namespace {

TEST(MDFeCodes, ACodeIsReadWithOrWithoutZerosAndBlanksAndAnUnknownOneGivesTheFirstValue) {
  EXPECT_EQ(StrToModal("4"), moFerroviario);
  EXPECT_EQ(StrToModal(" 4"), moFerroviario);
  EXPECT_EQ(StrToTComp("4"), tcFrete);
  EXPECT_EQ(StrToTCarga(" 05 "), tcCargaGeral);
  EXPECT_EQ(StrToTIndPag(" 1"), ipPrazo);
  EXPECT_EQ(StrToTComp("05"), tcValePedagio);
  // 03 is not a code of this table, so the result is the same as for a blank. Find can tell the
  // two apart, as the next lines show for another table.
  EXPECT_EQ(StrTocategCombVeic("03"), tcNenhum);
  EXPECT_EQ(StrTotpValePed.Find(""), tvpNenhum);
  EXPECT_EQ(StrTotpValePed.Find("05"), std::nullopt);
}

TEST(MDFeCodes, AHostsUnknownCodeIsRefusedWithThoseTaken) {
  const auto refusal = [](std::string_view code, std::string_view taken) {
    return testing::ThrowsMessage<EZUZeException>(fmt::format("Valor não aceito: \"{}\". Aceitos: {}.", code, taken));
  };
  EXPECT_THAT([] { Listed(kComp)("05"); }, refusal("05", "01, 02, 03, 04, 99"));
  EXPECT_THAT([] { Listed(kCategCombVeic)("3"); }, refusal("3", "02, 04, 06, 07, 08, 10, 11, 12, 13, 14"));
  EXPECT_THAT([] { Listed(kIndPag)(""); }, refusal("", "0, 1"));
  // A blank is taken where the table has an empty code, although the message does not list it.
  EXPECT_EQ(Listed(kCategCombVeic)(" "), tcNenhum);
}

TEST(MDFeCodes, HighPerformanceIsDeniedByZeroOrNothing) {
  EXPECT_EQ(StrToindAltoDesemp.Find("0"), tiNao);
  EXPECT_EQ(StrToindAltoDesemp.Find(""), tiNao);
  EXPECT_EQ(StrToindAltoDesemp.Find("S"), std::nullopt);
  // tiSim comes first in this table, so a plain call turns the unknown S into a yes.
  EXPECT_EQ(StrToindAltoDesemp("S"), tiSim);
  EXPECT_THAT([] { Listed(kIndAltoDesemp)("S"); },
              testing::ThrowsMessage<EZUZeException>("Valor não aceito: \"S\". Aceitos: 1, 0."));
  // A no is written as nothing, so a 0 that was read does not come back as 0.
  EXPECT_EQ(indAltoDesempToStr(tiNao), "");
}

TEST(MDFeCodes, EventCodesAreThoseOfTheSharedTable) {
  for (const auto& entry : kTpEventoMDFe.entries) EXPECT_EQ(StrToTpEventoMDFe(TpEventoToStr(entry.value)), entry.value);
  EXPECT_EQ(StrToTpEventoMDFe("110113"), teNaoMapeado);
}

TEST(MDFeCodes, AServiceNameLeadsToItsSchema) {
  const auto schema = [](std::string_view service) {
    return SchemaMDFeToStr(LayOutToSchema(ServicoToLayOut(service)));
  };
  // The case of the letters in a service name does not matter.
  EXPECT_EQ(schema("mdferecepcaosinc"), "MDFe");
  EXPECT_EQ(schema("MDFeConsultaProtocolo"), "consSitMDFe");
  EXPECT_EQ(schema("RecepcaoEvento"), "EventoMDFe");
  // This layout has neither a service nor a schema, so both lookups give their fallback.
  EXPECT_EQ(LayOutToServico(LayMDFeURLQRCode), "");
  EXPECT_EQ(SchemaMDFeToStr(LayOutToSchema(LayMDFeURLQRCode)), "Erro");
}

}  // namespace
}  // namespace zarvo::mdfe
