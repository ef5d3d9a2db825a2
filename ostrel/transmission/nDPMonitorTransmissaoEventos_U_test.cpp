// The monitor's run end to end with stand-in step data modules and step
// objects for the codes 2 to 8; the step base with a step object that
// raises and with a company whose certificate check fails; the one-company
// run while another process holds the company.
#include "nDPMonitorTransmissaoEventos_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "nRuvDPProcessarEmpresaESocial_U.h"
#include "nUtileSocialCfgServico_U.h"
#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/bookkeeping/testsupport/nEscritoresTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nProcessoCritico_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nCertificadoArquivoTeste_U.h"
#include "platform/framework/testsupport/nClasseSubstituta_U.h"
#include "platform/framework/testsupport/nServidorHTTPSTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nDPMonitorTransmissaoEventos_U_test {
namespace {

namespace fs = std::filesystem;
using U = TnUtilitariosTransmissaoEventos;

constexpr int kEmpresa = 1;
constexpr const char* kSenhaCertificado = "senha-do-teste";

// What the stand-in step objects did, "code:company:bookkeeping" each, and
// the text a code's object raises with.
std::mutex gTravaPassos;
std::vector<std::string> gPassosFeitos;
std::map<int, std::string> gFalhas;
// Off: the stand-in step data modules are the base alone (no selection).
bool gSelecionarEmpresas = true;

class TnPassoObjetoTeste : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  explicit TnPassoObjetoTeste(int codigo) : codigo_(codigo) {}
  void Processar() override {
    TnUtilitarioPadraoTransmissaoEventos::Processar();
    std::lock_guard trava(gTravaPassos);
    gPassosFeitos.push_back(std::to_string(codigo_) + ":" + std::to_string(CodigoEmpresa()) + ":" +
                            std::to_string(Escrituracao()));
    if (auto it = gFalhas.find(codigo_); it != gFalhas.end()) throw std::runtime_error(it->second);
  }

 private:
  int codigo_;
};

// A step data module as the real ones behave: asked for every company, the
// steps other than 2 run for the company the selection would give (1,
// eSocial, in its configuration's environment).
template <int N>
class TnPassoDPTeste : public TnDPUtilitarioPadraoMonitorTransmissaoEventos {
 public:
  TnUtilitariosTransmissaoEventos PegarCodigoUtilitario() const override { return UtilitarioDeCodigo(N); }
  void Executar() override {
    TnDPUtilitarioPadraoMonitorTransmissaoEventos::Executar();
    if (!gSelecionarEmpresas || N == 2 || ParametroInteiro("pCodigoEmpresa") != 0) return;
    SetControlValues("pCodigoEmpresa", std::to_string(kEmpresa));
    SetControlValues("pEscrituracao", "1");
    SetControlValues("pTipoAmbiente", "2");
    TnDPUtilitarioPadraoMonitorTransmissaoEventos::Executar();
    SetControlValues("pCodigoEmpresa", "0");
    SetControlValues("pEscrituracao", "0");
    SetControlValues("pTipoAmbiente", "0");
  }
};

std::string PastaTeste() {
  static const std::string pasta =
      (fs::path(::testing::TempDir()) / ("monitor_" + std::to_string(::getpid()))).string();
  fs::create_directories(pasta);
  return pasta;
}

class MonitorPontaAPontaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    substitutos_ = std::make_unique<TnSubstitutos>();
    ::setenv("TAVIREL_CHAVE_LOCAL", (PastaTeste() + "/chave_" + std::to_string(TipoCon())).c_str(), 1);
    for (int codigo = 2; codigo <= 8; ++codigo)
      anteriores_[codigo] = TnFabricaUtilitarioTransmissaoEventos::Registrar(
          UtilitarioDeCodigo(codigo), [codigo] { return std::make_unique<TnPassoObjetoTeste>(codigo); });
    gPassosFeitos.clear();
    gFalhas.clear();
    gSelecionarEmpresas = true;
    fw::ExecutarSQLDireto("DELETE FROM LOGMONITORTRANSMISSAOEVENTO");
    fw::ExecutarSQLDireto("DELETE FROM LOGMONITORTRANSMISSAOEVEDET");
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", kEmpresa},
                          {"DATAINICIAL", fw::TnData::DeAnoMesDia(2020, 1, 1)},
                          {"TIPOAMBIENTE", 2},
                          {"FASEAMENTO", 3},
                          {"BLOQUEIOESOCIAL", 1},
                          {"GEROUINICIAIS", "1"},
                          {"VERSAOLEIAUTEESOCIAL", "S_01_03_00"}});
    fw::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = 1");
    fw::ExecutarSQLDireto("UPDATE ESOCIALCFGSERVICO SET ATIVO = '1', GRAVARLOGDETALHE = '1'");
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
    DefinirOuvinteLogMonitor([this](const std::string& linha) { linhas_ += linha + "\n"; });
  }
  void TearDown() override {
    DefinirOuvinteLogMonitor({});
    for (auto& [codigo, criador] : anteriores_) TnFabricaUtilitarioTransmissaoEventos::Registrar(UtilitarioDeCodigo(codigo), criador);
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    substitutos_.reset();
    fw::teste::TnTesteModulo::TearDown();
  }
  // A certificate of a person (e-CPF) recorded for the company: it signs for any CNPJ.
  void GravarCertificado() {
    const std::string caminho = PastaTeste() + "/empresa_" + std::to_string(TipoCon()) + ".pfx";
    fw::teste::GravarArquivoCertificadoTeste(caminho,
                                             bookkeeping::CriarPKCS12AutoAssinado("FULANO DE TAL", kSenhaCertificado));
    bookkeeping::TnControleCertificadoDigital::Registrar(Contexto().Conexao(), kEmpresa, caminho, kSenhaCertificado);
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  void RodarMonitor() {
    fw::NoModuloTemporario<TnDPMonitorTransmissaoEventos>("TnDPMonitorTransmissaoEventos",
                                                           [](TnDPMonitorTransmissaoEventos& m) { m.Executar(); });
  }
  // One run of a step data module for the company.
  void RodarPasso(const char* classe, int empresa) {
    auto& dm = fw::CriarDMDe<TnDPUtilitarioPadraoMonitorTransmissaoEventos>(classe);
    dm.SetControlValues("pCodigoEmpresa", std::to_string(empresa));
    dm.SetControlValues("pEscrituracao", "1");
    dm.SetControlValues("pTipoAmbiente", "2");
    dm.SetControlValues("pTipoExecucao", "0");
    dm.Executar();
    fw::DestruirDM(&dm);
  }
  std::string Linhas3a8() {
    return Linhas("SELECT CODIGOEMPRESA, ESCRITURACAO, CODIGOUTILITARIO, STATUS, MENSAGEM FROM "
                  "LOGMONITORTRANSMISSAOEVENTO ORDER BY CODIGOUTILITARIO, CODIGOEMPRESA");
  }

  std::map<int, TnCriadorUtilitario> anteriores_;
  std::string linhas_;
  // Made once the library's units have started, so that the real step data
  // modules step aside for the test's.
  struct TnSubstitutos {
    fw::teste::TnClasseSubstituta<TnPassoDPTeste<2>> p2{"TnDPPreDadosSaneamento", fw::teste::TnSubstituicao::Sempre};
    fw::teste::TnClasseSubstituta<TnPassoDPTeste<3>> p3{"TnDPPreDadosGeracaoTransacao", fw::teste::TnSubstituicao::Sempre};
    fw::teste::TnClasseSubstituta<TnPassoDPTeste<4>> p4{"TnDPGeracaoTransacaoAutomatica", fw::teste::TnSubstituicao::Sempre};
    fw::teste::TnClasseSubstituta<TnPassoDPTeste<5>> p5{"TnDPAgendarTransacoesSobDemanda", fw::teste::TnSubstituicao::Sempre};
    fw::teste::TnClasseSubstituta<TnPassoDPTeste<6>> p6{"TnDPGeracaoXMLEvento", fw::teste::TnSubstituicao::Sempre};
    fw::teste::TnClasseSubstituta<TnPassoDPTeste<7>> p7{"TnDPEnvioLoteEvento", fw::teste::TnSubstituicao::Sempre};
    fw::teste::TnClasseSubstituta<TnPassoDPTeste<8>> p8{"TnDPConsultarLoteEvento", fw::teste::TnSubstituicao::Sempre};
  };
  std::unique_ptr<TnSubstitutos> substitutos_;
};

