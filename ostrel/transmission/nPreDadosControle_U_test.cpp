// The pre-data control and the two pre-data steps on a seeded change log:
// the registry's terminations (RESCISAOHS, whose S-2299 watches DATARESC,
// CODIGOMOTDEM and DATAAVPREVIO) and persons (FUNCPESSOAHS), company 1 the
// demo's, 5 and 7 configured here.
#include "nPreDadosControle_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "nPreDadosGeracaoTransacao_U.h"
#include "nPreDadosSaneamento_U.h"
#include "nSqlPreDados_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEstruturaHistorico_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nPreDadosControle_U_test {

using namespace fw;
namespace {

constexpr const char* kRescisao = "RESCISAOHS";

class PreDadosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ORDEMHISTORICO", "ORDEMHISTORICOPREDADOS", "RESCISAOHS", "FUNCPESSOAHS", "TERCEIROHS",
              "ESOCIALDADOSS2299", "ESOCIALTRANSACAO"});
    for (int empresa : {5, 7}) bookkeeping::teste::InserirConfiguracaoESocial(Contexto().Conexao(), empresa);
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  // A change log row (company 0: none).
  void Ordem(int seq, int empresa, const char* tabela = kRescisao) {
    ExecutarSQLDireto("INSERT INTO ORDEMHISTORICO (SEQHISTORICO, CODIGOEMPRESA, TABELAHISTORICO) VALUES (:S, :E, :T)",
                      {{"S", seq}, {"E", empresa ? TnValor(empresa) : TnValor()}, {"T", tabela}});
  }
  void PreDados(int seq, int empresa, const char* tabela = kRescisao) {
    ExecutarSQLDireto(
        "INSERT INTO ORDEMHISTORICOPREDADOS (SEQHISTORICO, CODIGOEMPRESA, TABELAHISTORICO) VALUES (:S, :E, :T)",
        {{"S", seq}, {"E", empresa}, {"T", tabela}});
  }
  // A termination's history row of contract 1; what the case changes on top.
  void Rescisao(int seq, int operacao, std::map<std::string, TnValor> mais = {}) {
    std::map<std::string, TnValor> linha{{"SEQHISTORICO", TnValor(seq)},
                                         {"OPERACAO", TnValor(operacao)},
                                         {"CODIGOEMPRESA", TnValor(1)},
                                         {"CODIGOFUNCCONTR", TnValor(1)},
                                         {"COMPLEMENTAR", TnValor(0)},
                                         {"CODIGOMOTDEM", TnValor(1)},
                                         {"DATARESC", TnValor(TnData::DeAnoMesDia(2026, 3, 31))},
                                         {"LOCALHOMOLOGRESC", TnValor("Sala azul")}};
    for (auto& [campo, valor] : mais) linha[campo] = valor;
    Semear(kRescisao, linha);
  }
  // An update: its before-image at seq and after-image at seq + 1.
  void Alteracao(int seq, std::map<std::string, TnValor> depois) {
    Rescisao(seq, kOperacaoHistoricoAntes);
    Rescisao(seq + 1, kOperacaoHistoricoDepois, std::move(depois));
  }
  std::string Seqs(const std::string& tabela) {
    return Linhas("SELECT SEQHISTORICO FROM " + tabela + " ORDER BY SEQHISTORICO");
  }
  std::string Transacoes() {
    return Linhas("SELECT EVENTO, OPERACAO, STATUS, ORIGEMTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 "
                  "ORDER BY CODIGOESOCIALTRANSACAO");
  }
  void GerarTransacoes(int empresa = 1) {
    TnPreDadosGeracaoTransacao passo;
    passo.SetCodigoEmpresa(empresa);
    passo.SetEscrituracao(kEscrituracaoESocial);
    passo.Processar();
    janelas_ = passo.JanelasExaminadas();
  }
  int janelas_ = 0;
};

// ---------------------------------------------------------------- the control

TEST_P(PreDadosTeste, TabelaDoBancoSemCaixaNemEspacos) {
  TnPreDadosControle controle(Contexto().Conexao());
  const std::pair<const char*, bool> casos[] = {
      {"RESCISAOHS", true}, {"rescisaohs", true}, {"  RescisaoHS ", true}, {"RESCISAOXX", false}, {"", false}};
  for (const auto& [nome, existe] : casos) EXPECT_EQ(controle.TemTabelaEstruturaBanco(nome), existe) << nome;
  // Only the layer's history tables are written into a statement.
  EXPECT_TRUE(controle.EhTabelaHistoricoValida(" rescisaohs"));
  EXPECT_FALSE(controle.EhTabelaHistoricoValida("ESOCIALTRANSACAO"));
  EXPECT_FALSE(controle.EhTabelaHistoricoValida("RESCISAOHS; DELETE FROM EMPRESA"));
}

