// The coded fields of NF-e events.
#pragma once

#include "base/code_table.h"
#include "dfe/codes/nfe_events.h"
#include "nfe/model/service_codes.h"

namespace zarvo::nfe {

// Converts the coded fields of events between enumerators and texts: the kind of author, the leave
// given to carriers and the reason for a failed delivery. Each enum has one table, shared by its
// `ToCode` writer and its `Lenient` reader. Enumerator names must stay distinct from those of the
// other enums in the namespace.
enum class TdfeTipoAutor { taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros };
using enum TdfeTipoAutor;
// No row has "4": `taEmpresa` is 2 and "3", `taFisco` is 3 and "5".
inline constexpr auto kTipoAutor = Codes<TdfeTipoAutor>("TdfeTipoAutor", {{taEmpresaEmitente, "1"},
                                                                          {taEmpresaDestinataria, "2"},
                                                                          {taEmpresa, "3"},
                                                                          {taFisco, "5"},
                                                                          {taRFB, "6"},
                                                                          {taOutros, "9"}});
inline constexpr auto TipoAutorToStr = ToCode(kTipoAutor);
inline constexpr auto StrToTipoAutor = Lenient(kTipoAutor);

/// Whether an interested party may let carriers obtain the note.
enum class TAutorizacao { taNaoPermite, taPermite, taNaoInformar };
using enum TAutorizacao;
// Value 0 is a refusal with the text "0"; a field to be left empty needs `taNaoInformar`.
inline constexpr auto kAutorizacao =
    Codes<TAutorizacao>("TAutorizacao", {{taNaoPermite, "0"}, {taPermite, "1"}, {taNaoInformar, ""}});
inline constexpr auto AutorizacaoToStr = ToCode(kAutorizacao);
inline constexpr auto StrToAutorizacao = Lenient(kAutorizacao);

/// Why a delivery failed.
enum class TtpMotivo { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
using enum TtpMotivo;
// The code is the value plus one, and no row is empty.
inline constexpr auto kTpMotivo =
    Codes<TtpMotivo>("TtpMotivo", {{tmNaoEncontrado, "1"}, {tmRecusa, "2"}, {tmInexistente, "3"}, {tmOutro, "4"}});
inline constexpr auto tpMotivoToStr = ToCode(kTpMotivo);
inline constexpr auto StrTotpMotivo = Lenient(kTpMotivo);

}  // namespace zarvo::nfe
