// What Zarvo.NFe keeps between the host's calls, and the ways in which its exports answer.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "abi/arguments.h"
#include "abi/guard.h"
#include "abi/result.h"
#include "base/lasting.h"
#include "escpos/ZUZeNFeDANFeESCPOS.h"
#include "escpos/ZUZePosPrinter.h"
#include "nfe/ZUZeDFeDANFeReport.h"
#include "nfe/ZUZeNFe.h"
#include "zarvo/nfe.h"

namespace zarvo::nfe_api {

using namespace abi;
using namespace nfe;

class Library {
 public:
  Library();

  /// Makes the component, unless there is one.
  TZUZeNFe& Start();
  /// Raises before the first `Start`.
  TZUZeNFe& Component() const;

  /// Empties the collection, and with it goes the current note.
  TZUZeNFe& WithoutNotes();
  /// Leaves one new note in the collection, as the current one.
  void BeginNote();
  bool HasNote() const { return note_ != nullptr; }
  /// Raises when there is none.
  NotaFiscal& Note() const;

  /// The fields of the current note that hold a code which the host gave, by the names under which SetCode stored it.
  std::set<std::string> given_codes;
  /// Of the last export that failed with a flag or a number.
  std::string last_error;
  std::string last_log_line;
  /// That of the last `ImprimirDANFE` or `SalvarDANFE`.
  std::unique_ptr<TZUZeDFeDANFeReport> receipt_form;
  /// The receipt printer and its renderer, made by the first `ImprimirNFCeESCPOS` and kept.
  std::unique_ptr<escpos::TZUZePosPrinter> pos_printer;
  std::unique_ptr<escpos::TZUZeNFeDANFeESCPOS> pos_receipt;

 private:
  std::unique_ptr<TZUZeNFe> component_;
  NotaFiscal* note_ = nullptr;
};

inline Library& TheLibrary() { return Lasting<Library>(); }

/// 1, or 0 with the failure as the last error. `work` may also give false, which leaves the last error alone.
template <typename Work>
ZarvoFlag FlagExport(const Work& work) noexcept {
  const auto succeeds = [&] {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      return true;
    } else {
      return work();
    }
  };
  return Guard(succeeds, [](const std::string& message) {
    TheLibrary().last_error = message;
    return false;
  });
}

/// The same, for `fill(TNFe&)` on the current note.
template <typename Fill>
ZarvoFlag FieldExport(const Fill& fill) noexcept {
  return FlagExport([&] { return fill(TheLibrary().Note().NFe); });
}

/// For the three exports whose success is -1.
constexpr std::int32_t AllBits(ZarvoFlag succeeded) { return succeeded ? -1 : 0; }

/// The text of `work`, or the failure's message between `before` and `after`.
template <typename Work>
ZarvoText TextExport(const Work& work, std::string_view before = {}, std::string_view after = {}) noexcept {
  return Guard([&] { return Answer(work()); },
               [&](const std::string& message) { return Answer(std::string(before).append(message).append(after)); });
}

/// "OK" in 8 bits, or `before` and the failure's message in UTF-16: hosts tell the two apart by that.
template <typename Work>
const void* PrintExport(const Work& work, std::string_view before = {}) noexcept {
  return Guard(
      [&]() -> const void* {
        work();
        return AnsiAnswer("OK");
      },
      [&](const std::string& message) { return Answer(std::string(before).append(message)); });
}

}  // namespace zarvo::nfe_api
