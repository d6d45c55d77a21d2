// Notes filled, signed and sent as a host does, and what it finds on disk afterwards.
#include <gmock/gmock.h>

#include "base/code_page.h"
#include "base/text.h"
#include "e2e/host/file_faults.h"
#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Sending : public NFeHost {
 protected:
  // Requests keep their order and their repetitions, so a receipt asked for twice is listed twice.
  std::vector<std::string> Services() const {
    std::vector<std::string> services;
    for (const Authority::Request& request : authority_.Requests()) services.push_back(request.service);
    return services;
  }

  // Checks the last answer against the disk: the record filed under `key` must carry the very
  // protocol that the host was told, and must pass the check against the published schema with its
  // signed element. Call it before another send or query replaces the answer.
  void ExpectAuthorised(const std::string& key, Model model = Model::kNFe) const {
    const std::vector<std::string> answer = Retorno();
    EXPECT_EQ(answer[0], "100") << answer[1];
    EXPECT_THAT(answer[2], MatchesPattern("[0-9]{15}"));
    EXPECT_EQ(answer[4], key);
    const std::string record = RecordOf(key, model);
    EXPECT_THAT(record, StartsWith("<?xml"));
    EXPECT_THAT(record, HasSubstr("<nProt>" + answer[2] + "</nProt>"));
    EXPECT_EQ(Flaws(record, "NFe/procNFe_v4.00.xsd", "infNFe"), "");
  }
};

TEST_F(Sending, AnAuthorisedNoteIsSavedHoweverItTravels) {
  const struct {
    const char* name;
    ZarvoFlag asynchronous, zipped;
    const char* fault;
    std::vector<std::string> services;
    // These defaults describe an ordinary note, so a case names its model, emission and authoriser
    // where it departs from them.
    Model model = Model::kNFe;
    int emission = 1;
    const char* authoriser = "/UF/";
  } cases[] = {
      {"at once", 0, 0, nullptr, {"nfe.authorisation"}},
      {"zipped", 0, 1, nullptr, {"nfe.authorisation"}},
      {"by receipt", 1, 0, "processing", {"nfe.authorisation", "nfe.receipt", "nfe.receipt"}},
      {"at once, answered by receipt", 0, 0, "asynchronous", {"nfe.authorisation", "nfe.receipt"}},
      {"zipped, by receipt", 1, 1, nullptr, {"nfe.authorisation", "nfe.receipt"}},
      // A consumer's note always goes at once.
      {"NFC-e, asked by receipt", 1, 0, nullptr, {"nfe.authorisation"}, Model::kNFCe},
      {"in contingency", 1, 0, nullptr, {"nfe.authorisation", "nfe.receipt"}, Model::kNFe, 6, "/SVC-AN/"},
      {"in contingency of RS", 0, 0, nullptr, {"nfe.authorisation"}, Model::kNFe, 7, "/SVC-RS/"},
  };
  for (int number = 1; const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list of services is compared whole and the first request is taken as the note's
    // reception, so requests of the case before must not be among them.
    authority_.Reset();
    Start();
    Fill(c.model, number, c.emission);
    if (c.fault) authority_.Script({.kind = c.fault});
    ASSERT_EQ(Call<Enviar>(number++, c.asynchronous, c.zipped), 1) << Call<GetUltimoErro>();
    EXPECT_THAT(Services(), ElementsAreArray(c.services));
    const Authority::Request reception = authority_.Requests().front();
    EXPECT_THAT(reception.path, HasSubstr(c.authoriser));
    // Both sides are truth values, so this also fails when a note that should travel plain is sent
    // zipped.
    EXPECT_EQ(reception.body.find("nfeDadosMsgZip") != std::string::npos, c.zipped != 0);
    // The remark's "&" travelled escaped, and the compression kept the signed bytes, or the signature would fail.
    ExpectAuthorised(Retorno()[4], c.model);
  }
}

