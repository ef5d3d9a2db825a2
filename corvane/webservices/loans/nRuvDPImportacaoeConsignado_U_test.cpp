/*
 * Drives the loan import screen from listing to database: a CSV file is built from loan structs,
 * the screen runs on it with its panel parameters, and the grid, the messages and the VALE and
 * VALEPARCELA rows are compared with literal text. Loading has to come before Persistir, which
 * works on the rows that loading left in the grid. The fixture starts each test from the demo
 * company with both tables empty, and a test seeds whatever else it needs. Where a question may
 * come up, its answers are scripted before the tool runs.
 */
#include "nRuvDPImportacaoeConsignado_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "corvane/calculation/nRuvUtilValeBase_U.h"
#include "corvane/webservices/loans/nRuvConsignadoTeste_U.h"
#include "corvane/webservices/loans/nRuvImportacaoeConsignadoVinculos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPImportacaoeConsignado_U_test {

using namespace fw;

namespace {

// One loan of the listing; the demo's Ana Souza (contract 1) unless told.
struct TnEmprestimo {
  // The defaults describe a loan that is accepted, so a test changes just the field whose effect
  // it wants to see.
  std::string contrato = "BARS0001";
  std::string cpf = "12345678909";
  std::string matricula = "DEMO0001";
  std::string inscricao = "12345678000195";
  // From 12/2030 to 11/2031, both months included, there are twelve discounts, which agrees with
  // parcelas.
  std::string inicio = "12/2030";
  std::string fim = "11/2031";
  std::string parcelas = "12";
  // Decimal comma, as in the listing; the instalment row later shows it as 150.00.
  std::string parcela = "150,00";
  std::string categoria = "101";
  std::string competencia = "12/2030";
  std::string Linha() const {
    // The values must stay in the column order of the header line that ArquivoCSV puts on top. The
    // inscription goes in twice, while the contract dates and the other amounts are fixed and do
    // not follow a changed inicio, fim or parcela.
    return "341;Banco Demonstração;" + contrato + ";" + cpf + ";" + matricula + ";1;CNPJ;" + inscricao +
           ";Ana Souza;Empresa Demonstração;01/12/2030;30/11/2031;" + inicio + ";" + fim + ";" + parcelas + ";" +
           parcela + ";1800,00;1700,00;0;0;" + categoria + ";Empregado;" + competencia + ";1;CNPJ;" + inscricao +
           "\n";
  }
};

std::string ArquivoCSV(const std::string& nome, const std::vector<TnEmprestimo>& emprestimos) {
  std::string conteudo = teste::kCabecalhoCSVConsignado;
  for (const TnEmprestimo& e : emprestimos) conteudo += e.Linha();
  return teste::ArquivoConsignadoTeste(nome, conteudo);
}

// Sorting by document number keeps the expected text stable when there are several loans. A result
// such as "1,1,3,341,BARS0001,2,12,0,0.00;" reads in column order: contract 1, loan flag 1, origin
// 3, institution 341, the document, advance type 2, 12 instalments in total, instalment number 0
// and net value 0.00.
const char* kVale =
    "SELECT V.CODIGOFUNCCONTR, V.EHECONSIGNADO, V.ORIGEMDADO, V.INSTFINANC, V.NRDOC, V.CODIGOTIPOVALE, "
    "V.TOTALPARCELAS, V.NUMEROPARCELA, V.VALORLIQUIDO FROM VALE V WHERE V.EHECONSIGNADO = 1 ORDER BY V.NRDOC";
// The loan flag is read from the advance, so the instalments are joined to it by the whole key:
// company, contract, date and sequence. Leaving out SEQ would mix advances of the same contract
// and day.
const char* kParcelas =
    "SELECT P.CODIGOFUNCCONTR, P.COMPET, P.VALORPARCELA, P.TIPODESCONTO, P.NROPARCELA FROM VALEPARCELA P "
    "JOIN VALE V ON V.CODIGOEMPRESA = P.CODIGOEMPRESA AND V.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND V.DATAVALE = "
    "P.DATAVALE AND V.SEQ = P.SEQ WHERE V.EHECONSIGNADO = 1 ORDER BY V.NRDOC, P.COMPET";

class ImportacaoeConsignadoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base class may skip the test; GoogleTest does not leave SetUp by itself then, so the
  // method returns before it touches the database. Instalments are emptied before the advances
  // they belong to.
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"VALEPARCELA", "VALE"});
  }
  TnRuvDPImportacaoeConsignado& Tela() {
    return Abrir<TnRuvDPImportacaoeConsignado>("TnRuvDPImportacaoeConsignado");
  }
  // The screen run on a file of these loans; the error of the run, if any.
  std::string Carregar(TnRuvDPImportacaoeConsignado& tela, const std::vector<TnEmprestimo>& emprestimos,
                       const char* compet = "12/2030", const char* tipoVale = "2") {
    // The parameters must be in place before ExecutarProcesso reads them. An empty return means
    // the run raised no error, which is not the same as every loan being accepted: a dropped loan
    // shows only in the messages and in the grid.
    tela.DefinirParametro("pCodigoEmpresa", "1");
    tela.DefinirParametro("pCompet", compet);
    tela.DefinirParametro("pCodigoTipoVale", tipoVale);
    tela.DefinirParametro("pArquivoAbrir", ArquivoCSV("emprestimos.csv", emprestimos));
    return Erro([&] { tela.ExecutarProcesso(); });
  }
  // Gives contract code, loan number and employer inscription of each row, as in
  // "1,BARS0001,12.345.678/0001-95;", and an empty text for an empty grid. It moves the dataset's
  // cursor to the end, so call First before reading a particular row of several.
  static std::string Grade(TnRuvDPImportacaoeConsignado& tela) {
    TnClientDataSet& ds = tela.nClientDataSetDadosArquivo();
    std::string texto;
    for (ds.First(); !ds.Eof(); ds.Next())
      texto += ds.FieldByName("CODIGOFUNCCONTRATO").ComoString() + "," + ds.FieldByName("CONTRATO").ComoString() +
               "," + ds.FieldByName("NUMEROINSCRICAOEMPREGADOR").ComoString() + ";";
    return texto;
  }
  // A calculated monthly payroll of 12/2030 listing contract 1.
  void PeriodoCalculado() {
    // The competence is the first day of the month; FimDoMes turns it into 31/12/2030 for the end
    // of the payroll.
    const TnData compet = TnData::DeAnoMesDia(2030, 12, 1);
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1},
                              {"CODIGOPERCALCULO", 930},
                              {"CODIGOTIPOCALC", 1},
                              {"COMPET", compet},
                              {"DATAINICIALFOLHA", compet},
                              {"DATAFINALFOLHA", compet.FimDoMes()}});
    // Code 930 must be the one seeded above: this row is what puts contract 1 in that payroll.
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 930}, {"CODIGOFUNCCONTR", 1}});
  }
  void Persistir(TnRuvDPImportacaoeConsignado& tela) { tela.ExecutarFerramenta(kFerramentaPersistir); }
};

