#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nRescisaoESocialTeste_U.h"
#include "nRuvDMRescisao_U.h"
#include "nServicosESocialRescisao_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/payroll/rules/nCalculoPatronalRescisao_U.h"

namespace corvane {
namespace nRuvDMRescisaoESocialServicos_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

using TnRescisao = TnRuvDMRescisao;

// Daniel's termination saved, then changed in the table to the kind and
// payment date of each case; the services read the row the module stands on.
class RescisaoESocialServicosTeste : public teste::TnTesteRescisaoESocial {
 protected:
  void SetUp() override {
    TnTesteRescisaoESocial::SetUp();
    if (IsSkipped()) return;
    InstalarCamadaESocialReal(Contexto());
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS1210", "ESOCIALDADOSS2206", "ESOCIALDADOSS3000",
              "ESOCIALDADOSS1298", "ESOCIALDADOSS1299"});
  }
  TnRescisao& Rescisao() {
    auto& dm = dynamic_cast<TnRescisao&>(AbrirRescisoes());
    EXPECT_EQ(GravarRescisao(dm), "");
    return dm;
  }
  // The row changed in the table and read again.
  void Alterar(TnRescisao& dm, const std::string& sets) {
    Conexao().Executar("UPDATE RESCISAO SET " + sets + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
    dm.Refresh();
    dm.nClientDataSet().First();
  }
  std::string CPFDaniel() {
    return Linhas("SELECT P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
                  "WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = 51")
        .substr(0, 14);
  }
  void Transacao(std::int64_t codigo, const char* evento, int status, const char* recibo) {
    bookkeeping::teste::InserirTransacao(Conexao(), 1, codigo, evento, status, recibo);
  }
  void PagamentoProcessado(std::int64_t codigo, TnData compet) {
    Transacao(codigo, "S-1210", kStatusProcessado, "1.1.0000000000000000031");
    Semear("ESOCIALDADOSS1210", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"COMPET", TnValor(compet)},
                                 {"CPFFUNC", TnValor(CPFDaniel())}});
  }
  void ProrrogacaoProcessada(std::int64_t codigo, TnData inicio) {
    Transacao(codigo, "S-2206", kStatusProcessado, "1.1.0000000000000000032");
    Semear("ESOCIALDADOSS2206", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"CODIGOFUNCCONTR", TnValor(51)},
                                 {"DATAINICIAL", TnValor(inicio)}});
  }
  // The month closed: a processed S-1299.
  void Fechamento(std::int64_t codigo, TnData compet) {
    Transacao(codigo, "S-1299", kStatusProcessado, "1.1.0000000000000000033");
    Semear("ESOCIALDADOSS1299", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"COMPET", TnValor(compet)},
                                 {"INDAPURACAO", TnValor(1)},
                                 {"TRANSDCTFWEB", TnValor("1")}});
  }
  // Daniel's first experience term ends on his termination date, and its
  // extension went out as S-2206 (ENVIOUPRORROGESOCIAL) unless told otherwise.
  void ExperienciaTerminaNaRescisao(const char* enviou = "1") {
    Conexao().Executar(
        "UPDATE FUNCCONTRATO SET DATAADM = :A, DIACONTREXP = 45, DIAPRORROGCONTREXP = 45, ENVIOUPRORROGESOCIAL = :E "
        "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51",
        {{"A", TnData::DeAnoMesDia(2025, 1, 15)}, {"E", std::string(enviou)}});
  }
  std::string Exclusoes() {
    return Linhas("SELECT D.CODIGOESOCIALTRANSACAOEXC, T.ORIGEMTRANSACAO FROM ESOCIALDADOSS3000 D JOIN "
                  "ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
                  "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO ORDER BY 1");
  }
  static std::vector<std::string> Perguntas(const TnInterlocutorRoteiro& roteiro) {
    std::vector<std::string> textos;
    for (const TnPergunta& p : roteiro.Perguntas()) textos.push_back(p.texto);
    return textos;
  }
};

constexpr const char* kExclusaoRescisao = "RESCISÃO: Exclusão Manual Pela Rescisão";

