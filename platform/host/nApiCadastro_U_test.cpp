// The registry operations of the module API: typing a field as the command
// line does, lookups and their filters, the grid's pages, sort, filter and
// search over one current record on both engines, saving with its
// questions and refusals, the module's own actions, the export and the
// screens kept in step.
#include "nApiModulosTeste_U.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "platform/framework/modules/nSincroDM_U.h"
#include "nApiWebNoDemoTeste_U.h"
#include "nUsuariosWeb_U.h"

namespace host {
namespace nApiCadastro_U_test {

using namespace fw;
using namespace teste;

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A registry with a rule on leaving a field: the salary proposes the hour
// value (a month of 220 hours).
class TstWebCargoHora : public fw::TnDMClientDataSet {
 public:
  // The name added here, actTstWebCargoHora, is what module.open is given to reach this class; the
  // command line uses the class name instead.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoHora").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos por hora");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    // Runs when SALARIO is left. An emptied salary returns early, so VALORHORA keeps what it had;
    // otherwise it is overwritten with the salary divided by 220 at two decimals, 2200 giving
    // 10.00.
    EventosDefinicao("SALARIO").DefIntExit += [this](fw::TnField& salario) {
      if (salario.EhNulo()) return;
      nClientDataSet().FieldByName("VALORHORA").DefinirValor(
          salario.ComoDecimal().Dividir(fw::TnDecimal::DeTexto("220"), 2));
    };
  }
};

// The command line and the web client type a field through one path: the
// rule on the field's exit runs on both, and both print a decimal alike.
class DigitarCampoTest : public ApiModulosTest, protected teste::TnHostEmTeste {
 protected:
  // Both bases have a banco_ of their own. Giving the command line's the API's database makes the
  // two work on the same rows, without which a change made through Tavirel could not be compared
  // with one made through module.* calls.
  DigitarCampoTest() {
    teste::TnHostEmTeste::banco_ = ApiModulosTest::banco_;
    fw::nRegisterClass(cargoHora_);
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
  }
  // The instance is destroyed inside its context before the class is unregistered, because
  // cargoHora_ is a member and dies with this fixture while the context belongs to the base. The
  // test on contexto_ covers a context that is already gone.
  ~DigitarCampoTest() override {
    if (contexto_) {
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoHora");
    }
    fw::nUnRegisterClass(cargoHora_);
    unsetenv("TAVIREL_PLUGIN_DIR");
  }
  // Reads through a connection opened for the call, so the answer is what was saved in the table
  // and not what an open module still holds in memory. The decimal comes back as text with its
  // scale, such as 10.00.
  std::string ValorHora(int cargo) {
    auto conexao = fw::TnDMConexao::Conectar(ApiModulosTest::banco_);
    return fw::PegarValorCampo(*conexao, "TSTWEBCARGO", "VALORHORA", "CODIGOCARGO = " + std::to_string(cargo))
        .ComoDecimal()
        .ParaTexto();
  }

