// The fiscal events of all document families, with their codes and short names.
#pragma once

#include <string>
#include <string_view>

#include "base/code_table.h"

namespace zarvo::dfe {

enum class TdfeTpEvento {
  teNaoMapeado,
  teCCe,
  teCancelamento,
  teManifDestConfirmacao,
  teManifDestCiencia,
  teManifDestDesconhecimento,
  teManifDestOperNaoRealizada,
  teEncerramento,
  teEPEC,
  teInclusaoCondutor,
  teMultiModal,
  teRegistroPassagem,
  teRegistroPassagemBRId,
  teEPECNFe,
  teRegistroCTe,
  teRegistroPassagemNFeCancelado,
  teRegistroPassagemNFeRFID,
  teCTeCancelado,
  teMDFeCancelado,
  teVistoriaSuframa,
  tePedProrrog1,
  tePedProrrog2,
  teCanPedProrrog1,
  teCanPedProrrog2,
  teEventoFiscoPP1,
  teEventoFiscoPP2,
  teEventoFiscoCPP1,
  teEventoFiscoCPP2,
  teRegistroPassagemNFe,
  teConfInternalizacao,
  teCTeAutorizado,
  teMDFeAutorizado,
  tePrestDesacordo,
  teGTV,
  teMDFeAutorizado2,
  teNaoEmbarque,
  teMDFeCancelado2,
  teMDFeAutorizadoComCTe,
  teRegPasNfeProMDFe,
  teRegPasNfeProMDFeCte,
  teRegPasAutMDFeComCte,
  teCancelamentoMDFeAutComCTe,
  teAverbacaoExportacao,
  teAutCteComplementar,
  teCancCteComplementar,
  teCTeSubstituicao,
  teCTeAnulacao,
  teLiberacaoEPEC,
  teLiberacaoPrazoCanc,
  teAutorizadoRedespacho,
  teautorizadoRedespIntermed,
  teAutorizadoSubcontratacao,
  teautorizadoServMultimodal,
  teCancSubst,
  teAlteracaoPoltrona,
  teComprEntrega,
  teCancComprEntrega,
  teInclusaoDFe,
  teAutorizadoSubstituicao,
  teAutorizadoAjuste,
  teLiberacaoPrazoCancelado,
  tePagamentoOperacao,
  teExcessoBagagem,
  teEncerramentoFisco,
  teComprEntregaNFe,
  teCancComprEntregaNFe,
  teAtorInteressadoNFe,
  teComprEntregaCTe,
  teCancComprEntregaCTe,
  teConfirmaServMDFe,
  teAlteracaoPagtoServMDFe,
  teCancPrestDesacordo,
  teInsucessoEntregaCTe,
  teCancInsucessoEntregaCTe,
  teInsucessoEntregaNFe,
  teCancInsucessoEntregaNFe,
  teConcFinanceira,
  teCancConcFinanceira,
  teRegistroPassagemMDFe,
  teCancGenerico,
  tePagIntegLibCredPresAdq,
  teImporALCZFM,
  tePerecPerdaRouboFurtoTranspContratFornec,
  teFornecNaoRealizPagAntec,
  teSolicApropCredPres,
  teDestItemConsPessoal,
  tePerecPerdaRouboFurtoTranspContratAqu,
  teAceiteDebitoApuracaoNotaCredito,
  teImobilizacaoItem,
  teSolicApropCredCombustivel,
  teSolicApropCredBensServicos,
  teManifPedTransfCredIBSSucessao,
  teManifPedTransfCredCBSSucessao
};
using enum TdfeTpEvento;

/// The six-digit code; "-99999" for `teNaoMapeado`.
std::string TpEventoToStr(TdfeTpEvento type);
/// The name of the event's folder; some types have none.
std::string TpEventoToDescStr(TdfeTpEvento type);

/// Families use some codes for different events, so each brings its own converter and the library's entry registers it
/// under the family's name ("NFe", in any letter case). The first registration of a name stays.
void RegisterStrToTpEventoDFe(const FromCode<TdfeTpEvento>& converter, std::string_view family);
/// `teNaoMapeado` when the family has no converter.
TdfeTpEvento StrToTpEventoDFe(std::string_view code, std::string_view family);

}  // namespace zarvo::dfe
