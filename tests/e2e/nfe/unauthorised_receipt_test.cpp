// The receipt of an NFC-e that the authority did not authorise: one whose use it denied, and one that it rejected.
#include <gmock/gmock.h>

#include "e2e/nfe/nfe_host.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class UnauthorisedReceipt : public NFeHost {
 protected:
  /// Sends an NFC-e, which the authority answers with that status, and gives the fields of GetRetorno.
  std::vector<std::string> Send(int cStat, const char* xMotivo) const {
    Start();
    Fill(Model::kNFCe, 1);
    authority_.Script({.kind = "verdict", .cStat = cStat, .xMotivo = xMotivo});
    EXPECT_EQ(Call<Enviar>(1, 0, 0), 0);
    std::vector<std::string> fields = Retorno();
    EXPECT_EQ(fields[0], std::to_string(cStat));
    return fields;
  }

  std::string Pdf() const {
    EXPECT_EQ(Call<SalvarDANFE>(Path("pdf")), "OK");
    return authority_.PdfText(Read(Files("pdf").at(0)));
  }

  std::string EscPos() const {
    EXPECT_EQ(Call<ImprimirNFCeESCPOS>("ppEscPosEpson", Path("recibo.prn"), "9600", "pc850"), "OK");
    return Read("recibo.prn");
  }
};

TEST_F(UnauthorisedReceipt, ADeniedNoteSaysSo) {
  const std::vector<std::string> denial = Send(302, "Uso Denegado: Irregularidade fiscal do destinatario");
  ASSERT_FALSE(denial[2].empty());
  EXPECT_THAT(Pdf(), AllOf(HasSubstr("NFC-e DENEGADA"), HasSubstr("Protocolo de Denegação de Uso: " + denial[2]),
                           HasSubstr("Data de Denegação"), Not(HasSubstr("Autorização"))));
  // In the printer's code page 850.
  EXPECT_THAT(EscPos(), AllOf(HasSubstr("NFC-e DENEGADA"), HasSubstr("Protocolo de Denega\x87\xC6o de Uso:"),
                              HasSubstr(denial[2]), HasSubstr("Data de Denega"), Not(HasSubstr("Autoriza"))));
}

TEST_F(UnauthorisedReceipt, ARejectedNoteShowsNoAuthorisation) {
  Send(778, "Informado NCM inexistente");
  EXPECT_THAT(Pdf(), AllOf(HasSubstr("NFC-E NÃO AUTORIZADA PELA SEFAZ"), HasSubstr("778 - Informado NCM inexistente"),
                           Not(HasSubstr("Autorização:")), Not(HasSubstr("Data de Autorização"))));
  EXPECT_THAT(EscPos(), AllOf(HasSubstr("778 - Informado NCM inexistente"), Not(HasSubstr("Autoriza"))));
}

}  // namespace
}  // namespace zarvo::test
