/*
 * Runs the domestic eSocial process on a seeded database and compares what it writes, the control
 * rows and the copy of pay items, with literal text. The main fixture empties the tables concerned
 * and seeds one configured company; a test adds workers and calculated items, calls Executar, then
 * reads the tables back through Controle and Copia. Executar also leaves the dialog text and the
 * warnings in two members that the next run overwrites, so they must be checked before running
 * again. The second fixture empties nothing and runs on the demo company 26.
 */
#include "nRuvDPExecucaoESocialDomesticas_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nFuncaoEhDezembro_U.h"

namespace corvane {
namespace nRuvDPExecucaoESocialDomesticas_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

// Periods and pay items share the numbers 901 and 902 but live in different tables, PERIODOCALCULO
// and EVENTO. The 901 in a line of Copia is the pay item, since that query selects no period
// number.
constexpr int kPeriodoMensal = 901;
constexpr int kPeriodoFerias = 902;
constexpr int kEventoSalario = 901;     // mapped earning
constexpr int kEventoINSS = 902;        // mapped deduction
constexpr int kEventoSemRubrica = 903;  // unmapped earning
constexpr int kEventoVantagem = 904;    // unmapped, but neither earning nor deduction
constexpr int kEventoRubricaZero = 905; // a deduction whose rubric is 0, the neutral none

// Company 1 with its domestic configuration, March 2025's monthly and
// vacation periods and four pay items; no worker calculated yet.
class ExecucaoDomesticasTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that function, so this one has to stop by itself
    // before it touches the database.
    if (IsSkipped()) return;
    SelecionarDemo();
    // Controle and Copia read their tables without a filter on company or competence, so a row
    // left from the demo data or an earlier test would show up in the expected text.
    Esvaziar({"CFGESOCIALDOM", "EXECESOCIALDOM", "PREEXECESOCIALDOM", "CALCULOEVENTO", "FUNCPERCALCULO"});
    Semear("CFGESOCIALDOM", {{"CODIGOCFGESOCIALDOM", TnValor(1)},
                             {"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                             {"USACERTIFDIGITAL", TnValor(std::string("1"))}});
    Periodo(kPeriodoMensal, 1);
    Periodo(kPeriodoFerias, 2);
    Evento(kEventoSalario, 1, 1001);
    Evento(kEventoINSS, 3, 1002);
    Evento(kEventoSemRubrica, 1, 0);
    Evento(kEventoVantagem, 2, 0);
    Evento(kEventoRubricaZero, 3, 0);
    // Evento stores a rubric of 0 as null, so the case of a stored zero needs this update after
    // the row is seeded.
    ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTOESOCIALDOMESTMEI = 0 WHERE CODIGOEVENTO = " +
                      std::to_string(kEventoRubricaZero));
  }
  // The old row is deleted first, so the number may already exist in the demo data. The competence
  // is fixed at March 2025, the default of Executar; a run for another month would not match these
  // periods.
  void Periodo(int codigo, int tipo) {
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                      std::to_string(codigo));
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                              {"CODIGOPERCALCULO", TnValor(std::int16_t(codigo))},
                              {"CODIGOTIPOCALC", TnValor(std::int16_t(tipo))},
                              {"COMPET", TnValor(TnData::DeAnoMesDia(2025, 3, 1))}});
  }
  // A rubrica of 0 means unmapped and is stored as null. The tipo decides how the process treats
  // the item: 1 is an earning, 3 a deduction, and 2 neither, which is neither warned about nor
  // copied.
  void Evento(int codigo, int tipo, int rubrica) {
    ExecutarSQLDireto("DELETE FROM EVENTO WHERE CODIGOEVENTO = " + std::to_string(codigo));
    Semear("EVENTO", {{"CODIGOEVENTO", TnValor(std::int16_t(codigo))},
                      {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2020, 1, 1))},
                      {"DESCREVENTO", TnValor("Evento " + std::to_string(codigo))},
                      {"TIPOEVENTO", TnValor(std::int16_t(tipo))},
                      {"CODIGOEVENTOESOCIALDOMESTMEI", rubrica ? TnValor(rubrica) : TnValor()}});
  }
  // One number serves as both contract and person. The contract points to the person, so it is
  // deleted first and inserted last. The default category 104 is the domestic one; any other keeps
  // the worker out of the run.
  void Trabalhador(int contrato, const char* nome, int categoria = 104) {
    ExecutarSQLDireto("DELETE FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                      std::to_string(contrato));
    ExecutarSQLDireto("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = " + std::to_string(contrato));
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", TnValor(contrato)}, {"NOMEFUNC", TnValor(std::string(nome))}});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                            {"CODIGOFUNCCONTR", TnValor(contrato)},
                            {"CODIGOFUNCPESSOA", TnValor(contrato)},
                            {"CATEGESOCIAL", TnValor(std::int16_t(categoria))}});
  }
  // A calculated item; with per-period data paid on the 5th of April.
  void Calculado(int contrato, int evento, const char* valor, int periodo = kPeriodoMensal, bool comDados = true) {
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                             {"CODIGOPERCALCULO", TnValor(std::int16_t(periodo))},
                             {"CODIGOFUNCCONTR", TnValor(contrato)},
                             {"CODIGOEVENTO", TnValor(std::int16_t(evento))},
                             {"VALOREVENTO", TnValor(fw::teste::Dec(valor))}});
    // Calculado is called once per pay item, but the period data is one row per worker and period,
    // so only the first call inserts it. With comDados false no row is added here, and the copied
    // item then has no payment date.
    if (comDados && PegarQtdRegistro("FUNCPERCALCULO", "*",
                                     "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + std::to_string(periodo) +
                                         " AND CODIGOFUNCCONTR = " + std::to_string(contrato)) == 0)
      Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                                {"CODIGOPERCALCULO", TnValor(std::int16_t(periodo))},
                                {"CODIGOFUNCCONTR", TnValor(contrato)},
                                {"DATAPGTOFOLHA", TnValor(TnData::DeAnoMesDia(2025, 4, 5))}});
  }
  // The run's error ("" none); the dialog's text in dialogo_, the warnings in avisos_.
  std::string Executar(const char* eventos, const char* apuracao = "40", const char* compet = "01/03/2025") {
    // The answer has to be scripted before Processar runs, because the run ends in a dialog. The
    // same object records the texts asked, which are read after the run.
    auto& roteiro = Responder({"OK"});
    auto& p = Abrir<TnRuvDPExecucaoESocialDomesticas>("TnRuvDPExecucaoESocialDomesticas");
    p.SetControlValues("pCodigoEmpresa", "1");
    p.SetControlValues("pCompet", compet);
    p.SetControlValues("pEventos", eventos);
    // The apuração is set after the competence because a competence outside December puts it back
    // to 40. In the other order the case that asks for 41 in March would lose its 41 before the
    // run.
    p.SetControlValues("pTipoApuracao", apuracao);
    std::string erro = Erro([&] { p.Processar(); });
    avisos_ = p.Mensagens().EmTexto();
    // A run that fails before any dialog has asked nothing, so the text is empty; otherwise the
    // last question is the closing message.
    dialogo_ = roteiro.Perguntas().empty() ? std::string() : roteiro.Perguntas().back().texto;
    return erro;
  }
  // Each row ends in a semicolon and a null reads as empty: "9101,Ana,40,1200,0,,0;" is a worker's
  // row with status 0 and no DTHROBSERVACAO. Ordering by event first puts the employer's 1299 row,
  // with contract 0, after the workers' rows.
  std::string Controle() {
    return Linhas("SELECT CODIGOFUNCCONTR, NOMEFUNC, TIPOAPURACAO, EVENTOESOCIAL, STATUS, DTHROBSERVACAO, CODIGOAPI "
                  "FROM EXECESOCIALDOM ORDER BY EVENTOESOCIAL, CODIGOFUNCCONTR");
  }
  // TIPOAPURACAO holds the calculation type here, so a monthly run shows 1 where Controle shows
  // 40. A null rubric or payment date reads as an empty field.
  std::string Copia() {
    return Linhas("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO, CODIGOEVENTOESOCIALDOMESTMEI, DATAPGTOFOLHA, "
                  "TIPOAPURACAO, CODIGOTIPOCALC FROM PREEXECESOCIALDOM ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO");
  }
  std::string dialogo_, avisos_;
};

