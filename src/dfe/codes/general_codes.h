// The indicators that all document families share, other than those of the taxes.
#pragma once

#include <string_view>

#include "base/code_table.h"
#include "dfe/profile.h"

namespace zarvo::dfe {

// The enumerators count from 0 and the codes from 1, so a cast does not give the code:
// `taProducao` has the value 0 but is written as "1". The `using enum` lines in this header put
// each enumerator straight into the namespace, where two enums cannot both bring in the same name.
// A new enumerator therefore needs a name that no other enum here has, which the prefixes such as
// `ta` and `te` help with but do not ensure.
enum class TZUZeTipoAmbiente { taProducao, taHomologacao };
using enum TZUZeTipoAmbiente;
// Writers and readers are both built from this one table, so a code that is added or changed here
// changes in both directions at once.
inline constexpr auto kTipoAmbiente =
    Codes<TZUZeTipoAmbiente>("TZUZeTipoAmbiente", {{taProducao, "1"}, {taHomologacao, "2"}});
inline constexpr auto TpAmbToStr = ToCode(kTipoAmbiente);
// Also serves below as the lenient branch of `StrToTipoAmbiente`.
inline constexpr auto StrToTpAmb = Lenient(kTipoAmbiente);
inline constexpr auto TipoAmbienteToStr = ToCode(kTipoAmbiente);
// The profile picks the reader: with `lenient_environment` set the text goes to `StrToTpAmb`,
// otherwise to a strict reader of the same table. "1" and "2" mean the same in both, so the
// setting matters just for other texts. It is passed as a function and not as a value, since this
// object is a constant while the profile belongs to the library that is running.
inline constexpr auto StrToTipoAmbiente =
    Conditional([] { return LibraryProfile().lenient_environment; }, StrToTpAmb, Strict(kTipoAmbiente));

// Each code is one above the enumerator's position: `teOffLine` stands at 8 and has the code "9".
// Inserting a value in the middle shifts the positions but not the codes, which the table pairs by
// name.
enum class TZUZeTipoEmissao { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };
using enum TZUZeTipoEmissao;
inline constexpr auto kTipoEmissao = Codes<TZUZeTipoEmissao>("TZUZeTipoEmissao", {{teNormal, "1"},
                                                                                  {teContingencia, "2"},
                                                                                  {teSCAN, "3"},
                                                                                  {teDPEC, "4"},
                                                                                  {teFSDA, "5"},
                                                                                  {teSVCAN, "6"},
                                                                                  {teSVCRS, "7"},
                                                                                  {teSVCSP, "8"},
                                                                                  {teOffLine, "9"}});
inline constexpr auto TpEmisToStr = ToCode(kTipoEmissao);
// This type has a lenient reader and no strict one in this header.
inline constexpr auto StrToTpEmis = Lenient(kTipoEmissao);

// Here the codes do start at "0" and agree with the positions, unlike those of the two enums
// above. Code that relies on this for one enum cannot be carried over to another.
enum class TZUZeTipoImpressao { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
using enum TZUZeTipoImpressao;
inline constexpr auto kTipoImpressao = Codes<TZUZeTipoImpressao>("TZUZeTipoImpressao", {{tiSemGeracao, "0"},
                                                                                        {tiRetrato, "1"},
                                                                                        {tiPaisagem, "2"},
                                                                                        {tiSimplificado, "3"},
                                                                                        {tiNFCe, "4"},
                                                                                        {tiMsgEletronica, "5"}});
inline constexpr auto TpImpToStr = ToCode(kTipoImpressao);
inline constexpr auto StrToTpImp = Lenient(kTipoImpressao);
inline constexpr auto TipoImpressaoToStr = ToCode(kTipoImpressao);
// Knows the same six codes as `StrToTpImp`. The two differ in how they treat a text that is not in
// the table, so one cannot simply replace the other.
inline constexpr auto StrToTipoImpressao = Strict(kTipoImpressao);

// Has no table of codes, so nothing in this header turns it into text or back.
enum class TdfeTamanhoPapel { tpA4, tpA4_2vias, tpA5 };
using enum TdfeTamanhoPapel;

enum class TZUZeProcessoEmissao {
  peAplicativoContribuinte,
  peAvulsaFisco,
  peAvulsaContribuinte,
  peContribuinteAplicativoFisco
};
using enum TZUZeProcessoEmissao;
// "0" is a real code here and stands for `peAplicativoContribuinte`. It must not be taken for a
// missing value.
inline constexpr auto kProcessoEmissao =
    Codes<TZUZeProcessoEmissao>("TZUZeProcessoEmissao", {{peAplicativoContribuinte, "0"},
                                                         {peAvulsaFisco, "1"},
                                                         {peAvulsaContribuinte, "2"},
                                                         {peContribuinteAplicativoFisco, "3"}});
inline constexpr auto procEmiToStr = ToCode(kProcessoEmissao);
inline constexpr auto StrToprocEmi = Lenient(kProcessoEmissao);
inline constexpr auto ProcessoEmissaoToStr = ToCode(kProcessoEmissao);
inline constexpr auto StrToProcessoEmissao = Strict(kProcessoEmissao);

enum class TTipoNFe { tnEntrada, tnSaida };
using enum TTipoNFe;
// Neither value means "not set": a value-initialised `TTipoNFe` is `tnEntrada` and is written as
// "0".
inline constexpr auto kTipoNFe = Codes<TTipoNFe>("TTipoNFe", {{tnEntrada, "0"}, {tnSaida, "1"}});
inline constexpr auto TpNFToStr = ToCode(kTipoNFe);
inline constexpr auto StrToTpNF = Lenient(kTipoNFe);
inline constexpr auto TipoNFeToStr = ToCode(kTipoNFe);
inline constexpr auto StrToTipoNFe = Strict(kTipoNFe);

// The codes have a gap, so neither the position nor the position plus one will do:
// `inNaoContribuinte` stands at 2 and its code is "9".
enum class TindIEDest { inContribuinte, inIsento, inNaoContribuinte };
using enum TindIEDest;
inline constexpr auto kIndIEDest =
    Codes<TindIEDest>("TindIEDest", {{inContribuinte, "1"}, {inIsento, "2"}, {inNaoContribuinte, "9"}});
inline constexpr auto indIEDestToStr = ToCode(kIndIEDest);
inline constexpr auto StrToindIEDest = Lenient(kIndIEDest);
inline constexpr auto TindIEDestToStr = ToCode(kIndIEDest);
inline constexpr auto StrToTindIEDest = Strict(kIndIEDest);

/// A yes or no that may also be left out.
enum class TIndicadorEx { tieNenhum, tieSim, tieNao };
using enum TIndicadorEx;
// An omitted answer and a no are different texts: `tieNenhum` is empty, `tieNao` is "0". The
// positions mislead here, because `tieNao` stands at 2 and `tieNenhum`, which a value-initialised
// variable holds, at 0.
inline constexpr auto kIndicadorEx =
    Codes<TIndicadorEx>("TIndicadorEx", {{tieNenhum, ""}, {tieSim, "1"}, {tieNao, "0"}});
inline constexpr auto TIndicadorExToStr = ToCode(kIndicadorEx);
inline constexpr auto StrToTIndicadorEx = Lenient(kIndicadorEx);
inline constexpr auto IndicadorExToStr = ToCode(kIndicadorEx);
inline constexpr auto StrToIndicadorEx = Strict(kIndicadorEx);

// The first value is the one for "not informed", so a value-initialised variable starts with the
// empty code. It shares the prefix `ti` with `TZUZeTipoImpressao`, hence the names of both must
// stay distinct.
enum class TtpIntegra { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
using enum TtpIntegra;
inline constexpr auto kTpIntegra =
    Codes<TtpIntegra>("TtpIntegra", {{tiNaoInformado, ""}, {tiPagIntegrado, "1"}, {tiPagNaoIntegrado, "2"}});
inline constexpr auto tpIntegraToStr = ToCode(kTpIntegra);
inline constexpr auto StrTotpIntegra = Lenient(kTpIntegra);
inline constexpr auto TtpIntegraToStr = ToCode(kTpIntegra);
inline constexpr auto StrToTtpIntegra = Strict(kTpIntegra);

enum class TSituacaoDFe { snAutorizado, snDenegado, snCancelado, snEncerrado };
using enum TSituacaoDFe;
// Four codes from "1" to "4", each one above its enumerator's position; there is no value for an
// unknown situation.
inline constexpr auto kSituacaoDFe = Codes<TSituacaoDFe>(
    "TSituacaoDFe", {{snAutorizado, "1"}, {snDenegado, "2"}, {snCancelado, "3"}, {snEncerrado, "4"}});
inline constexpr auto SituacaoDFeToStr = ToCode(kSituacaoDFe);
inline constexpr auto StrToSituacaoDFe = Lenient(kSituacaoDFe);

enum class TModal { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };
using enum TModal;
// The leading zero is part of the code: `mdAereo` is "02", and "2" is not in the table. A number
// would have to be padded to two digits before it is looked up.
inline constexpr auto kModal = Codes<TModal>("TModal", {{mdRodoviario, "01"},
                                                        {mdAereo, "02"},
                                                        {mdAquaviario, "03"},
                                                        {mdFerroviario, "04"},
                                                        {mdDutoviario, "05"},
                                                        {mdMultimodal, "06"}});
inline constexpr auto TpModalToStr = ToCode(kModal);
inline constexpr auto StrToTpModal = Lenient(kModal);

/// When a writer adds the `Signature` element.
enum class TZUZeTagAssinatura { taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada };
using enum TZUZeTagAssinatura;

/// The kinds of document that the distribution service hands out.
enum class TSchemaDFe {
  // There is no table for these values. Without its `sch`, `schresNFe` is the part before the
  // underscore in "resNFe_v1.01.xsd".
  schresNFe,
  schresEvento,
  schprocNFe,
  schprocEventoNFe,
  schresCTe,
  schprocCTe,
  schprocCTeOS,
  schprocEventoCTe,
  schresMDFe,
  schprocMDFe,
  schprocEventoMDFe,
  schresBPe,
  schprocBPe,
  schprocEventoBPe,
  schprocGTVe,
  schprocCTeSimp
};
using enum TSchemaDFe;

/// From a schema or file name such as "resNFe_v1.01.xsd". Raises EZUZeException for an unknown one.
TSchemaDFe StrToSchemaDFe(std::string_view schema);

}  // namespace zarvo::dfe
