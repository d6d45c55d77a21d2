#include "dfe/services/event_service.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <tuple>

#include <fmt/core.h>

#include "base/run_then.h"
#include "base/text.h"
#include "dfe/services/component.h"
#include "dfe/services/event_proofs.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/time_zone.h"
#include "dfe/xml/declaration.h"
#include "dfe/xml/element_text.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr std::string_view kInvalidDetail = "Falha na validação dos dados do Evento: ";

/// A rejection may leave the type and the sequence out.
bool Answers(const TRetInfEvento& result, const EventHead& event) {
  return result.chDFe == KeyCharacters(event.chDFe) && OneOf(result.tpEvento, teNaoMapeado, event.tpEvento) &&
         OneOf(result.nSeqEvento, 0, event.nSeqEvento);
}

}  // namespace

EventService::EventService(Component& owner) : Service(owner, {Activity::kEvent, "T{}EnvEvento", "ped-eve", "eve"}) {}

void EventService::Clear() {
  Service::Clear();
  EventoRetorno = {};
}

bool EventService::Executar() {
  const std::size_t total = Owner().Events().Count();
  if (total == 0) Traits().Raise("ERRO: Nenhum Evento adicionado ao Lote");

  std::vector<TRetInfEvento> results;
  bool answered = true;
  for (first_ = 0; answered && first_ < total; first_ += count_) {
    count_ = RequestFrom(first_);
    RunThen([&] { answered = Service::Executar(); },
            [&] {
              std::ranges::move(EventoRetorno.retEvento, std::back_inserter(results));
              EventoRetorno.retEvento = results;
            });
  }
  return answered;
}

std::size_t EventService::RequestFrom(std::size_t first) const {
  const EventSource& events = Owner().Events();
  if (Traits().events.batch_element.empty()) return 1;
  // What the address and the message depend on: each authority is sent only what it registers.
  const auto destination = [&](std::size_t index) {
    Call call{.service = Activity::kEvent, .version = Owner().ConfiguredVersion()};
    DescribeEvent(call, events.At(index).head);
    Route route = Owner().RouteOf(call);
    return std::tuple(call.tpAmb, std::move(route.model), std::move(route.authority), std::move(route.table_key));
  };
  const auto first_destination = destination(first);
  std::size_t last = first + 1;
  while (last < events.Count() && destination(last) == first_destination) ++last;
  return last - first;
}

void EventService::Describe(Call& call) { DescribeEvent(call, Owner().Events().At(first_).head); }

void EventService::DescribeEvent(Call& call, const EventHead& event) const {
  DescribeKey(call, KeyCharacters(event.chDFe));
  // A contingency authority takes the cancellation of what it authorised, and no other event: the state takes those
  // once the two are synchronised.
  if (event.tpEvento != teCancelamento) call.tpEmis = teNormal;
  call.tpAmb = event.tpAmb;
  call.event = event.tpEvento;
}

void EventService::DefinirDadosMsg() {
  const Family& family = Traits();
  TimeZoneConf() = Configuracoes().WebServices.TimeZoneConf;

  signed_.clear();
  for (std::size_t i = first_; i < first_ + count_; ++i) {
    if (Owner().EventSchemaFile(Owner().Events().At(i).head.tpEvento, Version()).empty()) {
      family.Raise(fmt::format("{}Schema do Evento não foi definido", family.texts.invalid_event));
    }
    const std::string request = Owner().Events().Write(i, tpAmb, VersaoServico, Configuracoes());
    AssinarXML(RemoverDeclaracaoXML(ObterDFeXML(request, family.events.element, family.uri)), family.events.element,
               "infEvento", "Falha ao assinar o Envio de Evento ");
    signed_.push_back(DadosMsg);
  }
  if (!family.events.batch_element.empty()) DadosMsg = Request(Join(signed_, ""));
  NameMessages();

  std::string error;
  const SchemaFile schema =
      Owner().AchaArquivoSchema(Owner().NomeServicoToNomeSchema(ThisRoute().table_key), Version());
  if (!Owner().SSL.Validar(DadosMsg, schema.path, error)) family.Raise(std::string(family.texts.invalid_event) + error);
  for (std::size_t i = 0; i < count_; ++i) Validate(first_ + i, signed_[i]);
}

std::string EventService::Request(std::string_view events) const {
  const Family& family = Traits();
  if (family.events.batch_element.empty()) return std::string(events);
  return fmt::format(R"(<{0} xmlns="{1}" versao="{2}"><idLote>{3}</idLote>{4}</{0}>)", family.events.batch_element,
                     family.uri, VersaoServico, idLote, events);
}

