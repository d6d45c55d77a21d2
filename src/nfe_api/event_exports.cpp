// Cancelling and correcting a note, and registering its other events.
#include <fmt/core.h>

#include "base/list_index.h"
#include "dfe/services/event_proofs.h"
#include "nfe_api/host_codes.h"
#include "nfe_api/library.h"

namespace zarvo::nfe_api {
namespace {

// Names that hosts pass in tipo, looked up by EventNamed. They repeat the enumerator's spelling
// with one exception: teCCe is listed as "CCe", so "teCCe" does not match it. Renaming an entry
// changes what callers have to send.
constexpr auto kEventNames =
    Codes<TdfeTpEvento>("TdfeTpEvento", {{teCCe, "CCe"},
                                         {teCancelamento, "teCancelamento"},
                                         {teManifDestConfirmacao, "teManifDestConfirmacao"},
                                         {teManifDestCiencia, "teManifDestCiencia"},
                                         {teManifDestDesconhecimento, "teManifDestDesconhecimento"},
                                         {teManifDestOperNaoRealizada, "teManifDestOperNaoRealizada"},
                                         {teEncerramento, "teEncerramento"},
                                         {teEPEC, "teEPEC"},
                                         {teInclusaoCondutor, "teInclusaoCondutor"},
                                         {teMultiModal, "teMultiModal"},
                                         {teRegistroPassagem, "teRegistroPassagem"},
                                         {teRegistroPassagemBRId, "teRegistroPassagemBRId"},
                                         {teEPECNFe, "teEPECNFe"},
                                         {teRegistroCTe, "teRegistroCTe"},
                                         {teRegistroPassagemNFeCancelado, "teRegistroPassagemNFeCancelado"},
                                         {teRegistroPassagemNFeRFID, "teRegistroPassagemNFeRFID"},
                                         {teCTeCancelado, "teCTeCancelado"},
                                         {teMDFeCancelado, "teMDFeCancelado"},
                                         {teVistoriaSuframa, "teVistoriaSuframa"},
                                         {tePedProrrog1, "tePedProrrog1"},
                                         {tePedProrrog2, "tePedProrrog2"},
                                         {teCanPedProrrog1, "teCanPedProrrog1"},
                                         {teCanPedProrrog2, "teCanPedProrrog2"},
                                         {teEventoFiscoPP1, "teEventoFiscoPP1"},
                                         {teEventoFiscoPP2, "teEventoFiscoPP2"},
                                         {teEventoFiscoCPP1, "teEventoFiscoCPP1"},
                                         {teEventoFiscoCPP2, "teEventoFiscoCPP2"},
                                         {teRegistroPassagemNFe, "teRegistroPassagemNFe"},
                                         {teConfInternalizacao, "teConfInternalizacao"},
                                         {teCTeAutorizado, "teCTeAutorizado"},
                                         {teMDFeAutorizado, "teMDFeAutorizado"}});

// A name outside the table raises an exception instead of falling back to some default event,
// since a wrong type would send a different event about the note.
TdfeTpEvento EventNamed(std::string_view name) {
  const std::optional<TdfeTpEvento> type = Decode(name, kEventNames);
  if (!type) throw EConvertError(fmt::format("Tipo de evento desconhecido: \"{}\".", name));
  return *type;
}

/// Makes a new event the only one of the component's batch.
TInfEvento& BeginEvent(TZUZeNFe& component, TdfeTpEvento type, const char* chave, const char* CNPJ,
                       const char* dhEvento) {
  // The call to front() relies on Restart leaving an event in the batch. The returned reference
  // points into the component's own list, so it must not be used after another Restart.
  component.Events().Restart();
  TInfEvento& event = component.EventoNFe.Evento.front().InfEvento;
  event.tpEvento = type;
  event.chDFe = Text(chave);
  event.CNPJCPF = Text(CNPJ);
  event.dhEvento = Moment(dhEvento, "dhEvento");
  return event;
}

// Says whether the answer text has a place for nProt. The cancellation and the general event use
// kAnswered, the correction letter kLeftOut.
enum class Protocol { kLeftOut, kAnswered };

/// An event that is rejected inside a processed batch is "OK" too: its own status tells.
std::string SendEvent(TZUZeNFe& component, int batch, Protocol protocol) {
  component.EnviarEvento(batch);
  const EventService& service = component.WebServices.EnvEvento;
  // Index 0 is enough because BeginEvent puts a single event in the batch.
  const TRetInfEvento& result = ItemAt(service.EventoRetorno.retEvento, 0);
  // With kAnswered the text has the order OK|cStat|xMotivo|cStat|reason|nProt|XML, the first
  // status being the batch's and the second the event's. With kLeftOut the number goes together
  // with its bar, so the XML moves from seventh to sixth place. An empty nProt under kAnswered
  // keeps its bar, and the later place does not shift.
  return fmt::format("OK|{}|{}|{}|{}|{}{}", service.cStat, service.xMotivo, result.cStat, EventReason(result),
                     protocol == Protocol::kAnswered ? result.nProt + "|" : "", result.XML);
}

}  // namespace
}  // namespace zarvo::nfe_api

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

