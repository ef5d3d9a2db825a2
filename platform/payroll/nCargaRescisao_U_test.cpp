#include "nCargaRescisao_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "nCalculoFolha_U.h"
#include "nDadosRescisao_U.h"
#include "nEventosPadrao_U.h"
#include "nReciboFerias_U.h"
#include "nRescisaoBancoTeste_U.h"

namespace fw::folha {
namespace {

using teste::D;
using teste::Dia;
std::string Texto(const TnAviso& avisos) { return teste::TextoAvisos(avisos); }

// The demo's Daniel (company 1, contract 51): dismissed without just cause
// (cause 2, fine 40%) on 28/02/2025, notice of 39 days indemnified, paid
// 10/03/2025; his save wrote the receipts of 2023/24 (30 days) and 2024/25
// (25 days) and SALDOFGTS 14.000,00.
class RescisaoDemo : public teste::TnRescisaoDemoBanco {
 protected:
  TDadosRescisao Daniel() const {
    TDadosRescisao d;
    d.Configurar(1, 51, 2, 0, 1, Dia(28, 2, 2025), false);
    return d;
  }
  TnDecimal ValorEvento(int evento) {
    auto ds = Conexao().Abrir(
        "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1 "
        "AND CODIGOEVENTO = :EV",
        {{"EV", evento}});
    return ds->IsEmpty() ? D("-1") : ds->Valor(0).ComoDecimal(2);
  }
  int LinhasCalculadas() {
    auto ds = Conexao().Abrir(
        "SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND ORIGEMDADO = 1");
    return ds->Valor(0).ComoInteger();
  }
  std::string ColunasFGTS() {
    return Linhas(
        "SELECT REMMESANT, VALORMESANT, REMMES, REMMES13, VALORMES, REMINDEN, REMINDEN13, VALORINDEN, REMMULTA, "
        "VALORMULTA, BASEINSS, VALORINSS, DEDUCAO, SALFAMILIA, REMUNRESCISAO, AVOS13PROP FROM RESCISAO WHERE "
        "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1");
  }
};

TEST_P(RescisaoDemo, DanielCalculadoEGravado) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  TDadosRescisao dados = Daniel();
  EXPECT_EQ(dados.TipoCalculo(), 60);
  ASSERT_TRUE(dados.PodeCalcular());
  ASSERT_TRUE(dados.CriarCalculo());
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  // Every item of the worked example (the arithmetic: nCalculoRescisao_U_test.cpp).
  const std::pair<int, const char*> esperados[] = {
      {kEventoSaldoSalario, "4500.00"},
      {kEventoAvisoPrevio, "5850.00"},
      {kEventoDecimoTerceiro, "750.00"},
      {kEvento13Indenizado, "375.00"},
      {kEventoFeriasIndenizadas, "4500.00"},
      {kEventoFeriasIndenizadasUmTerco, "1500.00"},
      {kEventoFeriasProporcionais, "3375.00"},
      {kEventoFeriasProporcionaisTerco, "1125.00"},
      {kEventoFeriasAviso, "375.00"},
      {kEventoFeriasAvisoTerco, "125.00"},
      {kEventoINSS, "439.60"},
      {kEventoINSS13, "84.38"},
      {kEventoIRRF, "222.65"},  // the 02/2024 table, in force at 10/03/2025
      {kEventoIRRF13, "0.00"},
      {kEventoTotalProventos, "22475.00"},
      {kEventoTotalDescontos, "746.63"},
      {kEventoLiquido, "21728.37"},
      {kEventoMultaFGTS, "5967.20"},
  };
  for (auto [evento, valor] : esperados) EXPECT_EQ(ValorEvento(evento), D(valor)) << evento;
  EXPECT_EQ(ColunasFGTS(),
            "0.00,0.00,4500.00,750.00,420.00,5850.00,375.00,498.00,14918.00,5967.20,4500.00,439.60,564.80,0.00,"
            "4500.00,2;");