// The layer's history tables are those the dictionary declares; a table's
// dependants come from the events that report tables together, and the
// relevance test visits each table once.
TEST_P(PreDadosTeste, TabelasDeHistoricoEDependencias) {
  EXPECT_EQ(bookkeeping::PegarTabelasHistorico(),
            (std::vector<std::string>{"FUNCAVISOPREVIOHS", "FUNCPESSOAHS", "RESCISAOHS", "TERCEIROHS"}));
  bool funcLocal = false;
  for (const auto& d : bookkeeping::TabelasDependentes())
    funcLocal = funcLocal || (d.origem == "FUNCCONTRATO" && d.tabela == "FUNCLOCAL");
  EXPECT_TRUE(funcLocal);
  Alteracao(10, {{"LOCALHOMOLOGRESC", TnValor("Sala verde")}});
  TnPreDadosControle controle(Contexto().Conexao());
  controle.SetCodigoEmpresa(1);
  auto cursor = AbrirCursorHistorico(Contexto().Conexao(), "SELECT * FROM RESCISAOHS ORDER BY SEQHISTORICO", {});
  controle.SetCursor(cursor.get());
  TnClientDataSet ordem;
  ordem.AdicionarCampo("SEQHISTORICO", {TnTipoCampo::Integer});
  ordem.CreateDataSet();
  ordem.AdicionarLinha({TnValor(11)});
  ordem.First();
  ASSERT_TRUE(controle.TemHistorico(ordem));
  controle.CriarDataSet();
  EXPECT_FALSE(controle.TemAlteracaoTabela("RESCISAO", "FUNCCONTRATO"));
  controle.DestruirDataSet();
}

// The comparison record of an update: letter case is no change; a change
// matters to eSocial only in a column the termination's event watches.
TEST_P(PreDadosTeste, AlteracaoEVigiaDoEvento) {
  struct Caso {
    const char* campo;
    TnValor depois;
    bool alterou;
    bool relevante;
  };
  const Caso casos[] = {
      {"LOCALHOMOLOGRESC", TnValor("SALA AZUL"), false, false},
      {"LOCALHOMOLOGRESC", TnValor("Sala verde"), true, false},
      {"DATARESC", TnValor(TnData::DeAnoMesDia(2026, 4, 1)), true, true},
      {"CODIGOMOTDEM", TnValor(2), true, true},
  };
  int seq = 10;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    Alteracao(seq, {{c.campo, c.depois}});
    TnPreDadosControle controle(Contexto().Conexao());
    controle.SetCodigoEmpresa(1);
    auto cursor = AbrirCursorHistorico(Contexto().Conexao(),
                                       "SELECT * FROM RESCISAOHS WHERE SEQHISTORICO <= :LIMITE ORDER BY SEQHISTORICO",
                                       {{"LIMITE", TnValor(seq + 1)}});
    controle.SetCursor(cursor.get());
    TnClientDataSet ordem;
    ordem.AdicionarCampo("SEQHISTORICO", {TnTipoCampo::Integer});
    ordem.CreateDataSet();
    ordem.AdicionarLinha({TnValor(seq + 1)});
    ordem.First();
    ASSERT_TRUE(controle.TemHistorico(ordem));
    EXPECT_TRUE(controle.EhAfterUpdate());
    EXPECT_FALSE(controle.EhPrimeiroRegistro());
    controle.CriarDataSet();
    EXPECT_EQ(controle.TemAlteracaoDataSet(), c.alterou);
    EXPECT_EQ(controle.TemAlteracaoTabela("RESCISAO", "RESCISAO"), c.relevante);
    controle.DestruirDataSet();
    seq += 10;
  }
}

