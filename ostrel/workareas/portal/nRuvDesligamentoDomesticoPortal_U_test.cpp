/*
 * Checks the termination step of the domestic portal in two layers. The first compares script
 * text: a plain data record goes into the script builder, and the JavaScript that comes out is
 * matched against strings assembled by small helpers here. The second seeds a company, a contract,
 * a transaction and its items, then sends the transaction through the portal controller to a fake
 * browser that answers scripts by changing pages. Those tests judge the run by the scripts the
 * browser received, the transaction's status, its return rows and the messages shown. The dates in
 * the record and in the seeded termination must stay equal, because the full walk looks for
 * scripts built from the record.
 */
#include "nRuvDesligamentoDomesticoPortal_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "nControlePortalDomesticoMei_U.h"
#include "nRuvDpNavegadorDomesticoMei_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace ostrel {
namespace nRuvDesligamentoDomesticoPortal_U_test {

using namespace fw;
using ::testing::HasSubstr;
using ::testing::Not;
namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

// The row script of an earnings, deduction or informative row, as the rule writes it.
std::string Linha(const std::string& lista, int k, const std::vector<std::string>& parametros, const std::string& total) {
  // The parameters are JavaScript expressions pasted in unquoted, so a text value has to bring its
  // own quotes, as "\"31\"" does. With row 1 of the earnings list, the first parameter goes to
  // ListaRubricasVencimentos_1__ParametrosTRCT_0_ and the total to
  // ListaRubricasVencimentos_1__ValorTotal.
  const std::string base = lista + std::to_string(k) + "__";
  std::string s;
  for (std::size_t j = 0; j < parametros.size(); ++j)
    s += "var parametro = document.getElementById('" + base + "ParametrosTRCT_" + std::to_string(j) +
         "_'); if (parametro) { parametro.value = " + parametros[j] + "; } ";
  // The total comes after the parameters, and the blur event closes the row after the user-changed
  // flag is set. Assigning a value from a script raises no event by itself, so the blur is sent
  // explicitly.
  return s + "var total = document.getElementById('" + base + "ValorTotal'); if (total) { total.value = " + total +
         "; var alterada = document.getElementById('" + base +
         "AlteradaPeloUsuario'); if (alterada) { alterada.value = true; } total.dispatchEvent(new Event('blur')); } ";
}
// The expected amount expression: "100,00" is turned to a decimal point for parseFloat, fixed at
// two places and turned back to a comma. The text passed in must already have the comma and two
// decimals, since the comparison is exact.
std::string V(const char* texto) {
  return "parseFloat(\"" + std::string(texto) + "\".replace(',', '.')).toFixed(2).replace('.', ',')";
}

// A termination with worked notice dates and a daily load of 480 minutes. Doubled vacation pay is
// on, which keeps the portal rows unshifted; a test of the shift has to switch it off.
TnDadosDesligamentoPortal DadosBase() {
  TnDadosDesligamentoPortal d;
  d.dataResc = "31/05/2024";
  d.dataAvPrevio = "01/05/2024";
  d.dataPgtoResc = "05/06/2024";
  d.avisoPrevio = 1;
  d.diasTrab = 31;
  d.codigoCausa = 2;
  d.cargaHorariaDiaria = 480;
  d.temFeriasDobro = true;
  return d;
}

// Runs one event through Verbas and cuts the wrapper away, so a test can compare the row script
// alone. The cut drops the opening text, the Continue script and ten more characters, the length
// of a closing such as "}, 1000); ". If the wrapper in Verbas changes length, this arithmetic must
// change with it. The notice flag that Verbas fills is ignored.
std::string ScriptDoEvento(const TnDadosDesligamentoPortal& d, const TnEventoDomesticoPortal& e) {
  bool aviso = false;
  const std::string s = TnScriptsDesligamentoPortal(d).Verbas({e}, aviso);
  const std::string inicio = "setTimeout(function() { ";
  return s.substr(inicio.size(), s.size() - inicio.size() - TnScriptsDesligamentoPortal::Continuar().size() - 10);
}

// No cause code: no reason is chosen, and the notice takes the branch of causes 0, 2 and 104.
TEST(DesligamentoDomesticoPortalScripts, SemCausaNenhumMotivoEAvisoDoRamoZero) {
  TnDadosDesligamentoPortal d = DadosBase();
  d.codigoCausa = 0;
  const TnScriptsDesligamentoPortal s(d);
  EXPECT_EQ(s.Motivo(), "");
  EXPECT_THAT(s.AvisoPrevio(), HasSubstr("input[name='AvisoPrevioIndenizadoPassoAPasso']\")[1].click(); "
                                        "var inicio = document.querySelector('#DataInicioAvisoPrevio'); "
                                        "inicio.value = \"01/05/2024\";"));
  struct Caso {
    int causa;
    const char* radio;
  };
  // Each cause is paired with the value of the radio button it must click: cause 12 expects
  // value='4', for example. Cause 7 has no button, and its null pointer makes the expected script
  // empty.
  const Caso casos[] = {{2, "1"}, {4, "2"}, {12, "4"}, {13, "5"}, {14, "6"}, {104, "3"}, {7, nullptr}};
  for (const Caso& c : casos) {
    d.codigoCausa = c.causa;
    const std::string motivo = TnScriptsDesligamentoPortal(d).Motivo();
    EXPECT_EQ(motivo, c.radio ? "document.querySelector(\"#MotivoDesligamentoPassoAPasso[value='" + std::string(c.radio) +
                                    "']\").click(); "
                              : std::string())
        << c.causa;
  }
  // Cause 1 sets the value of a field instead of clicking a radio button. The change event is part
  // of the expectation because a value set by script does not notify the page.
  d.codigoCausa = 1;
  EXPECT_THAT(TnScriptsDesligamentoPortal(d).Motivo(), HasSubstr("motivo.value = \"01\"; motivo.dispatchEvent(new Event('change'));"));
}

// Notice kind 3 dispenses the worker from the notice; a resignation (cause 4) discounts it.
TEST(DesligamentoDomesticoPortalScripts, AvisoPorTipoECausa) {
  TnDadosDesligamentoPortal d = DadosBase();
  d.avisoPrevio = 3;
  // The communication date here is the termination date, 31/05/2024. The next case, a worked
  // notice with cause 4, uses the notice date, 01/05/2024, in the same field.
  EXPECT_EQ(TnScriptsDesligamentoPortal(d).AvisoPrevio(),
            "setTimeout(function() { document.querySelector('#DataComunicacaoPedidoDemissao').value = \"31/05/2024\"; " +
                TnScriptsDesligamentoPortal::EscolherData(1) +
                "document.querySelector(\"#DescontarAvisoPrevioDoTrabalhador[value='N']\").click(); }, 1000); " +
                TnScriptsDesligamentoPortal::Continuar());
  d.avisoPrevio = 1;
  d.codigoCausa = 4;
  EXPECT_THAT(TnScriptsDesligamentoPortal(d).AvisoPrevio(),
              HasSubstr("#DataComunicacaoPedidoDemissao').value = \"01/05/2024\"; "));
  // Cause 12 has nothing to fill in on the notice page, but the empty timer and the Continue
  // script must still be there, or the wizard would stay on that page.
  d.codigoCausa = 12;
  EXPECT_EQ(TnScriptsDesligamentoPortal(d).AvisoPrevio(),
            "setTimeout(function() { }, 1000); " + TnScriptsDesligamentoPortal::Continuar());
}

// Two expired periods and no doubled pay shift the rows by one, and 3060
// becomes the balance over earnings row 4.
TEST(DesligamentoDomesticoPortalScripts, DuasFeriasVencidasSemDobroDeslocamAsLinhas) {
  TnDadosDesligamentoPortal d = DadosBase();
  d.temFeriasDobro = false;
  d.feriasVencidas = 2;
  EXPECT_EQ(TnScriptsDesligamentoPortal(d).Deslocamento(), 1);
  // Code 3010 normally fills row 7, so the shift of one puts it on row 8. Code 3000 sits on row 1
  // and does not move.
  EXPECT_EQ(ScriptDoEvento(d, {3010, D("100"), D("0"), 2, D("0")}), Linha("ListaRubricasVencimentos_", 8, {}, V("100,00")));
  // The "31" cannot come from the item, whose reference is 0; it comes from the termination data.
  EXPECT_EQ(ScriptDoEvento(d, {3000, D("100"), D("0"), 4, D("0")}),
            Linha("ListaRubricasVencimentos_", 1, {"\"31\""}, V("100,00")));
  // The subtraction is left to the page, since row 4 holds its amount only there. That amount is
  // in display form, so the thousands dots are removed before the comma becomes a point:
  // "1.234,56" turns into 1234.56.
  EXPECT_EQ(ScriptDoEvento(d, {3060, D("1500.5"), D("0"), 2, D("0")}),
            Linha("ListaRubricasVencimentos_", 3, {},
                  "(parseFloat(\"1500,50\".replace(',', '.')) - parseFloat(document.getElementById("
                  "'ListaRubricasVencimentos_4__ValorTotal').value.replace(/\\./g, '').replace(',', '.')))"
                  ".toFixed(2).replace('.', ',')"));
  EXPECT_THAT(TnScriptsDesligamentoPortal(d).FeriasVencidas(), HasSubstr("IgnorarValorDobrado"));
  // Both conditions are needed for the special treatment. With one expired period 3060 is a plain
  // amount again, and with doubled pay present 3010 returns to row 7 even though two periods have
  // expired.
  d.feriasVencidas = 1;
  EXPECT_EQ(ScriptDoEvento(d, {3060, D("10"), D("0"), 2, D("0")}), Linha("ListaRubricasVencimentos_", 3, {}, V("10,00")));
  d.temFeriasDobro = true;
  d.feriasVencidas = 2;
  EXPECT_EQ(ScriptDoEvento(d, {3010, D("100"), D("0"), 2, D("0")}), Linha("ListaRubricasVencimentos_", 7, {}, V("100,00")));
  EXPECT_THAT(TnScriptsDesligamentoPortal(d).FeriasVencidas(), Not(HasSubstr("IgnorarValorDobrado")));
}

// Overtime 1130: the minutes of the calculation value as hours and minutes, "000:01" for none.
TEST(DesligamentoDomesticoPortalScripts, HorasExtrasEmHorasEMinutos) {
  const TnDadosDesligamentoPortal d = DadosBase();
  // The first parameter comes from the calculation value and the second from the reference. Both
  // are 90 minutes here, yet the first is written 1:30 and the second 01:30 with a leading zero.
  // The second case sets the calculation value to 0, which affects the first parameter alone.
  EXPECT_EQ(ScriptDoEvento(d, {1130, D("45.5"), D("90"), 1, D("90")}),
            Linha("ListaRubricasVencimentos_", 19, {"\"1:30\"", "\"01:30\""}, V("45,50")));
  EXPECT_EQ(ScriptDoEvento(d, {1130, D("45.5"), D("90"), 1, D("0")}),
            Linha("ListaRubricasVencimentos_", 19, {"\"000:01\"", "\"01:30\""}, V("45,50")));
}

// References by unit: days over the daily load, hours as hh:mm, twelfths, or as stored.
TEST(DesligamentoDomesticoPortalScripts, ReferenciaPelaUnidade) {
  TnDadosDesligamentoPortal d = DadosBase();
  const TnScriptsDesligamentoPortal s(d);
  struct Caso {
    const char* referencia;
    int unidade;
    const char* esperado;
  };
  // With a load of 480 minutes, 960 gives 2,00 days and 720 gives 1,50; 125 minutes read as hours
  // give 02:05. Units 2 and 3 keep the stored number and change only the decimal sign, so 7.5
  // becomes 7,5.
  const Caso casos[] = {{"960", 4, "2,00"}, {"720", 4, "1,50"}, {"125", 1, "02:05"}, {"2400", 5, "2"}, {"7.5", 3, "7,5"},
                        {"30", 2, "30"}};
  for (const Caso& c : casos)
    EXPECT_EQ(s.Referencia({3020, D("1"), D(c.referencia), c.unidade, D("0")}), c.esperado) << c.referencia;
  // A contract without a daily load must yield 0,00 rather than divide by zero.
  d.cargaHorariaDiaria = 0;
  EXPECT_EQ(TnScriptsDesligamentoPortal(d).Referencia({3020, D("1"), D("960"), 4, D("0")}), "0,00");
}

// Absences of 1200 minutes with a daily load of 480: two whole days on
// deduction row 1 with 960/1200 of the value, 240/1200 on row 0.
TEST(DesligamentoDomesticoPortalScripts, FaltasSeparadasEmDiasEHoras) {
  const TnDadosDesligamentoPortal d = DadosBase();
  // 1200 / 480 gives two whole days, or 960 minutes, and leaves 240. The value splits as 300 * 240
  // / 1200 = 60 and 300 * 960 / 1200 = 240, so the two parts add up to the original 300. The
  // script for the hours row comes first.
  EXPECT_EQ(ScriptDoEvento(d, {5060, D("300"), D("1200"), 2, D("0")}),
            Linha("ListaRubricasDescontos_", 0, {}, V("60,00")) +
                Linha("ListaRubricasDescontos_", 1, {"\"2\""}, V("240,00")));
  // 960 minutes are exactly two days, so nothing is left over and row 0 gets no script at all.
  EXPECT_EQ(ScriptDoEvento(d, {5060, D("300"), D("960"), 2, D("0")}),
            Linha("ListaRubricasDescontos_", 1, {"\"2\""}, V("300,00")));
  // A reference of zero still writes the days row, with "0" days and the full value, so the
  // deduction is not lost.
  EXPECT_EQ(ScriptDoEvento(d, {5060, D("300"), D("0"), 2, D("0")}), Linha("ListaRubricasDescontos_", 1, {"\"0\""}, V("300,00")));
}

// Items grouped by code: summed values, the summed references of the listed
// codes, the reference of 3030's own structure, the largest calculation value.
TEST(DesligamentoDomesticoPortalScripts, ItensAgrupadosPorCodigo) {
  const std::vector<TnItemRescisaoPortal> itens = {
      {3030, D("10"), D("5"), 4, "05.08.01.01", D("1")}, {3030, D("20"), D("7"), 4, "05.01.01.01", D("3")},
      {1130, D("5"), D("60"), 1, "x", D("60")},           {1130, D("6"), D("30"), 1, "y", D("90")},
      {5010, D("1"), D("2"), 2, "z", D("0")},             {5010, D("1"), D("3"), 2, "z", D("0")}};
  const auto eventos = AgruparEventosDomesticoPortal(itens);
  // Six items become four events in order of code, whatever the order of the input. The two 5010
  // items have references 2 and 3 and therefore stay apart.
  ASSERT_EQ(eventos.size(), 4u);
  EXPECT_EQ(eventos[0].codigo, 1130);
  EXPECT_EQ(eventos[0].valor, D("11"));
  // For 1130 the references add up, 60 + 30 = 90, while the calculation value is the larger of 60
  // and 90, not their sum.
  EXPECT_EQ(eventos[0].referencia, D("90"));
  EXPECT_EQ(eventos[0].valorCalculo, D("90"));
  EXPECT_EQ(eventos[1].codigo, 3030);
  EXPECT_EQ(eventos[1].valor, D("30"));
  EXPECT_EQ(eventos[1].referencia, D("5"));
  EXPECT_EQ(eventos[2].codigo, 5010);
  EXPECT_EQ(eventos[2].referencia, D("2"));
  EXPECT_EQ(eventos[3].referencia, D("3"));
  // The value is the sum over the whole code, 1 + 1, even though this event carries just the
  // reference 3.
  EXPECT_EQ(eventos[3].valor, D("2"));
}

// ---------------------------------------------------------------- the walk on the portal

constexpr const char* kPortal = "https://portal.teste";
// The SQL texts below spell this number out as 5001, so a change here has to be made there too.
constexpr std::int64_t kTransacao = 5001;

// Seeds everything the step reads except the termination itself, which each test adds through
// Rescisao because cause and notice differ from case to case. A test that leaves it out exercises
// the missing-termination path.
class DesligamentoDomesticoPortalTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    // The portal's addresses, as an installation sets them.
    ::setenv("TAVIREL_PORTAL_DOMESTICO", kPortal, 1);
    ::setenv("TAVIREL_PORTAL_DOMESTICO_LOGIN", "https://login.teste/login.aspx", 1);
    teste::TnTesteModulo::SetUp();
    Semear("EMPRESA", {{"CODIGOEMPRESA", 2}, {"NOMEEMPRESA", "Empregador Doméstico"}});
    Semear("ESOCIALCFG", {{"CODIGOEMPRESA", 2},
                          {"DATAINICIAL", TnData::DeAnoMesDia(2020, 1, 1)},
                          {"TIPOAMBIENTE", 1},
                          {"FASEAMENTO", 3},
                          {"BLOQUEIOESOCIAL", 1},
                          {"UTILIZAROUTORGA", "0"},
                          {"VERSAOLEIAUTEESOCIAL", "S_01_03_00"}});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "2");
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 9001}, {"NOMEFUNC", "Maria Doméstica"}, {"CPFFUNC", "529.982.247-25"}});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 2},
                            {"CODIGOFUNCCONTR", 9001},
                            {"MATRICULAESOCIAL", "DOM1"},
                            {"CODIGOFUNCPESSOA", 9001},
                            {"DATAADM", TnData::DeAnoMesDia(2020, 3, 1)}});
    // 480 minutes a day reach the step through the contract's schedule. The absence split in the
    // walk depends on this number: 1200 minutes become two days and 240 minutes.
    Semear("ESCALA", {{"CODIGOESCALA", 901}, {"DESCRESCALA", "Doméstica 8h"}, {"CARGAHORDIARIA", 480.0}});
    Semear("FUNCESCALA", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 9001}, {"DATAINICIAL", TnData::DeAnoMesDia(2020, 3, 1)},
                          {"CODIGOESCALA", 901}});
    // The transaction starts at status 0. The tests read the outcome from this column: 8 after a
    // completed run, 3 after a rejection, and still 0 when nothing was sent.
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 2},
                                {"CODIGOESOCIALTRANSACAO", TnValor(kTransacao)},
                                {"ESCRITURACAO", 3},
                                {"STATUS", 0},
                                {"EVENTO", "S-2299"},
                                {"OPERACAO", 1},
                                {"DATA", TnData::DeAnoMesDia(2024, 6, 1)},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())}});
    Semear("ESOCIALDADOSS2299",
           {{"CODIGOEMPRESA", 2}, {"CODIGOESOCIALTRANSACAO", TnValor(kTransacao)}, {"CODIGOFUNCCONTR", 9001}, {"COMPLEMENTAR", 0}});
    // These three items reach earnings row 1, earnings row 19 and deduction rows 0 and 1, in that
    // order. Their amounts are the ones the walk test searches for.
    Item(9101, 3000, "1550.00", "31", 4, "05.01.01.01");
    Item(9102, 1130, "45.50", "90", 1, "05.02.01.01", "90");
    Item(9103, 5060, "300.00", "1200", 2, "05.03.01.01");
  }
  // The switch against production sending is set by a single test, but it is cleared here so that
  // it cannot leak into later tests, even when that test stops early at a failed assertion.
  void TearDown() override {
    ::unsetenv("TAVIREL_NAO_ENVIAR_ESOCIAL_PRODUCAO");
    ::unsetenv("TAVIREL_PORTAL_DOMESTICO");
    ::unsetenv("TAVIREL_PORTAL_DOMESTICO_LOGIN");
    teste::TnTesteModulo::TearDown();
  }
  // The dates and worked days repeat those of DadosBase, which lets a test rebuild the expected
  // scripts from that record. Without indemnified days the column is left out of the row instead
  // of being written as 0.
  void Rescisao(int causa, int aviso, std::optional<int> diasAvInden) {
    std::map<std::string, TnValor> r = {{"CODIGOEMPRESA", 2},
                                        {"CODIGOFUNCCONTR", 9001},
                                        {"COMPLEMENTAR", 0},
                                        {"DATARESC", TnData::DeAnoMesDia(2024, 5, 31)},
                                        {"DATAAVPREVIO", TnData::DeAnoMesDia(2024, 5, 1)},
                                        {"AVISOPREVIO", aviso},
                                        {"DATAPGTORESC", TnData::DeAnoMesDia(2024, 6, 5)},
                                        {"DIASTRAB", 31},
                                        {"CODIGOCAUSA", causa}};
    if (diasAvInden) r["DIASAVINDEN"] = *diasAvInden;
    Semear("RESCISAO", r);
  }
  // One item needs two rows: the event definition and its amount in this termination. REFEREVENTO
  // means different things in them, the unit of the reference in EVENTO and the quantity in
  // RESCISAOEVENTO. The portal code is attached to the definition.
  void Item(int evento, int codigoPortal, const char* valor, const char* referencia, int unidade, const char* estrutura,
            const char* calculo = "0") {
    Semear("EVENTO", {{"CODIGOEVENTO", evento},
                      {"DESCREVENTO", "Verba " + std::to_string(codigoPortal)},
                      {"CODIGOESTRUT", estrutura},
                      {"REFEREVENTO", unidade},
                      {"VALORCALCULO", TnDecimal::DeTexto(calculo)},
                      {"CODIGOEVENTOESOCIALDOMESTMEI", codigoPortal}});
    Semear("RESCISAOEVENTO", {{"CODIGOEMPRESA", 2},
                              {"CODIGOFUNCCONTR", 9001},
                              {"COMPLEMENTAR", 0},
                              {"CODIGOEVENTO", evento},
                              {"REFEREVENTO", TnDecimal::DeTexto(referencia)},
                              {"VALOREVENTO", TnDecimal::DeTexto(valor)}});
  }
  // The wizard as the portal shows it: each step's Continue leads to the next page.
  static void Portal(report::teste::TnNavegadorFalso& n) {
    // The current page is held in shared storage because the callback outlives this function, and
    // copies of the callback must see the same page.
    auto pagina = std::make_shared<std::string>();
    n.aoScript = [pagina](const std::string& script, report::teste::TnNavegadorFalso& nav) {
      static const std::vector<std::string> passos = {
          "/portal/Desligamento/RegistrarDomestico/MotivoRescisao", "/portal/Desligamento/RegistrarDomestico/AvisoPrevio",
          "/portal/Desligamento/RegistrarDomestico/FeriasVencidas", "/portal/Desligamento/RegistrarDomestico/VerbasRescisorias",
          "/portal/Desligamento/RegistrarDomestico/ResumoRecolhimentos"};
      // The page is recorded before it is loaded, so a script run in response to the load is
      // already matched against the new step.
      auto ir = [&](const std::string& p) {
        *pagina = p;
        nav.Carregar(std::string(kPortal) + p);
      };
      if (script.find("#caixa-login-certificado") != std::string::npos) ir("/portal/Home/Inicial");
      if (script.find("#menuConsultaEmpregado") != std::string::npos) ir("/portal/Trabalhador/ConsultaDomestico?origem=menu");
      if (script.find("a.item-menu-interno.desligamento") != std::string::npos) ir(passos[0]);
      if (script.find("data-command='Continuar'") != std::string::npos)
        for (std::size_t i = 0; i + 1 < passos.size(); ++i)
          if (*pagina == passos[i]) {
            // The search has to stop after one move. The call has just changed the current page to
            // the next step, so the following pass would match again and a single Continue would
            // run through to the last page.
            ir(passos[i + 1]);
            break;
          }
    };
  }
  // The scheduled list on the transaction and "Enviar Dados" through the controller.
  void Enviar() {
    auto controle = TnRuvControleNavegadocaoDomesticoMeiPortal::DoContexto();
    ASSERT_NE(controle, nullptr);
    controle->Criarnavegador();
    ASSERT_NE(controle->Navegador(), nullptr);
    auto ds = Conexao().Abrir("SELECT * FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND CODIGOESOCIALTRANSACAO = 5001");
    controle->EnviarDados(*ds);
  }
  // Rows come back as text with a semicolon after each row and commas between columns, so "8;" is
  // one row with status 8.
  std::string Status() {
    return Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND CODIGOESOCIALTRANSACAO = 5001");
  }
};

