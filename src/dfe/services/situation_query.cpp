#include "dfe/services/situation_query.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/validation/access_key.h"
#include "dfe/xml/ZUZeXmlReader.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "dfe/xml/xml_text.h"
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
  if (!decided && !kDenied.Has(cStat)) return false;

  bool extract = Owner().AllDocuments().Empty();
  if (Document* const document = Owner().AllDocuments().Find(key_)) {
    extract = (Update(*document, answer) && Configuracoes().Arquivos.Salvar) || family.always_extracts_events;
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
  // Nothing of the answer is joined to, or filed with, a document that it does not speak of, unless the one that it
  // does is at hand to take its place.
  using enum Document::Authorship;
  // An answer without a protocol speaks for the key that was asked about, in its own environment.
  const TProtDFe judged = protDFe.chDFe.empty() ? TProtDFe{.tpAmb = tpAmb, .chDFe = key_} : TProtDFe(protDFe);
  const Document::Authorship authorship = document.AuthorshipOf(judged, /*ignore_case=*/true);
  if (authorship != kAuthorised && !document.TakeAuthorisedFile(judged, /*ignore_case=*/true)) {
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
  }
  if (rebuilt || Traits().always_joins_events) {
    RetDFe = WithEvents(document);
    if (!RetDFe.empty() && document.IsToBeSaved()) {
      Owner().Gravar(fmt::format("{}-{}DFe.xml", key_, Traits().name), RetDFe, document.CalcularPathArquivo());
    }
  }
  if (rebuilt) document.SaveAuthorised();

  // The file keeps the authorisation; the document's status tells what has become of it.
  if (update == kNone || !Traits().processed.Has(cStat)) document.Protocol().cStat = cStat;
  if (Traits().closed.Has(cStat)) document.Protocol().xMotivo = xMotivo;
  return rebuilt;
}

std::string SituationQuery::WithEvents(const Document& document) const {
  if (procEventoDFe.empty()) return {};
  std::string events;
  for (const EventAnswer& event : procEventoDFe) events += event.XML;

  // Of a document that has not been joined to its protocol, only the events are shown.
  const std::optional<ElementText> root = FirstElement(document.XMLOriginal());
  const std::string_view name = root ? root->name.substr(root->name.find(':') + 1) : std::string_view();
  const bool wrapped =
      std::ranges::any_of(Traits().wrapper.kinds, [&](const WrappedKind& kind) { return kind.wrapper == name; }) ||
      std::ranges::find(Traits().other_wrappers, name) != Traits().other_wrappers.end();
  return fmt::format(
      R"({0}<{1}DFe><proc{1} versao="{2}">{3}</proc{1}><procEvento{1} versao="{4}">{5}</procEvento{1}></{1}DFe>)",
      Traits().wrapper.standalone ? kUtf8Declaration : "", Traits().name, EscapeXml(versao),
      wrapped ? root->content : "", EscapeXml(procEventoDFe.front().versao), events);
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
