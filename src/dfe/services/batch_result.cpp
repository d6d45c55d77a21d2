#include "dfe/services/batch_result.h"

#include <chrono>
#include <exception>

#include <fmt/core.h>

#include "base/run_then.h"
#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/services/reception.h"
#include "platform/clock.h"

namespace zarvo::dfe {
namespace {

constexpr int kProcessed = 104;
constexpr int kStillProcessing = 105;

}  // namespace

ReceiptQuery::ReceiptQuery(Component& owner)
    : Service(owner, {Activity::kReceipt, "T{}Recibo", "ped-rec", "pro-rec"}) {}

void ReceiptQuery::Clear() {
  Service::Clear();
  cMsg = 0;
  xMsg.clear();
  Retorno = {.tagGrupoMsg = std::string(Traits().name), .NameSpace = std::string(Traits().uri)};
}

void ReceiptQuery::DefinirDadosMsg() {
  TConsReciDFe request{.Versao = VersaoServico,
                       .NameSpace = std::string(Traits().uri),
                       .tagGrupoMsg = std::string(Traits().name),
                       .tpAmb = tpAmb,
                       .nRec = Trim(Recibo)};
  AjustarOpcoes(request.Gerador.Opcoes);
  request.GerarXML();
  SetMessage(request.Gerador.ArquivoFormatoXML);
}

bool ReceiptQuery::TratarResposta() {
  Read(Retorno);
  cMsg = Retorno.cMsg;
  xMsg = Retorno.xMsg;
  return cStat == kProcessed;
}

std::string ReceiptQuery::GerarMsgLog() {
  return fmt::format("{}Recibo: {} \r\n{}{}", LogHead(), Retorno.nRec, LogStatus(), LogState());
}

BatchResult::BatchResult(Component& owner)
    : ReceiptQuery(owner, {Activity::kResult, "T{}RetRecepcao", "ped-rec", "pro-rec"}) {}

void BatchResult::Clear() {
  for (const TProtDFe& protocol : Retorno.ProtDFe) {
    Document* const document = Owner().AllDocuments().Find(protocol.chDFe);
    if (!document || (document->Confirmado() && !Traits().takes_back_confirmed)) continue;
    document->Record({.tpAmb = document->Protocol().tpAmb}, {}, {});
  }
  ReceiptQuery::Clear();
  Protocolo.clear();
  Chave.clear();
}

bool BatchResult::Executar() {
  Owner().SetStatus(Activity::kResult);
  RunThen([&] { Poll(); }, [&] { Owner().SetStatus(Activity::kIdle); });
  return cStat == kProcessed && TratarRespostaFinal();
}

void BatchResult::Poll() {
  const TWebServicesConf& settings = Configuracoes().WebServices;
  platform::Sleep(std::chrono::milliseconds(settings.AguardarConsultaRet));
  ReceiptQuery::Executar();
  for (int retries = 0; cStat == kStillProcessing && retries < settings.Tentativas(); ++retries) {
    platform::Sleep(std::chrono::milliseconds(settings.IntervaloTentativas()));
    ReceiptQuery::Executar();
  }
}

bool BatchResult::TratarRespostaFinal() {
  const Documents& documents = Owner().AllDocuments();
  if (!Retorno.ProtDFe.empty()) {
    const TProtDFe& first = Retorno.ProtDFe.front();
    Msg = xMotivo = first.xMotivo;
    AttachProtocols();
    if (documents.Empty() || documents.Find(first.chDFe)) {
      Chave = first.chDFe;
      Protocolo = first.nProt;
      cStat = first.cStat;
    }
  }

  bool some_confirmed = false;
  std::string others;
  for (const Document& document : documents) {
    if (document.Confirmado()) {
      some_confirmed = true;
    } else {
      others += fmt::format("{}->{}-{}\r\n", document.Summary().number, document.cStat(), document.Msg());
    }
  }
  if (!others.empty()) Msg = fmt::format("{}\r\n{}", Traits().texts.not_confirmed, others);
  // An answer that confirms none of ours but shows another document's authorisation or denial was meant for someone
  // else.
  if (!some_confirmed && !documents.Empty()) {
    for (const TProtDFe& protocol : Retorno.ProtDFe) {
      const bool decided = Traits().processed.Has(protocol.cStat) || kDenied.Has(protocol.cStat);
      if (decided && !documents.Find(protocol.chDFe)) RaiseForeignAnswer(protocol.chDFe);
    }
  }
  return some_confirmed;
}

void BatchResult::AttachProtocols() {
  // One document's trouble must not cost the others their authorisation.
  std::exception_ptr first_failure;
  for (const TProtDFeCollectionItem& protocol : Retorno.ProtDFe) {
    Document* const document = Owner().AllDocuments().Find(protocol.chDFe);
    try {
      if (document) document->TakeProtocol(protocol, protocol.XMLprotDFe, VersaoServico);
    } catch (const EZUZeException&) {
      if (!first_failure) first_failure = std::current_exception();
    }
  }
  if (first_failure) std::rethrow_exception(first_failure);
}

void BatchResult::AlimentaRetorno(const Reception& reception) {
  tpAmb = reception.tpAmb;
  verAplic = reception.verAplic;
  cStat = reception.cStat;
  xMotivo = reception.xMotivo;
  cUF = reception.cUF;
  Msg = reception.Msg;
  Recibo = reception.Recibo;
  Protocolo = reception.Protocolo;
}

std::string BatchResult::GerarPrefixoArquivo() { return Trim(Recibo); }

std::string BatchResult::GerarMsgLog() {
  return fmt::format("{}cMsg: {} \r\nxMsg: {} \r\n", ReceiptQuery::GerarMsgLog(), cMsg, xMsg);
}

}  // namespace zarvo::dfe
