// CT-e documents for tests. Once signed, each is valid by the published schemas of its layout, and writing it raises
// no alert. All are issued in homologation by one carrier of São Paulo, with a fixed numeric code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cte/ZUZeCTe.Classes.h"

namespace zarvo::test {

inline constexpr std::string_view kCarrierCnpj = "11222333000181";

/// The least that each form needs. The first is a road CT-e; the simplified form exists at layout 4.00 only.
cte::TCTe MinimalCTe(cte::TVersaoCTe versao = cte::ve400);
cte::TCTe MinimalCTeOS(cte::TVersaoCTe versao = cte::ve400);
cte::TCTe MinimalGTVe(cte::TVersaoCTe versao = cte::ve400);
cte::TCTe MinimalCTeSimp();

/// Each form with every group that can stand together. The modals of a CT-e differ in their other choices too: the
/// taker, the delivery, the ICMS group and the kind of document carried.
cte::TCTe FullCTe(dfe::TModal modal = dfe::mdRodoviario, cte::TVersaoCTe versao = cte::ve400);
/// For passengers or for valuables.
cte::TCTe FullCTeOS(cte::TcteTipoServico service = cte::tsTranspPessoas, cte::TVersaoCTe versao = cte::ve400);
cte::TCTe FullGTVe(cte::TVersaoCTe versao = cte::ve400);
/// By road, air or water.
cte::TCTe FullCTeSimp(dfe::TModal modal = dfe::mdRodoviario);

struct SampleCTe {
  std::string name;
  cte::TCTe document;
};

/// All of the above that a layout has, with its complements, annulments and substitutes: between them, every group.
std::vector<SampleCTe> EverySampleCTe(cte::TVersaoCTe versao);

/// The XML of `document` with the writer's default options.
std::string WriteCTe(cte::TCTe document);
cte::TCTe ReadCTe(std::string_view xml);

/// The valid access key of some other document of that model.
std::string SampleAccessKey(int modelo, int number);

}  // namespace zarvo::test
