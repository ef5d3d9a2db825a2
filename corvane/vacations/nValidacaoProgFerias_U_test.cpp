#include "nValidacaoProgFerias_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nValidacaoReciboFerias_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"

namespace corvane {
namespace nValidacaoProgFerias_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The schedule as a plain module over its table.
class TstProgFerias : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "PROGFERIAS"; }
  std::string TextoSQL() const override {
    return "SELECT T.* FROM PROGFERIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.INICPROGFERIAS";
  }
};

// Bruno (contract 2) with his open period 03/06/2024 to 02/06/2025 and 30
// days of right; a schedule row of his typed into the plain module, the
// module's hooks played by the case.
class ValidacaoProgFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  void SetUp() override {
    TnTesteCadastrosGerais::SetUp();
    if (IsSkipped()) return;
    unsetenv("TAVIREL_ENVIAR_KIV");
    dm_ = std::make_unique<TstProgFerias>();
    dm_->AfterConstruction();
    saldo_.diasDireito = TnDecimal(30);
    saldo_.diasDireitoTotal = TnDecimal(30);
    TnGanchosProgFerias g;
    g.saldo = [this]() -> TnSaldoProgFerias& { return saldo_; };
    g.temDatasDesconsiderar = [this] { return grade_; };
    g.lerDatasDesconsiderar = [this] { return datasDigitadas_; };
    g.guardarDatasDesconsiderar = [this](const std::vector<TnData>& d) { datasGuardadas_ = d; };
    g.calcularDobro = [this] { ++dobros_; };
    g.modoFormulario = [this] { return pessoa_; };
    validacao_ = std::make_unique<TnValidacaoProgFerias>(*dm_, g);
  }
  void TearDown() override {
    unsetenv("TAVIREL_ENVIAR_KIV");
    validacao_.reset();
    dm_.reset();
    TnTesteCadastrosGerais::TearDown();
  }
  TnClientDataSet& Ds() { return dm_->nClientDataSet(); }
  void Campo(const char* nome, const TnValor& valor) { Ds().FieldByName(nome).DefinirValor(valor); }
  TnValor Valor(const char* nome) { return Ds().FieldByName(nome).Valor(); }
  std::string DataDe(const char* nome) { return Valor(nome).EhNulo() ? "" : Valor(nome).ComoData().ParaTextoBR(); }

  // `dias` days from `inicio`, no abono, the switches that ask nothing.
  void NovaProgramacao(int dias = 20, const char* inicio = "04/08/2025") {
    if (Ds().EmEdicao()) Ds().Cancel();
    Ds().Append();
    const TnData i = Data(inicio);
    Campo("CODIGOEMPRESA", 1);
    Campo("CODIGOFUNCCONTR", 2);
    Campo("DATAINICIAL", Data("03/06/2024"));
    Campo("INICPROGFERIAS", i);
    Campo("SEQRECIBOFERIAS", 1);
    Campo("DATAPGTO", i.SomarDias(-3));
    Campo("DIASFERIAS", dias);
    Campo("DIASABONO", 0);
    Campo("CONCESSAOABONO", payroll::kSemAbono);
    Campo("FIMPROGFERIAS", i.SomarDias(dias - 1));
    Campo("PAGAUMTERCO", "1");
    Campo("PAGAADTO13", "0");
    Campo("DESCTAXASIND", "1");
    Campo("DESCPARVALE", "1");
    Campo("DESCADTO", "0");
    Campo("DESCONTPARCELA", "0");
    Campo("NUMEROPARCELA", 0);
  }
  // `abono` days sold, at the start or after the days enjoyed.
  void ComAbono(int abono, bool noInicio) {
    const TnData i = Valor("INICPROGFERIAS").ComoData();
    Campo("DIASABONO", abono);
    Campo("CONCESSAOABONO", noInicio ? payroll::kAbonoNoInicio : payroll::kAbonoNoFim);
    Campo("DATAABONO", noInicio ? i : i.SomarDias(Valor("DIASFERIAS").ComoInteger()));
  }
  void SemearProgramacao(const char* inicio, int dias, int abono, bool abonoNoInicio) {
    const TnData i = Data(inicio);
    Semear("PROGFERIAS", {{"CODIGOEMPRESA", 1},
                          {"CODIGOFUNCCONTR", 2},
                          {"DATAINICIAL", Data("03/06/2024")},
                          {"INICPROGFERIAS", i},
                          {"SEQRECIBOFERIAS", 1},
                          {"DATAPGTO", i.SomarDias(-3)},
                          {"DIASFERIAS", dias},
                          {"DIASABONO", abono},
                          {"CONCESSAOABONO", abono == 0 ? payroll::kSemAbono
                                                        : (abonoNoInicio ? payroll::kAbonoNoInicio : payroll::kAbonoNoFim)},
                          {"DATAABONO", abono == 0 ? TnValor() : TnValor(abonoNoInicio ? i : i.SomarDias(dias))},
                          {"FIMPROGFERIAS", i.SomarDias(dias + abono - 1)},
                          {"NUMEROPARCELA", 0}});
  }
  void Editar(const char* inicio) {
    if (Ds().EmEdicao()) Ds().Cancel();
    Ds().Refresh();
    ASSERT_TRUE(Ds().Locate("CODIGOFUNCCONTR;INICPROGFERIAS", {2, Data(inicio)}));
    Ds().Edit();
  }
  void Salvar() {
    validacao_->ValidarDado();
    validacao_->AntesGravar();
  }

  std::unique_ptr<TstProgFerias> dm_;
  std::unique_ptr<TnValidacaoProgFerias> validacao_;
  TnSaldoProgFerias saldo_;
  bool grade_ = false, pessoa_ = true;
  std::vector<TnData> datasDigitadas_, datasGuardadas_;
  int dobros_ = 0;
};

