/*
 * Drives the library through its C exports as a host program would, and supplies the disk, packing
 * and connection steps that a floor repeats for comparison. A host's constructor prepares the
 * folders, describes one document through the exports, issues it once and notes where the files
 * landed. From then on Issue repeats only the work to be timed. The exports keep the described
 * document between calls, since Issue passes none, so the constructor's order of calls matters.
 * Failures come out as exceptions, which keeps a broken step from being timed as a quick one.
 */
#include "host.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <curl/curl.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <tuple>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "zarvo/dfe.h"
#include "zarvo/nfe.h"

namespace zarvo::bench {
namespace {

namespace fs = std::filesystem;

/// Calls an export with the arguments left out given as zeros and null pointers, as a host leaves them.
template <typename Result, typename... Parameters, typename... Given>
Result Call(Result(ZARVO_CALL* exported)(Parameters...), Given... given) {
  // Each recursion appends one value-initialised argument, of the type of the first parameter
  // still missing, until the counts agree. With two arguments given, index 2 picks the third
  // parameter's type, and so on to the last. The given ones are converted to the parameters' types
  // only in the final call.
  if constexpr (sizeof...(Given) < sizeof...(Parameters)) {
    return Call(exported, given..., std::tuple_element_t<sizeof...(Given), std::tuple<Parameters...>>{});
  } else {
    return exported(given...);
  }
}

// The exports answer 1 for success; the reason of a failure has to be asked for separately,
// through GetUltimoErro.
void Require(ZarvoFlag result, const char* step) {
  if (result != 1) throw std::runtime_error(std::string(step) + " fails: " + FromUtf16(GetUltimoErro()));
}

void RequireSystem(bool succeeded, const char* step) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), step);
}

/// The one file below `folder` whose name ends in `suffix`.
std::string OneFile(const fs::path& folder, std::string_view suffix) {
  // Empty stands for none found yet. A second match throws, because the order in which a folder is
  // listed is unspecified and would otherwise choose the file.
  std::string found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || !entry.path().filename().string().ends_with(suffix)) continue;
    if (!found.empty())
      throw std::runtime_error("More than one file of " + std::string(suffix) + " below " + folder.string());
    found = entry.path();
  }
  if (found.empty()) throw std::runtime_error("No file of " + std::string(suffix) + " below " + folder.string());
  return found;
}

/// Makes `home` hold the published schemas of `family` in Schemas/, and none of the family's files of an earlier run.
/// It is on the disk of the build, not in a temporary folder that may live in memory and make forcing free.
void SetHome(const fs::path& home, std::string_view family) {
  // The schemas' entry is a symbolic link, and `remove` deletes the link without touching the
  // folder that it points to. It has to go first, as creating a link over an existing name fails.
  // Neither removal minds a path that is absent, as on a first run.
  fs::remove_all(home / family);
  fs::remove(home / "Schemas" / family);
  fs::create_directories(home / "Schemas");
  fs::create_directory_symlink(fs::path(Workbench::SchemaFolder(family)), home / "Schemas" / family);
}

/// The answer of a Zarvo.DFe export that must be "OK".
void RequireOK(ZarvoText answer, const char* step) {
  // Any other answer is itself the reason of the failure and goes into the exception.
  const std::string text = FromUtf16(answer);
  if (text != "OK") throw std::runtime_error(std::string(step) + " fails: " + text);
}

}  // namespace

