// The rejections that a note would get, found before it is sent: each rule's own line, the order, and the header.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "nfe/rules/checked_note.h"
#include "nfe/sample_notes.h"

namespace zarvo::nfe {
namespace {

using test::Agora;
using test::ExpectLines;
using test::Findings;
using test::kInvalidCNPJ;
using test::kInvalidCPF;
using test::kOtherCNPJ;
using test::kRio;
using test::kWrongDigit;
using test::SoundNFCe;
using test::SoundNFe;
using test::ValidatorFor;

using testing::ElementsAre;
using testing::IsEmpty;

// A sound note must leave both the boolean and the text clean. The loop runs the same two checks
// on the NF-e and the NFC-e, because rows in the tables below prove a rule only if their starting
// note raises nothing by itself.
TEST(BusinessRules, PassSoundNotesOfEitherModel) {
  // The braces build a temporary array that lives until the loop ends, so the reference, and the
  // validator made from it, stay valid through each pass.
  for (const TNFe& note : {SoundNFe(), SoundNFCe()}) {
    TNFeValidarRegras validator = ValidatorFor(note);
    EXPECT_TRUE(validator.Validar(Agora()));
    // With no finding there is no header either: the text is fully empty, not a heading with
    // nothing under it.
    EXPECT_EQ(validator.Erros, "");
  }
}

// A recipient is optional on an NFC-e, and a trip through XML could turn the absent group into one
// that looks present but blank. Writing the note, reading it back and checking the copy shows that
// the absence still raises no recipient rule.
TEST(BusinessRules, PassAnNFCeThatNamesNoRecipientReadBackFromItsXml) {
  const TNFe note = SoundNFCe();
  // Guards the premise. If the sample ever gained a recipient, the check below would still pass
  // but would no longer cover a note without one, so the test stops here instead.
  ASSERT_EQ(note.Dest.CNPJCPF, "");
  EXPECT_THAT(Findings(test::NoteOf(test::XmlOf(note))), IsEmpty());
}

// Covers the text as a whole, where the tables compare the lines of the findings. It expects a
// header with the note's number, then one line per finding in rule order, each ended by CR LF. The
// same validator then runs three times, to show that a check starts from an empty text.
TEST(BusinessRules, HeadTheFindingsWithTheNumberAndForgetThemOnTheNextCheck) {
  TNFe note = SoundNFe();
  // A numeric code equal to the note's number breaks rule 897. The table below reaches the same
  // rule by another way, with the code 12345678.
  note.Ide.cNF = note.Ide.nNF;
  note.Dest.xNome = "";
  // The validator keeps looking at this very variable, not at a copy: the reassignment further
  // down changes what it checks. The note must therefore outlive the validator.
  TNFeValidarRegras validator = ValidatorFor(note);

  EXPECT_FALSE(validator.Validar(Agora()));
  // The recipient's name was blanked after the code was changed, but that is not what sets the
  // order; the validator's own sequence of rules does. Moving a rule in the validator changes this
  // text. The space before the first CR LF belongs to the message of 897.
  EXPECT_EQ(validator.Erros,
            "Erro(s) nas Regras de negócios da NF-e: 1001\r\n"
            "897-Rejeição: Código numérico em formato inválido \r\n"
            "724-Rejeição: NF-e sem o nome do destinatário\r\n");
  // Taken as a copy, since the next check rewrites the field. Findings that piled up would make
  // the second text longer than this one.
  const std::string first = validator.Erros;
  EXPECT_FALSE(validator.Validar(Agora()));
  EXPECT_EQ(validator.Erros, first);

  // Replaces the contents in place, so the same validator now sees a sound note. Both the old
  // lines and the old header must go.
  note = SoundNFe();
  EXPECT_TRUE(validator.Validar(Agora()));
  EXPECT_EQ(validator.Erros, "");
}

// Each row names a sound note, one edit and the lines expected afterwards; an empty list means
// that the edited note still passes. Many rows come in pairs around a limit: an issue date exactly
// 30 days old passes, and one second more gives 228. One edit may break several rules, as the
// older layout does with 701 and 768, and then all the lines must be listed.
TEST(BusinessRules, GiveTheLinesOfTheRulesOnTheWholeNote) {
  // Shared by the rows that capture by reference, so it has to stay alive until the table has been
  // run.
  const TNFrefCollectionItem referenced{.refNFe = std::string(test::kSampleReferencedKey)};
  ExpectLines({
      {SoundNFe,
       [](TNFe& n) { n.Ide.dEmi = Agora().PlusDays(-30).PlusSeconds(-1); },
       {"228-Rejeição: Data de Emissão muito atrasada"}},
      {SoundNFe, [](TNFe& n) { n.Ide.dEmi = Agora().PlusDays(-30); }, {}},
      {SoundNFe,
       [](TNFe& n) { n.infNFe.Versao = kLayout300; },
       {"701-Rejeição: Versão inválida", "768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.dEmi = Agora().PlusSeconds(1); },
       {"703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"}},
      {SoundNFe, [](TNFe& n) { n.Ide.cNF = 12345678; }, {"897-Rejeição: Código numérico em formato inválido "}},

      // NF-e
      {SoundNFe,
       [](TNFe& n) { n.Ide.finNFe = fnDevolucao; },
       {"321-Rejeição: NF-e devolução não possui NF referenciada",
        "871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento"}},
      {SoundNFe,
       [](TNFe& n) {
         // The row above shows that the purpose alone raises 321 and 871. Here the other two edits
         // answer one line each: the key on the item counts as the reference, with no entry in the
         // note's own list, and the payment marked as none satisfies 871.
         n.Ide.finNFe = fnDevolucao;
         n.Det[0].DFeReferenciado.chaveAcesso = test::kSampleReferencedKey;
         n.pag[0].tPag = fpSemPagamento;
       },
       {}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.dSaiEnt = Agora().PlusDays(31); },
       {"504-Rejeição: Data de Entrada/Saída posterior ao permitido"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.dSaiEnt = Agora().PlusDays(-31); },
       {"505-Rejeição: Data de Entrada/Saída anterior ao permitido",
        "506-Rejeição: Data de Saída menor que a Data de Emissão"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.dSaiEnt = n.Ide.dEmi.PlusSeconds(-60); },
       {"506-Rejeição: Data de Saída menor que a Data de Emissão"}},
      {SoundNFe, [](TNFe& n) { n.Ide.tpImp = tiMsgEletronica; }, {"710-Rejeição: NF-e com formato de DANFE inválido"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.tpEmis = teOffLine; },
       {"711-Rejeição: NF-e com contingência off-line",
        "557-A Justificativa de entrada em contingência deve ser informada"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.finNFe = fnComplementar; },
       {"254-Rejeição: NF-e complementar não possui NF referenciada"}},
      {SoundNFe,
       [&](TNFe& n) {
         // Two references, where a complementary note may have just one. The first also has a
         // foreign CNPJ and state 41, yet neither 269 nor 678 is expected: those comparisons are
         // not reported once the count is wrong.
         n.Ide.finNFe = fnComplementar;
         n.Ide.NFref = {{.RefNF = {.cUF = 41, .CNPJ = kOtherCNPJ, .nNF = 5}}, referenced};
       },
       {"255-Rejeição: NF-e complementar possui mais de uma NF referenciada"}},
      {SoundNFe,
       [](TNFe& n) {
         // State 35 is the issuer's own, so only the CNPJ differs and only 269 appears. The next
         // row turns this round.
         n.Ide.finNFe = fnComplementar;
         n.Ide.NFref = {{.RefNF = {.cUF = 35, .CNPJ = kOtherCNPJ}}};
       },
       {"269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"}},
      {SoundNFe,
       [](TNFe& n) {
         // Uses the other kind of reference, RefNFP, with the issuer's own document but state 41
         // in place of 35. That isolates 678 from 269.
         n.Ide.finNFe = fnComplementar;
         n.Ide.NFref = {{.RefNFP = {.cUF = 41, .CNPJCPF = n.Emit.CNPJCPF, .nNF = 5}}};
       },
       {"678-Rejeição: NF referenciada com UF diferente da NF-e complementar"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.indPres = pcEntregaDomicilio; },
       {"794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"}},
      {SoundNFe, [](TNFe& n) { n.Dest.CNPJCPF = kInvalidCPF; }, {"237-Rejeição: CPF do destinatário inválido"}},
      {SoundNFe, [](TNFe& n) { n.Dest.CNPJCPF = "123456789012"; }, {}},
      {SoundNFe,
       [](TNFe& n) {
         // A single space counts as no document. The line is 721 for a missing one, and no line
         // about an invalid CPF or CNPJ comes with it.
         n.Ide.idDest = doInterestadual;
         n.Dest.CNPJCPF = " ";
       },
       {"721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"}},
      {SoundNFe,
       [](TNFe& n) { n.Dest.idEstrangeiro = "A1"; },
       {"723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final"}},
      {SoundNFe, [](TNFe& n) { n.Dest.xNome = " "; }, {"724-Rejeição: NF-e sem o nome do destinatário"}},
      {SoundNFe,
       [](TNFe& n) { n.Dest.EnderDest.xLgr = ""; },
       {"726-Rejeição: NF-e sem a informação de endereço do destinatário"}},
      {SoundNFe,
       [](TNFe& n) { n.Dest.EnderDest.cMun = kWrongDigit; },
       {"509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.idDest = doExterior; },
       {"727-Rejeição: Operação com Exterior e UF diferente de EX",
        "790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"}},
      {SoundNFe,
       [](TNFe& n) {
         // Lower case on purpose: the state is compared without regard to case, so "ex" is treated
         // as EX.
         n.Ide.idDest = doInterestadual;
         n.Dest.EnderDest.UF = "ex";
       },
       {"771-Rejeição: Operação Interestadual e UF de destino com EX"}},
      {SoundNFe,
       [](TNFe& n) {
         // The operation stays internal while the recipient's state becomes RJ. The sale is also
         // made over the internet, as 773 speaks of sales without the buyer present.
         n.Dest.EnderDest.UF = "RJ";
         n.Ide.indPres = pcInternet;
       },
       {"773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial"}},
      {SoundNFe, [](TNFe& n) { n.pag.clear(); }, {"769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.indPres = pcPresencialForaEstabelecimento; },
       {"864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada NF "
        "referenciada"}},
      {SoundNFe,
       [](TNFe& n) {
         // The trailer has nothing but a plate, which is enough for the group to count as given in
         // an interstate operation.
         n.Ide.idDest = doInterestadual;
         n.Transp.Reboque = {{.placa = "XYZ9876"}};
       },
       {"868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"}},
      {SoundNFe,
       [](TNFe& n) { n.Cobr.Fat = {.vOrig = 10, .vDesc = 20, .vLiq = -10}; },
       {"895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura"}},
      {SoundNFe,
       [](TNFe& n) { n.Cobr.Fat = {.vOrig = 100, .vLiq = 90}; },
       {"902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto"}},
      {SoundNFe, [](TNFe& n) { n.Cobr.Fat = {.vOrig = 100, .vDesc = 10, .vLiq = 89.999_cur}; }, {}},

      // NFC-e
      {SoundNFCe,
       [](TNFe& n) { n.Dest.indIEDest = inIsento; },
       {"789-Rejeição: NFC-e para destinatário contribuinte de ICMS"}},
      {SoundNFCe,
       [](TNFe& n) { n.Ide.dEmi = Agora().PlusSeconds(-10 * 60 * 60 - 1); },
       {"704-Rejeição: NFC-e com Data-Hora de emissão atrasada"}},
      {SoundNFCe, [](TNFe& n) { n.Ide.dEmi = Agora().PlusSeconds(-(9 * 60 + 59) * 60); }, {}},
      {SoundNFCe,
       [](TNFe& n) {
         // A day is well past the limit of the rows above, where 9 h 59 min passes and 10 h plus
         // one second gives 704. Off-line emission lifts that limit. The justification is needed
         // too, since an off-line note without one gets 557.
         n.Ide.dEmi = Agora().PlusDays(-1);
         n.Ide.tpEmis = teOffLine;
         n.Ide.xJust = "Sem acesso a internet no estabelecimento";
       },
       {}},
      {SoundNFCe, [](TNFe& n) { n.Ide.dSaiEnt = n.Ide.dEmi; }, {"705-Rejeição: NFC-e com data de entrada/saída"}},
      {SoundNFCe, [](TNFe& n) { n.Ide.tpNF = tnEntrada; }, {"706-Rejeição: NFC-e para operação de entrada"}},
      {SoundNFCe,
       [](TNFe& n) { n.Ide.idDest = doExterior; },
       {"707-NFC-e para operação interestadual ou com o exterior"}},
      {SoundNFCe, [](TNFe& n) { n.Ide.tpImp = tiRetrato; }, {"709-Rejeição: NFC-e com formato de DANFE inválido"}},
      {SoundNFCe,
       [](TNFe& n) { n.Ide.tpEmis = teSCAN; },
       {"782-Rejeição: NFC-e não é autorizada pelo SCAN",
        "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"}},
      {SoundNFCe,
       [](TNFe& n) { n.Ide.tpEmis = teSVCRS; },
       {"783-Rejeição: NFC-e não é autorizada pela SVC",
        "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"}},
      {SoundNFCe, [](TNFe& n) { n.Ide.finNFe = fnAjuste; }, {"715-Rejeição: Rejeição: NFC-e com finalidade inválida"}},
      {SoundNFCe,
       [](TNFe& n) { n.Ide.indFinal = cfNao; },
       {"716-Rejeição: NFC-e em operação não destinada a consumidor final"}},
      {SoundNFCe,
       [](TNFe& n) { n.Ide.indPres = pcTeleatendimento; },
       {"717-Rejeição: NFC-e em operação não presencial"}},
      {SoundNFCe,
       [&](TNFe& n) { n.Ide.NFref = {referenced}; },
       {"708-Rejeição: NFC-e não pode referenciar documento fiscal"}},
      {SoundNFCe,
       [](TNFe& n) { n.Emit.IEST = "9012345678"; },
       {"718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"}},
      {SoundNFCe,
       [](TNFe& n) {
         // The carrier is complete, so the only thing lacking is where to deliver. Without the
         // carrier's data, 786 could join the expected 787.
         n.Ide.indPres = pcEntregaDomicilio;
         n.Transp.Transporta = {.CNPJCPF = kOtherCNPJ, .xNome = "Entregas Ltda"};
       },
       {"787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"}},
      {SoundNFCe,
       [](TNFe& n) {
         // The reverse of the row before: the address is there and the carrier has a document but
         // no name. A half-filled carrier is still refused.
         n.Ide.indPres = pcEntregaDomicilio;
         n.Entrega.xLgr = "Rua da Obra";
         n.Transp.Transporta.CNPJCPF = kOtherCNPJ;
       },
       {"786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"}},
      {SoundNFCe,
       [](TNFe& n) {
         // The accepted form of a home delivery, with address, carrier document and carrier name.
         // Freight on the issuer's account raises no 753 here, although an NFC-e that is not
         // delivered gets that line for freight in a row below.
         n.Ide.indPres = pcEntregaDomicilio;
         n.Entrega.xLgr = "Rua da Obra";
         n.Transp = {.modFrete = mfContaEmitente, .Transporta = {.CNPJCPF = kOtherCNPJ, .xNome = "Entregas Ltda"}};
       },
       {}},
      // No state refuses home delivery yet; the list holds a placeholder.
      {SoundNFCe,
       [](TNFe& n) {
         // Delivery is complete as in the row above, so 785 can come only from the state. The
         // made-up state has side effects: the two city codes no longer belong to it, hence 271
         // and 273, and the state registration fails against it, hence 209. There is no 226,
         // because the city code is unchanged. The lines on the whole note come before those on
         // the parties.
         n.Ide.indPres = pcEntregaDomicilio;
         n.Entrega.xLgr = "Rua da Obra";
         n.Transp.Transporta = {.CNPJCPF = kOtherCNPJ, .xNome = "Entregas Ltda"};
         n.Emit.EnderEmit.UF = "XX";
       },
       {"785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF",
        "271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente",
        "273-Rejeição: Código Município do Emitente: difere da UF do emitente",
        "209-Rejeição: IE do emitente inválida "}},
      {SoundNFCe,
       [](TNFe& n) { n.Dest.IE = "110042490114"; },
       {"729-Rejeição: NFC-e com informação da IE do destinatário"}},
      {SoundNFCe, [](TNFe& n) { n.Dest.ISUF = "123456789"; }, {"730-Rejeição: NFC-e com Inscrição Suframa"}},
      {SoundNFCe, [](TNFe& n) { n.Transp.modFrete = mfContaDestinatario; }, {"753-Rejeição: NFC-e com Frete"}},
      {SoundNFCe,
       [](TNFe& n) { n.Transp.Transporta.xMun = "Santos"; },
       {"754-Rejeição: NFC-e com dados do Transportador"}},
      {SoundNFCe,
       [](TNFe& n) { n.Transp.retTransp.cMunFG = 1; },
       {"755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"}},
      {SoundNFCe, [](TNFe& n) { n.Transp.retTransp.vICMSRet = 0.001_cur; }, {}},
      {SoundNFCe,
       [](TNFe& n) { n.Transp.veicTransp.RNTC = "12345678"; },
       {"756-Rejeição: NFC-e com dados do veículo de Transporte"}},
      {SoundNFCe,
       [](TNFe& n) { n.Transp.Reboque = {{}}; },
       {"757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"}},
      {SoundNFCe, [](TNFe& n) { n.Transp.vagao = "V-1"; }, {"758-Rejeição: NFC-e com dados do Vagão de Transporte"}},
      {SoundNFCe, [](TNFe& n) { n.Transp.balsa = "B-1"; }, {"759-Rejeição: NFC-e com dados da Balsa de Transporte"}},
      {SoundNFCe,
       [](TNFe& n) { n.Cobr.Dup = {{}}; },
       {"760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"}},
      {SoundNFCe,
       [](TNFe& n) { n.pag.clear(); },
       {"769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento",
        "865-Rejeição: Total dos pagamentos menor que o total da nota"}},
      {SoundNFCe,
       [](TNFe& n) { n.compra.xCont = "CT-7"; },
       {"762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"}},
      {SoundNFCe,
       [](TNFe& n) {
         // One deduction is enough to make the sugar cane group count as filled, with the rest of
         // it left empty.
         n.cana.deduc = {{"Taxa", 15}};
       },
       {"763-Rejeição: NFC-e com dados de aquisição de Cana"}},
  });
}

// Instalments are checked one by one for number and date, and then as a sum against the net amount
// of the invoice. The same line may appear more than once, since repeated findings are not merged.
TEST(BusinessRules, VisitEachInstalmentOfAnNFeInTurn) {
  // Thirty days after issue, so that offsets are easy to read: 31 days less is the day before
  // issue and gives 894, while one day less is still after issue but earlier than a preceding
  // instalment due on this date.
  const DateTime due = test::MinimalNFe().Ide.dEmi.PlusDays(30);
  // Builds an edit for a table row. Each invoice has a net amount of 100, so the instalments of a
  // row should add up to that unless the sum is what the row tests.
  const auto billed = [](std::vector<TDupCollectionItem> instalments) {
    // The list is captured by value because the parameter is gone by the time the table runs the
    // edit.
    return [instalments](TNFe& n) { n.Cobr = {.Fat = {.nFat = "1", .vOrig = 100, .vLiq = 100}, .Dup = instalments}; };
  };
  // In the accepted row 60 + 40 gives 100. The row on dates also adds up, 40 + 30 + 30, so 851
  // stays out of its result. A single cent missing, 99.99 against 100, is already refused.
  ExpectLines({
      {SoundNFe, billed({{"001", due, 60}, {"002", due, 40}}), {}},
      {SoundNFe, billed({{"", due, 100}}), {"857-Rejeição: Número da parcela inválido ou não informado"}},
      {SoundNFe,
       billed({{"001", due.PlusDays(-31), 40}, {"002", due, 30}, {"003", due.PlusDays(-1), 30}}),
       {"894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão",
        "867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela anterior",
        "867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela anterior"}},
      {SoundNFe,
       billed({{"001", due, 99.99_cur}}),
       {"851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura"}},
      // Only a sum that falls short is refused.
      {SoundNFe, billed({{"001", due, 120}}), {}},
      {SoundNFe,
       [&](TNFe& n) {
         // Applies the billing edit at once, then turns the note into a return. On an ordinary
         // sale these values would break three rules: an empty number, a due date before issue,
         // and a sum of 1 against 100. The empty result shows that a return skips the instalment
         // rules.
         billed({{"", due.PlusDays(-31), 1}})(n);
         n.Ide.finNFe = fnDevolucao;
         // This key and the payment below keep 321 and 871 away, so that an empty result speaks
         // for the instalments alone.
         n.Det[0].DFeReferenciado.chaveAcesso = test::kSampleReferencedKey;
         n.pag[0].tPag = fpSemPagamento;
       },
       {}},
  });
}

// Covers the access key, cities, environment, contingency and the documents of each party.
// Documents are judged by their length: 11 digits as a CPF, 14 as a CNPJ. A carrier document of 13
// digits raises neither line.
TEST(BusinessRules, GiveTheLinesOfTheRulesOnParties) {
  ExpectLines({
      {SoundNFe,
       [](TNFe& n) { n.infNFe.ID.back() = n.infNFe.ID.back() == '0' ? '1' : '0'; },
       {"253-Rejeição: Digito Verificador da chave de acesso composta inválida"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.cMunFG = kWrongDigit; },
       {"270-Rejeição: Código Município do Fato Gerador: dígito inválido"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.cMunFG = kRio; },
       {"271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.tpAmb = taProducao; },
       {"252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do "
        "ambiente do Web Service)"}},
      {SoundNFe,
       [](TNFe& n) {
         // The emission type chosen here needs a justification, so one is given; otherwise 557
         // could appear beside the 370 under test.
         n.Ide.procEmi = peAvulsaFisco;
         n.Ide.tpEmis = teFSDA;
         n.Ide.xJust = "Falha de comunicacao";
       },
       {"370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.dhCont = n.Ide.dEmi; },
       {"556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal"}},
      {SoundNFe,
       [](TNFe& n) { n.Ide.tpEmis = teContingencia; },
       {"557-A Justificativa de entrada em contingência deve ser informada"}},
      {SoundNFe,
       [](TNFe& n) {
         // Midnight today plus 86,399 seconds is 23:59:59 today. It passes even when later than
         // the current time, so the start of contingency is compared by day and not by the second.
         n.Ide.tpEmis = teContingencia;
         n.Ide.xJust = "Falha de comunicacao";
         n.Ide.dhCont = Agora().Date().PlusSeconds(24 * 60 * 60 - 1);
       },
       {}},
      {SoundNFe,
       [](TNFe& n) {
         // One second after the previous row's value: midnight tomorrow, the first moment that
         // counts as later than receipt.
         n.Ide.tpEmis = teContingencia;
         n.Ide.xJust = "Falha de comunicacao";
         n.Ide.dhCont = Agora().Date().PlusDays(1);
       },
       {"558-Rejeição: Data de entrada em contingência posterior a data de recebimento"}},
      {SoundNFe,
       [](TNFe& n) {
         // The justification is filled in so that the age of the date, 31 days, is the only thing
         // wrong.
         n.Ide.tpEmis = teContingencia;
         n.Ide.xJust = "Falha de comunicacao";
         n.Ide.dhCont = Agora().PlusDays(-31);
       },
       {"569-Rejeição: Data de entrada em contingência muito atrasada"}},
      {SoundNFe, [](TNFe& n) { n.Emit.CNPJCPF = "11222333000182"; }, {"207-Rejeição: CNPJ do emitente inválido"}},
      {SoundNFe,
       [](TNFe& n) { n.Emit.EnderEmit.cMun = kWrongDigit; },
       {"272-Rejeição: Código Município do Emitente: dígito inválido"}},
      {SoundNFe,
       [](TNFe& n) { n.Emit.EnderEmit.cMun = kRio; },
       {"226-Rejeição: Código da UF do Emitente diverge da UF autorizadora",
        "273-Rejeição: Código Município do Emitente: difere da UF do emitente"}},
      {SoundNFe,
       [](TNFe& n) { n.Emit.IE = ""; },
       {"229-Rejeição: IE do emitente não informada", "209-Rejeição: IE do emitente inválida "}},
      {SoundNFe, [](TNFe& n) { n.Emit.IE = "110042490115"; }, {"209-Rejeição: IE do emitente inválida "}},
      {SoundNFe, [](TNFe& n) { n.Dest.CNPJCPF = kInvalidCNPJ; }, {"208-Rejeição: CNPJ do destinatário inválido"}},
      // A CNPJ with letters is a CNPJ, however few digits it has.
      {SoundNFe,
       [](TNFe& n) {
         // The same CNPJ in three spellings: punctuated, plain and in lower case. It has 14
         // characters but only 9 digits, so counting digits would take it for something else. The
         // row after this one changes the last digit from 5 to 6 and gets 208, which shows that
         // the check digits are really computed.
         n.Dest.CNPJCPF = "12.ABC.345/01DE-35";
         n.Transp.Transporta.CNPJCPF = "12ABC34501DE35";
         n.autXML = {{"12abc34501de35"}};
       },
       {}},
      {SoundNFe, [](TNFe& n) { n.Dest.CNPJCPF = "12ABC34501DE36"; }, {"208-Rejeição: CNPJ do destinatário inválido"}},
      {SoundNFe,
       [](TNFe& n) { n.Retirada = {{.cMun = 1234567, .UF = "ex"}}; },
       {"513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\"",
        "277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"}},
      {SoundNFe,
       [](TNFe& n) { n.Retirada = {{.cMun = kWrongDigit, .xMun = "Sao Paulo", .UF = "SP"}}; },
       {"276-Rejeição: Código Município do Local de Retirada: dígito inválido"}},
      {SoundNFe,
       [](TNFe& n) { n.Retirada = {{.cMun = kRio, .UF = "SP"}}; },
       {"277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"}},
      {SoundNFe,
       [](TNFe& n) { n.Entrega = {{.cMun = 1234567, .UF = "EX"}}; },
       {"515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\"",
        "279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"}},
      {SoundNFe,
       [](TNFe& n) { n.Entrega = {{.cMun = 1234567, .xMun = "Lisboa", .UF = "ex"}}; },
       {"279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"}},
      {SoundNFe,
       [](TNFe& n) { n.Entrega = {{.cMun = kWrongDigit, .xMun = "Sao Paulo", .UF = "SP"}}; },
       {"278-Rejeição: Código Município do Local de Entrega: dígito inválido"}},
      {SoundNFe, [](TNFe& n) { n.Entrega = {{.cMun = 9999999, .xMun = "Exterior", .UF = "EX"}}; }, {}},
      {SoundNFe,
       [](TNFe& n) { n.Transp.Transporta.CNPJCPF = kInvalidCNPJ; },
       {"542-Rejeição: CNPJ do Transportador inválido"}},
      {SoundNFe,
       [](TNFe& n) { n.Transp.Transporta.CNPJCPF = kInvalidCPF; },
       {"543-Rejeição: CPF do Transportador inválido"}},
      {SoundNFe, [](TNFe& n) { n.Transp.Transporta.CNPJCPF = "1234567890123"; }, {}},
      {SoundNFe,
       [](TNFe& n) { n.Transp.Transporta.IE = "110042490114"; },
       {"559-Rejeição: UF do Transportador não informada", "544-Rejeição: IE do Transportador inválida"}},
      {SoundNFe,
       [](TNFe& n) { n.Transp.Transporta = {.IE = "110042490115", .UF = "SP"}; },
       {"544-Rejeição: IE do Transportador inválida"}},
      {SoundNFe,
       [](TNFe& n) {
         // Each entry is judged separately and the lines follow the order of the list: bad CPF
         // 325, bad CNPJ 323, empty 325, and nothing for the valid last one. An empty document
         // thus falls on the CPF side.
         n.autXML = {{kInvalidCPF}, {kInvalidCNPJ}, {""}, {kOtherCNPJ}};
       },
       {"325-Rejeição: CPF autorizado para download inválido", "323-Rejeição: CNPJ autorizado para download inválido",
        "325-Rejeição: CPF autorizado para download inválido"}},
  });
}

// The emission type exists twice, in the note and in the service that the validator is set up for,
// and the two must agree on contingency. The second half does the same for state and environment.
TEST(BusinessRules, CompareTheNotesEmissionTypeWithTheService) {
  struct Case {
    // Held as a plain number, as in the validator's field, while the note uses the enumeration.
    int configured;
    TZUZeTipoEmissao tpEmis;
    std::vector<std::string> lines;
  };
  // The first three rows agree and pass, even without a justification, which these types do not
  // require. The others disagree, and the line depends on the side: a normal note gets 571 from
  // service 3 and 713 from service 6, while a contingency note at the normal service gets 570.
  const Case cases[] = {
      {6, teSVCAN, {}},
      {7, teSVCRS, {}},
      {3, teSCAN, {}},
      {3, teNormal, {"571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN"}},
      {1, teSVCAN, {"570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"}},
      {6, teNormal, {"713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada"}},
  };
  for (const Case& c : cases) {
    TNFe note = SoundNFe();
    note.Ide.tpEmis = c.tpEmis;
    TNFeValidarRegras validator = ValidatorFor(note);
    // Set after construction, because the helper prepares a validator that suits a sound note and
    // this test needs the service side to vary.
    validator.tpEmis = c.configured;
    // The configured type is printed on a failure to help find the row, as the loop goes on after
    // one.
    EXPECT_EQ(Findings(validator), c.lines) << c.configured;
  }

  // Here the note stays sound and only the service changes, the opposite of the tables above,
  // which reach the same two lines by editing the note.
  const TNFe note = SoundNFe();
  TNFeValidarRegras validator = ValidatorFor(note);
  // The issuer's state is taken from its city code: an earlier row gets 226 by changing just the
  // city, and the made-up state letters did not raise it. Here 35 from the note meets 33 from the
  // service.
  validator.CodigoUF = 33;
  validator.Ambiente = taProducao;
  // The state comes before the environment whatever the order of the two assignments above.
  EXPECT_THAT(Findings(validator),
              ElementsAre("226-Rejeição: Código da UF do Emitente diverge da UF autorizadora",
                          "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da "
                          "NF-e difere do ambiente do Web Service)"));
}

}  // namespace
}  // namespace zarvo::nfe
