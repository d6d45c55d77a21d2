/*
 * Keeps a table as rows of variants, each row as long as the fixed list of fields and in the same
 * order. Writes go by field name to the last record: each setter names the field types it takes,
 * and one shared lookup checks the name, the type and that a record exists before it hands out the
 * cell. So a record has to be appended before anything is set, while reads may address any record
 * by index.
 */
#include "reports/damdfe_template/data_set.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "reports/engine/error.h"

namespace zarvo::reports::damdfe_template {

DataSet::DataSet(std::string name, std::vector<FieldDef> fields) : name_(std::move(name)), fields_(std::move(fields)) {}

const FieldDef* DataSet::Find(std::string_view field) const {
  const auto found = std::ranges::find(fields_, field, &FieldDef::name);
  return found == fields_.end() ? nullptr : &*found;
}

std::size_t DataSet::IndexOf(std::string_view field) const {
  const FieldDef* definition = Find(field);
  if (definition == nullptr) throw EReportError(fmt::format("O conjunto de dados {} não tem o campo {}", name_, field));
  // The definition lies inside fields_, so its distance from the first element is the column
  // number in each record.
  return static_cast<std::size_t>(definition - fields_.data());
}

void DataSet::Append() { records_.emplace_back(fields_.size()); }

Value& DataSet::Slot(std::string_view field, std::initializer_list<FieldType> accepted) {
  const std::size_t index = IndexOf(field);
  if (std::ranges::find(accepted, fields_[index].type) == accepted.end()) {
    throw EReportError(fmt::format("O campo {}.{} não aceita esse tipo de valor", name_, field));
  }
  if (records_.empty()) throw EReportError(fmt::format("O conjunto de dados {} não tem registro", name_));
  return records_.back()[index];
}

void DataSet::Set(std::string_view field, std::string_view text) {
  using enum FieldType;
  Value& slot = Slot(field, {kText, kMemo, kBlob, kGraphic});
  const FieldDef& definition = fields_[IndexOf(field)];
  // Only kText is cut; for the other types the size is not looked at.
  slot = definition.type == kText ? Left(text, definition.size) : std::string(text);
}

void DataSet::Set(std::string_view field, int number) { Slot(field, {FieldType::kInteger}) = number; }

void DataSet::Set(std::string_view field, DateTime moment) { Slot(field, {FieldType::kDateTime}) = moment; }

void DataSet::Set(std::string_view field, double amount) {
  Slot(field, {FieldType::kCurrency}) = Currency::FromDouble(amount);
}

const Value& DataSet::Get(std::size_t record, std::string_view field) const {
  return records_.at(record)[IndexOf(field)];
}

}  // namespace zarvo::reports::damdfe_template
