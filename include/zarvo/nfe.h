/* Zarvo.NFe: issues, sends, queries, cancels and prints the NF-e (model 55) and the NFC-e (model 65).
 *
 * The library keeps one current note. A host calls Inicializar, fills the note group by group, then calls Enviar and
 * reads GetRetorno; examples/nfe/nfe_host.c does just that. zarvo/types.h has the rules for texts and results.
 *
 * Functions that give a ZarvoFlag give 1, or 0 with the reason in GetUltimoErro. Functions that give a text join its
 * fields with "|"; `<field>` below stands for a value. An answer's XML may hold that character too.
 *
 * Amounts are kept with four decimals (ties to even), unit prices with all of theirs; one that is not finite or does
 * not fit fails the call. Codes are those of the NF-e layout unless said otherwise, with or without the zeros in front
 * and blanks around ("1", "01" and " 01" are the same). An unknown code fails the call, naming the codes taken; so does
 * a blank one, unless the host gave that field of the note its code before, which it then keeps. A call that fails
 * keeps the fields that it has set, but adds no list entry.
 * Parameters named `ignored` are never read, but must be passed.
 *
 * Files lie below the working folder that the process has at Inicializar:
 *
 *   Schemas/NFe/       the authority's XML schemas, which the host installs
 *   NFe/Autorizados/   signed and authorised notes, as <CNPJ>/<NFe or NFCe>/<yyyymm>/<key>-nfe.xml
 *   NFe/Inutilizados/  proofs of voided numbers
 *   NFe/Docs/          requests and answers, and downloaded documents, each named by what it is about: a send's
 *                      and an event's by their lot (<lot>-env-lot.xml, <lot>-pro-lot.xml), so the next one of that
 *                      lot replaces them; a query's by its key; the status's by the moment. No event is saved apart:
 *                      the processed event is the last field of its answer.
 *
 * A file ZUZeNFeServicos.ini beside the host program replaces the built-in table of web-service addresses.
 */
#pragma once

#include "types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* clang-format off */

/* ---- Setting up -------------------------------------------------------------------------------------------------- */

/** Sets the library up and begins a new, empty note. Call it before each note. */
ZARVO_API ZarvoFlag ZARVO_CALL Inicializar(
    const char* NumeroSerie, /**< Of the certificate in the user's store or, on Linux, in ZARVO_CERT_DIR. */
    const char* UF,          /**< The issuer's state, such as "SP", in any case. */
    const char* ignored3,
    int32_t Ambiente,        /**< 2 is homologation; anything else is production. */
    int32_t VersaoQRCode,    /**< Version of the NFC-e's QR code, 1 to 3; anything else is 1. */
    const char* IdCSC,       /**< Number of the security code for that QR code. */
    const char* CSC,         /**< The security code itself. */
    int32_t ignored8);

/**
 * Changes a setting, after Inicializar.
 * "SenhaCertificado" is the certificate's password or PIN, and gives "OK". "ValidarDigest" compares each protocol's
 * digest with its note's when the value is "1" (as at first), and gives a null pointer. Any other name, and a
 * failure, give a message.
 */
ZARVO_API ZarvoText ZARVO_CALL InformarParametro(
    const char* nome,   /**< Name of the setting, in this letter case. */
    const char* valor); /**< Its value. */

/** Why the last function that gave 0 failed. A later success does not clear it. */
ZARVO_API ZarvoText ZARVO_CALL GetUltimoErro(void);

/**
 * What the authority has said of the current note, when it was sent or queried:
 * "<cStat>|<xMotivo>|<nProt>|<dhRecbto>|<access key>|<last log line>", with 100 for an authorised note and 0 before
 * any answer. A note changed since its authorisation is a new one, which has no answer yet. Without a current note,
 * "-1|Nenhuma NF ativa||||<last log line>".
 */
ZARVO_API ZarvoText ZARVO_CALL GetRetorno(void);

/** Shows a number in a message window (on Linux, on standard error), to try the binding. */
ZARVO_API ZarvoFlag ZARVO_CALL TesteString(
    int32_t numero); /**< The number. */

/* ---- Filling the current note: identification and parties -------------------------------------------------------- */

