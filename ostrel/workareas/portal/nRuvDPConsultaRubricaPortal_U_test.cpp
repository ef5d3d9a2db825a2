/*
 * Runs the rubric check against a fake browser that plays the portal. The fake answers the scripts
 * of the walk with page loads and notices, while the fixture puts the portal's addresses in the
 * environment and the table identifier in the database. The tests take pay items from the demo
 * data, alter chosen values, run the screen and read the rows of the inconsistency grid. The rule
 * for the kinds is tested alone, without module or database.
 */
#include "nRuvDPConsultaRubricaPortal_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "nRuvDpNavegadorDomesticoMei_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace ostrel {
namespace nRuvDPConsultaRubricaPortal_U_test {

using namespace fw;
using ::testing::HasSubstr;
namespace {

constexpr const char* kLogin = "https://login.teste/login.aspx";
constexpr const char* kPortal = "https://portal.teste";
// Written to the company's configuration and used as the default table of the rubrics; "7" and "9"
// in the tests are tables the check has to pass over.
constexpr const char* kTabela = "1";

// A pay item as the demo has it and as the portal should show it.
struct TnEventoDemo {
  int codigo = 0;
  int tipoEvento = 0;
  std::string natureza, tipo;
  int cp = 0, ir = 0, fgts = 0, sind = 0;
};

// The portal rubric of a pay item, in the page's ten values.
std::string Rubrica(const TnEventoDemo& e, const std::string& tabela = kTabela) {
  // Ten values parted by '&': identification, start, an empty end between the two signs,
  // description, nature, kind and four incidences. The first incidence has a blank before it and "
  // - Base" after it, so the check has to trim it and take only its leading number.
  return "Identificador da Tabela: " + tabela + " - Rubrica: " + std::to_string(e.codigo) + " &01/2020&&Rubrica " +
         std::to_string(e.codigo) + "&" + e.natureza + "&" + e.tipo + "& " + std::to_string(e.cp) + " - Base&" +
         std::to_string(e.ir) + "&" + std::to_string(e.fgts) + "&" + std::to_string(e.sind);
}

// The portal's rubric pages by letter, each page a list of rubrics; a letter
// with none shows the single ".well" of an empty result.
struct TnPortalRubricas {
  std::map<char, std::vector<std::vector<std::string>>> paginas;
  // letra and pagina hold the place in the walk: a filter script sets the letter and goes back to
  // page 0, and each page read moves one forward.
  char letra = 0;
  std::size_t pagina = 0;
  int releituras = 0;  // a second screen run started while this one walks
  std::function<void()> durante;

