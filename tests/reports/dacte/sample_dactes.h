// CT-e documents as they come to be printed.
#pragma once

#include "cte/sample_documents.h"

namespace zarvo::test {

/// With its key and QR code, and authorised in production under the protocol 135260000012345.
cte::TCTe Authorised(cte::TCTe document = MinimalCTe());

/// An authorised CT-e whose documents are the NF-e numbered from 1 to `count`.
cte::TCTe CarryingInvoices(int count);

/// `document` with every printed text and amount as long as the schemas allow, and ten of each remark.
cte::TCTe WithLongestTexts(cte::TCTe document);

}  // namespace zarvo::test