// Advance type 1 replaces the helper's usual 2. The refusal is an error of the run itself, and no
// loan reaches the grid.
TEST_P(ImportacaoeConsignadoTeste, AnAdvanceTypeThatIsNoLoanIsRefused) {
  auto& tela = Tela();
  EXPECT_EQ(Carregar(tela, {TnEmprestimo{}}, "12/2030", "1"), kMsgTipoDescontoeConsignado);
  EXPECT_EQ(tela.nClientDataSetDadosArquivo().RecordCount(), 0);
}

// Each loan matched to an establishment of the company and to a contract,
// or dropped with its message.
TEST_P(ImportacaoeConsignadoTeste, LoansAreMatchedToTheCompanysEstablishmentsAndContracts) {
  // The inscription 12345678000276 must exist under company 20, so that the loan meets an
  // establishment that is known but belongs to another company than the selected 1. It is stored
  // with punctuation, while the listing carries bare digits.
  Semear("ESTAB", {{"CODIGOEMPRESA", 20}, {"CODIGOESTAB", 2}, {"NOMEESTAB", "Outra"}, {"INSCRFEDERAL", "12.345.678/0002-76"}});
  struct Caso {
    const char* nome;
    TnEmprestimo emprestimo;
    std::string grade;
    std::string mensagem;
  };
  TnEmprestimo raiz, completo, outraEmpresa, semContrato, outraCategoria;
  // Eight digits are only the root, yet the grid is expected to show the establishment's full
  // inscription, 12.345.678/0001-95.
  raiz.inscricao = "12345678";
  outraEmpresa.inscricao = "12345678000276";
  // The registration stays DEMO0001; a CPF without a contract is reported with the same text as a
  // divergent registration.
  semContrato.cpf = "98765432100";
  outraCategoria.categoria = "102";
  const std::vector<Caso> casos = {
      {"raiz de 8 dígitos", raiz, "1,BARS0001,12.345.678/0001-95;", kMsgEmprestimosLidos},
      {"CNPJ completo", completo, "1,BARS0001,12.345.678/0001-95;", kMsgEmprestimosLidos},
      {"estabelecimento de outra empresa", outraEmpresa, "",
       "Tipo de Inscrição do Empregador é diferente do Tipo de Inscrição da Empresa selecionada. (12.345.678/0002-76)"},
      {"CPF sem contrato", semContrato, "",
       "Registro não importado: Contrato com CPF (987.654.321-00), está com a Matrícula eSocial divergente."},
      {"outra categoria", outraCategoria, "",
       "Registro não importado: Contrato com CPF (123.456.789-09), está com a Categoria eSocial divergente."},
  };
  // The run ends without error in all five cases, including those that drop the loan, so the
  // reason is looked for in the screen's messages.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& tela = Tela();
    EXPECT_EQ(Carregar(tela, {c.emprestimo}), "");
    EXPECT_EQ(Grade(tela), c.grade);
    EXPECT_NE(tela.Mensagens().EmTexto().find(c.mensagem), std::string::npos) << tela.Mensagens().EmTexto();
  }
}

