// The people and places of a note.
#include "base/text.h"
#include "dfe/codes/states.h"
#include "dfe/validation/document_number.h"
#include "nfe/ini/sections.h"

namespace zarvo::nfe {
namespace {

constexpr ini::Names kPartyNumber = ini::Names("CNPJ", "CNPJCPF", "CPF").WrittenAs("CNPJCPF");
/// Places and downloaders try the same names in another order.
constexpr ini::Names kOtherNumber = ini::Names("CNPJ", "CPF", "CNPJCPF").WrittenAs("CNPJCPF");

/// Reading leaves the member alone unless one of the two names has a value.
void BindWhenGiven(ini::Binder& x, std::string_view tag, std::string_view alias, std::string& member) {
  if (x.ReadWhen(!x.Text(tag).empty() || !x.Text(alias).empty())) x.Key({tag, alias}, member);
}

void BindAddressEnd(ini::Binder& x, TEndereco& address) {
  x.Key("UF", address.UF);
  ini::BindDigits(x, "CEP", address.CEP);
  x.Key({"cPais", "PaisCod"}, address.cPais, kBrazil);
  x.Key({"xPais", "Pais"}, address.xPais, "BRASIL");
  x.Key("Fone", address.fone);
}

void BindAddress(ini::Binder& x, TEndereco& address) {
  x.Key({"xLgr", "Logradouro"}, address.xLgr);
  BindWhenGiven(x, "nro", "Numero", address.nro);
  BindWhenGiven(x, "xCpl", "Complemento", address.xCpl);
  x.Key({"xBairro", "Bairro"}, address.xBairro);
  x.Key({"cMun", "CidadeCod"}, address.cMun);
  x.Key({"xMun", "Cidade"}, address.xMun);
  BindAddressEnd(x, address);
}

void BindIssuer(ini::Binder& x, TEmit& emit, TIde& ide) {
  const auto section = x.Section({"Emitente", "emit"});
  x.Key(kPartyNumber, emit.CNPJCPF);
  x.Key({"xNome", "Razao"}, emit.xNome);
  x.Key({"xFant", "Fantasia"}, emit.xFant);
  x.Key("IE", emit.IE);
  x.Key("IEST", emit.IEST);
  x.Key("IM", emit.IM);
  x.Key("CNAE", emit.CNAE);
  x.Key("CRT", emit.CRT, StrToCRT, "3");
  BindAddress(x, emit.EnderEmit);
  if (x.Reading()) {
    x.Key("cUF", ide.cUF, UFparaCodigoUF(emit.EnderEmit.UF));
    if (ide.cMunFG == 0) x.Key({"cMunFG", "CidadeCod"}, ide.cMunFG, emit.EnderEmit.cMun);
  }
}

void BindTaxOffice(ini::Binder& x, TAvulsa& avulsa) {
  const auto section = x.Section("Avulsa", !avulsa.CNPJ.empty(), ini::NotEmpty("CNPJ"));
  if (!section) return;
  x.Key("CNPJ", avulsa.CNPJ);
  x.Key("xOrgao", avulsa.xOrgao);
  x.Key("matr", avulsa.matr);
  x.Key("xAgente", avulsa.xAgente);
  x.Key("fone", avulsa.fone);
  x.Key("UF", avulsa.UF);
  x.Key("nDAR", avulsa.nDAR);
  x.Date("dEmi", avulsa.dEmi);
  x.Key("vDAR", avulsa.vDAR);
  x.Key("repEmi", avulsa.repEmi);
  x.Date("dPag", avulsa.dPag);
}

void BindRecipient(ini::Binder& x, TDest& dest) {
  const auto section = x.Section({"Destinatario", "dest"});
  if (x.When(!dest.idEstrangeiro.empty())) x.Key("idEstrangeiro", dest.idEstrangeiro);
  x.Key(kPartyNumber, dest.CNPJCPF);
  x.Key({"xNome", "NomeRazao"}, dest.xNome);
  // The consumer whom an NFC-e does not name is no contributor.
  x.Key("indIEDest", dest.indIEDest, StrToindIEDest, AnyFilled(dest.CNPJCPF, dest.idEstrangeiro) ? "1" : "9");
  x.Key("IE", dest.IE);
  x.Key("ISUF", dest.ISUF);
  x.Key("IM", dest.IM);
  x.Key("Email", dest.Email);
  BindAddress(x, dest.EnderDest);
}

void BindPlace(ini::Binder& x, std::string_view name, TLocal& place) {
  const auto section = x.Section(name, !place.CNPJCPF.empty() || !place.xLgr.empty(), ini::NotEmpty("xLgr"));
  if (!section) return;
  x.Key(kOtherNumber, place.CNPJCPF);
  x.Key("xNome", place.xNome);
  x.Key("xLgr", place.xLgr);
  x.Key("nro", place.nro);
  x.Key("xCpl", place.xCpl);
  x.Key("xBairro", place.xBairro);
  x.Key("cMun", place.cMun);
  x.Key("xMun", place.xMun);
  BindAddressEnd(x, place);
  x.Key("Email", place.Email);
  x.Key("IE", place.IE);
}

/// The writer numbers downloaders with two digits; the reader first tries three. The list ends at a number without
/// digits, which a CNPJ with letters has too.
std::string ReadDownloader(ini::Binder& x, int number) {
  for (const std::size_t width : {3, 2}) {
    const auto section = x.Entry("autXML", number, width);
    if (const std::string text = x.Text(kOtherNumber); !OnlyNumber(text).empty()) return CNPJCPFCharacters(text);
  }
  return {};
}

}  // namespace

void BindParties(ini::Binder& x, TNFe& note) {
  BindIssuer(x, note.Emit, note.Ide);
  BindTaxOffice(x, note.Avulsa);
  BindRecipient(x, note.Dest);
  BindPlace(x, "Retirada", note.Retirada);
  BindPlace(x, "Entrega", note.Entrega);
}

void BindDownloaders(ini::Binder& x, std::vector<TautXMLCollectionItem>& downloaders) {
  if (x.Writing()) {
    for (auto& downloader : x.List("autXML", downloaders, ini::HasDigit(kOtherNumber), {.width = 2})) {
      x.Key(kOtherNumber, downloader.CNPJCPF);
    }
    return;
  }
  for (int number = 1;; ++number) {
    const std::string downloader = ReadDownloader(x, number);
    if (downloader.empty()) return;
    downloaders.push_back({downloader});
  }
}

}  // namespace zarvo::nfe
