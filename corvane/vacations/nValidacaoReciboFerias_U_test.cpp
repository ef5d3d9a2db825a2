#include "nValidacaoReciboFerias_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nRecibosFeriasTeste_U.h"
#include "nRegrasReciboFerias_U.h"
#include "nValidacoesReciboFerias_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"
#include "corvane/registries/histories/health/nPeriodoFechadoTeste_U.h"

namespace corvane {
namespace nValidacaoReciboFerias_U_test {

using namespace fw;
using namespace fw::teste;
using teste::TstRecibos;
namespace {

// The demo company: Ana (contract 1) with her paid first period and her
// receipt from 01/07/2025, her open second period from 01/02/2025; Bruno (2)
// with his open period 03/06/2024 to 02/06/2025 (twelve twelfths, 30 days of
// right). A new receipt of Bruno's is typed into a plain module over the
// receipts and checked as the receipt module checks it.
class ValidacaoReciboTeste : public teste::TnTesteValidacoesRecibo {
 protected:
  void SetUp() override {
    TnTesteValidacoesRecibo::SetUp();
    if (IsSkipped()) return;
    regras_ = std::make_unique<TnRegrasReciboFerias>(*dm_);
    validacao_ = std::make_unique<TnValidacaoReciboFerias>(*dm_, *validacoes_, *regras_);
  }
  void TearDown() override {
    validacao_.reset();
    regras_.reset();
    TnTesteValidacoesRecibo::TearDown();
  }
  void Campo(const char* nome, const TnValor& valor) { Ds().FieldByName(nome).DefinirValor(valor); }
  TnValor Valor(const char* nome) { return Ds().FieldByName(nome).Valor(); }

  // Bruno's 30 days from 08/07/2025 (a Tuesday), back on Thursday 07/08.
  void NovoRecibo(int dias = 30, const char* inicio = "08/07/2025") {
    if (Ds().EmEdicao()) Ds().Cancel();
    Ds().Append();
    const TnData i = Data(inicio);
    Campo("CODIGOEMPRESA", 1);
    Campo("CODIGOFUNCCONTR", 2);
    Campo("DATAINICIAL", Data("03/06/2024"));
    Campo("DATAINICIALFERIAS", i);
    Campo("SEQRECIBOFERIAS", 1);
    Campo("DATAFINALFERIAS", i.SomarDias(dias - 1));
    Campo("DIASFERIAS", TnDecimal(dias));
    Campo("DIASABONO", TnDecimal());
    Campo("CONCESSAOABONO", kConcessaoSemAbono);
    Campo("DATARETORNOFERIAS", payroll::PegarDataRetornoFerias(1, 2, i, i.SomarDias(dias - 1), TnData(), TnDecimal()));
    Campo("PAGAUMTERCO", "1");
    Campo("PAGAADTO13", "0");
    Campo("DATAPGTO", i.SomarDias(-4));
    Campo("DESCADTO", "0");
    Campo("DESCONTPARCELA", "0");
    Campo("NUMEROPARCELA", 0);
    Campo("FORMAGERACAO", 0);
    Campo("TIPORECIBO", kReciboNormal);
    Campo("DIASPREMIO", 0);
    Campo("DESCTAXASIND", "1");
    Campo("DESCPARVALE", "1");
    Campo("ORIGEMDADO", kOrigemDigitado);
    Resumir();
  }
  // Sold days: `abono` of the days, first or last.
  void ComAbono(int abono, bool noInicio) {
    const TnData i = Valor("DATAINICIALFERIAS").ComoData();
    const int dias = Valor("DIASFERIAS").ComoInteger() - abono;
    Campo("DIASFERIAS", TnDecimal(dias));
    Campo("DIASABONO", TnDecimal(abono));
    Campo("CONCESSAOABONO", noInicio ? kConcessaoAbonoInicio : kConcessaoAbonoFim);
    const TnData dataAbono = noInicio ? i : i.SomarDias(dias);
    Campo("DATAABONO", dataAbono);
    const TnData fim = Valor("DATAFINALFERIAS").ComoData();
    Campo("DATARETORNOFERIAS", payroll::PegarDataRetornoFerias(1, 2, i, fim, dataAbono, TnDecimal(abono)));
  }
  // The summary the field rules keep, as the module refreshes it.
  void Resumir() { regras_->AtualizarResumoPeriodoAquisitivo(); }
  // Both routines, as a save runs them.
  void Validar() {
    validacao_->IniciarGravacao();
    validacao_->ValidarDado();
    validacao_->ValidarAntesGravar();
  }
  void SemearRecibo(int contrato, const char* periodo, const char* inicio, int dias, int abono, bool abonoNoInicio) {
    const TnData i = Data(inicio);
    const TnData fim = i.SomarDias(dias - 1);
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                            {"CODIGOFUNCCONTR", contrato},
                            {"DATAINICIAL", Data(periodo)},
                            {"DATAINICIALFERIAS", i},
                            {"SEQRECIBOFERIAS", 1},
                            {"DATAFINALFERIAS", fim},
                            {"DATAPGTO", i.SomarDias(-2)},
                            {"DIASFERIAS", TnDecimal(dias - abono)},
                            {"DIASABONO", TnDecimal(abono)},
                            {"DATAABONO", abono == 0 ? TnValor() : TnValor(abonoNoInicio ? i : i.SomarDias(dias - abono))},
                            {"TIPORECIBO", kReciboNormal}});
  }
  void FecharMes(TnData data) {
    FecharPeriodoESocial(1, data, ++transacao_);
  }

