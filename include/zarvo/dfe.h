/* Zarvo.DFe: issues the transport documents, one CT-e and one MDF-e at a time. See types.h for what holds everywhere.
 *
 * Every function answers with a text. Unless its description says otherwise that is "OK", or the message of what went
 * wrong; what a call had done before it failed stays done. Nothing is checked while a document is filled: what is wrong
 * with it comes out when it is sent.
 *
 * A parameter whose description lists names, such as "teNormal", takes one of them in any letter case. Any other text
 * stands for the first one listed.
 *
 * Beside the host program the library reads Schemas/CTe and Schemas/MDFe, and writes below CTe/ and MDFe/: the
 * documents in Autorizados/<CNPJ>/<year and month>, every request and answer in Docs.
 */
#pragma once

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- CT-e: set-up ---- */

/** Sets the library up for the CT-e, at layout 4.00. The first call starts no CT-e: follow it with CTe_NovoCTe. Every
 *  later one discards the current CT-e and starts another.
 *  @param Certificado   the serial number of the taxpayer's certificate
 *  @param UF            the issuer's state in capitals, such as "SP"; any other text leaves the state as it was
 *  @param Biblioteca    not used
 *  @param xTVersaoCTe   not used
 *  @param TipoAmbiente  2 for homologation; any other number is production */
ZARVO_API ZarvoText ZARVO_CALL CTe_Init(const char* Certificado, const char* UF, const char* Biblioteca,
                                        const char* xTVersaoCTe, int32_t TipoAmbiente);

/** Starts a CT-e. Does nothing while there is one, even an authorised one: call CTe_Limpar first. */
ZARVO_API ZarvoText ZARVO_CALL CTe_NovoCTe(void);

/** Discards the current CT-e. */
ZARVO_API ZarvoText ZARVO_CALL CTe_Limpar(void);

/* ---- CT-e: identification and parties ---- */

/** Identifies the CT-e, and chooses its model. Call it before the other fields.
 *  @param xcUF            the issuing state's IBGE code
 *  @param xcCT            the key's numeric code; 0 has one drawn
 *  @param xCFOP           the operation's tax code
 *  @param xSerie          series
 *  @param xnCT            number
 *  @param xcMunEmi        IBGE code of the municipality of issue
 *  @param xcMunIni        IBGE code of the municipality where the service begins
 *  @param xcMunFim        IBGE code of the municipality where it ends
 *  @param xtpAmb          2 for homologation; any other number is production
 *  @param xModelo         57 for a CT-e, 67 for a CT-e OS
 *  @param xNatOp          nature of the operation
 *  @param xforPag         "fpPago", "fpAPagar", "fpOutros"
 *  @param xdhEmi          date and time of issue
 *  @param xtpImp          "tiSemGeracao", "tiRetrato", "tiSimplificado", "tiNFCe", "tiMsgEletronica"; the authority
 *                         takes "tiRetrato"
 *  @param xtpEmis         "teNormal", "teContingencia", "teSCAN", "teDPEC", "teFSDA", "teSVCAN", "teSVCRS",
 *                         "teOffline"
 *  @param xtpCTe          "tcNormal", "tcComplemento", "tcAnulacao", "tcSubstituto"
 *  @param xxMunEmi        name of the municipality of issue
 *  @param xUFEmi          its state
 *  @param xModal          "mdRodoviario", "mdAereo", "mdAquaviario", "mdFerroviario", "mdDutoviario", "mdMultimodal"
 *  @param xxMunIni        name of the municipality where the service begins
 *  @param xxUFIni         its state
 *  @param xxMunFim        name of the municipality where the service ends
 *  @param xxUFFim         its state
 *  @param xRetira         whether the receiver collects the cargo: "rtSim" or "0" (as a new CT-e says), "rtNao" or
 *                         "1"; any other text changes nothing
 *  @param xTdfeindIEDest  the taker and the ICMS: "inContribuinte", "inIsento", "inNaoContribuinte"
 *  @param xtpServ         "tsNormal", "tsSubcontratacao", "tsRedespacho", "tsIntermediario", "tsMultimodal",
 *                         "tsTranspPessoas", "tsTranspValores", "tsExcessoBagagem" */
