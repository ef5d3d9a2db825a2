/*
 * Checks terminations on their way to the portal at two levels. The first fixture has only the
 * establishments table and drives the batch and the return handler directly. The second opens the
 * termination module over the demo data, saves records as a user would and looks at what reached
 * the fake portal and what the user was asked. Both depend on TAVIREL_ENVIAR_KIV and on the
 * installed client, which outlive a single case, so each case sets the variable it needs and the
 * tear-down removes it.
 */
#include "nRuvSincronizaKivRescisao_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "nPortalKivFalsoTeste_U.h"
#include "corvane/webservices/portal/nInstalacaoSincronizaKiv_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"

namespace corvane {
namespace nRuvSincronizaKivRescisao_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Reads day/month/year; the text must be a valid date, since the parsed result is dereferenced at
// once.
TnData Data(const char* texto) { return *TnData::LerBR(texto); }

// Company 1's head office is synchronised, company 2's is not.
class SincronizaKivRescisaoTeste : public TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESTAB"});
    // The two companies differ only in number and status, so a record of company 2 can be dropped
    // only because of its status.
    for (auto [empresa, status] : {std::pair{1, 1}, {2, 0}})
      Conexao().Executar(
          "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, STATUSSINCKIV) "
          "VALUES (:E, 1, 'Matriz', '11.222.333/0001-81', :S)",
          TnParametros{{"E", empresa}, {"S", status}});
    portal = std::make_shared<TnPortalKivFalso>();
    UsarClienteKiv(portal);
    // Installs the factory for terminations alone, which lets a case take it away again without
    // touching the other kinds.
    payroll::DefinirFabricaSincronizaKiv<TnRescisao>([] { return std::make_unique<TnRuvSincronizaKivRescisao>(); });
  }
  void TearDown() override {
    // Puts the start-up factories back, since a case may have left the termination factory null
    // and later cases in the same process count on it.
    nInstalacaoSincronizaKiv_U::Inicializar();
    unsetenv("TAVIREL_ENVIAR_KIV");
    TnTesteBanco::TearDown();
  }
  // A termination of contract 5, whose key is therefore "5_DANIEL_ROCHA"; only the company varies
  // between cases.
  static TnRescisao Daniel(int empresa = 1) {
    return {.CodigoEmpresa = empresa, .CodigoFuncContr = 5, .DataResc = Data("28/02/2025"),
            .DataPgtoResc = Data("10/03/2025"), .NomeFunc = "Daniel Rocha"};
  }
  std::shared_ptr<TnPortalKivFalso> portal;
};

// While no portal is configured there is no batch: nothing queued, nothing sent.
TEST_P(SincronizaKivRescisaoTeste, SemPortalConfiguradoNadaEFilaNemEnviado) {
  // The two conditions are tested apart: here the factory is installed but the variable is
  // missing.
  unsetenv("TAVIREL_ENVIAR_KIV");
  EXPECT_EQ(NovoLoteKivRescisao(), nullptr);
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  // Now the variable is set but there is no factory; the answer is again null, so callers must
  // test the batch before using it.
  payroll::DefinirFabricaSincronizaKiv<TnRescisao>(nullptr);
  EXPECT_EQ(NovoLoteKivRescisao(), nullptr);
  EXPECT_TRUE(portal->recebidos.empty());
}

TEST_P(SincronizaKivRescisaoTeste, FilaUmaVezPorEstabelecimentoSincronizadoEEnvia) {
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  auto lote = NovoLoteKivRescisao();
  ASSERT_NE(lote, nullptr);
  EXPECT_FALSE(lote->PodeSincronizar());
  lote->Add(Daniel());
  lote->Add(Daniel());   // equal record: once
  lote->Add(Daniel(2));  // establishment not synchronised
  ASSERT_TRUE(lote->PodeSincronizar());
  // Counts the handler's calls: three additions leave one record, and the handler runs once per
  // record sent.
  int chamadas = 0;
  lote->Sincronizar([&](const std::string& retorno, bool sucesso, const std::vector<std::string>&) {
    ++chamadas;
    EXPECT_EQ(retorno, "OK");
    EXPECT_TRUE(sucesso);
  });
  EXPECT_EQ(chamadas, 1);
  ASSERT_EQ(portal->recebidos.size(), 1u);
  const auto& r = portal->recebidos[0];
  // Indicador is not named, so its default value is what is expected.
  EXPECT_EQ(r, (TnDadosEnvio{.Tipo = kTipoRegistroKivRescisao,
                             .CodigoEmpresa = 1,
                             .CodigoEstab = 0,
                             .InscrFederal = "11.222.333/0001-81",
                             .Chave = "5_DANIEL_ROCHA",
                             .DataReferencia = Data("28/02/2025"),
                             .DataPagamento = Data("10/03/2025")}));
  EXPECT_FALSE(lote->PodeSincronizar());
}

// The return handler warns only when the reply failed.
TEST_P(SincronizaKivRescisaoTeste, AvisoSoQuandoORetornoFalha) {
  EXPECT_EQ(TextoFalhaSincronizacaoKivRescisao("Falha", {"Linha 1", "Linha 2"}),
            "Sincronização Tavirel Kiv (Rescisão).\r\nFalha\r\nLinha 1\r\nLinha 2");
  // The script holds a single answer. The successful reply must ask nothing, which leaves that
  // answer for the warning of the failed one.
  TnEscopoRoteiro escopo(Contexto(), {"OK"});
  TratarRetornoSincronizacaoKivRescisao("Recebido", true, {});
  EXPECT_TRUE(escopo.Roteiro().Perguntas().empty());
  TratarRetornoSincronizacaoKivRescisao("Falha", false, {"CPF inválido"});
  // Stops the case here if the count is wrong, before the list is indexed.
  ASSERT_EQ(escopo.Roteiro().Perguntas().size(), 1u);
  EXPECT_EQ(escopo.Roteiro().Perguntas()[0].texto, "Sincronização Tavirel Kiv (Rescisão).\r\nFalha\r\nCPF inválido");
  EXPECT_EQ(escopo.Roteiro().Perguntas()[0].legendas, (std::vector<std::string>{"OK"}));
}

