#include "nMensagensRescisao_U.h"
#include "nRescisaoDemoTeste_U.h"
#include "nRuvDMRescisao_U.h"
#include "nChecagensRescisao_U.h"
#include "nServicosRescisao_U.h"
#include "nValidacoesRescisao_U.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncLocalOutraEmp_U.h"

namespace corvane {
namespace nRuvDMRescisaoChecagens_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping;
namespace {

constexpr const char* kNaoAlterarData = "Não Alterar - A Data Está Correta";

// Daniel Rocha (demo contract 51, admitted 01/06/2021, category 101, union
// 3, contract type 1 with employment link), his demo termination taken
// away: each case types one afresh, and the demo's normal termination of
// 28/02/2025 (paid 10/03/2025) comes back only where a case saves it first.
const TnParesCampo kNormal = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},  {"CODIGOCAUSA", "2"},
                              {"AVISOPREVIO", "2"},      {"DATAAVPREVIO", "28/02/2025"},
                              {"DATARESC", "28/02/2025"}};
// The same dismissal with the notice worked from 30/01/2025 (39 days).
const TnParesCampo kTrabalhado = {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"},  {"CODIGOCAUSA", "2"},
                                  {"AVISOPREVIO", "1"},      {"DATAAVPREVIO", "30/01/2025"},
                                  {"DATARESC", "28/02/2025"}};

TnParesCampo Com(TnParesCampo base, const TnParesCampo& mais) {
  base.insert(base.end(), mais.begin(), mais.end());
  return base;
}
// A complementary termination of the saved normal one: kind and sequence
// first, then what the case adds.
TnParesCampo Complementar(const char* tipo, const char* seq, const char* pagamento, const TnParesCampo& mais = {}) {
  return Com({{"CODIGOFUNCCONTR", "51"}, {"TIPORESCISAO", tipo}, {"COMPLEMENTAR", seq}, {"DATAPGTORESC", pagamento}},
             mais);
}

struct TnCaso {
  const char* nota;
  std::vector<std::string> preparar, desfazer;
  bool normalGravada;   // Daniel's normal termination saved before
  TnParesCampo campos;  // typed in order, then saved
  std::vector<std::string> respostas;
  std::string erro;                 // "" saved, kCancelado a "Não"
  std::vector<std::string> perguntas;  // asked, in order
  std::string abandono = {};        // "FIELD: text" of a "Não"
  // What no person types (the calculation writes it), set before the save.
  std::function<void(TnDMClientDataSet&)> antesDeGravar = {};
  std::function<void()> semear = {};  // rows seeded after the normal termination
};

class RescisaoChecagensTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    teste::ApagarRescisoesDaniel(Conexao());
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2025", "31/12/2025");
  }
  TnRuvDMRescisao& AbrirRescisoes() { return Abrir<TnRuvDMRescisao>("TnRuvDMRescisao"); }
  void Fechar(TnRuvDMRescisao& dm) { InstanciasDM(Contexto()).DestruirDM(&dm); }
  static void DigitarSemGravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  void GravarNormal() {
    auto& dm = AbrirRescisoes();
    Responder({kNaoAlterarData});
    DigitarSemGravar(dm, kNormal);
    dm.Gravar();
    Fechar(dm);
  }
  // Union 3's agreement 901, homologated on 10/02/2025 and paid to Daniel
  // in its period 91 (type 7) on 20/02/2025.
  void SemearDissidioDeFevereiro() {
    Semear("SINDDISSIDIO", {{"CODIGOSINDDISSIDIO", TnValor(901)}, {"CODIGOSINDICATO", TnValor(3)},
                            {"DATAHOMOLOGACAO", TnValor(Data("10/02/2025"))}, {"DATABASECALC", TnValor(Data("01/01/2025"))}});
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(91)},
                              {"CODIGOTIPOCALC", TnValor(7)}, {"CODIGOSINDDISSIDIOEMP", TnValor(901)},
                              {"COMPET", TnValor(Data("01/02/2025"))}, {"DATAPGTO", TnValor(Data("20/02/2025"))}});
    Semear("SINDDISSIDIOCALCULOPARC", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULODISSIDIO", TnValor(91)},
                                       {"CODIGOFUNCCONTR", TnValor(51)}, {"CODIGOSINDDISSIDIOEMP", TnValor(901)},
                                       {"NUMPARCELA", TnValor(1)}});
  }
  // "FIELD: text" of the last save given up after a "Não".
  static std::string UltimoAbandono() {
    const auto linhas = LinhasLogProcessosRescisao();
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
      if (it->titulo.rfind("AbortarRotina (", 0) == 0)
        return it->titulo.substr(15, it->titulo.size() - 16) + ": " + it->mensagem;
    return {};
  }
  // Each case on a module of its own (the causes are read once per module),
  // the contract's terminations gone afterwards.
  void Conferir(const std::vector<TnCaso>& casos, const std::function<void(TnRuvDMRescisao&)>& ajustar = {}) {
    for (const TnCaso& c : casos) {
      SCOPED_TRACE(c.nota);
      for (const auto& sql : c.preparar) Conexao().Executar(sql);
      if (c.normalGravada) GravarNormal();
      if (c.semear) c.semear();
      const std::string antes = Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51");
      auto& dm = AbrirRescisoes();
      if (ajustar) ajustar(dm);
      auto& roteiro = Responder(c.respostas);
      LimparLogProcessosRescisao();
      EXPECT_EQ(Erro(dm, [&] {
                  DigitarSemGravar(dm, c.campos);
                  if (c.antesDeGravar) c.antesDeGravar(dm);
                  dm.Gravar();
                }),
                c.erro);
      std::vector<std::string> perguntas;
      for (const auto& p : roteiro.Perguntas()) perguntas.push_back(p.texto);
      EXPECT_EQ(perguntas, c.perguntas);
      if (c.erro == kCancelado) {
        EXPECT_EQ(UltimoAbandono(), c.abandono);
      }
      // A refusal keeps nothing; a save adds its row.
      EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51"),
                c.erro.empty() ? std::to_string(std::stoi(antes) + 1) + ";" : antes);
      Fechar(dm);
      teste::ApagarRescisoesDaniel(Conexao());
      for (const auto& sql : c.desfazer) Conexao().Executar(sql);
    }
  }
};

