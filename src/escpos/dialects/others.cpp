/*
 * Builds the byte sequences that several families of receipt printers expect, and decodes what
 * they answer. CriarDialeto maps a model to one class, whose constructor fills the model name, the
 * list of unsupported tags and the Cmd table of fixed commands. The Comando methods then return
 * strings built from the settings held in PosPrinter, while LerStatus and LerInfo query the device
 * and turn its reply bits into flags or name=value lines. Many classes derive from the Epson
 * dialect and change only what differs, so their constructors edit tables the base has already
 * filled; the Bematech one instead holds an Epson object and borrows its builders.
 */
#include "escpos/dialects/others.h"

#include <algorithm>

#include "base/text.h"
#include "escpos/ZUZePosPrinter.h"

namespace zarvo::escpos {
namespace {

// The cast to unsigned char comes first because a plain char may be signed: 0x80 must shift as
// 128, so that bit 7 gives 1 and no copies of the sign come in from the left.
bool Bit(char byte, int bit) { return (static_cast<unsigned char>(byte) >> bit & 1) != 0; }

// Commands with a zero byte go through here: a literal such as "\x1B\x2D\x00" converted to
// std::string would stop before its zero. Each value keeps only its low eight bits, so computed
// arguments (times, widths) have to fit in one byte.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string result;
  for (const int byte : bytes) result += static_cast<char>(byte);
  return result;
}

// Appended to the unsupported tags by the dialects that also clear the three page-mode commands in
// Cmd. The two steps belong together: with the tags still accepted, they would lead to empty
// commands.
const std::vector<std::string> kPageModeTags = {"<mp>",          "</mp>",           "</mp_imprimir>", "<mp_direcao>",
                                                "<mp_esquerda>", "<mp_topo>",       "<mp_largura>",   "<mp_altura>",
                                                "<mp_espaco>",   "</mp_configurar>"};

// Erases by exact match, brackets included; a name that is not in the list is simply passed over,
// and the rest keep their order.
void Without(std::vector<std::string>& tags, std::initializer_list<std::string_view> removed) {
  std::erase_if(tags, [&](const std::string& tag) { return std::ranges::find(removed, tag) != removed.end(); });
}

/// "M" for 1, "Q" for 2, "H" for 3, else `otherwise`.
char Level(int error_level, char otherwise) {
  // Level 0 and anything above 3 share the default branch, so the caller decides the lowest
  // letter: 'L' for Elgin and ZJiang, 'M' for Daruma.
  switch (error_level) {
    case 1: return 'M';
    case 2: return 'Q';
    case 3: return 'H';
    default: return otherwise;
  }
}

// Reads the two key codes as the characters of one number: codes 49 and 50 form "12" and give 12.
// Text that does not parse gives `fallback`.
int KeyCodesAsNumber(const TZUZeConfigLogo& logo, int fallback) {
  const std::string digits{static_cast<char>(logo.KeyCode1), static_cast<char>(logo.KeyCode2)};
  return ParseInt(digits).value_or(fallback);
}

// Compares with the numbers 1 and 0, not with digits: a KeyCode1 of 49, the character "1", is
// refused. Callers run it before building any bytes, so a wrong logo number ends in an exception
// and no command.
void RequireLogoOne(const TZUZeConfigLogo& logo, const std::string& maker) {
  if (logo.KeyCode1 != 1 || logo.KeyCode2 != 0)
    throw EPosPrinterException(maker + " apenas aceitas KeyCode1=1, KeyCode2=0");
}

}  // namespace

// EpsonP2

TZUZeEscEpsonP2::TZUZeEscEpsonP2(TZUZePosPrinter& printer) : TZUZePosPrinterClass(printer) {
  ModeloStr = "EscEpsonP2";
  TagsNaoSuportadas = {"<ean8>",         "<ean13>",
                       "<std>",          "<inter>",
                       "<code11>",       "<code39>",
                       "<code93>",       "<code128>",
                       "<upca>",         "<upce>",
                       "<codabar>",      "<msi>",
                       "<code128a>",     "<code128b>",
                       "<code128c>",     "<qrcode>",
                       "<ad>",           "<ae>",
                       "<ce>",           "<in>",
                       "</in>",          "</corte_parcial>",
                       "</corte_total>", "<logo_imprimir>",
                       "</abre_gaveta>", "<abre_gaveta>",
                       "</beep>",        "<mp>"};
  // Ends in 0x0F, the same byte as LigaCondensado, so a reset leaves the printer in condensed
  // type.
  Cmd.Zera = "\x1B\x40\x0F";
  Cmd.EspacoEntreLinhas = "\x1B\x30";
  Cmd.EspacoEntreLinhasPadrao = "\x1B\x32";
  Cmd.LigaNegrito = "\x1B\x47";
  Cmd.DesligaNegrito = "\x1B\x48";
  // The argument is the character "1" or "0" here, not the byte 1 or 0 that the Bematech and
  // Daruma tables send after the same ESC W.
  Cmd.LigaExpandido = "\x1B\x57\x31";
  Cmd.DesligaExpandido = "\x1B\x57\x30";
  Cmd.LigaSublinhado = "\x1B\x2D\x01";
  Cmd.DesligaSublinhado = Bytes({0x1B, 0x2D, 0x00});
  Cmd.LigaItalico = "\x1B\x34";
  Cmd.DesligaItalico = "\x1B\x35";
  Cmd.LigaCondensado = "\x0F";
  Cmd.DesligaCondensado = "\x12";
  // Normal type is the condensed one in this dialect: FonteNormal and FonteB are both the byte
  // that turns condensed on, and FonteA is the one that turns it off.
  Cmd.FonteNormal = "\x0F";
  Cmd.FonteA = "\x12";
  Cmd.FonteB = "\x0F";
}

