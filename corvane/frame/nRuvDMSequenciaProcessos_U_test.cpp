#include "nRuvDMSequenciaProcessos_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "nRuvDMSequenciaProcessosDet_U.h"
#include "nRuvDPSequenciaProcessosParams_U.h"
#include "nRuvExecutorSequenciaProcessos_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMSequenciaProcessos_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;
namespace {

// What the test processes did, row by row.
const TnRegistroDeclaracoes kTabelasTeste("corvane/frame", "tests/sequencias.tbl", R"(
TABLE TSTSEQLOG
  CODIGOEMPRESA SMALLINT NOT NULL
  PASSO VARCHAR(40) NOT NULL
  VALOR INTEGER
  KEY CODIGOEMPRESA, PASSO
)");

// A step that writes its company and value.
class TstDPPassoGrava : public TnDMPowerParam {
 public:
  void CriarParametros() override {
    TnDMPowerParam::CriarParametros();
    Params().AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
    Params().AddItem("pValor", "Valor", {TnTipoCampo::Integer}).SetRequired(true);
  }
  void Executar() override {
    TnDMPowerParam::Executar();
    ExecutarSQLDireto("INSERT INTO TSTSEQLOG (CODIGOEMPRESA, PASSO, VALOR) VALUES (:E, :P, :V)",
                      {{"E", Param("pCodigoEmpresa").Valor()}, {"P", NomeClasse()}, {"V", Param("pValor").Valor()}});
  }
};
class TstDPPassoGravaDepois : public TstDPPassoGrava {};

// A step that writes, then fails: its write must not stay.
class TstDPPassoFalha : public TnDMPowerParam {
 public:
  void Executar() override {
    TnDMPowerParam::Executar();
    ExecutarSQLDireto("INSERT INTO TSTSEQLOG (CODIGOEMPRESA, PASSO) VALUES (1, 'falha')");
    throw std::runtime_error("Saldo negativo");
  }
};

// A step without parameters that leaves its mark.
class TstDPPassoMarca : public TnDMPowerParam {
 public:
  void Executar() override {
    TnDMPowerParam::Executar();
    ExecutarSQLDireto("INSERT INTO TSTSEQLOG (CODIGOEMPRESA, PASSO) VALUES (1, 'marca')");
  }
};

const TnMetaClasseDe<TstDPPassoGrava> kMetaGrava("TstDPPassoGrava");
const TnMetaClasseDe<TstDPPassoMarca> kMetaMarca("TstDPPassoMarca");
const TnMetaClasseDe<TstDPPassoGravaDepois> kMetaGravaDepois("TstDPPassoGravaDepois");
const TnMetaClasseDe<TstDPPassoFalha> kMetaFalha("TstDPPassoFalha");

class SequenciaProcessosTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    auto dic = TnDicionario::Instancia();
    for (const char* t : {"SEQUENCIAPROCESSOS", "SEQUENCIAPROCESSOSDET", "SEQUENCIAPROCESSOSEXEC", "TSTSEQLOG"})
      ExecutarSQLDireto(SQLCriarTabela(dic->PegarTabela(t), GetParam()));
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    Contexto().SetarValorExternalVar("gCompetCalculo", "01/03/2025");
    nRuvDMSequenciaProcessos_U::Inicializar();
    nRuvDMSequenciaProcessosDet_U::Inicializar();
    nRuvDPSequenciaProcessosParams_U::Inicializar();
    for (const TnMetaClasse* m : kTestes) nRegisterClass(*m);
  }
  void TearDown() override {
    if (!IsSkipped()) {
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMSequenciaProcessosDet");
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMSequenciaProcessos");
      for (const TnMetaClasse* m : kTestes) nUnRegisterClass(*m);
      nRuvDPSequenciaProcessosParams_U::Finalizar();
      nRuvDMSequenciaProcessosDet_U::Finalizar();
      nRuvDMSequenciaProcessos_U::Finalizar();
    }
    TnTesteBanco::TearDown();
  }

  TnRuvDMSequenciaProcessos& Sequencias() {
    return dynamic_cast<TnRuvDMSequenciaProcessos&>(InstanciasDM(Contexto()).CriarDM("TnRuvDMSequenciaProcessos"));
  }
  TnRuvDMSequenciaProcessosDet& Passos(TnRuvDMSequenciaProcessos& seq) {
    return dynamic_cast<TnRuvDMSequenciaProcessosDet&>(seq.CriarDetalhe("TnRuvDMSequenciaProcessosDet"));
  }
  // A saved sequence with its steps, in this order.
  int NovaSequencia(const std::string& nome, const std::vector<std::string>& classes, const char* usarParams = "0") {
    TnRuvDMSequenciaProcessos& seq = Sequencias();
    auto& ds = seq.nClientDataSet();
    ds.Append();
    ds.FieldByName("NOMESEQUENCIA").DefinirValor(nome);
    ds.FieldByName("USARPARAMS").DefinirValor(usarParams);
    ds.Post();
    const int codigo = ds.FieldByName("CODIGOSEQUENCIA").ComoInteger();
    TnRuvDMSequenciaProcessosDet& passos = Passos(seq);
    for (const std::string& c : classes) passos.IncluirPasso(c);
    seq.Gravar();
    return codigo;
  }
  // "SEQ:ACTION:SEQUENCIA;" of the stored steps in execution order.
  std::string PassosGravados(int codigo) {
    std::string s;
    for (const TnPassoSequencia& p : LerPassosSequencia(codigo))
      s += std::to_string(p.seq) + ":" + p.action + ":" + std::to_string(p.sequencia) + ";";
    return s;
  }
  std::string Estatus(int codigo) {
    auto r = ExecutarSQL("SELECT SEQ, ESTATUS FROM SEQUENCIAPROCESSOSEXEC WHERE CODIGOSEQUENCIA = :C ORDER BY SEQ",
                         {{"C", codigo}});
    std::string s;
    for (; !r->Eof(); r->Next()) s += r->Fields(0).ComoString() + r->Fields(1).ComoString() + ";";
    return s;
  }
  std::string Log() {
    auto r = ExecutarSQL("SELECT CODIGOEMPRESA, PASSO, VALOR FROM TSTSEQLOG ORDER BY PASSO");
    std::string s;
    for (; !r->Eof(); r->Next())
      s += r->Fields(0).ComoString() + "," + r->Fields(1).ComoString() + "," + r->Fields(2).ComoString() + ";";
    return s;
  }
  // The STATUS column of the list, in execution order.
  std::string EstadosNaLista(TnRuvDMSequenciaProcessosDet& det) {
    std::string s;
    auto& ds = det.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) s += ds.FieldByName("STATUS").ComoString() + ";";
    return s;
  }

  const std::vector<const TnMetaClasse*> kTestes = {&kMetaGrava, &kMetaGravaDepois, &kMetaFalha, &kMetaMarca};
};