  void operator()(report::teste::TnNavegadorFalso& n) {
    // The handler keeps the address of this object, so a test declares the portal before the
    // installation and lets it live longer.
    n.aoScript = [this](const std::string& script, report::teste::TnNavegadorFalso& nav) {
      if (script.find("#caixa-login-certificado") != std::string::npos)
        nav.Carregar(std::string(kPortal) + "/portal/Home/Inicial");
      if (script.find("#menuRubrica") != std::string::npos) nav.Carregar(std::string(kPortal) + "/portal/Rubrica");
      if (const auto pos = script.find("document.querySelector('#Filtro').value = \""); pos != std::string::npos) {
        // The letter is the first character after the opening quote of the value that the script
        // assigns.
        letra = script[pos + std::string("document.querySelector('#Filtro').value = \"").size()];
        pagina = 0;
        // Runs when the letter is known and its page is not yet loaded, so a test can step in at a
        // chosen point of a run still under way.
        if (durante) durante();
        nav.Carregar(std::string(kPortal) + "/portal/Rubrica?filtro=" + letra);
      }
      if (script.find("FILTRARPROXIMALETRA") != std::string::npos) Ler(nav);
    };
  }
  void Ler(report::teste::TnNavegadorFalso& nav) {
    const auto it = paginas.find(letra);
    // A letter with no pages and a letter read to its end answer alike, with the notice that moves
    // the walk on. With two pages under 'a', the third reading gives it.
    if (it == paginas.end() || pagina >= it->second.size()) {
      nav.Notificar(kNotificacaoFiltrarProximaLetra);
      return;
    }
    // The page header comes first, then each rubric closed by '|'. The 45 is the same for every
    // letter; this fake ends a letter by the notice, not by that number.
    std::string texto = "Página " + std::to_string(pagina + 1) + " de 45|";
    for (const std::string& r : it->second[pagina]) texto += r + "|";
    // Moved on before the notice and the load, since the load can bring the next reading script
    // within the same call.
    ++pagina;
    nav.Notificar(texto);
    nav.Carregar(std::string(kPortal) + "/portal/Rubrica?filtro=" + letra + "&pagina=" + std::to_string(pagina));
  }
};

class ConsultaRubricaPortalTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    ::setenv("TAVIREL_PORTAL_DOMESTICO_LOGIN", kLogin, 1);
    ::setenv("TAVIREL_PORTAL_DOMESTICO", kPortal, 1);
    teste::TnTesteModulo::SetUp();
    // When the base skips the test, the database preparation below must not run.
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALCFGSITE"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    // All configuration rows of company 1 get the identifier, so it does not matter which of them
    // is in force today.
    Contexto().Conexao().Executar("UPDATE ESOCIALCFG SET IDTABRUBR = :ID, UTILIZAROUTORGA = '0' WHERE CODIGOEMPRESA = 1",
                                  {{"ID", TnValor(std::string(kTabela))}});
  }
  void TearDown() override {
    teste::TnTesteModulo::TearDown();
    ::unsetenv("TAVIREL_PORTAL_DOMESTICO_LOGIN");
    ::unsetenv("TAVIREL_PORTAL_DOMESTICO");
  }
  // The demo's pay items of a code, as the portal should show them.
  std::vector<TnEventoDemo> EventosDemo(int quantos) {
    std::vector<TnEventoDemo> eventos;
    // Only kinds 1, 2 and 3 are taken, which the portal shows as "Venc." or "Desc.", so a test can
    // swap one for the other. Fewer items than asked may come back, hence the size checks in the
    // tests.
    auto ds = Contexto().Conexao().Abrir(
        "SELECT CODIGOEVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, "
        "INCIDESOCIALCONTRSIND FROM EVENTO WHERE TIPOEVENTO IN (1, 2, 3) ORDER BY CODIGOEVENTO");
    // A null becomes 0, the value the comparison also gives it.
    const auto inteiro = [&](const char* c) { return ds->FieldByName(c).EhNulo() ? 0 : ds->FieldByName(c).ComoInteger(); };
    for (ds->First(); !ds->Eof() && static_cast<int>(eventos.size()) < quantos; ds->Next()) {
      TnEventoDemo e;
      e.codigo = inteiro("CODIGOEVENTO");
      e.tipoEvento = inteiro("TIPOEVENTO");
      e.natureza = ds->FieldByName("CODIGOEVENTOESOCIAL").EhNulo() ? "" : ds->FieldByName("CODIGOEVENTOESOCIAL").ComoString();
      e.tipo = inteiro("TIPOEVENTO") == 3 ? "Desc." : "Venc.";
      e.cp = inteiro("INCIDESOCIALCP");
      e.ir = inteiro("INCIDESOCIALIRRF");
      e.fgts = inteiro("INCIDESOCIALFGTS");
      e.sind = inteiro("INCIDESOCIALCONTRSIND");
      eventos.push_back(e);
    }
    return eventos;
  }
  TnRuvDPConsultaRubricaPortal& Tela() {
    auto& t = Abrir<TnRuvDPConsultaRubricaPortal>(kClasseConsultaRubricaPortal);
    t.DefinirParametro("pCodigoEmpresa", "1");
    t.SetMsgTreeExibir(false);
    return t;
  }
  // One text per row, columns joined by " | ". The dataset's cursor is left at the end.
  static std::vector<std::string> Linhas(TnClientDataSet& ds) {
    std::vector<std::string> linhas;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      for (int i = 0; i < ds.FieldCount(); ++i) l += (i ? " | " : "") + ds.Fields(i).ComoString();
      linhas.push_back(l);
    }
    return linhas;
  }
};