// Bematech and Elgin

TZUZeEscBematech::TZUZeEscBematech(TZUZePosPrinter& printer) : TZUZePosPrinterClass(printer), epson_(printer) {
  // Derives from the plain base class, not from the Epson one, so its table starts without Epson
  // commands. epson_ is built on the same printer and thus reads the same settings when its
  // builders are borrowed below.
  ModeloStr = "EscBematech";
  TagsNaoSuportadas = {"<msi>", "<code128c>", "<mp>"};
  Cmd.Zera = "\x1B\x40";
  Cmd.EspacoEntreLinhas = "\x1B\x33";
  Cmd.EspacoEntreLinhasPadrao = "\x1B\x32";
  Cmd.LigaNegrito = "\x1B\x45";
  Cmd.DesligaNegrito = "\x1B\x46";
  Cmd.LigaExpandido = "\x1B\x57\x01";
  Cmd.DesligaExpandido = Bytes({0x1B, 0x57, 0x00});
  Cmd.LigaAlturaDupla = "\x1B\x64\x01";
  Cmd.DesligaAlturaDupla = Bytes({0x1B, 0x64, 0x00});
  Cmd.LigaSublinhado = "\x1B\x2D\x01";
  Cmd.DesligaSublinhado = Bytes({0x1B, 0x2D, 0x00});
  Cmd.LigaItalico = "\x1B\x34";
  Cmd.DesligaItalico = "\x1B\x35";
  Cmd.LigaCondensado = "\x1B\x0F";
  Cmd.DesligaCondensado = "\x1B\x48";
  // ESC ! 0 alone is not enough: condensed and italics are switched by commands of their own here,
  // so the bytes of DesligaCondensado and DesligaItalico follow it.
  Cmd.FonteNormal = Bytes({0x1B, 0x21, 0x00, 0x1B, 0x48, 0x1B, 0x35});
  Cmd.FonteA = "\x1B\x48";
  Cmd.FonteB = "\x1B\x0F";
  Cmd.AlinhadoEsquerda = Bytes({0x1B, 0x61, 0x00});
  Cmd.AlinhadoCentro = "\x1B\x61\x01";
  Cmd.AlinhadoDireita = "\x1B\x61\x02";
  // The bytes 04 00 after the command are the length, low byte first: four parameter bytes follow,
  // 01 02 01 00.
  Cmd.Beep = Bytes({0x1B, 0x28, 0x41, 0x04, 0x00, 0x01, 0x02, 0x01, 0x00});
  Cmd.CorteTotal = "\x1B\x77";
  Cmd.CorteParcial = "\x1B\x6D";
}

// Passing false leaves the "{B" style selectors out of Code 128 data, which otherwise follows the
// Epson form.
std::string TZUZeEscBematech::ComandoCodBarras(const std::string& tag, const std::string& codigo) {
  return epson_.ComandoCodBarrasEscPos(tag, codigo, false);
}

// The module width is sent doubled, so a setting of 4 goes out as 8. The length is that of the
// data alone, in bytes, low byte first: 300 bytes give 2C 01.
std::string TZUZeEscBematech::ComandoQrCode(const std::string& codigo) {
  const TZUZeConfigQRCode& qr = PosPrinter.ConfigQRCode;
  return "\x1D\x6B\x51" + Bytes({qr.ErrorLevel(), qr.LarguraModulo() * 2, 0x00, 0x01}) +
         LE16(static_cast<int>(codigo.size())) + codigo;
}

// A page outside these four yields an empty string, so no switch is sent for it.
std::string TZUZeEscBematech::ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina) {
  switch (pagina) {
    case pc437: return "\x1B\x74\x03";
    case pc850: return "\x1B\x74\x02";
    case pc860: return "\x1B\x74\x04";
    case pcUTF8: return "\x1B\x74\x08";
    default: return {};
  }
}

// There is one time argument for two settings, so the longer wins: TempoON 50 and TempoOFF 200
// send 200. Drawer numbers below 2 take the first command, the others the second.
std::string TZUZeEscBematech::ComandoGaveta(int num_gaveta) {
  const TZUZeConfigGaveta& gaveta = PosPrinter.ConfigGaveta;
  const int t = std::max(gaveta.TempoON, gaveta.TempoOFF);
  return Bytes({0x1B, num_gaveta < 2 ? 0x76 : 0x80, t});
}

// The prefix has to go first, ahead of everything the base initialisation sends.
std::string TZUZeEscBematech::ComandoInicializa() {
  return Bytes({0x1D, 0xF9, 0x20, 0x00}) + TZUZePosPrinterClass::ComandoInicializa();
}

