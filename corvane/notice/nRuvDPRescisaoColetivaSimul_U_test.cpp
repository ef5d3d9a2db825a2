#include "nRuvDPRescisaoColetivaSimul_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"

namespace corvane {
namespace nRuvDPRescisaoColetivaSimul_U_test {

using namespace fw;
using namespace fw::teste;
using namespace report;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using B = TnBotaoWizard;

// An indemnified dismissal without just cause of Carla and Diego in the
// demo's calculated November.
const TnParesCampo kDadosComuns = {{"CODIGOCAUSA", "2"},
                                   {"AVISOPREVIO", "2"},
                                   {"DATAAVPREVIO", "20/11/2026"},
                                   {"DATARESC", "20/11/2026"}};

constexpr const char* kTabelasSimulacao[] = {"RESCISAOSIMUL",      "RESCISAOMOVIMSIMUL",
                                             "RESCISAOEVENTOSIMUL", "RESCISAORATEIOSIMUL",
                                             "PERIODOAQUISSIMUL",  "RECIBOFERIASSIMUL",
                                             "FERIASEVENTOSIMUL",  "CALCULOPROFSIMUL",
                                             "RECIBOFERIASDIASDESCONSIMUL"};

// What a termination changes of a contract: its dismissal, leaves,
// acquisition periods and vacation receipts.
constexpr const char* kEfeitos[] = {
    "SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4)",
    "SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4) AND DATADEM IS NOT NULL",
    "SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4)",
    "SELECT COUNT(*) FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4) AND SITPERIODO = 3",
    "SELECT COUNT(*) FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4)",
    "SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4)"};

std::vector<std::string> TextosResumo(const TnVistaPaginaWizard& v) {
  std::vector<std::string> r;
  for (const auto& l : v.resumo) r.push_back(l.texto);
  return r;
}

// The same wizard run for real: its terminations committed as the
// collective termination commits them, numbered after the real ones.
class TnRescisaoColetivaGravada : public TnRuvDPRescisaoColetivaSimul {
 public:
  void DataModuleCreate() override {
    TnRuvDPRescisaoColetivaSimul::DataModuleCreate();
    FEhResicaoColetivaSimulacao = false;
  }
  bool UsarTabelasSimulacao() override { return false; }
  void DepoisExecutar() override { Contexto().Conexao().Commit(1); }
};
constexpr const char* kClasseGravada = "TstRescisaoColetivaGravada";

class RescisaoColetivaSimulTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    // The demo's notices and batches of Carla and Diego, and its simulation
    // of them, are not what these cases are about.
    Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET", "FUNCAVISOPREVIO"});
    for (const char* tabela : kTabelasSimulacao) Conexao().Executar(std::string("DELETE FROM ") + tabela);
    nRegisterClass(meta_);
    registrada_ = true;
  }
  void TearDown() override {
    if (registrada_) nUnRegisterClass(meta_);
    TnTesteModulo::TearDown();
  }
  TnMetaClasseDe<TnRescisaoColetivaGravada> meta_{kClasseGravada};
  bool registrada_ = false;
  TnRuvDPRescisaoColetivaSimul& Abrir(const TnParesCampo& parametros,
                                      const char* classe = kClasseRescisaoColetivaSimul) {
    auto& dm = TnTesteModulo::Abrir<TnRuvDPRescisaoColetivaSimul>(classe);
    for (const auto& [alias, texto] : parametros) dm.SetControlValues(alias, texto);
    return dm;
  }
  // The wizard through the common data to the execution page: its summary.
  std::vector<std::string> Simular(TnRuvDPRescisaoColetivaSimul& dm, const TnParesCampo& dados = kDadosComuns) {
    Responder(std::vector<std::string>(6, "Não Alterar - A Data Está Correta"));
    EXPECT_TRUE(ExecutarProcesso(dm, {})) << dm.Mensagens().EmTexto();
    TnFrmWizard* w = dm.Wizard();
    if (!w) return {"sem assistente"};
    EXPECT_EQ(Erro([&] { w->Pressionar(B::Next); }), "");
    for (const auto& [campo, texto] : dados) DigitarCampo(*dm.ModuloRescisao(), campo, texto);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Erro([&] { w->Pressionar(B::Next); }), "") << i;
    EXPECT_EQ(w->VistaAtual().caption, "Execução");
    return TextosResumo(w->VistaAtual());
  }
  int LoteDaSimulacao() {
    const std::string lote = Linhas(
        "SELECT MAX(LOTEAVPREVRESCCOLET) FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1 AND ORIGEM = -1");
    return std::stoi(lote.substr(0, lote.size() - 1));
  }
  std::string Efeitos() {
    std::string r;
    for (const char* sql : kEfeitos) r += Linhas(sql);
    return r;
  }
  std::string Contagens() {
    std::string r;
    for (const char* tabela : kTabelasSimulacao) r += Linhas(std::string("SELECT COUNT(*) FROM ") + tabela);
    return r;
  }
};

