#include "nRuvDMFuncEscala_U.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nEscalaJornada_U.h"
#include "platform/payroll/rules/nValidaCategESocialVsVinculoHorario_U.h"

namespace corvane {
namespace nRuvDMFuncEscala_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;
using namespace fw::teste;
namespace {

// The S-1.3 rule of tmpParc: kind 1 only for category 104 (domestic work,
// LC 150/2015 art. 3, 25 hours), kinds 2 and 3 (CLT art. 58-A, 30 or 26
// hours) never for it.
TEST(TempoParcialCategoriaTeste, ComoOLeiauteS13) {
  struct Caso {
    int categoria, tempo;
    bool aceito;
  };
  const Caso casos[] = {{104, 0, true},  {104, 1, true},  {104, 2, false}, {104, 3, false},
                        {101, 0, true},  {101, 1, false}, {101, 2, true},  {101, 3, true},
                        {111, 1, false}, {0, 1, false},   {0, 0, true}};
  for (const Caso& c : casos)
    EXPECT_EQ(ChecarTempoParcialCategoria(c.categoria, c.tempo).empty(), c.aceito) << c.categoria << "/" << c.tempo;
  EXPECT_EQ(ChecarTempoParcialCategoria(104, 2),
            "Valor do Campo \"Tempo Parcial\" inválido, Para a categoria do eSocial 104 deverá selecionar o "
            "\"Tempo Parcial\" 1 - Limitado a 25 horas semanais");
  EXPECT_EQ(ChecarTempoParcialCategoria(101, 1),
            "Valor do Campo \"Tempo Parcial\" inválido, \npara a categoria do eSocial 101\ndeverá selecionar as "
            "Opções: \n0 - Não é contrato em tempo parcial \n2 - Limitado a 30 horas semanais \n3 - Limitado a 26 "
            "horas semanais");
}

// qtdHrsSem of the S-1.3 contractual timetable: above 0 and at most 99,99
// hours, required for every category but 111.
TEST(CategoriaVersusCargaSemanalTeste, ComoOLeiauteS13) {
  struct Caso {
    int categoria;
    std::int64_t minutos;
    bool aceito;
  };
  const Caso casos[] = {{101, 2640, true},  {101, 1, true},    {101, 5999, true}, {101, 6000, false},
                        {101, 0, false},    {104, 0, false},   {111, 0, true},    {111, 1200, true},
                        {111, 6000, false}, {101, -60, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(TnValidaCategESocialVsVinculoHorario::Mensagem(c.categoria, c.minutos).empty(), c.aceito)
        << c.categoria << "/" << c.minutos;
  EXPECT_EQ(TnValidaCategESocialVsVinculoHorario::Mensagem(101, 6000),
            "A carga horária semanal da escala (100,00 horas) não é aceita pelo eSocial para a categoria 101: "
            "informe uma escala de 0,01 a 99,99 horas semanais.");
}

// The week is told from Monday, runs of equal days together.
TEST(DescricaoJornadaTeste, DiasDaSemanaEHorarios) {
  const TnDiaJornada util{.diaSemana = 1, .tipoHorario = 1, .intervalos = {{480, 720}, {780, 1020}}};
  std::vector<TnDiaJornada> semana;
  for (int d = 0; d < 7; ++d) {
    TnDiaJornada dia = util;
    dia.diaSemana = d;
    if (d == 0) dia = {.diaSemana = 0, .tipoHorario = 5, .intervalos = {}};
    if (d == 6) dia = {.diaSemana = 6, .tipoHorario = 1, .intervalos = {{480, 720}}};
    if (d == 3) dia.intervalos = {{480, 1020}};
    semana.push_back(dia);
  }
  EXPECT_EQ(DescreverJornada(semana),
            "Segunda a terça-feira: 08:00 às 17:00, intervalo 12:00 às 13:00; quarta-feira: 08:00 às 17:00; "
            "quinta a sexta-feira: 08:00 às 17:00, intervalo 12:00 às 13:00; sábado: 08:00 às 12:00; domingo: DSR");
  EXPECT_EQ(DescreverJornada({}), "");
  std::vector<TnDiaJornada> longa(400, util);
  EXPECT_LE(DescreverJornada(longa).size(), kTamanhoDescricaoJornada) << "dscJorn holds 999 characters";
}

// Ana (contract 1, category 101) on schedule 1 since 01/02/2024; the demo
// company is on the simplified layout.
class RuvDMFuncEscalaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDMFuncEscala& Escalas() { return Abrir<TnRuvDMFuncEscala>("TnRuvDMFuncEscala"); }
  static TnParesCampo Linha(const char* escala, const char* tipo, const char* tempo = "0") {
    return {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", "01/04/2025"}, {"CODIGOESCALA", escala},
            {"CODIGOMOTIVO", "2"},    {"TIPOJORNADA", tipo},         {"TEMPOPARCIAL", tempo},
            {"DESCRTIPOJORNADA", "Segunda a sexta, 08:00 às 17:00, intervalo 12:00 às 13:00"}};
  }
};

TEST_P(RuvDMFuncEscalaTeste, TipoDeJornadaETempoParcial) {
  struct Caso {
    const char *tipo, *tempo, *erro;
  };
  const std::string tempo101 = ChecarTempoParcialCategoria(101, 1);
  const Caso casos[] = {
      {"", "0", "TIPOJORNADA: A opção selecionada para o campo \"Tipo Jornada\" não é válida para o eSocial, por favor revise-o."},
      {"1", "0", "TIPOJORNADA: O tipo de Jornada 1 foi descontinuado com a implantação do novo layout do eSocial simplificado. Revise."},
      {"5", "1", tempo101.c_str()},
  };
  auto& dm = Escalas();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + "/" + c.tempo);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("2", c.tipo, c.tempo)); dm.Gravar(); }), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 1"), "1;");
}