void TZUZeEscBematech::LerStatus(TZUZePosPrinterStatus& status) {
  // Five bytes, of which the first two are enough.
  const std::string answer = AskUpTo("\x1D\xF8\x31", 5);
  // Both bytes are indexed below, so a shorter answer counts as a read error and sets no other
  // flag.
  if (answer.size() < 2) {
    status.insert(stErroLeitura);
    return;
  }
  // Bits 2 and 4 lead to the same flag, as bits 2 and 5 of the second byte do for missing paper;
  // either one is enough.
  if (Bit(answer[0], 2)) status.insert(stImprimindo);
  if (Bit(answer[0], 3)) status.insert(stOffLine);
  if (Bit(answer[0], 4)) status.insert(stImprimindo);
  if (Bit(answer[1], 1)) status.insert(stPoucoPapel);
  if (Bit(answer[1], 2)) status.insert(stSemPapel);
  // Bits 4 and 7 of the second byte are inverted: clear means open. A second byte of 0x90
  // therefore sets no flag, while 0x00 reports both the drawer and the cover open.
  if (!Bit(answer[1], 4)) status.insert(stGavetaAberta);
  if (Bit(answer[1], 5)) status.insert(stSemPapel);
  if (Bit(answer[1], 6)) status.insert(stErro);
  if (!Bit(answer[1], 7)) status.insert(stTampaAberta);
}

// Info is emptied first, otherwise a second call would add to the lines of the first.
std::string TZUZeEscBematech::LerInfo() {
  Info.clear();
  AdicionarInfo("Modelo", Ask(Bytes({0x1D, 0xF9, 0x27, 0x00}), 10, false));
  AdicionarInfo("Serial", Ask(Bytes({0x1D, 0xF9, 0x27, 0x01}), 0, false));
  AdicionarInfo("Firmware", Ask(Bytes({0x1D, 0xF9, 0x27, 0x03}), 3, false));
  const std::string state = AskUpTo("\x1D\xF8\x31", 5);
  // The cutter comes from the third byte of the same answer LerStatus uses, with bit 2 inverted:
  // 0x00 means there is a cutter, 0x04 that there is none. With fewer than three bytes the line is
  // left out.
  if (state.size() >= 3) AdicionarInfo("Guilhotina", !Bit(state[2], 2));
  return InfoComoTexto();
}

std::string TZUZeEscBematech::ComandoImprimirImagemRasterStr(const Raster& raster) {
  return epson_.ComandoImprimirImagemColunas(raster, "\x0A");
}

std::string TZUZeEscBematech::ComandoLogo() {
  const TZUZeConfigLogo& logo = PosPrinter.ConfigLogo;
  // Two key codes are read as a two-digit number, falling back to 1; with KeyCode2 at 0, KeyCode1
  // alone decides, and both the character "1" and the byte 1 select logo 1.
  const int n = logo.KeyCode2 != 0 ? KeyCodesAsNumber(logo, 1) : epson_.NumeroLogoLegado();
  // Bit 0 doubles the width and bit 1 the height. Any factor above 1 counts as double, so factors
  // 3 and 1 give 1, and 2 and 2 give 3.
  const int m = (logo.FatorX > 1 ? 1 : 0) + (logo.FatorY > 1 ? 2 : 0);
  return Bytes({0x1C, 0x70, n, m});
}

std::string TZUZeEscBematech::ComandoGravarLogoRasterStr(const Raster& raster) {
  RequireLogoOne(PosPrinter.ConfigLogo, "Bematech");
  return epson_.ComandoGravarLogoLegado(raster);
}

// Erasing is done by overwriting: a raster of one zero byte, with 1 for both sizes, is stored as
// logo 1 in place of the old picture.
std::string TZUZeEscBematech::ComandoApagarLogo() {
  RequireLogoOne(PosPrinter.ConfigLogo, "Bematech");
  return epson_.ComandoGravarLogoLegado(Raster{std::string(1, '\0'), 1, 1});
}

// Inherits the Bematech command table, tags, barcodes, pictures and logos; the QR code, drawer and
// status methods below are its own.
TZUZeEscElgin::TZUZeEscElgin(TZUZePosPrinter& printer) : TZUZeEscBematech(printer) { ModeloStr = "EscElgin"; }

// Sets the size and type first, then sends the data as text: level letter, "A,", the code and a
// closing zero. Level 2 with "ABC" gives "QA,ABC" and the zero. There is no length field, so a
// zero byte inside the code would end it early.
std::string TZUZeEscElgin::ComandoQrCode(const std::string& codigo) {
  const TZUZeConfigQRCode& qr = PosPrinter.ConfigQRCode;
  return Bytes({0x1D, 0x6F, 0x00, qr.LarguraModulo(), 0x00, qr.Tipo()}) + "\x1D\x6B\x0B" + Level(qr.ErrorLevel(), 'L') +
         "A," + codigo + std::string(1, '\0');
}

// The drawer number has no effect; the longer of the two times is sent.
std::string TZUZeEscElgin::ComandoGaveta(int /*num_gaveta*/) {
  const TZUZeConfigGaveta& gaveta = PosPrinter.ConfigGaveta;
  return Bytes({0x1B, 0x76, 0x6E, std::max(gaveta.TempoON, gaveta.TempoOFF)});
}

// One byte holds the whole state. Bits 0 and 3 are inverted: clear means off line and cover open.
// An answer of 0x09 therefore sets no flag, and 0x00 sets both of these.
void TZUZeEscElgin::LerStatus(TZUZePosPrinterStatus& status) {
  const std::string answer = Ask("\x05", 1, false);
  if (answer.empty()) {
    status.insert(stErroLeitura);
    return;
  }
  const char b = answer[0];
  if (!Bit(b, 0)) status.insert(stOffLine);
  if (Bit(b, 1)) status.insert(stSemPapel);
  if (Bit(b, 2)) status.insert(stGavetaAberta);
  if (!Bit(b, 3)) status.insert(stTampaAberta);
  if (Bit(b, 4)) status.insert(stPoucoPapel);
}

// Daruma