ZARVO_API ZarvoText ZARVO_CALL CTe_Ide(int32_t xcUF, int32_t xcCT, int32_t xCFOP, int32_t xSerie, int32_t xnCT,
                                       int32_t xcMunEmi, int32_t xcMunIni, int32_t xcMunFim, int32_t xtpAmb,
                                       int32_t xModelo, const char* xNatOp, const char* xforPag, const char* xdhEmi,
                                       const char* xtpImp, const char* xtpEmis, const char* xtpCTe,
                                       const char* xxMunEmi, const char* xUFEmi, const char* xModal,
                                       const char* xxMunIni, const char* xxUFIni, const char* xxMunFim,
                                       const char* xxUFFim, const char* xRetira, const char* xTdfeindIEDest,
                                       const char* xtpServ);

/** Says which of the parties takes the service.
 *  @param xToma  "tmDestinatario", "tmExpedidor", "tmOutros", "tmRecebedor", "tmRemetente" */
ZARVO_API ZarvoText ZARVO_CALL CTe_Toma03(const char* xToma);

/** The taker of a CT-e OS; or that of a CT-e, when it is none of the other parties.
 *  @param xIE       state registration
 *  @param xCnpjCpf  CNPJ or CPF
 *  @param xxNome    name
 *  @param xxFant    trade name
 *  @param xfone     telephone
 *  @param xLgr      street
 *  @param xNum      house number
 *  @param xCpl      complement of the address
 *  @param xBairro   district
 *  @param xMun      name of the municipality
 *  @param xUF       state; "EX" is abroad
 *  @param xPais     name of the country
 *  @param xToma     "tmDestinatario", "tmExpedidor", "tmOutros", "tmRecebedor", "tmRemetente"; not used in a CT-e OS
 *  @param xcMun     the municipality's IBGE code
 *  @param xcPais    the country's code; 1058 is Brazil
 *  @param xCEP      postal code */
ZARVO_API ZarvoText ZARVO_CALL CTe_Toma04(const char* xIE, const char* xCnpjCpf, const char* xxNome, const char* xxFant,
                                          const char* xfone, const char* xLgr, const char* xNum, const char* xCpl,
                                          const char* xBairro, const char* xMun, const char* xUF, const char* xPais,
                                          const char* xToma, int32_t xcMun, int32_t xcPais, int32_t xCEP);

/** The issuer.
 *  @param xRegime  tax regime: "1" Simples Nacional, "2" the same above its limit, "3" normal, "4" MEI; any other
 *                  text is none
 *  @param xCNPJ    CNPJ or CPF
 *  @param xIE      state registration
 *  @param xxNome   name
 *  @param xxFant   trade name
 *  @param xLgr     street
 *  @param xnro     house number
 *  @param xCpl     complement of the address
 *  @param xBairro  district
 *  @param xMun     name of the municipality
 *  @param xPais    not used
 *  @param xfone    telephone
 *  @param xUF      state
 *  @param xcMun    the municipality's IBGE code
 *  @param xcPais   not used
 *  @param xCEP     postal code */
ZARVO_API ZarvoText ZARVO_CALL CTe_Emit(const char* xRegime, const char* xCNPJ, const char* xIE, const char* xxNome,
                                        const char* xxFant, const char* xLgr, const char* xnro, const char* xCpl,
                                        const char* xBairro, const char* xMun, const char* xPais, const char* xfone,
                                        const char* xUF, int32_t xcMun, int32_t xcPais, int32_t xCEP);

/** The sender. Mind the order of the last two numbers.
 *  @param xCNPJCPF  CNPJ or CPF
 *  @param xIE       state registration
 *  @param xxNome    name
 *  @param xxFant    trade name
 *  @param xLgr      street
 *  @param xnro      house number
 *  @param xCpl      complement of the address
 *  @param xBairro   district
 *  @param xMun      name of the municipality
 *  @param xUF       state; "EX" is abroad
 *  @param xPais     name of the country
 *  @param xfone     telephone
 *  @param xcMun     the municipality's IBGE code
 *  @param xCEP      postal code
 *  @param xcPais    the country's code; 1058 is Brazil */
ZARVO_API ZarvoText ZARVO_CALL CTe_Remet(const char* xCNPJCPF, const char* xIE, const char* xxNome, const char* xxFant,
                                         const char* xLgr, const char* xnro, const char* xCpl, const char* xBairro,
                                         const char* xMun, const char* xUF, const char* xPais, const char* xfone,
                                         int32_t xcMun, int32_t xCEP, int32_t xcPais);

