// A protocol travels only with the manifest that it authorised. One changed after its signing still shows the
// signature, and may show the protocol, but is another manifest.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "e2e/host/network_faults.h"
#include "e2e/mdfe/mdfe_host.h"
#include "platform/files.h"
#include "support/authority_host.h"
#include "support/wine.h"

namespace zarvo::test {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The cargo's value that `Fill` gives, and a smaller one.
constexpr std::string_view kValue = "<vCarga>15000.75</vCarga>";
constexpr std::string_view kLoweredValue = "<vCarga>14000.00</vCarga>";
constexpr std::string_view kRecords = "MDFe/Autorizados";

class MDFeAuthorisedRecord : public MDFeHost {
 protected:
  /// MDFe_tot as `Fill` calls it, with a smaller value of the cargo.
  void LowerTheValue() const {
    ASSERT_EQ(Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{140'000'000}, ZarvoCurrency{12'505'000}), "OK");
    ASSERT_EQ(Call<MDFe_Gerar>(), "");
  }
};

TEST_F(MDFeAuthorisedRecord, AManifestChangedAfterALostAnswerIsRefusedOrGivesWayToTheSentOne) {
  Start();
  Fill(1);
  ASSERT_EQ(Call<MDFe_Gerar>(), "");
  authority_.Script({.kind = "drop-before-answer", .service = "mdfe.authorisation"});
  ASSERT_THAT(Call<MDFe_Enviar>(), kDropped);
  ASSERT_EQ(authority_.Documents("MDFe").size(), 1U);
  const std::string key = authority_.Documents("MDFe")[0].key;
  // The manifest as it was signed and sent, which the library saved.
  const std::string saved_name = Files(kRecords).at(0);
  const std::string sent = Read(saved_name);
  ASSERT_THAT(sent, AllOf(HasSubstr(kValue), Not(HasSubstr("<protMDFe"))));

  // The host corrects the cargo's value and generates again: without the manifest that was sent, nothing is filed.
  LowerTheValue();
  ASSERT_THAT(Call<MDFe_RetornarXML>(), HasSubstr(kLoweredValue));
  platform::RemoveFile(Path(saved_name));
  EXPECT_THAT(Call<MDFe_Consulta>(""), NotTheAuthorised(key));
  EXPECT_THAT(Files(kRecords), IsEmpty());
  EXPECT_EQ(FieldsOf(Call<MDFe_DadosRetorno>()).at(2), "");

  // With it, that one is the record.
  platform::AppendToFile(Path(saved_name), sent);
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK"));
  const std::string record = Record();
  EXPECT_THAT(record, AllOf(HasSubstr(kValue), HasSubstr("<protMDFe")));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  EXPECT_EQ(FieldsOf(Call<MDFe_DadosRetorno>()).at(0), "100");
}

TEST_F(MDFeAuthorisedRecord, AManifestChangedAfterItsAuthorisationIsANewUnsignedOne) {
  const std::vector<std::string> protocol = Authorise(1);
  const std::string record = Record();

  LowerTheValue();
  const std::string xml = Call<MDFe_RetornarXML>();
  EXPECT_THAT(xml, AllOf(HasSubstr(kLoweredValue), Not(HasSubstr("<protMDFe")), Not(HasSubstr(protocol[2])),
                         Not(HasSubstr("<Signature"))));
  EXPECT_THAT(FieldsOf(Call<MDFe_DadosRetorno>()), Not(testing::Contains(protocol[2])));

  // What is sent now is signed anew, and the authority refuses it as a second manifest of the number.
  EXPECT_NE(Call<MDFe_Enviar>(), "OK");
  const std::string sent = authority_.Requests().back().message;
  EXPECT_THAT(sent, HasSubstr(kLoweredValue));
  EXPECT_EQ(authority_.SignatureError(sent, "infMDFe"), "");

  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), xml), "OK");
  const std::string text = authority_.PdfText(Read("pdf/" + protocol[4] + "-mdfe.pdf"));
  EXPECT_THAT(text, AllOf(HasSubstr("14.000,00"), Not(HasSubstr(protocol[2]))));
  EXPECT_EQ(Record(), record);
}

