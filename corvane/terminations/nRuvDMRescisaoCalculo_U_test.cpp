#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nRuvDMRescisao_U.h"
#include "nCalculoRescisao_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nControleMemCalc_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nFGTSRescisao_U.h"

namespace corvane {
namespace nRuvDMRescisaoCalculo_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping;
namespace {

const TnParesCampo kChaveDaniel = {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "1"}};
const std::string kOndeDaniel = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51";
const std::string kRescisaoDanielSQL = " FROM RESCISAO" + kOndeDaniel;

// Daniel Rocha (demo contract 51): the demo saved his termination of
// 28/02/2025 (dismissed without just cause, 39 days of notice indemnified,
// paid on 10/03/2025) through the screen.
class RescisaoCalculoTeste : public TnTesteModulo {
 public:
  using TnTesteModulo::Linhas;

 protected:
  TnRuvDMRescisao& AbrirDaniel(const char* de = "01/01/2025", const char* ate = "31/12/2025") {
    Selecionar(kEmpresaDemo, kPeriodoDemo, de, ate);
    auto& dm = dynamic_cast<TnRuvDMRescisao&>(Abrir("TnRuvDMRescisao"));
    EXPECT_TRUE(LocalizarPorChave(dm.nClientDataSet(), kChaveDaniel));
    return dm;
  }
  // The action as the web client and `tavirel action` run it.
  std::string Calcular(TnRuvDMRescisao& dm) {
    return Erro(dm, [&] { ExecutarAcaoModulo(dm, kActCalcularRescisao); });
  }
  // A monthly period 40 of the company from `inicio` to 28/02/2025.
  void PeriodoAte28DeFevereiro(const char* inicio) {
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", TnValor(1)},
                              {"CODIGOPERCALCULO", TnValor(40)},
                              {"CODIGOTIPOCALC", TnValor(1)},
                              {"COMPET", TnValor(Data("01/02/2025"))},
                              {"DATAINICIALFOLHA", TnValor(Data(inicio))},
                              {"DATAFINALFOLHA", TnValor(Data("28/02/2025"))},
                              {"DATAPGTO", TnValor(Data("05/03/2025"))},
                              {"DATAPGTODIRET", TnValor(Data("05/03/2025"))}});
  }
  // Daniel's complementary termination of type 2, sequence 2, paid on `pagamento`.
  void SemearComplementarDaniel(const char* pagamento) {
    Semear("RESCISAO", {{"CODIGOEMPRESA", TnValor(1)},
                        {"CODIGOFUNCCONTR", TnValor(51)},
                        {"COMPLEMENTAR", TnValor(2)},
                        {"TIPORESCISAO", TnValor(2)},
                        {"CODIGOCAUSA", TnValor(2)},
                        {"AVISOPREVIO", TnValor(2)},
                        {"DATAAVPREVIO", TnValor(Data("28/02/2025"))},
                        {"DATARESC", TnValor(Data("28/02/2025"))},
                        {"DATAPGTORESC", TnValor(Data(pagamento))},
                        {"SALFINAL", TnValor(Dec("4500.00"))}});
  }
  std::string Reprocessar(TnRuvDMRescisao& dm) {
    return Erro(dm, [&] { ExecutarAcaoModulo(dm, kActReprocessarDebitoFGTS); });
  }
};

// What the calculation wrote before the engine ran: the re-save's mark, the
// applied effects (the type-3 receipts) and the dismissal.
std::string Gravado(RescisaoCalculoTeste& t);

