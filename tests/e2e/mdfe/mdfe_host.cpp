/*
 * Sets up, fills and sends manifests for the MDF-e tests, and reads back what was saved. Start
 * must come before Fill, which writes into the manifest that the library holds; Authorise runs
 * both, generates and sends, and hands over the fields of the answer. Record then reads the result
 * from disk, so a test can compare what the exports say with what was kept. The helpers keep no
 * state of their own: what links one call to the next is in the library and its folders.
 */
#include "e2e/mdfe/mdfe_host.h"

#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/clock.h"

namespace zarvo::test {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using testing::StartsWith;

// A fatal failure here ends only this function, not the test that called it, which goes on to its
// next step.
void MDFeHost::Start() const { ASSERT_EQ(Call<MDFe_Init>(taxpayer_.serial, "SP", nullptr, 2), "OK"); }

// Only the number varies. The date and the code 73519264 are fixed, so filling the same number
// again gives the same key, and a test that needs a fresh manifest must choose another number.
void MDFeHost::Fill(int number) const {
  const std::string key(kCarriedCTe);
  const std::string partner(kPartner);
  // A braced list is evaluated in order, which matters here: documents join the last municipality,
  // and MDFe_ValePed starts the vouchers anew, so it must precede MDFe_Disp. The payment adds up:
  // 150,50 + 2849,50 = 3000,00, and the instalments of 1200,00 + 800,00 are what remains after the
  // 1000,00 paid in advance.
  const std::string answers[] = {
      Call<MDFe_Ide>("taHomologacao", "teTransportadora", "58", "moRodoviario", "05/03/2026 08:30:00", "teNormal",
                     "peAplicativoContribuinte", "Zarvo 1.0", "SP", "RJ", "ttETC", kSaoPauloState, 1, number, 73519264),
      Call<MDFe_infMunCarrega>(3550308, "São Paulo"),
      Call<MDFe_infPercurso>("MG"),
      Call<MDFe_Emit>(cnpj_, "110042490114", "Transportes São João Ltda", "Exemplo Cargas", "Avenida das Nações",
                      "1500", "Galpão 2", "Centro", "São Paulo", "SP", "1133334444", "cargas@example.com", 3550308,
                      1001000),
      Call<MDFe_rodo>("12345678", ""),
      Call<MDFe_CIOT>("123456789012", partner),
      Call<MDFe_infContratante>(partner),
      Call<MDFe_veicTracao>("CAV-01", "ABC1D23", "12345678901", "trCavaloMecanico", "tcFechada", "SP", 9000, 30000, 90),
      Call<MDFe_veicTracaoProp>("52998224725", "", "87654321", "tpTACIndependente", "SP", "Joaquim Proprietário"),
      Call<MDFe_condutor>("João Motorista", "52998224725"),
      Call<MDFe_veicReboque>("REB-01", "DEF4G56", "10987654321", "tcSider", "SP", 7500, 42500, 100),
      Call<MDFe_reboqueProp>(partner, "110042490114", "11223344", "tpOutros", "SP", "Locadora de Carretas Ltda"),
      Call<MDFe_ValePed>("07"),
      Call<MDFe_Disp>(partner, cnpj_, "98765", "01", "150,50"),
      Call<MDFe_InfPag>("Embarcador Paulista Ltda", partner, "", "3000,00", "1", "1", "1000,00"),
      Call<MDFe_Comp>("01", "150,50", ""),
      Call<MDFe_Comp>("99", "2849,50", "Frete e estadia"),
      Call<MDFe_InfPrazo>("1", "05/04/2026", "1200,00"),
      Call<MDFe_InfPrazo>("2", "05/05/2026", "800,00"),
      Call<MDFe_InfBanc>("", "", "001", "1234"),
      Call<MDFe_infMunDescarga>(kRioDeJaneiro, "Rio de Janeiro"),
      Call<MDFe_infCTe>(key, "", ""),
      Call<MDFe_infSeg>("rsTomadorServico", "Seguradora Exemplo", "AP-778899", partner, "AV-1"),
      Call<MDFe_ProdPred>("05", "Peças automotivas", "7891234567895", "87089990", "01001000", "20010000"),
      Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{150'007'500}, ZarvoCurrency{12'505'000}),
      Call<MDFe_infAdic>("Regime especial 12/2026", "Entregar na doca 3 & avisar a portaria"),
  };
  for (const std::string& answer : answers) EXPECT_EQ(answer, "OK");
}

std::vector<std::string> MDFeHost::Authorise(int number) const {
  Start();
  Fill(number);
  EXPECT_EQ(Call<MDFe_Gerar>(), "");
  EXPECT_EQ(Call<MDFe_Enviar>(), "OK");
  std::vector<std::string> protocol = FieldsOf(Call<MDFe_DadosRetorno>());
  EXPECT_THAT(protocol, SizeIs(6));
  // Makes six fields even of a short answer, so that callers may read the key at index 4 without a
  // check. The wrong size has been reported by then.
  protocol.resize(6);
  EXPECT_EQ(protocol[0], "100") << protocol[1];
  return protocol;
}

std::string MDFeHost::Record() const {
  const std::vector<std::string> files = Files("MDFe/Autorizados");
  // The month comes from the clock at the time of the check, not from the date of issue that Fill
  // writes.
  const std::string month = FormatDateTime("yyyymm", platform::Now());
  EXPECT_THAT(files,
              ElementsAre(AllOf(StartsWith("MDFe/Autorizados/" + cnpj_ + "/" + month + "/"), EndsWith("-mdfe.xml"))));
  // With no file the check above has already failed; the empty text avoids reading the front of an
  // empty list.
  return files.empty() ? std::string() : Read(files.front());
}

testing::Matcher<const std::string&> Digits(std::size_t count) {
  // The count is copied into the matcher, which is used after this function has returned.
  return testing::Truly([count](const std::string& text) { return text.size() == count && StrIsNumber(text); });
}

}  // namespace zarvo::test