  std::unique_ptr<TnRegrasReciboFerias> regras_;
  std::unique_ptr<TnValidacaoReciboFerias> validacao_;
  std::int64_t transacao_ = 910000;
};

// A sound receipt passes both routines asking nothing, derives its fields
// and closes Bruno's period with its 30 days.
TEST_P(ValidacaoReciboTeste, ReciboValidoDerivaCamposEQuitaPeriodo) {
  NovoRecibo();
  ASSERT_EQ(regras_->DiasDireitoTotal(), 30);
  auto& roteiro = Responder({});
  EXPECT_EQ(Erro([&] { Validar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(Valor("DATAAVISO").ComoData().ParaTextoBR(), "06/06/2025");  // 08/06 a Sunday
  EXPECT_TRUE(Valor("DATASOLICABONO").EhNulo());
  EXPECT_EQ(Valor("DIASREMUN").ComoDecimal(), TnDecimal());
  const TnEstadoPeriodoRecibo& e = validacao_->Estado();
  EXPECT_TRUE(e.validado);
  EXPECT_EQ(e.sitPeriodoAquis, kSitPeriodoReciboQuitado);
  EXPECT_EQ(e.diasDireito, TnDecimal(30));
  EXPECT_EQ(e.diasAfast, regras_->Resumo().diasAfast);
  EXPECT_EQ(e.diasFaltas, regras_->Resumo().diasFaltas);
  EXPECT_EQ(e.acaoEstabilidade, TnAcaoEstabilidadeFerias::Nenhuma);
  ASSERT_TRUE(validacoes_->gSitPeriodoAquis.has_value());
  EXPECT_FALSE(*validacoes_->gSitPeriodoAquis);
  EXPECT_EQ(validacao_->DiasSaldo(), TnDecimal());

  // 20 days leave the period open; the next save starts from nothing.
  NovoRecibo(20);
  EXPECT_EQ(Erro([&] { Validar(); }), "");
  EXPECT_EQ(validacao_->Estado().sitPeriodoAquis, kSitPeriodoReciboAberto);
  EXPECT_EQ(validacao_->DiasSaldo(), TnDecimal(10));
  validacao_->IniciarGravacao();
  EXPECT_FALSE(validacao_->Estado().validado);
  EXPECT_EQ(validacao_->Estado().sitPeriodoAquis, 0);
  EXPECT_FALSE(validacoes_->gSitPeriodoAquis.has_value());
  // A save in import mode checks nothing and leaves the state unset.
  dm_->SetImportacao(true);
  Validar();
  validacao_->IniciarGravacao();
  validacao_->ValidarDado();
  EXPECT_FALSE(validacao_->Estado().validado);
  dm_->SetImportacao(false);
  Ds().Cancel();
}

// Each field rule of the row with its message, in the routine's order.
TEST_P(ValidacaoReciboTeste, RegrasDoRegistroComSuasMensagens) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::string erro;
  };
  const std::vector<Caso> casos = {
      {"empresa", [&] { Campo("CODIGOEMPRESA", 0); }, std::string("CODIGOEMPRESA: ") + kMsgEmpresaInvalida},
      {"contrato", [&] { Campo("CODIGOFUNCCONTR", 0); },
       std::string("CODIGOFUNCCONTR: ") + kMsgCodigoContratoInvalido},
      {"competência vazia",
       [&] { Campo("DESCONTPARCELA", "1"); },
       std::string("COMPETINICIAL: ") + kMsgCompetenciaInvalida},
      {"competência antes das férias",
       [&] {
         Campo("DESCONTPARCELA", "1");
         Campo("COMPETINICIAL", Data("01/06/2025"));
       },
       std::string("COMPETINICIAL: ") + kMsgCompetInicialAntesFerias},
      {"fim antes do início", [&] { Campo("DATAFINALFERIAS", Data("01/07/2025")); },
       std::string("DATAINICIALFERIAS: ") + kMsgDataInicialFeriasMaiorFinal},
      {"período vazio", [&] { Campo("DATAINICIAL", TnValor()); },
       std::string("DATAINICIAL: ") + kMsgDataInicialPeriodoVazia},
      {"início vazio", [&] { Campo("DATAINICIALFERIAS", TnValor()); },
       std::string("DATAINICIALFERIAS: ") + kMsgDataInicialFeriasVazia},
      {"pagamento vazio", [&] { Campo("DATAPGTO", TnValor()); }, std::string("DATAPGTO: ") + kMsgDataPgtoVazia},
      {"forma de geração 4", [&] { Campo("FORMAGERACAO", 4); },
       std::string("FORMAGERACAO: ") + kMsgFormaGeracaoInvalida},
      {"parcelas zero",
       [&] {
         Campo("DESCONTPARCELA", "1");
         Campo("COMPETINICIAL", Data("01/07/2025"));
       },
       std::string("NUMEROPARCELA: ") + kMsgNumeroParcelasZero},
      {"retorno fora", [&] { Campo("DATARETORNOFERIAS", Data("20/08/2025")); },
       "DATARETORNOFERIAS: A data de retorno das férias deve ficar entre os dias 06/08/2025 e 08/08/2025"},
      {"retorno dois dias antes", [&] { Campo("DATARETORNOFERIAS", Data("05/08/2025")); },
       "DATARETORNOFERIAS: A data de retorno das férias deve ficar entre os dias 06/08/2025 e 08/08/2025"},
      {"retorno um dia antes", [&] { Campo("DATARETORNOFERIAS", Data("06/08/2025")); }, ""},
      {"retorno um dia depois", [&] { Campo("DATARETORNOFERIAS", Data("08/08/2025")); }, ""},
      {"parcelas com competência",
       [&] {
         Campo("DESCONTPARCELA", "1");
         Campo("COMPETINICIAL", Data("01/08/2025"));
         Campo("NUMEROPARCELA", 2);
       },
       ""},
  };
  for (const Caso& c : casos) {
    NovoRecibo();
    c.preparar();
    Responder({});
    EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), c.erro) << c.nome;
  }
  // Without instalment discount the competence and the number go.
  NovoRecibo();
  Campo("COMPETINICIAL", Data("01/08/2025"));
  Campo("NUMEROPARCELA", 3);
  Responder({});
  validacao_->ValidarDado();
  EXPECT_TRUE(Valor("COMPETINICIAL").EhNulo());
  EXPECT_EQ(Valor("NUMEROPARCELA").ComoInteger(), 0);
  // A disabled payment date may stay empty.
  dm_->EdEnabledField("DATAPGTO", false);
  Campo("DATAPGTO", TnValor());
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "");
  Ds().Cancel();
}

