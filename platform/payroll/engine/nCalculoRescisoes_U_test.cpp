#include "nCalculoRescisoes_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nCalculoFolha_U.h"
#include "nDadosRescisao_U.h"
#include "platform/payroll/rules/nRegrasRescisaoColetiva_U.h"
#include "nRuvGerenteNotificacao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace payroll {
namespace nCalculoRescisoes_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using fw::teste::Data;

// What a calculation writes of the two workers: their calculated items and
// the RESCISAO columns it fills.
constexpr const char* kItensCalculados =
    "SELECT CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM "
    "RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51) ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO";
constexpr const char* kColunasCalculadas =
    "SELECT CODIGOFUNCCONTR, REMMESANT, VALORMESANT, REMMES, REMMES13, VALORMES, REMINDEN, REMINDEN13, VALORINDEN, "
    "REMMULTA, VALORMULTA, BASEINSS, VALORINSS, DEDUCAO, SALFAMILIA, REMUNRESCISAO, AVOS13PROP FROM RESCISAO WHERE "
    "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51) ORDER BY CODIGOFUNCCONTR";
// What a termination's save and effects leave and a simulation must not
// change beyond them: the contracts, their periods and receipts, the leaves,
// the month's payroll and the calculation memory.
constexpr const char* kEfeitos[] = {
    "SELECT CODIGOFUNCCONTR, DATADEM, CODIGOSIT FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOFUNCCONTR",
    "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 ORDER BY "
    "CODIGOFUNCCONTR, DATAINICIAL",
    "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, TIPORECIBO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 "
    "ORDER BY CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS",
    "SELECT CODIGOFUNCCONTR, DATAAFAST, DATATERMINO FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 ORDER BY "
    "CODIGOFUNCCONTR, DATAAFAST",
    "SELECT COUNT(*), SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1",
};

// Two demo workers dismissed without just cause on 28/02/2025 with the
// notice indemnified, each saved through the termination screen as a person
// saves it: Daniel Rocha (51, admitted 06/2021) and contract 2 (06/2024);
// the suggested payment date is kept.
constexpr const char* kNaoAlterarData = "Não Alterar - A Data Está Correta";
class CalculoRescisoesTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    for (const char* tabela : {"RESCISAOEVENTO", "RESCISAORATEIO", "RESCISAO"})
      Conexao().Executar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
    // Contract 2 without the demo's leave of June 2025, after the termination.
    Conexao().Executar("DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/01/2025", "31/12/2025");
    auto& dm = Abrir("TnRuvDMRescisao");
    for (const char* contrato : {"51", "2"}) {
      Responder({kNaoAlterarData});
      EXPECT_EQ(Erro(dm,
                     [&] {
                       Digitar(dm, {{"CODIGOFUNCCONTR", contrato},
                                    {"COMPLEMENTAR", "1"},
                                    {"CODIGOCAUSA", "2"},
                                    {"AVISOPREVIO", "2"},
                                    {"DATAAVPREVIO", "28/02/2025"},
                                    {"DATARESC", "28/02/2025"}});
                       dm.Gravar();
                     }),
                "")
          << contrato;
    }
    ASSERT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51)"), "2;");
    ASSERT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51)"),
              "0;");
  }

  // The request the collective termination makes for the two.
  static void Pedido(TCalculoFolha& c, const std::string& contratos = "2;51") {
    c.CodigoTipoCalc = static_cast<int>(TnTipoCalculoFolha::tcRescisao);
    c.Empresas = "1";
    c.Contratos = contratos;
    c.Complementar = 1;
    c.TipoRescisao = 1;
    c.Competencia = Data("01/02/2025");
    c.DataInicial = Data("01/02/2025");
    c.DataFinal = Data("28/02/2025");
    c.DataPgto = c.DataPgtoCalculo = Data("10/03/2025");
    c.Descricao = "Rescisão Coletiva";
  }
  std::string Calculado() { return Linhas(kItensCalculados) + "|" + Linhas(kColunasCalculadas); }
  std::string Efeitos() {
    std::string s;
    for (const char* sql : kEfeitos) s += Linhas(sql) + "|";
    return s;
  }
};

