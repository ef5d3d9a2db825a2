/*
 * Runs the periodic-event process against a seeded database and compares its message tree, the
 * transactions it records and the state of its panel. Most cases go through Rodar, which creates
 * the process by class name, sets the parameters, executes it and returns the messages as text,
 * and then read the tables back with Transacoes or Linhas. The panel cases work on the process
 * object directly, without generating anything. The last cases also cover the menu entries and the
 * panel of a second class, the closing of the periodic events.
 */
#include "nRuvDPEFDReinfGerarEventosPeriodicos_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nRuvDPEFDReinfFechamentoPeriodicosPirl_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nTesteEventosPeriodicos_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/npqPowerParam_U.h"
#include "ostrel/transactions/nDemoDemonstrativoReinf_U.h"

namespace ostrel {
namespace nRuvDPEFDReinfGerarEventosPeriodicos_U_test {
namespace {

using fw::TnValor;
using Parametros = std::map<std::string, std::string>;

using teste_periodicos::Ocorrencias;

// Each case starts with one payment of company 1 in 05/2025 that R-2010 can pick up, and without
// the demo's statements; the cases add the other rows they need.
class GerarEventosPeriodicosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only leaves that method, so without this return the seeding
    // below would still run.
    if (IsSkipped()) return;
    // The demo's EFD-Reinf statements of 03/2025 are not these cases'.
    RemoverDemonstrativoReinfDemonstracao(Conexao());
    bookkeeping::eSocialRuv().Recarregar();
    // Services taken with INSS withheld, for R-2010.
    Semear("OUTRAEMPPGTO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(1)},
                            {"CODIGOOUTEMP", TnValor(5)}, {"COMPET", TnValor(fw::TnData::DeAnoMesDia(2025, 5, 1))},
                            {"SEQ", TnValor(1)}, {"GPSORIGEM", TnValor(3)}});
  }
  // The message tree of one run with the parameters.
  std::string Rodar(const Parametros& parametros, const char* classe = "TnRuvDPEFDReinfGerarEventosPeriodicos") {
    report::TnSubProcesso p(classe);
    // DataModuleCreate turns the display of the tree on; here it is turned off and the text is
    // read from Mensagens() instead.
    p->SetMsgTreeExibir(false);
    // The map yields the aliases in alphabetical order, not as written in the case. A filter such
    // as pCodigoPessoa would therefore be set before pEventos, while its enabling rule is still
    // false.
    for (const auto& [alias, valor] : parametros) p->DefinirParametro(alias, valor);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(p->ExecutarProcesso());
    return p->Mensagens().EmTexto();
  }
  // Gives one "company,event,status;" per transaction, in the order recorded. In these cases
  // status 1 comes from recording on demand and 0 from scheduling, so "1,R-2010,0;" is a scheduled
  // R-2010 of company 1.
  std::string Transacoes() {
    return Linhas("SELECT CODIGOEMPRESA, EVENTO, STATUS FROM ESOCIALTRANSACAO WHERE ESCRITURACAO = 2 ORDER BY "
                  "CODIGOESOCIALTRANSACAO");
  }
};

// Without company nor group, or without competence, nothing runs.
TEST_P(GerarEventosPeriodicosTeste, PainelRecusaEmpresaECompetencia) {
  struct Caso {
    Parametros parametros;
    const char* erro;
  };
  // The second case reads "x" as company 0 and so gets the same message as the first, which gives
  // no company. The third passes the company check and stops at the competence.
  const Caso casos[] = {
      {{{"pCompetencia", "05/2025"}, {"pEventos", "1"}}, kMsgEmpresaInvalidaPeriodicos},
      {{{"pCodigoEmpresa", "x"}, {"pCompetencia", "05/2025"}, {"pEventos", "1"}}, kMsgEmpresaInvalidaPeriodicos},
      {{{"pCodigoEmpresa", "1"}, {"pEventos", "1"}}, kMsgCompetenciaInvalidaPeriodicos},
  };
  for (const Caso& c : casos) {
    report::TnSubProcesso p("TnRuvDPEFDReinfGerarEventosPeriodicos");
    p->SetMsgTreeExibir(false);
    for (const auto& [alias, valor] : c.parametros) {
      // Setting a value such as "x" may itself throw; that is ignored, so that what is compared is
      // the message of the run.
      try {
        p->DefinirParametro(alias, valor);
      } catch (const std::exception&) {
      }
    }
    EXPECT_EQ(Erro([&] { p->ExecutarProcesso(); }), c.erro);
  }
  // All the cases stop in ValidarDado, before the generation, so no transaction may exist.
  EXPECT_EQ(Transacoes(), "");
}

