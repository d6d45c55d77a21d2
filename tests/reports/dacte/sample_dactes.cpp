/*
 * Builds the CT-e documents that the printing tests share, from a plain authorised one to one that
 * fills its fields to their limits. Authorised derives the key from the document and writes it
 * into the Id and the QR code, and CarryingInvoices starts from its result. WithLongestTexts
 * leaves the Id and the QR code as they were, so a test that needs them to match the new number
 * calls Authorised afterwards. The functions take their document by value, and the caller's copy
 * stays unchanged.
 */
#include "reports/dacte/sample_dactes.h"

#include "base/text.h"
#include "dfe/validation/access_key.h"

namespace zarvo::test {

using namespace cte;

namespace {

constexpr Currency kLargestAmount = 9'999'999'999'999.99_cur;
constexpr Currency kLargestQuantity = 99'999'999'999.9999_cur;

// Accented letters take two bytes in UTF-8, so 2 * length bytes hold at least `length` characters
// to cut from. The closing Z shows whether the end of a text was printed: Text(20) is "MERCADORIA
// DE EXPORZ". The length must be at least 1, since length - 1 would wrap round at 0.
std::string Text(std::size_t length) {
  std::string text;
  while (text.size() < 2 * length) text += "MERCADORIA DE EXPORTAÇÃO NÃO PERECÍVEL ";
  return Left(text, length - 1) + 'Z';
}

void Lengthen(TPostalAddress& address, std::size_t street = 255) {
  address.xLgr = Text(street);
  address.nro = address.xCpl = address.xBairro = address.xMun = Text(60);
}

// The call at the end picks the overload for addresses, with its street of 255 characters; the
// issuer's address asks for 60 instead.
void Lengthen(TParty& party, TEndereco& address) {
  party.xNome = address.xPais = Text(60);
  party.IE = party.fone = "99999999999999";
  Lengthen(address);
}

void Lengthen(TInfCarga& cargo) {
  // Replaces the whole cargo, so the quantities of the sample are gone before the five long ones
  // are set.
  cargo = {kLargestAmount, Text(60), Text(30)};
  cargo.infQ = {{uTON, "PESO BRUTO", kLargestQuantity},
                {uKG, "PESO BC", kLargestQuantity},
                {uKG, Text(20), kLargestQuantity},
                {uM3, Text(20), kLargestQuantity},
                {uMMBTU, Text(20), kLargestQuantity}};
}

void LengthenPrice(TCTe& cte) {
  cte.vPrest = {kLargestAmount, kLargestAmount, {12, {Text(15), kLargestAmount}}};
  cte.total = {kLargestAmount, kLargestAmount};
  // The situation has to name the same group that is filled on the next line.
  cte.imp.ICMS.SituTrib = cstICMSOutraUF;
  cte.imp.ICMS.ICMSOutraUF = {{}, cstICMSOutraUF, 999.99_cur, kLargestAmount, 999.99_cur, kLargestAmount};
  cte.imp.infTribFed = {kLargestAmount, kLargestAmount, kLargestAmount, kLargestAmount, kLargestAmount};
}

void LengthenContent(TInfCTeNorm& norm) {
  Lengthen(norm.infCarga);
  norm.infDoc.infOutros = {{{}, tdOutros, Text(100), Text(20)}, {{}, tdDutoviario, "", Text(20)}};
  norm.seg = {{rsTomadorServico, Text(30), Text(20), Text(20)}};
  norm.peri = {{"1263", Text(150), Text(40), Text(6), Text(20)}};
  norm.veicNovos = {{Text(17), Text(4), Text(40), Text(6), kLargestAmount, kLargestAmount}};
  norm.infGlobalizado.xObs = Text(256);
  norm.infServico = {Text(30), kLargestQuantity};
  norm.rodo.moto = {{Text(60), "52998224725"}};
  // assign drops what the sample had, so the count is exactly ten whatever document came in.
  norm.rodo.lacRodo.assign(10, {Text(20)});
  norm.aereo.xLAgEmi = Text(20);
  norm.aereo.IdT = Text(14);
  norm.aereo.tarifa.vTar = norm.aquav.vPrest = norm.aquav.vAFRMM = kLargestAmount;
  norm.aquav.xNavio = norm.aquav.prtEmb = norm.aquav.prtDest = Text(60);
  norm.aquav.balsa.assign(3, {Text(60)});
}

}  // namespace

TCTe Authorised(TCTe document) {
  TIde& ide = document.ide;
  // The key depends on state, date, series, number, code and model. Changing one of these later
  // leaves the Id and the QR code with the old key.
  const std::string key =
      GerarChaveAcesso(ide.cUF, ide.dhEmi, kCarrierCnpj, ide.serie, ide.nCT, 1, ide.cCT, ide.modelo);
  ide.tpAmb = taProducao;
  document.infCTe.Id = "CTe" + key;
  document.infCTeSupl.qrCodCTe = "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" + key + "&tpAmb=1";
  document.procCTe.cStat = 100;
  document.procCTe.xMotivo = "Autorizado o uso do CT-e";
  document.procCTe.nProt = "135260000012345";
  document.procCTe.dhRecbto = DateTime(2026, 3, 10, 14, 31, 5);
  return document;
}

TCTe CarryingInvoices(int count) {
  TCTe cte = Authorised();
  std::vector<TInfNFeCollectionItem>& invoices = cte.infCTeNorm.infDoc.infNFe;
  invoices.clear();
  // The numbers run from 1, so tests can rebuild every key with SampleAccessKey(55, number). A
  // count of 0 leaves the document without invoices.
  for (int number = 1; number <= count; ++number) invoices.emplace_back().chave = SampleAccessKey(55, number);
  return cte;
}

TCTe WithLongestTexts(TCTe document) {
  TIde& ide = document.ide;
  ide.nCT = 999'999'999;
  ide.serie = 999;
  ide.natOp = ide.xMunIni = ide.xMunFim = document.emit.xNome = Text(60);
  ide.xDetRetira = Text(160);
  Lengthen(document.emit.enderEmit, 60);
  Lengthen(document.rem, document.rem.enderReme);
  Lengthen(document.dest, document.dest.enderDest);
  Lengthen(document.exped, document.exped.enderExped);
  Lengthen(document.receb, document.receb.enderReceb);
  Lengthen(document.toma, document.toma.enderToma);
  Lengthen(ide.toma4, ide.toma4.enderToma);
  Lengthen(document.infCarga);
  LengthenPrice(document);
  LengthenContent(document.infCTeNorm);

  TCompl& remarks = document.Compl;
  remarks.xCaracAd = Text(15);
  remarks.xCaracSer = Text(30);
  remarks.fluxo = {Text(60), {{Text(15)}, {Text(15)}}, Text(60)};
  remarks.xObs = document.imp.infAdFisco = Text(2000);
  remarks.ObsCont.assign(10, {Text(20), Text(160)});
  remarks.ObsFisco.assign(10, {Text(20), Text(60)});
  // A later call to Authorised overwrites this status and its 255-character reason.
  document.procCTe.cStat = 999;
  document.procCTe.xMotivo = Text(255);
  return document;
}

}  // namespace zarvo::test
