// The receipt printer: text in the tag language goes in, the chosen dialect's bytes go out through a port.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/currency.h"
#include "base/date_time.h"
#include "escpos/cheques.h"
#include "escpos/dialects/ZUZePosPrinterClass.h"
#include "escpos/hooks/ZUZePosPrinterHook.h"
#include "escpos/printer_settings.h"
#include "escpos/tags/ZUZeTagProcessor.h"
#include "platform/ports.h"

namespace zarvo::escpos {

class TZUZePosPrinter {
 public:
  using LogHandler = std::function<void(const std::string& linha, bool& tratado)>;
  using SendHandler = std::function<void(const std::string& bytes, bool& tratado)>;

  TZUZePosPrinter();
  TZUZePosPrinter(const TZUZePosPrinter&) = delete;
  TZUZePosPrinter& operator=(const TZUZePosPrinter&) = delete;
  ~TZUZePosPrinter();

  // Settings
  std::string Porta() const { return Device.Porta; }
  void SetPorta(const std::string& porta);
  TZUZePosPrinterModelo Modelo() const { return modelo_; }
  void SetModelo(TZUZePosPrinterModelo modelo);
  /// A dialect of the caller's own, which the caller keeps; null goes back to plain text.
  void SetModeloExterno(TZUZePosPrinterClass* dialeto);

  platform::TZUZeDevice Device;
  TZUZePosPaginaCodigo PaginaDeCodigo = pc850;
  int ColunasFonteNormal = 48;
  std::uint8_t EspacoEntreLinhas = 0;  ///< 0: the printer's own.
  TZUZeECFConfigBarras ConfigBarras;
  TZUZeConfigQRCode ConfigQRCode;
  TZUZeConfigLogo ConfigLogo;
  TZUZeConfigGaveta ConfigGaveta;
  TZUZeConfigModoPagina ConfigModoPagina;
  int LinhasEntreCupons = 0;
  bool CortaPapel = true;
  TZUZePosTipoCorte TipoCorte = ctTotal;
  int LinhasBuffer = 0;        ///< Above 0: the buffer prints as soon as it holds more lines.
  bool ControlePorta = false;  ///< Opens the port for each transmission and closes it afterwards.
  bool VerificarImpressora = false;
  std::string ArqLOG;
  LogHandler OnGravarLog;
  SendHandler OnEnviarStringDevice;

  bool TraduzirTags() const { return TagProcessor.TraduzirTags; }
  void SetTraduzirTags(bool on) { TagProcessor.TraduzirTags = on; }
  bool IgnorarTags() const { return TagProcessor.IgnorarTags; }
  void SetIgnorarTags(bool on) { TagProcessor.IgnorarTags = on; }

  // State
  TZUZePosPrinterClass& PosPrinter() { return *dialect_; }
  TZUZeTagProcessor TagProcessor;
  const std::vector<std::string>& TagsNaoSuportadas() const { return dialect_->TagsNaoSuportadas; }
  TZUZePosFonte FonteStatus;
  TZUZePosTipoAlinhamento Alinhamento = alEsquerda;
  bool Inicializada = false;
  bool ModoPagina = false;
  bool Ativo() const { return active_; }
  /// The maker's library that serves a "DLL" port; null for any other.
  TZUZePosPrinterHook* Hook() const { return hook_.get(); }
  int Colunas() const;
  int ColunasFonteCondensada() const;
  int ColunasFonteExpandida() const;

  /// Lines waiting for the next print.
  const std::vector<std::string>& Buffer() const { return buffer_; }
  void AddLine(std::string linha);
  void AddLines(const std::vector<std::string>& linhas);
  /// Drops the lines from `count` on: what a failed receipt added.
  void TruncateBuffer(std::size_t count) {
    if (buffer_.size() > count) buffer_.resize(count);
  }
  void ClearBuffer() { buffer_.clear(); }

  // Lifecycle
  void Ativar();
  void Desativar();

  // Printing
  void Imprimir(const std::string& texto = {}, bool pula_linha = false, bool decodificar_tags = true,
                bool codificar_pagina = true, int copias = 1);
  void ImprimirLinha(const std::string& texto) { Imprimir(texto + "\n"); }
  /// Prints the pending buffer, then sends the bytes as they are.
  void ImprimirCmd(const std::string& bytes);
  void ImprimirTags();
  void RetornarTags(std::vector<std::string>& lista, bool inclui_ajuda) const {
    TagProcessor.RetornarTags(lista, inclui_ajuda);
  }

  void Zerar();
  void Inicializar();
  void Reset();
  void PularLinhas(int linhas = 0);
  void CortarPapel(bool parcial = false);
  void AbrirGaveta(int num_gaveta = 1);

