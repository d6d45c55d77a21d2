/* Zarvo.DFe: issues the transport documents, one CT-e and one MDF-e at a time. See types.h for what holds everywhere.
 *
 * Every function answers with a text. Unless its description says otherwise that is "OK", or the message of what went
 * wrong; what a call had done before it failed stays done. Nothing is checked while a document is filled: what is wrong
 * with it comes out when it is sent.
 *
 * A parameter whose description lists names, such as "teNormal", takes one of them in any letter case and with blanks
 * around it, and refuses any other text with a message that lists the names taken. A parameter that takes the layout's
 * code, such as "05", takes it with blanks around it and with or without the zeros in front of it ("5" is "05"), and
 * refuses any other code in the same way. Only the names that layout 4.00 of the CT-e does not write stand, when they
 * are none of those listed, for the first one: CTe_Ide's xforPag, CTe_Rodo's xLota and those of CTe_Veiculo; and
 * CTe_Ide's xRetira says what its description says.
 *
 * Beside the host program the library reads Schemas/CTe and Schemas/MDFe, and writes below CTe/ and MDFe/: the
 * documents in Autorizados/<CNPJ>/<year and month>, requests and answers in Docs. A send's are named by its lot, so
 * the next send of that lot replaces them; an event's by its lot and the event, with a number added when that event
 * goes again, so that no event's messages replace another's. MDFe_ImprimirPdf lays out its DAMDFE by the template
 * Report/DAMDFe_Retrato.fr3 beside the host program, read anew for every PDF.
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
 *  @param UF            the issuer's state, such as "SP", in any case; a text that is no state leaves the state
 *                       as it was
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
 *                         "teSVCSP", "teOffline"; a CT-e of "teSVCRS" or "teSVCSP" goes to SVC-RS or SVC-SP, where it
 *                         is also asked for and cancelled, while its correction letters go to the state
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
 *  @param xRegime  tax regime: "1" Simples Nacional, "2" the same above its limit, "3" normal, "4" MEI; an empty
 *                  text is none, which a CT-e cannot be sent with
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
 *  @param xCST          "cst00", "cst20", "cst40", "cst41", "cst51", "cst90" or "cstICMSSN"; any other text is
 *                       refused, and nothing is stored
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

/** Signs, validates and sends the current CT-e, saves it with its protocol and prints its DACTE: in a preview until
 *  CTe_ImprimirPdf is called, straight to the printer afterwards. A failure to print an authorised CT-e does not
 *  change the answer:
 *  cStat|xMotivo|nProt|dhRecbto|key|XML
 *  A denied CT-e is answered so too, with the status and protocol of its denial, and saved with them.
 *  A failure, a rejection too, is answered with its message, in which every "|" is a "-". That of an authorised CT-e
 *  that could not be saved names its key and protocol; CTe_Consultar then saves it. When no answer came, the CT-e may
 *  be authorised all the same: the message says so, with its key, and CTe_Consultar finds out, and saves it.
 *  @param nLote  the lot number, which names the saved request and answer */
ZARVO_API ZarvoText ZARVO_CALL CTe_Enviar(int32_t nLote);

/** Generates the XML of the current CT-e, and answers OK|OK|OK|OK|OK|XML. */
ZARVO_API ZarvoText ZARVO_CALL CTe_GetXML(void);

/** Asks for the situation of a CT-e. Whatever the authority says, the answer is:
 *  cStat|xMotivo|nProt|dhRecbto|key||xJust
 *  Of a cancelled CT-e, the protocol, the time and the justification are those of the cancellation. The events that
 *  the answer holds are filed with the CT-e, as <key>-CTeDFe.xml beside its record. A CT-e of that
 *  key that went out and whose answer was lost, also before the host was started again, is taken from its saved file
 *  and gets its record; the current CT-e stays as it is.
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
 *  CTe_CrtCorrecaoEnviar then go straight to the printer, without a preview, and write no PDF.
 *  @param xml        the CT-e, with or without its protocol
 *  @param path       the folder, which is created if need be; empty keeps the one of the last call. A name with an
 *                    extension names this call's file alone, and the folder of the last call stays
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

/** Adds a correction to the last letter. After a CTe_CrtCorrecao that failed, fails with its reason.
 *  @param xGrupoAlterado       the XML group, such as "rem"
 *  @param xCampoAlterado       the field in it
 *  @param xNovaInformacao      its new value
 *  @param vNumeroItemAlterado  which occurrence of a repeated group; 0 for none */