TEST_P(DesligamentoDomesticoPortalTeste, PassoAPassoAteConcluirEProcessar) {
  Rescisao(2, 1, std::nullopt);
  // The fake has to be installed before Enviar, which creates the browser.
  report::teste::TnInstalacaoNavegadorFalso instalacao(Portal);
  auto& roteiro = Responder();
  Enviar();
  EXPECT_EQ(Status(), "8;");
  EXPECT_TRUE(roteiro.Mensagens().empty());
  const auto& scripts = instalacao.Navegador().scripts;
  // Looks for a fragment inside any one script. It proves that the script was sent, not when it
  // was sent in relation to the others.
  auto tem = [&](const std::string& parte) {
    return std::any_of(scripts.begin(), scripts.end(), [&](const std::string& s) { return s.find(parte) != std::string::npos; });
  };
  TnDadosDesligamentoPortal d = DadosBase();
  d.avisoPrevio = 1;
  const TnScriptsDesligamentoPortal s(d);
  EXPECT_TRUE(tem("var cpf = \"529.982.247-25\""));
  EXPECT_TRUE(tem(s.Trabalhador()));
  EXPECT_TRUE(tem(s.DataEMotivo()));
  EXPECT_TRUE(tem(s.AvisoPrevio()));
  EXPECT_TRUE(tem(s.DataPagamento()));
  EXPECT_TRUE(tem(Linha("ListaRubricasVencimentos_", 1, {"\"31\""}, V("1550,00"))));
  EXPECT_TRUE(tem(Linha("ListaRubricasVencimentos_", 19, {"\"1:30\"", "\"01:30\""}, V("45,50"))));
  // Both absence rows are joined into one search text, so they must arrive in the same script and
  // in this order.
  EXPECT_TRUE(tem(Linha("ListaRubricasDescontos_", 0, {}, V("60,00")) + Linha("ListaRubricasDescontos_", 1, {"\"2\""}, V("240,00"))));
  EXPECT_TRUE(tem("data-command='Concluir'"));
  // No alimony is seeded for this contract, so its fields must stay untouched.
  EXPECT_FALSE(tem("#TrabalhadorPagaPensaoAlimenticia"));
  // The run left the session: back on the start page.
  EXPECT_EQ(instalacao.Navegador().visitados.back(), std::string(kPortal) + "/portal/Home/Inicial");
}

