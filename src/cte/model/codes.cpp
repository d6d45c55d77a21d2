/*
 * Makes two kinds of text for printed forms. A tax situation is looked up in a table of labels,
 * and a document number is padded with zeros and cut into three groups of three.
 */
#include "cte/model/codes.h"

#include "base/text.h"

namespace zarvo::cte {
namespace {

// Used only from situation to label. The leading code could not lead back to the situation,
// because several labels share one: cst90, cstICMSOutraUF, cstICMSSN and cstPart90 all begin with
// 90. Each label repeats its code by hand, so the two must be kept in step.
constexpr auto kSituationText = Codes<TCSTIcms>(
    "TCSTIcms", {{cstVazio, "VAZIO"},
                 {cst00, "00 - TRIBUTAÇÃO NORMAL DO ICMS"},
                 {cst10, "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
                 {cst20, "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS"},
                 {cst30, "30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
                 {cst40, "40 - ICMS ISENÇÃO"},
                 {cst41, "41 - ICMS NÃO TRIBUTADO"},
                 {cst45, "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO"},
                 {cst50, "50 - ICMS SUSPENSÃO"},
                 {cst51, "51 - ICMS DIFERIDO"},
                 {cst60, "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"},
                 {cst70, "70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
                 {cst80, "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST"},
                 {cst81, "81 - ICMS DEVIDO À OUTRA UF"},
                 {cst90, "90 - ICMS OUTROS"},
                 {cstICMSOutraUF, "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE"},
                 {cstICMSSN, "90 - SIMPLES NACIONAL"},
                 {cstPart10, "10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA"},
                 {cstPart90, "90 - OUTROS - PARTILHA"},
                 {cstRep41, "41 - NÃO TRIBUTADO - REPASSE"},
                 {cstRep60, "60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE"},
                 {cst02, "02 - Tributação monofásica própria sobre combustíveis"},
                 {cst15, "15 - Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis"},
                 {cst53, "53 - Tributação monofásica sobre combustíveis com recolhimento diferido"},
                 {cst61, "61 - Tributação monofásica sobre combustíveis cobrada anteriormente"}});

}  // namespace

std::string CSTICMSToStrTagPosText(TCSTIcms situation) { return ToCode(kSituationText)(situation); }

std::string FormatarNumeroDocumentoFiscal(std::string_view number) {
  // Trimming comes first so that blanks do not take up places: " 123 " becomes "000000123" and
  // then "000.000.123". An empty number gives "000.000.000". The padding also guarantees the nine
  // characters that the three Mid calls cut up.
  const std::string digits = PadLeft(Trim(number), 9, '0');
  return Mid(digits, 0, 3) + '.' + Mid(digits, 3, 3) + '.' + Mid(digits, 6, 3);
}

}  // namespace zarvo::cte