TEST_P(ExecucaoDomesticasTeste, TheProcessIsInTheDomesticWorkArea) {
  TnActionList lista, semFolha;
  // The action is built from the class's registration for a given set of modules, without opening
  // the process. Asking once with the payroll module and once with the fiscal one shows that the
  // action depends on the module.
  const TnMetaClasse* meta = nFindClass("TnRuvDPExecucaoESocialDomesticas");
  ASSERT_NE(meta, nullptr);
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
  const TnAction* a = lista.FindAction("actTnRuvDPExecucaoESocialDomesticas");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "00 Áreas de Trabalho\\09 eSocial Domésticas");
  EXPECT_EQ(a->Caption(), "Execução eSocial Domésticas");
  EXPECT_EQ(a->Ordem(), 0);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoESocialDomestico");
  EXPECT_EQ(semFolha.FindAction("actTnRuvDPExecucaoESocialDomesticas"), nullptr) << "a payroll action";
  auto& p = Abrir<TnRuvDPExecucaoESocialDomesticas>("TnRuvDPExecucaoESocialDomesticas");
  const std::string painel = p.DescreverParametros();
  for (const char* alias : {"pCodigoEmpresa", "pCompet", "pTipoApuracao", "pEventos"})
    EXPECT_THAT(painel, HasSubstr(alias));
}

