/*
 * Builds the XML that asks to void a range of CT-e numbers. GerarXML forms the Id from the
 * request's fields, opens the groups in Gerador and lets WriteRange add the fields in order.
 * Invalid values are still written; they add alerts, and an empty list of alerts is what makes the
 * result true.
 */
#include "cte/services/voiding_request.h"

#include <fmt/core.h>

#include "base/text.h"
#include "cte/model/layouts.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/xml_text.h"

namespace zarvo::cte {
namespace {

void WriteRange(TGerador& out, const VoidedRange& range) {
  const auto field = [&](const FieldRow& row, const FieldValue& value, bool valid = true,
                         std::string_view complaint = kConteudoInvalido) {
    out.wCampo(row, value);
    if (!valid) out.wAlerta(row.id, row.tag, row.description, complaint);
  };
  field({"DP05", "tpAmb", tcStr, {1, 1}, kRequired, "Identificação do Ambiente"}, TpAmbToStr(range.tpAmb));
  field({"DP06", "xServ", tcStr, {10, 10}, kRequired}, std::string_view("INUTILIZAR"));
  field({"DP07", "cUF", tcInt, {2, 2}, kRequired, "Código IBGE da UF"}, range.cUF, ValidarCodigoUF(range.cUF));
  field({"DP08", "ano", tcInt, {2, 2}, kRequired, "Ano"}, range.ano);
  field({"DP09", "CNPJ", tcStr, {14, 14}, kRequired, "CNPJ(MF)"}, CNPJCPFCharacters(range.CNPJ),
        IsValidCNPJ(range.CNPJ));
  field({"DP10", "mod", tcInt, {2, 2}, kRequired, "Modelo do Documento Fiscal"}, range.modelo);
  field({"DP11", "serie", tcInt, {1, 3}, kRequired, "Série do Documento Fiscal"}, range.serie);
  field({"DP12", "nCTIni", tcInt, {1, 9}, kRequired, "Numero inicial"}, range.nIni);
  // Equal ends pass: they void a single number.
  field({"DP13", "nCTFin", tcInt, {1, 9}, kRequired, "Numero final"}, range.nFin, range.nIni <= range.nFin,
        "O numero final não pode ser menor que o inicial");
  field(
      {"CP14", "xJust", tcStr, {15, 255}, kRequired, "Justificativa"},
      FiltrarTextoXML(/*RetirarEspacos=*/true, range.xJust, /*RetirarAcentos=*/true, /*SubstituirQuebrasLinha=*/true));
}

}  // namespace

bool TinutCTe::GerarXML() {
  constexpr std::size_t kLeastIdLength = 39;
  // With a 14-character CNPJ the parts give 2+2+14+2+3+9+9 = 41. The CNPJ is not padded, so an
  // 11-digit CPF gives 38, which is under the limit of 39 and raises the alert below.
  ID = "ID" + Poem_Zeros(cUF, 2) + CNPJCPFCharacters(CNPJ) + Poem_Zeros(modelo, 2) + Poem_Zeros(serie, 3) +
       Poem_Zeros(nIni, 9) + Poem_Zeros(nFin, 9);
  // 2024 becomes 24, and a second call leaves 24 alone.
  if (ano > 2000) ano -= 2000;

  // Cleared so that a repeated call does not add to the earlier text and alerts.
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ListaDeAlertas.clear();
  Gerador.wGrupo(fmt::format(R"(inutCTe xmlns="{}" versao="{}")", kNamespaceCTe, EscapeXml(Versao)));
  Gerador.wGrupo(fmt::format(R"(infInut Id="{}")", ID));
  if (ID.size() < kLeastIdLength) Gerador.wAlerta("DP04", "ID", "", "ID de inutilização inválido");
  WriteRange(Gerador, *this);
  Gerador.wGrupo("/infInut");
  if (!signature.URI.empty()) {
    // The signature goes after infInut, inside inutCTe. Its own generator follows the same
    // indentation, and only its text is copied, not its alerts.
    TGerador block;
    block.Opcoes.IdentarXML = Gerador.Opcoes.IdentarXML;
    GerarSignature(block, signature);
    Gerador.wTexto(block.ArquivoFormatoXML);
  }
  Gerador.wGrupo("/inutCTe");
  return Gerador.ListaDeAlertas.empty();
}

}  // namespace zarvo::cte