  // This string is the class name typed in the Tavirel commands and passed to
  // DestruirDMDefinitivo, so the three must stay equal.
  fw::TnMetaClasseDe<TstWebCargoHora> cargoHora_{"TstWebCargoHora"};
};

TEST_F(DigitarCampoTest, RegraNaSaidaDoCampoNaLinhaDeComandoENaWeb) {
  // The salary is typed in pt-BR form, where the dot groups thousands: 2.200,00 is 2200, and 2200
  // / 220 gives 10.00. VALORHORA itself is not set, so its value can come from the exit rule
  // alone.
  ASSERT_EQ(Tavirel({"update", "TstWebCargoHora", "CODIGOCARGO=1", "--set", "SALARIO=2.200,00"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(ValorHora(1), "10.00");
  // The insert takes the same rule with a plain number, 4400 / 220 = 20.00. The new row is read as
  // code 4, the next one after the three rows the database starts with.
  ASSERT_EQ(Tavirel({"insert", "TstWebCargoHora", "NOMECARGO=Contador", "SALARIO=4400"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(ValorHora(4), "20.00");

  // The same rule through the API: the form must show the proposed value in the answer to
  // module.setField, 3300 / 220 = 15.00, before anything is saved.
  const std::string id = Resultado("module.open", {{"action", "actTstWebCargoHora"}})["instance"];
  Resultado("module.edit", {{"instance", id}, {"recNo", 3}});
  const json form = Resultado("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "3.300,00"}});
  EXPECT_EQ(form["values"]["VALORHORA"]["value"], "15.00");
  // The table is checked after the apply, since until then the proposed hour value exists in the
  // form only.
  Resultado("module.apply", {{"instance", id}});
  EXPECT_EQ(ValorHora(3), "15.00");
}

// Compares the JSON of the show command with the values of module.rows, field by field. The
// comparison is between JSON values, so a decimal given as a number on one side and as a string on
// the other would fail.
TEST_F(DigitarCampoTest, DecimalIgualNoShowJsonENaApi) {
  const std::string id = Abrir();
  // Sorting by the code puts cargo 2 at index 1, the row compared below with the command line's
  // second row.
  const json linhas = Resultado("module.rows", {{"instance", id}, {"sort", "CODIGOCARGO"}});
  ASSERT_EQ(Tavirel({"show", "TstWebCargo", "--format", "json"}), kSaidaSucesso) << erros_.str();
  const json mostrado = json::parse(saida_.str());
  ASSERT_EQ(mostrado.size(), 3u);
  // The list mixes decimals, a date and an integer, so that each kind of value is held to one
  // format on both sides.
  for (const char* campo : {"SALARIO", "VALORHORA", "ADMISSAO", "CODIGOCARGO"})
    EXPECT_EQ(mostrado[1][campo], linhas["grid"]["rows"][1]["values"][campo]) << campo;
  // Decimals travel as strings with a dot and the full scale, without thousands separators:
  // 1234.56, and 10.50 with its final zero kept.
  EXPECT_EQ(mostrado[0]["SALARIO"], "1234.56");
  EXPECT_EQ(mostrado[1]["VALORHORA"], "10.50");
}

// The salary history on its own, its cargo named beside the code.
class TstWebHistoricoCargos : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebHistoricoCargos").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Históricos");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBHIST"; }
  // The fixed order by cargo and date is what lets the tests compare names and dates by position:
  // both rows of cargo 1 come first, the older one ahead, then the row of cargo 2.
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTWEBHIST T ORDER BY T.CODIGOCARGO, T.DATAHIST"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    // The two links work together: the first says which registry the code belongs to, the second
    // which of its fields is shown beside the code. The description flag and the descriptions
    // checked below depend on them.
    GetDefinicao("CODIGOCARGO").SetLinkLookupCadastro("TstWebCargo");
    GetDefinicao("CODIGOCARGO").SetLinkLookupResultField("NOMECARGO");
  }
};

// Builds on DigitarCampoTest to keep the command line and the API over one database, since the
// same names are checked on both.
class DescricaoLookupTest : public DigitarCampoTest {
 protected:
  DescricaoLookupTest() { fw::nRegisterClass(historicos_); }
  // Runs before the base destructor, so the context is still there to destroy the instance in. The
  // class is unregistered after that, while historicos_ is still alive.
  ~DescricaoLookupTest() override {
    if (contexto_) {
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebHistoricoCargos");
    }
    fw::nUnRegisterClass(historicos_);
  }
  fw::TnMetaClasseDe<TstWebHistoricoCargos> historicos_{"TstWebHistoricoCargos"};
};

// The grid's rows, the form and the command line's listing give the cargo's
// name beside its code; a code typed in the form shows its name at once.
TEST_F(DescricaoLookupTest, NomeDoCargoAoLadoDoCodigo) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebHistoricoCargos"}});
  // The module's description says beforehand which fields bring a name beside them: the code,
  // which has a lookup result field, does, and the salary, which has none, does not.
  EXPECT_EQ(Campo(modulo, "CODIGOCARGO")["description"], true);
  EXPECT_EQ(Campo(modulo, "SALARIO")["description"], false);
  const std::string id = modulo["instance"];
  const json linhas = Resultado("module.rows", {{"instance", id}});
  ASSERT_EQ(linhas["grid"]["rows"].size(), 3u);
  std::vector<std::string> nomes;
  // Names are collected in row order. Cargo 1 has two history rows, so Analista is expected twice
  // before the Auxiliar of cargo 2.
  for (const json& l : linhas["grid"]["rows"]) nomes.push_back(l["descriptions"]["CODIGOCARGO"]);
  EXPECT_EQ(nomes, (std::vector<std::string>{"Analista", "Analista", "Auxiliar"}));
  // A field without a lookup is left out of descriptions altogether, instead of appearing with an
  // empty text.
  EXPECT_FALSE(linhas["grid"]["rows"][0]["descriptions"].contains("SALARIO"));
  EXPECT_EQ(linhas["form"]["values"]["CODIGOCARGO"]["description"], "Analista");
  // A page past the first searches only its own rows.
  const json segunda = Resultado("module.rows", {{"instance", id}, {"page", 1}, {"size", 2}});
  // Pages count from 0, so page 1 of size 2 over three rows holds one row, that of cargo 2.
  ASSERT_EQ(segunda["grid"]["rows"].size(), 1u);
  EXPECT_EQ(segunda["grid"]["rows"][0]["descriptions"]["CODIGOCARGO"], "Auxiliar");
  Resultado("module.insert", {{"instance", id}});
  // The name must follow the typed code in the same answer, with the row still unsaved: code 3
  // gives Gerente.
  json form = Resultado("module.setField", {{"instance", id}, {"name", "CODIGOCARGO"}, {"text", "3"}});
  EXPECT_EQ(form["values"]["CODIGOCARGO"]["description"], "Gerente");
  // No cargo has code 9. The typing is still accepted and the description becomes empty, so the
  // name of the former code does not linger beside the new one.
  form = Resultado("module.setField", {{"instance", id}, {"name", "CODIGOCARGO"}, {"text", "9"}});
  EXPECT_EQ(form["values"]["CODIGOCARGO"]["description"], "");
  // Leaves the insert without saving, so the listing that follows counts the original three rows.
  Resultado("module.cancel", {{"instance", id}});

  // In the text listing the name takes a column of its own right after the code, headed by the
  // name of the looked-up field, and dates and decimals are in pt-BR form.
  ASSERT_EQ(Tavirel({"show", "TstWebHistoricoCargos"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(),
            "CODIGOCARGO  NOMECARGO  DATAHIST    SALARIO\n"
            "1            Analista   01/01/2024  1.000,00\n"
            "1            Analista   01/01/2025  1.234,56\n"
            "2            Auxiliar   01/01/2025  800,00\n"
            "3 registros\n");
}

// The quick search finds the names shown beside the codes too (the cargo's
// name is no column of the history), whatever their case and accents; a
// search that finds nothing answers no rows.
TEST_F(DescricaoLookupTest, BuscaRapidaPeloNomeAoLadoDoCodigo) {
  const std::string id = Resultado("module.open", {{"action", "actTstWebHistoricoCargos"}})["instance"];
  // Runs one search and gives each found row as its date and cargo name, such as 01/01/2025
  // Auxiliar. The date tells apart the two rows of cargo 1, which share a name.
  const auto datas = [&](const std::string& busca) {
    std::vector<std::string> d;
    const json r = Resultado("module.rows", {{"instance", id}, {"search", busca}});
    for (const json& l : r["grid"]["rows"])
      d.push_back(l["texts"]["DATAHIST"].get<std::string>() + " " + l["descriptions"]["CODIGOCARGO"].get<std::string>());
    return d;
  };
  EXPECT_EQ(datas("AUXILIAR"), (std::vector<std::string>{"01/01/2025 Auxiliar"}));
  EXPECT_EQ(datas("analista"), (std::vector<std::string>{"01/01/2024 Analista", "01/01/2025 Analista"}));
  // A search by a shown number picks one of the two Analista rows, so a match on the salary does
  // not bring in the other row of the same cargo.
  EXPECT_EQ(datas("1.234,56"), (std::vector<std::string>{"01/01/2025 Analista"}));
  // Gerente exists among the cargos, but no history row points to it. The search must look at the
  // names of the rows listed, not at the whole cargo registry.
  EXPECT_TRUE(datas("gerente").empty());
  // An empty search lifts the one before it, which had left no rows, and the three are back.
  EXPECT_EQ(datas("").size(), 3u);
}

// A history whose cargo is chosen among the monthly ones only.
class TstWebHistoricoMensalistas : public TstWebHistoricoCargos {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebHistoricoMensalistas")
        .SetCategoria("01 Cadastros\\010 Testes Web")
        .SetCaption("Históricos de mensalistas");
  }
  // The base goes first and the assignment comes last, so for CODIGOCARGO this condition replaces
  // whatever filter had been built. Other fields keep the filter the base leaves.
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override {
    TstWebHistoricoCargos::DepoisCriarFiltro(campo, filtro);
    if (campo.Nome() == "CODIGOCARGO") filtro = "TIPO = 'M'";
  }
};

class FiltroDoLookupTest : public DescricaoLookupTest {
 protected:
  FiltroDoLookupTest() { fw::nRegisterClass(mensalistas_); }
  // Each fixture in this chain destroys the instance of the class it registered itself; the
  // history and the hour registry are left to the base destructors that run next.
  ~FiltroDoLookupTest() override {
    if (contexto_) {
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebHistoricoMensalistas");
    }
    fw::nUnRegisterClass(mensalistas_);
  }
  // Lists the codes a lookup instance shows, in row order. The filter is sent in each call, empty
  // by default, so a call without one also clears the filter left by the call before.
  std::vector<int> Cargos(const std::string& lookup, const std::string& filtro = {}) {
    std::vector<int> codigos;
    const json linhas = Resultado("module.rows", {{"instance", lookup}, {"filter", filtro}});
    for (const json& l : linhas["grid"]["rows"])
      codigos.push_back(l["values"]["CODIGOCARGO"].get<int>());
    return codigos;
  }
  fw::TnMetaClasseDe<TstWebHistoricoMensalistas> mensalistas_{"TstWebHistoricoMensalistas"};
};

// The web client's search window of a field lists what the field's module
// lets it choose, as the server's check of the typed code does; the grid's
// own filter narrows it further. Opened on its own it lists every row.
TEST_F(FiltroDoLookupTest, JanelaDoLookupSegueOFiltroDoCampo) {
  const std::string historico = Resultado("module.open", {{"action", "actTstWebHistoricoMensalistas"}})["instance"];
  // The lookupFor part ties the cargo registry being opened to a field of an open instance, and it
  // is through that field that the module's DepoisCriarFiltro gets to narrow the list.
  const std::string lookup = Resultado(
      "module.open", {{"action", "actTstWebCargo"}, {"lookupFor", {{"instance", historico}, {"field", "CODIGOCARGO"}}}})
                                 ["instance"];
  // Cargos 1 and 3 are the monthly ones; cargo 2 is paid by the hour and must not be offered.
  EXPECT_EQ(Cargos(lookup), (std::vector<int>{1, 3}));
  // The two filters add up: of the monthly cargos, 1 earns 1234.56 and 3 earns 2500.00, so the
  // condition above 2000 leaves 3. By itself it could not show that the field's filter still
  // holds.
  EXPECT_EQ(Cargos(lookup, "SALARIO > 2000"), (std::vector<int>{3}));
  // Clearing the grid's filter gives back 1 and 3 but not 2, so the field's filter is kept apart
  // from the one the user types and cannot be emptied with it.
  EXPECT_EQ(Cargos(lookup), (std::vector<int>{1, 3}));
  EXPECT_EQ(Cargos(Abrir()), (std::vector<int>{1, 2, 3}));
  // A lookupFor naming a field or an instance that does not exist is an error. Opening the
  // registry unfiltered instead would offer rows the field does not accept.
  const json semCampo = Api("module.open", {{"action", "actTstWebCargo"},
                                            {"lookupFor", {{"instance", historico}, {"field", "NAOEXISTE"}}}});
  EXPECT_EQ(semCampo["state"], "error") << semCampo.dump();
  const json semInstancia =
      Api("module.open", {{"action", "actTstWebCargo"}, {"lookupFor", {{"instance", "x"}, {"field", "CODIGOCARGO"}}}});
  EXPECT_EQ(semInstancia["state"], "error") << semInstancia.dump();
}

// Checks the description a client builds its form from, then the rows under paging, order and
// filter.
TEST_F(ApiModulosTest, AbreOCadastroEPaginaAsLinhas) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargo"}});
  EXPECT_EQ(modulo["caption"], "Cargos");
  EXPECT_EQ(modulo["key"], json::array({"CODIGOCARGO"}));
  const json nome = Campo(modulo, "NOMECARGO");
  EXPECT_EQ(nome["label"], "Nome");
  EXPECT_EQ(nome["required"], true);
  EXPECT_EQ(nome["size"], 40);
  // The values keep their declared order and pair the stored code with the caption shown, so a
  // client can offer Mensalista and send M.
  EXPECT_EQ(Campo(modulo, "TIPO")["values"], json::parse(R"([{"caption":"Mensalista","value":"M"},
                                                            {"caption":"Horista","value":"H"}])"));
  EXPECT_EQ(Campo(modulo, "SALARIO")["scale"], 2);

  const std::string id = modulo["instance"];
  // A minus before the field name asks for descending order. By salary the rows are 2500.00,
  // 1234.56 and 800.00, so page 0 of size 2 holds the first two.
  const json pagina = Resultado("module.rows", {{"instance", id}, {"page", 0}, {"size", 2}, {"sort", "-SALARIO"}});
  // The total counts the rows of the whole grid, 3, and not the 2 on this page, since a client
  // works out the number of pages from it.
  EXPECT_EQ(pagina["grid"]["paging"]["total"], 3);
  ASSERT_EQ(pagina["grid"]["rows"].size(), 2u);
  EXPECT_EQ(pagina["grid"]["rows"][0]["texts"]["NOMECARGO"], "Gerente");
  EXPECT_EQ(pagina["grid"]["rows"][0]["texts"]["SALARIO"], "2.500,00");
  // Each cell comes twice: texts has the pt-BR form to show, 1.234,56 and 15/03/2025, and values
  // the neutral form to compute with, 1234.56 and 2025-03-15.
  EXPECT_EQ(pagina["grid"]["rows"][1]["texts"]["SALARIO"], "1.234,56");
  EXPECT_EQ(pagina["grid"]["rows"][1]["values"]["SALARIO"], "1234.56");
  EXPECT_EQ(pagina["grid"]["rows"][1]["texts"]["ADMISSAO"], "15/03/2025");
  EXPECT_EQ(pagina["grid"]["rows"][1]["values"]["ADMISSAO"], "2025-03-15");
  // The column stores M; the text is the caption declared for that value.
  EXPECT_EQ(pagina["grid"]["rows"][1]["texts"]["TIPO"], "Mensalista");
  const json ultima = Resultado("module.rows", {{"instance", id}, {"page", 1}, {"size", 2}, {"sort", "-SALARIO"}});
  ASSERT_EQ(ultima["grid"]["rows"].size(), 1u);
  EXPECT_EQ(ultima["grid"]["rows"][0]["texts"]["NOMECARGO"], "Auxiliar");
  // The recNo counts from 1 over the whole ordered grid, not within the page: page 1 of size 2
  // starts after two rows, so its first row is 3. This is the number that goto, edit and delete
  // take.
  EXPECT_EQ(ultima["grid"]["rows"][0]["recNo"], 3);
  // Salaries above 1000 leave Analista and Gerente, and the order by name puts Analista first,
  // where the descending salary used before would have put Gerente.
  const json filtrada = Resultado("module.rows", {{"instance", id}, {"filter", "SALARIO > 1000"}, {"sort", "NOMECARGO"}});
  EXPECT_EQ(filtrada["grid"]["paging"]["total"], 2);
  EXPECT_EQ(filtrada["grid"]["rows"][0]["texts"]["NOMECARGO"], "Analista");
  // A sort by an unknown field is refused rather than answered in some other order.
  EXPECT_EQ(Api("module.rows", {{"instance", id}, {"sort", "NAOEXISTE"}})["state"], "error");
}

// A detail is opened from its master's instance and holds the rows of the master's current record,
// so its content changes when the master moves.
TEST_F(ApiModulosTest, DetalheSegueALinhaDoMestre) {
  const json mestre = Resultado("module.open", {{"action", "actTstWebCargo"}});
  EXPECT_EQ(mestre["details"], json::parse(R"([{"class":"TstWebHistorico","masterFields":"CODIGOCARGO",
      "detailFields":"CODIGOCARGO","name":"","title":"Histórico","grid":false}])"));
  const json detalhe = Resultado("module.openDetail", {{"instance", mestre["instance"]}, {"class", "TstWebHistorico"}});
  EXPECT_EQ(detalhe["caption"], "Histórico");
  // The master has just been opened and stands on cargo 1, which has two history rows.
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe["instance"]}})["grid"]["paging"]["total"], 2);
  // Only the master is told to move. The detail's next page must already be that of cargo 2, one
  // row of 800,00.
  Resultado("module.goto", {{"instance", mestre["instance"]}, {"recNo", 2}});
  const json linhas = Resultado("module.rows", {{"instance", detalhe["instance"]}});
  EXPECT_EQ(linhas["grid"]["paging"]["total"], 1);
  EXPECT_EQ(linhas["grid"]["rows"][0]["texts"]["SALARIO"], "800,00");
  // A class that is not among the master's declared details answers 404, as something not found.
  EXPECT_EQ(Api("module.openDetail", {{"instance", mestre["instance"]}, {"class", "TstOutro"}})["status"], 404);
  Resultado("module.close", {{"instance", mestre["instance"]}});
  EXPECT_EQ(Api("module.rows", {{"instance", detalhe["instance"]}})["status"], 404);  // gone with its master
}

