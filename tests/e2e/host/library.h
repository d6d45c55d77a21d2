// A shipped library, loaded at run time and called through the declarations of its C header.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/code_page.h"
#include "e2e/host/loader.h"
#include "platform/locale.h"
#include "zarvo/types.h"

namespace zarvo::test {

/// A path in dist/, which holds what we ship.
std::string DistPath(std::string_view name = {});

/// What `Library::Call` gives for a null pointer in place of a text.
inline constexpr std::string_view kNullAnswer = "<null>";

/// Bytes that a host passes as it has them, in no code page of its own: the contents of a file, such as an XML that
/// the library saved.
struct Bytes {
  std::string_view bytes;
};

/// A text argument, given in UTF-8 and passed in the host's code page; or Bytes, passed as they are.
class HostText {
 public:
  HostText() = default;
  HostText(const char* text) : null_(text == nullptr), bytes_(null_ ? "" : platform::ToAnsi(text)) {}
  HostText(std::string_view text) : null_(false), bytes_(platform::ToAnsi(text)) {}
  HostText(const std::string& text) : HostText(std::string_view(text)) {}
  HostText(Bytes given) : null_(false), bytes_(given.bytes) {}

  operator const char*() const { return null_ ? nullptr : bytes_.c_str(); }

 private:
  bool null_ = true;
  std::string bytes_;
};

class Library {
 public:
  /// `name` is "Zarvo.NFe" or "Zarvo.DFe". What is loaded is a copy, made in `folder`, so its state is always fresh.
  Library(std::string_view name, const std::string& folder);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library();

  /// `Call<Emitente>("11222333000181", "Padaria")`. The arguments left out are zeros and null pointers. Texts go in
  /// and come back as UTF-8. On Windows the test fails unless the export removes exactly its arguments from the stack.
  template <auto* Export, typename... Given>
  auto Call(const Given&... given) const {
    return Invoke(decltype(Export){}, NameIn(__PRETTY_FUNCTION__), given...);
  }

  /// The address of an export; null when there is none of that name.
  void* Find(const std::string& name) const { return FindExport(handle_, name); }

 private:
  template <typename Parameter>
  using Argument = std::conditional_t<std::is_same_v<Parameter, const char*>, HostText, Parameter>;

  /// The export's name, out of the compiler's description of `Call<Export>`.
  static std::string NameIn(std::string_view signature);

  template <typename Result, typename... Parameters, typename... Given>
  auto Invoke(Result(ZARVO_CALL* export_type)(Parameters...), const std::string& name, const Given&... given) const {
    static_assert(sizeof...(Given) <= sizeof...(Parameters), "too many arguments");
    if constexpr (sizeof...(Given) < sizeof...(Parameters)) {
      using Next = std::tuple_element_t<sizeof...(Given), std::tuple<Parameters...>>;
      return Invoke(export_type, name, given..., Next{});
    } else {
      return Read(Pass<Result, Parameters...>(name, Argument<Parameters>(given)...));
    }
  }

  template <typename Result, typename... Parameters>
  Result Pass(const std::string& name, std::type_identity_t<Parameters>... arguments) const {
    void* const address = Find(name);
    if (address == nullptr) throw std::runtime_error("The library does not export " + name);
    if constexpr (sizeof(void*) == sizeof(std::uint32_t)) {
      std::vector<std::uint32_t> stack;
      (Push(stack, arguments), ...);
      const std::uintptr_t result = CallStdcall(address, stack, name);
      if constexpr (std::is_pointer_v<Result>) {
        return reinterpret_cast<Result>(result);
      } else {
        return static_cast<Result>(result);
      }
    } else {
      return reinterpret_cast<Result (*)(Parameters...)>(address)(arguments...);
    }
  }

  template <typename Value>
  static void Push(std::vector<std::uint32_t>& stack, Value value) {
    if constexpr (sizeof value == 1) {
      stack.push_back(0xABCDEF00 | value);  // Hosts leave anything in the rest of a flag's word.
    } else {
      for (const std::uint32_t word : std::bit_cast<std::array<std::uint32_t, sizeof value / 4>>(value)) {
        stack.push_back(word);
      }
    }
  }

  static int Read(std::int32_t number) { return number; }
  static std::string Read(ZarvoText text) { return text ? FromUtf16(text) : std::string(kNullAnswer); }
  static std::string Read(const char* text) { return text ? platform::FromAnsi(text) : std::string(kNullAnswer); }
  /// A print export's answer: "OK" in 8 bits, anything else in UTF-16.
  static std::string Read(const void* text);

  std::string file_;
  void* handle_ = nullptr;
};

}  // namespace zarvo::test