// Later parcels and collective receipts are not checked.
TEST_P(ValidacaoReciboTeste, ParcelasEColetivasNaoSaoVerificadas) {
  for (auto [seq, tipo] : {std::pair{2, kReciboNormal}, {1, kReciboColetivo}}) {
    NovoRecibo();
    Campo("SEQRECIBOFERIAS", seq);
    Campo("TIPORECIBO", tipo);
    Campo("FORMAGERACAO", 4);
    Campo("DATARETORNOFERIAS", Data("20/08/2025"));
    Responder({});
    EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "") << seq << " " << tipo;
  }
  NovoRecibo();
  Campo("SEQRECIBOFERIAS", 2);
  Campo("DATAINICIAL", Data("01/02/2024"));  // a paid period: not looked at
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  EXPECT_FALSE(validacao_->Estado().validado);
  Ds().Cancel();
}

// The questions of the row: "Não" abandons on the field, "Sim" goes on.
TEST_P(ValidacaoReciboTeste, PerguntasDoRegistro) {
  struct Caso {
    const char* nome;
    std::function<void()> preparar;
    std::string pergunta;
    std::string campo;
  };
  const std::vector<Caso> casos = {
      {"um terço em separado fora das janelas", [&] { Campo("PAGAUMTERCO", "0"); }, kMsgUmTercoMPV, "PAGAUMTERCO"},
      {"adiantamento do 13º em dezembro",
       [&] {
         NovoRecibo(30, "01/12/2025");
         Campo("PAGAADTO13", "1");
       },
       kMsgAdto13DezembroJaneiro, "PAGAADTO13"},
      {"11 dias de abono de 30",
       [&] { ComAbono(11, false); },
       kMsgLimiteAbonoArt143, "DIASABONO"},
  };
  for (const Caso& c : casos) {
    for (const char* resposta : {"Não", "Sim"}) {
      NovoRecibo();
      c.preparar();
      auto& roteiro = Responder({resposta});
      const std::string erro = Erro([&] { validacao_->ValidarDado(); });
      EXPECT_EQ(erro, std::string(resposta) == "Sim" ? "" : c.campo + ": " + c.pergunta) << c.nome;
      ASSERT_EQ(roteiro.Perguntas().size(), 1u) << c.nome;
      EXPECT_EQ(roteiro.Perguntas()[0].texto, c.pergunta);
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
    }
  }
  // Ten sold days of thirty, a third exactly, ask nothing; so does a start
  // in either window of the one third paid apart.
  for (const char* inicio : {"08/07/2025", "03/05/2021", "01/06/2020"}) {
    NovoRecibo(30, inicio);
    if (std::string(inicio) == "08/07/2025")
      ComAbono(10, false);
    else
      Campo("PAGAUMTERCO", "0");
    auto& roteiro = Responder({});
    EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "") << inicio;
    EXPECT_TRUE(roteiro.Perguntas().empty()) << inicio;
  }
  // The job service asks nobody.
  validacoes_->ExecutadoPeloServico = true;
  NovoRecibo();
  Campo("PAGAUMTERCO", "0");
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "");
  Ds().Cancel();
}

