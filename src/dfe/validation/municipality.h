// Municipalities by their IBGE code. Names come from a table file with one municipality a line, its code and its
// name, as in "3550308;São Paulo"; the state follows from the code. Without a given file the table is "ZUZeIBGE.txt"
// beside the program, and a folder given in place of a file means that name in it.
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

/// Name and state are empty for an unknown code, and also when the table cannot be read unless `raise` asks for
/// EZUZeDFeException.
Municipality ObterNomeMunicipio(int code, std::string_view table = {}, bool raise = false);
/// Ignores letter case and accents; 0 for an unknown name. Raises when the table cannot be read.
int ObterCodigoMunicipio(std::string_view name, std::string_view UF, std::string_view table = {});

/// What to write for an address: the fixed values for abroad, else the given ones; with `NormatizarMunicipios` a
/// missing code or name is looked up in the table `PathArquivoMunicipios`. Never raises: what a table that cannot be
/// read does not give stays missing.
Municipality AjustarMunicipioUF(int cPais, Municipality given, bool NormatizarMunicipios,
                                std::string_view PathArquivoMunicipios);

}  // namespace zarvo::dfe