TZUZeEscDaruma::TZUZeEscDaruma(TZUZePosPrinter& printer) : TZUZePosPrinterClass(printer) {
  ModeloStr = "EscDaruma";
  TagsNaoSuportadas = {"<code128c>", "<mp>"};
  Cmd.Zera = "\x1B\x40";
  Cmd.EspacoEntreLinhas = "\x1B\x33";
  Cmd.EspacoEntreLinhasPadrao = "\x1B\x32";
  Cmd.LigaNegrito = "\x1B\x45";
  Cmd.DesligaNegrito = "\x1B\x46";
  Cmd.LigaExpandido = "\x1B\x57\x01";
  Cmd.DesligaExpandido = Bytes({0x1B, 0x57, 0x00});
  Cmd.LigaAlturaDupla = "\x1B\x77\x01";
  Cmd.DesligaAlturaDupla = Bytes({0x1B, 0x77, 0x00});
  Cmd.LigaSublinhado = "\x1B\x2D\x01";
  Cmd.DesligaSublinhado = Bytes({0x1B, 0x2D, 0x00});
  Cmd.LigaItalico = "\x1B\x34\x01";
  Cmd.DesligaItalico = Bytes({0x1B, 0x34, 0x00});
  Cmd.LigaCondensado = "\x1B\x0F";
  Cmd.DesligaCondensado = "\x12";
  // The 0x12 after ESC ! 0 is DesligaCondensado, needed because condensed is switched on by its
  // own command.
  Cmd.FonteNormal = Bytes({0x1B, 0x21, 0x00, 0x12});
  Cmd.FonteA = "\x14";
  Cmd.FonteB = "\x1B\x0F";
  Cmd.AlinhadoEsquerda = Bytes({0x1B, 0x6A, 0x00});
  Cmd.AlinhadoCentro = "\x1B\x6A\x01";
  Cmd.AlinhadoDireita = "\x1B\x6A\x02";
  Cmd.Beep = "\x07";
  // Full and partial cut are the same bytes, so </corte_total> and </corte_parcial> act alike in
  // this dialect.
  Cmd.CorteTotal = "\x1B\x6D";
  Cmd.CorteParcial = "\x1B\x6D";
}

std::string TZUZeEscDaruma::ComandoCodBarras(const std::string& tag, const std::string& codigo) {
  // Type numbers of the barcode command. The four Code 128 tags share number 5, so the command
  // does not tell the subsets apart.
  static constexpr std::array<std::pair<std::string_view, int>, 14> kSystems = {{{"<ean13>", 1},
                                                                                 {"<ean8>", 2},
                                                                                 {"<std>", 3},
                                                                                 {"<inter>", 4},
                                                                                 {"<code128>", 5},
                                                                                 {"<code128a>", 5},
                                                                                 {"<code128b>", 5},
                                                                                 {"<code128c>", 5},
                                                                                 {"<code39>", 6},
                                                                                 {"<code93>", 7},
                                                                                 {"<upca>", 8},
                                                                                 {"<codabar>", 9},
                                                                                 {"<msi>", 10},
                                                                                 {"<code11>", 11}}};
  const auto system = std::ranges::find(kSystems, tag, &std::pair<std::string_view, int>::first);
  // A tag without a number, such as <upce>, gives back the code itself, which then goes out as
  // plain text.
  if (system == kSystems.end()) return codigo;
  const TZUZeECFConfigBarras& barras = PosPrinter.ConfigBarras;
  // Zero means "not set" and takes the default, which is also the lower limit; other values are
  // pulled into range. A width of 7 becomes 5 and a height of 30 becomes 50.
  const int w = barras.LarguraLinha == 0 ? 2 : std::clamp(barras.LarguraLinha, 2, 5);
  const int h = barras.Altura == 0 ? 50 : std::clamp(barras.Altura, 50, 200);
  // The closing zero marks the end of the data, as no length is sent.
  return Bytes({0x1B, 0x62, system->second, w, h, barras.MostrarCodigo ? 1 : 0}) + codigo + std::string(1, '\0');
}

// More than 256 bytes raise the module width to at least 4 and error level 0 to 1. The reference
// is not const because the wider module is written back to ConfigQRCode, so it also applies to
// later codes.
std::string TZUZeEscDaruma::ComandoQrCode(const std::string& codigo) {
  TZUZeConfigQRCode& qr = PosPrinter.ConfigQRCode;
  int error = qr.ErrorLevel();
  if (codigo.size() > 256) {
    if (qr.LarguraModulo() < 4) qr.SetLarguraModulo(4);
    if (error == 0) error = 1;
  }
  const int w = std::clamp(qr.LarguraModulo(), 3, 7);
  // Level 0 is sent as a zero byte, not as a letter.
  const std::string level = error == 0 ? std::string(1, '\0') : std::string(1, Level(error, 'M'));
  // The length also counts the width and level bytes, hence the 2. For 300 bytes with width 3 and
  // level 0 the result is length 302 (2E 01), width 4, "M" and then the data.
  return "\x1B\x81" + LE16(static_cast<int>(codigo.size()) + 2) + static_cast<char>(w) + level + codigo;
}

// Neither the drawer number nor the configured times are sent.
std::string TZUZeEscDaruma::ComandoGaveta(int /*num_gaveta*/) { return "\x1B\x70"; }

// The configuration string is 40 characters long, with `modo` at index 30 and "X" everywhere else.
// The count has to stay at 30 + 1 + 9 when it is edited.
std::string TZUZeEscDaruma::ComandoConfiguracao(char modo) const {
  return "\x1B\xC6" + std::string(30, 'X') + modo + std::string(9, 'X');
}