// The derived dates: the end counts the days, the abono and the dates to
// disregard; the return leaves the abono at the end out.
TEST_P(ValidacaoProgFeriasTeste, DatasDerivadasComAbono) {
  // 20 days from Monday 04/08/2025 with 10 sold at the end.
  NovaProgramacao(20, "04/08/2025");
  ComAbono(10, false);
  Campo("FIMPROGFERIAS", TnValor());
  auto& roteiro = Responder({});
  EXPECT_EQ(Erro([&] { Salvar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(DataDe("DATAABONO"), "24/08/2025");
  EXPECT_EQ(DataDe("FIMPROGFERIAS"), "02/09/2025");
  EXPECT_EQ(DataDe("DATARETORNOFERIAS"), "25/08/2025");
  EXPECT_EQ(saldo_.diasSaldo, TnDecimal());
  EXPECT_EQ(dobros_, 1);
  // The same days with the abono at the start: the end is start + 29, the
  // return the working day from start + 30.
  const TnData inicio = Data("04/08/2025");
  ComAbono(10, true);
  EXPECT_EQ(Erro([&] { Salvar(); }), "");
  EXPECT_EQ(DataDe("FIMPROGFERIAS"), inicio.SomarDias(29).ParaTextoBR());
  EXPECT_EQ(DataDe("DATARETORNOFERIAS"),
            payroll::PegarProximaDataPelaEscala(1, 2, inicio.SomarDias(30), 1).ParaTextoBR());
  // At the end again: the return is the working day from start + 20.
  ComAbono(10, false);
  EXPECT_EQ(Erro([&] { Salvar(); }), "");
  EXPECT_EQ(DataDe("DATARETORNOFERIAS"),
            payroll::PegarProximaDataPelaEscala(1, 2, inicio.SomarDias(20), 1).ParaTextoBR());
  // An abono date neither at the start nor after the days enjoyed.
  Campo("DATAABONO", Data("20/08/2025"));
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), std::string("DATAABONO: ") + kMsgDataAbonoInvalida);
  Ds().Cancel();
}

// The row's own checks with their messages, in the routine's order.
TEST_P(ValidacaoProgFeriasTeste, RegrasDoRegistroComSuasMensagens) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::string erro;
  };
  const std::vector<Caso> casos = {
      {"competência antes das férias",
       [&] {
         Campo("DESCONTPARCELA", "1");
         Campo("COMPETINICIAL", Data("01/07/2025"));
         Campo("NUMEROPARCELA", 2);
       },
       std::string("COMPETINICIAL: ") + kMsgCompetInicialAntesFerias},
      {"empresa", [&] { Campo("CODIGOEMPRESA", 0); }, std::string("CODIGOEMPRESA: ") + kMsgEmpresaInvalida},
      {"contrato", [&] { Campo("CODIGOFUNCCONTR", 0); },
       std::string("CODIGOFUNCCONTR: ") + kMsgCodigoContratoInvalido},
      {"início depois do fim", [&] { Campo("FIMPROGFERIAS", Data("03/08/2025")); },
       std::string("INICPROGFERIAS: ") + kMsgInicioProgMaiorFinal},
      {"início vazio", [&] { Campo("INICPROGFERIAS", TnValor()); },
       std::string("INICPROGFERIAS: ") + kMsgInicioProgVazio},
      {"abono sem data",
       [&] {
         ComAbono(10, false);
         Campo("DATAABONO", TnValor());
       },
       std::string("DATAABONO: ") + kMsgDataAbonoVazia},
      {"parcelas sem competência",
       [&] {
         Campo("DESCONTPARCELA", "1");
         Campo("NUMEROPARCELA", 2);
       },
       std::string("COMPETINICIAL: ") + kMsgCompetenciaInvalida},
      {"parcelas zero",
       [&] {
         Campo("DESCONTPARCELA", "1");
         Campo("COMPETINICIAL", Data("01/08/2025"));
       },
       std::string("NUMEROPARCELA: ") + kMsgNumeroParcelasZero},
      {"parcelas com competência",
       [&] {
         Campo("DESCONTPARCELA", "1");
         Campo("COMPETINICIAL", Data("01/08/2025"));
         Campo("NUMEROPARCELA", 2);
       },
       ""},
  };
  for (const Caso& c : casos) {
    NovaProgramacao();
    c.preparar();
    Responder({});
    EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), c.erro) << c.nome;
  }
  // Without the instalment discount the number goes to 0 on the check and
  // the competence with it before the post.
  NovaProgramacao();
  Campo("NUMEROPARCELA", 3);
  Campo("COMPETINICIAL", Data("01/08/2025"));
  Responder({});
  EXPECT_EQ(Erro([&] { Salvar(); }), "");
  EXPECT_EQ(Valor("NUMEROPARCELA").ComoInteger(), 0);
  EXPECT_TRUE(Valor("COMPETINICIAL").EhNulo());
  // A new row needs its acquisition period open.
  ExecutarSQLDireto("UPDATE PERIODOAQUIS SET SITPERIODO = 2 WHERE CODIGOFUNCCONTR = 2");
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), std::string("DATAINICIAL: ") + kMsgSituacaoPeriodoAberto);
  Ds().Cancel();
}

