/*
 * Builds the XML that asks for a range of note numbers to be voided, with its identifier and, if
 * there is one, its signature.
 */
#include "nfe/services/voiding_request.h"

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/document_number.h"
#include "dfe/xml/text_generator.h"
#include "dfe/xml/xml_text.h"
#include "nfe/model/codes.h"

namespace zarvo::nfe {

std::string TinutNFe::GerarXML() {
  // Mato Grosso alone lets a person void numbers.
  constexpr int kMatoGrosso = 51;
  const std::string number = CNPJCPFCharacters(CNPJ);
  const bool is_person = cUF == kMatoGrosso && number.size() == 11;

  // The three zeros bring an 11-character CPF to the 14 of a CNPJ, so the identifier keeps one
  // length for both.
  ID = "ID" + Poem_Zeros(cUF, 2) + Mid(Poem_Zeros(ano, 4), 2) + (is_person ? "000" : "") + number +
       Poem_Zeros(modelo, 2) + Poem_Zeros(serie, 3) + Poem_Zeros(nIni, 9) + Poem_Zeros(nFin, 9);
  // Turns 2024 into 24 for `<ano>`. A second call finds 24 and leaves it alone.
  if (ano > 2000) ano -= 2000;

  TGerador signature_block;
  // Without a URI the block stays empty and the request is written unsigned.
  if (!signature.URI.empty()) GerarSignature(signature_block, signature);
  return fmt::format(
      R"(<inutNFe xmlns="{0}" versao="{1}"><infInut Id="{2}"><tpAmb>{3}</tpAmb><xServ>INUTILIZAR</xServ><cUF>{4}</cUF>)"
      "<ano>{5}</ano><{6}>{7}</{6}><mod>{8}</mod><serie>{9}</serie><nNFIni>{10}</nNFIni><nNFFin>{11}</nNFFin>"
      "<xJust>{12}</xJust></infInut>{13}</inutNFe>",
      kNamespaceNFe, EscapeXml(Versao), ID, TpAmbToStr(tpAmb), cUF, ano, is_person ? "CPF" : "CNPJ", number, modelo,
      serie, nIni, nFin, EscapeXml(xJust), signature_block.ArquivoFormatoXML);
}

}  // namespace zarvo::nfe
