/*
 * Checks the PPP/SST history rules through the real screen class and then through the eSocial
 * layer that reads its rows. Cases lay down a starting history with Linha, which bypasses the
 * screen, and add the row under test with Incluir, which goes through its proposals and checks.
 * Responder scripts the answers to dialogs. Most dates are chosen around the demo company's
 * obligation date, so moving that date means revisiting the expectations.
 */
#include "nRuvDMCfgPPPSST_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCfgPPPSST_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

// Must match the obligation date that the demo data yields for company 1, since the first case
// expects the screen to propose exactly this value.
constexpr const char* kObrigatoriedadeDemo = "13/10/2021";

class RuvDMCfgPPPSSTTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // CFGPPPSST is emptied before the eSocial configuration is reloaded; the other way round the
    // layer could still hold options from rows that no longer exist.
    Esvaziar({"CFGPPPSST"});
    SelecionarDemo();
    eSocialRuv().Recarregar();
  }
  TnRuvDMCfgPPPSST& Tela() { return Abrir<TnRuvDMCfgPPPSST>("TnRuvDMCfgPPPSST"); }
  // A row stored without the screen (the history a case starts from).
  void Linha(const char* inicio, int opcao) {
    Semear("CFGPPPSST", {{"CODIGOEMPRESA", TnValor(1)},
                         {"DATAINICIOPPPSST", TnValor(fw::teste::Data(inicio))},
                         {"UTILIZAPPPSST", TnValor(opcao)},
                         {"POSSUIPCMSO", TnValor(0)},
                         {"ORIGEMDADO", TnValor(2)},
                         {"CODIGOUSUARIO", TnValor(1)}});
  }
  // Returns the error text, or an empty string when the row was stored.
  std::string Incluir(TnRuvDMCfgPPPSST& dm, const char* inicio, int opcao) {
    return Erro(dm, [&] {
      TnParesCampo campos{{"CODIGOEMPRESA", "1"}};
      // An empty inicio leaves the field out altogether, so it stays null and the screen can
      // propose a date.
      if (*inicio) campos.push_back({"DATAINICIOPPPSST", inicio});
      campos.push_back({"UTILIZAPPPSST", std::to_string(opcao)});
      campos.push_back({"POSSUIPCMSO", "0"});
      IncluirRegistro(dm, campos);
    });
  }
};

TEST_P(RuvDMCfgPPPSSTTeste, SegundaLinhaSemDataRecebeAObrigatoriedade) {
  Linha("01/01/1900", 0);
  TnRuvDMCfgPPPSST& dm = Tela();
  Responder();
  // The proposed date equals the obligation date and is not later, so no confirmation is needed
  // and the empty script is enough.
  EXPECT_EQ(Incluir(dm, "", kPPPSSTEnviaSST), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIOPPPSST, UTILIZAPPPSST FROM CFGPPPSST ORDER BY DATAINICIOPPPSST"),
            std::string("01/01/1900,0;") + kObrigatoriedadeDemo + ",2;");
}

TEST_P(RuvDMCfgPPPSSTTeste, ChecagensDaLinha) {
  struct Caso {
    const char* inicio;
    int opcao;
    const char* resposta;  // nullptr: no question
    const char* erro;
  };
  // Against an obligation date of 13/10/2021: 01/06/2000 is too early; 01/02/2022 with option 1
  // fails on the option before any question; with option 2 it asks, and "Não" cancels; 13/10/2021
  // itself passes unasked.
  const Caso casos[] = {
      {"01/06/2000", 2, nullptr, "DATAINICIOPPPSST: Não é possível incluir registro com data anterior a "
                                 "obrigatoriedade do SST!"},
      {"01/02/2022", 1, nullptr, "UTILIZAPPPSST: Opção não disponível quando a data de início for diferente de "
                                 "01/01/1900"},
      {"01/02/2022", 2, "Não", TnTesteModulo::kCancelado},
      {"13/10/2021", 2, nullptr, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inicio);
    // Every round starts again from one stored row, because the question is asked only when the
    // count is exactly 1.
    Esvaziar({"CFGPPPSST"});
    Linha("01/01/1900", 0);
    TnRuvDMCfgPPPSST& dm = Tela();
    auto& roteiro = Responder(c.resposta ? std::vector<std::string>{c.resposta} : std::vector<std::string>{});
    EXPECT_EQ(Incluir(dm, c.inicio, c.opcao), c.erro);
    if (c.resposta) {
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto,
                "Data de opção é superior a data inicial de obrigatoriedade do SST, não serão gerados eventos de "
                "carga inicial de SST, confirma?");
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
    }
  }
}

TEST_P(RuvDMCfgPPPSSTTeste, InicialSoAceitaZeroOuUm) {
  TnRuvDMCfgPPPSST& dm = Tela();
  Responder();
  // The table is empty here, so neither the history check nor the question can interfere. The
  // refusal stores nothing, which lets the next line use the same date.
  EXPECT_EQ(Incluir(dm, "01/01/1900", kPPPSSTImportacaoXML),
            "UTILIZAPPPSST: Para histórico 01/01/1900, Utiliza PPP/SST deve ser: \nNão utiliza PPP/Não envia SST "
            "pelo Tavirel, ou, Utiliza PPP anterior eSocial SST");
  EXPECT_EQ(Incluir(dm, "01/01/1900", kPPPSSTAnteriorESocial), "");
}

