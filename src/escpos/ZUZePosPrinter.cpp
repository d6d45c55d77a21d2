/*
 * Collects lines of tagged text, turns them into the bytes of the chosen printer model and sends
 * them to the port; it also asks the printer for its status and capabilities. Imprimir joins the
 * buffer, converts the code page, has TagProcessor replace the tags through the callbacks set in
 * the constructor, and hands the result to EnviarStringDevice, which adds the initialization
 * command when it is still due. The dialect behind dialect_ gets the first say on a tag, the
 * shared translation here the second. Decoding also changes FonteStatus and the Config settings,
 * so the order of tags in a text matters.
 */
#include "escpos/ZUZePosPrinter.h"

#include <array>
#include <cmath>

#include "base/code_page.h"
#include "base/run_then.h"
#include "base/text.h"
#include "escpos/tags/vocabulary.h"
#include "escpos/usb_device.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace zarvo::escpos {
namespace {

const std::string kTracos(80, '-');

// Indexed by the numeric value of TZUZePosTipoStatus, so the order here must follow the enum;
// StatusName does no range check.
constexpr std::array<std::string_view, 14> kStatusNames = {
    "stErro",        "stApenasEscrita", "stPoucoPapel", "stSemPapel", "stGavetaAberta",   "stImprimindo", "stOffLine",
    "stTampaAberta", "stErroLeitura",   "stSlip",       "stMICR",     "stAguardandoSlip", "stTOF",        "stBOF"};

// Indexed by the numeric value of TZUZePosPrinterModelo, for the log line of SetModelo. A new
// model needs its name at the same position as in the enum.
constexpr std::array<std::string_view, 14> kModeloNames = {
    "ppTexto",     "ppEscPosEpson", "ppEscBematech", "ppEscDaruma",   "ppEscVox",    "ppEscDiebold", "ppEscEpsonP2",
    "ppCustomPos", "ppEscPosStar",  "ppEscZJiang",   "ppEscGPrinter", "ppEscDatecs", "ppEscSunmi",   "ppExterno"};

/// The style flags that tags turn on and off, by their opening tag.
constexpr std::array<std::pair<std::string_view, TZUZePosTipoFonte>, 7> kFonteTags = {{{"e", ftExpandido},
                                                                                       {"a", ftAlturaDupla},
                                                                                       {"n", ftNegrito},
                                                                                       {"s", ftSublinhado},
                                                                                       {"c", ftCondensado},
                                                                                       {"i", ftItalico},
                                                                                       {"in", ftInvertido}}};

bool IsBarcodeTag(std::string_view tag) {
  static constexpr std::array<std::string_view, 15> kBarcodes = {
      "<ean8>", "<ean13>", "<std>",     "<inter>", "<code11>",   "<code39>",   "<code93>",  "<code128>",
      "<upca>", "<upce>",  "<codabar>", "<msi>",   "<code128a>", "<code128b>", "<code128c>"};
  return std::ranges::find(kBarcodes, tag) != kBarcodes.end();
}

// Just "1", with blanks around it allowed, counts as on; words such as "true" read as off.
bool ReadBoolean(std::string_view text) { return Trim(text) == "1"; }

// Drops bold, condensed, expanded and the other styles but keeps ftNormal. Font B is a choice of
// typeface rather than a style, so the caller decides whether it survives.
TZUZePosFonte SemEstilos(const TZUZePosFonte& fonte, bool manter_fonte_b) {
  TZUZePosFonte result;
  if (fonte.contains(ftNormal)) result.insert(ftNormal);
  if (manter_fonte_b && fonte.contains(ftFonteB)) result.insert(ftFonteB);
  return result;
}

std::string YesNo(bool on) { return on ? "SIM" : "NAO"; }

}  // namespace

std::string StatusName(TZUZePosTipoStatus status) {
  return std::string(kStatusNames[static_cast<std::size_t>(status)]);
}

// Makes raw printer bytes legible in the log. Printable ASCII stays as it is, the listed control
// codes get their names, and the rest appear as decimal numbers: 0xE7 becomes [231].
std::string ReadableControlBytes(std::string_view bytes) {
  std::string result;
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    switch (code) {
      case 0x00: result += "[NUL]"; break;
      case 0x01: result += "[SOH]"; break;
      case 0x02: result += "[STX]"; break;
      case 0x03: result += "[ETX]"; break;
      case 0x05: result += "[ENQ]"; break;
      case 0x06: result += "[ACK]"; break;
      case 0x08: result += "[BS]"; break;
      case 0x09: result += "[TAB]"; break;
      case 0x0A: result += "[LF]"; break;
      case 0x0C: result += "[FF]"; break;
      case 0x0D: result += "[CR]"; break;
      case 0x11: result += "[WAK]"; break;
      case 0x15: result += "[NAK]"; break;
      case 0x1B: result += "[ESC]"; break;
      case 0x1C: result += "[FS]"; break;
      case 0x1D: result += "[GS]"; break;
      default: result += code >= 0x20 && code < 0x7F ? std::string(1, byte) : "[" + std::to_string(code) + "]";
    }
  }
  return result;
}

// Starts with the ppTexto dialect, so dialect_ is usable before a model is chosen. The callbacks
// capture this, so they are valid just for the object at this address.
TZUZePosPrinter::TZUZePosPrinter() {
  Device.TimeOutMilissegundos = 300;
  own_dialect_ = CriarDialeto(ppTexto, *this);
  dialect_ = own_dialect_.get();
  // Registers the shared vocabulary with the tag processor; tag.bloco tells tags that enclose
  // content from those that stand alone, and so which of the two callbacks applies.
  for (const TagDefinition& tag : kVocabulario) TagProcessor.Tags.New(tag.nome, std::string(tag.ajuda), tag.bloco);
  TagProcessor.OnTraduzirTag = [this](const std::string& tag, std::string& traduzida) { TraduzirTag(tag, traduzida); };
  TagProcessor.OnTraduzirTagBloco = [this](const std::string& tag, const std::string& conteudo,
                                           std::string& traduzido) { TraduzirTagBloco(tag, conteudo, traduzido); };
  TagProcessor.OnAdicionarBlocoResposta = [this](const std::string& conteudo) {
    dialect_->AdicionarBlocoResposta(conteudo);
  };
}