TEST_P(SequenciaProcessosTeste, SequenciaExecutadaDePontaAPontaComParametrosGuardados) {
  const int codigo = NovaSequencia("Fechamento", {"TstDPPassoGrava", "TstDPPassoFalha", "TstDPPassoGravaDepois"}, "1");
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;2:TstDPPassoFalha:2;3:TstDPPassoGravaDepois:3;");

  // The values common to all companies are typed in the editor of each step.
  TnRuvDMSequenciaProcessos& seq = Sequencias();
  TnRuvDMSequenciaProcessosDet& det = Passos(seq);
  auto& ds = det.nClientDataSet();
  for (const auto& [seqPasso, valor] : std::vector<std::pair<int, const char*>>{{1, "7"}, {3, "9"}}) {
    ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, seqPasso}));
    det.SetGerarParams(true);
    ASSERT_TRUE(det.Editor().Painel());
    EXPECT_EQ(det.Editor().PegarSectionAtual(), SecaoSequencia(codigo, ds.FieldByName("ACTION").ComoString()));
    det.Editor().Painel()->SetControlValues("pValor", valor);
    det.GravarParams();
    det.SetGerarParams(false);
  }
  seq.Gravar();

  // The run: step 1 ends, step 2 fails (its write undone), step 3 never runs.
  TnAction* action = ActionsDoContexto(Contexto()).FindAction(NomeActionSequencia(codigo));
  ASSERT_TRUE(action);
  try {
    action->Execute();
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Sequência de processos 1: o passo 2 (TstDPPassoFalha) não terminou: Saldo negativo");
  }
  EXPECT_EQ(Log(), "1,TstDPPassoGrava,7;");
  EXPECT_EQ(Estatus(codigo), "1F;2R;3E;");
  det.nClientDataSet().Refresh();
  EXPECT_EQ(EstadosNaLista(det), "Finalizado;Recalcular;Recalcular;");

  // Without the failing step the sequence runs to its end; numbering closes the gap.
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 2}));
  ds.Delete();
  seq.Gravar();
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;3:TstDPPassoGravaDepois:2;");
  ExecutarSQLDireto("DELETE FROM TSTSEQLOG");
  TnRuvExecutorSequenciaProcessos executor(2, TnData::DeAnoMesDia(2025, 3, 1));
  const TnResultadoSequencia r = executor.Executar(codigo);
  EXPECT_TRUE(r.sucesso) << r.mensagem;
  EXPECT_EQ(r.passosFinalizados, 2);
  EXPECT_EQ(Log(), "2,TstDPPassoGrava,7;2,TstDPPassoGravaDepois,9;");  // the run's company
}

