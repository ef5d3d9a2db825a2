// The three FAP processes run as a person runs them, on both engines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "corvane/webservices/fap/nRuvDPExecutaIntegracaoFAP_U.h"
#include "corvane/webservices/fap/nRuvDPInserirAnoFAP_U.h"
#include "corvane/webservices/fap/nRuvDPIntegracaoFAP_U.h"
#include "corvane/webservices/fap/nRuvFAPTeste_U.h"
#include "corvane/webservices/fap/nRuvRequisicoesFAP_U.h"
#include "platform/bookkeeping/nApiCertificado_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPFAP_U_test {

using namespace fw;
using namespace report;
using fw::teste::Data;
namespace {

std::string AnosComHoje() {
  return R"({"sucesso":true,"dados":[{"ano":)" + std::to_string(AnoFAP(TnData::Hoje())) + R"(}],"mensagens":[]})";
}

// The portal screen of the other library, played here: it takes the four
// parameters and tells what it was shown with.
class TstTelaConsultaFAPWeb : public TnDMPowerParam {
 public:
  void CriarParametros() override {
    TnDMPowerParam::CriarParametros();
    for (const char* p : {"pCodigoEmpresa", "pAnoBase", "pCnpjRaiz"}) Params().AddItem(p, p, {TnTipoCampo::String, 250});
    Params().AddItem("pSenha", "Senha", {TnTipoCampo::String, 100}, TnControleParam::Senha);
  }
  void DataModuleDestroy() override {
    ++destruidas;
    senhaAoDestruir = GetControlValues("pSenha");
    TnDMPowerParam::DataModuleDestroy();
  }
  static inline int destruidas = 0;
  static inline std::string senhaAoDestruir;
};
const TnMetaClasseDe<TstTelaConsultaFAPWeb> kMetaTela("TnRuvDpConsultaFAPWeb");

class ProcessosFAPTeste : public fw::teste::TnTesteModulo {
 protected:
  std::string Rodar(TnDMPowerParam& p) {
    return Erro([&] { p.Processar(); });
  }
  std::string Mensagens(TnDMPowerParam& p) { return p.Mensagens().EmTexto(); }
  int LinhasFAP(const TnData& compet) {
    return Conexao().Abrir("SELECT COUNT(*) FROM INTEGRACAOFAP WHERE COMPET = :C", {{"C", TnValor(compet)}})
        ->Fields(0)
        .ComoInteger();
  }
};

// ---------------------------------------------------------------- Inserir Ano FAP

TEST(AnoFAP, TheComingYearFromSeptemberOn) {
  struct Caso {
    const char* hoje;
    int ano;
  };
  for (const auto& c : std::vector<Caso>{{"15/08/2024", 2024}, {"01/09/2024", 2025}, {"31/12/2026", 2027}, {"01/01/2027", 2027}})
    EXPECT_EQ(AnoFAP(Data(c.hoje)), c.ano) << c.hoje;
}

TEST_P(ProcessosFAPTeste, InserirAnoFAPWritesTheYearOnceForTheCompaniesThatShouldHaveIt) {
  const TnData compet = TnData::DeAnoMesDia(AnoFAP(TnData::Hoje()), 1, 1);
  {
    // Without the service's address the year is not offered and nothing is written.
    teste::TnServicoFAPTeste s("fap_ano_sem_servico");
    s.a.variaveis.Remover(kConfigApiFapUrl);
    auto& p = Abrir<TnRuvDPInserirAnoFAP>("TnRuvDPInserirAnoFAP");
    EXPECT_EQ(Rodar(p), "");
    EXPECT_NE(Mensagens(p).find(kMsgAnoIndisponivelFAP), std::string::npos) << Mensagens(p);
    EXPECT_EQ(LinhasFAP(compet), 0);
  }
  // The other demo companies' establishment 1 closes; a company with a history event of type 5 is left out.
  Semear("EMPRESA", {{"CODIGOEMPRESA", TnValor(30)}, {"NOMEEMPRESA", TnValor("Incorporada")}});
  Semear("CFGEMPRESARUV", {{"CODIGOEMPRESA", TnValor(30)}});
  Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(30)}, {"CODIGOESTAB", TnValor(1)}, {"NOMEESTAB", TnValor("Matriz")},
                   {"DATAENCERATIV", TnValor(Data("31/12/2100"))}});
  Semear("HISTORICOEMPRESA", {{"CODIGOEMPRESA", TnValor(30)}, {"CODIGOESTAB", TnValor(1)},
                              {"TIPOEVENTO", TnValor(std::int16_t{5})}, {"DATAEVENTO", TnValor(Data("01/06/2025"))}});
  Conexao().Executar("UPDATE ESTAB SET DATAENCERATIV = :D WHERE CODIGOESTAB = 1 AND CODIGOEMPRESA NOT IN (1, 30)",
                     {{"D", TnValor(Data("30/06/2026"))}});
  teste::TnServicoFAPTeste s("fap_ano");
  s.Servico({{"GET /api/v1/AnoLiberado", AnosComHoje()}});
  auto& p = Abrir<TnRuvDPInserirAnoFAP>("TnRuvDPInserirAnoFAP");
  EXPECT_EQ(Rodar(p), "");
  auto linhas = Conexao().Abrir("SELECT CODIGOEMPRESA FROM INTEGRACAOFAP WHERE COMPET = :C ORDER BY CODIGOEMPRESA",
                                {{"C", TnValor(compet)}});
  ASSERT_EQ(linhas->RecordCount(), 1) << "only the demo company";
  EXPECT_EQ(linhas->Fields(0).ComoInteger(), 1);
  for (const auto& pedido : s.a.servidor.Pedidos())
    EXPECT_EQ(pedido.cabecalhos.at("x-api-key"), teste::TnServicoFAPTeste::kChave) << pedido.caminho;
  EXPECT_EQ(Rodar(p), "");
  EXPECT_NE(Mensagens(p).find(kMsgAnoFAPJaRegistrado), std::string::npos) << Mensagens(p);
  EXPECT_EQ(LinhasFAP(compet), 1);
}