TZUZePosPrinter::~TZUZePosPrinter() {
  try {
    Desativar();
    Device.HookDesativar = nullptr;
  } catch (...) {  // NOLINT(bugprone-empty-catch): the port closes with the device all the same
  }
}

// An active printer is closed while Device still holds the old port name; the new port opens at
// the next activation.
void TZUZePosPrinter::SetPorta(const std::string& porta) {
  if (porta == Device.Porta) return;
  if (active_) Desativar();
  Device.Porta = porta;
}

// Changing the model closes an active printer first, because the dialect is configured during
// Ativar. An external dialect cannot be chosen by its enum value alone: it has to come in through
// SetModeloExterno, which sets modelo_ itself.
void TZUZePosPrinter::SetModelo(TZUZePosPrinterModelo modelo) {
  if (modelo == modelo_) return;
  if (active_) Desativar();
  GravarLog("SetModelo(" + std::string(kModeloNames[static_cast<std::size_t>(modelo)]) + ")");
  if (modelo == ppExterno && dialect_ == own_dialect_.get())
    throw EPosPrinterException("Nenhum Modelo Externo atribuído");
  if (modelo != ppExterno) {
    // The assignment destroys the previous own dialect, so dialect_ must be pointed at the new one
    // straight away. The same step leaves an external dialect behind without deleting it.
    own_dialect_ = CriarDialeto(modelo, *this);
    dialect_ = own_dialect_.get();
  }
  modelo_ = modelo;
}

// The caller keeps ownership, so the dialect must outlive its use here. Passing null while an
// external dialect is set goes back to ppTexto; passing null otherwise changes nothing.
void TZUZePosPrinter::SetModeloExterno(TZUZePosPrinterClass* dialeto) {
  if (dialeto == (modelo_ == ppExterno ? dialect_ : nullptr)) return;
  GravarLog("SetModeloExterno()");
  if (dialeto == nullptr) {
    SetModelo(ppTexto);
    return;
  }
  if (active_) Desativar();
  // Frees the built-in dialect, which leaves dialect_ as the sole pointer to the one in use until
  // a built-in model is chosen again.
  own_dialect_.reset();
  dialect_ = dialeto;
  modelo_ = ppExterno;
  dialect_->Configurar();
}

// The ratio is the width of a condensed column measured in normal ones, so a ratio below 1 gives
// more columns: 48 normal columns at 0.75 make 64. The fraction is cut off, since a partial column
// cannot hold a character.
int TZUZePosPrinter::ColunasFonteCondensada() const {
  return static_cast<int>(std::trunc(ColunasFonteNormal / dialect_->RazaoColunaFonte.Condensada));
}

int TZUZePosPrinter::ColunasFonteExpandida() const {
  return static_cast<int>(std::trunc(ColunasFonteNormal / dialect_->RazaoColunaFonte.Expandida));
}

// Gives the width for the style in force at this point of the decoding. Condensed wins when both
// condensed and expanded are on.
int TZUZePosPrinter::Colunas() const {
  if (FonteStatus.contains(ftCondensado)) return ColunasFonteCondensada();
  if (FonteStatus.contains(ftExpandido)) return ColunasFonteExpandida();
  return ColunasFonteNormal;
}

// With LinhasBuffer above zero the buffer is printed as soon as it exceeds that number: at 10, the
// eleventh line sends all eleven. Zero or less lets it grow until someone calls Imprimir.
void TZUZePosPrinter::AddLine(std::string linha) {
  buffer_.push_back(std::move(linha));
  if (LinhasBuffer > 0 && buffer_.size() > static_cast<std::size_t>(LinhasBuffer)) {
    GravarLog("Esvaziando Buffer: " + std::to_string(buffer_.size()) + " linhas");
    Imprimir();
  }
}

void TZUZePosPrinter::AddLines(const std::vector<std::string>& linhas) {
  for (const std::string& linha : linhas) AddLine(linha);
}

// Lifecycle

void TZUZePosPrinter::Ativar() {
  // Activating twice is harmless for callers such as ComPortaAberta, which call this without
  // asking first.
  if (active_) return;
  const platform::TZUZeDeviceType type = Device.DeviceType();
  std::string tipo(platform::DeviceTypeName(type).substr(2));
  std::string bloco =
      "\r\n" + kTracos + "\r\n" + "ATIVAR - " + FormatDateTime("dd/mm/yy hh:nn:ss:zzz", platform::Now()) +
      "\r\n  - Modelo.: " + dialect_->ModeloStr + "\r\n  - TimeOut: " + std::to_string(Device.TimeOutMilissegundos) +
      " milissegundos\r\n  - Porta..: " + Device.Porta + "\r\n  - Tipo...: " + tipo + "\r\n";
  if (Device.IsSerialPort()) bloco += "  - Params.: " + Device.DeviceToString() + "\r\n";
  // Logged without translation, so the line breaks of the block stay real ones, and without the
  // usual time stamp, since the block has its own.
  GravarLog(bloco + kTracos + "\r\n", false, false);

  // Has to run before the device opens: it installs the callbacks through which a hook port is
  // opened, and it may switch the dialect.
  ConfigurarHook();
  // On USB the connected device has its say over the configured model. Label and fiscal printers
  // are refused, and a recognized protocol replaces the model; ppTexto as the answer leaves the
  // model alone.
  if (type == platform::dtUSB) {
    const TZUZeDispositivoUSB usb = DetectarTipoEProtocoloDispositivoUSB(Device.DeviceIdUSB());
    if (usb.Tipo == tdEtiqueta || usb.Tipo == tdFiscal)
      throw EPosPrinterException("Porta: " + Device.Porta + " não está conectada a uma Impressora");
    if (usb.Protocolo != ppTexto) SetModelo(usb.Protocolo);
  }
  Device.Ativar();
  // Set before Configurar, because Desativar returns at once on an inactive printer and the
  // handler below could not close the port otherwise.
  active_ = true;
  Inicializada = false;
  // The value -2 marks the capabilities as not yet read; LerCapacidades fetches them on the first
  // question.
  tem_guilhotina_ = tem_cheque_ = tem_autenticacao_ = tem_micr_ = -2;
  try {
    dialect_->Configurar();
  } catch (...) {
    Desativar();
    throw;
  }
}