ZARVO_API ZarvoText ZARVO_CALL CTe_CrtCorrecaoItem(const char* xGrupoAlterado, const char* xCampoAlterado,
                                                   const char* xNovaInformacao, int32_t vNumeroItemAlterado);

/** Sends the waiting letters in turn, at most 20, prints them as CTe_Enviar prints a CT-e, and files every registered
 *  letter with its CT-e. Answers as CTe_Cancelar does, in its six fields, for the first one, whether the authority
 *  registered it or refused it. A letter that the authority refuses leaves the list, for it would be refused again,
 *  and the letters behind it go on; it is told of on a line of its own after the first letter's xMotivo, with its
 *  sequence, status and reason. Any other failure ends the sending: when the first letter had no answer, its message
 *  is the answer; else it follows the first letter's xMotivo on a line of its own, with the sequence of the letter
 *  that failed. A later letter that is registered and cannot be filed is told of so too, with its sequence, protocol
 *  and the failure, and its processed event follows the first letter's in the last field. Those lines have every "|"
 *  made "-", so that the XML stays the last field. The letters neither registered nor refused wait, and calling again
 *  sends only them. A failure to print registered letters does not change the answer. After a CTe_CrtCorrecao that
 *  failed, nothing is sent and the answer is its reason, until the next CTe_CrtCorrecao. */
ZARVO_API ZarvoText ZARVO_CALL CTe_CrtCorrecaoEnviar(void);

/* ---- MDF-e: set-up ---- */

/** Sets the library up for the MDF-e, at layout 3.00, and starts an MDF-e in the place of any other.
 *  @param Certificado   the serial number of the taxpayer's certificate
 *  @param UF            the issuer's state, such as "SP", in any case; a text that is no state leaves the state
 *                       as it was
 *  @param Biblioteca    not used
 *  @param TipoAmbiente  2 for homologation; any other number is production */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Init(const char* Certificado, const char* UF, const char* Biblioteca,
                                         int32_t TipoAmbiente);

/** Discards the current MDF-e. Only MDFe_Init starts another. */
ZARVO_API ZarvoText ZARVO_CALL MDFe_LimparMDFe(void);

/* ---- MDF-e: identification, route and issuer ---- */

/** Identifies the MDF-e.
 *  @param xtpAmb     "taProducao", "taHomologacao"
 *  @param xtpEmit    "teTransportadora" (a carrier), "teTranspCargaPropria" (one that carries its own goods),
 *                    "teTranspCTeGlobalizado" (a carrier whose CT-e covers the goods of many senders)
 *  @param xmodelo    the model, "58"
 *  @param xModal     "moRodoviario", "moAereo", "moAquaviario", "moFerroviario"
 *  @param xdhEmi     date and time of issue
 *  @param xtpEmis    "teNormal", "teContingencia", "teSCAN", "teDPEC", "teFSDA", "teSVCAN", "teSVCRS", "teSVCSP",
 *                    "teOffline"
 *  @param xprocEmi   "peAplicativoContribuinte", "peAvulsaFisco", "peAvulsaContribuinte",
 *                    "peContribuinteAplicativoFisco"
 *  @param xverProc   the version of the host program
 *  @param xUFIni     state where the loading begins
 *  @param xUFFim     state where the unloading ends
 *  @param xtpTransp  the kind of carrier: "ttNenhum", "ttETC", "ttTAC", "ttCTC"; empty is "ttNenhum"
 *  @param xcUF       the issuing state's IBGE code
 *  @param xserie     series
 *  @param xnMDF      number
 *  @param xcMDF      the key's numeric code; 0 has one drawn */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Ide(const char* xtpAmb, const char* xtpEmit, const char* xmodelo,
                                        const char* xModal, const char* xdhEmi, const char* xtpEmis,
                                        const char* xprocEmi, const char* xverProc, const char* xUFIni,
                                        const char* xUFFim, const char* xtpTransp, int32_t xcUF, int32_t xserie,
                                        int32_t xnMDF, int32_t xcMDF);

/** Adds a municipality where cargo is loaded.
 *  @param xcMunCarrega  its IBGE code
 *  @param xxMunCarrega  its name */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infMunCarrega(int32_t xcMunCarrega, const char* xxMunCarrega);

/** Adds a state that the route crosses.
 *  @param xUFPer  the state */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infPercurso(const char* xUFPer);