// A 13th-salary calculation of the year refuses the advance.
TEST_P(ValidacaoReciboTeste, AdiantamentoDo13JaCalculado) {
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 990}, {"CODIGOTIPOCALC", 23},
                            {"COMPET", Data("01/05/2025")}});
  Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 990}, {"CODIGOFUNCCONTR", 2}});
  NovoRecibo();
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "");  // no advance asked
  Campo("PAGAADTO13", "1");
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), std::string("PAGAADTO13: ") + kMsgAdto13JaCalculado);
  Ds().Cancel();
}

// A leave holding the enjoyment refuses it; the vacation's own leave does not.
TEST_P(ValidacaoReciboTeste, FeriasDentroDeUmAfastamento) {
  NovoRecibo();
  Responder({});
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAAFAST", Data("08/07/2025")},
                         {"SEQ", 1}, {"CODIGOSIT", 2}, {"DATATERMINO", Data("06/08/2025")}});
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "");
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAAFAST", Data("20/06/2025")},
                         {"SEQ", 1}, {"CODIGOSIT", 8}, {"DATATERMINO", Data("10/07/2025")}});
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), std::string("DATAINICIALFERIAS: ") + kMsgFeriasDentroAfastamento);
  // Sold days first: the leave ends before the enjoyment starts.
  ComAbono(10, true);
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "");
  Ds().Cancel();
}

