// Reads a fuzzer's input as a sequence of calls into a library's exports: a byte picks the export, and the bytes
// after it give each argument in turn. Texts may be null, empty, huge or of any bytes; numbers may be out of every
// range, NaN or infinite. Every result is read whole, and a flag must be 0 or 1.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/code_page.h"
#include "zarvo/types.h"

namespace zarvo::fuzz {

/// The file that stands where "in-the-way/below", one of the folders of `Calls::Folder`, needs a folder.
inline void BlockAFolder() { std::ofstream("in-the-way") << "a file where a folder is asked for"; }

class Calls {
 public:
  Calls(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Done() const { return size_ == 0; }

  std::uint8_t Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }

  /// One of the folders that a host may name, inside the working folder or not, writable or not.
  const char* Folder() {
    static constexpr std::array<const char*, 7> kFolders = {
        "", "pdf", "a/b/c/", "../outside", "/proc/not-a-folder", "in-the-way/below", "with space/ç"};
    return kFolders[Byte() % kFolders.size()];
  }

  template <typename Value>
  Value Next() {
    if constexpr (std::is_same_v<Value, const char*>) {
      return NextText();
    } else if constexpr (std::is_floating_point_v<Value>) {
      static constexpr std::array<Value, 6> kEdges = {0,
                                                      -1,
                                                      std::numeric_limits<Value>::quiet_NaN(),
                                                      std::numeric_limits<Value>::infinity(),
                                                      std::numeric_limits<Value>::max(),
                                                      std::numeric_limits<Value>::denorm_min()};
      const std::uint8_t pick = Byte();
      if (pick < kEdges.size()) return kEdges[pick];
      if (pick < 0x80) return static_cast<Value>(pick) / 4;
      return Raw<Value>();
    } else if constexpr (sizeof(Value) == 1) {
      return static_cast<Value>(Byte());
    } else {
      const std::uint8_t pick = Byte();
      if (pick < 0xC0) return static_cast<Value>(static_cast<int>(pick) - 0x10);
      return Raw<Value>();
    }
  }

 private:
  template <typename Value>
  Value Raw() {
    std::array<std::uint8_t, sizeof(Value)> bytes{};
    for (std::uint8_t& byte : bytes) byte = Byte();
    Value value;
    std::memcpy(&value, bytes.data(), sizeof(Value));
    return value;
  }