TEST_P(DesligamentoDomesticoPortalTeste, EnvioAProducaoBloqueadoDeixaOAssistentePreenchido) {
  Rescisao(2, 1, std::nullopt);
  // The alimony runs from 2021 to 2030 and so covers the termination on 31/05/2024. It gives the
  // last page something to fill in.
  Semear("PENSAOJUD", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 9001}, {"CODIGOBENEF", 1}, {"NOMEBENEF", "Filho"},
                       {"PERCVALOR", TnDecimal::DeTexto("30")}, {"DATAINICIAL", TnData::DeAnoMesDia(2021, 1, 1)},
                       {"DATAFINAL", TnData::DeAnoMesDia(2030, 1, 1)}});
  ::setenv("TAVIREL_NAO_ENVIAR_ESOCIAL_PRODUCAO", "1", 1);
  report::teste::TnInstalacaoNavegadorFalso instalacao(Portal);
  auto& roteiro = Responder();
  Enviar();
  EXPECT_EQ(Status(), "0;");
  ASSERT_EQ(roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgInformacoesInseridasPortal);
  const auto& scripts = instalacao.Navegador().scripts;
  // The last script being the alimony one shows that the wizard was filled to its final page and
  // then left there, with the conclusion to the person.
  EXPECT_THAT(scripts.back(), HasSubstr("PercentualPensaoAlimenticia').value = \"30,00\";"));
  for (const std::string& s : scripts) EXPECT_EQ(s.find("data-command='Concluir'"), std::string::npos);
}

