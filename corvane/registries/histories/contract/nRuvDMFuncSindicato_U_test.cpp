#include "nRuvDMFuncSindicato_U.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "nRuvDCFuncSindicato_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/employee/nRuvDMFuncContratoRetificacao_U.h"

namespace corvane {
namespace nRuvDMFuncSindicato_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

std::string Lista(const char* periodos) { return std::string(kRotuloPeriodosCalculo) + periodos; }

// Ana (contract 1, admitted on 01/02/2024) belongs to union 1 from her
// admission and, here, to union 2 from 01/01/2025. Periods 10 to 16 end in
// 2025; 10 is a late complement, paid last; 15 and 16 are paid the same day;
// 17 ended in 2024; 18, paid after all, is here union 1's.
class RuvDMFuncSindicatoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCPERCALCULO", "SINDCONTRIB"});
    Semear("FUNCSINDICATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data("01/01/2025")},
                             {"CODIGOSIND", 2}, {"DESCANOADMISSAO", "1"}, {"MESCONTRIBSIND", 3}, {"ORIGEMDADO", 2}});
    struct Periodo {
      int codigo;
      const char *fim, *pagamento;
    };
    for (const Periodo& p : {Periodo{10, "31/01/2025", "10/07/2025"}, {11, "28/02/2025", "05/03/2025"},
                             {12, "31/03/2025", "04/04/2025"}, {13, "30/04/2025", "07/05/2025"},
                             {14, "31/05/2025", "06/06/2025"}, {15, "30/06/2025", "04/07/2025"},
                             {16, "30/06/2025", "04/07/2025"}, {17, "31/12/2024", "06/01/2025"},
                             {18, "30/09/2025", "06/10/2025"}})
      Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", p.codigo},
                                {"DATAFINALFOLHA", fw::teste::Data(p.fim)}, {"DATAPGTO", fw::teste::Data(p.pagamento)}});
  }
  // The contract's per-employee data of the periods name the union.
  void Vincular(std::initializer_list<int> periodos, int sindicato = 2, int contrato = 1) {
    for (int p : periodos)
      Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", p}, {"CODIGOFUNCCONTR", contrato},
                                {"CODIGOSIND", sindicato}});
  }
  TnRuvDMFuncSindicato& Sindicatos() { return Abrir<TnRuvDMFuncSindicato>("TnRuvDMFuncSindicato"); }
  static void Ir(TnDMClientDataSet& dm, int contrato, const char* data) {
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"},
                                                        {"CODIGOFUNCCONTR", std::to_string(contrato)},
                                                        {"DATAINICIAL", data}}));
  }
  // Edits the current row as a person does and saves it.
  static void Editar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Edit();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
    dm.Gravar();
  }
  std::string UniaoDaLinha2025() {
    return Linhas("SELECT CODIGOSIND, DESCMENSSIND FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 1 AND "
                  "DATAINICIAL = '2025-01-01'");
  }
};

// The six newest payments, by payment date then period, and "..." after the
// sixth whether or not a seventh exists; the periods of another union or
// ended before the row started do not count.
TEST_P(RuvDMFuncSindicatoTeste, ListaDePeriodosDoSindicato) {
  struct Caso {
    std::initializer_list<int> periodos;
    const char* lista;
  };
  const Caso casos[] = {
      {{10, 11, 12, 13, 14, 15, 16}, "10, 16, 15, 14, 13, 12..."},
      {{10, 12, 13, 14, 15, 16}, "10, 16, 15, 14, 13, 12..."},
      {{10, 13, 14, 15, 16}, "10, 16, 15, 14, 13"},
      {{17}, ""},
      {{}, ""},
  };
  auto& dm = Sindicatos();
  auto& consulta = Abrir<TnRuvDCFuncSindicato>("TnRuvDCFuncSindicato");
  Ir(dm, 1, "01/01/2025");
  Ir(consulta, 1, "01/01/2025");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    Esvaziar({"FUNCPERCALCULO"});
    Vincular(c.periodos);
    Vincular({18}, 1);
    EXPECT_EQ(dm.PegarFuncPerCalculo(TnValor(2), TnValor(fw::teste::Data("01/01/2025"))), c.lista);
    EXPECT_EQ(consulta.PegarFuncPerCalculo(TnValor(2), TnValor(fw::teste::Data("01/01/2025"))), c.lista);
  }
}