// A field change answers with the states its expressions give; a field
// error on save names the field and keeps the row being inserted.
TEST_F(ApiModulosTest, CampoDependenteErroDeCampoEGravacao) {
  const std::string id = Abrir();
  json form = Resultado("module.insert", {{"instance", id}});
  EXPECT_EQ(form["state"], "dsInsert");
  // The default type is M, and for a monthly cargo the hour value is disabled; typing H must
  // enable it in the answer to that same call.
  EXPECT_EQ(form["values"]["TIPO"]["value"], "M");
  EXPECT_EQ(form["fields"]["VALORHORA"]["enabled"], false);
  form = Resultado("module.setField", {{"instance", id}, {"name", "TIPO"}, {"text", "H"}});
  EXPECT_EQ(form["fields"]["VALORHORA"]["enabled"], true);

  // Text that is no number is refused as it is typed, with the field named, and the insert goes
  // on.
  EXPECT_EQ(Api("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "abc"}})["field"], "SALARIO");
  // The name was never filled, so the save stops there. The whole answer is compared, which means
  // a field error has these three entries and no status.
  const json erro = Api("module.apply", {{"instance", id}});
  EXPECT_EQ(erro, (json{{"state", "error"}, {"error", "O campo Nome é obrigatório"}, {"field", "NOMECARGO"}}));
  form = Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Vendedor"}});
  EXPECT_EQ(form["state"], "dsInsert");  // the row was kept
  EXPECT_EQ(form["values"]["TIPO"]["value"], "H");
  Resultado("module.setField", {{"instance", id}, {"name", "VALORHORA"}, {"text", "12,50"}});
  EXPECT_EQ(Resultado("module.apply", {{"instance", id}})["saved"], true);
  // The search includes code 4, which was not typed: the save gave the new row the next code.
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Vendedor' AND TIPO = 'H' AND VALORHORA = 12.5 AND CODIGOCARGO = 4"), 1);

  Resultado("module.edit", {{"instance", id}, {"recNo", 1}});
  Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Analista II"}});
  Resultado("module.apply", {{"instance", id}});
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Analista II'"), 1);
  // Deleting does not act at once. The call comes back with a question, and the row goes when
  // Responder gives answer 0.
  const json pergunta = Api("module.delete", {{"instance", id}, {"recNo", 1}});
  EXPECT_EQ(pergunta["question"]["text"], "Deseja excluir o registro atual (Cargos)?");
  Responder(pergunta, 0);
  // Three rows to start with, one inserted and one deleted, make three again.
  EXPECT_EQ(ContarNoBanco(), 3);
  // A closed instance answers an empty object, and its identifier is worth nothing from then on:
  // the next call with it gives 404.
  EXPECT_EQ(Resultado("module.close", {{"instance", id}}), json::object());
  EXPECT_EQ(Api("module.rows", {{"instance", id}})["status"], 404);
}

// The save waits on the question with its transaction to come; another
// user's context goes on meanwhile. Declined or left past the limit, nothing
// is written and the row stays for correction.
TEST_F(ApiModulosTest, PerguntaNaGravacaoRespondidaRecusadaOuVencida) {
  const std::string id = Abrir();
  // Brings the module to the point where the save waits: a new row of 20.000,00, above the
  // 10.000,00 that the question is about. It starts with an insert, so each use needs the former
  // row cancelled first.
  auto perguntar = [&] {
    Resultado("module.insert", {{"instance", id}});
    Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Diretor"}});
    Resultado("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "20.000,00"}});
    const json pergunta = Api("module.apply", {{"instance", id}});
    EXPECT_EQ(pergunta["state"], "question");
    EXPECT_EQ(pergunta["question"]["text"], "Salário acima de 10.000,00. Confirma?");
    EXPECT_EQ(pergunta["question"]["captions"], json::array({"Sim", "Não"}));
    return pergunta;
  };

  json pergunta = perguntar();
  // Another user's context goes on while this one waits.
  auto outro = NovoContexto();
  // The other context opens an instance of its own and still counts 3 rows, since the row waiting
  // on the question has not been written.
  const json aberto = Api("module.open", {{"action", "actTstWebCargo"}}, outro.get());
  EXPECT_EQ(Api("module.rows", {{"instance", aberto["result"]["instance"]}}, outro.get())["result"]["grid"]["paging"]["total"], 3);
  Encerrar(*outro);

  // Answers are positions in the captions, counted from 0: 1 is Não and ends the save as
  // cancelled.
  EXPECT_EQ(Responder(pergunta, 1)["state"], "cancelled");
  EXPECT_EQ(ContarNoBanco(), 3);
  // Declining the question leaves the insert open, so it takes this cancel to return to dsBrowse
  // before perguntar inserts again.
  EXPECT_EQ(Resultado("module.cancel", {{"instance", id}})["state"], "dsBrowse");

  // The short limit lets the question expire with nobody answering, which must end just as a
  // refusal does, with nothing written.
  Reconfigurar(Configuracao(30ms));
  pergunta = perguntar();
  EXPECT_EQ(AguardarFim(pergunta)["state"], "cancelled");
  EXPECT_EQ(ContarNoBanco(), 3);
  // The salary can still be changed after the expiry, and the name typed before it is still there,
  // so the row being inserted outlived the cancelled save.
  json form = Resultado("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "9.000,00"}});
  EXPECT_EQ(form["values"]["NOMECARGO"]["value"], "Diretor");  // kept for correction
  Resultado("module.cancel", {{"instance", id}});

  // Goes back to the default configuration; with the 30 ms limit the answer below could come too
  // late.
  Reconfigurar(Configuracao());
  pergunta = perguntar();
  EXPECT_EQ(Responder(pergunta, 0)["result"]["saved"], true);
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Diretor' AND SALARIO = 20000"), 1);
}

// A registry with a tool button of its own, off for the high salaries that
// its grid shows in red.
class TstWebCargoAcoes : public fw::TnDMClientDataSet, public fw::ITnCoresGrade {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoAcoes").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos com ações");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    // The button is created as Dobrar and its action is found as actDobrar, the name used in
    // AtualizarAcoesModulo and by the API. No hint is given, so the caption serves as the hint.
    fw::CriarToolButton(ActionsDataSet(), "Dobrar", "Dobrar Salário", {.shortCut = "F9", .onExecute = [this](fw::TnAction&) {
                          fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
                          // The handler works on the current record, so the caller has to be on
                          // the intended row. It puts the record in edit, doubles the salary and
                          // saves by itself: no module.apply follows in the test.
                          nClientDataSet().Edit();
                          salario.DefinirValor(salario.ComoDecimal() * fw::TnDecimal::DeTexto("2"));
                          Gravar();
                        }});
  }
  // Decides the button from the salary of the current record, so its state can change as the
  // cursor moves. The action looked up here must have been created in DataModuleCreate.
  void AtualizarAcoesModulo() override {
    ActionsDataSet().FindAction("actDobrar")->SetEnabled(!Alto(nClientDataSet().FieldByName("SALARIO").Valor()));
  }
  // Reads the salary of the row it is asked about, by row and column index, and not that of the
  // current record. Reading the current one would give all rows the same colour.
  std::string CorDaLinha(int linha) const override {
    return Alto(nClientDataSet().Valor(linha, nClientDataSet().FieldByName("SALARIO").Indice())) ? "red" : "";
  }

 private:
  // The button's state and the row's colour share this test, so a red row is also one that cannot
  // be doubled. The limit itself is not high: 2000.00 passes and 2000.01 does not, and an empty
  // salary counts as low.
  static bool Alto(const fw::TnValor& salario) {
    return !salario.EhNulo() && salario.ComoDecimal() > fw::TnDecimal::DeTexto("2000");
  }
};

class AcoesModuloTest : public ApiModulosTest {
 protected:
  AcoesModuloTest() { fw::nRegisterClass(acoes_); }
  // The context's operations are ended before its instance is destroyed, and the class is
  // unregistered last, while acoes_ still exists.
  ~AcoesModuloTest() override {
    if (contexto_) {
      operacoes_->EncerrarContexto(*contexto_);
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoAcoes");
    }
    fw::nUnRegisterClass(acoes_);
  }
  fw::TnMetaClasseDe<TstWebCargoAcoes> acoes_{"TstWebCargoAcoes"};
};

TEST_F(AcoesModuloTest, BotaoDoCadastroNaLinhaMostradaComEstadoECores) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoAcoes"}});
  const std::string id = modulo["instance"];
  // The description carries the state for the first record, whose 1234.56 is below the limit, so
  // the button starts enabled.
  EXPECT_EQ(modulo["actions"], json::parse(R"([{"name":"actDobrar","caption":"Dobrar Salário","hint":"Dobrar Salário",
                                               "shortCut":"F9","image":-1,"enabled":true}])"));
  const json linhas = Resultado("module.rows", {{"instance", id}});
  // Joins the colours with a semicolon after each, so that empty ones count too: two rows without
  // colour and a red third give two bare semicolons, then red.
  std::string cores;
  for (const json& linha : linhas["grid"]["rows"]) cores += linha["color"].get<std::string>() + ";";
  EXPECT_EQ(cores, ";;red;");

  // The action names its row, and the answer shows the form on row 2. The salary of 800.00 doubled
  // is 1600.00, already in the table when the call returns.
  const json form = Resultado("module.action", {{"instance", id}, {"action", "actDobrar"}, {"recNo", 2}});
  EXPECT_EQ(form["recNo"], 2);
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 2 AND SALARIO = 1600"), 1);
  // Moving to row 3, with 2500.00, must bring the button's new state in the same answer, or the
  // client would go on offering it.
  EXPECT_EQ(Resultado("module.goto", {{"instance", id}, {"recNo", 3}})["actions"], (json{{"actDobrar", false}}));
  struct Caso {
    json corpo;
    int status;
    std::string erro;
  };
  // The action is found with or without its act prefix, so both names meet the disabled state,
  // 409. An unknown action and a row outside the grid are things not found, 404, and the first
  // lists the actions there are.
  for (const Caso& c : std::vector<Caso>{
           {{{"action", "actDobrar"}, {"recNo", 3}}, 409, "Ação desabilitada: Dobrar Salário"},
           {{{"action", "Dobrar"}, {"recNo", 3}}, 409, "Ação desabilitada: Dobrar Salário"},
           {{{"action", "actSomar"}, {"recNo", 1}}, 404,
            "Ação desconhecida em TstWebCargoAcoes: actSomar (ações: actDobrar)"},
           {{{"action", "actDobrar"}, {"recNo", 9}}, 404, "Registro não encontrado na grade"},
       }) {
    json corpo = c.corpo;
    corpo["instance"] = id;
    const json r = Api("module.action", corpo);
    EXPECT_EQ(r["status"], c.status) << r.dump();
    EXPECT_EQ(r["error"], c.erro);
  }
  // Row 3 still has 2500.00: the refusals above happened before the handler ran, not after.
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 3 AND SALARIO = 2500"), 1);
  // The right is taken away with the instance already open. The action must still answer 403, so
  // rights are looked at when the action is called and not just at module.open; row 1 would
  // otherwise be allowed.
  NegarAction("actTstWebCargoAcoes");
  EXPECT_EQ(Api("module.action", {{"instance", id}, {"action", "actDobrar"}, {"recNo", 1}})["status"], 403);
}

