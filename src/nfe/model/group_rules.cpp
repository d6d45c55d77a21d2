/*
 * Decides for each optional group whether it has content, by testing its fields until one counts.
 * The overloads share a name, so the group's type picks the rule.
 */
#include "nfe/model/group_rules.h"

#include "base/decimal.h"
#include "base/text.h"

namespace zarvo::nfe {

bool IsPresent(const TTransporta& carrier) {
  return AnyFilled(carrier.CNPJCPF, carrier.xNome, carrier.IE, carrier.xEnder, carrier.xMun, carrier.UF);
}

bool IsPresent(const TretTransp& tax) {
  return AnyPositive(tax.vServ, tax.vBCRet, tax.pICMSRet, tax.vICMSRet, tax.cMunFG) || !IsBlank(tax.CFOP);
}

bool IsPresent(const TveicTransp& vehicle) { return AnyFilled(vehicle.placa, vehicle.UF, vehicle.RNTC); }

bool IsPresent(const TinfIntermed& intermediary) { return AnyFilled(intermediary.CNPJ, intermediary.idCadIntTran); }

bool IsPresent(const TInfAdic& info) {
  // Only the number of entries matters; an entry with blank texts still makes the group present.
  const bool has_entries = !info.obsCont.empty() || !info.obsFisco.empty() || !info.procRef.empty();
  return has_entries || AnyFilled(info.infAdFisco, info.infCpl);
}

bool IsPresent(const TCompra& purchase) { return AnyFilled(purchase.xNEmp, purchase.xPed, purchase.xCont); }

bool IsPresent(const Tcana& cane) {
  // The totals and amounts do not count by themselves.
  return AnyFilled(cane.safra, cane.ref) || !cane.fordia.empty() || !cane.deduc.empty();
}

}  // namespace zarvo::nfe