std::string NoCampo(const char* campo, const char* texto) { return std::string(campo) + ": " + texto; }

const std::string kSugerida =
    TextoAlterarDataPagamentoSugerida(*TnData::LerBR("28/02/2025"), *TnData::LerBR("10/03/2025"));
const std::string kIncompativel = kMsgDataRescIncompativel;

// The refusals of a normal termination, each on its field, before the
// shared checks and after them.
TEST_P(RescisaoChecagensTeste, RecusasDaRescisaoNormal) {
  const std::string categoria = "UPDATE FUNCCONTRATO SET CATEGESOCIAL = ";
  const std::string deDaniel = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51";
  const std::string motivo = "UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIG = ";
  const std::string daCausa2 = " WHERE CODIGOCAUSA = 2";
  const std::vector<std::string> voltar = {categoria + "101" + deDaniel, motivo + "2" + daCausa2,
                                           "DELETE FROM ESOCIALMOTIVODESLIG WHERE CODIGOMOTIVODESLIG = 31"};
  const auto caso = [&](const char* nota, int cat, int mot, TnParesCampo mais, std::string erro,
                        std::vector<std::string> respostas = {}, std::vector<std::string> perguntas = {}) {
    return TnCaso{nota, {categoria + std::to_string(cat) + deDaniel, motivo + std::to_string(mot) + daCausa2},
                  voltar, false, Com(kNormal, mais), std::move(respostas), std::move(erro), std::move(perguntas)};
  };
  const std::vector<std::string> grava = {kNaoAlterarData};
  const std::vector<std::string> perguntaGrava = {kSugerida};
  std::vector<TnCaso> casos = {
      caso("quarantine ending the day before", 101, 2,
           {{"QUARENTENAREMUNERADA", "1"}, {"DATAQUARENTENA", "27/02/2025"}},
           NoCampo("DATAQUARENTENA", kMsgQuarentenaAntesRescisao)),
      caso("quarantine ending on the termination date", 101, 2,
           {{"QUARENTENAREMUNERADA", "1"}, {"DATAQUARENTENA", "28/02/2025"}}, "", grava, perguntaGrava),
      caso("quarantine without its end", 101, 2, {{"QUARENTENAREMUNERADA", "1"}}, "", grava, perguntaGrava),
      caso("reason missing on the cause", 101, 0, {}, kMsgMotivoDesligamentoSemInformacao),
      // the reasons by their eSocial codes against the categories
      caso("domestic-only reason 34, category 101", 101, 34, {}, kMsgCategoriaIncompativelMotivo),
      caso("reason 34, domestic worker", 104, 34, {}, "", grava, perguntaGrava),
      caso("reason 11, domestic worker", 104, 11, {}, kMsgCategoriaIncompativelMotivo),
      caso("reason 30 retired for domestic workers", 104, 30, {}, kMsgMotivoDesligamentoForaVigencia),
      caso("reason 47, category 101", 101, 47, {}, kMsgCategoriaIncompativelMotivo),
      caso("reason 47, domestic worker", 104, 47, {}, "", grava, perguntaGrava),
      caso("reason 38, category 102", 102, 38, {}, kMsgCategoriaIncompativelMotivo),
      caso("reason 38, category 101", 101, 38, {}, "", grava, perguntaGrava),
      caso("public servants' reason 19, category 101", 101, 19, {}, kMsgCategoriaIncompativelMotivoAvulso),
      caso("reason 31 without end of validity", 101, 31, {}, "", grava, perguntaGrava),
      caso("lawsuit number of 19 characters", 101, 2, {{"NUMPROCTRAB", "0001234-56.2024.5.0"}},
           NoCampo("NUMPROCTRAB", kMsgNumeroProcessoTrabalhista), grava, perguntaGrava),
      caso("lawsuit number of blanks", 101, 2, {{"NUMPROCTRAB", "   "}}, "", grava, perguntaGrava),
      caso("lawsuit number of 20 characters", 101, 2, {{"NUMPROCTRAB", "00012345620245020001"}}, "", grava,
           perguntaGrava),
      // a death (reason 10) takes the certificate's 32 characters
      caso("death certificate of 31 characters", 101, 10, {{"NUMCERTOBITO", std::string(31, '1')}},
           NoCampo("NUMCERTOBITO", kMsgNumeroCertidaoObito), grava, perguntaGrava),
      // longer than the column: refused as it is typed
      caso("death certificate of 33 characters", 101, 10, {{"NUMCERTOBITO", std::string(33, '1')}},
           "NUMCERTOBITO: Valor inválido para o campo Número da Certidão de Óbito: O texto '" + std::string(33, '1') +
               "' tem 33 caracteres e excede o tamanho 32 do campo"),
      caso("death certificate of 32 characters", 101, 10, {{"NUMCERTOBITO", std::string(32, '1')}}, "", grava,
           perguntaGrava),
      caso("death without certificate", 101, 10, {}, "", grava, perguntaGrava),
  };
  const auto remuneracao3 = [](TnDMClientDataSet& dm) {
    dm.nClientDataSet().FieldByName("REMUNAPOSDESLIG").DefinirValor(TnValor(3));
    dm.nClientDataSet().FieldByName("DTFIMREMUN").DefinirValor(TnValor(Data("31/03/2025")));
  };
  TnCaso vinculo = caso("remuneration after dismissal 3 of a worker with link", 101, 2, {}, "", grava, perguntaGrava);
  vinculo.antesDeGravar = remuneracao3;
  casos.push_back(vinculo);
  TnCaso r31 = caso("reason 31 ended on 17/09/2024", 101, 31, {}, NoCampo("CODIGOCAUSA", kMsgMotivoReversaoReintegracao));
  r31.preparar.push_back(
      "INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG, DATAINICIO, DATATERMINO) VALUES "
      "(31, 'Reversão de reintegração', '2014-01-01', '2024-09-17')");
  casos.push_back(r31);
  TnCaso tsve = caso("remuneration after dismissal 3 of a worker without link", 101, 2, {},
                     kMsgRemuneracaoAposDesligamentoTSVE, grava, perguntaGrava);
  tsve.antesDeGravar = remuneracao3;
  tsve.preparar.push_back("UPDATE TIPOCONTRATO SET VINCULO = 0 WHERE CODIGOTIPOCONTR = 1");
  tsve.desfazer.push_back("UPDATE TIPOCONTRATO SET VINCULO = 1 WHERE CODIGOTIPOCONTR = 1");
  casos.push_back(tsve);
  TnCaso fora = caso("branch with its payroll kept outside", 101, 2, {}, kMsgFolhaForaTavirel, grava, perguntaGrava);
  fora.preparar.push_back("UPDATE CFGESTABRUV SET FOLHAFORATAVIREL = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  fora.desfazer.push_back("UPDATE CFGESTABRUV SET FOLHAFORATAVIREL = '0' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
  casos.push_back(fora);
  Conferir(casos);
}

// The quarantine and the director's reason come before every other check,
// also for a reinstatement, which no other check of the termination's own
// stops. (The form's required-field rule asks the director's reason before
// a save reaches the checks; an import or a process meets this one.)
TEST_P(RescisaoChecagensTeste, QuarentenaEDiretorAntesDeTudoTambemNaReintegracao) {
  struct Caso {
    const char* nota;
    int categoria;
    bool reintegracao;
    TnParesCampo campos;
    std::string erro;
  } casos[] = {
      {"director without reason", 721, false, {{"NUMPROCTRAB", "123"}},
       NoCampo("MOTIVODESLIGAMENTODIRETOR", kMsgMotivoDesligamentoDiretor)},
      {"director without reason, reinstated", 721, true, {}, NoCampo("MOTIVODESLIGAMENTODIRETOR", kMsgMotivoDesligamentoDiretor)},
      {"quarantine before, reinstated", 101, true, {{"QUARENTENAREMUNERADA", "1"}, {"DATAQUARENTENA", "27/02/2025"}},
       NoCampo("DATAQUARENTENA", kMsgQuarentenaAntesRescisao)},
      {"reinstated: the other checks pass", 101, true, {{"NUMPROCTRAB", "123"}}, ""},
      {"not reinstated: the lawsuit number is checked", 101, false, {{"NUMPROCTRAB", "123"}},
       NoCampo("NUMPROCTRAB", kMsgNumeroProcessoTrabalhista)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    Conexao().Executar("UPDATE FUNCCONTRATO SET CATEGESOCIAL = " + std::to_string(c.categoria) +
                       " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
    auto& dm = AbrirRescisoes();
    dm.SetEhReintegracao(c.reintegracao);
    Responder({kNaoAlterarData});
    DigitarSemGravar(dm, Com(kNormal, c.campos));
    LimparLogProcessosRescisao();
    EXPECT_EQ(Erro(dm, [&] { dm.ValidarDado(); }), c.erro);
    // a refusal is in the step log, and reaches the caller unchanged
    std::string registrado;
    for (const auto& linha : LinhasLogProcessosRescisao())
      if (linha.titulo == "ValidarDado.Exception") registrado = linha.mensagem;
    EXPECT_EQ(registrado, c.erro.empty() ? "" : c.erro.substr(c.erro.find(": ") + 2));
    dm.Cancelar();
    Fechar(dm);
  }
  Conexao().Executar("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 101 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
}

// The simulation report asks only the two notice checks, at its first
// validation: later ones, and every other check, pass.
TEST_P(RescisaoChecagensTeste, RelatorioDeSimulacaoSoAsChecagensDoAvisoUmaVez) {
  Conexao().Executar("UPDATE CAUSADEMISSAO SET ESTABILRESC2 = '1' WHERE CODIGOCAUSA = 2");
  Semear("FUNCESTABIL", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                         {"DATAINICIAL", TnValor(Data("10/02/2025"))}, {"DATAFINAL", TnValor(Data("20/02/2025"))}});
  auto& dm = AbrirRescisoes();
  dm.FFormChamador = kFormSimulaRescisao;
  auto& roteiro = Responder({"Sim"});
  DigitarSemGravar(dm, Com(kTrabalhado, {{"NUMPROCTRAB", "123"}}));
  EXPECT_EQ(Erro(dm, [&] { dm.ValidarDado(); }), "");
  EXPECT_EQ(Erro(dm, [&] { dm.ValidarDado(); }), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaAvisoEmEstabilidade);
  dm.Cancelar();
}

// The reason and category rules are the eSocial codes of the framework's
// enumerations at the positions the rules were first written by.
TEST(RescisaoChecagensCodigos, MotivosECategoriasPelasPosicoesDasEnumeracoes) {
  for (int ordinal : {29, 33, 37, 46, 10, 11, 12, 14, 15, 17, 25, 26, 27, 30, 44, 45})
    EXPECT_EQ(TnMotivoDesligamentoeSocialEnum::EnumToValue(static_cast<TnMotivoDesligamentoeSocial>(ordinal)),
              ordinal + 1);
  const std::vector<int> esperadas = {101, 301, 302, 303, 306, 307, 309, 310, 312};
  std::vector<int> categorias;
  for (int ordinal : {1, 12, 13, 14, 17, 18, 20, 21, 23})
    categorias.push_back(TnCategoriaeSocialEnum::EnumToValue(static_cast<TnCategoriaeSocial>(ordinal)));
  EXPECT_EQ(categorias, esperadas);
}

// The complementary terminations: payment month by kind, sequences,
// observation and calculation periods.
TEST_P(RescisaoChecagensTeste, RecusasDaRescisaoComplementar) {
  const std::string periodo =
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET) VALUES (1, 90, ";
  const std::vector<std::string> semPeriodo = {"DELETE FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 90",
                                               "DELETE FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = 90"};
  // A commission paid on 10/04/2025 as sequence 2.
  const std::function<void()> segunda = [this] {
    Semear("RESCISAO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)}, {"COMPLEMENTAR", TnValor(2)},
                        {"TIPORESCISAO", TnValor(4)}, {"CODIGOCAUSA", TnValor(2)}, {"AVISOPREVIO", TnValor(2)},
                        {"DATARESC", TnValor(Data("28/02/2025"))}, {"DATAPGTORESC", TnValor(Data("10/04/2025"))},
                        {"OBSERVACAO", TnValor(std::string("Comissões"))}});
  };
  const TnParesCampo obs = {{"OBSERVACAO", "Comissões de 2024"}};
  const std::function<void(TnDMClientDataSet&)> periodo90 = [](TnDMClientDataSet& dm) {
    dm.nClientDataSet().FieldByName("CODIGOPERCALCULO").DefinirValor(TnValor(90));
  };
  const std::vector<TnCaso> casos = {
      {"kind 2 paid in the next month", {}, {}, true, Complementar("2", "2", "03/03/2025"), {}, kMsgPagamentoForaMesRescisao, {}},
      {"kind 4 paid in the termination's month", {}, {}, true, Complementar("4", "2", "28/02/2025", obs), {},
       kMsgPagamentoNoMesRescisao, {}},
      {"kind 4 with a blank observation", {}, {}, true, Complementar("4", "2", "10/04/2025", {{"OBSERVACAO", "   "}}), {},
       NoCampo("OBSERVACAO", kMsgObservacaoOutrasVerbas), {}},
      {"kind 4 paid later", {}, {}, true, Complementar("4", "2", "10/04/2025", obs), {}, "", {}},
      {"a second normal termination", {}, {}, true,
       {{"CODIGOFUNCCONTR", "51"}, {"TIPORESCISAO", "1"}, {"COMPLEMENTAR", "2"}}, {kNaoAlterarData},
       NoCampo("TIPORESCISAO", kMsgJaExisteRescisaoNormal), {kSugerida}},
      {"a normal termination as sequence 2", {}, {}, false,
       {{"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "2"}, {"CODIGOCAUSA", "2"}, {"AVISOPREVIO", "2"},
        {"DATAAVPREVIO", "28/02/2025"}, {"DATARESC", "28/02/2025"}},
       {kNaoAlterarData}, NoCampo("TIPORESCISAO", kMsgSequenciaNormal), {kSugerida}},
      {"a third one paid before the second", {}, {}, true, Complementar("4", "3", "07/04/2025", obs), {},
       NoCampo("TIPORESCISAO", kMsgComplementarPagaDepois), {}, {}, {}, segunda},
      {"a second commission payment in the month", {}, {}, true, Complementar("4", "3", "22/04/2025", obs), {},
       NoCampo("TIPORESCISAO", kMsgComplementarComissaoNoMes), {}, {}, {}, segunda},
      {"a commission of another month", {}, {}, true, Complementar("4", "3", "12/05/2025", obs), {}, "", {}, {}, {},
       segunda},
      {"differences paid outside the period's month",
       {periodo + "7, '2025-02-01', '2025-02-01', '2025-02-28', '2025-05-10', '2025-05-10')"}, semPeriodo, true,
       Complementar("3", "2", "10/04/2025", {{"CODIGOPERCALCULO", "90"}}), {},
       NoCampo("DATAPGTORESC", kMsgPagamentoForaCompetPeriodo), {}},
      {"differences in the termination's complementary period",
       {periodo + "7, '2025-02-01', '2025-02-01', '2025-02-28', '2025-04-10', '2025-04-10')"}, semPeriodo, true,
       Complementar("3", "2", "10/04/2025", {{"CODIGOPERCALCULO", "90"}}), {}, "", {}},
      // periods the lookup does not offer, as an import writes them
      {"differences in a monthly period", {periodo + "1, '2025-02-01', '2025-02-01', '2025-02-28', '2025-04-10', '2025-04-10')"},
       semPeriodo, true, Complementar("3", "2", "10/04/2025"), {}, NoCampo("CODIGOPERCALCULO", kMsgTipoPeriodoComplementar),
       {}, {}, periodo90},
      {"differences in a period of another competence",
       {periodo + "7, '2025-03-01', '2025-03-01', '2025-03-31', '2025-04-10', '2025-04-10')"}, semPeriodo, true,
       Complementar("3", "2", "10/04/2025"), {}, NoCampo("CODIGOPERCALCULO", kMsgCompetPeriodoComplementar), {}, {},
       periodo90},
      {"a complementary period paid after the termination", {}, semPeriodo, true,
       Complementar("4", "2", "10/04/2025", obs), {}, NoCampo("CODIGOPERCALCULO", kMsgPeriodoComplementarPosterior), {},
       {}, {}, [this, periodo] {
         Conexao().Executar(periodo + "5, '2025-02-01', '2025-02-01', '2025-02-28', '2025-04-20', '2025-04-20')");
         Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOPERCALCULO", TnValor(90)},
                                   {"CODIGOFUNCCONTR", TnValor(51)}, {"DATAPGTOFOLHA", TnValor(Data("20/04/2025"))}});
       }},
  };
  Conferir(casos);
}

// Editing the normal termination while a complementary one exists.
TEST_P(RescisaoChecagensTeste, NormalComComplementarPosteriorNaoMuda) {
  GravarNormal();
  Semear("RESCISAO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)}, {"COMPLEMENTAR", TnValor(2)},
                      {"TIPORESCISAO", TnValor(2)}, {"CODIGOCAUSA", TnValor(2)}, {"AVISOPREVIO", TnValor(2)},
                      {"DATARESC", TnValor(Data("28/02/2025"))}, {"DATAPGTORESC", TnValor(Data("28/02/2025"))}});
  auto& dm = AbrirRescisoes();
  Responder({});
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR",
                                         {TnValor(1), TnValor(51), TnValor(1)}));
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "NUMPROCTRAB", "00012345620245020001");
              dm.Gravar();
            }),
            kMsgComplementarPosterior);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 AND NUMPROCTRAB IS NOT NULL"), "0;");
}

