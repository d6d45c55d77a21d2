// A protocol travels only with the note that it authorised. A copy changed after the signing, or a note changed after
// its authorisation, still shows the signature and may show the protocol, but is another note.
#include <functional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/code_page.h"
#include "base/text.h"
#include "e2e/host/network_faults.h"
#include "e2e/nfe/nfe_host.h"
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
using testing::StartsWith;

/// The total of the note that `Fill` writes, and a smaller one.
constexpr std::string_view kTotal = "<vNF>100.00</vNF>";
constexpr std::string_view kLowered = "<vNF>1.00</vNF>";
constexpr std::string_view kRecords = "NFe/Autorizados";
constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

class AuthorisedRecord : public NFeHost {
 protected:
  /// The text with its first `from` reading `to`, and its signature as it was.
  static std::string Altered(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  }

  /// The signed note alone, as the host keeps it before its authorisation.
  static std::string NoteOf(const std::string& record) {
    const std::size_t begin = record.find("<NFe ");
    const std::size_t end = record.find("</NFe>") + 6;
    return std::string(kDeclaration) + record.substr(begin, end - begin);
  }

  /// The record with a changed copy of its note ahead of the note, where a reader that looks for the first one anywhere
  /// would find it.
  static std::string WithForgeryAhead(const std::string& record) {
    const std::string forged = Altered(NoteOf(record).substr(kDeclaration.size()), kTotal, kLowered);
    std::string text = record;
    return text.insert(text.find('>', text.find("<nfeProc")) + 1, "<foo>" + forged + "</foo>");
  }

  /// The text with an empty signature ahead of its own, which a reader that takes the first one would read.
  static std::string WithSecondSignature(std::string text) {
    return text.insert(text.find("<Signature"),
                       R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo/></Signature>)");
  }

  /// How ConsultarXMLNFe answers for a copy of `key` that is not the authorised note.
  static testing::Matcher<std::string> Refused(const std::string& key) {
    return AllOf(StartsWith("0*|*"), NotTheAuthorised(key), HasSubstr("Situação: 100 - Autorizado o uso da NF-e"));
  }
};

TEST_F(AuthorisedRecord, AChangedCopyIsRefusedAndFiledNowhere) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];
  const std::string record = RecordOf(key);
  const std::vector<std::string> copies = {Altered(NoteOf(record), kTotal, kLowered), Altered(record, kTotal, kLowered),
                                           WithForgeryAhead(record), WithSecondSignature(record),
                                           WithSecondSignature(NoteOf(record))};

  // Beside the record, the answer is the record, which stays as it is.
  for (const std::string& copy : copies) {
    Start();
    const Snapshot before = TakeSnapshot();
    const std::string answer = Call<ConsultarXMLNFe>(copy);
    EXPECT_THAT(answer, AllOf(StartsWith("100*|*" + protocol + "*|*"), HasSubstr(kTotal), Not(HasSubstr(kLowered))));
    EXPECT_THAT(Damage(before, "NFe"), IsEmpty());
    EXPECT_EQ(RecordOf(key), record);
  }

  // Where there is none, nothing becomes one.
  platform::RemoveFile(Path(FileNamed(kRecords, key + "-nfe.xml")));
  for (const std::string& copy : copies) {
    Start();
    EXPECT_THAT(Call<ConsultarXMLNFe>(copy), Refused(key));
    EXPECT_THAT(Files(kRecords), IsEmpty());
  }

  // The signed note as it was sent gets its record back.
  Start();
  EXPECT_THAT(Call<ConsultarXMLNFe>(NoteOf(record)), StartsWith("100*|*" + protocol + "*|*"));
  EXPECT_EQ(RecordOf(key), record);
}

