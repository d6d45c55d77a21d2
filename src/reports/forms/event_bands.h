// The bands of a report on an event, of a CT-e or of an MDF-e. Each keeps a gap above itself, but for the title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfe/events/event.h"
#include "dfe/validation/formatting.h"
#include "reports/forms/common_bands.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports {

/// These reports have room to spare.
inline constexpr RuledForm kEventForm{
    .caption = Arial(8), .value = Arial(11).Bold(), .heading = Arial(11).Bold(), .padding = {4, 3, 4, 3}};

/// For an event without a title of its own: its description in capitals, or "EVENTO".
std::string OtherEventTitle(std::string_view description);

/// Three centred lines: what the report is, that it has no fiscal value, and where to verify it.
Block TitleBand(std::string title, std::string nature, std::string advice);

/// `rows` under their heading.
Block EventSection(std::string heading, Blocks rows);

/// The document that an event belongs to.
struct EventDocument {
  std::string model;
  int series = 0;
  int number = 0;
  DateTime emission;
  std::string key;  ///< Its digits.
  Symbology symbology = Symbology::kCode128;
};
Block EventDocumentBand(std::string heading, const EventDocument& document);

/// A party as it is printed.
struct EventParty {
  std::string name, number, registration, street, district, CEP, town, phone;

  /// From any family's fields.
  static EventParty Of(std::string_view xNome, std::string_view CNPJCPF, std::string_view IE, std::string_view fone,
                       const auto& address) {
    return {std::string(xNome), FormatarCNPJouCPF(CNPJCPF), std::string(IE),   StreetText(address),
            address.xBairro,    FormatarCEP(address.CEP),   TownText(address), FormatarFone(fone)};
  }
};
/// `backdrop` lies behind the cells.
Block EventPartyBand(std::string heading, std::string number_caption, const EventParty& party,
                     const Block& backdrop = {});

/// The event as it was sent, and the authority's answer.
Block EventBand(std::string heading, const EventHead& event, std::string description, const TRetInfEvento& answer,
                std::string protocol_caption);

/// `lines` in a fixed pitch, so that their padded labels line up; in homologation, with the warning.
Block EventDetailsBand(std::string heading, const std::vector<std::string>& lines, TZUZeTipoAmbiente environment);

}  // namespace zarvo::reports