/** Identifies the note. */
ZARVO_API ZarvoFlag ZARVO_CALL Identificador(
    int32_t cUF,          /**< IBGE code of the issuer's state. */
    int32_t cNF,          /**< Numeric code of the access key; 0 has one drawn. */
    int32_t indPag,       /**< Payment: 0 at once, 1 in instalments, 9 not stated, anything else other. */
    int32_t modelo,       /**< 55 or 65; the services called afterwards are those of this model. */
    int32_t serie,        /**< Series. */
    int32_t nNF,          /**< Number. */
    int32_t tpNF,         /**< 0 incoming, anything else outgoing. */
    int32_t idDest,       /**< 1 within the state, 2 interstate, 3 abroad. */
    int32_t tpImp,        /**< 0 none, 1 portrait, 2 landscape, 3 simplified, 4 NFC-e, 5 electronic message. */
    int32_t tpEmis,       /**< 1 normal, 6 SVC-AN, 7 SVC-RS, 9 offline NFC-e, or another form of contingency. */
    int32_t ignored11,
    int32_t tpAmb,        /**< 1 is production; anything else is homologation. */
    int32_t finNFe,       /**< 1 normal, 2 complement, 3 adjustment, 4 return, 5 credit, 6 debit. */
    int32_t indFinal,     /**< 1 for a final consumer, else 0. */
    int32_t indPres,      /**< 0 none, 1 in person, 2 internet, 3 telephone, 4 delivery, 5 off-site, 9 other. */
    int32_t indIntermed,  /**< Not the layout's: 0 not stated, 1 without an intermediary, 2 with one. */
    int32_t ignored17,
    const char* natOp,    /**< Nature of the operation. */
    const char* dhEmi,    /**< Date and time of issue. */
    const char* dhSaiEnt, /**< Date and time at which the goods leave or arrive; an NFC-e must give one too. */
    const char* cMunFG,   /**< IBGE code of the municipality of the taxable event. */
    int32_t ignored22,
    const char* verProc,  /**< Version of the host; empty is "ZarvoNFe". */
    const char* dhCont,   /**< Date and time at which the contingency began; read only with xJust. */
    const char* xJust);   /**< Reason for the contingency, or empty. */

/** The issuer. Call it before ICMS, which goes by the tax regime. */
ZARVO_API ZarvoFlag ZARVO_CALL Emitente(
    const char* CNPJCPF,   /**< CNPJ or CPF. */
    const char* xNome,     /**< Legal name. */
    const char* xFant,     /**< Trade name. */
    const char* xLgr,      /**< Street. */
    const char* nro,       /**< House number. */
    const char* xCpl,      /**< Rest of the address. */
    const char* xBairro,   /**< District. */
    const char* cMun,      /**< IBGE code of the municipality. */
    const char* xMun,      /**< Municipality. */
    const char* UF,        /**< State. */
    const char* CEP,       /**< Postal code, such as "01001-000". */
    const char* cPais,     /**< Country code; Brazil is 1058. */
    const char* xPais,     /**< Country. */
    const char* fone,      /**< Telephone. */
    const char* IE,        /**< State registration. */
    const char* IEST,      /**< State registration as a tax substitute. */
    const char* ignored17,
    const char* ignored18,
    const char* CRT);      /**< "1" Simples Nacional, "2" the same above its limit, "3" normal, "4" MEI. */

/** The recipient. */
ZARVO_API ZarvoFlag ZARVO_CALL Destinatario(
    const char* CNPJCPF,       /**< CNPJ or CPF. */
    const char* idEstrangeiro, /**< A foreigner's document. */
    const char* xNome,         /**< Name. */
    const char* xLgr,          /**< Street. */
    const char* nro,           /**< House number. */
    const char* xCpl,          /**< Rest of the address. */
    const char* xBairro,       /**< District. */
    const char* xMun,          /**< Municipality. */
    const char* UF,            /**< State. */
    const char* xPais,         /**< Country. */
    const char* fone,          /**< Telephone. */
    const char* indIEDest,     /**< "1" pays ICMS, "2" is exempt, "9" does not pay it. */
    const char* IE,            /**< State registration. */
    const char* ISUF,          /**< SUFRAMA registration. */
    const char* IM,            /**< Municipal registration. */
    const char* email,         /**< E-mail address. */
    int32_t cMun,              /**< IBGE code of the municipality. */
    int32_t CEP,               /**< Postal code. */
    int32_t cPais);            /**< Country code; Brazil is 1058. */

/** The place of pick-up, when it is not the issuer's address. */
ZARVO_API ZarvoFlag ZARVO_CALL Retirada(
    const char* CNPJCPF,   /**< CNPJ or CPF of whoever is there. */
    const char* ignored2,
    const char* xNome,     /**< Name. */
    const char* xLgr,      /**< Street. */
    const char* nro,       /**< House number. */
    const char* xCpl,      /**< Rest of the address. */
    const char* xBairro,   /**< District. */
    const char* xMun,      /**< Municipality. */
    const char* UF,        /**< State. */
    const char* xPais,     /**< Country. */
    const char* fone,      /**< Telephone. */
    const char* ignored12,
    const char* IE,        /**< State registration. */
    const char* ignored14,
    const char* ignored15,
    const char* email,     /**< E-mail address. */
    int32_t cMun,          /**< IBGE code of the municipality. */
    int32_t CEP,           /**< Postal code. */
    int32_t cPais);        /**< Country code; Brazil is 1058. */

