/*
 * Feeds XML to TMDFeXmlReader and checks the manifest that comes out. Round trips write, read and
 * write again, so a value that the reader loses shows as a difference between two texts, while
 * published documents are compared by their leaf elements. The other tests read short fragments
 * built by Manifest and Road, which carry the two attributes that the reader insists on and little
 * else. They cover errors, reading into a manifest that already has content, tolerated variants
 * and file encodings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/code_page.h"
#include "mdfe/ini/manifest_ini.h"
#include "mdfe/sample_manifests.h"
#include "mdfe/xml/manifest_text.h"
#include "platform/files.h"
#include "support/published.h"
#include "support/temp_folder.h"

namespace zarvo::mdfe {
namespace {

using test::FullMDFe;
using testing::HasSubstr;

// The version is text rather than a number so that a test can pass one that does not convert, such
// as "três".
std::string Manifest(const std::string& groups, const std::string& versao = "3.00") {
  return R"(<MDFe><infMDFe Id="MDFe1" versao=")" + versao + "\">" + groups + "</infMDFe></MDFe>";
}

std::string Road(const std::string& fields) { return Manifest("<infModal><rodo>" + fields + "</rodo></infModal>"); }

/// Also what only layout 1.00 accepts.
TMDFe WithOlderGroups(TMDFe manifest) {
  // A reference into the manifest, so the lists below land in the copy that is returned. The
  // transport units are borrowed from the first CT-e to have them read under the older documents
  // too.
  TinfMunDescargaCollectionItem& town = manifest.infDoc.infMunDescarga[0];
  town.infCT = {{"CT-77", 2, 3, {2026, 3, 1}, 10.5, town.infCTe[0].infUnidTransp}};
  town.infNF = {{"11444777000161", "SP", 123, 4, {2026, 3, 2}, 20.5, 987, town.infCTe[0].infUnidTransp}};
  manifest.tot.qCT = manifest.tot.qNF = 1;
  manifest.rodo.RNTRC = "12345678";
  manifest.rodo.CIOT = "123456789012";
  // Layout 1.00 has the vouchers directly under rodo and 3.00 has them in infANTT. Filling both
  // places lets one manifest serve either layout.
  manifest.rodo.valePed = manifest.rodo.infANTT.valePed;
  return manifest;
}

TEST(MDFeReader, EveryModalSurvivesWriteReadWrite) {
  for (const LayoutVersion versao : {kLayout100, kLayout300}) {
    for (const TModalMDFe modal : {moRodoviario, moAereo, moAquaviario, moFerroviario}) {
      TMDFe manifest = WithOlderGroups(FullMDFe(modal));
      manifest.infMDFe.versao = versao;
      // Eleven digits are the length of a CPF, not of a fourteen digit CNPJ, so the trip must hold
      // for this form as well.
      manifest.seg[0].CNPJ = "52998224725";
      manifest.signature = {"", "digest", "value", "certificate"};
      // The values are positional and follow the order in which TProtDFe declares its fields.
      static_cast<TProtDFe&>(manifest.procMDFe) = {"",    taHomologacao, "RS1", "35",         {2026, 3, 5, 8, 31},
                                                   "935", "digest",      100,   "Autorização"};

      const std::string text = Write(manifest).xml;
      // Texts are compared, not manifests: a layout leaves out the fields that it lacks, so what
      // is read back may hold less than the original and still has to give the same XML.
      EXPECT_EQ(Write(Read(text)).xml, text);
    }
  }
}

/// Every leaf, in document order, as "name=text".
void CollectLeaves(TZUZeXmlNode element, std::vector<std::string>& leaves) {
  const std::size_t before = leaves.size();
  for (const TZUZeXmlNode child : element.Childrens()) {
    if (child.NodeType() == ntElement) CollectLeaves(child, leaves);
  }
  // Each element without child elements adds one entry, so a list that has not grown means that
  // this element is a leaf. Text and comment nodes among its children make no difference.
  if (leaves.size() == before)
    leaves.push_back(std::string(element.Name()) + "=" + RemoverEspacosDuplos(Trim(element.Content())));
}

std::vector<std::string> Leaves(const std::string& text) {
  TZUZeXmlDocument document;
  document.LoadFromXml(text);
  std::vector<std::string> leaves;
  CollectLeaves(document.Root(), leaves);
  return leaves;
}

TEST(MDFeReader, OtherProgramsDocumentsKeepTheirValues) {
  if (!test::RequirePublishedFiles()) return;
  const auto published = [](const std::string& name) {
    return platform::ReadFile(test::PublishedDocument("mdfe/" + name));
  };

  const std::string whole = published("41190876676436000167580010000500001000437558-mdfe.xml");
  const Written again = Write(Read(whole));
  EXPECT_EQ(Leaves(again.xml), Leaves(whole));
  // Leaves sees names and contents but no attributes, so the Id has to be looked for separately.
  EXPECT_THAT(again.xml, HasSubstr("MDFe41190876676436000167580010000500001000437558"));

  // Anonymising zeroed this one's key and numbers, so it cannot be written as it was.
  const Written payment = Write(Read(published("pagamento-pix-mdfe.xml")));
  EXPECT_THAT(
      payment.Inside("infPag"),
      testing::EndsWith("<Comp><tpComp>99</tpComp><vComp>500.00</vComp><xComp>Outros</xComp></Comp><vContrato>500.00"
                        "</vContrato><indPag>0</indPag><infBanc><PIX>00000000000</PIX></infBanc>"));
  EXPECT_EQ(payment.Inside("dhIniViagem"), "2021-07-06T15:02:00-03:00");
  EXPECT_EQ(payment.Inside("nAver"), "teste123");
}

TEST(MDFeReader, KeepsTheGroupsOfTheAuthoritysOwnApplicationsThroughXmlAndIni) {
  const std::string groups =
      "<infSolicNFF><xSolic>Pedido 42 do aplicativo</xSolic></infSolicNFF><infPAA><CNPJPAA>11444777000161</CNPJPAA>"
      "<PAASignature><SignatureValue>c2lnbmF0dXJl</SignatureValue><RSAKeyValue><Modulus>bW9kdWx1cw==</Modulus>"
      "<Exponent>AQAB</Exponent></RSAKeyValue></PAASignature></infPAA>";
  TMDFe manifest = Read(Manifest(groups), test::MinimalMDFe());
  // The fragment's Id is "MDFe1", far short of a prefix and a 44 digit key, so it is cleared
  // before anything is written.
  manifest.infMDFe.Id.clear();
  EXPECT_THAT(Write(manifest).xml, HasSubstr(groups));
  // Goes from manifest to ini to manifest to XML, and the groups must come back as the same text,
  // order included.
  EXPECT_THAT(Write(MDFeOfIni(IniOf(manifest))).xml, HasSubstr(groups));
}

TEST(MDFeReader, NamesWhatIsMissing) {
  // The cases go inwards: no text, a wrong root, no Id, no version. The last one also shows that
  // an empty Id counts as present, since the complaint is about versao.
  const std::pair<std::string, const char*> cases[] = {
      {"", "Arquivo xml da MDFe não carregado."},
      {"<outro/>", "Arquivo xml incorreto."},
      {"<MDFe><infMDFe/></MDFe>", "Não encontrei o atributo: Id"},
      {"<MDFe><infMDFe Id=''/></MDFe>", "Não encontrei o atributo: versao"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Read(c.first); }, testing::ThrowsMessage<EZUZeException>(testing::StrEq(c.second)));
  }
  EXPECT_THAT([] { TMDFeXmlReader(nullptr).LerXml(); }, testing::ThrowsMessage<EZUZeException>(HasSubstr("Destino")));
  // A single blank is not the empty text of the first case: it gets as far as the XML parser and
  // raises that exception instead.
  EXPECT_THROW(Read(" "), EZUZeXmlException);
  EXPECT_THROW(Read(Manifest("", "três")), EConvertError);
  EXPECT_THROW(Read(Manifest("<infDoc><infMunDescarga><infNF><nNF>A1</nNF></infNF></infMunDescarga></infDoc>")),
               EConvertError);
}

TEST(MDFeReader, ReadsOnTopOfWhatIsThere) {
  // Starts from a full road manifest, so each check tells whether a field was overwritten, kept or
  // emptied.
  const TMDFe manifest = Read(Manifest("<ide/><infModal><aereo><nac>PR</nac></aereo></infModal>", "1.00"), FullMDFe());
  EXPECT_EQ(manifest.Ide.modelo, "0");
  // Layout 1.00 has no indCanalVerde, so the old value stays. The last check reads the same empty
  // ide as 3.00, and there the missing field becomes tiNao.
  EXPECT_EQ(manifest.Ide.indCanalVerde, tiSim);
  EXPECT_EQ(manifest.aereo.nac, "");
  EXPECT_EQ(manifest.rodo.lacRodo.size(), 2U);
  EXPECT_EQ(manifest.infDoc.infMunDescarga.size(), 1U);
  // These lists are emptied even though the text does not mention them, unlike lacRodo and
  // infMunDescarga, whose absent groups leave them as they were.
  EXPECT_TRUE(manifest.seg.empty() && manifest.lacres.empty() && manifest.autXML.empty());
  EXPECT_EQ(Read(Manifest("<ide/>"), FullMDFe()).Ide.indCanalVerde, tiNao);
}

TEST(MDFeReader, AcceptsWhatItNeverWrites) {
  // The root is spelt MDFeProc where the writer puts mdfeProc, and it holds no manifest, yet the
  // protocol is read.
  const TMDFe wrapper =
      Read("<MDFeProc><protMDFe><infProt><nProt>9</nProt><cMsg>5</cMsg></infProt></protMDFe></MDFeProc>");
  EXPECT_EQ(wrapper.procMDFe.nProt, "9");
  EXPECT_EQ(wrapper.procMDFe.cMsg, 5);

  EXPECT_EQ(Read(Road("<veicPrincipal><placa>B</placa></veicPrincipal><veicTracao><placa>A</placa></veicTracao>"))
                .rodo.veicTracao.placa,
            "B");
  EXPECT_EQ(Read(Manifest("<seg><nAver> 1 </nAver></seg>")).seg.at(0).aver.at(0).nAver, " 1 ");
  // A decimal comma with points between thousands is understood, so "1.234,56" becomes 1234.56.
  EXPECT_EQ(Read(Manifest("<tot><vCarga>1.234,56</vCarga></tot>")).tot.vCarga, 1234.56);
  // The CDATA markers are escaped here, so the XML parser hands them over as ordinary text and the
  // reader has to strip them itself to leave "a".
  EXPECT_EQ(Read(ReplaceAll(Manifest(""), "</MDFe>",
                            "<infMDFeSupl><qrCodMDFe>&lt;![CDATA[a]]&gt;</qrCodMDFe></infMDFeSupl></MDFe>"))
                .infMDFeSupl.qrCodMDFe,
            "a");

  const auto payments = Read(Road("<infANTT><infPag><indAltoDesemp>0</indAltoDesemp><infPrazo/></infPag>"
                                  "<infPag><indAntecipaAdiant>S</indAntecipaAdiant></infPag></infANTT>"))
                            .rodo.infANTT.infPag;
  ASSERT_EQ(payments.size(), 2U);
  EXPECT_EQ(payments[0].indAltoDesemp, tiNao);
  EXPECT_EQ(payments[0].indAntecipaAdiant, tiNao);
  // An empty infPrazo still adds an entry. In the neighbouring checks a missing indicator reads as
  // tiNao, and "S" as tiSim.
  EXPECT_EQ(payments[0].infPrazo.size(), 1U);
  EXPECT_EQ(payments[1].indAntecipaAdiant, tiSim);
}

TEST(MDFeReader, AccentsSurviveInATextAndInFiles) {
  const std::string text = Manifest("<emit><xNome>São Paulo</xNome></emit>");
  EXPECT_EQ(Read(text).emit.xNome, "São Paulo");

  const test::TempFolder folder;
  // The same text as UTF-8 with a byte order mark, as Windows-1252 without a declaration, and as
  // Windows-1252 declared as ISO-8859-1. The accented letter used here has the same byte in both
  // single-byte encodings.
  for (const std::string& bytes : {"\xEF\xBB\xBF" + text, ToWindows1252(text),
                                   R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + ToWindows1252(text)}) {
    TMDFe manifest;
    TMDFeXmlReader reader(&manifest);
    reader.CarregarArquivo(folder.Write("a.xml", bytes));
    reader.LerXml();
    EXPECT_EQ(manifest.emit.xNome, "São Paulo") << bytes;
  }
}

}  // namespace
}  // namespace zarvo::mdfe
