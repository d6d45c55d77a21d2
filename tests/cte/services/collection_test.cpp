#include "base/ini_file.h"
#include "cte/component_fixture.h"
#include "platform/files.h"

namespace zarvo::cte {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Collection : public test::CTeComponentTest {
 protected:
  std::vector<int> Models() const {
    std::vector<int> models;
    for (std::size_t index = 0; index < documents_.Count(); ++index) models.push_back(documents_[index].CTe.ide.modelo);
    return models;
  }
};

TEST_F(Collection, ATextOfSeveralDocumentsIsCutByEachOnesRoot) {
  const std::string record = FileOf(Authorise(test::MinimalCTeOS(), 4));
  documents_.Clear();
  const std::string text =
      test::WriteCTe(test::MinimalCTe()) + "\n" + record + "\n" + test::WriteCTe(test::MinimalGTVe());
  EXPECT_TRUE(documents_.LoadFromString(text));
  EXPECT_THAT(Models(), ElementsAre(57, 67, 64));
  EXPECT_TRUE(documents_[1].Confirmado());

  // A document that the reader rejects is not left half read; those before it stay.
  std::string broken = test::WriteCTe(test::MinimalCTe());
  broken.erase(broken.find("</ide>"), 6);
  documents_.Clear();
  EXPECT_ANY_THROW(documents_.LoadFromString(test::WriteCTe(test::MinimalCTeOS()) + broken));
  EXPECT_THAT(Models(), ElementsAre(67));
}

TEST_F(Collection, SeveralDocumentsAreEachSavedUnderTheirOwnName) {
  const std::string both = test::WriteCTe(test::MinimalCTe()) + test::WriteCTe(test::MinimalCTeOS());
  const std::string file = folder_.Write("lote/dois.xml", both);
  EXPECT_TRUE(documents_.LoadFromFile(file));
  ASSERT_EQ(documents_.Count(), 2U);
  // One file gave both, so neither takes its name.
  EXPECT_THAT(documents_[0].NomeArq, IsEmpty());
  EXPECT_THAT(documents_[1].NomeArq, IsEmpty());

  EXPECT_TRUE(documents_.GravarXML(folder_.Path("saida/um.xml")));
  EXPECT_THAT(platform::ListFiles(folder_.Path("saida")),
              UnorderedElementsAre(documents_[0].NumID() + "-cte.xml", documents_[1].NumID() + "-cte.xml"));

  documents_.Clear();
  const std::string single = folder_.Write("um.xml", test::WriteCTe(test::MinimalCTe()));
  EXPECT_TRUE(documents_.LoadFromFile(single));
  EXPECT_EQ(documents_[0].NomeArq, single);
}

TEST_F(Collection, AModelOrLayoutOutOfRangeLeavesTheSetting) {
  TMemIniFile ini;
  settings_.Geral.ModeloDF = moCTeOS;
  settings_.Geral.VersaoDF = ve300;
  settings_.GravarIni(ini);
  ini.WriteString("CTe", "ModeloDF", "9");
  ini.WriteString("CTe", "VersaoDF", "-1");
  settings_.LerIni(ini);
  EXPECT_EQ(settings_.Geral.ModeloDF, moCTeOS);
  EXPECT_EQ(settings_.Geral.VersaoDF, ve300);
}

}  // namespace
}  // namespace zarvo::cte
