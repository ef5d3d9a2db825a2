/*
 * Follows a previous-period posting from the header to the calculation tables, for monthly and
 * other types. The first tests save, edit and delete headers and compare the staging rows with the
 * seeded calculations. Others press "Gravar" or run the item and leave postings directly on
 * hand-made staging rows, then read CALCULOEVENTO, CALCULOPROF, EVENTOVARIAVEL and AFASTAMENTO
 * back as text. Seeded and posted rows are told apart by their base, reference and ORIGEMDADO
 * values, so a comparison shows which row was written. Failure cases check that a refused posting
 * leaves the stored data as it was.
 */
#include "nRuvDMLancPerAnt_U.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "nRuvOLancPerAntAfast_U.h"
#include "nRuvOLancPerAntEv_U.h"
#include "nRuvUtilLctoEvento_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMLancPerAnt_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// What Calculado(8641, 60) returns before any posting: item, base, reference, value and an empty
// ORIGEMDADO, in item order. Tests compare with it to prove that January was not touched.
constexpr const char* kCalculadoJaneiro =
    "1,1.500000000,30.00,100.00,;10,1.500000000,30.00,50.00,;5002,1.500000000,30.00,100.00,;";

// Company 1's competences of 2024, which the demo leaves empty (it holds no
// staged rows either): three workers admitted before, on the first day and
// inside the range, their calculated items of January (60), February (61)
// and March (62) and two leaves.
class LancPerAntTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"NOMEESTAB", "Filial"}});
    // Each contract covers a different position against a January to March range: 8641 is admitted
    // before it, 8642 on 10 March in establishment 2, and 8643 on the first day of February.
    Contrato(8641, "15/01/2023", 1);
    Contrato(8642, "10/03/2024", 2);
    Contrato(8643, "01/02/2024", 1);
    Periodo(60, "01/01/2024");
    Periodo(61, "01/02/2024");
    Periodo(62, "01/03/2024");
    // The three January items include 5002, which is calculated but must not be staged. It also
    // shows up in later comparisons as a row the posting has to leave alone.
    Item(60, 8641, 1, "100.00");
    Item(60, 8641, 10, "50.00");
    Item(60, 8641, 5002, "100.00");
    Item(61, 8641, 1, "110.00");
    Item(62, 8642, 1, "300.00");
    Item(61, 8643, 1, "200.00");
    // OBSERV has no counterpart in the staged rows these tests build, so finding "guardada" after
    // a posting shows that an update kept the columns it does not handle.
    Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8643}, {"DATAAFAST", Data("05/02/2024")},
                           {"SEQ", 1}, {"CODIGOSIT", 3}, {"DATATERMINO", Data("10/02/2024")},
                           {"OBSERV", "guardada"}, {"PERDEDSR", "0"}, {"PERDEFERIAS", "0"}});
    Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8642}, {"DATAAFAST", Data("12/03/2024")},
                           {"SEQ", 1}, {"CODIGOSIT", 3}, {"DATATERMINO", Data("20/03/2024")},
                           {"PERDEDSR", "0"}, {"PERDEFERIAS", "0"}});
  }
  void Contrato(int c, const char* admissao, int estab) {
    // Person and contract share the same code, and the establishment holds from the admission
    // date, so the worker has a location from the first day of the contract.
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", c}, {"NOMEFUNC", "Pessoa " + std::to_string(c)}, {"CPFFUNC", "1"}});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", c}, {"CODIGOFUNCPESSOA", c},
                            {"DATAADM", Data(admissao)}, {"FORMACALCULO", 1}});
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", c}, {"DATATRANSF", Data(admissao)},
                         {"CODIGOESTAB", estab}});
  }
  void Periodo(int p, const char* compet, int tipo = 1) {
    // The period spans the whole month of the competence, with payment on its last day: 01/02/2024
    // gives 29/02/2024.
    const TnData c = Data(compet);
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", p}, {"CODIGOTIPOCALC", tipo}, {"COMPET", c},
                              {"DATAINICIALFOLHA", c}, {"DATAFINALFOLHA", c.FimDoMes()}, {"DATAPGTO", c.FimDoMes()},
                              {"DATAPGTODIRET", c.FimDoMes()}, {"SEQ", 0}, {"POSSUIPARCELAMENTO", "0"}});
  }
  void Item(int p, int c, int evento, const char* valor) {
    // A worker has one row per period whatever the number of items, so it is seeded with the first
    // item and skipped for the next ones; seeding it again would repeat its key.
    if (Linhas("SELECT 1 FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + std::to_string(p) +
               " AND CODIGOFUNCCONTR = " + std::to_string(c))
            .empty())
      Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", p}, {"CODIGOFUNCCONTR", c}});
    // Base 1.5 and reference 30 are the marks of a seeded item. Rows built by Staged carry base 2
    // and their SEQ as reference, so the two are never confused in a result.
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", p}, {"CODIGOFUNCCONTR", c},
                             {"CODIGOEVENTO", evento}, {"BASEEVENTO", fw::teste::Dec("1.5")},
                             {"REFEREVENTO", fw::teste::Dec("30")}, {"VALOREVENTO", fw::teste::Dec(valor)}});
  }
  TnRuvDMLancPerAnt& Cabecalhos() { return Abrir<TnRuvDMLancPerAnt>("TnRuvDMLancPerAnt"); }
  // A header of company 1, saved.
  std::string NovoCabecalho(TnRuvDMLancPerAnt& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      TnParesCampo todos{{"CODIGOEMPRESA", "1"}};
      todos.insert(todos.end(), campos.begin(), campos.end());
      Digitar(dm, todos);
      dm.Gravar();
    });
  }
  std::string Mensal(TnRuvDMLancPerAnt& dm) {
    // January to March covers the seeded periods 60, 61 and 62.
    return NovoCabecalho(dm, {{"CODIGOTIPOCALC", "1"}, {"COMPETINI", "01/2024"}, {"COMPETFIM", "03/2024"}});
  }
  std::string Itens(const char* contratos = "8641, 8642, 8643") {
    // One group per staged row: contract, SEQ, period, item, value and STATUS. The period comes
    // out empty for a typed row that has none yet.
    return Linhas(std::string("SELECT CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, STATUS "
                              "FROM LANCPERANTEV WHERE CODIGOFUNCCONTR IN (") +
                  contratos + ") ORDER BY CODIGOFUNCCONTR, SEQ");
  }
  std::string Calculado(int contrato, int periodo) {
    // ORIGEMDADO comes last: it is empty for the seeded items and 3 for those written by the
    // posting.
    return Linhas("SELECT CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM CALCULOEVENTO "
                  "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND CODIGOPERCALCULO = " + std::to_string(periodo) +
                  " ORDER BY CODIGOEVENTO");
  }
  // A staged item row as a person would have left it.
  void Staged(int c, int seq, const char* compet, int evento, const char* valor, int status,
              std::optional<int> periodo = std::nullopt, const char* variavel = "0") {
    // Without a period the row looks like a typed one: no period and no old values. The reference
    // equals SEQ, so when several rows meet in one calculated item the result tells which of them
    // supplied it.
    std::map<std::string, TnValor> colunas{{"CODIGOEMPRESA", 1},      {"CODIGOFUNCCONTR", c},
                                           {"SEQ", seq},              {"COMPET", Data(compet)},
                                           {"CODIGOEVENTO", evento},  {"BASEEVENTO", fw::teste::Dec("2")},
                                           {"REFEREVENTO", fw::teste::Dec(std::to_string(seq).c_str())},
                                           {"VALOREVENTO", fw::teste::Dec(valor)},
                                           {"VARIAVEL", variavel},    {"STATUS", status}};
    // With a period the row stands for a loaded item, and its old item and competence start equal
    // to the current ones. Tests that need a moved or exchanged item change the old values
    // afterwards by SQL.
    if (periodo) {
      colunas["CODIGOPERCALCULO"] = *periodo;
      colunas["CODIGOEVENTOOLD"] = evento;
      colunas["COMPETOLD"] = Data(compet);
    }
    Semear("LANCPERANTEV", colunas);
  }
  void Lancar(const char* ini = "01/01/2024", const char* fim = "01/03/2024") {
    // Runs the item posting alone, for company 1 and type 1, with no saved header. The staging
    // STATUS is therefore not updated, and "ID-1" is the pay-statement identifier handed to the
    // posting.
    TnRuvOLancPerAntEv::New()
        ->SetarParametros(MontarParametrosLancPerAnt(1, 1, Data(ini), Data(fim), TnData(), 0, 0, "ID-1"))
        .LancarEventos();
  }
};