// The panel: the company while no group is given, the other-company list
// for R-2010 to R-2040, the persons for R-2055 and the series 4000 but
// R-4040, the third parties for R-4010 only; the recording on demand by default.
TEST_P(GerarEventosPeriodicosTeste, PainelHabilitaOsFiltrosPelosEventos) {
  report::TnSubProcesso p("TnRuvDPEFDReinfGerarEventosPeriodicos");
  EXPECT_EQ(p->GetControlValues("pGerarTransacoes"), "2");
  EXPECT_TRUE(p->Param("pCodigoEmpresa").Enabled());
  EXPECT_EQ(p->Param("pOutraEmpresa").Grupo(), "Filtros Adicionais");
  struct Caso {
    const char* eventos;
    bool outra, pessoa, exterior, socio, terceiro;
  };
  // "4;6" shows two rules at work together: 4 opens the other companies and 6 the persons. "10"
  // and "11" also guard the comparison by whole codes, since matching by text would find the 1 of
  // R-2010 in them.
  const Caso casos[] = {{"1", true, false, false, false, false},   {"5;7", false, false, false, false, false},
                        {"4;6", true, true, false, false, false},   {"8", false, true, true, true, true},
                        {"9", false, true, true, true, false},      {"10", false, false, false, false, false},
                        {"11", false, true, false, false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.eventos);
    // The same panel takes all the lists one after the other, so the filters are seen closing
    // again as well as opening.
    p->DefinirParametro("pEventos", c.eventos);
    EXPECT_EQ(p->Param("pOutraEmpresa").Enabled(), c.outra);
    EXPECT_EQ(p->Param("pCodigoPessoa").Enabled(), c.pessoa);
    EXPECT_EQ(p->Param("pBeneficiarioExterior").Enabled(), c.exterior);
    EXPECT_EQ(p->Param("pSocioBeneficiario").Enabled(), c.socio);
    EXPECT_EQ(p->Param("pBeneficiarioTerceiro").Enabled(), c.terceiro);
  }
  // The company is set first so that there is something to clear: choosing group 7 must both
  // disable the field and empty it.
  p->DefinirParametro("pCodigoEmpresa", "1");
  p->DefinirParametro("pCodigoGrupoProcFisCtb", "7");
  EXPECT_FALSE(p->Param("pCodigoEmpresa").Enabled());
  EXPECT_EQ(p->GetControlValues("pCodigoEmpresa"), "");
  EXPECT_TRUE(HabilitarOutraEmpresaEventosPeriodicos("9;3"));
  EXPECT_FALSE(HabilitarOutraEmpresaEventosPeriodicos("11;10"));
}

// The events run in the text's order under the company's node; an empty
// way of recording records on demand; R-2010 alone looks no withheld-tax
// computation up, R-4010 or R-4020 the three once, after the events.
TEST_P(GerarEventosPeriodicosTeste, EventosNaOrdemDoTextoEAvisosDosRetidos) {
  // The blank way of recording overrides the panel's default "2", so this passes only if
  // ValidarDado puts the default back.
  const std::string so2010 = Rodar({{"pCodigoEmpresa", "1"}, {"pCompetencia", "05/2025"}, {"pEventos", "1"},
                                    {"pGerarTransacoes", ""}});
  // The whole text is compared, which also proves that no withheld-tax warning follows when R-2010
  // is the only event.
  EXPECT_EQ(so2010, "[info] Geração Eventos Periódicos - Empresa 1\n  [ok] Agendando R-2010\n");
  EXPECT_EQ(Transacoes(), "1,R-2010,1;");
  // The row must match the lookup in full: establishment 1, the first day of the month and type
  // 27. It silences only the PIS/COFINS/CSLL warning, hence the counts 1, 0 and 1 below.
  Semear("PERIODOAPURADOFISRETIDO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(1)},
                                     {"DATAINICIAL", TnValor(fw::TnData::DeAnoMesDia(2025, 5, 1))},
                                     {"TIPOIMPOSTO", TnValor(27)}});
  const std::string texto = Rodar({{"pCodigoEmpresa", "1"}, {"pCompetencia", "05/2025"}, {"pEventos", "9;1;8"},
                                   {"pGerarTransacoes", "1"}});
  // A missing message makes find return npos, the largest value, which would pass on the
  // right-hand side. Each event is therefore also on the left of one comparison, and the warning
  // that closes the chain is counted.
  EXPECT_LT(texto.find("Agendando R-4020"), texto.find("Agendando R-2010")) << texto;
  EXPECT_LT(texto.find("Agendando R-2010"), texto.find("Agendando R-4010")) << texto;
  EXPECT_EQ(Ocorrencias(texto, kMsgSemApuracaoIRRFRetido), 1) << texto;
  EXPECT_EQ(Ocorrencias(texto, kMsgSemApuracaoPISCOFINSCSLLRetido), 0) << texto;
  EXPECT_EQ(Ocorrencias(texto, kMsgSemApuracaoCOSIRFRetido), 1) << texto;
  EXPECT_LT(texto.find("Agendando R-4010"), texto.find(kMsgSemApuracaoIRRFRetido)) << texto;
  // The first row is left from the on-demand run and the second comes from the scheduled one.
  // R-4020 and R-4010 are told in the tree but record nothing, as this company has no data for
  // them in 05/2025.
  EXPECT_EQ(Transacoes(), "1,R-2010,1;1,R-2010,0;");
}

