// The XML of an event's head: the `Id` of `infEvento` and its children from `cOrgao` to `nSeqEvento`; and the
// kinds of field that the details share.
#pragma once

#include <cstddef>
#include <string_view>

#include "dfe/events/event.h"
#include "dfe/xml/binder.h"

namespace zarvo::dfe {

/// Where the families and their layouts differ in writing.
struct EventHeadRules {
  /// The least width of the sequence number in the `Id`.
  std::size_t sequence_digits = 2;
  /// Whether `dhEvento` carries its UTC offset.
  bool with_offset = true;
  /// The keys of series 910 to 969 may hold a person's CPF behind three zeros. An author given in that form is
  /// written as `CPF`; any other number of fourteen digits stays a CNPJ.
  bool issuer_may_be_person = false;
};

/// `x` stands on `infEvento`. Writing computes the `Id` and leaves it in `head`.
void BindEventHead(xml::Binder& x, EventHead& head, const EventFamily& family, const EventHeadRules& rules = {});

/// Fourteen characters are a CNPJ, and any other count a CPF; unlike Binder::CNPJCPF, this fills in no zeros. `number`
/// is without punctuation.
void WriteCNPJorCPF(xml::Binder& x, std::string_view cnpj_id, std::string_view cpf_id, std::string_view number);

/// A date-time with the UTC offset of `UF`. An optional one without a date is not written.
void BindMoment(xml::Binder& x, std::string_view id, std::string_view tag, DateTime& moment, std::string_view UF,
                FieldSize size, Occurrence occurrence, std::string_view description = {});

}  // namespace zarvo::dfe