// ---------------------------------------------------------------- header and staging

TEST_P(LancPerAntTeste, CabecalhoNaoMensalTemUmaCompetenciaEPedeAData) {
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  // Type 5 needs a payment date, so the first attempt is refused and saves nothing; otherwise the
  // second one would meet the rule of one header per company.
  const std::string erro = NovoCabecalho(dm, {{"CODIGOTIPOCALC", "5"}, {"COMPETINI", "03/2024"}});
  EXPECT_NE(erro.find("DATAPGTO"), std::string::npos) << erro;
  EXPECT_EQ(NovoCabecalho(dm, {{"CODIGOTIPOCALC", "5"}, {"COMPETINI", "03/2024"}, {"DATAPGTO", "20/03/2024"}}), "");
  // The final competence was not typed and took the value of the initial one, 01/03/2024.
  EXPECT_EQ(Linhas("SELECT COMPETINI, COMPETFIM, DATAPGTO, USARRELAC FROM LANCPERANT"),
            "01/03/2024,01/03/2024,20/03/2024,0;");
  EXPECT_EQ(NovoCabecalho(dm, {{"CODIGOTIPOCALC", "1"}, {"COMPETINI", "01/2024"}, {"COMPETFIM", "02/2024"}}),
            std::string("CODIGOEMPRESA: ") + kMsgLancPerAntUmaEmpresa);
}

