/*
 * Checks a manifest against the settings and against itself, and gathers the authority's
 * rejections as text. Every rule is tested even after one has failed, so the caller gets the whole
 * list at once, and an empty result means that none of these rules is broken. The access key is
 * checked by rebuilding it from the fields.
 */
#include "mdfe/services/business_rules.h"

#include <string_view>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/validation/access_key.h"
#include "dfe/validation/document_number.h"

namespace zarvo::mdfe {
namespace {

/// The fields of the key, without its check digit.
std::string KeyOfFields(const TMDFe& MDFe) {
  // The widths add up to 43: 2+2+2+14+2+3+9+1+8. An 11-digit CPF gets three leading zeros, and
  // number 123 becomes 000000123. Widths are minimums, so a longer value shifts the rest.
  const TIde& ide = MDFe.Ide;
  return fmt::format("{:02}{:02}{:02}{:0>14}{}{:03}{:09}{}{:08}", ide.cUF, ide.dhEmi.Year() % 100, ide.dhEmi.Month(),
                     CNPJCPFCharacters(MDFe.emit.CNPJCPF), ide.modelo, ide.serie, ide.nMDF, TpEmisToStr(ide.tpEmis),
                     ide.cMDF);
}

/// Whoever carries their own goods in their own lorry is no carrier.
bool NamesCarrierOfOwnLoad(const TMDFe& MDFe) {
  const TIde& ide = MDFe.Ide;
  return ide.tpTransp != ttNenhum && ide.tpEmit == teTranspCargaPropria && ide.modal == moRodoviario &&
         OneOf(MDFe.rodo.veicTracao.prop.CNPJCPF, "", MDFe.emit.CNPJCPF);
}

}  // namespace

std::string BrokenRules(const TMDFe& MDFe, const TConfiguracoesMDFe& settings) {
  std::string lines;
  const auto reject = [&](int code, bool broken, std::string_view reason) {
    if (broken) lines += fmt::format("{}-Rejeição: {}\r\n", code, reason);
  };
  const TWebServicesConf& service = settings.WebServices;
  const TenderEmit& address = MDFe.emit.enderEmit;
  // Skips the four characters before the key and leaves out its check digit.
  const std::string key = Mid(MDFe.infMDFe.Id, 4, 43);

  reject(897, !ValidarCodigoDFe(MDFe.Ide.cMDF, MDFe.Ide.nMDF), "Código numérico em formato inválido ");
  reject(252, MDFe.Ide.tpAmb != service.Ambiente, "Tipo do ambiente do MDF-e difere do ambiente do Web Service");
  reject(226, Left(std::to_string(address.cMun), 2) != std::to_string(service.UFCodigo()),
         "Código da UF do Emitente diverge da UF autorizadora");
  reject(247, address.UF != service.UF(), "Sigla da UF do Emitente difere da UF do Web Service");
  reject(227, key != KeyOfFields(MDFe),
         "Chave de Acesso do Campo Id difere da concatenação dos campos correspondentes");
  reject(666, Mid(key, 2, 2) < "12", "Ano da chave de acesso é inferior a 2012");
  reject(458, settings.Geral.VersaoDF >= ve300 && NamesCarrierOfOwnLoad(MDFe),
         "Tipo de transportador (tpTransp) não deve ser preenchido");
  return lines;
}

}  // namespace zarvo::mdfe