// Each termination of the list gets the figures its single calculation
// gives, and the run writes inside the caller's transaction, committing
// nothing itself.
TEST_P(CalculoRescisoesTeste, ListaDaOsMesmosValoresQueCadaRescisaoSozinha) {
  Conexao().StartTransaction(1);
  for (int contrato : {2, 51}) {
    TDadosRescisao dados;
    dados.Configurar(1, contrato, 2, 0, 1, Data("28/02/2025"), false);
    ASSERT_TRUE(dados.CriarCalculo());
    TnAviso avisos;
    ASSERT_TRUE(dados.CalcularRescisao(&avisos)) << avisos.ObterMensagensEmString();
  }
  const std::string sozinhas = Calculado();
  Conexao().RollBack(1);
  ASSERT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51)"),
            "0;");
  EXPECT_EQ(sozinhas.rfind("2,1,", 0), 0u) << sozinhas;
  EXPECT_NE(sozinhas.find(";51,1,"), std::string::npos) << sozinhas;

  TnRuvGerenteNotificacao gerente;
  TCalculoFolha calculo;
  Pedido(calculo);
  calculo.DefinirNotificacoes(&gerente);
  Conexao().StartTransaction(1);
  EXPECT_NO_THROW(calculo.ExecutarCalculo(Conexao(), TnIntegrando::inRecibo));
  EXPECT_EQ(Calculado(), sozinhas);
  ASSERT_EQ(calculo.Rescisoes().size(), 2u);
  for (const TnRescisaoCalculada& r : calculo.Rescisoes()) {
    EXPECT_TRUE(r.calculou) << r.contrato << ": " << r.motivo;
    ASSERT_TRUE(r.resultado);
    EXPECT_GT(r.resultado->liquido.Sinal(), 0);
  }
  EXPECT_EQ(calculo.Rescisoes()[0].contrato, 2);
  EXPECT_NE(calculo.MensagemTempo().find("Cálculo Rescisão Coletiva: 2 rescisão(ões)"), std::string::npos);
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51)"),
            "0;");
}

// A worker whose termination cannot be calculated is named with his cause
// in the warnings and the notifications; the others are still calculated,
// and the run then fails as a whole.
TEST_P(CalculoRescisoesTeste, FalhaNomeiaOFuncionarioEFalhaOCalculo) {
  struct Caso {
    const char* nota;
    std::string contratos;
    int tipoRescisao;
    int falhado;
    std::string motivo;
    int calculadas;
  };
  const std::vector<Caso> casos = {
      {"sem rescisão", "2;4;51", 1, 4, kMsgRescisaoNaoEncontrada, 2},
      {"outro tipo", "51", 2, 51, kMsgRescisaoOutroTipo, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    TnRuvGerenteNotificacao gerente;
    TCalculoFolha calculo;
  Pedido(calculo, c.contratos);
    calculo.TipoRescisao = c.tipoRescisao;
    calculo.DefinirNotificacoes(&gerente);
    Conexao().StartTransaction(1);
    const std::string erro = Erro([&] { calculo.ExecutarCalculo(Conexao(), TnIntegrando::inRecibo); });
    const std::string linha = "Funcionário " + std::to_string(c.falhado);
    EXPECT_EQ(erro.rfind(kMsgRescisoesNaoCalculadas, 0), 0u) << erro;
    EXPECT_NE(erro.find(linha), std::string::npos) << erro;
    EXPECT_NE(erro.find(c.motivo), std::string::npos) << erro;
    EXPECT_TRUE(calculo.Avisos().TemErro());
    int calculadas = 0;
    for (const TnRescisaoCalculada& r : calculo.Rescisoes()) {
      if (r.calculou) ++calculadas;
      if (r.contrato == c.falhado) {
        EXPECT_EQ(r.motivo, c.motivo);
      }
    }
    EXPECT_EQ(calculadas, c.calculadas);
    bool notificado = false;
    for (const TnNotificacao& n : gerente.Notificacoes())
      if (n.contrato == c.falhado && n.texto.find(c.motivo) != std::string::npos) notificado = true;
    EXPECT_TRUE(notificado);
    Conexao().RollBack(1);
  }
}

// The requests the run refuses before it calculates anything.
TEST_P(CalculoRescisoesTeste, PedidosRecusados) {
  struct Caso {
    const char* nota;
    std::string empresas, contratos;
    TnIntegrando integrando;
    std::string erro;
  };
  const std::vector<Caso> casos = {
      {"duas empresas", "1;2", "51", TnIntegrando::inRecibo, kMsgRescisoesSemEmpresa},
      {"sem contratos", "1", " ", TnIntegrando::inRecibo, kMsgRescisoesSemContratos},
      {"integração mensal", "1", "51", TnIntegrando::inRescisaoNaFolha, "Integração 1 não calcula rescisões."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    TCalculoFolha calculo;
  Pedido(calculo, c.contratos);
    calculo.Empresas = c.empresas;
    EXPECT_EQ(Erro([&] { calculo.ExecutarCalculo(Conexao(), c.integrando); }), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51)"),
            "0;");
}

// The simulation's kind writes the rows the simulation copies, the same as
// the real run, and nothing else: no effect of the terminations changes and
// no monthly calculation is prepared.
TEST_P(CalculoRescisoesTeste, SimulacaoGravaSoOQueASimulacaoGuarda) {
  Conexao().StartTransaction(1);
  TCalculoFolha real;
  Pedido(real);
  real.ExecutarCalculo(Conexao(), TnIntegrando::inRecibo);
  const std::string calculado = Calculado();
  Conexao().RollBack(1);

  const std::string antes = Efeitos();
  Conexao().StartTransaction(1);
  TCalculoFolha simulacao;
  Pedido(simulacao);
  ASSERT_EQ(Erro([&] { simulacao.ExecutarCalculo(Conexao(), TnIntegrando::inRescisaoPeloAviso); }), "");
  EXPECT_EQ(Calculado(), calculado);
  EXPECT_EQ(Efeitos(), antes);
  for (const TnRescisaoCalculada& r : simulacao.Rescisoes()) EXPECT_FALSE(r.temCalculoMensal) << r.contrato;
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51)"),
            "0;");
}