// The rules of the panel's texts.
TEST(RescisaoColetivaSimulTextos, FiltrosDoLoteEDadosDoLote) {
  struct Caso {
    const char* filtro;
    int tipo, tipoRescisao;
    const char* esperado;
  };
  for (const Caso& c : std::vector<Caso>{{"", 1, 1, " (Origem <> -1)"},
                                         {"  ", 1, 2, " (Origem <> -1) and (Estado = 1)"},
                                         {"CodigoEmpresa = 1", 2, 1, "CodigoEmpresa = 1 AND  (Origem = -1)"},
                                         {"", 2, 3, " (Origem = -1)"}}) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(FiltroLookupLoteSimulacao(c.filtro, c.tipo, c.tipoRescisao), c.esperado);
  }
  // A new simulation reads the real terminations; an edit its own rows of the batch.
  struct CasoDados {
    int tipo, tipoRescisao;
    bool simulacao;
    const char* tipoCondicao;
  };
  for (const CasoDados& c : std::vector<CasoDados>{{1, 2, false, " AND F.TipoRescisao = 1 "},
                                                   {2, 1, true, " AND F.TipoRescisao = 1 "},
                                                   {2, 3, true, " AND F.TipoRescisao <> 1 "}}) {
    SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.tipoRescisao));
    const std::string sql = MontarSQLDadosLoteSimulacao(c.tipo, c.tipoRescisao, 8);
    EXPECT_THAT(sql, HasSubstr(c.simulacao ? "FROM RESCISAOSIMUL F" : "FROM RESCISAO F"));
    EXPECT_THAT(sql, HasSubstr(c.tipoCondicao));
    EXPECT_EQ(sql.find("AF.LOTEAVPREVRESCCOLET = 8") != std::string::npos, c.tipo == 2);
  }
  EXPECT_THAT(MontarSQLDadosLoteSimulacao(1, 1, 0), Not(HasSubstr("TipoRescisao")));
}

// The insert of a simulation table: the dates first, typed; the cursor's
// columns after them, the dates, lookups and the columns left out excepted.
TEST(RescisaoColetivaSimulTextos, InsertComAsDatasNaFrente) {
  TnClientDataSet cursor;
  cursor.AdicionarCampo("CODIGOEMPRESA", {TnTipoCampo::Integer});
  cursor.AdicionarCampo("DATARESC", {TnTipoCampo::Date});
  cursor.AdicionarCampo("VALOREVENTO", {TnTipoCampo::FMTBCD, 0, 18, 2});
  cursor.AdicionarCampo("CODIGOUSUARIO", {TnTipoCampo::Integer});
  cursor.CreateDataSet();
  const TnInsertSimulacao insert = MontarInsertSimulacao("RescisaoEventoSimul", cursor, {"CODIGOUSUARIO"});
  EXPECT_EQ(insert.texto,
            "Insert into RescisaoEventoSimul (DataResc, DataPgtoResc, CODIGOEMPRESA, VALOREVENTO) Values (:DataResc, "
            ":DataPgtoResc, :CODIGOEMPRESA, :VALOREVENTO)");
  ASSERT_EQ(insert.campos.size(), 2u);
  EXPECT_EQ(insert.campos[1]->Nome(), "VALOREVENTO");
}