// Connects Device to a brand's own driver when the port is a hook port, and removes such a
// connection for other port types. A hook of the same brand is kept, so activating again does not
// create a second one.
void TZUZePosPrinter::ConfigurarHook() {
  // The device callbacks go through hook_, so they have to be removed together with it; one left
  // behind would call through a null pointer.
  const auto clear = [this] {
    Device.HookAtivar = nullptr;
    Device.HookDesativar = nullptr;
    Device.HookEnviaString = nullptr;
    Device.HookLeString = nullptr;
    hook_.reset();
  };
  if (Device.DeviceType() != platform::dtHook) {
    clear();
    return;
  }
  const std::string brand = HookBrand(Device.Porta);
  if (hook_ && hook_->Brand() == brand) return;
  clear();
  const std::vector<HookClass>& hooks = RegisteredHooks();
  const auto found = std::ranges::find(hooks, brand, &HookClass::brand);
  if (found == hooks.end()) throw EPosPrinterException("Marca " + brand + ", não tem suporte em modo USB");
  // Held in a local until Init and SetModelo have succeeded. If either throws, hook_ stays empty
  // and the next activation starts over instead of taking a half-prepared hook for a finished one.
  std::unique_ptr<TZUZePosPrinterHook> hook = found->create();
  const auto modelo = static_cast<TZUZePosPrinterModelo>(hook->PosPrinterModel);
  hook->Init();
  // The hook dictates the model. The printer is not yet active at this point of Ativar, so
  // SetModelo swaps the dialect without closing anything.
  SetModelo(modelo);
  hook_ = std::move(hook);
  Device.HookAtivar = [this](const std::string& porta) { hook_->Open(porta); };
  Device.HookDesativar = [this](const std::string&) { hook_->Close(); };
  Device.HookEnviaString = [this](const std::string&, std::string_view bytes) { hook_->WriteData(bytes); };
  Device.HookLeString = [this](int count, int timeout) { return hook_->ReadData(count, timeout); };
}

void TZUZePosPrinter::Desativar() {
  if (!active_) return;
  GravarLog("\r\n" + kTracos + "\r\n" + "DESATIVAR - " + FormatDateTime("dd/mm/yy hh:nn:ss:zzz", platform::Now()) +
                "\r\n" + kTracos + "\r\n",
            false, false);
  // The state is reset before the port closes, so the printer counts as inactive even if closing
  // throws. The capabilities are forgotten too, as another printer may answer next time.
  active_ = false;
  Inicializada = false;
  tem_guilhotina_ = tem_cheque_ = tem_autenticacao_ = tem_micr_ = -2;
  Device.Desativar();
}

void TZUZePosPrinter::AbrirPorta() {
  if (Device.Ativo()) return;
  GravarLog("Ativando a porta: " + Device.Porta);
  Device.Ativar();
}

// Without ControlePorta the port stays open between sends, and this does nothing.
void TZUZePosPrinter::FecharPorta() {
  if (!ControlePorta) return;
  GravarLog("Desativando a porta: " + Device.Porta);
  Device.Desativar();
  // After closing a port that is not serial, the next send begins with the initialization command
  // again; a serial port keeps its initialized state across the closing.
  if (!Device.IsSerialPort()) Inicializada = false;
}

// Printing

std::string TZUZePosPrinter::CodificarPaginaDeCodigo(std::string_view texto) const {
  switch (PaginaDeCodigo) {
    // For printers without a usable code page: accents are removed, and what is still not plain
    // ASCII becomes a blank. Going through Windows-1252 first gives one byte per character, so a
    // leftover symbol turns into one blank rather than several. Backspace, line feed and carriage
    // return survive; a tab or an escape byte does not.
    case pcNone: {
      std::string result = ToWindows1252(TiraAcentos(texto));
      for (char& byte : result) {
        const auto code = static_cast<unsigned char>(byte);
        if (code != 0x08 && code != 0x0A && code != 0x0D && (code < 0x20 || code > 0x7E)) byte = ' ';
      }
      return result;
    }
    case pc437: return ToCodePage(texto, 437);
    case pc850: return ToCodePage(texto, 850);
    case pc852: return ToCodePage(texto, 852);
    case pc860: return ToCodePage(texto, 860);
    // 65001 is the Windows identifier for UTF-8.
    case pcUTF8: return ToCodePage(texto, 65001);
    case pc1252: return ToCodePage(texto, 1252);
  }
  return std::string(texto);
}

// Converts the text in stretches around the image blocks and copies the content of those blocks
// untouched.
std::string TZUZePosPrinter::CodificarTexto(std::string_view texto) const {
  // A picture's path is opened as the caller wrote it, so the content of an image block keeps its letters.
  std::string result;
  // End of what has already been copied to the result; the text from here on still awaits
  // conversion.
  std::size_t done = 0;
  for (auto tag = AcharProximaTag(texto, 0); tag; tag = AcharProximaTag(texto, tag->start + tag->tag.size())) {
    if (tag->tag != "<bmp>") continue;
    const std::size_t content = tag->start + tag->tag.size();
    auto end = AcharProximaTag(texto, content);
    while (end && end->tag != "</bmp>") end = AcharProximaTag(texto, end->start + end->tag.size());
    // An image block that is never closed is treated as ordinary text: the loop ends, and the
    // final line converts all that remains, the opening tag included.
    if (!end) break;
    result += CodificarPaginaDeCodigo(texto.substr(done, content - done));
    result += texto.substr(content, end->start - content);
    done = end->start;
    // Continues the search behind the closing tag, so tags inside the content are not looked at
    // again.
    tag = end;
  }
  return result + CodificarPaginaDeCodigo(texto.substr(done));
}

