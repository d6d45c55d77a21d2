/*
 * Builds page content from nested values that hold two functions: one tells the height needed at a
 * width, the other draws into an area. A modifier leaves its block as it was and returns a copy
 * whose functions call the old ones, so a chain runs from the last modifier inwards. Arrangements
 * bind a shared list of blocks into the same two functions, and so nest like a plain block. Shapes
 * are appended in painting order, later ones on top.
 */
#include "reports/engine/block.h"

#include <algorithm>
#include <utility>

namespace zarvo::reports {

// Copies share this constant pair of functions, so copying a block does not copy what they
// captured.
Block::Block(Measure measure, Paint paint)
    : behaviour_(std::make_shared<Behaviour>(Behaviour{std::move(measure), std::move(paint)})) {}

double Block::HeightAt(double width) const { return Hidden() ? 0 : behaviour_->measure(width); }

void Block::Draw(const Rect& area, Shapes& shapes) const {
  if (!Hidden()) behaviour_->paint(area, shapes);
}

// Swaps the height function and keeps the drawing. Width, share and growing stay too, as only the
// behaviour is taken from the temporary block. The old block is bound by value, so it may be a
// temporary itself.
Block Block::Measured(Measure measure) const {
  if (Hidden()) return {};
  Block block = *this;
  block.behaviour_ = Block(std::move(measure), std::bind_front(&Block::Draw, *this)).behaviour_;
  return block;
}

Block Block::Painted(Paint paint) const {
  if (Hidden()) return {};
  Block block = *this;
  block.behaviour_ = Block(std::bind_front(&Block::HeightAt, *this), std::move(paint)).behaviour_;
  return block;
}

Block Block::BlankUnless(bool drawn) const {
  return drawn ? *this : Painted([](const Rect&, Shapes&) {});
}

// Clears the share, so that the block takes nothing of what is left over. `Share` clears the width
// in turn, so the later call wins.
Block Block::Width(double width) const {
  Block block = Share(0);
  block.width_ = width;
  return block;
}

Block Block::Share(double parts) const {
  Block block = *this;
  block.width_ = 0;
  block.share_ = parts;
  return block;
}

Block Block::Growing() const {
  Block block = *this;
  block.growing_ = true;
  return block;
}

Block Block::Height(double height) const {
  return Measured([height](double) { return height; });
}

// Inside the lambda, `HeightAt` belongs to the captured copy, the block before this change, so it
// does not recurse.
Block Block::LeastHeight(double height) const {
  return Measured([*this, height](double width) { return std::max(height, HeightAt(width)); });
}

Block Block::MostHeight(double height) const {
  return Measured([*this, height](double width) { return std::min(height, HeightAt(width)); });
}

// Gives the old drawing at most the height it needs. A block that needs 10 in an area of 40 starts
// 15 down with 0.5, and 30 down with 1; one that needs more than 40 gets the whole area.
Block Block::Anchored(double spare_above) const {
  return Painted([*this, spare_above](const Rect& area, Shapes& shapes) {
    const double height = std::min(area.height, HeightAt(area.width));
    Draw({area.x, area.y + (area.height - height) * spare_above, area.width, height}, shapes);
  });
}

Block Block::Middle() const { return Anchored(0.5); }

Block Block::Bottom() const { return Anchored(1); }

// Padding counts inside the block's width in a row: at 100 wide with 2 on either side, the content
// is measured at 96. Drawing must take off the same amounts, or the content gets another area than
// it asked for.
Block Block::Padded(Insets insets) const {
  const double sideways = insets.left + insets.right;
  const double vertically = insets.top + insets.bottom;
  const auto measure = [=, *this](double width) { return HeightAt(width - sideways) + vertically; };
  const auto paint = [=, *this](const Rect& area, Shapes& shapes) {
    Draw({area.x + insets.left, area.y + insets.top, area.width - sideways, area.height - vertically}, shapes);
  };
  return Painted(paint).Measured(measure);
}

Block Block::Framed(unsigned sides, Pen pen) const {
  return Painted([=, *this](const Rect& area, Shapes& shapes) {
    Draw(area, shapes);
    if (sides == kAllSides) {
      shapes.emplace_back(BoxShape{.area = area, .pen = pen});
      return;
    }
    const auto rule = [&](Sides side, Point from, Point to) {
      if ((sides & side) != 0) shapes.emplace_back(LineShape{from, to, pen});
    };
    rule(kLeftSide, {area.x, area.y}, {area.x, area.Bottom()});
    rule(kTopSide, {area.x, area.y}, {area.Right(), area.y});
    rule(kRightSide, {area.Right(), area.y}, {area.Right(), area.Bottom()});
    rule(kBottomSide, {area.x, area.Bottom()}, {area.Right(), area.Bottom()});
  });
}

Block Block::Filled(Color color) const {
  return Painted([*this, color](const Rect& area, Shapes& shapes) {
    shapes.emplace_back(BoxShape{.area = area, .fill = color});
    Draw(area, shapes);
  });
}

// Fixes the height now, at this width, since the layers later ask with their own. At `y` 20 and 30
// high it asks for 50, so that the layers reach down to its end.
Block Block::At(double x, double y, double width, std::optional<double> height) const {
  const double own_height = height ? *height : HeightAt(width);
  const auto paint = [=, *this](const Rect& area, Shapes& shapes) {
    Draw({area.x + x, area.y + y, width, own_height}, shapes);
  };
  return Painted(paint).Height(y + own_height);
}

/// The shown blocks of a column, a row or layers.
class Arrangement {
 public:
  using Measure = double (Arrangement::*)(double) const;
  using Paint = void (Arrangement::*)(const Rect&, Shapes&) const;

