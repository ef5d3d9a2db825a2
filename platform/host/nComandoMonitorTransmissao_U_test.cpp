// `tavirel esocial monitor`, which the transmission unit registers, and the
// monitor thread of `tavirel serve --monitor`, on the demo database.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <unistd.h>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "nComandosWeb_U.h"
#include "nServeDemoHostTeste_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/framework/modules/nServicosFundo_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"

namespace host {
namespace nComandoMonitorTransmissao_U_test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kSkipNaoConfigurado =
    "Fim | TnDPMonitorTransmissaoEventos | Skip | Serviço não configurado... "
    "(OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO)";
constexpr const char* kLinhaDoMonitor =
    "SELECT STATUS, MENSAGEM FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOEMPRESA = 0 AND ESCRITURACAO = 0 AND "
    "CODIGOUTILITARIO = 1";

class ComandoMonitorTest : public teste::TnHostRescisaoDemo {
 protected:
  std::string Monitor(std::vector<std::string> opcoes) {
    saida_.str("");
    erros_.str("");
    std::vector<std::string> argumentos = {"esocial", "monitor"};
    argumentos.insert(argumentos.end(), opcoes.begin(), opcoes.end());
    EXPECT_EQ(Tavirel(argumentos), kSaidaSucesso) << erros_.str();
    return saida_.str();
  }
  // The monitor's row as if written an hour ago: no run is intermittent.
  void EnvelhecerLinhas() { Sql("UPDATE LOGMONITORTRANSMISSAOEVENTO SET DATAHORA = DATEADD(-1 HOUR TO DATAHORA)"); }
};

TEST_F(ComandoMonitorTest, DemoComAOpcaoDesligadaRecusaELigadoRecusaIntermitente) {
  // The demo holds the refusal of one automatic run.
  EXPECT_EQ(Linha(kLinhaDoMonitor), "4;Serviço não configurado... (OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO);");
  EXPECT_EQ(Linha("SELECT DISTINCT GEROUINICIAIS FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1"), "1;");
  const std::string recusada = Monitor({"--once"});
  EXPECT_THAT(recusada, HasSubstr("Ini | TnDPMonitorTransmissaoEventos\n"));
  EXPECT_THAT(recusada, HasSubstr(std::string(kSkipNaoConfigurado) + "\n"));
  EXPECT_EQ(Linha(kLinhaDoMonitor), "4;Serviço não configurado... (OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO);");

  EXPECT_THAT(Monitor({"--enable"}), HasSubstr("Monitor de transmissão ligado"));
  EXPECT_EQ(Linha("SELECT USARMONITORTRANSMISSAOEVENTO FROM OPCAOSISTEMA"), "1;");
  EXPECT_EQ(Linha("SELECT ATIVO FROM ESOCIALCFGSERVICO"), "1;");
  EnvelhecerLinhas();
  const std::string primeira = Monitor({"--once"});
  EXPECT_THAT(primeira, HasSubstr("Fim | TnDPMonitorTransmissaoEventos | Sucesso"));
  EXPECT_THAT(Monitor({}), HasSubstr("Fim | TnDPMonitorTransmissaoEventos | Skip | Execução Intermitente ... "
                                     "(Aguardar 5 segundos entre as execuções)"));
  EXPECT_EQ(Linha(kLinhaDoMonitor), "4;Execução Intermitente ... (Aguardar 5 segundos entre as execuções);");

  EXPECT_THAT(Monitor({"--disable"}), HasSubstr("Monitor de transmissão desligado"));
  EXPECT_EQ(Linha("SELECT USARMONITORTRANSMISSAOEVENTO FROM OPCAOSISTEMA"), "0;");
  EXPECT_EQ(Linha("SELECT ATIVO FROM ESOCIALCFGSERVICO"), "0;");
}

// The Ids of the events a batch envelope carries.
std::vector<std::string> IdsDoLoteMonitor(const std::string& corpo) {
  std::vector<std::string> ids;
  for (std::size_t i = corpo.find("<evento Id=\""); i != std::string::npos; i = corpo.find("<evento Id=\"", i + 1))
    ids.push_back(corpo.substr(i + 12, corpo.find('"', i + 12) - i - 12));
  return ids;
}

// With the monitor on and the eSocial addresses at the loopback server, one
// run takes a scheduled S-1000 through its XML, a batch, the send (201, the
// protocol kept) and the query (201: batch and event processed, the receipt
// in the event's row); a second run asks nothing and changes nothing.
TEST_F(ComandoMonitorTest, DoXMLAoRetornoNoServidorDeTeste) {
  const std::string pasta = ::testing::TempDir() + "/monitor_host_" + std::to_string(::getpid());
  std::filesystem::create_directories(pasta);
  {
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    std::ofstream(pasta + "/empresa.pem")
        << bookkeeping::TnControleCertificadoDigital::Carregar(*conexao, 1).CertificadoPEM();
  }
  fw::teste::TnServidorHTTPSTeste servidor(pasta + "/servidor", pasta + "/empresa.pem");
  std::ofstream(pasta + "/ca.pem") << servidor.CertificadoPEM();
  std::mutex trava;
  std::map<std::string, std::vector<std::string>> lotes;  // protocol -> the batch's Ids
  servidor.Responder([&](const fw::teste::TnPedidoRecebidoTeste& p) -> fw::teste::TnRespostaTeste {
    namespace bt = bookkeeping::teste;
    std::lock_guard guarda(trava);
    if (p.caminho == "/envio") {
      const std::string protocolo = "1.2.202405.00000000000000000" + std::to_string(10 + lotes.size());
      lotes[protocolo] = IdsDoLoteMonitor(p.corpo);
      return {200, bt::RespostaSOAPTeste("EnviarLoteEventos", bt::RetornoEnvioTeste(201, protocolo))};
    }
    std::vector<bt::TnEventoRetornoTeste> eventos;
    for (const auto& [protocolo, ids] : lotes)
      if (p.corpo.find(protocolo) != std::string::npos)
        for (const std::string& id : ids) eventos.push_back({id, bt::RetornoEventoTeste(201, "1.1.0000000000000000" + id.substr(id.size() - 3))});
    return {200, bt::RespostaSOAPTeste("ConsultarLoteEventos", bt::RetornoProcessamentoTeste(201, eventos))};
  });
  ::setenv(bookkeeping::kConfigAutoridadesServicos, (pasta + "/ca.pem").c_str(), 1);
  ::setenv("TAVIREL_SERVICO_ESOCIAL_ENVIO_2", servidor.Endereco("/envio").c_str(), 1);
  ::setenv("TAVIREL_SERVICO_ESOCIAL_CONSULTA_2", servidor.Endereco("/consulta").c_str(), 1);

  // Nothing else waits: only the S-1000 goes.
  Sql("UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOEMPRESA = 1 AND STATUS IN (0, 4, 7, 12, 17)");
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) VALUES (1, 990001, 1, "
      "CURRENT_DATE, CURRENT_TIMESTAMP, 1, 2, 'S-1000', 1, 0, 2, 1)");
  Monitor({"--enable"});
  EnvelhecerLinhas();
  const std::string saida = Monitor({"--once"});
  EXPECT_THAT(saida, HasSubstr("Fim | Serviço Envio Lotes | Sucesso"));
  EXPECT_THAT(saida, HasSubstr("Fim | Serviço Consulta Lotes | Sucesso"));
  EXPECT_EQ(servidor.Pedidos().size(), 2u) << saida;
  EXPECT_EQ(Linha("SELECT L.STATUS, L.EVENTOLOTE, L.PROTOCOLO FROM ESOCIALTRANSACAO L JOIN ESOCIALTRANSACAO E ON "
                  "E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESOCIALTRANSACAOLOTE = L.CODIGOESOCIALTRANSACAO "
                  "WHERE E.CODIGOESOCIALTRANSACAO = 990001"),
            "8;S-1000;1.2.202405.0000000000000000010;");
  // The event processed with the receipt its return gave.
  EXPECT_THAT(Linha("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 990001"),
              ::testing::StartsWith("8;1.1.0000000000000000"));
  const std::string antes = Linha("SELECT CODIGOESOCIALTRANSACAO, STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE "
                                  "CODIGOEMPRESA = 1 ORDER BY CODIGOESOCIALTRANSACAO");
  EnvelhecerLinhas();
  Monitor({"--once"});
  EXPECT_EQ(servidor.Pedidos().size(), 2u);
  EXPECT_EQ(Linha("SELECT CODIGOESOCIALTRANSACAO, STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 "
                  "ORDER BY CODIGOESOCIALTRANSACAO"),
            antes);
  for (const char* v : {"TAVIREL_SERVICO_ESOCIAL_ENVIO_2", "TAVIREL_SERVICO_ESOCIAL_CONSULTA_2",
                        bookkeeping::kConfigAutoridadesServicos})
    ::unsetenv(v);
}