// Until Configurar has run to its end, each initialisation carries the configuration with mode
// "1". Afterwards it is left out, so the mode chosen there is not overwritten.
std::string TZUZeEscDaruma::ComandoInicializa() {
  return (configurada_ ? std::string() : ComandoConfiguracao('1')) + TZUZePosPrinterClass::ComandoInicializa();
}

// Asks the printer what it is and sets columns, condensed ratio and mode from the answer. The flag
// is cleared first and set last, so an early return or an exception on the way leaves
// ComandoInicializa sending the default configuration.
void TZUZeEscDaruma::Configurar() {
  configurada_ = false;
  const platform::TZUZeDeviceType type = PosPrinter.Device.DeviceType();
  if (type != platform::dtSerial && type != platform::dtTCP && type != platform::dtHook) return;
  const std::vector<std::string> lines = SplitLines(LerInfo());
  // Looks up one "name=number" line in the text LerInfo made. The names must match those LerInfo
  // writes; a missing line gives no value.
  const auto value = [&](std::string_view name) -> std::optional<int> {
    for (const std::string& line : lines) {
      if (line.starts_with(std::string(name) + "=")) return ParseInt(line.substr(name.size() + 1));
    }
    return std::nullopt;
  };
  // Without a usable answer the present number of columns stays.
  PosPrinter.ColunasFonteNormal = value("Colunas").value_or(PosPrinter.ColunasFonteNormal);
  // A model that could not be read counts as 0 and is thus treated as old: ratio 0.8421 and mode
  // "1". Model 20000 is still old, 20001 is not.
  const bool antiga = value("Modelo").value_or(0) <= 20000;
  RazaoColunaFonte.Condensada = antiga ? 0.8421 : 0.75;
  PosPrinter.Device.EnviaString(ComandoConfiguracao(antiga ? '1' : '0'));
  configurada_ = true;
}

// Two queries, each with a layout of its own. If the first gets no byte the second is not sent; if
// only the second fails, the flags of the first remain.
void TZUZeEscDaruma::LerStatus(TZUZePosPrinterStatus& status) {
  if (const auto b = StatusByte("\x05", status)) {
    if (Bit(*b, 0)) status.insert(stImprimindo);
    if (Bit(*b, 3)) status.insert(stErro);
    // Set means good here: bit 4 clear is off line. In the second byte bit 4 clear means the cover
    // is open, while the other bits tested in both bytes report trouble or activity when set.
    if (!Bit(*b, 4)) status.insert(stOffLine);
    if (Bit(*b, 5)) status.insert(stSemPapel);
    if (Bit(*b, 7)) status.insert(stTampaAberta);
  } else {
    return;
  }
  if (const auto b = StatusByte("\x1D\x05", status)) {
    if (Bit(*b, 0)) status.insert(stPoucoPapel);
    if (Bit(*b, 1)) status.insert(stSemPapel);
    if (Bit(*b, 3)) status.insert(stOffLine);
    if (!Bit(*b, 4)) status.insert(stTampaAberta);
    if (Bit(*b, 6)) status.insert(stErro);
    if (Bit(*b, 7)) status.insert(stGavetaAberta);
  }
}

std::string TZUZeEscDaruma::LerInfo() {
  Info.clear();
  // The explicit string_view matters: beside an overload taking bool, a bare literal would convert
  // to bool in preference to a string class.
  AdicionarInfo("Fabricante", std::string_view("Daruma"));
  AdicionarInfo("Firmware", Ask("\x1B\xC7", '\r', true));
  AdicionarInfo("Modelo", Ask("\x1B\xC3", '\r', true));
  const std::string config = Ask("\x1B\xE5", '\r', true);
  // The answer is read by position: index 8 for the cutter, 11 for the columns and 39 for the code
  // page. Each length test keeps its read inside a short answer.
  if (config.size() >= 9) AdicionarInfo("Guilhotina", std::string_view(config).substr(8, 1));
  if (!config.empty()) {
    // "1" stands for 52 columns, "2" for 34 and anything else, a short answer included, for 48. An
    // empty answer writes no line at all, so Configurar then keeps the columns it had.
    const char colunas = config.size() >= 12 ? config[11] : ' ';
    AdicionarInfo("Colunas", std::string_view(colunas == '1' ? "52" : colunas == '2' ? "34" : "48"));
  }
  if (config.size() >= 40) AdicionarInfo("CodPage", std::string_view(config).substr(39, 1));
  return InfoComoTexto();
}

// A fixed sequence: the key codes and the scale factors play no part.
std::string TZUZeEscDaruma::ComandoLogo() { return "\x16\x08\x16\x09"; }

// Diebold

TZUZeEscDiebold::TZUZeEscDiebold(TZUZePosPrinter& printer) : TZUZeEscPosEpson(printer) {
  ModeloStr = "EscDiebold";
  // Italics have commands of their own here, set below, so their tags must leave the unsupported
  // list.
  Without(TagsNaoSuportadas, {"<i>", "</i>"});
  TagsNaoSuportadas.emplace_back("<code128c>");
  Cmd.DesligaExpandido = Bytes({0x1B, 0x21, 0x00});
  Cmd.LigaItalico = "\x1B\x34";
  Cmd.DesligaItalico = "\x1B\x35";
}

