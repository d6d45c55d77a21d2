// The parts that official forms are made of: captioned cells, section headings and ruled tables.
//
//   constexpr RuledForm kForm;
//   Column({kForm.Heading("EMITENTE"),
//           Row({kForm.Cell("NOME", emit.xNome).Share(3), kForm.Cell("UF", uf, kCenter).Width(30)})})
#pragma once

#include <string>
#include <vector>

#include "reports/engine/content.h"

namespace zarvo::reports {

struct TableColumn {
  std::string title;
  double share = 1;
  Align align = kLeft;
};

/// A text for each column.
using TableRow = std::vector<std::string>;

/// A row for each item.
std::vector<TableRow> RowsOf(const auto& items, const auto& row_of) {
  std::vector<TableRow> rows;
  rows.reserve(items.size());
  for (const auto& item : items) rows.push_back(row_of(item));
  return rows;
}

/// A form's fonts, and its parts in them.
struct RuledForm {
  Font caption = Arial(7);
  Font value = Arial(9).Bold();
  Font heading = Arial(8).Bold();
  Insets padding = {3, 1.5, 3, 1.5};

  /// A framed box with a small caption over its value, which shrinks or wraps as a `Label` does.
  Block Cell(std::string title, std::string text, Align align = kLeft) const;
  Block Cell(std::string title, const Block& content) const;

  /// A framed, centred title.
  Block Heading(std::string title) const;

  /// Framed columns under their titles. A row is as high as its highest text; the rules run down to the area's end.
  Block Table(const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows) const;
};

}  // namespace zarvo::reports
