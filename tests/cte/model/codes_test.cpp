/*
 * Pins down the tables that turn CT-e codes into values and back, including unknown and shared
 * codes, and the path from a service name through its layout to a schema.
 */
#include "cte/model/codes.h"

#include <gmock/gmock.h>

#include "base/exception.h"
#include "cte/model/layouts.h"

namespace zarvo::cte {
namespace {

TEST(CTeCodes, HandlingCodesOfEitherLayoutReadBackAsTheValueWritten) {
  // Runs up to imOUTRO, so a value declared after it would not be tested.
  for (int ordinal = 0; ordinal <= static_cast<int>(imOUTRO); ++ordinal) {
    const auto value = static_cast<TpInfManu>(ordinal);
    EXPECT_EQ(TpInfManuToStr(value).size(), 2u);
    EXPECT_EQ(StrToTpInfManu.Find(TpInfManuToStr(value)), value);
    // These values have no code in the older table and give an empty text there.
    if (value >= imPI965 && value <= imPI970) {
      EXPECT_EQ(TpInfManuToStrV2(value), "");
    } else {
      EXPECT_EQ(StrToTpInfManu.Find(TpInfManuToStrV2(value)), value);
    }
  }
  EXPECT_EQ(TpInfManuToStrV2(imAPCDEA), "2");
}

TEST(CTeCodes, AnUnknownCodeGivesTheFirstValueOrRaises) {
  EXPECT_EQ(StrToTpServ("5"), tsNormal);
  EXPECT_EQ(StrToTpDirecao("s"), drSul);
  // An empty text is accepted, while an unknown code raises.
  EXPECT_EQ(StrToclassDuto(""), tcdNenhum);
  EXPECT_THAT([] { StrToclassDuto("4"); },
              testing::ThrowsMessage<EZUZeException>("Valor string inválido para TclassDuto: 4"));
}

TEST(CTeCodes, TheSimplifiedFormSharesModel57ButIsNeverReadFromIt) {
  EXPECT_EQ(ModeloCTeToStr(moCTeSimp), "57");
  // Since 57 reads as moCTe, the text alone cannot tell the simplified form.
  EXPECT_EQ(StrToModeloCTe("57"), moCTe);
}

TEST(CTeCodes, EventCodesAgreeWithTheSharedTable) {
  for (const auto& event : kEventoCTe.entries) EXPECT_EQ(TpEventoToStr(event.value), event.code);
  EXPECT_FALSE(StrToTpEventoCTe.Find("110112"));
}

TEST(CTeCodes, ServicesLeadToTheirSchemas) {
  EXPECT_EQ(SchemaCTeToStr(LayOutToSchema(ServicoToLayOut("CTeRecepcaoSimp"))), "CTeSimp");
  EXPECT_EQ(SchemaCTeToStr(LayOutToSchema(ServicoToLayOut("RecepcaoEventoAN"))), "EventoCTe");
  // The QR code address has neither service nor schema.
  EXPECT_EQ(LayOutToServico(LayCTeURLQRCode), "");
  EXPECT_EQ(LayOutToSchema(LayCTeURLQRCode), schErro);
}

TEST(CTeCodes, PrintsDocumentNumbersInThreeGroups) {
  EXPECT_EQ(FormatarNumeroDocumentoFiscal(" 123 "), "000.000.123");
  // Short numbers are filled to nine digits; of ten, the last is dropped.
  EXPECT_EQ(FormatarNumeroDocumentoFiscal("1234567890"), "123.456.789");
}

}  // namespace
}  // namespace zarvo::cte