TEST_F(Sending, ANoteSignedAfterGerarIsSavedAsItStands) {
  Start();
  Fill(Model::kNFe, 1);
  // Gives the text of the one signed note on the disk. Lock files are set aside first; a second
  // note file, left by signing again, would fail the match. As EXPECT_THAT does not stop the test,
  // an empty list gives an empty text instead of reading a first file that is not there.
  const auto saved = [this] {
    std::vector<std::string> files = Files("NFe");
    std::erase_if(files, [](const std::string& file) { return IsRecordLock(file); });
    EXPECT_THAT(files, ElementsAre(testing::EndsWith("-nfe.xml")));
    const std::string text = files.empty() ? std::string() : Read(files.front());
    EXPECT_EQ(Flaws(text, "NFe/nfe_v4.00.xsd", "infNFe"), "");
    return text;
  };
  // Signing without Gerar gives the text to compare with. Gerar followed by Assinar must then save
  // the same text, byte for byte.
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  const std::string alone = saved();
  ASSERT_EQ(Call<Gerar>(), 1) << Call<GetUltimoErro>();
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  EXPECT_EQ(saved(), alone);

  // The remark is set after Gerar has run, so this fails if Assinar signs the text generated
  // earlier instead of the fields as they are now.
  ASSERT_EQ(Call<Gerar>(), 1) << Call<GetUltimoErro>();
  ASSERT_EQ(Call<InfoAdc>("", "Entregar na doca 3"), 1);
  ASSERT_EQ(Call<Assinar>(), 1) << Call<GetUltimoErro>();
  EXPECT_THAT(saved(), HasSubstr("<infCpl>Entregar na doca 3</infCpl>"));
}

/// `xml` with `text` put before `before`, which it must hold.
std::string Inserted(std::string xml, std::string_view before, std::string_view text) {
  const std::size_t at = xml.find(before);
  // The expectation reports a missing `before` but lets the test go on, so the next line returns
  // the text unchanged: inserting at npos would throw.
  EXPECT_NE(at, std::string::npos) << before;
  return at == std::string::npos ? xml : xml.insert(at, text);
}

TEST_F(Sending, AssinarXMLSignsTheDeferredFuelTaxAndTheGroupsOfASimplifiedNote) {
  Start();
  Fill(Model::kNFe, 1);
  ASSERT_EQ(Call<Gerar>(), 1) << Call<GetUltimoErro>();
  std::string xml = Call<GetXML>();
  const std::size_t icms = xml.find("<ICMS>");
  ASSERT_NE(icms, std::string::npos);
  // The amounts agree with one another: 100 units at 1.50 make 150.00, of which 40% is deferred,
  // 60.00, leaving 90.00.
  const std::string deferred =
      "<ICMS53><orig>0</orig><CST>53</CST><qBCMono>100.0000</qBCMono><adRemICMS>1.5000</adRemICMS>"
      "<vICMSMonoOp>150.00</vICMSMonoOp><pDif>40.0000</pDif><vICMSMonoDif>60.00</vICMSMonoDif>"
      "<vICMSMono>90.00</vICMSMono><qBCMonoDif>40.0000</qBCMonoDif><adRemICMSDif>1.5000</adRemICMSDif></ICMS53>";
  // The 6 is the length of "<ICMS>". The replacement covers what lies between the two tags and
  // leaves the tags themselves in place.
  xml.replace(icms + 6, xml.find("</ICMS>") - icms - 6, deferred);
  const std::string product =
      "<infProdNFF><cProdFisco>12345678901234</cProdFisco><cOperNFF>101</cOperNFF></infProdNFF>"
      "<infProdEmb><xEmb>CX</xEmb><qVolEmb>12.500</qVolEmb><uEmb>ML</uEmb></infProdEmb>";
  xml = Inserted(xml, "</prod>", product);
  const std::string request = "<infSolicNFF><xSolic>Pedido 42 do aplicativo</xSolic></infSolicNFF>";
  // The request goes in as the last child of infNFe. The schema fixes the order of elements, so a
  // group put elsewhere could fail the check at the end.
  xml = Inserted(xml, "</infNFe>", request);

  const std::string signed_xml = Call<AssinarXML>(xml);
  for (const std::string& group : {deferred, product, request}) EXPECT_THAT(signed_xml, HasSubstr(group));
  EXPECT_EQ(Flaws(signed_xml, "NFe/nfe_v4.00.xsd", "infNFe"), "");
}