// A resignation with indemnified notice and no vacation-on-notice item is
// rejected before the items are typed.
TEST_P(DesligamentoDomesticoPortalTeste, DemissaoComFeriasIndenizadasSemSepararERejeitada) {
  Rescisao(4, 2, 30);
  report::teste::TnInstalacaoNavegadorFalso instalacao(Portal);
  Responder();
  Enviar();
  EXPECT_EQ(Status(), "3;");
  // The rejection leaves one return row, and its three columns are joined with commas: the code
  // PORTAL, the message and the suggested solution.
  EXPECT_EQ(Linhas("SELECT CODIGOOCORRENCIA, DESCRICAO, MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO "
                   "WHERE CODIGOEMPRESA = 2 AND CODIGOESOCIALTRANSACAO = 5001"),
            std::string("PORTAL,") + kMsgSepararFeriasIndenizadas + "," + kSolucaoSepararFeriasIndenizadas + ";");
  for (const std::string& s : instalacao.Navegador().scripts) EXPECT_EQ(s.find("ListaRubricasVencimentos_"), std::string::npos);
}

// Two expired periods and no doubled pay read from the contract: the rows
// shift and the vacation boxes ignore the doubled value; the periods' span is read.
TEST_P(DesligamentoDomesticoPortalTeste, FeriasVencidasDoContratoDeslocamAsLinhas) {
  Rescisao(2, 1, std::nullopt);
  Item(9104, 3010, "800.00", "0", 2, "05.04.01.01");
  // The period starting in 2021 gets situation 8 and the other two get 3, which leaves the two
  // expired periods this case needs.
  for (int ano : {2021, 2022, 2023})
    Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 9001}, {"DATAINICIAL", TnData::DeAnoMesDia(ano, 3, 1)},
                            {"DATAFINAL", TnData::DeAnoMesDia(ano + 1, 2, 28)}, {"SITPERIODO", ano == 2021 ? 8 : 3}});
  report::teste::TnInstalacaoNavegadorFalso instalacao(Portal);
  Responder();
  auto controle = TnRuvControleNavegadocaoDomesticoMeiPortal::DoContexto();
  controle->Criarnavegador();
  auto ds = Conexao().Abrir("SELECT * FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND CODIGOESOCIALTRANSACAO = 5001");
  controle->EnviarDados(*ds);
  EXPECT_EQ(Status(), "8;");
  const auto& scripts = instalacao.Navegador().scripts;
  auto tem = [&](const std::string& parte) {
    return std::any_of(scripts.begin(), scripts.end(), [&](const std::string& s) { return s.find(parte) != std::string::npos; });
  };
  EXPECT_TRUE(tem("marcar('#PeriodosAquisitivosVencidos_2_IgnorarValorDobrado');"));
  // Both rows are one further than in the unshifted layout: 3010 moves from 7 to 8 and the
  // overtime from 19 to 20.
  EXPECT_TRUE(tem(Linha("ListaRubricasVencimentos_", 8, {}, V("800,00"))));
  EXPECT_TRUE(tem(Linha("ListaRubricasVencimentos_", 20, {"\"1:30\"", "\"01:30\""}, V("45,50"))));
}

