// Canonical XML 1.0 without comments: the bytes that are digested and signed.
#pragma once

#include <string>

#include "dfe/xml/ZUZeXmlDocument.h"

namespace zarvo::dfe {

/// `element` as a subset of `document`, with every namespace that is in scope; the whole document when `element` is
/// missing. `left_out` and its descendants are not part of it.
std::string CanonC14n(const TZUZeXmlDocument& document, TZUZeXmlNode element, TZUZeXmlNode left_out = {});

/// The same for a small element of a large document, in a time that does not depend on the document's size.
std::string CanonC14nApart(TZUZeXmlNode element);

}  // namespace zarvo::dfe