// The questions before the post: each "Não" abandons, "Sim" goes on; the
// figures just inside ask nothing.
TEST_P(ValidacaoProgFeriasTeste, PerguntasAntesDeGravar) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::string pergunta;  // "" asks nothing
  };
  const std::vector<Caso> casos = {
      {"9 dias", [&] { NovaProgramacao(9, "12/08/2025"); }, payroll::kMsgProgramacaoMenosDeDezDias},
      {"10 dias", [&] { NovaProgramacao(10, "12/08/2025"); }, ""},
      {"início no dia 5 sem descontos sindicais",
       [&] {
         NovaProgramacao(20, "05/08/2025");
         Campo("DESCTAXASIND", "0");
       },
       kMsgDescontosSindicais},
      {"início no dia 6 sem descontos sindicais",
       [&] {
         NovaProgramacao(20, "06/08/2025");
         Campo("DESCTAXASIND", "0");
       },
       ""},
      {"mais dias que o direito",
       [&] {
         NovaProgramacao(20);
         saldo_.diasDireitoTotal = TnDecimal(15);
       },
       payroll::kMsgProgramacaoDiasAcimaDireito},
      {"saldo negativo",
       [&] {
         NovaProgramacao(30);
         saldo_.diasDireito = Dec("29.99");
       },
       payroll::PegarMensagemReciboProgramacaoFerias(payroll::TnQuestaoFerias::PeriodoNaoVencido)},
  };
  for (const Caso& c : casos) {
    for (const char* resposta : {"Não", "Sim"}) {
      saldo_.diasDireito = TnDecimal(30);
      saldo_.diasDireitoTotal = TnDecimal(30);
      c.preparar();
      auto& roteiro = Responder(c.pergunta.empty() ? std::vector<std::string>{} : std::vector<std::string>{resposta});
      const std::string erro = Erro([&] { validacao_->AntesGravar(); });
      if (c.pergunta.empty()) {
        EXPECT_EQ(erro, "") << c.nome;
        EXPECT_TRUE(roteiro.Perguntas().empty()) << c.nome;
        continue;
      }
      ASSERT_FALSE(roteiro.Perguntas().empty()) << c.nome;
      EXPECT_EQ(roteiro.Perguntas()[0].texto, c.pergunta) << c.nome;
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"})) << c.nome;
      if (std::string(resposta) == "Não") {
        EXPECT_EQ(erro, c.pergunta) << c.nome;
      }
    }
  }
  // 30 days of a right of 30,05 leave 0,05, which is none.
  NovaProgramacao(30);
  saldo_.diasDireito = Dec("30.05");
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), "");
  EXPECT_EQ(saldo_.diasSaldo, TnDecimal());
  // Without a person (a module opened by code) nothing is asked.
  pessoa_ = false;
  dm_->SetSemForm(true);
  NovaProgramacao(9, "12/08/2025");
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), "");
  Ds().Cancel();
}

