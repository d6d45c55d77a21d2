// `imposto`: which taxes an item carries, and the smaller ones among them.
#include <string>

#include "dfe/validation/ZUZeDFeUtil.h"
#include "nfe/xml/groups.h"

namespace zarvo::nfe {
namespace {

// Serves the base of IPI and that of II alike, so a change of this text shows up in both groups.
constexpr std::string_view kBase = "Valor da BC do ICMS";

// Splits the codes between the two subgroups of BindIPI: these four go under IPITrib, any other
// code under IPINT.
bool IsTaxed(TdfeCstIpi cst) { return OneOf(cst, ipi00, ipi49, ipi50, ipi99); }

// Decides on writing whether the item gets an IPI group; notes other than model 55 get none. A
// taxed code is enough once something is filled in, while an untaxed one also needs the option:
// ipi00 with vBC 100 is written, ipi53 only with GerarTagIPIparaNaoTributado set.
bool HasIPI(const NoteBinder& x, const TIPI& ipi) {
  // ipi00 is itself a taxed code, so without this test an IPI that nobody filled in would be
  // written as a group of zeros. Filling only clEnq, CNPJProd, cSelo or qSelo does not count as
  // touching it.
  const bool untouched = ipi.CST == ipi00 && ipi.cEnq.empty() && ipi.vBC == 0 && ipi.pIPI == 0 && ipi.qUnid == 0 &&
                         ipi.vUnid == 0 && ipi.vIPI == 0;
  return x.IsNFe() && !untouched && (IsTaxed(ipi.CST) || x.Options().GerarTagIPIparaNaoTributado);
}

// Both subgroups carry the code, so on reading whichever of them is there replaces the default
// that BindIPI has set.
void BindIPISituation(NoteBinder& x, TIPI& ipi) {
  x.Field("O09", "CST", ipi.CST, StrToCSTIPI, {2, 2}, kRequired, "Código da situação tributária");
}

// The tax is worked out either from a base and a rate or from a quantity and a value per unit, and
// one pair is written. With qUnid 10, vUnid 0.5 and vBC 100 there is an alert and the quantity
// wins: qUnid and vUnid are written, vBC and pIPI are not. With all four at zero, the base and
// rate pair is taken. On reading, When lets both pairs through, as by_quantity is computed before
// the fields have values.
void BindIPITrib(NoteBinder& x, TIPI& ipi) {
  const bool by_quantity = ipi.qUnid + ipi.vUnid > 0;
  if (by_quantity && ipi.vBC + ipi.pIPI > 0) {
    x.Alert("O07", "IPITrib", "IPI Tributável",
            "As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e <vUnid>");
  }
  BindIPISituation(x, ipi);
  if (x.When(by_quantity)) {
    x.Field("O11", "qUnid", ipi.qUnid, tcDe4, {1, 16}, kRequired,
            "Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)");
    x.Field("O12", "vUnid", ipi.vUnid, tcDe4, {1, 15}, kRequired, "Valor por Unidade Tributável");
  }
  if (x.When(!by_quantity)) {
    x.Amount("O10", "vBC", ipi.vBC, kRequired, kBase);
    x.Rate("O13", "pIPI", ipi.pIPI, kRequired, "Alíquota do IPI");
  }
  x.Amount("O14", "vIPI", ipi.vIPI, kRequired, "Valor do Imposto sobre Produtos Industrializados");
}

// Binds the fields common to both kinds of IPI and then the subgroup that fits the code. The
// defaults for CST and cEnq come after HasIPI has looked at the same fields; set earlier, cEnq
// would make an untouched IPI look filled in.
void BindIPI(NoteBinder& x, TIPI& ipi) {
  const auto group = x.Group("IPI", HasIPI(x, ipi));
  if (!group) return;
  // The default depends on tpNF, so Ide has to be read before the items. On writing, the default
  // for cEnq goes into the item itself and stays there afterwards.
  if (x.Reading()) {
    ipi.CST = x.Ide().tpNF == tnEntrada ? ipi53 : ipi03;  // Not taxed, unless a subgroup says otherwise.
  } else if (ipi.cEnq.empty()) {
    ipi.cEnq = "999";
  }

  // Written below layout 4.00 only, but read from any layout.
  if (x.When(x.Below(kLayout400))) {
    x.Field("O02", "clEnq", ipi.clEnq, tcStr, {1, 5}, kOptional,
            "Classe de enquadramento do IPI para Cigarros e Bebidas");
  }
  x.Field("O03", "CNPJProd", ipi.CNPJProd, tcStr, {14, 14}, kOptional,
          "CNPJ do produtor da mercadoria, quando diferente do emitente");
  x.Field("O04", "cSelo", ipi.cSelo, tcStr, {1, 60}, kOptional, "Código do selo");
  x.Field("O05", "qSelo", ipi.qSelo, tcInt, {1, 12}, kOptional, "Quantidade de selo de controle");
  x.Field("O06", "cEnq", ipi.cEnq, tcStr, {3, 3}, kRequired, "Código de Enquadramento Legal do IPI");
  // On writing the two conditions are opposites, so exactly one subgroup comes out. On reading it
  // is the element found that counts: the default code is an untaxed one, and IPITrib must still
  // be read.
  if (const auto taxed = x.Group("IPITrib", IsTaxed(ipi.CST))) BindIPITrib(x, ipi);
  if (const auto untaxed = x.Group("IPINT", !IsTaxed(ipi.CST))) BindIPISituation(x, ipi);
}

// A CFOP that starts with 3 brings the group even when its values are all zero: "3102" with four
// zeros is written, "5102" needs at least one positive value.
void BindII(NoteBinder& x, TII& duty, const TProd& prod) {
  const bool imported = prod.CFOP.starts_with('3');
  const auto group = x.Group("II", imported || AnyPositive(duty.vBc, duty.vDespAdu, duty.vII, duty.vIOF));
  if (!group) return;
  x.Amount("P02", "vBC", duty.vBc, kRequired, kBase);
  x.Amount("P03", "vDespAdu", duty.vDespAdu, kRequired, "Valor das despesas aduaneiras");
  x.Amount("P04", "vII", duty.vII, kRequired, "Valor do Imposto de Importação");
  x.Amount("P05", "vIOF", duty.vIOF, kRequired, "Valor do Imposto sobre operações Financeiras");
}

/// The item of the service list: "14.01" from layout 3.10, "1401" below.
void BindServiceItem(NoteBinder& x, std::string& item) {
  // Below layout 3.10 the whole text is the number: "1401" gives 1401, and "701" fits the smaller
  // size of 3. Text that is no number becomes 0. The list is consulted only for a filled item and
  // with ValidarListaServicos on.
  const bool dotted = x.From(kLayout310);
  const int number = StrToIntDef(dotted ? Left(item, 2) + Mid(item, 3, 2) : item, 0);
  x.Field("U06", "cListServ", item, tcStr, dotted ? FieldSize{5, 5} : FieldSize{3, 4}, kRequired,
          "Lista Prestação de Serviços")
      .Check(!x.Options().ValidarListaServicos || item.empty() || ValidarItemListaServico(number));
}

void BindServiceDetails(NoteBinder& x, TISSQN& iss) {
  x.Amount("U07", "vDeducao", iss.vDeducao, kOptional, "Valor da Dedução");
  x.Amount("U08", "vOutro", iss.vOutro, kOptional, "Valor Outras Deduções");
  x.Amount("U09", "vDescIncond", iss.vDescIncond, kOptional, "Valor Desconto Incondicionado");
  x.Amount("U10", "vDescCond", iss.vDescCond, kOptional, "Valor Desconto Condicionado");
  x.Amount("U12", "vISSRet", iss.vISSRet, kOptional, "Valor Retenção ISS");
  x.Field("U13", "indISS", iss.indISS, StrToindISS, {1, 1}, kRequired, "Indicador da Exigibilidade do ISS");
  x.Field("U14", "cServico", iss.cServico, tcStr, {1, 20}, kOptional, "Código do Serviço");
  x.Field("U15", "cMun", iss.cMun, tcInt, {1, 7}, kOptional, "Código IBGE do município");
  x.Field("U16", "cPais", iss.cPais, tcInt, {1, 4}, kOptional, "Código do País");
  x.Field("U17", "nProcesso", iss.nProcesso, tcStr, {1, 30}, kOptional, "Número do Processo");
  // Lacks is false on writing, so the tag is then handled by Field. On reading, an absent or empty
  // tag means iiNao and never reaches the conversion, which would have no code to convert.
  if (x.Lacks("indIncentivo")) {
    iss.indIncentivo = iiNao;
  } else {
    x.Field("U18", "indIncentivo", iss.indIncentivo, StrToTindIncentivo, {1, 1}, kRequired,
            "Indicador de Incentivo Fiscal");
  }
}

// The service code alone is enough to open the group, so a service whose values are all zero is
// still written.
void BindISSQN(NoteBinder& x, TISSQN& iss) {
  const auto group =
      x.Group("ISSQN", AnyPositive(iss.vBC, iss.vAliq, iss.vISSQN, iss.cMunFG) || !iss.cListServ.empty());
  if (!group) return;
  x.Amount("U02", "vBC", iss.vBC, kRequired, "Valor da Base de Cálculo do ISSQN");
  x.Rate("U03", "vAliq", iss.vAliq, kRequired, "Alíquota");
  x.Amount("U04", "vISSQN", iss.vISSQN, kRequired, "Valor do Imposto sobre Serviço de Qualquer Natureza");
  x.Field("U05", "cMunFG", iss.cMunFG, tcInt, {7, 7}, kRequired, "Código do Município FG")
      .Check(ValidarMunicipio(iss.cMunFG));
  BindServiceItem(x, iss.cListServ);
  // Written from layout 2.00 up to, but not including, 3.00. The id U07 belongs to vDeducao as
  // well, which is written from 3.10 on, so the two never meet in one written note.
  if (x.When(x.From(kLayout200) && x.Below(kLayout300))) {
    x.Field("U07", "cSitTrib", iss.cSitTrib, StrToISSQNcSitTrib, {1, 1}, kRequired, "Código de Tributação do ISSQN");
  }
  if (x.WrittenFrom(kLayout310)) BindServiceDetails(x, iss);
}

// The share between the states alone decides on writing: with pICMSInterPart at 0 the group is
// left out, even if its amounts are filled in.
void BindICMSUFDest(NoteBinder& x, TICMSUFDest& share) {
  const auto group = x.Group("ICMSUFDest", share.pICMSInterPart > 0);
  if (!group) return;
  constexpr std::string_view kDestinationBase = "Valor da BC do ICMS na UF do destinatário";
  x.Amount("NA03", "vBCUFDest", share.vBCUFDest, kRequired, kDestinationBase);
  if (x.WrittenFrom(kLayout400)) x.Amount("NA04", "vBCFCPUFDest", share.vBCFCPUFDest, kRequired, kDestinationBase);
  x.Rate("NA05", "pFCPUFDest", share.pFCPUFDest, kRequired, "Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza");
  x.Rate("NA07", "pICMSUFDest", share.pICMSUFDest, kRequired, "Alíquota interna da UF do destinatário");
  // Not a Rate: this percentage keeps two decimals in every layout, as in "12.00", whereas Rate
  // would give "12.0000" from layout 3.10.
  x.Field("NA09", "pICMSInter", share.pICMSInter, tcDe2, {1, 5}, kRequired, "Alíquota interestadual das UF envolvidas");
  x.Rate("NA11", "pICMSInterPart", share.pICMSInterPart, kRequired,
         "Percentual provisório de partilha entre os Estados");
  x.Amount("NA13", "vFCPUFDest", share.vFCPUFDest, kRequired, "Valor do ICMS realtivo ao Fundo de Combate à Pobreza");
  x.Amount("NA15", "vICMSUFDest", share.vICMSUFDest, kRequired, "Valor do ICMS de partilha para a UF do destinatário");
  x.Amount("NA17", "vICMSUFRemet", share.vICMSUFRemet, kRequired, "Valor do ICMS de partilha para a UF do remetente");
}

/// Those that the tax reform replaces.
void BindClassicTaxes(NoteBinder& x, TImposto& imposto, const TProd& prod) {
  // A reference to the group that BindISSQN binds further down, so `service` is settled here,
  // before any group is bound.
  const TISSQN& iss = imposto.ISSQN;
  // The service code marks a service item from layout 3.00 on, not only above it: the ISSQN group of that layout has
  // no cSitTrib, so a note of it, once read, would otherwise have no service item, and writing it again would trade
  // its ISSQN group for an ICMS one.
  const bool service = iss.cSitTrib != ISSQNcSitTribVazio || (x.From(kLayout300) && !iss.cListServ.empty());
  // On writing, a product gets ICMS, IPI and II. A service item gets ISSQN in place of ICMS and
  // II, and keeps IPI from layout 3.00 on. In layout 2.00 a cListServ without cSitTrib still
  // leaves the item a product. On reading, When lets every group be tried, whatever `service`
  // says.
  if (x.When(!service)) BindICMS(x, imposto.ICMS);
  if (x.When(!service || x.From(kLayout300))) BindIPI(x, imposto.IPI);
  if (x.When(!service)) BindII(x, imposto.II, prod);
  if (x.When(service)) BindISSQN(x, imposto.ISSQN);
  BindPisCofins(x, imposto);
  BindICMSUFDest(x, imposto.ICMSUFDest);
}

}  // namespace

// Binds the total of the taxes, then the classic ones, then those of the reform. Credit and debit
// notes are written without the classic ones, though these are still read if they occur. The
// choice uses finNFe, so Ide has to be bound first.
void BindImposto(NoteBinder& x, TImposto& imposto, const TProd& prod) {
  const auto group = x.Group("imposto");
  if (!group) return;
  x.Amount("M02", "vTotTrib", imposto.vTotTrib, kOptional, "Valor Aproximado Total de Tributos");
  if (x.When(!OneOf(x.Ide().finNFe, fnCredito, fnDebito))) BindClassicTaxes(x, imposto, prod);
  BindIS(x, imposto.ISel);
  BindIBSCBS(x, imposto.IBSCBS);
}

}  // namespace zarvo::nfe