// The refusals, in the order the calculation checks them, each exact. Each
// comes after the row was saved again for its effects: a refusal undoes
// that save (DIASSALDOSALARIO stays 0), and the row stays as it was.
TEST_P(RescisaoCalculoTeste, RecusasDesfazemARegravacao) {
  struct Caso {
    const char* nota;
    std::function<void()> preparar;
    std::string mensagem;
  };
  const std::vector<Caso> casos = {
      {"lote coletivo",
       [&] {
         Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", TnValor(1)},
                                       {"LOTEAVPREVRESCCOLET", TnValor(7)},
                                       {"DATACADASTRO", TnValor(Data("20/02/2025"))},
                                       {"ORIGEM", TnValor(1)},
                                       {"ESTADO", TnValor(1)},
                                       {"DATARESC", TnValor(Data("28/02/2025"))},
                                       {"DATAPGTORESC", TnValor(Data("10/03/2025"))}});
         Semear("AVISOPREVRESCCOLETFUNC",
                {{"CODIGOEMPRESA", TnValor(1)}, {"LOTEAVPREVRESCCOLET", TnValor(7)}, {"CODIGOFUNCCONTR", TnValor(51)}});
       },
       "Funcionário está vinculado ao Lote 7"},
      {"causa 99", [&] { Conexao().Executar(std::string("UPDATE RESCISAO SET CODIGOCAUSA = 99") + kOndeDaniel); },
       TnRuvDMRescisao::kMsgCausa99NaoCalcula},
      // 27/01 to 28/02/2025: 33 days counting both ends.
      {"periodo de 33 dias", [&] { PeriodoAte28DeFevereiro("27/01/2025"); }, TnRuvDMRescisao::kMsgMais32Dias},
      // 28/01 to 28/02/2025: 32 days, accepted: the engine is reached.
      {"periodo de 32 dias", [&] { PeriodoAte28DeFevereiro("28/01/2025"); }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    Esvaziar({"AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
    Conexao().Executar("DELETE FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = 40");
    Conexao().Executar(std::string("UPDATE RESCISAO SET CODIGOCAUSA = 2, DIASSALDOSALARIO = 0") + kOndeDaniel);
    c.preparar();
    DestruirDMDefinitivo("TnRuvDMRescisao");
    auto& dm = AbrirDaniel();
    Responder({});
    const std::string antes = Gravado(*this);
    const std::string erro = Calcular(dm);
    if (c.mensagem.empty()) {
      // Calculated: the re-save before the run was committed.
      EXPECT_EQ(erro, "");
      EXPECT_EQ(Linhas(std::string("SELECT DIASSALDOSALARIO") + kRescisaoDanielSQL), "1;");
      continue;
    }
    EXPECT_EQ(erro, c.mensagem);
    EXPECT_EQ(Gravado(*this), antes);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("DIASSALDOSALARIO").ComoString(), "0");
  }
}

std::string Gravado(RescisaoCalculoTeste& t) {
  return t.Linhas(std::string("SELECT DIASSALDOSALARIO, CODIGOCAUSA") + kRescisaoDanielSQL) +
         t.Linhas(
             "SELECT DATAINICIAL, DIASFERIAS, TIPORECIBO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR "
             "= 51 ORDER BY DATAINICIAL") +
         t.Linhas("SELECT DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51");
}

// The button reaches the engine with Daniel's termination: the step log
// names the action, the engine's termination data hold his contract and
// date, and the re-save before the run was committed with its effects.
TEST_P(RescisaoCalculoTeste, AcaoChegaAoMotor) {
  auto& dm = AbrirDaniel();
  Responder({});
  LimparLogProcessosRescisao();
  EXPECT_EQ(Calcular(dm), "");
  EXPECT_NE(TextoLogProcessosRescisao().find(TnRuvDMRescisao::kPassoCalcular), std::string::npos);
  EXPECT_EQ(dm.FDadosRescisao.Empresa(), 1);
  EXPECT_EQ(dm.FDadosRescisao.Contrato(), 51);
  EXPECT_EQ(dm.FDadosRescisao.DataRescisao(), Data("28/02/2025"));
  EXPECT_EQ(Gravado(*this), "1,2;01/06/2023,30.00,3;01/06/2024,25.00,3;28/02/2025;");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DIASSALDOSALARIO").ComoString(), "1");
  EXPECT_FALSE(dm.FCalculando);
}