/** The place of delivery, when it is not the recipient's address. A number that is 0 keeps its former value. */
ZARVO_API ZarvoFlag ZARVO_CALL Entrega(
    const char* CNPJCPF,   /**< CNPJ or CPF of whoever is there. */
    const char* ignored2,
    const char* xNome,     /**< Name. */
    const char* xLgr,      /**< Street. */
    const char* nro,       /**< House number. */
    const char* xCpl,      /**< Rest of the address. */
    const char* xBairro,   /**< District. */
    const char* xMun,      /**< Municipality. */
    const char* UF,        /**< State. */
    const char* xPais,     /**< Country. */
    const char* fone,      /**< Telephone. */
    const char* ignored12,
    const char* IE,        /**< State registration. */
    const char* ignored14,
    const char* ignored15,
    const char* email,     /**< E-mail address. */
    int32_t cMun,          /**< IBGE code of the municipality. */
    int32_t CEP,           /**< Postal code. */
    int32_t cPais);        /**< Country code; Brazil is 1058. */

/** Retirada, in short. */
ZARVO_API ZarvoFlag ZARVO_CALL LocalRetirada(
    const char* CNPJCPF, /**< CNPJ or CPF of whoever is there. */
    const char* xLgr,    /**< Street. */
    const char* nro,     /**< House number. */
    const char* xCpl,    /**< Rest of the address. */
    const char* xBairro, /**< District. */
    int32_t cMun,        /**< IBGE code of the municipality. */
    const char* xMun,    /**< Municipality. */
    const char* UF);     /**< State. */

/** Entrega, in short. */
ZARVO_API ZarvoFlag ZARVO_CALL LocalEntrega(
    const char* CNPJCPF, /**< CNPJ or CPF of whoever is there. */
    const char* xLgr,    /**< Street. */
    const char* nro,     /**< House number. */
    const char* xCpl,    /**< Rest of the address. */
    const char* xBairro, /**< District. */
    int32_t cMun,        /**< IBGE code of the municipality. */
    const char* xMun,    /**< Municipality. */
    const char* UF);     /**< State. */

/** Adds someone who may download the note. Gives -1, or 0 for a failure. */
ZARVO_API int32_t ZARVO_CALL XMLAutorizacao(
    const char* CNPJCPF); /**< CNPJ or CPF. */

/** Adds a reference to another NF-e. */
ZARVO_API ZarvoFlag ZARVO_CALL DocumentoReferenciado(
    const char* tipo,   /**< "NFe"; anything else adds nothing, and succeeds. */
    const char* chave); /**< Its access key. */

/** Adds a reference to another NF-e. */
ZARVO_API ZarvoFlag ZARVO_CALL NFRefNFe(
    const char* refNFe); /**< Its access key. */

/** Adds a reference to a rural producer's note. */
ZARVO_API ZarvoFlag ZARVO_CALL NFRefProd(
    const char* AAMM,    /**< Year and month of issue, two digits each. */
    const char* CNPJCPF, /**< The producer's CNPJ or CPF. */
    const char* IE,      /**< The producer's state registration. */
    const char* modelo,  /**< "01" or "04". */
    int32_t cUF,         /**< IBGE code of the producer's state. */
    int32_t serie,       /**< Series. */
    int32_t nNF);        /**< Number. */

/* ---- Items and their taxes --------------------------------------------------------------------------------------- */

/**
 * Adds an item. Number the items 1, 2, 3 and so on, and give each its taxes before adding the next: the tax
 * functions give 0, without changing GetUltimoErro, for an nItem that no item has or that is below the count of
 * items.
 */
ZARVO_API ZarvoFlag ZARVO_CALL Produto(
    const char* cProd,    /**< The issuer's code for the product. */
    const char* cEAN,     /**< GTIN, or "SEM GTIN". */
    const char* xProd,    /**< Description. */
    const char* NCM,      /**< Mercosur classification. */
    const char* ignored5,
    const char* EXTIPI,   /**< Exception in the IPI table. */
    const char* uCom,     /**< Unit of sale. */
    const char* cEANTrib, /**< GTIN of the taxable unit. */
    const char* uTrib,    /**< Taxable unit. */
    int32_t ignored10,
    int32_t ignored11,
    int32_t ignored12,
    int32_t ignored13,
    int32_t ignored14,
    int32_t ignored15,
    const char* cBenef,   /**< Code of the state's tax benefit. */
    int32_t CFOP,         /**< Code of the operation. */
    int32_t indTot,       /**< 1 when vProd counts in the note's total, else 0. */
    int32_t nItem,        /**< Number of the item. */
    double qCom,          /**< Quantity, in units of sale. */
    double vUnCom,        /**< Price of one. */
    double vProd,         /**< Gross value. */
    double qTrib,         /**< Quantity, in taxable units. */
    double vUnTrib,       /**< Price of one. */
    double vFrete,        /**< Freight. */
    double vSeg,          /**< Insurance. */
    double vDesc,         /**< Discount. */
    double vOutro,        /**< Other charges. */
    double pGLP,          /**< Fuel: per cent of petroleum gas. */
    double pGNn,          /**< Fuel: per cent of national natural gas. */
    double pGNi,          /**< Fuel: per cent of imported natural gas. */
    double vPart,         /**< Fuel: price of a kilogram without ICMS. */
    const char* cProdANP, /**< ANP code. When blank, the item is no fuel and the fuel parameters are not read. */
    const char* UFCons,   /**< Fuel: state of consumption. */
    const char* CODIF,    /**< Fuel: CODIF authorisation. */
    const char* qTemp,    /**< Fuel: quantity at ambient temperature, or blank. */
    const char* CEST,     /**< Code for tax substitution. */
    const char* descANP,  /**< Fuel: ANP description. */
    const char* UFOrig);  /**< Fuel: the state that all of it comes from, or blank. */

