/*
 * Flattens the documents of a CT-e, which lie in several lists of different types, into records of
 * two entries, and chooses the titles printed over them. Itens runs a ListBuilder, whose Build
 * visits the lists in printing order and sends each through AddList, where the entries are paired.
 * The layout then cuts the result into portions with TakeRecords. TitlesOf looks at the CT-e and
 * not at the records, so a change in what Build lists may call for a change there too.
 */
#include "reports/dacte/document_list.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/formatting.h"

namespace zarvo::reports::dacte {
namespace {

using Kind = TcteTipoDocumentoAnterior;
// Printed names for the paper documents of previous carriers. A kind added to the enumeration
// needs a pair here to have a text.
constexpr auto kPreviousKindText = Codes<Kind>("TcteTipoDocumentoAnterior", {{daCTRC, "CTRC"},
                                                                             {daCTAC, "CTAC"},
                                                                             {daACT, "ACT"},
                                                                             {daNF7, "NF M7"},
                                                                             {daNF27, "NF M27"},
                                                                             {daCAN, "CAN"},
                                                                             {daCTMC, "CTMC"},
                                                                             {daATRE, "ATRE"},
                                                                             {daDTA, "DTA"},
                                                                             {daCAI, "CAI"},
                                                                             {daCCPI, "CCPI"},
                                                                             {daCA, "CA"},
                                                                             {daTIF, "TIF"},
                                                                             {daBL, "BL"},
                                                                             {daOutros, "Outros"}});

// Puts the number taken from the key beside the kind, as in "NF-E 000001234". The document stays
// empty, which is how the bands know to give the key the rest of the line.
DocumentEntry Keyed(const std::string& kind, std::string_view key) {
  return {kind + ' ' + NumberInKey(key), FormatarChaveAcesso(key)};
}

// Serves for one list. `at_left_` and `records_` go together: while `at_left_` is true the next
// entry opens a record, and while it is false the last record has its right half free.
class ListBuilder {
 public:
  ListBuilder(const TCTe& cte, const ListStyle& style)
      : cte_(cte), style_(style), sender_(FormatarCNPJouCPF(cte.rem.CNPJCPF)) {}

  // Moves the records out of the builder, hence the && that restricts the call to a builder about
  // to go.
  std::vector<DocumentRecord> Build() && {
    const TInfDoc& carried = cte_.infCTeNorm.infDoc;
    AddList(carried.infNF, [&](const TInfNFCollectionItem& invoice) {
      return DocumentEntry{"NF", sender_, invoice.serie + '-' + invoice.nDoc};
    });
    // A simplified CT-e keeps its invoices under each leg. Every leg is a list of its own, so with
    // `record_per_list` each one starts at the left.
    if (IsSimplified(cte_)) {
      for (const TdetCollectionItem& leg : cte_.det) AddInvoices(leg.infNFe);
    } else {
      AddInvoices(carried.infNFe);
    }
    AddList(carried.infOutros, [&](const TInfOutrosCollectionItem& other) { return EntryOf(other); });
    for (const TEmiDocAntCollectionItem& carrier : cte_.infCTeNorm.docAnt.emiDocAnt) AddPrevious(carrier);
    return std::move(records_);
  }

 private:
  // Lists of three and two entries give (a, b), (c, -), (d, e) with `record_per_list`, and (a, b),
  // (c, d), (e, -) without it. An empty list adds no record.
  void AddList(const auto& items, const auto& entry_of) {
    if (style_.record_per_list) at_left_ = true;
    for (const auto& item : items) {
      (at_left_ ? records_.emplace_back().front() : records_.back().back()) = entry_of(item);
      // Must come after the entry is made, because EntryOf reads `at_left_` for the half that it
      // is filling.
      at_left_ = !at_left_;
    }
  }

  void AddInvoices(const std::vector<TInfNFeCollectionItem>& invoices) {
    AddList(invoices, [](const TInfNFeCollectionItem& invoice) { return Keyed("NF-E", invoice.chave); });
  }

  // Goes through the groups twice, so that all the paper documents of a carrier come before its
  // electronic ones.
  void AddPrevious(const TEmiDocAntCollectionItem& carrier) {
    for (const TIdDocAntCollectionItem& group : carrier.idDocAnt) {
      AddList(group.idDocAntPap, [&](const TIdDocAntPapCollectionItem& paper) {
        return DocumentEntry{ToCode(kPreviousKindText)(paper.tpDoc), FormatarCNPJouCPF(carrier.CNPJCPF),
                             paper.serie + '-' + paper.nDoc};
      });
    }
    for (const TIdDocAntCollectionItem& group : carrier.idDocAnt) {
      AddList(group.idDocAntEle, [&](const TIdDocAntEleCollectionItem& other) {
        // The key moved to another field with kLayout300, so the version decides which one is
        // read.
        return DocumentEntry{"CT-E", FormatarChaveAcesso(cte_.infCTe.versao >= kLayout300 ? other.chCTe : other.chave)};
      });
    }
  }

  DocumentEntry EntryOf(const TInfOutrosCollectionItem& other) const {
    // For an NFC-e the description holds the access key. Trimming it matters there, since
    // NumberInKey counts from the first character.
    const std::string description = Trim(other.descOutros);
    switch (other.tpDoc) {
      case tdDeclaracao: return {"DECLAR", sender_, style_.declaration_caption + other.nDoc};
      case tdDutoviario: return {"DUTO", sender_, "Dutoviário Doc.: " + other.nDoc};
      case tdCFeSAT: return {"CF-e SAT", sender_, "CF-e SAT.: " + other.nDoc};
      case tdNFCe: return Keyed(at_left_ ? "NFC-e" : "NFC-E", description);
      default: return {"Outros", sender_, Left(description, style_.description_length) + " Doc.: " + other.nDoc};
    }
  }

  // Held by reference, so the CT-e must outlive the builder.
  const TCTe& cte_;
  ListStyle style_;
  std::string sender_;
  std::vector<DocumentRecord> records_;
  bool at_left_ = true;
};

}  // namespace

std::vector<DocumentRecord> Itens(const TCTe& cte, const ListStyle& style) { return ListBuilder(cte, style).Build(); }

// Advances the caller's span, so repeated calls walk the list: 12 records taken 5 at a time come
// as 5, 5, 2 and then none. Both spans point into the caller's records, which must stay alive and
// unmoved.
DocumentRecords TakeRecords(DocumentRecords& records, std::size_t most) {
  const DocumentRecords taken = records.first(std::min(most, records.size()));
  records = records.subspan(taken.size());
  return taken;
}

// Twenty-five digits precede the number in a key: 2 for the state, 4 for year and month, 14 for
// the issuer, 2 for the model and 3 for the series.
std::string NumberInKey(std::string_view key) { return Mid(key, 25, 9); }

ListTitles TitlesOf(const TCTe& cte) {
  const TInfCTeNorm& norm = cte.infCTeNorm;
  // Tested first, so one document of another kind settles the titles even when there are invoices
  // with keys.
  if (!norm.infDoc.infOutros.empty()) return {.document = ""};
  if (IsSimplified(cte)) {
    // The first leg speaks for all of them. The test for an empty `det` has to come before
    // front().
    const bool keyed = !cte.det.empty() && !(cte.det.front().infNFe.empty() && cte.det.front().infdocAnt.empty());
    return keyed ? ListTitles{"CHAVE DA NF-e", ""} : ListTitles{};
  }
  return norm.infDoc.infNFe.empty() && norm.docAnt.emiDocAnt.empty() ? ListTitles{} : ListTitles{"CHAVE DO DF-e", ""};
}

}  // namespace zarvo::reports::dacte
