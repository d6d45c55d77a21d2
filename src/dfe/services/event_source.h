// A family's batch of events as the engine sees it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dfe/config/ZUZeDFeConfiguracoes.h"
#include "dfe/events/event.h"
#include "dfe/events/event_answer.h"

namespace zarvo::dfe {

/// References into one event.
struct EventView {
  EventHead& head;
  TRetInfEvento& result;
  std::string& nProt;
  std::string& xJust;
  /// The state registration in the detail, which names folders.
  std::string_view IE;
};

class EventSource {
 public:
  virtual ~EventSource() = default;

  virtual std::size_t Count() const = 0;
  virtual EventView At(std::size_t index) const = 0;
  /// Replaces all events by a new one.
  virtual EventView Restart() = 0;
  virtual void SetBatchNumber(std::int64_t idLote) = 0;

  /// An unsigned request that holds this event alone. The event gets its `Id`.
  virtual std::string Write(std::size_t index, TZUZeTipoAmbiente tpAmb, std::string_view version,
                            const TConfiguracoes& settings) = 0;
  /// The batch's own request text, generated when it has none.
  virtual std::string Request() = 0;
  /// Reads an answer, or a processed event, as far as it can be read.
  virtual EventAnswer Read(std::string_view text) const = 0;
};

/// `Batch` is a family's EventBatch, and `Answer` the EventAnswer that goes with it.
template <typename Batch, typename Answer>
class EventsOf final : public EventSource {
 public:
  explicit EventsOf(Batch& batch) : batch_(batch) {}

  std::size_t Count() const override { return batch_.Evento.size(); }

  EventView At(std::size_t index) const override {
    auto& item = batch_.Evento.at(index);
    auto& detail = item.InfEvento.detEvento;
    EventView view{item.InfEvento, item.RetInfEvento, detail.nProt, detail.xJust};
    if constexpr (requires { detail.IE; }) view.IE = detail.IE;
    return view;
  }

  EventView Restart() override {
    batch_.Evento.assign(1, {});
    batch_.XmlEnvio.clear();
    return At(0);
  }

  void SetBatchNumber(std::int64_t idLote) override { batch_.idLote = idLote; }

  std::string Write(std::size_t index, TZUZeTipoAmbiente tpAmb, std::string_view version,
                    const TConfiguracoes& settings) override {
    auto& original = batch_.Evento.at(index).InfEvento;
    Batch alone;
    auto& copy = alone.Evento.emplace_back().InfEvento = original;
    copy.tpAmb = tpAmb;
    alone.Versao = version;
    settings.AjustarOpcoes(alone.Opcoes);
    alone.GerarXml();
    original.Id = copy.Id;
    return std::move(alone.XmlEnvio);
  }

  std::string Request() override {
    if (batch_.XmlEnvio.empty()) batch_.GerarXml();
    return batch_.XmlEnvio;
  }

  EventAnswer Read(std::string_view text) const override {
    Answer answer;
    answer.XmlRetorno = text;
    answer.LerXml();
    return std::move(static_cast<EventAnswer&>(answer));
  }

 private:
  Batch& batch_;
};

}  // namespace zarvo::dfe
