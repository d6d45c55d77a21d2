// The keys of the groups that several families have. Each goes into the section that the binder is in.
#pragma once

#include <vector>

#include "dfe/ini/binder.h"
#include "dfe/model/common_groups.h"
#include "dfe/model/tax_reform.h"
#include "dfe/xml/protocol.h"

namespace zarvo::dfe::ini {

/// [autXML01], [autXML02] ..., each keeping only the digits of its "CNPJCPF"; a value without one ends the list.
void BindDownloaders(Binder& x, std::vector<TautXMLCollectionItem>& downloaders);

/// Writes the authorisation in a section of its own, such as [procNFe], its key under `key_name`, such as "chNFe".
void WriteProtocol(Binder& x, std::string_view section, std::string_view key_name, TProcDFe& protocol);

/// The security code's number and hash have no key.
void Bind(Binder& x, TinfRespTec& responsible);

/// [infSolicNFF], when it holds a request.
void Bind(Binder& x, TinfSolicNFF& request);
/// [infPAA], when it names a provider.
void Bind(Binder& x, TinfPAA& provider);

void Bind(Binder& x, SphereReliefs& reliefs);
/// The fallbacks are those of the situation and class that a text leaves out.
void Bind(Binder& x, TgTribRegular& regular, std::string_view cst_fallback = {}, std::string_view class_fallback = {});
void Bind(Binder& x, TgTribCompraGov& purchase);
void Bind(Binder& x, TgEstornoCred& reversal);

}  // namespace zarvo::dfe::ini
