// What a till passes as its user wrote it: marks of a word processor, tabs, long texts, a state and a postal code.
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "e2e/nfe/nfe_host.h"
#include "support/published.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using TillTexts = NFeHost;

TEST_F(TillTexts, AProductIsWrittenPlainlyWhateverItsCharacters) {
  const std::pair<const char*, const char*> products[] = {
      {"Caneta\tazul", "<xProd>Caneta azul</xProd>"},
      // Under Windows, as the ANSI code page has them.
      {"Caneta™ azul € 5 Škoda", "<xProd>CanetaTM azul EUR 5 Skoda</xProd>"},
      // The bytes of UTF-8 "ê" from a Windows host compiled without turning its texts into the ANSI code page: "Ãª"
      // there, whose "Ã" loses its accent.
      {"Caneta preferÃªncia", "<xProd>Caneta preferAªncia</xProd>"},
  };
  int number = 0;
  for (const auto& [product, written] : products) {
    Start();
    Fill(Model::kNFe, ++number, 1, product);
    ASSERT_EQ(Call<Enviar>(number, 0, 0), 1) << product << ": " << Call<GetUltimoErro>();
    EXPECT_THAT(RecordOf(Retorno().at(4)), HasSubstr(written));
  }
}

TEST_F(TillTexts, ATextIsMeasuredAsItIsWritten) {
  if (!RequirePublishedFiles()) return;
  Start();
  // 122 characters once the ellipsis is written as three dots; 5,000 once the double space is one.
  const std::string product = std::string(119, 'a') + "…";
  Fill(Model::kNFe, 1, 1, product.c_str());
  ASSERT_EQ(Call<InfoAdc>("", std::string(4000, 'b') + "  " + std::string(999, 'b')), 1);

  EXPECT_EQ(Call<Enviar>(1, 0, 0), 0);
  const std::string message = Call<GetUltimoErro>();
  EXPECT_THAT(message, HasSubstr("/xProd(Descrição do Produto ou Serviço) - Tamanho maior que o máximo permitido [" +
                                 std::string(119, 'a') + "...]"));
  EXPECT_THAT(message, Not(HasSubstr("infCpl")));
  EXPECT_THAT(authority_.Requests(), testing::IsEmpty());
}

TEST_F(TillTexts, AVoidingJustificationIsWrittenPlainlyAndJudgedBeforeItIsSent) {
  Start();
  const std::string year = Now().substr(8, 2);
  const std::vector<std::string> voided = FieldsOf(
      Call<InutilizarNumeracao>(cnpj_, year, "1", "55", "50", "60", "Numeração pulada por falha – “queda de energia”"));
  ASSERT_THAT(voided, SizeIs(7));
  EXPECT_EQ(voided[1], "102") << voided[2];
  EXPECT_THAT(voided[4], AllOf(HasSubstr("Numeracao pulada por falha - "), HasSubstr("queda de energia")));

  // The published layout judges its length.
  if (!RequirePublishedFiles()) return;
  const std::size_t requests = authority_.Requests().size();
  EXPECT_THAT(Call<InutilizarNumeracao>(cnpj_, year, "1", "55", "70", "80", std::string(256, 'x')),
              AllOf(StartsWith("ER|Falha na validação dos dados da Inutilização: "), HasSubstr("xJust")));
  EXPECT_EQ(authority_.Requests().size(), requests);
}

TEST_F(TillTexts, AStateAndAPostalCodeAreTakenAsPeopleWriteThem) {
  for (const auto& [state, code] : {std::pair("Rj", "33"), {"sp", "35"}}) {
    ASSERT_EQ(Call<Inicializar>(taxpayer_.serial, state, nullptr, 2, 2, kIdCSC, kCSC), 1) << Call<GetUltimoErro>();
    EXPECT_THAT(Call<StatusServico>(), StartsWith("107|"));
    EXPECT_THAT(authority_.Requests().back().message, HasSubstr(fmt::format("<cUF>{}</cUF>", code)));
  }

  // Every field that holds a state takes it in any case, as the set-up does.
  Fill(Model::kNFe, 1);
  ASSERT_EQ(Call<Emitente>(cnpj_, "EMPRESA DE TESTE LTDA", "Teste", "Rua das Flores", "100", "", "Centro", "3550308",
                           "Sao Paulo", "sp", "01001-000", "1058", "BRASIL", "1133334444", "110042490114", "", nullptr,
                           nullptr, "3"),
            1)
      << Call<GetUltimoErro>();
  ASSERT_EQ(Call<Destinatario>(kCustomer, "", "Cliente Exemplo SA", "Avenida Paulista", "1000", "", "Bela Vista",
                               "Sao Paulo", "Sp", "BRASIL", "", "9", "", "", "", "", 3550308, 1310100, 1058),
            1);
  ASSERT_EQ(Call<Transp>("", "Transportes Exemplo", "", "Rua Um, 1", "Sao Paulo", "sp", 0), 1);
  ASSERT_EQ(Call<VeicTransp>("ABC1D23", "pr", ""), 1);
  ASSERT_EQ(Call<Enviar>(1, 0, 0), 1) << Call<GetUltimoErro>();
  const std::string record = RecordOf(Retorno().at(4));
  EXPECT_THAT(record, HasSubstr("<CEP>01001000</CEP>"));
  EXPECT_THAT(record, AllOf(HasSubstr("<xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01001000</CEP>"),
                            HasSubstr("<xMun>Sao Paulo</xMun><UF>SP</UF><CEP>01310100</CEP>"),
                            HasSubstr("<xMun>Sao Paulo</xMun><UF>SP</UF></transporta>"),
                            HasSubstr("<veicTransp><placa>ABC1D23</placa><UF>PR</UF>")));

  EXPECT_EQ(Call<Emitente>(cnpj_, "", "", "", "", "", "", "3550308", "", "SP", "01001-00O", "1058", "", "", "", "",
                           nullptr, nullptr, "3"),
            0);
  EXPECT_EQ(Call<GetUltimoErro>(),
            "O argumento CEP recebeu '01001-00O': informe os algarismos, com ou sem hífens e pontos entre eles");
}

}  // namespace
}  // namespace zarvo::test
