#include <gtest/gtest.h>

#include "mdfe/model/mdfeConversaoMDFe.h"

namespace zarvo::mdfe {
namespace {

TEST(MDFeCodes, AnUnknownCodeGivesTheFirstValue) {
  EXPECT_EQ(StrToModal("4"), moFerroviario);
  EXPECT_EQ(StrToModal(" 4"), moRodoviario);
  EXPECT_EQ(StrToTComp("05"), tcValePedagio);
  EXPECT_EQ(StrTocategCombVeic("03"), tcNenhum);
  EXPECT_EQ(StrTotpValePed.Find(""), tvpNenhum);
  EXPECT_EQ(StrTotpValePed.Find("05"), std::nullopt);
}

TEST(MDFeCodes, HighPerformanceIsDeniedByZeroOrNothing) {
  EXPECT_EQ(StrToindAltoDesemp.Find("0"), tiNao);
  EXPECT_EQ(StrToindAltoDesemp.Find(""), tiNao);
  EXPECT_EQ(StrToindAltoDesemp.Find("S"), std::nullopt);
  EXPECT_EQ(StrToindAltoDesemp("S"), tiSim);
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
  EXPECT_EQ(schema("mdferecepcaosinc"), "MDFe");
  EXPECT_EQ(schema("MDFeConsultaProtocolo"), "consSitMDFe");
  EXPECT_EQ(schema("RecepcaoEvento"), "EventoMDFe");
  EXPECT_EQ(LayOutToServico(LayMDFeURLQRCode), "");
  EXPECT_EQ(SchemaMDFeToStr(LayOutToSchema(LayMDFeURLQRCode)), "Erro");
}

}  // namespace
}  // namespace zarvo::mdfe
