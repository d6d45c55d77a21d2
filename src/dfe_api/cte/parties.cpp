// The exports that identify a CT-e and name its parties.

#include "dfe_api/cte/identifiers.h"
#include "dfe_api/cte/state.h"

using namespace zarvo;
using namespace zarvo::cte;
using namespace zarvo::dfe_api;

namespace {

// The fiscal model number of the CT-e OS. It decides the component's setting in CTe_Ide and the
// place of the taker in CTe_Toma04.
constexpr int kModelOS = 67;

// Sets what the parties have in common. The four texts have one type, and the exports receive them
// in differing orders (CTe_Dest gets the name first, CTe_Remet the CNPJ or CPF), so check each
// call against this order. The issuer does not pass through here, as its phone belongs to its
// address.
void Identify(TParty& party, const char* CNPJCPF, const char* IE, const char* xNome, const char* fone) {
  party.CNPJCPF = Text(CNPJCPF);
  party.IE = Text(IE);
  party.xNome = Text(xNome);
  party.fone = Text(fone);
}

// Fills the address by position, so the values must stay in the order of TPostalAddress's members.
// The country is left out and added by the callers that have one. The CEP is a number and holds no
// leading zero: 01001-000 arrives as 1001000.
TPostalAddress Address(const char* xLgr, const char* nro, const char* xCpl, const char* xBairro, int cMun,
                       const char* xMun, int CEP, const char* UF) {
  return {Text(xLgr), Text(nro), Text(xCpl), Text(xBairro), cMun, Text(xMun), CEP, State(UF)};
}

}  // namespace

// Call this before CTe_Toma04, which reads the model stored here to decide where the taker goes.
ZarvoText ZARVO_CALL CTe_Ide(int32_t xcUF, int32_t xcCT, int32_t xCFOP, int32_t xSerie, int32_t xnCT, int32_t xcMunEmi,
                             int32_t xcMunIni, int32_t xcMunFim, int32_t xtpAmb, int32_t xModelo, const char* xNatOp,
                             const char* xforPag, const char* xdhEmi, const char* xtpImp, const char* xtpEmis,
                             const char* xtpCTe, const char* xxMunEmi, const char* xUFEmi, const char* xModal,
                             const char* xxMunIni, const char* xxUFIni, const char* xxMunFim, const char* xxUFFim,
                             const char* xRetira, const char* xTdfeindIEDest, const char* xtpServ) {
  return FillCTe([&](TCTe& cte) {
    TIde& ide = cte.ide;
    ide.cUF = xcUF;
    ide.cCT = xcCT;
    ide.CFOP = xCFOP;
    ide.serie = xSerie;
    ide.nCT = xnCT;
    // The municipality and state that the host calls those of emission are kept in the Env fields,
    // separate from the start and end of the journey below.
    ide.cMunEnv = xcMunEmi;
    ide.xMunEnv = Text(xxMunEmi);
    ide.UFEnv = State(xUFEmi);
    ide.cMunIni = xcMunIni;
    ide.cMunFim = xcMunFim;
    ide.natOp = Text(xNatOp);
    ide.forPag = ZStrTotpforPag(Text(xforPag));
    ide.modelo = xModelo;
    ide.dhEmi = Moment(xdhEmi, "xdhEmi");
    ide.tpImp = ZStrToTpImp(Text(xtpImp));
    ide.tpEmis = ZStrToTpEmis(Text(xtpEmis));
    ide.tpAmb = Environment(xtpAmb);
    ide.tpCTe = ZStrTotpCTe(Text(xtpCTe));
    ide.modal = ZStrToTpModal(Text(xModal));
    ide.xMunIni = Text(xxMunIni);
    ide.UFIni = State(xxUFIni);
    ide.xMunFim = Text(xxMunFim);
    ide.UFFim = State(xxUFFim);
    // A text that the table does not know keeps the present value instead of replacing it.
    ide.retira = ZStrToRetira.Find(Text(xRetira)).value_or(ide.retira);
    ide.indIEToma = ZStrToIndIEDest(Text(xTdfeindIEDest));
    ide.tpServ = ZStrToTpServ(Text(xtpServ));
    // Reaches beyond the document into the component's configuration, so the two agree on the
    // model: 67 selects moCTeOS, and any other number, such as 57, selects moCTe. As the last
    // step, it does not run when a conversion above raises.
    CTeComponent().Configuracoes.Geral.ModeloDF = xModelo == kModelOS ? moCTeOS : moCTe;
  });
}

