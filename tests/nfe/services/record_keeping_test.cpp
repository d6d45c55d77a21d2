// Where a note's record is kept: one for each key, wherever the month put its files, and the record of one environment
// never in the way of the other's.
#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "dfe/services/legal_record.h"
#include "nfe/component_fixture.h"
#include "nfe/sample_events.h"
#include "platform/files.h"

namespace zarvo::nfe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class RecordKeeping : public test::NFeComponentTest {
 protected:
  /// The saved files whose names hold `text`, below the folder.
  std::vector<std::string> FilesWith(const std::string& text) const {
    std::vector<std::string> files = folder_.Files();
    std::erase_if(files, [&](const std::string& file) { return !Contains(file, text); });
    return files;
  }
};

TEST_F(RecordKeeping, ANoteHasOneRecordWhereverTheMonthPutItsFiles) {
  settings_.Arquivos.SetSepararPorMes(true);
  // Signed on the last evening of the year, its answer lost, and asked about the next morning.
  clock_.Set(DateTime(2026, 12, 31, 23, 50));
  NotaFiscal& note = AddNote();
  note.NFe.Ide.dEmi = DateTime(2026, 12, 31, 23, 50);
  authority_.Script({.kind = "drop-before-answer"});
  EXPECT_THROW(Send(), EZUZeDFeException);
  const std::string key = note.NumID();
  const std::string name = key + "-nfe.xml";
  ASSERT_THAT(FilesWith(name), ElementsAre("202612/" + name));

  clock_.Set(DateTime(2027, 1, 1, 8, 0));
  component_.Consultar();
  EXPECT_TRUE(note.Confirmada());
  EXPECT_THAT(FilesWith(name), ElementsAre("202612/" + name));
  const std::string record = folder_.Read("202612/" + name);
  EXPECT_THAT(record, HasSubstr("<nProt>" + services_.Consulta.Protocolo + "</nProt>"));
  EXPECT_THAT(FilesWith("-enviado"), IsEmpty());

  // Asked again in January, from its record or from the signed text, the note keeps its one record.
  const std::string signed_text = note.XMLAssinado();
  for (const std::string& text : {record, std::string(note.XMLOriginal())}) {
    notes_.Clear();
    notes_.LoadFromString(text);
    component_.Consultar();
    EXPECT_TRUE(notes_[0].Confirmada());
    EXPECT_THAT(FilesWith(name), ElementsAre("202612/" + name));
    EXPECT_EQ(folder_.Read("202612/" + name), record);
  }
  // A letter of correction registered in January is filed beside the note, in its month.
  TInfEvento& letter = component_.EventoNFe.Evento.emplace_back().InfEvento = test::SampleEvent(teCCe);
  letter.chDFe.clear();
  letter.nSeqEvento = 1;
  ASSERT_TRUE(component_.EnviarEvento(1));
  ASSERT_EQ(component_.EventoNFe.Evento[0].RetInfEvento.cStat, 135);
  EXPECT_THAT(FilesWith("-NFeDFe.xml"), ElementsAre("202612/" + key + "-NFeDFe.xml"));
}