// The memory when the request asks for it, for every termination of the
// list; a request marked Simulado writes only that.
TEST_P(CalculoRescisoesTeste, MemoriaQuandoPedidaESimuladoSemGravar) {
  const std::string memoria =
      "SELECT CODIGOFUNCCONTR, COUNT(*) FROM MEMORIACALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 51) "
      "GROUP BY CODIGOFUNCCONTR ORDER BY CODIGOFUNCCONTR";
  for (bool simulado : {false, true}) {
    SCOPED_TRACE(simulado);
    Conexao().StartTransaction(1);
    TCalculoFolha calculo;
    Pedido(calculo);
    calculo.GerarMemoriaCalculo = true;
    calculo.Simulado = simulado;
    ASSERT_EQ(Erro([&] { calculo.ExecutarCalculo(Conexao(), TnIntegrando::inRecibo); }), "");
    const std::string linhas = Linhas(memoria);
    EXPECT_EQ(linhas.rfind("2,", 0), 0u) << linhas;
    EXPECT_NE(linhas.find(";51,"), std::string::npos) << linhas;
    EXPECT_EQ(Linhas(kItensCalculados) == "", simulado);
    for (const TnRescisaoCalculada& r : calculo.Rescisoes()) EXPECT_TRUE(r.calculou) << r.contrato;
    Conexao().RollBack(1);
  }
}

TAVIREL_NOS_DOIS_MOTORES(CalculoRescisoesTeste);

// The collective termination's date check: the first day the calculation
// covers (the monthly period holding the termination, else its month's
// first day, never before the latest admission) at most 32 days before the
// termination, both counted.
class DataInicialColetivaTeste : public fw::teste::TnTesteModulo {
 protected:
  // The demo's March 2025 payroll (period 1, to 31/03/2025) starting on `inicio`.
  void InicioDeMarco(const char* inicio) {
    Conexao().Executar("UPDATE PERIODOCALCULO SET DATAINICIALFOLHA = :I WHERE CODIGOEMPRESA = 1 AND "
                       "CODIGOPERCALCULO = 1",
                       {{"I", Data(inicio)}});
  }
};

