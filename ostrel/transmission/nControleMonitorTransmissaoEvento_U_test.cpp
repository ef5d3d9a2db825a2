#include "nControleMonitorTransmissaoEvento_U.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "nDPMonitorTransmissaoEventos_U.h"
#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nControleMonitorTransmissaoEvento_U_test {
namespace {

using U = TnUtilitariosTransmissaoEventos;

class ControleMonitorTeste : public fw::teste::TnTesteModulo {
 protected:
  void LigarMonitor() {
    fw::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = 1");
    fw::ExecutarSQLDireto("UPDATE ESOCIALCFGSERVICO SET ATIVO = '1'");
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  // A row written `segundos` ago on the server's clock.
  void Linha(int empresa, int utilitario, int status, int segundos) {
    fw::ExecutarSQLDireto("INSERT INTO LOGMONITORTRANSMISSAOEVENTO (CODIGOEMPRESA, ESCRITURACAO, CODIGOUTILITARIO, "
                          "STATUS, DATAHORA) VALUES (:E, 0, :U, :S, {TIMESTAMPADD(SECOND, -" +
                              std::to_string(segundos) + ", {NOW()})})",
                          {{"E", empresa}, {"U", utilitario}, {"S", status}});
  }
  TnControleMonitorTransmissaoEvento Gate(int empresa, U u, int tipoExecucao) {
    TnControleMonitorTransmissaoEvento g(Contexto().Conexao());
    g.SetCodigoEmpresa(empresa);
    g.SetEscrituracao(0);
    g.SetUtilitario(u);
    g.SetTipoExecucao(tipoExecucao);
    return g;
  }
  std::string Monitor() {
    return Linhas("SELECT STATUS, MENSAGEM FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOEMPRESA = 0 AND "
                  "ESCRITURACAO = 0 AND CODIGOUTILITARIO = 1");
  }
  void RodarMonitor() {
    auto& m = fw::CriarDMDe<TnDPMonitorTransmissaoEventos>("TnDPMonitorTransmissaoEventos");
    m.Executar();
    fw::DestruirDM(&m);
  }
};

TEST_P(ControleMonitorTeste, OpcaoDesligadaRecusaERegistraAviso) {
  RodarMonitor();
  EXPECT_EQ(Monitor(), std::string("4,") + kMsgServicoNaoConfigurado + ";");
}

TEST_P(ControleMonitorTeste, ServicoPausadoRecusa) {
  fw::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = 1");
  fw::ExecutarSQLDireto("UPDATE ESOCIALCFGSERVICO SET ATIVO = '0'");
  bookkeeping::eSocialRuv(Contexto()).Recarregar();
  auto g = Gate(0, U::tUtilSaneamentoPreDados, kExecucaoDPLocal);
  EXPECT_FALSE(g.PodeExecutar());
  EXPECT_EQ(g.Mensagem(), kMsgServicoParado);
}

TEST_P(ControleMonitorTeste, DuasExecucoesEmMenosDeCincoSegundos) {
  LigarMonitor();
  RodarMonitor();
  RodarMonitor();
  EXPECT_EQ(Monitor(), std::string("4,") + kMsgExecucaoIntermitente + ";");
}

// The row's age on the server's clock decides: intermittent within 5 seconds
// for execution type 0; a live run holds every type back until TEMPOESPERA + 5.
TEST_P(ControleMonitorTeste, IdadeDaLinha) {
  LigarMonitor();
  fw::ExecutarSQLDireto("UPDATE UTILITARIOTRANSMISSAOEVENTO SET TEMPOESPERA = 10 WHERE CODIGOUTILITARIO = 2");
  struct Caso {
    int status, segundos, tipo;
    const char* mensagem;  // nullptr: allowed
  };
  const Caso casos[] = {
      {2, 3, kExecucaoDPLocal, kMsgExecucaoIntermitente},
      {2, 6, kExecucaoDPLocal, nullptr},
      {1, 14 * 60, kExecucaoServicoLocal, kMsgExecucaoEmAndamento},
      {1, 15 * 60, kExecucaoServicoLocal, nullptr},
      {1, 14 * 60, kExecucaoDPLocal, kMsgExecucaoEmAndamento},
  };
  for (const Caso& c : casos) {
    fw::ExecutarSQLDireto("DELETE FROM LOGMONITORTRANSMISSAOEVENTO");
    Linha(0, 2, c.status, c.segundos);
    auto g = Gate(0, U::tUtilSaneamentoPreDados, c.tipo);
    EXPECT_EQ(g.PodeExecutar(), c.mensagem == nullptr) << c.segundos;
    if (c.mensagem) EXPECT_EQ(g.Mensagem(), c.mensagem) << c.segundos;
  }
}

// A second claim of the row a first one started is refused, and its refusal
// leaves the first run's row as it is.
TEST_P(ControleMonitorTeste, SegundaReivindicacaoERecusada) {
  LigarMonitor();
  Linha(0, 2, 2, 60);
  auto a = Gate(0, U::tUtilSaneamentoPreDados, kExecucaoServicoLocal);
  ASSERT_TRUE(a.PodeExecutar());
  auto outra = Contexto().Conexao().NovaConexao();
  TnControleMonitorTransmissaoEvento b(*outra);
  b.SetUtilitario(U::tUtilSaneamentoPreDados);
  b.SetTipoExecucao(kExecucaoServicoLocal);
  EXPECT_FALSE(b.PodeExecutar());
  EXPECT_EQ(b.Mensagem(), kMsgExecucaoEmAndamento);
  b.ConcluirUtilitarioComAdvertencia();
  EXPECT_EQ(Linhas("SELECT STATUS FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOUTILITARIO = 2"), "1;");
}

// Two processes asking the same row at the same moment, each on a
// connection and context of its own: exactly one starts, the other is
// refused (never an error), for a free row and a finished one, and also for
// two different rows, which meet only on the heartbeat of the monitor's row.
TEST_P(ControleMonitorTeste, DuasConexoesAoMesmoTempo) {
  LigarMonitor();
  struct Caso {
    const char* nome;
    int status;         // the row before; -1: none
    int segundoUtilitario;
    int iniciados;
  };
  const Caso casos[] = {
      {"linha livre", -1, 2, 1},
      {"linha concluida", 2, 2, 1},
      {"linhas diferentes", -1, 3, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    fw::ExecutarSQLDireto("DELETE FROM LOGMONITORTRANSMISSAOEVENTO");
    if (c.status >= 0) Linha(0, 2, c.status, 60);
    std::atomic<int> prontos{0}, iniciados{0}, erros{0};
    auto pedir = [&](int utilitario) {
      try {
        fw::TnContextoHost contexto(Contexto().Conexao().NovaConexao());
        fw::TnEscopoContexto escopo(contexto);
        TnControleMonitorTransmissaoEvento g(contexto.Conexao());
        g.SetUtilitario(UtilitarioDeCodigo(utilitario));
        g.SetTipoExecucao(kExecucaoServicoLocal);
        bookkeeping::eSocialRuv(contexto).Recarregar();
        ++prontos;
        while (prontos.load() < 2) std::this_thread::yield();
        if (g.PodeExecutar()) ++iniciados;
      } catch (const std::exception& e) {
        ++erros;
        ADD_FAILURE() << e.what();
      }
    };
    std::thread a(pedir, 2), b(pedir, c.segundoUtilitario);
    a.join();
    b.join();
    EXPECT_EQ(erros.load(), 0);
    EXPECT_EQ(iniciados.load(), c.iniciados);
  }
}

TEST_P(ControleMonitorTeste, MensagemCortadaEm250) {
  LigarMonitor();
  auto g = Gate(0, U::tUtilSaneamentoPreDados, kExecucaoDPLocal);
  ASSERT_TRUE(g.PodeExecutar());
  g.SetMensagem(std::string(300, 'x'));
  g.FinalizarUtilitario();
  EXPECT_EQ(Linhas("SELECT STATUS, MENSAGEM FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOUTILITARIO = 2"),
            "3," + std::string(250, 'x') + ";");
}

TEST(ControleMonitorTempoEspera, SoOPasso2EntreUmEDez) {
  EXPECT_EQ(TnControleMonitorTransmissaoEvento::NovoTempoEspera(U::tUtilSaneamentoPreDados, 3, 10), 6);
  EXPECT_EQ(TnControleMonitorTransmissaoEvento::NovoTempoEspera(U::tUtilSaneamentoPreDados, 7, 10), 0);
  EXPECT_EQ(TnControleMonitorTransmissaoEvento::NovoTempoEspera(U::tUtilSaneamentoPreDados, 0, 10), 0);
  EXPECT_EQ(TnControleMonitorTransmissaoEvento::NovoTempoEspera(U::tUtilEnvioLotes, 3, 10), 0);
}

TEST(FabricaUtilitario, Codigo9NaoExiste) {
  try {
    TnFabricaUtilitarioTransmissaoEventos::PegarUtilitario(U::tUtilAjustesAutomaticos);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), std::string(kMsgUtilitarioNaoIdentificado) + "Serviço Ajustes Automáticos");
  }
}

TEST(OrdemMonitor, AutomaticaEManual) {
  std::string a, m;
  for (U u : TnDPMonitorTransmissaoEventos::OrdemAutomatica()) a += std::to_string(CodigoUtilitario(u));
  for (U u : TnDPMonitorTransmissaoEventos::OrdemManual()) m += std::to_string(CodigoUtilitario(u));
  EXPECT_EQ(a, "2345678");
  EXPECT_EQ(m, "783456");
}

TAVIREL_NOS_DOIS_MOTORES(ControleMonitorTeste);

}  // namespace
}  // namespace nControleMonitorTransmissaoEvento_U_test
}  // namespace ostrel
