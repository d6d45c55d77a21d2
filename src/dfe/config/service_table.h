// The table of web-service addresses: INI text with a section for each model, state and environment.
//
//   [NFe_CE_P]                      [NFe_SVRS_P]
//   Usar=NFe_SVRS_P                 NfeAutorizacao_4.00=https://...
//                                   WSDL=<a section with the same keys>
//                                   SoapAction=<another>
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/ini_file.h"
#include "dfe/codes/layout_version.h"

namespace zarvo::dfe {

struct ServiceAddress {
  std::string URL;
  /// These two are empty unless the table names them.
  std::string Servico;
  std::string SoapAction;
  LayoutVersion Versao;
  /// The line of the table that gives the URL, for messages: its section, its key and its file.
  std::string line;
};

class ServiceTable {
 public:
  /// `name` is what messages call the table; the line of an address names `file` instead, when the table came from
  /// one, for that is where it is mended.
  ServiceTable(std::string_view text, std::string name, std::string file = {})
      : ini_(text), name_(std::move(name)), file_(std::move(file)) {}

  /// Looks in `section` and those that it redirects to; raises EZUZeDFeException when none has the service. The version
  /// is that of the key that was found, and not set for a key without one.
  ServiceAddress Find(std::string section, std::string_view service, LayoutVersion version) const;

  /// The value of the service's key with the highest version up to `version`, else of its key without a version.
  /// `version` becomes that of the key, unless there is no such section.
  std::string LerServicoChaveDeParams(std::string_view section, std::string_view service, LayoutVersion& version) const;

 private:
  ServiceAddress Read(std::string_view section, std::string_view service, LayoutVersion version) const;

  TMemIniFile ini_;
  std::string name_;
  std::string file_;
};

}  // namespace zarvo::dfe