TEST_P(DataInicialColetivaTeste, TrintaEDoisDias) {
  struct Caso {
    const char* nota;
    const char* inicio;
    std::string funcs;
    int contrato;
    const char* rescisao;
    std::string esperado;  // the first day, or the refusal
  };
  const std::vector<Caso> casos = {
      {"33 dias", "27/02/2025", "51", 51, "31/03/2025", kMsgLimiteDiasCalculoRescisao},
      {"32 dias", "28/02/2025", "51", 51, "31/03/2025", "28/02/2025"},
      {"sem período que a contenha", "27/02/2025", "51", 51, "30/06/2025", "01/06/2025"},
      // the latest admission of the list starts the calculation
      {"admitido no período", "27/02/2025", "3;51", 51, "31/03/2025", "17/03/2025"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    InicioDeMarco(c.inicio);
    std::string obtido;
    const std::string erro = Erro([&] {
      obtido = ValidarDataInicialCalculo(1, c.funcs, c.contrato, Data(c.rescisao)).dataInicialCalc.ParaTextoBR();
    });
    EXPECT_EQ(erro.empty() ? obtido : erro, c.esperado);
  }
  EXPECT_FALSE(ExcedeLimiteDiasCalculoRescisao({}, Data("31/03/2025")));
}

// Two judicial-alimony movements or more of workers with an alimony in
// force ask for a manual adjustment; one does not.
TEST_P(DataInicialColetivaTeste, PensaoJudicial) {
  Conexao().Executar("DELETE FROM PENSAOJUD WHERE CODIGOEMPRESA = 1");
  Conexao().Executar("DELETE FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = 1");
  Conexao().Executar("UPDATE EVENTO SET CODIGOESTRUT = '97.02.01' WHERE CODIGOEVENTO = 75");
  fw::teste::InserirLinhaMinima(Conexao(), "PENSAOJUD",
                            {{"CODIGOEMPRESA", TnValor(1)},
                             {"CODIGOFUNCCONTR", TnValor(51)},
                             {"CODIGOBENEF", TnValor(1)},
                             {"DATAINICIAL", TnValor(Data("01/01/2024"))},
                             {"DATAFINAL", TnValor(Data("31/12/2030"))}});
  auto movimento = [&](int contrato, int complementar) {
    fw::teste::InserirLinhaMinima(Conexao(), "RESCISAOMOVIM",
                              {{"CODIGOEMPRESA", TnValor(1)},
                               {"CODIGOFUNCCONTR", TnValor(contrato)},
                               {"COMPLEMENTAR", TnValor(complementar)},
                               {"CODIGOEVENTO", TnValor(75)},
                               {"SEQ", TnValor(1)}});
  };
  movimento(51, 1);
  movimento(2, 1);  // no alimony in force: not counted
  EXPECT_EQ(ContarMovimentosPensaoJudicial(1, "2;51", Data("28/02/2025")), 1);
  EXPECT_EQ(ContarMovimentosPensaoJudicial(1, "51", Data("01/01/2031")), 0);
  movimento(51, 2);
  EXPECT_EQ(ContarMovimentosPensaoJudicial(1, "2;51", Data("28/02/2025")), 2);
  EXPECT_EQ(AvisoPensaoJudicial(1), std::vector<std::string>{});
  EXPECT_EQ(AvisoPensaoJudicial(2),
            (std::vector<std::string>{kMsgAjustarPensaoJudicial, kMsgVerificarPensaoJudicial}));
}

// The termination after the end of its own month's payroll: its competence
// is the month's and the date lies outside the payroll's dates.
TEST_P(DataInicialColetivaTeste, RescisaoForaDaFolhaDoMes) {
  struct Caso {
    const char *fimMarco, *rescisao;
    bool fora;
  };
  for (const Caso& c : {Caso{"31/03/2025", "31/03/2025", false}, Caso{"30/03/2025", "31/03/2025", true},
                        Caso{"31/03/2025", "15/04/2025", false}}) {
    SCOPED_TRACE(std::string(c.fimMarco) + " " + c.rescisao);
    Conexao().Executar("UPDATE PERIODOCALCULO SET DATAFINALFOLHA = :F WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1",
                       {{"F", Data(c.fimMarco)}});
    EXPECT_EQ(ValidarDataInicialCalculo(1, "2", 2, Data(c.rescisao)).competRescIgualFechMes, c.fora);
  }
}

// The month's payroll run again in a collective termination's transaction
// (integration 7) no longer pays a contract the terminations dismissed in
// it: its results of the period go, as the single termination's
// integration (1) takes them; a vacation's integration (4) keeps them.
TEST_P(DataInicialColetivaTeste, FolhaMensalDoMesTiraOsDemitidos) {
  const std::string sql =
      "SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 2";
  ASSERT_NE(Linhas(sql), "0;");
  struct Caso {
    TnIntegrando integrando;
    bool ficam;
  };
  for (const Caso& c : {Caso{TnIntegrando::inFeriasNaFolha, true}, Caso{TnIntegrando::inMensalAntesRescisao, false}}) {
    SCOPED_TRACE(static_cast<int>(c.integrando));
    Conexao().StartTransaction(1);
    Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = :D WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2",
                       {{"D", Data("15/03/2025")}});
    auto calculo = TCalculoFolha::MontarCalculoNormal(1, 0, TnTipoCalculoFolha::tcMensal, Data("01/03/2025"));
    calculo->Descricao = "Folha Mensal";
    EXPECT_EQ(Erro([&] { calculo->ExecutarCalculo(Conexao(), c.integrando); }), "");
    EXPECT_EQ(Linhas(sql) != "0;", c.ficam);
    Conexao().RollBack(1);
  }
}

TAVIREL_NOS_DOIS_MOTORES(DataInicialColetivaTeste);

}  // namespace
}  // namespace nCalculoRescisoes_U_test
}  // namespace payroll