TEST_P(ImportacaoeConsignadoTeste, OneWorkerInManyLoansIsLookedUpOnce) {
  TnEmprestimo a, b, c;
  b.contrato = "BARS0002";
  c.contrato = "BARS0003";
  // The same CPF with punctuation: it has to count as the same worker, or the number of contract
  // reads below would be 2.
  c.cpf = "123.456.789-09";
  auto& tela = Tela();
  ASSERT_EQ(Carregar(tela, {a, b, c}), "");
  EXPECT_EQ(tela.nClientDataSetDadosArquivo().RecordCount(), 3);
  // The pointer is null until a load has made the matches, so it is asserted before it is
  // followed.
  ASSERT_NE(tela.UltimosVinculos(), nullptr);
  EXPECT_EQ(tela.UltimosVinculos()->LeiturasContrato(), 1);
  EXPECT_EQ(tela.UltimosVinculos()->LeiturasEmpresa(), 1);
}

TEST_P(ImportacaoeConsignadoTeste, TwoContractsOfOneCPFWithoutRegistrationTakeTheFirst) {
  // Contract 930 belongs to the same person and company and has the same category, 101, so with no
  // registration in the listing both contracts fit and the choice falls on contract 1.
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 930},
                          {"CODIGOFUNCPESSOA", 1},
                          {"MATRICULAESOCIAL", "DEMO0930"},
                          {"CATEGESOCIAL", 101},
                          {"DATAADM", TnData::DeAnoMesDia(2026, 1, 5)}});
  TnEmprestimo semMatricula;
  semMatricula.matricula = "";
  auto& tela = Tela();
  ASSERT_EQ(Carregar(tela, {semMatricula}), "");
  EXPECT_EQ(Grade(tela), "1,BARS0001,12.345.678/0001-95;");
  // The listing carried no registration; this one comes from the matched contract.
  EXPECT_EQ(tela.nClientDataSetDadosArquivo().FieldByName("MATRICULA").ComoString(), "DEMO0001");
}

