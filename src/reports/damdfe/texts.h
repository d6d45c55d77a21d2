// What a printed MDF-e says about its manifest, apart from where it says it: any printer of the DAMDFE may use these.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mdfe/ZUZeMDFe.Classes.h"
#include "mdfe/ZUZeMDFeDAMDFeClass.h"

namespace zarvo::reports::damdfe {

using namespace mdfe;

/// The digits of the access key.
std::string KeyOf(const TMDFe& manifest);

/// Address, registrations, telephone, and the printer's site and e-mail.
std::vector<std::string> IssuerLines(const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer);

/// "MODAL RODOVIÁRIO DE CARGA" ...
std::string ModalTitle(TModalMDFe modal);
/// "1.234,5000"
std::string WeightText(const Ttot& total);

/// The protocol, or the printer's text in its place. Empty while a manifest in contingency awaits its authorisation.
std::string ProtocolText(const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer);
/// Printed, light on dark, in the place of the protocol while there is none.
std::string ContingencyNotice(const TMDFe& manifest);
bool AwaitsAuthorisation(const TMDFe& manifest);

// The road

/// The tractor unit, then its trailers, each with its state.
std::vector<std::string> PlateLines(const Trodo& road);
/// A line a vehicle, as `PlateLines`: the owner's number, or else the carrier's.
std::vector<std::string> RntrcLines(const TMDFe& manifest);
/// Those of layout 1.00, or else of 3.00.
const std::vector<TdispCollectionItem>& TollVouchers(const Trodo& road);
/// "Responsável pelo Seguro - EMITENTE"; the caption alone without insurance.
std::string InsuranceCaption(const TMDFe& manifest);

// The documents

/// One document of the list: what it is, and its key or its issuer, series and number.
struct DocumentEntry {
  std::string type;
  std::string identification;
};
/// CT-e, paper CT, NF-e, paper NF, then MDF-e, each in the order of the manifest.
std::vector<DocumentEntry> DocumentsOf(const TinfMunDescargaCollectionItem& town, const TMDFe& manifest);
/// The entry as one text, its type padded to 14 characters.
std::string EntryText(const DocumentEntry& entry);
/// Entries dealt alternately to the left and the right; a line is a pair whose right side may be empty.
std::vector<std::pair<DocumentEntry, DocumentEntry>> SideBySide(const std::vector<DocumentEntry>& entries);

// The authority's word

/// Two warnings for the foot of the first page: the first about the environment or a manifest never sent, the second
/// about what became of it. Either may be empty.
std::pair<std::string, std::string> Notices(const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer);

/// The free text, broken into lines where its markers and the printer's line-break character ask.
std::string RemarksText(const TMDFe& manifest, const TZUZeMDFeDAMDFeClass& printer);

}  // namespace zarvo::reports::damdfe
