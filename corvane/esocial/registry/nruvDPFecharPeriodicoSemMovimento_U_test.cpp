#include "nruvDPFecharPeriodicoSemMovimento_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nEscritorFechamento_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nruvDPFecharPeriodicoSemMovimento_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

TEST(FecharPeriodicoSemMovimentoMenu, AcaoSobCalculoComAreaTrabalhoESwitch) {
  ConferirAcoes({{"TnruvDPFecharPeriodicoSemMovimento", "04 Cálculo", "Fechar Periódicos Sem Movimento", 26, true,
                  ""}});
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  const TnMetaClasse* meta = nFindClass("TnruvDPFecharPeriodicoSemMovimento");
  ASSERT_NE(meta, nullptr);
  {
    TnActionList lista;
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    const TnAction* a = lista.FindAction("actTnruvDPFecharPeriodicoSemMovimento");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoeSocialWidget");
    EXPECT_EQ(a->ImageIndex(), 250);
    EXPECT_TRUE(a->CriarMenu());
  }
  ::setenv(kChaveMenuFecharPeriodicos, "0", 1);
  TnActionList lista;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  ::unsetenv(kChaveMenuFecharPeriodicos);
  ASSERT_NE(lista.FindAction("actTnruvDPFecharPeriodicoSemMovimento"), nullptr);
  EXPECT_FALSE(lista.FindAction("actTnruvDPFecharPeriodicoSemMovimento")->CriarMenu());
}

// The demo company (eSocial on layout S-1.3 since 2024) has no calculation
// period in 11/2025 or 12/2025.
class FecharPeriodicoSemMovimentoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnruvDPFecharPeriodicoSemMovimento& Processo() {
    return Abrir<TnruvDPFecharPeriodicoSemMovimento>("TnruvDPFecharPeriodicoSemMovimento");
  }
  std::string Fechar(const char* compet, const char* empresas, const char* grupo = "") {
    auto& p = Processo();
    p.SetControlValues("pCompet", compet);
    p.SetControlValues("pCodigoGrupoProc", grupo);
    p.SetControlValues("pCodigoEmpresa", empresas);
    std::string erro = Erro([&] { p.Processar(); });
    if (p.Avisos()) avisos_ = p.Avisos()->ObterMensagensEmString(";");
    return erro;
  }
  std::string Fechamentos() {
    return Linhas("SELECT T.CODIGOEMPRESA, T.EVENTO, D.COMPET, D.INDAPURACAO, D.INDEXCAPURS1250, D.TRANSDCTFWEB "
                  "FROM ESOCIALDADOSS1299 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
                  "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO ORDER BY T.CODIGOEMPRESA, D.COMPET, "
                  "D.INDAPURACAO");
  }
  std::string Periodos(const char* compet) {
    return Linhas(std::string("SELECT CODIGOEMPRESA, CODIGOTIPOCALC, DATAINICIALFOLHA, DATAFINALFOLHA, "
                              "DATAPGTO FROM PERIODOCALCULO WHERE COMPET = '") +
                  compet + "' ORDER BY CODIGOEMPRESA");
  }
  // Companies 2 to 5, each reporting for its own inscription.
  void OutrasEmpresas() {
    const char* cnpjs[] = {"", "", "11.222.333/0001-81", "22.333.444/0001-05", "33.444.555/0001-30",
                           "44.555.666/0001-08"};
    for (int e = 2; e <= 5; ++e) {
      Semear("EMPRESA", {{"CODIGOEMPRESA", e}, {"NOMEEMPRESA", "Empresa " + std::to_string(e)}});
      Semear("ESOCIALCFG", {{"CODIGOEMPRESA", e},
                            {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                            {"CLASSIFTRIB", 99},
                            {"TIPOINSC", 1},
                            {"INSCRFEDERAL", std::string(cnpjs[e])},
                            {"VERSAOLEIAUTEESOCIAL", std::string("S_01_03_00")}});
    }
  }
  std::string avisos_;
};