// ---------------------------------------------------------------- the current record, on both engines

class RegistroAtualTest : public ApiModulosTest, public ::testing::WithParamInterface<int> {
 protected:
  RegistroAtualTest() : ApiModulosTest(GetParam()) {}
  // A key is an object from field name to value, such as CODIGOCARGO with 2, and has the same
  // shape in requests and answers. A bare number in its place is refused with 400.
  static json Chave(int codigo) { return {{"CODIGOCARGO", codigo}}; }
};

// The grid, the form and the server's cursor are one record: a sort keeps
// the cursor on its record, and a row action naming another is refused.
TEST_P(RegistroAtualTest, OrdemMantemORegistroEAcaoExigeAChaveAtual) {
  const std::string id = Abrir();
  json linhas = Resultado("module.rows", {{"instance", id}, {"sort", "CODIGOCARGO"}});
  EXPECT_EQ(linhas["grid"]["rows"][1]["key"], Chave(2));
  EXPECT_EQ(linhas["form"]["key"], Chave(1));
  EXPECT_EQ(Resultado("module.goto", {{"instance", id}, {"key", Chave(2)}})["key"], Chave(2));
  // Descending salary moves cargo 2, with 800.00, from second to third. The form must follow the
  // record to its new position instead of staying at position 2.
  linhas = Resultado("module.rows", {{"instance", id}, {"sort", "-SALARIO"}});
  EXPECT_EQ(linhas["form"]["key"], Chave(2));
  EXPECT_EQ(linhas["form"]["recNo"], 3);  // the lowest salary, last now
  EXPECT_EQ(linhas["form"]["values"]["NOMECARGO"]["text"], "Auxiliar");

  const json recusa = {{"state", "error"},
                       {"error", "O registro indicado não é o registro atual da tela: selecione a linha novamente"},
                       {"status", 409}};
  // The cursor is on cargo 2 and the calls name cargo 1. They are refused with 409 rather than
  // moved there, so a client whose screen is behind cannot change or delete a row other than the
  // one the server holds.
  for (const char* operacao : {"module.edit", "module.delete"}) {
    SCOPED_TRACE(operacao);
    EXPECT_EQ(Api(operacao, {{"instance", id}, {"key", Chave(1)}}), recusa);
  }
  // Unlike edit and delete, goto does look for the key it is given, so a key that is not in the
  // grid answers 404 and not 409.
  EXPECT_EQ(Api("module.goto", {{"instance", id}, {"key", Chave(9)}})["status"], 404);
  EXPECT_EQ(Api("module.delete", {{"instance", id}, {"key", 2}})["status"], 400);
  EXPECT_EQ(ContarNoBanco(), 3);
  EXPECT_EQ(Resultado("module.edit", {{"instance", id}, {"key", Chave(2)}})["state"], "dsEdit");
  // Cancelling the edit keeps the cursor on the record, which the delete below relies on when it
  // names the same key.
  EXPECT_EQ(Resultado("module.cancel", {{"instance", id}})["key"], Chave(2));
  const json pergunta = Api("module.delete", {{"instance", id}, {"key", Chave(2)}});
  ASSERT_EQ(pergunta["state"], "question") << pergunta.dump();
  Responder(pergunta, 0);
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 2"), 0);
  EXPECT_EQ(ContarNoBanco(), 2);
}

