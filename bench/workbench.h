// The documents that the benchmarks issue, and components set up as a host keeps them: the taxpayer's certificate of
// the stand-in authority, the published schemas (`ZARVO_SCHEMAS`) and nothing saved to disk.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cte/ZUZeCTe.h"
#include "mdfe/ZUZeMDFe.h"
#include "nfe/ZUZeNFe.h"
#include "support/authority.h"

namespace zarvo::bench {

/// A one-item NF-e with `items` items, each as `test::SampleItem` makes it.
nfe::TNFe NoteWithItems(int items);

/// One component of each family. Each keeps its compiled schemas and its loaded key from the first issue on.
class Workbench {
 public:
  /// Raises std::runtime_error when the published schemas are missing.
  Workbench();

  /// Each adds a document of this model to its component.
  nfe::NotaFiscal& AddNFe(nfe::TNFe note);
  nfe::NotaFiscal& AddNFCe(nfe::TNFe note);
  cte::Conhecimento& AddCTe(cte::TCTe document);
  mdfe::TManifesto& AddMDFe(mdfe::TMDFe manifest);

  /// The folder of a family's published schemas, such as "NFe".
  static std::string SchemaFolder(std::string_view family);

  const test::Authority authority;
  const test::Authority::Certificate taxpayer = authority.Taxpayer();
  nfe::TZUZeNFe nfe;
  nfe::TZUZeNFe nfce;
  cte::TZUZeCTe cte;
  mdfe::TZUZeMDFe mdfe;
};

/// Generates the XML of `document` from its model, signs it and validates it against its schema, as a host's
/// `Assinar` and `Validar` do. The document stays in its collection for the next round.
template <typename Document>
const std::string& Issue(Document& document) {
  document.Assinar();
  document.Validar();
  return document.XMLOriginal();
}

/// The exit code of `program`; one that raises says why on standard error, and gives 2.
int Reporting(const std::function<int()>& program);

/// The resident memory of this process, in kB: now, and at its highest so far.
long ResidentKilobytes();
long PeakResidentKilobytes();
/// Makes the highest so far the resident memory now, so that the next peak is that of the work after it.
void ResetPeakResident();

}  // namespace zarvo::bench
