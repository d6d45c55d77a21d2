// Asks a state's register about a taxpayer.
#pragma once

#include <string>
#include <string_view>

#include "dfe/services/messages/registry.h"
#include "dfe/services/service.h"

namespace zarvo::dfe {

class RegisterQuery : public Service {
 public:
  explicit RegisterQuery(Component& owner);
  void Clear() override;

  /// Empty for the configured state.
  std::string UF;
  // The taxpayer is named in one way: setting one of these empties the others.
  const std::string& CNPJ() const { return request_.CNPJ; }
  const std::string& CPF() const { return request_.CPF; }
  const std::string& IE() const { return request_.IE; }
  void SetCNPJ(std::string_view number) { Identify(&TConsCad::CNPJ, number); }
  void SetCPF(std::string_view number) { Identify(&TConsCad::CPF, number); }
  void SetIE(std::string_view number) { Identify(&TConsCad::IE, number); }

  DateTime DhCons;
  TRetConsCad RetConsCad;

 protected:
  void Describe(Call& call) override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;

 private:
  void Identify(std::string TConsCad::*way, std::string_view number);

  TConsCad request_;
};

}  // namespace zarvo::dfe
