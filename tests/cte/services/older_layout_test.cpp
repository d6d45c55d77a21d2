// Layout 3.00, whose addresses only the stand-in's table still has: batches, their results and voiding.

#include "base/text.h"
#include "cte/component_fixture.h"
#include "cte/services/voiding_request.h"
#include "platform/files.h"
#include "support/fake_clock.h"
#include "support/published.h"

namespace zarvo::cte {
namespace {

using test::Raises;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char kJustification[] = "Numeracao pulada por falha do sistema";

class OlderLayout : public test::CTeComponentTest {
 protected:
  OlderLayout() { settings_.Geral.VersaoDF = ve300; }

  bool Void(int first, int last) {
    return component_.Inutilizar(test::kCarrierCnpj, kJustification, 2026, 1, first, last);
  }

  TCTeInutilizacao& voiding_ = services_.Inutilizacao;
};

TEST_F(OlderLayout, ARangeIsVoidedOnceAndItsProofIsKept) {
  EXPECT_TRUE(Void(10, 12));
  EXPECT_EQ(voiding_.cStat, 102);
  EXPECT_EQ(LastRequest().service, "cte.voiding");
  const std::string proof_file = voiding_.NomeArquivo;
  const std::string proof = platform::ReadFile(proof_file);
  EXPECT_EQ(proof, voiding_.XML_ProcInut);
  EXPECT_THAT(proof, AllOf(HasSubstr("<procInutCTe"), HasSubstr("<cStat>102</cStat>"), HasSubstr(voiding_.Protocolo)));
  if (test::RequirePublishedFiles()) {
    EXPECT_EQ(authority_.SchemaError(proof, "CTe/procInutCTe_v3.00.xsd"), "");
  }
  // Proofs kept under the name that was written before are read as well.
  for (const std::string& kept : {proof, ReplaceAll(proof, "procInutCTe", "ProcInutCTe")}) {
    TinutCTe read;
    EXPECT_TRUE(read.LerXMLFromString(kept));
    EXPECT_EQ(read.RetInut.nProt, voiding_.Protocolo);
  }

  // The same range again: the authority points to the earlier voiding, whose proof stays as it was.
  EXPECT_THAT([&] { Void(10, 12); }, Raises("Já existe pedido de Inutilização"));
  EXPECT_EQ(voiding_.cStat, 682);
  EXPECT_EQ(platform::ReadFile(proof_file), proof);

  // A call that gets no answer shows nothing of the earlier ones.
  authority_.Script({.kind = "html"});
  EXPECT_THAT([&] { Void(13, 14); }, Raises("Erro ao obter resposta do webservice."));
  EXPECT_EQ(voiding_.cStat, 0);
  EXPECT_THAT(voiding_.Protocolo, IsEmpty());
  EXPECT_THAT(voiding_.NomeArquivo, IsEmpty());
}

TEST_F(OlderLayout, AProofIsNamedWhereItIsKeptEvenWhenNothingIsSaved) {
  settings_.Arquivos.Salvar = false;
  EXPECT_TRUE(Void(20, 22));
  const std::string proof_file = voiding_.NomeArquivo;
  EXPECT_THAT(proof_file, EndsWith(OnlyNumber(voiding_.ID) + "-procInutCTe.xml"));
  EXPECT_FALSE(platform::FileExists(proof_file));

  // Saved at the repetition, under the same name.
  settings_.Arquivos.Salvar = true;
  EXPECT_THAT([&] { Void(20, 22); }, Raises("Já existe pedido de Inutilização"));
  EXPECT_EQ(voiding_.NomeArquivo, proof_file);
  EXPECT_EQ(platform::ReadFile(proof_file), voiding_.XML_ProcInut);
}

TEST_F(OlderLayout, VoidingIsRefusedAtLayout400) {
  settings_.Geral.VersaoDF = ve400;
  EXPECT_ANY_THROW(Void(10, 12));
  EXPECT_THAT(authority_.Requests(), IsEmpty());
}

TEST_F(OlderLayout, ABatchIsPolledForItsResultAndEachAuthorisedDocumentFiled) {
  const test::FakeClock clock(platform::Now());
  Conhecimento& first = AddCTe(test::MinimalCTe(ve300), 1);
  Conhecimento& second = AddCTe(test::MinimalCTe(ve300), 2);
  authority_.Script({.kind = "processing", .service = "cte.receipt"});
  EXPECT_TRUE(component_.Enviar("7", /*Imprimir=*/false, /*ASincrono=*/false));
  EXPECT_EQ(LastRequest().service, "cte.receipt");
  for (const Conhecimento* document : {&first, &second}) {
    EXPECT_TRUE(document->Confirmado()) << document->Msg();
    EXPECT_THAT(FileOf(*document), HasSubstr("<protCTe"));
  }
  // Those that it authorised keep their records when the service starts again.
  const std::string protocol = first.CTe.procCTe.nProt;
  services_.Retorno.Clear();
  EXPECT_TRUE(first.Confirmado());
  EXPECT_EQ(first.CTe.procCTe.nProt, protocol);
}

TEST_F(OlderLayout, ADigestThatDiffersSkipsOnlyItsDocument) {
  Conhecimento& first = AddCTe(test::MinimalCTe(ve300), 1);
  Conhecimento& second = AddCTe(test::MinimalCTe(ve300), 2);
  authority_.Script({.kind = "wrong-digest", .service = "cte.receipt", .item = 1});
  EXPECT_THAT([&] { component_.Enviar("7", false, false); }, Raises("DigestValue do documento " + first.NumID()));
  EXPECT_FALSE(first.Confirmado());
  EXPECT_TRUE(second.Confirmado());
  EXPECT_THAT(FileOf(second), HasSubstr("<protCTe"));
}

TEST_F(OlderLayout, TheLotIsTextAndNamesNoOtherFolder) {
  if (!test::RequirePublishedFiles()) return;  // The authority refuses the lot by its published schema.
  AddCTe(test::MinimalCTe(ve300), 1);
  settings_.Geral.Salvar = true;
  // The authority takes only digits, but it can read what it refuses.
  EXPECT_THAT([&] { component_.Enviar("1<2&../x", false, false); }, Raises("'1<2&../x' is not accepted"));
  EXPECT_THAT(authority_.Requests().front().message, HasSubstr("<idLote>1&lt;2&amp;../x</idLote>"));
  for (const std::string& file : folder_.Files()) EXPECT_THAT(file, Not(HasSubstr("/"))) << file;
  EXPECT_THAT(folder_.Files(), Contains(StartsWith("12x-")));
}

TEST_F(OlderLayout, AReceiptNamesNoOtherFolderAndItsResultMustBeThere) {
  if (!test::RequirePublishedFiles()) return;  // The authority refuses the query by its published schema.
  const test::FakeClock clock(platform::Now());
  settings_.Geral.Salvar = true;
  AddCTe(test::MinimalCTe(ve300), 1);
  authority_.Script({.kind = "path-traversal", .service = "cte.batch"});
  // The authority cannot read its own receipt back; what was saved meanwhile stays in the folder.
  EXPECT_THAT([&] { component_.Enviar("7", false, false); }, Raises("nRec"));
  EXPECT_THAT(folder_.Files(), Contains(testing::EndsWith("-ped-rec.xml")));
  for (const std::string& file : folder_.Files()) EXPECT_THAT(file, Not(HasSubstr("/"))) << file;

  documents_.Clear();
  AddCTe(test::MinimalCTe(ve300), 2);
  authority_.Script({.kind = "html", .service = "cte.receipt"});
  EXPECT_THAT([&] { component_.Enviar("8", false, false); }, Raises("Erro ao obter resposta do webservice."));
}

}  // namespace
}  // namespace zarvo::cte