TEST_P(SequenciaProcessosTeste, PassoQueOUsuarioNaoPodeExecutarNaoRodaEParaASequencia) {
  const int codigo = NovaSequencia("Direitos", {"TstDPPassoMarca"}, "0");
  ActionsDoContexto(Contexto()).Adicionar("actTstDPPassoMarca").SetCaption("Marcação").SetClasseDM("TstDPPassoMarca");
  bool concedido = false;
  VerificadorDireitos(Contexto()).podeExecutar = [&](const TnAction& a) {
    return concedido || a.Nome() != "actTstDPPassoMarca";
  };
  TnRuvExecutorSequenciaProcessos executor(1, TnData::DeAnoMesDia(2025, 3, 1));
  const TnResultadoSequencia recusado = executor.Executar(codigo);
  EXPECT_FALSE(recusado.sucesso);
  EXPECT_EQ(recusado.seqFalhou, 1);
  EXPECT_EQ(recusado.mensagem, "Sequência de processos " + std::to_string(codigo) +
                                   ": o passo 1 (TstDPPassoMarca) não terminou: Usuário sem permissão para executar: "
                                   "Marcação");
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(Estatus(codigo), "1R;");

  concedido = true;
  EXPECT_TRUE(executor.Executar(codigo).sucesso);
  EXPECT_EQ(Log(), "1,marca,;");
  EXPECT_EQ(Estatus(codigo), "1F;");
}

TEST_P(SequenciaProcessosTeste, SemParametrosGuardadosOPassoFalhaPeloObrigatorio) {
  const int codigo = NovaSequencia("Sem parâmetros", {"TstDPPassoGrava"}, "0");
  const TnResultadoSequencia r = TnRuvExecutorSequenciaProcessos(1, TnData::DeAnoMesDia(2025, 3, 1)).Executar(codigo);
  EXPECT_FALSE(r.sucesso);
  EXPECT_EQ(r.seqFalhou, 1);
  EXPECT_NE(r.mensagem.find("Valor"), std::string::npos) << r.mensagem;
  EXPECT_EQ(Estatus(codigo), "1R;");
  EXPECT_THROW(TnRuvExecutorSequenciaProcessos(1, TnData::DeAnoMesDia(2025, 3, 1)).Executar(99), std::invalid_argument);

  // From the menu a sequence runs for the selected company only.
  ExecutarSQLDireto("DELETE FROM SEQUENCIAPROCESSOSEXEC");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "");
  try {
    ActionsDoContexto(Contexto()).FindAction(NomeActionSequencia(codigo))->Execute();
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Selecione a empresa antes de executar a sequência de processos");
  }
  EXPECT_EQ(Estatus(codigo), "");
}

TEST_P(SequenciaProcessosTeste, EstadosDaListaDoLogDaEmpresaECompetencia) {
  const int codigo =
      NovaSequencia("Quatro", {"TstDPPassoGrava", "TstDPPassoGrava", "TstDPPassoFalha", "TstDPPassoGrava"});
  int seqPasso = 0;
  for (const char* e : {"E", "R", "E", "F"})
    ExecutarSQLDireto("INSERT INTO SEQUENCIAPROCESSOSEXEC VALUES (1, :D, :C, :S, :X)",
                      {{"D", TnData::DeAnoMesDia(2025, 3, 1)}, {"C", codigo}, {"S", ++seqPasso}, {"X", e}});
  // Another competence does not count.
  ExecutarSQLDireto("INSERT INTO SEQUENCIAPROCESSOSEXEC VALUES (1, :D, :C, 1, 'F')",
                    {{"D", TnData::DeAnoMesDia(2025, 4, 1)}, {"C", codigo}});
  TnRuvDMSequenciaProcessosDet& det = Passos(Sequencias());
  det.nClientDataSet().Refresh();
  EXPECT_EQ(EstadosNaLista(det), "Executando;Recalcular;Recalcular;Finalizado;");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  det.nClientDataSet().Refresh();
  EXPECT_EQ(EstadosNaLista(det), "Liberado;Liberado;Liberado;Liberado;");
}

