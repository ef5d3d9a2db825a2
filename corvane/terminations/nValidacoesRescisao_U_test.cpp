#include "nValidacoesRescisao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvFieldExpressionsRescisao_U.h"
#include "platform/framework/expressions/nExpressaoCampo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace corvane {
namespace nValidacoesRescisao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Dia(int d, int m, int a) { return TnData::DeAnoMesDia(a, m, d); }

// ---- the leave at a date ----

TEST(ValidacoesRescisao, AfastamentoNaData) {
  struct Caso {
    const char* nota;
    std::optional<TnAfastamentoNaData> afast;
    bool obito;
    TnData aviso, resc;
    int avisoPrevio;
    TnAvisoAfast esperado;
  };
  const TnData resc = Dia(28, 2, 2025), aviso = Dia(28, 2, 2025);
  const TnAfastamentoNaData terminaNaResc{Dia(10, 2, 2025), resc, "10"};
  const TnAfastamentoNaData terminaDepois{Dia(10, 2, 2025), resc.SomarDias(1), "10"};
  const TnAfastamentoNaData doenca02{Dia(20, 2, 2025), Dia(5, 3, 2025), "02"};
  const Caso casos[] = {
      {"sem afastamento", std::nullopt, false, aviso, resc, 2, {}},
      {"indenizado: termina na rescisao", terminaNaResc, false, Dia(1, 2, 2025), resc, 2,
       {kAvisoAfastConfirmacao, kMsgAfastNaDataResc}},
      {"indenizado: termina depois", terminaDepois, false, Dia(1, 2, 2025), resc, 2,
       {kAvisoAfastErro, kMsgAfastamentoPosterior}},
      {"aviso dentro do afastamento", terminaDepois, false, Dia(15, 2, 2025), resc, 2,
       {kAvisoAfastErro, kMsgAfastNaDataAviso}},
      {"aviso dentro do afastamento, obito", terminaDepois, true, Dia(15, 2, 2025), resc, 2,
       {kAvisoAfastConfirmacao, kMsgAfastNaDataAviso}},
      {"situacao 02 cobre a rescisao", doenca02, false, Dia(1, 2, 2025), resc, 3,
       {kAvisoAfastErro, kMsgAfastNaDataResc}},
      {"situacao 02, obito de varios dias", doenca02, true, Dia(1, 2, 2025), resc, 3,
       {kAvisoAfastConfirmacao, kMsgAfastNaDataResc}},
      {"situacao 02, obito de um dia", TnAfastamentoNaData{resc, resc, "02"}, true, Dia(1, 2, 2025), resc, 3,
       {kAvisoAfastErro, kMsgAfastNaDataResc}},
      {"ausencia: comeca depois", TnAfastamentoNaData{Dia(1, 3, 2025), Dia(3, 3, 2025), "10"}, false,
       Dia(1, 2, 2025), resc, 3, {kAvisoAfastErro, kMsgAfastamentoPosterior}},
      {"trabalhado: um dia na data do aviso, situacao que impede",
       TnAfastamentoNaData{Dia(3, 2, 2025), Dia(3, 2, 2025), "03"}, false, Dia(3, 2, 2025), resc, 1,
       {kAvisoAfastErro, kMsgAfastNaDataAvisoPrevio}},
      {"trabalhado: um dia na data do aviso, outra situacao",
       TnAfastamentoNaData{Dia(3, 2, 2025), Dia(3, 2, 2025), "10"}, false, Dia(3, 2, 2025), resc, 4,
       {kAvisoAfastConfirmacao, kMsgAfastNaDataAvisoPrevio}},
      {"trabalhado: aviso entre inicio e termino", TnAfastamentoNaData{Dia(1, 2, 2025), Dia(5, 2, 2025), "10"},
       false, Dia(3, 2, 2025), Dia(4, 3, 2025), 1, {kAvisoAfastErro, kMsgAfastNaDataAviso}},
      {"trabalhado: afastamento antes do aviso", TnAfastamentoNaData{Dia(1, 2, 2025), Dia(2, 2, 2025), "10"},
       false, Dia(3, 2, 2025), Dia(4, 3, 2025), 1, {}},
      {"outro tipo de aviso", terminaDepois, false, Dia(1, 2, 2025), resc, 5, {}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AvaliarAfastamentoNaData(c.afast, c.obito, c.aviso, c.resc, c.avisoPrevio), c.esperado) << c.nota;
}

// ---- the experience contract ----

TEST(ValidacoesRescisao, PerguntasDaExperiencia) {
  // 45 days from 01/02/2025 end on 17/03/2025; 45 more on 01/05/2025.
  struct Caso {
    const char* nota;
    int diasExp, diasProrrog;
    TnData resc;
    int causa, antecipado;
    const char* pergunta;  // nullptr: none
  };
  const Caso casos[] = {
      {"fim da experiencia, causa 12", 45, 0, Dia(17, 3, 2025), 12, 0, nullptr},
      {"fim da experiencia, outra causa", 45, 0, Dia(17, 3, 2025), 2, 0, kMsgExpUltimoDia},
      {"fim da prorrogacao, causa 12", 45, 45, Dia(1, 5, 2025), 12, 0, nullptr},
      {"fim da prorrogacao, outra causa", 45, 45, Dia(1, 5, 2025), 2, 0, kMsgExpUltimoDiaProrrogacao},
      {"dentro, sem fim antecipado", 45, 45, Dia(10, 3, 2025), 2, 0, kMsgExpDentro},
      {"dentro, com fim antecipado", 45, 45, Dia(10, 3, 2025), 3, 1, nullptr},
      {"fora, com fim antecipado", 45, 45, Dia(2, 5, 2025), 3, 1, kMsgExpFora},
      {"fora, sem fim antecipado", 45, 45, Dia(2, 5, 2025), 2, 0, nullptr},
      {"sem experiencia e causa de fim antecipado", 0, 0, Dia(2, 5, 2025), 3, 2, kMsgExpFora},
      {"dias negativos contam 0", -5, -5, Dia(2, 5, 2025), 3, 2, kMsgExpFora},
  };
  for (const auto& c : casos) {
    const TnExperienciaRescisao e{.dataAdm = Dia(1, 2, 2025), .diasExp = c.diasExp, .diasProrrog = c.diasProrrog,
                                  .dataResc = c.resc, .codigoCausa = c.causa, .fimAntecipado = c.antecipado};
    const auto pergunta = PerguntaExperiencia(e);
    if (c.pergunta)
      EXPECT_EQ(pergunta.value_or("(nenhuma)"), c.pergunta) << c.nota;
    else
      EXPECT_FALSE(pergunta) << c.nota;
  }
  const TnExperienciaRescisao e{.dataAdm = Dia(1, 2, 2025), .diasExp = 45};
  EXPECT_EQ(FimExperiencia(e), Dia(17, 3, 2025));
  // Import mode asks only at the last days.
  TnExperienciaRescisao imp{.dataAdm = Dia(1, 2, 2025), .diasExp = 45, .dataResc = Dia(10, 3, 2025),
                            .codigoCausa = 2, .importacao = true};
  EXPECT_FALSE(PerguntaExperiencia(imp));
}

// ---- the previous month's FGTS ----

TEST(ValidacoesRescisao, FGTSDoMesAnterior) {
  using R = TnDesfechoFGTSMesAnterior;
  // v 07/03/2025 (the SEFIP's due date), u the working day after the termination.
  auto base = [](TnData resc, int aviso, int fgtsMesAnt) {
    TnFGTSMesAnterior f;
    f.dataResc = resc;
    f.emiteGRFC = 1;
    f.tipoRescisao = 1;
    f.avisoPrevio = aviso;
    f.fgtsMesAnt = fgtsMesAnt;
    f.vencimentoSefip = Dia(7, 3, 2025);
    f.diaUtilAposResc = resc.SomarDias(1);
    return f;
  };
  struct Caso {
    const char* nota;
    TnFGTSMesAnterior f;
    R esperado;
  };
  std::vector<Caso> casos;
  {
    auto f = base(Dia(10, 3, 2025), 2, 1);
    casos.push_back({"dia 10 sem debitos", f, {}});
    f.debitoCompetRescisao = true;
    casos.push_back({"dia 10, debito da competencia da rescisao", f, {R::Erro, kMsgFGTSLimparCompetRescisao}});
    f.debitoCompetRescisao = false;
    f.debitoMesAnterior = true;
    casos.push_back({"dia 10, debito anterior com a opcao 1", f, {}});
    f.fgtsMesAnt = 2;
    casos.push_back({"dia 10, debito anterior com a opcao 2", f, {R::Erro, kMsgFGTSLimparCompetAnterior}});
    f.emiteGRFC = 0;
    casos.push_back({"causa sem GRRF", f, {}});
  }
  {
    auto f = base(Dia(3, 3, 2025), 1, 1);  // u 04/03 <= v
    casos.push_back({"dia 3, trabalhado, GRRF antes da SEFIP",
                     f,
                     {R::Pergunta, std::string(kMsgFGTSPrazoGrrf) + kMsgFGTSPrazoMenor + kMsgFGTSVencimentoSefip +
                                       "\r\n" + kMsgFGTSUtilizarOpcao}});
    f.diaUtilAposResc = Dia(7, 3, 2025);
    casos.push_back({"GRRF no mesmo dia",
                     f,
                     {R::Pergunta, std::string(kMsgFGTSPrazoGrrf) + kMsgFGTSPrazoIgual + kMsgFGTSVencimentoSefip +
                                       "\r\n" + kMsgFGTSUtilizarOpcao}});
    f.pagamentoSefip = Dia(8, 3, 2025);
    casos.push_back({"SEFIP paga depois da GRRF", f, {R::Erro, kMsgFGTSDivergencia}});
    f.fgtsMesAnt = 2;
    f.pagamentoSefip = Dia(5, 3, 2025);
    casos.push_back({"SEFIP ja paga", f, {R::Erro, kMsgFGTSJaRecolhidoSefip}});
    f.debitoSemQuitarMesAnterior = true;
    casos.push_back({"debito anterior sem quitar", f, {R::Erro, kMsgFGTSLimparCompetAnterior}});
  }
  {
    auto f = base(Dia(6, 3, 2025), 1, 2);
    f.diaUtilAposResc = Dia(10, 3, 2025);  // after v
    casos.push_back({"GRRF depois da SEFIP, opcao 2", f, {R::Pergunta, kMsgFGTSGrrfSuperior}});
    f.debitoSemQuitarMesAnterior = true;
    casos.push_back({"GRRF depois, debito sem quitar", f, {R::Erro, kMsgFGTSLimparCompetAnterior}});
    f.debitoSemQuitarMesAnterior = false;
    f.fgtsMesAnt = 1;
    casos.push_back({"GRRF depois, opcao 1", f, {}});
    f.fgtsMesAnt = 2;
    f.pagamentoSefip = Dia(5, 3, 2025);
    casos.push_back({"GRRF depois: a divergencia depois do Sim", f,
                     {R::Pergunta, kMsgFGTSGrrfSuperior, kMsgFGTSDivergencia}});
  }
  {
    auto f = base(Dia(4, 3, 2025), 2, 2);
    casos.push_back({"indenizado, opcao 2", f, {R::Pergunta, kMsgFGTSGrrfSuperiorSemAviso}});
    f.debitoMesAnterior = true;
    casos.push_back({"indenizado, debito anterior", f, {R::Erro, kMsgFGTSLimparCompetAnterior}});
    f.fgtsMesAnt = 1;
    casos.push_back({"indenizado, opcao 1", f, {}});
  }
  for (const auto& c : casos) EXPECT_EQ(AvaliarFGTSMesAnterior(c.f), c.esperado) << c.nota;
}

// ---- the order of the checks ----

TEST(ValidacoesRescisao, OrdemDasChecagens) {
  std::vector<std::string> nomes;
  for (const auto& c : ChecagensRescisao()) nomes.push_back(c.nome);
  const std::vector<std::string> esperado = {
      "AjustarCamposAvisoPrevio", "ValidarDado (framework)", "ConfiguraFuncionario", "ValidarAcaoUsuarioRuv",
      "CamposZeradosMudancaSaque", "Causa99", "DataAdmissao", "ValidarFuncionarioEmExperiencia",
      "ExisteAfastamentoPosterior", "FuncionarioEmAfastamentoNaData", "RescisaoNormalAntesComplementar",
      "ConfirmarAfastamento", "TotalDiasAvisoPrevio", "Idade16Anos", "LimparDataAvisoPrevio", "FGTSRescisorioDia1a9",
      "CompararFGTSMesAnterior", "PegarNumMaesCadastradas", "VerificarVigenciaMotivoESocial", "Causa13ou14",
      "TrabalhadoParcial", "InicioContagem", "PagamentoSabado", "DataPagamentoSugerida", "ValidarDissidio"};
  EXPECT_EQ(nomes, esperado);
  // The modes: the collective instances skip the single-worker checks, the
  // wizard's save instance the screen's and the eSocial ones.
  auto checagem = [](std::string_view nome) {
    for (const auto& c : ChecagensRescisao())
      if (c.nome == nome) return c;
    return TnChecagemRescisao{};
  };
  EXPECT_FALSE(checagem("DataAdmissao").modos.Inclui(0));
  EXPECT_TRUE(checagem("DataAdmissao").modos.Inclui(2));
  EXPECT_FALSE(checagem("TotalDiasAvisoPrevio").modos.Inclui(2));
  EXPECT_TRUE(checagem("Causa13ou14").modos.Inclui(0));
  EXPECT_FALSE(checagem("Causa13ou14").modos.Inclui(2));
  const auto botoes = checagem("DataPagamentoSugerida").botoes;
  EXPECT_EQ(std::vector<std::string>(botoes.begin(), botoes.end()),
            (std::vector<std::string>{"Alterar", "Não Alterar - A Data Está Correta"}));
  EXPECT_EQ(CamposZeradosMudancaSaque().size(), 30u);
  EXPECT_EQ(TextoAlterarDataPagamentoSugerida(Dia(28, 2, 2025), Dia(10, 3, 2025)),
            "Data de Rescisão 28/02/2025\r\nData de pagamento 10/03/2025\r\n\r\nDeseja Alterar a Data de Pagamento "
            "Sugerida?");
}

// ---- GERARAPP ----

TEST(ValidacoesRescisao, AvisoPrevioProporcional) {
  struct Caso {
    const char* nota;
    bool paga;
    const char* sefip;
    int anos, inden, dias;
  };
  const Caso casos[] = {
      {"3 anos, indenizado de 30", true, "I1", 3, 30, 9},
      {"3 anos, o indenizado ja tem os 39", true, "I1", 3, 39, 0},
      {"3 anos, o indenizado tem 33", true, "I1", 3, 33, 6},
      {"trabalhado: nada indenizado", true, "I1", 3, 0, 9},
      {"20 anos", true, "I1", 20, 30, 60},
      {"30 anos: teto de 90", true, "I1", 30, 30, 60},
      {"sindicato mais generoso", true, "I1", 5, 60, 0},
      {"indenizado acima de 90", true, "I1", 30, 95, 0},
      {"menos de um ano", true, "I1", 0, 30, 0},
      {"causa sem proporcional", false, "I1", 10, 30, 0},
      {"pedido de demissao", true, "J", 10, 30, 0},
      {"acordo: o indenizado ja e a metade dos 39", true, "I5", 3, 20, 0},
      {"acordo: metade dos 30 do sindicato", true, "I5", 3, 15, 5},
  };
  for (const auto& c : casos) {
    const auto app = CalcularAvisoPrevioProporcional(c.paga, c.sefip, c.anos, c.inden);
    EXPECT_EQ(app.dias, c.dias) << c.nota;
    EXPECT_LE(std::max(c.inden, 0) + app.dias, std::max(90, c.inden)) << c.nota;
    EXPECT_EQ(app.contaFerias, c.dias > 0) << c.nota;
    EXPECT_EQ(app.conta13, c.dias > 0) << c.nota;
  }
}

// ---- against the database ----

// Contract 1 admitted 01/06/2021 (category 101), contract 2 a director (721).
// Causes: 1 dismissal with proportional notice (I1, reason 2), 2 death (S2),
// 3 agreement (I5), 4 another agreement, 5 contractual grouping (reason 44).
class ValidacoesRescisaoBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    nValidacoesRescisao_U::Inicializar();
    nRuvFieldExpressionsRescisao_U::Inicializar();
    iniciado_ = true;
    CriarTabelas({"AFASTAMENTO", "SITUACAO", "CAUSADEMISSAO", "FUNCCONTRATO", "SINDDISSIDIOCALCULOPARC",
                  "PERIODOCALCULO"});
    struct Causa {
      int codigo;
      const char* sefip;
      const char* prop;
      int motivo;
    };
    for (const Causa& c : {Causa{1, "I1", "1", 2}, {2, "S2", "0", 10}, {3, "I5", "0", 33}, {4, "I5", "0", 33},
                           {5, "I1", "0", 44}})
      fw::teste::InserirLinhaMinima(Conexao(), "CAUSADEMISSAO",
                                {{"CODIGOCAUSA", c.codigo}, {"TIPOAFASTSEFIP", c.sefip}, {"AVISOPREVIOPROP", c.prop},
                                 {"CODIGOMOTIVODESLIG", c.motivo}});
    for (auto [sit, tipo] : {std::pair{7, "07"}, {10, "10"}, {4, "02"}})
      fw::teste::InserirLinhaMinima(Conexao(), "SITUACAO", {{"CODIGOSIT", sit}, {"TIPOSIT", tipo}});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAADM", Dia(1, 6, 2021)},
                               {"CATEGESOCIAL", 101}});
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAADM", Dia(1, 6, 2021)},
                               {"CATEGESOCIAL", 721}});
  }
  void TearDown() override {
    if (iniciado_) {
      nRuvFieldExpressionsRescisao_U::Finalizar();
      nValidacoesRescisao_U::Finalizar();
    }
    TnTesteBanco::TearDown();
  }
  bool iniciado_ = false;
  void Afastamento(int seq, TnData inicio, std::optional<TnData> termino, int sit) {
    fw::teste::InserirLinhaMinima(Conexao(), "AFASTAMENTO",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAAFAST", inicio}, {"SEQ", seq},
                               {"CODIGOSIT", sit}, {"DATATERMINO", termino ? TnValor(*termino) : TnValor()}});
  }
  static std::string Chamar(const char* nome, const std::vector<std::string>& args, int diasAvInden = -1) {
    auto f = FieldExpressionFunctions().PegarFuncao(nome);
    if (!f) return "(não registrada)";
    TnLinhaExpressaoValores linha;
    if (diasAvInden >= 0) linha.DefinirCampo("DIASAVINDEN", static_cast<std::int32_t>(diasAvInden));
    return TextoArgumento((*f)(args, linha));
  }
};

