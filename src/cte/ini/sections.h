// The descriptions of a CT-e's INI sections, each of which serves the reader and the writer.
#pragma once

#include <string>
#include <vector>

#include "cte/ZUZeCTe.Classes.h"
#include "dfe/ini/binder.h"

namespace zarvo::cte {

/// The reader's texts for the keys that the configuration can stand in for.
struct IniDefaults {
  std::string versao;
  std::string tpAmb;
  std::string tpEmis;
};

void BindIdentification(ini::Binder& x, TCTe& cte, const IniDefaults& defaults);
/// The complement with its route and observations.
void BindComplement(ini::Binder& x, TCompl& compl_);
void BindServiceValue(ini::Binder& x, TVPrest& vPrest);
void BindComponents(ini::Binder& x, std::vector<TCompCollectionItem>& components);

/// An address to its state, without country.
void BindStreet(ini::Binder& x, TPostalAddress& address);
void BindTaker4(ini::Binder& x, TToma4& toma4);
/// The taker of a CT-e OS or a simplified CT-e.
void BindTaker(ini::Binder& x, TToma& toma);
void BindIssuer(ini::Binder& x, TEmit& emit);
void BindSender(ini::Binder& x, TRem& rem, bool with_pickup);
void BindDispatcher(ini::Binder& x, TExped& exped);
void BindReceiver(ini::Binder& x, TReceb& receb);
/// With the place of delivery.
void BindRecipient(ini::Binder& x, TDest& dest);
/// Where the valuables of a GTV-e are taken from or to.
void BindPlaceOfValuables(ini::Binder& x, std::string_view name, TEnderEmit& place);

void BindTaxes(ini::Binder& x, TImp& imp, int modelo);

void BindNormalContent(ini::Binder& x, TInfCTeNorm& norm, const TCTe& cte);
void BindCargo(ini::Binder& x, TInfCarga& cargo);
void BindCarriedNF(ini::Binder& x, std::vector<TInfNFCollectionItem>& notes);
/// The notes of a leg of a simplified CT-e are named by either key, and list their vehicles first.
void BindCarriedNFe(ini::Binder& x, std::vector<TInfNFeCollectionItem>& notes, bool in_leg = false);
void BindCarriedOthers(ini::Binder& x, std::vector<TInfOutrosCollectionItem>& others);
void BindPreviousDocuments(ini::Binder& x, TDocAnt& docAnt);
void BindBilling(ini::Binder& x, TCobr& cobr);
void BindSubstitution(ini::Binder& x, TInfCteSub& sub, LayoutVersion versao);
void BindComplemented(ini::Binder& x, TCTe& cte);

void BindModals(ini::Binder& x, TInfCTeNorm& norm, const TCTe& cte);
void BindRoad(ini::Binder& x, TRodo& rodo);
void BindAir(ini::Binder& x, TAereo& aereo, LayoutVersion versao);
void BindWater(ini::Binder& x, TAquav& aquav);

/// The groups of a CT-e OS from the route to the GTV-e references.
void BindServiceOrder(ini::Binder& x, TCTe& cte);
void BindSimplified(ini::Binder& x, TCTe& cte);
void BindValuables(ini::Binder& x, TCTe& cte);

/// A float that is written as currency, to four decimals.
void BindAsCurrency(ini::Binder& x, const ini::Names& key, double& member);

}  // namespace zarvo::cte