/** The issuer.
 *  @param xCNPJ     CNPJ or CPF
 *  @param xIE       state registration; empty or "ISENTO" for an issuer without one
 *  @param xxNome    name
 *  @param xxFant    trade name
 *  @param xxLgr     street
 *  @param xnro      house number
 *  @param xxCpl     complement of the address
 *  @param xxBairro  district
 *  @param xxMun     name of the municipality
 *  @param xUF       state
 *  @param xfone     telephone
 *  @param xemail    e-mail address
 *  @param xcMun     the municipality's IBGE code
 *  @param xCEP      postal code */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Emit(const char* xCNPJ, const char* xIE, const char* xxNome, const char* xxFant,
                                         const char* xxLgr, const char* xnro, const char* xxCpl, const char* xxBairro,
                                         const char* xxMun, const char* xUF, const char* xfone, const char* xemail,
                                         int32_t xcMun, int32_t xCEP);

/** Additional information.
 *  @param xinfAdFisco  for the tax authority
 *  @param xinfCpl      for the taxpayer's own use */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infAdic(const char* xinfAdFisco, const char* xinfCpl);

/* ---- MDF-e: the road modal ---- */

/** The carrier's registrations.
 *  @param xRNTRC  the carrier's RNTRC
 *  @param xCIOT   the transport operation's CIOT, which layout 3.00 takes from MDFe_CIOT instead */
ZARVO_API ZarvoText ZARVO_CALL MDFe_rodo(const char* xRNTRC, const char* xCIOT);

/** Adds a CIOT.
 *  @param xCIOT     the code of the transport operation
 *  @param xCNPJCPF  CNPJ or CPF of whoever answers for it */
ZARVO_API ZarvoText ZARVO_CALL MDFe_CIOT(const char* xCIOT, const char* xCNPJCPF);

/** Adds a party that hires the transport.
 *  @param xCNPJ_CPF  its CNPJ or CPF */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infContratante(const char* xCNPJ_CPF);

/** The traction vehicle.
 *  @param xcInt     the carrier's own code for it
 *  @param xplaca    plate
 *  @param xRENAVAM  RENAVAM number
 *  @param xtpRod    "trNaoAplicavel", "trTruck", "trToco", "trCavaloMecanico", "trVAN", "trUtilitario", "trOutros"
 *  @param xtpCar    "tcNaoAplicavel", "tcAberta", "tcFechada", "tcGraneleira", "tcPortaContainer", "tcSider"
 *  @param xUF       state of the licence
 *  @param xtara     tare in kilograms
 *  @param xcapKG    capacity in kilograms
 *  @param xcapM3    capacity in cubic metres */
ZARVO_API ZarvoText ZARVO_CALL MDFe_veicTracao(const char* xcInt, const char* xplaca, const char* xRENAVAM,
                                               const char* xtpRod, const char* xtpCar, const char* xUF, int32_t xtara,
                                               int32_t xcapKG, int32_t xcapM3);

/** The owner of the traction vehicle, when it is not the issuer.
 *  @param xCNPJ    CNPJ or CPF
 *  @param xIE      state registration
 *  @param xRNTRC   RNTRC
 *  @param xtpProp  "tpTACAgregado", "tpTACIndependente", "tpOutros"
 *  @param xUF      state
 *  @param xNome    name */
ZARVO_API ZarvoText ZARVO_CALL MDFe_veicTracaoProp(const char* xCNPJ, const char* xIE, const char* xRNTRC,
                                                   const char* xtpProp, const char* xUF, const char* xNome);

/** Adds a driver of the traction vehicle.
 *  @param xxNome  name
 *  @param xCPF    CPF */
ZARVO_API ZarvoText ZARVO_CALL MDFe_condutor(const char* xxNome, const char* xCPF);

/** Adds a trailer. A failure is also shown in a message window (on Linux, on standard error).
 *  @param xcInt     the carrier's own code for it
 *  @param xplaca    plate
 *  @param xRENAVAM  RENAVAM number
 *  @param xtpCar    "tcNaoAplicavel", "tcAberta", "tcFechada", "tcGraneleira", "tcPortaContainer", "tcSider"
 *  @param xUF       state of the licence
 *  @param xtara     tare in kilograms
 *  @param xcapKG    capacity in kilograms
 *  @param xcapM3    capacity in cubic metres */
ZARVO_API ZarvoText ZARVO_CALL MDFe_veicReboque(const char* xcInt, const char* xplaca, const char* xRENAVAM,
                                                const char* xtpCar, const char* xUF, int32_t xtara, int32_t xcapKG,
                                                int32_t xcapM3);