TEST_P(ExecucaoDomesticasTeste, NoWorkerCalculatedGivesNoRowAndEmptiesTheCopy) {
  Trabalhador(9101, "Ana Doméstica");
  // This stale row has the company, competence and calculation type of the run. It must disappear
  // although there is nothing to copy in its place, so the deletion may not depend on finding
  // calculated items.
  Semear("PREEXECESOCIALDOM", {{"CODIGOFUNCCONTR", TnValor(9101)},
                               {"COMPET", TnValor(TnData::DeAnoMesDia(2025, 3, 1))},
                               {"CODIGOEMPRESA", TnValor(std::int16_t{1})},
                               {"CODIGOEVENTO", TnValor(std::int16_t{kEventoSalario})},
                               {"TIPOAPURACAO", TnValor(std::int16_t{1})}});
  EXPECT_EQ(Executar("1200;1299"), "");
  EXPECT_EQ(Controle(), "");
  EXPECT_EQ(Copia(), "");
  // Having no calculation is no error: Executar returned an empty text above, and only the dialog
  // tells this outcome from a successful one.
  EXPECT_EQ(dialogo_, kMsgEmpresaSemCalculoDomesticas);
}

TEST_P(ExecucaoDomesticasTeste, WorkersWithUnmappedItemsAreListedAndLeftOut) {
  Trabalhador(9101, "Ana");
  Trabalhador(9102, "Bia");
  Trabalhador(9103, "Cida");
  // Dora has an unmapped earning like Cida, but category 101 keeps her out of both the control
  // rows and the copy.
  Trabalhador(9104, "Dora (outra categoria)", 101);
  for (int c : {9101, 9102, 9103}) {
    Calculado(c, kEventoSalario, "1518.00");
    Calculado(c, kEventoINSS, "113.85");
  }
  Calculado(9103, kEventoSemRubrica, "50.00");
  Calculado(9103, kEventoVantagem, "10.00");
  Calculado(9103, kEventoRubricaZero, "5.00");
  Calculado(9104, kEventoSemRubrica, "70.00");
  EXPECT_EQ(Executar("1200;1299"), "");
  // Cida (9103) gets no 1200 row because of her unmapped items, yet the employer's 1299 row is
  // still written: one worker left out does not hold back the closing.
  EXPECT_EQ(Controle(), "9101,Ana,40,1200,0,,0;9102,Bia,40,1200,0,,0;0,,40,1299,0,,0;");
  EXPECT_EQ(dialogo_, kMsgGeracaoDomesticasConcluida);
  EXPECT_THAT(avisos_, HasSubstr(MensagemEventoNaoRelacionadoDomesticas(1, kEventoSemRubrica)));
  EXPECT_THAT(avisos_, HasSubstr(MensagemEventoNaoRelacionadoDomesticas(1, kEventoRubricaZero)));
  EXPECT_EQ(avisos_.find("Evento: " + std::to_string(kEventoVantagem)), std::string::npos);
  // The unmapped worker's items are still copied; other categories are not.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PREEXECESOCIALDOM WHERE CODIGOFUNCCONTR = 9103"), "4;");
  // Ana and Bia have 2 items each and Cida 4, which makes 8. Cida has five calculated items, but
  // the one of kind 2 is not copied.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PREEXECESOCIALDOM"), "8;");
  // A second run adds no row and rewrites the copy with the calculation as it is now.
  ExecutarSQLDireto("UPDATE CALCULOEVENTO SET VALOREVENTO = 1600 WHERE CODIGOFUNCCONTR = 9101 AND CODIGOEVENTO = " +
                    std::to_string(kEventoSalario));
  EXPECT_EQ(Executar("1200;1299"), "");
  EXPECT_EQ(Controle(), "9101,Ana,40,1200,0,,0;9102,Bia,40,1200,0,,0;0,,40,1299,0,,0;");
  // The new value 1600.00 shows that the copy was rewritten, and the count of 8 below that the
  // rows were replaced and not added to the old ones.
  EXPECT_EQ(Linhas("SELECT VALOREVENTO FROM PREEXECESOCIALDOM WHERE CODIGOFUNCCONTR = 9101 AND CODIGOEVENTO = " +
                   std::to_string(kEventoSalario)),
            "1600.00;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PREEXECESOCIALDOM"), "8;");
}