// The enjoyment with its prize days must find the worker working; the last
// enjoyment day leaves the sold days at the end out.
TEST_P(ValidacaoReciboTeste, DataFinalDoGozoEAfastamentos) {
  NovoRecibo();
  EXPECT_EQ(validacao_->PegarDataFinalGozo().ParaTextoBR(), "06/08/2025");
  ComAbono(10, false);
  EXPECT_EQ(validacao_->PegarDataFinalGozo().ParaTextoBR(), "27/07/2025");
  NovoRecibo();
  Campo("DIASPREMIO", 5);
  Semear("AFASTAMENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAAFAST", Data("10/08/2025")},
                         {"SEQ", 1}, {"CODIGOSIT", 8}, {"DATATERMINO", Data("12/08/2025")}});
  EXPECT_EQ(Erro([&] { validacao_->PegarDataFinalGozo(); }), std::string("DATAINICIAL: ") + kMsgFuncionarioNaoTrabalhando);
  Campo("DIASPREMIO", 0);
  EXPECT_EQ(validacao_->PegarDataFinalGozo().ParaTextoBR(), "06/08/2025");
  Ds().Cancel();
}

// The notice ("Não" abandons) and the cash-bonus conflict of another receipt.
TEST_P(ValidacaoReciboTeste, AvisoPrevioEConflitoDeAbono) {
  Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"COMPLEMENTAR", 1}, {"SEQ", 1}});
  NovoRecibo();
  Responder({"Não"});
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), kMsgAvisoPrevioCadastrado);
  ExecutarSQLDireto("DELETE FROM FUNCAVISOPREVIO WHERE CODIGOFUNCCONTR = 2");
  // 20 days from 18/06 and 10 sold from 08/07.
  SemearRecibo(2, "03/06/2024", "18/06/2025", 30, 10, false);
  for (const char* resposta : {"Não", "Sim"}) {
    auto& roteiro = Responder({resposta});
    EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }),
              std::string(resposta) == "Sim" ? "" : std::string("DATAINICIALFERIAS: ") + kMsgConflitoAbono);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgConflitoAbono);
  }
  Ds().Cancel();
}

// Overlapping receipts: every one that meets the span is compared, so a
// receipt conflicting only with the second of two is refused.
TEST_P(ValidacaoReciboTeste, RecibosSobrepostosTodosComparados) {
  // 01/09 to 30/09/2025 with its last 10 days sold (enjoyment to 20/09),
  // then 20/10 to 29/10/2025.
  SemearRecibo(2, "03/06/2024", "01/09/2025", 30, 10, false);
  SemearRecibo(2, "03/06/2024", "20/10/2025", 10, 0, false);
  struct Caso {
    const char* inicio;
    int dias;
    bool conflita;
  };
  for (const Caso& c : {Caso{"25/09/2025", 30, true},   // inside the first's sold days, meets the second
                        Caso{"21/09/2025", 20, false},  // only the first's sold days
                        Caso{"10/09/2025", 5, true},    // inside the first's enjoyment
                        Caso{"15/08/2025", 20, true},   // holds the first's start
                        Caso{"30/10/2025", 10, false}}) {
    NovoRecibo(c.dias, c.inicio);
    Responder({});
    EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }),
              c.conflita ? std::string("DATAINICIALFERIAS: ") + kMsgPeriodoConflita : "")
        << c.inicio;
  }
  Ds().Cancel();
}

// The checks against the period: its situation, the dates to disregard, the
// sold days' date.
TEST_P(ValidacaoReciboTeste, VerificacoesAntesDeGravar) {
  NovoRecibo();
  Campo("DATAINICIAL", Data("01/02/2024"));  // paid
  Campo("CODIGOFUNCCONTR", 1);
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), std::string("DATAINICIAL: ") + kMsgSituacaoPeriodoAberto);

  NovoRecibo();
  validacao_->Ganchos.datasDesconsiderar = [] { return std::vector<TnData>{Data("01/09/2025")}; };
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }),
            "Data(s) a Desconsiderar :\r\n01/09/2025\r\n Fora do Período de Férias!");
  validacao_->Ganchos.datasDesconsiderar = nullptr;

  NovoRecibo();
  ComAbono(10, false);
  Campo("DATAABONO", Data("30/07/2025"));
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), std::string("DIASABONO: ") + kMsgDataAbonoInvalida);
  Campo("DATAABONO", Data("28/07/2025"));  // right after the 20 days
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  // The request of the sold days: 15 days before the period's end (02/06/2025), a Sunday.
  EXPECT_EQ(Valor("DATASOLICABONO").ComoData().ParaTextoBR(), "16/05/2025");
  Ds().Cancel();
}