TEST_P(ValidacoesRescisaoBanco, AfastamentoNaDataEPosterior) {
  const TnData resc = Dia(28, 2, 2025);
  EXPECT_EQ(FuncionarioEmAfastamentoNaData(1, 1, 1, resc, resc, 2), TnAvisoAfast{});
  EXPECT_FALSE(ExisteAfastamentoPosterior(1, 1, resc, false, false));
  // The termination's own leave never counts.
  Afastamento(10, resc.SomarDias(1), std::nullopt, 7);
  EXPECT_FALSE(ExisteAfastamentoPosterior(1, 1, resc, false, false));
  EXPECT_EQ(FuncionarioEmAfastamentoNaData(1, 1, 1, resc, resc, 2), TnAvisoAfast{});
  // An earlier leave of the month, then a later one: the latest is the one looked at.
  Afastamento(1, Dia(3, 2, 2025), Dia(4, 2, 2025), 10);
  Afastamento(2, Dia(20, 2, 2025), resc, 10);
  EXPECT_EQ(FuncionarioEmAfastamentoNaData(1, 1, 1, Dia(1, 2, 2025), resc, 2),
            (TnAvisoAfast{kAvisoAfastConfirmacao, kMsgAfastNaDataResc}));
  // A sickness leave still running covers the termination: an error, a confirmation for a death cause.
  Afastamento(3, Dia(25, 2, 2025), std::nullopt, 4);
  EXPECT_EQ(FuncionarioEmAfastamentoNaData(1, 1, 1, Dia(1, 2, 2025), resc, 3),
            (TnAvisoAfast{kAvisoAfastErro, kMsgAfastNaDataResc}));
  EXPECT_EQ(FuncionarioEmAfastamentoNaData(1, 1, 2, Dia(1, 2, 2025), resc, 3),
            (TnAvisoAfast{kAvisoAfastConfirmacao, kMsgAfastNaDataResc}));
  Afastamento(4, Dia(5, 3, 2025), Dia(6, 3, 2025), 10);
  EXPECT_TRUE(ExisteAfastamentoPosterior(1, 1, resc, false, false));
  EXPECT_FALSE(ExisteAfastamentoPosterior(1, 1, resc, true, false));
  EXPECT_FALSE(ExisteAfastamentoPosterior(1, 1, resc, false, true));
}

