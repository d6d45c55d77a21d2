#include "escpos/cheques.h"

#include "base/code_page.h"
#include "base/exception.h"
#include "base/ini_file.h"
#include "base/text.h"
#include "platform/files.h"

namespace zarvo::escpos {

std::string_view BuiltInChequeLayouts() {
  return R"(; Posições de impressão dos cheques, por banco.
; [Cheque] Dimensao = largura,altura do cheque; BancoPadrao = banco cujas posições servem aos bancos sem seção.
; [NNN] uma seção por banco (001 é o banco 1): Nome, e cada posição como X,Y em unidades do cheque:
;   Valor, Extenso, Favorecido, Cidade, Dia, Mes, Ano, Complemento.
[Cheque]
Dimensao=154,93
BancoPadrao=341

[001]
Nome=BANCO DO BRASIL
Valor=43,63
Extenso=145,60
Favorecido=165,45
Cidade=100,38
Dia=70,38
Mes=55,38
Ano=17,38
Complemento=165,10

[033]
Nome=SANTANDER
Dimensao=165,93
Valor=50,65
Extenso=145,58
Favorecido=165,47
Cidade=95,40
Dia=60,40
Mes=45,40
Ano=14,40
Complemento=165,12

[104]
Nome=CAIXA
Dimensao=165,93
Valor=45,68
Extenso=148,60
Favorecido=165,48
Cidade=103,38
Dia=67,38
Mes=53,38
Ano=14,38
Complemento=165,12

[237]
Nome=BRADESCO
Dimensao=165,93
Valor=46,67
Extenso=150,58
Favorecido=165,45
Cidade=105,38
Dia=67,38
Mes=55,38
Ano=17,38
Complemento=165,14

[341]
Nome=ITAU UNIBANCO
Dimensao=165,93
Valor=45,67
Extenso=150,60
Favorecido=165,47
Cidade=95,40
Dia=60,40
Mes=50,40
Ano=18,40
Complemento=165,10

[389]
Nome=MERCANTIL
Dimensao=165,93
Valor=45,65
Extenso=150,60
Favorecido=165,45
Cidade=113,38
Dia=56,38
Mes=45,38
Ano=13,38
Complemento=165,12

[399]
Nome=HSBC
Dimensao=165,93
Valor=45,68
Extenso=145,60
Favorecido=165,47
Cidade=90,40
Dia=60,40
Mes=50,40
Ano=17,40
Complemento=165,10

[748]
Nome=SICREDI
Dimensao=165,93
Valor=45,67
Extenso=155,60
Favorecido=165,48
Cidade=100,41
Dia=70,41
Mes=57,41
Ano=20,41
Complemento=165,13

[756]
Nome=SICOOB
Dimensao=165,93
Valor=43,65
Extenso=145,60
Favorecido=165,50
Cidade=105,42
Dia=67,42
Mes=55,42
Ano=23,42
Complemento=165,15
)";
}

std::optional<int> CMC7Bank(std::string_view band) {
  const std::string text = ReplaceAll(band, " ", "");
  if (text.size() != 34) return std::nullopt;
  return ParseInt(text.substr(1, 3));
}

TPoint ParsePoint(std::string_view text) {
  const std::size_t comma = text.find(',');
  const auto part = [](std::string_view value) { return ParseInt(Trim(value)).value_or(0); };
  return {part(text.substr(0, comma)), comma == text.npos ? 0 : part(text.substr(comma + 1))};
}

TZUZePosCheques::TZUZePosCheques(std::string file_name, std::string resource_name)
    : ResourceName(resource_name.empty() ? "ZUZePosCheque" : std::move(resource_name)),
      file_name_(file_name.empty() ? platform::ProgramFolder() + "ZUZePosCheque.ini" : std::move(file_name)) {
  Clear();
}

void TZUZePosCheques::SetFileName(const std::string& file_name) {
  if (file_name == file_name_) return;
  if (!file_name.empty() && !platform::FileExists(file_name)) {
    throw EZUZeException("Arquivo: " + file_name + " não encontrado");
  }
  file_name_ = file_name;
  Loaded = false;
}

void TZUZePosCheques::Clear() {
  Objects.clear();
  Dimensao = {154, 93};
  BancoPadrao = 0;
}

void TZUZePosCheques::LoadFromStrings(std::string_view text) {
  const TMemIniFile ini(text);
  Dimensao = ParsePoint(ini.ReadString("Cheque", "Dimensao"));
  BancoPadrao = ParseInt(Trim(ini.ReadString("Cheque", "BancoPadrao"))).value_or(0);
  for (const TMemIniFile::Section& section : ini.Sections()) {
    const int code = ParseInt(Trim(section.name)).value_or(0);
    if (code <= 0) continue;
    const auto point = [&](std::string_view key) { return ParsePoint(ini.ReadString(section.name, key)); };
    Objects.push_back({code, ini.ReadString(section.name, "Nome"), point("Valor"), point("Extenso"),
                       point("Favorecido"), point("Cidade"), point("Dia"), point("Mes"), point("Ano"),
                       point("Complemento")});
  }
}

void TZUZePosCheques::Load() {
  Clear();
  Loaded = false;
  if (!file_name_.empty() && platform::FileExists(file_name_)) {
    LoadFromStrings(DecodeText(platform::ReadFile(file_name_)));
    Loaded = true;
  } else if (ResourceName == "ZUZePosCheque") {
    LoadFromStrings(BuiltInChequeLayouts());
    Loaded = true;
  } else {
    throw EZUZeException("Recurso " + ResourceName + " não encontrado");
  }
  if (!Loaded) throw EZUZeException("Erro ao carregar Posições de Cheques");
  if (FindPosCheque(BancoPadrao, false) == nullptr) {
    if (!Objects.empty()) {
      BancoPadrao = Objects.front().CodBanco;
    } else {
      BancoPadrao = 0;
      Objects.insert(Objects.begin(),
                     {0, "PADRAO", {43, 63}, {145, 60}, {165, 45}, {100, 38}, {70, 38}, {55, 38}, {17, 38}, {165, 10}});
    }
  }
}

const TZUZePosCheque* TZUZePosCheques::FindPosCheque(int cod_banco, bool usa_padrao_se_nao_achar) {
  if (!Loaded) Load();
  for (const TZUZePosCheque& cheque : Objects) {
    if (cheque.CodBanco == cod_banco) return &cheque;
  }
  if (!usa_padrao_se_nao_achar) return nullptr;
  for (const TZUZePosCheque& cheque : Objects) {
    if (cheque.CodBanco == BancoPadrao) return &cheque;
  }
  return nullptr;
}

}  // namespace zarvo::escpos