// A month without period: the period is created and announced, the monthly
// closing recorded with its key row; asked again, nothing more.
TEST_P(FecharPeriodicoSemMovimentoTeste, CriaPeriodoEFechaOMes) {
  EXPECT_EQ(Fechar("11/2025", "1"), "");
  EXPECT_EQ(avisos_, "Período de cálculo criado: Empresa - 1, Competência 11/2025");
  // Paid like the last monthly period before it (04/2025, paid on 07/05).
  EXPECT_EQ(Periodos("2025-11-01"), "1,1,01/11/2025,30/11/2025,07/12/2025;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = 1 AND P.CODIGOPERCALCULO > "
                   "(SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND COMPET = '2025-11-01')"),
            "0;");
  EXPECT_EQ(Fechamentos(), "1,S-1299,01/11/2025,1,0,0;");
  EXPECT_EQ(Fechar("11/2025", "1"), "");
  EXPECT_EQ(avisos_, "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE COMPET = '2025-11-01'"), "1;");
  EXPECT_EQ(Fechamentos(), "1,S-1299,01/11/2025,1,0,0;");
}

// December closes the monthly and the annual period; a month with its
// period creates none. The day of the competence does not matter.
TEST_P(FecharPeriodicoSemMovimentoTeste, DezembroFechaMensalEAnual) {
  EXPECT_EQ(Fechar("15/12/2025", "1"), "");
  EXPECT_EQ(avisos_, "Período de cálculo criado: Empresa - 1, Competência 12/2025");
  EXPECT_EQ(Fechamentos(), "1,S-1299,01/12/2025,1,0,0;1,S-1299,01/12/2025,2,0,0;");
  Esvaziar({"ESOCIALDADOSS1299"});
  EXPECT_EQ(Fechar("04/2025", "1"), "");
  EXPECT_EQ(avisos_, "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE COMPET = '2025-04-01'"), "1;");
  EXPECT_EQ(Fechamentos(), "1,S-1299,01/04/2025,1,0,0;");
}

// A failure at the third of five companies leaves nothing of the first two.
TEST_P(FecharPeriodicoSemMovimentoTeste, FalhaNaTerceiraEmpresaDesfazTudo) {
  OutrasEmpresas();
  // Company 3's next period code no longer fits: its period cannot be written.
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 3},
                            {"CODIGOPERCALCULO", 32767},
                            {"CODIGOTIPOCALC", 1},
                            {"COMPET", fw::teste::Data("01/01/2025")},
                            {"DATAINICIALFOLHA", fw::teste::Data("01/01/2025")},
                            {"DATAFINALFOLHA", fw::teste::Data("31/01/2025")},
                            {"DATAPGTO", fw::teste::Data("05/02/2025")},
                            {"DATAPGTODIRET", fw::teste::Data("05/02/2025")}});
  const std::string erro = Fechar("11/2025", "1-5");
  EXPECT_EQ(erro.rfind(kMsgFalhaGeracaoS1299, 0), 0u) << erro;
  EXPECT_GT(erro.size(), std::string(kMsgFalhaGeracaoS1299).size());
  EXPECT_EQ(Periodos("2025-11-01"), "");
  EXPECT_EQ(Fechamentos(), "");
  // Without the obstacle every company closes.
  ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 3");
  EXPECT_EQ(Fechar("11/2025", "1-5"), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOSS1299"), "5;");
}