// ---------------------------------------------------------------- Executar Integração FAP

TEST_P(ProcessosFAPTeste, ExecutarIntegracaoFAPTakesTwoHundredPendingRowsAndGoesOnPastAFailure) {
  Esvaziar({"INTEGRACAOFAPESTAB", "INTEGRACAOFAP", "ESOCIALCERTIFICADO", "ESOCIALCERTIFICADOOUTORGA"});
  for (int ano = 2024; ano < 2274; ++ano)
    Semear("INTEGRACAOFAP", {{"CODIGOEMPRESA", TnValor(1)}, {"COMPET", TnValor(TnData::DeAnoMesDia(ano, 1, 1))}});
  Semear("INTEGRACAOFAP", {{"CODIGOEMPRESA", TnValor(1)}, {"COMPET", TnValor(Data("01/01/2023"))}});
  Semear("INTEGRACAOFAP", {{"CODIGOEMPRESA", TnValor(1)}, {"COMPET", TnValor(Data("01/01/2300"))},
                           {"STATUS", TnValor(15)}});
  teste::TnServicoFAPTeste s("fap_executa");
  auto& p = Abrir<TnRuvDPExecutaIntegracaoFAP>("TnRuvDPExecutaIntegracaoFAP");
  EXPECT_EQ(Rodar(p), "") << "the rows' failures are listed, not raised";
  const std::string mensagens = Mensagens(p);
  EXPECT_NE(mensagens.find("Erro processar consulta. Empresa: 1 Compet: 2024: " +
                           std::string(bookkeeping::kObsCertificadoNaoLocalizado)),
            std::string::npos)
      << mensagens;
  auto consultadas = Conexao().Abrir(
      "SELECT COUNT(*), MIN(COMPET), MAX(COMPET) FROM INTEGRACAOFAP WHERE DATAHORACONSULTA IS NOT NULL");
  EXPECT_EQ(consultadas->Fields(0).ComoInteger(), kLimiteLinhasIntegracaoFAP);
  EXPECT_GE(consultadas->Fields(1).ComoData(), Data("01/01/2024"));
  EXPECT_LT(consultadas->Fields(2).ComoData(), Data("01/01/2300"));
  std::size_t erros = 0;
  for (std::size_t i = mensagens.find("Erro processar consulta."); i != std::string::npos;
       i = mensagens.find("Erro processar consulta.", i + 1))
    ++erros;
  EXPECT_EQ(erros, static_cast<std::size_t>(kLimiteLinhasIntegracaoFAP));
  EXPECT_TRUE(s.a.servidor.Pedidos().empty()) << "no certificate: nothing is queued";
}

// ---------------------------------------------------------------- Integrar FAP

