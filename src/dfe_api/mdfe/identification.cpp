// The exports for the identification of an MDF-e, its route and its issuer.

#include "dfe_api/mdfe/identifiers.h"
#include "dfe_api/mdfe/state.h"

using namespace zarvo;
using namespace zarvo::mdfe;
using namespace zarvo::dfe_api;

// The conversions run one after another and write straight into the current manifest, with nothing
// rolled back here. If one of them raises, the fields above it keep their new values and those
// below it keep their old ones.
ZarvoText ZARVO_CALL MDFe_Ide(const char* xtpAmb, const char* xtpEmit, const char* xmodelo, const char* xModal,
                              const char* xdhEmi, const char* xtpEmis, const char* xprocEmi, const char* xverProc,
                              const char* xUFIni, const char* xUFFim, const char* xtpTransp, int32_t xcUF,
                              int32_t xserie, int32_t xnMDF, int32_t xcMDF) {
  return FillMDFe([&](TMDFe& mdfe) {
    TIde& ide = mdfe.Ide;
    ide.tpAmb = ZStrToTpAmb(Text(xtpAmb));
    ide.tpEmit = ZStrToTpEmit(Text(xtpEmit));
    ide.modelo = Text(xmodelo);
    ide.modal = ZStrToModal(Text(xModal));
    ide.dhEmi = Moment(xdhEmi, "xdhEmi");
    ide.tpEmis = ZStrToTpEmis(Text(xtpEmis));
    ide.procEmi = ZStrToProcEmi(Text(xprocEmi));
    ide.verProc = Text(xverProc);
    ide.UFIni = State(xUFIni);
    ide.UFFim = State(xUFFim);
    ide.cUF = xcUF;
    ide.serie = xserie;
    ide.nMDF = xnMDF;
    ide.cMDF = xcMDF;
    ide.tpTransp = ZStrToTpTransp(Text(xtpTransp));
  });
}

// Each call adds one entry and none is removed here, so the same municipality passed twice is
// listed twice. The list starts empty again with the manifest that `MDFe_Init` makes.
ZarvoText ZARVO_CALL MDFe_infMunCarrega(int32_t xcMunCarrega, const char* xxMunCarrega) {
  return FillMDFe([&](TMDFe& mdfe) { mdfe.Ide.infMunCarrega.push_back({xcMunCarrega, Text(xxMunCarrega)}); });
}

// The entries stand in the order of the calls: SP and then MG gives SP at index 0 and MG at index
// 1.
ZarvoText ZARVO_CALL MDFe_infPercurso(const char* xUFPer) {
  return FillMDFe([&](TMDFe& mdfe) { mdfe.Ide.infPercurso.push_back({State(xUFPer)}); });
}

ZarvoText ZARVO_CALL MDFe_Emit(const char* xCNPJ, const char* xIE, const char* xxNome, const char* xxFant,
                               const char* xxLgr, const char* xnro, const char* xxCpl, const char* xxBairro,
                               const char* xxMun, const char* xUF, const char* xfone, const char* xemail, int32_t xcMun,
                               int32_t xCEP) {
  // The address is assigned as a whole, so a second call leaves nothing of the first one's address
  // behind. Its designators must follow the order in which the structure declares its members,
  // which is why `cMun` stands before `xMun` although the parameters come in another order.
  return FillMDFe([&](TMDFe& mdfe) {
    Temit& issuer = mdfe.emit;
    issuer.CNPJCPF = Text(xCNPJ);
    issuer.IE = Text(xIE);
    issuer.xNome = Text(xxNome);
    issuer.xFant = Text(xxFant);
    issuer.enderEmit = {.xLgr = Text(xxLgr),
                        .nro = Text(xnro),
                        .xCpl = Text(xxCpl),
                        .xBairro = Text(xxBairro),
                        .cMun = xcMun,
                        .xMun = Text(xxMun),
                        .CEP = xCEP,
                        .UF = State(xUF),
                        .fone = Text(xfone),
                        .email = Text(xemail)};
  });
}

ZarvoText ZARVO_CALL MDFe_infAdic(const char* xinfAdFisco, const char* xinfCpl) {
  // Replaces both texts together; a later call overwrites them and does not append.
  return FillMDFe([&](TMDFe& mdfe) { mdfe.infAdic = {Text(xinfAdFisco), Text(xinfCpl)}; });
}