  // Hidden blocks are dropped here, so the methods below can count on at least one block. Both
  // functions hold the shared pointer, which keeps the list alive.
  static Block Of(Blocks blocks, Measure measure, Paint paint) {
    std::erase_if(blocks, std::mem_fn(&Block::Hidden));
    if (blocks.empty()) return {};
    const auto self = std::make_shared<Arrangement>();
    self->blocks_ = std::move(blocks);
    return {std::bind_front(measure, self), std::bind_front(paint, self)};
  }

  double ColumnHeight(double width) const {
    double height = 0;
    for (const Block& block : blocks_) height += block.HeightAt(width);
    return height;
  }

  // Too little height shrinks the blocks in proportion: 10, 20 and 30 in an area of 30 become 5,
  // 10 and 15. In an area of 90, the spare 30 is split evenly among the growing blocks; when none
  // grows, the last becomes 60 high.
  void DrawColumn(const Rect& area, Shapes& shapes) const {
    std::vector<double> heights;
    double needed = 0;
    for (const Block& block : blocks_) needed += heights.emplace_back(block.HeightAt(area.width));
    const double squeeze = needed > std::max(area.height, 0.0) ? area.height / needed : 1;
    const double spare = std::max(area.height - needed, 0.0);
    const auto growing = std::ranges::count_if(blocks_, &Block::growing_);
    if (growing == 0) heights.back() += spare;

    double y = area.y;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
      const double height = heights[i] * squeeze + (blocks_[i].growing_ ? spare / static_cast<double>(growing) : 0);
      blocks_[i].Draw({area.x, y, area.width, height}, shapes);
      y += height;
    }
  }

  double RowHeight(double width) const {
    double height = 0;
    Divide(width, [&](const Block& block, double, double own) { height = std::max(height, block.HeightAt(own)); });
    return height;
  }

  void DrawRow(const Rect& area, Shapes& shapes) const {
    Divide(area.width, [&](const Block& block, double x, double own) {
      block.Draw({area.x + x, area.y, own, area.height}, shapes);
    });
  }

  double LayersHeight(double width) const {
    double height = 0;
    for (const Block& block : blocks_) height = std::max(height, block.HeightAt(width));
    return height;
  }

  void DrawLayers(const Rect& area, Shapes& shapes) const {
    for (const Block& block : blocks_) block.Draw(area, shapes);
  }

 private:
  /// Visits each block of a row with its offset and width.
  void Divide(double width, const auto& visit) const {
    double fixed = 0;
    double shares = 0;
    for (const Block& block : blocks_) {
      fixed += block.width_;
      shares += block.share_;
    }
    // On paper narrower than the form was meant for, the fixed blocks give way, and leave the others something.
    const double most_fixed = std::max(shares > 0 ? width * 0.95 : width, 0.0);
    // Fixed widths of 120 in a row of 100 are squeezed to 95 when there are shares, which divide
    // the other 5. Fixed widths of 80 stay, and shares of 1 and 3 get 5 and 15.
    const double squeeze = fixed > most_fixed ? most_fixed / fixed : 1;
    const double part = shares > 0 ? (width - fixed * squeeze) / shares : 0;
    double x = 0;
    for (const Block& block : blocks_) {
      const double own = block.width_ * squeeze + block.share_ * part;
      visit(block, x, own);
      x += own;
    }
  }

  Blocks blocks_;
};

Block Column(Blocks blocks) {
  return Arrangement::Of(std::move(blocks), &Arrangement::ColumnHeight, &Arrangement::DrawColumn);
}

Block Row(Blocks blocks) { return Arrangement::Of(std::move(blocks), &Arrangement::RowHeight, &Arrangement::DrawRow); }

Block Layers(Blocks blocks) {
  return Arrangement::Of(std::move(blocks), &Arrangement::LayersHeight, &Arrangement::DrawLayers);
}

// Its drawing does nothing, but must exist: a block without functions is hidden and would lose its
// room.
Block Space(double height) {
  return {[height](double) { return height; }, [](const Rect&, Shapes&) {}};
}

Block Rule(double height, Pen pen) {
  return {[height](double) { return height; },
          [pen](const Rect& area, Shapes& shapes) {
            shapes.emplace_back(LineShape{{area.x, area.Center().y}, {area.Right(), area.Center().y}, pen});
          }};
}

}  // namespace zarvo::reports
