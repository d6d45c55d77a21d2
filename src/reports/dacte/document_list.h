// The documents that travel with the cargo, as the DACTE lists them: two to a record.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "reports/dacte/texts.h"

namespace zarvo::reports::dacte {

struct DocumentEntry {
  std::string type;            ///< Empty for an unused half of a record.
  std::string identification;  ///< The issuer's number, or an access key.
  std::string document;        ///< Series and number; empty beside a key.
};

using DocumentRecord = std::array<DocumentEntry, 2>;
using DocumentRecords = std::span<const DocumentRecord>;

/// What the two sizes of the form do differently.
struct ListStyle {
  bool record_per_list;  ///< Each kind of document starts at the left.
  const char* declaration_caption;
  std::size_t description_length;
};

inline constexpr ListStyle kA4List{true, "N. Doc.: ", 25};
inline constexpr ListStyle kA5List{false, "Declaração Doc.: ", 20};

/// Invoices, other documents, then those of previous carriers.
std::vector<DocumentRecord> Itens(const TCTe& cte, const ListStyle& style);

/// Removes up to `most` records from the front of `records`, and gives them.
DocumentRecords TakeRecords(DocumentRecords& records, std::size_t most);

/// The nine digits of a document's number, within its access key.
std::string NumberInKey(std::string_view key);

struct ListTitles {
  std::string identification = "CNPJ/CPF EMITENTE";
  std::string document = "SÉRIE/NRO. DOCUMENTO";
};

/// The titles that suit the kinds of document that the CT-e has.
ListTitles TitlesOf(const TCTe& cte);

}  // namespace zarvo::reports::dacte
