#include "nValidacoesReciboFerias_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"
#include "nRecibosFeriasTeste_U.h"
#include "corvane/registries/histories/health/nPeriodoFechadoTeste_U.h"

namespace corvane {
namespace nValidacoesReciboFerias_U_test {

using namespace fw;
using namespace fw::teste;
using teste::TstRecibos;
namespace {

// The demo company: Ana (contract 1) with her receipt from 01/07/2025 in
// the period 01/02/2024, Bruno (2) with his open period 03/06/2024.
class ValidacoesReciboTeste : public teste::TnTesteValidacoesRecibo {
 protected:
  // Positions the module on Ana's receipt.
  void NoReciboDaAna() {
    ASSERT_TRUE(Ds().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", {1, 1}));
  }
  // A receipt of the contract's period with the given start and type.
  void Recibo(int contrato, const char* periodo, const char* inicio, int tipo) {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", 1},
                            {"CODIGOFUNCCONTR", contrato},
                            {"DATAINICIAL", Data(periodo)},
                            {"DATAINICIALFERIAS", Data(inicio)},
                            {"SEQRECIBOFERIAS", 1},
                            {"DATAFINALFERIAS", Data(inicio).SomarDias(9)},
                            {"DATAPGTO", Data(inicio).SomarDias(-2)},
                            {"DIASFERIAS", Dec("10")},
                            {"TIPORECIBO", tipo}});
  }
  // A processed closing (S-1299) of the company's month of `data`.
  void FecharMes(TnData data) {
    FecharPeriodoESocial(1, data, ++transacao_);
  }

  std::int64_t transacao_ = 900000;
};

TEST(ValidacoesRecibo, PeriodoEmergencialDoTercoEmSeparado) {
  struct Caso {
    const char* inicio;
    bool dentro;
  };
  for (const Caso& c : {Caso{"26/04/2021", false}, Caso{"27/04/2021", true}, Caso{"01/06/2021", true},
                        Caso{"24/08/2021", true}, Caso{"25/08/2021", false}, Caso{"19/07/2020", true},
                        Caso{"20/07/2020", false}})
    EXPECT_EQ(TnValidacoesReciboFerias::InicioFeriasNoPeriodoMP1046(Data(c.inicio)), c.dentro) << c.inicio;
}

TEST_P(ValidacoesReciboTeste, CamposDoReciboAtual) {
  NoReciboDaAna();
  EXPECT_FALSE(validacoes_->InicioFeriasNoPeriodoMP1046());
  EXPECT_FALSE(validacoes_->EhOrigemAutomatica());  // typed (2)
  EXPECT_EQ(validacoes_->PegarTipoRecibo(), TnTipoReciboFerias::Normal);
  EXPECT_FALSE(validacoes_->EhSimulacaoKiv());
}

// The balance: whole and positive passes; a fraction or a negative one shows
// its message and refuses, without raising.
TEST_P(ValidacoesReciboTeste, SaldoDeDiasDeFerias) {
  struct Caso {
    const char* saldo;
    bool passa;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"20", true, ""},
      {"0", true, ""},
      {"20.5", false,
       "Funcionário tem direito a 20,5 dias de férias, favor informar um número inteiro de dias imediatamente "
       "superior aos dias de direito ou utilizar a rotina de férias coletivas."},
      {"-1", false, kMsgDiasJaGozadosMaiorDireito},
  };
  for (const Caso& c : casos) {
    auto& roteiro = Responder({});
    validacoes_->Resumo.diasSaldo = Dec(c.saldo);
    EXPECT_EQ(validacoes_->ValidarSaldoDiasFerias(), c.passa) << c.saldo;
    if (c.mensagem.empty()) {
      EXPECT_TRUE(roteiro.Mensagens().empty()) << c.saldo;
    } else {
      ASSERT_EQ(roteiro.Mensagens().size(), 1u) << c.saldo;
      EXPECT_EQ(roteiro.Mensagens()[0].texto, c.mensagem);
    }
  }
}

// The notice question only with an open notice, never when the job service runs it.
TEST_P(ValidacoesReciboTeste, AvisoPrevioPergunta) {
  NoReciboDaAna();
  EXPECT_TRUE(validacoes_->ConfirmarAvisoPrevio());  // no notice: nothing asked
  Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"COMPLEMENTAR", 1}, {"SEQ", 1}});
  ASSERT_TRUE(payroll::TemAvisoPrevioFuncionarioAberto(1, 1));
  for (const char* resposta : {"Sim", "Não"}) {
    auto& roteiro = Responder({resposta});
    EXPECT_EQ(validacoes_->ConfirmarAvisoPrevio(), std::string(resposta) == "Sim");
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgAvisoPrevioCadastrado);
    EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
  }
  validacoes_->ExecutadoPeloServico = true;
  auto& roteiro = Responder({});
  EXPECT_TRUE(validacoes_->ConfirmarAvisoPrevio());
  EXPECT_TRUE(roteiro.Perguntas().empty());
}

