// Manifests as they come to be printed.
#pragma once

#include "mdfe/sample_manifests.h"

namespace zarvo::test {

/// In production with its key and QR code, and authorised under `kManifestProtocol` on 05/03/2026 08:31:05.
mdfe::TMDFe Authorised(mdfe::TMDFe manifest = MinimalMDFe());

/// An authorised road manifest that unloads the NF-e numbered from 1 to `count` in one municipality.
mdfe::TMDFe UnloadingInvoices(int count);

/// `manifest` with every printed text as long as the schemas allow, and the most of each list that has a most.
mdfe::TMDFe WithLongestTexts(mdfe::TMDFe manifest);

}  // namespace zarvo::test
