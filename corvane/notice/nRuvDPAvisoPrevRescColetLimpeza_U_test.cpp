#include "nRuvDPAvisoPrevRescColetLimpeza_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"

namespace corvane {
namespace nRuvDPAvisoPrevRescColetLimpeza_U_test {

using namespace fw;
using namespace fw::teste;
using namespace limpezacolet;
namespace {

TEST(LimpezaColetMenu, AcaoNasRescisoes) {
  ConferirAcoes({{"TnRuvDPAvisoPrevRescColetLimpeza", "02 Funcionários\\060 Rescisões",
                  "Limpar do Aviso Prévio/Rescisão Coletiva", 140, true, ""}});
}

TEST(LimpezaColetRegras, ConfirmacaoEFiltroDoLote) {
  EXPECT_EQ(TextoConfirmacaoLimpezaColet(0),
            "Esta opção irá remover os Funcionários selecionados de todo o processo de Aviso Prévio/Rescisão "
            "Coletiva.\r\nConfirma esta ação?");
  EXPECT_EQ(TextoConfirmacaoLimpezaColet(1),
            "Esta opção irá remover Todos os Dados do Lote Selecionado.\r\nConfirma esta ação?");
  EXPECT_EQ(TextoConfirmacaoLimpezaColet(7), "\r\nConfirma esta ação?");
  EXPECT_EQ(FiltroLookupLoteLimpeza(""), "(Origem >= 0)");
  EXPECT_EQ(FiltroLookupLoteLimpeza("  "), "(Origem >= 0)");
  EXPECT_EQ(FiltroLookupLoteLimpeza("CodigoEmpresa = 1"), "CodigoEmpresa = 1 AND (Origem >= 0)");
}

// Daniel Rocha (demo contract 51) was terminated on 28/02/2025 through the
// termination screen and calculated; Carla (3) and Bruno (2) are active.
class LimpezaColetTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
    Esvaziar({"FUNCAVISOPREVIOCANC", "FUNCAVISOPREVIO", "AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
    pgtoDaniel_ = Linhas("SELECT DATAPGTORESC FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 1");
    pgtoDaniel_ = pgtoDaniel_.substr(0, pgtoDaniel_.find(';'));
    demissao_ = Linhas("SELECT DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  }
  void Lote(int lote, int origem, int estado, const std::vector<int>& contratos, const char* resc = "28/02/2025",
            const char* pgto = nullptr) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", TnValor(1)},
                                  {"LOTEAVPREVRESCCOLET", TnValor(lote)},
                                  {"DATACADASTRO", TnValor(Data("01/02/2025"))},
                                  {"ORIGEM", TnValor(origem)},
                                  {"ESTADO", TnValor(estado)},
                                  {"DATARESC", TnValor(Data(resc))},
                                  {"DATAPGTORESC", TnValor(Data(pgto ? pgto : pgtoDaniel_.c_str()))}});
    for (int c : contratos)
      Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", TnValor(1)},
                                        {"LOTEAVPREVRESCCOLET", TnValor(lote)},
                                        {"CODIGOFUNCCONTR", TnValor(c)},
                                        {"CALCULADO", TnValor("1")}});
  }
  // A notice row of the contract as the collective notice stores it.
  void Aviso(int contrato, const char* data = "28/02/2025") {
    Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", TnValor(1)},
                               {"CODIGOFUNCCONTR", TnValor(contrato)},
                               {"COMPLEMENTAR", TnValor(1)},
                               {"SEQ", TnValor(1)},
                               {"AVISOPREVIO", TnValor(2)},
                               {"CODIGOCAUSA", TnValor(2)},
                               {"DATAAVPREVIO", TnValor(Data(data))},
                               {"DATARESC", TnValor(Data(data))},
                               {"DATAPGTORESC", TnValor(Data(data))}});
  }
  // The run as the menu's panel gives it, the confirmation answered.
  TnRuvDPAvisoPrevRescColetLimpeza& Rodar(const std::map<std::string, std::string>& params, bool* terminou,
                                          std::vector<std::string> respostas = {"Sim"}) {
    auto& p = Abrir<TnRuvDPAvisoPrevRescColetLimpeza>(kClasseAvisoPrevRescColetLimpeza);
    Responder(std::move(respostas));
    p.DefinirParametro(kEmpresa, "1");
    for (const auto& [alias, valor] : params) p.DefinirParametro(alias, valor);
    *terminou = p.Processar();
    return p;
  }
  // Terminations (contract, sequence), batch contracts, batches, notices and Daniel's dismissal.
  std::string Estado() {
    return Linhas("SELECT CODIGOFUNCCONTR, COMPLEMENTAR FROM RESCISAO WHERE CODIGOEMPRESA = 1 ORDER BY 1, 2") + "|" +
           Linhas("SELECT LOTEAVPREVRESCCOLET, CODIGOFUNCCONTR FROM AVISOPREVRESCCOLETFUNC ORDER BY 1, 2") + "|" +
           Linhas("SELECT LOTEAVPREVRESCCOLET FROM AVISOPREVRESCCOLET ORDER BY 1") + "|" +
           Linhas("SELECT CODIGOFUNCCONTR FROM FUNCAVISOPREVIO ORDER BY 1") + "|" +
           Linhas("SELECT DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  }
  int ItensDaniel() {
    const std::string n = Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 51");
    return std::stoi(n);
  }
  static bool Contem(const std::string& texto, const std::string& parte) {
    return texto.find(parte) != std::string::npos;
  }

  std::string pgtoDaniel_;
  std::string demissao_;
};

// The batch's terminations go with their effects (the dismissal and the
// calculated items), then the notices, the batch rows and the batch once
// it is empty; a termination the batch does not record stays.
TEST_P(LimpezaColetTeste, LimpaFuncionariosOuLoteCompleto) {
  struct Caso {
    const char* nota;
    int estado;
    const char* resc;
    std::vector<int> membros;
    std::map<std::string, std::string> params;
    std::string estadoDepois;  // without the dismissal
    bool rescisaoExcluida;
    std::vector<std::string> mensagens;
    bool semLoteRemovido;  // the batch keeps contracts
  };
  const std::vector<Caso> casos = {
      {"um dos dois", 1, "28/02/2025", {3, 51},
       {{kLimpar, "0"}, {kLote, "1"}, {kContratos, "51"}},
       "|1,3;|1;|3;|", true,
       {"Iniciando Limpeza Aviso Prévio/Rescisão Coletiva", "Rescisões Normal Excluídas: 1",
        "Avisos Prévio Excluídos: 0", "Funcionários Excluídos do Lote: 1"},
       true},
      {"os dois: o lote vazio sai", 1, "28/02/2025", {3, 51},
       {{kLimpar, "0"}, {kLote, "1"}, {kContratos, "3;51"}},
       "||||", true,
       {"Rescisões Normal Excluídas: 1", "Avisos Prévio Excluídos: 1", "Funcionários Excluídos do Lote: 2",
        "Lote removido por não restar funcionários vinculados."},
       false},
      {"sem filtro: todos do lote", 1, "28/02/2025", {3, 51},
       {{kLimpar, "0"}, {kLote, "1"}},
       "||||", true, {"Avisos Prévio Excluídos: 1", "Funcionários Excluídos do Lote: 2", "Lote removido por não restar funcionários vinculados."},
       false},
      {"filial de ninguém: nada", 1, "28/02/2025", {3, 51},
       {{kLimpar, "0"}, {kLote, "1"}, {kEstab, "99"}},
       "51,1;|1,3;1,51;|1;|3;|", false,
       {"Rescisões Normal Excluídas: 0", "Avisos Prévio Excluídos: 0", "Funcionários Excluídos do Lote: 0"}, true},
      {"lote completo de rescisões: os avisos ficam", 1, "28/02/2025", {3, 51},
       {{kLimpar, "1"}, {kLote, "1"}, {kContratos, "3"}},
       "|||3;|", true,
       {"Rescisões Normal Excluídas: 1", "Funcionários Excluídos do Lote: 2",
        "Lote removido por não restar funcionários vinculados."},
       false},
      {"outra data: a rescisão não é do lote", 1, "31/01/2025", {51},
       {{kLimpar, "0"}, {kLote, "1"}, {kContratos, "51"}},
       "51,1;|||3;|", false, {"Rescisões Normal Excluídas: 0", "Funcionários Excluídos do Lote: 1"}, false},
      {"outro tipo: a rescisão não é do lote", 2, "28/02/2025", {51},
       {{kLimpar, "1"}, {kLote, "1"}},
       "51,1;|||3;|", false, {"Rescisões Complementar Excluídas: 0", "Funcionários Excluídos do Lote: 1"}, false},
      {"lote de avisos: a rescisão do aviso na data do lote sai", 0, "28/02/2025", {3, 51},
       {{kLimpar, "0"}, {kLote, "1"}, {kContratos, "3;51"}},
       "||||", true,
       {"Rescisões Complementar Excluídas: 1", "Avisos Prévio Excluídos: 1", "Funcionários Excluídos do Lote: 2"},
       false},
      {"lote de avisos completo: os avisos saem", 0, "28/02/2025", {3},
       {{kLimpar, "1"}, {kLote, "1"}},
       "51,1;||||", false, {"Avisos Prévio Excluídos: 1", "Funcionários Excluídos do Lote: 1"}, false},
  };
  const std::string inicial = Estado();
  const int itens = ItensDaniel();
  ASSERT_GT(itens, 0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    Lote(1, c.estado == 0 ? 0 : 1, c.estado, c.membros, c.resc);
    Aviso(3);
    bool terminou = false;
    auto& p = Rodar(c.params, &terminou);
    const std::string mensagens = p.Mensagens().EmTexto();
    EXPECT_TRUE(terminou) << mensagens;
    const std::string depois = Estado();
    EXPECT_EQ(depois.substr(0, depois.rfind('|') + 1), c.estadoDepois) << mensagens;
    EXPECT_EQ(p.RecalcularResc(), c.rescisaoExcluida);
    if (c.rescisaoExcluida) {
      EXPECT_EQ(ItensDaniel(), 0);
      EXPECT_NE(depois.substr(depois.rfind('|')), "|" + demissao_) << "the dismissal is undone";
    } else {
      EXPECT_EQ(ItensDaniel(), itens);
    }
    for (const std::string& m : c.mensagens) EXPECT_TRUE(Contem(mensagens, m)) << m << "\n" << mensagens;
    EXPECT_EQ(Contem(mensagens, kMsgLoteRemovido), !c.semLoteRemovido) << mensagens;
    EXPECT_FALSE(Contem(mensagens, kTituloCalculoNormal)) << "no payroll holds 28/02/2025";
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseAvisoPrevRescColetLimpeza);
    // Back to the start for the next case: a fresh copy of the demo.
    TearDown();
    SetUp();
    ASSERT_EQ(Estado(), inicial);
  }
}