// Who may close: a company sharing the inscription root of a lower one is
// closed by it; a company without configuration in force at the competence
// is left out; neither group nor company is refused.
TEST_P(FecharPeriodicoSemMovimentoTeste, EmpresasQueFecham) {
  OutrasEmpresas();
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET INSCRFEDERAL = '12.345.678/0002-76' WHERE CODIGOEMPRESA = 2");
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET DATAINICIAL = '2026-01-01' WHERE CODIGOEMPRESA = 3");
  EXPECT_EQ(Fechar("11/2025", "2;3;4"), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM ESOCIALDADOSS1299"), "4;");
  EXPECT_EQ(Fechar("11/2025", ""), kMsgInformeGrupoOuEmpresa);
}

// A group typed takes the place of the companies, which come back when it
// is erased.
TEST_P(FecharPeriodicoSemMovimentoTeste, GrupoExcluiEmpresas) {
  auto& p = Processo();
  p.SetControlValues("pCodigoEmpresa", "1");
  p.SetControlValues("pCodigoGrupoProc", "1");
  EXPECT_FALSE(p.Param("pCodigoEmpresa").Enabled());
  EXPECT_EQ(p.GetControlValues("pCodigoEmpresa"), "");
  p.SetControlValues("pCodigoGrupoProc", "");
  EXPECT_TRUE(p.Param("pCodigoEmpresa").Enabled());
}

// A termination belongs to the remuneration of its dismissal month.
TEST_P(FecharPeriodicoSemMovimentoTeste, DesligamentoContaNaRemuneracaoDoMes) {
  const TnData novembro = fw::teste::Data("01/11/2025");
  EXPECT_FALSE(LerFlagsFechamento(Conexao(), 1, novembro, kIndApuracaoMensal).remuneracao);
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = '2025-11-20' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 9001, "S-2299", kStatusAgendada);
  ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                    "COMPLEMENTAR) VALUES (1, 9001, 2, 0)");
  EXPECT_TRUE(LerFlagsFechamento(Conexao(), 1, novembro, kIndApuracaoMensal).remuneracao);
  EXPECT_FALSE(LerFlagsFechamento(Conexao(), 1, fw::teste::Data("01/10/2025"), kIndApuracaoMensal).remuneracao);
  EXPECT_FALSE(LerFlagsFechamento(Conexao(), 1, fw::teste::Data("01/12/2025"), kIndApuracaoAnual).remuneracao);
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOESOCIALTRANSACAO = 9001");
  EXPECT_FALSE(LerFlagsFechamento(Conexao(), 1, novembro, kIndApuracaoMensal).remuneracao);
}

// In cloud mode the panel's expressions keep group and companies apart,
// the notice and the end of the run go to the message tree.
TEST_P(FecharPeriodicoSemMovimentoTeste, NaNuvemPorExpressoes) {
  ModosHost(Contexto()).cloud = true;
  auto& p = Processo();
  EXPECT_EQ(p.Param("pCodigoGrupoProc").Expressao(TnSlotExpressao::Enabled), "VAZIO(PCODIGOEMPRESA)");
  EXPECT_EQ(p.Param("pCodigoGrupoProc").Expressao(TnSlotExpressao::Clear), "NOT(VAZIO(PCODIGOEMPRESA))");
  EXPECT_EQ(p.Param("pCodigoEmpresa").Expressao(TnSlotExpressao::Enabled), "VAZIO(PCODIGOGRUPOPROC)");
  EXPECT_EQ(p.Param("pCodigoEmpresa").Expressao(TnSlotExpressao::Clear), "NOT(VAZIO(PCODIGOGRUPOPROC))");
  EXPECT_EQ(p.Avisos(), nullptr);
  p.SetControlValues("pCompet", "11/2025");
  p.SetControlValues("pCodigoEmpresa", "1");
  EXPECT_EQ(Erro([&] { p.Processar(); }), "");
  std::string mensagens;
  for (std::size_t i = 0; i < p.Mensagens().QuantidadeRaizes(); ++i) mensagens += p.Mensagens().Raiz(i).Texto() + ";";
  EXPECT_EQ(mensagens, "Período de cálculo criado: Empresa - 1, Competência 11/2025;Processo concluído!;");
}

TAVIREL_NOS_DOIS_MOTORES(FecharPeriodicoSemMovimentoTeste);

}  // namespace
}  // namespace nruvDPFecharPeriodicoSemMovimento_U_test
}  // namespace corvane
