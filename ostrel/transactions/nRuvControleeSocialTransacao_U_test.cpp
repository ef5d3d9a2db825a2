#include "nRuvControleeSocialTransacao_U.h"
#include "nDemoTransacoesPendentes_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nProvider_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/bookkeeping/nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvControleeSocialTransacao_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace bookkeeping::teste;

namespace {

using ::testing::HasSubstr;

TEST(ControleeSocialTransacaoRegras, ReenvioDaConsultaSoDentroDeSeisMeses) {
  const TnDataHora agora = TnDataHora::DeComponentes(2024, 8, 31, 10, 0);
  struct Caso {
    int status;
    int operacao;
    TnDataHora envio;
    bool pode;
  };
  const Caso casos[] = {
      {18, 6, TnDataHora::DeComponentes(2024, 2, 29, 10, 0), true},   // six calendar months back (end of February)
      {18, 6, TnDataHora::DeComponentes(2024, 2, 29, 9, 59), false},  // a minute earlier
      {18, 6, TnDataHora::DeComponentes(2024, 2, 28, 10, 0), false},  // six months and a day
      {18, 7, TnDataHora::DeComponentes(2024, 8, 1, 0, 0), true},
      {18, 5, TnDataHora::DeComponentes(2024, 8, 1, 0, 0), false},    // not a lot
      {3, 6, TnDataHora::DeComponentes(2024, 8, 1, 0, 0), false},     // not rejected at query
  };
  for (const Caso& c : casos)
    EXPECT_EQ(PodeReenviarConsulta(c.status, c.operacao, c.envio, agora), c.pode) << c.envio.ParaTextoBR();
}

TEST(ControleeSocialTransacaoRegras, VersaoDaRetificacao) {
  const TnData antes = TnData::DeAnoMesDia(2022, 12, 31);
  const TnData em2023 = TnData::DeAnoMesDia(2023, 6, 1);
  const TnData depois = TnData::DeAnoMesDia(2024, 1, 1);
  struct Caso {
    const char* evento;
    int versao;
    int ambiente;
    TnData hoje;
    int esperada;
  };
  const Caso casos[] = {
      {"S-1210", 9, 1, antes, 9},   {"S-1200", 10, 1, em2023, 10}, {"S-1202", 9, 2, antes, 9},
      {"S-1210", 9, 2, em2023, 0},  {"S-1210", 9, 1, depois, 0},   {"S-1210", 11, 1, antes, 0},
      {"S-2200", 9, 1, antes, 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(VersaoLeiauteRetificacao(c.evento, c.versao, c.ambiente, c.hoje), c.esperada) << c.evento;
}

TEST(ControleeSocialTransacaoRegras, PeriodicosReinf) {
  for (const char* e : {"R-2010", "R-2020", "R-2030", "R-2040", "R-2050", "R-2055", "R-2060", "R-2070", "R-3010",
                        "R-4010", "R-4020", "R-4040", "R-4080"})
    EXPECT_TRUE(EhEventoPeriodicoReinf(e)) << e;
  for (const char* e : {"R-1000", "R-1070", "R-2098", "R-2099", "R-4099", "R-9000", "S-1200", ""})
    EXPECT_FALSE(EhEventoPeriodicoReinf(e)) << e;
}

// The grid a list hands over: the rows of ESOCIALTRANSACAO read again on
// Refresh, written back through a provider.
class TnFonteGrade : public ITnFonteDataSet {
 public:
  TnFonteGrade(TnDMConexao& conexao, std::string sql) : conexao_(conexao), sql_(std::move(sql)) {}
  void Carregar(TnClientDataSet& destino) override { destino.CarregarLinhasDe(*conexao_.Abrir(sql_)); }

 private:
  TnDMConexao& conexao_;
  std::string sql_;
};

constexpr const char* kAvisoAlgumas = "A ação não pôde ser executada para algumas transações.\n";

class ControleeSocialTransacaoTeste : public bookkeeping::teste::TnTesteExclusao {
 protected:
  void SetUp() override {
    TnTesteExclusao::SetUp();
    if (IsSkipped()) return;
    IniciarUnidade(nRuvControleeSocialTransacao_U::Inicializar, nRuvControleeSocialTransacao_U::Finalizar);
  }
  void TearDown() override {
    grade_.reset();
    escopo_.reset();
    TnTesteExclusao::TearDown();
  }

  void Linha(int empresa, std::int64_t codigo, const std::string& evento, int status, int operacao = 1) {
    bookkeeping::teste::InserirTransacao(Conexao(), empresa, codigo, evento, status, nullptr, operacao);
  }
  // The grid over the rows of the codes, in code order; a work area's grid
  // carries SITUACAOEVENTO (its STATUS then is a display bucket, 99 here).
  // One S-2200 row per status, codes from 10, all ticked in a work area's
  // grid; answers the codes and the rows expected after an action that
  // sets `novo` on the accepted ones.
  struct TnCasoStatus {
    int status;
    bool aceita;
  };
  std::pair<std::string, std::string> LinhasDosCasos(const std::vector<TnCasoStatus>& casos, int novo) {
    std::string codigos, esperado;
    std::int64_t codigo = 10;
    for (const TnCasoStatus& c : casos) {
      Linha(1, codigo, "S-2200", c.status);
      codigos += (codigos.empty() ? "" : ",") + std::to_string(codigo);
      esperado += "1," + std::to_string(codigo) + "," + std::to_string(c.aceita ? novo : c.status) + ";";
      ++codigo;
    }
    return {codigos, esperado};
  }
  void MarcarTodas() {
    TnClientDataSet& g = *grade_;
    std::set<std::int64_t> todas;
    for (g.First(); !g.Eof(); g.Next()) todas.insert(g.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64());
    Marcar(todas);
  }
  TnClientDataSet& Grade(bool areaTrabalho, const std::string& codigos) {
    const std::string sql =
        std::string("SELECT T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, T.EVENTO, ") +
        (areaTrabalho ? "99 AS STATUS, T.STATUS AS SITUACAOEVENTO" : "T.STATUS") +
        ", T.OPERACAO, T.DATAENVIO, T.VERSAOLEIAUTEESOCIAL, T.EVENTOLOTE, 0 AS SELECIONADO FROM ESOCIALTRANSACAO T "
        "WHERE T.CODIGOESOCIALTRANSACAO IN (" + codigos + ") ORDER BY T.CODIGOESOCIALTRANSACAO, T.CODIGOEMPRESA";
    fonte_ = std::make_unique<TnFonteGrade>(Conexao(), sql);
    grade_ = Conexao().Abrir(sql);
    grade_->ReadOnly = false;
    grade_->DefinirFonte(fonte_.get());
    provedor_.TableName = "ESOCIALTRANSACAO";
    provedor_.ChavePrimaria = "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO";
    if (!areaTrabalho) grade_->DefinirProvedor(&provedor_);
    grade_->First();
    return *grade_;
  }
  // Ticks the rows of the codes (any company) and leaves the cursor on `cursor`.
  void Marcar(const std::set<std::int64_t>& codigos, std::int64_t cursor = 0) {
    TnClientDataSet& g = *grade_;
    for (g.First(); !g.Eof(); g.Next())
      if (codigos.count(g.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64())) {
        g.Edit();
        g.FieldByName("SELECIONADO").DefinirValor(1);
        g.Post();
      }
    g.MergeChangeLog();
    IrPara(cursor);
  }
  void IrPara(std::int64_t codigo) {
    TnClientDataSet& g = *grade_;
    for (g.First(); !g.Eof(); g.Next())
      if (g.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64() == codigo) return;
    g.First();
  }
  TnInterlocutorRoteiro& Responder(std::vector<std::string> respostas) {
    escopo_.reset();
    // The same script answers the buttons and the typed questions.
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(respostas);
    for (const std::string& r : respostas) roteiro->Responder(r);
    escopo_ = std::make_unique<TnEscopoInterlocutor>(Contexto(), std::move(roteiro));
    return static_cast<TnInterlocutorRoteiro&>(escopo_->Interlocutor());
  }
  TnInterlocutorRoteiro& Dialogo() { return static_cast<TnInterlocutorRoteiro&>(escopo_->Interlocutor()); }
  std::vector<std::string> Mostrados() {
    std::vector<std::string> r;
    for (const auto& p : Dialogo().Perguntas()) r.push_back(p.texto);
    return r;
  }
  std::string Status(const std::string& codigos) {
    return Linhas("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, STATUS FROM ESOCIALTRANSACAO WHERE "
                  "CODIGOESOCIALTRANSACAO IN (" + codigos + ") ORDER BY CODIGOESOCIALTRANSACAO, CODIGOEMPRESA");
  }

  std::unique_ptr<TnClientDataSet> grade_;
  std::unique_ptr<TnFonteGrade> fonte_;
  TnDataSetProvider provedor_;
  std::unique_ptr<TnEscopoInterlocutor> escopo_;
};

// What the question, the lot's box and the summary of the move to 11 look like.
constexpr const char* kPerguntaIntervencao =
    "Confirma enviar a(s) transação(ões) para rejeitada(s) com intervenção(ões)?";
constexpr const char* kAvisoIntervencao =
    "A ação não pôde ser executada para algumas transações.\nA situação do evento da(s) mesma(s) está diferente de: "
    "Pendente, Rejeitada ou Rejeitada por Duplicação.";
std::string CaixaLote(std::int64_t codigo) {
  return "A transação " + std::to_string(codigo) +
         " é um lote. Quando há lotes no status Pendente ou Rejeitado, só é possível reagendá-los.";
}

TEST_P(ControleeSocialTransacaoTeste, IntervencaoNaAreaDeTrabalhoAceitaRejeitadasEPendentes) {
  auto [codigos, esperado] = LinhasDosCasos(
      {{3, true}, {6, true}, {10, true}, {0, false}, {1, false}, {8, false}, {11, false}, {18, false}}, 11);
  const std::int64_t codigo = 18;
  // A lot in 3: its own box, nothing counted, the rest done.
  Linha(1, codigo, "ENVIOLOTEEVENTOS", 3, 6);
  codigos += "," + std::to_string(codigo);
  esperado += "1," + std::to_string(codigo) + ",3;";
  Grade(true, codigos);
  MarcarTodas();
  Responder({"Sim", "ok", "Ok"});
  TnRuvControleeSocialTransacao::EnviarTransacaoParaRejeitadaComIntervencao(*grade_, false);
  EXPECT_EQ(Status(codigos), esperado);
  EXPECT_THAT(Mostrados(), ::testing::ElementsAre(kPerguntaIntervencao, CaixaLote(codigo), kAvisoIntervencao));
  EXPECT_EQ(Dialogo().Perguntas()[1].legendas, std::vector<std::string>{"ok"});
  EXPECT_EQ(Dialogo().Perguntas()[2].tipo, TnTipoDialogo::Aviso);
}

TEST_P(ControleeSocialTransacaoTeste, IntervencaoDeDuasEmpresasAtualizaCadaUmaSoNasSuas) {
  // Company 1 ticks 10, company 2 ticks 20; each also has an untouched row of the other's code.
  Linha(1, 10, "S-2200", 3);
  Linha(2, 20, "S-2200", 3);
  Linha(1, 20, "S-2200", 3);
  Linha(2, 10, "S-2200", 3);
  Grade(true, "10,20");
  TnClientDataSet& g = *grade_;
  for (g.First(); !g.Eof(); g.Next()) {
    const bool marcar = g.FieldByName("CODIGOEMPRESA").ComoInteger() * 10 == g.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64();
    g.Edit();
    g.FieldByName("SELECIONADO").DefinirValor(marcar ? 1 : 0);
    g.Post();
  }
  g.MergeChangeLog();
  Responder({"Sim"});
  TnRuvControleeSocialTransacao::EnviarTransacaoParaRejeitadaComIntervencao(g, false);
  EXPECT_EQ(Status("10,20"), "1,10,11;2,10,3;1,20,3;2,20,11;");
}

TEST_P(ControleeSocialTransacaoTeste, IntervencaoNaListaGravaPelaGradeERele) {
  Linha(1, 10, "S-2200", 3);
  Linha(1, 11, "S-2200", 3);
  Linha(1, 12, "ENVIOLOTEEVENTOS", 3, 6);
  Grade(false, "10,11,12");
  Marcar({10, 11, 12});
  Responder({"Sim", "ok"});
  TnRuvControleeSocialTransacao::EnviarTransacaoParaRejeitadaComIntervencao(*grade_, true);
  EXPECT_EQ(Status("10,11,12"), "1,10,11;1,11,11;1,12,3;");
  EXPECT_EQ(grade_->ChangeCount(), 0);
  grade_->First();
  EXPECT_EQ(grade_->FieldByName("STATUS").ComoInteger(), 11);  // read again
  EXPECT_FALSE(grade_->ControlsDisabled());
}

TEST_P(ControleeSocialTransacaoTeste, UmaMarcaForaDoCursorOuNenhumaMarca) {
  struct Caso {
    std::set<std::int64_t> marcadas;
    std::int64_t cursor;
    const char* esperado;
  };
  const Caso casos[] = {
      {{12}, 10, "1,10,3;1,11,3;1,12,11;"},  // the ticked row, not the cursor's
      {{}, 11, "1,10,3;1,11,11;1,12,3;"},    // no tick: the cursor's row
  };
  for (const Caso& c : casos) {
    Conexao().Executar("DELETE FROM ESOCIALTRANSACAO");
    for (std::int64_t codigo : {10, 11, 12}) Linha(1, codigo, "S-2200", 3);
    Grade(true, "10,11,12");
    Marcar(c.marcadas, c.cursor);
    Responder({"Sim"});
    TnRuvControleeSocialTransacao::EnviarTransacaoParaRejeitadaComIntervencao(*grade_, false);
    EXPECT_EQ(Status("10,11,12"), c.esperado);
  }
}

TEST_P(ControleeSocialTransacaoTeste, RespostaNaoOuGradeVaziaNaoMudaNada) {
  Linha(1, 10, "S-2200", 3);
  Grade(true, "10");
  Responder({"Não", "Não"});
  TnRuvControleeSocialTransacao::EnviarTransacaoParaRejeitadaComIntervencao(*grade_, false);
  TnRuvControleeSocialTransacao::ReagendarTransacao(Grade(true, "10"), false);
  EXPECT_EQ(Status("10"), "1,10,3;");
  EXPECT_EQ(Mostrados().size(), 2u);
  Responder({});
  TnRuvControleeSocialTransacao::ExcluirTransacaoNaoProcessada(Grade(true, "99"), false);
  TnRuvControleeSocialTransacao::ExcluirEvento(Grade(true, "99"), false);
  EXPECT_TRUE(Dialogo().Perguntas().empty());
}

TEST_P(ControleeSocialTransacaoTeste, ReagendamentoNaAreaDeTrabalho) {
  const auto [codigos, esperado] = LinhasDosCasos({{1, true},  {3, true},  {6, true},  {10, true}, {11, true},
                                                  {12, true}, {13, true}, {14, true}, {0, false}, {4, false},
                                                  {8, false}, {18, false}},
                                                 0);
  Grade(true, codigos);
  MarcarTodas();
  Responder({"Sim", "Ok"});
  TnRuvControleeSocialTransacao::ReagendarTransacao(*grade_, false);
  EXPECT_EQ(Status(codigos), esperado);
  EXPECT_THAT(Mostrados(), ::testing::ElementsAre(
                               "Confirma o reagendamento da(s) transação(ões)?",
                               std::string(kAvisoAlgumas) +
                                   "A(s) mesma(s) mudou(aram) de status ou esta(ão) com a situação do evento diferente "
                                   "de: Pendente, Sob Demanda, Rejeitada, Rejeitada por Duplicação, Rejeitada c/ "
                                   "Intervenção, Falha no servidor ou Excluída Não Processada."));
}

TEST_P(ControleeSocialTransacaoTeste, ReagendamentoNaListaNaoResume) {
  Linha(1, 10, "S-2200", 3);
  Linha(1, 11, "S-2200", 3);
  Grade(false, "10,11");
  Marcar({10, 11});
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE CODIGOESOCIALTRANSACAO = 11");  // changed meanwhile
  Responder({"Sim"});
  TnRuvControleeSocialTransacao::ReagendarTransacao(*grade_, true);
  EXPECT_EQ(Status("10,11"), "1,10,0;1,11,8;");
  EXPECT_EQ(Mostrados().size(), 1u);
  grade_->First();
  EXPECT_EQ(grade_->FieldByName("STATUS").ComoInteger(), 0);
}

TEST_P(ControleeSocialTransacaoTeste, ReenvioDaConsultaDeLoteRejeitado) {
  const TnDataHora agora = TnDataHora::Agora();
  const TnDataHora seisMeses(agora.Data().SomarMeses(-6), agora.MilissegundosDoDia());
  const TnDataHora umDiaAntes(agora.Data().SomarMeses(-6).SomarDias(-1), agora.MilissegundosDoDia());
  Linha(1, 10, "ENVIOLOTEEVENTOS", 18, 6);
  Linha(1, 11, "ENVIOLOTEEVENTOS", 18, 6);
  Linha(1, 12, "S-2200", 18, 1);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET DATAENVIO = :D WHERE CODIGOESOCIALTRANSACAO = 10",
                     {{"D", TnDataHora::DeMilissegundos(seisMeses.Milissegundos() + 3600000)}});
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET DATAENVIO = :D WHERE CODIGOESOCIALTRANSACAO IN (11, 12)",
                     {{"D", umDiaAntes}});
  Grade(false, "10,11,12");
  Marcar({10, 11, 12});
  const std::string recusa =
      "Somente transações com rejeição na consulta, operação Lote e enviadas recentemente podem ser reenviadas.";
  Responder({"Sim", "Ok", "Ok"});
  TnRuvControleeSocialTransacao::ReenviarConsulta(*grade_);
  EXPECT_EQ(Status("10,11,12"), "1,10,4;1,11,18;1,12,18;");
  EXPECT_THAT(Mostrados(), ::testing::ElementsAre("Confirma o reenvio das consultas da(s) transação(ões)?", recusa,
                                                  recusa));
  EXPECT_EQ(Dialogo().Perguntas()[1].tipo, TnTipoDialogo::Erro);
}

TEST_P(ControleeSocialTransacaoTeste, ExclusaoNaoProcessadaReinf) {
  // 10..13 accepted; 14 processed (refused); 15 inside a lot in 12 and 16
  // inside a lot in 4 (unchanged, not reported); 17 inside a lot in 3
  // (goes); 18 not ticked.
  for (auto [codigo, status] : {std::pair{10, 0}, {11, 1}, {12, 3}, {13, 6}, {14, 8}, {15, 0}, {16, 3}, {17, 0}, {18, 0}})
    Linha(1, codigo, "R-2010", status);
  Linha(1, 900, "ENVIOLOTEEVENTOSEFDREINF", 12, 6);
  Linha(1, 901, "ENVIOLOTEEVENTOSEFDREINF", 4, 6);
  Linha(1, 902, "ENVIOLOTEEVENTOSEFDREINF", 3, 6);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAOLOTE = 900 WHERE CODIGOESOCIALTRANSACAO = 15");
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAOLOTE = 901 WHERE CODIGOESOCIALTRANSACAO = 16");
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET CODIGOESOCIALTRANSACAOLOTE = 902 WHERE CODIGOESOCIALTRANSACAO = 17");
  const char* codigos = "10,11,12,13,14,15,16,17,18";
  for (bool area : {true, false}) {
    SCOPED_TRACE(area);
    Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = CASE WHEN CODIGOESOCIALTRANSACAO IN (10, 15, 17, 18) THEN 0 "
                       "WHEN CODIGOESOCIALTRANSACAO = 11 THEN 1 WHEN CODIGOESOCIALTRANSACAO IN (12, 16) THEN 3 "
                       "WHEN CODIGOESOCIALTRANSACAO = 13 THEN 6 ELSE 8 END WHERE CODIGOESOCIALTRANSACAO < 100");
    Grade(area, codigos);
    Marcar({10, 11, 12, 13, 14, 15, 16, 17});
    Responder({"Sim", "Ok"});
    TnRuvControleeSocialTransacao::ExcluirTransacaoNaoProcessada(*grade_, !area);
    EXPECT_EQ(Status(codigos), "1,10,13;1,11,13;1,12,13;1,13,13;1,14,8;1,15,0;1,16,3;1,17,13;1,18,0;");
    EXPECT_THAT(Mostrados(), ::testing::ElementsAre(
                                 "Confirmar a exclusão da(s) transação(ões) não processada(s)?",
                                 std::string(kAvisoAlgumas) +
                                     "A(s) mesma(s) mudou(aram) de status ou esta(ão) com a situação do evento "
                                     "diferente de: Agendada, Sob Demanda, Rejeitada e Pendente."));
  }
  // No tick: the cursor's row does not count.
  Grade(true, "18");
  Responder({"Sim"});
  TnRuvControleeSocialTransacao::ExcluirTransacaoNaoProcessada(*grade_, false);
  EXPECT_EQ(Status("18"), "1,18,0;");
  // An eSocial transaction is not the EFD-Reinf one the statement takes.
  Linha(1, 30, "S-2200", 0);
  Grade(true, "30");
  Marcar({30});
  Responder({"Sim"});
  TnRuvControleeSocialTransacao::ExcluirTransacaoNaoProcessada(*grade_, false);
  EXPECT_EQ(Status("30"), "1,30,0;");
}