// Notice (art. 135) and sold-days request (art. 143 §1) dates.
TEST_P(ValidacaoReciboTeste, DatasDeAvisoESolicitacaoDoAbono) {
  EXPECT_EQ(CalcularDataAvisoFerias(1, 1, Data("01/07/2025"), TnData(), TnDecimal()).ParaTextoBR(), "30/05/2025");
  EXPECT_EQ(CalcularDataAvisoFerias(1, 1, Data("04/08/2025"), TnData(), TnDecimal()).ParaTextoBR(), "04/07/2025");
  EXPECT_EQ(CalcularDataAvisoFerias(1, 1, Data("01/07/2025"), Data("01/07/2025"), TnDecimal(10)).ParaTextoBR(),
            "11/06/2025");
  // Sold days at the end do not move it.
  EXPECT_EQ(CalcularDataAvisoFerias(1, 1, Data("01/07/2025"), Data("21/07/2025"), TnDecimal(10)).ParaTextoBR(),
            "30/05/2025");
  EXPECT_EQ(CalcularDataSolicitacaoAbono(1, 1, Data("28/02/2025")).ParaTextoBR(), "13/02/2025");
  EXPECT_EQ(CalcularDataSolicitacaoAbono(1, 1, Data("31/05/2025")).ParaTextoBR(), "16/05/2025");
  // Through the check: sold days first move the notice by them.
  NovoRecibo(30, "01/07/2025");
  ComAbono(10, true);
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  EXPECT_EQ(Valor("DATAAVISO").ComoData().ParaTextoBR(), "11/06/2025");
  Ds().Cancel();
}

// The post-vacation stability the save is to write, and the warning of a
// stability already starting on the return.
TEST_P(ValidacaoReciboTeste, EstabilidadeDecididaParaOGravar) {
  NovoRecibo();
  Campo("DIASESTABILIDADE", 30);
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  const TnEstadoPeriodoRecibo& e = validacao_->Estado();
  EXPECT_EQ(e.acaoEstabilidade, TnAcaoEstabilidadeFerias::Incluir);
  EXPECT_EQ(e.diasEstabilidade, 30);
  EXPECT_EQ(e.dataRetorno.ParaTextoBR(), "07/08/2025");
  EXPECT_EQ(e.codigoEstabil, regras_->CodigoEstabil());
  EXPECT_EQ(e.codigoMotivo, regras_->CodigoMotivo());
  EXPECT_TRUE(PegarValorCampo("FUNCESTABIL", "CODIGOEMPRESA", "CODIGOFUNCCONTR = 2 AND DATAINICIAL = '2025-08-07'").EhNulo());  // nothing written

  Semear("FUNCESTABIL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", Data("07/08/2025")},
                         {"CODIGOESTABIL", 1}, {"DATAFINAL", Data("06/09/2025")}, {"CODIGOMOTIVO", 1}});
  auto& roteiro = Responder({"OK"});
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgEstabilidadeJaCadastrada);
  EXPECT_EQ(validacao_->Estado().acaoEstabilidade, TnAcaoEstabilidadeFerias::Nenhuma);
  Ds().Cancel();

  // Ana's saved receipt, with 30 days of stability, changed: its days, then its return.
  ExecutarSQLDireto("UPDATE RECIBOFERIAS SET DIASESTABILIDADE = 30 WHERE CODIGOFUNCCONTR = 1");
  Ds().Refresh();
  ASSERT_TRUE(Ds().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {1, 1}));
  Resumir();
  struct Caso {
    std::function<void()> alterar;
    TnAcaoEstabilidadeFerias acao;
  };
  for (const Caso& c : {Caso{[&] { Campo("DIASESTABILIDADE", 45); }, TnAcaoEstabilidadeFerias::Atualizar},
                        Caso{[&] { Campo("DIASESTABILIDADE", 0); }, TnAcaoEstabilidadeFerias::Excluir},
                        Caso{[&] { Campo("DATARETORNOFERIAS", Data("01/08/2025")); },
                             TnAcaoEstabilidadeFerias::ExcluirEAtualizar},
                        Caso{[] {}, TnAcaoEstabilidadeFerias::Nenhuma}}) {
    Ds().Edit();
    c.alterar();
    Responder({"OK"});  // a start on day 1 warns about the union discounts
    EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
    EXPECT_EQ(validacao_->Estado().acaoEstabilidade, c.acao);
    EXPECT_EQ(validacao_->Estado().diasEstabilidade, Valor("DIASESTABILIDADE").ComoInteger());
    if (c.acao == TnAcaoEstabilidadeFerias::ExcluirEAtualizar) {
      EXPECT_EQ(validacao_->Estado().dataRetornoAnterior.ParaTextoBR(), "31/07/2025");
    }
    Ds().Cancel();
  }
}

