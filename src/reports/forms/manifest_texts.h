// Texts that every DAMDFE computes from its manifest in the same way.
#pragma once

#include <string>
#include <string_view>

#include "mdfe/ZUZeMDFe.Classes.h"

namespace zarvo::reports {

/// The authorisation line: `printer_protocol` when set, else the manifest's protocol, else why there is none.
std::string ManifestProtocolText(const mdfe::TMDFe& manifest, std::string_view printer_protocol);

/// Whether the authority denied the manifest, whose protocol then tells of its denial and not of its authorisation.
bool ManifestDenied(const mdfe::TMDFe& manifest);

/// What became of the manifest, as its printed forms warn of it: "MDF-E NÃO ENVIADO PARA SEFAZ", "MDF-e CANCELADO"
/// (by its protocol or by `cancelled`), "MDF-e ENCERRADO" (an authorised one, by `closed`), "MDF-e DENEGADO", or the
/// authority's reason for any other answer. Empty for a manifest authorised and open.
std::string ManifestSituation(const mdfe::TMDFe& manifest, bool cancelled, bool closed);
/// Whether the forms show the manifest as cancelled, by its protocol or by `cancelled`: not when they show it closed,
/// which an authorised manifest with `closed` is, whatever `cancelled` says.
bool ShowsCancelled(const mdfe::TMDFe& manifest, bool cancelled, bool closed);

/// "PESO TOTAL (Ton)" for tonnes, "PESO TOTAL (Kg)" for every other unit.
std::string WeightCaption(dfe::TUnidMed unit);

/// Capitals without accents: other letters beyond ASCII become blanks, marks other than the hyphen disappear.
std::string CollateBr(std::string_view text);

/// A document on paper, as lists of documents show it: its issuer's number, its series and its number.
std::string PaperDocumentText(std::string_view CNPJCPF, int serie, std::string_view number);

}  // namespace zarvo::reports