/** Adds an export detail to the last item. */
ZARVO_API ZarvoFlag ZARVO_CALL NFeDetExport(
    int32_t ignored1,
    double qExport,    /**< Quantity exported. */
    int32_t ignored3,
    int32_t ignored4,
    const char* chNFe, /**< Key of the note under which the goods were received for export. */
    const char* nDraw, /**< Number of the drawback act. */
    const char* nRE);  /**< Number of the export registration. */

/**
 * The ICMS of an item.
 * An issuer of regime 2 or 3 gives a CST, such as "00" or "000", or "P10", "P90" (shared between states) or "S41"
 * (passed on). For a fuel any code but "61" means 60; for other goods "61" does. Other issuers give a CSOSN, or
 * "61". A note with "P10" or "P90" cannot be sent from here: the shared group asks for the state of the substitution
 * (UFST) and the share of the own operation's base (pBCOp), which no export fills, so the note fails its schema.
 */
ZARVO_API ZarvoFlag ZARVO_CALL ICMS(
    const char* orig,     /**< Origin of the goods, "0" (national) to "8". */
    const char* CST,      /**< CST or CSOSN. */
    int32_t ignored3,
    int32_t nItem,        /**< Number of the item; see Produto. */
    int32_t modBC,        /**< Both modBC and modBCST; each takes it only if it has such a code. */
    int32_t ignored6,
    int32_t motDesICMS,   /**< Reason for the relief; 0 for none. */
    double pRedBC,        /**< Per cent by which the base is reduced. */
    double vBC,           /**< Base. */
    double pICMS,         /**< Rate, per cent. */
    double vICMS,         /**< Tax. */
    double pMVAST,        /**< Substitution: per cent of added value. */
    double pRedBCST,      /**< Substitution: per cent by which the base is reduced. */
    double vBCST,         /**< Substitution: base. */
    double pICMSST,       /**< Substitution: rate, per cent. */
    double vICMSST,       /**< Substitution: tax. */
    double ignored17,
    double ignored18,
    double ignored19,
    double ignored20,
    double ignored21,
    double pCredSN,       /**< Simples Nacional: rate of the credit, per cent. */
    double vCredICMSSN,   /**< Simples Nacional: credit. */
    double ignored24,
    double ignored25,
    double ignored26,
    double ignored27,
    double vTotTrib,      /**< Approximate total of all taxes on the item. */
    double adRemICMSRet,  /**< CST 61: tax on one unit. */
    double vICMSMonoRet); /**< CST 61: tax retained earlier. */

/**
 * The share of the recipient's state in the ICMS of the last item. Unless the note goes to a final consumer in
 * another Brazilian state, it sets nothing, and succeeds.
 */
ZARVO_API ZarvoFlag ZARVO_CALL ICMSUFDest(
    double vBCUFDest,      /**< Base in that state. */
    double pFCPUFDest,     /**< Rate of its poverty fund, per cent. */
    double pICMSUFDest,    /**< Its internal rate, per cent. */
    double pICMSInter,     /**< Interstate rate: 4, 7 or 12. */
    double pICMSInterPart, /**< Its share, per cent. */
    double vFCPUFDest,     /**< Due to its poverty fund. */
    double vICMSUFDest,    /**< Due to that state. */
    double vICMSUFRemet);  /**< Due to the sender's state. */

/** The PIS of an item. */
ZARVO_API ZarvoFlag ZARVO_CALL PIS(
    int32_t nItem,     /**< Number of the item; see Produto. */
    const char* CST,   /**< Situation, in two digits. */
    double vBC,        /**< Base. */
    double pPIS,       /**< Rate, per cent. */
    double vPIS,       /**< Tax. */
    double qBCProd,    /**< Quantity, when taxed by quantity. */
    double vAliqProd); /**< Tax on one unit. */