TEST_F(MDFeAuthorisedRecord, AChangedRecordLoadsAsAManifestNotAuthorised) {
  const std::vector<std::string> protocol = Authorise(1);
  const std::string& key = protocol[4];
  const std::string pdf = "pdf/" + key + "-mdfe.pdf";
  const std::string record = Record();

  // Also with the number of its protocol taken away, which leaves the protocol saying "authorised".
  const std::string changed = ReplaceAll(record, kValue, kLoweredValue);
  for (const std::string& xml : {changed, ReplaceAll(changed, "<nProt>" + protocol[2] + "</nProt>", "")}) {
    platform::RemoveFile(Path(pdf));
    ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), xml), "OK");
    EXPECT_THAT(authority_.PdfText(Read(pdf)), AllOf(HasSubstr("14.000,00"), Not(HasSubstr(protocol[2]))));
    EXPECT_THAT(Call<MDFe_RetornarXML>(),
                AllOf(HasSubstr(kLoweredValue), Not(HasSubstr("<protMDFe")), Not(HasSubstr(protocol[2]))));
    EXPECT_THAT(FieldsOf(Call<MDFe_DadosRetorno>()), ElementsAre("0", "", "", _, key, ""));
  }

  // The record, as it was saved and as another program lays it out, is the authorised manifest still.
  const std::string laid_out =
      ReplaceAll(ReplaceAll(ReplaceAll(record, "<protMDFe", "\r\n  <protMDFe"), "<MDFe ", "\r\n  <MDFe "),
                 "</mdfeProc>", "\r\n</mdfeProc>\r\n");
  for (const std::string& xml : {record, laid_out}) {
    platform::RemoveFile(Path(pdf));
    ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), xml), "OK");
    EXPECT_THAT(authority_.PdfText(Read(pdf)), HasSubstr(protocol[2]));
    EXPECT_THAT(Call<MDFe_RetornarXML>(), HasSubstr("<nProt>" + protocol[2] + "</nProt>"));
    EXPECT_EQ(FieldsOf(Call<MDFe_DadosRetorno>()), protocol);
  }
}

TEST_F(MDFeAuthorisedRecord, AManifestChangedAfterItsAuthorisationIsAnsweredAsANewOne) {
  const std::vector<std::string> protocol = Authorise(1);
  ASSERT_EQ(Call<MDFe_tot>(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{140'000'000}, ZarvoCurrency{12'505'000}), "OK");
  EXPECT_THAT(FieldsOf(Call<MDFe_DadosRetorno>()), ElementsAre("0", "", "", _, protocol[4], ""));
}

TEST_F(MDFeAuthorisedRecord, AForgeryAheadOfTheManifestOrASecondSignatureMakesNoRecord) {
  const std::string key = Authorise(1)[4];
  const std::string record = Record();
  const std::size_t begin = record.find("<MDFe ");
  const std::string forged =
      ReplaceAll(record.substr(begin, record.find("</MDFe>") + 7 - begin), kValue, kLoweredValue);
  // Where a reader that looks for the first manifest, or the first signature, anywhere, would find the wrong one.
  const std::string ahead = std::string(record).insert(begin, "<foo>" + forged + "</foo>");
  const std::string two_signatures = std::string(record).insert(
      record.find("<Signature"), R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo/></Signature>)");

  // Beside the record, the host gets the record, which stays as it is.
  for (const std::string& copy : {ahead, two_signatures}) {
    ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), copy), "OK");
    EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK"));
    EXPECT_THAT(Call<MDFe_RetornarXML>(), AllOf(HasSubstr(kValue), Not(HasSubstr(kLoweredValue)),
                                                HasSubstr("<protMDFe"), Not(HasSubstr("<SignedInfo/>"))));
    EXPECT_EQ(Record(), record);
  }

  // Without it, neither is filed.
  platform::RemoveFile(Path(FileNamed(kRecords, key + "-mdfe.xml")));
  for (const std::string& copy : {ahead, two_signatures}) {
    ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), copy), "OK");
    EXPECT_THAT(Call<MDFe_Consulta>(""), NotTheAuthorised(key));
    EXPECT_EQ(FileNamed(kRecords, key + "-mdfe.xml"), "");
  }
}