// The statement and the simulated term are never chosen together: the one
// checked switches the other off (the term wins when both come at once).
TEST_P(RescisaoColetivaSimulTeste, DemonstrativoETermoSeExcluem) {
  auto& dm = Abrir({});
  const TnpqParamItem& opcoes = dm.Params().Param(kParamColetOpcaoFinalizar);
  struct Caso {
    const char* marcadas;
    const char* ficam;
    bool demonstrativo, termo;  // entries still offered
  };
  for (const Caso& c : std::vector<Caso>{{"0;2", "0;2", true, true},
                                         {"0;3", "0;3", false, true},
                                         {"0", "0", true, true},
                                         {"1", "1", true, false},
                                         {"", "", true, true},
                                         {"1;3", "3", false, true}}) {
    SCOPED_TRACE(c.marcadas);
    ASSERT_EQ(Erro([&] { dm.SetControlValues(kParamColetOpcaoFinalizar, c.marcadas); }), "");
    EXPECT_EQ(opcoes.Texto(), c.ficam);
    EXPECT_EQ(opcoes.OpcaoHabilitada(2), c.demonstrativo);
    EXPECT_EQ(opcoes.OpcaoHabilitada(3), c.termo);
  }
  EXPECT_NE(Erro([&] { dm.SetControlValues(kParamColetOpcaoFinalizar, "1;3"); }), "");
}

// A normal simulation of Carla and Diego: the simulation tables hold the
// figures the termination's own calculation gives, under a new simulation
// batch of state 1, and nothing of the terminations stays.
TEST_P(RescisaoColetivaSimulTeste, SimulacaoNormalNaoDeixaRescisaoNemEfeito) {
  const std::string antes = Efeitos();
  auto& dm = Abrir({{kParamColetContratos, "3;4"}});
  const std::vector<std::string> resumo = Simular(dm);
  ASSERT_EQ(resumo.back(), "Simulação de Rescisão Calculada com sucesso") << ::testing::PrintToString(resumo);
  EXPECT_THAT(resumo, Contains("Gerando Lote para Simulação de Rescisões Normal..."));
  EXPECT_THAT(resumo, Contains("Lote da Simulação de Rescisões Normal gerado com sucesso"));
  EXPECT_THAT(resumo, Not(Contains(kMsgAtencaoSimulacao)));
  EXPECT_EQ(Efeitos(), antes);

  const int lote = LoteDaSimulacao();
  EXPECT_EQ(dm.FLote, lote);
  EXPECT_EQ(Linhas("SELECT ORIGEM, ESTADO, DATARESC FROM AVISOPREVRESCCOLET WHERE CODIGOEMPRESA = 1"),
            "-1,1,20/11/2026;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM AVISOPREVRESCCOLETFUNC ORDER BY 1"), "3;4;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, DATARESC, CODIGOCAUSA FROM RESCISAOSIMUL "
                   "ORDER BY 1"),
            "3,1,1,20/11/2026,2;4,1,1,20/11/2026,2;");
  const std::string eventos = Linhas(
      "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTOSIMUL ORDER BY CODIGOFUNCCONTR, "
      "CODIGOEVENTO");
  ASSERT_NE(eventos, "");

  // Editing the simulation writes its rows again, once.
  const std::string contagens = Contagens();
  dm.DestruirAssistente();
  auto& edicao = Abrir({{kParamColetTipo, "2"}, {kParamColetLote, std::to_string(lote)}});
  const std::vector<std::string> resumoEdicao = Simular(edicao, {});
  ASSERT_EQ(resumoEdicao.back(), "Simulação de Rescisão Calculada com sucesso")
      << ::testing::PrintToString(resumoEdicao);
  EXPECT_THAT(resumoEdicao, Not(Contains("Gerando Lote para Simulação de Rescisões Normal...")));
  EXPECT_EQ(Contagens(), contagens);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AVISOPREVRESCCOLET"), "1;");
  EXPECT_EQ(Efeitos(), antes);
}

