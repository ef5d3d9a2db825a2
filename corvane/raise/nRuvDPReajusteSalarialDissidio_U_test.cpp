#include "nRuvDPReajusteSalarialDissidio_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPReajusteSalarialDissidio_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo company: Ana (contract 1, 3.000,00 since 01/02/2024), Bruno
// (contract 2, 2.420,00 since 01/04/2025), Carla (contract 3, 1.800,00 since
// 17/03/2025); motive 3 "Dissídio Coletivo" (change type 1), motive 2
// "Promoção" (type 0).
class ReajusteSalarialDissidioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDPReajusteSalarialDissidio& Tela() {
    return Abrir<TnRuvDPReajusteSalarialDissidio>(kClasseReajusteSalarialDissidio);
  }
  static TnParesCampo Parametros() {
    return {{"pDataAlteracao", "01/05/2025"}, {"pCodigoMotivo", "3"},        {"pDataEfeito", "01/03/2025"},
            {"pAplicar", "1;2;3"},           {"pIntegrar", "1"},            {"pConsiderarNormativo", "3"},
            {"pPercentualGeral", "6"},       {"pCodigoEmpresa", "1"}};
  }
  std::string Executar(TnRuvDPReajusteSalarialDissidio& tela, TnParesCampo mudancas = {}) {
    TnParesCampo parametros = Parametros();
    for (const auto& [alias, texto] : mudancas) {
      bool achou = false;
      for (auto& [a, t] : parametros)
        if (a == alias) t = texto, achou = true;
      if (!achou) parametros.emplace_back(alias, texto);
    }
    for (const auto& [alias, texto] : parametros) tela.DefinirParametro(alias, texto);
    return Erro([&] { tela.Processar(); });
  }
  // "contract class-type start effect previous percentage new;" of the grid.
  static std::string Grade(TnRuvDPReajusteSalarialDissidio& tela, const char* contratos = "") {
    std::string s;
    TnClientDataSet& g = tela.Resultado();
    const std::string filtro = std::string(";") + contratos + ";";
    for (g.First(); !g.Eof(); g.Next()) {
      if (*contratos && filtro.find(";" + g.FieldByName("CodigoFuncContr").ComoString() + ";") == std::string::npos)
        continue;
      std::string linha;
      for (const char* campo : {"CodigoFuncContr", "CodigoProfTipoAula", "DataInicial", "DataEfeito", "SalarioAnterior",
                                "Percentual", "SalarioAtual", "AntecipacaoAtual", "ComplementoAtual"})
        linha += (linha.empty() ? "" : " ") + g.FieldByName(campo).ComoString();
      s += linha + ";";
    }
    return s;
  }
  std::string SalariosDe(int contrato) {
    return Linhas("SELECT DATAINICIAL, SEQ, VALORSAL, COMPLSAL, ANTECSAL, PERCAUMENTO, DATAEFEITO, CODIGOMOTIVO, "
                  "ORIGEMDADO FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " AND DATAINICIAL >= '2025-05-01' ORDER BY DATAINICIAL, SEQ");
  }
};

// The worked case: 6 % from 01/05/2025 with the date of effect 01/03/2025;
// a second save of the same grid writes the next sequence of the day.
TEST_P(ReajusteSalarialDissidioTeste, PreviaEGravacao) {
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela), "");
  EXPECT_EQ(Grade(tela, "1;2"),
            "1  01/05/2025 01/03/2025 3000.00 6.0000 3180.00 0.000000 0.000000;"
            "2  01/05/2025 01/03/2025 2420.00 6.0000 2565.20 0.000000 0.000000;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSALARIO WHERE DATAINICIAL = '2025-05-01'"), "0;");
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(SalariosDe(1), "01/05/2025,1,3180.00,0.000000,0.000000,6.000000,01/03/2025,3,2;");
  EXPECT_EQ(SalariosDe(2), "01/05/2025,1,2565.20,0.000000,0.000000,6.000000,01/03/2025,3,2;");
  EXPECT_NE(tela.Mensagens().EmTexto().find("Empresa 1 - Funcionário 1"), std::string::npos);
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(Linhas("SELECT SEQ, VALORSAL FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND "
                   "DATAINICIAL = '2025-05-01' ORDER BY SEQ"),
            "1,3180.00;2,3180.00;");
}