// For a taker who is already one of the CT-e's parties: the role is enough, and no name or address
// is stored. CTe_Toma04 takes the full details.
ZarvoText ZARVO_CALL CTe_Toma03(const char* xToma) {
  return FillCTe([&](TCTe& cte) { cte.ide.toma03.Toma = ZStrToTpTomador(Text(xToma)); });
}

ZarvoText ZARVO_CALL CTe_Toma04(const char* xIE, const char* xCnpjCpf, const char* xxNome, const char* xxFant,
                                const char* xfone, const char* xLgr, const char* xNum, const char* xCpl,
                                const char* xBairro, const char* xMun, const char* xUF, const char* xPais,
                                const char* xToma, int32_t xcMun, int32_t xcPais, int32_t xCEP) {
  return FillCTe([&](TCTe& cte) {
    // Generic because the taker is filled in one of two places, cte.toma or ide.toma4, with the
    // same field names in both.
    const auto describe = [&](auto& taker) {
      Identify(taker, xCnpjCpf, xIE, xxNome, xfone);
      taker.xFant = Text(xxFant);
      taker.enderToma = {Address(xLgr, xNum, xCpl, xBairro, xcMun, xMun, xCEP, xUF), xcPais, Text(xPais)};
    };
    // A CT-e OS keeps its taker at the top of the document and has no role to store, so xToma is
    // not read in this case.
    if (cte.ide.modelo == kModelOS) return describe(cte.toma);
    cte.ide.toma4.toma = ZStrToTpTomador(Text(xToma));
    describe(cte.ide.toma4);
  });
}

// The country's name and code are accepted but not used; they remain in the signature because
// hosts pass their arguments by position.
ZarvoText ZARVO_CALL CTe_Emit(const char* xRegime, const char* xCNPJ, const char* xIE, const char* xxNome,
                              const char* xxFant, const char* xLgr, const char* xnro, const char* xCpl,
                              const char* xBairro, const char* xMun, const char* /*xPais*/, const char* xfone,
                              const char* xUF, int32_t xcMun, int32_t /*xcPais*/, int32_t xCEP) {
  return FillCTe([&](TCTe& cte) {
    // Besides the issuer, this resets a field of the identification: a value set before this call
    // is overwritten.
    cte.ide.indGlobalizado = tiNao;
    cte.emit.xNome = Text(xxNome);
    cte.emit.xFant = Text(xxFant);
    cte.emit.CNPJ = Text(xCNPJ);
    cte.emit.IE = Text(xIE);
    cte.emit.CRT = Listed(kCRT)(Text(xRegime));
    cte.emit.enderEmit = {Address(xLgr, xnro, xCpl, xBairro, xcMun, xMun, xCEP, xUF), Text(xfone)};
  });
}

// The postal code comes before the country code here and in CTe_Receb, but after it in CTe_Toma04,
// CTe_Dest and CTe_Exped. All are plain integers, so a swapped pair would compile and be stored in
// the wrong fields.
ZarvoText ZARVO_CALL CTe_Remet(const char* xCNPJCPF, const char* xIE, const char* xxNome, const char* xxFant,
                               const char* xLgr, const char* xnro, const char* xCpl, const char* xBairro,
                               const char* xMun, const char* xUF, const char* xPais, const char* xfone, int32_t xcMun,
                               int32_t xCEP, int32_t xcPais) {
  return FillCTe([&](TCTe& cte) {
    Identify(cte.rem, xCNPJCPF, xIE, xxNome, xfone);
    cte.rem.xFant = Text(xxFant);
    cte.rem.enderReme = {Address(xLgr, xnro, xCpl, xBairro, xcMun, xMun, xCEP, xUF), xcPais, Text(xPais)};
  });
}

