// The enumerations that the CT-e and the MDF-e share: vehicles, their owners, units of transport, cargo and measure.
#pragma once

#include <string>

#include "base/code_table.h"

namespace zarvo::dfe {

// The order of the enumerators is the reverse of the codes: as a number tiSim is 0 and tiNao is 1,
// while the table gives "1" and "0". Convert through the table, not with a cast.
enum class TIndicador { tiSim, tiNao };
using enum TIndicador;
// One table serves both directions, so a change to a pair here reaches the two converters below
// together.
inline constexpr auto kIndicador = Codes<TIndicador>("TIndicador", {{tiSim, "1"}, {tiNao, "0"}});
// ToCode makes a callable object from the table, so TIndicadorToStr(tiSim) reads like a function
// call and gives "1".
inline constexpr auto TIndicadorToStr = ToCode(kIndicador);
inline constexpr auto StrToTIndicador = Lenient(kIndicador);

/// The wheel set of a road vehicle.
enum class TcteTipoRodado { trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros };
using enum TcteTipoRodado;
// The codes are text of two characters: trVAN is "04", not "4". Code that stores or compares them
// as numbers would lose the leading zero.
inline constexpr auto kTipoRodado = Codes<TcteTipoRodado>("TcteTipoRodado", {{trNaoAplicavel, "00"},
                                                                             {trTruck, "01"},
                                                                             {trToco, "02"},
                                                                             {trCavaloMecanico, "03"},
                                                                             {trVAN, "04"},
                                                                             {trUtilitario, "05"},
                                                                             {trOutros, "06"}});
inline constexpr auto TpRodadoToStr = ToCode(kTipoRodado);
inline constexpr auto StrToTpRodado = Lenient(kTipoRodado);

/// The body of a road vehicle.
enum class TcteTipoCarroceria { tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider };
using enum TcteTipoCarroceria;
// The first value has a code of its own, "00", so it is not the same thing as an empty text.
inline constexpr auto kTipoCarroceria = Codes<TcteTipoCarroceria>("TcteTipoCarroceria", {{tcNaoAplicavel, "00"},
                                                                                         {tcAberta, "01"},
                                                                                         {tcFechada, "02"},
                                                                                         {tcGraneleira, "03"},
                                                                                         {tcPortaContainer, "04"},
                                                                                         {tcSider, "05"}});
inline constexpr auto TpCarroceriaToStr = ToCode(kTipoCarroceria);
inline constexpr auto StrToTpCarroceria = Lenient(kTipoCarroceria);

/// The kind of owner of a vehicle that does not belong to the issuer.
enum class TcteProp { tpTACAgregado, tpTACIndependente, tpOutros };
using enum TcteProp;
// The codes have one character here, against two in the wheel set and body tables; the width
// belongs to each table and cannot be assumed.
inline constexpr auto kProp =
    Codes<TcteProp>("TcteProp", {{tpTACAgregado, "0"}, {tpTACIndependente, "1"}, {tpOutros, "2"}});
inline constexpr auto TpPropToStr = ToCode(kProp);
inline constexpr auto StrToTpProp = Lenient(kProp);

enum class TTipoNavegacao { tnInterior, tnCabotagem };
using enum TTipoNavegacao;
inline constexpr auto kTipoNavegacao = Codes<TTipoNavegacao>("TTipoNavegacao", {{tnInterior, "0"}, {tnCabotagem, "1"}});
inline constexpr auto TpNavegacaoToStr = ToCode(kTipoNavegacao);
inline constexpr auto StrToTpNavegacao = Lenient(kTipoNavegacao);

// The `using enum` below puts these names straight into the namespace. There trOutros, tpOutros,
// utOutros and ucOutros can stand side by side only because their prefixes differ, so a new name
// needs its prefix too.
enum class TdfeUnidTransp { utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros };
using enum TdfeUnidTransp;
// The codes start at "1" but the enumerators count from 0: utNavio is 2 as a number and "3" as a
// code.
inline constexpr auto kUnidTransp = Codes<TdfeUnidTransp>("TdfeUnidTransp", {{utRodoTracao, "1"},
                                                                             {utRodoReboque, "2"},
                                                                             {utNavio, "3"},
                                                                             {utBalsa, "4"},
                                                                             {utAeronave, "5"},
                                                                             {utVagao, "6"},
                                                                             {utOutros, "7"}});
inline constexpr auto UnidTranspToStr = ToCode(kUnidTransp);
inline constexpr auto StrToUnidTransp = Lenient(kUnidTransp);

enum class TdfeUnidCarga { ucContainer, ucULD, ucPallet, ucOutros };
using enum TdfeUnidCarga;
// A code has a meaning only within its own table: "4" is ucOutros here, but utBalsa among the
// units of transport.
inline constexpr auto kUnidCarga =
    Codes<TdfeUnidCarga>("TdfeUnidCarga", {{ucContainer, "1"}, {ucULD, "2"}, {ucPallet, "3"}, {ucOutros, "4"}});
inline constexpr auto UnidCargaToStr = ToCode(kUnidCarga);
inline constexpr auto StrToUnidCarga = Lenient(kUnidCarga);

/// The unit in which a quantity of cargo is measured.
enum class TUnidMed { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
using enum TUnidMed;
// A second table for this type, in transport.cpp, holds the display words. A new unit needs a pair
// in both, or its description falls back to the text for an undefined one.
inline constexpr auto kUnidMed = Codes<TUnidMed>(
    "TUnidMed", {{uM3, "00"}, {uKG, "01"}, {uTON, "02"}, {uUNIDADE, "03"}, {uLITROS, "04"}, {uMMBTU, "05"}});
// Gives the code, not the word: uTON becomes "02" here and "TON" in UnidMedToDescricaoStr.
inline constexpr auto UnidMedToStr = ToCode(kUnidMed);
inline constexpr auto StrToUnidMed = Lenient(kUnidMed);

/// The unit as printed forms show it.
std::string UnidMedToDescricaoStr(TUnidMed unit);

}  // namespace zarvo::dfe