TEST_P(LancPerAntTeste, CamposDoCabecalhoSeguemOTipoEAsCompetencias) {
  struct Caso {
    const char* tipo;
    const char* ini;
    const char* fim;  // "" not typed
    bool fimAberto, pgtoAberto, estabAberto;
  };
  // Type 1 leaves the final competence open and the payment date closed, and type 5 does the
  // reverse. The establishment opens when the range is a single competence: March to March in the
  // second case, and the copied March in the third.
  const Caso casos[] = {{"1", "01/2024", "03/2024", true, false, false},
                        {"1", "03/2024", "03/2024", true, false, true},
                        {"5", "03/2024", "", false, true, true}};
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.ini);
    dm.nClientDataSet().Append();
    DigitarCampo(dm, "CODIGOTIPOCALC", c.tipo);
    DigitarCampo(dm, "COMPETINI", c.ini);
    if (*c.fim) DigitarCampo(dm, "COMPETFIM", c.fim);
    EXPECT_EQ(dm.EstadoCampo("COMPETFIM").enabled, c.fimAberto);
    EXPECT_EQ(dm.EstadoCampo("DATAPGTO").enabled, c.pgtoAberto);
    EXPECT_EQ(dm.EstadoCampo("CODIGOESTAB").enabled, c.estabAberto);
    // Expects the typed final competence or, where none was typed, the initial one, which the
    // field must already hold before any save.
    EXPECT_EQ(dm.nClientDataSet().FieldByName("COMPETFIM").ComoData(), *TnData::LerMesAno(*c.fim ? c.fim : c.ini));
    // The row is dropped without saving, so the next case begins from a blank header and no second
    // header is attempted.
    dm.Cancelar();
  }
}

TEST_P(LancPerAntTeste, FiltroDeFilialSoComUmaCompetencia) {
  struct Caso {
    int tipo;
    const char* ini;
    const char* fim;
    int filtro;
  };
  // Outside type 1 the final competence is ignored: March to May with type 5 counts as March
  // alone, so the establishment filter of 2 stays and the range ends on 31/03/2024. January to
  // March with type 1 covers three competences and the filter becomes 0.
  for (const Caso& c : {Caso{1, "01/01/2024", "01/03/2024", 0}, Caso{1, "01/03/2024", "01/03/2024", 2},
                        Caso{5, "01/03/2024", "01/05/2024", 2}}) {
    const auto p = MontarParametrosLancPerAnt(1, c.tipo, Data(c.ini), Data(c.fim), TnData(), 0, 2, "");
    EXPECT_EQ(p->EstabFiltro(), c.filtro) << c.ini << " " << c.fim;
    EXPECT_EQ(p->FimCompetFinal, Data(c.tipo == 1 ? c.fim : c.ini).FimDoMes());
  }
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  ASSERT_EQ(NovoCabecalho(dm, {{"CODIGOESTAB", "2"}, {"CODIGOTIPOCALC", "1"}, {"COMPETINI", "03/2024"},
                               {"COMPETFIM", "03/2024"}}),
            "");
  // Of the three seeded workers just 8642 belongs to establishment 2, so the filter typed in the
  // header reaches the worker rows.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOESTAB FROM LANCPERANTFUNC ORDER BY CODIGOFUNCCONTR"), "8642,2;");
}

// A worker admitted inside the range comes with his items and leaves; codes
// from 5000 up stay behind; items are numbered per contract.
TEST_P(LancPerAntTeste, SalvarCabecalhoPreencheOsLancamentos) {
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  ASSERT_EQ(Mensal(dm), "");
  // Codes above 8000 are those of this fixture, which keeps the demo's own workers out of the
  // comparison.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOESTAB, NOMEFUNC, DATAADM FROM LANCPERANTFUNC WHERE CODIGOFUNCCONTR "
                   "> 8000 ORDER BY CODIGOFUNCCONTR"),
            "8641,1,Pessoa 8641,15/01/2023;8642,2,Pessoa 8642,10/03/2024;8643,1,Pessoa 8643,01/02/2024;");
  // Numbering runs on across periods within a contract: 8641 has SEQ 1 and 2 from period 60 and 3
  // from period 61. It starts again at 1 for 8642 and 8643. Rows are staged with STATUS 1, so a
  // header just saved has nothing pending.
  EXPECT_EQ(Itens(), "8641,1,60,1,100.00,1;8641,2,60,10,50.00,1;8641,3,61,1,110.00,1;8642,1,62,1,300.00,1;8643,1,61,1,200.00,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, STATUS FROM LANCPERANTAFAST "
                   "WHERE CODIGOFUNCCONTR > 8000 ORDER BY CODIGOFUNCCONTR"),
            "8642,12/03/2024,1,3,20/03/2024,1;8643,05/02/2024,1,3,10/02/2024,1;");
}