// A Friday start two days before the weekly rest is refused by the start
// rule; where the worker's scale makes that Sunday a working day the Friday
// is asked about.
TEST_P(ValidacaoProgFeriasTeste, InicioNaSexta) {
  NovaProgramacao(20, "08/08/2025");
  Responder({});
  const std::string erro = Erro([&] { validacao_->AntesGravar(); });
  EXPECT_EQ(erro.rfind(std::string(kMsgValidacaoDataInicialFerias) + "\r\nAs férias não podem começar em 08/08/2025", 0),
            0u)
      << erro;
  Semear("HORARIO", {{"CODIGOHORARIO", 990}, {"DATAINICIAL", Data("01/01/2025")}, {"DESCRHORARIO", "Plantão"},
                     {"TIPOHORARIO", 1}});
  Semear("ESCALA", {{"CODIGOESCALA", 990}});
  Semear("ESCALADETALHE", {{"CODIGOESCALA", 990}, {"DATA", Data("10/08/2025")}, {"CODIGOHORARIO", 990}});
  Semear("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("08/08/2025")},
                        {"CODIGOESCALA", 990}});
  for (const char* resposta : {"Não", "Sim"}) {
    NovaProgramacao(20, "08/08/2025");
    auto& roteiro = Responder({resposta});
    EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }),
              std::string(resposta) == "Sim" ? "" : payroll::kMsgProgramacaoInicioNaSexta);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, payroll::kMsgProgramacaoInicioNaSexta);
  }
  Ds().Cancel();
}

// The one third apart is questioned outside both windows of the shared list only.
TEST_P(ValidacaoProgFeriasTeste, UmTercoEmSeparadoNasDuasJanelas) {
  for (const char* resposta : {"Não", "Sim"}) {
    NovaProgramacao();
    Campo("PAGAUMTERCO", "0");
    auto& roteiro = Responder({resposta});
    EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }),
              std::string(resposta) == "Sim" ? "" : std::string("PAGAUMTERCO: ") + kMsgUmTercoMP927);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgUmTercoMP927);
  }
  for (const char* inicio : {"01/06/2020", "19/07/2020", "04/05/2021", "24/08/2021"}) {
    NovaProgramacao(20, inicio);
    Campo("PAGAUMTERCO", "0");
    auto& roteiro = Responder({});
    EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "") << inicio;
    EXPECT_TRUE(roteiro.Perguntas().empty()) << inicio;
  }
  Ds().Cancel();
}

