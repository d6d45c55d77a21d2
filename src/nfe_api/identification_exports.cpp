// What identifies the current note, the documents that it refers to, and its closing groups.
#include "nfe_api/host_codes.h"
#include "nfe_api/library.h"
#include "platform/environment.h"

using namespace zarvo;
using namespace zarvo::nfe_api;

extern "C" {

// The fields go straight into the current note in this order, with nothing undone on failure: if
// tpEmis is refused, the model, series and number before it are already stored, and everything
// after it keeps its old value.
ZarvoFlag ZARVO_CALL Identificador(int32_t cUF, int32_t cNF, int32_t indPag, int32_t modelo, int32_t serie, int32_t nNF,
                                   int32_t tpNF, int32_t idDest, int32_t tpImp, int32_t tpEmis, int32_t /*ignored11*/,
                                   int32_t tpAmb, int32_t finNFe, int32_t indFinal, int32_t indPres,
                                   int32_t indIntermed, int32_t /*ignored17*/, const char* natOp, const char* dhEmi,
                                   const char* dhSaiEnt, const char* cMunFG, int32_t /*ignored22*/, const char* verProc,
                                   const char* dhCont, const char* xJust) {
  return FieldExport([&](TNFe& note) {
    TIde& ide = note.Ide;
    ide.cUF = cUF;
    ide.cNF = cNF;
    // No number is refused here: 0, 1 and 9 have their own meanings, and any other, say 5, becomes
    // ipOutras.
    ide.indPag = PaymentIndicator(indPag);
    ide.modelo = modelo;
    // The component's model has to follow the note's, because SetIcmsSituation reads it from the
    // configuration to choose the CST of a fuel. Identificador must therefore come before ICMS.
    TheLibrary().Component().Configuracoes.Geral.ModeloDF = modelo == kModeloNFCe ? moNFCe : moNFe;
    ide.serie = serie;
    ide.nNF = nNF;
    ide.tpNF = tpNF == 0 ? tnEntrada : tnSaida;
    // A number turned into text is never blank, so 0 is looked up as the code "0" and can't mean
    // "keep what was there".
    SetCode(ide.idDest, "idDest", idDest, kDestinoOperacao);
    SetCode(ide.tpImp, "tpImp", tpImp, kTipoImpressao);
    SetCode(ide.tpEmis, "tpEmis", tpEmis, kTipoEmissao);
    // Only 1 selects production; every other number, 0 included, gives homologation.
    ide.tpAmb = tpAmb == 1 ? taProducao : taHomologacao;
    SetCode(ide.finNFe, "finNFe", finNFe, kFinalidadeNFe);
    SetCode(ide.indFinal, "indFinal", indFinal, kConsumidorFinal);
    SetCode(ide.indPres, "indPres", indPres, kPresencaComprador);
    SetCode(ide.indIntermed, "indIntermed", indIntermed, kHostIntermediary);
    ide.natOp = Text(natOp);
    ide.dEmi = Moment(dhEmi, "dhEmi");
    // One argument fills both the date and the time of exit.
    ide.dSaiEnt = ide.hSaiEnt = Moment(dhSaiEnt, "dhSaiEnt");
    ide.cMunFG = Number(cMunFG, "cMunFG");
    ide.verProc = Text(verProc);
    if (ide.verProc.empty()) ide.verProc = "ZarvoNFe";
    // Without a justification dhCont is not even parsed, and whatever the note already held in
    // these two fields stays.
    if (const std::string justification = Text(xJust); !justification.empty()) {
      ide.dhCont = Moment(dhCont, "dhCont");
      ide.xJust = justification;
    }
  });
}

// A type other than exactly "NFe" adds nothing, yet the host still gets 1.
ZarvoFlag ZARVO_CALL DocumentoReferenciado(const char* tipo, const char* chave) {
  return FieldExport([&](TNFe& note) {
    if (Text(tipo) == "NFe") note.Ide.NFref.push_back({.refNFe = Text(chave)});
  });
}

// Each call adds one more reference; a repeated key is not filtered out.
ZarvoFlag ZARVO_CALL NFRefNFe(const char* refNFe) {
  return FieldExport([&](TNFe& note) { note.Ide.NFref.push_back({.refNFe = Text(refNFe)}); });
}

ZarvoFlag ZARVO_CALL NFRefProd(const char* AAMM, const char* CNPJCPF, const char* IE, const char* modelo, int32_t cUF,
                               int32_t serie, int32_t nNF) {
  return FieldExport([&](TNFe& note) {
    note.Ide.NFref.emplace_back().RefNFP = {.cUF = cUF,
                                            .AAMM = Text(AAMM),
                                            .CNPJCPF = Text(CNPJCPF),
                                            .IE = Text(IE),
                                            .modelo = Text(modelo),
                                            .serie = serie,
                                            .nNF = nNF};
  });
}

// A second call replaces both texts instead of adding to them.
ZarvoFlag ZARVO_CALL InfoAdc(const char* infAdFisco, const char* infCpl) {
  return FieldExport([&](TNFe& note) {
    note.InfAdic.infAdFisco = Text(infAdFisco);
    note.InfAdic.infCpl = Text(infCpl);
  });
}

ZarvoFlag ZARVO_CALL Exporta(const char* UFSaidaPais, const char* xLocExporta, const char* xLocDespacho) {
  return FieldExport([&](TNFe& note) {
    note.exporta.UFSaidaPais = State(UFSaidaPais);
    note.exporta.xLocExporta = Text(xLocExporta);
    note.exporta.xLocDespacho = Text(xLocDespacho);
  });
}

// Call it after Identificador: the environment is read from the note now, and a later change of
// tpAmb doesn't choose the CSRT again.
ZarvoFlag ZARVO_CALL NFeRespTecnico(const char* CNPJ, const char* email, const char* fone, const char* xContato,
                                    const char* /*ignored5*/) {
  return FieldExport([&](TNFe& note) {
    note.infRespTec.CNPJ = Text(CNPJ);
    note.infRespTec.email = Text(email);
    note.infRespTec.fone = Text(fone);
    note.infRespTec.xContato = Text(xContato);

    const bool homologation = note.Ide.tpAmb == taHomologacao;
    // Homologation pairs id 1 with its own variable, and production pairs id 2 with the other, so
    // id and CSRT must change together. They go into the component's configuration, which
    // BeginNote doesn't reset.
    TheLibrary().Component().Configuracoes.RespTec = {
        .IdCSRT = homologation ? 1 : 2,
        .CSRT = platform::EnvironmentVariable(homologation ? "ZARVO_CSRT_HOMOLOGACAO" : "ZARVO_CSRT_PRODUCAO")};
  });
}

ZarvoFlag ZARVO_CALL AgroDefensivo(const char* CPFRespTec, const char* nReceituario) {
  return FieldExport([&](TNFe& note) {
    // Designated initializers must follow the order in which the members are declared, hence not
    // that of the arguments.
    note.agropecuario.defensivo.push_back({.nReceituario = Text(nReceituario), .CPFRespTec = Text(CPFRespTec)});
  });
}

ZarvoFlag ZARVO_CALL AgroGuiaTransito(const char* nGuia, const char* serieGuia, const char* tpGuia,
                                      const char* UFGuia) {
  return FieldExport([&](TNFe& note) {
    TguiaTransito& permit = note.agropecuario.guiaTransito;
    permit.nGuia = Text(nGuia);
    permit.serieGuia = Text(serieGuia);
    // The host's table is searched first, so "0" gives tpgNenhum before the layout's codes are
    // tried. A blank type is refused unless an earlier call for this note stored one; by then the
    // number and series are already written.
    SetCode(permit.tpGuia, "tpGuia", Text(tpGuia), kHostTransitDocument, kTpGuia);
    permit.UFGuia = State(UFGuia);
  });
}

}  // extern "C"