TEST_P(SequenciaProcessosTeste, MoverPassos) {
  const int codigo = NovaSequencia("Mover", {"TstDPPassoGrava"});
  TnRuvDMSequenciaProcessos& seq = Sequencias();
  TnRuvDMSequenciaProcessosDet& det = Passos(seq);
  det.SubirSequencia();
  det.DescerSequencia();
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;");  // the only step stays

  det.IncluirPasso("TstDPPassoFalha");
  det.IncluirPasso("TstDPPassoGravaDepois");
  seq.Gravar();
  auto& ds = det.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 3}));
  det.DescerSequencia();  // already last
  det.SubirSequencia();
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;3:TstDPPassoGravaDepois:2;2:TstDPPassoFalha:3;");
  EXPECT_EQ(ds.FieldByName("SEQ").ComoInteger(), 3);  // the cursor follows the moved step
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 1}));
  det.SubirSequencia();  // already first
  det.DescerSequencia();
  EXPECT_EQ(PassosGravados(codigo), "3:TstDPPassoGravaDepois:1;1:TstDPPassoGrava:2;2:TstDPPassoFalha:3;");
}

// The screen's tool buttons: the moves follow the step shown and are off
// while a step is edited; the typing toggle only where the sequence keeps
// parameters.
TEST_P(SequenciaProcessosTeste, BotoesDosPassosNaTela) {
  const int codigo = NovaSequencia("Botões", {"TstDPPassoGrava", "TstDPPassoFalha", "TstDPPassoGravaDepois"}, "0");
  TnRuvDMSequenciaProcessos& seq = Sequencias();
  TnRuvDMSequenciaProcessosDet& det = Passos(seq);
  std::string botoes;
  for (const TnAction* a : AcoesDoModulo(det))
    botoes += a->Nome() + " " + a->Caption() + " " + a->ShortCut() + " " + std::to_string(a->ImageIndex()) + ";";
  EXPECT_EQ(botoes,
            "actUpSeqProcessDet Subir Sequência Execução Ctrl+Up 153;"
            "actDownSeqProcessDet Descer Sequência Execução Ctrl+Down 154;"
            "actGerarParams Libera ou bloqueia a digitação dos parâmetros Ctrl+B 143;");

  auto& ds = det.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 3}));
  ExecutarAcaoModulo(det, "actUpSeqProcessDet");
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;3:TstDPPassoGravaDepois:2;2:TstDPPassoFalha:3;");
  EXPECT_EQ(ds.FieldByName("SEQ").ComoInteger(), 3);
  ExecutarAcaoModulo(det, "DownSeqProcessDet");
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;2:TstDPPassoFalha:2;3:TstDPPassoGravaDepois:3;");

  EXPECT_THROW(ExecutarAcaoModulo(det, "actGerarParams"), EAcaoModuloDesabilitada);  // USARPARAMS "0"
  ds.Edit();
  EXPECT_THROW(ExecutarAcaoModulo(det, "actUpSeqProcessDet"), EAcaoModuloDesabilitada);
  ds.Cancel();
  EXPECT_TRUE(AcaoDoModulo(det, "actUpSeqProcessDet").Enabled());
  EXPECT_THROW(AcaoDoModulo(det, "actDataSetInsert"), EAcaoModuloDesconhecida);

  // A sequence that keeps parameters: the toggle unlocks and locks the step's panel.
  seq.nClientDataSet().Edit();
  seq.nClientDataSet().FieldByName("USARPARAMS").DefinirValor("1");
  seq.nClientDataSet().Post();
  seq.Gravar();
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 1}));
  ExecutarAcaoModulo(det, "actGerarParams");
  EXPECT_TRUE(det.GerarParams());
  EXPECT_EQ(AcaoDoModulo(det, "actGerarParams").ImageIndex(), 135);
  ASSERT_TRUE(det.Editor().Painel());
  // The screen's panel: the step's items, filled and stored with the step.
  ITnProcessoExecutavel* painel = det.PainelVisivel();
  ASSERT_NE(painel, nullptr);
  std::string itens;
  for (const TnDescricaoParam& d : painel->DescreverPainel()) itens += d.alias + ";";
  EXPECT_EQ(itens, "pCodigoEmpresa;pValor;");
  painel->DefinirParametro("pValor", "7");
  EXPECT_THROW(painel->DefinirParametro("pValor", "sete"), EnParam);
  det.GravarPainel();
  EXPECT_EQ(PegarValorCampo("SEQUENCIAPROCESSOSDET", "PARAMS", "CODIGOSEQUENCIA = :C AND SEQ = 1", {{"C", codigo}})
                .ComoString(),
            "[" + SecaoSequencia(codigo, "TstDPPassoGrava") + "]\npValor=7\n");
  ExecutarAcaoModulo(det, "actGerarParams");
  EXPECT_FALSE(det.GerarParams());
  EXPECT_FALSE(det.Editor().Painel());
  EXPECT_EQ(det.PainelVisivel(), nullptr);
}

