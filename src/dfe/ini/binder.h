// One description of a section, run to write it and run again to read it:
//
//   void Bind(Binder& x, TTransp& transp) {
//     const auto section = x.Section({"Transportador", "transp"});
//     x.Key({"modFrete", "FretePorConta"}, transp.modFrete, StrTomodFrete, "0");
//     if (x.When(!transp.balsa.empty())) x.Key("balsa", transp.balsa);
//     if (const auto plate = x.Section("Veiculo", !transp.veic.placa.empty(), Filled("placa"))) Bind(x, transp.veic);
//     for (auto& volume : x.List("Volume", transp.Vol, Filled("esp"))) {  // [Volume001], [Volume002] ...
//       x.Key("esp", volume.esp);
//       x.Key("qVol", volume.qVol, /*when absent*/ 1);
//       if (const auto weights = x.Section("Pesos")) x.Key("pesoL", volume.pesoL);  // [Pesos001]
//       for (auto& seal : x.List("Lacre", volume.Lacres, Filled("nLacre"))) {       // [Lacre001001] ...
//         x.Key("nLacre", seal.nLacre);
//       }
//     }
//   }
//
// Inside a list, every section's name ends in the numbers of the entries around it, outermost first. Numbers are padded
// and never cut. Reading stores a key's default when the key is absent, and appends to lists. Writing leaves the model
// as it is, and no value can leave its line or be taken for an escape. Decimals and dates have the regional format.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/code_table.h"
#include "base/currency.h"
#include "base/date_time.h"
#include "base/ini_file.h"
#include "dfe/codes/layout_version.h"

namespace zarvo::dfe::ini {

/// The names of a key or a section, as literals, in the order in which the reader tries them. The first is written.
class Names {
 public:
  constexpr Names(const char* name) : Names(std::string_view(name)) {}
  constexpr Names(std::string_view name) : read_{name}, count_(1), written_(name) {}
  constexpr Names(std::string_view first, std::string_view second, std::string_view third = {})
      : read_{first, second, third}, count_(third.empty() ? 2 : 3), written_(first) {}

  /// For the odd ones that are written under another name: `Names("mod", "Modelo").WrittenAs("Modelo")`.
  constexpr Names WrittenAs(std::string_view name) const {
    Names names = *this;
    names.written_ = name;
    return names;
  }

  constexpr std::span<const std::string_view> Read() const { return {read_.data(), count_}; }
  constexpr std::string_view Written() const { return written_; }

 private:
  std::array<std::string_view, 3> read_;
  std::size_t count_;
  std::string_view written_;
};

class Binder;

/// Whether the section that the binder has just entered counts. Any lambda serves where these do not.
using Presence = std::function<bool(const Binder&)>;

/// The value that closes a list by hand.
inline constexpr std::string_view kEndOfList = "FIM";

/// The key is there, and is not "FIM".
Presence Given(Names key);
/// The key is there, and is neither empty nor "FIM".
Presence Filled(Names key);
/// The key is there, and is not empty.
Presence NotEmpty(Names key);
/// The key holds a digit.
Presence HasDigit(Names key);
/// The section is there, whatever it holds.
bool SectionExists(const Binder& x);

/// What the writer does with an entry whose section the text already has.
enum class Clash {
  kFail,   ///< Raises EZUZeDFeException.
  kSkip,   ///< Keeps the earlier entry; this one uses up its number and is not visited.
  kMerge,  ///< Adds this entry's keys to the section.
};

struct ListRule {
  /// The least digits of an entry's number.
  std::size_t width = 3;
  Clash clash = Clash::kFail;
  /// Also writes the entries at which the reader will stop.
  bool write_all = false;
};

class Binder {
 public:
  class Scope;
  template <typename Items>
  class Each;

  /// Writes to `ini`, with `line_break` for each line break in a value.
  Binder(TMemIniFile& ini, std::string_view line_break);
  /// Reads `ini`.
  explicit Binder(const TMemIniFile& ini) : ini_(ini) {}
  explicit Binder(TMemIniFile&&) = delete;

  bool Writing() const { return output_ != nullptr; }
  bool Reading() const { return !Writing(); }
  /// Guards keys that are written only on a condition, and always read.
  bool When(bool written) const { return Reading() || written; }
  /// Guards keys that are read only on a condition, and always written.
  bool ReadWhen(bool read) const { return Writing() || read; }
  /// The number of the innermost list entry, from 1.
  int Number() const { return place_.number; }

  // Keys of the current section. The first name that is there counts, even when its value is empty.

