// The component's notes are checked where and when the component stands.
#include <string>

#include <gmock/gmock.h>

#include "nfe/ZUZeNFe.h"
#include "nfe/rules/checked_note.h"
#include "support/fake_clock.h"

namespace zarvo::nfe {
namespace {

// Validates two notes through the collection, then one of them by itself under another
// configuration.
TEST(BusinessRules, AreCheckedForEveryNoteAsTheComponentIsConfigured) {
  test::FakeClock clock(DateTime(2026, 3, 10, 15, 30));
  TZUZeNFe component;
  component.Configuracoes.WebServices.SetUF("SP");
  TNotasFiscais& notes = component.NotasFiscais;
  notes.Add().NFe = test::SoundNFe();
  NotaFiscal& broken = notes.Add();
  broken.NFe = test::SoundNFe();
  // The number and the code are made equal, which rule 897 refuses. The first note stays sound, so
  // the errors can only come from this one.
  broken.NFe.Ide.nNF = broken.NFe.Ide.cNF = 1002;

  std::string errors;
  EXPECT_FALSE(notes.ValidarRegrasdeNegocios(errors));
  const std::string broken_lines =
      "Erro(s) nas Regras de negócios da NF-e: 1002\r\n897-Rejeição: Código numérico em formato inválido \r\n";
  // The collected text has a line break before the note's findings, which the note's own text does
  // not have.
  EXPECT_EQ(errors, "\r\n" + broken_lines);
  EXPECT_EQ(notes[0].ErroRegrasdeNegocios, "");
  EXPECT_EQ(broken.ErroRegrasdeNegocios, broken_lines);

  broken.NFe.Ide.cNF = 48291375;
  EXPECT_TRUE(notes.ValidarRegrasdeNegocios(errors));
  // The errors of the earlier run are gone: the text is replaced, not added to.
  EXPECT_EQ(errors, "");

  // The moment is the component's present one, and the emission type, environment and state its own.
  clock.Set(DateTime(2026, 3, 10, 14, 29));
  component.Configuracoes.Geral.FormaEmissao = teSCAN;
  component.Configuracoes.WebServices.Ambiente = taProducao;
  component.Configuracoes.WebServices.SetUF("RJ");
  EXPECT_FALSE(broken.ValidarRegrasdeNegocios());
  // The same note passes under the tests' own validator, so the findings come from the component's
  // settings and not from its content.
  EXPECT_THAT(test::Findings(broken.NFe), testing::IsEmpty());
  EXPECT_EQ(broken.ErroRegrasdeNegocios,
            "Erro(s) nas Regras de negócios da NF-e: 1002\r\n"
            "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora\r\n"
            "703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento\r\n"
            "571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN\r\n"
            "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do "
            "ambiente do Web Service)\r\n");
}

}  // namespace
}  // namespace zarvo::nfe
