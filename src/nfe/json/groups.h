// The descriptions of a note's JSON objects, each of which serves the reader and the writer.
#pragma once

#include <vector>

#include "dfe/json/binder.h"
#include "nfe/ZUZeNFe.Classes.h"
#include "nfe/model/group_rules.h"

namespace zarvo::nfe {

void BindIde(json::Binder& x, TIde& ide);
/// Issuer, tax office, recipient, pick-up, delivery and downloaders.
void BindParties(json::Binder& x, TNFe& note);

void BindItems(json::Binder& x, TNFe& note);
/// Imports, exports, batches, vehicle, medicines and weapons.
void BindSpecialGoods(json::Binder& x, TProd& prod);
void BindComb(json::Binder& x, TComb& comb);
/// The taxes from before the reform; `tpNF` and `CRT` choose groups.
void BindImposto(json::Binder& x, TImposto& imposto, TTipoNFe tpNF, TdfeCRT CRT);
void BindICMS(json::Binder& x, TICMS& icms, TdfeCRT CRT);

// tax_reform.cpp
void BindReformIde(json::Binder& x, TIde& ide);
void BindReformTaxes(json::Binder& x, TImposto& imposto, int modelo);
void BindReferencedItem(json::Binder& x, TDFeReferenciado& reference);
void BindReformTotals(json::Binder& x, TTotal& total);

void BindTotal(json::Binder& x, TTotal& total);
void BindTransp(json::Binder& x, TTransp& transp);
void BindCobr(json::Binder& x, TCobr& cobr);
void BindPag(json::Binder& x, TpagCollection& payments);
/// From the intermediary to the farming group.
void BindClosingGroups(json::Binder& x, TNFe& note);

}  // namespace zarvo::nfe
