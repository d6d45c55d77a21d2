// A protocol travels only with the CT-e that it authorised. One changed after its signing still shows the signature,
// and may show the protocol, but is another CT-e.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/cte/cte_host.h"
#include "e2e/host/network_faults.h"
#include "platform/files.h"

namespace zarvo::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// The price that `Fill` gives, and a lower one.
constexpr std::string_view kPrice = "<vTPrest>1500.00</vTPrest>";
constexpr std::string_view kLoweredPrice = "<vTPrest>1400.00</vTPrest>";
constexpr ZarvoCurrency kLowered{14'000'000};
constexpr std::string_view kRecords = "CTe/Autorizados";

using CTeAuthorisedRecord = CTeHost;

TEST_F(CTeAuthorisedRecord, AChangedRecordPrintsAsACTeNotAuthorised) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 1);
  const std::string pdf = "pdf/" + protocol[4] + "-cte.pdf";
  const std::string record = Record();
  const auto printed = [&](const std::string& xml) {
    EXPECT_EQ(Call<CTe_ImprimirPdf>(xml, Path("pdf"), ZarvoFlag{0}), "OK");
    const std::string text = authority_.PdfText(Read(pdf));
    platform::RemoveFile(Path(pdf));
    return text;
  };

  EXPECT_THAT(printed(ReplaceAll(record, kPrice, kLoweredPrice)),
              AllOf(HasSubstr("1.400,00"), Not(HasSubstr(protocol[2])), Not(HasSubstr("PROTOCOLO DE AUTORIZAÇÃO"))));
  // The record, as it was saved and as another program lays it out, is the authorised CT-e still.
  const std::string laid_out =
      ReplaceAll(ReplaceAll(ReplaceAll(record, "<protCTe", "\r\n  <protCTe"), "<CTe ", "\r\n  <CTe "), "</cteProc>",
                 "\r\n</cteProc>\r\n");
  for (const std::string& xml : {record, laid_out}) EXPECT_THAT(printed(xml), HasSubstr(protocol[2]));
}

TEST_F(CTeAuthorisedRecord, ACTeChangedAfterALostAnswerIsRefusedOrGivesWayToTheSentOne) {
  Start();
  Fill(Form::kRoad, 1);
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(1), kDropped);
  ASSERT_EQ(authority_.Documents("CTe").size(), 1U);
  const std::string key = authority_.Documents("CTe")[0].key;
  // The CT-e as it was signed and sent, which the library saved.
  const std::string saved_name = Files(kRecords).at(0);
  const std::string sent = Read(saved_name);
  ASSERT_THAT(sent, AllOf(HasSubstr(kPrice), Not(HasSubstr("<protCTe"))));

  // The host corrects the price and generates again: without the CT-e that was sent, nothing is filed.
  ASSERT_EQ(Call<CTe_vPrest>(kLowered, kLowered), "OK");
  ASSERT_THAT(Call<CTe_GetXML>(), HasSubstr(kLoweredPrice));
  platform::RemoveFile(Path(saved_name));
  EXPECT_THAT(Call<CTe_Consultar>(""), NotTheAuthorised(key));
  EXPECT_THAT(Files(kRecords), IsEmpty());

  // With it, that one is the record.
  platform::AppendToFile(Path(saved_name), sent);
  EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|"));
  const std::string record = Record();
  EXPECT_THAT(record, AllOf(HasSubstr(kPrice), HasSubstr("<protCTe")));
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
}

TEST_F(CTeAuthorisedRecord, ACTeChangedAfterItsAuthorisationIsANewUnsignedOne) {
  const std::vector<std::string> protocol = Authorise(Form::kRoad, 1);
  const std::string record = Record();

  ASSERT_EQ(Call<CTe_vPrest>(kLowered, kLowered), "OK");
  const std::string answer = Call<CTe_GetXML>();
  ASSERT_THAT(answer, StartsWith("OK|OK|OK|OK|OK|<"));
  const std::string xml = answer.substr(answer.find('<'));
  EXPECT_THAT(xml, AllOf(HasSubstr(kLoweredPrice), Not(HasSubstr("<protCTe")), Not(HasSubstr(protocol[2])),
                         Not(HasSubstr("<Signature"))));

  ASSERT_EQ(Call<CTe_ImprimirPdf>(xml, Path("pdf"), ZarvoFlag{0}), "OK");
  const std::string text = authority_.PdfText(Read("pdf/" + protocol[4] + "-cte.pdf"));
  EXPECT_THAT(text, AllOf(HasSubstr("1.400,00"), Not(HasSubstr(protocol[2]))));
  EXPECT_EQ(Record(), record);
}

