// The words and settings that the receipt printer and its dialects share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "base/exception.h"

namespace zarvo::escpos {

// Related to EZUZePosPrinterHook only through EZUZeException, so a handler for one does not catch
// the other.
class EPosPrinterException : public EZUZeException {
 public:
  using EZUZeException::EZUZeException;
};

// The order carries meaning: a hook's PosPrinterModel holds its dialect as the integer 1, which is
// the place of ppEscPosEpson. A name inserted before it would shift that.
enum class TZUZePosPrinterModelo {
  ppTexto,
  ppEscPosEpson,
  ppEscBematech,
  ppEscDaruma,
  ppEscVox,
  ppEscDiebold,
  ppEscEpsonP2,
  ppCustomPos,
  ppEscPosStar,
  ppEscZJiang,
  ppEscGPrinter,
  ppEscDatecs,
  ppEscSunmi,
  ppExterno
};
using enum TZUZePosPrinterModelo;

enum class TZUZePosPaginaCodigo { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };
using enum TZUZePosPaginaCodigo;

// Collected in a TZUZePosFonte set, so several styles can be on at once.
enum class TZUZePosTipoFonte {
  ftNormal,
  ftCondensado,
  ftExpandido,
  ftNegrito,
  ftSublinhado,
  ftInvertido,
  ftItalico,
  ftFonteB,
  ftAlturaDupla
};
using enum TZUZePosTipoFonte;
using TZUZePosFonte = std::set<TZUZePosTipoFonte>;

enum class TZUZePosTipoAlinhamento { alEsquerda, alCentro, alDireita };
using enum TZUZePosTipoAlinhamento;

enum class TZUZePosDirecao { dirEsquerdaParaDireita, dirTopoParaBaixo, dirDireitaParaEsquerda, dirBaixoParaTopo };
using enum TZUZePosDirecao;

// Reported as a set, in which a condition appears at most once and iteration follows the order
// declared here.
enum class TZUZePosTipoStatus {
  stErro,
  stApenasEscrita,
  stPoucoPapel,
  stSemPapel,
  stGavetaAberta,
  stImprimindo,
  stOffLine,
  stTampaAberta,
  stErroLeitura,
  stSlip,
  stMICR,
  stAguardandoSlip,
  stTOF,
  stBOF
};
using enum TZUZePosTipoStatus;
using TZUZePosPrinterStatus = std::set<TZUZePosTipoStatus>;
std::string StatusName(TZUZePosTipoStatus status);

enum class TZUZePosTipoCorte { ctTotal, ctParcial };
using enum TZUZePosTipoCorte;

/// The stage of a cheque wait, as the waiting event is told it.
enum class TZUZePosOperacaoCheque { agcCancelado, agcConcluido, agcSleep, agcImpressao, agcLerCMC7 };
using enum TZUZePosOperacaoCheque;

// Out-of-range values are pulled to the nearest limit, without an exception: a module width of 20
// is stored as 16 and an error level of -1 as 0. The fields are private so that the limits cannot
// be bypassed.
class TZUZeConfigQRCode {
 public:
  int Tipo() const { return tipo_; }
  int LarguraModulo() const { return largura_modulo_; }
  int ErrorLevel() const { return error_level_; }
  void SetTipo(int value) { tipo_ = std::clamp(value, 1, 2); }
  void SetLarguraModulo(int value) { largura_modulo_ = std::clamp(value, 1, 16); }
  void SetErrorLevel(int value) { error_level_ = std::clamp(value, 0, 3); }

 private:
  int tipo_ = 2;
  int largura_modulo_ = 4;
  int error_level_ = 0;
};

// Lasting settings, not arguments of one call: the logo methods of TZUZePosPrinter overwrite the
// key codes, and ImprimirLogo the factors as well.
struct TZUZeConfigLogo {
  bool IgnorarLogo = false;
  std::uint8_t KeyCode1 = 32;
  std::uint8_t KeyCode2 = 32;
  std::uint8_t FatorX = 1;
  std::uint8_t FatorY = 1;
};

// The times are single bytes, so assigning 300 would store 44.
struct TZUZeConfigGaveta {
  bool SinalInvertido = false;
  std::uint8_t TempoON = 50;
  std::uint8_t TempoOFF = 200;
};

// Sizes and positions are int and can exceed 255, unlike the one-byte line spacing.
struct TZUZeConfigModoPagina {
  TZUZePosDirecao Direcao = dirEsquerdaParaDireita;
  std::uint8_t EspacoEntreLinhas = 0;
  int Largura = 0;
  int Altura = 0;
  int Esquerda = 0;
  int Topo = 0;
};

// Plain fields without limits, unlike TZUZeConfigQRCode, so whoever reads them gets exactly what
// was stored, negative values included.
struct TZUZeECFConfigBarras {
  bool MostrarCodigo = false;
  int Altura = 0;
  int LarguraLinha = 0;
  int Margem = 0;
};

}  // namespace zarvo::escpos