// Example 1 (Daniel, admitted 01/06/2021 at 4.500,00, dismissed without
// just cause on 28/02/2025, 39 days of notice indemnified, SALDOFGTS
// 14.000,00): FGTS of the month 4.500,00 + 13th 2/12 750,00 = 5.250,00 ×
// 8% = 420,00; notice 5.850,00 + its 13th 1/12 375,00 = 6.225,00 × 8% =
// 498,00; fine base 14.000,00 + 420,00 + 498,00 = 14.918,00 × 40% =
// 5.967,20. INSS on 4.500,00: 1.518,00 × 7,5% + 1.275,88 × 9% + 1.396,95 ×
// 12% + 309,17 × 14% = 439,597 → 439,60. The FGTS debt: 420,00 + 498,00 +
// 5.967,20 = 6.885,20.
TEST_P(RescisaoCalculoTeste, Exemplo1DoDaniel) {
  auto& dm = AbrirDaniel();
  Responder({});
  ASSERT_EQ(Calcular(dm), "");
  EXPECT_EQ(
      Linhas("SELECT REMMES, REMMES13, VALORMES, REMINDEN, REMINDEN13, VALORINDEN, REMMULTA, VALORMULTA, VALORINSS" +
             kRescisaoDanielSQL),
      "4500.00,750.00,420.00,5850.00,375.00,498.00,14918.00,5967.20,439.60;");
  Responder({});
  ASSERT_EQ(Reprocessar(dm), "");
  EXPECT_EQ(Linhas("SELECT TIPOFGTS, SEQ, VALORDEVIDO FROM DEBITOFGTSFUNC" + kOndeDaniel), "3,1,6885.20;");
}

// A termination of 01/2027, when the newest legal tables are of 2026,
// warns as the monthly payroll does: the INSS of the competence and the
// IRRF of the payment date, each naming its newest table.
TEST_P(RescisaoCalculoTeste, TabelasDeAnoAnteriorAvisam) {
  Conexao().Executar("UPDATE RESCISAO SET DATAAVPREVIO = :D, DATARESC = :D, DATAPGTORESC = :P" + kOndeDaniel,
                     {{"D", TnValor(Data("20/01/2027"))}, {"P", TnValor(Data("29/01/2027"))}});
  Conexao().Executar("UPDATE FUNCCONTRATO SET DATADEM = :D" + kOndeDaniel, {{"D", TnValor(Data("20/01/2027"))}});
  auto& dm = AbrirDaniel("01/01/2027", "31/01/2027");
  auto& roteiro = Responder({});
  ASSERT_EQ(Calcular(dm), "");
  std::string mostrado;
  for (const std::string& arvore : roteiro.ArvoresMostradas()) mostrado += arvore;
  EXPECT_NE(mostrado.find("Tabela de INSS mais recente de 01/01/2026 aplicada à competência 01/2027: verifique se já "
                          "há tabela de 2027."),
            std::string::npos)
      << mostrado;
  EXPECT_NE(mostrado.find("aplicada ao pagamento de 29/01/2027: verifique se já há tabela de 2027."), std::string::npos)
      << mostrado;
}

// A complementary termination (type 2) paid in the month after the
// termination needs the normal period's calculation of the termination
// month (a period starting on 01/02/2025, which the demo lacks); paid in
// the termination month it is not checked.
TEST_P(RescisaoCalculoTeste, ComplementarAntesDoCalculoDoPeriodoNormal) {
  struct Caso {
    const char* pagamento;
    std::string mensagem;
  };
  const Caso casos[] = {{"10/04/2025", TnRuvDMRescisao::kMsgComplementarAntesCalculoNormal}, {"28/02/2025", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pagamento);
    Conexao().Executar("DELETE FROM RESCISAO" + kOndeDaniel + " AND COMPLEMENTAR = 2");
    SemearComplementarDaniel(c.pagamento);
    DestruirDMDefinitivo("TnRuvDMRescisao");
    auto& dm = AbrirDaniel();
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(),
                                  {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "2"}}));
    Responder({});
    const std::string antes = Linhas("SELECT COMPLEMENTAR, DIASSALDOSALARIO" + kRescisaoDanielSQL);
    const std::string erro = Calcular(dm);
    EXPECT_EQ(erro, c.mensagem);
    if (c.mensagem == TnRuvDMRescisao::kMsgComplementarAntesCalculoNormal)
      EXPECT_EQ(Linhas("SELECT COMPLEMENTAR, DIASSALDOSALARIO" + kRescisaoDanielSQL), antes);
  }
}