TEST_P(RuvDMFuncSindicatoTeste, ExclusaoDeLinhaUsadaRecusadaComALista) {
  Vincular({10, 11, 12, 13, 14, 15, 16});
  const std::string esperado =
      std::string(kMsgPeriodoUtilizandoSindicato) + "\n" + Lista("10, 16, 15, 14, 13, 12...");
  {
    auto& dm = Sindicatos();
    Ir(dm, 1, "01/01/2025");
    auto& roteiro = Responder({"OK"});
    EXPECT_EQ(Erro(dm, [&] {
                dm.nClientDataSet().Delete();
                dm.Gravar();
              }),
              kCancelado);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, esperado);
    EXPECT_EQ(roteiro.Perguntas()[0].tipo, TnTipoDialogo::Erro);
    EXPECT_EQ(roteiro.Perguntas()[0].legendas, std::vector<std::string>{"OK"});
  }
  {
    auto& consulta = Abrir<TnRuvDCFuncSindicato>("TnRuvDCFuncSindicato");
    Ir(consulta, 1, "01/01/2025");
    auto& roteiro = Responder({"OK"});
    EXPECT_EQ(Erro([&] { consulta.nClientDataSetBeforeDelete(); }), kCancelado);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, esperado);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 1"), "2;");
  // Without periods the row goes.
  Esvaziar({"FUNCPERCALCULO"});
  auto& dm = Sindicatos();
  dm.Refresh();
  Ir(dm, 1, "01/01/2025");
  Responder({});
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 1"), "1;");
}

// The admission row is refused before the periods are looked at.
TEST_P(RuvDMFuncSindicatoTeste, ExclusaoDaLinhaDaAdmissaoRecusadaAntes) {
  Vincular({11, 12}, 1);
  auto& dm = Sindicatos();
  Ir(dm, 1, "01/02/2024");
  auto& roteiro = Responder({});
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            kMsgHistoricoDaAdmissao);
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 1"), "2;");
}

// A used row keeps its union (the box, nothing saved); its charges change
// when the person agrees. A row no period uses changes without a question.
TEST_P(RuvDMFuncSindicatoTeste, EdicaoDeLinhaUsada) {
  Vincular({12});
  struct Caso {
    const char* nome;
    TnParesCampo campos;
    std::vector<std::string> respostas;
    const char *erro, *pergunta, *gravado;
  };
  const Caso casos[] = {
      {"sindicato", {{"CODIGOSIND", "1"}}, {"OK"}, kCancelado, kMsgSindicatoNaoPodeAlterar, "2,0;"},
      {"encargos, não", {{"DESCMENSSIND", "1"}}, {"Não"}, kCancelado, kMsgAlterarAssimMesmo, "2,0;"},
      {"encargos, sim", {{"DESCMENSSIND", "1"}}, {"Sim"}, "", kMsgAlterarAssimMesmo, "2,1;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& dm = Sindicatos();
    Ir(dm, 1, "01/01/2025");
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Erro(dm, [&] { Editar(dm, c.campos); }), c.erro);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, std::string(c.pergunta) + "\n" + Lista("12"));
    EXPECT_EQ(UniaoDaLinha2025(), c.gravado);
  }
  // The periods of union 1 do not hold union 2's row.
  Esvaziar({"FUNCPERCALCULO"});
  Vincular({12}, 1);
  auto& dm = Sindicatos();
  Ir(dm, 1, "01/01/2025");
  auto& roteiro = Responder({});
  EXPECT_EQ(Erro(dm, [&] { Editar(dm, {{"CODIGOSIND", "1"}}); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(UniaoDaLinha2025(), "1,1;");
}

// Bruno (contract 2) admitted on 15/12/2024: his admission row, when the
// contribution was not discounted that year, takes December or January; any
// other month becomes December and is refused once.
TEST_P(RuvDMFuncSindicatoTeste, AdmitidoEmDezembro) {
  struct Caso {
    const char *admissao, *inicio, *descontou;
    int mes;
    const char* erro;
  };
  const Caso casos[] = {
      {"2024-12-15", "2024-12-15", "0", 12, ""},
      {"2024-12-15", "2024-12-15", "0", 1, ""},
      {"2024-12-15", "2024-12-15", "0", 3, "MESCONTRIBSIND: Funcionário Admitidos em Dezembro, permitido informar "
                                           "Mês Contribuição Sindical: Dezembro ou Janeiro"},
      {"2024-12-15", "2024-12-15", "1", 3, ""},  // discounted before
      {"2024-12-15", "2025-02-01", "0", 3, ""},  // not the admission row
      {"2024-11-15", "2024-11-15", "0", 3, ""},  // a November admission
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.admissao) + " " + c.inicio + " " + std::to_string(c.mes));
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAADM = :A WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                      {{"A", TnValor(*TnData::LerISO(c.admissao))}});
    ExecutarSQLDireto("UPDATE FUNCSINDICATO SET DATAINICIAL = :I, DESCANOADMISSAO = :D, MESCONTRIBSIND = :M WHERE "
                      "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                      {{"I", TnValor(*TnData::LerISO(c.inicio))}, {"D", TnValor(c.descontou)}, {"M", c.mes}});
    auto& dm = Sindicatos();
    dm.Refresh();
    Ir(dm, 2, TnData::LerISO(c.inicio)->ParaTextoBR().c_str());
    auto& ds = dm.nClientDataSet();
    EXPECT_EQ(Erro([&] { Editar(dm, {{"DESCMENSSIND", "1"}}); }), c.erro);
    if (*c.erro) {
      EXPECT_EQ(ds.FieldByName("MESCONTRIBSIND").ComoInteger(), 12);
      EXPECT_EQ(Erro([&] { dm.Gravar(); }), "") << "December is accepted";
      EXPECT_EQ(Linhas("SELECT MESCONTRIBSIND FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 2"), "12;");
    } else {
      EXPECT_EQ(Linhas("SELECT MESCONTRIBSIND FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 2"),
                std::to_string(c.mes) + ";");
    }
    dm.Cancelar();
  }
}

