#include "nRuvGravacaoContrato_U.h"

#include "nRuvDMFuncContrato_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"
#include "platform/payroll/rules/nRuvUtilFeriasDataLimite_U.h"

namespace corvane {
namespace nRuvGravacaoContrato_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
namespace {

TEST(InicioPeriodoAquisitivoAtual, AniversarioDaAdmissaoNoAnoCorrente) {
  struct Caso {
    const char *admissao, *hoje, *inicio;
  };
  for (const Caso& c : {
           Caso{"05/03/2015", "15/08/2024", "05/03/2024"},
           Caso{"10/12/2025", "05/12/2026", "10/12/2025"},  // the anniversary still to come: a year back
           Caso{"20/11/2026", "16/12/2026", "20/11/2026"},  // never before the admission
           Caso{"29/02/2020", "10/08/2024", "29/02/2024"},
           Caso{"29/02/2020", "10/08/2025", "28/02/2025"},  // a year without 29 February
           Caso{"29/02/2020", "28/02/2025", "28/02/2025"},
       })
    EXPECT_EQ(InicioPeriodoAquisitivoAtual(Data(c.admissao), Data(c.hoje)).ParaTextoBR(), c.inicio)
        << c.admissao << " " << c.hoje;
}

TEST(TextoPeriodosAntesAdmissao, UmEspacoAFrentePorPeriodo) {
  const std::vector<TnPeriodoAntesAdmissao> dois{{.codigo = 1, .compet = Data("01/01/2024")},
                                                 {.codigo = 2, .compet = Data("01/02/2024")}};
  EXPECT_EQ(TextoPeriodosAntesAdmissao(dois), "  01/2024. 02/2024. ");
  EXPECT_EQ(TextoPeriodosAntesAdmissao({}), "");
  EXPECT_EQ(PerguntaMudancaAdmissao({}), std::string("Atenção ") + kMsgAvisoMudancaAdmissao +
                                             "Tem certeza que deseja prosseguir?");
  EXPECT_EQ(PerguntaMudancaAdmissao(dois), std::string("Atenção ") + kMsgAvisoMudancaAdmissao +
                                               "Períodos de cálculos a serem excluídos:  01/2024. 02/2024. \r\n"
                                               "Tem certeza que deseja prosseguir?");
}

TEST(PerguntaPercentualAdiantamento, OPercentualComoNumero) {
  EXPECT_EQ(PerguntaPercentualAdiantamento(fw::teste::Dec("40.0000")),
            "O Percentual de Adiantamento está diferente do previsto nas Configurações da Filial, que é 40%. "
            "Confirma a inclusão?");
  EXPECT_EQ(PerguntaPercentualAdiantamento(fw::teste::Dec("12.5000")),
            "O Percentual de Adiantamento está diferente do previsto nas Configurações da Filial, que é 12,5%. "
            "Confirma a inclusão?");
}

// The demo company's contracts: 1 (Ana, admitted 01/02/2024, a type without
// vacation rule) and 2 (Bruno, 03/06/2024), each with its salary and schedule
// from the admission; periods 1 (03/2025) and 2 (04/2025).
class RuvGravacaoContratoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    // The demo's calculated months are not these cases' business, nor the
    // workplaces, whose establishment would question the advance percentage,
    // nor the demo's vacation receipt, which would forbid a new admission date,
    // nor the demo's union rows, which the cases give themselves.
    Esvaziar({"FUNCPERCALCULO", "FUNCLOCAL", "FERIASEVENTO", "RECIBOFERIASIRRF", "RECIBOFERIAS", "FUNCSINDICATO"});
    // The cases that want the type's vacation rule give it themselves.
    ExecutarSQLDireto("UPDATE TIPOCONTRATO SET CODIGODIRFERIAS = NULL WHERE CODIGOTIPOCONTR = 1");
  }
  TnRuvDMFuncContrato& Contratos() { return Abrir<TnRuvDMFuncContrato>("TnRuvDMFuncContrato"); }
  // Edits the contract as a person does and posts it (the checks run).
  void Editar(TnRuvDMFuncContrato& dm, int contrato, const TnParesCampo& campos) {
    auto& ds = dm.nClientDataSet();
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(contrato)}));
    ds.Edit();
    // The demo rows were written without the experience term the screen asks for.
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
    for (const char* dias : {"DIACONTREXP", "DIAPRORROGCONTREXP"})
      if (ds.FieldByName(dias).EhNulo()) DigitarCampo(dm, dias, "45");
    ds.Post();
  }
  // Deletes the contract as a person does; the error, or "".
  std::string Excluir(TnRuvDMFuncContrato& dm, int contrato) {
    auto& ds = dm.nClientDataSet();
    if (!ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(contrato)})) return "contrato não encontrado";
    return Erro(dm, [&] {
      ds.Delete();
      dm.Gravar();
    });
  }
  // Ana's first period is paid by her demo receipt, which refuses a new
  // admission date: the cases about the question reopen it.
  void ReabrirPeriodosDaAna() { ExecutarSQLDireto("UPDATE PERIODOAQUIS SET SITPERIODO = 1 WHERE CODIGOFUNCCONTR = 1"); }
  void SemearPeriodoDoContrato(int contrato, int periodo, int origem = 2) {
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                              {"ORIGEMDADO", origem}});
  }
  // Salary rows, union, stability, provisions and period rows of contract 1.
  void SemearHistoricos() {
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/01/2025")},
                           {"SEQ", 1}, {"VALORSAL", fw::teste::Dec("3300")}});
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/06/2025")},
                           {"SEQ", 1}, {"VALORSAL", fw::teste::Dec("3600")}});
    Semear("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")}});
    Semear("FUNCESTABIL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                           {"DATAFINAL", Data("30/06/2024")}});
    // These provisions stand for the demo's own ones of the contract.
    Conexao().Executar("DELETE FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
    for (const char* compet : {"01/03/2025", "01/04/2025"})
      Semear("PROVISAO13", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"COMPET", Data(compet)}});
    SemearPeriodoDoContrato(1, 1);
    SemearPeriodoDoContrato(1, 2);
  }
  std::string Historicos() {
    return Linhas("SELECT DATAINICIAL, VALORSAL FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1 ORDER BY 1") + " | " +
           Linhas("SELECT DATAINICIAL FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 1") + " | " +
           Linhas("SELECT DATAINICIAL, MESTAXAASSISTENCIAL FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 1") + " | " +
           Linhas("SELECT DATAINICIAL, DATAFINAL FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 1") + " | " +
           Linhas("SELECT COMPET FROM PROVISAO13 WHERE CODIGOFUNCCONTR = 1 ORDER BY 1") + " | " +
           Linhas("SELECT CODIGOPERCALCULO FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 1 ORDER BY 1");
  }
  std::string Sefip() {
    return Linhas("SELECT CODIGOFUNCCONTR, DATAALTER, CODIGOALTERSEFIP, CONTEUDOANTERIOR, ORIGEMDADO FROM "
                  "ALTERACAOSEFIP ORDER BY 1");
  }
  std::string Periodos(int contrato) {
    return Linhas("SELECT DATAINICIAL, DATAFINAL, SITPERIODO, DATALIMPGTO, ORIGEMDADO FROM PERIODOAQUIS WHERE "
                  "CODIGOFUNCCONTR = " + std::to_string(contrato) + " ORDER BY 1");
  }
  // The row PERIODOAQUIS holds for a period begun on `inicio`.
  static std::string PeriodoEsperado(TnData inicio) {
    TnRuvUtilFeriasDataLimite periodo;
    periodo.DataInicio = inicio;
    periodo.CalcularDatasPeriodoAquisitivo();
    return inicio.ParaTextoBR() + "," + periodo.DataFinalPeriodo().ParaTextoBR() + ",1," +
           periodo.DataLimite().ParaTextoBR() + ",1;";
  }
};