// After a preview only the date of effect and the new amounts are typed.
TEST_P(ReajusteSalarialDissidioTeste, SoNovosValoresEditaveis) {
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1"}}), "");
  EXPECT_EQ(Erro([&] { tela.EditarCelula(kGradeResultadoDissidio, 0, "SalarioAtual", "3200,00"); }), "");
  EXPECT_NE(Erro([&] { tela.EditarCelula(kGradeResultadoDissidio, 0, "Percentual", "7"); }), "");
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(SalariosDe(1), "01/05/2025,1,3200.00,0.000000,0.000000,6.000000,01/03/2025,3,2;");
}

// A row whose date of effect the motive forbids, or lacks the one it asks,
// is left out with its message; nothing to write says so.
TEST_P(ReajusteSalarialDissidioTeste, MotivoEDataEfeito) {
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1"}, {"pDataEfeito", ""}}), "");
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(tela.Mensagens().EmTexto(),
            "[info] O Motivo para Reajuste do Funcionário 1 é Obrigatório a utilização com Data Efeito\n");
  EXPECT_EQ(SalariosDe(1), "");

  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1"}, {"pCodigoMotivo", "2"}}), "");
  EXPECT_EQ(Grade(tela), "1  01/05/2025  3000.00 6.0000 3180.00 0.000000 0.000000;");
  tela.EditarCelula(kGradeResultadoDissidio, 0, "DataEfeito", "01/03/2025");
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(tela.Mensagens().EmTexto(),
            "[info] O Motivo para Reajuste do Funcionário 1 não é permitido para utilização com Data Efeito\n");
  EXPECT_EQ(SalariosDe(1), "");

  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "999"}}), "");
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(tela.Mensagens().EmTexto(), "[info] Nenhum funcionário processado.\n");
}

// "Todos ao Salário" adds the raised advance and complement into the salary;
// an amount not ticked keeps its value; the proportional table by
// admission month.
TEST_P(ReajusteSalarialDissidioTeste, IntegrarEAplicar) {
  ExecutarSQLDireto("UPDATE FUNCSALARIO SET COMPLSAL = 100, ANTECSAL = 50 WHERE CODIGOEMPRESA = 1 AND "
                    "CODIGOFUNCCONTR = 1");
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1"}, {"pAplicar", "2"}}), "");
  EXPECT_EQ(Grade(tela), "1  01/05/2025 01/03/2025 3000.00 6.0000 3000.00 53.000000 100.000000;");

  // Ana admitted 01/02/2024, Carla 17/03/2025 (day 17: April's row).
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1;3"}, {"pGrid", "01/01/2025=5;01/04/2025=3"}}), "");
  EXPECT_EQ(Grade(tela), "1  01/05/2025 01/03/2025 3000.00 6.0000 3180.00 53.000000 106.000000;"
                         "3  01/05/2025 01/03/2025 1800.00 3.0000 1854.00 0.000000 0.000000;");
  EXPECT_EQ(Executar(tela, {{"pGrid", "32/01/2025=5"}}),
            "Percentual inválido: \"32/01/2025=5\" (use dd/mm/aaaa=percentual)");
  tela.DefinirParametro("pGrid", "");

  // Saved, the new row is the one in force: a preview of the same day
  // starts the next.
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1"}, {"pIntegrar", "2"}}), "");
  EXPECT_EQ(Grade(tela), "1  01/05/2025 01/03/2025 3000.00 6.0000 3339.00  ;");
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(SalariosDe(1), "01/05/2025,1,3339.00,0.000000,0.000000,6.000000,01/03/2025,3,2;");
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1"}}), "");
  EXPECT_EQ(Grade(tela), "1  02/05/2025 01/03/2025 3339.00 6.0000 3539.34 0.000000 0.000000;");
}

