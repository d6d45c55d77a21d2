// What every export answers to a host that calls it too early, or with null pointers for all its texts. On Windows each
// call also fails the test unless the export removes exactly its arguments from the stack.

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/host/message_windows.h"
#include "e2e/mdfe/mdfe_host.h"

namespace zarvo::test {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::Matcher;
using testing::MatchesRegex;
using testing::StartsWith;

// The refusal of the exports called before MDFe_Init, while there is no component. The rows
// compare it whole, so its accents and its final stop count too.
const std::string kNoComponent = "Componente MDF-e não inicializado. Chame MDFe_Init.";
// The refusal of a later state: after MDFe_LimparMDFe the component is still there, but it holds
// no manifest. MDFe_DadosRetorno does not use this text; it puts a shorter one into its own
// fields.
const std::string kNoManifest = "Nenhum MDF-e ativo. Chame MDFe_Init.";
// The answer of an export that works on the last item of a list that is still empty: the last
// index is the count less one, here 0 - 1 = -1. MDFe_RetornarXML gives the same text once the
// manifests are cleared.
const std::string kNoItem = "List index out of bounds (-1)";

// One row of a table: an export to call and the answer expected of it. The call is wrapped in a
// function, so building the table calls nothing; `Check` makes the calls afterwards, in the order
// of the rows.
struct Case {
  // Labels a failure and is no key: MDFe_Ide has three rows in one table, which only their answers
  // tell apart.
  std::string name;
  std::function<std::string()> call;
  // Held as a matcher of a string, so that an exact text, a beginning and a pattern all fit the
  // same field.
  Matcher<std::string> answer;
};

// The rows share the state of one library, so a row may rest on what an earlier one added, was
// refused or cleared. EXPECT lets the rows after a wrong answer still run; read the first failure
// first, since the later ones may only follow from it.
void Check(const std::vector<Case>& cases) {
  for (const Case& each : cases) EXPECT_THAT(each.call(), each.answer) << each.name;
}

using MDFeBorder = MDFeHost;

// No row calls MDFe_Init, so all of them meet the same state and their order is free, unlike in
// the next test. MDFe_DadosRetorno alone keeps its layout: six fields, with -1 as the status and
// the message in the second, so the answer can still be split at its bars.
TEST_F(MDFeBorder, BeforeTheSetUpEveryExportAnswersByItsFailureLayout) {
  const Matcher<std::string> refused = Eq(kNoComponent);
  Check({
      {"MDFe_LimparMDFe", [&] { return Call<MDFe_LimparMDFe>(); }, refused},
      {"MDFe_Ide", [&] { return Call<MDFe_Ide>(); }, refused},
      {"MDFe_infMunCarrega", [&] { return Call<MDFe_infMunCarrega>(); }, refused},
      {"MDFe_infPercurso", [&] { return Call<MDFe_infPercurso>(); }, refused},
      {"MDFe_Emit", [&] { return Call<MDFe_Emit>(); }, refused},
      {"MDFe_infAdic", [&] { return Call<MDFe_infAdic>(); }, refused},
      {"MDFe_rodo", [&] { return Call<MDFe_rodo>(); }, refused},
      {"MDFe_CIOT", [&] { return Call<MDFe_CIOT>(); }, refused},
      {"MDFe_infContratante", [&] { return Call<MDFe_infContratante>(); }, refused},
      {"MDFe_veicTracao", [&] { return Call<MDFe_veicTracao>(); }, refused},
      {"MDFe_veicTracaoProp", [&] { return Call<MDFe_veicTracaoProp>(); }, refused},
      {"MDFe_condutor", [&] { return Call<MDFe_condutor>(); }, refused},
      {"MDFe_veicReboque",
       [&] {
         // Set from inside the inner function, because `MessagesShownBy` gives back the messages
         // shown during the call, not what the call answered.
         std::string answer;
         // This export reports its failure twice: on the screen with a prefix, and as its answer
         // without one, which the row's own matcher checks. A list of one element also fails if a
         // second message is shown.
         EXPECT_THAT(MessagesShownBy([&] { answer = Call<MDFe_veicReboque>(); }),
                     ElementsAre("Erro no reboque: " + kNoComponent));
         return answer;
       },
       refused},
      {"MDFe_reboqueProp", [&] { return Call<MDFe_reboqueProp>(); }, refused},
      {"MDFe_ValePed", [&] { return Call<MDFe_ValePed>(); }, refused},
      {"MDFe_Disp", [&] { return Call<MDFe_Disp>(); }, refused},
      {"MDFe_InfPag", [&] { return Call<MDFe_InfPag>(); }, refused},
      {"MDFe_InfBanc", [&] { return Call<MDFe_InfBanc>(); }, refused},
      {"MDFe_Comp", [&] { return Call<MDFe_Comp>(); }, refused},
      {"MDFe_InfPrazo", [&] { return Call<MDFe_InfPrazo>(); }, refused},
      {"MDFe_infMunDescarga", [&] { return Call<MDFe_infMunDescarga>(); }, refused},
      {"MDFe_infCTe", [&] { return Call<MDFe_infCTe>(); }, refused},
      {"MDFe_infNFe", [&] { return Call<MDFe_infNFe>(); }, refused},
      {"MDFe_infCT", [&] { return Call<MDFe_infCT>(); }, refused},
      {"MDFe_infNF", [&] { return Call<MDFe_infNF>(); }, refused},
      {"MDFe_infSeg", [&] { return Call<MDFe_infSeg>(); }, refused},
      {"MDFe_ProdPred", [&] { return Call<MDFe_ProdPred>(); }, refused},
      {"MDFe_tot", [&] { return Call<MDFe_tot>(); }, refused},
      {"MDFe_Gerar", [&] { return Call<MDFe_Gerar>(); }, refused},
      // Without the services, their fields do not surround the message.
      {"MDFe_Enviar", [&] { return Call<MDFe_Enviar>(); }, refused},
      {"MDFe_Consulta", [&] { return Call<MDFe_Consulta>(); }, refused},
      {"MDFe_RetornarXML", [&] { return Call<MDFe_RetornarXML>(); }, refused},
      {"MDFe_Imprimir", [&] { return Call<MDFe_Imprimir>(); }, refused},
      {"MDFe_ImprimirXML", [&] { return Call<MDFe_ImprimirXML>(); }, refused},
      {"MDFe_ImprimirPdf", [&] { return Call<MDFe_ImprimirPdf>(); }, refused},
      {"MDFe_DadosRetorno", [&] { return Call<MDFe_DadosRetorno>(); }, Eq("-1|Nenhum MDF-e ativo.||||")},
      {"MDFe_NaoEncerrados", [&] { return Call<MDFe_NaoEncerrados>(); }, refused},
      {"MDFe_Cancelar", [&] { return Call<MDFe_Cancelar>(); }, refused},
      {"MDFe_Encerramento", [&] { return Call<MDFe_Encerramento>(); }, refused},
  });
}

// The order of the rows is part of the test. MDFe_Init comes first; then the exports that complete
// an item are called while their lists are empty, and fail on index -1. Once MDFe_infMunDescarga
// has added a place of unloading, MDFe_infCTe and MDFe_infNFe answer "OK" to the same null texts,
// and MDFe_infCT and MDFe_infNF get as far as the value that they cannot read. MDFe_LimparMDFe
// then takes the manifest away, and the last rows show the answers without one.
TEST_F(MDFeBorder, AfterTheSetUpNullTextsAreEmptyAndFailOnlyWhereAValueMustBeRead) {
  const Matcher<std::string> ok = Eq("OK");
  // The pattern must match the whole answer. It leaves open which argument is named and what the
  // host is told to give, so one matcher serves numbers and dates of several exports.
  const Matcher<std::string> unreadable = MatchesRegex("O argumento \\w+ veio vazio: informe .*");
  // A name or a code whose first value would say another thing must be read too.
  const Matcher<std::string> unnamed = StartsWith("Valor não aceito: \"\". Aceitos: ");
  // The date 30/12/1899 in the second row is day zero of the Delphi date count: nothing was
  // received yet, so the date field shows an unset value, not a blank.
  Check({
      {"MDFe_Init", [&] { return Call<MDFe_Init>(); }, ok},
      {"MDFe_DadosRetorno", [&] { return Call<MDFe_DadosRetorno>(); }, Eq("0|||30/12/1899||")},
      {"MDFe_reboqueProp", [&] { return Call<MDFe_reboqueProp>(); }, Eq(kNoItem)},
      {"MDFe_InfBanc", [&] { return Call<MDFe_InfBanc>(); }, Eq(kNoItem)},
      {"MDFe_Comp", [&] { return Call<MDFe_Comp>(); }, Eq(kNoItem)},
      {"MDFe_InfPrazo", [&] { return Call<MDFe_InfPrazo>(); }, Eq(kNoItem)},
      {"MDFe_infCTe", [&] { return Call<MDFe_infCTe>(); }, Eq(kNoItem)},
      {"MDFe_infNFe", [&] { return Call<MDFe_infNFe>(); }, Eq(kNoItem)},
      {"MDFe_infCT", [&] { return Call<MDFe_infCT>(); }, Eq(kNoItem)},
      {"MDFe_infNF", [&] { return Call<MDFe_infNF>(); }, Eq(kNoItem)},
      {"MDFe_Ide", [&] { return Call<MDFe_Ide>(); }, unnamed},
      {"MDFe_Ide",
       [&] { return Call<MDFe_Ide>("taProducao", "teTransportadora", nullptr, "moRodoviario", nullptr, "teNormal"); },
       unreadable},
      {"MDFe_infMunCarrega", [&] { return Call<MDFe_infMunCarrega>(); }, ok},
      {"MDFe_infPercurso", [&] { return Call<MDFe_infPercurso>(); }, ok},
      {"MDFe_Emit", [&] { return Call<MDFe_Emit>(); }, ok},
      {"MDFe_infAdic", [&] { return Call<MDFe_infAdic>(); }, ok},
      {"MDFe_rodo", [&] { return Call<MDFe_rodo>(); }, ok},
      {"MDFe_CIOT", [&] { return Call<MDFe_CIOT>(); }, ok},
      {"MDFe_infContratante", [&] { return Call<MDFe_infContratante>(); }, ok},
      {"MDFe_veicTracao", [&] { return Call<MDFe_veicTracao>(); }, unnamed},
      {"MDFe_veicTracaoProp", [&] { return Call<MDFe_veicTracaoProp>(); }, unnamed},
      {"MDFe_condutor", [&] { return Call<MDFe_condutor>(); }, ok},
      {"MDFe_veicReboque",
       [&] {
         // The refusal is checked in both places again, now for a name that is not taken instead
         // of a component that is missing.
         std::string answer;
         // Only the first name of the list is compared, so the wording is fixed without repeating
         // all the names here.
         EXPECT_THAT(MessagesShownBy([&] { answer = Call<MDFe_veicReboque>(); }),
                     ElementsAre(StartsWith("Erro no reboque: Valor não aceito: \"\". Aceitos: tcNaoAplicavel, ")));
         return answer;
       },
       unnamed},
      // The refused trailer was not added.
      {"MDFe_reboqueProp", [&] { return Call<MDFe_reboqueProp>(); }, Eq(kNoItem)},
      {"MDFe_ValePed", [&] { return Call<MDFe_ValePed>(); }, ok},
      {"MDFe_Disp", [&] { return Call<MDFe_Disp>(); }, unreadable},
      {"MDFe_InfPag", [&] { return Call<MDFe_InfPag>(); }, unreadable},
      // The refused payment was not added, so there is none to complete.
      {"MDFe_InfBanc", [&] { return Call<MDFe_InfBanc>(); }, Eq(kNoItem)},
      {"MDFe_Comp", [&] { return Call<MDFe_Comp>(); }, Eq(kNoItem)},
      {"MDFe_InfPrazo", [&] { return Call<MDFe_InfPrazo>(); }, Eq(kNoItem)},
      {"MDFe_infMunDescarga", [&] { return Call<MDFe_infMunDescarga>(); }, ok},
      {"MDFe_infCTe", [&] { return Call<MDFe_infCTe>(); }, ok},
      {"MDFe_infNFe", [&] { return Call<MDFe_infNFe>(); }, ok},
      {"MDFe_infCT", [&] { return Call<MDFe_infCT>(); }, unreadable},
      {"MDFe_infNF", [&] { return Call<MDFe_infNF>(); }, unreadable},
      {"MDFe_infSeg", [&] { return Call<MDFe_infSeg>(); }, unnamed},
      {"MDFe_ProdPred", [&] { return Call<MDFe_ProdPred>(); }, unnamed},
      {"MDFe_tot", [&] { return Call<MDFe_tot>(); }, unnamed},
      // The model is empty, and is no number for the key.
      {"MDFe_Gerar", [&] { return Call<MDFe_Gerar>(); }, Eq("'' is not a valid integer value")},
      {"MDFe_RetornarXML", [&] { return Call<MDFe_RetornarXML>(); }, Eq("")},
      // The manifest has no key, which the query refuses before it asks anyone; nothing was received.
      {"MDFe_Consulta", [&] { return Call<MDFe_Consulta>(); }, Eq("|Chave \"\" inválida.0")},
      {"MDFe_LimparMDFe", [&] { return Call<MDFe_LimparMDFe>(); }, ok},
      {"MDFe_DadosRetorno", [&] { return Call<MDFe_DadosRetorno>(); }, Eq("-1|Nenhum MDF-e ativo.||||")},
      {"MDFe_RetornarXML", [&] { return Call<MDFe_RetornarXML>(); }, Eq(kNoItem)},
      {"MDFe_Ide", [&] { return Call<MDFe_Ide>(); }, Eq(kNoManifest)},
      {"MDFe_Imprimir", [&] { return Call<MDFe_Imprimir>(); }, Eq(kNoManifest)},
      // An empty text holds no manifest to print.
      {"MDFe_ImprimirXML", [&] { return Call<MDFe_ImprimirXML>(); },
       Eq("Não foi possível ler o XML: O XML está vazio.")},
      {"MDFe_ImprimirPdf", [&] { return Call<MDFe_ImprimirPdf>(); },
       Eq("Não foi possível ler o XML: O XML está vazio.")},
      // As the CT-e's query, it says what to do.
      {"MDFe_Consulta", [&] { return Call<MDFe_Consulta>(); },
       Eq("|Informe a chave de acesso do MDF-e a consultar: sem ela, consulta-se o MDF-e atual, e não há nenhum "
          "(MDFe_Init começa um)0")},
      {"MDFe_Enviar", [&] { return Call<MDFe_Enviar>(); }, Eq("ERRO: Nenhum MDF-e adicionado ao Lote0")},
  });
}

}  // namespace
}  // namespace zarvo::test
