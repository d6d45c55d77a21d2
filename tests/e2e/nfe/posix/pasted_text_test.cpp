// Texts that a host pasted from a browser or another system, in UTF-8, which the ANSI code page of a Windows host
// cannot carry: letters written as a plain letter and a combining accent, and invisible characters between them.
#include <string>

#include <gmock/gmock.h>

#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

using PastedText = NFeHost;

TEST_F(PastedText, IsComposedAndLosesWhatCannotBeSeenInTheNoteItsEventsAndAVoiding) {
  Start();
  Fill(Model::kNFe, 1, 1, "Cafe\u0301 moi\u0301do\u200B");
  ASSERT_EQ(Call<Enviar>(1, 0, 0), 1) << Call<GetUltimoErro>();
  const std::vector<std::string> sent = Retorno();
  const std::string record = RecordOf(sent.at(4));
  EXPECT_THAT(record, HasSubstr("<xProd>Cafe moido</xProd>"));

  EXPECT_THAT(Call<CartaCorrecao>(record, sent.at(4), cnpj_, "1", Now(),
                                  "Enderec\u0327o\u200D de entrega: Rua Sa\u0303o Joa\u0303o\uFEFF, 200"),
              AllOf(StartsWith("OK|128|"), HasSubstr("|135|"),
                    HasSubstr("<xCorrecao>Endereco de entrega: Rua Sao Joao, 200</xCorrecao>")));
  EXPECT_THAT(Call<CancelarNFe>(sent.at(4), cnpj_, Now(), "Cliente\u2060 desistiu: na\u0303o quis", sent.at(2), 0),
              AllOf(StartsWith("OK|128|"), HasSubstr("|135|"), HasSubstr("<xJust>Cliente desistiu: nao quis</xJust>")));

  const std::string year = Now().substr(8, 2);
  EXPECT_THAT(
      Call<InutilizarNumeracao>(cnpj_, year, "1", "55", "50", "60", "Numerac\u0327a\u0303o\u200B pulada por falha"),
      AllOf(HasSubstr("|102|"), HasSubstr("Numeracao pulada por falha")));
}

}  // namespace
}  // namespace zarvo::test