// Prints the buffered lines followed by texto. The steps are ordered: check the printer, empty the
// buffer, convert the code page, adapt the line breaks, decode the tags, send. An inactive printer
// is activated here if ControlePorta is on, and it stays active afterwards.
void TZUZePosPrinter::Imprimir(const std::string& texto, bool pula_linha, bool decodificar_tags, bool codificar_pagina,
                               int copias) {
  if (!active_) {
    if (!ControlePorta) {
      // Lines that cannot be printed are thrown away before the exception, or they would turn up
      // at the top of the next receipt. The status check below does the same.
      buffer_.clear();
      throw EPosPrinterException("Não está Ativo");
    }
    Ativar();
  }
  // Reports one problem, the first in this order: open cover, no paper, offline, error. A port
  // that can only be written to answers stApenasEscrita, which is none of these, so printing goes
  // on.
  if (VerificarImpressora) {
    const TZUZePosPrinterStatus status = LerStatusImpressora();
    std::string problema;
    if (status.contains(stTampaAberta))
      problema = "com Tampa Aberta";
    else if (status.contains(stSemPapel))
      problema = "Sem Papel";
    else if (status.contains(stOffLine))
      problema = "Desligada";
    else if (status.contains(stErro))
      problema = "em Erro";
    if (!problema.empty()) {
      buffer_.clear();
      throw EPosPrinterException("Impressora " + problema);
    }
  }

  std::string text = Join(buffer_, dialect_->Cmd.PuloDeLinha);
  // Emptied before anything is sent, so a failed send does not repeat these lines in the next job.
  buffer_.clear();
  text += texto;

  GravarLog("Imprimir, Copias:" + std::to_string(copias) + ", DecodificarTags:" + YesNo(decodificar_tags) +
            ", TraduzirTags:" + YesNo(TraduzirTags()));
  GravarLog(text, true);

  // Must come before the tags are decoded: the translation inserts command bytes, which a
  // conversion afterwards would alter or, with pcNone, replace with blanks.
  if (codificar_pagina) text = CodificarTexto(text);
  const std::string& pulo = dialect_->Cmd.PuloDeLinha;
  // Replaces the breaks inside the text by the dialect's own; nothing is needed when that is
  // already CR LF.
  if (pulo != "\r\n") text = ChangeLineBreak(text, pulo);
  if (pula_linha) text += pulo;
  if (decodificar_tags) {
    dialect_->AntesDecodificar(text);
    text = TagProcessor.DecodificarTagsFormatacao(text);
    dialect_->DepoisDecodificar(text);
  }
  // The text is decoded once and its bytes are sent once per copy, so cuts, beeps and drawer
  // commands in it repeat as well. Zero copies send nothing, though the buffer has been emptied
  // and the settings in the tags have taken effect.
  for (int i = 0; i < copias; ++i) EnviarStringDevice(text);
}

// Sends bytes that are already printer commands, past code page and tags. Waiting lines are
// printed first, so the command takes effect after them and not before.
void TZUZePosPrinter::ImprimirCmd(const std::string& bytes) {
  if (!buffer_.empty()) Imprimir();
  EnviarStringDevice(bytes);
}

// Last stop of all output. It opens the port if needed, puts the initialization command in front
// when it is due, and offers the bytes to OnEnviarStringDevice before the device gets them.
void TZUZePosPrinter::EnviarStringDevice(std::string bytes) {
  // A dialect that lacks a command gives an empty string, for which the port need not be opened.
  if (bytes.empty()) return;
  AbrirPorta();
  // Three cases: nothing to send, or the command is already among the bytes, and the printer
  // counts as initialized; a bare Zera goes out alone and leaves the initialization due, as a
  // reset would undo it; anything else gets the command in front.
  if (!Inicializada) {
    const std::string inicializa = dialect_->ComandoInicializa();
    if (inicializa.empty() || Contains(bytes, inicializa)) {
      Inicializada = true;
    } else if (bytes != dialect_->Cmd.Zera) {
      GravarLog("EnviarStringDevice - Inicializando: " + inicializa, true);
      bytes.insert(0, inicializa);
      Inicializada = true;
    }
  }
  // A handler that sets tratado has delivered the bytes itself, and the device is skipped. The
  // port is opened and closed around it all the same.
  bool tratado = false;
  if (OnEnviarStringDevice) OnEnviarStringDevice(bytes, tratado);
  if (tratado) {
    GravarLog("OnEnviarStringDevice(" + bytes + ")", true);
  } else {
    GravarLog("EnviarStringDevice(" + bytes + ")", true);
    Device.EnviaString(bytes);
  }
  FecharPorta();
}

void TZUZePosPrinter::ImprimirTags() {
  std::vector<std::string> lines;
  RetornarTags(lines, true);
  // The list of tags must print as text, so it is enclosed in ignorar_tags. The reset and the
  // condensed font stand before that block and the cut after it, where they are still obeyed.
  lines.insert(lines.begin(), "</zera><c><ignorar_tags>");
  lines.emplace_back("</ignorar_tags>");
  lines.emplace_back("</corte_total>");
  AddLines(lines);
  Imprimir();
}

// Resets the printer and initializes it at once. The tracked styles are dropped along with font B,
// which Reset keeps.
void TZUZePosPrinter::Zerar() {
  GravarLog("Zerar");
  ImprimirCmd(dialect_->Cmd.Zera);
  Inicializada = false;
  FonteStatus = SemEstilos(FonteStatus, false);
  Inicializar();
}

void TZUZePosPrinter::Inicializar() {
  GravarLog("Inicializar");
  ImprimirCmd(dialect_->ComandoInicializa());
  // Set here as well because a dialect with an empty command sends nothing, and EnviarStringDevice
  // then returns before it reaches its own flag.
  Inicializada = true;
}

void TZUZePosPrinter::Reset() {
  GravarLog("Reset");
  ImprimirCmd(dialect_->Cmd.Zera);
  // Unlike Zerar, leaves the initialization to the next send, which puts the command in front of
  // its bytes.
  Inicializada = false;
  FonteStatus = SemEstilos(FonteStatus, true);
}

void TZUZePosPrinter::PularLinhas(int linhas) {
  GravarLog("PularLinhas(" + std::to_string(linhas) + ")");
  // Zero stands for the configured distance between receipts, LinhasEntreCupons.
  ImprimirCmd(dialect_->ComandoPuloLinhas(linhas == 0 ? LinhasEntreCupons : linhas));
}

// Cuts regardless of CortaPapel, which governs only the cut tags, and feeds no paper beforehand as
// those do. The caller is held for half a second afterwards.
void TZUZePosPrinter::CortarPapel(bool parcial) {
  GravarLog(std::string("CortarPapel(") + (parcial ? "Parcial" : "Total") + ")");
  ImprimirCmd(parcial ? dialect_->Cmd.CorteParcial : dialect_->Cmd.CorteTotal);
  platform::Sleep(std::chrono::milliseconds(500));
}

void TZUZePosPrinter::AbrirGaveta(int num_gaveta) {
  GravarLog("AbrirGaveta");
  ImprimirCmd(dialect_->ComandoGaveta(num_gaveta));
  platform::Sleep(std::chrono::milliseconds(500));
}