// A manual run keys its lines and its row by the company.
TEST_F(ComandoMonitorTest, ExecucaoManualDaEmpresa) {
  const std::string saida = Monitor({"--escrituracao", "1", "--company", "1"});
  EXPECT_THAT(saida, HasSubstr(kSkipNaoConfigurado));
  EXPECT_EQ(Linha("SELECT STATUS FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOUTILITARIO = 1"),
            "4;");
}

TEST_F(ComandoMonitorTest, ArgumentosRecusados) {
  struct Caso {
    std::vector<std::string> opcoes;
    const char* erro;
  };
  const Caso casos[] = {
      {{"--enable", "--disable"}, "Informe --enable ou --disable"},
      {{"--once", "--interval", "5"}, "Informe --once ou --interval"},
      {{"--interval", "0"}, "--interval: informe os minutos"},
      {{"--escrituracao", "1"}, "Informe a empresa com --company"},
  };
  for (const Caso& c : casos) {
    erros_.str("");
    std::vector<std::string> argumentos = {"esocial", "monitor"};
    argumentos.insert(argumentos.end(), c.opcoes.begin(), c.opcoes.end());
    EXPECT_NE(Tavirel(argumentos), kSaidaSucesso) << c.erro;
    EXPECT_THAT(erros_.str(), HasSubstr(c.erro));
  }
}