// A complementary collective-agreement termination (type 5) paid in the
// termination's month excludes the worker's processed S-1210 of that month
// and asks for it to be generated again; any other kind or month leaves it.
TEST_P(RescisaoESocialServicosTeste, ExclusaoDoS1210DoMes) {
  struct Caso {
    const char* nome;
    const char* alteracao;
    bool comPagamento;
    std::string exclusoes;
    std::vector<std::string> perguntas;
  };
  const std::vector<Caso> casos{
      {"dissídio pago no mês", "COMPLEMENTAR = 1, TIPORESCISAO = 5, DATAPGTORESC = '2025-02-10'", true,
       std::string("500,") + kExclusaoRescisao + ";", {TnRescisao::kMsgGerarNovamenteS1210}},
      {"dissídio pago no mês seguinte", "TIPORESCISAO = 5, DATAPGTORESC = '2025-03-10'", true, "", {}},
      {"complementar do mesmo mês", "TIPORESCISAO = 2, DATAPGTORESC = '2025-02-10'", true, "", {}},
      {"sem S-1210 processado", "TIPORESCISAO = 5, DATAPGTORESC = '2025-02-10'", false, "", {}},
  };
  auto& dm = Rescisao();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS1210", "ESOCIALDADOSS3000"});
    if (c.comPagamento) PagamentoProcessado(500, TnData::DeAnoMesDia(2025, 2, 1));
    Alterar(dm, c.alteracao);
    auto& roteiro = Responder(std::vector<std::string>(c.perguntas.size(), TnRescisao::kBotaoOkAviso));
    dm.ServicosESocial().GerarExclusaoS1210();
    EXPECT_EQ(Exclusoes(), c.exclusoes);
    EXPECT_EQ(Perguntas(roteiro), c.perguntas);
    EXPECT_EQ(roteiro.RespostasRestantes(), 0u);
  }
  // The exclusion names the worker; asked again, it is already on its way.
  Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS1210", "ESOCIALDADOSS3000"});
  PagamentoProcessado(500, TnData::DeAnoMesDia(2025, 2, 1));
  Alterar(dm, "TIPORESCISAO = 5, DATAPGTORESC = '2025-02-10'");
  Responder({TnRescisao::kBotaoOkAviso, TnRescisao::kBotaoOkAviso});
  dm.ServicosESocial().GerarExclusaoS1210();
  dm.ServicosESocial().GerarExclusaoS1210();
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAOEXC, CPFFUNC FROM ESOCIALDADOSS3000"), "500," + CPFDaniel() + ";");
}

// At the first experience term's end, an extension that went out as S-2206
// is excluded when the person says so.
TEST_P(RescisaoESocialServicosTeste, ExclusaoDoS2206ComPergunta) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::vector<std::string> respostas;
    std::string exclusoes;
  };
  const TnData diaSeguinte = TnData::DeAnoMesDia(2025, 3, 1);
  const std::vector<Caso> casos{
      {"Sim exclui", [&] { ExperienciaTerminaNaRescisao(); ProrrogacaoProcessada(600, diaSeguinte); }, {"Sim"},
       std::string("600,") + kExclusaoRescisao + ";"},
      {"Não deixa", [&] { ExperienciaTerminaNaRescisao(); ProrrogacaoProcessada(600, diaSeguinte); }, {"Não"}, ""},
      {"prorrogação não enviada", [&] { ExperienciaTerminaNaRescisao("0"); ProrrogacaoProcessada(600, diaSeguinte); },
       {}, ""},
      {"prazo termina noutro dia",
       [&] {
         ExperienciaTerminaNaRescisao();
         Conexao().Executar("UPDATE FUNCCONTRATO SET DIACONTREXP = 30 WHERE CODIGOFUNCCONTR = 51");
         ProrrogacaoProcessada(600, diaSeguinte);
       },
       {}, ""},
      {"sem S-2206 processado", [&] { ExperienciaTerminaNaRescisao(); }, {}, ""},
  };
  auto& dm = Rescisao();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2206", "ESOCIALDADOSS3000"});
    c.preparar();
    auto& roteiro = Responder(c.respostas);
    dm.ServicosESocial().GerarExclusaoS2206();
    EXPECT_EQ(Exclusoes(), c.exclusoes);
    EXPECT_EQ(Perguntas(roteiro), std::vector<std::string>(c.respostas.size(), TnRescisao::kPerguntaExclusaoS2206));
    EXPECT_EQ(roteiro.RespostasRestantes(), 0u);
  }
}

