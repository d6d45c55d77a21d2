// The calls into the NF-e library that its fuzzing target makes, each named by its place here. The exports that
// reach the authority or a printer are left out: nothing here leaves the machine.
#pragma once

#include "exports.h"
#include "zarvo/nfe.h"

namespace zarvo::fuzz {

/// The receipt of the note filled so far, saved into one of the folders a host may name.
inline void SaveReceipt(Calls& calls) { Check(static_cast<ZarvoText>(SalvarDANFE(calls.Folder()))); }

// An entry's place is the byte that names it: RunCalls takes the input's byte modulo the 49
// entries here, so both 4 and 53 reach Identificador. Moving, adding or removing an entry can give
// inputs already saved another meaning, while the seeds follow by themselves once built again, as
// Script finds each place through PlaceOf. That search refuses more than 256 entries, since one
// byte must hold a place. A CallExport entry takes its arguments from the input by the export's
// signature, so a changed parameter shifts the bytes after it; SaveReceipt reads one byte, for its
// folder.
inline constexpr auto kNFeExports = std::to_array<Export>({&CallExport<&Inicializar>,
                                                           &CallExport<&InformarParametro>,
                                                           &CallExport<&GetUltimoErro>,
                                                           &CallExport<&GetRetorno>,
                                                           &CallExport<&Identificador>,
                                                           &CallExport<&Emitente>,
                                                           &CallExport<&Destinatario>,
                                                           &CallExport<&Retirada>,
                                                           &CallExport<&Entrega>,
                                                           &CallExport<&LocalRetirada>,
                                                           &CallExport<&LocalEntrega>,
                                                           &CallExport<&XMLAutorizacao>,
                                                           &CallExport<&DocumentoReferenciado>,
                                                           &CallExport<&NFRefNFe>,
                                                           &CallExport<&NFRefProd>,
                                                           &CallExport<&Produto>,
                                                           &CallExport<&NFeDetExport>,
                                                           &CallExport<&ICMS>,
                                                           &CallExport<&ICMSUFDest>,
                                                           &CallExport<&PIS>,
                                                           &CallExport<&PISST>,
                                                           &CallExport<&COFINS>,
                                                           &CallExport<&COFINSST>,
                                                           &CallExport<&ImpostoDevol>,
                                                           &CallExport<&TotalICMS>,
                                                           &CallExport<&NFeRetTrib>,
                                                           &CallExport<&Transp>,
                                                           &CallExport<&RetTransp>,
                                                           &CallExport<&VeicTransp>,
                                                           &CallExport<&Reboque>,
                                                           &CallExport<&Volumes>,
                                                           &CallExport<&Lacre>,
                                                           &CallExport<&Fatura>,
                                                           &CallExport<&Duplicata>,
                                                           &CallExport<&Pagamento>,
                                                           &CallExport<&InfoAdc>,
                                                           &CallExport<&Exporta>,
                                                           &CallExport<&NFeRespTecnico>,
                                                           &CallExport<&AgroDefensivo>,
                                                           &CallExport<&AgroGuiaTransito>,
                                                           &CallExport<&Gerar>,
                                                           &CallExport<&Assinar>,
                                                           &CallExport<&GetXML>,
                                                           &CallExport<&AssinarXML>,
                                                           &CallExport<&RetornarDadosDFe>,
                                                           &CallExport<&DownloadXML>,
                                                           &CallExport<&GetURL>,
                                                           &SaveReceipt,
                                                           &CallExport<&GetRetorno>});

}  // namespace zarvo::fuzz