/** The addressee.
 *  @param xxNome    name
 *  @param xLgr      street
 *  @param xnro      house number
 *  @param xCpl      complement of the address
 *  @param xBairro   district
 *  @param xMun      name of the municipality
 *  @param xUF       state; "EX" is abroad
 *  @param xPais     name of the country
 *  @param xCNPJCPF  CNPJ or CPF
 *  @param xIE       state registration
 *  @param xFone     telephone
 *  @param xISUF     SUFRAMA registration
 *  @param xcMun     the municipality's IBGE code
 *  @param xcPais    the country's code; 1058 is Brazil
 *  @param xCEP      postal code */
ZARVO_API ZarvoText ZARVO_CALL CTe_Dest(const char* xxNome, const char* xLgr, const char* xnro, const char* xCpl,
                                        const char* xBairro, const char* xMun, const char* xUF, const char* xPais,
                                        const char* xCNPJCPF, const char* xIE, const char* xFone, const char* xISUF,
                                        int32_t xcMun, int32_t xcPais, int32_t xCEP);

/** The place of delivery, which layout 4.00 does not write.
 *  @param xxNome    name
 *  @param xCNPJCPF  CNPJ or CPF
 *  @param xxLgr     street
 *  @param xnro      house number
 *  @param xxCpl     complement of the address
 *  @param xxBairro  district
 *  @param xxMun     name of the municipality
 *  @param xxUF      state; "EX" is abroad
 *  @param xcMun     the municipality's IBGE code */
ZARVO_API ZarvoText ZARVO_CALL CTe_DestLocEnt(const char* xxNome, const char* xCNPJCPF, const char* xxLgr,
                                              const char* xnro, const char* xxCpl, const char* xxBairro,
                                              const char* xxMun, const char* xxUF, int32_t xcMun);

/** Who hands the cargo to the carrier.
 *  @param xxNome    name
 *  @param xLgr      street
 *  @param xnro      house number
 *  @param xCpl      complement of the address
 *  @param xBairro   district
 *  @param xMun      name of the municipality
 *  @param xUF       state; "EX" is abroad
 *  @param xPais     name of the country
 *  @param xCNPJCPF  CNPJ or CPF
 *  @param xIE       state registration
 *  @param xfone     telephone
 *  @param xcMun     the municipality's IBGE code
 *  @param xcPais    the country's code; 1058 is Brazil
 *  @param xCEP      postal code */
ZARVO_API ZarvoText ZARVO_CALL CTe_Exped(const char* xxNome, const char* xLgr, const char* xnro, const char* xCpl,
                                         const char* xBairro, const char* xMun, const char* xUF, const char* xPais,
                                         const char* xCNPJCPF, const char* xIE, const char* xfone, int32_t xcMun,
                                         int32_t xcPais, int32_t xCEP);

/** Who takes the cargo from the carrier. Mind the order of the last two numbers.
 *  @param xxNome    name
 *  @param xLgr      street
 *  @param xnro      house number
 *  @param xCpl      complement of the address
 *  @param xBairro   district
 *  @param xMun      name of the municipality
 *  @param xUF       state; "EX" is abroad
 *  @param xPais     name of the country
 *  @param xCNPJCPF  CNPJ or CPF
 *  @param xIE       state registration
 *  @param xfone     telephone
 *  @param xcMun     the municipality's IBGE code
 *  @param xCEP      postal code
 *  @param xcPais    the country's code; 1058 is Brazil */
ZARVO_API ZarvoText ZARVO_CALL CTe_Receb(const char* xxNome, const char* xLgr, const char* xnro, const char* xCpl,
                                         const char* xBairro, const char* xMun, const char* xUF, const char* xPais,
                                         const char* xCNPJCPF, const char* xIE, const char* xfone, int32_t xcMun,
                                         int32_t xCEP, int32_t xcPais);

/** Complementary texts.
 *  @param xxCaracAd   a further trait of the transport
 *  @param xxCaracSer  a further trait of the service
 *  @param xxEmi       the employee who issues the CT-e
 *  @param xxObs       general remarks */
ZARVO_API ZarvoText ZARVO_CALL CTe_Compl(const char* xxCaracAd, const char* xxCaracSer, const char* xxEmi,
                                         const char* xxObs);

/** Adds a remark for the taxpayer's own use.
 *  @param nxCampo  its title
 *  @param nxTexto  its text */
ZARVO_API ZarvoText ZARVO_CALL CTe_ObsCont(const char* nxCampo, const char* nxTexto);

/** Adds a remark for the tax authority.
 *  @param nxCampo  its title
 *  @param nxTexto  its text */
ZARVO_API ZarvoText ZARVO_CALL CTe_ObsFisco(const char* nxCampo, const char* nxTexto);

