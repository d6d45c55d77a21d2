// The `Authority` fixture, with bare libcurl for a client; and the tables that the libraries carry.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include <curl/curl.h>
#include <gmock/gmock.h>

#include "base/ini_file.h"
#include "cte/services/service_table.h"
#include "mdfe/services/service_table.h"
#include "nfe/services/service_table.h"
#include "platform/files.h"
#include "support/authority.h"
#include "support/published.h"

namespace zarvo::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// libcurl passes an element size that is always 1, then the byte count. The bytes have no
// terminating NUL, so the count must be used, and returning any other number would make libcurl
// abort the transfer.
std::size_t Append(char* bytes, std::size_t, std::size_t size, void* text) {
  static_cast<std::string*>(text)->append(bytes, size);
  return size;
}

/// The answer's body, or libcurl's complaint.
std::string Post(const Authority& authority, const std::string& url, const std::string& body) {
  const Authority::Certificate taxpayer = authority.Taxpayer();
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  std::string answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  // An empty string turns proxies off, even one that the environment variables name.
  curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
  curl_easy_setopt(curl.get(), CURLOPT_CAINFO, authority.CaFile().c_str());
  curl_easy_setopt(curl.get(), CURLOPT_SSLCERTTYPE, "P12");
  curl_easy_setopt(curl.get(), CURLOPT_SSLCERT, taxpayer.pfx_file.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_KEYPASSWD, taxpayer.password.c_str());
  // libcurl keeps this pointer without copying the bytes, so `body` has to outlive the transfer.
  // The explicit size below is what lets a body with a NUL inside go out whole.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
  const CURLcode result = curl_easy_perform(curl.get());
  // After a failure any partial answer is dropped, and the error text shows up in the caller's
  // failed comparison.
  return result == CURLE_OK ? answer : curl_easy_strerror(result);
}

TEST(AuthorityFixture, ScriptsFaultsAndListsRequestsUntilTheNextOneIsMade) {
  const Authority authority;
  // The `s` suffix keeps the text past its embedded NUL; a plain literal would be cut there.
  const std::string bytes = "Latin-1 \xE7 and \0 pass"s;
  // With `skip` at 1 the first matching request is answered normally and the second gets the
  // fault.
  authority.Script({.kind = "soap-fault", .service = "ech?", .skip = 1, .xMotivo = "Ação & 100%"});

  EXPECT_EQ(Post(authority, authority.EchoUrl(), bytes), bytes);
  EXPECT_THAT(Post(authority, authority.EchoUrl(), bytes), HasSubstr("Ação &amp; 100%"));
  EXPECT_THROW(authority.Script({.kind = "no-such-fault"}), std::runtime_error);

  // The refused script above sends nothing, so only the two posts are listed.
  const auto requests = authority.Requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].body, bytes);
  EXPECT_EQ(requests[0].client, "EMPRESA DE TESTE LTDA:11222333000181");
  EXPECT_EQ(requests[0].headers.at("content-length"), std::to_string(bytes.size()));
  // A new fixture starts with an empty list even while the first one is still alive.
  EXPECT_TRUE(Authority().Requests().empty());
}

TEST(AuthorityFixture, GivesWhatALibraryIsPointedAt) {
  const Authority authority;
  EXPECT_EQ(TMemIniFile(authority.ServiceTable("CTe")).ReadString("CTe_UF_H", "CTeStatusServico_4.00"),
            authority.ServiceUrl("cte.status"));
  // The file name is appended directly, so the folder must come with its trailing separator.
  EXPECT_TRUE(platform::FileExists(authority.SchemaFolder("NFe") + "nfe_v4.00.xsd"));
  EXPECT_EQ(authority.Taxpayer("other-company").tax_id, "99999999000191");
  EXPECT_GT(authority.Proxy().port, 0);
}

TEST(EmbeddedServiceTables, AreTheResourcesByteForByte) {
  // Whole contents are compared, so a resource edited without its embedded copy following fails
  // here.
  EXPECT_EQ(nfe::EmbeddedServiceTable(), platform::ReadFile(SourcePath("resources/ZUZeNFeServicos.ini")));
  EXPECT_EQ(cte::EmbeddedServiceTable(), platform::ReadFile(SourcePath("resources/ZUZeCTeServicos.ini")));
  EXPECT_EQ(mdfe::EmbeddedServiceTable(), platform::ReadFile(SourcePath("resources/ZUZeMDFeServicos.ini")));
}

}  // namespace
}  // namespace zarvo::test
