// The groups `ide` and `emit`.
#include "base/text.h"
#include "dfe/validation/ZUZeDFeUtil.h"
#include "mdfe/xml/manifest_binder.h"

namespace zarvo::mdfe {
namespace {

// Start, end, places of loading, states on the way and start of the journey, in the order in which
// the elements follow each other.
void BindRoute(ManifestBinder& x, TIde& ide) {
  x.Field("#18", "UFIni", ide.UFIni, tcStr, {2, 2}, kRequired, "Sigla da UF");
  // Two letters satisfy `Field` without being a state, so the value is checked again here and for
  // `UFFim`.
  if (!ValidarUF(ide.UFIni)) x.Alert("#018", "UFIni", "Sigla da UF", kConteudoInvalido);
  x.Field("#19", "UFFim", ide.UFFim, tcStr, {2, 2}, kRequired, "Sigla da UF");
  if (!ValidarUF(ide.UFFim)) x.Alert("#019", "UFFim", "Sigla da UF", kConteudoInvalido);
  for (auto& town : x.List("infMunCarrega", ide.infMunCarrega, {.id = "#20", .most = 50})) {
    x.Field("#21", "cMunCarrega", town.cMunCarrega, tcInt, {7, 7}, kRequired, "Código do Município de Carregamento");
    x.Field("#22", "xMunCarrega", town.xMunCarrega, tcStr, {2, 60}, kRequired, "Nome do Município de Carregamento");
  }
  for (auto& state : x.List("infPercurso", ide.infPercurso, {.id = "#24", .most = 25})) {
    x.Field("#24", "UFPer", state.UFPer, tcStr, {2, 2}, kRequired, "Sigla da UF do percurso do veículo");
  }
  // A default `DateTime` stands for a start that was not given, and then no element is written.
  if (x.When(ide.dhIniViagem > DateTime())) {
    x.Moment("#024a", "dhIniViagem", ide.dhIniViagem, "Data e Hora previstas de Inicio da Viagem");
  }
}

/// An indicator that is either "1" or absent.
void BindFlag(ManifestBinder& x, std::string_view tag, TIndicador& flag, std::string_view description) {
  // Anything but "1" reads as `tiNao`, a missing element included, so reading always sets the
  // flag.
  if (x.Reading()) flag = x.Text(tag) == "1" ? tiSim : tiNao;
  if (flag == tiSim) x.Write("#27", tag, "1", tcStr, {1, 1}, kOptional, description);
}

// The adjusted values stay in locals. `WrittenAs` pairs each member, which reading fills, with the
// value to write in its place, so writing leaves the host's address as it was.
void BindAddress(ManifestBinder& x, TenderEmit& address) {
  const Municipality town = AjustarMunicipioUF(kBrazil, {address.UF, address.xMun, address.cMun},
                                               x.Opcoes.NormatizarMunicipios, x.Opcoes.PathArquivoMunicipios);
  const std::string number = ExecutarAjusteTagNro(x.Opcoes.AjustarTagNro, address.nro);

  x.Field("#34", "xLgr", address.xLgr, tcStr, {2, 60}, kRequired, "Logradouro");
  x.Field("#35", "nro", xml::WrittenAs(address.nro, number), tcStr, {1, 60}, kRequired, "Número do Logradouro");
  x.Field("#36", "xCpl", address.xCpl, tcStr, {1, 60}, kOptional, "Complemento");
  x.Field("#37", "xBairro", address.xBairro, tcStr, {2, 60}, kRequired, "Bairro");
  x.Field("#38", "cMun", xml::WrittenAs(address.cMun, town.cMun), tcInt, {7, 7}, kRequired, "Código IBGE do município");
  // Judges the code that is written, not the member: a missing code that the municipality table
  // supplied passes.
  if (!ValidarMunicipio(town.cMun)) x.Alert("#29", "cMun", "Código IBGE do município", kConteudoInvalido);
  x.Field("#39", "xMun", xml::WrittenAs(address.xMun, town.xMun), tcStr, {2, 60}, kRequired, "Nome do município");
  x.Field("#40", "CEP", address.CEP, tcInt, {8, 8}, kRequired, "CEP");
  x.Field("#41", "UF", xml::WrittenAs(address.UF, town.xUF), tcStr, {2, 2}, kRequired, "Sigla da UF");
  // The state after the adjustment as well, for the same reason.
  if (!ValidarUF(town.xUF)) x.Alert("#32", "UF", "Sigla da UF", kConteudoInvalido);
  x.Field("#42", "fone", xml::DigitsOf(address.fone), tcStr, {7, 12}, kOptional, "Telefone");
  x.Field("#43", "email", address.email, tcStr, {1, 60}, kOptional, "Endereço de E-mail");
}

}  // namespace

// The calls follow the order of the elements in `ide`. The check of the state's code hangs on the
// result of its `Field`, so its alert carries the same id and description.
void Bind(ManifestBinder& x, TIde& ide) {
  x.Field("#5", "cUF", ide.cUF, tcInt, {2, 2}, kRequired, "Código IBGE da UF").Check(ValidarCodigoUF(ide.cUF));
  x.Field("#6", "tpAmb", ide.tpAmb, StrToTpAmb, {1, 1}, kRequired, "Identificação do Ambiente");
  x.Field("#7", "tpEmit", ide.tpEmit, StrToTpEmitente, {1, 1}, kRequired, "Tipo do Emitente");
  // `ttNenhum` means that no kind of carrier was chosen. It has no element of its own, so the
  // whole field is left out.
  if (x.When(x.Layout300() && ide.tpTransp != ttNenhum)) {
    x.Field("#7", "tpTransp", ide.tpTransp, StrToTTransportador, {1, 1}, kRequired, "Tipo de Transportador");
  }
  x.Write("#7", "mod", ide.modelo, tcInt, {2, 2}, kRequired, "Modelo do Documento Fiscal");
  // The model is held as text, but normalized through a number in reading: "058" becomes "58". A
  // missing or unreadable one becomes "0" instead of failing.
  if (x.Reading()) ide.modelo = std::to_string(StrToIntDef(OnlyNumber(x.Text("mod")), 0));
  x.Field("#8", "serie", ide.serie, tcInt, {1, 3}, kRequired, "Série do Documento Fiscal");
  x.Field("#9", "nMDF", ide.nMDF, tcInt, {1, 9}, kRequired, "Numero do Documento Fiscal");
  x.Field("#10", "cMDF", ide.cMDF, tcInt, {8, 8}, kRequired, "Código do Documento Fiscal");
  x.Field("#11", "cDV", ide.cDV, tcInt, {1, 1}, kRequired, "Digito Verificador");
  x.Field("#12", "modal", ide.modal, StrToModal, {1, 1}, kRequired, "Tipo de Modal");
  x.Moment("#13", "dhEmi", ide.dhEmi, "Data de emissão");
  x.Field("#14", "tpEmis", ide.tpEmis, StrToTpEmis, {1, 1}, kRequired, "Tipo de Emissão");
  x.Field("#16", "procEmi", ide.procEmi, StrToprocEmi, {1, 1}, kRequired, "Processo de emissão do DF-e");
  x.Field("#17", "verProc", ide.verProc, tcStr, {1, 20}, kRequired, "Versão do processo de emissão");
  BindRoute(x, ide);
  // Both flags close the group, after the route, and are tied to the layout.
  if (x.From300()) {
    BindFlag(x, "indCanalVerde", ide.indCanalVerde, "Indicador de Canal Verde");
    BindFlag(x, "indCarregaPosterior", ide.indCarregaPosterior, "Indicador de Carregamento Posterior");
  }
}

// Binds the issuer. The alerts on the registration come on top of its field and do not decide
// whether it is written: `has_digits` alone does.
void Bind(ManifestBinder& x, Temit& emit) {
  constexpr std::string_view kRegistration = "Inscrição Estadual";
  x.CNPJCPF("#26", "#26a", emit.CNPJCPF);
  // An issuer without a registration, or exempt from one ("ISENTO"), has no element: the layout takes digits only.
  const bool has_digits = !OnlyNumber(emit.IE).empty();
  // Punctuation is dropped: "12.345-6" is written as 123456.
  if (x.When(has_digits)) x.Field("#26", "IE", xml::DigitsOf(emit.IE), tcStr, {2, 14}, kRequired, kRegistration);
  // With the option on, an empty registration is itself worth an alert. With it off, blanks and
  // "ISENTO" in any case, even with spaces around it, pass in silence. A text such as "none"
  // brings an alert, and one with digits is held only to its length.
  if (x.Opcoes.ValidarInscricoes) {
    if (emit.IE.empty()) {
      x.Alert("#26", "IE", kRegistration, kNenhumValorInformado);
    } else if (!IsValidIE(emit.IE, CodigoUFparaUF(x.MDFe.Ide.cUF))) {
      // The rules differ by state, and the state is taken from `Ide.cUF`, not from the issuer's
      // address.
      x.Alert("#26", "IE", kRegistration, kConteudoInvalido);
    }
  } else if (!has_digits && !IsBlank(emit.IE) && UpperCase(Trim(emit.IE)) != "ISENTO") {
    // Neither digits nor "ISENTO": what the host gave is left out all the same.
    x.Alert("#26", "IE", kRegistration, kConteudoInvalido);
  }
  x.Field("#22", "xNome", emit.xNome, tcStr, {2, 60}, kRequired, "Razão social ou Nome");
  x.Field("#23", "xFant", emit.xFant, tcStr, {1, 60}, kOptional, "Nome fantasia");
  // The address comes last, and its adjustments depend on the options of `x`.
  if (const auto group = x.Group("enderEmit")) BindAddress(x, emit.enderEmit);
}

}  // namespace zarvo::mdfe