// Sets its fields one by one and does not touch locEnt, so CTe_DestLocEnt may be called before or
// after it.
ZarvoText ZARVO_CALL CTe_Dest(const char* xxNome, const char* xLgr, const char* xnro, const char* xCpl,
                              const char* xBairro, const char* xMun, const char* xUF, const char* xPais,
                              const char* xCNPJCPF, const char* xIE, const char* xFone, const char* xISUF,
                              int32_t xcMun, int32_t xcPais, int32_t xCEP) {
  return FillCTe([&](TCTe& cte) {
    Identify(cte.dest, xCNPJCPF, xIE, xxNome, xFone);
    cte.dest.ISUF = Text(xISUF);
    cte.dest.enderDest = {Address(xLgr, xnro, xCpl, xBairro, xcMun, xMun, xCEP, xUF), xcPais, Text(xPais)};
  });
}

// Replaces the whole delivery place, so a second call leaves nothing of the first. The address is
// flat here, with neither postal code nor country, which is why Address is not used.
ZarvoText ZARVO_CALL CTe_DestLocEnt(const char* xxNome, const char* xCNPJCPF, const char* xxLgr, const char* xnro,
                                    const char* xxCpl, const char* xxBairro, const char* xxMun, const char* xxUF,
                                    int32_t xcMun) {
  return FillCTe([&](TCTe& cte) {
    cte.dest.locEnt = {.CNPJCPF = Text(xCNPJCPF),
                       .xNome = Text(xxNome),
                       .xLgr = Text(xxLgr),
                       .nro = Text(xnro),
                       .xCpl = Text(xxCpl),
                       .xBairro = Text(xxBairro),
                       .cMun = xcMun,
                       .xMun = Text(xxMun),
                       .UF = State(xxUF)};
  });
}

ZarvoText ZARVO_CALL CTe_Exped(const char* xxNome, const char* xLgr, const char* xnro, const char* xCpl,
                               const char* xBairro, const char* xMun, const char* xUF, const char* xPais,
                               const char* xCNPJCPF, const char* xIE, const char* xfone, int32_t xcMun, int32_t xcPais,
                               int32_t xCEP) {
  return FillCTe([&](TCTe& cte) {
    Identify(cte.exped, xCNPJCPF, xIE, xxNome, xfone);
    cte.exped.enderExped = {Address(xLgr, xnro, xCpl, xBairro, xcMun, xMun, xCEP, xUF), xcPais, Text(xPais)};
  });
}

ZarvoText ZARVO_CALL CTe_Receb(const char* xxNome, const char* xLgr, const char* xnro, const char* xCpl,
                               const char* xBairro, const char* xMun, const char* xUF, const char* xPais,
                               const char* xCNPJCPF, const char* xIE, const char* xfone, int32_t xcMun, int32_t xCEP,
                               int32_t xcPais) {
  return FillCTe([&](TCTe& cte) {
    Identify(cte.receb, xCNPJCPF, xIE, xxNome, xfone);
    cte.receb.enderReceb = {Address(xLgr, xnro, xCpl, xBairro, xcMun, xMun, xCEP, xUF), xcPais, Text(xPais)};
  });
}

// Overwrites the four texts and leaves the lists of CTe_ObsCont and CTe_ObsFisco as they are.
ZarvoText ZARVO_CALL CTe_Compl(const char* xxCaracAd, const char* xxCaracSer, const char* xxEmi, const char* xxObs) {
  return FillCTe([&](TCTe& cte) {
    cte.Compl.xCaracAd = Text(xxCaracAd);
    cte.Compl.xCaracSer = Text(xxCaracSer);
    cte.Compl.xEmi = Text(xxEmi);
    cte.Compl.xObs = Text(xxObs);
  });
}

// Adds one remark per call and does not look for an earlier one with the same field name, so a
// repeated call gives two entries.
ZarvoText ZARVO_CALL CTe_ObsCont(const char* nxCampo, const char* nxTexto) {
  return FillCTe([&](TCTe& cte) { cte.Compl.ObsCont.push_back({Text(nxCampo), Text(nxTexto)}); });
}

ZarvoText ZARVO_CALL CTe_ObsFisco(const char* nxCampo, const char* nxTexto) {
  return FillCTe([&](TCTe& cte) { cte.Compl.ObsFisco.push_back({Text(nxCampo), Text(nxTexto)}); });
}
