/*
 * Prepares one component per document family on a shared certificate, puts models into their
 * collections for issuing, and reads this process's memory from Linux's /proc. The constructor
 * must succeed before any document is added. To measure one piece of work, a caller resets the
 * peak, notes the resident figure, and subtracts it from the peak afterwards.
 */
#include "workbench.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "nfe/sample_notes.h"
#include "platform/files.h"
#include "support/published.h"

namespace zarvo::bench {
namespace {

void SetUp(dfe::Component& component, const test::Authority::Certificate& taxpayer) {
  dfe::TConfiguracoes& settings = component.Configuracoes;
  settings.Geral.SetSSLLib(dfe::libOpenSSL);
  settings.Geral.Salvar = false;
  settings.Certificados.SetArquivoPFX(taxpayer.pfx_file);
  settings.Certificados.SetSenha(taxpayer.password);
  settings.Arquivos.Salvar = false;
  settings.Arquivos.SetPathSchemas(Workbench::SchemaFolder(component.Traits().name));
}

template <typename Collection, typename Model>
auto& Add(Collection& documents, Model model) {
  auto& document = documents.Add();
  // The branch is chosen at compile time by which model field the collection's element has, so one
  // template serves every family.
  if constexpr (requires { document.NFe; }) {
    document.NFe = std::move(model);
  } else if constexpr (requires { document.CTe; }) {
    document.CTe = std::move(model);
  } else {
    document.MDFe = std::move(model);
  }
  return document;
}

/// A figure of /proc/self/status, such as "VmRSS".
long StatusFigure(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon makes the whole name match: "VmRSS" takes "VmRSS:   5120 kB" and gives 5120, as
    // stol skips the blanks and stops at the unit.
    if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
      return std::stol(line.substr(name.size() + 1));
  }
  return -1;
}

}  // namespace

nfe::TNFe NoteWithItems(int items) {
  nfe::TNFe note = test::MinimalNFe();
  // The sample's own items go first, so that the count is exactly `items`, numbered from 1.
  note.Det.clear();
  for (int number = 1; number <= items; ++number) note.Det.push_back(test::SampleItem(number));
  return note;
}

Workbench::Workbench() {
  if (!platform::FolderExists(test::PublishedSchema())) {
    throw std::runtime_error("The published schemas are not in " + test::PublishedSchema() +
                             "; set ZARVO_SCHEMAS to their folder.");
  }
  for (dfe::Component* component : std::initializer_list<dfe::Component*>{&nfe, &nfce, &cte, &mdfe}) {
    SetUp(*component, taxpayer);
  }
  // SetUp leaves this component like `nfe`, of the same class; the model and the security code set
  // it apart.
  nfce.Configuracoes.Geral.ModeloDF = nfe::moNFCe;
  nfce.Configuracoes.Geral.SetIdCSC("1");
  nfce.Configuracoes.Geral.SetCSC("0123456789");
}

std::string Workbench::SchemaFolder(std::string_view family) {
  return test::PublishedSchema(std::string(family) + "/");
}

nfe::NotaFiscal& Workbench::AddNFe(nfe::TNFe note) { return Add(nfe.NotasFiscais, std::move(note)); }
nfe::NotaFiscal& Workbench::AddNFCe(nfe::TNFe note) { return Add(nfce.NotasFiscais, std::move(note)); }
cte::Conhecimento& Workbench::AddCTe(cte::TCTe document) { return Add(cte.Conhecimentos, std::move(document)); }
mdfe::TManifesto& Workbench::AddMDFe(mdfe::TMDFe manifest) { return Add(mdfe.Manifestos, std::move(manifest)); }

int Reporting(const std::function<int()>& program) {
  try {
    return program();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    // Differs from the 1 that a benchmark returns for a figure over its limit.
    return 2;
  }
}

long ResidentKilobytes() { return StatusFigure("VmRSS"); }
long PeakResidentKilobytes() { return StatusFigure("VmHWM"); }

void ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  // The kernel takes 5 as the order to reset VmHWM to the present VmRSS; the stream delivers it on
  // closing.
  clear << "5";
}

}  // namespace zarvo::bench
