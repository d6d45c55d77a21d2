/*
 * Loads INI text into a component's document collection and writes it out again. Fields the text
 * leaves out come from the component's configuration, and the document's model is written back
 * into it. Comparisons go through the generated XML, and a text that fails to load must leave the
 * collection as it was.
 */
#include <string>

#include <gmock/gmock.h>

#include "base/exception.h"
#include "cte/ZUZeCTe.h"
#include "cte/ini/cte_text.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::cte {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class DocumentsAsIni : public testing::Test {
 protected:
  // Comes before component_, so the clock is replaced before the component is constructed.
  test::FakeClock clock_;
  TZUZeCTe component_;
  TConhecimentos& documents_ = component_.Conhecimentos;
};

TEST_F(DocumentsAsIni, TakeWhatTheTextLeavesOutFromTheConfiguration) {
  component_.Configuracoes.Geral.VersaoDF = ve300;
  component_.Configuracoes.Geral.FormaEmissao = teSVCSP;
  component_.Configuracoes.WebServices.Ambiente = taHomologacao;

  // The text gives no cUF; 35 follows from the issuer's state, SP. The 8 and the 2 expected below
  // stand for teSVCSP and taHomologacao set above.
  EXPECT_TRUE(documents_.LoadFromIni("[ide]\nnCT=7\ndhEmi=10/03/2026 14:30:00\n[emit]\nCNPJ=11222333000181\nUF=SP"));
  EXPECT_THAT(documents_[0].XMLOriginal(),
              AllOf(HasSubstr(R"(versao="3.00")"), HasSubstr("<tpEmis>8</tpEmis>"), HasSubstr("<tpAmb>2</tpAmb>"),
                    HasSubstr("<cUF>35</cUF>"), HasSubstr("<nCT>7</nCT>"), HasSubstr("<dhEmi>2026-03-10T14:30:00")));
}

TEST_F(DocumentsAsIni, SetTheConfiguredModelFromTheDocument) {
  // The ordinary CT-e comes last, so a model left over from the others would show.
  const std::pair<test::SampleCTe, TModeloCTe> kCases[] = {{{"OS", test::FullCTeOS()}, moCTeOS},
                                                           {{"GTVe", test::FullGTVe()}, moGTVe},
                                                           {{"Simp", test::FullCTeSimp()}, moCTeSimp},
                                                           {{"CTe", test::FullCTe()}, moCTe}};
  for (const auto& [sample, model] : kCases) {
    documents_.LoadFromIni(IniOf(sample.document));
    EXPECT_EQ(component_.Configuracoes.Geral.ModeloDF, model) << sample.name;
  }
}

TEST_F(DocumentsAsIni, GoOutAndComeBackThroughAFileAsTheSameXml) {
  EXPECT_EQ(documents_.GerarIni(), "");
  // A line break inside a value would end the INI entry, so it is written as this character and
  // turned back on reading.
  component_.Configuracoes.WebServices.QuebradeLinha = ";";
  Conhecimento& document = documents_.Add();
  document.CTe = test::FullCTe();
  document.CTe.Compl.xObs = "primeira\r\nsegunda";
  document.CTe.emit.IEST.clear();  // It has no key.
  document.GerarXML();
  // A second, empty document shows that GerarIni gives the text of the first, and puts the loaded
  // one at index 2.
  documents_.Add();

  const std::string text = documents_.GerarIni();
  EXPECT_EQ(document.GerarCTeIni(), text);
  EXPECT_THAT(text, HasSubstr("xObs=primeira;segunda\r\n"));
  const test::TempFolder folder;
  EXPECT_TRUE(documents_.LoadFromIni(folder.Write("cte.ini", text)));
  EXPECT_EQ(documents_[2].XMLOriginal(), document.XMLOriginal());
}

TEST_F(DocumentsAsIni, GainNoDocumentFromABrokenText) {
  EXPECT_THROW(documents_.LoadFromIni("[ide]\ndhEmi=ontem"), EConvertError);
  EXPECT_THROW(documents_.LoadFromIni("cte.ini"), EZUZeException);
  EXPECT_TRUE(documents_.Empty());
}

}  // namespace
}  // namespace zarvo::cte
