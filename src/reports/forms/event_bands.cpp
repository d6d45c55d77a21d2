/*
 * Builds the bands of an event report: its title, the document concerned, a party, the event with
 * the authority's answer, and free text. All but the title go through `EventSection`, which puts
 * the same gap and grey heading over their rows. Ruled cells come from the one shared form, so the
 * bands look alike. Nothing is kept between calls, and a caller can stack the bands as it needs.
 */
#include "reports/forms/event_bands.h"

#include <utility>

#include "base/text.h"
#include "dfe/validation/access_key.h"

namespace zarvo::reports {
namespace {

// A reference, so a change to the shared event form reaches these bands too.
constexpr const RuledForm& kForm = kEventForm;

}  // namespace

std::string OtherEventTitle(std::string_view description) {
  return description.empty() ? "EVENTO" : UpperCase(description);
}

Block TitleBand(std::string title, std::string nature, std::string advice) {
  return Column({Label(std::move(title), Arial(16).Bold(), kCenter), Space(5),
                 Label(std::move(nature), Arial(11), kCenter), Space(2), Label(std::move(advice), Arial(11), kCenter)})
      .Padded(8)
      .Framed();
}

Block EventSection(std::string heading, Blocks rows) {
  // The gap belongs to the section itself, so callers need not add one between bands.
  return Column({Space(8), kForm.Heading(std::move(heading)).Filled(kLightGrey), Column(std::move(rows))});
}

Block EventDocumentBand(std::string heading, const EventDocument& document) {
  // The three fixed cells take 190 of the column's 340, which leaves 150 for the moment of
  // emission.
  const Block identification = Row({kForm.Cell("MODELO", document.model, kCenter).Width(52),
                                    kForm.Cell("SÉRIE", std::to_string(document.series), kCenter).Width(48),
                                    kForm.Cell("NÚMERO", DocumentNumberText(document.number), kCenter).Width(90),
                                    kForm.Cell("DATA E HORA DE EMISSÃO", MomentText(document.emission), kCenter)});
  const Block key = kForm.Cell("Chave de acesso", FormatarChaveAcesso(document.key), kCenter);
  // The bars encode the key as it is stored; only the cell beside them shows it formatted for
  // reading.
  const Block barcode = Layers({Space(), Barcode(document.key, 44, document.symbology)}).Padded(4, 8).Framed();
  return EventSection(std::move(heading), {Row({Column({identification, key}).Width(340), barcode})});
}

Block EventPartyBand(std::string heading, std::string number_caption, const EventParty& party, const Block& backdrop) {
  // The same in all three rows, so that the vertical rules meet.
  constexpr double kLastColumn = 170;
  const Block cells = Column({
      Row({kForm.Cell("NOME / RAZÃO SOCIAL", party.name),
           kForm.Cell(std::move(number_caption), party.number).Width(kLastColumn)}),
      Row({kForm.Cell("ENDEREÇO", party.street), kForm.Cell("BAIRRO", party.district).Width(190),
           kForm.Cell("CEP", party.CEP).Width(kLastColumn)}),
      Row({kForm.Cell("MUNICÍPIO", party.town), kForm.Cell("FONE / FAX", party.phone).Width(190),
           kForm.Cell("INSCRIÇÃO ESTADUAL", party.registration).Width(kLastColumn)}),
  });
  // The backdrop goes first to lie behind the cells.
  return EventSection(std::move(heading), {Layers({backdrop, cells})});
}

Block EventBand(std::string heading, const EventHead& event, std::string description, const TRetInfEvento& answer,
                std::string protocol_caption) {
  constexpr double kFirstColumn = 70;
  constexpr double kLastColumn = 240;
  // An event that the authority has not registered yet has no such moment.
  const std::string registered = answer.dhRegEvento.IsZero() ? "" : MomentText(answer.dhRegEvento);
  // Number and moment share one cell. Without a moment, the number is followed by just the space.
  const std::string protocol = answer.nProt + ' ' + registered;
  return EventSection(
      std::move(heading),
      {Row({kForm.Cell("ORGÃO", std::to_string(event.Orgao())).Width(kFirstColumn),
            kForm.Cell("AMBIENTE", EnvironmentText(event.tpAmb)),
            kForm.Cell("DATA E HORA DE EMISSÃO DO EVENTO", MomentText(event.dhEvento)).Width(kLastColumn)}),
       Row({kForm.Cell("EVENTO", event.TipoEvento()).Width(kFirstColumn),
            kForm.Cell("DESCRIÇÃO DO EVENTO", std::move(description)),
            kForm.Cell("SEQUÊNCIA DO EVENTO", std::to_string(event.nSeqEvento)).Width(kLastColumn)}),
       Row({kForm.Cell("STATUS", StatusText(answer.cStat, answer.xMotivo)),
            kForm.Cell(std::move(protocol_caption), protocol).Width(kLastColumn)})});
}

Block EventDetailsBand(std::string heading, const std::vector<std::string>& lines, TZUZeTipoAmbiente environment) {
  // The notice takes part only in the homologation environment, above the text.
  const Block details =
      Column({Notice(kHomologationNotice).If(environment == taHomologacao), Label(Join(lines, "\n"), Courier(11))});
  // Few lines still get a box 70 high, and more lines make it grow.
  return EventSection(std::move(heading), {details.Padded(4, 6).LeastHeight(70).Framed()});
}

}  // namespace zarvo::reports