  // Queries
  TZUZePosPrinterStatus LerStatusImpressora(int tentativas = 1);
  std::string LerInfoImpressora();
  /// With `wait_for_terminator` the answer runs up to the byte `bytes_to_read` (0: byte 00).
  std::string TxRx(const std::string& cmd, int bytes_to_read = 1, int timeout_ms = 500,
                   bool wait_for_terminator = false);
  /// As TxRx, reading at most `most` bytes: once they have all come, or else what came within the time-out. Raises
  /// only when the port fails.
  std::string TxRxUpTo(const std::string& cmd, int most, int timeout_ms = 0);
  bool PodeLerDaPorta() const;
  int TemGuilhotina();
  int TemCheque();
  int TemAutenticacao();
  int TemMICR();

  // Images and logos
  void ImprimirImagemStream(std::string_view bmp);
  void ImprimirImagemArquivo(const std::string& arquivo_bmp);
  void ImprimirImagemRasterStr(const Raster& raster);
  static bool ValidaLogoBmp(const std::string& path_logo);
  void ImprimirLogo(int kc1 = -1, int kc2 = -1, int fator_x = -1, int fator_y = -1);
  void GravarLogoStream(std::string_view bmp, int kc1 = -1, int kc2 = -1);
  void GravarLogoArquivo(const std::string& arquivo_bmp, int kc1 = -1, int kc2 = -1);
  void ApagarLogo(int kc1 = -1, int kc2 = -1);

  // Layout helpers
  int CalcularAlturaTexto(int linhas) const;
  int CalcularLinhasAltura(int altura) const;
  static int CalcularAlturaQRCodeAlfaNumM(std::string_view qrcode);
  std::string ConfigurarRegiaoModoPagina(int esquerda, int topo, int altura, int largura, int direcao) const;
  static std::string AjustarCodBarras(std::string_view codigo, const std::string& tag);

  void GravarLog(const std::string& texto, bool traduz = false, bool adiciona_tempo = true);

  // Cheques, on printers with a slip station
  using AguardarChequeHandler =
      std::function<void(const TZUZePosPrinterStatus& status, TZUZePosOperacaoCheque operacao, bool& cancelar_espera)>;
  TZUZePosCheques PosCheques;
  /// Called while a cheque is awaited: with the stage every half second, and with `agcSleep` in between.
  AguardarChequeHandler OnAguardarCheque;
  void ImprimirCheque(int cod_banco, Currency valor, DateTime data_emissao, const std::string& favorecido,
                      const std::string& cidade, const std::string& complemento, bool ler_cmc7 = false,
                      int segundos_espera = 5);
  void ImprimirTextoCheque(int x, int y, const std::string& texto, bool aguarda_cheque = true, int segundos_espera = 5);
  void EjetarCheque();
  void LerCMC7(bool aguarda_cheque = true, int segundos_espera = 5);
  /// The CMC7 band last read, from its first "=".
  std::string LeituraCheque();

  /// The part of an image block that names its picture: a path, Base64 or an art of 0 and 1.
  std::string ComandoImagemBloco(const std::string& conteudo);

 private:
  void TraduzirTag(const std::string& tag, std::string& traduzida);
  void TraduzirTagBloco(const std::string& tag, const std::string& conteudo, std::string& traduzido);
  void AtualizarEstado(const std::string& tag);
  bool NaoSuportada(const std::string& tag) const;
  void EnviarStringDevice(std::string bytes);
  void AbrirPorta();
  void FecharPorta();
  std::string CodificarPaginaDeCodigo(std::string_view texto) const;
  std::string CodificarTexto(std::string_view texto) const;
  void LerCapacidades();
  /// Sends `cmd` and reads the answer with `read`, given the time-out that applies; logs both.
  std::string Exchange(const std::string& cmd, int timeout_ms, const std::function<std::string(int timeout)>& read);
  /// Runs `work` with the port open, and leaves the printer as active as it was.
  void ComPortaAberta(const std::function<void()>& work);
  /// Raises unless the port can be read from.
  void ExigirLeituraDaPorta() const;
  void ConfigurarHook();
  bool AguardarCheque(TZUZePosOperacaoCheque operacao, int segundos_espera);
  std::string ComandoModoPaginaCheque();
  std::string ComandoTextoPosicionado(const std::string& texto, TPoint posicao, TPoint dimensao);

  TZUZePosPrinterModelo modelo_ = ppTexto;
  std::unique_ptr<TZUZePosPrinterClass> own_dialect_;
  TZUZePosPrinterClass* dialect_ = nullptr;
  std::unique_ptr<TZUZePosPrinterHook> hook_;
  std::vector<std::string> buffer_;
  bool active_ = false;
  bool cancelar_espera_cheque_ = false;
  int tem_guilhotina_ = -2, tem_cheque_ = -2, tem_autenticacao_ = -2, tem_micr_ = -2;
};

/// Control bytes as "[ESC]", "[LF]", "[27]" for logs.
std::string ReadableControlBytes(std::string_view bytes);

}  // namespace zarvo::escpos
