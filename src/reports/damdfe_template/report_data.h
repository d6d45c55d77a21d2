// The data sets that a DAMDFE template or an MDF-e event template can show, and their loaders. Their names, fields,
// types and sizes are the whole contract between the printer and any template.
#pragma once

#include <string_view>
#include <vector>

#include "mdfe/ZUZeMDFeDAMDFeClass.h"
#include "mdfe/events/ZUZeMDFe.EnvEvento.h"
#include "reports/damdfe_template/data_set.h"

namespace zarvo::reports::damdfe_template {

struct ReportData {
  ReportData();

  DataSet Identificacao, Emitente, MunCarrega, ModalRodo, ModalAereo, ModalAqua, ModalFerrov, ModalFerrovVagoes,
      Documentos, Parametros, Percurso, Eventos, TermCarrega, TermDescarrega, EmbarcaComboio, InfUnidCargaVazia,
      UnidTranspVazia, Seg, Contratantes, Peri;

  /// All twenty, in the order in which they are offered to templates.
  std::vector<DataSet*> All();
  std::vector<const DataSet*> All() const;
  /// By the name that templates use; null for another one.
  const DataSet* Find(std::string_view name) const;
};

/// Empties the manifest's data sets; "Eventos" keeps its records.
void LimpaDados(ReportData& data);
/// Refills the manifest's data sets from `manifest` and from the printer's settings.
void CarregaDados(ReportData& data, const mdfe::TMDFe& manifest, const mdfe::TZUZeMDFeDAMDFeClass& printer);
/// Refills "Eventos". True when an event of the batch is of the homologation environment.
bool CarregaDadosEventos(ReportData& data, const mdfe::TEventoMDFe& batch);

}  // namespace zarvo::reports::damdfe_template