// The detail follows its master's cursor; the delete asks, counting the
// detail rows that go with the row, and "Não" keeps everything.
TEST_P(RegistroAtualTest, DetalheSegueEExclusaoPerguntaComOsDetalhes) {
  const std::string mestre = Abrir();
  const std::string detalhe =
      Resultado("module.openDetail", {{"instance", mestre}, {"class", "TstWebHistorico"}})["instance"];
  // The order is reversed before moving, so the detail can be right only by following the master's
  // record, not its position.
  Resultado("module.rows", {{"instance", mestre}, {"sort", "-CODIGOCARGO"}});
  Resultado("module.goto", {{"instance", mestre}, {"key", Chave(2)}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe}})["grid"]["paging"]["total"], 1);
  // A row inserted in the detail starts with the master's code already filled, 2 here, and is
  // cancelled before the master moves on.
  EXPECT_EQ(Resultado("module.insert", {{"instance", detalhe}})["values"]["CODIGOCARGO"]["value"], 2);
  Resultado("module.cancel", {{"instance", detalhe}});
  Resultado("module.goto", {{"instance", mestre}, {"key", Chave(1)}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe}})["grid"]["paging"]["total"], 2);

  json pergunta = Api("module.delete", {{"instance", mestre}, {"key", Chave(1)}});
  ASSERT_EQ(pergunta["state"], "question") << pergunta.dump();
  EXPECT_EQ(pergunta["question"]["text"],
            "Deseja excluir o registro atual (Cargos)?\r\nSerão excluídos com ele: 2 registro(s) de Histórico.");
  // Answer 1 declines. The master row, the cursor and both detail rows must be as they were, and
  // the delete can then be asked for again.
  EXPECT_EQ(Responder(pergunta, 1)["state"], "cancelled");
  EXPECT_EQ(ContarNoBanco(), 3);
  EXPECT_EQ(Resultado("module.rows", {{"instance", mestre}})["form"]["key"], Chave(1));  // still on it
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe}})["grid"]["paging"]["total"], 2);
  pergunta = Api("module.delete", {{"instance", mestre}, {"key", Chave(1)}});
  EXPECT_EQ(Responder(pergunta, 0)["state"], "done");
  // The history begins with three rows. The two of cargo 1 go with their master, and the one left
  // belongs to cargo 2.
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 1"), 0);
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 1", "TSTWEBHIST"), 0);
  EXPECT_EQ(ContarNoBanco("1 = 1", "TSTWEBHIST"), 1);
}