// The simulated figures are those the same terminations give when they are
// saved and calculated for real.
TEST_P(RescisaoColetivaSimulTeste, FigurasDaSimulacaoSaoAsDaRescisao) {
  auto& dm = Abrir({{kParamColetContratos, "3;4"}});
  std::vector<std::string> resumo = Simular(dm);
  ASSERT_EQ(resumo.back(), "Simulação de Rescisão Calculada com sucesso") << ::testing::PrintToString(resumo);
  const std::string simuladas = Linhas(
      "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTOSIMUL ORDER BY "
      "CODIGOFUNCCONTR, CODIGOEVENTO");
  ASSERT_NE(simuladas, "");
  dm.DestruirAssistente();
  auto& real = Abrir({{kParamColetContratos, "3;4"}}, kClasseGravada);
  resumo = Simular(real);
  ASSERT_EQ(resumo.back(), "Simulação de Rescisão Calculada com sucesso") << ::testing::PrintToString(resumo);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4) ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO"),
            simuladas);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SALFINAL, SALDOFGTS, DIASTRAB, AVOS13PROP, REMMES FROM RESCISAO WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (3, 4) ORDER BY 1"),
            Linhas("SELECT CODIGOFUNCCONTR, SALFINAL, SALDOFGTS, DIASTRAB, AVOS13PROP, REMMES FROM RESCISAOSIMUL ORDER BY 1"));
}

// A vacation receipt of 1/3 or an instalment paid after today is not in a
// normal simulation: it says so.
TEST_P(RescisaoColetivaSimulTeste, AtencaoParaReciboPagoDepoisDeHoje) {
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", kEmpresaDemo},
                          {"CODIGOFUNCCONTR", 3},
                          {"DATAINICIAL", Data("01/01/2020")},
                          {"DATAINICIALFERIAS", Data("01/10/2026")},
                          {"DATAFINALFERIAS", Data("01/10/2026")},
                          {"DIASFERIAS", 0},
                          {"DIASABONO", 0},
                          {"SEQRECIBOFERIAS", 2},
                          {"TIPORECIBO", 1},
                          {"DATAPGTO", Data("10/01/2099")}});
  auto& dm = Abrir({{kParamColetContratos, "3;4"}});
  const std::vector<std::string> resumo = Simular(dm);
  ASSERT_EQ(resumo.back(), "Simulação de Rescisão Calculada com sucesso") << ::testing::PrintToString(resumo);
  const auto atencao = std::find(resumo.begin(), resumo.end(), kMsgAtencaoSimulacao);
  ASSERT_NE(atencao, resumo.end()) << ::testing::PrintToString(resumo);
  EXPECT_EQ(*(atencao - 1), "");
  EXPECT_EQ(*(atencao + 1), kMsgReciboPagoDepois);
  const auto& linha = dm.Wizard()->VistaAtual().resumo[atencao - resumo.begin()];
  EXPECT_EQ(linha.cor, TnCorResumo::Vermelho);
  EXPECT_TRUE(linha.negrito);
}

// ValidarLote's two refusals.
TEST_P(RescisaoColetivaSimulTeste, ComplementarRecusadaSemLoteOuDeLoteDeSimulacao) {
  Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo},
                                {"LOTEAVPREVRESCCOLET", 9},
                                {"DATACADASTRO", Data("28/02/2025")},
                                {"ORIGEM", -1},
                                {"ESTADO", 1},
                                {"DATARESC", Data("28/02/2025")},
                                {"DATAPGTORESC", Data("10/03/2025")}});
  auto& deSimulacao = Abrir({{kParamColetTipoRescisao, "2"}, {kParamColetLote, "9"}});
  EXPECT_EQ(Erro([&] { ExecutarProcesso(deSimulacao, {}); }),
            "Não é possível simular rescisão complementar de um lote de simulação da rescisão normal!");
  EXPECT_EQ(deSimulacao.Wizard(), nullptr);

  // Two contracts with a normal termination, without a batch.
  Semear("RESCISAO", {{"CODIGOEMPRESA", kEmpresaDemo},
                      {"CODIGOFUNCCONTR", 2},
                      {"COMPLEMENTAR", 1},
                      {"TIPORESCISAO", 1},
                      {"DATARESC", Data("31/03/2025")},
                      {"DATAPGTORESC", Data("31/03/2025")}});
  auto& semLote = Abrir({{kParamColetTipoRescisao, "2"}, {kParamColetLote, ""}, {kParamColetContratos, "2;51"}});
  ASSERT_TRUE(ExecutarProcesso(semLote, {})) << semLote.Mensagens().EmTexto();
  ASSERT_EQ(semLote.nClientDataSet().RecordCount(), 2);
  EXPECT_EQ(Erro([&] { semLote.Wizard()->Pressionar(B::Next); }), kMsgComplementarSemLote);
  EXPECT_EQ(semLote.Wizard()->VistaAtual().indice, 0);
}