/** The owner of the last trailer, when it is not the issuer. Fails when there is no trailer.
 *  @param xCNPJ    CNPJ or CPF
 *  @param xIE      state registration
 *  @param xRNTRC   RNTRC
 *  @param xtpProp  "tpTACAgregado", "tpTACIndependente", "tpOutros"
 *  @param xUF      state
 *  @param xNome    name */
ZARVO_API ZarvoText ZARVO_CALL MDFe_reboqueProp(const char* xCNPJ, const char* xIE, const char* xRNTRC,
                                                const char* xtpProp, const char* xUF, const char* xNome);

/* ---- MDF-e: toll vouchers and the payment of the freight ---- */

/** Starts the toll vouchers and the payments anew, discarding those given before: call it before MDFe_Disp and
 *  MDFe_InfPag.
 *  @param xcategCombVeic  the layout's code of the vehicle's category for the toll, such as "02"; empty keeps the
 *                         category given before, and blanks say none */
ZARVO_API ZarvoText ZARVO_CALL MDFe_ValePed(const char* xcategCombVeic);

/** Adds a toll voucher.
 *  @param xcNPJForn   CNPJ of the voucher's supplier
 *  @param xcNPJPg     CNPJ or CPF of whoever pays for it, when that is not the issuer
 *  @param xnCompra    number of the purchase
 *  @param xtpValePed  the layout's code of the voucher's kind, such as "01"; may be empty
 *  @param xvValePed   its amount, such as "12,50"; it must be given */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Disp(const char* xcNPJForn, const char* xcNPJPg, const char* xnCompra,
                                         const char* xtpValePed, const char* xvValePed);

/** Adds a payment of the freight. Amounts are texts, such as "1500,00", and must be given.
 *  @param xxNome          name of whoever is paid
 *  @param xCNPJCPF        their CNPJ or CPF
 *  @param xidEstrangeiro  their identification abroad, in place of a CNPJ or CPF
 *  @param xvContrato      the amount of the contract
 *  @param xindAltoDesemp  "1" for a high-performance operation, "0" or empty for another
 *  @param xindPag         "0" paid at once, "1" in instalments
 *  @param xvAdiant        the amount paid in advance */
ZARVO_API ZarvoText ZARVO_CALL MDFe_InfPag(const char* xxNome, const char* xCNPJCPF, const char* xidEstrangeiro,
                                           const char* xvContrato, const char* xindAltoDesemp, const char* xindPag,
                                           const char* xvAdiant);

/** How the last payment is made: by PIX, else through a payment institution, else to a bank account. Fails when
 *  there is no payment, as do the two that follow.
 *  @param xCNPJIPEF    CNPJ of the payment institution
 *  @param xPIX         the PIX key
 *  @param xcodBanco    the bank's code
 *  @param xcodAgencia  the branch */
ZARVO_API ZarvoText ZARVO_CALL MDFe_InfBanc(const char* xCNPJIPEF, const char* xPIX, const char* xcodBanco,
                                            const char* xcodAgencia);

/** Adds a component to the last payment.
 *  @param xtpComp  the layout's code of its kind: "01" toll voucher, "02" taxes, "03" expenses,
 *                  "04" freight, "99" other
 *  @param xvComp   its amount, such as "100,00"
 *  @param xxComp   its description */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Comp(const char* xtpComp, const char* xvComp, const char* xxComp);

/** Adds an instalment to the last payment.
 *  @param xnParcela  its number, such as "1"
 *  @param xdVenc     the date when it is due
 *  @param xvParcela  its amount, such as "750,00" */
ZARVO_API ZarvoText ZARVO_CALL MDFe_InfPrazo(const char* xnParcela, const char* xdVenc, const char* xvParcela);

/* ---- MDF-e: the documents carried ---- */

/** Adds a municipality where cargo is unloaded. The four that follow add to the last one, and fail without it.
 *  @param xcMunDescarga  its IBGE code
 *  @param xxMunDescarga  its name */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infMunDescarga(int32_t xcMunDescarga, const char* xxMunDescarga);

/** Adds a CT-e, which a carrier ("teTransportadora") lists; the manifest of any other issuer leaves it out.
 *  @param xchCTe         its access key
 *  @param xSegCodBarra   the second bar code of a CT-e issued in contingency
 *  @param xindReentrega  "1" when it is delivered again */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infCTe(const char* xchCTe, const char* xSegCodBarra, const char* xindReentrega);