NFeHost::NFeHost(const Workbench& bench) {
  // Zarvo.NFe works in the working folder.
  const fs::path home = fs::path(platform::ProgramFolder()) / "host";
  fs::remove_all(home);
  SetHome(home, "NFe");
  // The working folder belongs to the whole process and is not put back, so relative paths used
  // after this start from here.
  fs::current_path(home);

  const std::string cnpj = bench.taxpayer.tax_id;
  // Three hours behind UTC, the clock of Sao Paulo: 15:00 UTC is given as 12:00.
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
  // The figures of this call and the next ones agree: 10 units at 10.00 make 100.00, 18% of that
  // is 18.00 of ICMS, and the same 100.00 is both the note's total and the payment. Change one and
  // the others must follow.
  Require(Call(Produto, "P1", "SEM GTIN", "Caneta azul", "96081000", nullptr, "", "UN", "SEM GTIN", "UN", 0, 0, 0, 0, 0,
               0, "", 5102, 1, 1, 10.0, 10.0, 100.0, 10.0, 10.0),
          "Produto");
  Require(Call(ICMS, "0", "00", 0, 1, 3, 0, 0, 0.0, 100.0, 18.0, 18.0), "ICMS");
  Require(Call(PIS, 1, "07"), "PIS");
  Require(Call(COFINS, 1, "07"), "COFINS");
  Require(Call(TotalICMS, 100.0, 18.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 100.0), "TotalICMS");
  Require(Transp("", "", "", "", "", "", 9), "Transp");
  Require(Pagamento("01", nullptr, "", "", nullptr, 0, 100.0), "Pagamento");

  // The first issue creates the file whose path is then looked up, so it runs before `saved_file_`
  // is set. It also brings out a failure of the setup before anything is timed.
  Issue();
  saved_file_ = OneFile(home / "NFe", "-nfe.xml");
}

// Generates and signs again the note that the constructor described, without describing it anew,
// so the cost of filling it in is not in the timing.
void NFeHost::Issue() const {
  // A signing leaves a file that holds its very bytes as it is: the file goes first, so that every round saves.
  platform::RemoveFile(saved_file_);
  Require(Gerar(), "Gerar");
  Require(Assinar(), "Assinar");
}

std::string NFeHost::SavedBytes() const { return platform::ReadFile(saved_file_); }

