// What the CT-e component asks of anything that prints a document (the DACTE), an event or a voided range.
#pragma once

#include <string>

#include "cte/ZUZeCTe.Classes.h"
#include "dfe/services/printer.h"

namespace zarvo::cte {

class TZUZeCTe;

/// Where the receipt stub stands on the page.
enum class TPosRecibo { prCabecalho, prRodape, prEsquerda };
using enum TPosRecibo;

enum class TPosReciboLayout { prlPadrao, prlBarra };
using enum TPosReciboLayout;

/// A printer overrides the operations that it supports; the others raise their own name. Without a CT-e, an operation
/// prints the documents or events of the linked component. A `stream` receives the PDF's bytes.
class TZUZeCTeDACTEClass : public Printer {
 public:
  TZUZeCTe* ZUZeCTE() const;
  /// Links both ways; null ends the link.
  void SetZUZeCTE(TZUZeCTe* component);

  /// Becomes the `tpImp` of new documents.
  TZUZeTipoImpressao TipoDACTE = tiSemGeracao;
  TdfeTamanhoPapel TamanhoPapel = tpA4;

  bool ImprimirHoraSaida = false;
  std::string ImprimirHoraSaida_Hora;
  std::string Protocolo;
  /// Prints the document as cancelled.
  bool Cancelada = false;
  bool EPECEnviado = false;
  bool ImprimeDescPorc = false;

  // The receipt stub
  bool ExibeResumoCanhoto = false;
  TPosRecibo PosCanhoto = prCabecalho;
  TPosReciboLayout PosCanhotoLayout = prlPadrao;

  virtual void ImprimirDACTe(const TCTe* ACTe = nullptr);
  virtual void ImprimirDACTePDF(const TCTe* ACTe = nullptr);
  virtual void ImprimirDACTePDF(std::string& stream, const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTO(const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTOPDF(const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTOPDF(std::string& stream, const TCTe* ACTe = nullptr);
  virtual void ImprimirINUTILIZACAO(const TCTe* ACTe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(const TCTe* ACTe = nullptr);

 protected:
  std::string ModelFolder(const Document& document) const override;
};

}  // namespace zarvo::cte
