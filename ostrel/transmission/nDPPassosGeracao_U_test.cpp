// The generation step processes asked for every company (company 0): which
// company and bookkeeping each runs, with stand-in step objects that note
// their runs; their menu actions.
#include "nDPPassosGeracao_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "nUtileSocialCfgServico_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nDPPassosGeracao_U_test {
namespace {

// One "step:company:bookkeeping" entry per run, in the order the runs happen: "3:1:2" is step 3
// for company 1 in EFD-Reinf.
std::vector<std::string> gRodadas;

// Processar does not call the base, so a run leaves its note and does no other work of its own.
class TnPassoAnotado : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  explicit TnPassoAnotado(int codigo) : codigo_(codigo) {}
  void Processar() override {
    gRodadas.push_back(std::to_string(codigo_) + ":" + std::to_string(CodigoEmpresa()) + ":" +
                       std::to_string(Escrituracao()));
  }

 private:
  int codigo_;
};

// Holds three companies whose data differ just enough to tell the loop's conditions apart. Step 6
// keeps its real object, which is why its runs are read from the log table and not from gRodadas.
class PassosGeracaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // A skipped test still reaches TearDown; anteriores_ is then empty and nothing is registered
    // back.
    if (IsSkipped()) return;
    fw::ExecutarSQLDireto("DELETE FROM ORDEMHISTORICOPREDADOS");
    // Registrar hands back the creator it replaces, which is kept by step code for TearDown.
    for (int codigo : {2, 3, 4, 5})
      anteriores_[codigo] = TnFabricaUtilitarioTransmissaoEventos::Registrar(
          UtilitarioDeCodigo(codigo), [codigo] { return std::make_unique<TnPassoAnotado>(codigo); });
    gRodadas.clear();
    fw::ExecutarSQLDireto("DELETE FROM LOGMONITORTRANSMISSAOEVENTO");
    // Cleared so that the three companies seeded below are the only ones with a configuration.
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALCFG");
    fw::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = 1");
    fw::ExecutarSQLDireto("UPDATE ESOCIALCFGSERVICO SET ATIVO = '1'");
    // 1 free with both initial loads; 2 free, EFD-Reinf not scheduled on
    // demand; 3 blocked.
    Empresa(1, 1, "1", "1");
    // The only difference from company 1 here is the last field, so a missing EFD-Reinf run of
    // company 2 in step 5 comes from that field.
    Empresa(2, 1, "1", "0");
    Empresa(3, 2, "1", "1");
    // On demand in each; scheduled without XML: 1 with an empty XML row, 2
    // and 3 with none; pre-data of 1 and 3.
    for (int empresa : {1, 2, 3}) {
      bookkeeping::teste::InserirTransacao(Contexto().Conexao(), empresa, 100 + empresa, "S-2200", 1);
      bookkeeping::teste::InserirTransacao(Contexto().Conexao(), empresa, 200 + empresa, "S-2200", 0);
      // Company 2 stays out of step 3 for lack of pre-data. Company 3 has pre-data, so its absence
      // there is not explained by missing data.
      if (empresa != 2) Semear("ORDEMHISTORICOPREDADOS", {{"SEQHISTORICO", 1}, {"CODIGOEMPRESA", empresa}});
    }
    // 201 is company 1's scheduled transaction from the loop above (200 + 1); the row exists but
    // its XML is left unset.
    fw::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO) VALUES (1, 201)");
    // Must follow the inserts: the company loop takes its configuration from this object, not
    // straight from the table.
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  void TearDown() override {
    // The factory outlives the test, so without this later tests would get the noting objects. It
    // also undoes the empty creator that ProcessosAntigos registers for step 3.
    for (auto& [codigo, criador] : anteriores_) TnFabricaUtilitarioTransmissaoEventos::Registrar(UtilitarioDeCodigo(codigo), criador);
    fw::teste::TnTesteModulo::TearDown();
  }
  // GEROUINICIAIS is fixed at "1", so the eSocial run of a seeded company hangs on bloqueio alone,
  // where 1 means free.
  void Empresa(int codigo, int bloqueio, const char* iniciaisReinf, const char* agendarReinf) {
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", codigo},
                          {"DATAINICIAL", fw::TnData::DeAnoMesDia(2020, 1, 1)},
                          {"TIPOAMBIENTE", 2},
                          {"BLOQUEIOESOCIAL", bloqueio},
                          {"GEROUINICIAIS", "1"},
                          {"GEROUINICIAISREINF", iniciaisReinf},
                          {"AGENDARSOBDEMANDAREINF", agendarReinf}});
  }
  // Creates a new module for each call, because the company loop leaves its last company in the
  // parameters. The result joins the notes in run order, as in "4:1:1;4:2:1;", so a wrong order
  // fails the comparison too.
  std::string Rodar(const char* classe) {
    gRodadas.clear();
    auto& dm = fw::CriarDMDe<TnDPUtilitarioPadraoMonitorTransmissaoEventos>(classe);
    dm.SetControlValues("pCodigoEmpresa", "0");
    dm.SetControlValues("pEscrituracao", "0");
    dm.SetControlValues("pTipoAmbiente", "0");
    dm.SetControlValues("pTipoExecucao", "0");
    dm.Executar();
    // The loop rewrites the other three parameters but must leave this one as the caller set it.
    EXPECT_EQ(dm.GetControlValues("pTipoExecucao"), "0");
    fw::DestruirDM(&dm);
    std::string r;
    for (const std::string& s : gRodadas) r += s + ";";
    return r;
  }

  std::map<int, TnCriadorUtilitario> anteriores_;
};

