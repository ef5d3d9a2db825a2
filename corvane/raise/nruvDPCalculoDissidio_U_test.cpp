#include "nruvDPCalculoDissidio_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nruvDPCalculoDissidio_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo's raise 1 (union 1, homologated 15/05/2025, competences 03/2025
// to 04/2025) linked to company 1.
class CalculoDissidioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The companies are the demo company alone: the demo school is no party
    // to the agreement.
    ExecutarSQLDireto("DELETE FROM EMPRESA WHERE CODIGOEMPRESA = 20");
    SelecionarDemo();
  }
  TnruvDPCalculoDissidio& Tela() { return Abrir<TnruvDPCalculoDissidio>(kClasseCalculoDissidio); }
  std::string Rodar(TnruvDPCalculoDissidio& tela, const char* empresas = "") {
    tela.DefinirParametro("pCodigoSindDissidio", "1");
    tela.DefinirParametro("pCodigoEmpresa", empresas);
    return Erro([&] { tela.Processar(); });
  }
  std::string Agrupadores() {
    return Linhas("SELECT CODIGOEMPRESA, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, "
                  "DATAPGTODIRET, TIPOINTEGRACAO, TIPODCTOCOMPL, TIPOAPURACAOANTERIOR, SEQ, TIPOREGRATRIBCOMPL "
                  "FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 ORDER BY CODIGOEMPRESA, CODIGOPERCALCULO");
  }
};

// The first run lays out company 1's grouping period (its next free code)
// with its other information, and under it a complementary period for
// March and April complementing their monthly periods (1 and 2); a second
// run keeps them all, clearing the complementary periods.
TEST_P(CalculoDissidioTeste, PeriodoAgrupadorEComplementares) {
  const int codigo = std::stoi(Linhas("SELECT MAX(CODIGOPERCALCULO) + 1 FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1"));
  const std::string g = std::to_string(codigo);
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(Agrupadores(), "1,9,15/05/2025,01/05/2025,31/05/2025,31/05/2025,31/05/2025,3,3,3,0,1;"
                           "1,5,01/03/2025,01/03/2025,31/03/2025,31/05/2025,31/05/2025,3,3,3,0,1;"
                           "1,5,01/04/2025,01/04/2025,30/04/2025,31/05/2025,31/05/2025,3,3,3,0,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOPERCALCULOAGRUPADOR, CODIGOEMPRESAAGRUPADOR, CODIGOPERCALCCOMPL, "
                   "CODIGOEMPRESACOMPL, POSSUIPARCELAMENTO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND "
                   "CODIGOTIPOCALC = 5 ORDER BY COMPET"),
            std::to_string(codigo + 1) + "," + g + ",1,1,1,0;" + std::to_string(codigo + 2) + "," + g + ",1,2,1,0;");
  EXPECT_EQ(Linhas("SELECT O.PERIODOINICIAL, O.PERIODOFINAL, O.DATAHOMOLG, O.OBSERVACAO FROM PERIODOCALCULOOUTINF O "
                   "JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = O.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
                   "O.CODIGOPERCALCULO WHERE P.CODIGOSINDDISSIDIOEMP = 1"),
            "01/03/2025,01/04/2025,15/05/2025,Convenção coletiva de trabalho 2025/2026;");
  const std::string agrupador = std::string(kMsgPeriodoAgrupador) + g;
  EXPECT_EQ(tela.Mensagens().EmTexto(),
            std::string("[ok] ") + kMsgCriadoPeriodoAgrupador + "\n  [info] " + agrupador + "\n[ok] " +
                kMsgCriadoPeriodoAgrupador + "\n  [info] " + agrupador + "\n[ok] " +
                kMsgCriadoPeriodosComplementares + "\n  [info] " + agrupador + "\n");
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "3;");
  EXPECT_EQ(tela.Mensagens().EmTexto(),
            std::string("[ok] ") + kMsgExcluidoDadosComplementares + "\n  [info] " + kMsgPeriodoCompl +
                std::to_string(codigo + 1) + "\n  [info] " + kMsgPeriodoCompl + std::to_string(codigo + 2) +
                "\n  [info] " + agrupador + "\n");
}

// A month without its monthly period stops the run naming it; no
// complementary period of the step is left.
TEST_P(CalculoDissidioTeste, CompetenciaSemPeriodoMensal) {
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET COMPET = '2024-04-01' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
  auto& tela = Tela();
  EXPECT_EQ(Rodar(tela), "Competência: 01/04/2025 - Período de cálculo não encontrado.");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 5"), "0;");
}

// A debt of an earlier run still open and without protocol lets the run
// go on; one settled, or filed under a protocol, stops it before any
// period is touched.
TEST_P(CalculoDissidioTeste, DebitoBaixadoImpedeORecalculo) {
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  const int marco = std::stoi(Linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND "
                                     "CODIGOTIPOCALC = 5 AND COMPET = '2025-03-01'"));
  struct Caso {
    int situacao;
    TnValor protocolo;
    const char* erro;
  };
  const Caso casos[] = {{1, TnValor(), ""}, {2, TnValor(), kMsgRecibosBaixadosDissidio}, {1, TnValor(7), kMsgRecibosBaixadosDissidio}};
  for (const Caso& c : casos) {
    Esvaziar({"DEBITOFOLHA"});
    Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", 990001}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                           {"CODIGOPERCALCULO", marco}, {"SITUACAODEBITO", c.situacao}, {"CODIGOPROTOCOLO", c.protocolo}});
    EXPECT_EQ(Rodar(tela), c.erro) << c.situacao;
  }
}

// A selected company the raise does not reach is listed, its code padded to
// four digits, and passed over.
TEST_P(CalculoDissidioTeste, EmpresaNaoVinculadaListada) {
  Semear("EMPRESA", {{"CODIGOEMPRESA", 7}, {"NOMEEMPRESA", "Empresa Sete"}});
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela, "1;7"), "");
  const std::string texto = tela.Mensagens().EmTexto();
  EXPECT_EQ(texto.substr(0, texto.find('\n', texto.find("0007")) + 1),
            std::string("[aviso] ") + kMsgEmpresasNaoVinculadasDissidio + "\n  [aviso] 0007 - Empresa Sete\n");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOEMPRESA FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "1;");
  EXPECT_NE(Erro([&] { tela.DefinirParametro("pCodigoEmpresa", "1;x"); tela.Processar(); }), "");
}

TAVIREL_NOS_DOIS_MOTORES(CalculoDissidioTeste);

}  // namespace
}  // namespace nruvDPCalculoDissidio_U_test
}  // namespace corvane