// A batch that does not exist, or a simulation's, is refused on pLote
// before the question; "Não" ends the run silently. Nothing changes.
TEST_P(LimpezaColetTeste, LoteRecusadoOuPerguntaRecusada) {
  Lote(1, 1, 1, {51});
  Lote(2, -1, 1, {51});
  const std::string antes = Estado();
  struct Caso {
    const char* lote;
    std::vector<std::string> respostas;
    std::string erro;
  };
  for (const Caso& c : {Caso{"99", {}, kMsgOrigemLote}, Caso{"2", {}, kMsgOrigemLote},
                        Caso{"1", {"Não"}, kCancelado}}) {
    SCOPED_TRACE(c.lote);
    auto& p = Abrir<TnRuvDPAvisoPrevRescColetLimpeza>(kClasseAvisoPrevRescColetLimpeza);
    auto& roteiro = Responder(c.respostas);
    p.DefinirParametro(kEmpresa, "1");
    p.DefinirParametro(kLimpar, "0");
    p.DefinirParametro(kLote, c.lote);
    std::string alias;
    const std::string erro = Erro([&] {
      try {
        if (!p.Processar()) Abort();
      } catch (const EnParam& e) {
        alias = e.Alias();
        throw;
      }
    });
    EXPECT_EQ(erro, c.erro);
    if (c.erro == kMsgOrigemLote) {
      EXPECT_EQ(alias, kLote);
      EXPECT_TRUE(roteiro.Perguntas().empty());
    } else {
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto, TextoConfirmacaoLimpezaColet(0));
    }
    EXPECT_EQ(Estado(), antes);
  }
}

