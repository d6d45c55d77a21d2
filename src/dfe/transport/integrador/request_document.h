// The request that the Integrador takes from its input folder: a component's method and its parameters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarvo::dfe {

struct TParametro {
  std::string Nome;
  std::string Valor;
};

/// Parameters in the order in which they were first set.
class ParameterList {
 public:
  ParameterList() = default;
  ParameterList(std::initializer_list<TParametro> items) : items_(items) {}

  /// Names are compared without regard to letter case.
  void Set(std::string_view name, std::string_view value);
  void SetFirst(std::string_view name, std::string_view value);
  /// Empty for a missing one.
  std::string Value(std::string_view name) const;
  const std::vector<TParametro>& Items() const { return items_; }

 private:
  std::vector<TParametro> items_;
};

struct IntegradorRequest {
  int Identificador = 0;
  std::string NomeComponente;
  std::string NomeMetodo;
  ParameterList Construtor;  ///< Left out when empty.
  ParameterList Parametros;

  /// On one line, without a declaration.
  std::string Xml() const;
};

/// A value as it stands in the request: cleaned and escaped, unless it is exactly one CDATA section.
std::string ParameterText(std::string_view value);

}  // namespace zarvo::dfe