// The automatic run: the monitor's row and one row per step (2 for every
// company, 3 to 8 for the company), each step's lines in queue order.
TEST_P(MonitorPontaAPontaTeste, SeteEtapasComSuasLinhas) {
  GravarCertificado();
  RodarMonitor();
  EXPECT_EQ(Linhas3a8(),
            "0,0,1,2,;0,0,2,2,;1,1,3,2,;1,1,4,2,;1,1,5,2,;1,1,6,2,;1,1,7,2,;1,1,8,2,;");
  EXPECT_EQ(gPassosFeitos, (std::vector<std::string>{"2:0:0", "3:1:1", "4:1:1", "5:1:1", "6:1:1", "7:1:1", "8:1:1"}));
  std::string esperado = "Ini | TnDPMonitorTransmissaoEventos\n";
  for (int codigo = 2; codigo <= 8; ++codigo) {
    const std::string texto = TextoUtilitario(UtilitarioDeCodigo(codigo));
    esperado += "Ini | " + texto + "\n";
    esperado += "Fim | " + texto + " | Sucesso\n";
  }
  esperado += "Fim | TnDPMonitorTransmissaoEventos | Sucesso\n";
  EXPECT_EQ(linhas_, esperado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM LOGMONITORTRANSMISSAOEVEDET"), "16;");
}

// The automatic run with the real XML step: the company's scheduled event
// gets its signed XML and stays scheduled; the other steps ran as before.
TEST_P(MonitorPontaAPontaTeste, ComOPassoRealDoXML) {
  TnFabricaUtilitarioTransmissaoEventos::Registrar(U::tUtilGeracaoXMLs, anteriores_[6]);
  bookkeeping::teste::TnEscritoresSubstitutos escritores({"S-2200"});
  GravarCertificado();
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALXML");
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
  bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, 900001, "S-2200", 0);
  RodarMonitor();
  EXPECT_EQ(gPassosFeitos, (std::vector<std::string>{"2:0:0", "3:1:1", "4:1:1", "5:1:1", "7:1:1", "8:1:1"}));
  EXPECT_EQ(Linhas("SELECT STATUS, MENSAGEM FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOUTILITARIO = 6"), "2,;");
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 900001"), "0;");
  const std::string xml = bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, 900001);
  EXPECT_TRUE(bookkeeping::XmlComAssinatura(xml));
  EXPECT_NO_THROW(bookkeeping::ValidarXMLEvento(Contexto(), xml));
}