// A notice that may not go (Carla has a termination of her own) fails the
// run after Daniel's termination was deleted: everything comes back.
TEST_P(LimpezaColetTeste, FalhaDesfazTudo) {
  Lote(1, 1, 1, {3, 51});
  Aviso(3);
  InserirLinhaMinima(Conexao(), "RESCISAO",
                     {{"CODIGOEMPRESA", TnValor(1)},
                      {"CODIGOFUNCCONTR", TnValor(3)},
                      {"COMPLEMENTAR", TnValor(1)},
                      {"TIPORESCISAO", TnValor(1)},
                      {"DATARESC", TnValor(Data("15/03/2025"))},
                      {"DATAPGTORESC", TnValor(Data("25/03/2025"))}});
  const std::string antes = Estado();
  const int itens = ItensDaniel();
  bool terminou = true;
  auto& p = Rodar({{kLimpar, "0"}, {kLote, "1"}}, &terminou);
  const std::string mensagens = p.Mensagens().EmTexto();
  EXPECT_FALSE(terminou);
  EXPECT_EQ(Estado(), antes);
  EXPECT_EQ(ItensDaniel(), itens);
  for (const char* m : {kErroAviso, kMsgProcessoCancelado}) EXPECT_TRUE(Contem(mensagens, m)) << m << "\n" << mensagens;
}