// A simulation of the collective wizard is calculated whatever the length
// of the period (here 33 days, refused otherwise) and prepares no monthly
// calculation.
TEST_P(RescisaoCalculoTeste, SimulacaoSemOLimiteDe32Dias) {
  PeriodoAte28DeFevereiro("27/01/2025");
  auto& dm = AbrirDaniel();
  Responder({});
  dm.FSimulado = 1;
  const std::string erro = Calcular(dm);
  dm.FSimulado = 0;
  EXPECT_EQ(erro, "");
  EXPECT_EQ(dm.FDadosRescisao.Contrato(), 51);
  EXPECT_EQ(dm.FDadosRescisao.CalculoNormal(), nullptr);
}

// A termination whose date was changed and not yet saved is calculated with
// the stored dates and without the re-save.
TEST_P(RescisaoCalculoTeste, DataAlteradaSemGravarUsaAsDatasGravadas) {
  auto& dm = AbrirDaniel();
  Responder({});
  IniciarAlteracao(dm);
  dm.nClientDataSet().FieldByName("DATARESC").DefinirValor(TnValor(Data("27/02/2025")));
  ASSERT_TRUE(dm.Calculo().DataRescisaoFoiAlterada());
  EXPECT_EQ(Erro([&] { dm.Calculo().actMCalcularRescisao(nullptr, false); }), "");
  EXPECT_EQ(dm.FDadosRescisao.DataRescisao(), Data("28/02/2025"));
  EXPECT_EQ(dm.FDataPgtoResc, Data("10/03/2025"));
  EXPECT_EQ(Linhas("SELECT DIASSALDOSALARIO, DATARESC" + kRescisaoDanielSQL), "0,28/02/2025;");
  dm.Cancelar();
}

// The collective processes' instances calculate nothing here; the
// collective-agreement complementary one calculates, without the re-save
// an individual termination runs first.
TEST_P(RescisaoCalculoTeste, InstanciasColetivasNaoCalculam) {
  auto& dm = AbrirDaniel();
  Responder({});
  for (const TnTipoColetivo coletivo : {TnTipoColetivo::tnColetivo, TnTipoColetivo::tnColetivoIndividual}) {
    dm.SetColetivo(coletivo);
    EXPECT_EQ(Erro([&] { dm.Calculo().actMCalcularRescisao(nullptr, false); }), "");
  }
  dm.SetColetivo(TnTipoColetivo::tnIndividual);
  EXPECT_EQ(dm.FDadosRescisao.Empresa(), 0);
  dm.FEhComplDissidio = true;
  EXPECT_EQ(Erro([&] { dm.Calculo().actMCalcularRescisao(nullptr, false); }), "");
  dm.FEhComplDissidio = false;
  EXPECT_EQ(dm.FDadosRescisao.Empresa(), 1);
  EXPECT_EQ(Linhas("SELECT DIASSALDOSALARIO" + kRescisaoDanielSQL), "0;");
}

// A re-save that fails (here the mark past its column's range) stops the
// calculation with the reason and leaves the row as stored.
TEST_P(RescisaoCalculoTeste, RegravacaoRecusadaParaOCalculo) {
  Conexao().Executar("UPDATE RESCISAO SET DIASSALDOSALARIO = 32767" + kOndeDaniel);
  auto& dm = AbrirDaniel();
  Responder({});
  const std::string erro = Calcular(dm);
  EXPECT_EQ(erro.rfind(TnRuvDMRescisao::kMsgRegravacaoAntesCalculo, 0), 0u) << erro;
  EXPECT_GT(erro.size(), std::string(TnRuvDMRescisao::kMsgRegravacaoAntesCalculo).size());
  EXPECT_EQ(Linhas("SELECT DIASSALDOSALARIO, DATARESC" + kRescisaoDanielSQL), "32767,28/02/2025;");
  EXPECT_EQ(dm.FDadosRescisao.Empresa(), 0);  // the engine was not reached
}