// A contract typed into the grid: a complementary simulation needs its
// normal termination, any other run refuses a dismissed worker.
TEST_P(RescisaoColetivaSimulTeste, ContratoDigitadoNaGrade) {
  struct Caso {
    const char* tipoRescisao;
    int contrato;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{{"1", 51, kMsgRescisaoCadastrada},
                                         {"1", 3, ""},
                                         {"2", 1, kMsgSemRescisaoNormal},
                                         {"2", 51, ""}}) {
    SCOPED_TRACE(std::string(c.tipoRescisao) + "/" + std::to_string(c.contrato));
    auto& dm = Abrir({{kParamColetTipoRescisao, c.tipoRescisao}, {kParamColetContratos, "4"}});
    ASSERT_TRUE(ExecutarProcesso(dm, {}));
    TnClientDataSet& g = dm.nClientDataSet();
    EXPECT_EQ(Erro([&] {
                g.Append();
                g.FieldByName("CodigoFuncContr").DefinirValor(c.contrato);
                g.Post();
              }),
              c.erro);
    if (g.EmEdicao()) g.Cancel();
    dm.DestruirAssistente();
  }
}

// A complementary simulation of a real batch of normal terminations (state
// 1) gets a simulation batch of its own with the batch's contracts; the
// real termination stays as it was.
TEST_P(RescisaoColetivaSimulTeste, ComplementarDeLoteRealGeraLoteDeSimulacao) {
  Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", kEmpresaDemo},
                                {"LOTEAVPREVRESCCOLET", 7},
                                {"DATACADASTRO", Data("28/02/2025")},
                                {"ORIGEM", 1},
                                {"ESTADO", 1},
                                {"DATARESC", Data("28/02/2025")},
                                {"DATAPGTORESC", Data("10/03/2025")}});
  Semear("AVISOPREVRESCCOLETFUNC",
         {{"CODIGOEMPRESA", kEmpresaDemo}, {"LOTEAVPREVRESCCOLET", 7}, {"CODIGOFUNCCONTR", 51}, {"CALCULADO", "1"}});
  // Daniel paid in his termination's month, as a complementary of the same month requires.
  Conexao().Executar("UPDATE RESCISAO SET DATAPGTORESC = '2025-02-28' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
  const std::string real = Linhas("SELECT COMPLEMENTAR, TIPORESCISAO, DATARESC FROM RESCISAO WHERE CODIGOFUNCCONTR = 51");
  auto& dm = Abrir({{kParamColetTipoRescisao, "2"}, {kParamColetLote, "7"}});
  const std::vector<std::string> resumo = Simular(dm, {});
  ASSERT_EQ(resumo.back(), "Simulação de Rescisão Calculada com sucesso") << ::testing::PrintToString(resumo);
  EXPECT_THAT(resumo, Contains("Lote da Simulação de Rescisões Complementares gerado com sucesso"));
  EXPECT_THAT(resumo, Not(Contains(kMsgAtencaoSimulacao)));
  EXPECT_EQ(Linhas("SELECT ORIGEM, ESTADO FROM AVISOPREVRESCCOLET ORDER BY LOTEAVPREVRESCCOLET"), "1,1;-1,2;");
  EXPECT_EQ(Linhas("SELECT F.CODIGOFUNCCONTR FROM AVISOPREVRESCCOLETFUNC F JOIN AVISOPREVRESCCOLET A ON "
                   "A.CODIGOEMPRESA = F.CODIGOEMPRESA AND A.LOTEAVPREVRESCCOLET = F.LOTEAVPREVRESCCOLET WHERE "
                   "A.ORIGEM = -1"),
            "51;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, TIPORESCISAO FROM RESCISAOSIMUL"), "51,2;");
  EXPECT_EQ(Linhas("SELECT COMPLEMENTAR, TIPORESCISAO, DATARESC FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"), real);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOAQUISSIMUL"), "0;");
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RescisaoColetivaSimulTeste);

}  // namespace nRuvDPRescisaoColetivaSimul_U_test
}  // namespace corvane
