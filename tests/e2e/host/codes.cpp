/*
 * Builds the expected outcomes of texts passed to an argument, and runs them one by one against
 * the library's answer and the document generated afterwards.
 */
#include "e2e/host/codes.h"

#include <utility>

#include <fmt/core.h>

namespace zarvo::test {

Given Taken(std::string text, testing::Matcher<const std::string&> shows) {
  return {.text = std::move(text), .shows = std::move(shows), .refusal = {}};
}

Given Refused(std::string text, std::string_view taken) {
  // Built before `text` is moved from, since the message quotes it.
  std::string refusal = fmt::format("Valor não aceito: \"{}\". Aceitos: {}.", text, taken);
  return {.text = std::move(text), .shows = testing::_, .refusal = std::move(refusal)};
}

std::string Last(std::string_view xml, std::string_view element) {
  const std::size_t opening = xml.rfind(fmt::format("<{}>", element));
  if (opening == std::string_view::npos) return {};
  // The 2 is for the angle brackets: in `<a>xy</a>` the start is 3, the closing tag is at 5, and
  // two characters are taken.
  const std::size_t start = opening + element.size() + 2;
  return std::string(xml.substr(start, xml.find(fmt::format("</{}>", element), start) - start));
}

void Check(const Argument& argument, const std::function<std::string()>& generate, const std::vector<Given>& cases) {
  for (const Given& given : cases) {
    SCOPED_TRACE(fmt::format("{} \"{}\"", argument.name, given.text));
    const std::string answer = argument.pass(given.text);
    if (!given.refusal.empty()) {
      EXPECT_EQ(answer, given.refusal);
      continue;
    }
    // An unexpected refusal leaves the function, so the remaining cases are not run.
    ASSERT_EQ(answer, "OK");
    EXPECT_THAT(argument.part(generate()), given.shows);
  }
}

}  // namespace zarvo::test