TEST_F(MDFeAuthorisedRecord, TheManifestWithItsEventsIsFiledOnlyFromTheAuthorisedManifest) {
  const std::vector<std::string> protocol = Authorise(1);
  const std::string& key = protocol[4];
  const std::string record = Record();
  ASSERT_THAT(Call<MDFe_Encerramento>(key, cnpj_, protocol[2], kRioDeJaneiroState, kRioDeJaneiro),
              testing::StartsWith("135|"));

  // A host that loads the record, to print it, holds it as its current manifest.
  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), record), "OK");
  ASSERT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK"));
  const std::string name = fmt::format("{}-MDFeDFe.xml", key);
  const std::string companion = Read(FileNamed(kRecords, name));
  ASSERT_THAT(companion, AllOf(HasSubstr(kValue), HasSubstr("<protMDFe"), HasSubstr("<procEventoMDFe")));

  // A changed copy gives way to the record beside it; without one, it is refused.
  const std::string copy = ReplaceAll(record, kValue, kLoweredValue);
  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), copy), "OK");
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK"));
  EXPECT_EQ(Read(FileNamed(kRecords, name)), companion);
  EXPECT_EQ(Read(FileNamed(kRecords, key + "-mdfe.xml")), record);

  platform::RemoveFile(Path(FileNamed(kRecords, key + "-mdfe.xml")));
  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), copy), "OK");
  EXPECT_THAT(Call<MDFe_Consulta>(""), NotTheAuthorised(key));
  EXPECT_EQ(Read(FileNamed(kRecords, name)), companion);
  EXPECT_EQ(FileNamed(kRecords, key + "-mdfe.xml"), "");
  ExpectEveryRegisteredEventKept("MDFe");
}

TEST_F(MDFeAuthorisedRecord, TheRecordStaysAgainstTheManifestSignedWithAnotherCertificate) {
  // The manifest is signed only on its way out, over TLS with that certificate, which Wine's TLS pairs with another
  // key of the holder; the NF-e's test signs without sending.
  if (UnderWine()) GTEST_SKIP() << "Wine's TLS takes no second certificate of the holder";
  const std::vector<std::string> protocol = Authorise(1);
  const std::string record = Record();
  const std::string manifest = ElementOf(record, "MDFe");

  // The host loads the manifest and signs it with another certificate of the issuer: the digest is the protocol's.
  const Authority::Certificate other = authority_.Taxpayer("name-only");
  InstallTaxpayer(other);
  ASSERT_EQ(Call<MDFe_Init>(other.serial, "SP", nullptr, 2), "OK");
  ASSERT_EQ(Call<MDFe_ImprimirPdf>(Path("pdf"), manifest), "OK");
  EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr("Duplicidade de MDF-e"));
  const std::string signed_by_another = Call<MDFe_RetornarXML>();
  ASSERT_THAT(signed_by_another, HasSubstr("<Signature"));
  ASSERT_NE(ElementOf(signed_by_another, "MDFe"), manifest);

  // Its query answers from the record, which stays.
  const Snapshot before = TakeSnapshot();
  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK"));
  EXPECT_EQ(ElementOf(Call<MDFe_RetornarXML>(), "MDFe"), manifest);
  EXPECT_EQ(FieldsOf(Call<MDFe_DadosRetorno>()), protocol);
  EXPECT_EQ(Record(), record);
  EXPECT_THAT(Damage(before, "MDFe"), IsEmpty());
}

TEST_F(MDFeAuthorisedRecord, AMarkThatTheDiskDamagedKeepsWhatWentOutAndTheQueryMakesItTheRecordOnce) {
  Start();
  Fill(1);
  ASSERT_EQ(Call<MDFe_Gerar>(), "");
  authority_.Script({.kind = "drop-before-answer", .service = "mdfe.authorisation"});
  ASSERT_THAT(Call<MDFe_Enviar>(), kDropped);
  const std::string saved_name = Files(kRecords).at(0);
  const std::string sent = Read(saved_name);
  const std::vector<std::string> marks = SentMarks("MDFe");
  ASSERT_EQ(marks.size(), 1U);
  // Naming the digest of another text.
  std::string mark = Read(marks[0]);
  mark.replace(mark.find("<DigestValue>") + 13, 4, "AAAA");
  platform::WriteFile(Path(marks[0]), mark);

  // The carrier corrects the cargo's value and sends again: the manifest that went out stays.
  LowerTheValue();
  EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr("Duplicidade"));
  EXPECT_EQ(Read(saved_name), sent);

  EXPECT_THAT(Call<MDFe_Consulta>(""), EndsWith("|OK"));
  const std::string record = Record();
  EXPECT_THAT(record, AllOf(HasSubstr(kValue), HasSubstr("<protMDFe")));
  EXPECT_THAT(Flaws(record, "MDFe/procMDFe_v3.00.xsd", "infMDFe"), IsEmpty());
  // The manifest at hand is the record, once.
  EXPECT_EQ(Occurrences(Call<MDFe_RetornarXML>(), "<infMunDescarga>"), Occurrences(record, "<infMunDescarga>"));
  EXPECT_THAT(SentMarks("MDFe"), IsEmpty());
}

}  // namespace
}  // namespace zarvo::test
