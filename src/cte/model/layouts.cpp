#include "cte/model/layouts.h"

namespace zarvo::cte {

TLayOutCTe ReceptionLayout(TModeloCTe form) {
  switch (form) {
    case moGTVe: return LayCTeRecepcaoGTVe;
    case moCTeOS: return LayCTeRecepcaoOS;
    case moCTeSimp: return LayCTeRecepcaoSimp;
    case moCTe: break;
  }
  return LayCTeRecepcao;
}

TSchemaCTe LayOutToSchema(TLayOutCTe layout) {
  switch (layout) {
    case LayCTeRecepcao:
    case LayCTeRecepcaoSinc: return schCTe;
    case LayCTeRecepcaoOS: return schCTeOS;
    case LayCTeRecepcaoGTVe: return schGTVe;
    case LayCTeRecepcaoSimp: return schCTeSimp;
    case LayCTeRetRecepcao: return schconsReciCTe;
    case LayCTeCancelamento: return schcancCTe;
    case LayCTeInutilizacao: return schInutCTe;
    case LayCTeConsulta: return schconsSitCTe;
    case LayCTeStatusServico: return schconsStatServCTe;
    case LayCTeCadastro: return schconsCad;
    case LayCTeEvento:
    case LayCTeEventoAN: return schEventoCTe;
    case LayCTeDistDFeInt: return schdistDFeInt;
    case LayCTeURLQRCode:
    case LayURLConsultaCTe: break;
  }
  return schErro;
}

}  // namespace zarvo::cte
