// Hosts pass most enumerated values by name, in any letter case and with blanks around. A name that is not listed is
// refused wherever the first value of its list would say another thing in the signed document (the form of emission,
// the environment, the unit of a quantity, the kind of a vehicle): those names are Listed. Only the names that go into
// no document of the layout that the library writes stand, when unlisted, for the first value. These are the lists that
// the CT-e and the MDF-e share.
#pragma once

#include "base/code_table.h"
#include "dfe/codes/general_codes.h"
#include "dfe/codes/transport.h"

namespace zarvo::dfe {

inline constexpr auto kTpEmisNames = Codes<TZUZeTipoEmissao>("TZUZeTipoEmissao", {{teNormal, "teNormal"},
                                                                                  {teContingencia, "teContingencia"},
                                                                                  {teSCAN, "teSCAN"},
                                                                                  {teDPEC, "teDPEC"},
                                                                                  {teFSDA, "teFSDA"},
                                                                                  {teSVCAN, "teSVCAN"},
                                                                                  {teSVCRS, "teSVCRS"},
                                                                                  {teSVCSP, "teSVCSP"},
                                                                                  {teOffLine, "teOffline"}});
inline constexpr auto ZStrToTpEmis = Listed(kTpEmisNames);

inline constexpr auto kTpAmbNames =
    Codes<TZUZeTipoAmbiente>("TZUZeTipoAmbiente", {{taProducao, "taProducao"}, {taHomologacao, "taHomologacao"}});
inline constexpr auto ZStrToTpAmb = Listed(kTpAmbNames);

inline constexpr auto kTipoProprietarioVeiculoNames = Codes<TcteProp>(
    "TcteProp", {{tpTACAgregado, "tpTACAgregado"}, {tpTACIndependente, "tpTACIndependente"}, {tpOutros, "tpOutros"}});
inline constexpr auto ZStrToTipoProprietarioVeiculo = Listed(kTipoProprietarioVeiculoNames);

inline constexpr auto kTpTipoRodadoNames =
    Codes<TcteTipoRodado>("TcteTipoRodado", {{trNaoAplicavel, "trNaoAplicavel"},
                                             {trTruck, "trTruck"},
                                             {trToco, "trToco"},
                                             {trCavaloMecanico, "trCavaloMecanico"},
                                             {trVAN, "trVAN"},
                                             {trUtilitario, "trUtilitario"},
                                             {trOutros, "trOutros"}});
inline constexpr auto ZStrToTpTipoRodado = Listed(kTpTipoRodadoNames);

inline constexpr auto kTipoCarroceriaNames =
    Codes<TcteTipoCarroceria>("TcteTipoCarroceria", {{tcNaoAplicavel, "tcNaoAplicavel"},
                                                     {tcAberta, "tcAberta"},
                                                     {tcFechada, "tcFechada"},
                                                     {tcGraneleira, "tcGraneleira"},
                                                     {tcPortaContainer, "tcPortaContainer"},
                                                     {tcSider, "tcSider"}});
inline constexpr auto ZStrToTipoCarroceria = Listed(kTipoCarroceriaNames);

inline constexpr auto kUnidMedNames = Codes<TUnidMed>(
    "TUnidMed",
    {{uM3, "uM3"}, {uKG, "uKG"}, {uTON, "uTON"}, {uUNIDADE, "uUNIDADE"}, {uLITROS, "uLITROS"}, {uMMBTU, "uMMBTU"}});
inline constexpr auto ZStrToUnidMed = Listed(kUnidMedNames);

}  // namespace zarvo::dfe