// Ana's saved receipt edited: its own days count back into the balance and
// it keeps her period paid.
TEST_P(ValidacaoReciboTeste, EdicaoDoReciboGravado) {
  ASSERT_TRUE(Ds().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {1, 1}));
  Resumir();
  Ds().Edit();
  Campo("DESCTAXASIND", "1");
  auto& roteiro = Responder({});
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(validacao_->Estado().sitPeriodoAquis, kSitPeriodoReciboQuitado);
  EXPECT_EQ(Valor("DATAAVISO").ComoData().ParaTextoBR(), "30/05/2025");
  Ds().Cancel();
}

// The union-discount warning and the advance-instalment question.
TEST_P(ValidacaoReciboTeste, AvisoSindicalEParcelaDeVale) {
  NovoRecibo(30, "01/07/2025");
  Campo("DESCTAXASIND", "0");
  {
    auto& roteiro = Responder({"OK"});
    EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgDescontosSindicais);
  }
  Campo("DESCTAXASIND", "1");
  Campo("DESCPARVALE", "0");
  Semear("VALEPARCELA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAVALE", Data("10/06/2025")}, {"SEQ", 1},
                         {"COMPET", Data("01/07/2025")}, {"VALORPARCELA", Dec("100")}});
  {
    auto& roteiro = Responder({"Sim"});
    EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), std::string("DESCPARVALE: ") + kMsgDescontarVale);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  }
  Responder({"Não"});
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  Ds().Cancel();
}

// The schedule's rules: a start two days before the weekly rest is refused;
// fewer than ten days ask "Continuar ?", whose "Não" abandons.
TEST_P(ValidacaoReciboTeste, RegrasDaProgramacaoNoSaldo) {
  NovoRecibo(30, "11/07/2025");  // a Friday, Sunday two days later
  Responder({});
  const std::string erro = Erro([&] { validacao_->ValidarAntesGravar(); });
  EXPECT_EQ(erro.rfind(std::string(kMsgValidacaoDataInicialFerias) + "\r\nAs férias não podem começar em 11/07/2025", 0),
            0u)
      << erro;
  EXPECT_FALSE(validacao_->Estado().validado);

  const std::string menosDeDez = payroll::PegarMensagemReciboProgramacaoFerias(payroll::TnQuestaoFerias::MenosDeDezDias);
  NovoRecibo(8);
  {
    auto& roteiro = Responder({"Não"});
    EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), menosDeDez);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, menosDeDez);
  }
  // In test mode the schedule asks nothing.
  dm_->SetModoTeste(true);
  {
    auto& roteiro = Responder({});
    (void)Erro([&] { validacao_->ValidarAntesGravar(); });
    EXPECT_TRUE(roteiro.Perguntas().empty());
  }
  dm_->SetModoTeste(false);
  Ds().Cancel();
}

// Days enjoyed after the concession period (Bruno's ends 02/06/2026) are paid double.
TEST_P(ValidacaoReciboTeste, DiasEmDobroAposOPeriodoConcessivo) {
  NovoRecibo(30, "25/05/2026");
  Responder({});
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  EXPECT_EQ(Valor("DIASDOBROFERIAS").ComoDecimal(), TnDecimal(21));  // 03/06 to 23/06/2026
  EXPECT_EQ(Valor("DIASDOBROABONO").ComoDecimal(), TnDecimal());
  NovoRecibo();
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  EXPECT_EQ(Valor("DIASDOBROFERIAS").ComoDecimal(), TnDecimal());
  Ds().Cancel();
}

// In cloud mode the row's checks end with the checks against the period.
TEST_P(ValidacaoReciboTeste, NoModoCloudValidarDadoTerminaComAsDoPeriodo) {
  dm_->SetCloud(true);
  NovoRecibo();
  auto& roteiro = Responder({});
  validacao_->IniciarGravacao();
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_TRUE(validacao_->Estado().validado);
  EXPECT_EQ(Valor("DATAAVISO").ComoData().ParaTextoBR(), "06/06/2025");
  // A collective receipt ends before them.
  NovoRecibo();
  Campo("TIPORECIBO", kReciboColetivo);
  validacao_->IniciarGravacao();
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }), "");
  EXPECT_FALSE(validacao_->Estado().validado);
  dm_->SetCloud(false);
  Ds().Cancel();
}