// Three rows are stored, so the comparison with the latest start applies: 01/01/2023 falls before
// 01/01/2024 although it is after the obligation date.
TEST_P(RuvDMCfgPPPSSTTeste, DepoisDeDuasLinhasNaoVoltaNaData) {
  Linha("01/01/1900", 0);
  Linha(kObrigatoriedadeDemo, 2);
  Linha("01/01/2024", 2);
  TnRuvDMCfgPPPSST& dm = Tela();
  Responder();
  EXPECT_EQ(Incluir(dm, "01/01/2023", 2), "DATAINICIOPPPSST: Data não pode ser inferior ao histórico anterior, verifique");
  EXPECT_EQ(Incluir(dm, "01/02/2024", 3), "");
}

constexpr const char* kMsgExcluirInicialTeste = "DATAINICIOPPPSST: Não é possível excluir histórico inicial";

// The row does not start on 01/01/1900, so the refusal here comes from its being the company's
// only one.
TEST_P(RuvDMCfgPPPSSTTeste, UnicaLinhaNaoSeExclui) {
  Linha(kObrigatoriedadeDemo, 2);
  TnRuvDMCfgPPPSST& dm = Tela();
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"DATAINICIOPPPSST", kObrigatoriedadeDemo}}); }),
            kMsgExcluirInicialTeste);
  EXPECT_EQ(Linhas("SELECT DATAINICIOPPPSST FROM CFGPPPSST"), std::string(kObrigatoriedadeDemo) + ";");
}

TEST_P(RuvDMCfgPPPSSTTeste, InicialNaoSeExcluiAsOutrasSim) {
  Linha("01/01/1900", 0);
  Linha(kObrigatoriedadeDemo, 2);
  TnRuvDMCfgPPPSST& dm = Tela();
  // Two rows exist, so this refusal is due to the initial date and not to the count.
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"DATAINICIOPPPSST", "01/01/1900"}}); }),
            kMsgExcluirInicialTeste);
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"DATAINICIOPPPSST", kObrigatoriedadeDemo}}); }),
            "");
  EXPECT_EQ(Linhas("SELECT DATAINICIOPPPSST FROM CFGPPPSST"), "01/01/1900;");
}

// The layer's configuration carries the row in force and enables the SST
// events only from the obligation date while the row sends them.
TEST_P(RuvDMCfgPPPSSTTeste, ConfiguracaoDaEmpresaLevaALinhaVigente) {
  Linha("01/01/1900", 0);
  TnRuvDMCfgPPPSST& dm = Tela();
  Responder();
  ASSERT_EQ(Incluir(dm, kObrigatoriedadeDemo, kPPPSSTEnviaSST), "");
  // On 01/01/2021 the row of 13/10/2021 has not begun, so the one from 1900 is in force, with
  // option 0.
  const auto& antes = eSocialRuv().PegarCFGEmpresa(1, fw::teste::Data("01/01/2021"));
  ASSERT_TRUE(antes.pppSST);
  EXPECT_EQ(antes.pppSST->utilizaPPPSST, 0);
  const auto& depois = eSocialRuv().PegarCFGEmpresa(1, fw::teste::Data("10/03/2025"));
  ASSERT_TRUE(depois.pppSST);
  EXPECT_EQ(depois.pppSST->utilizaPPPSST, kPPPSSTEnviaSST);
  EXPECT_FALSE(depois.pppSST->possuiPCMSO);
  InstalarCamadaESocialReal(Contexto());
  auto& camada = CamadaESocial(Contexto());
  EXPECT_TRUE(camada.EventoHabilitadoNaData(1, "FUNCEXAMEMED", fw::teste::Data("10/03/2025")));
  // One day before the obligation date the event is still off.
  EXPECT_FALSE(camada.EventoHabilitadoNaData(1, "FUNCEXAMEMED", fw::teste::Data("12/10/2021")));
  EXPECT_TRUE(TneSocialUtil::EnviaEventosSST(1, fw::teste::Data(kObrigatoriedadeDemo)));
  // A row that stops sending is read at once.
  ASSERT_EQ(Incluir(dm, "01/01/2025", kPPPSSTNaoUtiliza), "");
  // The row starting on 01/01/2025 governs March 2025, while March 2024 still falls under the
  // sending row of 13/10/2021. No reload is called between insert and check, so this depends on
  // the screen's own update after saving.
  EXPECT_FALSE(TneSocialUtil::EnviaEventosSST(1, fw::teste::Data("10/03/2025")));
  EXPECT_TRUE(TneSocialUtil::EnviaEventosSST(1, fw::teste::Data("10/03/2024")));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCfgPPPSSTTeste);

}  // namespace
}  // namespace nRuvDMCfgPPPSST_U_test
}  // namespace corvane