// The demo company's 03/2025: R-4010 for the consultant and the partner,
// R-4020 for the legal entity; only the COSIRF computation is missing.
TEST_P(GerarEventosPeriodicosTeste, DemoGeraR4010ER4020) {
  // No way of recording is given, so the panel's default applies and the transactions below have
  // status 1.
  const std::string texto =
      Rodar({{"pCodigoEmpresa", "1"}, {"pCompetencia", "03/2025"}, {"pEventos", "8;9"}});
  EXPECT_EQ(texto, std::string("[info] Geração Eventos Periódicos - Empresa 1\n  [ok] Agendando R-4010\n"
                               "  [ok] Agendando R-4020\n  [aviso] ") +
                       kMsgSemApuracaoCOSIRFRetido + "\n");
  // There is one transaction per beneficiary and not per event: two for R-4010, matching the two
  // registrations read below, and one for R-4020.
  EXPECT_EQ(Transacoes(), "1,R-4010,1;1,R-4010,1;1,R-4020,1;");
  EXPECT_EQ(Linhas("SELECT INSCRFEDERAL FROM ESOCIALDADOSR4010 ORDER BY INSCRFEDERAL"),
            "123.456.789-09;987.654.321-00;");
  // The "03/2025" typed in the panel is stored as the first day of the month.
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, COMPETENCIA, INSCRFEDERAL FROM ESOCIALDADOSR4020"),
            "1,01/03/2025,11.444.777/0001-61;");
}

