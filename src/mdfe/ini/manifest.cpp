// The order of a manifest's sections, and the two ways through them.
#include "base/text.h"
#include "dfe/codes/states.h"
#include "dfe/exception.h"
#include "dfe/ini/common_groups.h"
#include "dfe/ini/loader.h"
#include "dfe/validation/access_key.h"
#include "mdfe/ini/ZUZeMDFe.IniReader.h"
#include "mdfe/ini/ZUZeMDFe.IniWriter.h"
#include "mdfe/ini/sections.h"

namespace zarvo::mdfe {
namespace {

/// The reader's texts for the keys that the configuration can stand in for.
struct IniDefaults {
  // Both stay empty on writing, where BindManifest is called without defaults.
  std::string versao;
  std::string tpEmis;
};

void BindIdentification(ini::Binder& x, TIde& ide, const IniDefaults& defaults) {
  if (const auto section = x.Section("ide")) {
    x.Write("cUF", std::to_string(ide.cUF));  // Read after the issuer's section, whose state stands in for it.
    x.Key("tpEmit", ide.tpEmit, StrToTpEmitente, "1");
    x.Key("mod", ide.modelo, "58");
    x.Key("serie", ide.serie, 1);
    x.Key("nMDF", ide.nMDF);
    x.Key("cMDF", ide.cMDF);
    // This value later selects the modal's groups in BindModal, so a text without the key is read
    // as that of modal "1".
    x.Key("modal", ide.modal, StrToModal, "1");
    x.Key("dhEmi", ide.dhEmi);
    x.Key("tpEmis", ide.tpEmis, StrToTpEmis, defaults.tpEmis);
    x.Key("procEmi", ide.procEmi, StrToprocEmi, "0");
    x.Key("verProc", ide.verProc, "ZUZeMDFe");
    x.Key("UFIni", ide.UFIni);
    x.Key("UFFim", ide.UFFim);
    x.Key("dhIniViagem", ide.dhIniViagem);
    x.Key("tpTransp", ide.tpTransp, StrToTTransportador, "1");
    BindIndicator(x, "indCanalVerde", ide.indCanalVerde);
    BindIndicator(x, "indCarregaPosterior", ide.indCarregaPosterior);
  }
  // The lists follow after the [ide] section has been left. An entry is recognised by its name,
  // not by its code.
  for (auto& place : x.List("CARR", ide.infMunCarrega, ini::Filled("xMunCarrega"))) {
    x.Key("cMunCarrega", place.cMunCarrega);
    x.Key("xMunCarrega", place.xMunCarrega);
  }
  for (auto& state : x.List("PERC", ide.infPercurso, ini::Filled("UFPer"))) x.Key("UFPer", state.UFPer);
}

void BindIssuer(ini::Binder& x, Temit& emit) {
  const auto section = x.Section("emit");
  // Read under either name but written as "CNPJ", whatever the field holds. The address has no
  // section of its own and shares [emit].
  x.Key(ini::Names("CNPJCPF", "CNPJ").WrittenAs("CNPJ"), emit.CNPJCPF);
  x.Key("IE", emit.IE);
  x.Key("xNome", emit.xNome);
  x.Key("xFant", emit.xFant);
  TenderEmit& address = emit.enderEmit;
  x.Key("xLgr", address.xLgr);
  x.Key("nro", address.nro);
  x.Key("xCpl", address.xCpl);
  x.Key("xBairro", address.xBairro);
  x.Key("cMun", address.cMun);
  x.Key("xMun", address.xMun);
  ini::BindDigits(x, "CEP", address.CEP);
  x.Key("UF", address.UF);
  x.Key("fone", address.fone);
  x.Key("email", address.email);
}

/// The groups of the one modal that the identification names.
void BindModal(ini::Binder& x, TMDFe& mdfe) {
  // Relies on BindIdentification having run. Sections of the other three modals are neither read
  // nor written.
  switch (mdfe.Ide.modal) {
    case moRodoviario: return BindRoad(x, mdfe.rodo);
    case moAereo: return BindAir(x, mdfe.aereo);
    case moAquaviario: return BindWater(x, mdfe.aquav);
    case moFerroviario: return BindRail(x, mdfe.ferrov);
  }
}

/// An insurance may be given by any of its keys, or by its endorsements alone. A blank one is passed over, and the
/// list ends at the first number that has neither kind of section.
void BindInsurances(ini::Binder& x, std::vector<TSegCollectionItem>& insurances) {
  // Writing stops at the size of the list, while reading has no bound here and leaves by the
  // return below. If sections 1 and 3 are filled, 2 is blank and 4 is missing, the reader makes
  // two insurances, and writing them back numbers them 1 and 2.
  for (std::size_t number = 1; x.Reading() || number <= insurances.size(); ++number) {
    const auto section = x.Entry("seg", static_cast<int>(number));
    if (x.Reading()) {
      // Only endorsement 001 is probed, so endorsements that begin at a later number do not save
      // an insurance whose own keys are blank.
      const bool endorsed = x.Exists("aver", "001");
      if (!x.Exists() && !endorsed) return;
      // `respSeg` is not among the keys tested, so a section that gives nothing else counts as
      // blank.
      const bool blank =
          x.Text("xSeg").empty() && x.Text("nApol").empty() && x.Text("CNPJCPF").empty() && x.Text("CNPJ").empty();
      if (blank && !endorsed) continue;
    }
    // The reader must append rather than index by `number`, because skipped blanks make the
    // numbers run ahead of the list.
    TSegCollectionItem& insurance = x.Reading() ? insurances.emplace_back() : insurances[number - 1];
    x.Key("respSeg", insurance.respSeg, StrToRspSeguroMDFe, "1");
    x.Key("CNPJCPF", insurance.CNPJCPF);
    x.Key("xSeg", insurance.xSeg);
    x.Key("CNPJ", insurance.CNPJ);
    x.Key("nApol", insurance.nApol);
    for (auto& endorsement : x.List("aver", insurance.aver, ini::Given("nAver"))) x.Key("nAver", endorsement.nAver);
  }
}

void BindPlace(ini::Binder& x, std::string_view name, TinfLocal& place) {
  // Written in every case, but read only when the section is there; otherwise `place` keeps its
  // values.
  const auto section = x.Section(name, true, ini::SectionExists);
  if (!section) return;
  ini::BindDigits(x, "CEP", place.CEP);
  x.Key("latitude", place.latitude);
  x.Key("longitude", place.longitude);
}

void BindProduct(ini::Binder& x, TprodPred& product) {
  // The two places depend on this section: without [prodPred] the reader ignores them even if the
  // text has them. They are bound after the section has been left, since they are sections of
  // their own.
  if (const auto section = x.Section("prodPred", true, ini::SectionExists)) {
    x.Key("tpCarga", product.tpCarga, StrToTCarga, "01");
    x.Key("xProd", product.xProd);
    x.Key("cEAN", product.cEAN);
    x.Key("NCM", product.NCM);
  } else {
    return;
  }
  BindPlace(x, "infLocalCarrega", product.infLocalCarrega);
  BindPlace(x, "infLocalDescarrega", product.infLocalDescarrega);
}

/// The counts of paper documents belong to layout 1.00, and are read only.
void BindTotals(ini::Binder& x, Ttot& tot) {
  const auto section = x.Section("tot");
  x.Key("qCTe", tot.qCTe);
  if (x.Reading()) x.Key("qCT", tot.qCT);
  x.Key("qNFe", tot.qNFe);
  if (x.Reading()) x.Key("qNF", tot.qNF);
  x.Key("qMDFe", tot.qMDFe);
  x.Key("vCarga", tot.vCarga);
  x.Key("qCarga", tot.qCarga);
  x.Key("cUnid", tot.cUnid, StrToUnidMed, "01");
}

void BindClosingGroups(ini::Binder& x, TMDFe& mdfe) {
  BindInsurances(x, mdfe.seg);
  BindProduct(x, mdfe.prodPred);
  BindTotals(x, mdfe.tot);
  for (auto& seal : x.List("lacres", mdfe.lacres, ini::Given("nLacre"))) x.Key("nLacre", seal.nLacre);
  ini::BindDownloaders(x, mdfe.autXML);
  if (const auto section = x.Section("infAdic")) {
    x.Key("infAdFisco", mdfe.infAdic.infAdFisco);
    x.Key("infCpl", mdfe.infAdic.infCpl);
  }
  if (const auto section = x.Section("infRespTec", true, ini::SectionExists)) ini::Bind(x, mdfe.infRespTec);
  ini::Bind(x, mdfe.infSolicNFF);
  ini::Bind(x, mdfe.infPAA);
}

// The order of the calls matters: the identification gives the modal that BindModal needs, and the
// issuer's state must be known before `cUF` is read.
void BindManifest(ini::Binder& x, TMDFe& mdfe, const IniDefaults& defaults = {}) {
  if (const auto section = x.Section("infMDFe")) {
    // Written but never read, so reading a text leaves the document's `Id` untouched.
    x.Write("ID", mdfe.infMDFe.Id);
    x.Key("versao", mdfe.infMDFe.versao, defaults.versao);
  }
  BindIdentification(x, mdfe.Ide, defaults);
  BindIssuer(x, mdfe.emit);
  // [ide] is opened a second time because the issuer's state is the default here. With "SP" and no
  // `cUF` the result is 35; a `cUF` in the text takes precedence.
  if (x.Reading()) {
    const auto section = x.Section("ide");
    x.Key("cUF", mdfe.Ide.cUF, UFparaCodigoUF(mdfe.emit.enderEmit.UF));
  }
  BindModal(x, mdfe);
  BindUnloading(x, mdfe.infDoc.infMunDescarga);
  BindClosingGroups(x, mdfe);
  // Never read: a manifest read from INI gets its protocol from the authority.
  if (x.Writing()) ini::WriteProtocol(x, "procMDFe", "chMDFe", mdfe.procMDFe);
}

}  // namespace

// The text is loaded before anything is bound, so a failure in loading leaves the document
// unchanged.
bool TMDFeIniReader::LerIni(std::string_view text_or_path) {
  const TMemIniFile text = LerIniArquivoOuString(text_or_path);
  ini::Binder x(text);
  // The defaults travel as texts because they are converted like values from the INI itself; a
  // `tpEmis` of 1 becomes "1" and then passes through StrToTpEmis.
  BindManifest(x, mdfe_, {VersaoMDFeToStr(VersaoDF), std::to_string(tpEmis)});
  return true;
}

std::string TMDFeIniWriter::GravarIni() const {
  // Checked before any section is written, so a bad key yields no partial text.
  if (!ValidarChave(mdfe_.infMDFe.Id)) throw EZUZeDFeException("MDFe Inconsistente para gerar INI. Chave Inválida.");
  TMemIniFile text;
  ini::Binder x(text, QuebradeLinha);
  // The document goes in as mutable because the same description serves the reader. The method's
  // const does not extend through the reference member, so the compiler would not catch a
  // description that alters the document while writing.
  BindManifest(x, mdfe_);
  return text.Text();
}

}  // namespace zarvo::mdfe