// The main statement on both engines: the termination, its cause and the acquisition periods.
TEST_P(DesligamentoDomesticoPortalTeste, DadosDaRescisaoEDosPeriodos) {
  Rescisao(4, 3, 12);
  for (int ano : {2021, 2022, 2023})
    Semear("PERIODOAQUIS", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 9001}, {"DATAINICIAL", TnData::DeAnoMesDia(ano, 3, 1)},
                            {"DATAFINAL", TnData::DeAnoMesDia(ano + 1, 2, 28)}, {"SITPERIODO", 3}});
  report::teste::TnInstalacaoNavegadorFalso instalacao;
  TnRuvDesligamentoDomesticoPortal etapa;
  etapa.SetCodioEmpresa(2);
  etapa.SetCodigoEsocialTransacao(kTransacao);
  // A browser that does nothing: the step can start and load its data, but no page ever answers,
  // so the test sees the data as read from the database. It reports the start page as already
  // open.
  struct TnSemNavegador : INavegadorChrome {
    void ExecutarScript(const std::string&) override {}
    void RegisterObserver(IObserverNavegadorChrome*) override {}
    void UnregisterObserver(IObserverNavegadorChrome*) override {}
    void AbrirBowser(const std::string&, bool) override {}
    void EnfileirarMetodo(std::function<void()>) override {}
    void VerificarErro() override {}
    bool GetAbriuPaginaInicial() const override { return true; }
  } navegador;
  etapa.IniciarProcessamento(navegador);
  const TnDadosDesligamentoPortal& d = etapa.Dados();
  EXPECT_EQ(d.dataResc, "31/05/2024");
  EXPECT_EQ(d.avisoPrevio, 3);
  EXPECT_EQ(etapa.TipoDemissao(), 4);
  EXPECT_EQ(d.diasAvInden, 12);
  EXPECT_EQ(d.cargaHorariaDiaria, 480);
  EXPECT_EQ(d.feriasVencidas, 3);
  EXPECT_TRUE(etapa.MaisDeUmaFeriasVencidas());
  // The three periods start on 1 March of 2021, 2022 and 2023. The last one gives 01/03/2023 to
  // 28/02/2024, the first gives the start 01/03/2021, and the doubled span ends with the period
  // before the last, on 28/02/2023.
  EXPECT_EQ(d.inicioUltimoPeriodo, "01/03/2023");
  EXPECT_EQ(d.fimUltimoPeriodo, "28/02/2024");
  EXPECT_EQ(d.inicioPrimeiroPeriodo, "01/03/2021");
  EXPECT_EQ(d.fimUltimoPeriodoDobro, "28/02/2023");
  ASSERT_EQ(etapa.Eventos().size(), 3u);
  // The overtime was seeded second but comes first, because the events are ordered by code.
  EXPECT_EQ(etapa.Eventos()[0].codigo, 1130);
  EXPECT_EQ(etapa.Eventos()[0].valorCalculo, TnDecimal::DeTexto("90"));
}