/* ---- CT-e: values, taxes and cargo ---- */

/** The price of the service.
 *  @param xvTPrest  its total
 *  @param xvRec     what is to be received */
ZARVO_API ZarvoText ZARVO_CALL CTe_vPrest(ZarvoCurrency xvTPrest, ZarvoCurrency xvRec);

/** Adds a component of the price.
 *  @param xxNome  its name, such as "Frete peso"
 *  @param xvComp  its amount */
ZARVO_API ZarvoText ZARVO_CALL CTe_vPrestComp(const char* xxNome, ZarvoCurrency xvComp);

/** The ICMS. Each situation takes the amounts that its group has.
 *  @param xSituTrib     not used
 *  @param xCST          exactly "cst00", "cst20", "cst40", "cst41", "cst51", "cst90" or "cstICMSSN"; with any other
 *                       text only xvTotTributo is stored
 *  @param xvBC          tax base
 *  @param xpICMS        rate, in per cent
 *  @param xvICMS        amount of the tax
 *  @param xpRedBC       reduction of the base, in per cent
 *  @param xvCred        presumed credit
 *  @param xvTotTributo  approximate total of all taxes */
ZARVO_API ZarvoText ZARVO_CALL CTe_Imp(const char* xSituTrib, const char* xCST, ZarvoCurrency xvBC,
                                       ZarvoCurrency xpICMS, ZarvoCurrency xvICMS, ZarvoCurrency xpRedBC,
                                       ZarvoCurrency xvCred, ZarvoCurrency xvTotTributo);

/** The ICMS owed to the state where the service ends.
 *  @param vBCUFFim        tax base
 *  @param pFCPUFFim       rate of that state's poverty fund
 *  @param pICMSUFFim      that state's own rate
 *  @param pICMSInter      interstate rate
 *  @param pICMSInterPart  that state's share, in per cent
 *  @param vFCPUFFim       amount for the poverty fund
 *  @param vICMSUFFim      amount for that state
 *  @param vICMSUFIni      amount for the state where the service begins */
ZARVO_API ZarvoText ZARVO_CALL CTe_ImpICMSUFFim(ZarvoCurrency vBCUFFim, ZarvoCurrency pFCPUFFim,
                                                ZarvoCurrency pICMSUFFim, ZarvoCurrency pICMSInter,
                                                ZarvoCurrency pICMSInterPart, ZarvoCurrency vFCPUFFim,
                                                ZarvoCurrency vICMSUFFim, ZarvoCurrency vICMSUFIni);

/** The cargo.
 *  @param xproPred  the main product
 *  @param xxoutCat  other traits
 *  @param xvCarga   its value */
ZARVO_API ZarvoText ZARVO_CALL CTe_infCarga(const char* xproPred, const char* xxoutCat, ZarvoCurrency xvCarga);

/** Adds a quantity of the cargo.
 *  @param xcUnid   "uM3", "uKG", "uTON", "uUNIDADE", "uLITROS", "uMMBTU"
 *  @param xtpMed   what is measured, such as "PESO BRUTO"
 *  @param xqCarga  the quantity */
ZARVO_API ZarvoText ZARVO_CALL CTe_infCargaInfQ(const char* xcUnid, const char* xtpMed, ZarvoCurrency xqCarga);

/** Adds an insurance, which at layout 4.00 only a CT-e OS writes.
 *  @param xrespSeg  who answers for it: "rsRemetente", "rsExpedidor", "rsRecebedor", "rsDestinatario",
 *                   "rsEmitenteCTe", "rsTomadorServico"
 *  @param xxSeg     the insurer
 *  @param xnApol    number of the policy
 *  @param xnAver    number of the endorsement
 *  @param vCarga    insured value */
ZARVO_API ZarvoText ZARVO_CALL CTe_infSeg(const char* xrespSeg, const char* xxSeg, const char* xnApol,
                                          const char* xnAver, ZarvoCurrency vCarga);

/** The service of a CT-e OS.
 *  @param xDesc    its description
 *  @param xqCarga  the number of passengers or volumes */
ZARVO_API ZarvoText ZARVO_CALL CTe_infServico(const char* xDesc, double xqCarga);

/* ---- CT-e: the documents carried, and their units ---- */

