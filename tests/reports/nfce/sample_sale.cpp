/*
 * Turns the general sample note into a fixed, authorised sale whose values the receipt tests quote
 * word for word. Items, totals and texts depend on each other, so a change to one needs the
 * others, and the expected texts, changed too.
 */
#include "reports/nfce/sample_sale.h"

#include "nfe/sample_notes.h"

namespace zarvo::test {

using namespace nfe;

TNFe AuthorisedSale() {
  TNFe note = FullNFCe();
  // File names use the key without this prefix.
  note.infNFe.ID = std::string("NFe") + kSaleKey;
  note.Ide.tpAmb = taProducao;
  note.Emit.xNome = "Comércio Exemplo Ltda";
  note.Emit.xFant = "Mercearia São João";
  note.Emit.EnderEmit.xMun = "São Paulo";
  note.Emit.EnderEmit.fone = "1133334444";
  // Replaces the whole item list. The products sum to 13.5 + 49.8 + 41.5 = 104.8, which is vProd
  // below; less the discount of 4.8, that leaves vNF at 100.
  note.Det = {{{.cProd = "1042",
                .nItem = 1,
                .xProd = "Pão francês",
                .uCom = "KG",
                .qCom = 0.75_cur,
                .vUnCom = 18,
                .vProd = 13.5_cur}},
              {{.cProd = "2210",
                .nItem = 2,
                .xProd = "Café torrado e moído tradicional, pacote de 500 g",
                .uCom = "UN",
                .qCom = 2,
                .vUnCom = 24.9,
                .vProd = 49.8_cur,
                .vDesc = 4.8_cur}},
              {{.cProd = "3007",
                .nItem = 3,
                .xProd = "Queijo minas padrão",
                .uCom = "UN",
                .qCom = 1,
                .vUnCom = 41.5,
                .vProd = 41.5_cur}}};
  note.Total.ICMSTot = {.vProd = 104.8_cur, .vDesc = 4.8_cur, .vNF = 100, .vTotTrib = 17.35_cur};
  // The bar marks a line break.
  note.InfAdic.infCpl = "Obrigado pela preferência!|Volte sempre";
  note.infNFeSupl = {std::string("https://www.nfce.fazenda.sp.gov.br/qrcode?p=") + kSaleKey +
                         "|2|1|1|3F9A1C07B2D845E6A0B1C2D3E4F5061728394A5B",
                     "https://www.nfce.fazenda.sp.gov.br/consulta"};
  note.procNFe.nProt = "135260000012345";
  note.procNFe.dhRecbto = DateTime(2026, 3, 10, 14, 30, 2);
  note.procNFe.cStat = 100;
  return note;
}

}  // namespace zarvo::test