namespace {

// These codes go beside city and country names spelt out in the calls below, so a change of place
// has to be made in both.
constexpr int kSaoPaulo = 3550308;
constexpr int kCuritiba = 4106902;
constexpr int kBrazil = 1058;

// A ZarvoCurrency counts ten-thousandths: Reais(1500) holds 15,000,000. Despite its name it also
// carries rates and weights below, as in Reais(12) for 12%. It takes whole amounts only.
ZarvoCurrency Reais(std::int64_t amount) { return {amount * 10'000}; }

// Describes a road carriage from Sao Paulo to Curitiba, piece by piece, in the document that
// CTe_NovoCTe has opened. Its date is fixed, unlike the NF-e's, so it does not vary between runs.
void FillCTe(const std::string& cnpj) {
  const std::string registration = "110042490114";
  RequireOK(
      CTe_Ide(35, 40718293, 6353, 1, 1, kSaoPaulo, kSaoPaulo, kCuritiba, 2, 57, "Prestacao de servico de transporte",
              "fpPago", "10/03/2026 14:30:00", "tiRetrato", "teNormal", "tcNormal", "Sao Paulo", "SP", "mdRodoviario",
              "Sao Paulo", "SP", "Curitiba", "PR", "rtNao", "inContribuinte", "tsNormal"),
      "CTe_Ide");
  RequireOK(CTe_Emit("3", cnpj.c_str(), registration.c_str(), "Transportes Sao Joao Ltda", "Exemplo Cargas",
                     "Avenida Paulista", "1000", "Sala 2", "Bela Vista", "Sao Paulo", "Brasil", "1133334444", "SP",
                     kSaoPaulo, kBrazil, 1310100),
            "CTe_Emit");
  RequireOK(CTe_Compl("", "", "Operador 7", "Entregar na doca 3"), "CTe_Compl");
  RequireOK(CTe_vPrest(Reais(1500), Reais(1500)), "CTe_vPrest");
  RequireOK(CTe_vPrestComp("Frete peso", Reais(1500)), "CTe_vPrestComp");
  // 12% of the 1500 charged is 180, and the single component above adds up to the whole 1500.
  // These amounts have to move together.
  RequireOK(CTe_Imp("", "cst00", Reais(1500), Reais(12), Reais(180), Reais(0), Reais(0), Reais(180)), "CTe_Imp");
  RequireOK(CTe_Toma03("tmRemetente"), "CTe_Toma03");
  RequireOK(CTe_Remet("34028316000103", registration.c_str(), "Industria Remetente SA", "Remetente", "Avenida Paulista",
                      "1000", "", "Bela Vista", "Sao Paulo", "SP", "Brasil", "1133334444", kSaoPaulo, 1310100, kBrazil),
            "CTe_Remet");
  RequireOK(CTe_Dest("Comercio Destinatario Ltda", "Rua das Flores", "25", "Fundos", "Centro", "Curitiba", "PR",
                     "Brasil", "11444777000161", "ISENTO", "4133334444", "", kCuritiba, kBrazil, 80020000),
            "CTe_Dest");
  RequireOK(CTe_infCarga("Pecas automotivas", "Caixas", Reais(25000)), "CTe_infCarga");
  RequireOK(CTe_infCargaInfQ("uKG", "PESO BRUTO", Reais(1250)), "CTe_infCargaInfQ");
  RequireOK(CTe_Rodo("12345678", "", "ltNao", ""), "CTe_Rodo");
  RequireOK(CTe_InfNFe("35260334028316000103550010000001231739102840", ""), "CTe_InfNFe");
}

// Describes a manifest loaded in Sao Paulo and unloaded in Rio de Janeiro, by way of MG. It
// follows MDFe_Init directly, with no call like CTe_NovoCTe in between.
void FillMDFe(const std::string& cnpj) {
  const std::string partner = "34028316000103";
  RequireOK(MDFe_Ide("taHomologacao", "teTransportadora", "58", "moRodoviario", "05/03/2026 08:30:00", "teNormal",
                     "peAplicativoContribuinte", "Zarvo 1.0", "SP", "RJ", "ttETC", 35, 1, 1, 73519264),
            "MDFe_Ide");
  RequireOK(MDFe_infMunCarrega(kSaoPaulo, "Sao Paulo"), "MDFe_infMunCarrega");
  RequireOK(MDFe_infPercurso("MG"), "MDFe_infPercurso");
  RequireOK(MDFe_Emit(cnpj.c_str(), "110042490114", "Transportes Sao Joao Ltda", "Exemplo Cargas", "Avenida das Nacoes",
                      "1500", "Galpao 2", "Centro", "Sao Paulo", "SP", "1133334444", "cargas@example.com", kSaoPaulo,
                      1001000),
            "MDFe_Emit");
  RequireOK(MDFe_rodo("12345678", ""), "MDFe_rodo");
  RequireOK(MDFe_veicTracao("CAV-01", "ABC1D23", "12345678901", "trCavaloMecanico", "tcFechada", "SP", 9000, 30000, 90),
            "MDFe_veicTracao");
  RequireOK(MDFe_condutor("Joao Motorista", "52998224725"), "MDFe_condutor");
  RequireOK(MDFe_infMunDescarga(3304557, "Rio de Janeiro"), "MDFe_infMunDescarga");
  RequireOK(MDFe_infCTe("35260311222333000181570010000000011735192640", "", ""), "MDFe_infCTe");
  RequireOK(MDFe_infSeg("rsTomadorServico", "Seguradora Exemplo", "AP-778899", partner.c_str(), "AV-1"), "MDFe_infSeg");
  RequireOK(MDFe_ProdPred("05", "Pecas automotivas", "7891234567895", "87089990", "01001000", "20010000"),
            "MDFe_ProdPred");
  // Given as raw ten-thousandths because Reais takes no fraction: 150,007,500 is 15,000.75 and
  // 12,505,000 is 1,250.5.
  RequireOK(MDFe_tot(1, 0, 0, 0, 0, "uKG", ZarvoCurrency{150'007'500}, ZarvoCurrency{12'505'000}), "MDFe_tot");
}

/// The address by which every state's table names `port` of this machine.
std::string RefusingAddress(int port) { return "https://127.0.0.1:" + std::to_string(port); }

/// A port of this machine that refuses every connection: bound, and never listened on.
int RefusingSocket(int& port) {
  // While the socket stays open no other program can take the port and start answering on it. The
  // caller owns the descriptor and has to close it.
  const int refusing = socket(AF_INET, SOCK_STREAM, 0);
  RequireSystem(refusing >= 0, "socket");
  // The port is left at zero, which asks the system for a free one; getsockname then tells which
  // it chose, in network byte order.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  RequireSystem(bind(refusing, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                    getsockname(refusing, reinterpret_cast<sockaddr*>(&address), &size) == 0,
                "bind");
  port = ntohs(address.sin_port);
  return refusing;
}

}  // namespace

// Hosts of the two families can stand side by side, as each keeps to folders of its own name. A
// second host of the same family would delete the files of the first.
TransportHost::TransportHost(const Workbench& bench, Family family) : family_(family) {
  const std::string name = family == Family::kCTe ? "CTe" : "MDFe";
  // Zarvo.DFe works beside the program, and reads its table of addresses there.
  const fs::path home = platform::ProgramFolder();
  SetHome(home, name);
  // The socket comes before the table, which needs its port number, and the table is in place
  // before the Init call.
  refusing_socket_ = RefusingSocket(refusing_port_);
  // Every mention of the bench's own server becomes the refusing port, so that Enviar ends at the
  // connection attempt and no server's time is counted.
  platform::WriteFile(
      (home / ("ZUZe" + name + "Servicos.ini")).string(),
      ReplaceAll(bench.authority.ServiceTable(name), bench.authority.ServerUrl(), RefusingAddress(refusing_port_)));

  const std::string& serial = bench.taxpayer.serial;
  if (family == Family::kCTe) {
    RequireOK(CTe_Init(serial.c_str(), "SP", nullptr, nullptr, 2), "CTe_Init");
    RequireOK(CTe_NovoCTe(), "CTe_NovoCTe");
    FillCTe(bench.taxpayer.tax_id);
  } else {
    RequireOK(MDFe_Init(serial.c_str(), "SP", nullptr, 2), "MDFe_Init");
    FillMDFe(bench.taxpayer.tax_id);
  }

  Issue();
  // The folder keeps the family's capitals while the file's suffix is in lower case: a manifest is
  // sought below MDFe/Autorizados as "-mdfe.xml".
  saved_file_ = OneFile(home / name / "Autorizados", "-" + LowerCase(name) + ".xml");
  logged_request_ = OneFile(home / name / "Docs", "-env-lot.xml");
}

// Frees the port, which another program may then take. A floor keeps only the port's number, so
// the host has to outlive the floor's runs.
TransportHost::~TransportHost() { close(refusing_socket_); }

// A round succeeds when its send is refused. Any other answer throws, so that an issue that stops
// early is not taken for a fast one.
void TransportHost::Issue() const {
  // As the NF-e host's: every round saves the document anew.
  platform::RemoveFile(saved_file_);
  // A manifest is generated by a call of its own before Enviar, and here an empty answer means
  // success, not "OK".
  if (family_ == Family::kMDFe) {
    const std::string generated = FromUtf16(MDFe_Gerar());
    if (!generated.empty()) throw std::runtime_error("MDFe_Gerar fails: " + generated);
  }
  const std::string answer = FromUtf16(family_ == Family::kCTe ? CTe_Enviar(1) : MDFe_Enviar());
  // The failure names the address that refused; one that comes sooner does not.
  if (!Contains(answer, "URL: https://127.0.0.1:")) throw std::runtime_error("Enviar fails before the send: " + answer);
}

std::string TransportHost::SavedBytes() const { return platform::ReadFile(saved_file_); }
std::string TransportHost::LoggedBytes() const { return platform::ReadFile(logged_request_); }

namespace {

/// Writes `bytes` under a temporary name beside `path`, with `force` to the disk too, and renames the file to `path`.
void WriteWhole(const std::string& path, const std::string& bytes, bool force) {
  // The temporary file lies in the same folder, and so normally on the same file system, where a
  // rename replaces the target in one step: a reader finds the old file or the whole new one.
  const std::string temporary = path + ".tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  RequireSystem(file >= 0, "open");
  // A short write counts as a failure and is not resumed, and the flush is tried only after a full
  // write. The outcome is kept in a variable so that the file is closed before anything is thrown.
  const bool written =
      write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && (!force || fsync(file) == 0);
  close(file);
  RequireSystem(written, "write");
  // Renaming after the flush means that, with `force`, the final name never stands for contents
  // still on their way to the disk.
  RequireSystem(std::rename(temporary.c_str(), path.c_str()) == 0, "rename");
}

}  // namespace

// Returns once the system has the bytes, which may reach the disk later.
void WriteCached(const std::string& path, const std::string& bytes) { WriteWhole(path, bytes, /*force=*/false); }

// Gives `bytes` compressed by gzip and then written as Base64. The stream is shared by all calls
// without a lock, so two threads must not call this at once.
std::string Packed(const std::string& bytes) {
  // One compressor, reset for each text, as setting one up costs more than packing a document.
  static z_stream stream = [] {
    z_stream opened{};
    // Adding 16 to the window bits asks zlib for a gzip wrapper in place of its own: 16 + 15 = 31,
    // with a window of 32 KB.
    constexpr int kGzipFormat = 16 + MAX_WBITS;
    constexpr int kMemoryLevel = 8;
    if (deflateInit2(&opened, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipFormat, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
      throw std::runtime_error("deflateInit2 fails");
    return opened;
  }();
  if (deflateReset(&stream) != Z_OK) throw std::runtime_error("deflateReset fails");
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  // deflateBound gives the largest size that the result can have, so one call with Z_FINISH is
  // enough, and any answer but Z_STREAM_END is a failure.
  std::string packed(deflateBound(&stream, stream.avail_in), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate fails");
  // Base64 writes 4 characters for every 3 bytes begun, and EVP_EncodeBlock adds a closing NUL.
  // For 1000 packed bytes that is 334 * 4 + 1 = 1337 characters of room, cut to 1336 once written.
  std::string text((stream.total_out + 2) / 3 * 4 + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(packed.data()), static_cast<int>(stream.total_out));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

void AttemptConnection(int port) {
  // Made at the first call and reused by the later ones. If the setup fails the handle stays null,
  // and each later call throws too.
  static CURL* const handle = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_easy_init() : nullptr;
  if (handle == nullptr) throw std::runtime_error("curl_easy_init fails");
  const std::string address = RefusingAddress(port) + "/";
  // libcurl copies the URL, so `address` need not outlive this call. It does not copy the POST
  // body, but a literal lasts as long as the program.
  curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, "");
  // Being refused is the one accepted outcome: a connection that opened, or failed in another way,
  // would not match what the host's Enviar meets.
  if (curl_easy_perform(handle) != CURLE_COULDNT_CONNECT) throw std::runtime_error("The connection is not refused");
}

void ForceToDisk(const std::string& path, const std::string& bytes) {
  // A new file, as the hosts' rounds make one.
  std::remove(path.c_str());
  WriteWhole(path, bytes, /*force=*/true);
  // Flushing the file secures its contents, but its new name is an entry of the folder, which
  // needs a flush of its own. The path must therefore include a folder: a bare file name has an
  // empty parent, which cannot be opened.
  const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  RequireSystem(folder >= 0 && fsync(folder) == 0, "flush the folder");
  close(folder);
}

}  // namespace zarvo::bench