  void Key(const Names& key, std::string& member, std::string_view fallback = {});
  /// Here a name whose value is no integer gives way to the next.
  void Key(const Names& key, int& member, int fallback = 0);
  /// A text that is no number also gives the fallback.
  void Key(const Names& key, Currency& member, Currency fallback = {});
  void Key(const Names& key, double& member, double fallback = 0);
  /// Written as a decimal ("4", "3,1"). A text that is no version gives none.
  void Key(const Names& key, LayoutVersion& member, std::string_view fallback);
  /// With its time, unless that is midnight. Reading raises EConvertError for a text that is no date.
  void Key(const Names& key, DateTime& member);
  /// Written without its time.
  void Date(const Names& key, DateTime& member);
  template <typename Enum>
  void Key(const Names& key, Enum& member, const FromCode<Enum>& convert, std::string_view fallback = {}) {
    Write(key.Written(), convert.inverse.Code(member));
    if (Reading()) member = convert(Text(key, fallback));
  }
  /// Does nothing on reading.
  void Write(std::string_view key, std::string_view value);

  // Looking at the text; on writing, at what has been written so far.

  std::string Text(const Names& key, std::string_view fallback = {}) const;
  /// Whether the current section is there.
  bool Exists() const { return Writing() ? ini_.SectionExists(place_.section) : place_.found; }
  /// Whether there is a section of this name and the current numbers: in [seg002], `Exists("aver", "001")` looks for
  /// [aver002001].
  bool Exists(std::string_view name, std::string_view further_numbers = {}) const;

  // Sections

  /// Enters a section for as long as the result lives. It tests false when the section is not `written` or, on reading,
  /// not `present`. Without that test an absent section is read too, and gives every key's default.
  [[nodiscard]] Scope Section(const Names& name, bool written = true, const Presence& present = {});
  /// Enters one numbered section, there or not, for the few lists that List cannot walk.
  [[nodiscard]] Scope Entry(const Names& name, int number, std::size_t width = 3);
  /// Visits each item inside its own numbered section. The reader stops at the first that is not `present`; so the
  /// writer takes such an entry back, with the sections below it, and gives its number to the next.
  template <typename Items>
  [[nodiscard]] Each<Items> List(const Names& name, Items& items, Presence present, const ListRule& rule = {}) {
    return Each<Items>(*this, name, items, std::move(present), rule);
  }

 private:
  class Walk;

  struct Place {
    std::string section;
    /// Of every list entry around, padded and joined.
    std::string numbers;
    int number = 0;
    /// False when reading a section that the text lacks, so that its keys need not be looked for one by one.
    bool found = true;
  };

  Place Locate(const Names& name, Place place) const;
  Place LocateEntry(const Names& name, const Place& outer, int number, std::size_t width) const;

  const TMemIniFile& ini_;
  TMemIniFile* output_ = nullptr;
  std::string line_break_;
  Place place_;
};

/// Takes the binder back to where it was.
class Binder::Scope {
 public:
  Scope(Binder& binder, Place place, bool written, const Presence& present);
  ~Scope() { binder_.place_ = std::move(outer_); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  explicit operator bool() const { return entered_; }

 private:
  Binder& binder_;
  Place outer_;
  bool entered_;
};

/// Moves the binder from one entry's section to the next.
class Binder::Walk {
 public:
  Walk(Binder& binder, const Names& name, std::size_t count, Presence present, const ListRule& rule);
  ~Walk() { binder_.place_ = std::move(outer_); }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  bool Reading() const { return binder_.Reading(); }
  /// Whether there is a further entry to read.
  bool NextRead();
  /// The position of the next item to write; none after the last.
  std::optional<std::size_t> NextWritten();

 private:
  void Enter();

  Binder& binder_;
  Place outer_;
  Names name_;
  std::size_t count_;
  Presence present_;
  ListRule rule_;
  int number_ = 0;
  std::size_t visited_ = 0;
  std::size_t sections_before_entry_ = 0;
};

/// The range behind List: the list's items on writing, a new item for each entry on reading.
template <typename Items>
class Binder::Each {
 public:
  struct Iterator {
    typename Items::reference operator*() const { return *each->item_; }
    void operator++() const { each->Advance(); }
    bool operator==(std::default_sentinel_t) const { return each->item_ == nullptr; }

    Each* each;
  };

  Each(Binder& binder, const Names& name, Items& items, Presence present, const ListRule& rule)
      : items_(items), walk_(binder, name, items.size(), std::move(present), rule) {}

  Iterator begin() {
    Advance();
    return {this};
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  void Advance() {
    item_ = nullptr;
    if (walk_.Reading()) {
      if (walk_.NextRead()) item_ = &items_.emplace_back();
    } else if (const auto position = walk_.NextWritten()) {
      item_ = &items_[*position];
    }
  }

  Items& items_;
  Walk walk_;
  typename Items::pointer item_ = nullptr;
};

/// An integer without a default: reading raises EConvertError for a text that is none.
void BindStrictInteger(Binder& x, const Names& key, int& member);
/// An integer that people write with separators, as a postal code ("01001-000"): reading takes its digits, and no
/// digits give 0.
void BindDigits(Binder& x, const Names& key, int& member);

}  // namespace zarvo::dfe::ini