class IntegracaoFAPTeste : public ProcessosFAPTeste {
 public:
  void SetUp() override {
    ProcessosFAPTeste::SetUp();
    if (IsSkipped()) return;
    if (const TnMetaClasse* real = nFindClass("TnRuvDpConsultaFAPWeb")) {
      real_ = real;
      nUnRegisterClass(*real);
    }
    nRegisterClass(kMetaTela);
    TstTelaConsultaFAPWeb::destruidas = 0;
    TstTelaConsultaFAPWeb::senhaAoDestruir = "-";
    InstanciasDM(Contexto()).DefinirApresentador([this](TnDM& dm, bool modal) {
      auto& tela = dynamic_cast<TnDMPowerParam&>(dm);
      mostradas.push_back(tela.GetControlValues("pCodigoEmpresa") + "|" + tela.GetControlValues("pAnoBase") + "|" +
                          tela.GetControlValues("pCnpjRaiz") + "|" + tela.GetControlValues("pSenha") +
                          (modal ? "|modal" : ""));
      if (falharAoMostrar) throw std::runtime_error("o portal não abriu");
    });
    GuardarSenhaEmpresa();
  }
  void GuardarSenhaEmpresa() {
    Conexao().Executar("UPDATE CFGEMPRESARUV SET SENHAFAP = :S WHERE CODIGOEMPRESA = 1",
                       {{"S", TnValor(bookkeeping::TnCofreLocal::Cifrar("s3nha-fap", ContextoSenhaFAPEmpresa(1)))}});
  }
  void TearDown() override {
    if (!IsSkipped()) {
      InstanciasDM(Contexto()).DefinirApresentador({});
      if (nFindClass("TnRuvDpConsultaFAPWeb") == &kMetaTela) nUnRegisterClass(kMetaTela);
      if (real_) nRegisterClass(*real_);
    }
    ProcessosFAPTeste::TearDown();
  }
  std::string Integrar(const char* empresas, const char* senhaGeral) {
    auto& p = Abrir<TnRuvDPIntegracaoFAP>("TnRuvDPIntegracaoFAP");
    p.DefinirParametro("pCodigoEmpresa", empresas);
    p.DefinirParametro("pAnoBase", "2026");
    p.DefinirParametro("pUtilizaSenhaGeral", senhaGeral);
    return Rodar(p);
  }
  void LimparSenhaEmpresa() { Conexao().Executar("UPDATE CFGEMPRESARUV SET SENHAFAP = NULL WHERE CODIGOEMPRESA = 1"); }
  std::vector<std::string> mostradas;
  bool falharAoMostrar = false;
  const TnMetaClasse* real_ = nullptr;
};

TEST_P(IntegracaoFAPTeste, EachCompanysScreenGetsItsFourParametersAndIsDestroyed) {
  EXPECT_EQ(Integrar("1", "0"), "");
  EXPECT_EQ(mostradas, (std::vector<std::string>{"1|2026|12345678|s3nha-fap|modal"}));
  EXPECT_EQ(TstTelaConsultaFAPWeb::destruidas, 1);
  EXPECT_EQ(TstTelaConsultaFAPWeb::senhaAoDestruir, "") << "the password is wiped before the screen goes";
}

TEST_P(IntegracaoFAPTeste, AnyFailureEndsTheRunWithTheWrappedMessage) {
  const std::string prefixo = std::string(kMsgFalhaIntegrarFAP) + "\n\r";
  struct Caso {
    const char* nome;
    std::function<void(IntegracaoFAPTeste&)> preparar;
    const char* senhaGeral;
    std::string erro;
    std::size_t mostradas;
    int destruidas;
  };
  const std::vector<Caso> casos = {
      {"senha geral vazia", [](auto&) {}, "1", prefixo + kMsgSenhaGeralFAPNaoConfigurada, 0, 0},
      {"senha da empresa vazia",
       [](auto& t) { t.LimparSenhaEmpresa(); }, "0",
       prefixo + kMsgSenhaFAPNaoConfigurada, 0, 0},
      {"a tela falha", [](auto& t) { t.falharAoMostrar = true; }, "0", prefixo + "o portal não abriu", 1, 1},
      {"sem a tela", [](auto&) { nUnRegisterClass(kMetaTela); }, "0",
       prefixo + "Classe não registrada: TnRuvDpConsultaFAPWeb", 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    mostradas.clear();
    falharAoMostrar = false;
    TstTelaConsultaFAPWeb::destruidas = 0;
    if (!nFindClass("TnRuvDpConsultaFAPWeb")) nRegisterClass(kMetaTela);
    GuardarSenhaEmpresa();
    c.preparar(*this);
    EXPECT_EQ(Integrar("1", c.senhaGeral), c.erro);
    EXPECT_EQ(mostradas.size(), c.mostradas);
    EXPECT_EQ(TstTelaConsultaFAPWeb::destruidas, c.destruidas);
  }
}

TEST_P(IntegracaoFAPTeste, TheGeneralPasswordIsReadThroughTheVaultAndAPlainOneStillReads) {
  Esvaziar({"OPCAOSISTEMA"});
  Semear("OPCAOSISTEMA", {{"CODIGOOPCAOSISTEMA", TnValor(1)},
                          {"SENHAGERALFAP", TnValor(bookkeeping::TnCofreLocal::Cifrar("geral-1", kContextoSenhaGeralFAP))}});
  EXPECT_EQ(Integrar("1", "1"), "");
  Conexao().Executar("UPDATE CFGEMPRESARUV SET SENHAFAP = 'antiga' WHERE CODIGOEMPRESA = 1");
  EXPECT_EQ(Integrar("1", "0"), "");
  EXPECT_EQ(mostradas, (std::vector<std::string>{"1|2026|12345678|geral-1|modal", "1|2026|12345678|antiga|modal"}));
}

TAVIREL_NOS_DOIS_MOTORES(ProcessosFAPTeste);
TAVIREL_NOS_DOIS_MOTORES(IntegracaoFAPTeste);

}  // namespace
}  // namespace nRuvDPFAP_U_test
}  // namespace corvane