// In cloud mode the period's balance is checked on a typed receipt, never on
// one the system wrote (ORIGEMDADO 1): 31 days already paid in Bruno's
// period leave his 30 days of right overdrawn.
TEST_P(ValidacaoReciboTeste, NoModoCloudSaldoSoDoReciboDigitado) {
  ExecutarSQLDireto("UPDATE PERIODOAQUIS SET DIASJAPAGOS = 31 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                    "DATAINICIAL = :D",
                    {{"D", Data("03/06/2024")}});
  dm_->SetCloud(true);
  for (const int origem : {kOrigemDigitado, kOrigemAutomatico}) {
    SCOPED_TRACE(origem);
    NovoRecibo(5);
    Campo("ORIGEMDADO", origem);
    auto& roteiro = Responder({});
    validacao_->IniciarGravacao();
    (void)Erro([&] { validacao_->ValidarDado(); });
    bool avisado = false;
    for (const auto& m : roteiro.Mensagens()) avisado = avisado || m.texto == kMsgDiasJaGozadosMaiorDireito;
    EXPECT_EQ(avisado, origem == kOrigemDigitado);
  }
  dm_->SetCloud(false);
  Ds().Cancel();
}

// The closed competences of the payment: listed, five to a line.
TEST(ValidacaoRecibo, ListaDeCompetenciasFechadas) {
  std::vector<TnData> c;
  for (int mes = 1; mes <= 6; ++mes) c.push_back(TnData::DeAnoMesDia(2025, mes, 1));
  EXPECT_EQ(ListaCompetenciasFechadas({c.begin(), c.begin() + 3}), "01/2025 , 02/2025 , 03/2025 ");
  EXPECT_EQ(ListaCompetenciasFechadas({c.begin(), c.begin() + 5}),
            "01/2025 , 02/2025 , 03/2025 , 04/2025 , 05/2025 ");
  EXPECT_EQ(ListaCompetenciasFechadas(c),
            "01/2025 , 02/2025 , 03/2025 , 04/2025 , 05/2025 , \r\n06/2025 ");
  EXPECT_EQ(TextoCompetenciaFechada({c[0]}),
            "A competência(s) \r\n01/2025 \r\n encontra-se fechada, é necessário reabrir o período e gerar o evento "
            "S-1210 relativo as férias e enviar o fechamento novamente.");
}

TEST_P(ValidacaoReciboTeste, AvisoDeCompetenciaFechada) {
  {
    auto& roteiro = Responder({});
    validacao_->AvisarCompetenciaFechada(1, Data("04/07/2025"));
    EXPECT_TRUE(roteiro.Perguntas().empty());
  }
  FecharMes(Data("04/07/2025"));
  auto& roteiro = Responder({"OK"});
  validacao_->AvisarCompetenciaFechada(1, Data("04/07/2025"));
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, TextoCompetenciaFechada({Data("01/07/2025")}));
  EXPECT_EQ(roteiro.Perguntas()[0].tipo, TnTipoDialogo::Informacao);
  EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"OK"}));
  // The receipt paid on 04/07/2025: the row's check refuses the closed month,
  // the check against the period only tells about it.
  NovoRecibo();
  EXPECT_EQ(Erro([&] { validacao_->ValidarDado(); }),
            "Períodos de apurações fechados. Competência(s): 07/2025 Para realizar alterações, os períodos devem "
            "ser reabertos.");
  auto& aviso = Responder({"OK"});
  EXPECT_EQ(Erro([&] { validacao_->ValidarAntesGravar(); }), "");
  ASSERT_EQ(aviso.Perguntas().size(), 1u);
  EXPECT_EQ(aviso.Perguntas()[0].texto, TextoCompetenciaFechada({Data("01/07/2025")}));
  Ds().Cancel();
}

TAVIREL_NOS_DOIS_MOTORES(ValidacaoReciboTeste);

}  // namespace
}  // namespace nValidacaoReciboFerias_U_test
}  // namespace corvane