TEST_P(ControleeSocialTransacaoTeste, ExclusaoDeEventoReinfGravaR9000EMarcaExcluido) {
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 10, "R-4010", kStatusProcessado, "12345-01-2024-0001-9");
  Linha(1, 11, "R-1000", kStatusProcessado);
  Linha(1, 12, "R-2010", kStatusAgendada);
  Grade(true, "10,11,12");
  Marcar({10});
  Responder({"Sim"});
  TnRuvControleeSocialTransacao::ExcluirEvento(*grade_, false);
  EXPECT_EQ(Status("10"), "1,10,9;");
  EXPECT_EQ(Linhas("SELECT EVENTO, STATUS, OPERACAO FROM ESOCIALTRANSACAO WHERE EVENTO = 'R-9000'"), "R-9000,0,1;");
  EXPECT_EQ(Mostrados().size(), 1u);

  struct Caso {
    std::set<std::int64_t> marcadas;
    std::string aviso;
  };
  const Caso casos[] = {
      {{}, "Esta ação não pôde ser executada, pois nenhuma transação foi selecionada."},
      {{11, 12},
       "A ação Gerar Exclusão dos Eventos Selecionados só pode ser executada para os eventos periódicos.\n"
       "Por favor, verifique as transaçãos selecionadas."},
      {{12},
       "A ação Gerar Exclusão dos Eventos Selecionados só pode ser realizada em transações com o status "
       "Processadas.\nPor favor, verifique as transaçãos selecionadas."},
  };
  for (const Caso& c : casos) {
    Grade(true, "11,12");
    Marcar(c.marcadas, 11);
    Responder({"Sim", "Ok"});
    TnRuvControleeSocialTransacao::ExcluirEvento(*grade_, false);
    EXPECT_THAT(Mostrados(), ::testing::ElementsAre("Confirma a exclusão do(s) evento(s) selecionado(s)?", c.aviso));
  }
  EXPECT_EQ(Status("11,12"), "1,11,8;1,12,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'R-9000'"), "1;");
}

