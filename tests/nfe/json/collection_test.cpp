/*
 * Checks that the note list of a component writes itself as JSON and loads notes from a file or a
 * text.
 */
#include <string>

#include <gmock/gmock.h>

#include "base/exception.h"
#include "nfe/ZUZeNFe.h"
#include "nfe/json/note_json.h"
#include "nfe/sample_notes.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::nfe {
namespace {

class NotesAsJson : public testing::Test {
 protected:
  test::FakeClock clock_;
  TZUZeNFe component_;
  // Refers into component_, so it must be declared after it.
  TNotasFiscais& notes_ = component_.NotasFiscais;
};

TEST_F(NotesAsJson, GoOutAndComeBackThroughAFileAsTheSameXml) {
  EXPECT_EQ(notes_.GerarJSON(), "");
  NotaFiscal& note = notes_.Add();
  note.NFe = WithoutUnexchangedFields(test::TaxReformNFe());
  note.GerarXML();
  // This blank second note is not exported: loading adds one note, 2 + 1 = 3, and that one equals
  // the first.
  notes_.Add();

  const test::TempFolder folder;
  EXPECT_TRUE(notes_.LoadFromJSON(folder.Write("nota.json", notes_.GerarJSON())));
  ASSERT_EQ(notes_.Count(), 3U);
  EXPECT_EQ(notes_[2].XMLOriginal(), note.XMLOriginal());
  EXPECT_EQ(notes_[2].NFe.infNFe.ID, note.NFe.infNFe.ID);
}

TEST_F(NotesAsJson, GainNoNoteFromABrokenText) {
  EXPECT_THROW(notes_.LoadFromJSON(Document(R"("ide":{"dhEmi":"ontem"})")), EConvertError);
  EXPECT_THROW(notes_.LoadFromJSON(R"({"NFe":{)"), EZUZeException);
  // A failed load must leave no half-read note behind.
  EXPECT_TRUE(notes_.Empty());
}

}  // namespace
}  // namespace zarvo::nfe
