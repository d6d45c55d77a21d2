// The binder of a manifest, and the descriptions of its groups. The writer and the reader both run them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dfe/xml/binder.h"
#include "dfe/xml/common_groups.h"
#include "mdfe/ZUZeMDFe.Classes.h"
#include "mdfe/xml/ZUZeMDFe.XmlWriter.h"
#include "mdfe/xml/payment.h"

namespace zarvo::mdfe {

/// The kinds of document that a manifest lists for each municipality of unloading.
enum class DocumentKind { kCTe, kCT, kNFe, kNF, kMDFe };

/// The alert ID of a list's limit, and that of the number of each seal in it.
struct SealIds {
  std::string_view list;
  std::string_view nLacre;
};

class ManifestBinder : public xml::Binder {
 public:
  ManifestBinder(TMDFeXmlWriter& writer, TZUZeXmlNode element)
      : Binder(writer, element), MDFe(writer.MDFe), Opcoes(writer.Opcoes) {}
  ManifestBinder(const TMDFe& manifest, TZUZeXmlNode element);

  bool Layout300() const { return DblToVersaoMDFe(MDFe.infMDFe.versao) == ve300; }
  /// Guard what is written in one layout only; reading takes both.
  bool In100() const { return When(!Layout300()); }
  bool In300() const { return When(Layout300()); }
  /// A few fields ask for this, so an unknown later version has them although it is otherwise written as 1.00.
  bool From300() const { return MDFe.infMDFe.versao >= kLayout300; }
  /// Why the manifest does not list the documents of `kind`, as its alerts say it; empty when it lists them.
  std::string Unlisted(DocumentKind kind) const;

  /// A date and time, which in layout 3.00 carries the UTC offset of the issuer's state.
  void Moment(std::string_view id, std::string_view tag, DateTime& member, std::string_view description);
  void Seals(std::string_view tag, std::vector<TlacresCollectionItem>& seals, SealIds ids);

  const TMDFe& MDFe;
  const TMDFeXmlWriterOptions& Opcoes;
};

/// The children of `infMDFe`. `proof` is what is written for the technical responsible's security code.
void Bind(ManifestBinder& x, TMDFe& manifest, const std::optional<xml::CsrtProof>& proof = {});

void Bind(ManifestBinder& x, TIde& ide);
void Bind(ManifestBinder& x, Temit& emit);
void Bind(ManifestBinder& x, Trodo& rodo);
void Bind(ManifestBinder& x, Taereo& aereo);
void Bind(ManifestBinder& x, Taquav& aquav);
void Bind(ManifestBinder& x, Tferrov& ferrov);
void Bind(ManifestBinder& x, TinfDoc& documents);
void Bind(ManifestBinder& x, TSegCollectionItem& seg);
void Bind(ManifestBinder& x, TprodPred& product);
void Bind(ManifestBinder& x, Ttot& tot);

}  // namespace zarvo::mdfe
