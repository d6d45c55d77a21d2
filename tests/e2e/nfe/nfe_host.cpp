/*
 * Drives the library's exports as a shop's program would, for the tests that derive from this
 * host. Start must come before Fill, since it sets up the library that Fill then loads with one
 * note, group by group. Authorise chains the two with Enviar and takes the access key from
 * Retorno, and RecordOf uses such a key to find the saved note on disk.
 */
#include "e2e/nfe/nfe_host.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "platform/clock.h"
#include "platform/locale.h"

namespace zarvo::test {

// A failed ASSERT returns from Start alone, so the caller still goes on to its next step.
void NFeHost::Start(int qr_code_version) const {
  ASSERT_EQ(Call<Inicializar>(taxpayer_.serial, "SP", nullptr, 2, qr_code_version, kIdCSC, kCSC), 1)
      << Call<GetUltimoErro>();
}

void NFeHost::Fill(Model model, int number, int emission, const char* product) const {
  const bool consumer = model == Model::kNFCe;
  const std::string now = Now();
  // Checks with EXPECT, so a refused group is reported by name with the library's error and the
  // later groups are still filled.
  const auto succeeds = [this](ZarvoFlag result, const char* step) {
    EXPECT_EQ(result, 1) << step << ": " << Call<GetUltimoErro>();
  };
  const char* contingency = emission == 1 ? "" : "Autorizador fora do ar ha uma hora";
  succeeds(Call<Identificador>(35, 48291375, 0, static_cast<int>(model), 1, number, 1, 1, consumer ? 4 : 1, emission, 0,
                               2, 1, consumer ? 1 : 0, 1, 0, 0, "Venda de mercadoria", now, now, "3550308", 0,
                               "Loja 1.0", now, contingency),
           "Identificador");
  succeeds(Call<Emitente>(cnpj_, "EMPRESA DE TESTE LTDA", "Teste", "Rua das Flores", "100", "", "Centro", "3550308",
                          "Sao Paulo", "SP", "01001000", "1058", "BRASIL", "1133334444", "110042490114", "", nullptr,
                          nullptr, "3"),
           "Emitente");
  if (!consumer) {
    succeeds(Call<Destinatario>(kCustomer, "", "Cliente Exemplo SA", "Avenida Paulista", "1000", "", "Bela Vista",
                                "Sao Paulo", "SP", "BRASIL", "", "9", "", "", "", "", 3550308, 1310100, 1058),
             "Destinatario");
  }
  // The figures must agree across the calls: 10.0 units at 10.0 make 100.0, and 18.0 percent of
  // that is the 18.0 in ICMS. TotalICMS and Pagamento repeat them, so change them together.
  succeeds(Call<Produto>("P1", "SEM GTIN", product, "96081000", nullptr, "", "UN", "SEM GTIN", "UN", 0, 0, 0, 0, 0, 0,
                         "", 5102, 1, 1, 10.0, 10.0, 100.0, 10.0, 10.0),
           "Produto");
  succeeds(Call<ICMS>("0", "00", 0, 1, 3, 0, 0, 0.0, 100.0, 18.0, 18.0), "ICMS");
  succeeds(Call<PIS>(1, "07"), "PIS");
  succeeds(Call<COFINS>(1, "07"), "COFINS");
  succeeds(Call<TotalICMS>(100.0, 18.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 100.0), "TotalICMS");
  succeeds(Call<Transp>("", "", "", "", "", "", 9), "Transp");
  succeeds(Call<Pagamento>("01", nullptr, "", "", nullptr, 0, 100.0), "Pagamento");
  succeeds(Call<InfoAdc>("", "Pão & açúcar: obrigado pela preferência"), "InfoAdc");
}

std::string NFeHost::Authorise(Model model, int number, int qr_code_version) const {
  Start(qr_code_version);
  Fill(model, number);
  EXPECT_EQ(Call<Enviar>(number, 0, 0), 1) << Call<GetUltimoErro>();
  return Retorno().at(4);
}

std::vector<std::string> NFeHost::Retorno() const {
  std::vector<std::string> fields = Split(Call<GetRetorno>(), '|');
  // Pads a short answer with empty fields, so callers may index 0 to 5 even after a failure;
  // fields beyond the sixth are dropped.
  fields.resize(6);
  return fields;
}

std::string NFeHost::RecordOf(std::string_view key, Model model) const {
  const std::string name = fmt::format("{}-nfe.xml", key);
  std::vector<std::string> files = Files("NFe/Autorizados");
  // Matches by file name in whatever folder, so a misplaced or second copy stays in the list and
  // fails the check below.
  std::erase_if(files, [&](const std::string& file) { return !file.ends_with("/" + name); });
  const std::string folder = fmt::format("NFe/Autorizados/{}/{}/", cnpj_, model == Model::kNFCe ? "NFCe" : "NFe");
  EXPECT_THAT(files, testing::ElementsAre(MatchesPattern(folder + "[0-9]{6}/" + name)));
  return files.size() == 1 ? Read(files[0]) : std::string();
}

// Counts three hours back from UTC, whatever the machine's own time zone: 01:30 UTC gives 22:30 of
// the day before.
std::string NFeHost::Now() { return platform::DateTimeToStr(platform::UtcNow().PlusSeconds(-3 * 3600)); }

}  // namespace zarvo::test