// The loan of Ana Souza written as an advance and its instalment of the
// competence; a second import refreshes it.
TEST_P(ImportacaoeConsignadoTeste, PersistirWritesTheLoanOnceAndRefreshesIt) {
  // Each round loads again because Persistir empties the grid. The expected rows are the same in
  // both rounds, so an import that added a second advance or instalment would fail in round 2.
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    auto& tela = Tela();
    ASSERT_EQ(Carregar(tela, {TnEmprestimo{}}), "");
    ASSERT_EQ(tela.nClientDataSetDadosArquivo().RecordCount(), 1);
    Persistir(tela);
    EXPECT_EQ(tela.nClientDataSetDadosArquivo().RecordCount(), 0);
    EXPECT_NE(tela.Mensagens().EmTexto().find(kMsgEmprestimosCadastrados), std::string::npos);
    EXPECT_EQ(Linhas(kVale), "1,1,3,341,BARS0001,2,12,0,0.00;");
    // Of the loan's twelve instalments just the one of the imported competence is written, with
    // discount type 1, still to be paid.
    EXPECT_EQ(Linhas(kParcelas), "1,01/12/2030,150.00,1,1;");
  }
}

TEST_P(ImportacaoeConsignadoTeste, AFileOfAnotherCompetenceLoadsButRecordsNothing) {
  TnEmprestimo janeiro;
  // The listing says 01/2031 while the panel keeps 12/2030. Loading accepts the difference;
  // Persistir gives the message, writes nothing and leaves the row in the grid.
  janeiro.competencia = "01/2031";
  auto& tela = Tela();
  ASSERT_EQ(Carregar(tela, {janeiro}), "");
  ASSERT_EQ(tela.nClientDataSetDadosArquivo().RecordCount(), 1);
  Persistir(tela);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALE"), "0;");
  EXPECT_NE(tela.Mensagens().EmTexto().find(kMsgCompetenciaArquivoDivergente), std::string::npos);
  EXPECT_EQ(tela.nClientDataSetDadosArquivo().RecordCount(), 1);
}

// On a calculated payroll the person says whether the loans were already
// discounted; the automation run asks nobody and leaves them to be paid.
TEST_P(ImportacaoeConsignadoTeste, ACalculatedPeriodAsksWhetherTheLoansWereDiscounted) {
  PeriodoCalculado();
  struct Caso {
    const char* nome;
    bool automacao;
    std::vector<std::string> respostas;
    const char* parcela;
  };
  // The answer decides TIPODESCONTO, the fourth value: "Sim" gives 4, already discounted, and
  // "Não" gives 1, to be paid. The automation run ends like "Não" without a question.
  for (const Caso& c : {Caso{"Sim", false, {"Sim"}, "1,01/12/2030,150.00,4,1;"},
                        Caso{"Não", false, {"Não"}, "1,01/12/2030,150.00,1,1;"},
                        Caso{"automação", true, {}, "1,01/12/2030,150.00,1,1;"}}) {
    SCOPED_TRACE(c.nome);
    // SetUp runs once per test, not per case; the paid instalment left by "Sim" would otherwise
    // change the outcome of the next case.
    Esvaziar({"VALEPARCELA", "VALE"});
    auto& tela = Tela();
    TnAviso avisoPirl;
    // Set before loading, so that the messages of the whole run go to avisoPirl. The screen does
    // not own the list, which must therefore live through the run.
    if (c.automacao) tela.SetPirl(avisoPirl);
    ASSERT_EQ(Carregar(tela, {TnEmprestimo{}}), "");
    // The script must be in place before Persistir asks; for the automation case it is empty.
    auto& roteiro = Responder(c.respostas);
    Persistir(tela);
    EXPECT_EQ(Linhas(kParcelas), c.parcela);
    if (c.automacao) {
      EXPECT_EQ(roteiro.Perguntas().size(), 0u);
      EXPECT_NE(avisoPirl.ObterMensagensEmString().find(kMsgPeriodoCalculadoAutomacao), std::string::npos);
      EXPECT_NE(avisoPirl.ObterMensagensEmString().find(kMsgEmprestimosCadastrados), std::string::npos);
    } else {
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaPeriodoCalculado);
    }
  }
}