TEST_P(RuvGravacaoContratoTeste, NovaAdmissaoMoveOsHistoricosEApagaOQueFicouAntes) {
  Esvaziar({"ALTERACAOSEFIP", "PERIODOAQUIS"});
  SemearHistoricos();
  auto& roteiro = Responder({"Sim"});
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 1, {{"DATAADM", "10/04/2025"}});
              dm.Gravar();
            }),
            "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, PerguntaMudancaAdmissao({{.codigo = 1, .compet = Data("01/03/2025")}}));
  // The row in force on the new date moves to it; the older ones go; the
  // admission month's provision and period stay; the stability keeps its 150 days.
  EXPECT_EQ(Historicos(),
            "10/04/2025,3300.00;01/06/2025,3600.00; | 10/04/2025; | 10/04/2025,4; | 10/04/2025,07/09/2025; | "
            "01/04/2025; | 2;");
  EXPECT_EQ(Sefip(), "1," + DataAlteracaoSefip().ParaTextoBR() + ",408,01022024,1;");
  // The type has no vacation rule: no acquisition period.
  EXPECT_EQ(Periodos(1), "");
  EXPECT_EQ(Linhas("SELECT DATAADM FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "10/04/2025;");
}

TEST_P(RuvGravacaoContratoTeste, AdmissaoAntecipadaLevaOPrimeiroHistoricoEReconstroiOPeriodoAquisitivo) {
  Esvaziar({"ALTERACAOSEFIP", "PERIODOAQUIS"});
  ExecutarSQLDireto("UPDATE TIPOCONTRATO SET CODIGODIRFERIAS = 1 WHERE CODIGOTIPOCONTR = 1");
  Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("03/06/2024")},
                          {"DATAFINAL", Data("02/06/2025")}, {"SITPERIODO", 1}, {"DATALIMPGTO", Data("03/05/2026")}});
  const TnData nova = Data("20/05/2024");
  const TnData inicio = InicioPeriodoAquisitivoAtual(nova, TnData::Hoje());
  // The start differs from the admission: it is told, with the button "OK".
  std::vector<std::string> respostas{"Sim"};
  if (inicio != nova) respostas.push_back("OK");
  auto& roteiro = Responder(respostas);
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 2, {{"DATAADM", "20/05/2024"}});
              dm.Gravar();
            }),
            "");
  // The demo raise of 01/04/2025 stays where it is.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2 ORDER BY 1"), "20/05/2024;01/04/2025;");
  EXPECT_EQ(Periodos(2), PeriodoEsperado(inicio));
  ASSERT_EQ(roteiro.Perguntas().size(), respostas.size());
  if (inicio != nova) {
    EXPECT_EQ(roteiro.Perguntas()[1].texto, AvisoInicioPeriodoAquisitivo(inicio));
  }
  EXPECT_EQ(Sefip(), "2," + DataAlteracaoSefip().ParaTextoBR() + ",408,03062024,1;");
}