std::string TZUZeEscDiebold::ComandoCodBarras(const std::string& tag, const std::string& codigo) {
  return ComandoCodBarrasEscPos(tag, codigo, false);
}

// Five packets in a fixed order: alignment, module size, error level, data, print. The data must
// be stored before the last one prints it. The level is sent as a digit, so 2 goes out as 0x32,
// and the data length includes the three bytes 31 50 30: 100 bytes give 103.
std::string TZUZeEscDiebold::ComandoQrCode(const std::string& codigo) {
  const TZUZeConfigQRCode& qr = PosPrinter.ConfigQRCode;
  return Bytes({0x1B, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x42}) + (PosPrinter.Alinhamento == alEsquerda ? "0" : "1") +
         Bytes({0x1B, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x43, qr.LarguraModulo()}) +
         Bytes({0x1B, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x45, '0' + qr.ErrorLevel()}) + "\x1B\x28\x6B" +
         LE16(static_cast<int>(codigo.size()) + 3) + "\x31\x50\x30" + codigo +
         Bytes({0x1B, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x51, 0x30});
}

std::string TZUZeEscDiebold::LerInfo() {
  Info.clear();
  AdicionarInfo("Fabricante", std::string_view("Diebold"));
  return InfoComoTexto();
}

std::string TZUZeEscDiebold::ComandoLogo() {
  // Capped at 9: codes "1" and "2" make 12 and send 9, while codes that are no number send 0.
  const int n = std::min(KeyCodesAsNumber(PosPrinter.ConfigLogo, 0), 9);
  return Bytes({0x1D, 0x30, 0x39, n});
}

// CustomPos

TZUZeEscCustomPos::TZUZeEscCustomPos(TZUZePosPrinter& printer) : TZUZeEscPosEpson(printer) {
  ModeloStr = "EscCustomPos";
  // Assigns instead of appending, which drops whatever the Epson constructor had listed.
  TagsNaoSuportadas = {"<msi>", "</beep>"};
  TagsNaoSuportadas.insert(TagsNaoSuportadas.end(), kPageModeTags.begin(), kPageModeTags.end());
  Cmd.Beep.clear();
  Cmd.LigaCondensado.clear();
  Cmd.DesligaCondensado.clear();
  Cmd.CorteTotal = "\x1B\x69";
  Cmd.CorteParcial = "\x1B\x6D";
  Cmd.LigaModoPagina.clear();
  Cmd.DesligaModoPagina.clear();
  Cmd.ImprimePagina.clear();
}

// ESC ! carries the complete font state, so a change to one style has to restate the others;
// ComandoFonteUnico does that, with bit 6 for italics. Inverted, font B and normal keep the Epson
// handling.
std::string TZUZeEscCustomPos::ComandoFonte(TZUZePosTipoFonte tipo, bool ligar) {
  if (tipo == ftInvertido || tipo == ftFonteB || tipo == ftNormal) return TZUZeEscPosEpson::ComandoFonte(tipo, ligar);
  return ComandoFonteUnico(tipo, ligar, 6, false);
}

// The model is sent as 0 for Tipo 2 and as 1 for the rest, and the module is at least 2. Unlike in
// the Diebold command, the error level goes out as a plain number, not a digit. The length adds 3
// for the bytes 31 50 31, and the print packet must come last.
std::string TZUZeEscCustomPos::ComandoQrCode(const std::string& codigo) {
  const TZUZeConfigQRCode& qr = PosPrinter.ConfigQRCode;
  return Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x41, qr.Tipo() == 2 ? 0 : 1}) +
         Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x42, std::max(2, qr.LarguraModulo())}) +
         Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x45, qr.ErrorLevel()}) + "\x1D\x28\x6B" +
         LE16(static_cast<int>(codigo.size()) + 3) + "\x31\x50\x31" + codigo +
         Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x51, 0x31});
}

std::string TZUZeEscCustomPos::LerInfo() {
  Info.clear();
  AdicionarInfo("Fabricante", std::string_view("CUSTOM"));
  AdicionarInfo("Firmware", Ask("\x1D\x49\x03", 4, false));
  // The model is found in two steps: this first byte picks the family, and with it which second
  // question to ask.
  const std::string first = Ask("\x1D\x49\x01", 1, false);
  std::string modelo;
  if (first == "\x8E" || first == "\xFF") {
    const std::string kind = Ask("\x1D\x49\xFF", 2, false);
    if (kind == "\x02\x0A")
      modelo = "K3";
    else if (kind == "\x02\x29")
      modelo = "Q3X";
    else if (kind == "\x02\x4F")
      modelo = "Q3X ETH";
  } else if (first == "_" || first == "e") {
    const std::string kind = Ask("\x1D\x49\x05", 1, false);
    if (kind == "\xBC")
      modelo = "KUBE II";
    else if (kind == "\xA6")
      modelo = "KUBE II ETH";
  }
  // An unrecognised printer is reported by its first byte in readable form instead of a name.
  AdicionarInfo("Modelo", modelo.empty() ? ReadableControlBytes(first) : modelo);
  const std::string cutter = Ask("\x1D\x49\x02", 1, false);
  // Without an answer the cutter line is left out rather than reported as no cutter.
  if (!cutter.empty()) AdicionarInfo("Guilhotina", Bit(cutter[0], 1));
  return InfoComoTexto();
}

std::string TZUZeEscCustomPos::ComandoImprimirImagemRasterStr(const Raster& raster) {
  return ComandoImprimirImagemColunas(raster, "\x0A");
}