/** Adds an NF-e, which the manifest of a carrier ("teTransportadora") leaves out: it lists its CT-e.
 *  @param xchNFe         its access key
 *  @param xSegCodBarra   the second bar code of an NF-e issued in contingency
 *  @param xindReentrega  "1" when it is delivered again */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infNFe(const char* xchNFe, const char* xSegCodBarra, const char* xindReentrega);

/** Adds a transport document on paper, which layout 3.00 does not allow.
 *  @param xnCT     number
 *  @param xdEmi    date of issue
 *  @param xserie   series
 *  @param xsubser  subseries
 *  @param xvCarga  value of its cargo */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infCT(const char* xnCT, const char* xdEmi, int32_t xserie, int32_t xsubser,
                                          double xvCarga);

/** Adds an invoice on paper, which layout 3.00 does not allow.
 *  @param xCNPJ        the issuer's CNPJ
 *  @param dataEmissao  date of issue
 *  @param xNF          number, such as "123"
 *  @param xPIN         SUFRAMA PIN, a number; "0" for none
 *  @param xSerie       series, a number
 *  @param xUF          the issuer's state
 *  @param cVNF         total of the invoice */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infNF(const char* xCNPJ, const char* dataEmissao, const char* xNF, const char* xPIN,
                                          const char* xSerie, const char* xUF, ZarvoCurrency cVNF);

/* ---- MDF-e: insurance, product and totals ---- */

/** Adds an insurance of the cargo.
 *  @param xrespSeg  who answers for it: "rsRemetente" (the issuer), "rsTomadorServico" (the taker of the service)
 *  @param xxSeg     the insurer's name
 *  @param xnApol    number of the policy
 *  @param xCNPJCPF  CNPJ or CPF of the party responsible, which is also written as the insurer's CNPJ
 *  @param xnAver    number of the endorsement; may be empty */
ZARVO_API ZarvoText ZARVO_CALL MDFe_infSeg(const char* xrespSeg, const char* xxSeg, const char* xnApol,
                                           const char* xCNPJCPF, const char* xnAver);

/** The predominant product. The places of a full load are written when both have their postal code.
 *  @param xtpCarga             the layout's code of the kind of cargo, such as "05" for general cargo
 *  @param xxProd               its description
 *  @param xcEAN                its GTIN
 *  @param xNCM                 its NCM code
 *  @param xinfLocalCarrega     postal code of the place of loading, such as "01001-000"; may be empty
 *  @param xinfLocalDescarrega  postal code of the place of unloading; may be empty */
ZARVO_API ZarvoText ZARVO_CALL MDFe_ProdPred(const char* xtpCarga, const char* xxProd, const char* xcEAN,
                                             const char* xNCM, const char* xinfLocalCarrega,
                                             const char* xinfLocalDescarrega);

/** The totals, which are not counted from the documents given; the count of a kind of document that the manifest
 *  leaves out is left out too.
 *  @param xqCTe    the number of CT-e
 *  @param xqCT     that of transport documents on paper
 *  @param xqNFe    that of NF-e
 *  @param xqNF     that of invoices on paper
 *  @param xqMDFe   that of other manifests
 *  @param xcUnid   the unit of the weight: "uM3", "uKG", "uTON", "uUNIDADE", "uLITROS", "uMMBTU"; the authority takes
 *                  "uKG" and "uTON"
 *  @param xvCarga  total value of the cargo
 *  @param xqCarga  its gross weight */
ZARVO_API ZarvoText ZARVO_CALL MDFe_tot(int32_t xqCTe, int32_t xqCT, int32_t xqNFe, int32_t xqNF, int32_t xqMDFe,
                                        const char* xcUnid, ZarvoCurrency xvCarga, ZarvoCurrency xqCarga);

/* ---- MDF-e: actions ---- */

/** Generates the XML of the MDF-e at layout 3.00, and answers with an empty text. */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Gerar(void);

/** Signs, validates and sends the current MDF-e, and saves it with its protocol. Answers "OK"; MDFe_DadosRetorno
 *  then has the protocol. A failure, a rejection too, is answered with the protocol of the reception, the message,
 *  and the reason, protocol and status of the result, in one text and in this order. The message of a denial names
 *  the MDF-e's key and protocol, and so does that of an authorised MDF-e that could not be saved, which MDFe_Consulta
 *  then saves. When no answer came, the MDF-e may be authorised all the same: the message says so, with its key, and
 *  MDFe_Consulta finds out, and saves it. */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Enviar(void);

