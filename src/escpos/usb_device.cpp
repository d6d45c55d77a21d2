#include "escpos/usb_device.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"

namespace zarvo::escpos {
namespace {

/// The value of the first of `keys` present, upper-cased; the standard gives each field a long and a short key.
std::string Field(const std::vector<std::string>& fields, std::initializer_list<std::string_view> keys) {
  for (const std::string& field : fields) {
    const std::size_t colon = field.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = UpperCase(Trim(field.substr(0, colon)));
    for (const std::string_view wanted : keys) {
      if (key == wanted) return UpperCase(Trim(field.substr(colon + 1)));
    }
  }
  return {};
}

bool AnyStartsWith(const std::vector<std::string>& words, std::span<const std::string_view> prefixes) {
  for (const std::string& word : words) {
    for (const std::string_view prefix : prefixes) {
      if (Trim(word).starts_with(prefix)) return true;
    }
  }
  return false;
}

// Languages of label printers: Zebra's ZPL and EPL, CPCL, TSC's TSPL, Datamax's DPL, Godex's EZPL, Sato's SBPL,
// Intermec's IPL and Fingerprint, Argox's PPLA/PPLB.
constexpr std::array<std::string_view, 14> kLabelLanguages = {
    "ZPL", "EPL", "CPCL", "TSPL", "DPL", "EZPL", "GEPL", "GZPL", "SBPL", "IPL", "FINGERPRINT", "PPLA", "PPLB", "PPLZ"};
// Receipt languages, which a dual-language printer may list beside a label one.
constexpr std::array<std::string_view, 3> kReceiptLanguages = {"ESC/POS", "ESCPOS", "STAR"};
constexpr std::array<std::string_view, 2> kFiscalLanguages = {"ECF", "FISCAL"};

/// Makers, by a word of their name, and the dialect that serves them.
constexpr std::array<std::pair<std::string_view, TZUZePosPrinterModelo>, 13> kMakers = {{
    {"EPSON", ppEscPosEpson},
    {"BEMATECH", ppEscBematech},
    {"DARUMA", ppEscDaruma},
    {"ELGIN", ppEscPosEpson},
    {"DIEBOLD", ppEscDiebold},
    {"PROCOMP", ppEscDiebold},
    {"STAR", ppEscPosStar},
    {"CUSTOM", ppCustomPos},
    {"ZJIANG", ppEscZJiang},
    {"GPRINTER", ppEscGPrinter},
    {"GAINSCHA", ppEscGPrinter},
    {"DATECS", ppEscDatecs},
    {"SUNMI", ppEscSunmi},
}};

}  // namespace

TZUZeDispositivoUSB DetectarTipoEProtocoloDispositivoUSB(std::string_view device_id) {
  const std::vector<std::string> fields = Split(device_id, ';');
  const std::string maker = Field(fields, {"MFG", "MANUFACTURER"});
  const std::string model = Field(fields, {"MDL", "MODEL"});
  const std::string classe = Field(fields, {"CLS", "CLASS"});
  const std::string commands = Field(fields, {"CMD", "COMMAND SET"});
  if (maker.empty() && model.empty() && classe.empty() && commands.empty()) return {};

  const std::vector<std::string> languages = Split(commands, ',');
  if (Contains(classe, "FISCAL") || Contains(classe, "ECF") || AnyStartsWith(languages, kFiscalLanguages))
    return {.Tipo = tdFiscal};
  if (AnyStartsWith(languages, kLabelLanguages) && !AnyStartsWith(languages, kReceiptLanguages))
    return {.Tipo = tdEtiqueta};

  TZUZeDispositivoUSB found{.Tipo = tdImpressora};
  for (const auto& [word, modelo] : kMakers) {
    if (Contains(maker, word)) {
      found.Protocolo = modelo;
      break;
    }
  }
  // Elgin's older VOX line has its own dialect.
  if (maker.starts_with("ELGIN") && Contains(model, "VOX")) found.Protocolo = ppEscVox;
  return found;
}

}  // namespace zarvo::escpos
