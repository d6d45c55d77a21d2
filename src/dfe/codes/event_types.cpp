/*
 * Translates fiscal event types into codes and short names, and codes back into types. The first
 * direction searches one table for all families, through `Describe`. The way back cannot use that
 * table, because some codes stand for more than one event, so it goes to the converter that the
 * family registered in the library profile. `RegisterStrToTpEventoDFe` therefore has to run for a
 * family before `StrToTpEventoDFe` can recognise its events.
 */
#include "dfe/codes/event_types.h"

#include <algorithm>

#include "dfe/profile.h"

namespace zarvo::dfe {
namespace {

// The texts are views of string literals, so copies of a row stay valid for the whole run. A row
// made with `{}` has two empty texts, which `Describe` relies on for a type that is not listed.
struct EventType {
  TdfeTpEvento type;
  // Kept as text, since a number would lose the leading zeros of "000000".
  std::string_view code;
  // Empty where the type has no name, as for `teInclusaoDFe`. It cannot be derived from the
  // enumerator: `teCancSubst` has "CancelamentoPorSubstituicao".
  std::string_view short_name;
};

// Types are unique here but codes are not: "110112" belongs to both `teEncerramento` and
// `teCancSubst`, and "110115" to both `teNaoEmbarque` and `teInclusaoDFe`. A search by code would
// give whichever row comes first, so search by type only. Rows are found by value, not by
// position, so their order need not follow the enumeration, but a new enumerator needs a row or
// its code will be empty.
constexpr EventType kEventTypes[] = {
    {teNaoMapeado, "-99999", "NaoMapeado"},
    {teCCe, "110110", "CCe"},
    {teCancelamento, "110111", "Cancelamento"},
    {teManifDestConfirmacao, "210200", "ManifDestConfirmacao"},
    {teManifDestCiencia, "210210", "ManifDestCiencia"},
    {teManifDestDesconhecimento, "210220", "ManifDestDesconhecimento"},
    {teManifDestOperNaoRealizada, "210240", "ManifDestOperNaoRealizada"},
    {teEncerramento, "110112", "Encerramento"},
    {teEPEC, "110113", "EPEC"},
    {teInclusaoCondutor, "110114", "InclusaoCondutor"},
    {teMultiModal, "110160", "MultiModal"},
    {teRegistroPassagem, "310620", "RegistroPassagem"},
    {teRegistroPassagemBRId, "510620", "RegistroPassagemBRId"},
    {teEPECNFe, "110140", "EPECNFe"},
    {teRegistroCTe, "610600", "RegistroCTe"},
    {teRegistroPassagemNFeCancelado, "610501", "RegistroPassagemNFeCancelado"},
    {teRegistroPassagemNFeRFID, "610550", "RegistroPassagemNFeRFID"},
    {teCTeCancelado, "610601", "CTeCancelado"},
    {teMDFeCancelado, "610611", "MDFeCancelado"},
    {teVistoriaSuframa, "990900", "VistoriaSuframa"},
    {tePedProrrog1, "111500", "PedProrrog1"},
    {tePedProrrog2, "111501", "PedProrrog2"},
    {teCanPedProrrog1, "111502", "CanPedProrrog1"},
    {teCanPedProrrog2, "111503", "CanPedProrrog2"},
    {teEventoFiscoPP1, "411500", "EventoFiscoPP1"},
    {teEventoFiscoPP2, "411501", "EventoFiscoPP2"},
    {teEventoFiscoCPP1, "411502", "EventoFiscoCPP1"},
    {teEventoFiscoCPP2, "411503", "EventoFiscoCPP2"},
    {teRegistroPassagemNFe, "610500", "RegistroPassagemNFe"},
    {teConfInternalizacao, "990910", "ConfInternalizacao"},
    {teCTeAutorizado, "000000", "CTeAutorizado"},
    {teMDFeAutorizado, "610610", "MDFeAutorizado"},
    {tePrestDesacordo, "610110", "PrestDesacordo"},
    {teGTV, "110170", "GTV"},
    {teMDFeAutorizado2, "310610", "MDFeAutorizado2"},
    {teNaoEmbarque, "110115", "NaoEmbarque"},
    {teMDFeCancelado2, "310611", "MDFeCancelado2"},
    {teMDFeAutorizadoComCTe, "610614", "MDFeAutorizadoComCTe"},
    {teRegPasNfeProMDFe, "610510", "RegPasNfeProMDFe"},
    {teRegPasNfeProMDFeCte, "610514", "RegPasNfeProMDFeCte"},
    {teRegPasAutMDFeComCte, "610554", "RegPasAutMDFeComCte"},
    {teCancelamentoMDFeAutComCTe, "610615", "CancelamentoMDFeAutComCTe"},
    {teAverbacaoExportacao, "790700", "AverbacaoExportacao"},
    {teAutCteComplementar, "240130", "AutCteComplementar"},
    {teCancCteComplementar, "240131", "CancCteComplementar"},
    {teCTeSubstituicao, "240140", "CTeSubstituicao"},
    {teCTeAnulacao, "240150", "CTeAnulacao"},
    {teLiberacaoEPEC, "240160", "LiberacaoEPEC"},
    {teLiberacaoPrazoCanc, "240170", "LiberacaoPrazoCanc"},
    {teAutorizadoRedespacho, "440130", "AutorizadoRedespacho"},
    {teautorizadoRedespIntermed, "440140", "AutorizadoRedespIntermed"},
    {teAutorizadoSubcontratacao, "440150", "AutorizadoSubcontratacao"},
    {teautorizadoServMultimodal, "440160", "AutorizadoServMultimodal"},
    {teCancSubst, "110112", "CancelamentoPorSubstituicao"},
    {teAlteracaoPoltrona, "110116", "AlteracaoPoltrona"},
    {teComprEntrega, "110180", ""},
    {teCancComprEntrega, "110181", ""},
    {teInclusaoDFe, "110115", ""},
    {teAutorizadoSubstituicao, "240140", ""},
    {teAutorizadoAjuste, "240150", ""},
    {teLiberacaoPrazoCancelado, "240170", ""},
    {tePagamentoOperacao, "110116", ""},
    {teExcessoBagagem, "110117", "ExcessoBagagem"},
    {teEncerramentoFisco, "310112", "EncerramentoFisco"},
    {teComprEntregaNFe, "110130", "ComprEntregaNFe"},
    {teCancComprEntregaNFe, "110131", "CancComprEntregaNFe"},
    {teAtorInteressadoNFe, "110150", "AtorInteressadoNFe"},
    {teComprEntregaCTe, "610130", "ComprEntregaCTe"},
    {teCancComprEntregaCTe, "610131", "CancComprEntregaCTe"},
    {teConfirmaServMDFe, "110117", ""},
    {teAlteracaoPagtoServMDFe, "110118", ""},
    {teCancPrestDesacordo, "610111", "CancPrestDesacordo"},
    {teInsucessoEntregaCTe, "110190", "InsucessoEntregaCTe"},
    {teCancInsucessoEntregaCTe, "110191", "CancInsucessoEntregaCTe"},
    {teInsucessoEntregaNFe, "110192", ""},
    {teCancInsucessoEntregaNFe, "110193", ""},
    {teConcFinanceira, "110750", "ConcFinanceira"},
    {teCancConcFinanceira, "110751", "CancConcFinanceira"},
    {teRegistroPassagemMDFe, "510630", "RegistroPassagemMDFe"},
    {teCancGenerico, "110001", "CancGenerico"},
    {tePagIntegLibCredPresAdq, "112110", "PagIntegLibCredPresAdq"},
    {teImporALCZFM, "112120", "ImporALCZFM"},
    {tePerecPerdaRouboFurtoTranspContratFornec, "112130", "PerecPerdaRouboFurtoTranspContratFornec"},
    {teFornecNaoRealizPagAntec, "112140", "FornecNaoRealizPagAntec"},
    {teSolicApropCredPres, "211110", "SolicApropCredPres"},
    {teDestItemConsPessoal, "211120", "DestItemConsPessoal"},
    {tePerecPerdaRouboFurtoTranspContratAqu, "211124", "PerecPerdaRouboFurtoTranspContratAqu"},
    {teAceiteDebitoApuracaoNotaCredito, "211128", "AceiteDebitoApuracaoNotaCredito"},
    {teImobilizacaoItem, "211130", "ImobilizacaoItem"},
    {teSolicApropCredCombustivel, "211140", "SolicApropCredCombustivel"},
    {teSolicApropCredBensServicos, "211150", "SolicApropCredBensServicos"},
    {teManifPedTransfCredIBSSucessao, "212110", "ManifPedTransfCredIBSSucessao"},
    {teManifPedTransfCredCBSSucessao, "212120", "ManifPedTransfCredCBSSucessao"},
};

// Searches from the first row on and returns a copy. For a type without a row the result's `type`
// is `teNaoMapeado`, the enumerator with value 0, though its code is empty and not "-99999"; the
// callers read only the texts.
EventType Describe(TdfeTpEvento type) {
  const auto* found = std::ranges::find(kEventTypes, type, &EventType::type);
  return found == std::end(kEventTypes) ? EventType{} : *found;
}

}  // namespace

// `teCCe` gives "110110". An empty result means that the type has no row, which differs from the
// "-99999" of `teNaoMapeado`.
std::string TpEventoToStr(TdfeTpEvento type) { return std::string(Describe(type).code); }

// Empty both for a row without a short name and for a type without a row, so a caller that builds
// a path from it has to expect no name.
std::string TpEventoToDescStr(TdfeTpEvento type) { return std::string(Describe(type).short_name); }

void RegisterStrToTpEventoDFe(const FromCode<TdfeTpEvento>& converter, std::string_view family) {
  // `try_emplace` leaves an existing entry alone and the caller is not told: after "NFe", a
  // registration for "nfe" meets the same key "NFE" and has no effect.
  LibraryProfile().event_converters.try_emplace(UpperCase(family), converter);
}

TdfeTpEvento StrToTpEventoDFe(std::string_view code, std::string_view family) {
  const auto& converters = LibraryProfile().event_converters;
  // The key must be folded just as at registration, or a family registered as "NFe" would not be
  // found.
  const auto found = converters.find(UpperCase(family));
  // The code itself is not looked at when the family is unknown. Otherwise the converter alone
  // decides, also about codes that it does not know.
  return found == converters.end() ? teNaoMapeado : found->second(code);
}

}  // namespace zarvo::dfe
