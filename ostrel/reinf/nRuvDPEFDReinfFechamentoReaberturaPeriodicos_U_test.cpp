/*
 * Runs the EFD-Reinf closing and reopening classes as whole processes against a seeded database
 * and checks both their message text and the rows they leave. The fixture marks company 1 as
 * started, and each case seeds further companies as it needs them. Most cases go through Rodar,
 * which sets the parameters, executes and returns the messages; cases that inspect the panel build
 * the process themselves, because they look at parameters between one setting and the next.
 * Transacoes then shows which events were recorded, in which order and with which status.
 */
#include "nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "nRuvEFDReinfGerarFechamentoReabertura_U.h"
#include "nRuvEFDReinfGerarFechamentoReaberturaFabrica_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "ostrel/transactions/nDemoDemonstrativoReinf_U.h"

namespace ostrel {
namespace nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U_test {
namespace {

using fw::TnValor;
using Parametros = std::map<std::string, std::string>;

// Only the fixed start of the error line; the original message that follows it varies, so the
// cases count this prefix.
constexpr const char* kErroApuracao =
    "Não foi possível efetuar a Apuração de Impostos e Contribuições do Módulo Folha de Pagamento.\r\nMensagem "
    "Original: ";

class ReinfFechamentoTeste : public fw::teste::TnTesteModulo {
 protected:
  // The base prepares the connection used below, so it goes first. Without the started flag on
  // company 1, a run would give it error lines instead of transactions, as company 2 shows in the
  // first case.
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Conexao().Executar("UPDATE ESOCIALCFG SET GEROUINICIAISREINF = '1' WHERE CODIGOEMPRESA = 1");
    // The demo's EFD-Reinf statements of 03/2025 are not these cases'.
    RemoverDemonstrativoReinfDemonstracao(Conexao());
  }
  // The messages of one run of the class with the parameters.
  std::string Rodar(const char* classe, const Parametros& parametros) {
    // The map hands over its entries in alias order, whatever order a case writes them in:
    // pEnviadosOutraAplicacao is set before pSerieEventos, for instance.
    report::TnSubProcesso p(classe);
    p->SetMsgTreeExibir(false);
    for (const auto& [alias, valor] : parametros) p->DefinirParametro(alias, valor);
    // The run counts as executed even when recording fails or the tax computation reports an
    // error; such failures are looked for in the returned text.
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
  // "event,status;" of the company's EFD-Reinf closing and reopening transactions.
  std::string Transacoes(int empresa) {
    // Ordering by the transaction code gives the order of recording, so "R-2099,0;R-4099,0;" also
    // proves that R-2099 was written first.
    return Linhas("SELECT EVENTO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = " + std::to_string(empresa) +
                  " AND EVENTO IN ('R-2098', 'R-2099', 'R-4099') ORDER BY CODIGOESOCIALTRANSACAO");
  }
  // A configured company gets an ESOCIALCFG row without the started flag, so it is configured but
  // not started. Without the row it does not take part at all.
  void OutraEmpresa(int codigo, bool configurada) {
    Semear("EMPRESA", {{"CODIGOEMPRESA", TnValor(codigo)}, {"NOMEEMPRESA", TnValor(std::string("Outra"))}});
    Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(codigo)},
                     {"CODIGOESTAB", TnValor(1)},
                     {"NOMEESTAB", TnValor(std::string("Outra"))}});
    if (configurada)
      Semear("ESOCIALCFG",
             {{"CODIGOEMPRESA", TnValor(codigo)}, {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2024"))}});
  }
  // A missing text fails the test here but does not stop it: npos is returned, and as the largest
  // value it could still satisfy a less-than comparison on its own.
  static std::size_t Posicao(const std::string& texto, const std::string& trecho) {
    const std::size_t pos = texto.find(trecho);
    EXPECT_NE(pos, std::string::npos) << trecho << "\n" << texto;
    return pos;
  }
  static int Ocorrencias(const std::string& texto, const std::string& trecho) {
    int n = 0;
    // The search resumes one character further on, so overlapping matches count too: "aa" occurs
    // twice in "aaa".
    for (auto pos = texto.find(trecho); pos != std::string::npos; pos = texto.find(trecho, pos + 1)) ++n;
    return n;
  }
};

// Operation 1 is the reopening and 2 the closing; the values on either side, 0 and 3, must yield
// no generator. The series 4000 generator takes no operation here.
TEST(ReinfFechamentoFabrica, GeradorDeCadaSerie) {
  const auto fabrica = FabricaFechamentoReaberturaReinf();
  EXPECT_NE(fabrica->GerarFechamentoReaberturaSerieR2000(1), nullptr);
  EXPECT_NE(fabrica->GerarFechamentoReaberturaSerieR2000(2), nullptr);
  EXPECT_EQ(fabrica->GerarFechamentoReaberturaSerieR2000(0), nullptr);
  EXPECT_EQ(fabrica->GerarFechamentoReaberturaSerieR2000(3), nullptr);
  EXPECT_NE(fabrica->GerarFechamentoReaberturaSerieR4000(), nullptr);
}

// A closing of both series: R-2099 for every started company, then R-4099
// with indicator 0, each confirmed in that order; a company not started gets
// its error line for each event, one without configuration no line; the
// other-application list reaches R-2099 only; the tax computation runs once
// (absent here: its error line).
TEST_P(ReinfFechamentoTeste, FechamentoAmbosGravaR2099DepoisR4099EApura) {
  OutraEmpresa(2, true);
  OutraEmpresa(3, false);
  const std::string texto = Rodar("TnRuvDPEFDReinfFechamentoPeriodicos", {{"pCodigoEmpresa", "1;2;3"},
                                                                         {"pCompet", "03/2025"},
                                                                         {"pSerieEventos", "3"},
                                                                         {"pGerarTransacoes", "1"},
                                                                         {"pEnviadosOutraAplicacao", "R-2010;R-2020"}});
  // Both messages have to exist, and the text of R-2099 has to come before that of R-4099.
  EXPECT_LT(Posicao(texto, "Evento R-2099 gerado para a empresa 1!"),
            Posicao(texto, "Evento R-4099 gerado para a empresa 1!"));
  for (const char* evento : {"R-2099", "R-4099"})
    EXPECT_EQ(Ocorrencias(texto, std::string("Não foi possível gerar o evento ") + evento +
                                     " para a empresa 2! Verifique as configurações: ."),
              1)
        << texto;
  EXPECT_EQ(Ocorrencias(texto, "empresa 3"), 0) << texto;
  EXPECT_EQ(Ocorrencias(texto, kErroApuracao), 1) << texto;
  // Status 0 goes with pGerarTransacoes 1, set above; the cases that leave the parameter at its
  // default expect status 1.
  EXPECT_EQ(Transacoes(1), "R-2099,0;R-4099,0;");
  EXPECT_EQ(Transacoes(2), "");
  // The month 03/2025 is stored as its first day. The semicolon inside "R-2010;R-2020" belongs to
  // the stored list, while the last one ends the row.
  EXPECT_EQ(Linhas("SELECT COMPETENCIA, ENVIADOSOUTRAAPLICACAO FROM ESOCIALDADOSR2099 WHERE CODIGOEMPRESA = 1"),
            "01/03/2025,R-2010;R-2020;");
  EXPECT_EQ(Linhas("SELECT COMPETENCIA, INDICATIVOEVENTO FROM ESOCIALDADOSR4099 WHERE CODIGOEMPRESA = 1"),
            "01/03/2025,0;");
}

// A reopening of the series 4000 records R-4099 with indicator 1, on demand
// by default, and no R-2098, and computes no taxes; of the series 2000 it
// records R-2098, which never carries the other-application list.
TEST_P(ReinfFechamentoTeste, ReaberturaSerie4000SemApuracaoESerie2000) {
  // pOperacao is not given: the reopening class brings its own, and that is what turns the
  // indicator to 1.
  const std::string texto = Rodar("TnRuvDPEFDReinfReaberturaPeriodicos",
                                  {{"pCodigoEmpresa", "1"}, {"pCompet", "03/2025"}, {"pSerieEventos", "2"}});
  EXPECT_NE(texto.find("Evento R-4099 gerado para a empresa 1!"), std::string::npos) << texto;
  EXPECT_EQ(Ocorrencias(texto, kErroApuracao), 0) << texto;
  EXPECT_EQ(Transacoes(1), "R-4099,1;");
  EXPECT_EQ(Linhas("SELECT INDICATIVOEVENTO FROM ESOCIALDADOSR4099 WHERE CODIGOEMPRESA = 1"), "1;");

  Rodar("TnRuvDPEFDReinfReaberturaPeriodicos", {{"pCodigoEmpresa", "1"},
                                                {"pCompet", "04/2025"},
                                                {"pSerieEventos", "1"},
                                                {"pEnviadosOutraAplicacao", "R-2010"}});
  // The R-4099 of the first run is still there, so the expected text holds both runs, and the
  // second adds only R-2098.
  EXPECT_EQ(Transacoes(1), "R-4099,1;R-2098,1;");
  EXPECT_EQ(Linhas("SELECT COMPETENCIA FROM ESOCIALDADOSR2098 WHERE CODIGOEMPRESA = 1"), "01/04/2025;");
}

// A processing group's companies replace those typed.
TEST_P(ReinfFechamentoTeste, GrupoSubstituiAsEmpresas) {
  OutraEmpresa(2, true);
  // OutraEmpresa leaves the company not started, so the flag is set here; otherwise the group's
  // company would have nothing recorded either.
  Conexao().Executar("UPDATE ESOCIALCFG SET GEROUINICIAISREINF = '1' WHERE CODIGOEMPRESA = 2");
  // The groups' tables are the payroll library's: written as its registry writes them.
  Conexao().Executar("INSERT INTO GRUPOPROCESSAM (CODIGOGRUPOPROC, DESCRGRUPOPROC) VALUES (7, 'Grupo')");
  Conexao().Executar("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (7, 2)");
  report::TnSubProcesso p("TnRuvDPEFDReinfReaberturaPeriodicos");
  p->SetMsgTreeExibir(false);
  // The company is typed before the group is chosen, so that there is a value to be replaced.
  // Choosing the group empties the company parameter and disables it.
  p->DefinirParametro("pCodigoEmpresa", "1");
  p->DefinirParametro("pCodigoGrupoProcFisCtb", "7");
  EXPECT_EQ(p->GetControlValues("pCodigoEmpresa"), "");
  EXPECT_FALSE(p->Param("pCodigoEmpresa").Enabled());
  p->DefinirParametro("pCompet", "03/2025");
  p->DefinirParametro("pSerieEventos", "2");
  EXPECT_TRUE(p->ExecutarProcesso());
  // Company 1 is started and would have been recorded, so its empty result shows that the group
  // took its place.
  EXPECT_EQ(Transacoes(1), "");
  EXPECT_EQ(Transacoes(2), "R-4099,1;");
}

// A failure while recording rolls both series back; the closing's tax
// computation still follows.
TEST_P(ReinfFechamentoTeste, FalhaDesfazAsDuasSeries) {
  // Without its data table R-4099 cannot be recorded, although the series 2000 comes earlier in
  // the same run. The empty result at the end therefore shows that R-2099 was undone as well.
  Conexao().Executar("DROP TABLE ESOCIALDADOSR4099");
  const std::string texto = Rodar("TnRuvDPEFDReinfFechamentoPeriodicos",
                                  {{"pCodigoEmpresa", "1"}, {"pCompet", "03/2025"}, {"pSerieEventos", "3"}});
  EXPECT_NE(texto.find(std::string(kMsgFalhaFechamentoReinf)), std::string::npos) << texto;
  EXPECT_EQ(Ocorrencias(texto, kErroApuracao), 1) << texto;
  EXPECT_EQ(Transacoes(1), "");
}

// The panel's refusals, before anything is read.
TEST_P(ReinfFechamentoTeste, PainelRecusaOperacaoCompetenciaEEmpresa) {
  {
    // The general class has no operation fixed, unlike its closing and reopening forms, and the
    // run is refused by an exception whose text Erro returns, not by a line in the messages.
    report::TnSubProcesso geral("TnRuvDPEFDReinfFechamentoReaberturaPeriodicos");
    geral->SetMsgTreeExibir(false);
    geral->DefinirParametro("pCodigoEmpresa", "1");
    geral->DefinirParametro("pSerieEventos", "3");
    EXPECT_EQ(Erro([&] { geral->ExecutarProcesso(); }), kMsgOperacaoInvalidaReinf);
  }
  {
    report::TnSubProcesso robo("TnRuvDPEFDReinfFechamentoPeriodicos");
    robo->SetMsgTreeExibir(false);
    // The cast to a reference throws std::bad_cast if the class does not offer the interface, so
    // the case cannot go on unnoticed without the robot's setup.
    dynamic_cast<IConfigPirlProcedimento&>(*robo).ConfigurarPirlProcedimento();
    robo->DefinirParametro("pCodigoEmpresa", "1");
    robo->DefinirParametro("pSerieEventos", "2");
    robo->DefinirParametro("pCompet", "");
    EXPECT_EQ(Erro([&] { robo->ExecutarProcesso(); }), kMsgCompetenciaInvalidaReinf);
    // After the robot's setup the initial date feeds the competence: 15/03/2025 gives 03/2025.
    // Only the first seven characters are compared, which leaves out whatever follows the month
    // and year.
    robo->DefinirParametro("pDataInicial", "15/03/2025");
    EXPECT_EQ(robo->GetControlValues("pCompet").substr(0, 7), "03/2025");
  }
  EXPECT_EQ(Transacoes(1), "");
}

// The forms fix the operation and show the other-application list only on
// a closing, enabled for the series 2000; the competence comes from the
// host's global.
TEST_P(ReinfFechamentoTeste, PainelPadroesEHabilitacao) {
  // The global has to be set before the process is created, since the competence is taken at that
  // point; clearing it right afterwards keeps it from reaching the reopening form created below.
  Contexto().SetarValorExternalVar("pCompet_MENORIGUAL", "30/04/2025");
  report::TnSubProcesso fechamento("TnRuvDPEFDReinfFechamentoPeriodicos");
  Contexto().SetarValorExternalVar("pCompet_MENORIGUAL", "");
  EXPECT_EQ(fechamento->GetControlValues("pCompet").substr(0, 7), "04/2025");
  EXPECT_EQ(fechamento->GetControlValues("pOperacao"), "2");
  EXPECT_EQ(fechamento->GetControlValues("pGerarTransacoes"), "2");
  EXPECT_FALSE(fechamento->Param("pOperacao").Visible());
  EXPECT_FALSE(fechamento->Param("pDataInicial").Visible());
  EXPECT_TRUE(fechamento->Param("pEnviadosOutraAplicacao").Visible());
  // Series 1 is the 2000, 2 the 4000 and 3 both, so the list is enabled for 1 and 3. Ending on 3
  // after 2 also shows that it is enabled again.
  for (const auto& [serie, habilitada] : {std::pair{"1", true}, std::pair{"2", false}, std::pair{"3", true}}) {
    fechamento->DefinirParametro("pSerieEventos", serie);
    EXPECT_EQ(fechamento->Param("pEnviadosOutraAplicacao").Enabled(), habilitada) << serie;
  }
  report::TnSubProcesso reabertura("TnRuvDPEFDReinfReaberturaPeriodicos");
  EXPECT_EQ(reabertura->GetControlValues("pOperacao"), "1");
  EXPECT_FALSE(reabertura->Param("pEnviadosOutraAplicacao").Visible());
}

// The robot's monitored folder is checked after a closing when it is in use.
TEST_P(ReinfFechamentoTeste, PastaDoRoboAvisada) {
  struct Caso {
    TnRoboConfPirl robo;
    const char* aviso;  // nullptr: none
  };
  const std::string pasta = std::filesystem::temp_directory_path().string();
  // Not in use gives no warning. With the second flag on, even an existing folder is reported as
  // invalid; with it off, a path that does not exist gives the no-write warning and the temporary
  // folder none.
  const Caso casos[] = {{{false, false, ""}, nullptr},
                        {{true, true, pasta}, kMsgPastaPirlInvalida},
                        {{true, false, "/caminho/que/nao/existe"}, kMsgPastaPirlSemEscrita},
                        {{true, false, pasta}, nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.robo.pastaMonitorada);
    // The reader captures the loop's case by reference, so the previous one is put back before the
    // case goes out of scope.
    const TnLeitorRoboConfPirl anterior = DefinirLeitorRoboConfPirl([&c] { return c.robo; });
    const std::string texto = Rodar("TnRuvDPEFDReinfFechamentoPeriodicos",
                                    {{"pCodigoEmpresa", "1"}, {"pCompet", "05/2025"}, {"pSerieEventos", "2"}});
    DefinirLeitorRoboConfPirl(anterior);
    // Both warnings are counted in every case, so an unexpected one fails too. The std::string
    // makes the comparison one of text, not of pointers.
    for (const char* aviso : {kMsgPastaPirlInvalida, kMsgPastaPirlSemEscrita})
      EXPECT_EQ(Ocorrencias(texto, aviso), c.aviso && std::string(c.aviso) == aviso ? 1 : 0) << texto;
  }
}

// The TEST_P cases run only through an instantiation of their suite, which the plain factory test
// does not need.
TAVIREL_NOS_DOIS_MOTORES(ReinfFechamentoTeste);

}  // namespace
}  // namespace nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U_test
}  // namespace ostrel
