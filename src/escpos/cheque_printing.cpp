// The receipt printer's slip station: filling in cheques and reading their CMC7 band.
#include <array>

#include "base/amount_in_words.h"
#include "base/number_mask.h"
#include "base/run_then.h"
#include "base/text.h"
#include "escpos/ZUZePosPrinter.h"
#include "platform/clock.h"

namespace zarvo::escpos {
namespace {

// Indexed by month minus one, so month 3 takes element 2, "Março". The order must stay that of the
// calendar.
constexpr std::array<std::string_view, 12> kMeses = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                     "Maio",     "Junho",     "Julho",    "Agosto",
                                                     "Setembro", "Outubro",   "Novembro", "Dezembro"};

}  // namespace

// Replaces the whole of ConfigModoPagina before the dialect builds its command from it. The
// cheque's region and direction stay in that field after the call, so a later page-mode job has to
// set its own.
std::string TZUZePosPrinter::ComandoModoPaginaCheque() {
  ConfigModoPagina = {
      .Direcao = dirBaixoParaTopo, .EspacoEntreLinhas = 0, .Largura = 540, .Altura = 858, .Esquerda = 0, .Topo = 0};
  return dialect_->Cmd.LigaModoPagina + dialect_->ComandoConfiguraModoPagina();
}

// The layout position is subtracted from the cheque's dimension, so the dots are counted from the
// opposite edge. A difference of 100 units gives 565 dots across or 620 down. A position at or
// beyond the dimension is held to 1 unit, which gives 5 and 6 dots.
std::string TZUZePosPrinter::ComandoTextoPosicionado(const std::string& texto, TPoint posicao, TPoint dimensao) {
  // Layout units to dots, truncated: 5.65 dots a unit across and 6.2 down.
  const int x = std::max(dimensao.X - posicao.X, 1) * 565 / 100;
  const int y = std::max(dimensao.Y - posicao.Y, 1) * 62 / 10;
  // The text goes through the code page first and the tags are decoded afterwards, so the printer
  // commands that the tags yield are not themselves re-encoded.
  return dialect_->ComandoPosicionaModoPagina(x, y) + TagProcessor.DecodificarTagsFormatacao(CodificarTexto(texto)) +
         dialect_->Cmd.PuloDeLinha;
}

// Returns true only when stTOF was seen without a cancellation. The early exits return false
// without calling the handler or ejecting anything; a cancelled wait calls it with agcCancelado
// and ejects.
bool TZUZePosPrinter::AguardarCheque(TZUZePosOperacaoCheque operacao, int segundos_espera) {
  if (!PodeLerDaPorta() || TemCheque() != 1) return false;
  TZUZePosPrinterStatus status;
  dialect_->LerStatus(status);
  if (!status.contains(stAguardandoSlip)) return false;

  const auto notify = [&](TZUZePosOperacaoCheque stage) {
    if (OnAguardarCheque) OnAguardarCheque(status, stage, cancelar_espera_cheque_);
  };
  const auto start = platform::Ticks();
  // EjetarCheque leaves this flag set, so it must be cleared here or the loop would end before its
  // first round.
  cancelar_espera_cheque_ = false;
  while (!cancelar_espera_cheque_ && !status.contains(stTOF)) {
    const auto deadline = platform::Ticks() + std::chrono::milliseconds(500);
    notify(operacao);
    if (!cancelar_espera_cheque_) {
      // A cancellation made during agcSleep does not break this inner loop. It takes effect once
      // the half second is over and the status has been read again.
      while (platform::Ticks() < deadline) {
        notify(agcSleep);
        platform::Sleep(std::chrono::milliseconds(50));
      }
      status.clear();
      dialect_->LerStatus(status);
    }
    // With nobody to cancel it, the wait ends when the printer stops answering or its time is up.
    if (!OnAguardarCheque &&
        (status.contains(stErroLeitura) ||
         (segundos_espera > 0 && platform::Ticks() - start >= std::chrono::seconds(segundos_espera)))) {
      // With a handler set, neither a read error nor the time limit ends the wait. Without one, a
      // limit of 0 or less leaves only stTOF or a read error to end it. The time is checked once a
      // round, so the wait can overrun slightly.
      cancelar_espera_cheque_ = true;
    }
  }
  // Taken before the last notification, so a handler that changes the flag at agcConcluido cannot
  // alter the result.
  const bool result = !cancelar_espera_cheque_;
  if (result) {
    notify(agcConcluido);
  } else {
    notify(agcCancelado);
    EjetarCheque();
  }
  cancelar_espera_cheque_ = false;
  return result;
}

