#include "support/authority.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "support/authority_host.h"

namespace zarvo::test {

// Each listed key must be in the JSON, or the conversion throws. `Request` leaves out `body`,
// which `Requests` fetches apart.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Authority::Certificate, name, tax_id, serial, password, folder, pfx_file,
                                   certificate_file, key_file)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Authority::ProxySettings, host, port, user, password)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Authority::Authorised, key, nProt, cancelled, authoriser)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Authority::Registered, key, type, sequence, nProt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Authority::Request, server, method, path, headers, client, service, message)

namespace {

using nlohmann::json;

// Settled once. A variable that is already set means that the authority runs; otherwise
// `StartAuthority` has to set it, and when that throws, the next call tries again.
const std::string& ControlUrl() {
  static const std::string url = [] {
    if (platform::EnvironmentVariable("ZARVO_AUTHORITY").empty()) StartAuthority();
    return platform::EnvironmentVariable("ZARVO_AUTHORITY");
  }();
  return url;
}

// libcurl hands over the answer piece by piece; a return other than `size` would abort the
// transfer. The unnamed argument is always 1.
std::size_t Append(char* bytes, std::size_t, std::size_t size, void* text) {
  static_cast<std::string*>(text)->append(bytes, size);
  return size;
}

/// One call of the control port.
std::string Control(std::string_view call, std::string_view body = "") {
  const std::string url = fmt::format("{}/{}", ControlUrl(), call);
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  std::string answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  // An empty proxy also overrules `http_proxy` and the like in the environment.
  curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  // An empty view may hold a null pointer, which would make libcurl ask its read callback for the
  // body. The bytes are not copied, so `body` has to last until the transfer ends.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
  // With an explicit length, zero bytes in a PDF do not cut the body short.
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
  const CURLcode result = curl_easy_perform(curl.get());
  if (result != CURLE_OK) throw std::runtime_error(fmt::format("{}: {}", url, curl_easy_strerror(result)));

  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) throw std::runtime_error("The stand-in authority refuses " + answer);
  return answer;
}

// Escapes every byte, even harmless ones, so that no character can split the query: "a&b" becomes
// "%61%26%62".
std::string InQuery(std::string_view text) {
  std::string encoded;
  for (const char byte : text) encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  return encoded;
}

// Nothing in the initialiser may call `Description` again, as the static is not ready yet;
// `Control` needs only `ControlUrl`.
const json& Description() {
  static const json description = [] {
    json answer = json::parse(Control("info"));
    InstallCertificates(answer.at("ca_file").get<std::string>(), answer.at("taxpayer").get<Authority::Certificate>());
    return answer;
  }();
  return description;
}

}  // namespace

Authority::Authority() {
  Description();
  Reset();
}

std::string Authority::ServerUrl(std::string_view server) const {
  return Description().at("urls").at(std::string(server)).get<std::string>();
}

Authority::ProxySettings Authority::Proxy() const { return Description().at("proxy").get<ProxySettings>(); }

std::string Authority::CaFile() const { return Description().at("ca_file").get<std::string>(); }

Authority::Certificate Authority::Taxpayer(std::string_view variant, std::string_view tax_id) const {
  return json::parse(Control(fmt::format("certificate?variant={}&tax_id={}", variant, tax_id))).get<Certificate>();
}

Authority::Certificate Authority::InstalledTaxpayer(std::string_view tax_id, std::string_view variant) const {
  Certificate taxpayer = Taxpayer(variant, tax_id);
  InstallTaxpayer(taxpayer);
  return taxpayer;
}

std::string Authority::ServiceTable(std::string_view family) const {
  return platform::ReadFile(ServiceTableFile(family));
}

std::string Authority::ServiceTableFile(std::string_view family) const {
  return fmt::format("{}/ZUZe{}Servicos.ini", Description().at("tables").get<std::string>(), family);
}

std::string Authority::ServiceTableWithOverlongQrCodes(std::string_view family) const {
  std::string table;
  for (const std::string& line : SplitLines(ServiceTable(family))) {
    // Adds 1,001 characters, a slash and 1,000 letters, so the address passes the limit whatever
    // its own length.
    table.append(line.starts_with("URL-QRCode") ? line + "/" + std::string(1000, 'q') : line).append("\n");
  }
  return table;
}

std::string Authority::SchemaFolder(std::string_view family) const {
  return fmt::format("{}/{}/", Description().at("schemas").get<std::string>(), family);
}

void Authority::Reset() const { Control("reset"); }

void Authority::Script(const Fault& fault) const {
  // Free text is escaped, while `kind` and the numbers go in as they stand. The fault's body
  // travels as that of the POST, so it needs no escaping.
  Control(fmt::format("fault?kind={}&service={}&times={}&skip={}&item={}&cStat={}&xMotivo={}&status={}&location={}"
                      "&pattern={}&seconds={}&encoding={}",
                      fault.kind, InQuery(fault.service), fault.times, fault.skip, fault.item, fault.cStat,
                      InQuery(fault.xMotivo), fault.status, InQuery(fault.location), InQuery(fault.pattern),
                      fault.seconds, InQuery(fault.encoding)),
          fault.body);
}

std::string Authority::Hold(std::string_view document) const { return Control("hold", document); }

void Authority::Synchronise() const { Control("synchronise"); }

std::vector<Authority::Authorised> Authority::Documents(std::string_view family) const {
  return json::parse(Control(fmt::format("documents?family={}", family))).get<std::vector<Authorised>>();
}

std::vector<Authority::Registered> Authority::Events(std::string_view family) const {
  return json::parse(Control(fmt::format("events?family={}", family))).get<std::vector<Registered>>();
}

std::vector<Authority::Request> Authority::Requests() const {
  auto requests = json::parse(Control("requests")).get<std::vector<Request>>();
  // The index is the place in the list just fetched, so a `Reset` in between would break the
  // pairing.
  for (std::size_t i = 0; i < requests.size(); ++i) requests[i].body = Control(fmt::format("requests/{}/body", i));
  return requests;
}

Authority::Request Authority::LastRequestTo(std::string_view service) const {
  Request last;
  // Each match overwrites the one before, so the newest stays. Every call fetches all requests
  // again, with their bodies.
  for (Request& request : Requests()) {
    if (request.service == service) last = std::move(request);
  }
  return last;
}

std::string Authority::SchemaError(std::string_view xml, std::string_view schema) const {
  return Control("judge/schema?name=" + InQuery(schema), xml);
}

std::string Authority::SignatureError(std::string_view xml, std::string_view element) const {
  return Control("judge/signature?element=" + InQuery(element), xml);
}

std::string Authority::PdfText(std::string_view pdf) const {
  return RemoverEspacosDuplos(Control("judge/pdf-text", pdf));
}

std::vector<std::string> Authority::PdfBarcodes(std::string_view pdf) const {
  return SplitLines(Control("judge/pdf-barcodes", pdf));
}

}  // namespace zarvo::test
