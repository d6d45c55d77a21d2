/*
 * Joins a note and its protocol with GerarXML and checks the text and the alerts that come back.
 * The fixture starts a test with a TProcNFe of layout 4.00, which the test fills with either texts
 * (XML_DFe, XML_prot) or sources (PathDFe, PathRetConsReciDFe, nProt). The result converts to
 * false when no joined text could be made.
 */
#include "nfe/xml/proc_wrapper.h"

#include <string>

#include <gmock/gmock.h>

#include "nfe/sample_notes.h"
#include "support/temp_folder.h"

namespace zarvo::nfe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Protocol(const std::string& key, const std::string& number) {
  return R"(<protNFe versao="4.00"><infProt><chNFe>)" + key + "</chNFe><nProt>" + number +
         "</nProt></infProt></protNFe>";
}

class ProcNFeTest : public testing::Test {
 protected:
  ProcNFeTest() { proc_.Versao = "4.00"; }

  const test::TempFolder folder_;
  const std::string note_ = test::XmlOf(test::MinimalNFe());
  // Dropping the three letters "NFe" from the Id leaves the bare key that chNFe carries.
  const std::string key_ = test::NoteOf(note_).infNFe.ID.substr(3);
  TProcNFe proc_;
};

TEST_F(ProcNFeTest, JoinsTheTwoTextsOnlyWhenItHasBoth) {
  // The declaration put before the note must not turn up inside nfeProc; the result starts with
  // one of its own.
  proc_.XML_DFe = R"(<?xml version="1.0"?>)" + note_;
  EXPECT_FALSE(GerarXML(proc_));

  proc_.XML_prot = Protocol(key_, "135");
  EXPECT_EQ(
      GerarXML(proc_).xml,
      R"(<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe">)" +
          note_ + proc_.XML_prot + "</nfeProc>");
}

TEST_F(ProcNFeTest, TakesOnlyTheNotesOwnProtocolFromAReceipt) {
  proc_.PathDFe = folder_.Write("nfe.xml", note_);
  proc_.nProt = "known before";
  // Copied before the receipt path is set, so that the two differ in their receipts alone.
  TProcNFe stranger = proc_;
  const std::string other = Protocol(std::string(test::kSampleReferencedKey), "111");

  proc_.PathRetConsReciDFe =
      folder_.Write("both.xml", "<retConsReciNFe>" + other + Protocol(key_, "222") + "</retConsReciNFe>");
  const ProcNFeText found = GerarXML(proc_);
  EXPECT_THAT(found.ListaDeAlertas, ElementsAre());
  EXPECT_EQ(test::NoteOf(found.xml).procNFe.nProt, "222");

  stranger.PathRetConsReciDFe = folder_.Write("other.xml", "<retConsReciNFe>" + other + "</retConsReciNFe>");
  const ProcNFeText missing = GerarXML(stranger);
  EXPECT_FALSE(missing);
  // The nProt set beforehand does not stand in for a protocol that the receipt lacks.
  EXPECT_THAT(missing.ListaDeAlertas, ElementsAre(HasSubstr("XR01/PROTOCOLO/NFe(Numero do protocolo)")));
}

TEST_F(ProcNFeTest, AMissingNoteFileAlerts) {
  proc_.PathDFe = folder_.Path("nowhere.xml");
  proc_.nProt = "135";
  // Two alerts come from one cause: without the file there is no note to take the key from. nProt
  // is set, so no protocol alert joins them.
  const ProcNFeText result = GerarXML(proc_);
  EXPECT_FALSE(result);
  EXPECT_THAT(result.ListaDeAlertas, ElementsAre(HasSubstr("XR04/NFE(NFE) - Arquivo não encontrado"),
                                                 HasSubstr("XR01/ID/NFE(Numero da chave da NFe)")));
}

TEST_F(ProcNFeTest, AComposedProtocolHasAnOffsetFromLayout310) {
  proc_.PathDFe = folder_.Write("nfe.xml", note_);
  proc_.nProt = "135";
  // Minus 180 minutes is written as -03:00 in layout 4.00 and left out in 3.00.
  proc_.dhRecbto = DateTime(2026, 3, 10, 14, 31).WithUtcOffset(-180);
  TProcNFe older = proc_;
  older.Versao = "3.00";
  EXPECT_THAT(GerarXML(proc_).xml, HasSubstr("<dhRecbto>2026-03-10T14:31:00-03:00<"));
  EXPECT_THAT(GerarXML(older).xml, HasSubstr("<dhRecbto>2026-03-10T14:31:00<"));
}

}  // namespace
}  // namespace zarvo::nfe
