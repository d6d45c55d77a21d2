/*
 * Checks that a manifest written as INI text and read back gives the same XML, and pins the text
 * itself: section names and order, number widths, the form of dates and decimals, and what is
 * refused or left out. The round trip goes from a sample through AsCarried, IniOf and MDFeOfIni to
 * XmlLines, so both ends are compared as XML and not field by field. AsCarried has to come first
 * where a full sample is compared, since its XML holds things that the INI text cannot. The other
 * tests alter a sample and look at the text, the values read back or the exception.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/ini_file.h"
#include "base/text.h"
#include "dfe/exception.h"
#include "dfe/validation/access_key.h"
#include "mdfe/ini/manifest_ini.h"
#include "mdfe/xml/manifest_text.h"
#include "platform/locale.h"

namespace zarvo::mdfe {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A tag a line, so that a failure shows the difference.
std::string XmlLines(const TMDFe& manifest) { return ReplaceAll(Write(manifest).xml, "><", ">\n<"); }

/// The manifest as its XML gives it, without what the INI text has no key for. Documents of different kinds with one
/// number share their units and dangerous goods, so the NF-e and the transported manifests unload elsewhere.
TMDFe AsCarried(const TMDFe& sample) {
  // Writing and reading back drops what the XML of this modal does not hold, so only documents
  // that survive are moved below. At least one unloading place must remain, as front() is used.
  TMDFe manifest = Read(Write(sample).xml);
  manifest.infMDFeSupl = {};
  std::vector<TinfMunDescargaCollectionItem>& places = manifest.infDoc.infMunDescarga;
  TinfMunDescargaCollectionItem notes{.cMunDescarga = 3304557, .xMunDescarga = "Rio de Janeiro"};
  TinfMunDescargaCollectionItem manifests{.cMunDescarga = 3303302, .xMunDescarga = "Niterói"};
  // std::exchange empties each list in the first place as it is taken. Both are taken before
  // push_back, which may reallocate the places.
  notes.infNFe = std::exchange(places.front().infNFe, {});
  manifests.infMDFeTransp = std::exchange(places.front().infMDFeTransp, {});
  // An empty list adds no place. For the waterway sample this puts the NF-e at index 1, which the
  // test with a thousand documents relies on.
  if (!notes.infNFe.empty()) places.push_back(notes);
  if (!manifests.infMDFeTransp.empty()) places.push_back(manifests);
  return Read(Write(manifest).xml);
}

constexpr TModalMDFe kModals[] = {moRodoviario, moAereo, moAquaviario, moFerroviario};

TEST(MDFeIniWriter, KeepsTheXmlOfEveryModal) {
  for (const TModalMDFe modal : kModals) {
    const TMDFe manifest = AsCarried(test::FullMDFe(modal));
    EXPECT_EQ(XmlLines(MDFeOfIni(IniOf(manifest))), XmlLines(manifest)) << ModalToStr(modal);
  }
}

TEST(MDFeIniWriter, KeepsTheXmlInARegionWithTheMonthFirstAndTwelveHours) {
  // Read with the month first, 05/03/2026 would be 3 May and not 5 March, so the XML would differ
  // if only one side followed the region. The INI text also has a decimal comma, which this region
  // uses for thousands.
  const platform::ScopedRegionalFormat region({.short_date = "m/d/yy",
                                               .long_time = "h:nn:ss",
                                               .twelve_hours = true,
                                               .numbers = {.decimal = '.', .thousands = ','}});
  for (const TModalMDFe modal : kModals) {
    const TMDFe manifest = AsCarried(test::FullMDFe(modal));
    EXPECT_EQ(XmlLines(MDFeOfIni(IniOf(manifest))), XmlLines(manifest)) << ModalToStr(modal);
  }
}

TEST(MDFeIniWriter, RefusesAManifestWithoutItsKey) {
  const std::string key = test::SampleManifestKey();
  // A last digit 0 becomes 1 and any other becomes 0, so it always differs: the length stays right
  // and only the check digit fails.
  const std::string wrong_digit = key.substr(0, 43) + (key.back() == '0' ? "1" : "0");
  // No id, a key one digit short and a key with a wrong check digit all give the same message.
  for (const std::string& id : {std::string(), "MDFe" + key.substr(0, 43), "MDFe" + wrong_digit}) {
    TMDFe manifest = test::MinimalMDFe();
    manifest.infMDFe.Id = id;
    EXPECT_THAT([&] { TMDFeIniWriter(manifest).GravarIni(); },
                testing::ThrowsMessage<EZUZeDFeException>("MDFe Inconsistente para gerar INI. Chave Inválida."));
  }
  // The prefix is not required: the bare key passes and is written as it stands, without MDFe put
  // before it.
  TMDFe bare = test::MinimalMDFe();
  bare.infMDFe.Id = key;
  EXPECT_THAT(TMDFeIniWriter(bare).GravarIni(), HasSubstr("ID=" + key + "\r\n"));
}

/// The section names in their order.
std::vector<std::string> SectionsOf(const std::string& text) {
  std::vector<std::string> names;
  const TMemIniFile ini(text);
  for (const auto& section : ini.Sections()) names.push_back(section.name);
  return names;
}

TEST(MDFeIniWriter, WritesTheAlwaysPresentSectionsInTheirOrderAndKeepsTimesOfDay) {
  TMDFe manifest = test::MinimalMDFe();
  manifest.Ide.modal = moAereo;
  // With no loading towns and no documents there are no numbered sections, yet aereo, prodPred and
  // the two place sections are written although nothing fills them here.
  manifest.Ide.infMunCarrega.clear();
  manifest.Ide.dhIniViagem = {2026, 3, 5, 10, 15};
  manifest.infDoc = {};
  manifest.procMDFe.dhRecbto = {2026, 3, 5, 9, 0, 5};
  manifest.procMDFe.cStat = 100;
  const std::string text = IniOf(manifest);

  EXPECT_THAT(SectionsOf(text), ElementsAre("infMDFe", "ide", "emit", "aereo", "prodPred", "infLocalCarrega",
                                            "infLocalDescarrega", "tot", "infAdic", "infRespTec", "procMDFe"));
  EXPECT_TRUE(text.starts_with("[infMDFe]\r\nID=MDFe" + test::SampleManifestKey() + "\r\nversao=3\r\n[ide]\r\ncUF=35"));
  // The day comes first, and seconds are written as 00 where none were given. The flight date was
  // never set, so dVoo shows the zero date, 30/12/1899. The last matcher rules out blank lines
  // between sections.
  EXPECT_THAT(text, AllOf(HasSubstr("dhEmi=05/03/2026 08:30:00\r\n"), HasSubstr("dhIniViagem=05/03/2026 10:15:00\r\n"),
                          HasSubstr("dhRecbto=05/03/2026 09:00:05\r\n"), HasSubstr("dVoo=30/12/1899\r\n"),
                          HasSubstr("[emit]\r\nCNPJ=11222333000181\r\n"), Not(HasSubstr("\r\n\r\n"))));
  // A key without a value is still written, and the text ends with its line break.
  EXPECT_TRUE(text.ends_with("xMotivo=\r\n"));

  manifest.infMDFe.versao = kLayout100;
  EXPECT_THAT(IniOf(manifest), HasSubstr("versao=1\r\n"));
}

TEST(MDFeIniWriter, KeepsTheSectionsOfAPaymentTogetherAndWritesOnlyWhatTheReaderWouldRead) {
  TMDFe manifest = AsCarried(test::FullMDFe());
  Trodo& rodo = manifest.rodo;
  rodo.infANTT.infPag[1].infPrazo = {{1, {2026, 4, 1}, 10}};  // paid at once, so not written
  // A contract value of zero keeps the contract number out as well. In the same way a truck
  // without a plate takes the sections of its drivers with it, though the drivers are still in the
  // manifest.
  rodo.infANTT.infContratante[0].infContrato.vContratoGlobal = 0;
  rodo.veicTracao.placa.clear();
  const std::string text = IniOf(manifest);

  std::vector<std::string> sections = SectionsOf(text);
  const auto first = std::find(sections.begin(), sections.end(), "infPag001");
  ASSERT_NE(first, sections.end());
  // All sections of one payment come before the next payment. The first three digits are the
  // payment and the next three the item, so Comp001002 is the second component of payment 1.
  // reboque01 shows where the payments end.
  EXPECT_EQ(std::vector(first, first + 13),
            (std::vector<std::string>{"infPag001", "Comp001001", "Comp001002", "infPrazo001001", "infPrazo001002",
                                      "infBanc001", "infPag002", "Comp002001", "infBanc002", "infPag003", "Comp003001",
                                      "infBanc003", "reboque01"}));
  EXPECT_THAT(text, AllOf(Not(HasSubstr("[infPrazo002")), Not(HasSubstr("NroContrato")), Not(HasSubstr("[veicTracao]")),
                          Not(HasSubstr("[moto")), HasSubstr("[lacRodo002]"),
                          HasSubstr("[infBanc002]\r\nPIX=frete@example.com\r\nCNPJIPEF=\r\ncodBanco=\r\n"),
                          HasSubstr("vValePed=150,5\r\n")));
}

TEST(MDFeIniWriter, LetsNoValueAddAKeyOrASection) {
  TMDFe manifest = test::MinimalMDFe();
  // CR LF counts as one break, and so does a lone LF or CR; each becomes the separator given to
  // IniOf. Left as they are, these lines would start another ide section with modal=2.
  manifest.infAdic.infCpl = "a\r\n[ide]\nmodal=2\rb";
  // In a raw string this is a backslash, x, 0 and A, not a line feed. A reader that decoded it
  // would find a key nMDF on a new line.
  manifest.infAdic.infAdFisco = R"(c\x0AnMDF=9)";
  const TMDFe read = MDFeOfIni(IniOf(manifest, ";"));
  EXPECT_EQ(read.infAdic.infCpl, "a;[ide];modal=2;b");
  EXPECT_EQ(read.infAdic.infAdFisco, R"(c\x0AnMDF=9)");
  EXPECT_EQ(read.Ide.modal, moRodoviario);
  EXPECT_EQ(read.Ide.nMDF, manifest.Ide.nMDF);
}

TEST(MDFeIniWriter, CarriesAThousandDocumentsAndFullListsWithoutCuttingTheirNumbers) {
  TMDFe manifest = AsCarried(test::FullMDFe(moAquaviario));
  std::vector<TinfNFeCollectionItem>& notes = manifest.infDoc.infMunDescarga[1].infNFe;
  notes.resize(1000, {});
  // Each note gets its own number, 1 to 1000, and with it its own key. The first keeps the goods
  // and units of the sample.
  for (std::size_t i = 0; i < notes.size(); ++i) {
    notes[i].chNFe =
        GerarChaveAcesso(35, {2026, 3, 1}, test::kManifestIssuerCnpj, 1, static_cast<int>(i + 1), 1, 12345678, 55);
  }
  notes.back().infUnidTransp = {{.tpUnidTransp = utRodoReboque, .idUnidTransp = "XYZ9A87"}};
  manifest.Ide.infMunCarrega.resize(1000, manifest.Ide.infMunCarrega[0]);
  manifest.autXML.resize(100, manifest.autXML[0]);
  manifest.tot.qNFe = 1000;

  const std::string text = IniOf(manifest);
  // Three digits are the least width, not the most: 0021000 is place 002 with note 1000, and
  // 0021000001 adds transport unit 001.
  EXPECT_THAT(text, AllOf(HasSubstr("[infNFe0021000]"), HasSubstr("[infUnidTransp0021000001]"), HasSubstr("[CARR1000]"),
                          HasSubstr("[autXML100]")));
  const TMDFe read = MDFeOfIni(text);
  ASSERT_EQ(read.infDoc.infMunDescarga[1].infNFe.size(), 1000U);
  EXPECT_EQ(XmlLines(read), XmlLines(manifest));

  // The CT-e already in this place has no goods or units, so the sections of the first note clash
  // with nothing.
  TMDFe first = test::MinimalMDFe();
  first.infDoc.infMunDescarga[0].infNFe = notes;
  EXPECT_THAT(IniOf(first), HasSubstr("[infNFe0011000]\r\nchNFe=" + notes.back().chNFe));
}

TEST(MDFeIniWriter, RefusesTwoDocumentsThatWouldWriteOneSection) {
  const TMDFe full = test::FullMDFe();
  const TinfMunDescargaCollectionItem& sample = full.infDoc.infMunDescarga[0];
  TMDFe manifest = test::MinimalMDFe();
  TinfMunDescargaCollectionItem& place = manifest.infDoc.infMunDescarga[0];
  // Goods are numbered by place, document and item but not by the kind of document, so the first
  // CT-e and the first NF-e of a place both ask for peri001001001. The units are cleared so that
  // goods alone cause the refusal.
  place.infCTe = {sample.infCTe[0]};
  place.infCTe[0].infUnidTransp.clear();
  place.infNFe = {{.chNFe = sample.infNFe[0].chNFe, .peri = sample.infNFe[0].peri}};
  EXPECT_THAT([&] { IniOf(manifest); }, testing::ThrowsMessage<EZUZeDFeException>(HasSubstr("[peri001001001]")));

  place.infNFe[0].peri.clear();
  place.infMDFeTransp = {{.chMDFe = sample.infMDFeTransp[0].chMDFe, .infUnidTransp = sample.infNFe[0].infUnidTransp}};
  EXPECT_NO_THROW(IniOf(manifest));  // the CT-e has goods and no units, the manifest units and no goods
  // Now the NF-e and the transported manifest both have units, which brings the same clash for
  // infUnidTransp001001001.
  place.infNFe[0].infUnidTransp = sample.infNFe[0].infUnidTransp;
  EXPECT_THAT([&] { IniOf(manifest); },
              testing::ThrowsMessage<EZUZeDFeException>(HasSubstr("[infUnidTransp001001001]")));
}

}  // namespace
}  // namespace zarvo::mdfe