// The questions: "Sim" goes on to the save, "Não" gives it up with the
// text on the field.
TEST_P(RescisaoChecagensTeste, PerguntasSimSegueNaoDesiste) {
  // Cause 2 gives stability past the first year; a stability period covers
  // the worked notice; union 3's base date is 1 March.
  const std::vector<std::string> estabilidade = {
      "UPDATE CAUSADEMISSAO SET ESTABILRESC2 = '1' WHERE CODIGOCAUSA = 2",
      "INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESTABIL, DATAFINAL, CODIGOMOTIVO, "
      "ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (1, 51, '2025-02-10', 1, '2025-02-20', 1, 2, 1, "
      "CURRENT_TIMESTAMP)"};
  const std::vector<std::string> semEstabilidade = {"UPDATE CAUSADEMISSAO SET ESTABILRESC2 = '0' WHERE CODIGOCAUSA = 2",
                                                    "DELETE FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 51"};
  const std::string dataBase =
      "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, DESCRICAO, CODIGOSINDICATO, TIPOINSTRUMENTO, DATAHOMOLOGACAO, "
      "DATAALTERACAO, DATABASECALC, OBSERVACAO, COMPETINI, COMPETFIM, PERCAJUSTESAL) VALUES (900, 'Convenção 2024', 3, "
      "1, '2024-03-01', '2024-03-01', '2024-03-01', 'Convenção', '2024-03-01', '2025-02-01', 5)";
  const std::string semDataBase = "DELETE FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = 900";
  const std::function<void()> dissidioNoMes = [this] { SemearDissidioDeFevereiro(); };
  const std::vector<std::string> semDissidio = {"DELETE FROM SINDDISSIDIOCALCULOPARC WHERE CODIGOFUNCCONTR = 51",
                                                "DELETE FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = 91",
                                                "DELETE FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO = 901"};
  const std::function<void()> reciboAntecipado = [this] {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                            {"DATAINICIAL", TnValor(Data("01/06/2025"))}, {"DATAINICIALFERIAS", TnValor(Data("06/01/2025"))},
                            {"DATAFINALFERIAS", TnValor(Data("04/02/2025"))}, {"DIASFERIAS", TnValor(30)},
                            {"DATAPGTO", TnValor(Data("03/01/2025"))}, {"TIPORECIBO", TnValor(1)}});
  };
  const std::function<void()> parcelaSemTerco = [this] {
    Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                            {"DATAINICIAL", TnValor(Data("01/06/2023"))}, {"DATAINICIALFERIAS", TnValor(Data("06/01/2025"))},
                            {"DATAFINALFERIAS", TnValor(Data("20/01/2025"))}, {"DIASFERIAS", TnValor(15)},
                            {"DATAPGTO", TnValor(Data("03/01/2025"))}, {"TIPORECIBO", TnValor(1)}});
    Semear("FERIASEVENTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                            {"DATAINICIAL", TnValor(Data("01/06/2023"))}, {"DATAINICIALFERIAS", TnValor(Data("06/01/2025"))},
                            {"SEQRECIBOFERIAS", TnValor(1)}, {"CODIGOEVENTO", TnValor(150)}});
  };
  std::vector<std::string> prepararAmbos = estabilidade;
  prepararAmbos.push_back(dataBase);
  std::vector<std::string> desfazerAmbos = semEstabilidade;
  desfazerAmbos.push_back(semDataBase);
  const std::vector<TnCaso> casos = {
      {"notice in a stability period: Não", estabilidade, semEstabilidade, false, kTrabalhado, {"Não"}, kCancelado,
       {kPerguntaAvisoEmEstabilidade}, NoCampo("DATAAVPREVIO", kPerguntaAvisoEmEstabilidade)},
      {"notice in a stability period: Sim", estabilidade, semEstabilidade, false, kTrabalhado,
       {"Sim", "Não", kNaoAlterarData}, "", {kPerguntaAvisoEmEstabilidade, kIncompativel, kSugerida}},
      {"30 days before the base date: Não", prepararAmbos, desfazerAmbos, false, kTrabalhado, {"Sim", "Não"}, kCancelado,
       {kPerguntaAvisoEmEstabilidade, kPerguntaTrintidioDataBase}, NoCampo("DATARESC", kPerguntaTrintidioDataBase)},
      {"30 days before the base date: Sim", prepararAmbos, desfazerAmbos, false, kTrabalhado,
       {"Sim", "Sim", "Não", kNaoAlterarData}, "",
       {kPerguntaAvisoEmEstabilidade, kPerguntaTrintidioDataBase, kIncompativel, kSugerida}},
      // without stability nor agreement the two notice checks stay silent
      {"base date, no stability", {dataBase}, {semDataBase}, false, kTrabalhado, {"Não", kNaoAlterarData}, "",
       {kIncompativel, kSugerida}},
      // a vacation granted in advance from a period that starts after the
      // notice ends (08/04/2025)
      {"receipt of a period not started: Não", {}, {"DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 51"}, false,
       kNormal, {kNaoAlterarData, "Não"}, kCancelado, {kSugerida, kPerguntaReciboFeriasSuperior},
       NoCampo("CODIGOFUNCCONTR", kPerguntaReciboFeriasSuperior), {}, reciboAntecipado},
      {"receipt of a period not started: Sim", {}, {"DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 51"}, false,
       kNormal, {kNaoAlterarData, "Sim"}, "", {kSugerida, kPerguntaReciboFeriasSuperior}, {}, {}, reciboAntecipado},
      // paid in instalments, the one-third not among its items: shown once
      // ("OK"), then the save is given up
      {"vacation instalments open", {}, {"DELETE FROM FERIASEVENTO WHERE CODIGOFUNCCONTR = 51",
                                         "DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 51"},
       false, kNormal, {kNaoAlterarData}, kCancelado, {kSugerida}, NoCampo("CODIGOFUNCCONTR", kMsgParcelamentoFeriasAberto),
       {}, parcelaSemTerco},
      // a collective agreement of union 3 homologated in February whose
      // instalment the contract was paid (period 91, type 7)
      {"agreement in the termination's month: Não", {}, semDissidio, false, kNormal, {"Não"}, kCancelado,
       {kPerguntaDissidioSemFGTS}, NoCampo("SALDOFGTS", kPerguntaDissidioSemFGTS), {}, dissidioNoMes},
      {"agreement in the termination's month: Sim", {}, semDissidio, false, kNormal, {"Sim", kNaoAlterarData}, "",
       {kPerguntaDissidioSemFGTS, kSugerida}, {}, {}, dissidioNoMes},
      {"worked days other than the union's: Não", {}, {}, false,
       Com(kTrabalhado, {{"AVISOPREVIO", "4"}, {"DIASAVISOTRAB", "10"}}), {"Não"}, kCancelado,
       {kPerguntaDiasAvisoTrabSindicato}, NoCampo("DIASAVISOTRAB", kPerguntaDiasAvisoTrabSindicato)},
  };
  Conferir(casos);
}