// What the database refuses comes back in the framework's words on its
// field, the row still being inserted as typed, to be corrected in place.
TEST_P(RegistroAtualTest, RecusaDoBancoNoCampoComALinhaParaCorrigir) {
  const std::string id = Abrir();
  Resultado("module.insert", {{"instance", id}});
  // Code 2 already exists. Typing it raises nothing; the clash shows when the row is applied, and
  // it comes back tied to the field the user has to correct.
  Resultado("module.setField", {{"instance", id}, {"name", "CODIGOCARGO"}, {"text", "2"}});
  Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Vendedor"}});
  EXPECT_EQ(Api("module.apply", {{"instance", id}}),
            (json{{"state", "error"}, {"error", "Já existe um registro com Código 2"}, {"field", "CODIGOCARGO"}}));
  const json form = Resultado("module.setField", {{"instance", id}, {"name", "CODIGOCARGO"}, {"text", "7"}});
  EXPECT_EQ(form["state"], "dsInsert");
  EXPECT_EQ(form["values"]["NOMECARGO"]["value"], "Vendedor");
  // The key can still be typed because the row is still an insert, which is what makes the
  // correction to 7 possible without starting over.
  EXPECT_EQ(form["fields"]["CODIGOCARGO"]["readOnly"], false);
  EXPECT_EQ(Resultado("module.apply", {{"instance", id}})["saved"], true);
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 7 AND NOMECARGO = 'Vendedor'"), 1);
}

// Values the columns cannot hold, and those beyond a declared range, are
// refused on their field in the framework's words.
TEST_P(RegistroAtualTest, ValorQueAColunaNaoComportaRecusadoNoCampo) {
  struct Caso {
    std::string campo, texto, erro;
  };
  const std::string id = Abrir();
  // The name has 41 characters for a size of 40. The salary has 17 whole digits where
  // NUMERIC(18,2) leaves room for 16, as two of the 18 are decimals. The last two cases are
  // outside the range declared for the hour value, one above it and one below.
  for (const Caso& c : std::vector<Caso>{
           {"NOMECARGO", std::string(41, 'a'),
            "Valor inválido para o campo Nome: O texto '" + std::string(41, 'a') +
                "' tem 41 caracteres e excede o tamanho 40 do campo"},
           {"SALARIO", "12345678901234567",
            "Valor inválido para o campo Salário: O valor 12345678901234567.00 está fora do intervalo de "
            "NUMERIC(18,2)"},
           {"VALORHORA", "150", "Valor inválido para o campo Valor da hora"},
           {"VALORHORA", "-5", "Valor inválido para o campo Valor da hora"},
       }) {
    SCOPED_TRACE(c.campo + " " + c.texto);
    // Each case starts from a fresh row with a valid name and type H, which enables the hour
    // value, so the field under test is the only reason to refuse it.
    Resultado("module.insert", {{"instance", id}});
    Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Vendedor"}});
    Resultado("module.setField", {{"instance", id}, {"name", "TIPO"}, {"text", "H"}});
    json r = Api("module.setField", {{"instance", id}, {"name", c.campo}, {"text", c.texto}});
    // Some values are refused as they are typed and others at the save. The case goes on to apply
    // if the typing was accepted, and expects the same message and field either way.
    if (r["state"] == "done") r = Api("module.apply", {{"instance", id}});
    EXPECT_EQ(r["error"], c.erro);
    EXPECT_EQ(r["field"], c.campo);
    // The refused row is still being inserted; without this cancel it would be in the way of the
    // next case's insert.
    EXPECT_EQ(Resultado("module.cancel", {{"instance", id}})["state"], "dsBrowse");
  }
  EXPECT_EQ(ContarNoBanco(), 3);
}