TEST_P(ExecucaoDomesticasTeste, TheClosingAloneTheVacationPeriodAndTheMissingPaymentDate) {
  Trabalhador(9101, "Ana");
  Trabalhador(9102, "Bia");
  // Ana has no period data, which gives the empty payment date expected in the copy; Bia is
  // calculated only in the vacation period, whose type 2 is not the type 1 of a monthly run.
  Calculado(9101, kEventoSalario, "1518.00", kPeriodoMensal, false);
  Calculado(9102, kEventoSalario, "2024.00", kPeriodoFerias);
  EXPECT_EQ(Executar("1299"), "");
  EXPECT_EQ(Controle(), "0,,40,1299,0,,0;");
  // Asking for 1200 after a run with 1299 alone adds the workers' rows and leaves the closing row
  // as it was: the events of one run do not remove those of another.
  EXPECT_EQ(Executar("1200"), "");
  EXPECT_EQ(Controle(), "9101,Ana,40,1200,0,,0;9102,Bia,40,1200,0,,0;0,,40,1299,0,,0;")
      << "a worker calculated only in the vacation period gets his row";
  EXPECT_EQ(Copia(), "9101,901,1518.00,1001,,1,1;") << "only the monthly type, and no payment date without period data";
}

TEST_P(ExecucaoDomesticasTeste, WrongApuracaoOrNoConfigurationWritesNothing) {
  Trabalhador(9101, "Ana");
  Calculado(9101, kEventoSalario, "1518.00");
  // The worker and his calculation are valid, so the value 45 alone causes the refusal, and both
  // tables must still be empty afterwards.
  EXPECT_EQ(Executar("1200;1299", "45"), kMsgTipoApuracaoInvalido);
  EXPECT_EQ(Controle(), "");
  EXPECT_EQ(Copia(), "");
  // The apuração is now the valid 40, so the missing configuration is the only reason left to
  // refuse.
  ExecutarSQLDireto("DELETE FROM CFGESOCIALDOM");
  EXPECT_EQ(Executar("1200;1299"), kMsgEmpresaSemCfgESocialDom);
  EXPECT_EQ(Controle(), "");
}

