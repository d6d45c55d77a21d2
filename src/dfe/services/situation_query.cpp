#include "dfe/services/situation_query.h"

#include <fmt/core.h>

#include "base/run_then.h"
#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/services/event_proofs.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/ZUZeXmlReader.h"
#include "platform/clock.h"

namespace zarvo::dfe {

SituationQuery::SituationQuery(Component& owner)
    : Service(owner, {Activity::kSituation, "T{}Consulta", "ped-sit", "sit"}) {}

void SituationQuery::Clear() {
  Service::Clear();
  Protocolo.clear();
  DhRecbto = {};
  protDFe = {};
  retCancDFe = {};
  procInfraSA = {};
  procEventoDFe.clear();
  RetDFe.clear();
}

void SituationQuery::SetChave(std::string_view key) {
  if (!ValidarChave(key)) Traits().Raise(fmt::format("Chave \"{}\" inválida.", key));
  key_ = KeyCharacters(key);
}

bool SituationQuery::Ask(std::string_view key) {
  SetChave(key);
  return Executar();
}

void SituationQuery::Describe(Call& call) {
  DescribeKey(call, key_);
  if (const Documents& documents = Owner().AllDocuments(); !documents.Empty()) {
    call.tpAmb = documents.At(0).Summary().tpAmb;
  }
}

void SituationQuery::DefinirDadosMsg() { SetMessage(TConsSitDFe{Traits(), VersaoServico, tpAmb, key_}.GerarXML()); }

bool SituationQuery::TratarResposta() {
  const Family& family = Traits();
  TRetConsSitDFe answer(family);
  Read(answer);
  for (const std::string& key : {answer.chDFe, answer.protDFe.chDFe}) {
    if (!key.empty() && key != key_) RaiseForeignAnswer(key);
  }
  TakeOutcome(answer);
  // A denied document may not be used, but its record is brought up to date as an authorised one's is.
  const bool decided = family.processed.Has(cStat) || family.cancelled.Has(cStat) || family.closed.Has(cStat);
  Document* const document = Owner().AllDocuments().Find(key_);
  if (!decided && !kDenied.Has(cStat)) {
    // The host reads what the authority says of a document that it has not decided on from the document, as after a
    // rejection of its sending; a decision stays.
    if (document && !document->Confirmado() && !document->Denegado()) {
      document->Record({.tpAmb = tpAmb, .chDFe = key_, .cStat = cStat, .xMotivo = xMotivo}, {},
                       versao.empty() ? VersaoServico : versao);
    }
    return false;
  }

  bool extract = Owner().AllDocuments().Empty();
  if (document) {
    extract = (Update(*document, answer) && Configuracoes().Arquivos.Salvar) || family.always_extracts_events;
    document->TidySent();
  } else {
    TidySent();
  }
  // The authority has answered: a file of events that cannot be written does not turn its answer into a failure.
  try {
    FileEvents(document);
  } catch (const std::exception& failure) {
    Owner().FazerLog(std::string("ERRO: ") + failure.what());
  }
  if (extract && ExtrairEventos && Configuracoes().Arquivos.SalvarEvento) SalvarEventos();
  return decided;
}

void SituationQuery::TakeOutcome(const TRetConsSitDFe& answer) {
  protDFe = answer.protDFe;
  protDFe.Versao = versao;
  retCancDFe = answer.retCancDFe;
  procInfraSA = answer.procInfraSA;

  const auto report = [&](const std::string& nProt, DateTime time, const std::string& reason) {
    Protocolo = nProt;
    DhRecbto = time;
    Msg = reason;
  };
  if (!protDFe.nProt.empty()) report(protDFe.nProt, protDFe.dhRecbto, protDFe.xMotivo);
  if (retCancDFe.cStat > 0) report(retCancDFe.nProt, retCancDFe.dhRecbto, xMotivo);

  for (const std::string& xml : answer.procEventoDFe) {
    EventAnswer& event = procEventoDFe.emplace_back(Owner().Events().Read(xml));
    event.XML = xml;
    for (const TRetInfEvento& result : event.retEvento) {
      if (OneOf(result.tpEvento, teCancelamento, teCancSubst, teEncerramento)) {
        report(result.nProt, result.dhRegEvento, result.xMotivo);
      }
    }
  }
}

bool SituationQuery::Update(Document& document, const TRetConsSitDFe& answer) {
  using enum Component::Update;
  // The answer comes from the record where one lies on the disk, or from the text that went out where that does; else
  // nothing of it is joined to, or filed with, a document that it does not speak of.
  using enum Document::Authorship;
  // An answer without a protocol speaks for the key that was asked about, in its own environment.
  const TProtDFe judged = protDFe.chDFe.empty() ? TProtDFe{.tpAmb = tpAmb, .chDFe = key_} : TProtDFe(protDFe);
  const Document::Authorship authorship = document.AuthorshipOf(judged, /*ignore_case=*/true);
  const bool authorised = authorship == kAuthorised;
  if (!document.TakeAuthorisedFile(judged, /*ignore_case=*/true, /*records_only=*/authorised) && !authorised) {
    std::string refusal = document.Refusal(authorship, judged);
    // The host learns what has become of the one that was authorised all the same.
    if (authorship == kAnotherDocument) refusal += fmt::format(" Situação: {} - {}", cStat, xMotivo);
    Traits().Raise(refusal);
  }

  const Component::Update update = Owner().UpdateFor(answer);
  const std::string& version = versao.empty() ? VersaoServico : versao;
  if (update == kJoinProtocol) document.Record(protDFe, protDFe.XML_prot, version);
  if (update == kShowCancellation) {
    document.Record({.tpAmb = tpAmb,
                     .verAplic = verAplic,
                     .chDFe = key_,
                     .dhRecbto = DhRecbto,
                     .nProt = Protocolo,
                     .digVal = protDFe.digVal,
                     .cStat = cStat,
                     .xMotivo = xMotivo},
                    {}, version);
  }

  const bool rebuilt = update != kNone;
  if (rebuilt) {
    if (update == kJoinProtocol) {
      document.JoinProtocol();
    } else {
      document.GerarXML();
    }
    document.SaveDecided();
  }

  // The file keeps the authorisation; the document's status tells what has become of it.
  if (update == kNone || !Traits().processed.Has(cStat)) document.Protocol().cStat = cStat;
  if (Traits().closed.Has(cStat)) document.Protocol().xMotivo = xMotivo;
  return rebuilt;
}

void SituationQuery::TidySent() {
  Documents& documents = Owner().AllDocuments();
  Document* const sent = documents.LoadSent(key_);
  if (!sent) return;
  RunThen([&] { sent->TidySent(); }, [&] { documents.Delete(documents.IndexOf(*sent)); });
}

void SituationQuery::FileEvents(Document* document) {
  std::vector<std::string> proofs;
  for (const EventAnswer& event : procEventoDFe) proofs.push_back(event.XML);
  const std::string& version = versao.empty() ? VersaoServico : versao;
  RetDFe = FileEventProofs(Owner(), key_, proofs, document,
                           {.document = version, .events = proofs.empty() ? "" : procEventoDFe.front().versao});
}

void SituationQuery::SalvarEventos() const {
  for (const EventAnswer& event : procEventoDFe) {
    TZUZeXmlDocument document;
    document.LoadFromXml(event.XML);
    const TZUZeXmlNode head = document.Root().FindDescendant("infEvento");

    std::string name = KeyCharacters(head.Attribute("Id"));
    if (name.empty()) name = FormatDateTime("yyyymmddhhnnss", platform::Now());
    const TdfeTpEvento type = Traits().events.StrToTpEvento(ObterConteudo(head.Find("tpEvento")));
    const FileOrigin origin{.CNPJ = ObterCNPJCPF(head),
                            .Data = ObterConteudo<DateTime>(head.Find("dhEvento"), tcDatHor)};
    Owner().Gravar(fmt::format("{}-{}.xml", name, Traits().Named("procEvento")), event.XML,
                   Configuracoes().Arquivos.GetPathEvento(type, origin));
  }
}

std::string SituationQuery::GerarMsgLog() {
  return fmt::format(
      "Versão Layout: {0} \r\nIdentificador: {1} \r\nAmbiente: {2} \r\nVersão Aplicativo: {3} \r\n{4}{5}"
      "Chave Acesso: {1} \r\nRecebimento: {6} \r\nProtocolo: {7} \r\nDigest Value: {8} \r\n",
      versao, key_, TpAmbToStr(tpAmb), verAplic, LogStatus(), LogState(), LogTime(DhRecbto), Protocolo, protDFe.digVal);
}

}  // namespace zarvo::dfe
