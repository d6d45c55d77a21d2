// Builds a small message as plain text, with the field rules and alerts of the tree writer. Alongside, it can fill the
// records of a line-oriented TXT layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dfe/xml/ZUZeXmlWriter.h"
#include "dfe/xml/signature.h"

namespace zarvo::dfe {

struct TGeradorOpcoes : TZUZeXmlWriterOptions {
  /// A field's line breaks are removed.
  TGeradorOpcoes() { QuebraLinha.clear(); }

  int NivelIdentacao = 0;
  int TamanhoIdentacao = 3;
  bool TagVaziaNoFormatoResumido = true;  ///< An empty field is `<a/>`, not `<a></a>`.
};

enum class TdfeFormatoGravacao { fgXML, fgTXT };
using enum TdfeFormatoGravacao;

class TGerador {
 public:
  /// Writes `tag` between angle brackets as it is: with its attributes, or with a "/" before or after.
  void wGrupo(std::string_view tag, std::string_view id = {}, bool indent = true);
  /// `attribute` is markup, and so is the value when the row does not ask for `ParseTextoXML`.
  void wCampo(const FieldRow& row, const FieldValue& value, std::string_view attribute = {});
  /// Writes CPF for 1 to 11 digits, else CNPJ.
  void wCampoCNPJCPF(std::string_view cnpj_id, std::string_view cpf_id, std::string_view number,
                     Occurrence occurrence = kRequired, bool PreencheZeros = true);
  /// These two write an empty element for a country other than Brazil.
  void wCampoCNPJ(std::string_view id, std::string_view number, int cPais, Occurrence occurrence);
  void wCampoCPF(std::string_view id, std::string_view number, int cPais, Occurrence occurrence);
  /// A blank message adds nothing.
  void wAlerta(std::string_view id, std::string_view tag, std::string_view description, std::string_view message);
  void wTexto(std::string_view markup) { ArquivoFormatoXML += markup; }

  // The TXT layout. Its lines are templates of records, such as "<B01>B|CUF¨|CNF¨": the IDs of the groups that open
  // one, its name, and a placeholder for each field.

  /// Opens the records of a group.
  void gtNivel(std::string_view id);
  /// Fills a placeholder in the records of the group last opened.
  void gtCampo(std::string_view tag, std::string_view value);
  /// Finishes the text: drops untouched records, group IDs and unfilled placeholders, and puts `id` for "^ID^".
  void gtAjustarRegistros(std::string_view id);

  void SalvarArquivo(const std::string& path, TdfeFormatoGravacao format = fgXML) const;

  std::string ArquivoFormatoXML;
  std::string ArquivoFormatoTXT;
  std::vector<std::string> LayoutArquivoTXT;
  std::vector<std::string> ListaDeAlertas;
  TGeradorOpcoes Opcoes;
  std::string Prefixo;  ///< Put before every name; a colon is part of it.
  std::string IDNivel;
  /// Beginnings of tags that stay out of the path which alerts show.
  std::vector<std::string> IgnorarTagNivel;
  /// Beginnings of tags that are written one level further left.
  std::vector<std::string> IgnorarTagIdentacao;

 private:
  void TrackPath(const std::string& tag);
  void WriteLine(std::string_view markup);
  /// `characters` are the number as the field holds it; `is_valid` checks them.
  void WriteNumber(const FieldRow& row, std::string_view characters, int cPais, bool (*is_valid)(std::string_view));

  std::string path_;  ///< The open groups: "<a><b>".
};

/// Replaces the generator's text by the Signature block. False when it holds alerts; the block is written all the same.
bool GerarSignature(TGerador& generator, const TSignature& signature);

}  // namespace zarvo::dfe
