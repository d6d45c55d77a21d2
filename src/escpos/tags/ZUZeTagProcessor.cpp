/*
 * Rewrites receipt text by replacing each registered tag with what the handlers supply and copying
 * the text between tags. Decode scans from left to right, looks up each tag and passes single tags
 * and blocks to separate translators. Block content goes back through DecodificarTagsFormatacao,
 * so nesting is recursive, and the shared depth_ separates the outermost pass from the inner ones.
 * Tags must be registered before decoding to be recognised.
 */
#include "escpos/tags/ZUZeTagProcessor.h"

#include "base/run_then.h"
#include "base/text.h"

namespace zarvo::escpos {
namespace {

/// Only the letters A to Z change: the rest of a tag is kept byte for byte.
std::string AsciiLowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

}  // namespace

TZUZeTag::TZUZeTag(std::string_view nome, std::string ajuda, bool eh_bloco)
    : Nome(AsciiLowerCase(Trim(nome))), Ajuda(std::move(ajuda)), EhBloco(eh_bloco) {
  if (!Nome.starts_with('<')) Nome.insert(0, 1, '<');
  if (!nome.ends_with('>')) Nome += '>';
}

TZUZeTag& TZUZeTags::New(std::string_view nome, std::string ajuda, bool eh_bloco) {
  // Appending to a deque leaves references to its elements valid, so the returned tag can be kept
  // while more are registered.
  TZUZeTag& tag = Items.emplace_back(nome, std::move(ajuda), eh_bloco);
  tag.Sequencia = static_cast<int>(Items.size());
  return tag;
}

const TZUZeTag* TZUZeTags::AcharTag(std::string_view nome) const {
  // Only the case is normalised here, so the caller supplies the brackets: "<CE>" finds "<ce>",
  // but "CE" finds nothing.
  const std::string wanted = AsciiLowerCase(nome);
  for (const TZUZeTag& tag : Items) {
    if (tag.Nome == wanted) return &tag;
  }
  return nullptr;
}

std::optional<FoundTag> AcharProximaTag(std::string_view text, std::size_t from) {
  const std::size_t opening = text.find('<', from);
  if (opening == text.npos) return std::nullopt;
  const std::size_t closing = text.find('>', opening + 1);
  if (closing == text.npos) return std::nullopt;
  // In "1 < 2 <n>" the search opens at 2 and closes at 8; searching back from 8 gives start 6 and
  // the tag "<n>".
  const std::size_t start = text.rfind('<', closing);
  return FoundTag{AsciiLowerCase(text.substr(start, closing - start + 1)), start};
}

void TZUZeTagProcessor::AddTags(const std::vector<std::string_view>& tags, const std::vector<std::string_view>& ajudas,
                                bool eh_bloco) {
  for (std::size_t i = 0; i < tags.size(); ++i) {
    // A tag without a matching help text gets an empty one; surplus help texts are ignored.
    Tags.New(tags[i], i < ajudas.size() ? std::string(ajudas[i]) : std::string(), eh_bloco);
  }
}

std::string TZUZeTagProcessor::DecodificarTagsFormatacao(std::string_view text) {
  if (!TraduzirTags) return std::string(text);
  ++depth_;
  std::string result;
  RunThen([&] { result = Decode(text); }, [&] { --depth_; });
  return result;
}

std::string TZUZeTagProcessor::Decode(std::string_view text) {
  std::string result;
  const auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    result += piece;
    // Inside a block depth_ is 2 or more, so inner pieces are not reported; the outer pass reports
    // the translated block once, as a whole.
    if (depth_ < 2 && OnAdicionarBlocoResposta) OnAdicionarBlocoResposta(std::string(piece));
  };

  std::size_t processed = 0;
  for (auto found = AcharProximaTag(text, processed); found; found = AcharProximaTag(text, processed)) {
    emit(text.substr(processed, found->start - processed));
    // Lower-casing keeps the length, so the tag's size also measures the source: "<n>" at 6 ends
    // at 9.
    const std::size_t after = found->start + found->tag.size();
    const TZUZeTag* tag = Tags.AcharTag(found->tag);
    if (tag == nullptr) {
      emit(found->tag);
      processed = after;
    } else if (tag->EhBloco) {
      // "<qrcode>" is closed by "</qrcode>". The first such tag ends the block, even when a block
      // of the same name is nested in it.
      const std::string closing = "</" + tag->Nome.substr(1);
      std::optional<FoundTag> end = AcharProximaTag(text, after);
      while (end && end->tag != closing) end = AcharProximaTag(text, end->start + end->tag.size());
      if (!end) {
        processed = after;  // an unclosed block loses only its opening tag
        continue;
      }
      emit(TraduzirTagBloco(*tag, text.substr(after, end->start - after)));
      processed = end->start + end->tag.size();
    } else {
      emit(TraduzirTag(*tag));
      processed = after;
    }
  }
  emit(text.substr(processed));
  return result;
}

std::string TZUZeTagProcessor::TraduzirTag(const TZUZeTag& tag) const {
  std::string traduzida;
  // Without a handler the result stays empty, so the tag disappears from the output.
  if (!IgnorarTags && OnTraduzirTag) OnTraduzirTag(tag.Nome, traduzida);
  return traduzida;
}

std::string TZUZeTagProcessor::TraduzirTagBloco(const TZUZeTag& tag, std::string_view conteudo) {
  std::string traduzido(conteudo);
  if (IgnorarTags || tag.Nome == "<ignorar_tags>") return traduzido;
  const std::string decodificado = DecodificarTagsFormatacao(conteudo);
  // Preset, so that the decoded content survives when there is no handler or the handler leaves
  // its output untouched.
  traduzido = decodificado;
  if (OnTraduzirTagBloco) OnTraduzirTagBloco(tag.Nome, decodificado, traduzido);
  return traduzido;
}

void TZUZeTagProcessor::RetornarTags(std::vector<std::string>& lista, bool inclui_ajuda) const {
  lista.clear();
  for (const TZUZeTag& tag : Tags.Items) {
    std::string line = tag.Nome;
    if (inclui_ajuda) {
      if (tag.EhBloco) line += " - Bloco";
      line += " - " + tag.Ajuda;
    }
    lista.push_back(std::move(line));
  }
}

}  // namespace zarvo::escpos