// An XML says its own encoding, whatever the host's code page is: the library's own files are UTF-8.
TEST_F(Sending, AssinarXMLReadsANoteAsItsDeclarationSays) {
  Start();
  Fill(Model::kNFe, 1);
  const std::string generated = Call<GetXML>();
  ASSERT_THAT(generated, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  // The accented text goes before the first xBairro, so one address of the note carries it. "º",
  // "ç" and "ã" have the same byte in Windows-1252, Latin-1 and Latin-9, which lets one conversion
  // serve both declarations below.
  const std::string xml = Inserted(generated, "<xBairro>", "<xCpl>Sala nº 2 Conceição</xCpl>");
  // Skips the two characters of "?>", leaving a note without a declaration that another can be put
  // in front of.
  const std::string body = xml.substr(xml.find("?>") + 2);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"declaring UTF-8", xml},
      {"declaring nothing", body},
      {"declaring Latin-1", ToWindows1252("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body)},
      {"declaring Latin-9", ToWindows1252("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" + body)},
      // A host that wrote one text in its own code page into an XML of UTF-8.
      {"declaring UTF-8, with one byte of Windows-1252", ReplaceAll(xml, "nº", "n\xBA")},
      // As pasted from a browser: decomposed letters, direction marks, zero-width and non-breaking spaces.
      {"decomposed, with invisible characters",
       ReplaceAll(xml, "Sala nº 2 Conceição", "\u200FSala\u00A0nº\u3000\u200B2 Conc\u2066eic\u0327a\u0303o\u200E")},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // Whatever the bytes, the outcome must be one text: "ç" and "ã" become plain letters, while
    // "º" stays, as it is a sign of its own and not an accented letter.
    const std::string signed_xml = Call<AssinarXML>(Bytes{bytes});
    // Signed as the library writes every text, without the accents.
    EXPECT_THAT(signed_xml, HasSubstr("<xCpl>Sala nº 2 Conceicao</xCpl>"));
    EXPECT_EQ(Flaws(signed_xml, "NFe/nfe_v4.00.xsd", "infNFe"), "");
  }
}

// In little-endian UTF-16 "<" is 3C 00, so the text ends after the "<", with or without a mark
// before it. In big-endian it is 00 3C, so nothing but the mark FE FF is left.
TEST_F(Sending, AssinarXMLSaysThatAnXmlInUTF16CannotComeAsText) {
  Start();
  // What a C text holds of an XML in UTF-16: its byte-order mark, or its "<", before the first zero byte.
  for (const char* start : {"\xFF\xFE<", "\xFE\xFF", "<"}) {
    EXPECT_THAT(Call<AssinarXML>(Bytes{start}), StartsWith("O XML veio em UTF-16")) << ToHex(start);
  }
}

TEST_F(Sending, ARejectionReachesTheHostWithTheAuthoritysWords) {
  for (const ZarvoFlag asynchronous : {0, 1}) {
    SCOPED_TRACE(asynchronous ? "by receipt" : "at once");
    Start();
    // The two passes fill notes 1 and 2, yet Enviar gets 1 in both: its first argument need not be
    // the note's number.
    Fill(Model::kNFe, 1 + asynchronous);
    authority_.Script({.kind = "verdict", .cStat = 778, .xMotivo = "Informado NCM inexistente"});
    EXPECT_EQ(Call<Enviar>(1, asynchronous, 0), 0);
    EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr("Informado NCM inexistente"));
    // The third field, where an authorisation has its protocol, must be empty.
    EXPECT_THAT(Retorno(), ElementsAre("778", "Informado NCM inexistente", "", testing::_, testing::_, testing::_));
    // A rejected note leaves no record of an authorisation behind.
    for (const std::string& file : Files("NFe/Autorizados")) EXPECT_THAT(Read(file), Not(HasSubstr("<protNFe")));
  }
}