// ACTION's button: the person picks among the processes offered, filtered
// by the sequence's kind; a pick becomes a saved step, a cancel nothing.
TEST_P(SequenciaProcessosTeste, SeletorDeProcessosDoBotaoDeAction) {
  const int codigo = NovaSequencia("Seletor", {"TstDPPassoGrava"});
  TnRuvDMSequenciaProcessos& seq = Sequencias();
  TnRuvDMSequenciaProcessosDet& det = Passos(seq);
  ActionsDoContexto(Contexto())
      .Adicionar("actTstDPPassoGravaDepois")
      .SetCaption("Grava Depois")
      .SetClasseDM("TstDPPassoGravaDepois");
  const std::string editor = "Grava Depois (TstDPPassoGravaDepois)";
  {
    TnEscopoRoteiro roteiro(Contexto(), {"Cancelar"});
    det.ClicarBotaoCampo("ACTION");
    ASSERT_EQ(roteiro->Perguntas().size(), 1u);
    EXPECT_TRUE(roteiro->Perguntas()[0].lista);
    EXPECT_EQ(roteiro->Perguntas()[0].legendas, (std::vector<std::string>{editor, "Cancelar"}));
  }
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;");
  {
    TnEscopoRoteiro roteiro(Contexto(), {editor});
    det.ClicarBotaoCampo("ACTION");
  }
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;2:TstDPPassoGravaDepois:2;");
  EXPECT_THROW(seq.DefinirOpcaoModulo("FiltroProcessos", "3"), std::invalid_argument);
  EXPECT_EQ(seq.OpcoesModulo().at(0).legenda, "Filtro Processos/Relatórios");
  seq.DefinirOpcaoModulo("FiltroProcessos", "2");  // "Relatórios"
  EXPECT_EQ(seq.FiltroProcessos(), TnPermissao::ntpRelatorio);
  TnEscopoRoteiro semPergunta(Contexto());
  EXPECT_THROW(det.ClicarBotaoCampo("ACTION"), std::runtime_error);  // no report to offer
  EXPECT_TRUE(semPergunta->Perguntas().empty());
}

// The grid's colours follow the run states.
TEST_P(SequenciaProcessosTeste, CoresDosEstadosNaGrade) {
  const int codigo =
      NovaSequencia("Cores", {"TstDPPassoGrava", "TstDPPassoGrava", "TstDPPassoGrava", "TstDPPassoGrava"});
  int seqPasso = 0;
  for (const char* e : {"F", "E", "R"})
    ExecutarSQLDireto("INSERT INTO SEQUENCIAPROCESSOSEXEC VALUES (1, :D, :C, :S, :X)",
                      {{"D", TnData::DeAnoMesDia(2025, 3, 1)}, {"C", codigo}, {"S", ++seqPasso}, {"X", e}});
  TnRuvDMSequenciaProcessosDet& det = Passos(Sequencias());
  det.nClientDataSet().Refresh();
  std::string cores;
  for (int linha = 0; linha < det.nClientDataSet().RecordCount(); ++linha) cores += det.CorDaLinha(linha) + ";";
  EXPECT_EQ(cores, "green;blue;red;;");  // the fourth step is free: the normal colour
}