// The quick search looks in the texts the grid shows (value names, pt-BR
// numbers and dates), whatever the case and accents, on top of the
// expression filter; emptied, every row is back.
TEST_P(RegistroAtualTest, BuscaRapidaNasColunasMostradas) {
  const std::string id = Abrir();
  struct Caso {
    const char* busca;
    const char* filtro;
    std::vector<int> codigos;
  };
  // Case and accents are ignored, so GERÊNTE finds Gerente, and mensal matches part of the caption
  // Mensalista, not the stored M. Both 1234,56 and 2.500 are found, so the thousands dot may be
  // typed or left out. With a filter both must hold: mensal gives 1 and 3, and a salary below 2000
  // leaves 1.
  for (const Caso& c : std::initializer_list<Caso>{{"GERÊNTE", "", {3}},
                                                   {"mensal", "", {1, 3}},
                                                   {"1234,56", "", {1}},
                                                   {"2.500", "", {3}},
                                                   {"03/2025", "", {1}},
                                                   {"10,5", "", {2}},
                                                   {"mensal", "SALARIO < 2000", {1}},
                                                   {"nada assim", "", {}},
                                                   {"", "", {1, 2, 3}}}) {
    SCOPED_TRACE(std::string(c.busca) + " / " + c.filtro);
    const json linhas =
        Resultado("module.rows", {{"instance", id}, {"search", c.busca}, {"filter", c.filtro}, {"sort", "CODIGOCARGO"}});
    std::vector<int> codigos;
    for (const json& linha : linhas["grid"]["rows"]) codigos.push_back(linha["key"]["CODIGOCARGO"]);
    EXPECT_EQ(codigos, c.codigos);
    // The total must count the rows left by the search and the filter, or the client would offer
    // pages with nothing in them.
    EXPECT_EQ(linhas["grid"]["paging"]["total"], c.codigos.size());
  }
  // A malformed expression is refused and the search in force stays.
  Resultado("module.rows", {{"instance", id}, {"search", "auxiliar"}});
  EXPECT_EQ(Api("module.rows", {{"instance", id}, {"search", "gerente"}, {"filter", "SALARIO >"}})["state"], "error");
  EXPECT_EQ(Resultado("module.rows", {{"instance", id}, {"search", "auxiliar"}})["grid"]["paging"]["total"], 1);
}

// The export writes what the grid shows: its search and order, the captions
// as headers, the pt-BR texts; an unknown format is refused.
TEST_P(RegistroAtualTest, ExportaAGradeComoEstaNaTela) {
  const std::string id = Abrir();
  // The search leaves the monthly cargos, 1 and 3, and the descending salary puts 3 first, so the
  // file shows whether both were applied.
  const json r = Api("module.export", {{"instance", id}, {"format", "csv"}, {"search", "mensal"}, {"sort", "-SALARIO"}});
  ASSERT_EQ(r["state"], "done") << r.dump();
  ASSERT_EQ(r["result"]["files"].size(), 1u);
  EXPECT_EQ(r["result"]["files"][0]["type"], "text/csv");
  fw::TnArquivoOferecido arquivo;
  // The answer has the file's identifier and type, not its content, which is fetched from the
  // files offered in the same context.
  ASSERT_TRUE(fw::ArquivosOferecidos(*contexto_).Buscar(r["result"]["files"][0]["id"].get<std::string>(), arquivo));
  // The text begins with the UTF-8 byte order mark, separates cells with semicolons, since the
  // comma is the pt-BR decimal mark, and ends lines with CR LF. Empty values give empty cells,
  // hence the two semicolons closing the line of cargo 3.
  EXPECT_EQ(arquivo.conteudo,
            "\xEF\xBB\xBF"
            "Código;Nome;Tipo;Salário;Valor da hora;Admissão\r\n"
            "3;Gerente;Mensalista;2.500,00;;\r\n"
            "1;Analista;Mensalista;1.234,56;;15/03/2025\r\n");
  // The format is accepted in capitals too. With no search in this call all three rows go out, and
  // the file takes its name from the module's caption.
  const json planilha = Api("module.export", {{"instance", id}, {"format", "XLSX"}});
  ASSERT_EQ(planilha["state"], "done") << planilha.dump();
  EXPECT_EQ(planilha["result"]["total"], 3);
  EXPECT_EQ(planilha["result"]["files"][0]["name"], "Cargos.xlsx");
  EXPECT_EQ(Api("module.export", {{"instance", id}, {"format", "pdf"}})["status"], 400);
}

// Runs each RegistroAtualTest case once on Firebird and once on PostgreSQL, the parameter being
// what the fixture hands to ApiModulosTest.
INSTANTIATE_TEST_SUITE_P(Motores, RegistroAtualTest,
                         ::testing::Values(fw::teste::kFirebird, fw::teste::kPostgreSQL), fw::teste::NomeDoMotor);

// A registry that keeps the open lookups of its rows in step with each save,
// and a lookup whose check-style button shows only the monthly positions.
class TstWebCargoSincronizado : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoSincronizado").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  // Called after each post of the registry. The base finishes its own work first, then the saved
  // record is passed on to the open TstWebCargoListado, which is named by class and must match the
  // name registered in the fixture.
  void nClientDataSetAfterPost() override {
    fw::TnDMClientDataSet::nClientDataSetAfterPost();
    fw::SincroInserirOuAlterar("TstWebCargoListado", nClientDataSet(), this);
  }
};

class TstWebCargoListado : public fw::TnDMConsulta {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoListado").SetCategoria("01 Cadastros\\00 Consultas").SetCaption("Cargos listados");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMConsulta::DataModuleCreate();
    // A toggle button: its checked state has already changed when onExecute runs. The first press
    // finds it checked and filters by type M, and the second finds it unchecked and empties the
    // filter.
    fw::CriarToolButton(ActionsDataSet(), "Mensalistas", "Mensalistas",
                        {.hint = "Exibir somente mensalistas", .alternavel = true, .onExecute = [this](fw::TnAction& a) {
                           nClientDataSet().SetFiltroModulo(a.Checked() ? "TIPO = 'M'" : "");
                         }});
  }
};

class SincronizacaoWebTest : public ApiModulosTest {
 protected:
  // The base built its context before these two classes were registered. That context is ended and
  // a new one takes its place, and the operations are then configured again.
  SincronizacaoWebTest() {
    fw::nRegisterClass(sincronizado_);
    fw::nRegisterClass(listado_);
    Encerrar(*contexto_);
    contexto_ = NovoContexto();
    Reconfigurar(Configuracao());
  }
  // The inner scope closes before contexto_ is reset, so the context is not released while it is
  // still entered. The classes are unregistered last, when no instance of them is left.
  ~SincronizacaoWebTest() override {
    if (contexto_) {
      Encerrar(*contexto_);
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoSincronizado");
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoListado");
    }
    contexto_.reset();
    fw::nUnRegisterClass(sincronizado_);
    fw::nUnRegisterClass(listado_);
  }
  fw::TnMetaClasseDe<TstWebCargoSincronizado> sincronizado_{"TstWebCargoSincronizado"};
  fw::TnMetaClasseDe<TstWebCargoListado> listado_{"TstWebCargoListado"};
};