TEST_P(LancPerAntTeste, EditarComPendenciasPerguntaESalvarDeNovoRefazOsLancamentos) {
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  ASSERT_EQ(Mensal(dm), "");
  // Stands in for a person's edit: the value differs from the calculated 100.00 and STATUS 2 makes
  // the row pending, which is what triggers the question.
  ExecutarSQLDireto("UPDATE LANCPERANTEV SET VALOREVENTO = 999, STATUS = 2 WHERE CODIGOFUNCCONTR = 8641 AND SEQ = 1");
  auto& nao = Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Edit(); }), kCancelado);
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto, kPerguntaLancPerAntLimpar);
  // The first 18 characters reach just past the value, enough to show that the refused edit kept
  // 999.00.
  EXPECT_EQ(Itens("8641").substr(0, 18), "8641,1,60,1,999.00");
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "USARRELAC", "1");
              dm.Gravar();
            }),
            "");
  // Saving again reads the calculations anew, so the value returns from 999.00 to 100.00 and
  // STATUS to 1.
  EXPECT_EQ(Itens("8641"), "8641,1,60,1,100.00,1;8641,2,60,10,50.00,1;8641,3,61,1,110.00,1;");
  // Deleting the header takes its staged rows with it.
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LANCPERANTFUNC"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LANCPERANTEV"), "0;");
}

// With its details open (as the web client has them), deleting the header
// leaves no staged row behind.
TEST_P(LancPerAntTeste, ExcluirCabecalhoComDetalhesAbertos) {
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  ASSERT_EQ(Mensal(dm), "");
  // The details are opened for 8641 alone. Staged items and leaves of other workers, such as 8642
  // and 8643, are in no open grid and depend on the deletion made after the commit.
  TnDMClientDataSet& funcionarios = dm.CriarDetalhe("TnRuvDMLancPerAntFunc");
  LocalizarRegistroUnico(funcionarios, {{"CODIGOFUNCCONTR", "8641"}});
  funcionarios.CriarDetalhe("TnRuvDMLancPerAntEv");
  funcionarios.CriarDetalhe("TnRuvDMLancPerAntAfast");
  Responder({"Sim", "Sim", "Sim"});
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  for (const char* tabela : {"LANCPERANT", "LANCPERANTFUNC", "LANCPERANTEV", "LANCPERANTAFAST"})
    EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM ") + tabela), "0;") << tabela;
}

TEST_P(LancPerAntTeste, GravarSemPendenciasNaoFazNada) {
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  ASSERT_EQ(Mensal(dm), "");
  auto& roteiro = Responder();
  // The staged rows are fresh from the save, so "Gravar" must return before showing progress or a
  // message, and January stays as calculated.
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, kAcaoGravarLancPerAnt); }), "");
  EXPECT_TRUE(roteiro.Mensagens().empty());
  EXPECT_TRUE(roteiro.TextosProgresso().empty());
  EXPECT_EQ(Calculado(8641, 60), kCalculadoJaneiro);
}

TEST_P(LancPerAntTeste, GravarLancaEMarcaComoGravado) {
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  ASSERT_EQ(Mensal(dm), "");
  // Three kinds of pending work go into one "Gravar": a corrected item, an item marked for removal
  // and a changed leave.
  ExecutarSQLDireto("UPDATE LANCPERANTEV SET VALOREVENTO = 120, STATUS = 2 WHERE CODIGOFUNCCONTR = 8641 AND SEQ = 1");
  ExecutarSQLDireto("UPDATE LANCPERANTEV SET STATUS = 0 WHERE CODIGOFUNCCONTR = 8641 AND SEQ = 2");
  ExecutarSQLDireto("UPDATE LANCPERANTAFAST SET DATATERMINO = '2024-02-08', PERDEDSR = '1', STATUS = 2 "
                    "WHERE CODIGOFUNCCONTR = 8643");
  auto& roteiro = Responder();
  ASSERT_EQ(Erro([&] { ExecutarAcaoModulo(dm, kAcaoGravarLancPerAnt); }), "");
  // The progress texts also prove the order of the steps: items, leaves, then the staging tables.
  EXPECT_EQ(roteiro.TextosProgresso(), (std::vector<std::string>{kProgressoLancPerAntEventos,
                                                                 kProgressoLancPerAntAfastamentos,
                                                                 kProgressoLancPerAntTabelas}));
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgLancPerAntConcluido);
  // A corrected item replaces the stored value; the deleted one is gone.
  EXPECT_EQ(Calculado(8641, 60), "1,1.500000000,30.00,120.00,3;5002,1.500000000,30.00,100.00,;");
  // The deleted SEQ 2 leaves a gap, since the remaining rows are not numbered again. The corrected
  // row is back at STATUS 1 with its new value.
  EXPECT_EQ(Itens("8641"), "8641,1,60,1,120.00,1;8641,3,61,1,110.00,1;");
  // The leave's end moves from 10 to 8 February and PERDEDSR to 1, while its note remains.
  EXPECT_EQ(Linhas("SELECT DATATERMINO, PERDEDSR, OBSERV, ORIGEMDADO FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 8643"),
            "08/02/2024,1,guardada,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LANCPERANTAFAST WHERE STATUS <> 1"), "0;");
}