// The services the checks and the save's effects ask about the row at the
// cursor.
TEST_P(RescisaoChecagensTeste, ServicosDaLinha) {
  SemearDissidioDeFevereiro();
  Semear("RECIBOFERIAS", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(51)},
                          {"DATAINICIAL", TnValor(Data("01/06/2023"))}, {"DATAINICIALFERIAS", TnValor(Data("01/06/2024"))},
                          {"DATAFINALFERIAS", TnValor(Data("01/06/2024"))}, {"DATAPGTO", TnValor(Data("01/06/2024"))},
                          {"TIPORECIBO", TnValor(4)}});
  auto& dm = AbrirRescisoes();
  Responder({});
  DigitarSemGravar(dm, kNormal);
  EXPECT_TRUE(dm.Servicos().ExisteReciboFaltas(1, 51, Data("01/06/2023")));
  EXPECT_FALSE(dm.Servicos().ExisteReciboFaltas(1, 51, Data("01/06/2024")));
  EXPECT_FALSE(dm.Servicos().ExisteReciboAposAviso());
  EXPECT_TRUE(dm.Servicos().TemDissidioNoMesDaRescisao());
  EXPECT_FALSE(dm.Servicos().EhComplementarOutrasVerbas());
  EXPECT_FALSE(dm.Servicos().EhComplementarDissidio());
  EXPECT_FALSE(dm.Servicos().PagamentoNoMesDaRescisao());  // paid on 10/03/2025
  EXPECT_EQ(dm.Servicos().PegarDataPgtoDissidio(), TnData());  // no agreement on the row
  dm.nClientDataSet().FieldByName("CODIGOSINDDISSIDIOEMP").DefinirValor(TnValor(901));
  EXPECT_EQ(dm.Servicos().PegarDataPgtoDissidio(), Data("20/02/2025"));
  dm.nClientDataSet().FieldByName("DATAPGTORESC").DefinirValor(TnValor(Data("28/02/2025")));
  EXPECT_TRUE(dm.Servicos().PagamentoNoMesDaRescisao());
  dm.nClientDataSet().FieldByName("DATARESC").DefinirValor(TnValor(Data("03/03/2025")));
  EXPECT_FALSE(dm.Servicos().TemDissidioNoMesDaRescisao());  // March: no agreement of the month
  EXPECT_FALSE(dm.Servicos().EhComplDissidioWizard());
  EXPECT_FALSE(dm.Servicos().EhInclusaoComplDissidio());
  EXPECT_TRUE(dm.Checagens().EhModuloRescisao());
  dm.Cancelar();
}

