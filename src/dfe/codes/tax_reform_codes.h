// The codes of the IBS and CBS groups and of government purchases.
#pragma once

#include "base/code_table.h"
#include "dfe/profile.h"

namespace zarvo::dfe {

// `cstNenhum` stands first, so a value-initialised variable means that no situation was given. The
// enumerators share the namespace with those of `TCSTIcms`, where names must not repeat: `cst000`
// and `cst00`, or `cst010` and `cst10`, differ by one zero but belong to different types.
enum class TCSTIBSCBS {
  cstNenhum,
  cst000,
  cst010,
  cst011,
  cst200,
  cst220,
  cst221,
  cst222,
  cst400,
  cst410,
  cst510,
  cst515,
  cst550,
  cst620,
  cst800,
  cst810,
  cst811,
  cst820,
  cst830
};
using enum TCSTIBSCBS;
// The codes have three digits, zeros included. "000" is a real situation and differs from the
// empty text, which stands for `cstNenhum`; a conversion to a number would lose the zeros.
inline constexpr auto kCSTIBSCBS = Codes<TCSTIBSCBS>("TCSTIBSCBS", {{cstNenhum, ""},
                                                                    {cst000, "000"},
                                                                    {cst010, "010"},
                                                                    {cst011, "011"},
                                                                    {cst200, "200"},
                                                                    {cst220, "220"},
                                                                    {cst221, "221"},
                                                                    {cst222, "222"},
                                                                    {cst400, "400"},
                                                                    {cst410, "410"},
                                                                    {cst510, "510"},
                                                                    {cst515, "515"},
                                                                    {cst550, "550"},
                                                                    {cst620, "620"},
                                                                    {cst800, "800"},
                                                                    {cst810, "810"},
                                                                    {cst811, "811"},
                                                                    {cst820, "820"},
                                                                    {cst830, "830"}});
inline constexpr auto CSTIBSCBSToStr = ToCode(kCSTIBSCBS);
// The one reader for this type here is strict; there is no lenient counterpart as for many of the
// older codes.
inline constexpr auto StrToCSTIBSCBS = Strict(kCSTIBSCBS);

// With `cpNenhum` at 0 the positions agree with the numbers, so `cp07` stands at 7. The code still
// needs its two digits, "07", which the table supplies.
enum class TcCredPres { cpNenhum, cp01, cp02, cp03, cp04, cp05, cp06, cp07, cp08, cp09, cp10, cp11, cp12, cp13 };
using enum TcCredPres;
inline constexpr auto kCredPres = Codes<TcCredPres>("TcCredPres", {{cpNenhum, ""},
                                                                   {cp01, "01"},
                                                                   {cp02, "02"},
                                                                   {cp03, "03"},
                                                                   {cp04, "04"},
                                                                   {cp05, "05"},
                                                                   {cp06, "06"},
                                                                   {cp07, "07"},
                                                                   {cp08, "08"},
                                                                   {cp09, "09"},
                                                                   {cp10, "10"},
                                                                   {cp11, "11"},
                                                                   {cp12, "12"},
                                                                   {cp13, "13"}});
inline constexpr auto cCredPresToStr = ToCode(kCredPres);
inline constexpr auto StrTocCredPres = Strict(kCredPres);

/// `tcgOutro` exists only in the transport layouts.
enum class TtpEnteGov { tcgNenhum, tcgUniao, tcgEstados, tcgDistritoFederal, tcgMunicipios, tcgOutro };
using enum TtpEnteGov;
// The full table, with `tcgOutro`. Its code "9" breaks the run, since the value stands at 5.
inline constexpr auto kEnteGov = Codes<TtpEnteGov>("TtpEnteGov", {{tcgNenhum, ""},
                                                                  {tcgUniao, "1"},
                                                                  {tcgEstados, "2"},
                                                                  {tcgDistritoFederal, "3"},
                                                                  {tcgMunicipios, "4"},
                                                                  {tcgOutro, "9"}});
// The same rows less the one for `tcgOutro`. It serves the strict reader below, so a code that
// both kinds of layout share has to be entered in both tables.
inline constexpr auto kEnteGovWithoutOutro = Codes<TtpEnteGov>(
    "TtpEnteGov",
    {{tcgNenhum, ""}, {tcgUniao, "1"}, {tcgEstados, "2"}, {tcgDistritoFederal, "3"}, {tcgMunicipios, "4"}});
// Reads "9" as `tcgOutro` whatever the profile says, for code that must not depend on the running
// library.
inline constexpr auto kAnyEnteGov = Strict(kEnteGov);
// Writes from the full table without asking the profile, so `tcgOutro` gives "9" even where
// `StrTotpEnteGov` would not know that code.
inline constexpr auto tpEnteGovToStr = ToCode(kEnteGov);
// If the profile accepts `tcgOutro`, "9" is read as that value; if not, the shorter table is used
// and "9" is treated like any unknown code. The empty text and "1" to "4" give the same result
// either way.
inline constexpr auto StrTotpEnteGov =
    Conditional([] { return LibraryProfile().accepts_tcgOutro; }, kAnyEnteGov, Strict(kEnteGovWithoutOutro));

// `togNenhum` stands first and has the empty code, so a value-initialised variable writes as empty
// text. The other two agree with their positions, 1 and 2.
enum class TtpOperGov { togNenhum, togFornecimento, togRecebimentoPag };
using enum TtpOperGov;
inline constexpr auto kOperGov =
    Codes<TtpOperGov>("TtpOperGov", {{togNenhum, ""}, {togFornecimento, "1"}, {togRecebimentoPag, "2"}});
inline constexpr auto tpOperGovToStr = ToCode(kOperGov);
// Takes the empty text as `togNenhum`, since the table has a row for it. The profile plays no part
// here, unlike in `StrTotpEnteGov`.
inline constexpr auto StrTotpOperGov = Strict(kOperGov);

}  // namespace zarvo::dfe