// Deleting the only receipt asks nothing; a later normal or collective
// receipt is listed and asked about, a termination receipt is not.
TEST_P(ValidacoesReciboTeste, ExclusaoComRecibosPosteriores) {
  NoReciboDaAna();
  {
    auto& roteiro = Responder({});
    EXPECT_NO_THROW(validacoes_->ConfirmarExclusaoRecibosPosteriores());
    EXPECT_TRUE(roteiro.Perguntas().empty());
  }
  Recibo(1, "01/02/2025", "01/09/2025", 3);  // termination: not later for this
  {
    auto& roteiro = Responder({});
    EXPECT_NO_THROW(validacoes_->ConfirmarExclusaoRecibosPosteriores());
    EXPECT_TRUE(roteiro.Perguntas().empty());
  }
  Recibo(1, "01/02/2025", "01/10/2025", 2);  // collective: later
  const std::string pergunta =
      "ATENÇÃO\r\nExiste recibo de férias com data inicial posterior ao que está sendo excluído. \r\n"
      "Recibos posteriores: \r\nPeriodo Aquisitivo: 01/02/2025 - 31/01/2026, Férias Início: 01/10/2025\r\n"
      " \r\nEstá certo de que deseja efetuar a exclusão do recibo selecionado?";
  {
    auto& roteiro = Responder({"Não"});
    EXPECT_EQ(Erro([&] { validacoes_->ConfirmarExclusaoRecibosPosteriores(); }), pergunta);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, pergunta);
  }
  {
    auto& roteiro = Responder({"Sim", "OK"});
    EXPECT_NO_THROW(validacoes_->ConfirmarExclusaoRecibosPosteriores());
    ASSERT_EQ(roteiro.Perguntas().size(), 2u);
    EXPECT_EQ(roteiro.Perguntas()[1].texto, kMsgConferirPeriodosAquis);
    EXPECT_EQ(roteiro.Perguntas()[1].legendas, (std::vector<std::string>{"OK"}));
  }
}

TEST_P(ValidacoesReciboTeste, ReciboParceladoNaoSeAltera) {
  NoReciboDaAna();
  EXPECT_NO_THROW(validacoes_->VerificarAlteracaoParcelado());  // no cursor of parcels
  validacoes_->TemParcelas = [] { return false; };
  EXPECT_NO_THROW(validacoes_->VerificarAlteracaoParcelado());
  validacoes_->TemParcelas = [] { return true; };
  EXPECT_EQ(Erro([&] { validacoes_->VerificarAlteracaoParcelado(); }), kMsgReciboParceladoSemAlteracao);
  dm_->SetSemForm(true);  // only in form mode
  EXPECT_NO_THROW(validacoes_->VerificarAlteracaoParcelado());
}

// More days than available: the right is checked first, then the question
// "Continuar ?" whose "Não" stops on DIASPREMIO.
TEST_P(ValidacoesReciboTeste, DiasAcimaDoDireito) {
  NoReciboDaAna();
  {
    auto& roteiro = Responder({});
    EXPECT_NO_THROW(validacoes_->VerificarDiasAcimaDireito(Dec("30"), Dec("30")));
    EXPECT_TRUE(roteiro.Perguntas().empty());
  }
  const std::string texto = payroll::PegarMensagemReciboProgramacaoFerias(payroll::TnQuestaoFerias::DiasAcimaDoDireito);
  {
    Responder({"Não"});
    EXPECT_EQ(Erro([&] { validacoes_->VerificarDiasAcimaDireito(Dec("20"), Dec("20.5")); }), "DIASPREMIO: " + texto);
  }
  {
    Responder({"Sim"});
    EXPECT_NO_THROW(validacoes_->VerificarDiasAcimaDireito(Dec("20"), Dec("30")));
  }
  // Without the right: a field error on DIASFERIAS, nothing asked.
  VerificadorDireitos(Contexto()).pegarDireito = [](std::string_view) { return std::string(); };
  {
    auto& roteiro = Responder({});
    EXPECT_EQ(Erro([&] { validacoes_->VerificarDiasAcimaDireito(Dec("20"), Dec("30")); }),
              std::string("DIASFERIAS: ") + kMsgSemDireitoDiasGozoSuperior);
    EXPECT_TRUE(roteiro.Perguntas().empty());
  }
  VerificadorDireitos(Contexto()).pegarDireito = nullptr;
  // In import mode, or by the job service, nothing is asked.
  validacoes_->ExecutadoPeloServico = true;
  {
    auto& roteiro = Responder({});
    EXPECT_NO_THROW(validacoes_->VerificarDiasAcimaDireito(Dec("20"), Dec("30")));
    EXPECT_TRUE(roteiro.Perguntas().empty());
  }
}