// A portal validation message during the walk rejects the transaction with
// the portal's text; the session serves the next step.
TEST_P(DesligamentoDomesticoPortalTeste, ErroDeValidacaoDoPortalRejeita) {
  Rescisao(2, 1, std::nullopt);
  report::teste::TnInstalacaoNavegadorFalso instalacao([](report::teste::TnNavegadorFalso& n) {
    Portal(n);
    // The normal wizard callback is copied before it is replaced, so the new one can pass other
    // scripts on to it without calling itself. The payment date script is answered with an error
    // and no page change; the text after the bar is what must reach the return row.
    const auto portal = n.aoScript;
    n.aoScript = [portal](const std::string& script, report::teste::TnNavegadorFalso& nav) {
      if (script.find("#DataPagamento") != std::string::npos) {
        nav.Notificar("ERRO_VALIDACAO_PORTAL|Data de pagamento inválida");
        return;
      }
      portal(script, nav);
    };
  });
  Responder();
  Enviar();
  EXPECT_EQ(Status(), "3;");
  EXPECT_EQ(Linhas("SELECT DESCRICAO, MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO "
                   "WHERE CODIGOEMPRESA = 2 AND CODIGOESOCIALTRANSACAO = 5001"),
            std::string("Data de pagamento inválida,") + kSolucaoErroPortal + ";");
  // No observer may remain on the browser after a rejection, or the finished step would keep
  // receiving the notifications meant for the next one.
  EXPECT_TRUE(TnRuvControleNavegadocaoDomesticoMeiPortal::DoContexto()->Navegador()->Observadores().empty());
}