/** Adds a paper invoice. Its numbers are rounded to four decimals, ties to even.
 *  @param xnRoma   number of the packing list
 *  @param xnPed    number of the order
 *  @param xserie   series
 *  @param xnDoc    number
 *  @param xdEmi    date of issue
 *  @param xPIN     SUFRAMA PIN
 *  @param xModelo  "moNF011AAvulsa", "moNFProdutor"
 *  @param xvBC     base of the ICMS
 *  @param xvICMS   amount of the ICMS
 *  @param xVBCST   base of the ICMS by substitution
 *  @param xvST     amount of that
 *  @param xvProd   total of the products
 *  @param xvNF     total of the invoice
 *  @param xnPeso   weight in kilograms
 *  @param xCFOP    the main tax code */
ZARVO_API ZarvoText ZARVO_CALL CTe_InfNF(const char* xnRoma, const char* xnPed, const char* xserie, const char* xnDoc,
                                         const char* xdEmi, const char* xPIN, const char* xModelo, double xvBC,
                                         double xvICMS, double xVBCST, double xvST, double xvProd, double xvNF,
                                         double xnPeso, int32_t xCFOP);

/** Adds an NF-e.
 *  @param xChave  its access key
 *  @param xPIN    SUFRAMA PIN */
ZARVO_API ZarvoText ZARVO_CALL CTe_InfNFe(const char* xChave, const char* xPIN);

/** Adds a document of another kind.
 *  @param xTpDocumento          "tdDeclaracao", "tdDutoviario", "tdCFeSAT", "tdNFCe", "tdOutros"
 *  @param xDescOutros           its description
 *  @param xnDoc                 number
 *  @param xDataEmissao          date of issue; may be empty
 *  @param xDataPrevistaEntrega  expected date of delivery; may be empty
 *  @param vDoc                  its value */
ZARVO_API ZarvoText ZARVO_CALL CTe_InfOutros(const char* xTpDocumento, const char* xDescOutros, const char* xnDoc,
                                             const char* xDataEmissao, const char* xDataPrevistaEntrega,
                                             ZarvoCurrency vDoc);

/** Adds a transport unit to the last paper invoice. Like the nine that follow, it fails when there is nothing to add
 *  to.
 *  @param idUnidTransp   plate, or other mark of the unit
 *  @param xTpUnidTransp  "utRodoTracao", "utRodoReboque", "utNavio", "utBalsa", "utAeronave", "utVagao", "utOutros"
 *  @param qtdRat         the quantity apportioned to the unit */
ZARVO_API ZarvoText ZARVO_CALL CTe_infUnidTransp(const char* idUnidTransp, const char* xTpUnidTransp,
                                                 ZarvoCurrency qtdRat);

/** Adds a seal to the last transport unit of the last paper invoice.
 *  @param nLacre  the seal's number */
ZARVO_API ZarvoText ZARVO_CALL CTe_infUnidTranspLacre(const char* nLacre);

/** Adds a cargo unit to the last transport unit of the last paper invoice.
 *  @param xIdUnidCarga  the unit's mark
 *  @param xtpUnidCarga  "ucContainer", "ucULD", "ucPallet", "ucOutros"
 *  @param qtdeRat       the quantity apportioned to the unit */
ZARVO_API ZarvoText ZARVO_CALL CTe_infUnidTranspUnidadeCarga(const char* xIdUnidCarga, const char* xtpUnidCarga,
                                                             ZarvoCurrency qtdeRat);

/** Adds a seal to the last cargo unit of that transport unit.
 *  @param xnLacre  the seal's number */
ZARVO_API ZarvoText ZARVO_CALL CTe_infUnidTranspUnidadeCargaLacre(const char* xnLacre);

/** Adds a cargo unit to the last paper invoice itself.
 *  @param idUnidCarga   the unit's mark
 *  @param xTpUnidCarga  "ucContainer", "ucULD", "ucPallet", "ucOutros"
 *  @param qtdRat        the quantity apportioned to the unit */
ZARVO_API ZarvoText ZARVO_CALL CTe_infUnidCarga(const char* idUnidCarga, const char* xTpUnidCarga,
                                                ZarvoCurrency qtdRat);

/** Adds a seal to the last cargo unit of the last paper invoice itself.
 *  @param xnLacre  the seal's number */
ZARVO_API ZarvoText ZARVO_CALL CTe_infUnidCargaLacre(const char* xnLacre);

/** Adds a transport unit to the last document of CTe_InfOutros.
 *  @param xTpunidTransporte  "utRodoTracao", "utRodoReboque", "utNavio", "utBalsa", "utAeronave", "utVagao",
 *                            "utOutros"
 *  @param xIdUnidTransp      plate, or other mark of the unit
 *  @param vqtdRat            the quantity apportioned to the unit */