// In group mode each company of the group runs with all its establishments.
TEST_P(GerarEventosPeriodicosTeste, GrupoGeraCadaEmpresa) {
  // Company 2 gets establishment 3 and not 1, so that the result tells apart the establishments of
  // each company; a list carried over from company 1 would show up in the last check.
  Semear("EMPRESA", {{"CODIGOEMPRESA", TnValor(2)}, {"NOMEEMPRESA", TnValor("Outra")}});
  Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(2)}, {"CODIGOESTAB", TnValor(3)}, {"NOMEESTAB", TnValor("Outra")}});
  Semear("ESOCIALCFG", {{"CODIGOEMPRESA", TnValor(2)}, {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2024"))}});
  Semear("OUTRAEMPPGTO", {{"CODIGOEMPRESA", TnValor(2)}, {"CODIGOESTAB", TnValor(3)},
                          {"CODIGOOUTEMP", TnValor(5)}, {"COMPET", TnValor(fw::TnData::DeAnoMesDia(2025, 5, 1))},
                          {"SEQ", TnValor(1)}, {"GPSORIGEM", TnValor(3)}});
  Conexao().Executar("INSERT INTO GRUPOPROCESSAM (CODIGOGRUPOPROC, DESCRGRUPOPROC) VALUES (7, 'Grupo')");
  // Company 2 is put into the group first, yet 1 is expected first in the messages and the
  // transactions, so the order of insertion is not what decides.
  Conexao().Executar("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (7, 2)");
  Conexao().Executar("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (7, 1)");
  // No company is given: the group alone has to satisfy ValidarDado.
  const std::string texto =
      Rodar({{"pCodigoGrupoProcFisCtb", "7"}, {"pCompetencia", "05/2025"}, {"pEventos", "1"}});
  // The line break is part of the searched text, so "Empresa 1" cannot match a longer number that
  // begins with 1.
  EXPECT_LT(texto.find("Empresa 1\n"), texto.find("Empresa 2\n")) << texto;
  EXPECT_EQ(Transacoes(), "1,R-2010,1;2,R-2010,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESTAB FROM ESOCIALDADOSR2010 ORDER BY CODIGOEMPRESA"), "1,1;2,3;");
}

// The entries: "Processos" with either module, both work-area branches
// with names of their own and the main process's right, and the automation
// product's closing without rights control.
TEST_P(GerarEventosPeriodicosTeste, AcoesDoMenu) {
  fw::TnActionList lista;
  const fw::TnModulos ambos{fw::kModuloFolha, fw::kModuloFiscal};
  TnRuvDPEFDReinfGerarEventosPeriodicos::GerarPrincAction(lista, {}, ambos);
  // This call adds two entries, the fiscal one and the payroll one, so the list holds the main
  // process at 0, these at 1 and 2, and the closing at 3.
  TnRuvDPEFDReinfGerarEventosPeriodicosAreaTrabalho::GerarPrincAction(lista, {}, ambos);
  TnRuvDPEFDReinfFechamentoPeriodicosPirl::GerarPrincAction(lista, {}, ambos);
  std::string s;
  for (const fw::TnAction& a : lista) {
    // The fields are name, category, caption, order, work-area widget class and rights control. An
    // entry without a widget shows as "||", and the last field is 1 or 0.
    s += a.Nome() + "|" + a.Categoria() + "|" + a.Caption() + "|" + std::to_string(a.Ordem()) + "|" +
         a.ClassAreaTrabalho() + "|" + std::to_string(a.ControlaDireito()) + "\n";
  }
  EXPECT_EQ(s,
            "actTnRuvDPEFDReinfGerarEventosPeriodicos|120 Processos|Gerar Eventos Periódicos|1||1\n"
            "actTnRuvDPEFDReinfGerarEventosPeriodicosAreaTrabalho|00 Áreas de Trabalho\\5 EFD-Reinf\\30 Gerar "
            "Eventos|Gerar Eventos Periódicos|20|TnRuvDPAreaTrabalhoEFDReinfWidget|1\n"
            "actTnRuvDPEFDReinfGerarEventosPeriodicosAreaTrabalhoFolha|00 Áreas de Trabalho\\30 EFD-Reinf\\30 Gerar "
            "Eventos|Gerar Eventos Periódicos|20||1\n"
            "actTnRuvDPEFDReinfFechamentoPeriodicosPirl|120 Processos|EFD-Reinf Fechamento Eventos Periódicos|0||0\n");
  // Both entries have names of their own, but their right must be the hash of the main process's
  // action name; otherwise a user allowed to run the process would not be recognised by these
  // entries.
  EXPECT_EQ(lista[1].HashDireito(), fw::GetHashComp("actTnRuvDPEFDReinfGerarEventosPeriodicos"));
  EXPECT_EQ(lista[2].HashDireito(), fw::GetHashComp("actTnRuvDPEFDReinfGerarEventosPeriodicos"));
}

// The automation product's closing: the company hidden and cleared, the
// group, recording and series required, pDataInicial not copied into the competence.
TEST_P(GerarEventosPeriodicosTeste, FechamentoPirlPainel) {
  report::TnSubProcesso p("TnRuvDPEFDReinfFechamentoPeriodicosPirl");
  EXPECT_FALSE(p->Param("pCodigoEmpresa").Visible());
  EXPECT_FALSE(p->Param("pCodigoEmpresa").Required());
  EXPECT_TRUE(p->Param("pCodigoGrupoProcFisCtb").Required());
  EXPECT_TRUE(p->Param("pSerieEventos").Required());
  // The competence is set first and the date second, in different months, so a copy from
  // pDataInicial would turn "04/2025" into "05/2025". Only the first seven characters, month and
  // year, are compared.
  p->DefinirParametro("pCompet", "04/2025");
  p->DefinirParametro("pDataInicial", "15/05/2025");
  EXPECT_EQ(p->GetControlValues("pCompet").substr(0, 7), "04/2025");
}

// TEST_P only defines the cases; they run once the suite is instantiated with its parameters,
// which is done here for the fixture.
TAVIREL_NOS_DOIS_MOTORES(GerarEventosPeriodicosTeste);

}  // namespace
}  // namespace nRuvDPEFDReinfGerarEventosPeriodicos_U_test
}  // namespace ostrel
