// The air, water, rail, pipeline and multimodal modals.
#include "base/text.h"
#include "cte/xml/cte_binder.h"

namespace zarvo::cte {
namespace {

constexpr std::string_view kFreight = "Valor Total do Frete";
constexpr std::string_view kApportioned = "Quantidade Rateada";
// Named because tpNav is bound at two positions in the water modal, one for each range of layouts.
constexpr std::string_view kNavigation = "Tipo de Navegação";

// Air

void BindCargoNature(CTeBinder& x, TNatCarga& nature) {
  // Counts only up to layout 2.00, where an empty natCarga is left out. From 3.00 on the group is
  // written even if nothing in it is filled.
  const bool has_content = !IsBlank(nature.xDime) || !nature.cinfManu.empty() || !IsBlank(nature.cIMP);
  const auto present = x.Group("natCarga", x.Since(ve300) || has_content);
  if (!present) return;

  x.Field("#12", "xDime", nature.xDime, tcStr, {5, 14}, kOptional, "Dimensão");
  // The written code depends on the layout, so the converter is picked once, before the loop. This
  // is also why Read and Write are separate below: Field takes no choice of converter for writing.
  const auto& code_of = x.Since(ve300) ? TpInfManuToStr : TpInfManuToStrV2;
  for (auto& handling : x.Repeated("cInfManu", nature.cinfManu)) {
    x.Read("cInfManu", handling.nInfManu, StrToTpInfManu);
    x.Write("#13", "cInfManu", code_of(handling.nInfManu), tcStr, {1, 2}, kOptional, "Informações de Manuseio");
  }
  // Required as soon as the group is there. In layout 2.00 a filled xDime with a blank cIMP opens
  // natCarga, and cIMP is then checked as missing.
  if (x.Until(ve200)) x.Field("#14", "cIMP", nature.cIMP, tcStr, {3, 3}, kRequired, "Carga Especial");
}

void BindTariff(CTeBinder& x, TTarifa& tariff) {
  // Opened without a condition, so an air waybill is written with its tariff in each layout, and
  // CL and vTar are checked even if nobody filled them.
  if (const auto group = x.Group("tarifa")) {
    x.Field("#08", "CL", tariff.CL, tcStr, {1, 2}, kRequired, "Classe");
    x.Field("#09", "cTar", tariff.cTar, tcStr, {1, 4}, kOptional, "Código da Tarifa");
    x.Money("#10", "vTar", tariff.vTar, kRequired, "Valor da Tarifa");
  }
}

void BindDangerousGoods(CTeBinder& x, std::vector<TPeriCollectionItem>& list) {
  // The goods are the same type as in the closing part of the cargo for layout 2.00, but other
  // fields of it are used here: qTotEmb and uniAP take part, while the name and risk class don't.
  for (auto& goods : x.List("peri", list, {"#369", 990, "Produtos Perigosos"})) {
    x.Field("#13", "nONU", goods.nONU, tcStr, {1, 4}, kRequired, "Número ONU/UN");
    x.Field("#14", "qTotEmb", goods.qTotEmb, tcStr, {1, 20}, kRequired, "Quantidade Total de Embalagens");
    if (const auto group = x.Group("infTotAP")) {
      x.Field("#16", "qTotProd", goods.qTotProd, tcStr, {1, 20}, kRequired, "Quantidade total por produto");
      x.Field("#17", "uniAP", goods.uniAP, StrToUniMed, {1, 1}, kRequired, "Unidade de Medida");
    }
  }
}

// Water

void Bind(CTeBinder& x, TdetContCollectionItem& container) {
  x.Field("#17", "nCont", container.nCont, tcStr, {1, 20}, kRequired, "Identificação do Container");
  x.Seals("lacre", container.Lacre, "#19", {"#18", 3, "Número dos Lacres"});
  TInfDocAquav& documents = container.infDoc;
  // One filled list is enough. A container with neither kind of invoice is written without infDoc.
  const auto present = x.Group("infDoc", !documents.infNF.empty() || !documents.infNFe.empty());
  if (!present) return;

  constexpr std::string_view kInvoices = "Informações da Nota Fiscal";
  // The two lists are independent and both may be written. Their order is fixed by these loops:
  // infNF first, then infNFe.
  for (auto& invoice : x.List("infNF", documents.infNF, {"#21", 999, kInvoices})) {
    x.Field("#22", "serie", invoice.serie, tcStr, {1, 3}, kRequired, kDocumentSeries);
    x.Field("#23", "nDoc", DigitsOf(invoice.nDoc), tcStr, {1, 20}, kRequired, "Número da Nota Fiscal");
    x.Field("#24", "unidRat", invoice.unidRat, tcDe2, {1, 5}, kOptional, kApportioned);
  }
  for (auto& invoice : x.List("infNFe", documents.infNFe, {"#25", 999, kInvoices})) {
    x.Key("#26", "chave", invoice.chave, kRequired, kDocumentSeries);
    x.Field("#27", "unidRat", invoice.unidRat, tcDe2, {1, 5}, kOptional, kApportioned);
  }
}

// Rail

void BindRailways(CTeBinder& x, std::vector<TFerroEnvCollectionItem>& railways) {
  // They stand in one of two places, by layout; reading the other must not empty the list.
  for (auto& railway : x.Repeated("ferroEnv", railways, {.append = true})) {
    // A railway without number and name is skipped, and the loop goes on to the next one. The
    // variable lives for one pass of the loop, so each railway has its own ferroEnv.
    const auto present = x.Group("ferroEnv", !IsBlank(railway.CNPJ) || !IsBlank(railway.xNome));
    if (!present) continue;

    x.CNPJ("#10", railway.CNPJ);
    x.Field("#11", "cInt", railway.cInt, tcStr, {1, 10}, kOptional, "Código interno da Ferrovia envolvida");
    x.Field("#12", "IE", railway.IE, tcStr, {2, 14}, kOptional, kStateRegistration);
    // The registration is optional, so a blank one must not reach the check. The check also needs
    // the state, which belongs to the railway's address and not to the railway itself.
    if (!IsBlank(railway.IE)) x.CheckIE("#12", railway.IE, railway.enderFerro.UF);
    x.Field("#13", "xNome", railway.xNome, tcStr, {2, 60}, kRequired, kPartyName);
    if (const auto group = x.Group("enderFerro")) Bind(x, railway.enderFerro);
  }
}

void BindSharedTraffic(CTeBinder& x, TFerrov& ferrov) {
  // Takes the whole TFerrov because the railways are kept in ferrov.ferroEnv for all layouts, even
  // where the XML puts them inside trafMut.
  TTrafMut& traffic = ferrov.trafMut;
  x.Field("#04", "respFat", traffic.respFat, StrToTrafegoMutuo, {1, 1}, kRequired, "Responsável pelo Faturamento");
  x.Field("#05", "ferrEmi", traffic.ferrEmi, StrToTrafegoMutuo, {1, 1}, kRequired, "Ferrovia Emitente do CTe");
  // Up to layout 2.00 only the two fields above are written in trafMut. The freight and the
  // railways then follow directly under the modal, from Bind for TFerrov.
  if (!x.Since(ve300)) return;
  x.Money("#06", "vFrete", traffic.vFrete, kRequired, kFreight);
  x.Key("#07", "chCTeFerroOrigem", traffic.chCTeFerroOrigem, kOptional, kDocumentKey, kDocumentKey);
  BindRailways(x, ferrov.ferroEnv);
}

void BindWagons(CTeBinder& x, std::vector<TDetVagCollectionItem>& wagons) {
  constexpr std::string_view kWagon = "Identificação do vagão";
  for (auto& wagon : x.List("detVag", wagons, {"#23", 990, kWagon})) {
    // Exactly eight digits, in contrast to the weights and the capacity below, which are decimals
    // in tonnes with two places.
    x.Field("#24", "nVag", wagon.nVag, tcInt, {8, 8}, kRequired, kWagon);
    x.Field("#25", "cap", wagon.cap, tcDe2, {1, 5}, kOptional, "Capacidade em Toneladas");
    x.Field("#26", "tpVag", wagon.tpVag, tcStr, {3, 3}, kOptional, "Tipo de Vagão");
    x.Field("#27", "pesoR", wagon.pesoR, tcDe2, {1, 5}, kRequired, "Peso Real em Toneladas");
    x.Field("#28", "pesoBC", wagon.pesoBC, tcDe2, {1, 5}, kRequired, "Peso Base de Calculo de Frete em Toneladas");
  }
}

}  // namespace

void BindModalVersion(CTeBinder& x) {
  // Nothing is read back: the value follows from the layout of the document alone. The caller must
  // have infModal open as the current element, or the attribute lands elsewhere.
  if (x.Writing()) x.Element().SetAttribute("versaoModal", GetVersaoModalCTe(x.VersaoDF));
}

void Bind(CTeBinder& x, TAereo& aereo) {
  x.Field("#02", "nMinu", aereo.nMinu, tcInt, {9, 9}, kOptional, "Número da Minuta");
  x.Field("#03", "nOCA", aereo.nOCA, tcStr, {11, 11}, kOptional, "Número Operacional do Conhecimento Aéreo");
  x.Date("#04", "dPrevAereo", aereo.dPrevAereo, kOptional, kDeliveryDate);
  // These two are written up to layout 2.00 only and have no successor in the later branch below.
  if (x.Until(ve200)) {
    x.Field("#05", "xLAgEmi", aereo.xLAgEmi, tcStr, {1, 20}, kOptional, "Identificação do Emissor");
    x.Field("#06", "IdT", aereo.IdT, tcStr, {1, 14}, kOptional, "Identificação Interna do Tomador");
  }
  // The layouts differ in order as well as in content. From 3.00 on the nature of the cargo comes
  // before the tariff and the dangerous goods close the modal.
  if (x.Since(ve300)) {
    BindCargoNature(x, aereo.natCarga);
    BindTariff(x, aereo.tarifa);
    BindDangerousGoods(x, aereo.peri);
  } else {
    // Up to layout 2.00 the tariff comes first. aereo.peri is not written here, since dangerous
    // goods then stand outside the modal, in infCTeNorm.
    BindTariff(x, aereo.tarifa);
    BindCargoNature(x, aereo.natCarga);
  }
}

void Bind(CTeBinder& x, TAquav& aquav) {
  x.Money("#02", "vPrest", aquav.vPrest, kRequired, "Valor da prestação BC do AFRMM");
  x.Money("#03", "vAFRMM", aquav.vAFRMM, kRequired, "Valor da AFRMM");
  if (x.Until(ve200)) {
    x.Field("#04", "nBooking", aquav.nBooking, tcStr, {1, 10}, kOptional, "Número do Booking");
    x.Field("#05", "nCtrl", aquav.nCtrl, tcStr, {1, 10}, kOptional, "Número de Controle");
  }
  x.Field("#06", "xNavio", aquav.xNavio, tcStr, {1, 60}, kRequired, "Identificação do Navio");
  // At most three barges, against 999 containers further down.
  for (auto& barge : x.List("balsa", aquav.balsa, {"#07", 3, "Identificador da Balsa"})) {
    x.Field("#08", "xBalsa", barge.xBalsa, tcStr, {1, 60}, kRequired, "Identificador da Balsa");
  }
  x.Field("#09", "nViag", aquav.nViag, tcStr, {1, 10}, kOptional, "Número da Viagem");
  x.Field("#10", "direc", aquav.direc, StrToTpDirecao, {1, 1}, kRequired, "Direção");
  if (x.Until(ve200)) {
    x.Field("#11", "prtEmb", aquav.prtEmb, tcStr, {1, 60}, kOptional, "Porto de Embarque");
    x.Field("#12", "prtTrans", aquav.prtTrans, tcStr, {1, 60}, kOptional, "Porto de Transbordo");
    x.Field("#13", "prtDest", aquav.prtDest, tcStr, {1, 60}, kOptional, "Porto de Destino");
    // In this position tpNav is required. From layout 3.00 on it moves behind the containers and
    // becomes optional, which is why it needs has_tpNav there.
    x.Field("#14", "tpNav", aquav.tpNav, StrToTpNavegacao, {1, 1}, kRequired, kNavigation);
  }
  x.Field("#15", "irin", aquav.irin, tcStr, {1, 10}, kRequired, "Irin do navio sempre deverá ser informado");
  for (auto& container : x.List("detCont", aquav.detCont, {"#16", 999, "Detalhamento dos Containers"}))
    Bind(x, container);
  // The value alone can't tell an absent element from tnInterior, so its presence is recorded.
  // This must happen before the condition below, which depends on it.
  if (x.Reading()) aquav.has_tpNav = x.Has("tpNav");
  // Any value other than tnInterior is written by itself, while tnInterior needs has_tpNav. Thus a
  // document read with an explicit tnInterior is written with it again, and one without the
  // element stays without it.
  if (x.Since(ve300) && (aquav.has_tpNav || aquav.tpNav != tnInterior)) {
    x.Field("#28", "tpNav", aquav.tpNav, StrToTpNavegacao, {1, 1}, kOptional, kNavigation);
  }
}

void Bind(CTeBinder& x, TFerrov& ferrov) {
  // BindRailways appends, so that its two calls can't erase each other's result. The list is
  // therefore emptied once, here, before either call. Without this, reading twice into the same
  // object would double the railways.
  if (x.Reading()) ferrov.ferroEnv.clear();
  x.Field("#02", "tpTraf", ferrov.tpTraf, StrToTpTrafego, {1, 1}, kRequired, "Tipo de Tráfego");
  // Written for ttMutuo only. From layout 3.00 on the railways lie inside this group, so with
  // another type of traffic they are not written.
  if (const auto group = x.Group("trafMut", ferrov.tpTraf == ttMutuo)) BindSharedTraffic(x, ferrov);
  x.Field("#22", "fluxo", ferrov.fluxo, tcStr, {1, 10}, kRequired, "Fluxo Ferroviário");
  // From layout 3.00 on, writing ends here. The train, the freight, the railways and the wagons
  // below belong directly under the modal only in the older layouts.
  if (!x.Until(ve200)) return;
  x.Field("#07", "idTrem", ferrov.idTrem, tcStr, {1, 7}, kOptional, "Identificação do Trem");
  // A different field from trafMut.vFrete: this one is optional and belongs to the modal, that one
  // is required and belongs to the shared traffic.
  x.Money("#08", "vFrete", ferrov.vFrete, kOptional, kFreight);
  BindRailways(x, ferrov.ferroEnv);
  BindWagons(x, ferrov.detVag);
}

void Bind(CTeBinder& x, TDuto& duto) {
  // Six decimal places, where Money serves the amounts of the other modals; hence Field with
  // tcDe6.
  x.Field("#02", "vTar", duto.vTar, tcDe6, {1, 15}, kOptional, "Valor da Tarifa");
  x.Date("#03", "dIni", duto.dIni, kRequired, "Data inicial");
  x.Date("#04", "dFim", duto.dFim, kRequired, "Data final");
  x.Field("#05", "classDuto", duto.classDuto, StrToclassDuto, {1, 1}, kOptional, "Classificação do Dutoviário");
  x.Field("#06", "tpContratacao", duto.tpContratacao, StrTotpContratacao, {1, 1}, kOptional,
          "Tipo de contratação do serviço de transporte (apenas para gasoduto)");
  x.Field("#07", "codPontoEntrada", duto.codPontoEntrada, tcStr, {2, 20}, kOptional, "Código do Ponto de Entrada");
  x.Field("#08", "codPontoSaida", duto.codPontoSaida, tcStr, {2, 20}, kOptional, "Código do Ponto de Saída");
  x.Field("#09", "nContrato", duto.nContrato, tcStr, {2, 20}, kOptional, "Número do Contrato de Capacidade");
}

void Bind(CTeBinder& x, TMultimodal& multimodal) {
  x.Field("#02", "COTM", multimodal.COTM, tcStr, {1, 255}, kRequired,
          "Número do Certificado do Operador de Transporte Multimodal");
  x.Field("#03", "indNegociavel", multimodal.indNegociavel, StrToindNegociavel, {1, 1}, kRequired,
          "Indicador Negociável");
  // The insurer's name alone decides in writing. With xSeg empty, neither the CNPJ nor the policy
  // and endorsement numbers are written, even if they are filled.
  if (const auto insurance = x.Group("seg", x.Since(ve300) && !multimodal.xSeg.empty())) {
    // Within seg this group needs no condition, since a name is already known to exist when seg is
    // written.
    if (const auto insurer = x.Group("infSeg")) {
      x.Field("#06", "xSeg", multimodal.xSeg, tcStr, {1, 30}, kOptional, "Nome da Seguradora");
      x.CNPJ("#07", multimodal.CNPJ);
    }
    x.Field("#08", "nApol", multimodal.nApol, tcStr, {1, 20}, kOptional, "Número da Apólice");
    x.Field("#09", "nAver", multimodal.nAver, tcStr, {1, 20}, kOptional, "Número da Averbação");
  }
}

}  // namespace zarvo::cte