// The union's normative: the demo's 1.650,00 of union 1 lifts no one above
// the raised salary; a higher one lifts both options; a contract whose
// union has none is left out.
TEST_P(ReajusteSalarialDissidioTeste, Normativo) {
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "3"}, {"pConsiderarNormativo", "1"}, {"pDataDissidio", "01/01/2025"}}),
            "");
  EXPECT_EQ(Grade(tela), "3  01/05/2025 01/03/2025 1800.00 6.0000 1908.00 0.000000 0.000000;");
  ExecutarSQLDireto("UPDATE SINDNORMATIVO SET NORMATBASICO = 2000 WHERE CODIGOSIND = 1");
  for (const char* uso : {"1", "2"}) {
    ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "3"}, {"pConsiderarNormativo", uso}, {"pDataDissidio", "01/01/2025"}}),
              "");
    EXPECT_EQ(Grade(tela), "3  01/05/2025 01/03/2025 1800.00 6.0000 2000.00 0.000000 0.000000;") << uso;
  }
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "3"}, {"pConsiderarNormativo", "1"}, {"pDataDissidio", "01/01/2024"}}),
            "");
  EXPECT_EQ(Grade(tela), "");
  EXPECT_TRUE(tela.Param("pDataDissidio").Enabled());
  tela.DefinirParametro("pConsiderarNormativo", "3");
  EXPECT_FALSE(tela.Param("pDataDissidio").Enabled());
}

// "Data Dissídio" offers the start dates of the unions' normatives, each
// with its unions; the percentages are a grid of date and percentage.
TEST_P(ReajusteSalarialDissidioTeste, DataDoNormativoEGradeDePercentuais) {
  auto& tela = Tela();
  const report::TnpqParamItem& data = tela.Param("pDataDissidio");
  auto normativos = ExecutarSQL(
      "SELECT N.DATAINICIAL, S.NOMESIND FROM SINDNORMATIVO N JOIN SINDICATO S ON S.CODIGOSIND = N.CODIGOSIND");
  ASSERT_FALSE(normativos->IsEmpty());
  for (normativos->First(); !normativos->Eof(); normativos->Next()) {
    const std::string dia = normativos->FieldByName("DATAINICIAL").ComoData().ParaTextoBR();
    const auto legenda = data.NomesValores().LegendaDoValor(dia);
    ASSERT_TRUE(legenda.has_value()) << dia;
    EXPECT_NE(legenda->find(normativos->FieldByName("NOMESIND").ComoString()), std::string::npos) << *legenda;
  }
  const report::TnpqParamItem& grade = tela.Param("pGrid");
  EXPECT_EQ(grade.Controle(), report::TnControleParam::Grade);
  ASSERT_EQ(grade.ColunasGrade().size(), 2u);
  EXPECT_EQ(grade.ColunasGrade()[0].nome, "DataInicial");
  EXPECT_EQ(grade.ColunasGrade()[1].nome, "Percentual");
  EXPECT_NE(Erro([&] { tela.DefinirParametro("pGrid", "01/01/2025"); }), "");
}

// The preview counts the companies on the progress display and, under
// each, its workers.
TEST_P(ReajusteSalarialDissidioTeste, ProgressoPorEmpresaEFuncionario) {
  auto& roteiro = Responder();
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1"}}), "");
  const std::string empresa = "Empresa 1 - " + Linhas("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = 1");
  const std::string funcionario =
      "Funcionário 1 - " + Linhas("SELECT P.NOMEFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
                                  "C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = 1");
  const auto& textos = roteiro.TextosProgresso();
  const auto posicao = [&](const std::string& linha) {
    return std::find(textos.begin(), textos.end(), linha.substr(0, linha.size() - 1)) - textos.begin();
  };
  ASSERT_LT(posicao(empresa), static_cast<std::ptrdiff_t>(textos.size())) << empresa;
  ASSERT_LT(posicao(funcionario), static_cast<std::ptrdiff_t>(textos.size())) << funcionario;
  EXPECT_LT(posicao(empresa), posicao(funcionario));
}

