// An issuer whose CNPJ has letters, as the authorities give them out since July 2026: each family's document, its
// record, its cancellation and its printed form carry the CNPJ whole, and the key the check digit of its letters.
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/mdfe/mdfe_host.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Its last two digits follow the rule of CheckDigit. The first twelve characters sum to 459, which
// leaves 8 and gives 3; with that 3 appended the sum is 424, which leaves 6 and gives 5.
constexpr std::string_view kIssuer = "12ABC34501DE35";
const std::string kIssuerElement = "<CNPJ>12ABC34501DE35</CNPJ>";

/// The published rule, worked here apart from the library: modulus 11 with the weights 2 to 9 from the right, each
/// character weighing its code less that of "0" ("A" is 17).
char CheckDigit(std::string_view characters) {
  int sum = 0;
  int weight = 2;
  for (auto c = characters.rbegin(); c != characters.rend(); ++c) {
    sum += (*c - '0') * weight;
    weight = weight == 9 ? 2 : weight + 1;
  }
  const int remainder = sum % 11;
  // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
  return remainder < 2 ? '0' : static_cast<char>('0' + 11 - remainder);
}

/// The key of a document of São Paulo, in normal emission, by the issuer.
std::string KeyOf(std::string_view year_month, int model, int number, int code) {
  // The padding keeps the fields at 43 characters, 44 with the check digit: 2 + 4 + 14 + 2 + 3 + 9
  // + 1 + 8. Number 21 becomes 000000021. The model is not padded and must have two digits.
  const std::string fields = fmt::format("35{}{}{}001{:09}1{:08}", year_month, kIssuer, model, number, code);
  return fields + CheckDigit(fields);
}

/// The XML in an answer, between its first "<" and its last ">".
std::string XmlIn(const std::string& answer) {
  const std::size_t first = answer.find('<');
  return first == std::string::npos ? "" : answer.substr(first, answer.rfind('>') + 1 - first);
}

class LetteredNFe : public NFeHost {
 protected:
  // Replaces the host's default CNPJ, so that the whole test runs with the lettered one.
  LetteredNFe() : NFeHost(kIssuer) {}
};

TEST_F(LetteredNFe, NotesOfBothModelsAreIssuedPrintedAndOneIsCancelled) {
  // The number lives across both passes, so the NFC-e is 1 and the NF-e is 2. The NF-e comes last
  // and is therefore the one cancelled after the loop.
  for (int number = 1; const Model model : {Model::kNFCe, Model::kNFe}) {
    SCOPED_TRACE(static_cast<int>(model));
    const std::string key = Authorise(model, number);
    // The year and month are taken from the key itself, so this checks all of it but them. The
    // number goes up only here, after Authorise has used it.
    ASSERT_EQ(key, KeyOf(key.substr(2, 4), static_cast<int>(model), number++, 48291375));

    // Saved below the folder of its CNPJ, under the name of its key.
    const std::string record = RecordOf(key, model);
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
    EXPECT_THAT(record, AllOf(HasSubstr("Id=\"NFe" + key + "\""), HasSubstr("<emit>" + kIssuerElement),
                              HasSubstr("<chNFe>" + key + "</chNFe>")));

    ASSERT_EQ(Call<SalvarDANFE>(Path("pdf")), "OK");
    const std::string pdf = Read("pdf/" + key + "-nfe.pdf");
    EXPECT_THAT(authority_.PdfText(pdf), HasSubstr(InGroupsOfFour(key)));
    if (model == Model::kNFCe) {
      EXPECT_THAT(authority_.PdfBarcodes(pdf), Contains(HasSubstr("?p=" + key + "|2|2|")));
    }
  }

  // Still the answer about the NF-e: field 4 is its key and field 2 the protocol number, both of
  // which the cancellation needs.
  const std::vector<std::string> sent = Retorno();
  const std::string answer = Call<CancelarNFe>(sent[4], cnpj_, Now(), "Cliente desistiu da compra", sent[2], 0);
  ASSERT_THAT(answer, HasSubstr("|135|")) << answer;
  const std::string proof = XmlIn(answer);
  EXPECT_EQ(Flaws(proof, "NFe/procEventoNFe_v1.00.xsd", "infEvento"), "");
  EXPECT_THAT(proof, AllOf(HasSubstr("Id=\"ID110111" + sent[4] + "01\""), HasSubstr(kIssuerElement)));
  // The authority now reports the note as cancelled (101) and no longer as authorised (100).
  EXPECT_THAT(Call<ConsultarNFe>(sent[4]), testing::StartsWith("101|"));
  ExpectEveryRegisteredEventKept("NFe");
}

