// A component that talks to the stand-in authority and saves into a folder of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "mdfe/ZUZeMDFe.h"
#include "mdfe/ZUZeMDFeDAMDFeClass.h"
#include "mdfe/sample_manifests.h"
#include "platform/files.h"
#include "support/authority.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace zarvo::mdfe {

/// The message of what `work` raises.
template <typename Exception = EZUZeException, typename Work>
std::string FailureOf(Work work) {
  // An exception of any type other than the one named passes through and fails the calling test by
  // itself. When nothing is raised, the text returned below makes a comparison with the expected
  // message fail and shows why.
  try {
    work();
  } catch (const Exception& failure) {
    return failure.what();
  }
  return "(no failure)";
}

/// Notes what it is asked to print.
struct RecordingPrinter : TZUZeMDFeDAMDFeClass {
  void ImprimirDAMDFe(const TMDFe* manifest) override { printed.push_back(manifest); }
  void ImprimirDAMDFePDF(const TMDFe* /*manifest*/) override {
    // A real file is written, since a caller that attaches or deletes the PDF needs one on disk.
    pdf_file_ = PathPDF() + NomeDocumento();
    platform::WriteFile(pdf_file_, "%PDF");
  }

  // The pointers are not owned. They are compared with the address of a listed manifest's MDFe, so
  // they hold while that manifest stays in the component.
  std::vector<const TMDFe*> printed;
};

class MDFeIssuing : public testing::Test {
 protected:
  // Salvar is off so that sending leaves no batch files in the folder, which tests list by name; a
  // test that wants them turns it on.
  MDFeIssuing() {
    settings_.Geral.SetSSLLib(libOpenSSL);
    settings_.Geral.Salvar = false;
    settings_.Certificados.SetArquivoPFX(authority_.Taxpayer().pfx_file);
    settings_.Certificados.SetSenha(authority_.Taxpayer().password);
    settings_.Arquivos.SetIniServicos(authority_.ServiceTableFile("MDFe"));
    settings_.Arquivos.SetPathSchemas(authority_.SchemaFolder("MDFe"));
    settings_.Arquivos.SetPathSalvar(folder_.Path());
  }

  TManifesto& Add(const TMDFe& model = test::MinimalMDFe()) {
    // Tests keep this reference while they add more manifests; it ends when the manifest is
    // deleted or the list is cleared.
    TManifesto& manifest = component_.Manifestos.Add();
    manifest.MDFe = model;
    return manifest;
  }

  TManifesto& Authorise(const TMDFe& model = test::MinimalMDFe()) {
    TManifesto& manifest = Add(model);
    component_.Enviar(1);
    return manifest;
  }

  /// Makes the sample event of that type the one to send.
  TInfEventoCollectionItem& Prepare(TdfeTpEvento type, std::string_view nProt) {
    auto& events = component_.EventoMDFe.Evento;
    // The list is replaced, so one event travels per sending, and a reference got from an earlier
    // call must not be used afterwards.
    events.assign(1, {});
    events.front().InfEvento = test::SampleManifestEvent(type);
    events.front().InfEvento.detEvento.nProt = nProt;
    return events.front();
  }

  const test::Authority authority_;
  const test::TempFolder folder_;
  // The authority and the folder are declared before the component and so outlive it; the two
  // references below point into it and must come after it.
  TZUZeMDFe component_;
  TConfiguracoesMDFe& settings_ = component_.Configuracoes;
  TWebServices& services_ = component_.WebServices;
  const std::string key_ = test::SampleManifestKey();
  const std::string file_ = key_ + "-mdfe.xml";
};

}  // namespace zarvo::mdfe
