/*
 * Tests what the document families share: finding service addresses and schemas, saving files,
 * sending mail and telling the time. The fixture is itself a component, so the tests call its
 * methods directly and set its Configuracoes, with a temporary folder for schemas and saved
 * documents. The service table is a text in memory whose sections refer to one another, and the
 * lookups follow those references.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "dfe/ZUZeDFe.h"
#include "dfe/services/legal_record.h"
#include "platform/files.h"
#include "platform/mail.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zarvo::dfe {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

auto Raises(const std::string& message) { return testing::ThrowsMessage<EZUZeDFeException>(testing::StrEq(message)); }

class Component : public testing::Test, public TZUZeDFe {
 protected:
  Component() {
    Configuracoes.Arquivos.SetPathSalvar(folder_.Path("docs"));
    Configuracoes.Arquivos.SetPathSchemas(folder_.Path());
    // MA leads to NFe_CE_P_antiga, from there to nfe_ce_p and on to NFe_SVRS_P, in spite of the
    // different letter case. The WSDL and SoapAction entries name further sections that hold the
    // service's name and action. In homologation AM and BA point at each other, which the test of
    // the circular redirection needs.
    Configuracoes.WebServices.Params = R"(
      [NFe_CE_P_antiga]
      Usar=nfe_ce_p
      [NFe_MA_P]
      Usar=NFe_CE_P_antiga
      [NFe_CE_P]
      Usar=NFe_SVRS_P
      [NFe_SVRS_P]
      Envio_4.00=v4
      envio_3.10=v3
      Envio=sem versão
      Consulta_4.00=consulta
      WSDL=Nomes
      SoapAction=Acoes
      [Nomes]
      Envio_3.10=nome
      [Acoes]
      Envio_3.10=ação
      [NFe_AM_H]
      Usar=NFe_BA_H
      [NFe_BA_H]
      Usar=nfe_am_h)";
  }

  // Only Consulta has a schema here, so only its version can be taken from a file in the schema
  // folder.
  std::string NomeServicoToNomeSchema(std::string_view service) const override {
    return service == "Consulta" ? "Nfe" : "";
  }
  // Joins the four parts of the answer with bars, so that one comparison covers them all and an
  // empty part stays visible.
  std::string Lookup(const char* state, const char* service, LayoutVersion version, TZUZeTipoAmbiente at = taProducao) {
    const ServiceAddress found = LerServicoDeParams("NFe", state, at, service, version);
    return found.URL + "|" + found.Servico + "|" + found.SoapAction + "|" + found.Versao.ToString();
  }
  // The value that the handler returns decides whether a failure counts as treated.
  void KeepLog(bool treat) {
    OnGerarLog = [this, treat](std::string_view line) {
      log_.emplace_back(line);
      return treat;
    };
  }

  const test::TempFolder folder_;
  std::vector<std::string> log_;
};

TEST_F(Component, FindsTheNearestVersionThroughRedirections) {
  // The nearest version is the highest one not above the request: 3.50 finds 3.10 and not 4.00.
  EXPECT_EQ(Lookup("MA", "Envio", {3, 50}), "v3|nome|ação|3.10");
  // The address comes from the 4.00 entry, but the name and the action have nothing nearer than
  // 3.10, and that is the version returned.
  EXPECT_EQ(Lookup("CE", "Envio", kLayout400), "v4|nome|ação|3.10");
  // No numbered entry is low enough for 2.00, so the plain `Envio` serves, without name or action,
  // and the version stays as requested.
  EXPECT_EQ(Lookup("CE", "Envio", kLayout200), "sem versão|||2.00");

  // Consulta has a schema name, so its version is that of the nearest schema file.
  folder_.Write("nfe_v3.99.xsd", "");
  EXPECT_EQ(Lookup("CE", "Consulta", kLayout400), "consulta|||3.99");
}

TEST_F(Component, SaysWhyAServiceIsNotFound) {
  EXPECT_THAT([&] { Lookup("", "Envio", kLayout400); }, Raises("UF não pode ser vazia"));
  // The section in the message is spelled as in the reference that closes the circle.
  EXPECT_THAT([&] { Lookup("AM", "Envio", kLayout400, taHomologacao); },
              Raises(R"(Redirecionamento circular detectado: Sessão "nfe_am_h" no arquivo "ZUZeServicos")"));
  EXPECT_THAT([&] { Lookup("SP", "Envio", kLayout400); },
              Raises(R"(Sessão "NFe_SP_P", não encontrada no arquivo "ZUZeServicos")"));
  // The only entry is for 4.00, which is above the request, and there is no plain one. The message
  // names the section where the redirections ended, not that of the state.
  EXPECT_THAT(
      [&] { Lookup("CE", "Consulta", kLayout310); },
      Raises(R"(URL para o serviço "Consulta" não encontrada na sessão "NFe_SVRS_P" no arquivo "ZUZeServicos")"));

  Configuracoes.WebServices.Params = "[NFe_SP_P]\nEnvio=novo";
  // The table from the earlier lookups is still in use; the new text counts only after
  // LerParamsIni.
  EXPECT_ANY_THROW(Lookup("SP", "Envio", kLayout400));
  LerParamsIni(false);
  EXPECT_EQ(Lookup("SP", "Envio", kLayout400), "novo|||4.00");
}

TEST_F(Component, FindsSchemasInAnyLetterCase) {
  EXPECT_THAT([&] { AchaArquivoSchema("Nfe", kLayout400); },
              Raises("Nenhum arquivo de Schema encontrado na pasta: \r\n" + folder_.Path()));
  // These names are traps as well: nfeProc only begins like the wanted name, and a file in a
  // subfolder must not be found.
  for (const char* name : {"NFE_V1.00.XSD", "nfe_v4.00.xsd", "nfe.xsd", "nfeProc_v3.00.xsd", "other/nfe_v2.00.xsd"}) {
    folder_.Write(name, "");
  }
  EXPECT_EQ(AchaArquivoSchema("Nfe", kLayout400).path, folder_.Path("nfe_v4.00.xsd"));
  // Falls back to 1.00, because the 3.00 file belongs to another schema and the 2.00 file lies in
  // the subfolder.
  EXPECT_EQ(AchaArquivoSchema("Nfe", kLayout310).path, folder_.Path("NFE_V1.00.XSD"));
  // A request without a version gets the file without one, which a numbered request such as 0.50
  // below does not fall back to.
  EXPECT_EQ(AchaArquivoSchema("Nfe", {}).path, folder_.Path("nfe.xsd"));
  EXPECT_EQ(AchaArquivoSchema("Nfe", {0, 50}).path, "");

  Configuracoes.Arquivos.SetPathSchemas(folder_.Path("other"));
  EXPECT_EQ(AchaArquivoSchema("Nfe", kLayout400).version, kLayout200);
}

TEST_F(Component, SavesUtf8WithOneDeclaration) {
  // The first case loses its `<->` marks, and the second is converted from ISO-8859-1, where é is
  // the single byte E9. A declaration that already says utf-8 stays as it is, quotes and line
  // break included.
  const std::pair<std::string, std::string> cases[] = {
      {"<a>é<-><-></a>", kDeclaration + "<a>é</a>"},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>", kDeclaration + "<a>é</a>"},
      {"<?xml version='1.0'?><a/>", kDeclaration + "<a/>"},
      {"<?xml version='1.0' encoding='utf-8'?>\r\n<a/>", "<?xml version='1.0' encoding='utf-8'?>\r\n<a/>"},
  };
  for (const auto& [text, saved] : cases) {
    EXPECT_TRUE(Gravar("a.xml", text));
    EXPECT_EQ(folder_.Read("docs/a.xml"), saved);
  }
  Gravar("b.xml", "<b/>", folder_.Path("given"));
  // A name that brings its own folder wins over the folder argument.
  Gravar(folder_.Path("own/deep/c.xml"), "<c/>", folder_.Path("given"));
  EXPECT_THAT(folder_.Files(), ElementsAre("docs/a.xml", "given/b.xml", "own/deep/c.xml"));
}

TEST_F(Component, NeverReplacesALegalRecordByATextWithoutProtocol) {
  const std::string protocol = "<protNFe><infProt><nProt>135</nProt></infProt></protNFe>";
  // The request carries the protocol number of the document it is about, so finding an nProt
  // somewhere in the text does not prove that the event was answered.
  const std::string request = "<evento><nProt>135</nProt></evento>";
  struct Case {
    std::string old_text;
    std::string new_text;
    bool replaced;
  };
  // A record is a wrapper that holds the authority's protocol. It gives way to another text with a
  // protocol, but not to one where the number is missing, empty or only in the request. A
  // retEnviNFe or a bare request is no record and may be replaced.
  const Case cases[] = {
      {"<nfeProc><NFe/>" + protocol + "</nfeProc>", "<NFe/>", false},
      {"<nfeProc>" + protocol + "</nfeProc>", "<nfeProc><infProt><nProt></nProt></infProt></nfeProc>", false},
      {"<procEventoNFe>" + request + "<retEvento><nProt>7</nProt></retEvento></procEventoNFe>",
       "<procEventoNFe>" + request + "<retEvento><cStat>573</cStat></retEvento></procEventoNFe>", false},
      {"<nfeProc>" + protocol + "</nfeProc>", "<nfeProc><NFe/>" + protocol + "</nfeProc>", true},
      {"<retEnviNFe>" + protocol + "</retEnviNFe>", "<retEnviNFe/>", true},
      {request, "<evento/>", true},
  };
  for (const Case& c : cases) {
    folder_.Write("docs/a.xml", kDeclaration + c.old_text);
    // A refusal shows in the result alone; nothing is raised and the old file stays whole.
    EXPECT_EQ(Gravar("a.xml", c.new_text), c.replaced) << c.old_text;
    EXPECT_EQ(folder_.Read("docs/a.xml"), kDeclaration + (c.replaced ? c.new_text : c.old_text));
  }
}

TEST_F(Component, NeverReplacesADocumentThatWentOutUnansweredButByItsRecord) {
  const std::string sent = kDeclaration + "<NFe><Signature><DigestValue>d1</DigestValue></Signature></NFe>";
  // Passed as a C string below, because the tuples in the list must all have the same type.
  const std::string record = "<nfeProc><NFe/><protNFe><infProt><nProt>135</nProt></infProt></protNFe></nfeProc>";
  const std::string mark = SentMark(folder_.Path("docs/a.xml"), "d1");
  // A mark that the disk has damaged, cut short or naming another digest, keeps the file as a sound one does.
  for (const auto& [written_mark, text, replaced] :
       {std::tuple{mark, "<NFe>corrected</NFe>", false}, std::tuple{mark, record.c_str(), true},
        std::tuple{mark.substr(0, 60), "<NFe>corrected</NFe>", false},
        std::tuple{SentMark(folder_.Path("docs/a.xml"), "d0"), "<NFe>corrected</NFe>", false},
        std::tuple{std::string(), "<NFe>corrected</NFe>", false}}) {
    folder_.Write("docs/a.xml", sent);
    // The mark lies beside the document, under its name with "-enviado". That it exists is what
    // counts, since even an empty one keeps the file.
    folder_.Write("docs/a-enviado.xml", written_mark);
    EXPECT_EQ(Gravar("a.xml", text), replaced) << text << " " << written_mark;
    EXPECT_EQ(folder_.Read("docs/a.xml"), replaced ? kDeclaration + text : sent) << text;
  }
  // Without a mark, the text gives way.
  platform::RemoveFile(folder_.Path("docs/a-enviado.xml"));
  EXPECT_TRUE(Gravar("a.xml", "<NFe>corrected</NFe>"));
}

TEST_F(Component, LogsAFailureAndRaisesItUnlessTreated) {
  // A file takes the name of the folder to save in, so the second attempt below cannot succeed.
  folder_.Write("docs", "a file in the folder's way");
  KeepLog(/*treat=*/false);
  EXPECT_THAT([&] { Gravar("docs/", "<a/>"); }, Raises("Nome de arquivo não informado"));
  KeepLog(/*treat=*/true);
  EXPECT_FALSE(Gravar("a.xml", "<a/>"));
  // Both failures are logged, whether or not they were raised afterwards.
  EXPECT_THAT(log_, ElementsAre("ERRO: Nome de arquivo não informado", StartsWith("ERRO: Erro ao salvar.\r\n")));
}

