#include "host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "base/code_page.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "zarvo/nfe.h"

namespace zarvo::bench {
namespace {

namespace fs = std::filesystem;

/// Calls an export with the arguments left out given as zeros and null pointers, as a host leaves them.
template <typename Result, typename... Parameters, typename... Given>
Result Call(Result(ZARVO_CALL* exported)(Parameters...), Given... given) {
  if constexpr (sizeof...(Given) < sizeof...(Parameters)) {
    return Call(exported, given..., std::tuple_element_t<sizeof...(Given), std::tuple<Parameters...>>{});
  } else {
    return exported(given...);
  }
}

void Require(ZarvoFlag result, const char* step) {
  if (result != 1) throw std::runtime_error(std::string(step) + " fails: " + FromUtf16(GetUltimoErro()));
}

void RequireSystem(bool succeeded, const char* step) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), step);
}

/// The one signed note below `folder`.
std::string NoteFile(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().ends_with("-nfe.xml")) return entry.path();
  }
  throw std::runtime_error("Assinar saves no note below " + folder.string());
}

}  // namespace

NFeHost::NFeHost(const Workbench& bench) {
  // On the disk of the build, not in a temporary folder that may live in memory and make forcing free.
  const fs::path home = fs::path(platform::ProgramFolder()) / "host";
  fs::remove_all(home);
  fs::create_directories(home / "Schemas");
  fs::create_directory_symlink(fs::path(Workbench::SchemaFolder("NFe")), home / "Schemas" / "NFe");
  fs::current_path(home);

  const std::string cnpj = bench.taxpayer.tax_id;
  const std::string now = platform::DateTimeToStr(platform::UtcNow().PlusSeconds(-3 * 3600));
  Require(Inicializar(bench.taxpayer.serial.c_str(), "SP", nullptr, 2, 2, "1", "A1B2C3D4E5F6071829304A5B6C7D8E9F", 0),
          "Inicializar");
  Require(Identificador(35, 48291375, 0, 55, 1, 1, 1, 1, 1, 1, 0, 2, 1, 0, 1, 0, 0, "Venda de mercadoria", now.c_str(),
                        now.c_str(), "3550308", 0, "Loja 1.0", now.c_str(), ""),
          "Identificador");
  Require(Emitente(cnpj.c_str(), "EMPRESA DE TESTE LTDA", "Teste", "Rua das Flores", "100", "", "Centro", "3550308",
                   "Sao Paulo", "SP", "01001000", "1058", "BRASIL", "1133334444", "110042490114", "", nullptr, nullptr,
                   "3"),
          "Emitente");
  Require(Destinatario("11444777000161", "", "Cliente Exemplo SA", "Avenida Paulista", "1000", "", "Bela Vista",
                       "Sao Paulo", "SP", "BRASIL", "", "9", "", "", "", "", 3550308, 1310100, 1058),
          "Destinatario");
  Require(Call(Produto, "P1", "SEM GTIN", "Caneta azul", "96081000", nullptr, "", "UN", "SEM GTIN", "UN", 0, 0, 0, 0, 0,
               0, "", 5102, 1, 1, 10.0, 10.0, 100.0, 10.0, 10.0),
          "Produto");
  Require(Call(ICMS, "0", "00", 0, 1, 3, 0, 0, 0.0, 100.0, 18.0, 18.0), "ICMS");
  Require(Call(PIS, 1, "07"), "PIS");
  Require(Call(COFINS, 1, "07"), "COFINS");
  Require(Call(TotalICMS, 100.0, 18.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 100.0), "TotalICMS");
  Require(Transp("", "", "", "", "", "", 9), "Transp");
  Require(Pagamento("01", nullptr, "", "", nullptr, 0, 100.0), "Pagamento");

  Issue();
  saved_file_ = NoteFile(home / "NFe");
}

void NFeHost::Issue() const {
  Require(Gerar(), "Gerar");
  Require(Assinar(), "Assinar");
}

std::string NFeHost::SavedBytes() const { return platform::ReadFile(saved_file_); }

void ForceToDisk(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  RequireSystem(file >= 0, "open");
  const bool written =
      write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(file) == 0;
  close(file);
  RequireSystem(written, "write");
  RequireSystem(std::rename(temporary.c_str(), path.c_str()) == 0, "rename");
  const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  RequireSystem(folder >= 0 && fsync(folder) == 0, "flush the folder");
  close(folder);
}

}  // namespace zarvo::bench
