// What every export answers to a host that calls it too early, or with null pointers for all its texts. On Windows each
// call also fails the test unless the export removes exactly its arguments from the stack.

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "e2e/cte/cte_host.h"
#include "e2e/host/message_windows.h"

namespace zarvo::test {
namespace {

using testing::ElementsAre;
using testing::Eq;
using testing::Matcher;
using testing::MatchesRegex;
using testing::StartsWith;

const std::string kNoComponent = "Componente CT-e não inicializado. Chame CTe_Init.";
const std::string kNoCTe = "Nenhum CT-e ativo. Chame CTe_NovoCTe.";
/// CTe_Init without a state leaves none.
const std::string kNoState = "UF não pode ser vazia";

/// CTe_Cancelar, which also shows its failure in a message window.
std::string CancelShowing(const std::function<std::string()>& cancel, const std::string& failure) {
  std::string answer;
  EXPECT_THAT(MessagesShownBy([&] { answer = cancel(); }), ElementsAre("Ocorre esse erro no componente " + failure));
  return answer;
}

struct Case {
  std::string name;
  std::function<std::string()> call;
  Matcher<std::string> answer;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& each : cases) EXPECT_THAT(each.call(), each.answer) << each.name;
}

using CTeBorder = CTeHost;

TEST_F(CTeBorder, BeforeTheSetUpEveryExportAnswersByItsFailureLayout) {
  const Matcher<std::string> refused = Eq(kNoComponent);
  Check({
      {"CTe_NovoCTe", [&] { return Call<CTe_NovoCTe>(); }, refused},
      {"CTe_Limpar", [&] { return Call<CTe_Limpar>(); }, refused},
      {"CTe_Ide", [&] { return Call<CTe_Ide>(); }, refused},
      {"CTe_Toma03", [&] { return Call<CTe_Toma03>(); }, refused},
      {"CTe_Toma04", [&] { return Call<CTe_Toma04>(); }, refused},
      {"CTe_Emit", [&] { return Call<CTe_Emit>(); }, refused},
      {"CTe_Remet", [&] { return Call<CTe_Remet>(); }, refused},
      {"CTe_Dest", [&] { return Call<CTe_Dest>(); }, refused},
      {"CTe_DestLocEnt", [&] { return Call<CTe_DestLocEnt>(); }, refused},
      {"CTe_Exped", [&] { return Call<CTe_Exped>(); }, refused},
      {"CTe_Receb", [&] { return Call<CTe_Receb>(); }, refused},
      {"CTe_Compl", [&] { return Call<CTe_Compl>(); }, refused},
      {"CTe_ObsCont", [&] { return Call<CTe_ObsCont>(); }, refused},
      {"CTe_ObsFisco", [&] { return Call<CTe_ObsFisco>(); }, refused},
      {"CTe_vPrest", [&] { return Call<CTe_vPrest>(); }, refused},
      {"CTe_vPrestComp", [&] { return Call<CTe_vPrestComp>(); }, refused},
      {"CTe_Imp", [&] { return Call<CTe_Imp>(); }, refused},
      {"CTe_ImpICMSUFFim", [&] { return Call<CTe_ImpICMSUFFim>(); }, refused},
      {"CTe_infCarga", [&] { return Call<CTe_infCarga>(); }, refused},
      {"CTe_infCargaInfQ", [&] { return Call<CTe_infCargaInfQ>(); }, refused},
      {"CTe_infSeg", [&] { return Call<CTe_infSeg>(); }, refused},
      {"CTe_infServico", [&] { return Call<CTe_infServico>(); }, refused},
      {"CTe_InfNF", [&] { return Call<CTe_InfNF>(); }, refused},
      {"CTe_InfNFe", [&] { return Call<CTe_InfNFe>(); }, refused},
      {"CTe_InfOutros", [&] { return Call<CTe_InfOutros>(); }, refused},
      {"CTe_infUnidTransp", [&] { return Call<CTe_infUnidTransp>(); }, refused},
      {"CTe_infUnidTranspLacre", [&] { return Call<CTe_infUnidTranspLacre>(); }, refused},
      {"CTe_infUnidTranspUnidadeCarga", [&] { return Call<CTe_infUnidTranspUnidadeCarga>(); }, refused},
      {"CTe_infUnidTranspUnidadeCargaLacre", [&] { return Call<CTe_infUnidTranspUnidadeCargaLacre>(); }, refused},
      {"CTe_infUnidCarga", [&] { return Call<CTe_infUnidCarga>(); }, refused},
      {"CTe_infUnidCargaLacre", [&] { return Call<CTe_infUnidCargaLacre>(); }, refused},
      {"CTe_InfOutrosInfUnidTransp", [&] { return Call<CTe_InfOutrosInfUnidTransp>(); }, refused},
      {"CTe_InfOutrosInfUnidTranspLacre", [&] { return Call<CTe_InfOutrosInfUnidTranspLacre>(); }, refused},
      {"CTe_InfOutrosInfUnidTranspInfUnidCarga", [&] { return Call<CTe_InfOutrosInfUnidTranspInfUnidCarga>(); },
       refused},
      {"CTe_InfOutrosInfUnidTranspInfUnidCargaLacre",
       [&] { return Call<CTe_InfOutrosInfUnidTranspInfUnidCargaLacre>(); }, refused},
      {"CTe_Rodo", [&] { return Call<CTe_Rodo>(); }, refused},
      {"CTe_ValePedagio", [&] { return Call<CTe_ValePedagio>(); }, refused},
      {"CTe_Motorista", [&] { return Call<CTe_Motorista>(); }, refused},
      {"CTe_Veiculo", [&] { return Call<CTe_Veiculo>(); }, refused},
      {"CTe_rodoOS", [&] { return Call<CTe_rodoOS>(); }, refused},
      {"CTe_veicOS", [&] { return Call<CTe_veicOS>(); }, refused},
      {"CTe_infFretamento", [&] { return Call<CTe_infFretamento>(); }, refused},
      {"CTe_InfCTeComp", [&] { return Call<CTe_InfCTeComp>(); }, refused},
      {"CTe_infCTeSub", [&] { return Call<CTe_infCTeSub>(); }, refused},
      {"CTe_infCTeAnu", [&] { return Call<CTe_infCTeAnu>(); }, refused},
      {"CTe_DocAntEmi", [&] { return Call<CTe_DocAntEmi>(); }, refused},
      {"CTe_DocAntIdDocAntPap", [&] { return Call<CTe_DocAntIdDocAntPap>(); }, refused},
      {"CTe_DocAntIdDocAntElet", [&] { return Call<CTe_DocAntIdDocAntElet>(); }, refused},
      {"CTe_GetXML", [&] { return Call<CTe_GetXML>(); }, refused},
      {"CTe_Enviar", [&] { return Call<CTe_Enviar>(); }, refused},
      {"CTe_Consultar", [&] { return Call<CTe_Consultar>(); }, refused},
      {"CTe_InutilizarNumeracao", [&] { return Call<CTe_InutilizarNumeracao>(); }, Eq("ER|" + kNoComponent + "||")},
      {"CTe_Cancelar", [&] { return CancelShowing([&] { return Call<CTe_Cancelar>(); }, kNoComponent); }, refused},
      {"CTe_CrtCorrecao", [&] { return Call<CTe_CrtCorrecao>(); }, refused},
      {"CTe_CrtCorrecaoItem", [&] { return Call<CTe_CrtCorrecaoItem>(); }, refused},
      {"CTe_CrtCorrecaoEnviar", [&] { return Call<CTe_CrtCorrecaoEnviar>(); }, refused},
      {"CTe_Imprimir", [&] { return Call<CTe_Imprimir>(); }, refused},
      {"CTe_ImprimirPdf", [&] { return Call<CTe_ImprimirPdf>(); }, refused},
  });
}

TEST_F(CTeBorder, AfterTheSetUpNullTextsAreEmptyAndFailOnlyWhereAValueMustBeRead) {
  const Matcher<std::string> ok = Eq("OK");
  const Matcher<std::string> no_cte = Eq(kNoCTe);
  const Matcher<std::string> no_item = Eq("List index out of bounds (-1)");
  const Matcher<std::string> unreadable = MatchesRegex("O argumento \\w+ veio vazio: informe .*");
  // A name or a code whose first value would give another tax or meaning must be read too.
  const Matcher<std::string> unnamed = StartsWith("Valor não aceito: \"\". Aceitos: ");
  const Matcher<std::string> not_begun =
      StartsWith("A carta de correção não foi iniciada: O argumento xDataHoraEvento veio vazio: informe a data");
  Check({
      {"CTe_Init", [&] { return Call<CTe_Init>(); }, ok},
      {"CTe_GetXML", [&] { return Call<CTe_GetXML>(); }, no_cte},
      {"CTe_NovoCTe", [&] { return Call<CTe_NovoCTe>(); }, ok},
      // Nothing to attach to yet.
      {"CTe_infUnidTransp", [&] { return Call<CTe_infUnidTransp>(); }, no_item},
      {"CTe_infUnidTranspLacre", [&] { return Call<CTe_infUnidTranspLacre>(); }, no_item},
      {"CTe_infUnidTranspUnidadeCarga", [&] { return Call<CTe_infUnidTranspUnidadeCarga>(); }, no_item},
      {"CTe_infUnidTranspUnidadeCargaLacre", [&] { return Call<CTe_infUnidTranspUnidadeCargaLacre>(); }, no_item},
      {"CTe_infUnidCarga", [&] { return Call<CTe_infUnidCarga>(); }, no_item},
      {"CTe_infUnidCargaLacre", [&] { return Call<CTe_infUnidCargaLacre>(); }, no_item},
      {"CTe_InfOutrosInfUnidTransp", [&] { return Call<CTe_InfOutrosInfUnidTransp>(); }, no_item},
      {"CTe_InfOutrosInfUnidTranspLacre", [&] { return Call<CTe_InfOutrosInfUnidTranspLacre>(); }, no_item},
      {"CTe_InfOutrosInfUnidTranspInfUnidCarga", [&] { return Call<CTe_InfOutrosInfUnidTranspInfUnidCarga>(); },
       no_item},
      {"CTe_InfOutrosInfUnidTranspInfUnidCargaLacre",
       [&] { return Call<CTe_InfOutrosInfUnidTranspInfUnidCargaLacre>(); }, no_item},
      {"CTe_DocAntIdDocAntPap", [&] { return Call<CTe_DocAntIdDocAntPap>(); }, no_item},
      {"CTe_DocAntIdDocAntElet", [&] { return Call<CTe_DocAntIdDocAntElet>(); }, no_item},
      {"CTe_CrtCorrecaoItem", [&] { return Call<CTe_CrtCorrecaoItem>(); }, no_item},
      {"CTe_Ide", [&] { return Call<CTe_Ide>(); }, unreadable},
      {"CTe_Toma03", [&] { return Call<CTe_Toma03>(); }, unnamed},
      {"CTe_Toma04", [&] { return Call<CTe_Toma04>(); }, unnamed},
      {"CTe_Emit", [&] { return Call<CTe_Emit>(); }, ok},
      {"CTe_Remet", [&] { return Call<CTe_Remet>(); }, ok},
      {"CTe_Dest", [&] { return Call<CTe_Dest>(); }, ok},
      {"CTe_DestLocEnt", [&] { return Call<CTe_DestLocEnt>(); }, ok},
      {"CTe_Exped", [&] { return Call<CTe_Exped>(); }, ok},
      {"CTe_Receb", [&] { return Call<CTe_Receb>(); }, ok},
      {"CTe_Compl", [&] { return Call<CTe_Compl>(); }, ok},
      {"CTe_ObsCont", [&] { return Call<CTe_ObsCont>(); }, ok},
      {"CTe_ObsFisco", [&] { return Call<CTe_ObsFisco>(); }, ok},
      {"CTe_vPrest", [&] { return Call<CTe_vPrest>(); }, ok},
      {"CTe_vPrestComp", [&] { return Call<CTe_vPrestComp>(); }, ok},
      {"CTe_Imp", [&] { return Call<CTe_Imp>(); }, unnamed},
      {"CTe_ImpICMSUFFim", [&] { return Call<CTe_ImpICMSUFFim>(); }, ok},
      {"CTe_infCarga", [&] { return Call<CTe_infCarga>(); }, ok},
      {"CTe_infCargaInfQ", [&] { return Call<CTe_infCargaInfQ>(); }, unnamed},
      {"CTe_infSeg", [&] { return Call<CTe_infSeg>(); }, unnamed},
      {"CTe_infServico", [&] { return Call<CTe_infServico>(); }, ok},
      // The invoice and the other document without a kind are not added, so their units and seals find none to join.
      {"CTe_InfNF", [&] { return Call<CTe_InfNF>(); }, unnamed},
      {"CTe_InfNFe", [&] { return Call<CTe_InfNFe>(); }, ok},
      {"CTe_InfOutros", [&] { return Call<CTe_InfOutros>(); }, unnamed},
      {"CTe_infUnidTransp", [&] { return Call<CTe_infUnidTransp>(); }, no_item},
      {"CTe_infUnidTranspLacre", [&] { return Call<CTe_infUnidTranspLacre>(); }, no_item},
      {"CTe_infUnidTranspUnidadeCarga", [&] { return Call<CTe_infUnidTranspUnidadeCarga>(); }, no_item},
      {"CTe_infUnidTranspUnidadeCargaLacre", [&] { return Call<CTe_infUnidTranspUnidadeCargaLacre>(); }, no_item},
      {"CTe_infUnidCarga", [&] { return Call<CTe_infUnidCarga>(); }, no_item},
      {"CTe_infUnidCargaLacre", [&] { return Call<CTe_infUnidCargaLacre>(); }, no_item},
      {"CTe_InfOutrosInfUnidTransp", [&] { return Call<CTe_InfOutrosInfUnidTransp>(); }, no_item},
      {"CTe_InfOutrosInfUnidTranspLacre", [&] { return Call<CTe_InfOutrosInfUnidTranspLacre>(); }, no_item},
      {"CTe_InfOutrosInfUnidTranspInfUnidCarga", [&] { return Call<CTe_InfOutrosInfUnidTranspInfUnidCarga>(); },
       no_item},
      {"CTe_InfOutrosInfUnidTranspInfUnidCargaLacre",
       [&] { return Call<CTe_InfOutrosInfUnidTranspInfUnidCargaLacre>(); }, no_item},
      {"CTe_Rodo", [&] { return Call<CTe_Rodo>(); }, ok},
      {"CTe_ValePedagio", [&] { return Call<CTe_ValePedagio>(); }, ok},
      {"CTe_Motorista", [&] { return Call<CTe_Motorista>(); }, ok},
      {"CTe_Veiculo", [&] { return Call<CTe_Veiculo>(); }, ok},
      {"CTe_rodoOS", [&] { return Call<CTe_rodoOS>(); }, ok},
      {"CTe_veicOS", [&] { return Call<CTe_veicOS>(); }, ok},
      {"CTe_infFretamento", [&] { return Call<CTe_infFretamento>(); }, unnamed},
      {"CTe_InfCTeComp", [&] { return Call<CTe_InfCTeComp>(); }, ok},
      {"CTe_infCTeSub", [&] { return Call<CTe_infCTeSub>(); }, unreadable},
      {"CTe_infCTeAnu", [&] { return Call<CTe_infCTeAnu>(); }, ok},
      {"CTe_DocAntEmi", [&] { return Call<CTe_DocAntEmi>(); }, Eq("Ok")},
      {"CTe_DocAntIdDocAntPap", [&] { return Call<CTe_DocAntIdDocAntPap>(); }, unnamed},
      {"CTe_DocAntIdDocAntElet", [&] { return Call<CTe_DocAntIdDocAntElet>(); }, Eq("Ok")},
      {"CTe_GetXML", [&] { return Call<CTe_GetXML>(); }, StartsWith("OK|OK|OK|OK|OK|<?xml")},
      // Without a certificate nothing is signed, and nothing is sent.
      {"CTe_Enviar", [&] { return Call<CTe_Enviar>(); },
       Eq("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !")},
      // The empty fields give no valid key, which the query refuses before it asks anyone.
      {"CTe_Consultar", [&] { return Call<CTe_Consultar>(); }, StartsWith("Chave \"0099")},
      {"CTe_InutilizarNumeracao", [&] { return Call<CTe_InutilizarNumeracao>(); },
       Eq("ER|O argumento NumeroFinal veio vazio: informe um número inteiro, só com algarismos||")},
      {"CTe_Cancelar", [&] { return CancelShowing([&] { return Call<CTe_Cancelar>(); }, kNoState); }, Eq(kNoState)},
      // What goes on with a letter whose date cannot be read fails for that, and joins no other letter.
      {"CTe_CrtCorrecao", [&] { return Call<CTe_CrtCorrecao>(); }, unreadable},
      {"CTe_CrtCorrecaoItem", [&] { return Call<CTe_CrtCorrecaoItem>(); }, not_begun},
      {"CTe_CrtCorrecaoEnviar", [&] { return Call<CTe_CrtCorrecaoEnviar>(); }, not_begun},
      {"CTe_Limpar", [&] { return Call<CTe_Limpar>(); }, ok},
      {"CTe_Ide", [&] { return Call<CTe_Ide>(); }, no_cte},
      {"CTe_GetXML", [&] { return Call<CTe_GetXML>(); }, no_cte},
      {"CTe_Consultar", [&] { return Call<CTe_Consultar>(); }, StartsWith("Informe a chave de acesso do CT-e")},
      {"CTe_Enviar", [&] { return Call<CTe_Enviar>(); }, Eq("ERRO: Nenhum CT-e adicionado ao Lote")},
      // An empty text holds no CT-e to print.
      {"CTe_Imprimir", [&] { return Call<CTe_Imprimir>(); }, Eq("Não foi possível ler o XML: O XML está vazio.")},
      {"CTe_ImprimirPdf", [&] { return Call<CTe_ImprimirPdf>(); }, Eq("Não foi possível ler o XML: O XML está vazio.")},
  });
  ExpectEveryRegisteredEventKept("CTe");
}

}  // namespace
}  // namespace zarvo::test