TEST_P(RuvGravacaoContratoTeste, PeriodoAquisitivoDeQuemEntrouEm29DeFevereiro) {
  Esvaziar({"PERIODOAQUIS"});
  // The next year has no 29 February: the anniversary is 1 March, the period ends the day before.
  InserirPeriodosAquisitivos(Conexao(), 1, 1, Data("29/02/2024"), Data("01/03/2024"));
  EXPECT_EQ(Periodos(1), PeriodoEsperado(Data("29/02/2024")));
  EXPECT_EQ(Linhas("SELECT DATAFINAL FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1"), "28/02/2025;");
  // A period begun on 28 February in a year without 29 ends on 27 February.
  InserirPeriodosAquisitivos(Conexao(), 1, 2, Data("28/02/2025"), Data("01/03/2025"));
  EXPECT_EQ(Linhas("SELECT DATAFINAL FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 2"), "27/02/2026;");
  // Up to today: one period after another, each starting the day after the last ended.
  InserirPeriodosAquisitivos(Conexao(), 1, 3, Data("29/02/2024"), Data("10/03/2026"));
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 3 ORDER BY 1"),
            "29/02/2024,28/02/2025;01/03/2025,28/02/2026;01/03/2026,28/02/2027;");
}

TEST_P(RuvGravacaoContratoTeste, MudancaDeAdmissaoRecusadaOuCancelada) {
  Esvaziar({"ALTERACAOSEFIP", "PERIODOAQUIS"});
  SemearHistoricos();
  const std::string antes = Historicos();
  struct Caso {
    const char* nome;
    std::vector<std::string> respostas;
    const char* erro;
    std::size_t perguntas;
  };
  const Caso casos[] = {
      {"recibo", {}, kMsgAdmissaoComReciboFerias, 0},
      {"fechado", {}, "Não é permitido alterar a data de admissão pois os períodos de cálculo a excluir já foram "
                      "calculados ou fechados: 03/2025.", 0},
      {"calculado", {}, "Não é permitido alterar a data de admissão pois os períodos de cálculo a excluir já foram "
                        "calculados ou fechados: 03/2025.", 0},
      {"quitado", {}, kMsgAdmissaoComPeriodoAquisQuitado, 0},
      {"nao", {"Não"}, kMsgCanceladoPeloUsuario, 1},
  };
  for (const Caso& c : casos) {
    const std::string nome = c.nome;
    if (nome == "recibo")
      Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                              {"DATAINICIALFERIAS", Data("01/03/2025")}});
    if (nome == "fechado") {
      Esvaziar({"RECIBOFERIAS"});
      ExecutarSQLDireto("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOPERCALCULO = 1");
    }
    if (nome == "calculado") {
      ExecutarSQLDireto("UPDATE PERIODOCALCULO SET FECHADO = '0' WHERE CODIGOPERCALCULO = 1");
      ExecutarSQLDireto("UPDATE FUNCPERCALCULO SET ORIGEMDADO = 1 WHERE CODIGOFUNCCONTR = 1 AND CODIGOPERCALCULO = 1");
    }
    if (nome == "quitado") {
      ExecutarSQLDireto("UPDATE FUNCPERCALCULO SET ORIGEMDADO = 2 WHERE CODIGOFUNCCONTR = 1");
      Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data("01/02/2024")},
                              {"DATAFINAL", Data("31/01/2025")}, {"SITPERIODO", 2}, {"DATALIMPGTO", Data("01/01/2026")}});
    }
    if (nome == "nao") Esvaziar({"PERIODOAQUIS"});
    auto& roteiro = Responder(c.respostas);
    auto& dm = Contratos();
    EXPECT_EQ(Erro(dm, [&] { Editar(dm, 1, {{"DATAADM", "10/04/2025"}}); }), c.erro) << c.nome;
    EXPECT_EQ(roteiro.Perguntas().size(), c.perguntas) << c.nome;
    EXPECT_EQ(Historicos(), antes) << c.nome;
    EXPECT_EQ(Sefip(), "") << c.nome;
  }
}

