#include "escpos/dialects/epson.h"

#include <algorithm>

#include "base/text.h"
#include "escpos/ZUZePosPrinter.h"

namespace zarvo::escpos {
namespace {

bool Bit(char byte, int bit) { return (static_cast<unsigned char>(byte) >> bit & 1) != 0; }

/// 1D 28 4C or, for a body beyond 65535 bytes, 1D 38 4C.
std::string GraphicsCommand(const std::string& body) {
  if (body.size() < 65536) return "\x1D\x28\x4C" + LE16(static_cast<int>(body.size())) + body;
  return "\x1D\x38\x4C" + LE32(static_cast<std::int64_t>(body.size())) + body;
}

}  // namespace

TZUZeEscPosEpson::TZUZeEscPosEpson(TZUZePosPrinter& printer) : TZUZePosPrinterClass(printer) {
  ModeloStr = "EscPosEpson";
  TagsNaoSuportadas = {"<msi>", "<i>", "</i>"};
  Cmd.Zera = "\x1B\x40";
  Cmd.EspacoEntreLinhas = "\x1B\x33";
  Cmd.EspacoEntreLinhasPadrao = "\x1B\x32";
  Cmd.LigaNegrito = std::string("\x1B\x45\x01", 3);
  Cmd.DesligaNegrito = std::string("\x1B\x45\x00", 3);
  Cmd.LigaExpandido = std::string("\x1D\x21\x10", 3);
  Cmd.DesligaExpandido = std::string("\x1D\x21\x00", 3);
  Cmd.LigaAlturaDupla = std::string("\x1D\x21\x01", 3);
  Cmd.DesligaAlturaDupla = std::string("\x1D\x21\x00", 3);
  Cmd.LigaSublinhado = std::string("\x1B\x2D\x01", 3);
  Cmd.DesligaSublinhado = std::string("\x1B\x2D\x00", 3);
  Cmd.LigaCondensado = "\x0F";
  Cmd.DesligaCondensado = "\x12";
  Cmd.LigaInvertido = std::string("\x1D\x42\x01", 3);
  Cmd.DesligaInvertido = std::string("\x1D\x42\x00", 3);
  Cmd.FonteNormal = std::string("\x1B\x21\x00", 3);
  Cmd.FonteA = std::string("\x1B\x4D\x00", 3);
  Cmd.FonteB = std::string("\x1B\x4D\x01", 3);
  Cmd.AlinhadoEsquerda = std::string("\x1B\x61\x00", 3);
  Cmd.AlinhadoCentro = std::string("\x1B\x61\x01", 3);
  Cmd.AlinhadoDireita = std::string("\x1B\x61\x02", 3);
  Cmd.Beep = std::string("\x1B\x28\x41\x05\x00\x61\x64\x01\x32\x32", 10);
  Cmd.CorteTotal = std::string("\x1D\x56\x00", 3);
  Cmd.CorteParcial = std::string("\x1D\x56\x01", 3);
  Cmd.LigaModoPagina = "\x1B\x4C";
  Cmd.DesligaModoPagina = "\x1B\x53";
  Cmd.ImprimePagina = "\x1B\x0C";
}

std::string TZUZeEscPosEpson::ComandoFonteUnico(TZUZePosTipoFonte tipo, bool ligar, int italic_bit,
                                                bool fonte_b) const {
  TZUZePosFonte fonte = PosPrinter.FonteStatus;
  if (ligar)
    fonte.insert(tipo);
  else
    fonte.erase(tipo);
  int n = 0;
  if (fonte.contains(ftCondensado) || (fonte_b && fonte.contains(ftFonteB))) n |= 1;
  if (fonte.contains(ftNegrito)) n |= 1 << 3;
  if (fonte.contains(ftAlturaDupla)) n |= 1 << 4;
  if (fonte.contains(ftExpandido)) n |= 1 << 5;
  if (italic_bit > 0 && fonte.contains(ftItalico)) n |= 1 << italic_bit;
  if (fonte.contains(ftSublinhado)) n |= 1 << 7;
  std::string result = std::string("\x1B\x21", 2) + static_cast<char>(n);
  if (fonte.contains(ftInvertido)) result += Cmd.LigaInvertido;
  if (italic_bit == 0 && fonte.contains(ftItalico)) result += Cmd.LigaItalico;
  return result;
}

std::string TZUZeEscPosEpson::ComandoFonte(TZUZePosTipoFonte tipo, bool ligar) {
  switch (tipo) {
    case ftCondensado:
    case ftExpandido:
    case ftNegrito:
    case ftSublinhado:
    case ftAlturaDupla: return ComandoFonteUnico(tipo, ligar, 0, false);
    default: return TZUZePosPrinterClass::ComandoFonte(tipo, ligar);
  }
}

std::string TZUZeEscPosEpson::ComandoCodBarrasEscPos(const std::string& tag, std::string codigo,
                                                     bool code128_subsets) const {
  static constexpr std::array<std::pair<std::string_view, int>, 13> kSystems = {{{"<upca>", 65},
                                                                                 {"<upce>", 66},
                                                                                 {"<ean13>", 67},
                                                                                 {"<ean8>", 68},
                                                                                 {"<code39>", 69},
                                                                                 {"<inter>", 70},
                                                                                 {"<codabar>", 71},
                                                                                 {"<code93>", 72},
                                                                                 {"<code128>", 73},
                                                                                 {"<code128b>", 73},
                                                                                 {"<code128a>", 73},
                                                                                 {"<code128c>", 73},
                                                                                 {"<msi>", 82}}};
  const auto system = std::ranges::find(kSystems, tag, &std::pair<std::string_view, int>::first);
  if (system == kSystems.end()) return codigo;

  if (system->second == 73) {
    if (!code128_subsets) {
      if (codigo.starts_with('{')) codigo.erase(0, std::min<std::size_t>(2, codigo.size()));
    } else if (tag == "<code128c>") {
      if (!codigo.starts_with('{')) {
        std::string digits = OnlyNumber(codigo);
        if (digits.size() % 2 != 0) digits.insert(0, 1, '0');
        codigo = "{C";
        for (std::size_t i = 0; i < digits.size(); i += 2) {
          codigo += static_cast<char>((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
        }
      }
    } else if (!codigo.starts_with('{')) {
      codigo.insert(0, tag == "<code128a>" ? "{A" : "{B");
    }
  }
  // The length is one byte: the data is cut to what it can count.
  if (codigo.size() > 255) codigo.resize(255);

  const TZUZeECFConfigBarras& barras = PosPrinter.ConfigBarras;
  const int largura = barras.LarguraLinha == 0 ? 2 : std::clamp(barras.LarguraLinha, 1, 4);
  const int altura = barras.Altura == 0 ? 50 : std::clamp(barras.Altura, 1, 255);
  const int hri = barras.MostrarCodigo ? 2 : 0;
  return std::string("\x1D\x77") + static_cast<char>(largura) + "\x1D\x68" + static_cast<char>(altura) + "\x1D\x48" +
         static_cast<char>(hri) + "\x1D\x6B" + static_cast<char>(system->second) + static_cast<char>(codigo.size()) +
         codigo;
}

std::string TZUZeEscPosEpson::ComandoCodBarras(const std::string& tag, const std::string& codigo) {
  return ComandoCodBarrasEscPos(tag, codigo);
}

std::string TZUZeEscPosEpson::ComandoQrCode(const std::string& codigo) {
  const TZUZeConfigQRCode& qr = PosPrinter.ConfigQRCode;
  return std::string("\x1D\x28\x6B\x04\x00\x31\x41", 7) + static_cast<char>('0' + qr.Tipo()) + '\0' +
         std::string("\x1D\x28\x6B\x03\x00\x31\x43", 7) + static_cast<char>(qr.LarguraModulo()) +
         std::string("\x1D\x28\x6B\x03\x00\x31\x45", 7) + static_cast<char>('0' + qr.ErrorLevel()) + "\x1D\x28\x6B" +
         LE16(static_cast<int>(codigo.size()) + 3) + "\x31\x50\x30" + codigo +
         std::string("\x1D\x28\x6B\x03\x00\x31\x51\x30", 8);
}

std::string TZUZeEscPosEpson::ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina) {
  int n = 0;
  switch (pagina) {
    case pc437: n = 0; break;
    case pc850: n = 2; break;
    case pc852: n = 18; break;
    case pc860: n = 3; break;
    case pc1252: n = 16; break;
    default: return {};
  }
  return std::string("\x1B\x74") + static_cast<char>(n);
}

std::string TZUZeEscPosEpson::ComandoGaveta(int num_gaveta) {
  const TZUZeConfigGaveta& gaveta = PosPrinter.ConfigGaveta;
  return std::string("\x1B\x70") + static_cast<char>(num_gaveta < 2 ? 0 : 1) + static_cast<char>(gaveta.TempoON) +
         static_cast<char>(gaveta.TempoOFF);
}

std::string TZUZeEscPosEpson::ComandoConfiguraModoPagina() {
  const TZUZeConfigModoPagina& pagina = PosPrinter.ConfigModoPagina;
  int d = 0;
  switch (pagina.Direcao) {
    case dirEsquerdaParaDireita: d = 0; break;
    case dirTopoParaBaixo: d = 3; break;
    case dirDireitaParaEsquerda: d = 2; break;
    case dirBaixoParaTopo: d = 1; break;
  }
  return std::string("\x1B\x54") + static_cast<char>(d) + ComandoEspacoEntreLinhas(pagina.EspacoEntreLinhas) +
         "\x1B\x57" + LE16(pagina.Esquerda) + LE16(pagina.Topo) + LE16(pagina.Largura) + LE16(pagina.Altura);
}

std::string TZUZeEscPosEpson::ComandoPosicionaModoPagina(int x, int y) {
  return "\x1B\x24" + LE16(x) + "\x1D\x24" + LE16(y);
}

void TZUZeEscPosEpson::VerificarKeyCodes() {
  const TZUZeConfigLogo& logo = PosPrinter.ConfigLogo;
  if (logo.KeyCode1 < 32 || logo.KeyCode1 > 126) throw EPosPrinterException("KeyCode1 deve estar entre 32 a 126");
  if (logo.KeyCode2 < 32 || logo.KeyCode2 > 126) throw EPosPrinterException("KeyCode2 deve estar entre 32 a 126");
}

int TZUZeEscPosEpson::NumeroLogoLegado() const {
  const std::uint8_t kc1 = PosPrinter.ConfigLogo.KeyCode1;
  return kc1 >= '0' && kc1 <= '9' ? kc1 - '0' : kc1;
}

std::string TZUZeEscPosEpson::ComandoLogoLegado() const {
  const TZUZeConfigLogo& logo = PosPrinter.ConfigLogo;
  const int m = (logo.FatorX > 1 ? 1 : 0) + (logo.FatorY > 1 ? 2 : 0);
  return std::string("\x1C\x70") + static_cast<char>(NumeroLogoLegado()) + static_cast<char>(m);
}

std::string TZUZeEscPosEpson::ComandoLogo() {
  const TZUZeConfigLogo& logo = PosPrinter.ConfigLogo;
  if (logo.KeyCode2 == 0) return ComandoLogoLegado();
  VerificarKeyCodes();
  return std::string("\x1D\x28\x4C\x06\x00\x30\x45", 7) + static_cast<char>(logo.KeyCode1) +
         static_cast<char>(logo.KeyCode2) + static_cast<char>(logo.FatorX) + static_cast<char>(logo.FatorY);
}

std::string TZUZeEscPosEpson::ComandoGravarLogoLegado(const Raster& raster) const {
  if (NumeroLogoLegado() != 1) {
    throw EPosPrinterException("ZUZePosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\"");
  }
  // FS q wants the picture in columns of ceil(height / 8) bytes, the top dot in the highest bit.
  const int row_bytes = (raster.width + 7) / 8;
  const int column_bytes = (raster.height + 7) / 8;
  std::string data(static_cast<std::size_t>(column_bytes) * 8 * static_cast<std::size_t>(raster.width), '\0');
  for (int x = 0; x < raster.width; ++x) {
    for (int y = 0; y < raster.height; ++y) {
      const std::size_t at =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(row_bytes) + static_cast<std::size_t>(x / 8);
      if (at < raster.bytes.size() && Bit(raster.bytes[at], 7 - x % 8)) {
        char& byte = data[static_cast<std::size_t>(x) * static_cast<std::size_t>(column_bytes) +
                          static_cast<std::size_t>(y / 8)];
        byte = static_cast<char>(byte | (0x80 >> (y % 8)));
      }
    }
  }
  return std::string("\x1C\x71\x01", 3) + LE16(raster.width) + LE16(column_bytes) + data;
}

std::string TZUZeEscPosEpson::ComandoGravarLogoRasterStr(const Raster& raster) {
  const TZUZeConfigLogo& logo = PosPrinter.ConfigLogo;
  if (logo.KeyCode2 == 0) return ComandoGravarLogoLegado(raster);
  VerificarKeyCodes();
  const std::string body = std::string("\x30\x43\x30", 3) + static_cast<char>(logo.KeyCode1) +
                           static_cast<char>(logo.KeyCode2) + '\x01' + LE16(raster.width) + LE16(raster.height) +
                           '\x31' + raster.bytes + '\x01';
  return GraphicsCommand(body);
}

std::string TZUZeEscPosEpson::ComandoApagarLogo() {
  const TZUZeConfigLogo& logo = PosPrinter.ConfigLogo;
  if (logo.KeyCode2 == 0) return ComandoGravarLogoLegado(Raster{std::string(1, '\0'), 1, 1});
  VerificarKeyCodes();
  return std::string("\x1D\x28\x4C\x04\x00\x30\x42", 7) + static_cast<char>(logo.KeyCode1) +
         static_cast<char>(logo.KeyCode2);
}

std::string TZUZeEscPosEpson::ComandoImprimirImagemColunas(const Raster& raster, const std::string& fim_faixa) {
  const int row_bytes = (raster.width + 7) / 8;
  const auto dark = [&](int x, int y) {
    if (y >= raster.height) return false;
    const std::size_t at =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(row_bytes) + static_cast<std::size_t>(x / 8);
    return at < raster.bytes.size() && Bit(raster.bytes[at], 7 - x % 8);
  };
  std::string result = ComandoEspacoEntreLinhas(16);
  for (int top = 0; top < raster.height; top += 24) {
    result += std::string("\x1B\x2A\x21", 3) + LE16(raster.width);
    for (int x = 0; x < raster.width; ++x) {
      for (int slice = 0; slice < 3; ++slice) {
        int byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
          if (dark(x, top + slice * 8 + bit)) byte |= 0x80 >> bit;
        }
        result += static_cast<char>(byte);
      }
    }
    result += fim_faixa;
  }
  return result + ComandoEspacoEntreLinhas(PosPrinter.EspacoEntreLinhas);
}

std::string TZUZeEscPosEpson::ComandoImprimirImagemRasterStr(const Raster& raster) {
  if (PosPrinter.ConfigLogo.KeyCode2 == 0) return ComandoImprimirImagemColunas(raster, "\x0A");
  const std::string body =
      std::string("\x30\x70\x30\x01\x01\x31", 6) + LE16(raster.width) + LE16(raster.height) + raster.bytes;
  return GraphicsCommand(body) + std::string("\x1D\x28\x4C\x02\x00\x30\x32", 7);
}

void TZUZeEscPosEpson::LerStatusEpson(TZUZePosPrinterStatus& status) {
  const auto ask = [&](const std::string& command) -> std::optional<char> {
    const std::string answer = PosPrinter.TxRx(command, 1, 0, false);
    if (answer.empty()) return std::nullopt;
    return answer[0];
  };
  try {
    if (const auto b = ask("\x10\x04\x01")) {
      if (!Bit(*b, 2)) status.insert(stGavetaAberta);
      if (Bit(*b, 3)) status.insert(stOffLine);
      if (Bit(*b, 5)) status.insert(stErro);
      if (Bit(*b, 6)) status.insert(stImprimindo);
    }
    if (const auto b = ask("\x10\x04\x02")) {
      if (Bit(*b, 2)) status.insert(stTampaAberta);
      if (Bit(*b, 3)) status.insert(stImprimindo);
      if (Bit(*b, 5)) status.insert(stSemPapel);
      if (Bit(*b, 6)) status.insert(stErro);
    }
    if (const auto b = ask("\x10\x04\x04")) {
      if (Bit(*b, 2) && Bit(*b, 3)) status.insert(stPoucoPapel);
      if (Bit(*b, 5) && Bit(*b, 6)) status.insert(stSemPapel);
    }
    if (PosPrinter.TemCheque() == 1) {
      if (const auto b = ask("\x10\x04\x05")) {
        if (!Bit(*b, 2)) status.insert(stSlip);
        if (Bit(*b, 3)) status.insert(stAguardandoSlip);
        if (!Bit(*b, 5)) status.insert(stTOF);
        if (!Bit(*b, 6)) status.insert(stBOF);
      }
      if (const auto b = ask("\x10\x04\x08\x01")) {
        if (!Bit(*b, 2)) status.insert(stMICR);
        if (Bit(*b, 3)) status.insert(stAguardandoSlip);
        if (!Bit(*b, 5)) status.insert(stTOF);
        if (!Bit(*b, 6)) status.insert(stBOF);
      }
    }
  } catch (const std::exception&) {
    status.insert(stErroLeitura);
  }
}

void TZUZeEscPosEpson::LerStatus(TZUZePosPrinterStatus& status) {
  if (!PosPrinter.Ativo()) PosPrinter.Ativar();
  LerStatusEpson(status);
}

std::string TZUZeEscPosEpson::LerInfo() {
  Info.clear();
  AdicionarInfo("Fabricante", Ask("\x1D\x49\x42", 0, true));
  AdicionarInfo("Firmware", Ask("\x1D\x49\x41", 0, true));
  AdicionarInfo("Modelo", Ask("\x1D\x49\x43", 0, true));
  std::string serial = Ask("\x1D\x49\x44", 0, true);
  if (serial.empty()) serial = Ask("\x1D\x49\x44", 0, false);
  AdicionarInfo("Serial", serial);
  const std::string kinds = Ask("\x1D\x49\x32", 1, false);
  if (!kinds.empty()) {
    AdicionarInfo("Guilhotina", Bit(kinds[0], 1));
    AdicionarInfo("Cheque", Bit(kinds[0], 3));
    AdicionarInfo(" MICR", Bit(kinds[0], 3));
    AdicionarInfo("Autenticacao", Bit(kinds[0], 6));
  }
  return InfoComoTexto();
}

std::string TZUZeEscPosEpson::SelecionarEstacaoCheque(int segundos) {
  // One byte of tenths of a second: longer waits get the longest it can say.
  const int tenths = std::clamp(segundos * 10, 0, 255);
  return std::string("\x1B\x3D\x01\x1B\x66\x00", 6) + static_cast<char>(tenths) + std::string("\x1B\x4A\x00", 3);
}

std::string TZUZeEscPosEpson::ComandoCarregaCheque(bool ler_cmc7, int segundos_espera) {
  return (ler_cmc7 ? ComandoLerCMC7(0) : SelecionarEstacaoCheque(segundos_espera)) +
         std::string("\x1D\x28\x47\x02\x00\x30\x04", 7) + std::string("\x1D\x28\x47\x02\x00\x54\x01", 7);
}

std::string TZUZeEscPosEpson::ComandoEjetarCheque() {
  return "\x10\x05\x03\x18" + Cmd.DesligaModoPagina + "\x1C\x61\x32" + Cmd.PuloDePagina;
}

std::string TZUZeEscPosEpson::ComandoLerCMC7(int segundos_espera) {
  return SelecionarEstacaoCheque(segundos_espera) +
         std::string("\x1C\x28\x66\x08\x00\x00\xFF\x01\x01\x02\x01\x03\x00", 13) + std::string("\x1C\x61\x30\x01", 4);
}

std::string TZUZeEscPosEpson::LeituraCheque() {
  const std::string answer = Ask("\x1C\x62", 0, true, std::max(PosPrinter.Device.TimeOutMilissegundos, 2000));
  std::string data;
  if (answer.starts_with('=')) {
    data = answer;
  } else {
    const std::size_t prefix = answer.starts_with('_') ? 1 : answer.starts_with("7*") ? 2 : 0;
    if (prefix == 0 || answer.size() <= prefix || Bit(answer[prefix], 5)) return {};
    data = answer.substr(prefix + 1);
  }
  data = ReplaceAll(data, " ", "");
  const std::size_t equals = data.find('=');
  return equals == data.npos ? data : data.substr(equals);
}

}  // namespace zarvo::escpos