// A failed item run stops "Gravar" before the leaves, and nothing is said done.
TEST_P(LancPerAntTeste, FalhaNosEventosParaAntesDosAfastamentos) {
  TnRuvDMLancPerAnt& dm = Cabecalhos();
  ASSERT_EQ(Mensal(dm), "");
  ExecutarSQLDireto("UPDATE LANCPERANTEV SET STATUS = 2 WHERE CODIGOFUNCCONTR = 8643");
  ExecutarSQLDireto("UPDATE LANCPERANTAFAST SET PERDEDSR = '1', STATUS = 2 WHERE CODIGOFUNCCONTR = 8643");
  // The item becomes one without period in January, where 8643 has no worker row. The posting then
  // has to create that row for period 60 and collides with the pay-statement row seeded next.
  ExecutarSQLDireto("UPDATE LANCPERANTEV SET CODIGOPERCALCULO = NULL, COMPET = '2024-01-01', COMPETOLD = NULL, "
                    "CODIGOEVENTOOLD = NULL WHERE CODIGOFUNCCONTR = 8643");
  Semear("ESOCIALIDEDMDEVS1210", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8643}, {"CODIGOPERCALCULO", 60}});
  auto& roteiro = Responder();
  const std::string erro = Erro([&] { ExecutarAcaoModulo(dm, kAcaoGravarLancPerAnt); });
  // The message is compared by its beginning alone, because what follows depends on the underlying
  // failure.
  EXPECT_EQ(erro.rfind(kMsgProblemasGravarEventos, 0), 0u) << erro;
  EXPECT_TRUE(roteiro.Mensagens().empty());
  // The leave was pending as well; finding it unchanged, and its staging row still at STATUS 2,
  // shows that the leave posting never ran.
  EXPECT_EQ(Linhas("SELECT PERDEDSR FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 8643"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LANCPERANTAFAST WHERE STATUS = 2"), "1;");
}

// ---------------------------------------------------------------- posting the items

TEST_P(LancPerAntTeste, LinhasDigitadasSomamECorrigidaSubstitui) {
  // Rows 11 and 12 are typed for the same item and add up: 100 + 50 = 150, with the reference 12
  // of the later row. Row 13 is a correction, so it replaces the stored 100.00 by 120.00 and does
  // not give 220.00.
  Staged(8641, 11, "01/01/2024", 30, "100", 3);
  Staged(8641, 12, "01/01/2024", 30, "50", 3);
  Staged(8641, 13, "01/01/2024", 1, "120", 2, 60);
  Lancar();
  EXPECT_EQ(Calculado(8641, 60), "1,2.000000000,13.00,120.00,3;10,1.500000000,30.00,50.00,;30,2.000000000,12.00,150.00,3;5002,1.500000000,30.00,100.00,;");
  // The staging rows keep their statuses: "Gravar" sets them afterwards.
  EXPECT_EQ(Linhas("SELECT STATUS, CODIGOPERCALCULO FROM LANCPERANTEV ORDER BY SEQ"), "3,;3,;2,60;");
}

TEST_P(LancPerAntTeste, ItemOuCompetenciaTrocadosTiramOItemGuardado) {
  // Moving an item takes two effects: item 10 must leave period 60, where it was posted, and
  // appear in period 61, the one of its new competence. The row still names period 60, so the old
  // competence is what tells them apart.
  Staged(8641, 1, "01/02/2024", 10, "50", 2, 60);  // item 10 moved from January to February
  ExecutarSQLDireto("UPDATE LANCPERANTEV SET COMPETOLD = '2024-01-01' WHERE SEQ = 1");
  Staged(8641, 2, "01/02/2024", 20, "80", 2, 61);  // item 1 of February became item 20
  ExecutarSQLDireto("UPDATE LANCPERANTEV SET CODIGOEVENTOOLD = 1 WHERE SEQ = 2");
  Lancar();
  EXPECT_EQ(Calculado(8641, 60), "1,1.500000000,30.00,100.00,;5002,1.500000000,30.00,100.00,;");
  // The stored item 1 with 110.00 is gone because row 2 replaced it by item 20, and references 1
  // and 2 show which staged row wrote each line.
  EXPECT_EQ(Calculado(8641, 61), "10,2.000000000,1.00,50.00,3;20,2.000000000,2.00,80.00,3;");
}

TEST_P(LancPerAntTeste, PeriodoCriadoComADataDePagamentoDaEmpresa) {
  struct Caso {
    int empresa;
    const char* adiantado;  // PGTOFOLHAMENSALADTO; nullptr: no configuration row
    int tipo;
    TnData pagamento;
  };
  // For type 1 the company setting decides: '1' pays on the last day of the competence and '0' on
  // 05/07/2024, in the following month. Type 5 takes the payment date given to the constructor,
  // 15/06/2024. A company without a settings row gets the current day.
  const Caso casos[] = {{1, "1", 1, Data("30/06/2024")},
                        {1, "0", 1, Data("05/07/2024")},
                        {1, "0", 5, Data("15/06/2024")},
                        {8649, nullptr, 1, TnData::Hoje()}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.adiantado ? c.adiantado : "sem configuração");
    if (c.adiantado)
      ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET PGTOFOLHAMENSALADTO = :A WHERE CODIGOEMPRESA = 1",
                        {{"A", c.adiantado}});
    // The June period is removed before each case, so the call has to create it and cannot return
    // the one left by the case before.
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE COMPET = '2024-06-01'");
    TnRuvUtilLctoEvento w(c.empresa, Data("01/06/2024"), Data("01/06/2024"), "", false, Data("15/06/2024"), c.tipo);
    w.SetCompet(Data("01/06/2024"));
    const int periodo = w.VerificaCriaPerCalculo().RetornaCodigoPerCalculoIns();
    EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET FROM PERIODOCALCULO WHERE "
                     "CODIGOEMPRESA = " + std::to_string(c.empresa) + " AND CODIGOPERCALCULO = " +
                     std::to_string(periodo)),
              std::to_string(c.tipo) + ",30/06/2024," + c.pagamento.ParaTextoBR() + "," +
                  c.pagamento.ParaTextoBR() + ";");
    // Found the second time.
    EXPECT_EQ(w.VerificaCriaPerCalculo().RetornaCodigoPerCalculoIns(), periodo);
  }
}

