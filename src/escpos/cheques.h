// Where each bank wants the amount, the payee, the city and the date on its cheques.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::escpos {

struct TPoint {
  int X = 0;
  int Y = 0;

  bool operator==(const TPoint&) const = default;
};

/// A point written "X,Y"; without a comma Y is 0, and a part that is no integer is 0.
TPoint ParsePoint(std::string_view text);

/// The bank of a cheque's CMC7 band: characters 2 to 4 of its 34, blanks aside. Nothing for a band of another shape.
std::optional<int> CMC7Bank(std::string_view band);

struct TZUZePosCheque {
  int CodBanco = 0;
  std::string Nome;
  TPoint Valor, Extenso, Favorecido, Cidade, Dia, Mes, Ano, Complemento;
};

class TZUZePosCheques {
 public:
  /// An empty file name is "ZUZePosCheque.ini" beside the host program; an empty resource the built-in layouts.
  explicit TZUZePosCheques(std::string file_name = {}, std::string resource_name = {});

  std::vector<TZUZePosCheque> Objects;
  std::string ResourceName;
  TPoint Dimensao{154, 93};
  int BancoPadrao = 0;
  bool Loaded = false;

  const std::string& FileName() const { return file_name_; }
  /// A file that does not exist is refused at once.
  void SetFileName(const std::string& file_name);

  void Clear();
  void Load();
  /// The bank's layout, else with `usa_padrao_se_nao_achar` that of `BancoPadrao`; null when neither is there.
  const TZUZePosCheque* FindPosCheque(int cod_banco, bool usa_padrao_se_nao_achar);
  void LoadFromStrings(std::string_view text);

 private:
  std::string file_name_;
};

/// The layouts that the library carries.
std::string_view BuiltInChequeLayouts();

}  // namespace zarvo::escpos
