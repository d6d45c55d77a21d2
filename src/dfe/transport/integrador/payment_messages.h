// The requests and answers of the Integrador's electronic payment validator, "VFP-e".
#pragma once

#include <string>
#include <string_view>

#include "dfe/transport/integrador/folder_exchange.h"
#include "dfe/transport/integrador/request_document.h"

namespace zarvo::dfe {

/// The parameter that carries the validator's access key, which no log may show.
inline constexpr std::string_view kAccessKeyParameter = "chaveAcessoValidador";

struct PaymentRequest {
  int Identificador = 0;  ///< The bridge puts the request number here.
  std::string ChaveAcessoValidador;
};

struct PaymentAnswer {
  TIntegradorResposta IntegradorResposta;
  std::string XML;  ///< As it came.
};

struct TEnviarPagamento : PaymentRequest {
  std::string ChaveRequisicao;
  std::string Estabelecimento;
  std::string SerialPOS;
  std::string CNPJ;
  double IcmsBase = 0;
  double ValorTotalVenda = 0;
  bool HabilitarMultiplosPagamentos = false;
  bool HabilitarControleAntiFraude = false;
  std::string CodigoMoeda;
  bool EmitirCupomNFCE = false;
  std::string OrigemPagamento;

  /// The validator whose access key is `decimal_comma_key` wants a comma in `ValorTotalVenda`.
  IntegradorRequest Request(std::string_view decimal_comma_key = {}) const;
  /// Reads a flat document, with an element for each field.
  static TEnviarPagamento FromXml(std::string_view text);
};

struct TRespostaPagamento : PaymentAnswer {
  int IDPagamento = 0;
  std::string Mensagem;
  std::string StatusPagamento;
  std::string Retorno;

  static TRespostaPagamento FromXml(std::string_view text);
};

/// A payment by card, as the validator is told it and tells it.
struct CardPayment {
  std::string CodigoAutorizacao;
  std::string Bin;
  std::string DonoCartao;
  std::string DataExpiracao;
  std::string InstituicaoFinanceira;
  int Parcelas = 0;
  std::string CodigoPagamento;
  double ValorPagamento = 0;
  int IDFila = 0;
  std::string Tipo;
  int UltimosQuatroDigitos = 0;
};

struct TStatusPagamento : PaymentRequest, CardPayment {
  IntegradorRequest Request() const;
};

struct TRespostaStatusPagamento : PaymentAnswer {
  std::string Retorno;

  static TRespostaStatusPagamento FromXml(std::string_view text);
};

struct TVerificarStatusValidador : PaymentRequest {
  int IDFila = 0;
  std::string CNPJ;

  IntegradorRequest Request() const;
};

struct TRespostaVerificarStatusValidador : PaymentAnswer, CardPayment {
  std::string Retorno;

  static TRespostaVerificarStatusValidador FromXml(std::string_view text);
};

struct TRespostaFiscal : PaymentRequest {
  int IDFila = 0;
  std::string ChaveAcesso;
  std::string Nsu;
  std::string NumerodeAprovacao;
  std::string Bandeira;
  std::string Adquirente;
  std::string CNPJ;
  std::string ImpressaoFiscal;
  std::string NumeroDocumento;

  IntegradorRequest Request() const;
};

struct TRetornoRespostaFiscal : PaymentAnswer {
  std::string IdRespostaFiscal;

  static TRetornoRespostaFiscal FromXml(std::string_view text);
};

}  // namespace zarvo::dfe
