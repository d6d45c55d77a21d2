// The enumerated fields of the CT-e, with their layout codes and the words that printed forms show for them.
#pragma once

#include <string>
#include <string_view>

#include "base/code_table.h"
#include "dfe/codes/ZUZeDFe.Conversao.h"
#include "dfe/codes/transport.h"

namespace zarvo::cte {

using namespace dfe;

// Identification

enum class TcteFormaPagamento { fpPago, fpAPagar, fpOutros };
using enum TcteFormaPagamento;
// One table serves both directions: ToCode turns the enumerator into its layout code, and Lenient
// turns the code back. A changed entry therefore affects what is written and what is read
// together. The other enums here follow the same pattern.
inline constexpr auto kFormaPagamento =
    Codes<TcteFormaPagamento>("TcteFormaPagamento", {{fpPago, "0"}, {fpAPagar, "1"}, {fpOutros, "2"}});
// The converters are constant objects that are called like functions, so they can be handed on as
// arguments, as BindPreviousDocuments does when it passes StrTotpPrest to x.Key.
inline constexpr auto tpforPagToStr = ToCode(kFormaPagamento);
inline constexpr auto StrTotpforPag = Lenient(kFormaPagamento);
// A second table over the same enum, for people and not for the layout: fpAPagar is "1" in a
// document and "A PAGAR" in print. No reader is built from it, so a wording can change without
// affecting what is read. A new enumerator needs an entry in both tables.
inline constexpr auto kFormaPagamentoText =
    Codes<TcteFormaPagamento>("TcteFormaPagamento", {{fpPago, "PAGO"}, {fpAPagar, "A PAGAR"}, {fpOutros, "OUTROS"}});
inline constexpr auto tpforPagToStrText = ToCode(kFormaPagamentoText);

// `using enum` puts these names straight into the namespace, so they must differ from the
// enumerators of the other enums here. The prefix tc is also used by TtpComp and TtpContratacao;
// giving two of these enums the same name, such as tcOutros, would not compile.
enum class TcteTipoCTe { tcNormal, tcComplemento, tcAnulacao, tcSubstituto, tcGTVe, tcCTeSimp, tcSubstCTeSimpl };
using enum TcteTipoCTe;
// The codes happen to equal the positions, 0 to 6, but conversion goes through the table. Add new
// types with their own entry instead of relying on a cast.
inline constexpr auto kTipoCTe = Codes<TcteTipoCTe>("TcteTipoCTe", {{tcNormal, "0"},
                                                                    {tcComplemento, "1"},
                                                                    {tcAnulacao, "2"},
                                                                    {tcSubstituto, "3"},
                                                                    {tcGTVe, "4"},
                                                                    {tcCTeSimp, "5"},
                                                                    {tcSubstCTeSimpl, "6"}});
inline constexpr auto tpCTePagToStr = ToCode(kTipoCTe);
inline constexpr auto StrTotpCTe = Lenient(kTipoCTe);
// Capitals and mixed case stand side by side here, so compare the enumerator and not the printed
// word.
inline constexpr auto kTipoCTeText =
    Codes<TcteTipoCTe>("TcteTipoCTe", {{tcNormal, "NORMAL"},
                                       {tcComplemento, "COMPLEMENTO"},
                                       {tcAnulacao, "ANULAÇÃO"},
                                       {tcSubstituto, "SUBSTITUTO"},
                                       {tcGTVe, "GTVe"},
                                       {tcCTeSimp, "CTe Simplificado"},
                                       {tcSubstCTeSimpl, "CTe Simplificado Substituto"}});
inline constexpr auto tpCTToStrText = ToCode(kTipoCTeText);

enum class TcteTipoServico {
  tsNormal,
  tsSubcontratacao,
  tsRedespacho,
  tsIntermediario,
  tsMultimodal,
  // From here on the code runs one ahead of the position: this enumerator is number 5 but its code
  // is "6", and tsGTV is number 8 with code "9". The table has no "5", so casting between number
  // and code would go wrong for the last four.
  tsTranspPessoas,
  tsTranspValores,
  tsExcessoBagagem,
  tsGTV
};
using enum TcteTipoServico;
inline constexpr auto kTipoServico = Codes<TcteTipoServico>("TcteTipoServico", {{tsNormal, "0"},
                                                                                {tsSubcontratacao, "1"},
                                                                                {tsRedespacho, "2"},
                                                                                {tsIntermediario, "3"},
                                                                                {tsMultimodal, "4"},
                                                                                {tsTranspPessoas, "6"},
                                                                                {tsTranspValores, "7"},
                                                                                {tsExcessoBagagem, "8"},
                                                                                {tsGTV, "9"}});
inline constexpr auto TpServPagToStr = ToCode(kTipoServico);
inline constexpr auto StrToTpServ = Lenient(kTipoServico);
inline constexpr auto kTipoServicoText =
    Codes<TcteTipoServico>("TcteTipoServico", {{tsNormal, "NORMAL"},
                                               {tsSubcontratacao, "SUBCONTRATAÇÃO"},
                                               {tsRedespacho, "REDESPACHO"},
                                               {tsIntermediario, "REDESP. INTERMEDIÁRIO"},
                                               {tsMultimodal, "VINC. A MULTIMODAL"},
                                               {tsTranspPessoas, "TRANSP. PESSOAS"},
                                               {tsTranspValores, "TRANSP. VALORES"},
                                               {tsExcessoBagagem, "EXCESSO BAGAGEM"},
                                               {tsGTV, "GTV"}});
inline constexpr auto TpServToStrText = ToCode(kTipoServicoText);

// TModal and its enumerators come from the included headers; only the printed words are added
// here. A modal added to that enum needs a word in this table as well.
inline constexpr auto kModalText = Codes<TModal>("TModal", {{mdRodoviario, "RODOVIÁRIO"},
                                                            {mdAereo, "AÉREO"},
                                                            {mdAquaviario, "AQUAVIÁRIO"},
                                                            {mdFerroviario, "FERROVIÁRIO"},
                                                            {mdDutoviario, "DUTOVIÁRIO"},
                                                            {mdMultimodal, "MULTIMODAL"}});
inline constexpr auto TpModalToStrText = ToCode(kModalText);

/// Whether the receiver collects the cargo at the carrier's branch.
enum class TcteRetira { rtSim, rtNao };
using enum TcteRetira;
// Here yes is "0" and no is "1", the reverse of kLotacao. Treating the code as a truth value would
// turn the answer round. As rtSim comes first, a value-initialised TcteRetira means yes.
inline constexpr auto kRetira = Codes<TcteRetira>("TcteRetira", {{rtSim, "0"}, {rtNao, "1"}});
inline constexpr auto TpRetiraPagToStr = ToCode(kRetira);
inline constexpr auto StrToTpRetira = Lenient(kRetira);

/// The party that takes, and pays for, the service.
enum class TcteTomador { tmRemetente, tmExpedidor, tmRecebedor, tmDestinatario, tmOutros };
using enum TcteTomador;
// tmOutros is one letter away from tmOutro of TtpMotivo, and both have the code "4". They are
// scoped enums, so one does not convert to the other, but a search by code or by name can easily
// land on the wrong one.
inline constexpr auto kTomador = Codes<TcteTomador>(
    "TcteTomador",
    {{tmRemetente, "0"}, {tmExpedidor, "1"}, {tmRecebedor, "2"}, {tmDestinatario, "3"}, {tmOutros, "4"}});
inline constexpr auto TpTomadorToStr = ToCode(kTomador);
inline constexpr auto StrToTpTomador = Lenient(kTomador);
// The words name the role of the party, not the party itself. TpTomadorToStrText(tmRecebedor)
// gives "RECEBEDOR" where TpTomadorToStr gives "2".
inline constexpr auto kTomadorText = Codes<TcteTomador>("TcteTomador", {{tmRemetente, "REMETENTE"},
                                                                        {tmExpedidor, "EXPEDIDOR"},
                                                                        {tmRecebedor, "RECEBEDOR"},
                                                                        {tmDestinatario, "DESTINATARIO"},
                                                                        {tmOutros, "OUTROS"}});
inline constexpr auto TpTomadorToStrText = ToCode(kTomadorText);

/// The issuer's tax regime.
enum class TCRT { crtNenhum, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtSimplesNacionalMEI };
using enum TCRT;
// crtNenhum comes first, so a value-initialised TCRT means that no regime is set. It also makes
// the other codes, "1" to "4", line up with their positions.
inline constexpr auto kCRT = Codes<TCRT>("TCRT", {{crtNenhum, ""},
                                                  {crtSimplesNacional, "1"},
                                                  {crtSimplesExcessoReceita, "2"},
                                                  {crtRegimeNormal, "3"},
                                                  {crtSimplesNacionalMEI, "4"}});
inline constexpr auto CRTCTeToStr = ToCode(kCRT);
inline constexpr auto StrToCRTCTe = Lenient(kCRT);

// Delivery

enum class TcteTipoDataPeriodo { tdSemData, tdNaData, tdAteData, tdApartirData, tdNoPeriodo, tdNaoInformado };
using enum TcteTipoDataPeriodo;
// Two entries must not be confused: tdSemData has the code "0", while tdNaoInformado has "-1". The
// latter stands last, at position 5, so its number and its code differ.
inline constexpr auto kTipoDataPeriodo = Codes<TcteTipoDataPeriodo>("TcteTipoDataPeriodo", {{tdSemData, "0"},
                                                                                            {tdNaData, "1"},
                                                                                            {tdAteData, "2"},
                                                                                            {tdApartirData, "3"},
                                                                                            {tdNoPeriodo, "4"},
                                                                                            {tdNaoInformado, "-1"}});
inline constexpr auto TpDataPeriodoToStr = ToCode(kTipoDataPeriodo);
inline constexpr auto StrToTpDataPeriodo = Lenient(kTipoDataPeriodo);

enum class TcteTipoHorarioIntervalo {
  thSemHorario,
  thNoHorario,
  thAteHorario,
  thApartirHorario,
  thNoIntervalo,
  thNaoInformado
};
using enum TcteTipoHorarioIntervalo;
// Runs parallel to kTipoDataPeriodo: the same codes "0" to "4", then "-1" for the value that
// stands last. The enums are separate types all the same, so a kind of date cannot be passed where
// a kind of time is expected.
inline constexpr auto kTipoHorarioIntervalo =
    Codes<TcteTipoHorarioIntervalo>("TcteTipoHorarioIntervalo", {{thSemHorario, "0"},
                                                                 {thNoHorario, "1"},
                                                                 {thAteHorario, "2"},
                                                                 {thApartirHorario, "3"},
                                                                 {thNoIntervalo, "4"},
                                                                 {thNaoInformado, "-1"}});
inline constexpr auto TpHorarioIntervaloToStr = ToCode(kTipoHorarioIntervalo);
inline constexpr auto StrToTpHorarioIntervalo = Lenient(kTipoHorarioIntervalo);

/// Why a delivery failed.
enum class TtpMotivo { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
using enum TtpMotivo;
// The codes start at 1 and the positions at 0: tmRecusa is number 1 with the code "2". A
// value-initialised TtpMotivo is tmNaoEncontrado, a real reason and not an unset one.
inline constexpr auto kMotivo =
    Codes<TtpMotivo>("TtpMotivo", {{tmNaoEncontrado, "1"}, {tmRecusa, "2"}, {tmInexistente, "3"}, {tmOutro, "4"}});
inline constexpr auto tpMotivoToStr = ToCode(kMotivo);
inline constexpr auto StrTotpMotivo = Lenient(kMotivo);
inline constexpr auto kMotivoText = Codes<TtpMotivo>(
    "TtpMotivo",
    {{tmNaoEncontrado, "Não Encontrado"}, {tmRecusa, "Recusa"}, {tmInexistente, "Inexistente"}, {tmOutro, "Outro"}});
inline constexpr auto tpMotivoToDesc = ToCode(kMotivoText);

// Cargo and its documents

enum class TcteModeloNF { moNF011AAvulsa, moNFProdutor };
using enum TcteModeloNF;
// The codes are text of two characters, and the leading zero belongs to them: "04" is an entry and
// "4" is not. The position is no guide either, as moNFProdutor is number 1.
inline constexpr auto kModeloNF = Codes<TcteModeloNF>("TcteModeloNF", {{moNF011AAvulsa, "01"}, {moNFProdutor, "04"}});
inline constexpr auto ModeloNFToStrEX = ToCode(kModeloNF);
inline constexpr auto StrToModeloNF = Lenient(kModeloNF);
// Built on the same table as StrToModeloNF, so both know the same codes; they differ only in the
// policy, Strict against Lenient. Choose the reader by how the caller means to deal with a code
// that is not listed.
inline constexpr auto StrToModeloNFEX = Strict(kModeloNF);

enum class TcteTipoDocumento { tdDeclaracao, tdDutoviario, tdCFeSAT, tdNFCe, tdOutros };
using enum TcteTipoDocumento;
// The codes are spread out, 00, 10, 59, 65 and 99, and do not follow the positions: tdNFCe is
// number 3 with the code "65". A new TInfOutrosCollectionItem starts as tdDeclaracao, so it
// converts to "00" until tpDoc is set.
inline constexpr auto kTipoDocumento = Codes<TcteTipoDocumento>(
    "TcteTipoDocumento",
    {{tdDeclaracao, "00"}, {tdDutoviario, "10"}, {tdCFeSAT, "59"}, {tdNFCe, "65"}, {tdOutros, "99"}});
inline constexpr auto TpDocumentoToStr = ToCode(kTipoDocumento);
inline constexpr auto StrToTpDocumento = Lenient(kTipoDocumento);

enum class TcteTipoDocumentoAnterior {
  daCTRC,
  daCTAC,
  daACT,
  daNF7,
  daNF27,
  daCAN,
  daCTMC,
  daATRE,
  daDTA,
  daCAI,
  daCCPI,
  daCA,
  daTIF,
  daBL,
  daOutros
};
using enum TcteTipoDocumentoAnterior;
// The first fourteen codes are the position in two digits, up to daBL with "13"; daOutros breaks
// the run at position 14 with "99". A TIdDocAntPapCollectionItem starts as daCTRC, which converts
// to "00".
inline constexpr auto kTipoDocumentoAnterior =
    Codes<TcteTipoDocumentoAnterior>("TcteTipoDocumentoAnterior", {{daCTRC, "00"},
                                                                   {daCTAC, "01"},
                                                                   {daACT, "02"},
                                                                   {daNF7, "03"},
                                                                   {daNF27, "04"},
                                                                   {daCAN, "05"},
                                                                   {daCTMC, "06"},
                                                                   {daATRE, "07"},
                                                                   {daDTA, "08"},
                                                                   {daCAI, "09"},
                                                                   {daCCPI, "10"},
                                                                   {daCA, "11"},
                                                                   {daTIF, "12"},
                                                                   {daBL, "13"},
                                                                   {daOutros, "99"}});
inline constexpr auto TpDocumentoAnteriorToStr = ToCode(kTipoDocumentoAnterior);
inline constexpr auto StrToTpDocumentoAnterior = Lenient(kTipoDocumentoAnterior);

/// Whether a leg carries all of a previous CT-e or a part of it.
enum class TtpPrest { tpTotal, tpParcial };
using enum TtpPrest;
// BindPreviousDocuments gives "1" as the fallback for tpPrest, so a previous document that does
// not state it is taken as tpTotal. Changing that code here would also change what the fallback
// means.
inline constexpr auto kPrest = Codes<TtpPrest>("TtpPrest", {{tpTotal, "1"}, {tpParcial, "2"}});
inline constexpr auto tpPrestToStr = ToCode(kPrest);
inline constexpr auto StrTotpPrest = Lenient(kPrest);

/// The party that answers for the insurance.
enum class TcteRspSeg { rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico };
using enum TcteRspSeg;
// TSegCollectionItem starts with rsRemetente, so an insurance whose respSeg was not set converts
// to "0", the same as one that names the sender.
inline constexpr auto kRspSeg = Codes<TcteRspSeg>("TcteRspSeg", {{rsRemetente, "0"},
                                                                 {rsExpedidor, "1"},
                                                                 {rsRecebedor, "2"},
                                                                 {rsDestinatario, "3"},
                                                                 {rsEmitenteCTe, "4"},
                                                                 {rsTomadorServico, "5"}});
inline constexpr auto TpRspSeguroToStr = ToCode(kRspSeg);
inline constexpr auto StrToTpRspSeguro = Lenient(kRspSeg);
// The printed word is not always the enumerator's name: rsEmitenteCTe appears as "EMITENTE".
inline constexpr auto kRspSegText = Codes<TcteRspSeg>("TcteRspSeg", {{rsRemetente, "REMETENTE"},
                                                                     {rsExpedidor, "EXPEDIDOR"},
                                                                     {rsRecebedor, "RECEBEDOR"},
                                                                     {rsDestinatario, "DESTINATARIO"},
                                                                     {rsEmitenteCTe, "EMITENTE"},
                                                                     {rsTomadorServico, "TOMADOR SERVICO"}});
inline constexpr auto TpRspSeguroToStrText = ToCode(kRspSegText);

/// The unit in which dangerous goods are measured.
enum class TpUniMed { umKG, umKGG, umLitros, umTI, umUnidades };
using enum TpUniMed;
// Used by the dangerous goods only: the quantities of ordinary cargo have a different enum,
// TUnidMed, in TInfQCollectionItem. The codes here start at 1, so the umKG that
// TPeriCollectionItem starts with converts to "1".
inline constexpr auto kUniMed =
    Codes<TpUniMed>("TpUniMed", {{umKG, "1"}, {umKGG, "2"}, {umLitros, "3"}, {umTI, "4"}, {umUnidades, "5"}});
inline constexpr auto UniMedToStr = ToCode(kUniMed);
inline constexpr auto StrToUniMed = Lenient(kUniMed);

// Transport of valuables

enum class TEspecie { teNumerario, teCheque, teMoeda, teOutros };
using enum TEspecie;
// The codes start at 1 and the positions at 0: teMoeda is number 2 with the code "3". BindDetail
// in the GTV-e groups reads tpEspecie through this table.
inline constexpr auto kEspecie =
    Codes<TEspecie>("TEspecie", {{teNumerario, "1"}, {teCheque, "2"}, {teMoeda, "3"}, {teOutros, "4"}});
inline constexpr auto TEspecieToStr = ToCode(kEspecie);
inline constexpr auto StrToTEspecie = Lenient(kEspecie);

enum class TtpNumerario { tnNacional, tnEstrangeiro };
using enum TtpNumerario;
// A separate choice from TEspecie: BindDetail binds both for each infEspecie entry, so each kind
// of valuable also carries a national or foreign mark.
inline constexpr auto kNumerario = Codes<TtpNumerario>("TtpNumerario", {{tnNacional, "1"}, {tnEstrangeiro, "2"}});
inline constexpr auto tpNumerarioToStr = ToCode(kNumerario);
inline constexpr auto StrTotpNumerario = Lenient(kNumerario);

enum class TtpComp { tcCustodia, tcEmbarque, tcTempodeespera, tcMalote, tcAdValorem, tcOutros };
using enum TtpComp;
// The codes are one ahead of the positions, from tcCustodia with "1" to tcOutros with "6". The
// name tcOutros is taken by this enum, so another enum with the prefix tc needs a different name
// for its own last case.
inline constexpr auto kComp = Codes<TtpComp>("TtpComp", {{tcCustodia, "1"},
                                                         {tcEmbarque, "2"},
                                                         {tcTempodeespera, "3"},
                                                         {tcMalote, "4"},
                                                         {tcAdValorem, "5"},
                                                         {tcOutros, "6"}});
inline constexpr auto tpCompToStr = ToCode(kComp);
inline constexpr auto StrTotpComp = Lenient(kComp);

// Modals

/// Whether the cargo fills the vehicle.
enum class TcteLotacao { ltNao, ltSim };
using enum TcteLotacao;
// Codes and positions agree here, and ltNao comes first, so a value-initialised TcteLotacao means
// no.
inline constexpr auto kLotacao = Codes<TcteLotacao>("TcteLotacao", {{ltNao, "0"}, {ltSim, "1"}});
inline constexpr auto TpLotacaoToStr = ToCode(kLotacao);
inline constexpr auto StrToTpLotacao = Lenient(kLotacao);

enum class TcteTipoPropriedade { tpProprio, tpTerceiro };
using enum TcteTipoPropriedade;
// The codes are letters, not digits, so neither a cast nor a conversion to a number can replace
// the table.
inline constexpr auto kTipoPropriedade =
    Codes<TcteTipoPropriedade>("TcteTipoPropriedade", {{tpProprio, "P"}, {tpTerceiro, "T"}});
inline constexpr auto TpPropriedadeToStr = ToCode(kTipoPropriedade);
inline constexpr auto StrToTpPropriedade = Lenient(kTipoPropriedade);

enum class TcteTipoVeiculo { tvTracao, tvReboque };
using enum TcteTipoVeiculo;
inline constexpr auto kTipoVeiculo = Codes<TcteTipoVeiculo>("TcteTipoVeiculo", {{tvTracao, "0"}, {tvReboque, "1"}});
inline constexpr auto TpVeiculoToStr = ToCode(kTipoVeiculo);
inline constexpr auto StrToTpVeiculo = Lenient(kTipoVeiculo);

enum class TtpFretamento { tfNenhum, tfEventual, tpContinuo };
using enum TtpFretamento;
// tpContinuo has the prefix tp, unlike its neighbours, and so shares the namespace with tpTotal,
// tpParcial, tpProprio and tpTerceiro. Keep that in mind when a name is added to any of these
// enums. tfNenhum comes first, so a value-initialised TtpFretamento means none.
inline constexpr auto kFretamento =
    Codes<TtpFretamento>("TtpFretamento", {{tfNenhum, ""}, {tfEventual, "1"}, {tpContinuo, "2"}});
inline constexpr auto TpFretamentoToStr = ToCode(kFretamento);
inline constexpr auto StrToTpFretamento = Lenient(kFretamento);

/// How air cargo is to be handled. The codes have two digits from layout 3.00 and one before; both are read.
enum class TpInfManu {
  imCEEAV,
  imAPCDEA,
  imSAC,
  imAPDENR,
  imAPQI,
  imGSR,
  imNR,
  imAPCC,
  imAAGA,
  imPI965,
  imPI966,
  imPI967,
  imPI968,
  imPI969,
  imPI970,
  imOUTRO
};
using enum TpInfManu;
// Nine enumerators are listed twice, so "03" and "3" both read as imSAC. Keep the two-digit
// entries in front: a search by enumerator from the start then meets "03" before "3". From imPI965
// on, the codes have two digits anyway and need one entry each.
inline constexpr auto kInfManu = Codes<TpInfManu>(
    "TpInfManu", {{imCEEAV, "01"}, {imAPCDEA, "02"}, {imSAC, "03"},   {imAPDENR, "04"}, {imAPQI, "05"},
                  {imGSR, "06"},   {imNR, "07"},     {imAPCC, "08"},  {imAAGA, "09"},   {imPI965, "10"},
                  {imPI966, "11"}, {imPI967, "12"},  {imPI968, "13"}, {imPI969, "14"},  {imPI970, "15"},
                  {imOUTRO, "99"}, {imCEEAV, "1"},   {imAPCDEA, "2"}, {imSAC, "3"},     {imAPDENR, "4"},
                  {imAPQI, "5"},   {imGSR, "6"},     {imNR, "7"},     {imAPCC, "8"},    {imAAGA, "9"}});
// For writing the older layout only. It has no entries for imPI965 to imPI970, so those six cannot
// be expressed in it. No reader is built from it because kInfManu already holds each of its codes.
inline constexpr auto kInfManuV2 = Codes<TpInfManu>("TpInfManu", {{imCEEAV, "1"},
                                                                  {imAPCDEA, "2"},
                                                                  {imSAC, "3"},
                                                                  {imAPDENR, "4"},
                                                                  {imAPQI, "5"},
                                                                  {imGSR, "6"},
                                                                  {imNR, "7"},
                                                                  {imAPCC, "8"},
                                                                  {imAAGA, "9"},
                                                                  {imOUTRO, "99"}});
// The two writers differ by layout: imSAC gives "03" here and "3" with TpInfManuToStrV2. Neither
// looks at the version, so the caller must choose.
inline constexpr auto TpInfManuToStr = ToCode(kInfManu);
inline constexpr auto TpInfManuToStrV2 = ToCode(kInfManuV2);
// One reader serves both layouts, so unlike the writers it can be called without knowing the
// version.
inline constexpr auto StrToTpInfManu = Lenient(kInfManu);

enum class TcteDirecao { drNorte, drLeste, drSul, drOeste };
using enum TcteDirecao;
// The letters are the Portuguese initials: east is "L" for leste and west is "O" for oeste, a
// letter and not a zero. English initials would not match.
inline constexpr auto kDirecao =
    Codes<TcteDirecao>("TcteDirecao", {{drNorte, "N"}, {drLeste, "L"}, {drSul, "S"}, {drOeste, "O"}});
inline constexpr auto TpDirecaoToStr = ToCode(kDirecao);
inline constexpr auto StrToTpDirecao = Lenient(kDirecao);

enum class TcteTipoTrafego { ttProprio, ttMutuo, ttRodoferroviario, ttRodoviario };
using enum TcteTipoTrafego;
// Codes equal positions here, and ttProprio comes first, so it is what a value-initialised
// TcteTipoTrafego holds.
inline constexpr auto kTipoTrafego = Codes<TcteTipoTrafego>(
    "TcteTipoTrafego", {{ttProprio, "0"}, {ttMutuo, "1"}, {ttRodoferroviario, "2"}, {ttRodoviario, "3"}});
inline constexpr auto TpTrafegoToStr = ToCode(kTipoTrafego);
inline constexpr auto StrToTpTrafego = Lenient(kTipoTrafego);

enum class TcteTrafegoMutuo { tmOrigem, tmDestino };
using enum TcteTrafegoMutuo;
// Unlike kTipoTrafego just above, these codes start at 1: tmOrigem is number 0 with the code "1".
// This is the third enum with the prefix tm, after TcteTomador and TtpMotivo, so new names must
// avoid those of both.
inline constexpr auto kTrafegoMutuo = Codes<TcteTrafegoMutuo>("TcteTrafegoMutuo", {{tmOrigem, "1"}, {tmDestino, "2"}});
inline constexpr auto TrafegoMutuoToStr = ToCode(kTrafegoMutuo);
inline constexpr auto StrToTrafegoMutuo = Lenient(kTrafegoMutuo);

enum class TclassDuto { tcdNenhum, tcdGasoduto, tcdMineroduto, tcdOleoduto };
using enum TclassDuto;
inline constexpr auto kClassDuto =
    Codes<TclassDuto>("TclassDuto", {{tcdNenhum, ""}, {tcdGasoduto, "1"}, {tcdMineroduto, "2"}, {tcdOleoduto, "3"}});
inline constexpr auto classDutoToStr = ToCode(kClassDuto);
// Strict, where most readers in this header are Lenient. Replacing one with the other changes the
// policy for codes that are not in the table, so look at the callers first.
inline constexpr auto StrToclassDuto = Strict(kClassDuto);

enum class TtpContratacao { tcNenhum, tcPontaPonto, tcCapacidadeEntrada, tcCapacidadeSaida };
using enum TtpContratacao;
// tcNenhum comes first, so a value-initialised TtpContratacao means none and the codes "1" to "3"
// line up with the positions. As with the class of pipeline, the reader is Strict.
inline constexpr auto kContratacao = Codes<TtpContratacao>(
    "TtpContratacao", {{tcNenhum, ""}, {tcPontaPonto, "1"}, {tcCapacidadeEntrada, "2"}, {tcCapacidadeSaida, "3"}});
inline constexpr auto tpContratacaoToStr = ToCode(kContratacao);
inline constexpr auto StrTotpContratacao = Strict(kContratacao);

enum class TdfeindNegociavel { inNaoNegociavel, inNegociavel };
using enum TdfeindNegociavel;
// inNaoNegociavel is both the first enumerator and the code "0", so a value-initialised
// TdfeindNegociavel converts to not negotiable.
inline constexpr auto kIndNegociavel =
    Codes<TdfeindNegociavel>("TdfeindNegociavel", {{inNaoNegociavel, "0"}, {inNegociavel, "1"}});
inline constexpr auto indNegociavelToStr = ToCode(kIndNegociavel);
inline constexpr auto StrToindNegociavel = Lenient(kIndNegociavel);

// Printing

/// The tax situation as the DACTE shows it, code and description; empty for a situation that has none.
std::string CSTICMSToStrTagPosText(TCSTIcms situation);

/// "000.000.123"; a longer number keeps its first nine digits.
std::string FormatarNumeroDocumentoFiscal(std::string_view number);

}  // namespace zarvo::cte
