// Reads a message by searching its text for tags. Unlike the tree, it copes with an answer that is not well-formed, as
// one is whose references were resolved on its way out of a SOAP envelope.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/xml/field.h"

namespace zarvo::dfe {

class TLeitor {
 public:
  TLeitor() = default;
  /// The whole text is the current group.
  explicit TLeitor(std::string_view text) : Arquivo(text), Grupo(text) {}

  void CarregarArquivo(const std::string& path);

  /// Makes the `item`-th element `start_tag` within the group of the level above (level 0 is `Arquivo`) the current
  /// group, and returns it with its tags. When there is none, the current group is empty.
  const std::string& rExtrai(std::size_t level, std::string_view start_tag, std::string_view end_tag = {},
                             int item = 1);

  /// The first such field of the current group, in any letter case; the empty value when it is missing or comes after
  /// `stop_tag`. Raises EConvertError for a broken date or time, and EZUZeException for a kind that is only written.
  template <typename Value = std::string>
  Value rCampo(TZUZeTipoCampo kind, std::string_view tag, std::string_view stop_tag = {}) const {
    Value value{};
    Read(kind, tag, stop_tag, &value);
    return value;
  }
  std::string rCampoCNPJCPF(std::string_view stop_tag = {}) const;
  /// The first such attribute of the current group, from `tag` on when that is given.
  std::string rAtributo(std::string_view attribute, std::string_view tag = {}) const;

  void GroupStore() { stored_.push_back(Grupo); }
  /// Goes back to the group last stored, or to the whole text.
  void GroupRestore(bool remove_last);

  std::string Arquivo;
  std::string Grupo;
  bool FloatIsIntString = false;  ///< Decimals are digit strings with the kind's decimals implied.

 private:
  std::string FieldText(std::string_view tag, std::string_view stop_tag) const;
  void Read(TZUZeTipoCampo kind, std::string_view tag, std::string_view stop_tag, FieldTarget target) const;

  std::array<std::string, 11> levels_;
  std::vector<std::string> stored_;
};

}  // namespace zarvo::dfe