// A new row: the admission date, the charges' defaults and the contribution
// month of March, which follows the admission answer and is never typed.
TEST_P(RuvDMFuncSindicatoTeste, NovaLinhaPropoeAdmissaoEMarco) {
  ExecutarSQLDireto("DELETE FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR IN (2, 3)");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATAADM = '2024-12-15' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  struct Caso {
    const char *contrato, *admissao, *descontou, *mes, *mesSeNao;
  };
  const Caso casos[] = {
      {"3", "17/03/2025", "0", "3", "3"},    // admitted in March: the contribution is this March's
      {"2", "15/12/2024", "1", "3", "12"},   // admitted in December
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contrato);
    auto& dm = Sindicatos();
    auto& ds = dm.nClientDataSet();
    ds.Append();
    DigitarCampo(dm, "CODIGOFUNCCONTR", c.contrato);
    EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData().ParaTextoBR(), c.admissao);
    EXPECT_EQ(ds.FieldByName("DESCANOADMISSAO").ComoString(), c.descontou);
    EXPECT_EQ(ds.FieldByName("MESCONTRIBSIND").ComoString(), c.mes);
    EXPECT_EQ(ds.FieldByName("DESCCUSTCONFED").ComoString(), "1");
    EXPECT_EQ(ds.FieldByName("DESCTAXAASSIST").ComoString(), "1");
    EXPECT_FALSE(dm.CampoEditavel("MESCONTRIBSIND"));
    EXPECT_NE(Erro([&] { DigitarCampo(dm, "MESCONTRIBSIND", "5"); }), "");
    DigitarCampo(dm, "DESCANOADMISSAO", "0");
    EXPECT_EQ(ds.FieldByName("MESCONTRIBSIND").ComoString(), c.mesSeNao);
    DigitarCampo(dm, "DESCANOADMISSAO", "1");
    EXPECT_EQ(ds.FieldByName("MESCONTRIBSIND").ComoString(), "3");
    DigitarCampo(dm, "DESCANOADMISSAO", "0");
    DigitarCampo(dm, "CODIGOSIND", "1");
    DigitarCampo(dm, "DESCCONTRIBSIND", "1");
    EXPECT_TRUE(ds.FieldByName("MESCONTRIBSIND").Required);
    EXPECT_EQ(Erro(dm, [&] {
                ds.Post();
                dm.Gravar();
              }),
              "");
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, DESCANOADMISSAO, MESCONTRIBSIND, ORIGEMDADO FROM "
                   "FUNCSINDICATO WHERE CODIGOFUNCCONTR IN (2, 3) ORDER BY 1"),
            "2,15/12/2024,1,0,12,2;3,17/03/2025,1,0,3,2;");
}

