#include "dfe/config/service_table.h"

#include <set>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/exception.h"

namespace zarvo::dfe {

std::string ServiceTable::LerServicoChaveDeParams(std::string_view section, std::string_view service,
                                                  LayoutVersion& version) const {
  const TMemIniFile::Section* const found = ini_.FindSection(section);
  if (!found) return {};

  const std::string stem = UpperCase(service) + "_";
  const LayoutVersion wanted = version;
  if (std::string value = ini_.ReadString(section, stem + wanted.ToString()); !value.empty()) return value;

  version = {};
  std::string value = ini_.ReadString(section, service);
  for (const TMemIniFile::Entry& entry : found->entries) {
    if (!UpperCase(entry.key).starts_with(stem)) continue;
    const LayoutVersion offered = LayoutVersion::Parse(entry.key.substr(stem.size())).value_or(LayoutVersion());
    if (offered > version && offered <= wanted) {
      version = offered;
      value = entry.value;
    }
  }
  return value;
}

ServiceAddress ServiceTable::Read(std::string_view section, std::string_view service, LayoutVersion version) const {
  ServiceAddress address{.Versao = version};
  address.URL = LerServicoChaveDeParams(section, service, address.Versao);
  address.Servico = LerServicoChaveDeParams(ini_.ReadString(section, "WSDL"), service, address.Versao);
  address.SoapAction = LerServicoChaveDeParams(ini_.ReadString(section, "SoapAction"), service, address.Versao);
  return address;
}

ServiceAddress ServiceTable::Find(std::string section, std::string_view service, LayoutVersion version) const {
  std::set<std::string> visited;
  while (true) {
    if (ServiceAddress address = Read(section, service, version); !address.URL.empty()) {
      const std::string key = address.Versao == LayoutVersion()
                                  ? std::string(service)
                                  : fmt::format("{}_{}", service, address.Versao.ToString());
      address.line =
          fmt::format(R"(chave "{}" da sessão "{}" no arquivo "{}")", key, section, file_.empty() ? name_ : file_);
      return address;
    }

    if (!visited.insert(UpperCase(section)).second) {
      throw EZUZeDFeException(
          fmt::format(R"(Redirecionamento circular detectado: Sessão "{}" no arquivo "{}")", section, name_));
    }
    if (!ini_.SectionExists(section)) {
      throw EZUZeDFeException(fmt::format(R"(Sessão "{}", não encontrada no arquivo "{}")", section, name_));
    }
    std::string next = ini_.ReadString(section, "Usar");
    if (next.empty()) {
      throw EZUZeDFeException(fmt::format(R"(URL para o serviço "{}" não encontrada na sessão "{}" no arquivo "{}")",
                                          service, section, name_));
    }
    section = std::move(next);
  }
}

}  // namespace zarvo::dfe