class ControleeSocialTransacaoProcessadosTeste : public ControleeSocialTransacaoTeste {};

TEST_P(ControleeSocialTransacaoProcessadosTeste, ExclusaoDeAdmissaoProcessadaGravaS3000) {
  AdmissaoProcessada(10);
  Grade(true, "10");
  Responder({"Sim"});
  TnRuvControleeSocialTransacao::ExcluirTransacoes(*grade_, false);
  EXPECT_EQ(Linhas("SELECT T.EVENTO, T.STATUS, D.CODIGOESOCIALTRANSACAOEXC FROM ESOCIALTRANSACAO T JOIN "
                   "ESOCIALDADOSS3000 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                   "T.CODIGOESOCIALTRANSACAO"),
            "S-3000,0,10;");
  EXPECT_EQ(Mostrados().size(), 1u);
}

TEST_P(ControleeSocialTransacaoProcessadosTeste, ExclusaoRecusadaResumeComOMotivo) {
  AdmissaoProcessada(10);
  Linha(1, 11, "S-2200", kStatusRejeitada);
  Linha(1, 12, "S-1000", kStatusProcessado);
  const std::string situacao =
      "Transação não está com a situação \"Processada\" ou \"Processada com Advertência\".";
  // One row: its reason.
  Grade(true, "11");
  Responder({"Sim", "Ok"});
  TnRuvControleeSocialTransacao::ExcluirTransacoes(*grade_, false);
  EXPECT_EQ(Mostrados().back(), "Não foi possível excluir a transação selecionada.\nMotivo: " + situacao);
  // Several: the reasons listed, then the last row's.
  Grade(true, "10,11,12");
  Marcar({11, 12});
  Responder({"Sim", "Ok"});
  TnRuvControleeSocialTransacao::ExcluirTransacoes(*grade_, false);
  EXPECT_THAT(Mostrados().back(),
              ::testing::StartsWith("A exclusão não pôde ser executada para algumas transações.\nPossíveis Motivos: \n"
                                    " - Alguns eventos não podem ser excluídos manualmente; \n - Só é possível "
                                    "excluir evento em situação \"Processada\" ou \"Processada com Advertência\"; \n"
                                    " - O Período de cálculo da competência está fechado;\nMotivo Coletado na última "
                                    "transação que tentamos excluir: \n - \n"));
  EXPECT_THAT(Mostrados().back(), HasSubstr("S-1000"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000'"), "0;");
  // A status list shows each error at once and sums up nothing.
  Grade(false, "12");
  Responder({"Sim", "Ok"});
  TnRuvControleeSocialTransacao::ExcluirTransacoes(*grade_, true);
  ASSERT_EQ(Mostrados().size(), 2u);
  EXPECT_EQ(Dialogo().Perguntas()[1].tipo, TnTipoDialogo::Erro);
  EXPECT_THAT(Mostrados()[1], HasSubstr("S-1000"));
}

TEST_P(ControleeSocialTransacaoProcessadosTeste, RetificacaoGravaOperacao4ApontandoALinha) {
  AdmissaoProcessada(10);
  Grade(true, "10");
  Responder({"Sim"});
  TnRuvControleeSocialTransacao::RetificarTransacoes(*grade_, false);
  EXPECT_EQ(Linhas("SELECT EVENTO, OPERACAO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAORETIF = 10"),
            "S-2200,4,0;");
  EXPECT_EQ(Mostrados().size(), 1u);
}

TEST_P(ControleeSocialTransacaoProcessadosTeste, RetificacaoComESocialBloqueadoEhRecusadaComOMotivo) {
  AdmissaoProcessada(10);
  Conexao().Executar("UPDATE ESOCIALCFG SET BLOQUEIOESOCIAL = 2 WHERE CODIGOEMPRESA = 1");
  eSocialRuv(Contexto()).Recarregar();
  Grade(true, "10");
  Responder({"Sim", "Ok"});
  TnRuvControleeSocialTransacao::RetificarTransacoes(*grade_, false);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAORETIF = 10"), "0;");
  EXPECT_EQ(Mostrados().back(),
            "Não foi possível retificar a transação selecionada.\nMotivo: O eSocial da empresa 1 está bloqueado.");
}

TEST_P(ControleeSocialTransacaoTeste, OperacaoEValidadeDasMarcadasOuDaLinhaAtual) {
  IniciarUnidade(nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U::Inicializar,
                 nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U::Finalizar);
  for (std::int64_t codigo : {10, 11, 12}) Linha(1, codigo, "S-1010", kStatusAgendada);
  struct Caso {
    std::set<std::int64_t> marcadas;
    std::int64_t cursor;
    std::vector<std::string> respostas;
    bool feito;
    const char* esperado;
  };
  const Caso casos[] = {
      {{10, 12}, 11, {"Cancelar"}, false, "10,1;11,1;12,1;"},
      {{10, 12}, 11, {"Alteração", "01/07/2024"}, true, "10,2;11,1;12,2;"},
      {{}, 11, {"3", "01/07/2024"}, true, "10,2;11,3;12,2;"},
  };
  for (const Caso& c : casos) {
    Grade(true, "10,11,12");
    Marcar(c.marcadas, c.cursor);
    Responder(c.respostas);
    EXPECT_EQ(TnRuvControleeSocialTransacao::GerarOperacaoValidadeTransacao(*grade_, 1), c.feito);
    EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, OPERACAO FROM ESOCIALTRANSACAO ORDER BY CODIGOESOCIALTRANSACAO"),
              c.esperado);
  }
  EXPECT_THAT(static_cast<TnInterlocutorRoteiroDigitado&>(Dialogo()).PerguntasDigitadas().front().texto,
              HasSubstr("Alterar Operação e Validade\nOperação"));
  EXPECT_TRUE(InstanciasAbertas().empty());
}

TEST_P(ControleeSocialTransacaoTeste, XMLArmazenadoOferecidoUmArquivoPorTransacao) {
  for (std::int64_t codigo : {10, 11, 12}) Linha(1, codigo, "S-1000", kStatusProcessado);
  GravarXMLTransacao(Conexao(), 1, 10, "<eSocial>dez</eSocial>");
  GravarXMLTransacao(Conexao(), 1, 12, "<eSocial>doze</eSocial>");
  GravarXMLTransacao(Conexao(), 1, 12, "<retornoEvento>doze</retornoEvento>", TnColunaXML::Retorno);
  TnArquivosOferecidos& arquivos = ArquivosOferecidos(Contexto());
  struct Caso {
    bool retorno;
    std::set<std::int64_t> marcadas;
    std::int64_t cursor;
    std::vector<std::pair<std::string, std::string>> oferecidos;  // name, content
  };
  const Caso casos[] = {
      {false, {10, 12}, 11, {{"S-1000_1_10_XML.xml", "<eSocial>dez</eSocial>"}, {"S-1000_1_12_XML.xml", "<eSocial>doze</eSocial>"}}},
      {false, {}, 12, {{"S-1000_1_12_XML.xml", "<eSocial>doze</eSocial>"}}},
      {true, {12}, 10, {{"S-1000_1_12_XMLRETORNO.xml", "<retornoEvento>doze</retornoEvento>"}}},
  };
  for (const Caso& c : casos) {
    Grade(true, "10,11,12");
    Marcar(c.marcadas, c.cursor);
    Responder({});
    const std::uint64_t antes = arquivos.Contagem();
    if (c.retorno)
      TnRuvControleeSocialTransacao::BuscarXMLRetornoTransacao(*grade_);
    else
      TnRuvControleeSocialTransacao::BuscarXMLEnvioTransacao(*grade_);
    std::vector<std::pair<std::string, std::string>> oferecidos;
    for (const TnArquivoOferecido& a : arquivos.OferecidosApos(antes)) {
      TnArquivoOferecido inteiro;
      ASSERT_TRUE(arquivos.Buscar(a.id, inteiro));
      oferecidos.emplace_back(inteiro.nome, inteiro.conteudo);
    }
    EXPECT_EQ(oferecidos, c.oferecidos);
  }
}

TEST_P(ControleeSocialTransacaoTeste, DemonstracaoTemAgendadaERejeitadaComOcorrenciaUmaVezSo) {
  const std::string feito = GravarTransacoesPendentesDemonstracao(Conexao());
  EXPECT_THAT(feito, HasSubstr("S-1000"));
  EXPECT_THAT(feito, HasSubstr("S-1005"));
  EXPECT_EQ(Linhas("SELECT EVENTO, OPERACAO, STATUS, TIPOENVIO FROM ESOCIALTRANSACAO ORDER BY EVENTO, STATUS"),
            "S-1000,2,0,1;S-1005,2,1,2;S-1005,2,3,1;S-1005,2,6,1;S-1005,2,12,1;S-1005,2,13,1;S-1005,2,14,1;");
  // The on-demand one is not due yet: the service leaves it on demand.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE STATUS = 1 AND DATAINICIALENVIO > CURRENT_TIMESTAMP"),
            "1;");
  EXPECT_EQ(Linhas("SELECT R.CODIGOOCORRENCIA, R.TIPO FROM ESOCIALTRANSACAORETORNO R JOIN ESOCIALTRANSACAO T ON "
                   "T.CODIGOEMPRESA = R.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO "
                   "WHERE T.EVENTO = 'S-1005'"),
            "1005,1;");
  EXPECT_EQ(GravarTransacoesPendentesDemonstracao(Conexao()), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "7;");
}

TAVIREL_NOS_DOIS_MOTORES(ControleeSocialTransacaoTeste);

// Over the demonstration database, whose S-1000 lot was processed from
// stored answers.
class ControleeSocialTransacaoLoteDemoTeste : public fw::teste::TnTesteModulo {
 protected:
  std::int64_t LoteS1000() {
    auto l = Conexao().Abrir("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                             "OPERACAO = 6 AND EVENTOLOTE = 'S-1000'");
    return l->IsEmpty() ? 0 : l->Fields(0).ComoInt64();
  }
  std::string StatusDoLote(std::int64_t lote) {
    return Linhas("SELECT L.STATUS, E.STATUS, E.RECIBO FROM ESOCIALTRANSACAO L JOIN ESOCIALTRANSACAO E ON "
                  "E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESOCIALTRANSACAOLOTE = L.CODIGOESOCIALTRANSACAO "
                  "WHERE L.CODIGOEMPRESA = 1 AND L.CODIGOESOCIALTRANSACAO = " + std::to_string(lote));
  }
  std::unique_ptr<TnClientDataSet> Grade(std::int64_t codigo) {
    auto g = Conexao().Abrir("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, EVENTOLOTE, OPERACAO, "
                             "VERSAOLEIAUTEESOCIAL, "
                             "0 AS SELECIONADO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                             "CODIGOESOCIALTRANSACAO = :T",
                             {{"T", codigo}});
    g->First();
    return g;
  }
};

TEST_P(ControleeSocialTransacaoLoteDemoTeste, RetornosArmazenadosReprocessadosDaoOsStatusDoProcessamento) {
  const std::int64_t lote = LoteS1000();
  ASSERT_NE(lote, 0);
  const std::string processado = StatusDoLote(lote);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :T",
                     {{"T", lote}});
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 7, RECIBO = NULL WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOESOCIALTRANSACAOLOTE = :T",
                     {{"T", lote}});
  auto& roteiro = Responder({"OK"});
  TnRuvControleeSocialTransacao::ReprocessarRetornoEnvioLote(*Grade(lote), 1, eSocialRuv().PegarCFGEmpresa(1));
  EXPECT_EQ(StatusDoLote(lote), processado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, "Retornos Processados.");

  // The lot is processed now (8), and an event is no lot: both refused.
  const std::string recusa =
      "Só é possível reprocessar o retorno do envio de um lote de uma transação com o evento ENVIOLOTEEVENTOS que "
      "esteja no status de rejeitado.";
  auto evento = Conexao().Abrir("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                                "CODIGOESOCIALTRANSACAOLOTE = :T",
                                {{"T", lote}});
  for (std::int64_t codigo : {lote, evento->Fields(0).ComoInt64()}) {
    Responder({});
    try {
      TnRuvControleeSocialTransacao::ReprocessarRetornoEnvioLote(*Grade(codigo), 1, eSocialRuv().PegarCFGEmpresa(1));
      ADD_FAILURE() << codigo;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), recusa);
    }
  }
  EXPECT_EQ(StatusDoLote(lote), processado);

  // The query's stored return alone, for a lot waiting for it (4).
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 4 WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :T",
                     {{"T", lote}});
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 7, RECIBO = NULL WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOESOCIALTRANSACAOLOTE = :T",
                     {{"T", lote}});
  Responder({"OK"});
  TnRuvControleeSocialTransacao::ConsultarLotes(*Grade(lote), 1, eSocialRuv().PegarCFGEmpresa(1));
  EXPECT_EQ(StatusDoLote(lote), processado);
}