TEST_P(SequenciaProcessosTeste, ExcluirOPassoDoMeioRenumeraNaMesmaGravacao) {
  const int codigo = NovaSequencia("Três", {"TstDPPassoGrava", "TstDPPassoFalha", "TstDPPassoGravaDepois"});
  TnRuvDMSequenciaProcessos& seq = Sequencias();
  auto& ds = Passos(seq).nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 2}));
  ds.Delete();
  seq.Gravar();
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;3:TstDPPassoGravaDepois:2;");
  // A new step goes after the last, with an identity of its own.
  Passos(seq).IncluirPasso("TstDPPassoFalha");
  seq.Gravar();
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;3:TstDPPassoGravaDepois:2;4:TstDPPassoFalha:3;");
}

// A renumbering that fails on the database is reported and leaves nothing
// half-done: the delete and the renumbered rows are written together or not.
TEST_P(SequenciaProcessosTeste, FalhaNaRenumeracaoEhInformadaENadaFicaPelaMetade) {
  const int codigo = NovaSequencia("Três", {"TstDPPassoGrava", "TstDPPassoFalha", "TstDPPassoGravaDepois"});
  TnRuvDMSequenciaProcessos& seq = Sequencias();
  auto& ds = Passos(seq).nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 2}));
  ds.Delete();  // step 3 is to become 2
  // Meanwhile another user removed step 3.
  {
    auto outra = OutraConexao();
    outra->StartTransaction(1);
    ExecutarSQLDireto(*outra, "DELETE FROM SEQUENCIAPROCESSOSDET WHERE CODIGOSEQUENCIA = :C AND SEQ = 3",
                      {{"C", codigo}});
    outra->Commit(1);
  }
  try {
    seq.Gravar();
    ADD_FAILURE();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(std::string(e.what()), "Registro não encontrado ou alterado por outro usuário");
  }
  EXPECT_EQ(PassosGravados(codigo), "1:TstDPPassoGrava:1;2:TstDPPassoFalha:2;");
  EXPECT_TRUE(ds.HouveAlteracoes());  // kept for the person to correct or cancel
}

TEST_P(SequenciaProcessosTeste, AcaoDaSequenciaCriadaUmaVezERetiradaNaExclusao) {
  const int codigo = NovaSequencia("Mensal", {});
  TnRuvDMSequenciaProcessos& seq = Sequencias();
  auto& ds = seq.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA", {codigo}));
  const size_t antes = ActionsDoContexto(Contexto()).Count();
  ds.Edit();
  ds.FieldByName("NOMESEQUENCIA").DefinirValor("Mensal revisada");
  ds.Post();
  seq.Gravar();
  EXPECT_EQ(ActionsDoContexto(Contexto()).Count(), antes);
  TnAction& a = *ActionsDoContexto(Contexto()).FindAction("actTnRuvDMSequenciaProcessos1");
  EXPECT_EQ(a.Caption(), "1 - Mensal revisada");
  EXPECT_EQ(a.Categoria(), "120 Processos");
  EXPECT_EQ(a.Tag(), kTipoActionSequencia);
  EXPECT_EQ(a.ImageIndex(), 273);

  int avisado = 0;
  Contexto().Servico<TnEventosSequenciaProcesso>().OnRuvSequenciaProcesso = [&](TnRuvDMSequenciaProcessos&) {
    ++avisado;
  };
  ds.Delete();
  seq.Gravar();
  EXPECT_EQ(avisado, 1);
  EXPECT_FALSE(a.Visible());
  EXPECT_FALSE(a.Enabled());
  EXPECT_FALSE(PegarTemRegistro("SEQUENCIAPROCESSOS", "CODIGOSEQUENCIA"));
}

// A user who signs in later finds the saved sequences in the menu.
TEST_P(SequenciaProcessosTeste, MenuDeOutroUsuarioTrazAsSequenciasGravadas) {
  const int codigo = NovaSequencia("Fechamento", {});
  TnContextoHost outro;
  outro.DefinirConexao(OutraConexao());
  TnActionList& lista = MontarActionsDoContexto(outro);
  const TnAction* a = lista.FindAction(NomeActionSequencia(codigo));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Caption(), std::to_string(codigo) + " - Fechamento");
  EXPECT_TRUE(a->Visible());

  TnContextoHost semBanco;
  EXPECT_EQ(MontarActionsDoContexto(semBanco).FindAction(NomeActionSequencia(codigo)), nullptr);
}

