// What becomes of the layout codes and the names that a host passes: each is taken as it was meant, or refused with the
// list of those taken. A test lists what it passes for one argument and what each text must come to.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

namespace zarvo::test {

/// One text for an argument, and what comes of it: what the part of the document that the argument fills then shows,
/// or the whole message of its refusal.
struct Given {
  std::string text;
  testing::Matcher<const std::string&> shows = testing::_;
  std::string refusal;
};

Given Taken(std::string text, testing::Matcher<const std::string&> shows);
/// Refused as the CT-e and the MDF-e refuse a name or a code, listing `taken`.
Given Refused(std::string text, std::string_view taken);

/// The contents of the last `element` of `xml`; empty when there is none.
std::string Last(std::string_view xml, std::string_view element);

/// The exports that fill an argument, and where the generated document shows it.
struct Argument {
  std::string name;
  /// Passes the text, and gives "OK" or the message of the refusal.
  std::function<std::string(const std::string&)> pass;
  /// The part of the generated document that the argument fills.
  std::function<std::string(const std::string&)> part;
};

/// Passes each text of `cases`, and looks at the part of what `generate` gives after each one that is taken.
void Check(const Argument& argument, const std::function<std::string()>& generate, const std::vector<Given>& cases);

}  // namespace zarvo::test
