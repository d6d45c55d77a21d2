#include "e2e/cte/cte_host.h"

#include "base/text.h"
#include "e2e/host/network_faults.h"

namespace zarvo::test {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;
using testing::StartsWith;

namespace {

constexpr int kSaoPauloState = 35;
constexpr int kSaoPaulo = 3550308;
constexpr int kCuritiba = 4106902;
constexpr int kBrazil = 1058;

ZarvoCurrency Reais(std::int64_t amount) { return {amount * 10'000}; }

}  // namespace

void CTeHost::Start() const {
  ASSERT_EQ(Call<CTe_Init>(taxpayer_.serial, "SP", nullptr, nullptr, 2), "OK");
  ASSERT_EQ(Call<CTe_NovoCTe>(), "OK");
}

void CTeHost::Fill(Form form, int number, std::string_view modal, bool paper, std::string_view emission) const {
  const std::string customer(kCustomer);
  const std::string sender(kSender);
  const std::string registration = "110042490114";
  const std::string mark(modal);
  const bool road = form == Form::kRoad;
  std::vector<std::string> answers{
      Call<CTe_Ide>(kSaoPauloState, 40718293, 6353, 1, number, kSaoPaulo, kSaoPaulo, kCuritiba, 2,
                    static_cast<int>(form), "Prestação de serviço de transporte", "fpPago", "10/03/2026 14:30:00",
                    "tiRetrato", std::string(emission), "tcNormal", "São Paulo", "SP", "mdRodoviario", "São Paulo",
                    "SP", "Curitiba", "PR", "rtNao", "inContribuinte", road ? "tsNormal" : "tsTranspPessoas"),
      Call<CTe_Emit>("3", cnpj_, registration, "Transportes São João Ltda", "Exemplo Cargas", "Avenida Paulista",
                     "1000", "Sala 2", "Bela Vista", "São Paulo", "Brasil", "1133334444", "SP", kSaoPaulo, kBrazil,
                     1310100),
      Call<CTe_Compl>("", "", "Operador 7", "Entregar na doca 3 & avisar a portaria"),
      Call<CTe_ObsCont>("Pedido", "4711"),
      Call<CTe_vPrest>(Reais(1500), Reais(1500)),
      Call<CTe_vPrestComp>("Frete peso", Reais(1500)),
      Call<CTe_Imp>("", "cst00", Reais(1500), Reais(12), Reais(180), Reais(0), Reais(0), Reais(180)),
  };
  if (road) {
    answers.insert(
        answers.end(),
        {
            Call<CTe_Toma03>("tmRemetente"),
            Call<CTe_Remet>(sender, registration, "Indústria Remetente SA", "Remetente", "Avenida Paulista", "1000", "",
                            "Bela Vista", "São Paulo", "SP", "Brasil", "1133334444", kSaoPaulo, 1310100, kBrazil),
            Call<CTe_Dest>("Comércio Destinatário Ltda", "Rua das Flores", "25", "Fundos", "Centro", "Curitiba", "PR",
                           "Brasil", customer, "ISENTO", "4133334444", "", kCuritiba, kBrazil, 80020000),
            Call<CTe_infCarga>("Peças automotivas", "Caixas", Reais(25000)),
            Call<CTe_infCargaInfQ>("uKG", "PESO BRUTO", Reais(1250)),
            Call<CTe_Rodo>(mark, "", "ltNao", ""),
        });
    if (paper) {
      // Each unit joins the last invoice, and each seal the last unit. An invoice has either kind of unit.
      const auto invoice = [&](const char* number) {
        return Call<CTe_InfNF>("", "", "1", number, "05/03/2026", "", "moNF011AAvulsa", 1000.0, 120.0, 0.0, 0.0, 1000.0,
                               1000.0, 250.5, 5102);
      };
      answers.insert(answers.end(),
                     {
                         invoice("101"),
                         Call<CTe_infUnidTransp>("ABC1D23", "utRodoTracao", ZarvoCurrency{10'000}),
                         Call<CTe_infUnidTranspLacre>("L-1"),
                         Call<CTe_infUnidTranspUnidadeCarga>("CONT1", "ucContainer", ZarvoCurrency{10'000}),
                         Call<CTe_infUnidTranspUnidadeCargaLacre>("L-2"),
                         invoice("102"),
                         Call<CTe_infUnidCarga>("PAL1", "ucPallet", ZarvoCurrency{5'000}),
                         Call<CTe_infUnidCargaLacre>("L-3"),
                     });
    } else {
      answers.push_back(Call<CTe_InfNFe>(kCarriedNFe, ""));
    }
  } else {
    answers.insert(answers.end(), {
                                      Call<CTe_Toma04>(registration, customer, "Tomador do Serviço Ltda", "Tomador",
                                                       "1133334444", "Avenida Paulista", "2000", "", "Bela Vista",
                                                       "São Paulo", "SP", "Brasil", "", kSaoPaulo, kBrazil, 1310200),
                                      Call<CTe_infServico>("Fretamento de ônibus", 42.0),
                                      Call<CTe_infSeg>("rsTomadorServico", "Seguradora Exemplo", "AP-1", "", Reais(0)),
                                      Call<CTe_rodoOS>(mark, ""),
                                      Call<CTe_veicOS>("ABC1D23", "12345678901", "SP"),
                                      Call<CTe_infFretamento>("tfEventual", "11/03/2026 06:00:00"),
                                  });
  }
  for (const std::string& answer : answers) EXPECT_EQ(answer, "OK");
}

std::vector<std::string> CTeHost::Authorise(Form form, int number) const {
  Start();
  Fill(form, number, form == Form::kRoad ? "12345678" : "123456789012");
  const std::string answer = Call<CTe_Enviar>(number);
  std::vector<std::string> fields = FieldsOf(answer);
  EXPECT_THAT(fields, SizeIs(6)) << answer;
  fields.resize(6);
  EXPECT_EQ(fields[0], "100") << answer;
  return fields;
}

std::string CTeHost::Record() const {
  const std::vector<std::string> files = Files("CTe/Autorizados");
  EXPECT_THAT(files, ElementsAre(StartsWith("CTe/Autorizados/" + cnpj_ + "/20")));
  EXPECT_THAT(files, ElementsAre(EndsWith("-cte.xml")));
  return files.empty() ? std::string() : Read(files.front());
}

std::string CTeHost::ExpectLastSentRecovered() {
  const std::string key = authority_.Documents("CTe").back().key;
  Restart();
  Start();
  EXPECT_THAT(Call<CTe_Consultar>(key), testing::StartsWith("100|"));
  std::string record = Read(FileNamed("CTe/Autorizados", key + "-cte.xml"));
  EXPECT_EQ(ElementOf(record, "CTe"), LastSent(authority_, "cte.authorisation", "CTe"));
  return record;
}

}  // namespace zarvo::test