TEST_F(CTeAuthorisedRecord, TheCTeWithItsEventsIsFiledOnlyFromTheAuthorisedCTe) {
  // An event that the authority holds, which its answers about the next CT-e are made to show.
  const std::vector<std::string> first = Authorise(Form::kRoad, 1);
  ASSERT_THAT(Call<CTe_Cancelar>("Carga extraviada na estrada", first[4], first[2], cnpj_), StartsWith("135|"));
  const auto element = [&](const std::string& name) {
    const std::string text = Read(name);
    return text.substr(text.find("?>") + 2);
  };
  const std::string event = R"(<procEventoCTe xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00">)" +
                            element("CTe/Docs/1-110111" + first[4] + "001-ped-eve.xml") +
                            element("CTe/Docs/1-110111" + first[4] + "001-eve.xml") + "</procEventoCTe>";
  const std::vector<std::string> second = Authorise(Form::kRoad, 2);
  const std::string key = second[4];
  // An event of another CT-e that the answer shows is not filed with this one.
  authority_.Script({.kind = "replace",
                     .service = "cte.situation",
                     .pattern = "</retConsSitCTe>",
                     .body = event + "</retConsSitCTe>"});
  ASSERT_THAT(Call<CTe_Consultar>(""), StartsWith("100|"));
  EXPECT_EQ(FileNamed(kRecords, fmt::format("{}-CTeDFe.xml", key)), "");

  const auto with_the_event = [&] {
    authority_.Script({.kind = "replace",
                       .service = "cte.situation",
                       .pattern = "</retConsSitCTe>",
                       .body = ReplaceAll(event, first[4], key) + "</retConsSitCTe>"});
  };

  const std::string record = Read(FileNamed(kRecords, key + "-cte.xml"));
  with_the_event();
  ASSERT_THAT(Call<CTe_Consultar>(""), StartsWith("100|"));
  const std::string name = fmt::format("{}-CTeDFe.xml", key);
  const std::string companion = Read(FileNamed(kRecords, name));
  ASSERT_THAT(companion, AllOf(HasSubstr(kPrice), HasSubstr("<protCTe")));

  // A changed CT-e gives way to its record; without one, it is refused.
  const auto change = [&] {
    ASSERT_EQ(Call<CTe_vPrest>(kLowered, kLowered), "OK");
    ASSERT_THAT(Call<CTe_GetXML>(), HasSubstr(kLoweredPrice));
    with_the_event();
  };
  change();
  EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|"));
  EXPECT_EQ(Read(FileNamed(kRecords, name)), companion);
  EXPECT_EQ(Read(FileNamed(kRecords, key + "-cte.xml")), record);

  platform::RemoveFile(Path(FileNamed(kRecords, key + "-cte.xml")));
  change();
  EXPECT_THAT(Call<CTe_Consultar>(""), NotTheAuthorised(key));
  EXPECT_EQ(Read(FileNamed(kRecords, name)), companion);
  EXPECT_EQ(FileNamed(kRecords, key + "-cte.xml"), "");
  ExpectEveryRegisteredEventKept("CTe");
}

TEST_F(CTeAuthorisedRecord, AMarkThatTheDiskDamagedKeepsWhatWentOutAndTheQueryMakesItTheRecordOnce) {
  Start();
  Fill(Form::kRoad, 1);
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(1), kDropped);
  const std::string saved_name = Files(kRecords).at(0);
  const std::string sent = Read(saved_name);
  const std::vector<std::string> marks = SentMarks("CTe");
  ASSERT_EQ(marks.size(), 1U);
  // Cut short, as a failing disk leaves it.
  platform::WriteFile(Path(marks[0]), Read(marks[0]).substr(0, 60));

  // The carrier corrects the price and sends again: the CT-e that went out stays.
  ASSERT_EQ(Call<CTe_vPrest>(kLowered, kLowered), "OK");
  EXPECT_THAT(Call<CTe_Enviar>(1), HasSubstr("Duplicidade"));
  EXPECT_EQ(Read(saved_name), sent);

  EXPECT_THAT(Call<CTe_Consultar>(""), StartsWith("100|"));
  const std::string record = Record();
  EXPECT_THAT(record, AllOf(HasSubstr(kPrice), HasSubstr("<protCTe")));
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  // The CT-e at hand is the record, once.
  EXPECT_EQ(Occurrences(Call<CTe_GetXML>(), kCarriedNFe), Occurrences(record, kCarriedNFe));
  EXPECT_THAT(SentMarks("CTe"), IsEmpty());
}

TEST_F(CTeAuthorisedRecord, AHostStartedAgainWithAMarkThatTheDiskDamagedMakesWhatWentOutTheRecord) {
  Start();
  Fill(Form::kRoad, 1);
  authority_.Script({.kind = "drop-before-answer", .service = "cte.authorisation"});
  ASSERT_THAT(Call<CTe_Enviar>(1), kDropped);
  const std::string key = authority_.Documents("CTe").back().key;
  const std::string name = FileNamed(kRecords, key + "-cte.xml");
  const std::vector<std::string> marks = SentMarks("CTe");
  ASSERT_EQ(marks.size(), 1U);
  platform::WriteFile(Path(marks[0]), Read(marks[0]).substr(0, 60));

  Restart();
  Start();
  EXPECT_THAT(Call<CTe_Consultar>(key), StartsWith("100|"));
  const std::string record = Read(name);
  EXPECT_THAT(record,
              AllOf(HasSubstr(kPrice), HasSubstr("<nProt>" + AuthorisedAs(authority_, "CTe", key) + "</nProt>")));
  EXPECT_THAT(Flaws(record, "CTe/procCTe_v4.00.xsd", "infCte"), IsEmpty());
  EXPECT_THAT(SentMarks("CTe"), IsEmpty());
}

TEST_F(CTeAuthorisedRecord, TheFileOfItsEventsHoldsTheRecordThatLiesBesideIt) {
  const std::vector<std::string> authorised = Authorise(Form::kRoad, 1);
  const std::string key = authorised[4];
  // The cancellation drops the CT-e at hand: the file of its events takes the record from the disk.
  ASSERT_THAT(
      Call<CTe_Cancelar>("Carga extraviada na estrada", key.c_str(), authorised[2].c_str(), cnpj_.c_str(), "", ""),
      StartsWith("135|"));
  ASSERT_THAT(Call<CTe_Consultar>(key.c_str()), StartsWith("101|"));
  const std::string file = FileNamed(kRecords, key + "-CTeDFe.xml");
  ASSERT_NE(file, "");
  EXPECT_THAT(Read(file), AllOf(HasSubstr(R"(<procCTe versao="4.00"><CTe)"), HasSubstr("<protCTe"), HasSubstr(kPrice)));
  ExpectEveryRegisteredEventKept("CTe");
}

}  // namespace
}  // namespace zarvo::test