// Every loan with a paid instalment of the competence: nothing is asked,
// nothing confirmed, the grid ends empty.
TEST_P(ImportacaoeConsignadoTeste, LoansAlreadyPaidInTheCompetenceLeaveTheGridEmpty) {
  PeriodoCalculado();
  {
    // The first import, answered "Sim", leaves the instalment with discount type 4, the paid state
    // the second import has to meet.
    auto& tela = Tela();
    ASSERT_EQ(Carregar(tela, {TnEmprestimo{}}), "");
    Responder({"Sim"});
    Persistir(tela);
    ASSERT_EQ(Linhas(kParcelas), "1,01/12/2030,150.00,4,1;");
  }
  auto& tela = Tela();
  ASSERT_EQ(Carregar(tela, {TnEmprestimo{}}), "");
  auto& roteiro = Responder({});
  Persistir(tela);
  // The paid loan is taken out without a question, since no loan is left whose discount is in
  // doubt.
  EXPECT_EQ(roteiro.Perguntas().size(), 0u);
  EXPECT_EQ(tela.nClientDataSetDadosArquivo().RecordCount(), 0);
  const std::string mensagens = tela.Mensagens().EmTexto();
  EXPECT_EQ(mensagens.find(kMsgEmprestimosCadastrados), std::string::npos) << mensagens;
  EXPECT_NE(mensagens.find("o funcionário já possuiu uma parcela com status paga. (Número Contrato: BARS0001"),
            std::string::npos)
      << mensagens;
  EXPECT_EQ(Linhas(kVale), "1,1,3,341,BARS0001,2,12,0,0.00;");
}

TEST_P(ImportacaoeConsignadoTeste, ALoanOfAYearHasTwelveInstalmentsAndTheirNetValue) {
  TnEmprestimo ano;
  ano.inicio = "01/2031";
  ano.fim = "12/2031";
  ano.competencia = "01/2031";
  // Twelve months from 01/2031 to 12/2031 at 98.76 each make 12 x 98.76 = 1185.12, the net value
  // expected below.
  ano.parcela = "98,76";
  auto& tela = Tela();
  ASSERT_EQ(Carregar(tela, {ano}, "01/2031"), "");
  // ParametrosDaLinha reads the current row, so the cursor is placed first.
  tela.nClientDataSetDadosArquivo().First();
  const auto p = tela.ParametrosDaLinha(TnDataHora());
  EXPECT_EQ(p->NumeroParcela(), 12);
  EXPECT_EQ(p->ValorLiquido(), *TnDecimal::Ler("1185.12"));
  EXPECT_EQ(p->TotalParcelas(), 12);
  EXPECT_EQ(p->OrigemDado(), 3);
  EXPECT_EQ(p->CodigoTipoVale(), 2);
}

// A row that fails takes its statements with it; the rows before it are
// written and leave the grid, the failing one and those after stay.
TEST_P(ImportacaoeConsignadoTeste, AFailingRowIsDroppedAndTheRowsBeforeItAreWritten) {
  PeriodoCalculado();
  // The second loan already has an instalment of 12/2030 not to be
  // discounted in the payroll, which a calculated payroll lists: it may not go.
  Semear("VALE", {{"CODIGOEMPRESA", 1},
                  {"CODIGOFUNCCONTR", 1},
                  {"DATAVALE", TnData::DeAnoMesDia(2030, 12, 1)},
                  {"SEQ", 7},
                  {"CODIGOTIPOVALE", 2},
                  {"EHECONSIGNADO", 1},
                  {"INSTFINANC", "341"},
                  {"NRDOC", "BARS0002"},
                  {"VALORLIQUIDO", TnDecimal(5)}});
  // The key repeats that of the advance seeded above, sequence 7 included, so the instalment
  // belongs to BARS0002.
  Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1},
                         {"CODIGOFUNCCONTR", 1},
                         {"DATAVALE", TnData::DeAnoMesDia(2030, 12, 1)},
                         {"SEQ", 7},
                         {"NROPARCELA", 1},
                         {"COMPET", TnData::DeAnoMesDia(2030, 12, 1)},
                         {"TIPODESCONTO", 2},
                         {"VALORPARCELA", TnDecimal(5)}});
  // The order in the listing matters: the good loan comes first, so it is already written when the
  // second one fails.
  TnEmprestimo primeiro, segundo;
  segundo.contrato = "BARS0002";
  auto& tela = Tela();
  ASSERT_EQ(Carregar(tela, {primeiro, segundo}), "");
  Responder({"Não"});
  EXPECT_EQ(Erro([&] { Persistir(tela); }), kMsgExisteCalculoMensal);
  // BARS0002 still has its seeded value of 5.00 and its empty instalment columns, so nothing of
  // the failed row was kept.
  EXPECT_EQ(Linhas(kVale), "1,1,3,341,BARS0001,2,12,0,0.00;1,1,2,341,BARS0002,2,,,5.00;");
  EXPECT_EQ(Grade(tela), "1,BARS0002,12.345.678/0001-95;");
}

