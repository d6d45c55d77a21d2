#include "dfe/transport/integrador/payment_messages.h"

#include <utility>

#include "base/decimal.h"
#include "base/text.h"
#include "dfe/xml/text_reader.h"

namespace zarvo::dfe {
namespace {

std::string Text(int value) { return std::to_string(value); }
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(double value, char decimal = '.') { return FormatDecimal(value, 2, {.decimal = decimal}); }

IntegradorRequest Call(const PaymentRequest& message, std::string method, ParameterList parameters) {
  return {.Identificador = message.Identificador,
          .NomeComponente = "VFP-e",
          .NomeMetodo = std::move(method),
          .Construtor = {{std::string(kAccessKeyParameter), message.ChaveAcessoValidador}},
          .Parametros = std::move(parameters)};
}

/// An answer with the part that all of them have.
template <typename Answer>
Answer Opened(std::string_view text) {
  Answer answer;
  answer.XML = text;
  answer.IntegradorResposta.LerResposta(text);
  return answer;
}

/// Some answers are nothing but their result.
std::string BareOrRetorno(std::string_view text) {
  const std::string upper = UpperCase(text);
  if (!Contains(upper, "RETORNO") && !Contains(upper, "INTEGRADOR")) return std::string(text);
  return TLeitor(text).rCampo(tcStr, "retorno");
}

}  // namespace

IntegradorRequest TEnviarPagamento::Request(std::string_view decimal_comma_key) const {
  const bool wants_comma = !decimal_comma_key.empty() && ChaveAcessoValidador == decimal_comma_key;
  return Call(*this, "EnviarPagamento",
              {{"ChaveRequisicao", ChaveRequisicao},
               {"Estabelecimento", Estabelecimento},
               {"SerialPos", SerialPOS},
               {"Cnpj", CNPJ},
               {"IcmsBase", Text(IcmsBase)},
               {"ValorTotalVenda", Text(ValorTotalVenda, wants_comma ? ',' : '.')},
               {"HabilitarMultiplosPagamentos", Text(HabilitarMultiplosPagamentos)},
               {"HabilitarControleAntiFraude", Text(HabilitarControleAntiFraude)},
               {"CodigoMoeda", CodigoMoeda},
               {"EmitirCupomNFCE", Text(EmitirCupomNFCE)},
               {"OrigemPagamento", OrigemPagamento}});
}

IntegradorRequest TStatusPagamento::Request() const {
  return Call(*this, "EnviarStatusPagamento",
              {{"CodigoAutorizacao", CodigoAutorizacao},
               {"Bin", Bin},
               {"DonoCartao", DonoCartao},
               {"DataExpiracao", DataExpiracao},
               {"InstituicaoFinanceira", InstituicaoFinanceira},
               {"Parcelas", Text(Parcelas)},
               {"CodigoPagamento", CodigoPagamento},
               {"ValorPagamento", Text(ValorPagamento)},
               {"idFila", Text(IDFila)},
               {"Tipo", Tipo},
               {"UltimosQuatroDigitos", Text(UltimosQuatroDigitos)}});
}

IntegradorRequest TVerificarStatusValidador::Request() const {
  return Call(*this, "VerificarStatusValidador", {{"idFila", Text(IDFila)}, {"cnpj", CNPJ}});
}

IntegradorRequest TRespostaFiscal::Request() const {
  return Call(*this, "RespostaFiscal",
              {{"idFila", Text(IDFila)},
               {"ChaveAcesso", ChaveAcesso},
               {"Nsu", Nsu},
               {"NumerodeAprovacao", NumerodeAprovacao},
               {"Bandeira", Bandeira},
               {"Adquirente", Adquirente},
               {"CNPJ", CNPJ},
               {"ImpressaoFiscal", ImpressaoFiscal},
               {"NumeroDocumento", NumeroDocumento}});
}

TEnviarPagamento TEnviarPagamento::FromXml(std::string_view text) {
  const TLeitor reader(text);
  TEnviarPagamento message;
  message.Identificador = reader.rCampo<int>(tcInt, "identificador");
  message.ChaveAcessoValidador = reader.rCampo(tcStr, kAccessKeyParameter);
  message.ChaveRequisicao = reader.rCampo(tcStr, "chaveRequisicao");
  message.Estabelecimento = reader.rCampo(tcStr, "Estabelecimento");
  message.CNPJ = reader.rCampo(tcStr, "CNPJ");
  message.SerialPOS = reader.rCampo(tcStr, "SerialPOS");
  message.IcmsBase = reader.rCampo<double>(tcDe2, "IcmsBase");
  message.ValorTotalVenda = reader.rCampo<double>(tcDe2, "ValorTotalVenda");
  return message;
}

TRespostaPagamento TRespostaPagamento::FromXml(std::string_view text) {
  const TLeitor reader(text);
  auto answer = Opened<TRespostaPagamento>(text);
  answer.IDPagamento = reader.rCampo<int>(tcInt, "IDPagamento");
  answer.Mensagem = reader.rCampo(tcStr, "Mensagem");
  answer.StatusPagamento = reader.rCampo(tcStr, "StatusPagamento");
  answer.Retorno = reader.rCampo(tcStr, "retorno");
  return answer;
}

TRespostaStatusPagamento TRespostaStatusPagamento::FromXml(std::string_view text) {
  return {Opened<PaymentAnswer>(text), BareOrRetorno(text)};
}

TRespostaVerificarStatusValidador TRespostaVerificarStatusValidador::FromXml(std::string_view text) {
  const TLeitor reader(text);
  auto answer = Opened<TRespostaVerificarStatusValidador>(text);
  answer.CodigoAutorizacao = reader.rCampo(tcStr, "CodigoAutorizacao");
  answer.Bin = reader.rCampo(tcStr, "Bin");
  answer.DonoCartao = reader.rCampo(tcStr, "DonoCartao");
  answer.DataExpiracao = reader.rCampo(tcStr, "DataExpiracao");
  answer.InstituicaoFinanceira = reader.rCampo(tcStr, "InstituicaoFinanceira");
  answer.Parcelas = reader.rCampo<int>(tcInt, "Parcelas");
  answer.UltimosQuatroDigitos = reader.rCampo<int>(tcInt, "UltimosQuatroDigitos");
  answer.CodigoPagamento = reader.rCampo(tcStr, "CodigoPagamento");
  answer.ValorPagamento = reader.rCampo<double>(tcDe2, "ValorPagamento");
  answer.IDFila = reader.rCampo<int>(tcInt, "idFila");
  answer.Tipo = reader.rCampo(tcStr, "Tipo");
  answer.Retorno = reader.rCampo(tcStr, "retorno");
  return answer;
}

TRetornoRespostaFiscal TRetornoRespostaFiscal::FromXml(std::string_view text) {
  return {Opened<PaymentAnswer>(text), BareOrRetorno(text)};
}

}  // namespace zarvo::dfe