  const char* NextText() {
    const std::uint8_t length = Byte();
    if (length == 0xFF) return nullptr;
    if (length == 0xFE) return texts_.emplace_back(100'000, static_cast<char>(Byte() | 1)).c_str();
    std::string& text = texts_.emplace_back();
    for (std::uint8_t i = 0; i < length && !Done(); ++i) {
      const char byte = static_cast<char>(Byte());
      if (byte != 0) text += byte;
    }
    return text.c_str();
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::deque<std::string> texts_;
};

inline void Check(ZarvoFlag flag) {
  if (flag > 1) std::abort();
}

/// Reads a text result to its end, so that a result that does not last until the next call is found.
inline void Check(ZarvoText text) {
  std::size_t sum = 0;
  for (; text != nullptr && *text != 0; ++text) sum += *text;
  // Kept where the compiler cannot see it go unused, so that the reading stays.
  asm volatile("" : : "r"(sum));
}

inline void Check(std::int32_t) {}

/// A text result as the 8-bit text that the next call may take, without a leading `prefix`.
inline std::string Argument(ZarvoText text, std::string_view prefix = "") {
  std::u16string_view result;
  if (text != nullptr) result = reinterpret_cast<const char16_t*>(text);
  std::string argument = FromUtf16(result);
  if (argument.starts_with(prefix)) argument.erase(0, prefix.size());
  return argument;
}

/// A print's result: the 8-bit "OK", or a text.
inline void Check(const void* result) {
  if (result != nullptr && std::strcmp(static_cast<const char*>(result), "OK") != 0) {
    Check(static_cast<ZarvoText>(result));
  }
}

/// Calls `function` with arguments taken from `calls`, and checks its result.
template <auto function, typename Result, typename... Parameters>
void Call(Calls& calls, Result (*)(Parameters...)) {
  // The braces take the arguments from the input in their order.
  const std::tuple<Parameters...> arguments{calls.Next<Parameters>()...};
  if constexpr (std::is_void_v<Result>) {
    std::apply(function, arguments);
  } else {
    Check(std::apply(function, arguments));
  }
}

template <auto function>
void CallExport(Calls& calls) {
  Call<function>(calls, function);
}

using Export = void (*)(Calls&);

/// Where `call` stands in `exports`, as the byte that names it.
template <std::size_t count>
consteval std::uint8_t PlaceOf(const std::array<Export, count>& exports, Export call) {
  static_assert(count <= 0x100);
  for (std::size_t place = 0; place < count; ++place) {
    if (exports[place] == call) return static_cast<std::uint8_t>(place);
  }
  throw "not among the exports";
}

/// Writes calls as `Calls` reads them, for the seeds: a sequence by which a host fills and issues a document. The
/// arguments left out are given as zeros and empty texts, as a host leaves them.
template <const auto& exports>
class Script {
 public:
  template <auto function, typename... Given>
  Script& Call(Given... given) {
    Byte(PlaceOf(exports, &CallExport<function>));
    Arguments(static_cast<decltype(function)>(nullptr), given...);
    return *this;
  }

  /// One of the target's own calls, which reads its bytes itself.
  template <Export call>
  Script& Own() {
    return Byte(PlaceOf(exports, call));
  }

  /// A byte as it stands, where a call of the target's own reads one.
  Script& Byte(std::uint8_t byte) {
    bytes_ += static_cast<char>(byte);
    return *this;
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  template <typename Result, typename... Parameters, typename... Given>
  void Arguments(Result (*)(Parameters...), Given... given) {
    static_assert(sizeof...(Given) <= sizeof...(Parameters), "more arguments than the export takes");
    [&]<std::size_t... given_at, std::size_t... left_at>(std::index_sequence<given_at...>,
                                                         std::index_sequence<left_at...>) {
      using Types = std::tuple<Parameters...>;
      (Put<std::tuple_element_t<given_at, Types>>(given), ...);
      (Put<std::tuple_element_t<sizeof...(Given) + left_at, Types>>(
           std::tuple_element_t<sizeof...(Given) + left_at, Types>{}),
       ...);
    }
    (std::index_sequence_for<Given...>{}, std::make_index_sequence<sizeof...(Parameters) - sizeof...(Given)>{});
  }

  template <typename Value, typename Given>
  void Put(Given given) {
    if constexpr (std::is_same_v<Value, const char*>) {
      const std::string_view text = given == nullptr ? "" : given;
      if (text.size() >= 0xFE || text.find('\0') != std::string_view::npos) throw "a text too long for a seed";
      Byte(static_cast<std::uint8_t>(text.size()));
      bytes_ += text;
    } else if constexpr (std::is_floating_point_v<Value>) {
      const auto value = static_cast<Value>(given);
      const Value quarters = value * 4;
      if (value == 0) {
        Byte(0);
      } else if (value == -1) {
        Byte(1);
      } else if (quarters >= 6 && quarters < 0x80 && quarters == static_cast<int>(quarters)) {
        Byte(static_cast<std::uint8_t>(quarters));
      } else {
        Raw(std::uint8_t{0x80}, value);
      }
    } else if constexpr (sizeof(Value) == 1) {
      Byte(static_cast<std::uint8_t>(given));
    } else {
      const auto value = static_cast<Value>(given);
      if (value >= -0x10 && value < 0xC0 - 0x10) {
        Byte(static_cast<std::uint8_t>(value + 0x10));
      } else {
        Raw(std::uint8_t{0xC0}, value);
      }
    }
  }

  template <typename Value>
  void Raw(std::uint8_t pick, Value value) {
    Byte(pick);
    std::array<char, sizeof(Value)> bytes{};
    std::memcpy(bytes.data(), &value, sizeof(Value));
    bytes_.append(bytes.data(), bytes.size());
  }

  std::string bytes_;
};

/// Runs the calls that the input names out of `exports` until it ends, at most 64; `after_each` reads what a host
/// reads after a call.
template <std::size_t count>
void RunCalls(Calls& calls, const std::array<Export, count>& exports, void (*after_each)()) {
  for (int i = 0; i < 64 && !calls.Done(); ++i) {
    exports[calls.Byte() % count](calls);
    after_each();
  }
}

}  // namespace zarvo::fuzz