// The save's answer names the open lookup it changed, whose rows then show
// the change; the lookup's check-style button says which way it stands.
TEST_F(SincronizacaoWebTest, GravacaoNomeiaAConsultaMantidaEmDia) {
  const json consulta = Resultado("module.open", {{"action", "actTstWebCargoListado"}});
  const std::string lista = consulta["instance"];
  // A toggle button carries two entries that the ordinary one in the test of Dobrar lacks: toggle,
  // and checked with its present state.
  EXPECT_EQ(consulta["actions"], json::parse(R"([{"name":"actMensalistas","caption":"Mensalistas",
      "hint":"Exibir somente mensalistas","shortCut":"","image":-1,"enabled":true,"toggle":true,"checked":false}])"));
  const std::string cargos = Resultado("module.open", {{"action", "actTstWebCargoSincronizado"}})["instance"];
  Resultado("module.edit", {{"instance", cargos}, {"recNo", 1}});
  Resultado("module.setField", {{"instance", cargos}, {"name", "NOMECARGO"}, {"text", "Analista Sênior"}});
  const json gravado = Resultado("module.apply", {{"instance", cargos}});
  // The synced list has the identifier of the lookup and not that of the registry that saved, so
  // the client knows which other open screen to read again.
  EXPECT_EQ(gravado["synced"], json::array({lista}));
  const json linhas = Resultado("module.rows", {{"instance", lista}, {"sort", "CODIGOCARGO"}});
  EXPECT_EQ(linhas["grid"]["rows"][0]["values"]["NOMECARGO"], "Analista Sênior");
  // Nothing else changed: no answer names it.
  EXPECT_FALSE(Resultado("module.rows", {{"instance", lista}}).contains("synced"));

  // The answer to a toggle gives its new state by action name. Cargos 1 and 3 are monthly, so the
  // list falls to 2 rows, and the second press brings back 3.
  const json filtrada = Resultado("module.action", {{"instance", lista}, {"action", "actMensalistas"}});
  EXPECT_EQ(filtrada["checked"], json::parse(R"({"actMensalistas":true})"));
  EXPECT_EQ(Resultado("module.rows", {{"instance", lista}})["grid"]["paging"]["total"], 2);
  Resultado("module.action", {{"instance", lista}, {"action", "actMensalistas"}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", lista}})["grid"]["paging"]["total"], 3);
}

constexpr const char* kConsultaEmEdicao =
    "Grave ou cancele o registro em edição antes de pesquisar, filtrar, ordenar ou mudar de página";

class LinhaPendenteTest : public host::teste::TnApiWebNoDemo {
 protected:
  // A skip in the base ends the base's SetUp and not this one, hence the test before going on. The
  // user must be signed in before the module is opened, and the instance is kept for Operar.
  void SetUp() override {
    host::teste::TnApiWebNoDemo::SetUp();
    if (IsSkipped()) return;
    Entrar(host::TnUsuarioWeb{.codigo = 1, .nome = "admin", .administrador = true});
    const json aberto = Api("module.open", {{"action", "actTnRuvDMCargo"}});
    ASSERT_EQ(aberto["state"], "done") << aberto.dump();
    id_ = aberto["result"]["instance"];
  }
  // Takes the body by value to add the instance to it, so the callers' constants, reused for rows
  // and export, are not changed.
  json Operar(const std::string& operacao, json corpo = json::object()) {
    corpo["instance"] = id_;
    return Api(operacao, corpo);
  }
  // The count is kept as text because it is only compared with itself, before and after, so the
  // test does not depend on how many rows the demo has.
  std::string Cargos() { return Linhas("SELECT COUNT(*) FROM CARGO"); }
  std::string id_;
};

// The probe's ghost row: a pending insert (or edit) and a quick search,
// filter, order or page. Each is refused while the row is pending, the row
// stays pending, and once cancelled it shows nowhere.
TEST_P(LinhaPendenteTest, ConsultaComLinhaPendenteERecusadaENuncaMostraALinhaComoGravada) {
  if (IsSkipped()) return;
  const std::string antes = Cargos();
  ASSERT_EQ(Operar("module.rows")["state"], "done");
  for (const char* inicio : {"module.insert", "module.edit"}) {
    SCOPED_TRACE(inicio);
    // An edit has to say which row it is for; an insert takes no row.
    json comeco = Operar(inicio, std::string(inicio) == "module.edit" ? json{{"recNo", 1}} : json::object());
    ASSERT_EQ(comeco["state"], "done") << comeco.dump();
    const std::string estado = comeco["result"]["state"];
    // Without a pending row the refusals below would prove nothing, so the state is checked first
    // and kept to be compared after them.
    ASSERT_NE(estado, "dsBrowse");
    const json digitado = Operar("module.setField", {{"name", "DESCRCARGO"}, {"text", "Cargo Fantasma"}});
    ASSERT_EQ(digitado["state"], "done") << digitado.dump();
    // One body for each way of changing what the grid shows: search, filter, order and page. Each
    // is tried on rows and on export, since both would have to rebuild the grid under the pending
    // row.
    for (const json& consulta : {json{{"search", "Fantasma"}}, json{{"filter", "DESCRCARGO = 'Cargo Fantasma'"}},
                                 json{{"sort", "-DESCRCARGO"}}, json{{"page", 1}, {"size", 1}}}) {
      SCOPED_TRACE(consulta.dump());
      const json r = Operar("module.rows", consulta);
      EXPECT_EQ(r["status"], 409) << r.dump();
      EXPECT_EQ(r["error"], kConsultaEmEdicao);
      EXPECT_EQ(Operar("module.export", consulta)["status"], 409);
    }
    const json mesma = Operar("module.rows");  // the grid as it is: the form still pending
    ASSERT_EQ(mesma["state"], "done") << mesma.dump();
    // The refusals must have left the form alone: same state and same typed text as before them.
    EXPECT_EQ(mesma["result"]["form"]["state"], estado);
    EXPECT_EQ(mesma["result"]["form"]["values"]["DESCRCARGO"]["text"], "Cargo Fantasma");
    ASSERT_EQ(Operar("module.cancel")["state"], "done");
    // The very search refused above is accepted once the row is cancelled, and finds nothing.
    const json depois = Operar("module.rows", {{"search", "Fantasma"}});
    ASSERT_EQ(depois["state"], "done") << depois.dump();
    EXPECT_EQ(depois["result"]["grid"]["paging"]["total"], 0);
    EXPECT_EQ(depois["result"]["form"]["state"], "dsBrowse");
    // Asks for the grid again without the search, which had left it empty, because the next round
    // edits row 1 and needs it there.
    ASSERT_EQ(Operar("module.rows")["state"], "done");
  }
  // Both rounds ended in a cancel, so the table has as many rows as at the start.
  EXPECT_EQ(Cargos(), antes);
}

TAVIREL_NOS_DOIS_MOTORES(LinhaPendenteTest);

}  // namespace
}  // namespace nApiCadastro_U_test
}  // namespace host