  // Calculated again: the calculated rows are replaced, a typed one is kept.
  Conexao().Executar("UPDATE RESCISAOEVENTO SET ORIGEMDADO = 2, VALOREVENTO = 1 WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOFUNCCONTR = 51 AND CODIGOEVENTO = :EV",
                     {{"EV", kEventoFeriasAvisoTerco}});
  Conexao().Executar("UPDATE RESCISAOEVENTO SET VALOREVENTO = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND "
                     "CODIGOEVENTO = :EV",
                     {{"EV", kEventoSaldoSalario}});
  const int antes = LinhasCalculadas();
  TDadosRescisao outra = Daniel();
  ASSERT_TRUE(outra.CalcularRescisao(&avisos)) << Texto(avisos);
  EXPECT_EQ(ValorEvento(kEventoSaldoSalario), D("4500.00"));
  EXPECT_EQ(ValorEvento(kEventoFeriasAvisoTerco), D("1.00"));
  EXPECT_EQ(LinhasCalculadas(), antes);
}

TEST_P(RescisaoDemo, SimulacaoNaoGravaNada) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Conexao().Executar("UPDATE RESCISAO SET VALORMULTA = 0, REMMES = 0 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  const std::string colunas = ColunasFGTS();
  TDadosRescisao dados = Daniel();
  dados.simulado = true;
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  ASSERT_NE(dados.Resultado(), nullptr);
  EXPECT_EQ(dados.Resultado()->Valor(kEventoLiquido), D("21728.37"));
  EXPECT_EQ(dados.Resultado()->fgts.valorMulta, D("5967.20"));
  EXPECT_EQ(LinhasCalculadas(), 0);
  EXPECT_EQ(ColunasFGTS(), colunas);
}

// A termination that cannot be read is not calculated, and says why.
TEST_P(RescisaoDemo, SemCausaNadaGravado) {
  Conexao().Executar("DELETE FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  Conexao().Executar("UPDATE RESCISAO SET CODIGOCAUSA = 77 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  TDadosRescisao dados = Daniel();
  TnAviso avisos;
  EXPECT_FALSE(dados.CalcularRescisao(&avisos));
  EXPECT_NE(Texto(avisos).find("Causa de demissão 77 não cadastrada."), std::string::npos) << Texto(avisos);
  EXPECT_EQ(LinhasCalculadas(), 0);
}

// The month's monthly result the termination touches: February 2025 was
// calculated before Daniel's termination (his salary of the month, its INSS);
// the integration of kind 1 runs the month again without what the
// termination pays, and leaves another contract's result and a typed row.
TEST_P(RescisaoDemo, IntegracaoNaFolhaDoMes) {
  auto linha = [&](const char* tabela, const std::map<std::string, TnValor>& valores) {
    fw::teste::InserirLinhaMinima(Conexao(), tabela, valores);
  };
  linha("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOTIPOCALC", 1},
                           {"COMPET", Dia(1, 2, 2025)}, {"DATAINICIALFOLHA", Dia(1, 2, 2025)},
                           {"DATAFINALFOLHA", Dia(28, 2, 2025)}, {"DATAPGTO", Dia(5, 3, 2025)},
                           {"DATAPGTODIRET", Dia(5, 3, 2025)}, {"FECHADO", TnValor("0")}});
  for (int contrato : {51, 1}) {
    linha("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOFUNCCONTR", contrato},
                            {"CODIGOEVENTO", kEventoSalario}, {"VALOREVENTO", D("4500.00")}, {"ORIGEMDADO", 1}});
    linha("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOFUNCCONTR", contrato},
                             {"SEQ", 1}, {"BASEINSSFUNC", D("4500.00")}, {"VALORINSS", D("439.60")}});
  }
  linha("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 90}, {"CODIGOFUNCCONTR", 51},
                          {"CODIGOEVENTO", 100}, {"VALOREVENTO", D("50.00")}, {"ORIGEMDADO", 2}});
  TDadosRescisao dados = Daniel();
  ASSERT_TRUE(dados.CriarCalculo());
  ASSERT_NE(dados.CalculoNormal(), nullptr);
  // The termination does not count the month's monthly result as other pay.
  TnAviso avisos;
  ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << Texto(avisos);
  EXPECT_EQ(ValorEvento(kEventoINSS), D("439.60"));
  dados.CalculoNormal()->ExecutarCalculo(Conexao(), TnIntegrando::inRescisaoNaFolha);
  auto contratos = [&](const char* tabela) {
    return Linhas(std::string("SELECT CODIGOFUNCCONTR FROM ") + tabela +
                  " WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 90 ORDER BY CODIGOFUNCCONTR");
  };
  EXPECT_EQ(contratos("IMPOSTOCALCULO"), "1;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOEVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = 90 ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO"),
            "1,1;51,100;");
  // A closed period is not run again.
  Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 90");
  TDadosRescisao fechado = Daniel();
  ASSERT_TRUE(fechado.CriarCalculo());
  EXPECT_EQ(fechado.CalculoNormal(), nullptr);
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoDemo);

}  // namespace
}  // namespace fw::folha