// The dates to disregard typed with the row: inside the days enjoyed, both
// ends included; they lengthen the end. Without a grid the stored ones count.
TEST_P(ValidacaoProgFeriasTeste, DatasADesconsiderar) {
  grade_ = true;
  struct Caso {
    const char* data;
    bool aceita;
  };
  // 20 days from 04/08/2025: enjoyed 04/08 to 23/08.
  for (const Caso& c : {Caso{"04/08/2025", true}, Caso{"23/08/2025", true}, Caso{"03/08/2025", false},
                        Caso{"24/08/2025", false}}) {
    NovaProgramacao(20, "04/08/2025");
    datasDigitadas_ = {TnData(), Data(c.data)};
    datasGuardadas_.clear();
    Responder({});
    const std::string erro = Erro([&] { validacao_->AntesGravar(); });
    if (c.aceita) {
      EXPECT_EQ(erro, "") << c.data;
      EXPECT_EQ(datasGuardadas_, std::vector<TnData>{Data(c.data)}) << c.data;
      EXPECT_EQ(DataDe("FIMPROGFERIAS"), "24/08/2025") << c.data;
    } else {
      EXPECT_EQ(erro, std::string(kMsgDataDesconsiderarProg) + c.data + kMsgDatasDesconsiderarFora2) << c.data;
    }
  }
  // With the abono at the start the days enjoyed begin after it.
  NovaProgramacao(20, "04/08/2025");
  ComAbono(10, true);
  datasDigitadas_ = {Data("04/08/2025")};
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }),
            std::string(kMsgDataDesconsiderarProg) + "04/08/2025" + kMsgDatasDesconsiderarFora2);
  Ds().Cancel();
  // A stored row changed without its grid counts its stored dates.
  grade_ = false;
  SemearProgramacao("04/08/2025", 20, 0, false);
  Semear("PROGFERIASDIASDESCON", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("03/06/2024")},
                                  {"INICPROGFERIAS", Data("04/08/2025")}, {"SEQRECIBOFERIAS", 1},
                                  {"DATA", Data("15/08/2025")}});
  Editar("04/08/2025");
  Campo("DESCTAXASIND", "1");
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), "");
  EXPECT_EQ(DataDe("FIMPROGFERIAS"), "24/08/2025");
  EXPECT_EQ(validacao_->DatasDesconsiderar(), std::vector<TnData>{Data("15/08/2025")});
  Ds().Cancel();
}

// The overlap with the contract's other rows, each by its days enjoyed, and
// the question of a start inside another row's abono days.
TEST_P(ValidacaoProgFeriasTeste, ProgramacoesSobrepostas) {
  // 01/01 to 30/01/2026, its first 10 days sold.
  SemearProgramacao("01/01/2026", 20, 10, true);
  // From the 15th: inside the days enjoyed.
  NovaProgramacao(10, "15/01/2026");
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), std::string("INICPROGFERIAS: ") + kMsgPeriodoConflita);
  // The 5th to the 9th: inside its abono days, not its enjoyment, so only
  // the abono question of the row check stops it.
  NovaProgramacao(5, "05/01/2026");
  Responder({"Sim"});  // fewer than 10 days
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), "");
  for (const char* resposta : {"Não", "Sim"}) {
    auto& roteiro = Responder({resposta});
    EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }),
              std::string(resposta) == "Sim" ? "" : std::string("INICPROGFERIAS: ") + kMsgConflitoAbono);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgConflitoAbono);
  }
  Ds().Cancel();
  // The row itself, changed, meets neither.
  Editar("01/01/2026");
  Campo("DESCTAXASIND", "1");
  Responder({});
  EXPECT_EQ(Erro([&] { Salvar(); }), "");
  Ds().Cancel();
}

// The advance-instalment question: "Sim" goes back to the option.
TEST_P(ValidacaoProgFeriasTeste, ParcelaDeValeNaCompetencia) {
  Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAVALE", Data("10/06/2025")}, {"SEQ", 1},
                         {"COMPET", Data("01/08/2025")}, {"VALORPARCELA", Dec("100")}});
  NovaProgramacao();
  Campo("DESCPARVALE", "0");
  {
    auto& roteiro = Responder({"Sim"});
    EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), std::string("DESCPARVALE: ") + kMsgDescontarVale);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgDescontarVale);
  }
  Responder({"Não"});
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), "");
  // Another competence has no instalment.
  NovaProgramacao(20, "02/09/2025");
  Campo("DESCPARVALE", "0");
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->AntesGravar(); }), "");
  Ds().Cancel();
}