TEST_F(Sending, SendingANoteAgainLeavesItsRecord) {
  const std::string key = Authorise(Model::kNFe, 1);
  const std::string record = RecordOf(key);
  ASSERT_THAT(record, HasSubstr("<protNFe"));

  // The same note once more, from the same library and from one started afresh.
  EXPECT_EQ(Call<Enviar>(2, 0, 0), 0);
  // The second send is refused as a duplicate, but the host must still read the earlier
  // authorisation, and the file must stay the same to the byte.
  EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr("Duplicidade"));
  EXPECT_EQ(Retorno()[0], "100") << "the rejection took the note's authorisation";
  EXPECT_EQ(RecordOf(key), record);
  // After the restart nothing is left in memory, so what protects the record must come from the
  // disk. The note filled again must get the same key, or the comparison would concern another
  // file.
  Restart();
  Start();
  Fill(Model::kNFe, 1);
  EXPECT_EQ(Call<Enviar>(3, 0, 0), 0);
  EXPECT_EQ(Retorno()[4], key);
  EXPECT_EQ(RecordOf(key), record);
}

TEST_F(Sending, AQueryRecoversANoteWhoseAnswerWasLost) {
  for (const ZarvoFlag asynchronous : {0, 1}) {
    SCOPED_TRACE(asynchronous ? "by receipt" : "at once");
    Start();
    Fill(Model::kNFe, 1 + asynchronous);
    // The answer is lost at the step that would bring the protocol: the receipt's query for a
    // batch, the authorisation itself for a note sent at once.
    authority_.Script({.kind = "drop-before-answer", .service = asynchronous ? "nfe.receipt" : "nfe.authorisation"});
    EXPECT_EQ(Call<Enviar>(1, asynchronous, 0), 0);
    const std::string key = Retorno()[4];
    EXPECT_THAT(RecordOf(key), Not(HasSubstr("<protNFe")));

    // This call reports success as -1, where Enviar gives 1. After it the record, which had no
    // protNFe, must hold the protocol.
    EXPECT_EQ(Call<ConsultarProcNFe>(), -1) << Call<GetUltimoErro>();
    ExpectAuthorised(key);
  }
}

TEST_F(Sending, ANoteSignedByAKeyThatIsNotTheCertificatesIsNeitherSavedNorSent) {
  WithReplacedKey([&](const std::string& serial) {
    ASSERT_EQ(Call<Inicializar>(serial, "SP", nullptr, 2, 2, kIdCSC, kCSC), 1) << Call<GetUltimoErro>();
    Fill(Model::kNFe, 1);
    // Taken after the set-up and the filling, so that files these may write do not count as a
    // change made by signing or sending.
    const Snapshot before = TakeSnapshot();
    constexpr std::string_view kMismatch = "o certificado e a sua chave privada não correspondem";
    EXPECT_EQ(Call<Assinar>(), 0);
    EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr(kMismatch));
    EXPECT_EQ(Call<Enviar>(1, 0, 0), 0);
    EXPECT_THAT(Call<GetUltimoErro>(), HasSubstr(kMismatch));
    // Other services may have been asked; what must not appear is a request for authorisation.
    EXPECT_THAT(Services(), Not(testing::Contains("nfe.authorisation")));
    EXPECT_EQ(TakeSnapshot(), before);
  });
}

}  // namespace
}  // namespace zarvo::test