TEST_P(RuvGravacaoContratoTeste, SemPeriodoAntesDaNovaDataAPerguntaNaoListaPeriodos) {
  ReabrirPeriodosDaAna();
  SemearPeriodoDoContrato(1, 3);
  auto& roteiro = Responder({"Sim"});
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 1, {{"DATAADM", "15/01/2024"}});
              dm.Gravar();
            }),
            "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, PerguntaMudancaAdmissao({}));
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 1"), "3;");
}

// The last step fails: everything the save wrote before it is undone.
TEST_P(RuvGravacaoContratoTeste, FalhaNoUltimoPassoDesfazTudo) {
  Esvaziar({"ALTERACAOSEFIP", "PERIODOAQUIS"});
  ExecutarSQLDireto("UPDATE TIPOCONTRATO SET CODIGODIRFERIAS = 1 WHERE CODIGOTIPOCONTR = 1");
  SemearHistoricos();
  const std::string antes = Historicos();
  Responder({"Sim", "OK"});
  auto& dm = Contratos();
  dm.nProvider().AfterUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta&, TnUpdateKind) {
    throw std::runtime_error("falha depois da gravação");
  };
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 1, {{"DATAADM", "10/04/2025"}});
              dm.Gravar();
            }),
            "falha depois da gravação");
  EXPECT_EQ(Historicos(), antes);
  EXPECT_EQ(Sefip(), "");
  EXPECT_EQ(Periodos(1), "");
  EXPECT_EQ(Linhas("SELECT DATAADM FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "01/02/2024;");
}

// Two contracts saved at once: each loses only its own periods.
TEST_P(RuvGravacaoContratoTeste, CadaLinhaGravadaJuntaAgeNosSeusPeriodos) {
  ReabrirPeriodosDaAna();
  SemearPeriodoDoContrato(1, 1);
  SemearPeriodoDoContrato(1, 2);
  SemearPeriodoDoContrato(2, 1);
  SemearPeriodoDoContrato(2, 2);
  Responder({"Sim", "Sim"});
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 1, {{"DATAADM", "10/04/2025"}});
              Editar(dm, 2, {{"DATAADM", "10/05/2025"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR IN (1, 2) "
                   "ORDER BY 1, 2"),
            "1,2;");
}

TEST_P(RuvGravacaoContratoTeste, ExclusaoLevaPeriodosRendimentosESindicato) {
  Esvaziar({"ALTERACAOSEFIP", "PERIODOAQUIS"});
  for (int contrato : {2, 3}) {
    Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", Data("03/06/2024")},
                            {"DATAFINAL", Data("02/06/2025")}, {"SITPERIODO", 1}, {"DATALIMPGTO", Data("03/05/2026")}});
    Semear("RENDRECEBACUM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"ANOBASE", Data("01/01/2025")},
                             {"SEQ", 1}});
    Semear("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", Data("03/06/2024")}});
  }
  Responder({"Sim", "Sim", "Sim"});
  auto& dm = Contratos();
  EXPECT_EQ(Excluir(dm, 2), "");
  for (const char* tabela : {"PERIODOAQUIS", "RENDRECEBACUM", "FUNCSINDICATO"})
    EXPECT_EQ(Linhas(std::string("SELECT CODIGOFUNCCONTR FROM ") + tabela + " WHERE CODIGOFUNCCONTR IN (2, 3)"), "3;")
        << tabela;
  EXPECT_EQ(Sefip(), "");
}

