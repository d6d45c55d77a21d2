// What the MDF-e component asks of anything that prints a manifest or an event.
#pragma once

#include <set>
#include <string>

#include "dfe/services/printer.h"
#include "mdfe/ZUZeMDFe.Classes.h"

namespace zarvo::mdfe {

class TZUZeMDFe;

/// What a DAMDFE can show beyond its obligatory content: the total value, and the list of documents.
enum class TDadosExtrasMDFe { deValorTotal, deRelacaoDFe };
using enum TDadosExtrasMDFe;

/// A printer overrides the operations that it supports; the others raise with their own name. Without a manifest, an
/// operation prints those of the linked component. A `stream` receives the PDF's bytes.
class TZUZeMDFeDAMDFeClass : public Printer {
 public:
  TZUZeMDFe* ZUZeMDFe() const;
  /// Links both ways; null ends the link.
  void SetZUZeMDFe(TZUZeMDFe* component);

  /// Printed in the place of the manifest's own protocol.
  std::string Protocolo;
  bool Cancelada = false;
  bool Encerrado = false;
  std::set<TDadosExtrasMDFe> ImprimeDadosExtras{deValorTotal, deRelacaoDFe};
  bool ExibirMunicipioDescarregamento = false;

  // None of our printers reads these four.
  bool ImprimeHoraSaida = false;
  std::string ImprimeHoraSaida_Hora;
  TZUZeTipoImpressao TipoDAMDFe = tiSemGeracao;
  TdfeTamanhoPapel TamanhoPapel = tpA4;

  virtual void ImprimirDAMDFe(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirDAMDFePDF(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirDAMDFePDF(std::string& stream, const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTO(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTOPDF(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTOPDF(std::string& stream, const TMDFe* AMDFe = nullptr);
};

}  // namespace zarvo::mdfe