// Import mode checks nothing before the post and sends nothing; the portal
// takes new rows and rows whose contract, start or payment changed.
TEST_P(ValidacaoProgFeriasTeste, ImportacaoEPortal) {
  setenv("TAVIREL_ENVIAR_KIV", "1", 1);
  NovaProgramacao(9, "12/08/2025");
  EXPECT_TRUE(validacao_->DeveSincronizarKiv());
  dm_->SetImportacao(true);
  Campo("FIMPROGFERIAS", TnValor());
  Campo("PAGAUMTERCO", "0");
  Responder({});
  EXPECT_EQ(Erro([&] { Salvar(); }), "");
  EXPECT_TRUE(Valor("FIMPROGFERIAS").EhNulo());
  EXPECT_EQ(dobros_, 0);
  EXPECT_FALSE(validacao_->DeveSincronizarKiv());
  dm_->SetImportacao(false);
  Ds().Cancel();

  SemearProgramacao("04/08/2025", 20, 0, false);
  Editar("04/08/2025");
  Campo("DIASFERIAS", 15);
  EXPECT_FALSE(validacao_->DeveSincronizarKiv());
  Campo("DATAPGTO", Data("31/07/2025"));
  EXPECT_TRUE(validacao_->DeveSincronizarKiv());
  unsetenv("TAVIREL_ENVIAR_KIV");
  EXPECT_FALSE(validacao_->DeveSincronizarKiv());
  Ds().Cancel();
}

TAVIREL_NOS_DOIS_MOTORES(ValidacaoProgFeriasTeste);

// The checks as the schedule module runs them, typed as a person types.
class ValidacaoNoModuloProgFeriasTeste : public teste::TnTesteCadastrosGerais {};

TEST_P(ValidacaoNoModuloProgFeriasTeste, ParcelasSemCompetenciaEImportacao) {
  auto& dm = Abrir("TnRuvDMProgFerias");
  Responder({});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, {{"CODIGOEMPRESA", "1"},
                           {"CODIGOFUNCCONTR", "2"},
                           {"DATAINICIAL", "03/06/2024"},
                           {"INICPROGFERIAS", "08/07/2025"},
                           {"DIASFERIAS", "30"},
                           {"DESCONTPARCELA", "1"},
                           {"NUMEROPARCELA", "2"}});
            }),
            std::string("COMPETINICIAL: ") + kMsgCompetenciaInvalida);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROGFERIAS WHERE CODIGOFUNCCONTR = 2"), "0;");
}

// Nine days ask "menor que 10": "Não" writes nothing, "Sim" saves the row
// with its derived end and return.
TEST_P(ValidacaoNoModuloProgFeriasTeste, MenosDeDezDiasPerguntadoNoModulo) {
  auto& dm = Abrir("TnRuvDMProgFerias");
  const TnParesCampo campos = {{"CODIGOEMPRESA", "1"},
                               {"CODIGOFUNCCONTR", "2"},
                               {"DATAINICIAL", "03/06/2024"},
                               {"INICPROGFERIAS", "12/08/2025"},
                               {"DIASFERIAS", "9"}};
  {
    auto& roteiro = Responder({"Não"});
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); }), payroll::kMsgProgramacaoMenosDeDezDias);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PROGFERIAS WHERE CODIGOFUNCCONTR = 2"), "0;");
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, campos);
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT FIMPROGFERIAS, DATARETORNOFERIAS FROM PROGFERIAS WHERE CODIGOFUNCCONTR = 2"),
            Linhas("SELECT CAST('2025-08-20' AS DATE), CAST('2025-08-21' AS DATE) FROM EMPRESA WHERE CODIGOEMPRESA = 1"));
}

TAVIREL_NOS_DOIS_MOTORES(ValidacaoNoModuloProgFeriasTeste);

}  // namespace
}  // namespace nValidacaoProgFerias_U_test
}  // namespace corvane
