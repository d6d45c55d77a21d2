// The events that an NF-e can have. Both libraries know their codes, since either may be handed one.
#pragma once

#include "base/code_table.h"
#include "dfe/codes/event_types.h"

namespace zarvo::dfe {

// The rows are not sorted by code: "110180" comes after "990910", so the order cannot serve a
// binary search. No code occurs twice, which lets a text lead to one event. Several names are
// easily mixed up: `teComprEntrega` is "110180", `teComprEntregaNFe` is "110130" and
// `teComprEntregaCTe` is "610130". A cancellation often has the next number, as "110131" has for
// "110130", but not by rule: `tePedProrrog1` is "111500" and `teCanPedProrrog1` is "111502".
// `teNaoMapeado` has a negative number as its code, which keeps it apart from the six-digit codes
// of the events.
inline constexpr auto kTpEventoNFe =
    Codes<TdfeTpEvento>("TdfeTpEvento", {{teNaoMapeado, "-99999"},
                                         {teCCe, "110110"},
                                         {teCancelamento, "110111"},
                                         {teCancSubst, "110112"},
                                         {teEPECNFe, "110140"},
                                         {tePedProrrog1, "111500"},
                                         {tePedProrrog2, "111501"},
                                         {teCanPedProrrog1, "111502"},
                                         {teCanPedProrrog2, "111503"},
                                         {teManifDestConfirmacao, "210200"},
                                         {teManifDestCiencia, "210210"},
                                         {teManifDestDesconhecimento, "210220"},
                                         {teManifDestOperNaoRealizada, "210240"},
                                         {teRegistroCTe, "610600"},
                                         {teMDFeAutorizadoComCTe, "610614"},
                                         {teAverbacaoExportacao, "790700"},
                                         {teVistoriaSuframa, "990900"},
                                         {teConfInternalizacao, "990910"},
                                         {teComprEntrega, "110180"},
                                         {teRegPasAutMDFeComCte, "610554"},
                                         {teRegPasNfeProMDFe, "610510"},
                                         {teCancelamentoMDFeAutComCTe, "610615"},
                                         {teMDFeAutorizado, "610610"},
                                         {teComprEntregaNFe, "110130"},
                                         {teCancComprEntregaNFe, "110131"},
                                         {teAtorInteressadoNFe, "110150"},
                                         {teComprEntregaCTe, "610130"},
                                         {teCancComprEntregaCTe, "610131"},
                                         {teCTeCancelado, "610601"},
                                         {teInsucessoEntregaNFe, "110192"},
                                         {teCancInsucessoEntregaNFe, "110193"},
                                         {teRegPasNfeProMDFeCte, "610514"},
                                         {teRegistroPassagemNFe, "610500"},
                                         {teConcFinanceira, "110750"},
                                         {teCancConcFinanceira, "110751"},
                                         {teRegistroPassagemMDFe, "510630"},
                                         {teCancGenerico, "110001"},
                                         {tePagIntegLibCredPresAdq, "112110"},
                                         {teImporALCZFM, "112120"},
                                         {tePerecPerdaRouboFurtoTranspContratFornec, "112130"},
                                         {teFornecNaoRealizPagAntec, "112140"},
                                         {teSolicApropCredPres, "211110"},
                                         {teDestItemConsPessoal, "211120"},
                                         {tePerecPerdaRouboFurtoTranspContratAqu, "211124"},
                                         {teAceiteDebitoApuracaoNotaCredito, "211128"},
                                         {teImobilizacaoItem, "211130"},
                                         {teSolicApropCredCombustivel, "211140"},
                                         {teSolicApropCredBensServicos, "211150"},
                                         {teManifPedTransfCredIBSSucessao, "212110"},
                                         {teManifPedTransfCredCBSSucessao, "212120"}});
// Reads an event from its code, so that "110111" gives `teCancelamento`. The function below hands
// this same reader to the shared ones under the key "NFe", which is why a new row in the table
// needs no change in the registration. Constructing the reader registers nothing by itself: shared
// code that looks up the family "NFe" depends on `RegisterNFeEventTypes` having run before the
// first event is read. The table pairs codes with values of the common type `TdfeTpEvento`, and a
// value of that type without a row above has no code here.
inline constexpr auto StrToTpEventoNFe = Lenient(kTpEventoNFe);

/// Lets the shared readers convert the event codes of the family "NFe". A library's entry calls it.
inline void RegisterNFeEventTypes() { RegisterStrToTpEventoDFe(StrToTpEventoNFe, "NFe"); }

}  // namespace zarvo::dfe