// "Reprocessar Débito FGTS Rescisão": the termination's FGTS debt of type 3,
// sequence 1, from the row's FGTS (420,00 + 498,00 + 5.967,20), and the
// success message; run again it replaces its debt. A termination before
// FGTS Digital (01/03/2024) gets no debt here and no message.
TEST_P(RescisaoCalculoTeste, ReprocessarDebitoFGTS) {
  Conexao().Executar("UPDATE RESCISAO SET VALORMES = 420, VALORINDEN = 498, VALORMULTA = 5967.20" + kOndeDaniel);
  auto& dm = AbrirDaniel();
  for (int vez = 0; vez < 2; ++vez) {
    auto& roteiro = Responder({});
    ASSERT_EQ(Reprocessar(dm), "");
    EXPECT_TRUE(roteiro.Perguntas().empty());
    ASSERT_EQ(roteiro.Mensagens().size(), 1u);
    const std::string texto = roteiro.Mensagens()[0].texto;
    EXPECT_EQ(texto, TnRuvDMRescisao::kMsgDebitosFGTSRescisaoAtualizados);
    EXPECT_EQ(Linhas("SELECT F.TIPOFGTS, F.SEQ, F.DATALCTOCTR, F.VALORDEVIDO, D.VALORDEBITO, D.DATAVENCIMENTO FROM "
                     "DEBITOFGTSFUNC F JOIN DEBITOFGTS D ON D.CODIGOEMPRESA = F.CODIGOEMPRESA AND D.CHAVEDEBITOFGTS = "
                     "F.CHAVEDEBITOFGTS WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = 51"),
              "3,1,01/02/2025,6885.20,6885.20,10/03/2025;");
  }
  Conexao().Executar("DELETE FROM DEBITOFGTSFUNC" + kOndeDaniel);
  Conexao().Executar("UPDATE RESCISAO SET DATARESC = '2024-02-29', DATAPGTORESC = '2024-03-08'" + kOndeDaniel);
  DestruirDMDefinitivo("TnRuvDMRescisao");
  auto& antes = AbrirDaniel("01/01/2024", "31/12/2025");
  auto& roteiro = Responder({});
  EXPECT_EQ(Reprocessar(antes), "");
  EXPECT_TRUE(roteiro.Mensagens().empty());
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFGTSFUNC" + kOndeDaniel), "0;");
}

// The memory the web executable's row asks for: USAMEMCALC "0" none, empty
// or "1" the run's memory (here the first INSS bracket of Example 1,
// 1.518,00 x 7,5%). Elsewhere the calculation-memory control a process
// hands over decides, the row does not.
TEST_P(RescisaoCalculoTeste, MemoriaDeCalculoPedida) {
  struct Caso {
    const char* nota;
    bool executavelWeb;
    const char* usaMemCalc;
    std::optional<TnEstadoMemCalc> controle;
    bool memoria;
  };
  const Caso casos[] = {
      {"executável web, 0", true, "'0'", std::nullopt, false},
      {"executável web, vazio", true, "NULL", std::nullopt, true},
      {"executável web, 1", true, "'1'", std::nullopt, true},
      {"fora dele, controle desligado", false, "'1'", TnEstadoMemCalc::Desligado, false},
      {"fora dele, controle com memória", false, "'0'", TnEstadoMemCalc::Memoria, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    Conexao().Executar("DELETE FROM MEMORIACALCULO" + kOndeDaniel);
    Conexao().Executar(std::string("UPDATE RESCISAO SET USAMEMCALC = ") + c.usaMemCalc + kOndeDaniel);
    ModosHost(Contexto()).httpExe = c.executavelWeb;
    DestruirDMDefinitivo("TnRuvDMRescisao");
    auto& dm = AbrirDaniel();
    // A process's own control, handed over as the notice module hands it.
    std::optional<TnControleMemCalc> controle;
    if (c.controle) {
      controle.emplace(dm);
      controle->SetEstado(*c.controle);
      dm.Calculo().setFControleMemCalc(&*controle);
    }
    Responder({});
    const std::string erro = Calcular(dm);
    dm.Calculo().setFControleMemCalc(nullptr);
    ModosHost(Contexto()).httpExe = false;
    EXPECT_EQ(erro, "");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM MEMORIACALCULO" + kOndeDaniel +
                     " AND COMPLEMENTAR = 1 AND DESCFORMULA = 'INSS faixa 1: 1.518,00 x 7,5% = 113,8500'"),
              c.memoria ? "1;" : "0;");
  }
  // The control taken back, the same instance keeps no memory any more: the
  // run clears what the earlier one wrote.
  auto& dm = AbrirDaniel();
  TnControleMemCalc controle(dm);
  controle.SetEstado(TnEstadoMemCalc::Memoria);
  dm.Calculo().setFControleMemCalc(&controle);
  Responder({});
  ASSERT_EQ(Calcular(dm), "");
  const std::string memoria = "SELECT COUNT(*) FROM MEMORIACALCULO" + kOndeDaniel + " AND COMPLEMENTAR = 1";
  EXPECT_NE(Linhas(memoria), "0;");
  dm.Calculo().setFControleMemCalc(nullptr);
  Responder({});
  ASSERT_EQ(Calcular(dm), "");
  EXPECT_EQ(Linhas(memoria), "0;");
}

