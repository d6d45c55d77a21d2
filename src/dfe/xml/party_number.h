// The field that is a CPF or a CNPJ by its length, as the tree writer and the text generator both write it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfe/xml/ZUZeXmlWriter.h"

namespace zarvo::dfe {

struct FieldAlert {
  std::string id;
  std::string_view tag;
  std::string_view description;
};

struct PartyNumber {
  /// `number` is without punctuation.
  PartyNumber(std::string_view cnpj_id, std::string_view cpf_id, std::string number, Occurrence occurrence,
              bool zero_fill);

  FieldRow row;
  std::string text;
  /// Each says that the content is invalid.
  std::vector<FieldAlert> alerts;
};

}  // namespace zarvo::dfe