void TZUZePosPrinter::ImprimirCheque(int cod_banco, Currency valor, DateTime data_emissao,
                                     const std::string& favorecido, const std::string& cidade,
                                     const std::string& complemento, bool ler_cmc7, int segundos_espera) {
  GravarLog("ImprimirCheque( " + std::to_string(cod_banco) + ", " + FormatFloat("0.00", valor) + ", " +
            FormatDateTime("dd/mm/yyyy", data_emissao) + ", " + favorecido + ", " + cidade + ", " + complemento + ", " +
            (ler_cmc7 ? "LerCMC7" : "NaoLerCMC7") + ", " + std::to_string(segundos_espera) + " )");
  if (TemCheque() == 0) throw EPosPrinterException("Sem Impressora de Cheques");
  // Without a readable port or a confirmed MICR reader the request is dropped quietly, and the
  // cheque is printed for the caller's bank with no wait.
  ler_cmc7 = ler_cmc7 && PodeLerDaPorta() && TemMICR() == 1;

  // ImprimirCmd prints pending lines first, so the buffer is emptied to keep receipt text off the
  // cheque. Those lines are lost.
  buffer_.clear();
  ImprimirCmd(dialect_->ComandoCarregaCheque(ler_cmc7, segundos_espera));
  if (ler_cmc7) {
    // A failed wait ends the job without an exception and with no field printed.
    if (!AguardarCheque(agcImpressao, segundos_espera)) return;
    try {
      // Only a bank that the band really names replaces the caller's: an empty reading keeps it.
      const std::optional<int> banco = CMC7Bank(LeituraCheque());
      if (banco && *banco > 0 && *banco != cod_banco) {
        GravarLog("   Usando CodBanco " + std::to_string(*banco) + ", lido do CMC7");
        cod_banco = *banco;
      }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): an unreadable band keeps the caller's bank
    }
  }

  // The search may answer with another bank's layout, which is why the code is compared below;
  // only null stops the job.
  const TZUZePosCheque* layout = PosCheques.FindPosCheque(cod_banco, true);
  if (layout == nullptr) throw EPosPrinterException("Erro ao ler coordenadas do Banco: " + std::to_string(cod_banco));
  if (layout->CodBanco != cod_banco) {
    GravarLog("   Banco " + std::to_string(cod_banco) +
              " nao encontrado, usando Banco: " + std::to_string(layout->CodBanco));
  }

  const DateTime::Parts date = data_emissao.Split();
  const TPoint dimensao = PosCheques.Dimensao;
  // Everything from entering page mode to the final page feed is gathered into one command. The
  // fields are placed first and ImprimePagina follows them, before page mode is switched off.
  std::string command = ComandoModoPaginaCheque();
  command += ComandoTextoPosicionado("#" + FormatFloat(",0.00", valor) + "#", layout->Valor, dimensao);
  command += ComandoTextoPosicionado("#" + AmountInWords(valor) + "#", layout->Extenso, dimensao);
  command += ComandoTextoPosicionado(favorecido, layout->Favorecido, dimensao);
  command += ComandoTextoPosicionado(cidade, layout->Cidade, dimensao);
  command += ComandoTextoPosicionado(IntToStrZero(date.day, 2), layout->Dia, dimensao);
  command +=
      ComandoTextoPosicionado(std::string(kMeses[static_cast<std::size_t>(date.month - 1)]), layout->Mes, dimensao);
  command += ComandoTextoPosicionado(std::to_string(date.year), layout->Ano, dimensao);
  command += ComandoTextoPosicionado(complemento, layout->Complemento, dimensao);
  command += dialect_->Cmd.ImprimePagina + dialect_->Cmd.DesligaModoPagina + dialect_->Cmd.PuloDePagina;
  ImprimirCmd(command);
}

// Takes x and y in the same layout units as the bank layouts. If the port cannot be read, the text
// is sent without waiting for the cheque, even when a wait was asked for.
void TZUZePosPrinter::ImprimirTextoCheque(int x, int y, const std::string& texto, bool aguarda_cheque,
                                          int segundos_espera) {
  GravarLog("ImprimirTextoCheque( " + std::to_string(x) + ", " + std::to_string(y) + ", " + texto + " )");
  if (TemCheque() == 0) throw EPosPrinterException("Sem Impressora de Cheques");
  aguarda_cheque = aguarda_cheque && PodeLerDaPorta();
  buffer_.clear();
  ImprimirCmd(dialect_->ComandoCarregaCheque(false, segundos_espera));
  if (aguarda_cheque && !AguardarCheque(agcImpressao, segundos_espera)) return;
  ImprimirCmd(ComandoModoPaginaCheque() + ComandoTextoPosicionado(texto, {x, y}, PosCheques.Dimensao) +
              dialect_->Cmd.ImprimePagina + dialect_->Cmd.DesligaModoPagina + dialect_->Cmd.PuloDePagina);
}

void TZUZePosPrinter::EjetarCheque() {
  GravarLog("EjetarCheque");
  ImprimirCmd(dialect_->ComandoEjetarCheque());
  // Lets a handler end a running wait by calling this method, since AguardarCheque tests the same
  // flag.
  cancelar_espera_cheque_ = true;
}

void TZUZePosPrinter::LerCMC7(bool aguarda_cheque, int segundos_espera) {
  GravarLog("LerCMC7");
  ExigirLeituraDaPorta();
  if (TemMICR() == 0) throw EPosPrinterException("Sem leitor MICR");
  ImprimirCmd(dialect_->ComandoLerCMC7(0));
  // The result of the wait is not passed on; the band itself is fetched separately through
  // LeituraCheque.
  if (aguarda_cheque) AguardarCheque(agcLerCMC7, segundos_espera);
}

std::string TZUZePosPrinter::LeituraCheque() {
  GravarLog("GetLeituraCheque");
  return dialect_->LeituraCheque();
}

}  // namespace zarvo::escpos
