/*
 * Reads event batches from INI text through LerFromIni. The main test builds one text with an
 * event for each manifest type and compares the request of what was read with that of the matching
 * sample, so only the fields that a type writes count. The others settle where a list ends and
 * what a failed reading leaves in the batch.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "mdfe/events/event_text.h"
#include "mdfe/sample_manifests.h"
#include "platform/locale.h"

namespace zarvo::mdfe {
namespace {

class MDFeEventIni : public testing::Test {
 protected:
  // Holds the number and date format for the life of a test, so that 3.000,00 and 06/03/2026 do
  // not depend on the machine's settings.
  const platform::ScopedRegionalFormat brazilian_{platform::RegionalFormat()};
  TEventoMDFe batch_;
};

// Section numbers nest: Comp001002 is the second component of payment 001. Its amounts agree:
// 150.50 + 2849.50 make the contract's 3000, and so do the advance of 1000 and the instalments of
// 1200 and 800. FIM in the key of infPag004 ends the list, so infPag005 must stay unread.
constexpr std::string_view kSharedSections = R"(
[infViagens]
qtdViagens=3
nroViagem=2
[infPag001]
xNome=Embarcador Paulista Ltda
CNPJCPF=11444777000161
vContrato=3.000,00
indPag=1
vAdiant=1000
indAntecipaAdiant=1
tpAntecip=1
[Comp001001]
vComp=150.5
[Comp001002]
tpComp=99
vComp=2,849.50
xComp=Frete e estadia
[infPrazo001001]
dVenc=05/04/2026
vParcela=1200
[infPrazo001002]
nParcela=2
dVenc=05/05/2026
vParcela=800
[infBanc001]
codBanco=001
codAgencia=1234
[infPag002]
CNPJCPF=52998224725
vContrato=10
indAntecipaAdiant=
[Comp002001]
tpComp=02
vComp=10
[infBanc002]
PIX=frete@example.com
[infPag003]
idEstrangeiro=AR12345678
vContrato=20
[Comp003001]
tpComp=03
vComp=20
[infBanc003]
CNPJIPEF=11444777000161
[infPag004]
CNPJCPF=FIM
[infPag005]
CNPJCPF=11144477735
)";

TEST_F(MDFeEventIni, DescribesEveryTypeOfEvent) {
  std::string text = "[EVENTO]\nidLote=123456789012345" + std::string(kSharedSections);
  int number = 0;
  for (const TInfDocCollectionItem& document : test::SampleManifestEvent(teInclusaoDFe).detEvento.infDoc) {
    text += fmt::format("[infDoc{:04}]\ncMunDescarga={}\nxMunDescarga={}\nchNFe={}\n", ++number, document.cMunDescarga,
                        document.xMunDescarga, document.chNFe);
  }
  number = 0;
  for (const TdfeTpEvento type : test::kManifestEventTypes) {
    text += fmt::format(R"([EVENTO{:03}]
chMDFe={}
tpEvento={}
dhEvento=06/03/2026 14:07:09
nProt=935260000012345
xJust=Viagem cancelada pelo embarcador
dtEnc=06/03/2026
cUF=33
cMun=3304557
indEncPorTerceiro=
xNome=Maria Condutora
CPF=11144477735
cMunCarrega=3550308
xMunCarrega=São Paulo
)",
                        ++number, test::SampleManifestKey(), TpEventoToStr(type));
  }

  batch_.LerFromIni(text);
  EXPECT_EQ(batch_.idLote, 123456789012345);
  ASSERT_EQ(batch_.Evento.size(), std::size(test::kManifestEventTypes));
  for (std::size_t i = 0; i < batch_.Evento.size(); ++i) {
    TInfEvento& event = batch_.Evento[i].InfEvento;
    // The text gives no environment, so it is set here to match the samples.
    event.tpAmb = taHomologacao;
    EXPECT_EQ(Request(event), Request(test::SampleManifestEvent(test::kManifestEventTypes[i])));
  }
}

TEST_F(MDFeEventIni, AListEndsAtItsFirstGap) {
  batch_.LerFromIni(
      "[EVENTO001]\nchMDFe=35\ncOrgao=43\nCNPJCPF=1\nnSeqEvento=7\nindEncPorTerceiro=S\n"
      "[EVENTO002]\nchMDFe=\n[EVENTO003]\nchMDFe=41");
  // The blank key of EVENTO002 ends the list, so EVENTO003 is not reached.
  ASSERT_EQ(batch_.Evento.size(), 1U);
  const TInfEvento& event = batch_.Evento[0].InfEvento;
  // A cOrgao given in the text wins over the 35 that starts the key.
  EXPECT_EQ(std::tie(event.cOrgao, event.CNPJCPF, event.nSeqEvento), std::make_tuple(43, "1", 7));
  EXPECT_EQ(event.detEvento.indEncPorTerceiro, tiSim);
}

TEST_F(MDFeEventIni, AFailureLeavesWhatWasRead) {
  // The event is in the list before its date is converted, so it stays; the next reading empties
  // the list before it fails on the missing file.
  EXPECT_THROW(batch_.LerFromIni("[EVENTO001]\nchMDFe=35\ndhEvento=ontem"), EConvertError);
  EXPECT_EQ(batch_.Evento.size(), 1U);
  EXPECT_THROW(batch_.LerFromIni("none.ini"), EZUZeException);
  EXPECT_TRUE(batch_.Evento.empty());
}

}  // namespace
}  // namespace zarvo::mdfe