ZARVO_API ZarvoText ZARVO_CALL CTe_InfOutrosInfUnidTransp(const char* xTpunidTransporte, const char* xIdUnidTransp,
                                                          ZarvoCurrency vqtdRat);

/** Adds a seal to the last transport unit of that document.
 *  @param xnLacre  the seal's number */
ZARVO_API ZarvoText ZARVO_CALL CTe_InfOutrosInfUnidTranspLacre(const char* xnLacre);

/** Adds a cargo unit to the last transport unit of that document.
 *  @param xTipoUnidCarga  "ucContainer", "ucULD", "ucPallet", "ucOutros"
 *  @param xidUnidCarga    the unit's mark
 *  @param vqtdRat         the quantity apportioned to the unit */
ZARVO_API ZarvoText ZARVO_CALL CTe_InfOutrosInfUnidTranspInfUnidCarga(const char* xTipoUnidCarga,
                                                                      const char* xidUnidCarga, ZarvoCurrency vqtdRat);

/** Adds a seal to the last cargo unit of that transport unit.
 *  @param xnLacre  the seal's number */
ZARVO_API ZarvoText ZARVO_CALL CTe_InfOutrosInfUnidTranspInfUnidCargaLacre(const char* xnLacre);

/* ---- CT-e: the road modal ---- */

/** The road modal of a CT-e, of which layout 4.00 writes only the RNTRC.
 *  @param xRNTC   the carrier's RNTRC
 *  @param xdPrev  expected date of delivery; may be empty
 *  @param xLota   whether the load is full: "ltSim", "ltNao"
 *  @param xCiot   the transport operation's CIOT */
ZARVO_API ZarvoText ZARVO_CALL CTe_Rodo(const char* xRNTC, const char* xdPrev, const char* xLota, const char* xCiot);

/** Adds a seal and a toll voucher of fixed values, which layout 4.00 does not write. */
ZARVO_API ZarvoText ZARVO_CALL CTe_ValePedagio(void);

/** Adds a driver, whom layout 4.00 does not write.
 *  @param xCPF    CPF
 *  @param xxNome  name */
ZARVO_API ZarvoText ZARVO_CALL CTe_Motorista(const char* xCPF, const char* xxNome);

/** Adds a vehicle, which layout 4.00 does not write.
 *  @param xPlaca                 plate
 *  @param xRenavam               RENAVAM number
 *  @param xTipoCarroceria        "tcNaoAplicavel", "tcAberta", "tcFechada", "tcGraneleira", "tcPortaContainer",
 *                                "tcSider"
 *  @param xTipoProprietario      "tpProprio", "tpTerceiro"
 *  @param xTipoRodado            "trNaoAplicavel", "trTruck", "trToco", "trCavaloMecanico", "trVAN", "trUtilitario",
 *                                "trOutros"
 *  @param xTipoVeiculo           "tvTracao", "tvReboque"
 *  @param xUF                    state of the licence
 *  @param xCInt                  the carrier's own code for it
 *  @param xCnpjCpf               the owner's CNPJ or CPF
 *  @param xIE                    the owner's state registration
 *  @param xRNTRC                 the owner's RNTRC
 *  @param xTipoProprietarioProp  "tpTACAgregado", "tpTACIndependente", "tpOutros"
 *  @param xUFProp                the owner's state
 *  @param xxNome                 the owner's name
 *  @param xCapKG                 capacity in kilograms
 *  @param xCapM3                 capacity in cubic metres
 *  @param xTara                  tare in kilograms */
ZARVO_API ZarvoText ZARVO_CALL CTe_Veiculo(const char* xPlaca, const char* xRenavam, const char* xTipoCarroceria,
                                           const char* xTipoProprietario, const char* xTipoRodado,
                                           const char* xTipoVeiculo, const char* xUF, const char* xCInt,
                                           const char* xCnpjCpf, const char* xIE, const char* xRNTRC,
                                           const char* xTipoProprietarioProp, const char* xUFProp, const char* xxNome,
                                           int32_t xCapKG, int32_t xCapM3, int32_t xTara);

/** The road modal of a CT-e OS; give one of the two.
 *  @param xTAF             the chartering authorisation
 *  @param xNroRegEstadual  the state's registration number */
ZARVO_API ZarvoText ZARVO_CALL CTe_rodoOS(const char* xTAF, const char* xNroRegEstadual);

