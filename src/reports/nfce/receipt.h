// The two receipts of an NFC-e, and the texts and bands that they share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/nfce/ZUZeNFeDANFCeFortes.h"

namespace zarvo::reports::nfce {

inline constexpr Font kPlain = Arial(9);
inline constexpr Font kBold = kPlain.Bold();
inline constexpr Font kSmall = Arial(8);
inline constexpr double kQrCodeSide = 137;
inline constexpr std::string_view kDefaultCredit = "Projeto ZUZe";

/// A note, and the printer whose settings shape its receipt.
struct Receipt {
  const TZUZeNFeDANFCeFortes& printer;
  const nfe::TNFe& note;

  bool InHomologation() const { return note.Ide.tpAmb == taHomologacao; }
  bool InContingency() const { return note.Ide.tpEmis != teNormal; }
  bool NamesConsumer() const { return !note.Dest.idEstrangeiro.empty() || !note.Dest.CNPJCPF.empty(); }
  /// The authority has denied the note's use: its protocol is that of the denial.
  bool Denied() const;
  /// The authority has answered, and neither authorised nor denied the note.
  bool Rejected() const;
  /// How the protocol is called, and its moment: of the authorisation, or of the denial.
  std::string ProtocolCaption() const;
  std::string ProtocolMomentCaption() const;
  /// Says that the note was denied, or why it was not authorised; empty for any other.
  std::string VerdictNotice() const;

  std::string Key() const;
  std::string Number() const;
  std::string Series() const;
  std::string IssuerAddress() const;
  /// The receipts differ in what they call a foreigner's document.
  std::string ConsumerDocument(std::string_view foreign_caption) const;
  std::string ConsumerAddress() const;
  /// The note's own, or else what the component makes.
  std::string QrText() const;
  std::string ConsultationAddress() const;
  /// A free text with real line breaks in place of the configured character.
  std::string WithLineBreaks(std::string_view text) const;

  /// The key, or in its place a warning in red: for a note never sent, and for one that the authority refused.
  Block KeyLine(bool never_sent) const;
  /// Who made the program, at the right; `indent` blanks follow the default text.
  Block CreditLine(std::size_t indent) const;
};

void AddSale(Flow& flow, const Receipt& receipt, bool with_items);
void AddCancellation(Flow& flow, const Receipt& receipt);

std::string Timestamp(DateTime time);
/// The parts that are not blank, trimmed.
std::string JoinFilled(const std::vector<std::string>& parts, std::string_view separator);

/// A band within side margins of so many millimetres.
Block Inset(double millimetres, const Block& band);
/// A centred, wrapping text that takes no room when it is blank.
Block Centered(const std::string& text, const Font& font);
/// A centred text with a web address, which shrinks rather than breaks while it can.
Block AddressLine(const std::string& text, const Font& font, double width);

}  // namespace zarvo::reports::nfce
