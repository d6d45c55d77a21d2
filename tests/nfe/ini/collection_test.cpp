/*
 * Loads notes into a component from INI text and writes them out again, to check what the
 * component itself adds: defaults from its settings, the list of notes, and files.
 */
#include <string>

#include <gmock/gmock.h>

#include "base/exception.h"
#include "nfe/ZUZeNFe.h"
#include "nfe/ini/note_text.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::nfe {
namespace {

using testing::HasSubstr;

class NotesAsIni : public testing::Test {
 protected:
  test::FakeClock clock_;
  TZUZeNFe component_;
  TNotasFiscais& notes_ = component_.NotasFiscais;
};

TEST_F(NotesAsIni, TakeWhatTheTextLeavesOutFromTheConfiguration) {
  component_.Configuracoes.Geral.VersaoDF = ve310;
  component_.Configuracoes.Geral.FormaEmissao = teSVCAN;
  component_.Configuracoes.WebServices.Ambiente = taHomologacao;

  // The text names neither layout, emission nor environment, so "3.10", 6 and 2 can come only from
  // the settings above.
  EXPECT_TRUE(notes_.LoadFromIni("[ide]\nmod=55\nnNF=7\ndhEmi=10/03/2026\n[emit]\nCNPJ=11222333000181\nUF=SP"));
  EXPECT_THAT(notes_[0].XMLOriginal(), testing::AllOf(HasSubstr(R"(versao="3.10")"), HasSubstr("<tpEmis>6</tpEmis>"),
                                                      HasSubstr("<tpAmb>2</tpAmb>"), HasSubstr("<nNF>7</nNF>")));
}

TEST_F(NotesAsIni, GoOutAndComeBackThroughAFileAsTheSameXml) {
  EXPECT_EQ(notes_.GerarIni(), "");
  component_.Configuracoes.WebServices.QuebradeLinha = ";";
  NotaFiscal& note = notes_.Add();
  note.NFe = test::NFeWithEveryHeaderGroup();
  note.NFe.InfAdic.infCpl = "primeira\r\nsegunda";
  note.GerarXML();
  notes_.Add();

  const std::string text = notes_.GerarIni();
  EXPECT_THAT(text, HasSubstr("infCpl=primeira;segunda\r\n"));
  const test::TempFolder folder;
  // Loading appends, so the note read back is the third, at index 2, after the original and the
  // empty one.
  notes_.LoadFromIni(folder.Write("nota.ini", text));
  EXPECT_EQ(notes_[2].XMLOriginal(), note.XMLOriginal());
}

// The date fails while the text is being read; the note begun for it must not stay in the list.
TEST_F(NotesAsIni, GainNoNoteFromABrokenText) {
  EXPECT_THROW(notes_.LoadFromIni("[ide]\ndhEmi=ontem"), EConvertError);
  EXPECT_TRUE(notes_.Empty());
}

}  // namespace
}  // namespace zarvo::nfe