// A transaction without its termination: the step fails at its start, leaves
// the session, and the error reaches the person.
TEST_P(DesligamentoDomesticoPortalTeste, SemRescisaoAEtapaSaiDaSessao) {
  report::teste::TnInstalacaoNavegadorFalso instalacao(Portal);
  Responder();
  auto controle = TnRuvControleNavegadocaoDomesticoMeiPortal::DoContexto();
  controle->Criarnavegador();
  auto ds = Conexao().Abrir("SELECT * FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2 AND CODIGOESOCIALTRANSACAO = 5001");
  // The error must come out of EnviarDados itself, so the call is wrapped to capture its text. The
  // status stays 0 because the transaction was not processed.
  EXPECT_EQ(Erro([&] { controle->EnviarDados(*ds); }), "A transação 5001 não tem rescisão a enviar ao portal.");
  EXPECT_TRUE(controle->Navegador()->Observadores().empty());
  EXPECT_EQ(Status(), "0;");
}

// Supplies the engines to the parameterised tests, which would not run without it. The script
// tests above are plain ones and run once.
TAVIREL_NOS_DOIS_MOTORES(DesligamentoDomesticoPortalTeste);

}  // namespace
}  // namespace nRuvDesligamentoDomesticoPortal_U_test
}  // namespace ostrel
