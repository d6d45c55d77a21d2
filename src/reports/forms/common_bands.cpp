/*
 * Builds small blocks that forms place among their own. The functions keep nothing between calls
 * and return the finished block; those for the issuer and the watermark also load an image, while
 * the others only arrange the texts and rows they are given.
 */
#include "reports/forms/common_bands.h"

#include <utility>

#include "base/text.h"
#include "platform/files.h"
#include "platform/image_file.h"

namespace zarvo::reports {

Block IssuerBlock(const TZUZeDFeReport& settings, std::string name, const std::vector<std::string>& lines) {
  const auto logo = TDFeReportFortes::CarregarLogo(settings.Logo);
  if (settings.ExpandeLogoMarca) {
    return Layers({Space(), TDFeReportFortes::AjustarLogo(logo, settings.ExpandeLogoMarcaConfig)}).Padded(2);
  }
  // Without a logo the lines are centred instead of set to the left beside it.
  return Column({Label(std::move(name), Arial(11).Bold(), kCenter), Space(2),
                 Row({Picture(logo).Padded({.right = 6}).Width(96),
                      Label(Join(lines, "\n"), Arial(8.5), logo ? kLeft : kCenter).Middle()})})
      .Padded(4, 3);
}

Block WatermarkFile(std::string_view path) {
  // The check comes first, so a missing file gives an empty block and is not loaded.
  return platform::FileExists(path) ? Watermark(platform::LoadImageFile(path)) : Block();
}

Block Notice(std::string text, const Font& font) {
  if (text.empty()) return {};
  return Label(std::move(text), font, kCenter).Middle().Padded(4, 1);
}

Block Section(std::string heading, Blocks rows) {
  constexpr RuledForm kForm;
  return Column({kForm.Heading(std::move(heading)).Filled(kLightGrey), Column(std::move(rows))});
}

Block SystemLine(std::string left, std::string right) {
  constexpr Font kSmallPrint = Arial(7.5);
  return Row({Label(std::move(left), kSmallPrint), Label(std::move(right), kSmallPrint, kRight)}).Padded({.top = 3});
}

}  // namespace zarvo::reports