TAVIREL_NOS_DOIS_MOTORES(SincronizaKivRescisaoTeste);

// The termination screen sends a saved termination once its save commits:
// a new one, or one whose contract or dates changed; nothing while no
// portal is configured. Daniel Rocha (demo contract 51) of company 1, whose
// head office is synchronised; the demo's termination of him is taken away.
class RescisaoKivTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // The demo's head office must be synchronised before anything is saved, or the batch would
    // drop the termination and the cases that expect a send would fail.
    Conexao().Executar("UPDATE ESTAB SET STATUSSINCKIV = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
    // typed afresh here, nothing calculated yet
    for (const char* tabela : {"RESCISAOEVENTO", "RESCISAO"})
      Conexao().Executar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOFUNCCONTR = 51");
    portal = std::make_shared<TnPortalKivFalso>();
    UsarClienteKiv(portal);
  }
  void TearDown() override {
    unsetenv("TAVIREL_ENVIAR_KIV");
    TnTesteModulo::TearDown();
  }
  TnDMClientDataSet& Rescisoes() {
    // The selected range covers all of 2025 and so includes the termination of 28/02/2025; it is
    // set before the module opens.
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    return Abrir("TnRuvDMRescisao");
  }
  // Joins key, termination date and payment date of each record received, closed by ";", so one
  // comparison covers content, order and number of sends.
  std::string Recebidos() const {
    std::string s;
    for (const auto& r : portal->recebidos) s += r.Chave + " " + r.DataReferencia.ParaTextoBR() + " " + r.DataPagamento.ParaTextoBR() + ";";
    return s;
  }
  // The payment date is left out on purpose: the module fills it, and the cases expect 10/03/2025,
  // ten days after 28/02/2025.
  static inline const TnParesCampo kDaniel = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},
                                              {"CODIGOCAUSA", "2"},      {"AVISOPREVIO", "2"},
                                              {"DATAAVPREVIO", "28/02/2025"}, {"DATARESC", "28/02/2025"}};
  // Finds the saved termination again for the later changes.
  static inline const TnParesCampo kChave = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}};
  std::shared_ptr<TnPortalKivFalso> portal;
};

TEST_P(RescisaoKivTeste, NovaOuComDatasAlteradasVaiAoPortal) {
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  auto& dm = Rescisoes();
  Responder({kBotaoNaoAlterar, kBotaoNaoAlterar, kBotaoNaoAlterar});  // the payment date asked at each save
  ASSERT_EQ(Erro(dm, [&] { IncluirRegistro(dm, kDaniel); }), "");
  EXPECT_EQ(Recebidos(), "51_DANIEL_ROCHA 28/02/2025 10/03/2025;");
  // A change of the remark alone leaves contract and dates as they were, so the count stays at
  // one.
  ASSERT_EQ(Erro(dm, [&] { AlterarRegistro(dm, kChave, {{"OBSERVACAO", "sem mudança de datas"}}); }), "");
  EXPECT_EQ(portal->recebidos.size(), 1u);
  // A new payment date sends the termination again. The fake portal keeps what it got before, so
  // the expected text holds both records, with 10/03/2025 first.
  ASSERT_EQ(Erro(dm, [&] { AlterarRegistro(dm, kChave, {{"DATAPGTORESC", "07/03/2025"}}); }), "");
  EXPECT_EQ(Recebidos(), "51_DANIEL_ROCHA 28/02/2025 10/03/2025;51_DANIEL_ROCHA 28/02/2025 07/03/2025;");
}

TEST_P(RescisaoKivTeste, SemPortalConfiguradoNadaVai) {
  unsetenv("TAVIREL_ENVIAR_KIV");
  auto& dm = Rescisoes();
  // One answer is enough, for the payment date; with nothing sent there is no reply to warn about.
  Responder({kBotaoNaoAlterar});
  ASSERT_EQ(Erro(dm, [&] { IncluirRegistro(dm, kDaniel); }), "");
  EXPECT_TRUE(portal->recebidos.empty());
}

// A failed reply warns once, and the termination stays saved.
TEST_P(RescisaoKivTeste, RetornoComFalhaAvisaEGravaMesmoAssim) {
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  portal->resposta = {"Recusado", false, {"CPF inválido"}};
  auto& dm = Rescisoes();
  // Answers are used in the order of the questions: first the payment date during the save, then
  // the warning about the reply, which is why the warning is looked up at index 1.
  auto& roteiro = Responder({kBotaoNaoAlterar, "OK"});
  ASSERT_EQ(Erro(dm, [&] { IncluirRegistro(dm, kDaniel); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 2u);
  EXPECT_EQ(roteiro.Perguntas()[1].texto, "Sincronização Tavirel Kiv (Rescisão).\r\nRecusado\r\nCPF inválido");
  // The row is still there after the refusal, because the send comes after the commit and cannot
  // undo it.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoKivTeste);

}  // namespace
}  // namespace nRuvSincronizaKivRescisao_U_test
}  // namespace corvane
