#include "nRuvDMPeriodoCalculoOutInf_U.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "nRuvDMPeriodoCalculo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMPeriodoCalculoOutInf_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// Grouping periods (type 9) of the demo company for 03/2025 (payroll
// 01/03/2025 to 31/03/2025) of a labour claim (discount type 3), one per
// integration type: period 61 integrates as type 1 ... period 65 as type 5.
// Period 66 is a complementary payroll of salary differences (discount
// type 1), for which the note is not required.
class PeriodoCalculoOutInfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"PERIODOCALCULOOUTINF"});
    for (int integracao = 1; integracao <= 5; ++integracao) Periodo(60 + integracao, 9, "3", integracao);
    Periodo(66, 7, "1", 1);
  }

  void Periodo(int codigo, int tipo, const char* tipoDcto, int integracao) {
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1},
                              {"CODIGOPERCALCULO", codigo},
                              {"CODIGOTIPOCALC", tipo},
                              {"COMPET", fw::teste::Data("01/03/2025")},
                              {"DATAINICIALFOLHA", fw::teste::Data("01/03/2025")},
                              {"DATAFINALFOLHA", fw::teste::Data("31/03/2025")},
                              {"DATAPGTO", fw::teste::Data("10/04/2025")},
                              {"DATAPGTODIRET", fw::teste::Data("10/04/2025")},
                              {"TIPODCTOCOMPL", tipoDcto},
                              {"TIPOINTEGRACAO", integracao}});
  }

  // The page of the period shown.
  TnRuvDMPeriodoCalculoOutInf& Pagina(int codigo) {
    auto& periodo = Abrir<TnRuvDMPeriodoCalculo>("TnRuvDMPeriodoCalculo");
    Responder();
    EXPECT_TRUE(periodo.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOPERCALCULO", {TnValor(1), TnValor(codigo)}));
    return dynamic_cast<TnRuvDMPeriodoCalculoOutInf&>(periodo.CriarDetalhe(kClassePeriodoCalculoOutInf));
  }

  // Typed, with the homologation date set as code sets it (a typed date
  // before 1900 is refused as a date already).
  static std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos, const char* homologacao = nullptr) {
    return Erro(dm, [&] {
      TnClientDataSet& ds = dm.nClientDataSet();
      if (homologacao) {
        ds.Append();
        for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
        const auto [dia, mes, ano] = DiaMesAno(homologacao);
        ds.FieldByName("DATAHOMOLG").DefinirValor(TnValor(TnData::DeAnoMesDia(ano, mes, dia)));
        ds.Post();
      } else {
        Digitar(dm, campos);
      }
      dm.Gravar();
    });
  }
  static std::tuple<int, int, int> DiaMesAno(const char* br) {
    const std::string t(br);
    return {std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2)), std::stoi(t.substr(6, 4))};
  }
};

// The homologation date of a monthly integrated grouping period (4, 5) falls
// in its competence; no date before 1890 on a screen.
TEST_P(PeriodoCalculoOutInfTeste, DataDeHomologacao) {
  const std::string antes1890 = std::string("DATAHOMOLG: ") + kMsgHomologacaoAntesDe1890;
  const std::string foraDaCompetencia = std::string("DATAHOMOLG: ") + kMsgHomologacaoForaDaCompetencia;
  struct Caso {
    int integracao;
    const char* data;
    std::string erro;
  };
  for (const Caso& c : {Caso{1, "15/06/2020", ""}, Caso{2, "01/01/1890", ""}, Caso{3, "20/12/2030", ""},
                        Caso{5, "31/03/2025", ""}, Caso{5, "01/04/2025", foraDaCompetencia},
                        Caso{4, "01/03/2025", ""}, Caso{4, "28/02/2025", foraDaCompetencia},
                        Caso{1, "31/12/1889", antes1890}, Caso{5, "31/12/1889", antes1890}}) {
    Esvaziar({"PERIODOCALCULOOUTINF"});
    auto& pagina = Pagina(60 + c.integracao);
    pagina.Refresh();
    EXPECT_EQ(Gravar(pagina, {{"OBSERVACAO", "Acordo homologado"}}, c.data), c.erro)
        << c.integracao << " " << c.data;
  }
}

