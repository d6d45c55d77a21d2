// A signed record in which the true signed element hides where no reader looks, and a forgery stands in its place.
#pragma once

#include <string>
#include <string_view>

namespace zarvo::test {

/// `record` with its first `name` element moved into an unknown element, after which a copy stands where the readers
/// look, in which the first `from` reads `to`. The copy's identifier has a leading blank: the same key to a reader,
/// and another identifier to a verifier.
inline std::string Wrapped(std::string_view record, std::string_view name, std::string_view from, std::string_view to) {
  const std::size_t begin = record.find("<" + std::string(name) + " ");
  const std::string end_tag = "</" + std::string(name) + ">";
  const std::size_t end = record.find(end_tag, begin) + end_tag.size();
  const std::string genuine(record.substr(begin, end - begin));
  std::string forged = genuine;
  forged.replace(forged.find(from), from.size(), to);
  forged.replace(forged.find("Id=\""), 4, "Id=\" ");
  return std::string(record.substr(0, begin)) + "<Wrapper>" + genuine + "</Wrapper>" + forged +
         std::string(record.substr(end));
}

}  // namespace zarvo::test