// The assistance-fee month is typed only when the union asks it at
// admission; else it is the admission's month.
TEST_P(RuvDMFuncSindicatoTeste, MesDaTaxaAssistencial) {
  ExecutarSQLDireto("DELETE FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 3");
  Semear("SINDCONTRIB", {{"CODIGOSIND", 2}, {"CONTRIBSIND", 2}, {"DATAINICIAL", fw::teste::Data("01/01/2025")},
                         {"DESCONTADMASSISTENCIAL", "2"}});
  auto& dm = Sindicatos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "3");
  DigitarCampo(dm, "CODIGOSIND", "1");
  EXPECT_EQ(ds.FieldByName("MESTAXAASSISTENCIAL").ComoString(), "3");
  EXPECT_FALSE(dm.CampoEditavel("MESTAXAASSISTENCIAL"));
  EXPECT_FALSE(ds.FieldByName("MESTAXAASSISTENCIAL").Required);
  DigitarCampo(dm, "CODIGOSIND", "2");
  EXPECT_TRUE(dm.CampoEditavel("MESTAXAASSISTENCIAL"));
  EXPECT_TRUE(ds.FieldByName("MESTAXAASSISTENCIAL").Required);
  DigitarCampo(dm, "MESTAXAASSISTENCIAL", "5");
  EXPECT_EQ(Erro(dm, [&] {
              ds.Post();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, MESTAXAASSISTENCIAL FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 3"), "2,5;");
}

// Saving a row enables its union for the company; an imported row brings its
// own charges and month.
TEST_P(RuvDMFuncSindicatoTeste, GravarHabilitaOSindicatoNaEmpresa) {
  Esvaziar({"SINDICATOEMPRESA"});
  auto& dm = Sindicatos();
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/05/2025"}, {"CODIGOSIND", "1"}});
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOSIND FROM SINDICATOEMPRESA"), "1,1;");
  EXPECT_EQ(Linhas("SELECT ORIGEMDADO, TIPOALTERACAOESOCIAL, MESCONTRIBSIND FROM FUNCSINDICATO WHERE "
                   "CODIGOFUNCCONTR = 1 AND DATAINICIAL = '2025-05-01'"),
            "2,1,3;");
  Editar(dm, {{"DESCMENSSIND", "1"}});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDICATOEMPRESA"), "1;");

  dm.SetImportacao(true);
  dm.nClientDataSet().Append();
  for (const char* campo : {"DESCTAXAASSIST", "DESCCUSTCONFED", "MESCONTRIBSIND"})
    EXPECT_TRUE(dm.nClientDataSet().FieldByName(campo).EhNulo()) << campo;
  dm.Cancelar();
  dm.SetImportacao(false);
}

// The history as a tab of the contract retification (the desktop's; the
// web client's details leave it out): the row's contract, without deletion.
TEST_P(RuvDMFuncSindicatoTeste, AbaDaRetificacao) {
  auto& retificacao = Abrir<TnRuvDMFuncContratoRetificacao>(kClasseFuncContratoRetificacao);
  ASSERT_TRUE(LocalizarPorChave(retificacao.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}}));
  TnDMClientDataSet& sindicatos = retificacao.CriarDetalhe({.classe = "TnRuvDMFuncSindicatoDet",
                                                            .camposMestre = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                                                            .camposDetalhe = "CODIGOEMPRESA;CODIGOFUNCCONTR",
                                                            .nome = "_FuncRet",
                                                            .titulo = "Sindicatos (5)"});
  EXPECT_EQ(sindicatos.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(sindicatos.nClientDataSet().FieldByName("CODIGOSIND").ComoInteger(), 1);
  EXPECT_FALSE(sindicatos.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_TRUE(sindicatos.EstadoCampo("CODIGOFUNCCONTR").visible);
}

TEST(FuncSindicatoMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({
      {"TnRuvDMFuncSindicato", "02 Funcionários\\030 Históricos\\230 Sindicato", "Sindicatos", 10, true, ""},
      {"TnRuvDMFuncSindicatoDet", "02 Funcionários\\030 Históricos\\230 Sindicato", "Sindicatos", 10, true,
       "actTnRuvDMFuncContratoRetificacao"},
      {"TnRuvDCFuncSindicato", "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos", "Sindicatos", 10, false,
       ""},
  });
}

// Every row of every contract of the company, with no selection by date.
TEST_P(RuvDMFuncSindicatoTeste, SelecaoPelaEmpresa) {
  for (const char* classe : {"TnRuvDMFuncSindicato", "TnRuvDMFuncSindicatoDet", "TnRuvDCFuncSindicato"}) {
    ASSERT_NE(nFindClass(classe), nullptr) << classe;
    EXPECT_EQ(nFindClass(classe)->PegarVerificaSelecao(), "CodigoEmpresa") << classe;
  }
  // Every union row of the company, the demo's and the one seeded here.
  EXPECT_EQ(std::to_string(Abrir("TnRuvDCFuncSindicato").nClientDataSet().RecordCount()) + ";",
            Linhas("SELECT COUNT(*) FROM FUNCSINDICATO WHERE CODIGOEMPRESA = 1"));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncSindicatoTeste);

}  // namespace
}  // namespace nRuvDMFuncSindicato_U_test
}  // namespace corvane