/** The PIS of an item under tax substitution. */
ZARVO_API ZarvoFlag ZARVO_CALL PISST(
    int32_t nItem,     /**< Number of the item; see Produto. */
    double vBC,        /**< Base. */
    double pPIS,       /**< Rate, per cent. */
    double vPIS,       /**< Tax. */
    double qBCProd,    /**< Quantity, when taxed by quantity. */
    double vAliqProd); /**< Tax on one unit. */

/** The COFINS of an item. */
ZARVO_API ZarvoFlag ZARVO_CALL COFINS(
    int32_t nItem,    /**< Number of the item; see Produto. */
    const char* CST,  /**< Situation, in two digits. */
    double vBC,       /**< Base. */
    double pCOFINS,   /**< Rate, per cent. */
    double vCOFINS,   /**< Tax. */
    double qBCProd,   /**< Quantity, when taxed by quantity. */
    double vAliqProd, /**< Tax on one unit. */
    double vBCProd);  /**< Kept with the item; layout 4.00 has no place for it. */

/** The COFINS of an item under tax substitution. */
ZARVO_API ZarvoFlag ZARVO_CALL COFINSST(
    int32_t nItem,     /**< Number of the item; see Produto. */
    double vBC,        /**< Base. */
    double pCOFINS,    /**< Rate, per cent. */
    double vCOFINS,    /**< Tax. */
    double qBCProd,    /**< Quantity, when taxed by quantity. */
    double vAliqProd); /**< Tax on one unit. */

/** The IPI that goes back with a returned item. Gives -1, or 0 for a failure. */
ZARVO_API int32_t ZARVO_CALL ImpostoDevol(
    int32_t nItem,    /**< Number of the item; see Produto. */
    double vIPIDevol, /**< IPI returned. */
    double pDevol);   /**< Per cent of the goods returned. */

/* ---- Totals, transport, payment and the closing groups ----------------------------------------------------------- */

/**
 * The note's totals, which the library never computes. When the only payment so far is of 0 in cash, it becomes vNF.
 */
ZARVO_API ZarvoFlag ZARVO_CALL TotalICMS(
    double vBC,           /**< Base of the ICMS. */
    double vICMS,         /**< ICMS. */
    double vBCST,         /**< Base of the ICMS under substitution. */
    double vST,           /**< ICMS under substitution. */
    double vProd,         /**< Goods. */
    double vFrete,        /**< Freight. */
    double vSeg,          /**< Insurance. */
    double vDesc,         /**< Discounts. */
    double vII,           /**< Import duty. */
    double vIPI,          /**< IPI. */
    double vPIS,          /**< PIS. */
    double vCOFINS,       /**< COFINS. */
    double vOutro,        /**< Other charges. */
    double vNF,           /**< The note as a whole. */
    double vTotTrib,      /**< Approximate total of all taxes. */
    double ignored16,
    double vFCPUFDest,    /**< Poverty fund of the recipient's state. */
    double vICMSUFDest,   /**< Interstate ICMS due to the recipient's state. */
    double vICMSUFRemet,  /**< Interstate ICMS due to the sender's state. */
    double vIPIDevol,     /**< IPI returned. */
    double qBCMonoRet,    /**< Quantity of fuel whose ICMS was retained earlier. */
    double vICMSMonoRet); /**< That ICMS. */

/** Income tax withheld. */
ZARVO_API ZarvoFlag ZARVO_CALL NFeRetTrib(
    double vBCIRRF, /**< Base. */
    double vIRRF);  /**< Tax. */

/** The carrier, and who pays the freight. An NFC-e needs this call too, with modFrete 9. */
ZARVO_API ZarvoFlag ZARVO_CALL Transp(
    const char* CNPJCPF, /**< CNPJ or CPF. */
    const char* xNome,   /**< Name. */
    const char* IE,      /**< State registration. */
    const char* xEnder,  /**< Address. */
    const char* xMun,    /**< Municipality. */
    const char* UF,      /**< State. */
    int32_t modFrete);   /**< 0 sender, 1 recipient, 2 third party, 3 and 4 their own vehicles, else no freight. */

/** The ICMS withheld on the transport. */
ZARVO_API ZarvoFlag ZARVO_CALL RetTransp(
    double vServ,      /**< Price of the service. */
    double vBCRet,     /**< Base. */
    double pICMSRet,   /**< Rate, per cent. */
    double vICMSRet,   /**< Tax. */
    int32_t cMunFG,    /**< IBGE code of the municipality of the taxable event. */
    const char* CFOP); /**< Code of the operation. */

/** The vehicle. */
ZARVO_API ZarvoFlag ZARVO_CALL VeicTransp(
    const char* placa, /**< Number plate. */
    const char* UF,    /**< Its state. */
    const char* RNTC); /**< Registration with the ANTT. */