TEST_P(ControleeSocialTransacaoLoteDemoTeste, XMLGeradoAssinadoEOferecidoPorTransacao) {
  static const std::shared_ptr<ITnAssinadorXML> assinador = CriarAssinadorCertificado(
      TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("EMPRESA DEMO LTDA", "senha-do-teste"), "senha-do-teste"));
  InstalarFonteAssinador(Contexto(), [](int, const std::string&) { return assinador; });
  auto agendada = Conexao().Abrir("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                                  "EVENTO = 'S-1000' AND STATUS = 0");
  ASSERT_FALSE(agendada->IsEmpty());
  const std::int64_t s1000 = agendada->Fields(0).ComoInt64();
  TnArquivosOferecidos& arquivos = ArquivosOferecidos(Contexto());
  auto grade = Grade(s1000);
  std::uint64_t antes = arquivos.Contagem();
  Responder({});
  TnRuvControleeSocialTransacao::GerarXMLTransacao(*grade, 1);
  auto oferecidos = arquivos.OferecidosApos(antes);
  ASSERT_EQ(oferecidos.size(), 1u);
  TnArquivoOferecido arquivo;
  ASSERT_TRUE(arquivos.Buscar(oferecidos[0].id, arquivo));
  EXPECT_EQ(arquivo.nome, "S-1000_1_" + std::to_string(s1000) + ".xml");
  EXPECT_NO_THROW(ValidarXMLEvento(Contexto(), arquivo.conteudo));
  EXPECT_THAT(arquivo.conteudo, HasSubstr("evtInfoEmpregador"));
  EXPECT_TRUE(XmlComAssinatura(arquivo.conteudo));

  // Three ticked rows, one of which cannot make its event: two files, its error shown.
  for (std::int64_t codigo : {900001, 900002}) bookkeeping::teste::InserirTransacao(Conexao(), 1, codigo, "S-1000", 0);
  bookkeeping::teste::InserirTransacao(Conexao(), 1, 900003, "S-1005", 0);
  Conexao().Executar("INSERT INTO ESOCIALDADOSS1005 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESTAB) "
                     "VALUES (1, 900003, 999)");
  auto tres = Conexao().Abrir("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO, "
                              "VERSAOLEIAUTEESOCIAL, 1 AS SELECIONADO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 "
                              "AND CODIGOESOCIALTRANSACAO IN (900001, 900002, 900003) ORDER BY CODIGOESOCIALTRANSACAO");
  antes = arquivos.Contagem();
  auto& roteiro = Responder({});
  TnRuvControleeSocialTransacao::GerarXMLTransacao(*tres, 1);
  oferecidos = arquivos.OferecidosApos(antes);
  ASSERT_EQ(oferecidos.size(), 2u);
  EXPECT_EQ(oferecidos[0].nome, "S-1000_1_900001.xml");
  EXPECT_EQ(oferecidos[1].nome, "S-1000_1_900002.xml");
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_THAT(roteiro.Mensagens()[0].texto, HasSubstr("S-1005"));

  // The signed text for the web client; a row that cannot make its event shows why and gives nothing.
  const std::string texto = TnRuvControleeSocialTransacao::GerarXMLTransacaoCloud(*Grade(s1000), 1);
  EXPECT_TRUE(XmlComAssinatura(texto));
  EXPECT_NO_THROW(ValidarXMLEvento(Contexto(), texto));
  auto& semEvento = Responder({});
  EXPECT_EQ(TnRuvControleeSocialTransacao::GerarXMLTransacaoCloud(*Grade(900003), 1), "");
  EXPECT_EQ(semEvento.Mensagens().size(), 1u);

  // The unsigned XML by row and by key.
  EXPECT_THAT(TnRuvControleeSocialTransacao::ObterXMLTransacao(*Grade(s1000), 1), HasSubstr("evtInfoEmpregador"));
  const std::string porChave = TnRuvControleeSocialTransacao::ObterXMLTransacao(1, s1000, 12, false);
  EXPECT_THAT(porChave, HasSubstr("evtInfoEmpregador"));
  EXPECT_FALSE(XmlComAssinatura(porChave));
}

