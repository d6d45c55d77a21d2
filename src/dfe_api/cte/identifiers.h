// The names by which hosts pass the enumerated values of a CT-e; see dfe_api/identifiers.h.
#pragma once

#include "cte/model/codes.h"
#include "dfe_api/identifiers.h"

namespace zarvo::cte {

// Each pair ties an enumerator to the text that hosts pass. The text is part of the interface: if
// an enumerator is renamed in the model, its string here must stay as it is, or existing hosts no
// longer match.
inline constexpr auto kTpCTeNames = Codes<TcteTipoCTe>("TcteTipoCTe", {{tcNormal, "tcNormal"},
                                                                       {tcComplemento, "tcComplemento"},
                                                                       {tcAnulacao, "tcAnulacao"},
                                                                       {tcSubstituto, "tcSubstituto"}});
// Called like a function on the host's text, as in CTe_Ide. The tables here are wrapped either as
// Listed or as Lenient, and the choice belongs to the field, so keep it when a table changes.
inline constexpr auto ZStrTotpCTe = Listed(kTpCTeNames);

// The last three are services of the CT-e OS, the document that CTe_Ide recognises by model 67;
// the table itself does not tie a service to a model.
inline constexpr auto kTpServNames =
    Codes<TcteTipoServico>("TcteTipoServico", {{tsNormal, "tsNormal"},
                                               {tsSubcontratacao, "tsSubcontratacao"},
                                               {tsRedespacho, "tsRedespacho"},
                                               {tsIntermediario, "tsIntermediario"},
                                               {tsMultimodal, "tsMultimodal"},
                                               {tsTranspPessoas, "tsTranspPessoas"},
                                               {tsTranspValores, "tsTranspValores"},
                                               {tsExcessoBagagem, "tsExcessoBagagem"}});
inline constexpr auto ZStrToTpServ = Listed(kTpServNames);

// The means of transport, kept in ide.modal. "mdMultimodal" is a different value from
// "tsMultimodal" above, which names a kind of service and goes to ide.tpServ.
inline constexpr auto kTpModalNames = Codes<TModal>("TModal", {{mdRodoviario, "mdRodoviario"},
                                                               {mdAereo, "mdAereo"},
                                                               {mdAquaviario, "mdAquaviario"},
                                                               {mdFerroviario, "mdFerroviario"},
                                                               {mdDutoviario, "mdDutoviario"},
                                                               {mdMultimodal, "mdMultimodal"}});
inline constexpr auto ZStrToTpModal = Listed(kTpModalNames);

inline constexpr auto kTpImpNames =
    Codes<TZUZeTipoImpressao>("TZUZeTipoImpressao", {{tiSemGeracao, "tiSemGeracao"},
                                                     {tiRetrato, "tiRetrato"},
                                                     {tiSimplificado, "tiSimplificado"},
                                                     {tiNFCe, "tiNFCe"},
                                                     {tiMsgEletronica, "tiMsgEletronica"}});
inline constexpr auto ZStrToTpImp = Listed(kTpImpNames);

/// Written by layout 2.00 alone, as are the full load and the vehicles of a road trip below.
inline constexpr auto kTpforPagNames = Codes<TcteFormaPagamento>(
    "TcteFormaPagamento", {{fpPago, "fpPago"}, {fpAPagar, "fpAPagar"}, {fpOutros, "fpOutros"}});
// Lenient, like the other converters whose values layout 2.00 alone writes: ZStrToTipoLotacao,
// ZStrToTipoProprietario and ZStrToTipoVeiculo.
inline constexpr auto ZStrTotpforPag = Lenient(kTpforPagNames);

// Despite the type's name, CTe_Ide stores the result as indIEToma, the indicator of the service
// taker.
inline constexpr auto kIndIEDestNames = Codes<TindIEDest>(
    "TindIEDest",
    {{inContribuinte, "inContribuinte"}, {inIsento, "inIsento"}, {inNaoContribuinte, "inNaoContribuinte"}});
inline constexpr auto ZStrToIndIEDest = Listed(kIndIEDestNames);

// Each value has two spellings, the name and the digit. The digits run against the usual reading
// of a flag: "0" is yes (rtSim) and "1" is no (rtNao).
inline constexpr auto kRetiraNames =
    Codes<TcteRetira>("TcteRetira", {{rtSim, "rtSim"}, {rtNao, "rtNao"}, {rtSim, "0"}, {rtNao, "1"}});
// CTe_Ide does not call this directly but uses Find, so that it can choose the fallback itself:
// "1" gives rtNao, while a text outside the table leaves the value that the CT-e already has.
inline constexpr auto ZStrToRetira = Lenient(kRetiraNames);

// The order is alphabetical and does not follow the layout's codes, in which the sender comes
// first. Nothing may therefore be derived from a position in this table. CTe_Toma03 and CTe_Toma04
// both read it.
inline constexpr auto kTpTomadorNames = Codes<TcteTomador>("TcteTomador", {{tmDestinatario, "tmDestinatario"},
                                                                           {tmExpedidor, "tmExpedidor"},
                                                                           {tmOutros, "tmOutros"},
                                                                           {tmRecebedor, "tmRecebedor"},
                                                                           {tmRemetente, "tmRemetente"}});
inline constexpr auto ZStrToTpTomador = Listed(kTpTomadorNames);

// Overlaps with the takers above in meaning but not in spelling: "rsRemetente" belongs here and
// "tmRemetente" there, and neither table holds the other's names.
inline constexpr auto kTpRspSeguroNames = Codes<TcteRspSeg>("TcteRspSeg", {{rsRemetente, "rsRemetente"},
                                                                           {rsExpedidor, "rsExpedidor"},
                                                                           {rsRecebedor, "rsRecebedor"},
                                                                           {rsDestinatario, "rsDestinatario"},
                                                                           {rsEmitenteCTe, "rsEmitenteCTe"},
                                                                           {rsTomadorServico, "rsTomadorServico"}});
inline constexpr auto ZStrToTpRspSeguro = Listed(kTpRspSeguroNames);

// The models of the paper invoices of CTe_InfNF. The values moCTe and moCTeOS share the prefix but
// describe the CT-e itself, and are not in this table.
inline constexpr auto kModeloNFNames =
    Codes<TcteModeloNF>("TcteModeloNF", {{moNF011AAvulsa, "moNF011AAvulsa"}, {moNFProdutor, "moNFProdutor"}});
inline constexpr auto ZStrToModeloNF = Listed(kModeloNFNames);

// Read by CTe_InfOutros. The free description that goes with a document is stored beside the type
// whatever the type is, not just for "tdOutros".
inline constexpr auto kTpDocumentoInfDocNames =
    Codes<TcteTipoDocumento>("TcteTipoDocumento", {{tdDeclaracao, "tdDeclaracao"},
                                                   {tdDutoviario, "tdDutoviario"},
                                                   {tdCFeSAT, "tdCFeSAT"},
                                                   {tdNFCe, "tdNFCe"},
                                                   {tdOutros, "tdOutros"}});
inline constexpr auto ZStrToTpDocumentoInfDoc = Listed(kTpDocumentoInfDocNames);

// Transport units carry the prefix "ut" and the cargo units below carry "uc". Both tables have an
// entry for other kinds, so "utOutros" and "ucOutros" must not be exchanged.
inline constexpr auto kTpUnidTranspNames = Codes<TdfeUnidTransp>("TdfeUnidTransp", {{utRodoTracao, "utRodoTracao"},
                                                                                    {utRodoReboque, "utRodoReboque"},
                                                                                    {utNavio, "utNavio"},
                                                                                    {utBalsa, "utBalsa"},
                                                                                    {utAeronave, "utAeronave"},
                                                                                    {utVagao, "utVagao"},
                                                                                    {utOutros, "utOutros"}});
inline constexpr auto ZStrToTpUnidTransp = Listed(kTpUnidTranspNames);

inline constexpr auto kTpUnidCargaNames = Codes<TdfeUnidCarga>(
    "TdfeUnidCarga", {{ucContainer, "ucContainer"}, {ucULD, "ucULD"}, {ucPallet, "ucPallet"}, {ucOutros, "ucOutros"}});
inline constexpr auto ZStrToTpUnidCarga = Listed(kTpUnidCargaNames);

// Has names alone, with no digits as in kRetiraNames: a "0" or "1" is not an entry here.
inline constexpr auto kTipoLotacaoNames = Codes<TcteLotacao>("TcteLotacao", {{ltSim, "ltSim"}, {ltNao, "ltNao"}});
inline constexpr auto ZStrToTipoLotacao = Lenient(kTipoLotacaoNames);

inline constexpr auto kTipoProprietarioNames =
    Codes<TcteTipoPropriedade>("TcteTipoPropriedade", {{tpProprio, "tpProprio"}, {tpTerceiro, "tpTerceiro"}});
inline constexpr auto ZStrToTipoProprietario = Lenient(kTipoProprietarioNames);

inline constexpr auto kTipoVeiculoNames =
    Codes<TcteTipoVeiculo>("TcteTipoVeiculo", {{tvTracao, "tvTracao"}, {tvReboque, "tvReboque"}});
inline constexpr auto ZStrToTipoVeiculo = Lenient(kTipoVeiculoNames);

// The prefixes are mixed, and the strings follow the enumerators exactly: the third name is
// "tpContinuo", not "tfContinuo". Making them uniform would break hosts that pass the present
// spelling.
inline constexpr auto kTpInfFretamentoNames = Codes<TtpFretamento>(
    "TtpFretamento", {{tfNenhum, "tfNenhum"}, {tfEventual, "tfEventual"}, {tpContinuo, "tpContinuo"}});
inline constexpr auto ZStrToTpInfFretamento = Listed(kTpInfFretamentoNames);

}  // namespace zarvo::cte