/** Answers with the XML of the current MDF-e: as last generated, signed or authorised. */
ZARVO_API ZarvoText ZARVO_CALL MDFe_RetornarXML(void);

/** The protocol of the current MDF-e, or -1|Nenhum MDF-e ativo.|||| without one:
 *  cStat|xMotivo|nProt|dhRecbto|key|
 *  Before it is sent or queried, and once it has changed since its authorisation, the status is 0 and the time is
 *  the zero date. After the MDFe_Consulta of a closed manifest, the status is 132, with the protocol of its
 *  authorisation. */
ZARVO_API ZarvoText ZARVO_CALL MDFe_DadosRetorno(void);

/** Asks for the situation of an MDF-e, and answers:
 *  |XML|nProt|key|xMotivo|cStat|protocol XML|whole answer|answer message|OK
 *  The XML is that of the current MDF-e as it was before the query, or empty without one. With a key, the current
 *  MDF-e is discarded before the query; without one, the current MDF-e is queried and takes the protocol that the
 *  authority shows. Of a cancelled or closed MDF-e, the protocol is that of the event. The events that the answer
 *  holds are filed with the MDF-e, as <key>-MDFeDFe.xml beside its record. A failure is the text so far, followed by
 *  what MDFe_Enviar reports for one.
 *  @param xChave  the access key; empty for that of the current MDF-e */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Consulta(const char* xChave);

/** Lists the issuer's MDF-e that are authorised and not yet closed. Unlike all the others, its answer is 8-bit text
 *  in the code page of text arguments: the answer message of the authority, or the message of a failure.
 *  @param CNPJ  the issuer's CNPJ or CPF */
ZARVO_API const char* ZARVO_CALL MDFe_NaoEncerrados(const char* CNPJ);

/** Prints the DAMDFE of the current MDF-e, or shows it in a preview, on the library's own form. On Linux the printer
 *  is that of lp and the preview the desktop's viewer; without them that is a failure.
 *  @param cancelada  1 prints it as cancelled */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Imprimir(ZarvoFlag cancelada);

/** Discards the current MDF-e, makes the first of the given ones current in its place, and prints its DAMDFE as
 *  MDFe_Imprimir does.
 *  @param XML        one or more MDF-e, with or without their protocols
 *  @param cancelada  1 prints it as cancelled */
ZARVO_API ZarvoText ZARVO_CALL MDFe_ImprimirXML(const char* XML, ZarvoFlag cancelada);

/** Discards the current MDF-e, makes the first of the given ones current in its place, and writes its DAMDFE as
 *  <key>-mdfe.pdf, laid out by the template Report/DAMDFe_Retrato.fr3 beside the host program. Without that file the
 *  answer is: Caminho do arquivo de impressão do DAMDFe "<its path>" inválido.
 *  @param path  the folder, which is created if need be; empty keeps the one of the last call. A name with an
 *               extension names this call's file alone, and the folder of the last call stays
 *  @param XML   one or more MDF-e, with or without their protocols */
ZARVO_API ZarvoText ZARVO_CALL MDFe_ImprimirPdf(const char* path, const char* XML);

/* ---- MDF-e: events ---- */

/** Discards the current MDF-e, and cancels an MDF-e. Answers:
 *  cStat|xMotivo|nProt|dhRegEvento|key|XML of the processed event
 *  A rejection is answered with its message.
 *  @param justificativa    at least 15 characters
 *  @param chaveMDFe        the access key
 *  @param numeroProtocolo  the protocol of its authorisation
 *  @param cnpjEmitente     the issuer's CNPJ or CPF */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Cancelar(const char* justificativa, const char* chaveMDFe,
                                             const char* numeroProtocolo, const char* cnpjEmitente);

/** Discards the current MDF-e, and closes an MDF-e today. Answers:
 *  cStat|xMotivo|nProt|dhRegEvento||XML of the processed event
 *  The key's place stays empty.
 *  A rejection is answered with its message.
 *  @param ChaveAcesso   the access key
 *  @param CNPJEmitente  the issuer's CNPJ or CPF
 *  @param Protocolo     the protocol of its authorisation
 *  @param CodigoUF      the IBGE code of the state where the trip ends
 *  @param CodigoCidade  the IBGE code of the municipality where it ends */
ZARVO_API ZarvoText ZARVO_CALL MDFe_Encerramento(const char* ChaveAcesso, const char* CNPJEmitente,
                                                 const char* Protocolo, int32_t CodigoUF, int32_t CodigoCidade);

#ifdef __cplusplus
}
#endif
