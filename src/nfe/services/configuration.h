// The settings of the NF-e component: those of every family, and the model, the layout and the NFC-e's security code.
#pragma once

#include <string>
#include <string_view>

#include "dfe/config/ZUZeDFeConfiguracoes.h"
#include "nfe/model/codes.h"
#include "nfe/services/service_table.h"

namespace zarvo::nfe {

class TGeralConfNFe : public TGeralConf {
 public:
  using TGeralConf::TGeralConf;

  TdfeModeloDF ModeloDF = moNFe;
  TdfeVersaoDF VersaoDF = ve400;
  TdfeVersaoQrCode VersaoQRCode = veqr200;
  /// A query that finds a loaded note cancelled puts the cancellation in the place of its protocol.
  bool AtualizarXMLCancelado = false;
  bool CamposFatObrigatorios = true;
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
  TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;

  /// 55 or 65.
  int ModeloDFCodigo() const;

  /// Six digits, once it has been set.
  const std::string& IdCSC() const { return csc_id_; }
  void SetIdCSC(std::string_view id);
  const std::string& CSC() const { return csc_; }
  void SetCSC(std::string_view code);

  void Bind(const SettingsIni& ini) override;

 private:
  std::string csc_id_;
  std::string csc_;
};

inline constexpr FamilyTraits kNFeSettings{"NFe", "ZUZeNFeServicos", EmbeddedServiceTable,
                                           "SalvarApenasNFeProcessadas"};
using TConfiguracoesNFe = FamilyConfiguration<TGeralConfNFe, kNFeSettings>;

}  // namespace zarvo::nfe