TEST_P(LancPerAntTeste, UmaLinhaDePeriodoPorTrabalhadorECompetencia) {
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET PGTOFOLHAMENSALADTO = '1' WHERE CODIGOEMPRESA = 1");
  // Period 62 goes away with what depends on it, dependents first, so the posting must create both
  // the March period and the worker's row in it.
  for (const char* tabela : {"CALCULOEVENTO", "FUNCPERCALCULO", "PERIODOCALCULO"})
    ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 62");
  Staged(8642, 1, "01/03/2024", 30, "10", 3);
  // The second row is marked as variable, so it is expected in EVENTOVARIAVEL too, and item 30 is
  // not.
  Staged(8642, 2, "01/03/2024", 31, "20", 3, std::nullopt, "1");
  Lancar();
  const std::string periodo =
      Linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND COMPET = '2024-03-01'");
  ASSERT_FALSE(periodo.empty());
  // Linhas ends a row with ";", which has to be cut before the code can be used inside a query.
  const std::string p = periodo.substr(0, periodo.size() - 1);
  // Two staged rows produce one worker row. Its location date is that of the transfer, 10/03/2024,
  // and the payment falls on 31/03/2024 because the setting above is '1'.
  EXPECT_EQ(Linhas("SELECT DATALOCAL, DATAPGTOFOLHA, ORIGEMDADO, GERARESOCIAL, CODIGOPERCALCIMP FROM FUNCPERCALCULO "
                   "WHERE CODIGOFUNCCONTR = 8642 AND CODIGOPERCALCULO = " + p),
            "10/03/2024,31/03/2024,3,1,;");
  EXPECT_EQ(Linhas("SELECT IDEDMDEVMENSAL FROM ESOCIALIDEDMDEVS1210 WHERE CODIGOFUNCCONTR = 8642"), "ID-1;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO, BUSCARULTVALORCALC, ORIGEMDADO FROM EVENTOVARIAVEL "
                   "WHERE CODIGOFUNCCONTR = 8642"),
            "31,2.00,20.00,0,3;");
}

TEST_P(LancPerAntTeste, SemVariavelApagaOLancamentoVariavel) {
  Semear("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 60}, {"SEQ", 9001}, {"CODIGOFUNCCONTR", 8641},
                            {"CODIGOEVENTO", 10}, {"REFEREVENTO", fw::teste::Dec("1")},
                            {"VALOREVENTO", fw::teste::Dec("50")}, {"BUSCARULTVALORCALC", "0"}, {"ORIGEMDADO", 2}});
  // The staged item is posted with VARIAVEL "0", so the variable row that item 10 already had in
  // period 60 must disappear, even though it came from another origin (ORIGEMDADO 2).
  Staged(8641, 1, "01/01/2024", 10, "55", 2, 60, "0");
  Lancar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOVARIAVEL WHERE CODIGOFUNCCONTR = 8641"), "0;");
}

