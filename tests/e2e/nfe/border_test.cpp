// The C interface at its edges: calls before Inicializar, null texts, and the size of each call on the stack.
#include <cstddef>
#include <type_traits>

#include <gmock/gmock.h>

#include "e2e/nfe/nfe_host.h"

namespace zarvo::test {
namespace {

using testing::AnyOf;
using testing::Not;
using testing::StartsWith;

/// What a 32-bit caller pushes for a parameter: a whole number of four-byte words, and one for a pointer.
template <typename Parameter>
constexpr std::size_t WordBytes() {
  // Integer division rounds up to whole words: a one-byte bool gives (1 + 3) / 4 * 4 = 4, and a
  // double (8 + 3) / 4 * 4 = 8. Pointers take the first branch because a 64-bit build would
  // measure them as 8.
  return std::is_pointer_v<Parameter> ? 4 : (sizeof(Parameter) + 3) / 4 * 4;
}

/// The same for all of a function's, on every platform, so that Linux checks the declarations too.
template <typename Result, typename... Parameters>
constexpr std::size_t StackBytes(Result(ZARVO_CALL*)(Parameters...)) {
  // The fold adds up the words of the parameters, and the closing 0 gives a function without
  // parameters a size of 0. An int that becomes a pointer keeps the sum, while an int that becomes
  // a double raises it by 4.
  return (WordBytes<Parameters>() + ... + 0);
}

// The checks are made while compiling, so a declaration whose size changes stops the build before
// a test can run.
TEST(Exports, TakeTheBytesThatHostsPush) {
  // What hosts that were written for the library declare.
  static_assert(StackBytes(&Inicializar) == 32);
  static_assert(StackBytes(&Identificador) == 100);
  static_assert(StackBytes(&Emitente) == 76);
  static_assert(StackBytes(&Produto) == 208);
  static_assert(StackBytes(&ICMS) == 212);
  // 176 bytes are 44 words, the room that 22 doubles take.
  static_assert(StackBytes(&TotalICMS) == 176);
  static_assert(StackBytes(&Pagamento) == 32);
  static_assert(StackBytes(&Enviar) == 12);
}

// The fixture leaves the library uninitialised, so a test that needs it started must call
// Inicializar itself.
class Border : public NFeHost {
 protected:
  /// A flag or a number that fails sets the last error; nothing is allowed to clear it.
  template <auto* Export>
  void ExpectFailure() const {
    // The function's signature includes the template argument, so a failure names the export,
    // though all of them share these lines.
    SCOPED_TRACE(__PRETTY_FUNCTION__);
    EXPECT_EQ(Call<Export>(), 0);
    // Which of the two messages comes depends on what the export looks for first, an active note
    // or an initialised library.
    EXPECT_THAT(Call<GetUltimoErro>(), AnyOf("Nenhuma NF ativa.", StartsWith("Biblioteca não inicializada")));
  }
};

// The last error is read before anything else, since it is empty only until the first failure
// leaves its message there.
TEST_F(Border, BeforeInicializarEveryExportAnswersByItsFailureLayout) {
  // Those that need nothing.
  EXPECT_EQ(Call<GetUltimoErro>(), "");
  // Five bars separate six fields, the layout that the answer also has once there is a note.
  EXPECT_EQ(Call<GetRetorno>(), "-1|Nenhuma NF ativa||||");
  EXPECT_EQ(Call<DownloadXML>(), kNullAnswer);
  // An unknown name is reported even before Inicializar, whereas the two known names below get as
  // far as the check for an initialised library.
  EXPECT_EQ(Call<InformarParametro>(),
            "Parâmetro não encontrado, talvez seja necessário atualizar a biblioteca Zarvo.NFe");
  EXPECT_THAT(Call<InformarParametro>("SenhaCertificado", nullptr), StartsWith("Biblioteca não inicializada"));
  EXPECT_THAT(Call<InformarParametro>("ValidarDigest", nullptr), StartsWith("Biblioteca não inicializada"));

  ExpectFailure<Identificador>();
  ExpectFailure<Emitente>();
  ExpectFailure<Destinatario>();
  ExpectFailure<Retirada>();
  ExpectFailure<Entrega>();
  ExpectFailure<LocalRetirada>();
  ExpectFailure<LocalEntrega>();
  ExpectFailure<XMLAutorizacao>();
  ExpectFailure<DocumentoReferenciado>();
  ExpectFailure<NFRefNFe>();
  ExpectFailure<NFRefProd>();
  ExpectFailure<Produto>();
  ExpectFailure<NFeDetExport>();
  ExpectFailure<ICMS>();
  ExpectFailure<ICMSUFDest>();
  ExpectFailure<PIS>();
  ExpectFailure<PISST>();
  ExpectFailure<COFINS>();
  ExpectFailure<COFINSST>();
  ExpectFailure<ImpostoDevol>();
  ExpectFailure<TotalICMS>();
  ExpectFailure<NFeRetTrib>();
  ExpectFailure<Transp>();
  ExpectFailure<RetTransp>();
  ExpectFailure<VeicTransp>();
  ExpectFailure<Reboque>();
  ExpectFailure<Volumes>();
  ExpectFailure<Lacre>();
  ExpectFailure<Fatura>();
  ExpectFailure<Duplicata>();
  ExpectFailure<Pagamento>();
  ExpectFailure<InfoAdc>();
  ExpectFailure<Exporta>();
  ExpectFailure<NFeRespTecnico>();
  ExpectFailure<AgroDefensivo>();
  ExpectFailure<AgroGuiaTransito>();
  ExpectFailure<Gerar>();
  ExpectFailure<Assinar>();
  ExpectFailure<Enviar>();
  ExpectFailure<ConsultarProcNFe>();

  const std::string not_started = "Biblioteca não inicializada: chame Inicializar.";
  EXPECT_EQ(Call<GetXML>(), "Nenhuma NF ativa.");
  EXPECT_EQ(Call<AssinarXML>(), not_started);
  EXPECT_EQ(Call<StatusServico>(), "0|" + not_started + "|");
  EXPECT_EQ(Call<ConsultarNFe>(), "0|" + not_started + "|");
  // The separator here is *|* and not a single bar, so this is four fields: the code 0, the
  // message where a success has the protocol, and two empty ones.
  EXPECT_EQ(Call<ConsultarXMLNFe>(), "0*|*" + not_started + "*|**|*");
  EXPECT_EQ(Call<CancelarNFe>(), "ER|" + not_started);
  EXPECT_EQ(Call<CartaCorrecao>(), "ER|" + not_started);
  EXPECT_EQ(Call<EventoNFe>(), "ER|" + not_started);
  EXPECT_EQ(Call<InutilizarNumeracao>(), "ER|" + not_started + "||");
  EXPECT_EQ(Call<DistribuicaoDFe>(), not_started);
  EXPECT_EQ(Call<RetornarDadosDFe>(), not_started);
  // The exports that print look for the note first, so they give this message and not the one
  // about Inicializar.
  EXPECT_EQ(Call<ImprimirDANFE>(), "Nenhuma NF ativa.");
  EXPECT_EQ(Call<SalvarDANFE>(), "Nenhuma NF ativa.");
  EXPECT_EQ(Call<GetURL>(), "Nenhuma NF ativa.");
  // The same answer as at the start shows that none of the failed calls left an active note
  // behind.
  EXPECT_EQ(Call<GetRetorno>(), "-1|Nenhuma NF ativa||||");
}

TEST_F(Border, NullTextsAfterInicializarAreEmptyTexts) {
  ASSERT_EQ(Call<Inicializar>(nullptr, "SP"), 1) << Call<GetUltimoErro>();
  // Production, which an unknown environment means here: the texts below go nowhere near an authority.
  EXPECT_THAT(Call<GetRetorno>(), MatchesPattern("0\\|\\|\\|.*\\|\\|"));

  // Texts that must be numbers or dates fail as conversions, and a code that the note needs must be given; the others
  // are simply empty.
  EXPECT_EQ(Call<Identificador>(35, 0, 0, 55, 1, 1, 1, 1, 1, 1, 0, 2, 1, 0, 1, 0), 0);
  // The whole numbers are all given, so the first argument that cannot be converted is the date,
  // and the message names it.
  EXPECT_EQ(Call<GetUltimoErro>(),
            "O argumento dhEmi veio vazio: informe a data, com ou sem a hora, como 31/12/2026 ou 31/12/2026 14:30:00");
  EXPECT_EQ(Call<Emitente>(), 0);
  EXPECT_EQ(Call<GetUltimoErro>(), "O argumento cMun veio vazio: informe um número inteiro, só com algarismos");
  EXPECT_EQ(Call<Destinatario>(), 0);
  EXPECT_EQ(Call<GetUltimoErro>(), "Informe o código de indIEDest. Aceitos: 1, 2, 9.");
  EXPECT_EQ(Call<Retirada>(), 1);
  EXPECT_EQ(Call<Entrega>(), 1);
  EXPECT_EQ(Call<LocalRetirada>(), 1);
  EXPECT_EQ(Call<LocalEntrega>(), 1);
  // This export answers -1 here, neither the 1 of a success nor the 0 of the other failures.
  EXPECT_EQ(Call<XMLAutorizacao>(), -1);
  EXPECT_EQ(Call<DocumentoReferenciado>(), 1);
  EXPECT_EQ(Call<NFRefNFe>(), 1);
  EXPECT_EQ(Call<NFRefProd>(), 1);
  EXPECT_EQ(Call<Produto>(), 1);
  EXPECT_EQ(Call<NFeDetExport>(), 1);
  EXPECT_EQ(Call<ICMSUFDest>(), 1);
  EXPECT_EQ(Call<NFeRetTrib>(), 1);
  EXPECT_EQ(Call<Transp>(), 1);
  EXPECT_EQ(Call<VeicTransp>(), 1);
  EXPECT_EQ(Call<Reboque>(), 1);
  EXPECT_EQ(Call<Volumes>(), 1);
  EXPECT_EQ(Call<Lacre>(), 1);
  EXPECT_EQ(Call<Fatura>(), 1);
  EXPECT_EQ(Call<Duplicata>(), 0);
  EXPECT_EQ(Call<Pagamento>(), 0);
  // The message counts payments from 1. Only the start of the list is compared, so codes added
  // after 10 do not break the test.
  EXPECT_THAT(Call<GetUltimoErro>(),
              StartsWith("Informe o código de tPag do pagamento 1. Aceitos: 01, 02, 03, 04, 05, 10, "));
  EXPECT_EQ(Call<InfoAdc>(), 1);
  EXPECT_EQ(Call<Exporta>(), 1);
  EXPECT_EQ(Call<NFeRespTecnico>(), 1);
  EXPECT_EQ(Call<AgroDefensivo>(), 1);
  EXPECT_EQ(Call<AgroGuiaTransito>(), 0);
  EXPECT_THAT(Call<GetUltimoErro>(), StartsWith("Informe o código de tpGuia. Aceitos: 0, 1, "));
  // There is a note to read although Identificador and others failed and Gerar was not called;
  // before Inicializar the same call answered that none was active.
  EXPECT_THAT(Call<GetXML>(), StartsWith("<"));
  EXPECT_EQ(Call<Assinar>(), 0);
  EXPECT_THAT(Call<GetUltimoErro>(), Not(testing::IsEmpty()));

  EXPECT_THAT(Call<ConsultarNFe>(), StartsWith("0|"));
  EXPECT_THAT(Call<ConsultarXMLNFe>(), StartsWith("0*|*"));
  // An empty text has its own reason after the common prefix. For the cut-off text below, only the
  // prefix is fixed.
  EXPECT_EQ(Call<AssinarXML>(), "Não foi possível ler o XML: O XML está vazio.");
  EXPECT_THAT(Call<AssinarXML>("<NFe><infNFe"), StartsWith("Não foi possível ler o XML: "));
  EXPECT_THAT(Call<CancelarNFe>(), StartsWith("ER|"));
  EXPECT_THAT(Call<CartaCorrecao>(), StartsWith("ER|"));
  EXPECT_THAT(Call<EventoNFe>(), StartsWith("ER|"));
  // The two closing bars keep the four fields of the answer before Inicializar, whatever the
  // message says.
  EXPECT_THAT(Call<InutilizarNumeracao>(), MatchesPattern("ER\\|.*\\|\\|"));
  EXPECT_THAT(Call<RetornarDadosDFe>(), Not(testing::IsEmpty()));
  // This has to come after the queries and events above, as it shows that none of them sent a
  // request to the test's authority.
  EXPECT_EQ(authority_.Requests().size(), 0U);
  ExpectEveryRegisteredEventKept("NFe");
}

}  // namespace
}  // namespace zarvo::test