// Tags

bool TZUZePosPrinter::NaoSuportada(const std::string& tag) const {
  return std::ranges::find(dialect_->TagsNaoSuportadas, tag) != dialect_->TagsNaoSuportadas.end();
}

// Asks the dialect first and falls back to the shared table; a tag found in neither becomes empty
// text. An unsupported tag returns before AtualizarEstado, so the tracked style stays equal to
// what the printer was really told.
void TZUZePosPrinter::TraduzirTag(const std::string& tag, std::string& traduzida) {
  traduzida.clear();
  if (NaoSuportada(tag)) return;
  if (!dialect_->TraduzirTag(tag, traduzida)) {
    const TZUZePosComandos& cmd = dialect_->Cmd;
    // Feeds the paper by LinhasEntreCupons before the cut. With CortaPapel off the feed remains
    // and just the cut command is left out.
    const auto corte = [&](const std::string& comando) {
      return dialect_->ComandoPuloLinhas(LinhasEntreCupons) + (CortaPapel ? comando : std::string());
    };
    const bool fecha = tag.starts_with("</");
    // Strips the brackets and the slash: a closing tag "in" has five characters, so two are taken
    // from position 2; an opening "e" has three, so one is taken from position 1.
    const std::string nome = tag.substr(fecha ? 2 : 1, tag.size() - (fecha ? 3 : 2));
    const auto fonte = std::ranges::find(kFonteTags, nome, &std::pair<std::string_view, TZUZePosTipoFonte>::first);
    if (fonte != kFonteTags.end())
      traduzida = dialect_->ComandoFonte(fonte->second, !fecha);
    else if (tag == "</fa>")
      traduzida = dialect_->ComandoFonte(ftFonteB, false);
    else if (tag == "</fb>")
      traduzida = dialect_->ComandoFonte(ftFonteB, true);
    else if (tag == "</ae>")
      traduzida = cmd.AlinhadoEsquerda;
    else if (tag == "</ad>")
      traduzida = cmd.AlinhadoDireita;
    else if (tag == "</ce>")
      traduzida = cmd.AlinhadoCentro;
    else if (tag == "</fn>")
      traduzida = cmd.FonteNormal;
    else if (tag == "</zera>")
      traduzida = cmd.Zera + dialect_->ComandoInicializa();
    else if (tag == "</reset>")
      traduzida = cmd.Zera;
    else if (tag == "</linha_simples>")
      traduzida = std::string(static_cast<std::size_t>(std::max(Colunas(), 0)), '-');
    else if (tag == "</linha_dupla>")
      traduzida = std::string(static_cast<std::size_t>(std::max(Colunas(), 0)), '=');
    else if (tag == "</pular_linhas>")
      traduzida = dialect_->ComandoPuloLinhas(LinhasEntreCupons);
    else if (tag == "</corte_parcial>" || (tag == "</corte>" && TipoCorte == ctParcial))
      traduzida = corte(cmd.CorteParcial);
    else if (tag == "</corte_total>" || tag == "</corte>")
      traduzida = corte(cmd.CorteTotal);
    else if (tag == "</abre_gaveta>")
      traduzida = dialect_->ComandoGaveta(1);
    else if (tag == "</beep>")
      traduzida = cmd.Beep;
    else if (tag == "</logo>")
      traduzida = ConfigLogo.IgnorarLogo ? std::string() : dialect_->ComandoLogo();
    else if (tag == "</lf>")
      traduzida = dialect_->ComandoPuloLinhas(1);
    else if (tag == "</cr>")
      traduzida = "\r";
    else if (tag == "<mp>")
      traduzida = cmd.LigaModoPagina;
    else if (tag == "</mp>")
      traduzida = cmd.ImprimePagina + cmd.DesligaModoPagina;
    else if (tag == "</mp_imprimir>")
      traduzida = cmd.ImprimePagina;
    else if (tag == "</mp_configurar>")
      traduzida = dialect_->ComandoConfiguraModoPagina();
  }
  // Comes after the translation, so a tag changes the state for what follows it. The line tags
  // above therefore use the width left by the tags before them.
  AtualizarEstado(tag);
  GravarLog("TraduzirTag(" + tag + ") -> " + traduzida, true);
}

// Mirrors in fields what the printer has been told, since Colunas and the alignment of blocks
// depend on it. It also runs for tags the dialect translated itself.
void TZUZePosPrinter::AtualizarEstado(const std::string& tag) {
  const bool fecha = tag.starts_with("</");
  const std::string nome = tag.substr(fecha ? 2 : 1, tag.size() - (fecha ? 3 : 2));
  const auto fonte = std::ranges::find(kFonteTags, nome, &std::pair<std::string_view, TZUZePosTipoFonte>::first);
  if (fonte != kFonteTags.end()) {
    if (fecha)
      FonteStatus.erase(fonte->second);
    else
      FonteStatus.insert(fonte->second);
  } else if (tag == "</fb>") {
    FonteStatus.insert(ftFonteB);
  } else if (tag == "</fa>") {
    FonteStatus.erase(ftFonteB);
  } else if (tag == "</ae>") {
    Alinhamento = alEsquerda;
  } else if (tag == "</ce>") {
    Alinhamento = alCentro;
  } else if (tag == "</ad>") {
    Alinhamento = alDireita;
  } else if (tag == "<mp>") {
    ModoPagina = true;
  } else if (tag == "</mp>") {
    ModoPagina = false;
  } else if (tag == "</fn>") {
    // The normal font drops font B too, while the two resets below keep it.
    FonteStatus = SemEstilos(FonteStatus, false);
  } else if (tag == "</zera>") {
    // The translation of this tag already contains the initialization command, so the send need
    // not add it; the reset tag carries no such command and leaves it due.
    Inicializada = true;
    FonteStatus = SemEstilos(FonteStatus, true);
  } else if (tag == "</reset>") {
    Inicializada = false;
    FonteStatus = SemEstilos(FonteStatus, true);
  }
}