// Besides plain matches and mismatches, kind 6 covers the reversed rule: any text agrees except
// the three known words.
TEST(ConsultaRubricaPortalTipo, TipoDoEventoContraOPortal) {
  const struct {
    int tipo;
    const char* portal;
    bool confere;
  } casos[] = {{1, "Venc.", true}, {2, "Venc.", true}, {3, "Desc.", true}, {4, "Inf.", true}, {5, "Inf.", true},
               {7, "Inf.", true},  {3, "Venc.", false}, {1, "Inf.", false}, {6, "Venc.", false}, {6, "", true},
               {6, "Outro", true}};
  for (const auto& c : casos) EXPECT_EQ(TipoRubricaConfere(c.tipo, c.portal), c.confere) << c.tipo << " " << c.portal;
}

TEST_P(ConsultaRubricaPortalTeste, SemNavegadorInstaladoNadaComeca) {
  // No fake installation is made here, so the run fails while the session is being started, and
  // the error path has to restore both the flag and the pointer.
  auto& tela = Tela();
  EXPECT_EQ(Erro([&] { tela.Processar(); }), report::kMsgNavegadorPortalIndisponivel);
  EXPECT_FALSE(tela.ProcessandoDados());
  EXPECT_EQ(tela.Navegador(), nullptr);
}

// The fixture portal differs from the demo's pay items in one nature, one
// kind and one incidence: exactly those three are listed. A page of a single
// ".well" moves on; a rubric met under two letters is kept once; the rubrics
// of another table are passed over; the page of "z" is never read.
TEST_P(ConsultaRubricaPortalTeste, ListaAsInconsistenciasDoPortal) {
  const std::vector<TnEventoDemo> demo = EventosDemo(5);
  ASSERT_EQ(demo.size(), 5u);
  TnEventoDemo natureza = demo[1], tipo = demo[2], incidencia = demo[3];
  // Each altered value is chosen to differ from whatever the demo holds: a nature of "1000"
  // becomes "1001", any other becomes "1000". demo[0] stays unaltered and must give no row.
  natureza.natureza = natureza.natureza == "1000" ? "1001" : "1000";
  tipo.tipo = tipo.tipo == "Venc." ? "Desc." : "Venc.";
  incidencia.cp = incidencia.cp == 11 ? 12 : 11;
  TnEventoDemo zeta = demo[4];
  // A nature that would add a fourth row if the page of "z" were read.
  zeta.natureza = "9999";
  TnPortalRubricas portal;
  portal.paginas['a'] = {{Rubrica(demo[0]), Rubrica(natureza)}, {Rubrica(tipo), Rubrica(demo[4], "7")}};
  portal.paginas['b'] = {{Rubrica(demo[0]), Rubrica(incidencia)}};
  portal.paginas['z'] = {{Rubrica(zeta, kTabela)}};
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  // The domestic work area's session stays as it is.
  TnDM& domestica = InstanciasDM(Contexto()).CriarDM(kClasseNavegadorDomesticoMei);
  auto& tela = Tela();
  ASSERT_TRUE(tela.Processar());
  EXPECT_FALSE(tela.ProcessandoDados());
  EXPECT_EQ(InstanciasDM(Contexto()).FindGlobalDataModule(kClasseNavegadorDomesticoMei), &domestica);
  // Four rubrics under 'a' and one new one under 'b' make five, as demo[0] comes twice. The one of
  // table "7" is among them, since tables are told apart only in the comparison.
  EXPECT_EQ(tela.Rubricas().RecordCount(), 5);
  const auto evento = [&](int codigo) {
    auto ds = Contexto().Conexao().Abrir("SELECT DESCREVENTO FROM EVENTO WHERE CODIGOEVENTO = :C", {{"C", codigo}});
    return std::to_string(codigo) + " - " + ds->FieldByName("DESCREVENTO").ComoString();
  };
  // The kind row sets the portal's word against the TIPOEVENTO number, and the incidence row keeps
  // " - Base" although only the number was compared.
  EXPECT_EQ(Linhas(tela.Inconsistencias()),
            (std::vector<std::string>{
                evento(natureza.codigo) + " | Código Natureza da Rúbrica | " + natureza.natureza + " | " + demo[1].natureza,
                evento(tipo.codigo) + " | Tipo Rubrica | " + tipo.tipo + " | " + std::to_string(demo[2].tipoEvento),
                evento(incidencia.codigo) + " | Incidência Tributária Previdência Social | " +
                    std::to_string(incidencia.cp) + " - Base | " + std::to_string(demo[3].cp)}))
;
  EXPECT_EQ(tela.Progresso().textoTotal, " Validando Registros");
  EXPECT_FALSE(tela.Progresso().visivel);
  // The session went back to the portal's start page.
  EXPECT_EQ(instalacao.Navegador().visitados.back(), std::string(kPortal) + "/portal/Home/Inicial");
  // The test created this session itself, so it also destroys it.
  InstanciasDM(Contexto()).DestruirDM(&domestica);
}

