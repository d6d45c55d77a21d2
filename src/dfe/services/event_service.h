// Signs, validates and registers the component's events. Each event gets its result and, when it was registered, its
// processed text, which joins the signed event and the authority's answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/events/event_answer.h"
#include "dfe/services/event_source.h"
#include "dfe/services/service.h"

namespace zarvo::dfe {

class EventService : public Service {
 public:
  explicit EventService(Component& owner);
  /// A request holds the events that follow each other to the same authority, or one event where the family sends
  /// no batch; a family that sends one event a request stops at the first refusal.
  bool Executar() override;
  void Clear() override;

  std::int64_t idLote = 0;
  /// The last answer's head, and the results of all the requests of this call.
  EventAnswer EventoRetorno;

 protected:
  void Describe(Call& call) override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarPrefixoArquivo() override;
  std::string GerarMsgLog() override;

 private:
  /// Puts in what the event says of where it goes.
  void DescribeEvent(Call& call, const EventHead& event) const;
  /// How many of the events from `first`, which go where it goes, one request takes.
  std::size_t RequestFrom(std::size_t first) const;
  /// The request that holds these signed events.
  std::string Request(std::string_view events) const;
  void Validate(std::size_t index, const std::string& signed_event) const;
  void Conclude(const EventView& event, std::string_view signed_event, TRetInfEvento& result) const;
  /// Chooses the names of this request's saved messages, which no earlier ones have.
  void NameMessages();

  // The events of the present request, and their signed texts.
  std::size_t first_ = 0;
  std::size_t count_ = 0;
  std::vector<std::string> signed_;
  std::string prefix_;
};

}  // namespace zarvo::dfe
