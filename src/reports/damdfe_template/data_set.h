// The in-memory tables that the template-driven printer fills and its templates read: fixed fields, any number of
// records, and a value for every field of a record, null until it is set.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"

namespace zarvo::reports::damdfe_template {

enum class FieldType {
  kText,  ///< At most `size` characters; a longer value is cut.
  kInteger,
  kDateTime,
  kCurrency,  ///< Rounded to four decimals.
  kMemo,      ///< Text of any length.
  kBlob,      ///< Bytes of any length.
  kGraphic,   ///< Image bytes.
};

struct FieldDef {
  std::string name;
  FieldType type = FieldType::kText;
  std::size_t size = 0;
};

/// Null, a text (also memos and bytes), a number, a moment, an amount; report values may also be true or false.
using Value = std::variant<std::monostate, std::string, int, DateTime, Currency, bool>;

class DataSet {
 public:
  DataSet(std::string name, std::vector<FieldDef> fields);

  const std::string& Name() const { return name_; }
  const std::vector<FieldDef>& Fields() const { return fields_; }
  /// Null when there is no such field.
  const FieldDef* Find(std::string_view field) const;

  std::size_t Count() const { return records_.size(); }
  bool Empty() const { return records_.empty(); }
  /// Removes every record; the fields stay.
  void Clear() { records_.clear(); }

  /// A record of nulls at the end, which the setters then fill.
  void Append();
  // Each sets a field of the last record, and raises EReportError for a field that the data set lacks or that holds
  // another kind of value.
  void Set(std::string_view field, std::string_view text);
  void Set(std::string_view field, int number);
  void Set(std::string_view field, DateTime moment);
  void Set(std::string_view field, double amount);

  /// Raises EReportError for a field that the data set lacks.
  const Value& Get(std::size_t record, std::string_view field) const;

 private:
  std::size_t IndexOf(std::string_view field) const;
  Value& Slot(std::string_view field, std::initializer_list<FieldType> accepted);

  std::string name_;
  std::vector<FieldDef> fields_;
  std::vector<std::vector<Value>> records_;
};

}  // namespace zarvo::reports::damdfe_template