// One save asks the experience questions and tests the leave once, however
// many steps call them; the leave's confirmation is asked once too.
TEST_P(ValidacoesRescisaoBanco, UmaVezPorGravacao) {
  const TnData resc = Dia(28, 2, 2025);
  Afastamento(1, Dia(20, 2, 2025), resc, 10);
  const TnExperienciaRescisao e{.dataAdm = Dia(1, 2, 2025), .diasExp = 45, .dataResc = Dia(10, 3, 2025),
                                .codigoCausa = 2};
  TnEscopoRoteiro escopo(Contexto(), {"Sim", "Sim", "Sim"});
  TnValidacaoRescisaoGravacao gravacao;
  std::vector<std::string> avisos;
  for (int passo = 0; passo < 2; ++passo) {
    gravacao.ValidarFuncionarioEmExperiencia(e, false, false);
    const auto& r = gravacao.FuncionarioEmAfastamentoNaData(1, 1, 1, Dia(1, 2, 2025), resc, 2);
    EXPECT_EQ(r.TipoMensagem, kAvisoAfastConfirmacao);
    if (passo == 1) gravacao.TratarAfastamento(r, true, avisos);
    if (passo == 1) gravacao.TratarAfastamento(r, true, avisos);
  }
  const auto& perguntas = escopo.Roteiro().Perguntas();
  ASSERT_EQ(perguntas.size(), 2u);
  EXPECT_EQ(perguntas[0].texto, kMsgExpDentro);
  EXPECT_EQ(perguntas[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
  EXPECT_EQ(perguntas[1].texto, std::string(kMsgAfastNaDataResc) + "\r\n" + kMsgDesejaContinuar);
  EXPECT_TRUE(avisos.empty());

  // Without a dialog the confirmation goes to the warnings, once.
  TnValidacaoRescisaoGravacao semTela;
  semTela.TratarAfastamento({kAvisoAfastConfirmacao, kMsgAfastNaDataResc}, false, avisos);
  semTela.TratarAfastamento({kAvisoAfastConfirmacao, kMsgAfastNaDataResc}, false, avisos);
  EXPECT_EQ(avisos, (std::vector<std::string>{kMsgAfastNaDataResc}));
  // An error raises its text.
  EXPECT_THROW(semTela.TratarAfastamento({kAvisoAfastErro, kMsgAfastamentoPosterior}, false, avisos),
               EnOperacaoCancelada);
}

TEST_P(ValidacoesRescisaoBanco, NaoNaPerguntaParaAGravacao) {
  const TnExperienciaRescisao e{.dataAdm = Dia(1, 2, 2025), .diasExp = 45, .dataResc = Dia(17, 3, 2025),
                                .codigoCausa = 2};
  TnEscopoRoteiro escopo(Contexto(), {"Não"});
  TnValidacaoRescisaoGravacao gravacao;
  EXPECT_THROW(gravacao.ValidarFuncionarioEmExperiencia(e, false, false), EAbort);
  // In test mode or for a reinstatement nothing is asked.
  TnValidacaoRescisaoGravacao teste, reintegracao;
  teste.ValidarFuncionarioEmExperiencia(e, true, false);
  reintegracao.ValidarFuncionarioEmExperiencia(e, false, true);
  EXPECT_EQ(escopo.Roteiro().Perguntas().size(), 1u);
}

TEST_P(ValidacoesRescisaoBanco, CausaDeAcordo) {
  EXPECT_TRUE(BuscarCausaAcordo(3));
  EXPECT_FALSE(BuscarCausaAcordo(4));  // not the first
  EXPECT_FALSE(BuscarCausaAcordo(1));
  EXPECT_FALSE(BuscarCausaAcordo(99));
  const auto causa = PegarCausaRescisao(2);
  EXPECT_TRUE(causa.encontrada);
  EXPECT_TRUE(causa.CausaObito());
  EXPECT_FALSE(PegarCausaRescisao(98).encontrada);
}

TEST_P(ValidacoesRescisaoBanco, Dissidio) {
  fw::teste::InserirLinhaMinima(Conexao(), "PERIODOCALCULO",
                            {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 50}, {"CODIGOTIPOCALC", 7},
                             {"CODIGOSINDDISSIDIOEMP", 8}});
  fw::teste::InserirLinhaMinima(Conexao(), "SINDDISSIDIOCALCULOPARC",
                            {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULODISSIDIO", 50}, {"CODIGOFUNCCONTR", 1},
                             {"CODIGOSINDDISSIDIOEMP", 8}, {"NUMPARCELA", 1}, {"PAGTO", Dia(5, 4, 2025)}});
  TnEscopoRoteiro escopo(Contexto(), {"Sim", "Não"});
  EXPECT_EQ(ValidarDissidio(1, 1, 1, 0, Dia(10, 3, 2025)), std::optional<int>(8));
  EXPECT_EQ(ValidarDissidio(1, 1, 1, 0, Dia(10, 3, 2025)), std::nullopt);
  ASSERT_EQ(escopo.Roteiro().Perguntas().size(), 2u);
  EXPECT_EQ(escopo.Roteiro().Perguntas()[0].texto,
            std::string(kMsgDissidio1) + "05/04/2025\r\n\r\n" + kMsgDissidio2);
  // Paid before the payment date, an agreement already chosen, a complementary termination: nothing asked.
  EXPECT_EQ(ValidarDissidio(1, 1, 1, 0, Dia(6, 4, 2025)), std::nullopt);
  EXPECT_EQ(ValidarDissidio(1, 1, 1, 8, Dia(10, 3, 2025)), std::nullopt);
  EXPECT_EQ(ValidarDissidio(1, 1, 2, 0, Dia(10, 3, 2025)), std::nullopt);
  EXPECT_EQ(escopo.Roteiro().Perguntas().size(), 2u);
}

TEST_P(ValidacoesRescisaoBanco, FuncoesDeExpressao) {
  // Admitted 01/06/2021, terminated 28/02/2025: 3 full years, 39 days by law.
  struct Caso {
    const char* nota;
    const char* modo;
    const char* causa;
    int diasAvInden;
    const char* esperado;
  };
  const Caso casos[] = {
      {"dias a parte, indenizado 30", "0", "1", 30, "9"},
      {"dias a parte, indenizado ja com 39", "0", "1", 39, "0"},
      {"linha sem DIASAVINDEN", "0", "1", -1, "9"},
      {"conta em ferias", "1", "1", 30, "1"},
      {"conta no 13o", "2", "1", 30, "1"},
      {"nada a parte: nao conta", "1", "1", 39, "0"},
      {"causa sem proporcional", "0", "5", 30, "0"},
      {"causa sem proporcional: ferias", "1", "5", 30, "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Chamar("GERARAPP", {c.modo, "1", "1", c.causa, "28/02/2025", "I1"}, c.diasAvInden), c.esperado)
        << c.nota;
  EXPECT_EQ(Chamar("GERARAPP", {"0", "1", "1", "1", "28/02/2050", "I1"}, 30), "60");  // the cap
  EXPECT_EQ(Chamar("GERARAPP", {"0", "1", "9", "1", "28/02/2025", "I1"}, 30), "0");   // no contract
  EXPECT_EQ(Chamar("DESLIGAMENTOAGRUPCONTRATUAL", {"5"}), "1");
  EXPECT_EQ(Chamar("DESLIGAMENTOAGRUPCONTRATUAL", {"1"}), "0");
  EXPECT_EQ(Chamar("PEGARCATEGORIADIRETORNAOEMPREGADOCOMFGTS", {"1", "2"}), "1");
  EXPECT_EQ(Chamar("PEGARCATEGORIADIRETORNAOEMPREGADOCOMFGTS", {"1", "1"}), "0");
  EXPECT_EQ(Chamar("HABILITARINDPDV", {"1", "1"}), "1");
  EXPECT_EQ(Chamar("HABILITARINDPDV", {"1", "3"}), "1");
  EXPECT_EQ(Chamar("HABILITARINDPDV", {"1", "2"}), "0");
}

TAVIREL_NOS_DOIS_MOTORES(ValidacoesRescisaoBanco);

}  // namespace
}  // namespace nValidacoesRescisao_U_test
}  // namespace corvane