TEST_F(AuthorisedRecord, ARecordAsOtherProgramsWriteItIsTheAuthorisedNote) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];
  const std::string record = RecordOf(key);
  const std::string record_file = Path(FileNamed(kRecords, key + "-nfe.xml"));
  // Lines and indentation between the groups, which the signature does not cover; the note's own text in Latin-1.
  std::string indented = record;
  for (const auto& [from, to] :
       {std::pair{"<NFe ", "\r\n  <NFe "}, std::pair{"<protNFe", "\r\n  <protNFe"},
        std::pair{"<infProt", "\r\n    <infProt"}, std::pair{"</nfeProc>", "\r\n</nfeProc>\r\n"}}) {
    indented = Altered(indented, from, to);
  }
  const std::string latin1 = ToWindows1252(Altered(record, R"(encoding="UTF-8")", R"(encoding="ISO-8859-1")"));
  ASSERT_THAT(latin1, Not(HasSubstr("ã")));

  for (const std::string& written : {indented, latin1}) {
    platform::RemoveFile(record_file);
    Start();
    EXPECT_THAT(Call<ConsultarXMLNFe>(written), StartsWith("100*|*" + protocol + "*|*"));
    EXPECT_EQ(Flaws(RecordOf(key), "NFe/procNFe_v4.00.xsd", "infNFe"), "");
  }
}

TEST_F(AuthorisedRecord, ANoteChangedAfterItsAuthorisationIsANewUnsignedOne) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];
  const std::string record = RecordOf(key);
  ASSERT_EQ(Call<SalvarDANFE>(Path("before")), "OK");
  ASSERT_THAT(authority_.PdfText(Read(Files("before").at(0))), HasSubstr(protocol));

  ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
  ASSERT_EQ(Call<Gerar>(), 1) << Call<GetUltimoErro>();
  const std::string xml = Call<GetXML>();
  EXPECT_THAT(xml, AllOf(HasSubstr("Entregue em duas caixas"), Not(HasSubstr("<protNFe")), Not(HasSubstr(protocol)),
                         Not(HasSubstr("<Signature"))));
  ASSERT_EQ(Call<SalvarDANFE>(Path("after")), "OK");
  EXPECT_THAT(authority_.PdfText(Read(Files("after").at(0))), Not(HasSubstr(protocol)));
  EXPECT_EQ(RecordOf(key), record);

  // Its record is the authorised note again.
  Start();
  EXPECT_THAT(Call<ConsultarXMLNFe>(record), StartsWith("100*|*" + protocol));
  EXPECT_EQ(RecordOf(key), record);
}

TEST_F(AuthorisedRecord, ANoteChangedAfterItsAuthorisationIsPrintedAndAnsweredAsANewOne) {
  // Each reads the note as the host left it, without generating it first.
  const std::vector<std::pair<std::string, std::function<std::string()>>> readers = {
      {"SalvarDANFE",
       [&] {
         EXPECT_EQ(Call<SalvarDANFE>(Path("pdf")), "OK");
         const std::string text = authority_.PdfText(Read(Files("pdf").at(0)));
         platform::RemoveFile(Path(Files("pdf").at(0)));
         EXPECT_THAT(text,
                     AllOf(HasSubstr("Entregue em duas caixas"), HasSubstr("VALOR A PAGAR R$ 90,00"),
                           HasSubstr("NFC-E NÃO ENVIADA PARA SEFAZ"), Not(HasSubstr("Protocolo de Autorização"))));
         return text;
       }},
      {"ImprimirNFCeESCPOS",
       [&] {
         EXPECT_EQ(Call<ImprimirNFCeESCPOS>("ppEscPosEpson", Path("recibo.prn"), "9600", "pc850"), "OK");
         const std::string sent = Read("recibo.prn");
         platform::RemoveFile(Path("recibo.prn"));
         EXPECT_THAT(sent, HasSubstr("Entregue em duas caixas"));
         return sent;
       }},
      {"GetRetorno", [&] { return Call<GetRetorno>(); }},
      {"GetURL", [&] { return Call<GetURL>(kIdCSC); }},
  };
  int number = 0;
  for (const auto& [name, read] : readers) {
    SCOPED_TRACE(name);
    const std::string key = Authorise(Model::kNFCe, ++number);
    const std::vector<std::string> authorised = Retorno();
    ASSERT_EQ(authorised[0], "100");
    const std::string record = RecordOf(key, Model::kNFCe);

    ASSERT_EQ(Call<InfoAdc>("", "Entregue em duas caixas"), 1);
    // A discount of 10,00 on the total.
    ASSERT_EQ(Call<TotalICMS>(100.0, 18.0, 0.0, 0.0, 100.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 90.0), 1);
    const std::string digest = RetornarConteudoEntre(record, "<digVal>", "</digVal>");
    EXPECT_THAT(read(), AllOf(Not(HasSubstr(authorised[2])), Not(HasSubstr(ToHex(digest)))));
    EXPECT_THAT(Retorno(), ElementsAre("0", "", "", _, key, _));
    EXPECT_EQ(RecordOf(key, Model::kNFCe), record);
  }
}