// "Calcular Rescisão" on Daniel's complementary termination of type 2
// (sequence 2, paid 28/02/2025 after the normal one, moved to 27/02/2025),
// as `tavirel action ... COMPLEMENTAR=2` runs it: only its movements are
// paid, as differences. Item 180 typed 4.500,00, what the normal paid: no
// item; overtime 1.000,00. INSS of the joined 5.500,00: 579,597 → 579,60,
// less the normal's 439,60 = 140,00; IRRF of 5.500,00 − 579,60 = 4.920,40 ×
// 27,5% − 896,00 = 457,11, less the normal's 222,65 = 234,46 (arithmetic in
// platform/payroll/engine/nComplementarRescisao_U_test.cpp). The normal stays.
TEST_P(RescisaoCalculoTeste, ComplementarCalculaSoAsDiferencas) {
  Conexao().Executar("UPDATE RESCISAO SET DATAPGTORESC = '2025-02-27'" + kOndeDaniel);
  SemearComplementarDaniel("28/02/2025");
  int seq = 0;
  for (const auto& [evento, valor] : {std::pair{180, "4500.00"}, std::pair{10, "1000.00"}})
    Semear("RESCISAOMOVIM", {{"CODIGOEMPRESA", TnValor(1)},
                             {"CODIGOFUNCCONTR", TnValor(51)},
                             {"COMPLEMENTAR", TnValor(2)},
                             {"CODIGOEVENTO", TnValor(evento)},
                             {"SEQ", TnValor(++seq)},
                             {"REFEREVENTO", TnValor(Dec("0"))},
                             {"VALOREVENTO", TnValor(Dec(valor))},
                             {"ORIGEMDADO", TnValor(2)},
                             {"BUSCARULTVALORCALC", TnValor("0")}});
  const std::string itens = " FROM RESCISAOEVENTO" + kOndeDaniel + " AND CODIGOEVENTO < 5000 AND COMPLEMENTAR = ";
  const std::string normal = Linhas("SELECT CODIGOEVENTO, VALOREVENTO" + itens + "1 ORDER BY CODIGOEVENTO");
  auto& dm = AbrirDaniel();
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(),
                                {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "51"}, {"COMPLEMENTAR", "2"}}));
  Responder({});
  ASSERT_EQ(Calcular(dm), "");
  EXPECT_EQ(dm.FDadosRescisao.TipoCalculo(), 61);
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO" + itens + "2 ORDER BY CODIGOEVENTO"),
            "10,1000.00;70,140.00;71,234.46;191,14.80;");
  EXPECT_EQ(Linhas("SELECT REMMES, VALORMES, BASEINSS, VALORINSS" + kRescisaoDanielSQL + " AND COMPLEMENTAR = 2"),
            "1000.00,80.00,1000.00,140.00;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO" + itens + "1 ORDER BY CODIGOEVENTO"), normal);
}

TAVIREL_NOS_DOIS_MOTORES(RescisaoCalculoTeste);

}  // namespace
}  // namespace nRuvDMRescisaoCalculo_U_test
}  // namespace corvane