TEST_F(Component, MailsThroughItsMailComponentWhileThatLives) {
  struct Outbox : platform::TZUZeMail {
    void Send(const platform::MailMessage& message) override { sent = message; }
    platform::MailMessage sent;
  };
  auto outbox = std::make_shared<Outbox>();
  // The component does not keep the mailer alive: once `outbox` lets go of it below, sending
  // fails.
  MAIL = outbox;
  const Email email{.sPara = "a@b",
                    .sMensagem = {"<b>Nota</b>", "1 < 2"},
                    .Anexos = {folder_.Write("n.pdf", "%PDF")},
                    .StreamNFe = "<NFe/>",
                    .NomeArq = "n.xml",
                    .sBCC = {"c@d"}};
  EnviarEmail(email);
  // Refers into the mailer, so it must not be used after the reset below.
  const platform::MailMessage& sent = outbox->sent;
  EXPECT_EQ(sent.html, "<b>Nota</b>\r\n1 < 2\r\n");
  // The plain text loses the tags but keeps the lone "<" of "1 < 2".
  EXPECT_EQ(sent.text, "Nota\r\n1 < 2\r\n");
  EXPECT_THAT(sent.bcc, ElementsAre("c@d"));
  // The document comes first, under the name given for it; the file follows under its own name
  // without the folder.
  EXPECT_THAT(sent.attachments,
              ElementsAre(testing::FieldsAre("n.xml", "<NFe/>"), testing::FieldsAre("n.pdf", "%PDF")));

  outbox.reset();
  EXPECT_THAT([&] { EnviarEmail(email); }, Raises("Componente ZUZeMail não associado"));
}

TEST_F(Component, TellsTheTimeOfItsState) {
  const test::FakeClock clock(DateTime(2026, 3, 10, 1, 30));
  Configuracoes.WebServices.SetUF("AC");
  // The state alone changes nothing while the detection mode is not tzEstado.
  EXPECT_EQ(DataHoraTimeZoneModoDeteccao(*this), DateTime(2026, 3, 10, 1, 30));
  Configuracoes.WebServices.TimeZoneConf.SetModoDeteccao(tzEstado);
  // Acre is two hours behind Brasília, so 01:30 becomes 23:30 of the day before.
  EXPECT_EQ(DataHoraTimeZoneModoDeteccao(*this), DateTime(2026, 3, 9, 23, 30));
  // Puts the shared time zone settings back, so that the state's zone does not reach later tests.
  TimeZoneConf() = {};
}

}  // namespace
}  // namespace zarvo::dfe