// The payment's month is reported before the start's.
TEST_P(ValidacoesReciboTeste, PeriodoDeApuracaoESocialFechado) {
  const TnData inicio = Data("01/07/2025"), pgto = Data("27/06/2025");
  EXPECT_NO_THROW(validacoes_->VerificarPeriodoApuracaoeSocial(1, inicio, pgto));
  FecharMes(inicio);
  EXPECT_EQ(Erro([&] { validacoes_->VerificarPeriodoApuracaoeSocial(1, inicio, pgto); }),
            "Períodos de apurações fechados. Competência(s): 07/2025 Para realizar alterações, os períodos devem "
            "ser reabertos.");
  FecharMes(pgto);
  EXPECT_EQ(Erro([&] { validacoes_->VerificarPeriodoApuracaoeSocial(1, inicio, pgto); }),
            "Períodos de apurações fechados. Competência(s): 06/2025 Para realizar alterações, os períodos devem "
            "ser reabertos.");
  // Another company's months stay open.
  EXPECT_NO_THROW(validacoes_->VerificarPeriodoApuracaoeSocial(2, inicio, pgto));
}

// On every save: the eSocial months of the payment and of the start, and a
// main receipt with instalments is not changed; import mode checks nothing.
TEST_P(ValidacoesReciboTeste, ValidarDadoDoRecibo) {
  NoReciboDaAna();
  Ds().Edit();
  EXPECT_NO_THROW(validacoes_->ValidarDado());
  validacoes_->TemParcelas = [] { return true; };
  EXPECT_EQ(Erro([&] { validacoes_->ValidarDado(); }), kMsgReciboParceladoSemAlteracao);
  validacoes_->TemParcelas = nullptr;
  FecharMes(Data("27/06/2025"));
  EXPECT_EQ(Erro([&] { validacoes_->ValidarDado(); }),
            "Períodos de apurações fechados. Competência(s): 06/2025 Para realizar alterações, os períodos devem "
            "ser reabertos.");
  dm_->SetImportacao(true);
  EXPECT_NO_THROW(validacoes_->ValidarDado());
  Ds().Cancel();
}

// The limit date of Ana's first period after its receipt: closed by the
// receipt (nothing owed: the end of the concession period), left open with
// days still owed, and after a deletion (the period reopens).
TEST_P(ValidacoesReciboTeste, DataLimiteDePagamento) {
  struct Caso {
    int tipo;
    std::optional<bool> aberto;
    const char* dias;
    const char* limite;
  };
  const Caso casos[] = {
      {static_cast<int>(TnUpdateKind::ukInsert), false, "30", "31/01/2026"},
      {static_cast<int>(TnUpdateKind::ukModify), true, "30", "31/01/2026"},
      {static_cast<int>(TnUpdateKind::ukModify), true, "20", "22/01/2026"},
      {kAtualizacaoExclusao, false, "0", "02/01/2026"},
  };
  for (const Caso& c : casos) {
    validacoes_->gSitPeriodoAquis = c.aberto;
    validacoes_->CalcularDataLimitePagamento(c.tipo, 1, 1, Dec(c.dias), 0, 0, Data("01/02/2024"));
    EXPECT_EQ(validacoes_->_FDataLimPgto.ParaTextoBR(), c.limite) << c.tipo << " " << c.dias;
    ASSERT_TRUE(validacoes_->gDataLimPgto.has_value());
    EXPECT_EQ(*validacoes_->gDataLimPgto, validacoes_->_FDataLimPgto);
  }
  // The web client's receipt names its own contract and period.
  dm_->SetCloud(true);
  validacoes_->FDataLimiteDadosCloud = {{"CodigoEmpresa", 1}, {"CodigoFuncContr", 2}, {"DataInicial", "2024-06-03"}};
  validacoes_->CalcularDataLimitePagamento(kAtualizacaoExclusao, 1, 1, Dec("0"), 0, 0, Data("01/02/2024"));
  EXPECT_EQ(validacoes_->_FDataLimPgto.ParaTextoBR(), "04/05/2026");
  const auto fim = validacoes_->CarregarFimPeriodoAquisitivo(1, 2, Data("03/06/2024"));
  EXPECT_TRUE(fim.achou);
  EXPECT_EQ(fim.dataFinal.ParaTextoBR(), "02/06/2025");
}

TAVIREL_NOS_DOIS_MOTORES(ValidacoesReciboTeste);

}  // namespace
}  // namespace nValidacoesReciboFerias_U_test
}  // namespace corvane