// The automatic run with the real steps 6 to 8 and the eSocial services
// played by the loopback server: a scheduled S-1000 gets its XML, goes in a
// batch, is sent (201, the protocol kept) and queried (201: batch and event
// processed, the receipt in the event's row, its return stored); a second
// run asks the services nothing and changes nothing.
TEST_P(MonitorPontaAPontaTeste, DoXMLAoRetornoNoServidorDeTeste) {
  for (int codigo : {6, 7, 8}) TnFabricaUtilitarioTransmissaoEventos::Registrar(UtilitarioDeCodigo(codigo), anteriores_[codigo]);
  bookkeeping::teste::TnEscritoresSubstitutos escritores({"S-1000"});
  GravarCertificado();
  fw::ExecutarSQLDireto("UPDATE ESOCIALCFG SET TIPOINSC = 1, INSCRFEDERAL = '12345678000199' WHERE CODIGOEMPRESA = 1");
  bookkeeping::eSocialRuv(Contexto()).Recarregar();
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAORETORNO");
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALXML");
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
  bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, 900001, "S-1000", 0);

  const std::string pasta = PastaTeste() + "/servidor_" + std::to_string(TipoCon());
  const std::string pemEmpresa = pasta + "_empresa.pem";
  std::ofstream(pemEmpresa) << bookkeeping::TnControleCertificadoDigital::Carregar(Contexto().Conexao(), kEmpresa).CertificadoPEM();
  fw::teste::TnServidorHTTPSTeste servidor(pasta, pemEmpresa);
  std::ofstream(pasta + "_ca.pem") << servidor.CertificadoPEM();
  ::setenv(bookkeeping::kConfigAutoridadesServicos, (pasta + "_ca.pem").c_str(), 1);
  ::setenv("TAVIREL_SERVICO_ESOCIAL_ENVIO_2", servidor.Endereco("/envio").c_str(), 1);
  ::setenv("TAVIREL_SERVICO_ESOCIAL_CONSULTA_2", servidor.Endereco("/consulta").c_str(), 1);
  const std::string protocolo = "1.2.202405.0000000000000000007";
  const std::string recibo = "1.1.0000000000000000077";
  std::string id;  // the sent event's, read from the batch the service receives
  servidor.Responder([&](const fw::teste::TnPedidoRecebidoTeste& p) -> fw::teste::TnRespostaTeste {
    namespace bt = bookkeeping::teste;
    if (p.caminho == "/envio") {
      const std::size_t i = p.corpo.find("evtInfoEmpregador Id=\"");
      if (i != std::string::npos) id = p.corpo.substr(i + 22, 36);
      return {200, bt::RespostaSOAPTeste("EnviarLoteEventos", bt::RetornoEnvioTeste(201, protocolo))};
    }
    return {200, bt::RespostaSOAPTeste("ConsultarLoteEventos",
                                       bt::RetornoProcessamentoTeste(201, {{id, bt::RetornoEventoTeste(201, recibo)}}))};
  });
  RodarMonitor();
  ::unsetenv("TAVIREL_SERVICO_ESOCIAL_ENVIO_2");
  ::unsetenv("TAVIREL_SERVICO_ESOCIAL_CONSULTA_2");
  ::unsetenv(bookkeeping::kConfigAutoridadesServicos);

  EXPECT_EQ(Linhas("SELECT STATUS, MENSAGEM FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOUTILITARIO IN (6, 7, 8) "
                   "ORDER BY CODIGOUTILITARIO"),
            "2,;2,;2,;");
  ASSERT_EQ(servidor.Pedidos().size(), 2u);
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(Linhas("SELECT STATUS, PROTOCOLO FROM ESOCIALTRANSACAO WHERE OPERACAO = 6"), "8," + protocolo + ";");
  EXPECT_EQ(Linhas("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 900001"), "8," + recibo + ";");
  EXPECT_NE(bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, 900001, bookkeeping::TnColunaXML::Retorno).find(recibo),
            std::string::npos);
  const std::string antes = Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS, PROTOCOLO, RECIBO, NUMTENTAENVIOCONSULTALOTE "
                                   "FROM ESOCIALTRANSACAO ORDER BY CODIGOESOCIALTRANSACAO");

  fw::ExecutarSQLDireto("DELETE FROM LOGMONITORTRANSMISSAOEVENTO");
  RodarMonitor();
  EXPECT_EQ(servidor.Pedidos().size(), 2u);
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, STATUS, PROTOCOLO, RECIBO, NUMTENTAENVIOCONSULTALOTE FROM "
                   "ESOCIALTRANSACAO ORDER BY CODIGOESOCIALTRANSACAO"),
            antes);
}