std::string TZUZeEscCustomPos::ComandoGravarLogoRasterStr(const Raster& /*raster*/) {
  throw EPosPrinterException("Comando GravarLogoRasterStr ainda não suportado na CustomPos");
}

std::string TZUZeEscCustomPos::ComandoApagarLogo() {
  throw EPosPrinterException("Comando ApagarLogo ainda não suportado na CustomPos");
}

// Replaces the Epson check, which wants both codes in 32..126; the pair 1 and 0 accepted here
// would fail that one.
void TZUZeEscCustomPos::VerificarKeyCodes() { RequireLogoOne(PosPrinter.ConfigLogo, "Custom"); }

// PosStar

TZUZeEscPosStar::TZUZeEscPosStar(TZUZePosPrinter& printer) : TZUZeEscPosEpson(printer) {
  ModeloStr = "EscPosStar";
  Cmd.Beep = "\x1B\x1D\x07\x01\x02\x05";
}

// FS . leaves Kanji mode, so that bytes above 127 are read from the code page selected next and
// not as halves of double-byte characters. It is sent even when the Epson command for the page is
// empty.
std::string TZUZeEscPosStar::ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina) {
  return "\x1C\x2E" + TZUZeEscPosEpson::ComandoPaginaCodigo(pagina);
}

std::string TZUZeEscPosStar::ComandoGaveta(int /*num_gaveta*/) {
  const TZUZeConfigGaveta& gaveta = PosPrinter.ConfigGaveta;
  // TempoOFF is scaled by whole division: 200 / 31 sends 6, and anything under 31 sends 0.
  // SinalInvertido picks the output, 1 or 0.
  return Bytes({0x10, 0x14, 0x01, gaveta.SinalInvertido ? 1 : 0, gaveta.TempoOFF / 31});
}

// Opens the connection when it is not active and does not close it again. Paper is asked first;
// without that answer the drawer is not asked for.
void TZUZeEscPosStar::LerStatus(TZUZePosPrinterStatus& status) {
  if (!PosPrinter.Ativo()) PosPrinter.Ativar();
  if (const auto b = StatusByte("\x1D\x72\x01", status)) {
    // Paper state comes in pairs of bits where either counts: 0x03 is low paper and 0x0C is no
    // paper.
    if (Bit(*b, 0) || Bit(*b, 1)) status.insert(stPoucoPapel);
    if (Bit(*b, 2) || Bit(*b, 3)) status.insert(stSemPapel);
  } else {
    return;
  }
  if (const auto b = StatusByte("\x1D\x72\x02", status)) {
    if (Bit(*b, 0)) status.insert(stGavetaAberta);
  }
}

// The empty ending means that no line feed follows the 24-dot stripes, unlike in the Bematech and
// CustomPos dialects.
std::string TZUZeEscPosStar::ComandoImprimirImagemRasterStr(const Raster& raster) {
  return ComandoImprimirImagemColunas(raster, "");
}

// ZJiang, GPrinter, Datecs

TZUZeEscZJiang::TZUZeEscZJiang(TZUZePosPrinter& printer) : TZUZeEscPosEpson(printer) {
  ModeloStr = "EscZJiang";
  // Adds to the Epson list, which stays in force, in contrast to the CustomPos constructor.
  TagsNaoSuportadas.insert(TagsNaoSuportadas.end(), kPageModeTags.begin(), kPageModeTags.end());
  Cmd.Beep = "\x1B\x42\x01\x03";
  Cmd.CorteTotal = "\x1D\x56\x01";
  Cmd.LigaModoPagina.clear();
  Cmd.DesligaModoPagina.clear();
  Cmd.ImprimePagina.clear();
}

// A single command with its settings in front of the data. The module is capped at 8, so level 3
// with width 10 sends "H" and 8; the length counts the data only.
std::string TZUZeEscZJiang::ComandoQrCode(const std::string& codigo) {
  const TZUZeConfigQRCode& qr = PosPrinter.ConfigQRCode;
  return Bytes({0x1B, 0x5A, 0x00, Level(qr.ErrorLevel(), 'L'), std::min(8, qr.LarguraModulo())}) +
         LE16(static_cast<int>(codigo.size())) + codigo;
}

void TZUZeEscZJiang::VerificarKeyCodes() { RequireLogoOne(PosPrinter.ConfigLogo, ModeloStr); }

TZUZeEscGPrinter::TZUZeEscGPrinter(TZUZePosPrinter& printer) : TZUZeEscPosEpson(printer) {
  ModeloStr = "EscGPrinter";
  Cmd.Beep = "\x1B\x42\x01\x03";
}

TZUZeEscDatecs::TZUZeEscDatecs(TZUZePosPrinter& printer) : TZUZeEscPosEpson(printer) {
  ModeloStr = "EscDatecs";
  Cmd.Beep = "\x07";
}

// The error level is sent one higher than configured, 0 to 3 becoming 1 to 4, and the module is
// capped at 14.
std::string TZUZeEscDatecs::ComandoQrCode(const std::string& codigo) {
  const TZUZeConfigQRCode& qr = PosPrinter.ConfigQRCode;
  return Bytes({0x1D, 0x53, 0x00, 0x1D, 0x51, 0x06, std::min(14, qr.LarguraModulo()), qr.ErrorLevel() + 1}) +
         LE16(static_cast<int>(codigo.size())) + codigo;
}