TEST_P(LancPerAntTeste, FalhaNaDecimaLinhaNaoDeixaNada) {
  // Nine valid rows for items 41 to 49 come before the one that fails, so there is work to undo
  // when the error arrives.
  for (int seq = 1; seq <= 9; ++seq) Staged(8641, seq, "01/01/2024", 40 + seq, "10", 3);
  Staged(8643, 1, "01/02/2024", 1, "999", 2, 61);
  // The tenth row's worker period row meets a pay-statement row already there.
  Semear("ESOCIALIDEDMDEVS1210", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8643}, {"CODIGOPERCALCULO", 61}});
  // Without its worker row, 8643 needs a new one in period 61, and creating it is what meets the
  // pay-statement row seeded above.
  ExecutarSQLDireto("DELETE FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 8643");
  const std::string erro = Erro([&] { Lancar(); });
  EXPECT_EQ(erro.rfind(kMsgProblemasGravarEventos, 0), 0u) << erro;
  // January is exactly as seeded: the posting is one transaction over the whole run, so the nine
  // rows already processed are undone with the tenth.
  EXPECT_EQ(Calculado(8641, 60), kCalculadoJaneiro);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LANCPERANTEV WHERE STATUS = 3"), "9;");
}

// A teacher's deleted class type: the whole item of the period goes, and
// only that class type of the teacher's and variable rows.
TEST_P(LancPerAntTeste, ExclusaoDeProfessorTiraSoOTipoDeAula) {
  const int p = 201;
  Selecionar(20, p, "01/03/2025", "31/03/2025");
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", p}, {"CODIGOFUNCCONTR", 2001},
                           {"CODIGOEVENTO", 1}, {"VALOREVENTO", fw::teste::Dec("500")}});
  // Both class types belong to the same item and hold 250 each, which together make the 500 of the
  // calculated item.
  for (int aula : {1, 2}) {
    Semear("CALCULOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", p}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 8640 + aula},
                           {"CODIGOEVENTO", 1}, {"CODIGOPROFTIPOAULA", aula}, {"VALOREVENTO", fw::teste::Dec("250")}});
    Semear("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", p}, {"SEQ", 8640 + aula},
                              {"CODIGOFUNCCONTR", 2001}, {"CODIGOEVENTO", 1}, {"CODIGOPROFTIPOAULA", aula},
                              {"REFEREVENTO", fw::teste::Dec("1")}, {"VALOREVENTO", fw::teste::Dec("250")},
                              {"BUSCARULTVALORCALC", "0"}, {"ORIGEMDADO", 2}});
  }
  // The class type to remove is identified by what was posted as well as by the current value;
  // here both are 2, and STATUS 0 asks for the removal.
  Semear("LANCPERANTEV", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1}, {"CODIGOPERCALCULO", p},
                          {"COMPET", Data("01/03/2025")}, {"CODIGOEVENTO", 1}, {"VALOREVENTO", fw::teste::Dec("250")},
                          {"CODIGOPROFTIPOAULA", 2}, {"CODIGOPROFTIPOAULAOLD", 2}, {"STATUS", 0}});
  TnRuvOLancPerAntEv::New()
      ->SetarParametros(MontarParametrosLancPerAnt(20, 1, Data("01/03/2025"), Data("01/03/2025"), TnData(), 0, 0, ""))
      .LancarEventos();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 20 AND CODIGOEVENTO = 1"), "0;");
  EXPECT_EQ(Linhas("SELECT CODIGOPROFTIPOAULA FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 AND CODIGOEVENTO = 1"), "1;");
  EXPECT_EQ(Linhas("SELECT CODIGOPROFTIPOAULA FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 20 AND CODIGOEVENTO = 1"),
            "1;");
}

// A teacher's typed class type: its own row in CALCULOPROF, and the
// calculated item the sum of the class types.
TEST_P(LancPerAntTeste, ProfessorGravaOTipoDeAulaEOItemESuaSoma) {
  const int p = 201;
  Selecionar(20, p, "01/03/2025", "31/03/2025");
  // The stored item starts with one class type of 250, so the total before the posting is the same
  // 250.
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", p}, {"CODIGOFUNCCONTR", 2001},
                           {"CODIGOEVENTO", 1}, {"VALOREVENTO", fw::teste::Dec("250")}});
  Semear("CALCULOPROF", {{"CODIGOEMPRESA", 20}, {"CODIGOPERCALCULO", p}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 8641},
                         {"CODIGOEVENTO", 1}, {"CODIGOPROFTIPOAULA", 1}, {"VALOREVENTO", fw::teste::Dec("250")}});
  Semear("LANCPERANTEV", {{"CODIGOEMPRESA", 20}, {"CODIGOFUNCCONTR", 2001}, {"SEQ", 1},
                          {"COMPET", Data("01/03/2025")}, {"CODIGOEVENTO", 1}, {"VALOREVENTO", fw::teste::Dec("300")},
                          {"VARIAVEL", "0"}, {"CODIGOPROFTIPOAULA", 2}, {"STATUS", 3}});
  TnRuvOLancPerAntEv::New()
      ->SetarParametros(MontarParametrosLancPerAnt(20, 1, Data("01/03/2025"), Data("01/03/2025"), TnData(), 0, 0, ""))
      .LancarEventos();
  // Class type 1 keeps its empty ORIGEMDADO, which shows it was not rewritten; the typed one is a
  // new row with 3. The item then becomes 250 + 300 = 550, not the 300 of the staged row.
  EXPECT_EQ(Linhas("SELECT CODIGOPROFTIPOAULA, VALOREVENTO, ORIGEMDADO FROM CALCULOPROF WHERE CODIGOEMPRESA = 20 "
                   "AND CODIGOEVENTO = 1 ORDER BY CODIGOPROFTIPOAULA"),
            "1,250.00,;2,300.00,3;");
  EXPECT_EQ(Linhas("SELECT VALOREVENTO, ORIGEMDADO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 20 AND CODIGOEVENTO = 1"),
            "550.00,3;");
}

