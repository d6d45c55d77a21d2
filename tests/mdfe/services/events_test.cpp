/*
 * Runs the event services against a scripted authority: each type of event is sent and its record
 * checked, a cancellation is completed from what is known, unfit batches are refused, and a failed
 * cancellation tells its reason. The fixture supplies the component, its settings and the
 * authority. For an event to succeed, the authority first has to know the manifest, through Hold
 * or Authorise.
 */
#include "dfe/xml/element_text.h"
#include "mdfe/events/event_xml.h"
#include "mdfe/services/issuing.h"
#include "support/process.h"
#include "support/published.h"

namespace zarvo::mdfe {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

using MDFeEvents = MDFeIssuing;

TEST_F(MDFeEvents, EachTypeIsRegisteredAndFiledAsAValidSignedRecord) {
  if (!test::RequirePublishedFiles()) return;
  settings_.Arquivos.SalvarEvento = true;
  const std::string signed_manifest = Add().XMLAssinado();
  for (const TdfeTpEvento type : test::kManifestEventTypes) {
    SCOPED_TRACE(TpEventoToStr(type));
    // The reset comes before Hold, which gives the manifest to the authority anew for each type
    // and returns its protocol.
    authority_.Reset();
    auto& event = Prepare(type, authority_.Hold(signed_manifest));
    // The < and & have to be escaped for the record to stay valid XML.
    event.InfEvento.detEvento.xJust = "Carga < 1 t & sem frete";
    ASSERT_TRUE(component_.EnviarEvento(5));

    const TRetInfEvento& result = event.RetInfEvento;
    EXPECT_EQ(result.cStat, 135);
    // The name joins the event code, the access key and the sequence number in two digits, here
    // 01.
    EXPECT_EQ(result.NomeArquivo, folder_.Path(TpEventoToStr(type) + key_ + "01-procEventoMDFe.xml"));
    EXPECT_EQ(platform::ReadFile(result.NomeArquivo), result.XML);
    // The sample detail holds its three payments for each type, but only the two payment events
    // may write them.
    EXPECT_THAT(FindElements(result.XML, "infPag"),
                SizeIs(OneOf(type, tePagamentoOperacao, teAlteracaoPagtoServMDFe) ? 3 : 0));
    EXPECT_TRUE(test::ValidateWithXmllint(result.XML, "MDFe/procEventoMDFe_v3.00.xsd"));
    // --id-attr makes Id on infEvento an XML ID; without it xmlsec1 could not resolve the
    // signature's reference to that element.
    const auto verdict = test::RunProcess(
        {"xmlsec1", "--verify", "--trusted-pem", authority_.CaFile(), "--id-attr:Id", "infEvento", "-"}, result.XML);
    EXPECT_EQ(verdict.status, 0) << verdict.errors;
    EXPECT_EQ(TZUZeMDFe::IdentificaSchema(result.XML), FindEventKind(type)->schema);
  }
}

TEST_F(MDFeEvents, ACancellationIsCompletedFromTheManifestAndAQuery) {
  const std::string protocol = authority_.Hold(Add().XMLAssinado());
  TInfEvento& event = Prepare(teCancelamento, "").InfEvento;
  // The key, issuer and sequence number are blank and the environment is wrong, so the values
  // expected below can only have been filled in on sending.
  event.chDFe = event.CNPJCPF = "";
  event.nSeqEvento = 0;
  event.tpAmb = taProducao;

  ASSERT_TRUE(component_.EnviarEvento(1));
  EXPECT_EQ(std::tie(event.chDFe, event.CNPJCPF, event.nSeqEvento, event.tpAmb, event.detEvento.nProt),
            std::make_tuple(key_, test::kManifestIssuerCnpj, 1, taHomologacao, protocol));
  EXPECT_EQ(component_.EventoMDFe.Evento[0].RetInfEvento.NomeArquivo, "");
}

TEST_F(MDFeEvents, WhatCannotBeRegisteredIsNotSent) {
  const auto failure = [&] { return FailureOf([&] { component_.EnviarEvento(1); }); };
  EXPECT_EQ(failure(), "ERRO: Nenhum Evento adicionado ao Lote");
  component_.EventoMDFe.Evento.resize(2);
  EXPECT_EQ(failure(), "ERRO: Conjunto de Eventos transmitidos (máximo de 1) excedido. Quantidade atual: 2");

  Prepare(teEncerramento, "");
  if (test::RequirePublishedFiles()) {
    EXPECT_THAT(failure(), StartsWith("Falha na validação dos dados do Evento: "));
  }
  Add();
  EXPECT_EQ(failure(), "Não existe MDFe com a chave [" + key_ + "] carregado");
  // Each refusal above came before anything was sent.
  EXPECT_THAT(authority_.Requests(), IsEmpty());
}

TEST_F(MDFeEvents, CancellingTellsWhyItFailed) {
  const auto failure = [&] { return FailureOf([&] { component_.Cancelamento("Viagem cancelada pelo embarcador"); }); };
  EXPECT_EQ(failure(), "ERRO: Nenhum MDF-e Informado!");
  Authorise();

  authority_.Script({.kind = "verdict", .service = "mdfe.event", .cStat = 220, .xMotivo = "Prazo < 24 h & vencido"});
  EXPECT_EQ(failure(), "Prazo < 24 h & vencido");
  // The exception carries the reason, while the event's own result stays at 0.
  EXPECT_EQ(component_.EventoMDFe.Evento[0].RetInfEvento.cStat, 0);

  authority_.Script({.kind = "http-error", .service = "mdfe.event", .status = 503});
  EXPECT_THAT(failure(), HasSubstr("503"));

  // 136 counts as success, as 135 does, although the event was not linked.
  authority_.Script({.kind = "verdict", .service = "mdfe.event", .cStat = 136, .xMotivo = "Não vinculado"});
  EXPECT_TRUE(component_.Cancelamento("Viagem cancelada pelo embarcador"));
  // One entry only: the answers to the earlier attempts do not pile up.
  EXPECT_THAT(services_.EnvEvento.EventoRetorno.retEvento, ElementsAre(testing::Field(&TRetInfEvento::cStat, 136)));
}

}  // namespace
}  // namespace zarvo::mdfe
