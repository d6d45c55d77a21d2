// The bands, and the pieces of bands, that both sizes of the DACTE have.
#pragma once

#include <string>
#include <vector>

#include "reports/dacte/document_list.h"
#include "reports/dacte/texts.h"
#include "reports/forms/common_bands.h"
#include "reports/forms/printed_text.h"

namespace zarvo::reports::dacte {

inline constexpr RuledForm kForm;
/// For lists and running text.
inline constexpr RuledForm kListForm{.value = Arial(8.5)};

/// The free text of a CT-e, broken where its markers and `line_break` ask.
Block Remarks(const std::vector<std::string>& lines, std::string_view line_break);

// The header

inline constexpr const char* kSubtitle = "Documento Auxiliar do Conhecimento de Transporte Eletrônico";

/// "DACTE", beside the modal.
Block TitleRow(std::string title, std::string subtitle, TModal modal);
/// Model, series, number, sheet, emission and the recipient's SUFRAMA number.
Block IdentificationRow(const TCTe& cte, std::string series, std::string sheet);
/// A framed Code 128.
Block BarcodeCell(std::string_view digits);
Block KeyCell(const TCTe& cte);
/// Under `caption` while the CT-e is undecided. A `replacement` that is not empty stands for the protocol.
Block ProtocolCell(const TCTe& cte, std::string caption, const std::string& replacement);
/// The kinds of CT-e and of service.
Block KindCells(const TIde& ide);

// The body

/// Origin and destination.
Block RouteCells(const TIde& ide);
/// Half a row. An absent party leaves its captions.
Block PartyBox(std::string title, Party party, std::string country_caption);
/// A whole row.
Block TakerBox(Party taker);

/// Product, characteristics and value of the cargo.
Block CargoRow(const TInfCarga& cargo);
/// Five columns, of which that of the volumes takes `volumes_share`.
Block QuantityCells(const Quantities& quantities, double volumes_share);
Block InsuranceCells(std::span<const TSegCollectionItem> insurances);

Block Complemento(const TCTe& cte);
/// The components and totals of the price.
Block ValorPrestacao(const TCTe& cte);
Block IcmsRow(const TCTe& cte);

/// Two framed groups side by side.
Block DocumentTable(DocumentRecords records, const ListTitles& titles);

}  // namespace zarvo::reports::dacte
