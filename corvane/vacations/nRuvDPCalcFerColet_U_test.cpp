#include "nRuvDPCalcFerColet_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "nEfeitosReciboFerias_U.h"
#include "nRecibosFeriasTeste_U.h"
#include "nRuvDMReciboFerias_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nRuvDPCalcFerColet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(CalcFerColetMenu, AcaoNaAreaDeFeriasEONomeSemCaixa) {
  ConferirAcoes({{"TnRuvDPCalcFerColet", "02 Funcionários\\050 Férias", "Inclusão/Cálculo de Férias Coletivas", 102,
                  true, ""}});
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  nFindClass(kClasseCalcFerColet)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPCalcFerColet");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->ClassAreaTrabalho(), "TnRuvDPAreaTrabalhoFerias");
  // The registry finds a class whatever the case of its name.
  EXPECT_EQ(nFindClass("TnruvDPCalcFerColet"), nFindClass(kClasseCalcFerColet));
}

// The days asked come from the balance up to it; the rest is paid leave.
TEST(CalcFerColetDias, DiasDeDireitoELicencaRemunerada) {
  struct Caso {
    const char* saldo;
    int pedidos;
    const char *ferias, *remun;
  };
  for (const Caso& c : {Caso{"30", 20, "20.00", "0.00"}, Caso{"12.50", 20, "12.50", "7.50"},
                        Caso{"10", 10, "10.00", "0.00"}, Caso{"0", 15, "0.00", "15.00"},
                        Caso{"-2", 5, "0.00", "5.00"}}) {
    const TnDiasColetivas d = DividirDiasColetivas(TnDecimal::DeTexto(c.saldo), c.pedidos);
    EXPECT_EQ(d.ferias, TnDecimal::DeTexto(c.ferias)) << c.saldo;
    EXPECT_EQ(d.remun, TnDecimal::DeTexto(c.remun)) << c.saldo;
  }
}

// Every value of the selection is bound; a text that is no interval is refused.
TEST(CalcFerColetSelecao, IntervalosLigadosERecusados) {
  TnParametrosColetivas par{
      .empresa = 1, .estabelecimentos = "1", .contratos = "1,3-5", .inicio = TnData::Hoje(), .dias = 20, .dataPgto = {}};
  const TnComandoSQL c = MontarSelecaoColetivas(par);
  EXPECT_EQ(c.sql.find('\''), std::string::npos);
  EXPECT_NE(c.sql.find("FC.CODIGOFUNCCONTR IN (:pCodigoFuncContr1) OR FC.CODIGOFUNCCONTR BETWEEN "
                       ":pCodigoFuncContr2 AND :pCodigoFuncContr3"),
            std::string::npos)
      << c.sql;
  for (const char* ruim : {"1 OR 1=1", "5-3", "1;x", "2) OR (1=1"}) {
    par.contratos = ruim;
    EXPECT_THROW(MontarSelecaoColetivas(par), std::invalid_argument) << ruim;
    par.contratos = "";
    par.estabelecimentos = ruim;
    EXPECT_THROW(MontarSelecaoColetivas(par), std::invalid_argument) << ruim;
    par.estabelecimentos = "";
  }
}

// The demo company: Bruno (contract 2, period 03/06/2024 to 02/06/2025, 30
// days) and Carla (3, admitted 17/03/2025); a collective vacation of 20 days
// from Monday 04/08/2025. The demo's paid-leave situation is code 21.
class CalcFerColetTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
  }
  TnRuvDPCalcFerColet& Rodar(const char* contratos, const char* inicio = "04/08/2025", const char* dias = "20",
                             const char* estab = "") {
    TnRuvDPCalcFerColet& t = Abrir<TnRuvDPCalcFerColet>(kClasseCalcFerColet);
    t.DefinirParametro(kParamColetEmpresa, "1");
    t.DefinirParametro(kParamColetContratos, contratos);
    t.DefinirParametro(kParamColetEstab, estab);
    t.DefinirParametro(kParamColetInicio, inicio);
    t.DefinirParametro(kParamColetDias, dias);
    EXPECT_TRUE(t.Processar());
    return t;
  }
  // The message tree, one line per node, "[kind] text" indented.
  static std::string Arvore(TnRuvDPCalcFerColet& t) { return teste::ArvoreMensagens(t.Mensagens()); }
  std::string Recibos() {
    return Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINALFERIAS, DIASFERIAS, DIASREMUN, TIPORECIBO FROM "
                  "RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND DATAINICIALFERIAS = '2025-08-04' ORDER BY 1");
  }
  std::string Periodos(int contrato) {
    return Linhas("SELECT DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 "
                  "AND CODIGOFUNCCONTR = " +
                  std::to_string(contrato) + " ORDER BY DATAINICIAL");
  }
};

