// The description of an event's `infEvento`, for the request writer and the answer reader.
#pragma once

#include <string>
#include <string_view>

#include "dfe/xml/binder.h"
#include "mdfe/events/ZUZeMDFe.EventoClass.h"

namespace zarvo::mdfe {

/// One of the seven events that a taxpayer can ask for.
struct EventKind {
  TdfeTpEvento type;
  /// The child of `detEvento`.
  std::string_view element;
  TSchemaMDFe schema;
  /// Of the request's file.
  std::string_view file_suffix;
};

/// Null for the authority's own events and those of other families.
const EventKind* FindEventKind(TdfeTpEvento type);

/// `x` stands on `infEvento`; `versao` is that of the request being written.
void Bind(xml::Binder& x, TInfEvento& event, const std::string& versao = {});

}  // namespace zarvo::mdfe