// On the web the panel names the file the person sent into the session's
// folder; a name that leaves it is refused.
TEST_P(ImportacaoeConsignadoTeste, OnTheWebTheFileIsTheOneSentFromTheBrowser) {
  ModosHost(Contexto()).web = true;
  // Opening an output stream does not create folders, so this one must exist first. The stream is
  // a temporary that closes at the end of its statement, before the screen reads the file.
  std::filesystem::create_directories(PastaEnvioImportacaoeConsignado());
  std::ofstream(PastaEnvioImportacaoeConsignado() / "enviado.csv", std::ios::binary)
      << teste::kCabecalhoCSVConsignado << TnEmprestimo{}.Linha();
  struct Caso {
    const char* nome;
    const char* erro;
    int linhas;
  };
  for (const Caso& c : {Caso{"enviado.csv", "", 1}, Caso{"../enviado.csv", "Nome de arquivo inválido", 0}}) {
    SCOPED_TRACE(c.nome);
    auto& tela = Tela();
    tela.DefinirParametro("pCodigoEmpresa", "1");
    tela.DefinirParametro("pCompet", "12/2030");
    tela.DefinirParametro("pCodigoTipoVale", "2");
    tela.DefinirParametro("pArquivoAbrir", c.nome);
    const std::string erro = Erro([&] { tela.ExecutarProcesso(); });
    // Just the beginning of the error is compared, so the rest of its text may vary.
    EXPECT_EQ(erro.substr(0, std::string(c.erro).size()), c.erro) << erro;
    EXPECT_EQ(tela.nClientDataSetDadosArquivo().RecordCount(), c.linhas);
    // The parameter keeps the name as it was given, not the path it was resolved to.
    EXPECT_EQ(tela.GetControlValues("pArquivoAbrir"), c.nome);
  }
  // Puts the mode back for whatever uses the host next. The checks in the loop are EXPECT, which
  // go on after a failure; an ASSERT there would leave the test before this line.
  ModosHost(Contexto()).web = false;
}

TEST_P(ImportacaoeConsignadoTeste, TheEmployerInscriptionIsFormattedByItsKind) {
  struct Caso {
    int codigo;
    const char* numero;
    const char* esperado;
  };
  // With code 1, numbers that lost their leading zero get it back: 1234567 becomes 01.234.567, and
  // 13 digits are filled to 14. A number already punctuated under code 9 comes back as it was.
  for (const Caso& c : {Caso{1, "12345678", "12.345.678"}, Caso{1, "1234567", "01.234.567"},
                        Caso{1, "12345678000195", "12.345.678/0001-95"}, Caso{1, "1234567000188", "01.234.567/0001-88"},
                        Caso{2, "12345678909", "123.456.789-09"}, Caso{3, "123456789012", "12.345.67890/12"},
                        Caso{9, "12.345.678/0001-95", "12.345.678/0001-95"}}) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(InscricaoEmpregadoreConsignado(c.codigo, c.numero), c.esperado);
  }
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters.
TAVIREL_NOS_DOIS_MOTORES(ImportacaoeConsignadoTeste);

}  // namespace
}  // namespace nRuvDPImportacaoeConsignado_U_test
}  // namespace corvane