// Translates a tag together with its content. An unsupported tag leaves the content as plain text,
// and so does one that no branch below knows. Setting tags store their value and print nothing;
// nothing here restores the value, so it also holds for later receipts.
void TZUZePosPrinter::TraduzirTagBloco(const std::string& tag, const std::string& conteudo, std::string& traduzido) {
  traduzido = conteudo;
  if (NaoSuportada(tag)) return;
  if (dialect_->TraduzirTagBloco(tag, conteudo, traduzido)) {
    GravarLog("TraduzirTagBloco(" + tag + ", " + conteudo + ") -> " + traduzido, true);
    return;
  }
  // The dialect was given traduzido to write to, so the content is put back before the shared
  // translation.
  traduzido = conteudo;
  // Width in the style now in force, held at zero or more, as a negative number would become a
  // huge size. Lengths below are counted in bytes, which equal columns in single-byte code pages.
  const auto colunas = static_cast<std::size_t>(std::max(Colunas(), 0));
  // Content that is not a number leaves the setting as it was.
  const auto numero = [&](int& setting) {
    if (const std::optional<int> value = ParseInt(Trim(conteudo))) setting = *value;
  };
  // Keeps the low eight bits, so 300 is stored as 44 and -1 as 255; content that is not a number
  // changes nothing.
  const auto byte = [&](std::uint8_t& setting) {
    if (const std::optional<int> value = ParseInt(Trim(conteudo))) setting = static_cast<std::uint8_t>(*value & 0xFF);
  };
  int value = 0;
  if (tag == "<ae>") {
    // Aligns by cutting or filling to the full width, so the block occupies the whole line.
    traduzido = PadRight(conteudo.substr(0, std::min(conteudo.size(), colunas)), colunas);
  } else if (tag == "<ad>") {
    traduzido = conteudo.size() >= colunas ? conteudo.substr(0, colunas)
                                           : std::string(colunas - conteudo.size(), ' ') + conteudo;
  } else if (tag == "<ce>") {
    if (conteudo.size() >= colunas) {
      traduzido = conteudo.substr(0, colunas);
    } else {
      // An odd blank goes to the right: 5 characters in 48 columns get 21 blanks before and 22
      // after.
      const std::size_t left = (colunas - conteudo.size()) / 2;
      traduzido = std::string(left, ' ') + conteudo + std::string(colunas - conteudo.size() - left, ' ');
    }
  } else if (tag == "<abre_gaveta>") {
    // Content that is not a number opens drawer 1.
    traduzido = dialect_->ComandoGaveta(ParseInt(Trim(conteudo)).value_or(1));
  } else if (tag == "<qrcode_tipo>") {
    if (const std::optional<int> parsed = ParseInt(Trim(conteudo))) ConfigQRCode.SetTipo(*parsed);
    traduzido.clear();
  } else if (tag == "<qrcode_largura>") {
    if (const std::optional<int> parsed = ParseInt(Trim(conteudo))) ConfigQRCode.SetLarguraModulo(*parsed);
    traduzido.clear();
  } else if (tag == "<qrcode_error>") {
    if (const std::optional<int> parsed = ParseInt(Trim(conteudo))) ConfigQRCode.SetErrorLevel(*parsed);
    traduzido.clear();
  } else if (tag == "<qrcode>") {
    traduzido = dialect_->ComandoQrCode(conteudo);
  } else if (tag == "<bmp>") {
    traduzido = ComandoImagemBloco(conteudo);
  } else if (tag == "<mp_direcao>") {
    value = ParseInt(Trim(conteudo)).value_or(0);
    // A value outside 0 to 3 must not be cast to the enum and falls back to left to right; content
    // that is not a number counts as 0.
    ConfigModoPagina.Direcao = value >= 0 && value <= 3 ? static_cast<TZUZePosDirecao>(value) : dirEsquerdaParaDireita;
    traduzido.clear();
  } else if (tag == "<mp_esquerda>") {
    numero(ConfigModoPagina.Esquerda);
    traduzido.clear();
  } else if (tag == "<mp_topo>") {
    numero(ConfigModoPagina.Topo);
    traduzido.clear();
  } else if (tag == "<mp_largura>") {
    numero(ConfigModoPagina.Largura);
    traduzido.clear();
  } else if (tag == "<mp_altura>") {
    numero(ConfigModoPagina.Altura);
    traduzido.clear();
  } else if (tag == "<mp_espaco>") {
    byte(ConfigModoPagina.EspacoEntreLinhas);
    traduzido.clear();
  } else if (tag == "<mp_pos>") {
    // Expects "x,y": "120,40" gives 120 and 40. Without a comma the whole content is x and y is 0;
    // a part that is not a number is 0 as well.
    const std::size_t comma = conteudo.find(',');
    const int x = ParseInt(Trim(conteudo.substr(0, comma))).value_or(0);
    const int y = comma == conteudo.npos ? 0 : ParseInt(Trim(conteudo.substr(comma + 1))).value_or(0);
    traduzido = dialect_->ComandoPosicionaModoPagina(x, y);
  } else if (tag == "<barra_mostrar>") {
    ConfigBarras.MostrarCodigo = ReadBoolean(conteudo);
    traduzido.clear();
  } else if (tag == "<barra_largura>") {
    numero(ConfigBarras.LarguraLinha);
    traduzido.clear();
  } else if (tag == "<barra_altura>") {
    numero(ConfigBarras.Altura);
    traduzido.clear();
  } else if (tag == "<logo_imprimir>") {
    // The tag says whether to print and the field whether to ignore, hence the negation. With "0"
    // a later logo tag translates to nothing.
    ConfigLogo.IgnorarLogo = !ReadBoolean(conteudo);
    traduzido.clear();
  } else if (tag == "<logo_kc1>") {
    byte(ConfigLogo.KeyCode1);
    traduzido.clear();
  } else if (tag == "<logo_kc2>") {
    byte(ConfigLogo.KeyCode2);
    traduzido.clear();
  } else if (tag == "<logo_fatorx>") {
    byte(ConfigLogo.FatorX);
    traduzido.clear();
  } else if (tag == "<logo_fatory>") {
    byte(ConfigLogo.FatorY);
    traduzido.clear();
  } else if (IsBarcodeTag(tag)) {
    // The content is first reduced to what the barcode type can encode, then given to the dialect.
    traduzido = dialect_->ComandoCodBarras(tag, AjustarCodBarras(conteudo, tag));
  }
  GravarLog("TraduzirTagBloco(" + tag + ", " + conteudo + ") -> " + traduzido, true);
}

