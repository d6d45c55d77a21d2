// Notes of layout 4.00 that the published schema accepts once they have a `Signature`. All are issued by a company in
// São Paulo, in the homologation environment, on 10 March 2026 at 14:30 (the time of test::FakeClock), with a fixed
// numeric code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::test {

inline constexpr std::string_view kSampleIssuerCNPJ = "11222333000181";
/// A valid access key of another NF-e.
inline constexpr std::string_view kSampleReferencedKey = "35260211222333000181550010000001231123456788";

/// Ten units at 10.00, with 18 % of ICMS and without PIS and COFINS.
nfe::TDetCollectionItem SampleItem(int number);

// One item, paid in cash, with totals that add up.

nfe::TNFe MinimalNFe();
/// To an unnamed consumer, and still without its QR code.
nfe::TNFe MinimalNFCe();

// Between them the following fill every group. They show the layout only: their amounts do not add up.

/// Every field of the ICMS, each with another value, but no situation and nothing that shares the tax between states.
nfe::TICMS FilledICMS();

/// Everything outside the items: references, places, transport, billing, payments, remarks, cane and a transit permit.
nfe::TNFe NFeWithEveryHeaderGroup();
/// An item for each ICMS group of the normal regime, and each form of IPI, PIS and COFINS.
nfe::TNFe NFeWithEveryTaxGroup();
/// An item for each group of the Simples Nacional.
nfe::TNFe SimplesNFe();
/// For a buyer abroad: imported and exported goods, a vehicle, a medicine, a weapon, fuels, paper and a pesticide.
nfe::TNFe NFeWithSpecialGoods();
nfe::TNFe ServiceNFe();
/// An item for each group of the IS and the IBS/CBS, and their totals.
nfe::TNFe TaxReformNFe();
/// With a named consumer, a card payment and a QR code.
nfe::TNFe FullNFCe();

struct SampleNote {
  std::string name;
  nfe::TNFe note;
};

/// All of the above, and a debit and a credit note.
std::vector<SampleNote> SampleNotes();

/// Writes with the default options.
std::string XmlOf(nfe::TNFe note);
nfe::TNFe NoteOf(std::string_view xml);

}  // namespace zarvo::test
