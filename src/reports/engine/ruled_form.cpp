/*
 * Builds the cells, headings and tables of a form out of the engine's blocks, in the form's own
 * fonts and padding. The padding is applied before the frame, so it lies between the rule and the
 * text.
 */
#include "reports/engine/ruled_form.h"

#include <utility>

namespace zarvo::reports {

Block RuledForm::Cell(std::string title, std::string text, Align align) const {
  return Cell(std::move(title), Label(std::move(text), value, align));
}

Block RuledForm::Cell(std::string title, const Block& content) const {
  return Column({Label(std::move(title), caption), content}).Padded(padding).Framed();
}

Block RuledForm::Heading(std::string title) const {
  return Label(std::move(title), heading, kCenter).Middle().Padded(padding).Framed();
}

Block RuledForm::Table(const std::vector<TableColumn>& columns, const std::vector<TableRow>& rows) const {
  const auto line = [&](const TableRow& texts, const Font& font) {
    Blocks cells;
    for (const TableColumn& column : columns) {
      // `cells.size()` is the index of the current column. A row with fewer texts than columns
      // gets blank cells, and surplus texts are dropped.
      const Block text = Label(cells.size() < texts.size() ? texts[cells.size()] : "", font, column.align);
      cells.push_back(text.Padded({.left = padding.left, .right = padding.right}).Share(column.share));
    }
    return Row(std::move(cells));
  };

  TableRow titles;
  Blocks frames;
  for (const TableColumn& column : columns) {
    titles.push_back(column.title);
    // The same shares as the cells in `line`, so that the rules meet the columns of text.
    frames.push_back(Space().Framed().Share(column.share));
  }
  Blocks lines = {Space(padding.top), line(titles, caption)};
  for (const TableRow& row : rows) lines.push_back(line(row, value));
  lines.push_back(Space(padding.bottom));
  // Text and rules are separate layers: one empty frame for each column spans all rows, which a
  // frame around each cell would not do.
  return Layers({Column(std::move(lines)), Row(std::move(frames))});
}

}  // namespace zarvo::reports
