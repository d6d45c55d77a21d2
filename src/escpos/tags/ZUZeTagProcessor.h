// The tag language of receipts: plain text with formatting tags such as "<n>" or a "<qrcode>" block, each replaced by
// whatever its handlers say. The processor knows nothing of printers.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::escpos {

struct TZUZeTag {
  TZUZeTag(std::string_view nome, std::string ajuda, bool eh_bloco);

  /// Lower case, with its angle brackets: "<ce>", "</corte>".
  std::string Nome;
  std::string Ajuda;
  bool EhBloco = false;  ///< Closed by the same name with "/" after "<".
  int Sequencia = 0;     ///< 1-based position in its list.

  std::size_t Tamanho() const { return Nome.size(); }
};

/// In registration order; a name may be registered twice, and the first one wins.
struct TZUZeTags {
  std::deque<TZUZeTag> Items;

  TZUZeTag& New(std::string_view nome, std::string ajuda = {}, bool eh_bloco = false);
  const TZUZeTag* AcharTag(std::string_view nome) const;
};

/// A tag found in a text, lower-cased, and where it starts (0-based).
struct FoundTag {
  std::string tag;
  std::size_t start = 0;
};

/// The next tag from `from` on. A "<" without a ">" after it is text, and of several "<" before one ">" the last one
/// opens the tag.
std::optional<FoundTag> AcharProximaTag(std::string_view text, std::size_t from);

class TZUZeTagProcessor {
 public:
  using TraduzirTagHandler = std::function<void(const std::string& tag, std::string& traduzida)>;
  using TraduzirTagBlocoHandler =
      std::function<void(const std::string& tag, const std::string& conteudo, std::string& traduzido)>;
  using BlocoRespostaHandler = std::function<void(const std::string& conteudo)>;

  TZUZeTags Tags;
  bool TraduzirTags = true;  ///< Off: every text comes back as it is.
  bool IgnorarTags = false;  ///< On: known single tags vanish and blocks keep their raw content.
  TraduzirTagHandler OnTraduzirTag;
  TraduzirTagBlocoHandler OnTraduzirTagBloco;
  BlocoRespostaHandler OnAdicionarBlocoResposta;  ///< Each piece of output at the outermost level.

  void AddTags(const std::vector<std::string_view>& tags, const std::vector<std::string_view>& ajudas, bool eh_bloco);
  std::string DecodificarTagsFormatacao(std::string_view text);
  /// One line a tag: '<ce> - Bloco - Texto Centralizado', '<n> - Liga Negrito'.
  void RetornarTags(std::vector<std::string>& lista, bool inclui_ajuda) const;

 private:
  std::string Decode(std::string_view text);
  std::string TraduzirTag(const TZUZeTag& tag) const;
  std::string TraduzirTagBloco(const TZUZeTag& tag, std::string_view conteudo);

  int depth_ = 0;
};

}  // namespace zarvo::escpos