// The last parameter is unused but remains part of the exported signature, so callers must still
// pass it. The event goes out as batch 1, and nProt is the protocol number supplied by the caller.
ZarvoText ZARVO_CALL CancelarNFe(const char* chave, const char* CNPJ, const char* dhEvento, const char* xJust,
                                 const char* nProt, int32_t /*ignored6*/) {
  // The work sits in a lambda so that TextExport runs it, and an exception from a conversion or
  // from sending arises inside that call. The captures are references, which is fine because the
  // lambda is used before this function returns.
  const auto send = [&] {
    TZUZeNFe& component = TheLibrary().WithoutNotes();
    TInfEvento& event = BeginEvent(component, teCancelamento, chave, CNPJ, dhEvento);
    event.detEvento.xJust = Text(xJust);
    event.detEvento.nProt = Text(nProt);
    return SendEvent(component, 1, Protocol::kAnswered);
  };
  return TextExport(send, "ER|");
}

// Differs from the other two exports in three ways: it loads the note's XML, it sets nSeqEvento
// from the caller's text, and its answer has no protocol number. It sends batch 0 where they send
// batch 1.
ZarvoText ZARVO_CALL CartaCorrecao(const char* xml, const char* chave, const char* CNPJ, const char* nSeqEvento,
                                   const char* dhEvento, const char* xCorrecao) {
  const auto send = [&] {
    TZUZeNFe& component = TheLibrary().WithoutNotes();
    // The note is loaded after WithoutNotes has handed over the component; the other way round,
    // the call would come too late to prepare it.
    component.NotasFiscais.LoadFromString(Xml(xml));
    TInfEvento& event = BeginEvent(component, teCCe, chave, CNPJ, dhEvento);
    event.nSeqEvento = Number(nSeqEvento, "nSeqEvento");
    event.detEvento.xCorrecao = Text(xCorrecao);
    return SendEvent(component, 0, Protocol::kLeftOut);
  };
  return TextExport(send, "ER|");
}

// General form for the types in kEventNames. It fills xJust, nProt and cOrgao whatever the type
// is, and leaves xCorrecao and nSeqEvento alone, so a correction letter needs CartaCorrecao to
// carry its text.
ZarvoText ZARVO_CALL EventoNFe(const char* chave, const char* CNPJ, const char* dhEvento, const char* xJust,
                               const char* nProt, const char* tipo, const char* cOrgao) {
  const auto send = [&] {
    TZUZeNFe& component = TheLibrary().WithoutNotes();
    // EventNamed is evaluated before BeginEvent starts, so an unknown tipo throws while the
    // component's previous batch is still untouched.
    TInfEvento& event = BeginEvent(component, EventNamed(Text(tipo)), chave, CNPJ, dhEvento);
    event.detEvento.xJust = Text(xJust);
    event.detEvento.nProt = Text(nProt);
    // Of the three exports, this is the one that takes the agency code from the caller; the others
    // do not set cOrgao here.
    event.cOrgao = Number(cOrgao, "cOrgao");
    return SendEvent(component, 1, Protocol::kAnswered);
  };
  return TextExport(send, "ER|");
}

}  // extern "C"