TEST_F(RecordKeeping, ANoteSentInTheMonthAfterItsIssueKeepsItsRecordAndItsEventsWhereItWasSent) {
  settings_.Arquivos.SetSepararPorMes(true);
  // Filled two minutes before the year ends, and sent ten seconds into the next one.
  NotaFiscal& note = AddNote();
  note.NFe.Ide.dEmi = DateTime(2026, 12, 31, 23, 58);
  clock_.Set(DateTime(2027, 1, 1, 0, 0, 10));
  ASSERT_TRUE(Send());
  const std::string key = note.NumID();
  const std::string protocol = note.NFe.procNFe.nProt;
  const std::string name = key + "-nfe.xml";
  ASSERT_THAT(FilesWith(name), ElementsAre("202701/" + name));
  const std::string record = folder_.Read("202701/" + name);

  // In February, with no note at hand, its cancellation is filed beside its record, and with it.
  clock_.Set(DateTime(2027, 2, 3, 9, 0));
  notes_.Clear();
  TInfEvento& event = component_.EventoNFe.Evento.emplace_back().InfEvento = test::SampleEvent(teCancelamento);
  event.chDFe = key;
  event.dhEvento = platform::Now();
  event.detEvento.nProt = protocol;
  ASSERT_TRUE(component_.EnviarEvento(1));
  ASSERT_EQ(component_.EventoNFe.Evento[0].RetInfEvento.cStat, 135);
  const std::string events = key + "-NFeDFe.xml";
  EXPECT_THAT(FilesWith(events), ElementsAre("202701/" + events));
  EXPECT_THAT(folder_.Read("202701/" + events), HasSubstr("<protNFe"));

  // Asked about in February from its record, the note keeps its one record, and its events theirs.
  notes_.LoadFromString(record);
  component_.Consultar();
  EXPECT_TRUE(notes_[0].Cancelada());
  EXPECT_THAT(FilesWith(name), ElementsAre("202701/" + name));
  EXPECT_THAT(FilesWith(events), ElementsAre("202701/" + events));
  EXPECT_EQ(folder_.Read("202701/" + name), record);
}

TEST_F(RecordKeeping, AProductionNoteTakesThePlaceOfItsHomologationRecordWhichIsKeptBeside) {
  // The shop tried its numbering in homologation first, and the books of the authority were then new.
  const std::string homologation = FileOf(Authorise());
  const std::string name = notes_[0].NumID() + "-nfe.xml";
  authority_.Reset();
  notes_.Clear();
  settings_.WebServices.Ambiente = taProducao;
  NotaFiscal& note = AddNote();
  note.NFe.Ide.tpAmb = taProducao;
  note.GerarXML();
  ASSERT_EQ(note.NumID() + "-nfe.xml", name);

  EXPECT_TRUE(Send());
  EXPECT_TRUE(note.Confirmada());
  const std::string record = folder_.Read(name);
  EXPECT_THAT(record, HasSubstr("<tpAmb>1</tpAmb>"));
  EXPECT_THAT(record, HasSubstr("<nProt>" + note.NFe.procNFe.nProt + "</nProt>"));
  EXPECT_EQ(folder_.Read(note.NumID() + "-nfe-homologacao.xml"), homologation);
  EXPECT_THAT(FilesWith("-enviado"), IsEmpty());
}

TEST_F(RecordKeeping, AHomologationNoteAfterItsProductionRecordIsKeptBesideIt) {
  settings_.WebServices.Ambiente = taProducao;
  NotaFiscal& note = AddNote();
  note.NFe.Ide.tpAmb = taProducao;
  EXPECT_TRUE(Send());
  const std::string production = FileOf(note);
  authority_.Reset();
  notes_.Clear();
  settings_.WebServices.Ambiente = taHomologacao;
  NotaFiscal& trial = AddNote();
  EXPECT_TRUE(Send());
  EXPECT_TRUE(trial.Confirmada());
  EXPECT_EQ(FileOf(trial), production);
  const std::string beside = trial.NumID() + "-nfe-homologacao.xml";
  EXPECT_THAT(folder_.Read(beside), HasSubstr("<tpAmb>2</tpAmb>"));
  EXPECT_THAT(FilesWith("-enviado"), IsEmpty());

  // Its answer lost, the trial is marked as the file that it went out as, and the query brings it to its record.
  authority_.Reset();
  notes_.Clear();
  platform::RemoveFile(folder_.Path(beside));
  NotaFiscal& again = AddNote();
  authority_.Script({.kind = "drop-before-answer"});
  EXPECT_THROW(Send(), EZUZeDFeException);
  EXPECT_THAT(FilesWith("-enviado"), ElementsAre(HasSubstr("-nfe-homologacao-enviado.xml")));
  component_.Consultar();
  EXPECT_TRUE(again.Confirmada());
  EXPECT_THAT(folder_.Read(beside), HasSubstr("<nProt>"));
  EXPECT_EQ(FileOf(again), production);
  EXPECT_THAT(FilesWith("-enviado"), IsEmpty());
}

}  // namespace
}  // namespace zarvo::nfe
