// The descriptions of a manifest's INI sections, each of which serves the reader and the writer.
#pragma once

#include <string_view>
#include <vector>

#include "dfe/ini/binder.h"
#include "mdfe/ZUZeMDFe.Classes.h"

namespace zarvo::mdfe {

/// A yes or no whose blank text, like an absent key, means no.
void BindIndicator(ini::Binder& x, std::string_view key, TIndicador& indicator);

void BindRoad(ini::Binder& x, Trodo& rodo);
/// The freight's payments, [infPag001] ..., each with its components, instalments and bank.
void BindPayments(ini::Binder& x, std::vector<TinfPagCollectionItem>& payments);
void BindAir(ini::Binder& x, Taereo& aereo);
void BindWater(ini::Binder& x, Taquav& aquav);
void BindRail(ini::Binder& x, Tferrov& ferrov);

/// The unloading municipalities with the documents whose cargo each receives.
void BindUnloading(ini::Binder& x, std::vector<TinfMunDescargaCollectionItem>& places);

}  // namespace zarvo::mdfe