// The web build collects the termination's FGTS by the due dates of tax
// 115/71: a termination whose previous month has none is refused.
TEST_P(RescisaoChecagensTeste, WebExigeVencimentosDo11571) {
  ModosHost(Contexto()).cloud = true;
  Conferir({{"no due date after 02/2024", {}, {}, false, kNormal, {kNaoAlterarData}, kMsgVencimentosImposto11571,
             {kSugerida}},
            {"due date of 01/2025", {"INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, "
                                     "PERIODOAPURACAOFINAL, DIAVENCIMENTO) VALUES (115, 71, '2025-01-31', 20)"},
             {"DELETE FROM IMPOSTOVENCIMENTO WHERE CODIGOIMPOSTO = 115 AND PERIODOAPURACAOFINAL = '2025-01-31'"}, false,
             kNormal, {kNaoAlterarData}, "", {kSugerida}}});
  ModosHost(Contexto()).cloud = false;
}

// A calculation of the termination's month held by another run refuses
// the save with the engine's message once its bounded wait is over; free,
// the save goes on and leaves no lock behind.
TEST_P(RescisaoChecagensTeste, MotorOcupadoRecusaComAMensagemDoMotor) {
  auto outra = OutraConexao();
  const auto montar = [] {
    return std::shared_ptr<payroll::TCalculoFolha>(
        payroll::TCalculoFolha::MontarCalculoNormal(1, 51, payroll::TnTipoCalculoFolha::tcMensal, Data(kCompetDemoDe)));
  };
  auto calculo = montar();
  calculo->EsperaTrava = std::chrono::milliseconds(0);
  auto ocupanteDono = montar();
  payroll::TCalculoFolha& ocupante = *ocupanteDono;
  ASSERT_TRUE(ocupante.VerificarPodeCalcular(*outra, "1"));
  const std::function<void(TnRuvDMRescisao&)> comCalculo = [&](TnRuvDMRescisao& dm) {
    dm.FDadosRescisao.SetCalculoNormal(calculo);
  };
  std::string mensagem;
  try {
    calculo->AguardarPodeCalcular("1");
  } catch (const std::exception& e) {
    mensagem = e.what();
  }
  ASSERT_FALSE(mensagem.empty());
  Conferir({{"held by another run", {}, {}, false, kNormal, {kNaoAlterarData}, mensagem, {kSugerida}}}, comCalculo);
  ocupante.LiberarEmpresas();
  Conferir({{"free", {}, {}, false, kNormal, {kNaoAlterarData}, "", {kSugerida}}}, comCalculo);
  EXPECT_TRUE(ocupante.VerificarPodeCalcular(*outra, "1"));  // the save kept no lock
  ocupante.LiberarEmpresas();
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoChecagensTeste);

}  // namespace
}  // namespace nRuvDMRescisaoChecagens_U_test
}  // namespace corvane