// A teacher of two class types: two grid rows, one salary row of zeros and
// two class-salary rows of one sequence; the class type no longer active
// keeps its value and is not confirmed.
TEST_P(ReajusteSalarialDissidioTeste, ProfessorComDoisTiposAula) {
  for (int tipo : {1, 2})
    Semear("PROFTIPOAULA", {{"CODIGOEMPRESA", 1}, {"CODIGOPROFTIPOAULA", tipo},
                            {"DESCRPROFTIPOAULA", tipo == 1 ? "Regular" : "Noturna"}, {"INSALUBRE", "0"}});
  for (int tipo : {1, 2}) {
    Semear("FUNCCONTRATOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOPROFTIPOAULA", tipo},
                                {"DATAINICIAL", *TnData::LerBR("17/03/2025")}, {"QTDEHORADIURNA", 10},
                                {"QTDEHORANOTURNA", 0}, {"CODIGOMOTIVO", 1}, {"STATUS", tipo == 1 ? 1 : 0},
                                {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                                {"DATAHORALCTO", TnDataHora(*TnData::LerBR("17/03/2025"))}});
    Semear("FUNCSALARIOPROF", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3},
                               {"DATAINICIAL", *TnData::LerBR("17/03/2025")}, {"SEQFUNCSALARIO", 1},
                               {"CODIGOPROFTIPOAULA", tipo}, {"VALORAULA", TnDecimal::DeTexto(tipo == 1 ? "50" : "40")},
                               {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                               {"DATAHORALCTO", TnDataHora(*TnData::LerBR("17/03/2025"))}});
  }
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "3"}}), "");
  EXPECT_EQ(Grade(tela), "3 1 01/05/2025 01/03/2025 50.00 6.0000 53.00 0.000000 0.000000;"
                         "3 2 01/05/2025 01/03/2025 40.00 0.0000 40.00 0.000000 0.000000;");
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(SalariosDe(3), "01/05/2025,1,0.00,0.000000,0.000000,6.000000,01/03/2025,3,2;");
  EXPECT_EQ(Linhas("SELECT SEQFUNCSALARIO, CODIGOPROFTIPOAULA, VALORAULA FROM FUNCSALARIOPROF WHERE "
                   "CODIGOFUNCCONTR = 3 AND DATAINICIAL = '2025-05-01' ORDER BY CODIGOPROFTIPOAULA"),
            "1,1,53.00;1,2,40.00;");
  const std::string mensagens = tela.Mensagens().EmTexto();
  EXPECT_NE(mensagens.find("Empresa 1 - Funcionário 3 - 1 Regular"), std::string::npos) << mensagens;
  EXPECT_EQ(mensagens.find("2 Noturna"), std::string::npos) << mensagens;
}

// A salary row starting on the change date: the new row starts the next
// day, with the next sequence of a day that already has one.
TEST_P(ReajusteSalarialDissidioTeste, NovaLinhaNoDiaSeguinte) {
  for (const char* dia : {"01/05/2025", "02/05/2025"})
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", *TnData::LerBR(dia)},
                           {"SEQ", 1}, {"CODIGOMOTIVO", 2}, {"TIPOSALARIO", 1},
                           {"VALORSAL", TnDecimal::DeTexto(dia[1] == '1' ? "3100" : "3150")},
                           {"COMPLSAL", TnDecimal(0)}, {"ANTECSAL", TnDecimal(0)}, {"SALCARNE", TnDecimal(0)},
                           {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                           {"DATAHORALCTO", TnDataHora(*TnData::LerBR("01/05/2025"))}});
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, {{"pCodigoFuncContr", "1"}}), "");
  EXPECT_EQ(Grade(tela), "1  02/05/2025 01/03/2025 3100.00 6.0000 3286.00 0.000000 0.000000;");
  tela.ExecutarFerramenta(kFerramentaGravarDissidio);
  EXPECT_EQ(SalariosDe(1), "01/05/2025,1,3100.00,0.000000,0.000000,,,2,2;"
                           "02/05/2025,1,3150.00,0.000000,0.000000,,,2,2;"
                           "02/05/2025,2,3286.00,0.000000,0.000000,6.000000,01/03/2025,3,2;");
}

TAVIREL_NOS_DOIS_MOTORES(ReajusteSalarialDissidioTeste);

}  // namespace
}  // namespace nRuvDPReajusteSalarialDissidio_U_test
}  // namespace corvane
