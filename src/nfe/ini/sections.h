// The descriptions of a note's INI sections, each of which serves the reader and the writer.
#pragma once

#include <string>
#include <vector>

#include "dfe/ini/binder.h"
#include "nfe/ZUZeNFe.Classes.h"

namespace zarvo::nfe {

/// The reader's texts for the keys that the configuration can stand in for.
struct IniDefaults {
  std::string versao;
  std::string tpAmb;
  std::string tpEmis;
};

void BindIdentification(ini::Binder& x, TIde& ide, const IniDefaults& defaults);
/// Issuer, tax office, recipient, pick-up and delivery.
void BindParties(ini::Binder& x, TNFe& note);
void BindDownloaders(ini::Binder& x, std::vector<TautXMLCollectionItem>& downloaders);

void BindItems(ini::Binder& x, TNFe& note);
void BindForeignTrade(ini::Binder& x, TProd& prod);
/// Vehicle, medicines and weapons.
void BindSpecialGoods(ini::Binder& x, TProd& prod, LayoutVersion layout);
void BindFuel(ini::Binder& x, TComb& comb);
/// The taxes from before the reform.
void BindTaxes(ini::Binder& x, TImposto& imposto);
void BindICMS(ini::Binder& x, TICMS& icms);
void BindReformTaxes(ini::Binder& x, TImposto& imposto, int modelo);

void BindTotals(ini::Binder& x, TTotal& total);
void BindReformTotals(ini::Binder& x, TTotal& total);
void BindTransport(ini::Binder& x, TTransp& transp);
void BindBilling(ini::Binder& x, TCobr& cobr);
void BindPayments(ini::Binder& x, TpagCollection& payments);
/// From the intermediary to the protocol.
void BindClosingGroups(ini::Binder& x, TNFe& note);

/// Either of the two keys is filled.
ini::Presence EitherFilled(ini::Names first, ini::Names second);

}  // namespace zarvo::nfe
