#include <cfenv>
#include <functional>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include "abi/arguments.h"
#include "abi/guard.h"
#include "base/exception.h"

namespace zarvo::abi {
namespace {

TEST(Amount, RoundsTiesToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(Amount(19.9).Units(), 199'000);
  EXPECT_EQ(Amount(0.03125).Units(), 312);
  EXPECT_EQ(Amount(0.09375).Units(), 938);
  EXPECT_EQ(Amount(-0.03125).Units(), -312);
  EXPECT_EQ(Amount(9e14).Units(), 9'000'000'000'000'000'000);
  using Limits = std::numeric_limits<double>;
  for (const double value : {9.3e14, -9.3e14, Limits::max(), Limits::infinity(), Limits::quiet_NaN()}) {
    EXPECT_THROW(Amount(value), EConvertError) << value;
  }
}

TEST(Guard, LetsNothingThrough) {
  const auto message = [](const std::string& text) { return text; };
  EXPECT_EQ(Guard([]() -> std::string { throw std::out_of_range("além"); }, message), "além");
  EXPECT_EQ(Guard([]() -> std::string { throw 7; }, message), "Erro desconhecido.");
  EXPECT_EQ(Guard([]() -> std::string { throw std::bad_array_new_length(); }, message), "Memória insuficiente.");
  EXPECT_EQ(Guard([]() -> int { throw 7; }, [](const std::string&) -> int { throw 8; }), 0);
}

TEST(Guard, WorksWithTheUsualArithmeticAndGivesTheHostItsOwnBack) {
  const platform::DefaultFloatingPoint restored_at_the_end;
  std::fesetround(FE_UPWARD);
  _mm_setcsr(_mm_getcsr() & ~(_MM_MASK_OVERFLOW | _MM_MASK_INVALID));
  const unsigned host = _mm_getcsr();

  const auto refused = [](const std::string&) { return std::int64_t{-1}; };
  EXPECT_EQ(Guard([] { return Amount(1.00001).Units(); }, refused), 10'000);
  EXPECT_EQ(Guard([] { return Amount(1e308).Units(); }, refused), -1);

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
  EXPECT_FALSE(call([&] { return kept(); }));
  EXPECT_FALSE(call([&] {
    TakeOver();
    return kept();
  }));

  call([&] {
    kept = ForTheNextCall();
    return true;
  });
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