// Bruno (2), calculated in the November 2026 payroll, then terminated on
// 20/11/2026, his November items taken away: clearing the batch's
// termination calculates November again, with him in it; while November is
// closed the run fails and nothing is deleted. A batch
// whose dismissal date no payroll holds (the demo's February) calculates
// nothing (the other cases).
TEST_P(LimpezaColetTeste, RecalculaAFolhaDoMesDaRescisao) {
  const TnParesCampo kChaveBruno = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "2"}, {"COMPLEMENTAR", "1"}};
  Selecionar(kEmpresaDemo, 3, "01/01/2026", "31/12/2026");
  const std::string sqlFolha =
      "SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 3 AND "
      "CODIGOFUNCCONTR = 2 ORDER BY 1";
  auto calcular = [&] {
    auto calculo = payroll::TCalculoFolha::MontarCalculoNormal(1, 2, payroll::TnTipoCalculoFolha::tcMensal,
                                                             Data("01/11/2026"));
    calculo->ExecutarCalculo(Conexao());
  };
  calcular();
  const std::string folhaAtivo = Linhas(sqlFolha);
  ASSERT_NE(folhaAtivo, "");
  auto& rescisoes = Abrir<TnRuvDMRescisao>("TnRuvDMRescisao");
  Responder({"Não Alterar - A Data Está Correta", "Não Alterar - A Data Está Correta"});
  ASSERT_EQ(Erro(rescisoes, [&] {
              IncluirRegistro(rescisoes, {{"CODIGOEMPRESA", "1"},
                                          {"CODIGOFUNCCONTR", "2"},
                                          {"COMPLEMENTAR", "1"},
                                          {"CODIGOCAUSA", "2"},
                                          {"AVISOPREVIO", "2"},
                                          {"DATAAVPREVIO", "20/11/2026"},
                                          {"DATARESC", "20/11/2026"}});
            }),
            "");
  // What November held of him is taken away, so that its calculation shows.
  Conexao().Executar("DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 3 AND "
                     "CODIGOFUNCCONTR = 2");
  const std::string pgto = Linhas("SELECT DATAPGTORESC FROM RESCISAO WHERE CODIGOFUNCCONTR = 2");
  Lote(5, 1, 1, {2}, "20/11/2026", pgto.substr(0, pgto.find(';')).c_str());
  // With November closed the recalculation fails: the deletions go back too.
  const std::string antes = Estado() + Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 2");
  Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 3");
  bool terminou = true;
  {
    auto& fechado = Rodar({{kLimpar, "1"}, {kLote, "5"}}, &terminou);
    const std::string mensagens = fechado.Mensagens().EmTexto();
    EXPECT_FALSE(terminou) << mensagens;
    EXPECT_TRUE(Contem(mensagens, "está fechado")) << mensagens;
    EXPECT_TRUE(Contem(mensagens, kMsgProcessoCancelado)) << mensagens;
    EXPECT_EQ(Estado() + Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 2"), antes);
    EXPECT_EQ(Linhas(sqlFolha), "");
    EXPECT_TRUE(LocalizarPorChave(rescisoes.nClientDataSet(), kChaveBruno)) << "the open screen still shows it";
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseAvisoPrevRescColetLimpeza);
  }
  Conexao().Executar("UPDATE PERIODOCALCULO SET FECHADO = '0' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 3");
  auto& p = Rodar({{kLimpar, "1"}, {kLote, "5"}}, &terminou);
  const std::string mensagens = p.Mensagens().EmTexto();
  ASSERT_TRUE(terminou) << mensagens;
  EXPECT_TRUE(Contem(mensagens, kTituloCalculoNormal)) << mensagens;
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 2"), "0;");
  EXPECT_FALSE(LocalizarPorChave(rescisoes.nClientDataSet(), kChaveBruno)) << "the open screen is refreshed";
  EXPECT_EQ(Linhas(sqlFolha), folhaAtivo) << "November pays him again as before the termination";
}

TAVIREL_NOS_DOIS_MOTORES(LimpezaColetTeste);

}  // namespace
}  // namespace nRuvDPAvisoPrevRescColetLimpeza_U_test
}  // namespace corvane