TEST_P(RuvDMFuncEscalaTeste, TipoSeteSoNoLeiauteSimplificado) {
  auto& dm = Escalas();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("2", "7")); dm.Gravar(); }), "");
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = '2.5'");
  eSocialRuv(Contexto()).Recarregar();
  TnParesCampo campos = Linha("3", "7");
  campos[1].second = "01/05/2025";
  campos.pop_back();  // no description under the earlier layout
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); }),
            std::string("TIPOJORNADA: ") + kMsgTipoJornada7);
}

TEST_P(RuvDMFuncEscalaTeste, TipoUmSoNoLeiauteAnterior) {
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = '2.5'");
  eSocialRuv(Contexto()).Recarregar();
  auto& dm = Escalas();
  TnParesCampo campos = Linha("2", "1");
  campos.pop_back();  // the earlier layout asks the description of type 9 only
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); }), "");
}

TEST_P(RuvDMFuncEscalaTeste, GravarHabilitaEscalaEHorariosUmaVezCada) {
  Esvaziar({"ESCALAEMPRESA", "HORARIOEMPRESA"});
  auto& dm = Escalas();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("2", "5")); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA FROM ESCALAEMPRESA WHERE CODIGOEMPRESA = 1"), "2;");
  EXPECT_EQ(Linhas("SELECT CODIGOHORARIO, STATUS FROM HORARIOEMPRESA WHERE CODIGOEMPRESA = 1 ORDER BY 1"),
            "1,1;997,1;999,1;");
}

TEST_P(RuvDMFuncEscalaTeste, NovaLinhaPropoeOTipoDaLinhaAnterior) {
  ExecutarSQLDireto("UPDATE FUNCESCALA SET TIPOJORNADA = 4 WHERE CODIGOFUNCCONTR = 1");
  auto& dm = Escalas();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  DigitarCampo(dm, "DATAINICIAL", "01/04/2025");
  EXPECT_EQ(ds.FieldByName("TIPOJORNADA").ComoString(), "4");
  dm.Cancelar();
}

TEST_P(RuvDMFuncEscalaTeste, CargaSemanalForaDoLeiauteRecusadaParaACategoria) {
  ExecutarSQLDireto("UPDATE ESCALA SET CARGAHORSEMANAL = 0 WHERE CODIGOESCALA = 2");
  auto& dm = Escalas();
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("2", "5")); dm.Gravar(); }),
            TnValidaCategESocialVsVinculoHorario::Mensagem(101, 0));
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 1"), "1;");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 111 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("2", "5")); dm.Gravar(); }), "") << "an intermittent contract may leave it out";
}

TEST_P(RuvDMFuncEscalaTeste, EscalaPropoeADescricaoDaJornada) {
  auto& dm = Escalas();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "1");
  DigitarCampo(dm, "CODIGOESCALA", "2");
  EXPECT_EQ(ds.FieldByName("DESCRTIPOJORNADA").ComoString(),
            "Segunda a sexta-feira: 08:00 às 17:00, intervalo 12:00 às 13:00; sábado: folga; domingo: DSR");
  DigitarCampo(dm, "CODIGOESCALA", "3");
  EXPECT_EQ(ds.FieldByName("DESCRTIPOJORNADA").ComoString(),
            "Dia 1: 22:00 às 06:00; dia 2: folga; dia 3: 22:00 às 06:00; dia 4: folga");
  dm.Cancelar();
}

// The demo company is in group 1: its non-periodic events go out from
// 01/03/2018. The row on the admission date is the admission's own event.
TEST_P(RuvDMFuncEscalaTeste, AcaoeSocialPeloFaseamentoEPelaLinha) {
  EXPECT_FALSE(Abrir<TnRuvDMCDSDataInicial>("TnRuvDMFuncCargo").AcaoGerarTransacaoHabilitada())
      << "Ana's first job-title row is her admission's";
  ExecutarSQLDireto("UPDATE FUNCESCALA SET DATAINICIAL = '2025-06-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  EXPECT_TRUE(Escalas().AcaoGerarTransacaoHabilitada());
  ExecutarSQLDireto("UPDATE FUNCSALARIO SET DATAINICIAL = '2025-06-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = '2025-12-31' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  auto& salarios = Abrir<TnRuvDMCDSDataInicial>("TnRuvDMFuncSalario");
  ASSERT_EQ(salarios.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), 1);
  EXPECT_FALSE(salarios.AcaoGerarTransacaoHabilitada()) << "a terminated contract";
}

TEST_P(RuvDMFuncEscalaTeste, MesmaEscalaDoHistoricoAnteriorPergunta) {
  auto& dm = Escalas();
  Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("1", "5")); dm.Gravar(); }), kCancelado);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncEscalaTeste);

}  // namespace
}  // namespace nRuvDMFuncEscala_U_test
}  // namespace corvane