// Step 2 once with company 0; step 3 for the companies with pre-data; step 4 never EFD-Reinf; step 5 EFD-Reinf only
// where the configuration admits it; a blocked company never.
TEST_P(PassosGeracaoTeste, LacoDasEmpresas) {
  struct Caso {
    const char* classe;
    const char* rodadas;
  };
  // Step 2 has no loop, so its single run keeps company 0. In the others no "3:0:0" or the like
  // may appear, although ExecutarPasso also makes its first call with company 0. Step 5 lacks
  // "5:2:2" because company 2 has AGENDARSOBDEMANDAREINF "0".
  const Caso casos[] = {
      {"TnDPPreDadosSaneamento", "2:0:0;"},
      {"TnDPPreDadosGeracaoTransacao", "3:1:1;3:1:2;"},
      {"TnDPGeracaoTransacaoAutomatica", "4:1:1;4:2:1;"},
      {"TnDPAgendarTransacoesSobDemanda", "5:1:1;5:1:2;5:2:1;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    EXPECT_EQ(Rodar(c.classe), c.rodadas);
  }
  // Step 6 checks the certificate first: its rows show the runs it made.
  Rodar("TnDPGeracaoXMLEvento");
  // Only the presence of the rows counts; their status is not read. Company 2 has its EFD-Reinf
  // row here because the scheduling field matters to step 5 alone, and blocked company 3 has none.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, ESCRITURACAO FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOUTILITARIO = 6 "
                   "ORDER BY CODIGOEMPRESA, ESCRITURACAO"),
            "1,1;1,2;2,1;2,2;");
}

// The menu: "00 Interno", rights not controlled, no menu item except the XML
// step's with the diagnostic switch on.
TEST_P(PassosGeracaoTeste, AcoesDoMenu) {
  for (bool diagnostico : {false, true}) {
    // Set before the actions are generated, since the XML step reads the switch at that moment.
    fw::ModosHost(Contexto()).opcoes.modoDiagnostico = diagnostico;
    const std::map<std::string, std::pair<std::string, bool>> esperadas = {
        {"TnDPPreDadosSaneamento", {"Saneamento Pré-Dados", false}},
        {"TnDPPreDadosGeracaoTransacao", {"Geração Transações Pré-Dados", false}},
        {"TnDPGeracaoTransacaoAutomatica", {"Geração Transações Automáticas", false}},
        {"TnDPAgendarTransacoesSobDemanda", {"Agendar Transação Sob Demanda", false}},
        {"TnDPGeracaoXMLEvento", {"Geração XML Evento", diagnostico}},
        {"TnDPPreDadosGeracaoTransacaoAntigo", {"Pré-Dados - Geração Transações", false}},
        {"TnDPPreDadosSaneamentoAntigo", {"Processar Pré-Dados", false}},
    };
    for (const auto& [classe, esperado] : esperadas) {
      SCOPED_TRACE(classe);
      fw::TnActionList lista;
      const fw::TnMetaClasse* meta = fw::nFindClass(classe);
      ASSERT_NE(meta, nullptr);
      meta->GerarPrincAction(lista, {}, {fw::kModuloFolha});
      // An action is named "act" plus its class name, for example "actTnDPGeracaoXMLEvento".
      const fw::TnAction* acao = lista.FindAction("act" + classe);
      ASSERT_NE(acao, nullptr);
      EXPECT_EQ(acao->Caption(), esperado.first);
      EXPECT_EQ(acao->Categoria(), "00 Interno");
      EXPECT_EQ(acao->CriarMenu(), esperado.second);
      EXPECT_FALSE(acao->ControlaDireito());
    }
  }
}

// The older transactions process: a company that is not a number fails;
// until the pre-data step lands, the factory's message is the run's error.
TEST_P(PassosGeracaoTeste, ProcessosAntigos) {
  // An empty creator leaves step 3 without an object, so the second run below ends in the
  // factory's error.
  TnFabricaUtilitarioTransmissaoEventos::Registrar(UtilitarioDeCodigo(3), {});
  auto& dm = fw::CriarDMDe<report::TnDMPowerParam>("TnDPPreDadosGeracaoTransacaoAntigo");
  dm.SetControlValues("pExecucaoAutomatica", "1");
  dm.SetControlValues("pCodigoEmpresa", "x1");
  // The inner catch checks the text and raises again; without the throw, EXPECT_THROW would see no
  // exception and fail.
  EXPECT_THROW(
      try { dm.Executar(); } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "'x1' não é um valor inteiro válido.");
        throw;
      },
      std::exception);
  // The same module is used again after the failure, now with a company that converts, so the run
  // gets as far as the factory.
  dm.SetControlValues("pCodigoEmpresa", "1");
  EXPECT_THROW(
      try { dm.Executar(); } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), std::string(kMsgUtilitarioNaoIdentificado) +
                                             TextoUtilitario(TnUtilitariosTransmissaoEventos::tUtilGeracaoEventosPreDados));
        throw;
      },
      std::exception);
  fw::DestruirDM(&dm);
  auto& saneamento = fw::CriarDMDe<report::TnDMPowerParam>("TnDPPreDadosSaneamentoAntigo");
  saneamento.Executar();
  // No parameters were set, yet step 2 runs for company 0 and bookkeeping 0. The list holds this
  // one entry because neither failed run above reached a Processar.
  EXPECT_EQ(gRodadas, std::vector<std::string>{"2:0:0"});
  fw::DestruirDM(&saneamento);
}

// TEST_P cases run only once instantiated. Step 4's company query takes the connection type, so
// its expected runs must hold for each engine.
TAVIREL_NOS_DOIS_MOTORES(PassosGeracaoTeste);

}  // namespace
}  // namespace nDPPassosGeracao_U_test
}  // namespace ostrel
