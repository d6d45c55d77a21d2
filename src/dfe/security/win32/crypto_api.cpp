/*
 * Gives raw certificate contexts an owner that frees them, and puts CryptoAPI's error codes into
 * words.
 */
#include "dfe/security/win32/crypto_api.h"

#include <fmt/core.h>

#include "dfe/exception.h"

namespace zarvo::dfe::cryptoapi {

// A null gets no deleter, so nothing is freed for it.
Context Adopt(PCCERT_CONTEXT context) { return context ? Context(context, CertFreeCertificateContext) : nullptr; }

// Zeros fill the code up to eight digits: 5 becomes 00000005.
void RaiseWithCode(std::string_view text, DWORD code) { throw EZUZeDFeException(fmt::format("{}{:08X}", text, code)); }

std::string MsgErroGetCryptProvider(DWORD code) {
  // The NTE_ constants are signed HRESULTs, hence the cast of the unsigned code.
  switch (static_cast<HRESULT>(code)) {
    case NTE_KEYSET_NOT_DEF: return "Provedor de Criptografia não encontrado. Verifique a configuração do Certificado";
    case NTE_BAD_KEYSET: return "O recipiente da chave não pôde ser aberto";
    case NTE_KEYSET_ENTRY_BAD: return "Estrutura de Chave obtida no Provedor de Criptografia está corrompida";
    default: return fmt::format("Falha em obter Provedor de Criptografia do Certificado. Erro: {:08X}", code);
  }
}

}  // namespace zarvo::dfe::cryptoapi