/** The vehicle of a CT-e OS.
 *  @param xPlaca    plate
 *  @param xRenavam  RENAVAM number
 *  @param xUF       state of the licence */
ZARVO_API ZarvoText ZARVO_CALL CTe_veicOS(const char* xPlaca, const char* xRenavam, const char* xUF);

/** The charter of a CT-e OS.
 *  @param xTpFretamento  "tfNenhum", "tfEventual", "tpContinuo"
 *  @param xdhViagem      date and time of the trip; may be empty */
ZARVO_API ZarvoText ZARVO_CALL CTe_infFretamento(const char* xTpFretamento, const char* xdhViagem);

/* ---- CT-e: other transport documents ---- */

/** Adds a CT-e that this one complements.
 *  @param xChave  its access key */
ZARVO_API ZarvoText ZARVO_CALL CTe_InfCTeComp(const char* xChave);

/** The CT-e that this one substitutes. Layout 4.00 writes only its key and xindAlteraToma, but xvalor and xdEmi must
 *  be readable all the same.
 *  @param xchCte          its access key
 *  @param xrefCteAnu      key of the CT-e that annulled it
 *  @param xrefNFe         key of the NF-e with which the taker undid it
 *  @param xCNPJCPF        who issued the taker's paper document; may be empty
 *  @param xmod            that document's model
 *  @param xvalor          its value
 *  @param xdEmi           its date of issue
 *  @param xrefCte         key of the CT-e with which the taker undid it
 *  @param xnro            the paper document's number
 *  @param xserie          its series
 *  @param xsubserie       its subseries
 *  @param xindAlteraToma  1 when the taker changes */
ZARVO_API ZarvoText ZARVO_CALL CTe_infCTeSub(const char* xchCte, const char* xrefCteAnu, const char* xrefNFe,
                                             const char* xCNPJCPF, const char* xmod, const char* xvalor,
                                             const char* xdEmi, const char* xrefCte, int32_t xnro, int32_t xserie,
                                             int32_t xsubserie, int32_t xindAlteraToma);

/** The CT-e that this one annuls, which layout 4.00 no longer allows.
 *  @param xchCte  its access key
 *  @param xdEmi   date of the taker's statement; may be empty */
ZARVO_API ZarvoText ZARVO_CALL CTe_infCTeAnu(const char* xchCte, const char* xdEmi);

/** Adds a previous carrier. Answers "Ok", as do the two that follow.
 *  @param xCNPJ   CNPJ
 *  @param xCPF    CPF, which holds when both are given
 *  @param xIE     state registration
 *  @param xUF     state
 *  @param xxNome  name */
ZARVO_API ZarvoText ZARVO_CALL CTe_DocAntEmi(const char* xCNPJ, const char* xCPF, const char* xIE, const char* xUF,
                                             const char* xxNome);

/** Adds a paper document to the last previous carrier.
 *  @param xTpDoc     the layout's code of its kind, such as "07"
 *  @param xSerie     series
 *  @param xSubserie  subseries
 *  @param xNDoc      number
 *  @param xDEmi      date of issue */
ZARVO_API ZarvoText ZARVO_CALL CTe_DocAntIdDocAntPap(const char* xTpDoc, const char* xSerie, const char* xSubserie,
                                                     const char* xNDoc, const char* xDEmi);

/** Adds a CT-e to the last previous carrier.
 *  @param xChaveAcesso  its access key */
ZARVO_API ZarvoText ZARVO_CALL CTe_DocAntIdDocAntElet(const char* xChaveAcesso);

/* ---- CT-e: actions ---- */

/** Signs, validates and sends the current CT-e, saves it with its protocol and prints it. A failure to print or save
 *  an authorised CT-e does not change the answer:
 *  cStat|xMotivo|nProt|dhRecbto|key|XML
 *  A failure, a rejection too, is answered with its message, in which every "|" is a "-".
 *  @param nLote  the lot number, which names the saved request and answer */
ZARVO_API ZarvoText ZARVO_CALL CTe_Enviar(int32_t nLote);

/** Generates the XML of the current CT-e, and answers OK|OK|OK|OK|OK|XML. */
ZARVO_API ZarvoText ZARVO_CALL CTe_GetXML(void);

/** Asks for the situation of a CT-e. Whatever the authority says, the answer is:
 *  cStat|xMotivo|nProt|dhRecbto|key||xJust
 *  Of a cancelled CT-e, the protocol, the time and the justification are those of the cancellation.
 *  @param chaveAcesso  the access key; empty for that of the current CT-e */
