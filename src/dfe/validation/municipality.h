// Municipalities by their IBGE code. Names come from the file "ZUZeIBGE.txt" in a given folder (the program's, when
// that is empty), which has one municipality a line, as in "3550308;São Paulo".
#pragma once

#include <string>
#include <string_view>

namespace zarvo::dfe {

struct Municipality {
  std::string xUF;
  std::string xMun;
  int cMun = 0;
};

/// By its state and check digit, without the file. The code for abroad, 9999999, is valid.
bool ValidarMunicipio(int code);

/// Name and state are empty for an unknown code, and also when the file cannot be read unless `raise` asks for
/// EZUZeDFeException.
Municipality ObterNomeMunicipio(int code, std::string_view folder = {}, bool raise = false);
/// Ignores letter case and accents; 0 for an unknown name. Raises when the file cannot be read.
int ObterCodigoMunicipio(std::string_view name, std::string_view UF, std::string_view folder = {});

/// What to write for an address: the fixed values for abroad, else the given ones; with `NormatizarMunicipios` a
/// missing code or name is looked up.
Municipality AjustarMunicipioUF(int cPais, Municipality given, bool NormatizarMunicipios,
                                std::string_view PathArquivoMunicipios);

}  // namespace zarvo::dfe