class ServeMonitorTest : public teste::TnServeDemo {};

TEST_F(ServeMonitorTest, MinutosDaOpcaoOuDoAmbiente) {
  fw::TnArgumentos nada;
  ::unsetenv("TAVIREL_MONITOR_MINUTOS");
  EXPECT_EQ(MinutosMonitorDoServe(nada), 0);
  ::setenv("TAVIREL_MONITOR_MINUTOS", "7", 1);
  EXPECT_EQ(MinutosMonitorDoServe(nada), 7);
  fw::TnArgumentos opcao;
  opcao.AdicionarOpcao("--monitor", "3");
  EXPECT_EQ(MinutosMonitorDoServe(opcao), 3);
  ::unsetenv("TAVIREL_MONITOR_MINUTOS");
  fw::TnArgumentos ruim;
  ruim.AdicionarOpcao("--monitor", "0");
  EXPECT_THROW(MinutosMonitorDoServe(ruim), fw::EArgumentoInvalido);
  std::ostringstream erros;
  EXPECT_EQ(IniciarMonitorDoServe(0, banco_, erros), nullptr);
}

// The server's thread runs the monitor at once on a connection of its own and
// is stopped and joined while it waits for the next run.
TEST_F(ServeMonitorTest, ThreadDoServidorRodaEPara) {
  Sql("DELETE FROM LOGMONITORTRANSMISSAOEVENTO");
  std::ostringstream erros;
  auto monitor = IniciarMonitorDoServe(60, banco_, erros);
  ASSERT_NE(monitor, nullptr);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (monitor->Execucoes() == 0 && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  monitor->Parar();
  EXPECT_EQ(monitor->Execucoes(), 1);
  EXPECT_EQ(erros.str(), "");
  EXPECT_EQ(Linha(kLinhaDoMonitor), "4;Serviço não configurado... (OPCAOSISTEMA.USARMONITORTRANSMISSAOEVENTO);");
}

}  // namespace
}  // namespace nComandoMonitorTransmissao_U_test
}  // namespace host
