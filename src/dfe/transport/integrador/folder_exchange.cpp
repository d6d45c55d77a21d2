#include "dfe/transport/integrador/folder_exchange.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "base/code_page.h"
#include "base/text.h"
#include "dfe/xml/text_reader.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/locale.h"

namespace zarvo::dfe {
namespace {

using namespace std::chrono_literals;
using platform::EFileError;
using platform::JoinPath;

constexpr std::chrono::seconds kLeastPatience = 25s;
constexpr std::chrono::seconds kResendAfter = 5s;

/// The other program may still hold the file; one that stays unreadable counts as empty.
std::string ReadPatiently(const std::string& path) {
  constexpr int kAttempts = 5;
  for (int attempt = 0; attempt < kAttempts && platform::FileExists(path); ++attempt) {
    try {
      return DecodeText(platform::ReadFile(path));
    } catch (const EFileError&) {
      platform::Sleep(500ms);
    }
  }
  return {};
}

bool IsAnswerTo(int number, const std::string& text) {
  const bool is_half_written = Contains(text, "<Integrador") && !Contains(text, "</Integrador>");
  TLeitor reader(text);
  return !is_half_written && !reader.rExtrai(1, "Identificador").empty() &&
         reader.rCampo<int>(tcInt, "Valor") == number;
}

/// A file that cannot be removed does no harm.
void TryRemove(const std::string& path) {
  try {
    platform::RemoveFile(path);
  } catch (const EFileError&) {  // NOLINT(bugprone-empty-catch)
  }
}

}  // namespace

void TIntegradorResposta::LerResposta(std::string_view answer) {
  TLeitor reader(answer);
  if (reader.rExtrai(1, "Integrador").empty()) return;
  if (!reader.rExtrai(2, "Identificador").empty()) Identificador = reader.rCampo<int>(tcInt, "Valor");
  if (!reader.rExtrai(2, "IntegradorResposta").empty()) {
    Codigo = reader.rCampo(tcStr, "Codigo");
    Valor = reader.rCampo(tcStr, "Valor");
  }
}

void TComandoIntegrador::Clear() {
  Resposta.clear();
  Erro.clear();
  ErroTimeout = false;
  IntegradorResposta = {};
}

std::string TComandoIntegrador::EnviaComando(int number, std::string_view name, std::string_view document) {
  Clear();
  const std::string stem = fmt::format("{}-{}", LowerCase(name), number);
  std::string request = CreateRequest(stem, document);

  const auto limit = platform::Ticks() + std::max(std::chrono::seconds(folders_.Timeout), kLeastPatience);
  auto next_check = platform::Ticks() + kResendAfter;
  std::string answer = AguardaArqResposta(number);
  while (answer.empty() && platform::Ticks() < limit) {
    if (platform::Ticks() >= next_check) {
      // The other program watches for new files, and may have missed this one.
      if (Withdraw(request, "Apagando arquivo não processado: ")) {
        request = CreateRequest(stem + FormatDateTime("-hhnnss", platform::Now()), document);
      }
      next_check = platform::Ticks() + kResendAfter;
    }
    platform::Sleep(100ms);
    answer = AguardaArqResposta(number);
  }
  Withdraw(request, "Apagando arquivo: ");

  if (answer.empty()) {
    ErroTimeout = true;
    Fail("Sem Resposta do Integrador");
  }
  Backup(fmt::format("{}-resposta-{}.xml", LowerCase(name), number), answer);
  log_("RespostaIntegrador: " + answer);
  Resposta = answer;
  IntegradorResposta.LerResposta(answer);
  return IntegradorResposta.Codigo == "EE" ? answer : PegaResposta();
}

std::string TComandoIntegrador::CreateRequest(const std::string& stem, std::string_view document) const {
  const std::string temporary = JoinPath(folders_.PastaInput, stem + ".tmp");
  std::string path = JoinPath(folders_.PastaInput, stem + ".xml");

  log_("Criando arquivo: " + temporary);
  try {
    platform::WriteFile(temporary, document);
  } catch (const EFileError&) {
    Fail("Erro ao criar o arquivo: " + temporary);
  }
  Backup(stem + ".xml", document);

  const std::string change = temporary + " para: " + path;
  log_("Renomeando arquivo: " + change);
  try {
    platform::RenameFile(temporary, path);
  } catch (const EFileError&) {
    Fail("Erro ao renomear o arquivo: " + change);
  }
  return path;
}

/// False when the other program has taken the request.
bool TComandoIntegrador::Withdraw(const std::string& path, std::string_view log_start) const {
  if (!platform::FileExists(path)) return false;
  log_(std::string(log_start) + path);
  TryRemove(path);
  return true;
}

// The answer's file is gone by now, so a copy that cannot be made must not cost the answer itself.
void TComandoIntegrador::Backup(const std::string& name, std::string_view bytes) const {
  if (folders_.PastaBackup.empty()) return;
  const std::string folder = JoinPath(folders_.PastaBackup, FormatDateTime("yyyymmdd", platform::Now()));
  try {
    platform::CreateFolders(folder);
    platform::WriteFile(JoinPath(folder, name), bytes);
  } catch (const EFileError& failure) {
    log_(failure.what());
  }
}

std::string TComandoIntegrador::AguardaArqResposta(int number) const {
  log_(fmt::format("{} - AguardaArqResposta, sessao: {}", platform::DateTimeToStr(platform::Now()), number));
  const std::vector<std::string> names = platform::ListFiles(folders_.PastaOutput, ".xml");
  platform::Sleep(50ms);
  for (const std::string& name : names) {
    const std::string path = JoinPath(folders_.PastaOutput, name);
    if (const std::string text = ReadPatiently(path); IsAnswerTo(number, text)) {
      TryRemove(path);
      return Trim(text);
    }
  }
  return {};
}

std::string TComandoIntegrador::PegaResposta() {
  TLeitor reader(Resposta);
  const auto text_of = [&](std::string_view tag) {
    return reader.rExtrai(1, tag).empty() ? std::optional<std::string>() : reader.rCampo(tcStr, tag);
  };
  const std::string result = text_of("retorno").value_or(text_of("Resposta").value_or(""));
  Erro = text_of("Erro").value_or("");
  return result.empty() && Erro.empty() ? Resposta : result;
}

void TComandoIntegrador::Fail(const std::string& message) const {
  log_("EComandoIntegradorException: " + message);
  throw EComandoIntegradorException(message);
}

}  // namespace zarvo::dfe