// The event's XML with a document type declaration after its XML declaration.
std::string ComDTD(std::string xml, const std::string& doctype) {
  const bool declaracao = xml.compare(0, 5, "<?xml") == 0;
  xml.insert(declaracao ? xml.find("?>") + 2 : 0, doctype);
  return xml;
}

TEST_P(ControleeSocialTransacaoLoteDemoTeste, XMLImportadoSoDoEventoDaTransacaoEValidoPeloLeiaute) {
  auto codigoDe = [this](const char* evento) {
    return Conexao()
        .Abrir(std::string("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
                           "STATUS IN (0, 3) AND EVENTO = '") + evento + "'")
        ->Fields(0)
        .ComoInt64();
  };
  const std::int64_t s1000 = codigoDe("S-1000"), s1005 = codigoDe("S-1005");
  const std::string valido = TnRuvControleeSocialTransacao::ObterXMLTransacao(1, s1000, 12, false);
  ASSERT_THAT(valido, HasSubstr("evtInfoEmpregador"));
  static const std::shared_ptr<ITnAssinadorXML> assinador = CriarAssinadorCertificado(
      TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("EMPRESA DEMO LTDA", "senha-do-teste"), "senha-do-teste"));
  InstalarFonteAssinador(Contexto(), [](int, const std::string&) { return assinador; });
  const std::string assinado = TnRuvControleeSocialTransacao::GerarXMLTransacaoCloud(*Grade(s1000), 1);
  ASSERT_TRUE(XmlComAssinatura(assinado));
  std::string foraDoLeiaute = valido;
  foraDoLeiaute.insert(foraDoLeiaute.find("</evtInfoEmpregador>"), "<campoEstranho>1</campoEstranho>");
  const std::filesystem::path pasta = PastaTemporariaAtual();
  auto arquivo = [&](const std::string& nome, const std::string& conteudo) {
    std::ofstream(pasta / nome, std::ios::binary) << conteudo;
    return (pasta / nome).string();
  };
  // The person's answers: the path typed for the file, then the buttons.
  std::unique_ptr<TnEscopoInterlocutor> escopo;
  auto responder = [&](std::vector<std::string> digitadas,
                       std::vector<std::string> botoes = {}) -> TnInterlocutorRoteiroDigitado& {
    escopo.reset();
    auto roteiro = std::make_unique<TnInterlocutorRoteiroDigitado>(std::move(digitadas));
    for (const std::string& r : botoes) roteiro->Responder(r);
    escopo = std::make_unique<TnEscopoInterlocutor>(Contexto(), std::move(roteiro));
    return static_cast<TnInterlocutorRoteiroDigitado&>(escopo->Interlocutor());
  };
  const std::string guardadoS1005 = LerXMLTransacao(Conexao(), 1, s1005);

  struct Caso {
    std::int64_t transacao;
    std::string nome, conteudo;
    const char* erro;  // nullptr: stored
  };
  const Caso casos[] = {
      {s1005, "outro.xml", valido, "O arquivo outro.xml não pode ser importado: O XML não é do evento S-1005 (evtTabEstab): o seu evento é evtInfoEmpregador."},
      {s1000, "quebrado.xml", "<eSocial><evtInfoEmpregador>", "O arquivo quebrado.xml não pode ser importado: O XML do evento não é um documento XML bem formado."},
      {s1000, "estranho.xml", foraDoLeiaute, "campoEstranho"},
      {s1000, "dtd.xml", ComDTD(valido, "<!DOCTYPE eSocial [<!ENTITY x \"1\">]>"), kMsgXMLComDTD},
      {s1000, "externa.xml", ComDTD(valido, "<!DOCTYPE eSocial SYSTEM \"file:///etc/passwd\">"), kMsgXMLComDTD},
      {s1000, "assinado.xml", assinado, nullptr},
      {s1000, "S-1000.XML", valido, nullptr},  // unsigned: the send step signs it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& roteiro = responder({arquivo(c.nome, c.conteudo)}, {"OK"});
    if (c.erro) {
      try {
        TnRuvControleeSocialTransacao::ImportarXMLTransacao(*Grade(c.transacao), 1);
        ADD_FAILURE();
      } catch (const std::runtime_error& e) {
        EXPECT_THAT(std::string(e.what()), HasSubstr(c.erro));
        EXPECT_THAT(std::string(e.what()), HasSubstr("O arquivo " + c.nome));
      }
      EXPECT_TRUE(roteiro.Perguntas().empty());
    } else {
      TnRuvControleeSocialTransacao::ImportarXMLTransacao(*Grade(c.transacao), 1);
      EXPECT_EQ(LerXMLTransacao(Conexao(), 1, c.transacao), c.conteudo);
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto, "XML importando com sucesso.");
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, std::vector<std::string>{"OK"});
    }
    ASSERT_EQ(roteiro.PerguntasDigitadas().size(), 1u);
    EXPECT_EQ(roteiro.PerguntasDigitadas()[0].texto, "Selecione o Arquivo XML.");
  }
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, s1005), guardadoS1005);

  // The load and its box are one step: nobody to answer it (the command line
  // without --answer), nothing is stored.
  Conexao().Executar("DELETE FROM ESOCIALXML WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :T", {{"T", s1000}});
  responder({arquivo("S-1000.XML", valido)});
  EXPECT_THROW(TnRuvControleeSocialTransacao::ImportarXMLTransacao(*Grade(s1000), 1), EnPerguntaSemResposta);
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, s1000), "");
  EXPECT_FALSE(Conexao().InTransaction(1));

  // A cancelled choice stores nothing and says nothing.
  Conexao().Executar("DELETE FROM ESOCIALXML WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :T", {{"T", s1000}});
  auto& cancelada = responder({"Cancelar"});
  TnRuvControleeSocialTransacao::ImportarXMLTransacao(*Grade(s1000), 1);
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, s1000), "");
  EXPECT_TRUE(cancelada.Perguntas().empty());

  // Two ticked rows: refused before any file is asked for.
  auto duas = Conexao().Abrir("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, 1 AS SELECIONADO FROM "
                              "ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO IN (:A, :B)",
                              {{"A", s1000}, {"B", s1005}});
  auto& recusada = responder({}, {"OK"});
  TnRuvControleeSocialTransacao::ImportarXMLTransacao(*duas, 1);
  ASSERT_EQ(recusada.Perguntas().size(), 1u);
  EXPECT_EQ(recusada.Perguntas()[0].texto, "Não é possível importar arquivos XML para mais de uma transação.");
  EXPECT_EQ(recusada.Perguntas()[0].tipo, TnTipoDialogo::Erro);
  EXPECT_TRUE(recusada.PerguntasDigitadas().empty());
  EXPECT_EQ(LerXMLTransacao(Conexao(), 1, s1000), "");
}

TAVIREL_NOS_DOIS_MOTORES(ControleeSocialTransacaoLoteDemoTeste);
TAVIREL_NOS_DOIS_MOTORES(ControleeSocialTransacaoProcessadosTeste);

}  // namespace
}  // namespace nRuvControleeSocialTransacao_U_test
}  // namespace ostrel