// A history row shared by two companies stays until the last one consumed
// it; an empty map commits an empty transaction; a name outside the
// layer's history tables touches no table.
TEST_P(PreDadosTeste, ExclusaoDePreDadosGuardaHistoricoDeOutraEmpresa) {
  Rescisao(100, 1);
  PreDados(100, 5);
  PreDados(100, 7);
  TnPreDadosControle controle(Contexto().Conexao());
  controle.SetCodigoEmpresa(5);
  controle.ExcluirLoteOrdemHistoricoPreDados({{100, kRescisao}});
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM ORDEMHISTORICOPREDADOS"), "7;");
  EXPECT_EQ(Seqs(kRescisao), "100;");
  controle.SetCodigoEmpresa(7);
  controle.ExcluirLoteOrdemHistoricoPreDados({{100, kRescisao}});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ORDEMHISTORICOPREDADOS"), "0;");
  EXPECT_EQ(Seqs(kRescisao), "");

  controle.ExcluirLoteOrdemHistoricoPreDados({});
  controle.ExcluirLoteOrdemHistorico({});
  EXPECT_FALSE(Contexto().Conexao().InTransaction(1));

  Rescisao(101, 1);
  Ordem(101, 1, "ESOCIALTRANSACAO");
  controle.ExcluirLoteOrdemHistorico({{101, "ESOCIALTRANSACAO"}});
  EXPECT_EQ(Seqs("ORDEMHISTORICO"), "");
  EXPECT_EQ(Seqs(kRescisao), "101;");
}

// ---------------------------------------------------------------- sanitation

// Each kind of row of the change log, and what the sanitation keeps.
TEST_P(PreDadosTeste, SaneamentoPorTipoDeLinha) {
  Rescisao(5, kOperacaoHistoricoDepois);  // an after-image without its before-image
  Alteracao(10, {{"LOCALHOMOLOGRESC", TnValor("SALA AZUL")}});   // letter case only
  Alteracao(20, {{"LOCALHOMOLOGRESC", TnValor("Sala verde")}});  // unwatched
  Alteracao(30, {{"DATARESC", TnValor(TnData::DeAnoMesDia(2026, 4, 1))}});  // watched
  Rescisao(40, kOperacaoHistoricoAntes);  // two before-images in a row
  Alteracao(41, {{"CODIGOMOTDEM", TnValor(2)}});
  Rescisao(60, 1);  // an insertion
  Rescisao(99, kOperacaoHistoricoAntes);  // a before-image ending the window
  for (int seq : {5, 10, 11, 20, 21, 30, 31, 40, 41, 42, 60, 99}) Ordem(seq, 1);
  Ordem(50, 1, "TABELAXHS");         // not in the database
  Ordem(51, 1, "ESOCIALTRANSACAO");  // not a history table
  Ordem(70, 1);                      // its history row is gone
  TnPreDadosSaneamento passo;
  passo.Sanear();
  EXPECT_EQ(Seqs("ORDEMHISTORICO"), "30;31;41;42;60;99;");
  EXPECT_EQ(Seqs(kRescisao), "30;31;41;42;60;99;");
  EXPECT_EQ(passo.JanelasExaminadas(), 2);
}