TEST_P(ExecucaoDomesticasTeste, TheAnnualApuracaoOnlyInDecember) {
  struct Caso {
    const char* compet;
    bool dezembro;
  };
  // The rule accepts both a full date and month/year text, and an empty competence counts as not
  // December.
  for (const Caso& c : {Caso{"01/12/2025", true}, Caso{"01/03/2025", false}, Caso{"12/2024", true}, Caso{"", false}}) {
    SCOPED_TRACE(c.compet);
    EXPECT_EQ(payroll::EhDezembro(c.compet), c.dezembro);
  }
  auto& p = Abrir<TnRuvDPExecucaoESocialDomesticas>("TnRuvDPExecucaoESocialDomesticas");
  p.SetControlValues("pTipoApuracao", "41");
  p.SetControlValues("pCompet", "01/03/2025");
  // Moving to March both disables the parameter and replaces the 41 already chosen, so a disabled
  // field cannot keep an annual value. December enables it again, and 41 has to be chosen anew.
  EXPECT_FALSE(p.Param("pTipoApuracao").Enabled());
  EXPECT_EQ(p.GetControlValues("pTipoApuracao"), "40");
  p.SetControlValues("pCompet", "01/12/2025");
  EXPECT_TRUE(p.Param("pTipoApuracao").Enabled());
  p.SetControlValues("pTipoApuracao", "41");
  EXPECT_EQ(p.GetControlValues("pTipoApuracao"), "41");
  // A run that names 41 outside December, whatever face it comes from, runs the monthly apuração.
  Trabalhador(9101, "Ana");
  Calculado(9101, kEventoSalario, "1518.00");
  EXPECT_EQ(Executar("1299", "41", "01/03/2025"), "");
  EXPECT_EQ(Controle(), "0,,40,1299,0,,0;");
}

TAVIREL_NOS_DOIS_MOTORES(ExecucaoDomesticasTeste);

// The demo household (company 26): Rosa's night allowance maps to no rubric.
class DemoDomesticasTeste : public fw::teste::TnTesteModulo {
 protected:
  // No table is emptied here because the test depends on the demo company's own configuration,
  // workers and calculation.
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
};

TEST_P(DemoDomesticasTeste, TheDemoHouseholdListsItsUnmappedItem) {
  EXPECT_EQ(Linhas("SELECT CPF, USACERTIFDIGITAL FROM CFGESOCIALDOM WHERE CODIGOEMPRESA = 26"), "529.982.247-25,0;");
  // Linhas ends a row with a semicolon, so ";" alone means no stored password. The rfind from
  // position 0 matches only at the start of the text.
  const std::string guardada = Linhas("SELECT SENHAEGOV FROM CFGESOCIALDOM WHERE CODIGOEMPRESA = 26");
  if (guardada != ";") EXPECT_EQ(guardada.rfind("v1:", 0), 0u) << "the demo password is never kept in clear";
  auto& roteiro = Responder({"OK"});
  auto& p = Abrir<TnRuvDPExecucaoESocialDomesticas>("TnRuvDPExecucaoESocialDomesticas");
  p.SetControlValues("pCodigoEmpresa", "26");
  p.SetControlValues("pCompet", "01/03/2025");
  // pTipoApuracao is not set, so the run uses the parameter's own initial value.
  p.SetControlValues("pEventos", "1200;1299");
  EXPECT_EQ(Erro([&] { p.Processar(); }), "");
  EXPECT_THAT(p.Mensagens().EmTexto(), HasSubstr(MensagemEventoNaoRelacionadoDomesticas(26, 2603)));
  ASSERT_FALSE(roteiro.Perguntas().empty());
  EXPECT_EQ(roteiro.Perguntas().back().texto, kMsgGeracaoDomesticasConcluida);
  // The only row is the employer's: the unmapped item 2603 keeps the worker without a 1200 row.
  // Both queries filter by company and competence, since other rows may exist in these tables.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, EVENTOESOCIAL FROM EXECESOCIALDOM WHERE CODIGOEMPRESA = 26 AND "
                   "COMPETENCIA = '2025-03-01 00:00:00'"),
            "0,1299;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO, CODIGOEVENTOESOCIALDOMESTMEI, DATAPGTOFOLHA "
                   "FROM PREEXECESOCIALDOM "
                   "WHERE CODIGOEMPRESA = 26 AND COMPET = '2025-03-01' ORDER BY CODIGOEVENTO"),
            "2601,1518.00,9001,07/04/2025;2602,118.35,9002,07/04/2025;2603,50.00,,07/04/2025;");
}

TAVIREL_NOS_DOIS_MOTORES(DemoDomesticasTeste);

}  // namespace
}  // namespace nRuvDPExecucaoESocialDomesticas_U_test
}  // namespace corvane