// The eSocial steps of an inserted termination: a complementary one of the
// same month (type 2) warns about S-1210 and reopens its payment month
// (S-1298), telling so when the month was closed (S-1299); cause 12 asks
// for the S-2206 exclusion. An import or a reinstatement does none.
TEST_P(RescisaoESocialServicosTeste, PassosDaInclusao) {
  struct Caso {
    const char* nome;
    const char* alteracao;
    bool fechado;
    std::function<void(TnRescisao&)> modo;
    std::vector<std::string> perguntas;
    std::vector<std::string> respostas;
    std::string reaberturas;
  };
  const auto nada = [](TnRescisao&) {};
  const std::vector<Caso> casos{
      {"complementar com mês fechado", "COMPLEMENTAR = 1, TIPORESCISAO = 2, DATAPGTORESC = '2025-02-10'", true, nada,
       {TnRescisao::kMsgGerarNovamenteS1210, TnRescisao::kMsgCompetenciaReaberta},
       {"ok", "ok"},
       "01/02/2025,1,RESCISAO;"},
      {"complementar com mês aberto", "TIPORESCISAO = 2, DATAPGTORESC = '2025-02-10'", false, nada,
       {TnRescisao::kMsgGerarNovamenteS1210}, {"ok"}, ""},
      {"normal pela causa 12", "TIPORESCISAO = 1, CODIGOCAUSA = 12", true, nada,
       {TnRescisao::kPerguntaExclusaoS2206}, {"Sim"}, ""},
      {"importação", "TIPORESCISAO = 2, CODIGOCAUSA = 12", true, [](TnRescisao& dm) { dm.SetImportacao(true); }, {},
       {}, ""},
      {"reintegração", "TIPORESCISAO = 2, CODIGOCAUSA = 12", true, [](TnRescisao& dm) { dm.SetEhReintegracao(true); },
       {}, {}, ""},
  };
  auto& dm = Rescisao();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS1298", "ESOCIALDADOSS1299", "ESOCIALDADOSS2206", "ESOCIALDADOSS3000"});
    ExperienciaTerminaNaRescisao();
    ProrrogacaoProcessada(600, TnData::DeAnoMesDia(2025, 3, 1));
    if (c.fechado) Fechamento(700, TnData::DeAnoMesDia(2025, 2, 1));
    Alterar(dm, c.alteracao);
    c.modo(dm);
    auto& roteiro = Responder(c.respostas);
    dm.ServicosESocial().AplicarPassosESocialInclusao();
    dm.SetImportacao(false);
    dm.SetEhReintegracao(false);
    EXPECT_EQ(Perguntas(roteiro), c.perguntas);
    EXPECT_EQ(roteiro.RespostasRestantes(), 0u);
    EXPECT_EQ(Linhas("SELECT D.COMPET, D.INDAPURACAO, T.ORIGEMTRANSACAO FROM ESOCIALDADOSS1298 D JOIN "
                     "ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
                     "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'S-1298'"),
              c.reaberturas);
  }
}

// The employer-contribution calculation belongs to a later subsystem: with
// the company using it and the process not installed, nothing happens; the
// month's integration without a prepared calculation runs nothing either.
TEST_P(RescisaoESocialServicosTeste, SemCalculoPatronalNemCalculoPreparadoNadaAcontece) {
  ModosHost(Contexto()).opcoes.usarCalculoPatronaleSocial = true;
  auto& dm = Rescisao();
  ASSERT_EQ(nFindClass(payroll::kClasseCalculoPatronaleSocial), nullptr);
  auto& roteiro = Responder();
  EXPECT_NO_THROW(dm.ServicosESocial().ExecutarCalculoPatronaleSocial());
  EXPECT_NO_THROW(dm.ServicosESocial().IntegrarRescisaoCalculoMensal());
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_TRUE(roteiro.Mensagens().empty());
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoESocialServicosTeste);

}  // namespace
}  // namespace nRuvDMRescisaoESocialServicos_U_test
}  // namespace corvane