ZARVO_API ZarvoText ZARVO_CALL CTe_Consultar(const char* chaveAcesso);

/** Discards the current CT-e, and voids a range of numbers. The service ended with layout 4.00, so this is refused
 *  unless the table of addresses still has it for layout 3.00. When the authority answers, with a rejection too:
 *  OK|cStat|xMotivo|nProt|XML|file name|dhRecbto
 *  Every other failure is ER|message||.
 *  @param CNPJ           the issuer's CNPJ
 *  @param Ano            year
 *  @param Serie          series
 *  @param Modelo         "57", "64" or "67"
 *  @param NumeroInicial  first number
 *  @param NumeroFinal    last number
 *  @param Justificativa  at least 15 characters */
ZARVO_API ZarvoText ZARVO_CALL CTe_InutilizarNumeracao(const char* CNPJ, const char* Ano, const char* Serie,
                                                       const char* Modelo, const char* NumeroInicial,
                                                       const char* NumeroFinal, const char* Justificativa);

/** Discards the current CT-e, and shows the DACTE of a CT-e in a preview, from which it is printed. On Linux the
 *  preview is the desktop's viewer; without a screen that is a failure.
 *  @param xml        the CT-e, with or without its protocol
 *  @param cancelada  1 prints it as cancelled */
ZARVO_API ZarvoText ZARVO_CALL CTe_Imprimir(const char* xml, ZarvoFlag cancelada);

/** Discards the current CT-e, and writes the DACTE of a CT-e as <key>-cte.pdf. The prints after CTe_Enviar and
 *  CTe_CrtCorrecaoEnviar then also go to that folder, without a preview.
 *  @param xml        the CT-e, with or without its protocol
 *  @param path       the folder, which is created if need be; empty keeps the one of the last call. A name with an
 *                    extension names the file too
 *  @param cancelada  1 prints it as cancelled */
ZARVO_API ZarvoText ZARVO_CALL CTe_ImprimirPdf(const char* xml, const char* path, ZarvoFlag cancelada);

/* ---- CT-e: events ---- */

/** Discards the current CT-e and any unsent letter, and cancels a CT-e. Answers:
 *  cStat|xMotivo|nProt|dhRegEvento|key|XML of the processed event
 *  A failure, a rejection too, is also shown in a message window (on Linux, on standard error).
 *  @param justificativa    at least 15 characters
 *  @param chaveCte         the access key
 *  @param numeroProtocolo  the protocol of its authorisation
 *  @param cnpjEmitente     the issuer's CNPJ
 *  @param xUF              not used
 *  @param xml              not used */
ZARVO_API ZarvoText ZARVO_CALL CTe_Cancelar(const char* justificativa, const char* chaveCte,
                                            const char* numeroProtocolo, const char* cnpjEmitente, const char* xUF,
                                            const char* xml);

/** Discards the current CT-e, and adds a correction letter to those that wait to be sent. Letters whose sending has
 *  failed are dropped first.
 *  @param xChaveCte         the access key
 *  @param xCnpjEmitente     the issuer's CNPJ
 *  @param xDataHoraEvento   date and time of the letter
 *  @param sequencialEvento  its number among the letters of that CT-e, from 1
 *  @param TipoAmbiente      gives way to the environment of CTe_Init */
ZARVO_API ZarvoText ZARVO_CALL CTe_CrtCorrecao(const char* xChaveCte, const char* xCnpjEmitente,
                                               const char* xDataHoraEvento, int32_t sequencialEvento,
                                               int32_t TipoAmbiente);

/** Adds a correction to the last letter.
 *  @param xGrupoAlterado       the XML group, such as "rem"
 *  @param xCampoAlterado       the field in it
 *  @param xNovaInformacao      its new value
 *  @param vNumeroItemAlterado  which occurrence of a repeated group; 0 for none */
ZARVO_API ZarvoText ZARVO_CALL CTe_CrtCorrecaoItem(const char* xGrupoAlterado, const char* xCampoAlterado,
                                                   const char* xNovaInformacao, int32_t vNumeroItemAlterado);

/** Sends the waiting letters in turn, at most 20, and prints them. Answers as CTe_Cancelar does, for the first one.
 *  The first failure ends it and is the answer; calling again sends the letters that were not yet registered. */
ZARVO_API ZarvoText ZARVO_CALL CTe_CrtCorrecaoEnviar(void);

/* ---- MDF-e ---- */

#ifdef __cplusplus
}
#endif