/** Adds a trailer. */
ZARVO_API ZarvoFlag ZARVO_CALL Reboque(
    const char* placa, /**< Number plate. */
    const char* UF,    /**< Its state. */
    const char* RNTC); /**< Registration with the ANTT. */

/** Adds packages. */
ZARVO_API ZarvoFlag ZARVO_CALL Volumes(
    int32_t qVol,      /**< How many. */
    const char* esp,   /**< Kind. */
    const char* marca, /**< Mark. */
    const char* nVol,  /**< Numbering. */
    double pesoL,      /**< Net weight in kilograms. */
    double pesoB);     /**< Gross weight in kilograms. */

/** Adds a seal to packages. */
ZARVO_API ZarvoFlag ZARVO_CALL Lacre(
    const char* nLacre, /**< Number of the seal. */
    int32_t volume);    /**< Which call of Volumes, from 0. One beyond the last adds nothing, and succeeds. */

/** The invoice. */
ZARVO_API ZarvoFlag ZARVO_CALL Fatura(
    const char* nFat, /**< Number. */
    double vOrig,     /**< Original value. */
    double vDesc,     /**< Discount. */
    double vLiq);     /**< Net value. */

/** Adds an instalment. */
ZARVO_API ZarvoFlag ZARVO_CALL Duplicata(
    const char* nDup,  /**< Number, such as "001". */
    const char* dVenc, /**< Due date. */
    double vDup);      /**< Value. */

/** Adds a payment, and sets the change to 0. The card is stated only when both tBand and tpIntegra are given. */
ZARVO_API ZarvoFlag ZARVO_CALL Pagamento(
    const char* tPag,      /**< "01" cash, "03" credit card, "04" debit card, "17" PIX...; "1" to "5" serve too. */
    const char* ignored2,
    const char* tBand,     /**< "01" Visa, "02" Mastercard...; "1" to "4" serve too. "5", "05" and "99" are others. */
    const char* tpIntegra, /**< "1" when the card terminal is part of the host, else "2". */
    const char* ignored5,
    int32_t indPag,        /**< 0 at once, 1 in instalments, 9 not stated, anything else other. */
    double vPag);          /**< Value. */

/** Remarks. */
ZARVO_API ZarvoFlag ZARVO_CALL InfoAdc(
    const char* infAdFisco, /**< For the tax office. */
    const char* infCpl);    /**< For the recipient. */

/** Where an export leaves the country. */
ZARVO_API ZarvoFlag ZARVO_CALL Exporta(
    const char* UFSaidaPais,   /**< State. */
    const char* xLocExporta,   /**< Place of shipment. */
    const char* xLocDespacho); /**< Place of customs clearance. */

/**
 * Who answers for the host software. Call it after Identificador: by the note's environment it takes the security
 * code (CSRT) from the variable ZARVO_CSRT_HOMOLOGACAO, as number 1, or ZARVO_CSRT_PRODUCAO, as number 2. Without a
 * code the note has no idCSRT and hashCSRT.
 */
ZARVO_API ZarvoFlag ZARVO_CALL NFeRespTecnico(
    const char* CNPJ,      /**< The company. */
    const char* email,     /**< E-mail address. */
    const char* fone,      /**< Telephone. */
    const char* xContato,  /**< Person to contact. */
    const char* ignored5);

/** Adds the prescription of a pesticide. */
ZARVO_API ZarvoFlag ZARVO_CALL AgroDefensivo(
    const char* CPFRespTec,    /**< CPF of who prescribed it. */
    const char* nReceituario); /**< Number of the prescription. */

/** The permit under which animals, plants or timber travel. */
ZARVO_API ZarvoFlag ZARVO_CALL AgroGuiaTransito(
    const char* nGuia,     /**< Number. */
    const char* serieGuia, /**< Series. */
    const char* tpGuia,    /**< "0" none, "1" GTA, "2" TTA, "3" DTA, "4" ATV, "5" PTV, "6" GTV, "7" forest permit. */
    const char* UFGuia);   /**< State of issue. */

/* ---- Signing and sending ----------------------------------------------------------------------------------------- */

/** Writes the note's XML in memory, which gives it its access key. */
ZARVO_API ZarvoFlag ZARVO_CALL Gerar(void);

/** Generates and signs the note, adds the QR code of an NFC-e, and saves it. */
ZARVO_API ZarvoFlag ZARVO_CALL Assinar(void);

/** The current note's XML, generated anew; or the failure's message. */
ZARVO_API ZarvoText ZARVO_CALL GetXML(void);

/** Signs a note that was made elsewhere. Gives the signed XML, or the failure's message. Drops the current note. */
ZARVO_API ZarvoText ZARVO_CALL AssinarXML(
    const char* xml); /**< The note; of several, the first is signed. */