// No portal rubric of the company's table: one row says so.
TEST_P(ConsultaRubricaPortalTeste, NenhumaRubricaDoIdentificador) {
  const std::vector<TnEventoDemo> demo = EventosDemo(1);
  ASSERT_EQ(demo.size(), 1u);
  TnPortalRubricas portal;
  portal.paginas['m'] = {{Rubrica(demo[0], "9")}};
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& tela = Tela();
  ASSERT_TRUE(tela.Processar());
  EXPECT_FALSE(tela.EncontrouRegistros());
  const std::vector<std::string> linhas = Linhas(tela.Inconsistencias());
  ASSERT_EQ(linhas.size(), 1u);
  // The portal column in between is left out of the check, because its text carries the code of a
  // demo item.
  EXPECT_THAT(linhas[0], HasSubstr(std::string(kMsgRubricaNaoEncontrada) +
                                   " | Identificação da Tabela de Rubrica utilizada na Empresa | "));
  EXPECT_THAT(linhas[0], HasSubstr("| Identificador da Tabela: 1"));
}

// A rubric whose values do not number ten stops the run with its text; a
// second run asked while one walks the portal does nothing.
TEST_P(ConsultaRubricaPortalTeste, RubricaMalFormadaESegundaExecucao) {
  TnPortalRubricas portal;
  // Three values instead of ten.
  portal.paginas['c'] = {{"Identificador da Tabela: 1 - Rubrica: 1&a&b"}};
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal(n); });
  auto& tela = Tela();
  // The second run is asked for at 'b', before 'c' brings the malformed rubric. It reports success
  // although nothing was started, and the single browser created confirms that.
  portal.durante = [&] {
    if (portal.letra == 'b') {
      EXPECT_TRUE(tela.Processar());
    }
  };
  EXPECT_EQ(Erro([&] { tela.Processar(); }), "Identificador da Tabela: 1 - Rubrica: 1&a&b");
  EXPECT_EQ(instalacao.Criados(), 1);
  EXPECT_FALSE(tela.ProcessandoDados());
}

// The TEST_P cases run only through this instantiation; the plain TEST above does not need it.
TAVIREL_NOS_DOIS_MOTORES(ConsultaRubricaPortalTeste);

}  // namespace
}  // namespace nRuvDPConsultaRubricaPortal_U_test
}  // namespace ostrel
