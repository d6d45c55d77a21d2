// The groups of `infNFe`, each described once for writing and reading. A function describes its group's own element
// too, so it decides whether the group is written at all.
#pragma once

#include <optional>
#include <string_view>

#include "dfe/xml/common_groups.h"
#include "nfe/model/group_rules.h"
#include "nfe/xml/note_binder.h"

namespace zarvo::nfe {

/// Everything inside `infNFe`, in the layout's order. `proof` is what to write for the technical responsible's code.
void BindInfNFe(NoteBinder& x, TNFe& note, const std::optional<xml::CsrtProof>& proof = {});
/// `infNFeSupl`, a child of `NFe`.
void BindSupplement(NoteBinder& x, TinfNFeSupl& supplement);

// identification.cpp
void BindIde(NoteBinder& x, TIde& ide);

// parties.cpp
void BindEmit(NoteBinder& x, TEmit& emit);
void BindAvulsa(NoteBinder& x, TAvulsa& office);
void BindDest(NoteBinder& x, TDest& dest);
void BindPlaces(NoteBinder& x, TRetirada& pick_up, TEntrega& delivery);
void BindTransporta(NoteBinder& x, TTransporta& carrier);

// product.cpp, special_goods.cpp and fuel.cpp
void BindProd(NoteBinder& x, TProd& prod);
void BindForeignTrade(NoteBinder& x, TProd& prod);
void BindSpecialGoods(NoteBinder& x, TProd& prod);
void BindComb(NoteBinder& x, TComb& comb);

// item_taxes.cpp, icms.cpp and pis_cofins.cpp
void BindImposto(NoteBinder& x, TImposto& imposto, const TProd& prod);
void BindICMS(NoteBinder& x, TICMS& icms);
void BindPisCofins(NoteBinder& x, TImposto& imposto);

// tax_reform.cpp
void BindIS(NoteBinder& x, TgIS& tax);
void BindIBSCBS(NoteBinder& x, TIBSCBS& tax);
void BindReformTotals(NoteBinder& x, TTotal& total);

// totals.cpp
void BindTotal(NoteBinder& x, TTotal& total);

// transport.cpp
void BindTransp(NoteBinder& x, TTransp& transp);

// payment.cpp
void BindCobr(NoteBinder& x, TCobr& cobr);
void BindPag(NoteBinder& x, TpagCollection& payments);
void BindInfIntermed(NoteBinder& x, TinfIntermed& intermediary);

// additional.cpp
/// The content of an `obsCont` or `obsFisco`, of the note or of an item.
void BindRemark(NoteBinder& x, TobsItem& remark, std::string_view name_id, std::string_view text_id);
void BindInfAdic(NoteBinder& x, TInfAdic& info);
void BindExporta(NoteBinder& x, TExporta& exporta);
void BindCompra(NoteBinder& x, TCompra& compra);
void BindCana(NoteBinder& x, Tcana& cana);
void BindAgropecuario(NoteBinder& x, Tagropecuario& farming);

}  // namespace zarvo::nfe