/**
 * Signs, validates and sends the note, waits for the result, and saves the note with its protocol. Gives 1 when it
 * is authorised; otherwise GetUltimoErro has the reason, and GetRetorno the status of a note that was rejected. A
 * denied note (110, 301, 302) gives 0 and is saved with the protocol of its denial. When no answer came, the note may
 * be authorised all the same, and GetUltimoErro says so after the reason, with its key: ConsultarProcNFe finds out,
 * and saves it. So it saves an authorised note that could not be saved, which gives 0 with its key and protocol in
 * GetUltimoErro.
 */
ZARVO_API ZarvoFlag ZARVO_CALL Enviar(
    int32_t lote,         /**< The host's number for the batch. */
    ZarvoFlag assincrono, /**< Ask for a receipt, and then for the result, instead of an answer at once. */
    ZarvoFlag zipado);    /**< Compress the batch. */

/* ---- Queries ----------------------------------------------------------------------------------------------------- */

/** Whether the authority is working: "<cStat>|<xMotivo>|<xObs>", where 107 says yes. A failure is "0|<message>|". */
ZARVO_API ZarvoText ZARVO_CALL StatusServico(void);

/**
 * The situation of a note: "<cStat>|<nProt>|<dhRecbto>|<XML>". The XML is empty unless the library holds the note of
 * that key, which then gets its protocol and is saved; a denied note answers with its denial's status and protocol.
 * The events that the answer holds are filed with the note, as CancelarNFe files its proof. A failure is
 * "0|<message>|". A note issued in SVC (6 or 7 in the 35th place of its key) is asked for at the SVC that authorised
 * it.
 */
ZARVO_API ZarvoText ZARVO_CALL ConsultarNFe(
    const char* chave); /**< Access key. */

/**
 * The same for a note given as XML, with "*|*" between the fields. A failure is "0*|*<message>*|**|*". Drops the
 * current note.
 */
ZARVO_API ZarvoText ZARVO_CALL ConsultarXMLNFe(
    const char* xml); /**< The signed note; of several, the answer is about the last. */

/** Queries the note that the library holds; see GetRetorno. Gives -1 whatever its status, or 0 for a failure. */
ZARVO_API int32_t ZARVO_CALL ConsultarProcNFe(void);

/**
 * Downloads the documents in which a taxpayer takes part: "<cStat>|<xMotivo>|<ultNSU>|<count>", where 138 says that
 * there are some and 137 that there are none. Every note and every event handed out is saved below NFe/Docs/, so
 * nothing is lost when the next call asks from ultNSU on; a signed one only when it is sound: its signature holds, and
 * the protocol or the registration is that very document's or event's. A document that cannot be read or is not sound
 * makes the call a failure, whose message names each such NSU with why, and the last NSU read before the first of
 * them, from which to ask again. A failure is its message.
 */
ZARVO_API ZarvoText ZARVO_CALL DistribuicaoDFe(
    const char* cUFAutor, /**< IBGE code of the taxpayer's state. */
    const char* CNPJCPF,  /**< The taxpayer. */
    const char* ultNSU,   /**< Asks for those after this sequence number; "0" at first. */
    const char* NSU);     /**< Asks for this one alone instead; or empty. */

/**
 * One document of the last download. A note: "<key>|<CNPJ or CPF>|<xNome>|<IE>|<tpNF>|<NSU>|<date of
 * issue>|<vNF>|<situation>", where the situation is 1 authorised, 2 denied, 3 cancelled or 4 closed. An event:
 * "<key>|<author's CNPJ or CPF>||||<NSU>|<date of the event>|||<type>|<description>|<sequence>", the type as its
 * code ("110111"). A document that could not be read, or was signed and not sound, and so was not saved, is a failure
 * that names its NSU and says why. A failure is its message.
 */
ZARVO_API ZarvoText ZARVO_CALL RetornarDadosDFe(
    int32_t indice); /**< Which, from 0. */

/** Does nothing, and gives a null pointer. Kept for older hosts. */
ZARVO_API ZarvoText ZARVO_CALL DownloadXML(
    int32_t ignored1,
    int32_t ignored2);

/* ---- Events and voiding, each of which drops the current note ---------------------------------------------------- */

/**
 * Cancels a note: "OK|<batch cStat>|<batch xMotivo>|<cStat>|<xMotivo>|<nProt>|<XML>". A failure is "ER|<message>".
 * "OK" says only that the authority has answered: cStat is 135, 136 or 155 for a registered event, and anything else
 * is a rejection. The XML of a registered event is its proof, which is also filed with the note, as <key>-NFeDFe.xml
 * beside its record; events are only added to that file. An event that the authority registered all the same, its
 * answer lost, is filed by the next ConsultarNFe of its key. A note issued in SVC is cancelled at the SVC that
 * authorised it; its other events, a correction letter among them, go to the state.
 */
