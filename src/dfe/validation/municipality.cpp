#include "dfe/validation/municipality.h"

#include <vector>

#include "base/code_page.h"
#include "base/text.h"
#include "dfe/codes/states.h"
#include "dfe/exception.h"
#include "dfe/validation/check_digit.h"
#include "platform/files.h"

namespace zarvo::dfe {
namespace {

constexpr int kAbroadCode = 9'999'999;
constexpr std::string_view kAbroadName = "EXTERIOR";

/// Given out with a check digit that breaks the rule.
constexpr int kIrregularCodes[] = {2201919, 2202251, 2201988, 2611533, 3117836, 3152131, 4305871, 5203939, 5203962};

int StateCode(int municipality) { return StrToInt(Left(std::to_string(municipality), 2)); }

std::string TablePath(std::string_view table) {
  constexpr std::string_view kTableName = "ZUZeIBGE.txt";
  if (table.empty()) return platform::JoinPath(platform::ProgramFolder(), kTableName);
  // A folder names the table's usual file in it, as it once did.
  return platform::FolderExists(table) ? platform::JoinPath(table, kTableName) : std::string(table);
}

std::vector<Municipality> LoadMunicipalities(std::string_view table) {
  std::vector<Municipality> municipalities;
  for (const std::string& line : SplitLines(DecodeText(platform::ReadFile(TablePath(table))))) {
    const std::vector<std::string> columns = Split(line, ';');
    const int code = columns.size() >= 2 ? StrToIntDef(columns[0], 0) : 0;
    if (code > 0) municipalities.push_back({CUFtoUF(StateCode(code)), Trim(columns[1]), code});
  }
  return municipalities;
}

}  // namespace

bool ValidarMunicipio(int code) {
  if (code == kAbroadCode) return true;
  for (const int irregular : kIrregularCodes) {
    if (code / 10 == irregular / 10) return code == irregular;
  }
  const std::string digits = std::to_string(code);
  return digits.size() == 7 && ValidarCodigoUF(StateCode(code)) && digits.substr(2, 4) != "0000" &&
         TZUZeCalcDigito{2, 1, 0, frModulo10}.Calcular(Left(digits, 6)).DigitoFinal == code % 10;
}

Municipality ObterNomeMunicipio(int code, std::string_view table, bool raise) {
  if (!ValidarCodigoUF(StateCode(code))) return {.cMun = code};
  try {
    for (const Municipality& municipality : LoadMunicipalities(table)) {
      if (municipality.cMun == code) return municipality;
    }
  } catch (const platform::EFileError& error) {
    if (raise) throw EZUZeDFeException(error.what());
  }
  return {.cMun = code};
}

int ObterCodigoMunicipio(std::string_view name, std::string_view UF, std::string_view table) {
  const std::string wanted = TiraAcentos(Trim(name));
  for (const Municipality& municipality : LoadMunicipalities(table)) {
    if (SameText(municipality.xUF, UF) && SameText(TiraAcentos(municipality.xMun), wanted)) return municipality.cMun;
  }
  return 0;
}

Municipality AjustarMunicipioUF(int cPais, Municipality given, bool NormatizarMunicipios,
                                std::string_view PathArquivoMunicipios) {
  if (cPais != kBrazil) return {"EX", std::string(kAbroadName), kAbroadCode};
  if (!NormatizarMunicipios) return given;
  if (given.cMun == 0 && given.xMun != kAbroadName) {
    // Writers alert and never raise: without its table the code stays missing, and is alerted as written.
    try {
      given.cMun = ObterCodigoMunicipio(given.xMun, given.xUF, PathArquivoMunicipios);
    } catch (const platform::EFileError&) {
    }
  } else if (given.xMun.empty() && given.cMun != kAbroadCode) {
    Municipality found = ObterNomeMunicipio(given.cMun, PathArquivoMunicipios);
    if (!found.xMun.empty()) return found;
  }
  return given;
}

}  // namespace zarvo::dfe