TEST_F(AuthorisedRecord, TheNoteWithItsEventsIsFiledOnlyFromTheAuthorisedNote) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string record = RecordOf(key);
  const std::string letter =
      Call<CartaCorrecao>(record, key, cnpj_, "1", Now(), "Endereco de entrega: Rua das Flores, 200");
  ASSERT_THAT(letter, StartsWith("OK|128|"));

  Start();
  ASSERT_THAT(Call<ConsultarXMLNFe>(record), StartsWith("100*|*"));
  const std::string companion_file = FileNamed(kRecords, key + "-NFeDFe.xml");
  ASSERT_NE(companion_file, "");
  const std::string companion = Read(companion_file);
  EXPECT_THAT(companion, AllOf(HasSubstr(kTotal), HasSubstr("<protNFe"), HasSubstr("<procEventoNFe")));

  const std::vector<std::string> copies = {Altered(NoteOf(record), kTotal, kLowered),
                                           Altered(record, kTotal, kLowered)};
  for (const std::string& copy : copies) {
    Start();
    EXPECT_THAT(Call<ConsultarXMLNFe>(copy), StartsWith("100*|*"));
    EXPECT_EQ(Read(companion_file), companion);
    EXPECT_EQ(RecordOf(key), record);
  }

  // Without the record, the copies are refused, and the note with its events stays as it was.
  platform::RemoveFile(Path(FileNamed(kRecords, key + "-nfe.xml")));
  for (const std::string& copy : copies) {
    Start();
    EXPECT_THAT(Call<ConsultarXMLNFe>(copy), Refused(key));
    EXPECT_EQ(Read(companion_file), companion);
    EXPECT_EQ(FileNamed(kRecords, key + "-nfe.xml"), "");
  }
  ExpectEveryRegisteredEventKept("NFe");
}

TEST_F(AuthorisedRecord, TheRecordStaysAgainstAnyOtherTextOfItsNoteAndAnswersTheQuery) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string protocol = Retorno()[2];
  const std::string record = RecordOf(key);

  // For a host that does not compare digests, a changed copy signed again; and the note signed with another certificate
  // of the issuer, whose digest is still the protocol's. Wine pairs every certificate of the holder with one key (see
  // the MDF-e's test), so there the second certificate signs nothing.
  const std::string changed = Call<AssinarXML>(Altered(NoteOf(record), kTotal, kLowered));
  ASSERT_THAT(changed, HasSubstr(kLowered));
  std::vector<std::pair<std::string, const char*>> copies = {{changed, "0"}};
  if (!UnderWine()) {
    const Authority::Certificate other = authority_.Taxpayer("name-only");
    InstallTaxpayer(other);
    ASSERT_EQ(Call<Inicializar>(other.serial, "SP", nullptr, 2, 2, kIdCSC, kCSC), 1) << Call<GetUltimoErro>();
    const std::string signed_by_another = Call<AssinarXML>(NoteOf(record));
    ASSERT_THAT(signed_by_another, AllOf(HasSubstr("<Signature"), Not(HasSubstr("<protNFe"))));
    ASSERT_NE(ElementOf(signed_by_another, "NFe"), ElementOf(record, "NFe"));
    copies.emplace_back(signed_by_another, "1");
  }

  for (const auto& [copy, digests] : copies) {
    SCOPED_TRACE(digests);
    Start();
    Call<InformarParametro>("ValidarDigest", digests);
    const Snapshot before = TakeSnapshot();
    EXPECT_THAT(Call<ConsultarXMLNFe>(copy), AllOf(StartsWith("100*|*" + protocol + "*|*"), EndsWith(record)));
    EXPECT_EQ(RecordOf(key), record);
    EXPECT_THAT(Damage(before, "NFe"), IsEmpty());
  }
}

}  // namespace
}  // namespace zarvo::test
