// The keys of the groups that several families have. Each goes into the section that the binder is in.
#pragma once

#include <vector>

#include "dfe/ini/binder.h"
#include "dfe/model/common_groups.h"
#include "dfe/model/tax_reform.h"

namespace zarvo::dfe::ini {

/// [autXML01], [autXML02] ..., each keeping only the digits of its "CNPJCPF"; a value without one ends the list.
void BindDownloaders(Binder& x, std::vector<TautXMLCollectionItem>& downloaders);

/// The security code's number and hash have no key.
void Bind(Binder& x, TinfRespTec& responsible);

void Bind(Binder& x, SphereReliefs& reliefs);
/// The fallbacks are those of the situation and class that a text leaves out.
void Bind(Binder& x, TgTribRegular& regular, std::string_view cst_fallback = {}, std::string_view class_fallback = {});
void Bind(Binder& x, TgTribCompraGov& purchase);
void Bind(Binder& x, TgEstornoCred& reversal);

}  // namespace zarvo::dfe::ini