ZARVO_API ZarvoText ZARVO_CALL CancelarNFe(
    const char* chave,    /**< Access key of the note. */
    const char* CNPJ,     /**< The author of the event. */
    const char* dhEvento, /**< Date and time of the event. */
    const char* xJust,    /**< The reason, in at least 15 characters. */
    const char* nProt,    /**< Protocol of the authorisation. */
    int32_t ignored6);

/** Registers a correction letter. Answers as CancelarNFe does, but without <nProt>. */
ZARVO_API ZarvoText ZARVO_CALL CartaCorrecao(
    const char* xml,        /**< The note, which must have that key; or empty. */
    const char* chave,      /**< Access key of the note. */
    const char* CNPJ,       /**< The author of the event. */
    const char* nSeqEvento, /**< Which letter of this note, from "1". */
    const char* dhEvento,   /**< Date and time of the event. */
    const char* xCorrecao); /**< The correction, in at least 15 characters. */

/**
 * Registers an event, and answers as CancelarNFe does.
 * The types that a recipient sends are "teManifDestCiencia", "teManifDestConfirmacao", "teManifDestDesconhecimento"
 * and "teManifDestOperNaoRealizada"; an issuer sends "teCancelamento". Other names are known, such as "CCe", but
 * their details have no parameter here.
 */
ZARVO_API ZarvoText ZARVO_CALL EventoNFe(
    const char* chave,    /**< Access key of the note. */
    const char* CNPJ,     /**< The author of the event. */
    const char* dhEvento, /**< Date and time of the event. */
    const char* xJust,    /**< The reason, where the type has one. */
    const char* nProt,    /**< Protocol of the authorisation, where the type needs it. */
    const char* tipo,     /**< Name of the type, in this letter case. */
    const char* cOrgao);  /**< The receiving authority: "91" for a recipient's events, "0" for the key's state. */

/**
 * Voids numbers that were never used: "OK|<cStat>|<xMotivo>|<nProt>|<XML>|<file>|<dhRecbto>", where 102 says that
 * they are void and anything else is a rejection. When the authority has not answered, "ER|<message>||".
 */
ZARVO_API ZarvoText ZARVO_CALL InutilizarNumeracao(
    const char* CNPJ,   /**< The issuer. */
    const char* ano,    /**< Year. */
    const char* serie,  /**< Series. */
    const char* modelo, /**< "55" or "65"; the services called afterwards are those of this model. */
    const char* nNFIni, /**< First number. */
    const char* nNFFin, /**< Last number. */
    const char* xJust); /**< The reason, in at least 15 characters. */

/* ---- Printing the current note ----------------------------------------------------------------------------------- */

/**
 * Shows the receipt in a preview, from which it is printed. Notes of both models get the layout of the NFC-e.
 * Success is the 8-bit text "OK", so `strcmp(result, "OK") == 0` tells; anything else is a ZarvoText with the
 * failure's message.
 */
ZARVO_API const void* ZARVO_CALL ImprimirDANFE(
    int32_t ignored1);

/** Writes the receipt as <key>-nfe.pdf, and answers as ImprimirDANFE does. */
ZARVO_API const void* ZARVO_CALL SalvarDANFE(
    const char* pasta); /**< The folder, which is created if need be. */

/**
 * Prints the receipt on a receipt printer and closes its port. Success is the 8-bit text "OK"; a failure is a ZarvoText
 * of "ER|" and the message. The printer is kept between calls: only what differs from the last call is set again.
 * Ports: a file's path; "COM1" or "/dev/ttyS0" (a Bluetooth printer through its serial port); "LPT1";
 * "TCP:host:port"; "RAW:queue" of the spooler; "USB" or "USB:n", the n-th USB printer counted from 0, which is refused
 * when it names itself a label printer or fiscal equipment, and whose maker, when known, chooses the model; "DLL",
 * "DLL:EPSON" or "DLL:ELGIN" for the maker's library beside the host program.
 */
ZARVO_API const void* ZARVO_CALL ImprimirNFCeESCPOS(
    const char* modelo,        /**< "ppTexto", "ppEscPosEpson", "ppEscBematech", "ppEscDaruma", "ppEscElgin" or
                                    "ppEscDiebold". */
    const char* porta,         /**< The port, as above. */
    const char* velocidade,    /**< The serial port's baud rate, in decimal. */
    const char* paginaCodigo); /**< "pcNone", "pc437", "pc850", "pc852", "pc860", "pcUTF8", "pc1252"; empty keeps it. */

/**
 * The text of a version-1 consultation of the authorised note, without its hash. It begins with the state's page for
 * MT and AM, and with "chNFe=" elsewhere. A failure is its message.
 */
ZARVO_API ZarvoText ZARVO_CALL GetURL(
    const char* cIdToken); /**< Number of the security code, as it is to appear. */

/* clang-format on */

#ifdef __cplusplus
}
#endif