// Removes characters the barcode type does not take and brings fixed-length types to their length.
// Characters are dropped without an error, so the printed code can be shorter than the content.
std::string TZUZePosPrinter::AjustarCodBarras(std::string_view codigo, const std::string& tag) {
  const auto keep = [&](auto accepted) {
    std::string result;
    for (const char c : codigo) {
      if (accepted(c)) result += c;
    }
    return result;
  };
  // Cuts or fills with leading zeros: "123" at width 7 becomes "0000123". The widths passed below
  // leave out the check digit, so a full 13-digit EAN-13 loses its last digit here.
  const auto fixed = [&](std::size_t width) {
    const std::string digits = OnlyNumber(codigo);
    return digits.size() >= width ? digits.substr(0, width) : std::string(width - digits.size(), '0') + digits;
  };
  std::string result;
  if (tag == "<upca>") {
    result = fixed(11);
  } else if (tag == "<ean13>") {
    result = fixed(12);
  } else if (tag == "<ean8>") {
    result = fixed(7);
  } else if (tag == "<upce>" || tag == "<code128c>" || tag == "<std>" || tag == "<code11>" || tag == "<msi>") {
    result = OnlyNumber(codigo);
  } else if (tag == "<inter>") {
    result = OnlyNumber(codigo);
    // Interleaved 2 of 5 encodes digits in pairs, so an odd count gets a leading zero: "123"
    // becomes "0123".
    if (result.size() % 2 != 0) result.insert(0, 1, '0');
  } else if (tag == "<code39>") {
    // Lower-case letters are dropped, not raised: "ab-12" becomes "-12".
    result = keep([](char c) {
      return std::string_view(" $%*+-./").find(c) != std::string_view::npos || IsDigit(c) || (c >= 'A' && c <= 'Z');
    });
  } else if (tag == "<code93>") {
    result = keep([](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
  } else if (tag == "<codabar>") {
    result = keep([](char c) {
      return std::string_view("$+-./:").find(c) != std::string_view::npos || IsDigit(c) || (c >= 'A' && c <= 'D') ||
             (c >= 'a' && c <= 'd');
    });
  } else {
    // The Code 128 variants other than C pass unchanged.
    result = std::string(codigo);
  }
  // Holds the length to what a single byte can express.
  return result.substr(0, std::min<std::size_t>(result.size(), 255));
}

// Returns tags, not commands, so the result has to be printed with tag decoding on. The settings
// come first because mp_configurar, at the end, builds its command from the values they stored.
std::string TZUZePosPrinter::ConfigurarRegiaoModoPagina(int esquerda, int topo, int altura, int largura,
                                                        int direcao) const {
  const auto tag = [](std::string_view name, int value) {
    return "<" + std::string(name) + ">" + std::to_string(value) + "</" + std::string(name) + ">";
  };
  return tag("mp_direcao", direcao) + tag("mp_esquerda", esquerda) + tag("mp_topo", topo) + tag("mp_altura", altura) +
         tag("mp_largura", largura) + tag("mp_espaco", EspacoEntreLinhas) + "</mp_configurar>";
}

// Queries

bool TZUZePosPrinter::PodeLerDaPorta() const {
  // Files, parallel ports and raw printer queues can only be written to; other types, hooks
  // included, are taken to answer.
  switch (Device.DeviceType()) {
    case platform::dtFile:
    case platform::dtParallel:
    case platform::dtRawPrinter: return false;
    default: return true;
  }
}

// The meaning of bytes_to_read depends on wait_for_terminator: either the number of bytes expected
// or the character code that ends the answer, so 0 then means reading up to a NUL. The port must
// already be open, as it is inside ComPortaAberta.
std::string TZUZePosPrinter::TxRx(const std::string& cmd, int bytes_to_read, int timeout_ms, bool wait_for_terminator) {
  return Exchange(cmd, timeout_ms, [&](int timeout) {
    return wait_for_terminator ? Device.LeStringTerminador(static_cast<char>(bytes_to_read), timeout)
                               : Device.LeString(timeout, bytes_to_read);
  });
}

std::string TZUZePosPrinter::TxRxUpTo(const std::string& cmd, int most, int timeout_ms) {
  return Exchange(cmd, timeout_ms,
                  [&](int timeout) { return Device.ReadUpTo(static_cast<std::size_t>(std::max(most, 0)), timeout); });
}

// Sends cmd and reads the answer under a temporary timeout. An empty cmd skips the sending and
// just reads.
std::string TZUZePosPrinter::Exchange(const std::string& cmd, int timeout_ms,
                                      const std::function<std::string(int timeout)>& read) {
  Device.Limpar();
  GravarLog("TX -> " + cmd, true);
  int timeout = timeout_ms;
  // Zero takes the device's timeout, raised to at least 1500 ms on TCP: the initial 300 becomes
  // 1500 there and stays 300 elsewhere. An explicit timeout is used as given.
  if (timeout == 0) {
    timeout = Device.TimeOutMilissegundos;
    if (Device.IsTCPPort()) timeout = std::max(timeout, 1500);
  }
  // These belong to the device's user, so they are saved before the change and put back as the
  // closing step of RunThen.
  const int saved_timeout = Device.TimeOutMilissegundos;
  const int saved_interval = Device.SendBytesInterval;
  std::string answer;
  const auto restore = [&] {
    Device.TimeOutMilissegundos = saved_timeout;
    Device.SendBytesInterval = saved_interval;
  };
  RunThen(
      [&] {
        Device.TimeOutMilissegundos = timeout;
        if (!cmd.empty()) {
          Device.SendBytesInterval = 0;
          Device.EnviaString(cmd);
          platform::Sleep(std::chrono::milliseconds(10));
        }
        answer = read(timeout);
      },
      restore);
  GravarLog("RX <- " + answer, true);
  return answer;
}

// Repeats the query only while the answer is a read error, and makes at least one attempt even for
// zero or a negative count. A write-only port yields stApenasEscrita without being touched.
TZUZePosPrinterStatus TZUZePosPrinter::LerStatusImpressora(int tentativas) {
  tentativas = std::max(tentativas, 1);
  GravarLog("LerStatusImpressora( " + std::to_string(tentativas) + " )");
  TZUZePosPrinterStatus status;
  if (!PodeLerDaPorta()) {
    status.insert(stApenasEscrita);
  } else {
    ComPortaAberta([&] {
      for (int i = 0; i < tentativas; ++i) {
        // Flags from a failed attempt must not mix with those of the next.
        status.clear();
        dialect_->LerStatus(status);
        if (!status.contains(stErroLeitura)) break;
      }
      // On drawers whose sensor signals the other way round the flag is flipped, after the
      // attempts are over so that it happens once.
      if (ConfigGaveta.SinalInvertido) {
        if (status.contains(stGavetaAberta))
          status.erase(stGavetaAberta);
        else
          status.insert(stGavetaAberta);
      }
    });
  }
  std::string names;
  for (const TZUZePosTipoStatus flag : status) names += StatusName(flag) + ", ";
  if (!names.empty()) GravarLog("   " + names);
  return status;
}

std::string TZUZePosPrinter::LerInfoImpressora() {
  GravarLog("LerInfoImpressora");
  // A write-only port throws here, whereas LerStatusImpressora reports it as a status.
  ExigirLeituraDaPorta();
  std::string info;
  ComPortaAberta([&] { info = dialect_->LerInfo(); });
  if (!info.empty()) GravarLog("   " + info, true);
  return info;
}

// Runs work with the port open and then returns to the state it found: a printer that was inactive
// is deactivated, an active one merely releases its port, and that only under ControlePorta.
void TZUZePosPrinter::ComPortaAberta(const std::function<void()>& work) {
  // Read before Ativar, which sets the flag.
  const bool was_active = active_;
  Ativar();
  RunThen(
      [&] {
        AbrirPorta();
        work();
      },
      [&] {
        if (!was_active)
          Desativar();
        else
          FecharPorta();
      });
}

void TZUZePosPrinter::ExigirLeituraDaPorta() const {
  if (!PodeLerDaPorta()) {
    throw EPosPrinterException("Leitura de Informações não disponível na porta: " +
                               std::string(platform::DeviceTypeName(Device.DeviceType())));
  }
}

// Reads the capabilities once and keeps them until the next activation or deactivation: -2 means
// not read, -1 that the port cannot be read.
void TZUZePosPrinter::LerCapacidades() {
  if (tem_guilhotina_ != -2) return;
  if (!PodeLerDaPorta()) {
    tem_guilhotina_ = tem_cheque_ = tem_autenticacao_ = tem_micr_ = -1;
    return;
  }
  // The fields are filled after this call returns: on an inactive printer it activates and
  // deactivates, and both reset them to -2.
  const std::vector<std::string> lines = SplitLines(LerInfoImpressora());
  const auto value = [&](std::string_view name) {
    for (const std::string& line : lines) {
      // Looks for lines of the form name=value; a missing line or a value that is not a number
      // counts as 0.
      if (line.starts_with(std::string(name) + "=")) return StrToIntDef(line.substr(name.size() + 1), 0);
    }
    return 0;
  };
  tem_guilhotina_ = value("Guilhotina");
  tem_cheque_ = value("Cheque");
  tem_autenticacao_ = value("Autenticacao");
  tem_micr_ = value(" MICR");
}

// The first question may talk to the printer, hence the method is not const. The result is -1 if
// the port cannot be read, otherwise the value the printer's information gave.
int TZUZePosPrinter::TemGuilhotina() {
  LerCapacidades();
  return tem_guilhotina_;
}
int TZUZePosPrinter::TemCheque() {
  LerCapacidades();
  return tem_cheque_;
}
int TZUZePosPrinter::TemAutenticacao() {
  LerCapacidades();
  return tem_autenticacao_;
}
int TZUZePosPrinter::TemMICR() {
  LerCapacidades();
  return tem_micr_;
}

// Layout helpers

int TZUZePosPrinter::CalcularAlturaTexto(int linhas) const {
  // Zero means the printer's default spacing, reckoned as 60. Ten lines come to 320 at a spacing
  // of 30 and to 620 at the default.
  const int espaco = EspacoEntreLinhas == 0 ? 60 : EspacoEntreLinhas;
  return linhas * (espaco + 2);
}

// Inverse of CalcularAlturaTexto, but rounded to the nearest line: a height of 100 at the default
// spacing is 1.6 lines and gives 2, which need 124.
int TZUZePosPrinter::CalcularLinhasAltura(int altura) const {
  const int espaco = EspacoEntreLinhas == 0 ? 60 : EspacoEntreLinhas;
  return static_cast<int>(std::lround(static_cast<double>(altura) / (espaco + 2)));
}

// Estimates the printed height of a QR code from its length in bytes. Each pair holds a length
// limit and the modules per side, which grow by four with each QR version. A text of 100 falls
// below 122 and so has 37 modules: (37 + 10) * 8 = 376.
int TZUZePosPrinter::CalcularAlturaQRCodeAlfaNumM(std::string_view qrcode) {
  static constexpr std::array<std::pair<std::size_t, int>, 15> kModulos = {{{20, 21},
                                                                            {38, 25},
                                                                            {61, 29},
                                                                            {90, 33},
                                                                            {122, 37},
                                                                            {154, 41},
                                                                            {178, 45},
                                                                            {221, 49},
                                                                            {262, 53},
                                                                            {311, 57},
                                                                            {366, 61},
                                                                            {419, 65},
                                                                            {483, 69},
                                                                            {528, 73},
                                                                            {600, 77}}};
  for (const auto& [below, modules] : kModulos) {
    // The limit itself is excluded: 19 characters fit the first row, 20 take the second. From 600
    // on no row fits and the exception follows.
    if (qrcode.size() < below) return (modules + 10) * 8;
  }
  throw EPosPrinterException("QRCode muito grande");
}

// Pass traduz for text with raw printer bytes, so that the log stays legible. Nothing is formatted
// when there is neither a handler nor a log file.
void TZUZePosPrinter::GravarLog(const std::string& texto, bool traduz, bool adiciona_tempo) {
  if (!OnGravarLog && ArqLOG.empty()) return;
  std::string linha = traduz ? ReadableControlBytes(texto) : texto;
  bool tratado = false;
  // The handler sees the line without the time stamp and can keep it out of the file by setting
  // tratado.
  if (OnGravarLog) OnGravarLog(linha, tratado);
  if (tratado || ArqLOG.empty()) return;
  if (adiciona_tempo) linha = "-- " + FormatDateTime("dd/mm hh:nn:ss:zzz", platform::Now()) + " - " + linha;
  platform::AppendToFile(ArqLOG, linha + "\r\n");
}

}  // namespace zarvo::escpos
