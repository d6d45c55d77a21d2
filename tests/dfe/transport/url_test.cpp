/*
 * Parses URLs and resolves locations against a current one, comparing the text, host and port that
 * come out.
 */
#include "dfe/transport/url.h"

#include <gtest/gtest.h>

namespace zarvo::dfe {
namespace {

TEST(Url, KeepsThePortOnlyWhenItIsNotTheDefault) {
  EXPECT_EQ(Url("HTTPS://host:443").Text(), "https://host/");
  EXPECT_EQ(Url("https://host:80?a=b:c#part").Text(), "https://host:80/?a=b:c");
  // A port that is no number falls back to the default, and colons inside brackets start none.
  EXPECT_EQ(Url("host:x/page").port, 80);
  EXPECT_EQ(Url("https://[::1]/page").host, "[::1]");
  EXPECT_EQ(Url("https://[::1]:8443").port, 8443);
}

TEST(Url, ResolvesALocation) {
  // The slash in the query must not count towards the directory, which is /ws/.
  const Url current("https://host:8443/ws/old.asmx?from=a/b");
  const std::pair<const char*, const char*> cases[] = {
      {"new.asmx", "https://host:8443/ws/new.asmx"},
      {"/new.asmx", "https://host:8443/new.asmx"},
      {"/login?next=https://other/", "https://host:8443/login?next=https://other/"},
      {"//other/x", "https://other/x"},
      {"www.other/x", "https://www.other/x"},
      {"http://other", "http://other/"},
  };
  for (const auto& [location, url] : cases) EXPECT_EQ(current.Resolve(location).Text(), url);
}

}  // namespace
}  // namespace zarvo::dfe