// A row saved without lawsuit number, year and court stores "0", 0 and "0";
// the lawsuit's period is the period's payroll; one row per period.
TEST_P(PeriodoCalculoOutInfTeste, PadroesEUmaLinhaPorPeriodo) {
  auto& pagina = Pagina(65);
  EXPECT_EQ(Gravar(pagina, {{"DATAHOMOLG", "20/03/2025"}, {"OBSERVACAO", "Dissídio"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, PROCESSO, PROCESSOANO, VARAJCJ, EXTRACT(DAY FROM PERIODOINICIAL), "
                   "EXTRACT(DAY FROM PERIODOFINAL), EXTRACT(MONTH FROM PERIODOFINAL) FROM PERIODOCALCULOOUTINF"),
            "65,0,0,0,1,31,3;");
  EXPECT_EQ(Erro(pagina, [&] { pagina.nClientDataSet().Append(); }), kCancelado);
  EXPECT_FALSE(pagina.nClientDataSet().EmEdicao());

  // Typed values stay.
  auto& outra = Pagina(64);
  EXPECT_EQ(Gravar(outra, {{"PROCESSO", "12345"}, {"PROCESSOANO", "2024"}, {"VARAJCJ", "3A"},
                           {"DATAHOMOLG", "20/03/2025"}, {"OBSERVACAO", "Acordo"}}),
            "");
  EXPECT_EQ(Linhas("SELECT PROCESSO, PROCESSOANO, VARAJCJ FROM PERIODOCALCULOOUTINF WHERE CODIGOPERCALCULO = 64"),
            "12345,2024,3A;");
}

// The note is required for discount type 3 only.
TEST_P(PeriodoCalculoOutInfTeste, ObservacaoObrigatoriaNaReclamatoria) {
  auto& reclamatoria = Pagina(61);
  const std::string erro = Gravar(reclamatoria, {{"DATAHOMOLG", "20/03/2025"}});
  EXPECT_EQ(erro.rfind("OBSERVACAO: ", 0), 0u) << erro;
  auto& diferencas = Pagina(66);
  EXPECT_EQ(Gravar(diferencas, {{"DATAHOMOLG", "20/03/2025"}}), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULOOUTINF"), "66;");
}

// Outside a form any homologation date passes; without the period (the
// multi-competence calculation's instance) only the framework's checks run.
TEST_P(PeriodoCalculoOutInfTeste, SemFormularioESemPeriodo) {
  auto& pagina = Pagina(61);
  pagina.SetSemForm(true);
  EXPECT_EQ(Gravar(pagina, {{"OBSERVACAO", "Antiga"}}, "31/12/1889"), "");

  auto& semPeriodo = dynamic_cast<TnRuvDMPeriodoCalculoOutInf&>(
      InstanciasDM(Contexto()).PrepararDM(kClassePeriodoCalculoOutInf, kInstanciaOutInfMultiCompet));
  ASSERT_EQ(semPeriodo.DmMaster(), nullptr);
  EXPECT_EQ(Gravar(semPeriodo, {{"CODIGOEMPRESA", "1"}, {"CODIGOPERCALCULO", "64"}, {"DATAHOMOLG", "01/06/2025"}}),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, EXTRACT(DAY FROM PERIODOFINAL), OBSERVACAO FROM PERIODOCALCULOOUTINF "
                   "ORDER BY 1"),
            "61,31,Antiga;64,31,;");
  // The table's key still refuses a second row of a period.
  EXPECT_NE(Gravar(semPeriodo, {{"CODIGOEMPRESA", "1"}, {"CODIGOPERCALCULO", "64"}, {"DATAHOMOLG", "02/06/2025"}}),
            "");
}

TAVIREL_NOS_DOIS_MOTORES(PeriodoCalculoOutInfTeste);

}  // namespace
}  // namespace nRuvDMPeriodoCalculoOutInf_U_test
}  // namespace corvane
