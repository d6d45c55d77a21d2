// The names by which hosts pass the enumerated values of an MDF-e; see dfe_api/identifiers.h.
#pragma once

#include "dfe_api/identifiers.h"
#include "mdfe/model/mdfeConversaoMDFe.h"

namespace zarvo::mdfe {

inline constexpr auto kTpEmitNames =
    Codes<TTpEmitenteMDFe>("TTpEmitenteMDFe", {{teTransportadora, "teTransportadora"},
                                               {teTranspCargaPropria, "teTranspCargaPropria"},
                                               {teTranspCTeGlobalizado, "teTranspCTeGlobalizado"}});
inline constexpr auto ZStrToTpEmit = Listed(kTpEmitNames);

inline constexpr auto kModalNames = Codes<TModalMDFe>("TModalMDFe", {{moRodoviario, "moRodoviario"},
                                                                     {moAereo, "moAereo"},
                                                                     {moAquaviario, "moAquaviario"},
                                                                     {moFerroviario, "moFerroviario"}});
inline constexpr auto ZStrToModal = Listed(kModalNames);

inline constexpr auto kProcEmiNames = Codes<TZUZeProcessoEmissao>(
    "TZUZeProcessoEmissao", {{peAplicativoContribuinte, "peAplicativoContribuinte"},
                             {peAvulsaFisco, "peAvulsaFisco"},
                             {peAvulsaContribuinte, "peAvulsaContribuinte"},
                             {peContribuinteAplicativoFisco, "peContribuinteAplicativoFisco"}});
inline constexpr auto ZStrToProcEmi = Listed(kProcEmiNames);

/// The manifest leaves the kind of carrier out for none, so a blank text says none as well.
inline constexpr auto kTpTranspNames = Codes<TTransportadorMDFe>(
    "TTransportadorMDFe",
    {{ttNenhum, "ttNenhum"}, {ttETC, "ttETC"}, {ttTAC, "ttTAC"}, {ttCTC, "ttCTC"}, {ttNenhum, ""}});
inline constexpr auto ZStrToTpTransp = Listed(kTpTranspNames);

/// The issuer is named as the CT-e's sender is.
inline constexpr auto kTpRspSeguroMDFeNames =
    Codes<TRspSegMDFe>("TRspSegMDFe", {{rsEmitente, "rsRemetente"}, {rsTomadorServico, "rsTomadorServico"}});
inline constexpr auto ZStrToTpRspSeguroMDFe = Listed(kTpRspSeguroMDFeNames);

}  // namespace zarvo::mdfe