TEST_P(SequenciaProcessosTeste, CamposDaSequenciaEDosPassos) {
  const int codigo = NovaSequencia("Campos", {"TstDPPassoGrava"});
  TnRuvDMSequenciaProcessos& seq = Sequencias();
  EXPECT_EQ(seq.GetDefinicao("USARPARAMS").Hint(), "Informe se deseja usar configurações de parâmetros");
  EXPECT_EQ(seq.nClientDataSet().FieldByName("CODIGOSEQUENCIA").DisplayLabel, "Sequência Processo");
  TnRuvDMSequenciaProcessosDet& det = Passos(seq);
  auto& ds = det.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("STATUS").DisplayLabel, "Estado");
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 1}));
  ds.Edit();
  EXPECT_THROW(ds.FieldByName("ACTION").DefinirValor("TstDPPassoFalha"), EnField);  // only through its button
  EXPECT_THROW(ds.FieldByName("SEQUENCIA").DefinirValor(5), EnField);
  ds.Cancel();
  EXPECT_THROW(det.IncluirPasso("TnNaoRegistrado"), std::invalid_argument);
  EXPECT_EQ(ds.State(), TnDataSetState::dsBrowse);

  // DESCRICAO: the step's menu place without order numbers, and its caption.
  ActionsDoContexto(Contexto())
      .Adicionar("actTstDPPassoGrava")
      .SetCategoria("04 Cálculo\\010 Folha")
      .SetCaption("Cálculo Mensal");
  ds.Refresh();
  ASSERT_TRUE(ds.Locate("CODIGOSEQUENCIA;SEQ", {codigo, 1}));
  EXPECT_EQ(ds.FieldByName("DESCRICAO").ComoString(), "Cálculo\\Folha\\Cálculo Mensal");
}

TEST_P(SequenciaProcessosTeste, AcoesDeMenuDasClasses) {
  struct Caso {
    const char* nome;
    const char* categoria;
    const char* caption;
    bool controlaDireito;
    bool web = true;  // offered by the web client
  };
  TnActionList lista;
  GerarActionsRegistradas(lista, {}, {kModuloFolha});
  for (const Caso& c : std::vector<Caso>{
           {"actTnRuvDMSequenciaProcessos", "120 Processos", "Sequência de Processos", true},
           {"actTnRuvDMSequenciaProcessosDet", "120 Processos", "Sequência de Processos Detalhe", true},
           // Only a step's parameters are edited there: alone it has no panel.
           {"actTnRuvDPSequenciaProcessosParams", "Configurações", "Configuração de Parâmetros", false, false},
           {"actTnRuvDCSequenciaProcessos", "01 Cadastros\\00 Consultas\\120 Processos", "Sequência de Processos",
            false},
           {"actTnRuvDCSequenciaProcessosDet", "01 Cadastros\\00 Consultas\\120 Processos",
            "Sequência de Processos Detalhe", false},
       }) {
    const TnAction* a = lista.FindAction(c.nome);
    ASSERT_TRUE(a) << c.nome;
    EXPECT_EQ(a->Categoria(), c.categoria) << c.nome;
    EXPECT_EQ(a->Caption(), c.caption) << c.nome;
    EXPECT_EQ(a->ControlaDireito(), c.controlaDireito) << c.nome;
    EXPECT_EQ(a->CriarHTTP(), c.web) << c.nome;
  }
  // The detail borrows the registry's right and has no menu item.
  const TnAction& det = *lista.FindAction("actTnRuvDMSequenciaProcessosDet");
  EXPECT_EQ(det.HashDireito(), GetHashComp("actTnRuvDMSequenciaProcessos"));
  EXPECT_TRUE(det.SemMenu());
  EXPECT_EQ(lista.FindAction("actTnRuvDMSequenciaProcessos")->ImageIndex(), 124);

  TnActionList semFolha;
  GerarActionsRegistradas(semFolha, {}, {kModuloFiscal});
  EXPECT_FALSE(semFolha.FindAction("actTnRuvDMSequenciaProcessos"));
}

TAVIREL_NOS_DOIS_MOTORES(SequenciaProcessosTeste);

}  // namespace
}  // namespace nRuvDMSequenciaProcessos_U_test
}  // namespace corvane