void EventService::Validate(std::size_t index, const std::string& signed_event) const {
  const TdfeTpEvento type = Owner().Events().At(index).head.tpEvento;
  // In a batch the detail's schema is about `detEvento` itself; elsewhere about the one element in it.
  std::optional<ElementText> detail = FindElement(signed_event, "detEvento");
  if (detail && Traits().events.batch_element.empty()) detail = FirstElement(detail->content);

  std::string error = "detEvento não encontrado no XML";
  const std::string schema = Owner().EventSchemaFile(type, Version());
  if (!detail || !Owner().SSL.Validar(WithNamespace(*detail, Traits().uri), schema, error)) {
    Traits().Raise(std::string(kInvalidDetail) + error);
  }

  // The schema of the type's own request is stricter than the general one: it limits a correction letter's sequence,
  // for one. It is applied where the schemas folder has it.
  const std::string own_schema = Owner().EventRequestSchemaFile(type, Version());
  if (!own_schema.empty() && platform::FindFileIgnoringCase(own_schema) &&
      !Owner().SSL.Validar(Request(signed_event), own_schema, error)) {
    Traits().Raise(std::string(Traits().texts.invalid_event) + error);
  }
}

bool EventService::TratarResposta() {
  EventSource& events = Owner().Events();
  events.SetBatchNumber(idLote);
  EventoRetorno = events.Read(TakeAnswer());
  TakeHead(EventoRetorno);
  if (!Traits().events.answered.Has(cStat)) return false;

  std::vector<bool> concluded(count_);
  for (TRetInfEvento& result : EventoRetorno.retEvento) {
    std::size_t i = 0;
    while (i < count_ && (concluded[i] || !Answers(result, events.At(first_ + i).head))) ++i;
    if (i < count_) {
      concluded[i] = true;
      Conclude(events.At(first_ + i), signed_[i], result);
    } else if (Traits().events.registered.Has(result.cStat)) {
      const std::string key = result.chDFe;
      EventoRetorno = {};
      RaiseForeignAnswer(key);
    }
  }
  return true;
}

void EventService::Conclude(const EventView& event, std::string_view signed_event, TRetInfEvento& result) const {
  const Family& family = Traits();
  event.result = result;
  if (!family.events.registered.Has(result.cStat)) return;

  // The result goes into the proof as the authority sent it, with the signature that it may bear.
  const std::string root = family.Named("procEvento");
  result.XML = fmt::format(R"({0}<{1} versao="{2}" xmlns="{3}"><{4} versao="{2}">{5}</{4}>{6}</{1}>)", kUtf8Declaration,
                           root, VersaoServico, family.uri, family.events.element,
                           ElementContent(signed_event, family.events.element), result.XML);
  event.result.XML = result.XML;
  // Whatever `SalvarEvento` says, the proof is filed with its document: the host may be answered about another event.
  // A file that cannot be written must not turn the registration into a failure, whose answer would hold no proof.
  const std::string key = KeyCharacters(event.head.chDFe);
  try {
    FileEventProofs(Owner(), key, {&result.XML, 1}, Owner().AllDocuments().Find(key),
                    {.document = Owner().ConfiguredVersion().ToString(), .events = VersaoServico});
  } catch (const std::exception& failure) {
    // The answer of an export that tells of one event only must then hand the others' proofs back.
    event.result.filing_failure = result.filing_failure = failure.what();
    Owner().FazerLog(std::string("ERRO: ") + failure.what());
  }

  TArquivosConf& files = Configuracoes().Arquivos;
  if (!files.SalvarEvento) return;
  const std::string folder = files.GetPathEvento(event.head.tpEvento, {event.head.CNPJCPF, std::string(event.IE)});
  const std::string path = platform::JoinPath(folder, fmt::format("{}-{}.xml", KeyCharacters(event.head.Id), root));
  // A copy apart, whose failure the write logs: the proof is filed with its document, or the answer says why not.
  if (SaveProof(Owner(), path, result.XML).empty()) event.result.NomeArquivo = result.NomeArquivo = path;
}

std::string EventService::GerarPrefixoArquivo() { return prefix_; }

void EventService::NameMessages() {
  prefix_ = std::to_string(idLote);
  if (!Traits().events.batch_element.empty()) return;
  // Where each event is a request of its own, the events of one lot would replace each other's messages; and an event
  // sent again, those of the first sending.
  const std::string stem = fmt::format("{}-{}", prefix_, KeyCharacters(Owner().Events().At(first_).head.Id));
  const std::string folder = Configuracoes().Arquivos.PathSalvar();
  prefix_ = stem;
  for (int copy = 2; platform::FileExists(platform::JoinPath(folder, fmt::format("{}-{}.xml", prefix_, ArqEnv)));
       ++copy) {
    prefix_ = fmt::format("{}-{}", stem, copy);
  }
}

std::string EventService::GerarMsgLog() {
  const std::vector<TRetInfEvento>& results = EventoRetorno.retEvento;
  return LogHead() + LogStatus() +
         (results.empty() ? "" : fmt::format("Recebimento: {} \r\n", LogTime(results.front().dhRegEvento)));
}

}  // namespace zarvo::dfe
