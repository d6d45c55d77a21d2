// The current note on paper, as a PDF, and as a consultation address.
#include <memory>

#include <fmt/core.h>

#include "base/number_mask.h"
#include "dfe/validation/time_zone.h"
#include "nfe_api/library.h"
#include "platform/locale.h"
#include "reports/nfce/ZUZeNFeDANFCeFortes.h"

namespace zarvo::nfe_api {
namespace {

/// A new one each time, so that no call inherits another's folder.
TZUZeDFeDANFeReport& AttachReceiptForm(Library& library) {
  library.receipt_form = std::make_unique<reports::TZUZeNFeDANFCeFortes>();
  library.Component().SetDANFE(library.receipt_form.get());
  return *library.receipt_form;
}

/// Only Mato Grosso and Amazonas have one here.
std::string ConsultationPage(TZUZeNFe& component) {
  const TWebServicesConf& services = component.Configuracoes.WebServices;
  if (!OneOf(services.UF(), "MT", "AM")) return {};
  const std::string page = component.LerURLDeParams("NFCe", services.UF(), services.Ambiente, "URL-QRCode", {1, 0});
  return page.substr(0, page.find('?')) + '?';
}

// The names are exact; another raises, naming it.
constexpr auto kModeloNames =
    Codes<escpos::TZUZePosPrinterModelo>("TZUZePosPrinterModelo", {{escpos::ppTexto, "ppTexto"},
                                                                   {escpos::ppEscPosEpson, "ppEscPosEpson"},
                                                                   {escpos::ppEscBematech, "ppEscBematech"},
                                                                   {escpos::ppEscDaruma, "ppEscDaruma"},
                                                                   {escpos::ppEscVox, "ppEscElgin"},
                                                                   {escpos::ppEscDiebold, "ppEscDiebold"}});
constexpr auto kModelos = Strict(kModeloNames);

constexpr auto kPaginaNames = Codes<escpos::TZUZePosPaginaCodigo>("TZUZePosPaginaCodigo", {{escpos::pcNone, "pcNone"},
                                                                                           {escpos::pc437, "pc437"},
                                                                                           {escpos::pc850, "pc850"},
                                                                                           {escpos::pc852, "pc852"},
                                                                                           {escpos::pc860, "pc860"},
                                                                                           {escpos::pcUTF8, "pcUTF8"},
                                                                                           {escpos::pc1252, "pc1252"}});
constexpr auto kPaginasCodigo = Strict(kPaginaNames);

std::string RegionalAmount(Currency value) {
  return FormatFloat(",0.00;-,0.00", value, platform::CurrentRegionalFormat().numbers);
}

}  // namespace
}  // namespace zarvo::nfe_api

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

const void* ZARVO_CALL ImprimirDANFE(int32_t /*ignored1*/) {
  return PrintExport([] {
    NotaFiscal& note = TheLibrary().Note();
    AttachReceiptForm(TheLibrary());
    note.Imprimir();
  });
}

const void* ZARVO_CALL SalvarDANFE(const char* pasta) {
  return PrintExport([&] {
    NotaFiscal& note = TheLibrary().Note();
    AttachReceiptForm(TheLibrary()).SetPathPDF(Text(pasta));
    note.ImprimirPDF();
  });
}

const void* ZARVO_CALL ImprimirNFCeESCPOS(const char* modelo, const char* porta, const char* velocidade,
                                          const char* paginaCodigo) {
  return PrintExport(
      [&] {
        Library& library = TheLibrary();
        NotaFiscal& note = library.Note();
        if (!library.pos_printer) library.pos_printer = std::make_unique<escpos::TZUZePosPrinter>();
        escpos::TZUZePosPrinter& printer = *library.pos_printer;

        const escpos::TZUZePosPrinterModelo model = kModelos(Text(modelo));
        if (model != printer.Modelo()) printer.SetModelo(model);
        const std::string port = Text(porta);
        if (port != printer.Porta()) printer.SetPorta(port);
        printer.Device.Serial.Baud = StrToInt(Text(velocidade));
        if (const std::string page = Text(paginaCodigo); !page.empty()) {
          printer.PaginaDeCodigo = kPaginasCodigo(page);
        }

        if (!library.pos_receipt) library.pos_receipt = std::make_unique<escpos::TZUZeNFeDANFeESCPOS>();
        escpos::TZUZeNFeDANFeESCPOS& receipt = *library.pos_receipt;
        receipt.SetZUZeNFe(&library.Component());
        library.Component().SetDANFE(&receipt);
        receipt.PosPrinter = &printer;
        note.Imprimir();
        printer.Desativar();
      },
      "ER|");
}

ZarvoText ZARVO_CALL GetURL(const char* cIdToken) {
  return TextExport([&] {
    NotaFiscal& current = TheLibrary().Note();
    current.KeepOnlyItsOwnProtocol();
    const TNFe& note = current.NFe;
    TZUZeNFe& component = TheLibrary().Component();
    const std::string issued = DateTimeTodhUTC(note.Ide.dEmi, GetUTC(note.Emit.EnderEmit.UF, note.Ide.dEmi));
    return fmt::format("{}chNFe={}&nVersao=100&tpAmb={}{}&dhEmi={}&vNF={}&vICMS={}&digVal={}&cIdToken={}",
                       ConsultationPage(component), note.procNFe.chDFe,
                       component.Configuracoes.WebServices.AmbienteCodigo(),
                       note.Dest.CNPJCPF.empty() ? "" : "&cDest=" + note.Dest.CNPJCPF, ToHex(issued),
                       RegionalAmount(note.Total.ICMSTot.vNF), RegionalAmount(note.Total.ICMSTot.vICMS),
                       ToHex(note.procNFe.digVal), Text(cIdToken));
  });
}

}  // extern "C"