// ---------------------------------------------------------------- posting the leaves

TEST_P(LancPerAntTeste, AfastamentosInseridosAlteradosEExcluidos) {
  // Builds a staged leave whose key is contract, start date and SEQ. Those values decide which
  // stored leave is meant: the rows for 8643 and 8642 repeat the keys seeded in SetUp, and the one
  // for 8641 matches none.
  auto leave = [&](int c, const char* data, int seq, int sit, const char* fim, int status) {
    Semear("LANCPERANTAFAST", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", c}, {"DATAAFAST", Data(data)}, {"SEQ", seq},
                               {"CODIGOSIT", sit}, {"DATATERMINO", Data(fim)}, {"PERDEFERIAS", "1"},
                               {"PERDEDSR", "0"}, {"STATUS", status}});
  };
  leave(8643, "05/02/2024", 1, 4, "09/02/2024", 2);  // the stored leave changed
  leave(8641, "10/01/2024", 1, 3, "12/01/2024", 3);  // a new one
  leave(8642, "12/03/2024", 1, 3, "20/03/2024", 0);  // deleted
  TnRuvOLancPerAntAfast::New()
      ->SetarParametros(MontarParametrosLancPerAnt(1, 1, Data("01/01/2024"), Data("01/03/2024"), TnData(), 0, 0, ""))
      .LancarAfastamentos();
  // The new leave of 8641 gets ORIGEMDADO 3 and its own starting values, such as
  // STATUSENVIOESOCIAL 0. The changed one of 8643 takes situation 4 and the new end but keeps its
  // note, and 8642 is no longer listed.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOSIT, DATATERMINO, PERDEFERIAS, OBSERV, ORIGEMDADO, "
                   "STATUSENVIOESOCIAL, ENVIARDATATERMINOESOCIAL, EXAMERETORNO FROM AFASTAMENTO WHERE CODIGOFUNCCONTR "
                   "> 8000 ORDER BY CODIGOFUNCCONTR"),
            "8641,3,12/01/2024,1,,3,0,1,0;8643,4,09/02/2024,1,guardada,0,,1,0;");
}

TEST_P(LancPerAntTeste, AfastamentoComS2230NaoEAlterado) {
  Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 8641}, {"EVENTO", "S-2230"},
                              {"STATUS", 1}});
  // Ties the transaction to the leave by contract, start date and SEQ, the same key the staged row
  // below uses. Without this match the deletion would go through.
  Semear("ESOCIALDADOSS2230", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", 8641}, {"CODIGOFUNCCONTR", 8643},
                               {"DATAAFAST", Data("05/02/2024")}, {"SEQ", 1}});
  Semear("LANCPERANTAFAST", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8643}, {"DATAAFAST", Data("05/02/2024")},
                             {"SEQ", 1}, {"CODIGOSIT", 3}, {"DATATERMINO", Data("06/02/2024")}, {"STATUS", 0}});
  const std::string erro = Erro([&] {
    TnRuvOLancPerAntAfast::New()
        ->SetarParametros(MontarParametrosLancPerAnt(1, 1, Data("01/01/2024"), Data("01/03/2024"), TnData(), 0, 0, ""))
        .LancarAfastamentos();
  });
  // The whole text can be compared here because the program builds it itself, naming the contract,
  // the start date and the SEQ of the leave.
  EXPECT_EQ(erro, std::string(kMsgProblemasGravarAfastamentos) +
                      MsgAfastamentoComS2230(8643, Data("05/02/2024"), 1));
  // The staged row asked for a removal and carried another end date; the leave is still there with
  // its original 10/02/2024, so neither was applied.
  EXPECT_EQ(Linhas("SELECT DATATERMINO FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 8643"), "10/02/2024;");
}

TAVIREL_NOS_DOIS_MOTORES(LancPerAntTeste);

}  // namespace
}  // namespace nRuvDMLancPerAnt_U_test
}  // namespace corvane
