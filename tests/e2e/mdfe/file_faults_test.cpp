// A disk that will not take the library's files: each export fails clearly, and loses nothing that was authorised.
#include <gmock/gmock.h>

#include "e2e/host/file_faults.h"
#include "e2e/mdfe/mdfe_host.h"

namespace zarvo::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using MDFeFileFaults = MDFeHost;

TEST_F(MDFeFileFaults, AnUnusableFolderStopsTheManifestBeforeItTravels) {
  for (int number = 21; const char* folder : {"MDFe/Autorizados", "MDFe/Docs", "Schemas/MDFe"}) {
    SCOPED_TRACE(folder);
    authority_.Reset();
    Start();
    Fill(number);
    {
      const BlockedFolder blocked(Path(folder));
      EXPECT_THAT(Call<MDFe_Enviar>(), HasSubstr(Native(folder)));
      EXPECT_THAT(authority_.Requests(), IsEmpty());
    }
    EXPECT_THAT(Temporaries(Files("MDFe")), IsEmpty());
    // The same manifest goes once the folder can be used again.
    EXPECT_EQ(Call<MDFe_Enviar>(), "OK");
    EXPECT_THAT(Call<MDFe_DadosRetorno>(), StartsWith("100|"));
    ++number;
  }
}

}  // namespace
}  // namespace zarvo::test