class LetteredCTe : public CTeHost {
 protected:
  LetteredCTe() : CTeHost(kIssuer) {}
};

TEST_F(LetteredCTe, IsIssuedPrintedAndCancelled) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 21);
  const std::string& key = protocol[4];
  // Here the year and month are fixed too, so they and the code must agree with what the host
  // fills in.
  ASSERT_EQ(key, KeyOf("2603", 57, 21, 40718293));

  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  EXPECT_THAT(record, AllOf(HasSubstr("Id=\"CTe" + key + "\""), HasSubstr("<emit>" + kIssuerElement)));

  ASSERT_EQ(Call<CTe_ImprimirPdf>(record, Path("pdf"), ZarvoFlag{0}), "OK");
  const std::string pdf = Read("pdf/" + key + "-cte.pdf");
  EXPECT_THAT(authority_.PdfText(pdf), HasSubstr(InGroupsOfFour(key)));
  // One barcode must be the key alone, and one must carry it as a parameter; the "&" after it
  // shows that the key ends there.
  EXPECT_THAT(authority_.PdfBarcodes(pdf), AllOf(Contains(key), Contains(HasSubstr("chCTe=" + key + "&"))));

  const std::vector<std::string> fields =
      FieldsOf(Call<CTe_Cancelar>("Carga extraviada e devolvida ao remetente", key, protocol[2], cnpj_));
  // Stops the test on a shorter answer, as fields up to index 5 are read below.
  ASSERT_THAT(fields, SizeIs(6));
  EXPECT_EQ(fields[0], "135") << fields[1];
  EXPECT_THAT(Flaws(fields[5], "CTe/procEventoCTe_v4.00.xsd", "infEvento"), IsEmpty());
  // The event's sequence has three digits in a CT-e's Id, but two in those of the NF-e and the
  // MDF-e.
  EXPECT_THAT(fields[5], AllOf(HasSubstr("Id=\"ID110111" + key + "001\""), HasSubstr(kIssuerElement)));
  ExpectEveryRegisteredEventKept("CTe");
}

class LetteredMDFe : public MDFeHost {
 protected:
  LetteredMDFe() : MDFeHost(kIssuer) {}
};

TEST_F(LetteredMDFe, IsIssuedPrintedAndCancelled) {
  const std::vector<std::string> protocol = Authorise(31);
  const std::string& key = protocol[4];
  ASSERT_EQ(key, KeyOf("2603", 58, 31, 73519264));

  const std::string record = Record();
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  EXPECT_THAT(record, AllOf(HasSubstr("Id=\"MDFe" + key + "\""), HasSubstr("<emit>" + kIssuerElement)));

  // The folder comes first and the record second, the reverse of CTe_ImprimirPdf; both are
  // strings, so take care when copying a call from one test to the other.
  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), record), "OK");
  const std::string pdf = Read("pdf/" + key + "-mdfe.pdf");
  EXPECT_THAT(authority_.PdfText(pdf), HasSubstr(InGroupsOfFour(key)));
  EXPECT_THAT(authority_.PdfBarcodes(pdf), AllOf(Contains(key), Contains(HasSubstr("chMDFe=" + key + "&"))));

  const std::vector<std::string> fields =
      FieldsOf(Call<MDFe_Cancelar>("Viagem cancelada pelo embarcador", key, protocol[2], cnpj_));
  ASSERT_THAT(fields, SizeIs(6));
  EXPECT_EQ(fields[0], "135") << fields[1];
  EXPECT_THAT(Flaws(fields[5], "MDFe/procEventoMDFe_v3.00.xsd", "infEvento"), IsEmpty());
  // 110111 is the event type of a cancellation; the key and the sequence 01 follow it.
  EXPECT_THAT(fields[5], AllOf(HasSubstr("Id=\"ID110111" + key + "01\""), HasSubstr(kIssuerElement)));
  ExpectEveryRegisteredEventKept("MDFe");
}

}  // namespace
}  // namespace zarvo::test