std::string TZUZeEscDatecs::LerInfo() {
  Info.clear();
  AdicionarInfo("Fabricante", std::string_view("Datecs"));
  const std::string answer = Ask("\x1B\x5A", 0, false);
  // The answer has fixed columns: 22 characters of model, then 3 of firmware. The test is needed
  // because substr throws when it starts beyond the end.
  if (answer.size() > 22) AdicionarInfo("Firmware", std::string_view(answer).substr(22, 3));
  AdicionarInfo("Modelo", std::string_view(answer).substr(0, std::min<std::size_t>(22, answer.size())));
  AdicionarInfo("Serial", Ask("\x1B\x4E", 0, false));
  // Not asked of the printer: this dialect always reports no cutter.
  AdicionarInfo("Guilhotina", false);
  return InfoComoTexto();
}

void TZUZeEscDatecs::VerificarKeyCodes() { RequireLogoOne(PosPrinter.ConfigLogo, ModeloStr); }

// Sunmi

TZUZeEscSunmi::TZUZeEscSunmi(TZUZePosPrinter& printer) : TZUZeEscPosEpson(printer) {
  ModeloStr = "EscSunmi";
  TagsNaoSuportadas.insert(TagsNaoSuportadas.end(),
                           {"</logo>", "<logo_kc1>", "<logo_kc2>", "<logo_fatorx>", "<logo_fatory>"});
  Cmd.Beep = "\x1B\x1D\x07\x31\x02\x05";
  // Cleared because condensed is reached through font B, which ComandoFonte builds into the ESC !
  // byte by passing true as `fonte_b`.
  Cmd.LigaCondensado.clear();
  Cmd.DesligaCondensado.clear();
}

std::string TZUZeEscSunmi::ComandoFonte(TZUZePosTipoFonte tipo, bool ligar) {
  if (tipo == ftInvertido || tipo == ftNormal) return TZUZeEscPosEpson::ComandoFonte(tipo, ligar);
  return ComandoFonteUnico(tipo, ligar, 6, true);
}

std::string TZUZeEscSunmi::ComandoPaginaCodigo(TZUZePosPaginaCodigo pagina) {
  return "\x1C\x2E" + TZUZeEscPosEpson::ComandoPaginaCodigo(pagina);
}

std::string TZUZeEscSunmi::ComandoQrCode(const std::string& codigo) {
  const std::string epson = TZUZeEscPosEpson::ComandoQrCode(codigo);
  // Swaps the first nine bytes of the Epson command, the packet that selects the QR model, for one
  // with both arguments zero. This depends on that packet coming first and being nine bytes long;
  // a change to the Epson method must keep it so or be matched here.
  return Bytes({0x1D, 0x28, 0x6B, 0x04, 0x00, 0x31, 0x41, 0x00, 0x00}) + epson.substr(9);
}

std::string TZUZeEscSunmi::LerInfo() {
  Info.clear();
  const std::string firmware = Ask("\x1D\x49\x41", 0, true);
  AdicionarInfo("Firmware", firmware);
  // A printer silent on the first question is not asked the remaining three.
  if (firmware.empty()) return InfoComoTexto();
  const std::string maker = Ask("\x1D\x49\x42", 0, true);
  const std::string model = Ask("\x1D\x49\x43", 0, true);
  AdicionarInfo("Fabricante", maker);
  AdicionarInfo("Modelo", model);
  AdicionarInfo("Serial", Ask("\x1D\x49\x44", 0, true));
  // The cutter is deduced from the names, regardless of case: the maker must contain "sunmi" and
  // the model "nt".
  AdicionarInfo("Guilhotina", Contains(LowerCase(maker), "sunmi") && Contains(LowerCase(model), "nt"));
  return InfoComoTexto();
}

std::string TZUZeEscSunmi::ComandoImprimirImagemRasterStr(const Raster& raster) {
  return ComandoImprimirImagemColunas(raster, "");
}

// The models

std::unique_ptr<TZUZePosPrinterClass> CriarDialeto(TZUZePosPrinterModelo modelo, TZUZePosPrinter& printer) {
  // The caller owns the object returned. ppEscVox is served by the Elgin dialect.
  switch (modelo) {
    case ppEscPosEpson: return std::make_unique<TZUZeEscPosEpson>(printer);
    case ppEscBematech: return std::make_unique<TZUZeEscBematech>(printer);
    case ppEscDaruma: return std::make_unique<TZUZeEscDaruma>(printer);
    case ppEscVox: return std::make_unique<TZUZeEscElgin>(printer);
    case ppEscDiebold: return std::make_unique<TZUZeEscDiebold>(printer);
    case ppEscEpsonP2: return std::make_unique<TZUZeEscEpsonP2>(printer);
    case ppCustomPos: return std::make_unique<TZUZeEscCustomPos>(printer);
    case ppEscPosStar: return std::make_unique<TZUZeEscPosStar>(printer);
    case ppEscZJiang: return std::make_unique<TZUZeEscZJiang>(printer);
    case ppEscGPrinter: return std::make_unique<TZUZeEscGPrinter>(printer);
    case ppEscDatecs: return std::make_unique<TZUZeEscDatecs>(printer);
    case ppEscSunmi: return std::make_unique<TZUZeEscSunmi>(printer);
    case ppTexto:
    case ppExterno: break;
  }
  // Plain text and external models, and any value without a case, get the base class itself. Its
  // column ratios are set to 1, so that no font counts as narrower or wider than the normal one.
  auto texto = std::make_unique<TZUZePosPrinterClass>(printer);
  texto->RazaoColunaFonte = {1, 1};
  return texto;
}

}  // namespace zarvo::escpos
