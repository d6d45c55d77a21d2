/*
 * Checks the edge between a host application and the library: the converters that turn the host's
 * doubles and texts into values, and `Guard`, which runs a piece of work and turns whatever it
 * throws into a return value. The converters throw `EConvertError` with a message naming the
 * argument; `Guard` hands the message to a second callable that builds the result. The
 * floating-point test joins the two by running `Amount` inside `Guard`. The last test follows
 * state that one guarded call leaves for the next, where the order of the calls decides the
 * outcome.
 */
#include <cfenv>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <xmmintrin.h>

#include "abi/arguments.h"
#include "abi/guard.h"
#include "base/exception.h"
#include "platform/locale.h"

namespace zarvo::abi {
namespace {

TEST(Amount, RoundsTiesToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(Amount(19.9, "v").Units(), 199'000);
  // A unit is a ten-thousandth, so 0.03125 is 312.5 units and goes to the even 312, while 0.09375
  // is 937.5 and goes to 938. All three fractions are exact in binary, which makes them true ties.
  EXPECT_EQ(Amount(0.03125, "v").Units(), 312);
  EXPECT_EQ(Amount(0.09375, "v").Units(), 938);
  EXPECT_EQ(Amount(-0.03125, "v").Units(), -312);
  // 9e14 gives 9e18 units, just under the 64-bit limit of about 9.22e18; the 9.3e14 refused below
  // would give 9.3e18.
  EXPECT_EQ(Amount(9e14, "v").Units(), 9'000'000'000'000'000'000);
  using Limits = std::numeric_limits<double>;
  for (const double value : {9.3e14, -9.3e14, Limits::max(), Limits::infinity(), Limits::quiet_NaN()}) {
    EXPECT_THROW(Amount(value, "v"), EConvertError) << value;
  }
}

TEST(Arguments, NameWhatTheyRefuseAndSayWhatTheyTake) {
  // Null, empty and blank texts share the "veio vazio" wording; other refused values are quoted
  // back. The ending depends on the converter, not on the mistake.
  const struct {
    std::function<void()> convert;
    const char* message;
  } cases[] = {
      {[] { TextAmount("150.50", "xvValePed"); },
       "O argumento xvValePed recebeu '150.50': informe o valor sem separador de milhares, como 1234,56"},
      {[] { TextAmount(nullptr, "xvContrato"); },
       "O argumento xvContrato veio vazio: informe o valor sem separador de milhares, como 1234,56"},
      {[] { Moment("", "dhEmi"); },
       "O argumento dhEmi veio vazio: informe a data, com ou sem a hora, como 31/12/2026 ou 31/12/2026 14:30:00"},
      {[] { Moment("ontem", "dhEvento"); },
       "O argumento dhEvento recebeu 'ontem': informe a data, com ou sem a hora, como 31/12/2026 ou 31/12/2026 "
       "14:30:00"},
      {[] { Day("31/12/2026 14:30", "xdEmi"); },
       "O argumento xdEmi recebeu '31/12/2026 14:30': informe a data, como 31/12/2026"},
      {[] { Finite(std::numeric_limits<double>::quiet_NaN(), "vUnCom"); },
       "O argumento vUnCom recebeu nan: informe um número finito, de até 14 dígitos antes dos decimais"},
      {[] { Amount(-std::numeric_limits<double>::infinity(), "vBC"); },
       "O argumento vBC recebeu -inf: informe um número finito, de até 14 dígitos antes dos decimais"},
      {[] { Number(" ", "cMun"); }, "O argumento cMun veio vazio: informe um número inteiro, só com algarismos"},
      {[] { Number("12a", "cPais"); }, "O argumento cPais recebeu '12a': informe um número inteiro, só com algarismos"},
      {[] { Digits("01001/000", "CEP"); },
       "O argumento CEP recebeu '01001/000': informe os algarismos, com ou sem hífens e pontos entre eles"},
  };
  for (const auto& [convert, message] : cases) {
    EXPECT_THAT(convert, testing::ThrowsMessage<EConvertError>(testing::StrEq(message)));
  }
  // A non-breaking space around a number or a date, in the host's code page, is no part of it.
  EXPECT_EQ(Number(platform::ToAnsi("\u00A015\u00A0").c_str(), "cMun"), 15);
  EXPECT_EQ(TextAmount(platform::ToAnsi("\u00A01500,50 ").c_str(), "xvContrato").Units(), 15'005'000);
  EXPECT_EQ(Moment(platform::ToAnsi("31/12/2026\u00A0").c_str(), "dhEmi"), DateTime(2026, 12, 31));
}

TEST(Guard, LetsNothingThrough) {
  const auto message = [](const std::string& text) { return text; };
  EXPECT_EQ(Guard([]() -> std::string { throw std::out_of_range("além"); }, message), "além");
  // An `int` carries no text, so a fixed message stands in for it.
  EXPECT_EQ(Guard([]() -> std::string { throw 7; }, message), "Erro desconhecido.");
  // `std::bad_array_new_length` derives from `std::bad_alloc`, so this also covers failures
  // reported through the derived type.
  EXPECT_EQ(Guard([]() -> std::string { throw std::bad_array_new_length(); }, message), "Memória insuficiente.");
  // Here the callable that builds the result throws too; the caller still gets a plain 0.
  EXPECT_EQ(Guard([]() -> int { throw 7; }, [](const std::string&) -> int { throw 8; }), 0);
}

TEST(Guard, WorksWithTheUsualArithmeticAndGivesTheHostItsOwnBack) {
  const platform::DefaultFloatingPoint restored_at_the_end;
  std::fesetround(FE_UPWARD);
  // Clearing a mask bit makes that condition trap instead of quietly yielding infinity or NaN.
  // Scaling 1e308 to units overflows a double, so without `Guard` masking it again the second call
  // below could end the process.
  _mm_setcsr(_mm_getcsr() & ~(_MM_MASK_OVERFLOW | _MM_MASK_INVALID));
  // Read after both changes, so the comparison at the end covers the rounding mode, the masks and
  // the sticky status flags.
  const unsigned host = _mm_getcsr();

  const auto refused = [](const std::string&) { return std::int64_t{-1}; };
  // 1.00001 is 10,000.1 units: rounding to nearest gives 10,000, whereas the host's upward mode
  // would give 10,001.
  EXPECT_EQ(Guard([] { return Amount(1.00001, "v").Units(); }, refused), 10'000);
  EXPECT_EQ(Guard([] { return Amount(1e308, "v").Units(); }, refused), -1);

  EXPECT_EQ(_mm_getcsr(), host);
  EXPECT_EQ(std::fegetround(), FE_UPWARD);
}

TEST(Guard, WhatACallKeepsHoldsInTheNextOneAloneOnceThatTakesItOver) {
  const auto call = [](const auto& work) { return Guard(work, [](const std::string&) { return false; }); };
  std::function<bool()> kept;
  EXPECT_FALSE(call([&] {
    kept = ForTheNextCall();
    return kept();
  }));
  // This call does not take over what the first one kept, and it also uses up the chance: the call
  // after it takes over and still gets false.
  EXPECT_FALSE(call([&] { return kept(); }));
  EXPECT_FALSE(call([&] {
    TakeOver();
    return kept();
  }));

  call([&] {
    kept = ForTheNextCall();
    return true;
  });
  // Taking over in the very next call makes `kept` hold, but for that call alone; the one after it
  // gets false again.
  EXPECT_TRUE(call([&] {
    TakeOver();
    return kept();
  }));
  EXPECT_FALSE(call([&] {
    TakeOver();
    return kept();
  }));
}

}  // namespace
}  // namespace zarvo::abi
