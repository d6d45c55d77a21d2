/*
 * Converts between layout enumerators and version numbers, and picks the message schema that
 * belongs to a web service. The functions are pure switches and comparisons with no shared state.
 */
#include "nfe/model/service_codes.h"

namespace zarvo::nfe {

LayoutVersion VersaoDFToDbl(TdfeVersaoDF versao) {
  switch (versao) {
    case ve200: return kLayout200;
    case ve300: return kLayout300;
    case ve310: return kLayout310;
    case ve400: return kLayout400;
  }
  // Reached only by a value outside the enumerators; the result is then a value-initialised
  // version.
  return {};
}

TdfeVersaoDF DblToVersaoDF(LayoutVersion version) {
  // Tested from newest to oldest, so the first match is the highest layout reached: 3.05 gives
  // ve300.
  if (version >= kLayout400) return ve400;
  if (version >= kLayout310) return ve310;
  return version >= kLayout300 ? ve300 : ve200;
}

TSchemaNFe LayOutToSchema(TLayOut layout) {
  switch (layout) {
    case LayNfeRecepcao:
    case LayNfeAutorizacao: return schNfe;
    case LayNfeRetRecepcao: return schconsReciNFe;
    case LayNfeCancelamento: return schcancNFe;
    case LayNfeInutilizacao: return schInutNFe;
    case LayNfeConsulta: return schconsSitNFe;
    case LayNfeStatusServico: return schconsStatServ;
    case LayNfeCadastro: return schconsCad;
    // Three event services share one request schema.
    case LayNFeCCe:
    case LayNFeEvento:
    case LayNFeEventoAN: return schenvEvento;
    case LayNFeConsNFeDest: return schconsNFeDest;
    case LayNFeDownloadNFe: return schdownloadNFe;
    case LayNfeRetAutorizacao: return schretEnviNFe;
    case LayAdministrarCSCNFCe: return schadmCscNFCe;
    case LayDistDFeInt: return schdistDFeInt;
    case LayNFCeEPEC: return scheventoEPEC;
    // The three address-only layouts end here, and so would a newly added one without its own
    // case.
    default: return schErro;
  }
}

}  // namespace zarvo::nfe
