// Puts bands on pages. A form is a function that adds its bands in order; whatever hides, resizes or refills a band is
// the plain code before its `Add`, and a detail band is a loop.
//
//   std::vector<Page> pages = LayOut(sheet, [&](Flow& flow) {
//     flow.header = [&] { return Column({Stub().If(flow.OnFirstPage()), Head(flow.PageNumber(), flow.PageCount())}); };
//     flow.footer = [&] { return Notes().If(flow.OnFirstPage()); };
//     for (const Item& item : items) flow.Add(ItemBand(item));
//     flow.Add(Totals());
//   });
#pragma once

#include <functional>
#include <vector>

#include "reports/engine/block.h"

namespace zarvo::reports {

/// Millimetres.
struct Paper {
  double width = 0;
  double height = 0;
  bool endless = false;  ///< A roll: the page is as long as its contents.
};

inline constexpr Paper kA4{210, 297};
inline constexpr Paper kA5Landscape{210, 148};

struct Sheet {
  Paper paper = kA4;
  Insets margins = {7, 7, 7, 7};  ///< Millimetres.
  double scale = 1;               ///< Enlarges the contents; paper and margins stay.
};

class Flow {
 public:
  /// Each is asked for its band once a page, when the page gets its first band. For a form that adds no band,
  /// that is after it has returned.
  std::function<Block()> header;
  std::function<Block()> footer;
  std::function<Block()> backdrop;  ///< Behind all else, over the whole area within the margins.

  /// Goes whole to the next page when it does not fit this one; splits only when it fits none.
  void Add(const Block& band);
  /// Starts on this page and runs on over the next, breaking between lines; `heading` stands over each continuation.
  void AddSplitting(const Block& band, const Block& heading = {});
  /// Like `Add`, and stretches the band down to the footer.
  void AddFilling(const Block& band);
  /// The next band starts a page.
  void NewPage();

  /// The width of every band.
  double Width() const { return area_.width; }
  /// What a page has for its header, its bands and its footer together.
  double Height() const { return area_.height; }
  /// The height that is left above the footer.
  double Room();
  bool Fits(const Block& band);

  /// From 1.
  int PageNumber() const { return static_cast<int>(pages_.size()) + 1; }
  bool OnFirstPage() const { return pages_.empty(); }
  /// The total. Asking for it may make `LayOut` run the form again.
  int PageCount();

 private:
  friend std::vector<Page> LayOut(const Sheet& sheet, const std::function<void(Flow&)>& form);

  Flow(const Sheet& sheet, int page_count);

  void OpenPage();
  void Place(const Block& band, double height);
  void Place(Shapes shapes, double height);
  std::vector<Page> Finish();

  Sheet sheet_;
  Rect area_;  ///< Within the margins, before scaling.
  int page_count_;
  bool page_count_asked_ = false;
  std::vector<Page> pages_;

  bool page_open_ = false;
  Shapes shapes_;
  Block page_backdrop_;
  Block page_footer_;
  double body_top_ = 0;
  double body_bottom_ = 0;
  double y_ = 0;
};

/// At least one page. `form` may run more than once, so it keeps its counters to itself. Raises EReportError when the
/// paper has no room for the bands.
std::vector<Page> LayOut(const Sheet& sheet, const std::function<void(Flow&)>& form);

}  // namespace zarvo::reports
