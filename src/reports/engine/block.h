// Blocks are what a form is described with. Given a width, a block knows the height it needs; given an area, it draws
// itself there. They are cheap, immutable values that nest:
//
//   Row({Picture(logo).Width(80).If(logo != nullptr),
//        Column({Label(name, Arial(12).Bold()), Memo(address, Arial(9))})}).Padded(2).Framed()
//
// This header arranges blocks; `content.h` has the texts, pictures and barcodes, `ruled_form.h` cells and tables.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "reports/engine/page.h"

namespace zarvo::reports {

struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

/// The sides of a frame, to be joined with `|`.
enum Sides : unsigned { kLeftSide = 1, kTopSide = 2, kRightSide = 4, kBottomSide = 8, kAllSides = 15 };

class Block {
 public:
  using Measure = std::function<double(double width)>;
  using Paint = std::function<void(const Rect& area, Shapes& shapes)>;

  /// A hidden block: it takes no room anywhere, and stays hidden whatever is done to it.
  Block() = default;
  Block(Measure measure, Paint paint);

  bool Hidden() const { return behaviour_ == nullptr; }
  double HeightAt(double width) const;
  /// The area may be higher or lower than the block asked for; texts shrink rather than leave it.
  void Draw(const Rect& area, Shapes& shapes) const;

  Block If(bool shown) const { return shown ? *this : Block(); }
  /// Keeps its room either way.
  Block BlankUnless(bool drawn) const;

  // Its place in a row or column

  /// In a row, takes just this width.
  Block Width(double width) const;
  /// In a row, takes so many parts of the width that the fixed blocks leave; one by default.
  Block Share(double parts) const;
  /// In a column with height to spare, takes it. Where no block asks, the last one does.
  Block Growing() const;

  // Its height

  /// Exactly this high.
  Block Height(double height) const;
  Block LeastHeight(double height) const;
  Block MostHeight(double height) const;
  /// Where it is given more height than it needs, stands in the middle or at the bottom of it.
  Block Middle() const;
  Block Bottom() const;

  // Around it. Each wraps what came before: `Padded(2).Framed()` has its padding inside the frame.

  Block Padded(Insets insets) const;
  Block Padded(double sideways, double vertically) const {
    return Padded({sideways, vertically, sideways, vertically});
  }
  Block Padded(double all) const { return Padded(all, all); }
  /// Frames of neighbours fall on the same line.
  Block Framed(unsigned sides = kAllSides, Pen pen = {}) const;
  Block Filled(Color color) const;

  /// For `Layers`: at a position of its own from their top left corner. Without a height, as high as it needs.
  Block At(double x, double y, double width, std::optional<double> height = {}) const;

 private:
  friend class Arrangement;

  struct Behaviour {
    Measure measure;
    Paint paint;
  };

  Block Measured(Measure measure) const;
  Block Painted(Paint paint) const;
  Block Anchored(double spare_above) const;

  std::shared_ptr<const Behaviour> behaviour_;
  double width_ = 0;
  double share_ = 1;
  bool growing_ = false;
};

using Blocks = std::vector<Block>;

// An arrangement leaves out its hidden blocks, and is itself hidden when all are.

/// One under the other.
Block Column(Blocks blocks);
/// Side by side, all as high as the highest.
Block Row(Blocks blocks);
/// One over the other, the first at the back, all as high as the highest.
Block Layers(Blocks blocks);

/// Empty room: of a height in a column, of a `Width` or `Share` in a row.
Block Space(double height = 0);
/// A horizontal line in the middle of a strip.
Block Rule(double height = 1, Pen pen = {});

}  // namespace zarvo::reports