// A window with nothing to delete ends the sanitation at once, and every
// row is still replicated.
TEST_P(PreDadosTeste, JanelaSemExclusaoParaESaneamentoMasTudoReplica) {
  const int linhas = kLinhasJanelaPreDados + 5;
  TnValores ordem, historico;
  for (int seq = 1; seq <= linhas; ++seq) {
    ordem.insert(ordem.end(), {TnValor(seq), TnValor(5), TnValor(kRescisao)});
    historico.insert(historico.end(), {TnValor(seq), TnValor(1), TnValor(5), TnValor(seq), TnValor(0)});
  }
  Contexto().Conexao().InserirEmBloco("ORDEMHISTORICO", {"SEQHISTORICO", "CODIGOEMPRESA", "TABELAHISTORICO"}, ordem);
  Contexto().Conexao().InserirEmBloco(
      kRescisao, {"SEQHISTORICO", "OPERACAO", "CODIGOEMPRESA", "CODIGOFUNCCONTR", "COMPLEMENTAR"}, historico);
  TnPreDadosSaneamento passo;
  passo.Processar();
  EXPECT_EQ(passo.JanelasExaminadas(), 1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ORDEMHISTORICOPREDADOS WHERE CODIGOEMPRESA = 5"), std::to_string(linhas) + ";");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ORDEMHISTORICO"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOHS"), std::to_string(linhas) + ";");
}

// A change of one company goes to it; one without company to every
// configured company, a person's change only where the person has a
// contract; a company without configuration gets nothing; rows beyond the
// run's bound wait; the change log goes and the history rows no pre-data
// names with it.
TEST_P(PreDadosTeste, ReplicacaoPorEmpresaEBoundDaExecucao) {
  Semear("FUNCPESSOAHS", {{"SEQHISTORICO", TnValor(200)}, {"OPERACAO", TnValor(1)}, {"CODIGOFUNCPESSOA", TnValor(1)}});
  Semear("FUNCPESSOAHS", {{"SEQHISTORICO", TnValor(204)}, {"OPERACAO", TnValor(1)}, {"CODIGOFUNCPESSOA", TnValor(99)}});
  Ordem(200, 0, "FUNCPESSOAHS");
  Ordem(204, 0, "FUNCPESSOAHS");
  Rescisao(201, 1);
  Ordem(201, 0);
  Rescisao(202, 1);
  Ordem(202, 5);
  Rescisao(203, 1);
  Ordem(203, 9);
  Rescisao(205, 1);
  Ordem(205, 7);  // written after the bound
  TnPreDadosSaneamento passo;
  passo.Replicar(204);
  EXPECT_EQ(Linhas("SELECT SEQHISTORICO, CODIGOEMPRESA FROM ORDEMHISTORICOPREDADOS ORDER BY 1, 2"),
            "200,1;201,1;201,5;201,7;202,5;");
  EXPECT_EQ(Seqs("ORDEMHISTORICO"), "205;");
  EXPECT_EQ(Seqs(kRescisao), "201;202;205;");
  EXPECT_EQ(Seqs("FUNCPESSOAHS"), "200;");
  EXPECT_EQ(passo.TamanhosGrupos(), (std::vector<std::size_t>{3}));
  // Again: nothing is copied twice.
  passo.Replicar(204);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ORDEMHISTORICOPREDADOS"), "5;");
}

TEST_P(PreDadosTeste, ReplicacaoEmGruposDeQuinhentasEmpresas) {
  TnValores linhas;
  for (int empresa = 2; empresa <= 1201; ++empresa)
    if (empresa != 5 && empresa != 7)
      linhas.insert(linhas.end(), {TnValor(empresa), TnValor(TnData::DeAnoMesDia(2020, 1, 1)), TnValor(2),
                                   TnValor(3), TnValor(1), TnValor("0"), TnValor("S_01_03_00")});
  Contexto().Conexao().InserirEmBloco("ESOCIALCFG",
                                      {"CODIGOEMPRESA", "DATAINICIAL", "TIPOAMBIENTE", "FASEAMENTO", "BLOQUEIOESOCIAL",
                                       "GEROUINICIAIS", "VERSAOLEIAUTEESOCIAL"},
                                      linhas);
  Rescisao(300, 1);
  Ordem(300, 0);
  TnPreDadosSaneamento passo;
  passo.Replicar(300);
  EXPECT_EQ(passo.TamanhosGrupos(), (std::vector<std::size_t>{500, 500, 201}));
  EXPECT_EQ(Linhas("SELECT COUNT(*), MIN(CODIGOEMPRESA), MAX(CODIGOEMPRESA) FROM ORDEMHISTORICOPREDADOS"),
            "1201,1,1201;");
}

// The pre-data of a closed company (establishment 1, event 3 or 4, dated
// before now) goes with the clean-up.
TEST_P(PreDadosTeste, EmpresaEncerradaPerdeSeusPreDados) {
  Semear("HISTORICOEMPRESA", {{"CODIGOEMPRESA", TnValor(7)}, {"CODIGOESTAB", TnValor(1)}, {"TIPOEVENTO", TnValor(3)},
                              {"DATAEVENTO", TnValor(TnData::DeAnoMesDia(2025, 1, 1))}});
  Rescisao(400, 1);
  Ordem(400, 0);
  TnPreDadosSaneamento passo;
  passo.Replicar(400);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM ORDEMHISTORICOPREDADOS ORDER BY 1"), "1;5;");
}

// ---------------------------------------------------------------- transactions from pre-data

TEST_P(PreDadosTeste, TransacoesPorOperacaoDoHistorico) {
  Rescisao(10, 1);                                                           // insertion
  Alteracao(20, {{"DATARESC", TnValor(TnData::DeAnoMesDia(2026, 4, 1))}});   // watched
  Alteracao(30, {{"LOCALHOMOLOGRESC", TnValor("sala AZUL")}});              // case only
  Rescisao(40, kOperacaoHistoricoExclusao);
  for (int seq : {10, 20, 21, 30, 31, 40, 50}) PreDados(seq, 1);  // 50: its history row is gone
  GerarTransacoes();
  EXPECT_EQ(Transacoes(), "S-2299,1,0,10_SQL;S-2299,2,0,21_SQL;S-2299,3,0,40_SQL;");
  EXPECT_EQ(Seqs("ORDEMHISTORICOPREDADOS"), "");
  EXPECT_EQ(Seqs(kRescisao), "");
}

// A lone before-image is removed when it is the window's only row; at the
// end of a larger window it waits for the next pass.
TEST_P(PreDadosTeste, ImagemAnteriorSozinha) {
  Rescisao(10, 1);
  Rescisao(11, kOperacaoHistoricoAntes);
  PreDados(10, 1);
  PreDados(11, 1);
  GerarTransacoes();
  EXPECT_EQ(janelas_, 2);
  EXPECT_EQ(Transacoes(), "S-2299,1,0,10_SQL;");
  EXPECT_EQ(Seqs("ORDEMHISTORICOPREDADOS"), "");
}

TEST_P(PreDadosTeste, MuitosPreDadosEmJanelas) {
  TnValores linhas;
  for (int seq = 1; seq <= 25000; ++seq) linhas.insert(linhas.end(), {TnValor(seq), TnValor(1), TnValor(kRescisao)});
  Contexto().Conexao().InserirEmBloco("ORDEMHISTORICOPREDADOS", {"SEQHISTORICO", "CODIGOEMPRESA", "TABELAHISTORICO"},
                                      linhas);
  GerarTransacoes();
  EXPECT_EQ(janelas_, 3);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ORDEMHISTORICOPREDADOS"), "0;");
  EXPECT_EQ(Transacoes(), "");
}

// A change the layer cannot record (a third party's: no event reports
// them) ends the step naming it; what came before stays recorded once,
// also when the run is repeated.
TEST_P(PreDadosTeste, FalhaAoGravarNaQuartaLinha) {
  for (int seq : {1, 2, 3}) {
    Rescisao(seq, 1, {{"COMPLEMENTAR", TnValor(seq)}});
    PreDados(seq, 1);
  }
  Semear("TERCEIROHS", {{"SEQHISTORICO", TnValor(4)}, {"OPERACAO", TnValor(1)}, {"CODIGOTERC", TnValor(1)}});
  PreDados(4, 1, "TERCEIROHS");
  Rescisao(5, 1, {{"COMPLEMENTAR", TnValor(5)}});
  PreDados(5, 1);
  for (int vez = 0; vez < 2; ++vez) {
    std::string erro;
    try {
      GerarTransacoes();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro.rfind("Ocorreu um erro ao gerar transações para o pré-dados [4] da empresa [1]. Erro: ", 0), 0u)
        << erro;
    EXPECT_EQ(Transacoes(), "S-2299,1,0,1_SQL;S-2299,1,0,2_SQL;S-2299,1,0,3_SQL;");
    EXPECT_EQ(Seqs("ORDEMHISTORICOPREDADOS"), "4;5;");
  }
}

// With the monitor on, the sanitation's process runs the step for the whole
// database and its row ends in "Sucesso"; the change log is worked as above.
TEST_P(PreDadosTeste, ProcessoDoSaneamentoTerminaComSucesso) {
  ExecutarSQLDireto("DELETE FROM LOGMONITORTRANSMISSAOEVENTO");
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET USARMONITORTRANSMISSAOEVENTO = 1");
  ExecutarSQLDireto("UPDATE ESOCIALCFGSERVICO SET ATIVO = '1'");
  Alteracao(10, {{"LOCALHOMOLOGRESC", TnValor("Sala verde")}});
  Rescisao(12, 1);
  for (int seq : {10, 11, 12}) Ordem(seq, 0);
  auto& dm = CriarDMDe<TnDPUtilitarioPadraoMonitorTransmissaoEventos>("TnDPPreDadosSaneamento");
  for (const char* p : {"pCodigoEmpresa", "pEscrituracao", "pTipoAmbiente", "pTipoExecucao"}) dm.SetControlValues(p, "0");
  dm.Executar();
  DestruirDM(&dm);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, STATUS FROM LOGMONITORTRANSMISSAOEVENTO WHERE CODIGOUTILITARIO = 2"), "0,2;");
  EXPECT_EQ(Linhas("SELECT SEQHISTORICO, CODIGOEMPRESA FROM ORDEMHISTORICOPREDADOS ORDER BY 1, 2"), "12,1;12,5;12,7;");
  GerarTransacoes();
  EXPECT_EQ(Transacoes(), "S-2299,1,0,12_SQL;");
}

TAVIREL_NOS_DOIS_MOTORES(PreDadosTeste);

}  // namespace
}  // namespace nPreDadosControle_U_test
}  // namespace ostrel
