#include "dfe/transport/integrador/request_document.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "dfe/xml/xml_text.h"

namespace zarvo::dfe {
namespace {

auto Named(std::string_view name) {
  return [name](const TParametro& item) { return SameText(item.Nome, name); };
}

std::string Element(std::string_view tag, std::string_view markup) {
  return markup.empty() ? fmt::format("<{}/>", tag) : fmt::format("<{0}>{1}</{0}>", tag, markup);
}

std::string Group(const ParameterList& parameters) {
  std::string markup = "<Parametros>";
  for (const TParametro& item : parameters.Items()) {
    markup +=
        Element("Parametro", Element("Nome", ParameterText(item.Nome)) + Element("Valor", ParameterText(item.Valor)));
  }
  return markup + "</Parametros>";
}

}  // namespace

void ParameterList::Set(std::string_view name, std::string_view value) {
  if (const auto found = std::ranges::find_if(items_, Named(name)); found != items_.end()) {
    found->Valor = value;
  } else {
    items_.push_back({std::string(name), std::string(value)});
  }
}

void ParameterList::SetFirst(std::string_view name, std::string_view value) {
  std::erase_if(items_, Named(name));
  items_.insert(items_.begin(), {std::string(name), std::string(value)});
}

std::string ParameterList::Value(std::string_view name) const {
  const auto found = std::ranges::find_if(items_, Named(name));
  return found == items_.end() ? std::string() : found->Valor;
}

std::string IntegradorRequest::Xml() const {
  return fmt::format(R"(<Integrador><Identificador><Valor>{}</Valor></Identificador>)"
                     R"(<Componente Nome="{}"><Metodo Nome="{}">{}{}</Metodo></Componente></Integrador>)",
                     Identificador, EscapeXml(NomeComponente), EscapeXml(NomeMetodo),
                     Construtor.Items().empty() ? "" : Element("Construtor", Group(Construtor)), Group(Parametros));
}

std::string ParameterText(std::string_view value) {
  if (CdataContent(value)) return std::string(value);
  return EscapeXml(FiltrarTextoXML(/*RetirarEspacos=*/true, value, /*RetirarAcentos=*/true,
                                   /*SubstituirQuebrasLinha=*/true, /*QuebraLinha=*/""));
}

}  // namespace zarvo::dfe
