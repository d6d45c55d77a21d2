// What a send, an event and a voiding force to the disk: every legal record, and none of the logged messages. This
// program stands in for the system's fsync, to see which bytes are forced.
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "nfe/component_fixture.h"
#include "nfe/sample_events.h"
#include "platform/files.h"

namespace {

std::mutex forced_guard;
std::multiset<std::string> forced_bytes;

}  // namespace

/// Notes the bytes of each file forced to the disk, then forces it.
extern "C" int fsync(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    // The writer's descriptor may be write-only: read through a descriptor of our own.
    const int reader = open(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    const bool read_whole = reader >= 0 && pread(reader, bytes.data(), bytes.size(), 0) == status.st_size;
    if (reader >= 0) close(reader);
    const std::scoped_lock lock(forced_guard);
    forced_bytes.insert(read_whole ? bytes : "?");
  }
  return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace zarvo::nfe {
namespace {

using testing::Contains;
using testing::Each;
using testing::Not;
using testing::SizeIs;

class Forcing : public test::NFeComponentTest {
 protected:
  Forcing() {
    settings_.Geral.Salvar = settings_.WebServices.Salvar = true;
    settings_.Arquivos.SalvarEvento = true;
    const std::scoped_lock lock(forced_guard);
    forced_bytes.clear();
  }

  static bool WasForced(const std::string& bytes) {
    const std::scoped_lock lock(forced_guard);
    return forced_bytes.contains(bytes);
  }

  /// Every file in the test's folder whose name ends in one of `endings`, read.
  std::vector<std::string> FilesEndingIn(std::initializer_list<std::string_view> endings) const {
    std::vector<std::string> contents;
    for (const std::string& name : folder_.Files()) {
      for (const std::string_view ending : endings) {
        if (name.ends_with(ending)) contents.push_back(folder_.Read(name));
      }
    }
    return contents;
  }
};

TEST_F(Forcing, EveryRecordGoesToTheDiskAndNoLogDoes) {
  NotaFiscal& note = AddNote();
  note.Assinar();
  // A signed note may already have been printed in contingency: it is forced before any send.
  EXPECT_TRUE(WasForced(FileOf(note)));

  ASSERT_TRUE(Send());
  TInfEvento& cancel = component_.EventoNFe.Evento.emplace_back().InfEvento = test::SampleEvent(teCancelamento);
  cancel.chDFe.clear();
  cancel.detEvento.nProt = note.NFe.procNFe.nProt;
  ASSERT_TRUE(component_.EnviarEvento(1));
  ASSERT_TRUE(component_.Inutilizar("11222333000181", "Numeracao pulada por falha do sistema", 2026, 1, 5, 9));

  const std::vector<std::string> records = {FileOf(note),
                                            platform::ReadFile(component_.EventoNFe.Evento[0].RetInfEvento.NomeArquivo),
                                            platform::ReadFile(services_.Inutilizacao.NomeArquivo)};
  for (const std::string& record : records) EXPECT_TRUE(WasForced(record)) << record.substr(0, 200);

  // The requests and answers of the send, the event and the voiding, with their envelopes.
  const std::vector<std::string> logs =
      FilesEndingIn({"-soap.xml", "-lot.xml", "-rec.xml", "-ped-evento.xml", "-eve.xml", "-ped-inu.xml", "-inu.xml"});
  EXPECT_THAT(logs, SizeIs(testing::Ge(8U)));
  for (const std::string& log : logs) EXPECT_FALSE(WasForced(log)) << log.substr(0, 200);

  // Either way, no temporary file is left behind.
  EXPECT_THAT(folder_.Files(), Each(Not(testing::EndsWith(".tmp"))));
}

TEST_F(Forcing, AWriteForcesUnlessItIsCached) {
  const std::string path = folder_.Path("log.xml");
  for (const std::string& bytes : {std::string("<a/>"), std::string(100'000, 'x')}) {
    platform::WriteFile(path, bytes, platform::Forcing::kCached);
    EXPECT_EQ(platform::ReadFile(path), bytes);
    EXPECT_FALSE(WasForced(bytes));
    platform::WriteFile(path, bytes + "!");
    EXPECT_TRUE(WasForced(bytes + "!"));
  }
  EXPECT_THAT(folder_.Files(), testing::ElementsAre("log.xml"));
}

}  // namespace
}  // namespace zarvo::nfe