// The step base: an error of the step object is its row's message and goes
// no further; step 3 for every company does nothing, step 2 runs once; a
// failed certificate check blocks every configuration row of the company
// and the next step is refused as blocked.
TEST_P(MonitorPontaAPontaTeste, BaseDoPasso) {
  struct Caso {
    const char* nome;
    const char* classe;
    int empresa;
    std::function<void()> preparar;
    const char* feitos;  // the step objects that ran
    const char* linha;   // the row of the step after it
  };
  const Caso casos[] = {
      {"erro do objeto", "TnDPPreDadosGeracaoTransacao", kEmpresa, [] { gFalhas[3] = "X"; }, "3:1:1;",
       "1,1,3,3,Erro: X.;"},
      {"passo 3 de todas", "TnDPPreDadosGeracaoTransacao", 0, [] {}, "", ""},
      {"passo 2 de todas", "TnDPPreDadosSaneamento", 0, [] {}, "2:0:1;", "0,1,2,2,;"},
      {"certificado ausente", "TnDPGeracaoXMLEvento", kEmpresa, [] {}, "", "1,1,6,3,"},
      {"empresa bloqueada", "TnDPEnvioLoteEvento", kEmpresa, [] {}, "",
       "1,1,7,4,Empresa bloqueada: Certificado Digital Inválido;"},
  };
  gSelecionarEmpresas = false;
  Semear("ESOCIALCFG", {{"CODIGOEMPRESA", kEmpresa},
                        {"DATAINICIAL", fw::TnData::DeAnoMesDia(2023, 1, 1)},
                        {"TIPOAMBIENTE", 2},
                        {"FASEAMENTO", 3},
                        {"BLOQUEIOESOCIAL", 1},
                        {"GEROUINICIAIS", "1"},
                        {"VERSAOLEIAUTEESOCIAL", "S_01_03_00"}});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    gPassosFeitos.clear();
    c.preparar();
    EXPECT_NO_THROW(RodarPasso(c.classe, c.empresa));
    std::string feitos;
    for (const std::string& f : gPassosFeitos) feitos += f + ";";
    EXPECT_EQ(feitos, c.feitos);
    const TnUtilitariosTransmissaoEventos u = UtilitarioDeCodigo(c.classe == std::string("TnDPPreDadosSaneamento") ? 2
                                                                  : c.classe == std::string("TnDPGeracaoXMLEvento") ? 6
                                                                  : c.classe == std::string("TnDPEnvioLoteEvento") ? 7
                                                                                                                   : 3);
    const std::string linha =
        Linhas("SELECT CODIGOEMPRESA, ESCRITURACAO, CODIGOUTILITARIO, STATUS, MENSAGEM FROM "
               "LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOEMPRESA = " + std::to_string(c.empresa) +
               " AND CODIGOUTILITARIO = " + std::to_string(CodigoUtilitario(u)));
    EXPECT_EQ(linha.substr(0, std::string(c.linha).size()), c.linha);
    fw::ExecutarSQLDireto("DELETE FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOUTILITARIO = :U",
                          {{"E", c.empresa}, {"U", CodigoUtilitario(u)}});
  }
  EXPECT_NE(linhas_.find("Fim | Serviço Geração Eventos Pré-dados | Erro | Erro: X."), std::string::npos) << linhas_;
  EXPECT_EQ(Linhas("SELECT DISTINCT BLOQUEIOESOCIAL FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1"), "4;");
}

// Without the monitor, a one-company run meets critical process 3 running:
// the message once, kinds 4 and 5 not asked, the run not made.
TEST_P(MonitorPontaAPontaTeste, ProcessarEmpresaComProcessoCritico3) {
  fw::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = 0");
  bookkeeping::eSocialRuv(Contexto()).Recarregar();
  auto& roteiro = Responder({"Ok"});
  {
    fw::TnMarcaProcessoCritico outro(3, kEmpresa);
    auto& p = fw::CriarDMDe<TnRuvDPProcessarEmpresaESocial>("TnRuvDPProcessarEmpresaESocial");
    p.SetControlValues("pCodigoEmpresa", std::to_string(kEmpresa));
    p.SetControlValues("pEscrituracao", "1");
    p.Executar();
    EXPECT_EQ(p.GetControlValues("pExecucaoComSucesso"), "0");
    fw::DestruirDM(&p);
  }
  ASSERT_EQ(roteiro.Perguntas().size() + roteiro.Mensagens().size(), 1u);
  EXPECT_TRUE(gPassosFeitos.empty());
}

TAVIREL_NOS_DOIS_MOTORES(MonitorPontaAPontaTeste);

}  // namespace
}  // namespace nDPMonitorTransmissaoEventos_U_test
}  // namespace ostrel