// Contract 2's examinations: the admission one on the admission date (03/06/2024),
// a periodic one on the same day and an admission one of another date.
TEST_P(RuvGravacaoContratoTeste, ExameAdmissionalSegueADataDeAdmissao) {
  Esvaziar({"FUNCEXAMEMEDCOMPLEM", "FUNCEXAMEMED", "EXAMEMEDICO", "ALTERACAOSEFIP", "PERIODOAQUIS"});
  for (const auto& [codigo, tipo] : {std::pair{1, 1}, std::pair{2, 2}})
    Semear("EXAMEMEDICO", {{"CODIGOEXAMEMED", codigo}, {"DESCREXAMEMED", "Exame"}, {"MESESRENOV", 12},
                           {"TIPOEXAMEMED", tipo}});
  auto semearExames = [&] {
    for (const auto& [exame, data] : {std::pair{1, "03/06/2024"}, std::pair{2, "03/06/2024"}, std::pair{1, "10/06/2024"}})
      Semear("FUNCEXAMEMED", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"CODIGOEXAMEMED", exame},
                              {"DATAEXAME", Data(data)}});
  };
  auto exames = [&] {
    return Linhas("SELECT CODIGOEXAMEMED, DATAEXAME FROM FUNCEXAMEMED WHERE CODIGOFUNCCONTR = 2 ORDER BY 2, 1");
  };
  semearExames();
  // A new admission date leaves the old one's examination behind.
  Responder({"Sim"});
  auto& dm = Contratos();
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 2, {{"DATAADM", "05/06/2024"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(exames(), "2,03/06/2024;1,10/06/2024;");
  // Deleting the contract takes its admission examination.
  Esvaziar({"FUNCEXAMEMED"});
  semearExames();
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAADM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                    {{"D", Data("10/06/2024")}});
  dm.Refresh();
  Responder({"Sim", "Sim", "Sim"});
  EXPECT_EQ(Excluir(dm, 2), "");
  EXPECT_EQ(exames(), "1,03/06/2024;2,03/06/2024;");
}

// Asked for, the admission's checklist holds every document type of admissions,
// once: a second save adds nothing and keeps what was delivered.
TEST_P(RuvGravacaoContratoTeste, DocumentosDaAdmissaoGeradosUmaVez) {
  Esvaziar({"FUNCDOCITEM", "FUNCDOCUMENTO", "DOCUMENTO"});
  for (const auto& [codigo, admissao] : {std::pair{1, "1"}, std::pair{2, "0"}, std::pair{3, "1"}})
    Semear("DOCUMENTO", {{"CODIGODOC", codigo}, {"RESPONSABILIDADE", 1}, {"ADMISSAO", admissao}});
  auto& dm = Contratos();
  auto itens = [&] {
    return Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, CODIGODOC, ENTREGOU FROM FUNCDOCITEM ORDER BY 1, 3");
  };
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 2, {{"DOCUMENTOSCOMPLETOS", "0"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(itens(), "");
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 2, {{"DOCUMENTOSCOMPLETOS", "1"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL FROM FUNCDOCUMENTO"), "2,03/06/2024;");
  EXPECT_EQ(itens(), "2,03/06/2024,1,0;2,03/06/2024,3,0;");
  ExecutarSQLDireto("UPDATE FUNCDOCITEM SET ENTREGOU = '1' WHERE CODIGODOC = 1");
  EXPECT_EQ(Erro(dm, [&] {
              Editar(dm, 2, {{"DIACONTREXP", "40"}, {"DIAPRORROGCONTREXP", "40"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(itens(), "2,03/06/2024,1,1;2,03/06/2024,3,0;");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RuvGravacaoContratoTeste);

}  // namespace nRuvGravacaoContrato_U_test
}  // namespace corvane