// Bruno takes 20 of his 30 days and keeps 10 in his open period; Carla's
// five twelfths (four months to 16/07 and 18 days) give 12,50 days, her
// other 7,50 are paid leave after the vacation, her period is closed on
// 03/08 and a new one starts on 04/08/2025.
TEST_P(CalcFerColetTeste, BrunoComPeriodoCompletoECarlaProporcional) {
  TnRuvDPCalcFerColet& t = Rodar("2-3");
  EXPECT_EQ(Arvore(t), "[3] Empresa: 1 - Empresa Demonstração\n"
                       "  [5] Funcionário: 2 - Bruno Lima - 20,00 dias de férias\n"
                       "  [5] Funcionário: 3 - Carla Ferreira - 12,50 dias de férias e 7,50 dias de licença "
                       "remunerada\n");
  EXPECT_EQ(Recibos(), "2,03/06/2024,23/08/2025,20.00,0.00,2;3,17/03/2025,15/08/2025,12.50,7.50,2;");
  EXPECT_EQ(Periodos(2), "03/06/2024,02/06/2025,1,20.00;");
  EXPECT_EQ(Periodos(3), "17/03/2025,03/08/2025,7,12.50;04/08/2025,03/08/2026,1,0.00;");
  EXPECT_EQ(Linhas("SELECT DATAAFAST, DATATERMINO, CODIGOSIT, OBSERV FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOFUNCCONTR = 3 AND DATAAFAST >= '2025-08-01' ORDER BY DATAAFAST"),
            "04/08/2025,15/08/2025,2,;16/08/2025,23/08/2025,21,Férias Coletivas;");
  EXPECT_NE(Linhas("SELECT CODIGOEVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                   "DATAINICIALFERIAS = '2025-08-04'"),
            "");

  // Carla's receipt deleted: her period gets its end back, the new period
  // and the paid leave go.
  TnRuvDMReciboFerias& dm = Abrir<TnRuvDMReciboFerias>(kClasseReciboFerias);
  LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}, {"DATAINICIALFERIAS", "04/08/2025"}});
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Periodos(3), "17/03/2025,16/03/2026,1,0.00;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 3 AND DATAAFAST >= '2025-08-01'"),
            "0;");
}

// Only active contracts are taken: one terminated before the start, one
// admitted after it (Carla, for a start in March 2025) are passed over.
TEST_P(CalcFerColetTeste, ContratosInativosNaoEntram) {
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = '2025-08-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  EXPECT_EQ(Arvore(Rodar("2")), std::string("[1] ") + kMsgSemContratosColetivas + "\n");
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  EXPECT_EQ(Arvore(Rodar("2-3", "10/03/2025", "10")),
            "[3] Empresa: 1 - Empresa Demonstração\n  [5] Funcionário: 2 - Bruno Lima - 10,00 dias de férias\n");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM RECIBOFERIAS WHERE DATAINICIALFERIAS = '2025-03-10'"), "2;");
}

// A contract that fails is undone whole (Carla: no paid-leave situation for
// her leave, after her period had been cut): her period is as it was, no
// receipt, no new period; Bruno's receipt stays.
TEST_P(CalcFerColetTeste, ErroDeUmContratoDesfeitoEOsOutrosMantidos) {
  Conexao().Executar("DELETE FROM SITUACAO WHERE TIPOSIT = '" + std::string(kTipoSitLicRemunerada) + "'");
  const std::string periodoCarla = Periodos(3);
  TnRuvDPCalcFerColet& t = Rodar("2-3");
  EXPECT_EQ(Arvore(t), std::string("[3] Empresa: 1 - Empresa Demonstração\n"
                                   "  [5] Funcionário: 2 - Bruno Lima - 20,00 dias de férias\n"
                                   "  [0] Funcionário: 3 - Carla Ferreira - ") +
                           kMsgSemSituacaoLicRemunerada + "\n");
  EXPECT_EQ(t.Mensagens().Raiz(0).Icone(), TnTipoMensagem::Erro);
  EXPECT_EQ(Recibos(), "2,03/06/2024,23/08/2025,20.00,0.00,2;");
  EXPECT_EQ(Periodos(3), periodoCarla);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOFUNCCONTR = 3 AND DATAAFAST >= '2025-08-01'"),
            "0;");
}

// The panel refuses texts that are no intervals and days outside 1 to 30,
// before anything runs.
TEST_P(CalcFerColetTeste, ValidacaoDoPainel) {
  struct Caso {
    const char *contratos, *estab, *dias;
  };
  for (const Caso& c : {Caso{"1 OR 1=1", "", "20"}, Caso{"", "1;x", "20"}, Caso{"2", "", "0"}, Caso{"2", "", "31"}}) {
    TnRuvDPCalcFerColet& t = Abrir<TnRuvDPCalcFerColet>(kClasseCalcFerColet);
    t.DefinirParametro(kParamColetContratos, c.contratos);
    t.DefinirParametro(kParamColetEstab, c.estab);
    t.DefinirParametro(kParamColetInicio, "04/08/2025");
    t.DefinirParametro(kParamColetDias, c.dias);
    EXPECT_NE(Erro([&] { t.Processar(); }), "") << c.contratos << c.estab << c.dias;
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RECIBOFERIAS WHERE DATAINICIALFERIAS = '2025-08-04'"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(CalcFerColetTeste);

}  // namespace
}  // namespace nRuvDPCalcFerColet_U_test
}  // namespace corvane
