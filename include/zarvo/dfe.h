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

/* ---- MDF-e ---- */

#ifdef __cplusplus
}
#endif
