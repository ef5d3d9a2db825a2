// The JSON of a module the API's families write: the field and action
// states the server decides, status labels, pinned fields and grid cells,
// a detail's totals, the processes and screens a row asks to open, and
// the form's extras (free inputs, lists, panels).
#include "nApiModulosTeste_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "nApiJsonModulo_U.h"
#include "nApiWebNoDemoTeste_U.h"
#include "nUsuariosWeb_U.h"

namespace host {
namespace nApiJsonModulo_U_test {

using namespace fw;
using namespace teste;

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// A decimal of a wide scale reads with two places, or the ones its value
// needs, in the grid and in the form; a field's display format still rules.
TEST(TextoDecimalTest, CasasQueOValorPedeNuncaOsZerosDaEscala) {
  // Both columns hold up to 18 digits and differ in scale, 9 places against 2. VALOR is the
  // control: its text has to stay the same on each row while BASE changes.
  fw::TnClientDataSet ds;
  ds.AdicionarCampo("BASE", {TnTipoCampo::FMTBCD, 0, 18, 9});
  ds.AdicionarCampo("VALOR", {TnTipoCampo::FMTBCD, 0, 18, 2});
  // The order of these values matters, because the loop below walks the rows and the expected
  // texts in step. "-12.3400" is there for its trailing zeros, which must not reach the screen.
  for (const char* base : {"3000", "0.5", "1.123456789", "-12.3400"})
    ds.AdicionarLinha({TnDecimal::DeTexto(base), TnDecimal::DeTexto("3000")});
  ds.Open();
  struct Caso {
    const char* grade;
    const char* edicao;
  };
  // The grid text groups thousands and the edit text does not: 3000 reads "3.000,00" in one and
  // "3000,00" in the other. 0.5 is filled up to two places, and 1.123456789 keeps its nine.
  const Caso casos[] = {{"3.000,00", "3000,00"}, {"0,50", "0,50"}, {"1,123456789", "1,123456789"}, {"-12,34", "-12,34"}};
  ds.First();
  for (const Caso& c : casos) {
    // The field is read on the dataset's current row, so the Next at the end of the loop is what
    // moves the test to the following case.
    const fw::TnField& base = ds.FieldByName("BASE");
    EXPECT_EQ(api::TextoExibicao(base.Valor(), base, nullptr), c.grade);
    EXPECT_EQ(api::TextoDeEdicao(base), c.edicao);
    EXPECT_EQ(api::TextoExibicao(ds.FieldByName("VALOR").Valor(), ds.FieldByName("VALOR"), nullptr), "3.000,00");
    ds.Next();
  }
  // The mask asks for nine places and has no thousands separator, so 3000 turns from "3.000,00"
  // into "3000,000000000". The loop left the dataset past its rows, hence the First before reading
  // again.
  ds.FieldByName("BASE").DisplayFormat = "#0.000000000";
  ds.First();
  EXPECT_EQ(api::TextoExibicao(ds.FieldByName("BASE").Valor(), ds.FieldByName("BASE"), nullptr), "3000,000000000");
}

// The cargos as a module locks them: the salary disabled, deleting switched
// off, a lookup of a module not installed here, and the history shown only
// for hourly cargos.
class TstWebCargoTravado : public TstWebCargo {
 public:
  // The action's name is the class name with "act" in front, and it is by this name that the tests
  // open the module. The backslash in the category separates the levels of the menu.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoTravado").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos travados");
  }
  // The base configures first, so that the switches below are applied over its settings and have
  // the last word.
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    EdEnabledField("SALARIO", false);
    fw::HabilitaDesabilitaActions(ActionsDataSet(), {fw::TnDataSetAction::Delete}, false);
    // No class of this name is registered by the fixture. The description then has to give the
    // field a null lookup instead of a link the browser could not open.
    GetDefinicao("TIPO").SetLinkLookupCadastro("TnNaoInstalada");
  }
  // The answer depends on the current row, so it changes as the person moves: cargo 1 has TIPO "M"
  // and hides the history, cargo 2 has "H" and shows it. IsEmpty is tested before the field is
  // read, so with no rows the detail is simply hidden.
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override {
    const fw::TnClientDataSet& ds = nClientDataSet();
    return fw::TnDMClientDataSet::DetalheVisivel(info) && !ds.IsEmpty() &&
           ds.FieldByName("TIPO").ComoString() == "H";
  }
};

// Their lookup twin, on the menu of the consultations.
class TstWebCargoConsulta : public fw::TnDMConsulta {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoConsulta").SetCategoria("01 Cadastros\\00 Consultas").SetCaption("Consulta Cargos");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
};

// Fixture for two modules of its own. It registers them, swaps the base's context for one that
// knows their actions, and takes everything down in the reverse order.
class EstadosNoServidorTest : public ApiModulosTest {
 protected:
  // The classes are registered in the constructor's body, when the base fixture already has a
  // context. That context was built without them, which is why it is replaced at once.
  EstadosNoServidorTest() {
    fw::nRegisterClass(travado_);
    fw::nRegisterClass(consulta_);
    Reabrir();
  }
  // The order matters. Operations end first, then the modules' instances are destroyed, then the
  // context goes, and the classes are unregistered last. The metaclass members die after this
  // body, so nothing may still use them by then.
  ~EstadosNoServidorTest() override {
    if (contexto_) {
      Encerrar(*contexto_);
      // The scope makes this context the current one for the two destructions. It ends with the
      // block, before the reset below frees the context it was built on.
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoTravado");
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoConsulta");
    }
    contexto_.reset();
    fw::nUnRegisterClass(travado_);
    fw::nUnRegisterClass(consulta_);
  }
  // A context made after the classes registered, so that their actions are in it.
  void Reabrir() {
    // Needs a live context, since the pointer is dereferenced without a test. The old context is
    // ended before the assignment, because afterwards nothing here could reach it.
    Encerrar(*contexto_);
    contexto_ = NovoContexto();
    Reconfigurar(Configuracao());
  }

  // The text is the name the class is known by. The calls to DestruirDMDefinitivo in the
  // destructor must use the same one.
  fw::TnMetaClasseDe<TstWebCargoTravado> travado_{"TstWebCargoTravado"};
  fw::TnMetaClasseDe<TstWebCargoConsulta> consulta_{"TstWebCargoConsulta"};
};

// The server refuses what the module switched off, whatever the browser
// sends, and offers only what the module shows.
TEST_F(EstadosNoServidorTest, CampoDesabilitadoAcaoDesligadaDetalheOcultoELookupAusente) {
  // This answer is a snapshot of the moment of opening. The checks on modulo further down still
  // read it, even after the calls that sort and move.
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoTravado"}});
  const std::string id = modulo["instance"];
  // Sorting by code makes the record numbers predictable: record 1 is cargo 1 and record 2 is
  // cargo 2, which the steps below count on.
  Resultado("module.rows", {{"instance", id}, {"sort", "CODIGOCARGO"}});
  Resultado("module.goto", {{"instance", id}, {"recNo", 1}});  // Analista, monthly
  // One action was switched off in the module, and one flag turns false. Inserting, editing and
  // posting stay offered.
  EXPECT_EQ(modulo["form"]["editing"], json::parse(R"({"insert":true,"edit":true,"delete":false,"post":true})"));
  // The detail appears in three places with different meanings: "details" lists those open to the
  // current row and is empty here, the form's map says false for this row, and "declaredDetails"
  // still names it.
  EXPECT_EQ(modulo["details"], json::array());
  EXPECT_EQ(modulo["form"]["details"], json::parse(R"({"TstWebHistorico":false})"));
  ASSERT_EQ(modulo["declaredDetails"].size(), 1u);  // its tab, for a row that shows it
  EXPECT_EQ(modulo["declaredDetails"][0]["class"], "TstWebHistorico");
  EXPECT_EQ(Campo(modulo, "TIPO")["lookup"], nullptr);
  EXPECT_EQ(Campo(modulo, "SALARIO")["enabled"], false);
  // Hiding the tab is not enough, so the request is made by hand. The whole answer is compared, so
  // a missing status or an extra key would fail as well.
  EXPECT_EQ(Api("module.openDetail", {{"instance", id}, {"class", "TstWebHistorico"}}),
            (json{{"state", "error"}, {"error", "Detalhe desconhecido: TstWebHistorico"}, {"status", 404}}));

  // The record is put in edition first, so that the refusal that follows concerns the field and
  // not a dataset that is merely browsing.
  Resultado("module.edit", {{"instance", id}, {"recNo", 1}});
  EXPECT_EQ(Api("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "9.999,00"}}),
            (json{{"state", "error"}, {"error", "O campo Salário não pode ser alterado"}, {"field", "SALARIO"}}));
  Resultado("module.cancel", {{"instance", id}});
  // The edition was cancelled just before, so the refusal comes from the disabled action. It names
  // the action and the module by their captions, not by their internal names.
  EXPECT_EQ(Api("module.delete", {{"instance", id}, {"recNo", 1}}),
            (json{{"state", "error"}, {"error", "A ação Excluir está desabilitada em Cargos travados"}}));
  // The refusals are checked against the database too: the three cargos are still there and the
  // salary is still 1234.56, not the 9.999,00 that was sent.
  EXPECT_EQ(ContarNoBanco(), 3);
  EXPECT_EQ(ContarNoBanco("SALARIO = 1234.56"), 1);

  // The hourly cargo shows its history.
  const json form = Resultado("module.goto", {{"instance", id}, {"recNo", 2}});
  // The same instance now answers true, because DetalheVisivel is asked again for the hourly row.
  EXPECT_EQ(form["details"], json::parse(R"({"TstWebHistorico":true})"));
  // The request that got a 404 on record 1 succeeds on record 2. The detail has an instance of its
  // own, and its rows are those of the current cargo, one in this case.
  const json detalhe = Resultado("module.openDetail", {{"instance", id}, {"class", "TstWebHistorico"}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe["instance"]}})["grid"]["paging"]["total"], 1);
}

// A lookup twin only consults: its description offers no editing action
// and the server refuses each one.
TEST_F(EstadosNoServidorTest, ConsultaSemIncluirAlterarNemExcluir) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoConsulta"}});
  const std::string id = modulo["instance"];
  // "post" is false as well: with nothing to insert or edit there is nothing to save.
  EXPECT_EQ(modulo["form"]["editing"], json::parse(R"({"insert":false,"edit":false,"delete":false,"post":false})"));
  // Each request is well formed and names a real record or field, so the read-only rule is what
  // refuses it. The operation goes into the trace because the four share the same checks.
  for (const auto& [operacao, corpo] : std::vector<std::pair<std::string, json>>{
           {"module.insert", {{"instance", id}}},
           {"module.edit", {{"instance", id}, {"recNo", 1}}},
           {"module.delete", {{"instance", id}, {"recNo", 1}}},
           {"module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Outro"}}}}) {
    SCOPED_TRACE(operacao);
    const json r = Api(operacao, corpo);
    EXPECT_EQ(r["state"], "error");
    // Just the common part of the message is matched, which leaves each operation free to word the
    // rest.
    EXPECT_THAT(r["error"].get<std::string>(), HasSubstr("somente leitura"));
  }
  EXPECT_EQ(ContarNoBanco(), 3);
}

// A label that names the dataset's state, beside the cargo's name.
class TstRotuloEstado : public fw::TnRotuloStatus {
 public:
  // The text is set here as well as on a change of state, so the label has something to show
  // before the first change happens.
  TstRotuloEstado(fw::TnDMClientDataSet& dm, std::string campo) : fw::TnRotuloStatus(dm, std::move(campo)) {
    SetTexto("Estado: " + std::string(dm.nClientDataSet().NomeState()));
  }

 protected:
  // The text comes from the dataset passed in, which is the one whose state has changed.
  void AoMudarEstado(fw::TnClientDataSet& ds) override { SetTexto("Estado: " + std::string(ds.NomeState())); }
};

// Cargos that carry the label above, to follow its text through browsing, editing and inserting.
class TstWebCargoRotulo : public TstWebCargo {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoRotulo").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos rotulados");
  }
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    // The label is built from this module and owned by it. As a member of the derived class it is
    // destroyed before the base part it was built on.
    rotulo_ = std::make_unique<TstRotuloEstado>(*this, "NOMECARGO");
  }

 private:
  std::unique_ptr<TstRotuloEstado> rotulo_;
};

// The base is named without its template argument in the constructor below, which the language
// allows inside a class derived from it.
class RotuloStatusTest : public ApiComClasseTest<TstWebCargoRotulo> {
 protected:
  RotuloStatusTest() : ApiComClasseTest("TstWebCargoRotulo") {}
};

// Expected value of the form's "status": an array with one object. The comparison is exact, so a
// plain label must come without the colour and name that a named status text has.
json Status(const std::string& texto) { return json::array({{{"field", "NOMECARGO"}, {"text", texto}}}); }

// The form carries the label's text beside its field, as each state leaves it.
TEST_F(RotuloStatusTest, FormularioLevaORotuloDeCadaEstado) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoRotulo"}});
  const std::string id = modulo["instance"];
  // Opening returns the whole module, with the form one level down. Edit, cancel and insert return
  // the form itself, so their status is read from the top.
  EXPECT_EQ(modulo["form"]["status"], Status("Estado: dsBrowse"));
  EXPECT_EQ(Resultado("module.edit", {{"instance", id}, {"recNo", 1}})["status"], Status("Estado: dsEdit"));
  EXPECT_EQ(Resultado("module.cancel", {{"instance", id}})["status"], Status("Estado: dsBrowse"));
  EXPECT_EQ(Resultado("module.insert", {{"instance", id}})["status"], Status("Estado: dsInsert"));
  // The insertion is given up before another module is opened, so no unfinished record stays
  // behind.
  Resultado("module.cancel", {{"instance", id}});
  // A module without a label carries none.
  EXPECT_EQ(Resultado("module.open", {{"action", "actTstWebCargo"}})["form"]["status"], json::array());
}

// The cargos whose name hints its form on rows of code 1 only.
class TstWebCargoDica : public TstWebCargo, public fw::ITnTextosGrade {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoDica").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos com dica");
  }
  // Returning false leaves the cell's text to the usual formatting, and the string passed in is
  // not touched. This module is interested in the hint alone.
  bool TextoDaCelula(int, const fw::TnField&, std::string&) override { return false; }
  // The field and the row both have to match, since the && binds before the conditional. NOMECARGO
  // on the row of code 1 gives "hh:mm"; CODIGOCARGO on that row, or NOMECARGO on the row of code
  // 2, gives no hint.
  std::string DicaDoCampo(const fw::TnField& campo) override {
    const bool primeiro = nClientDataSet().FieldByName("CODIGOCARGO").ComoString() == "1";
    return primeiro && campo.Nome() == "NOMECARGO" ? "hh:mm" : "";
  }
};

class CampoDicaTest : public ApiComClasseTest<TstWebCargoDica> {
 protected:
  CampoDicaTest() : ApiComClasseTest("TstWebCargoDica") {}
};

// The form carries the hint the module gives a field on the current row,
// and none where it gives none.
TEST_F(CampoDicaTest, FormularioLevaADicaDaLinha) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoDica"}});
  const std::string id = modulo["instance"];
  const json form = Resultado("module.edit", {{"instance", id}, {"recNo", 1}});
  // No sort was requested, so the test first makes sure that record 1 is the cargo of code 1.
  // Without that, the hint checks would say nothing, so the test stops here if it fails.
  ASSERT_EQ(form["values"]["CODIGOCARGO"]["text"], "1");
  EXPECT_EQ(form["values"]["NOMECARGO"]["placeholder"], "hh:mm");
  // Where there is no hint the key itself is absent, so a client can test for its presence.
  EXPECT_FALSE(form["values"]["CODIGOCARGO"].contains("placeholder"));
  Resultado("module.cancel", {{"instance", id}});
  // The second row has the same field and the same module, so what changes the answer is the row
  // alone. A hint kept from the previous edition would show up here.
  const json outro = Resultado("module.edit", {{"instance", id}, {"recNo", 2}});
  EXPECT_FALSE(outro["values"]["NOMECARGO"].contains("placeholder"));
  Resultado("module.cancel", {{"instance", id}});
}

// The cargos with their code kept at the top of the form.
class TstWebCargoFixado : public TstWebCargo {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoFixado").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos fixados");
  }
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    // The mark is put on this module's own definition of the field. The last check of the test
    // below opens the plain cargos to confirm that theirs is not affected.
    GetDefinicao("CODIGOCARGO").SetFixado(true);
  }
};

class CampoFixadoTest : public ApiComClasseTest<TstWebCargoFixado> {
 protected:
  CampoFixadoTest() : ApiComClasseTest("TstWebCargoFixado") {}
};

// The description marks the pinned field, which the client shows above the pages.
TEST_F(CampoFixadoTest, DescricaoMarcaOCampoFixado) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoFixado"}});
  // The key is present in both cases, with true or false, unlike the hint, which is left out when
  // there is none.
  EXPECT_EQ(Campo(modulo, "CODIGOCARGO")["pinned"], true);
  EXPECT_EQ(Campo(modulo, "NOMECARGO")["pinned"], false);
  EXPECT_EQ(Campo(Resultado("module.open", {{"action", "actTstWebCargo"}}), "CODIGOCARGO")["pinned"], false);
}

// The cargos with their code and name in one cell each of a grid.
class TstWebCargoGrade : public TstWebCargo {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoGrade").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos em grade");
  }
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    // The values are the grid's name, the row, the column, and the numbers of row and column.
    // Numbers left out count as 0, so the code sits in cell 0,0 and the name in 0,1, both on the
    // row "Cargo".
    GetDefinicao("CODIGOCARGO").SetPosicaoGrade({"grid", "Cargo", "Código"});
    GetDefinicao("NOMECARGO").SetPosicaoGrade({"grid", "Cargo", "Nome", 0, 1});
  }
};

class CampoGradeTest : public ApiComClasseTest<TstWebCargoGrade> {
 protected:
  CampoGradeTest() : ApiComClasseTest("TstWebCargoGrade") {}
};

// The description gives each field's cell, which the client lays out as one table.
TEST_F(CampoGradeTest, DescricaoDaACelulaDeCadaCampo) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoGrade"}});
  // The whole cell is compared once, which also pins the names of the keys. For the second field
  // it is enough to check what differs.
  EXPECT_EQ(Campo(modulo, "CODIGOCARGO")["grid"], (json{{"name", "grid"}, {"row", "Cargo"}, {"column", "Código"}, {"rowNumber", 0}, {"columnNumber", 0}}));
  EXPECT_EQ(Campo(modulo, "NOMECARGO")["grid"]["columnNumber"], 1);
  EXPECT_EQ(Campo(modulo, "NOMECARGO")["grid"]["column"], "Nome");
  // A field without a place in a grid has a null here, which tells the client to lay it out as an
  // ordinary field.
  EXPECT_TRUE(Campo(Resultado("module.open", {{"action", "actTstWebCargo"}}), "CODIGOCARGO")["grid"].is_null());
}

// The cargos with their code and name in a box and the salary under a separator.
class TstWebCargoAgrupado : public TstWebCargo {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoAgrupado").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos agrupados");
  }
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    // Two fields belong to the same group by repeating its caption and kind. The salary has
    // another caption and another kind, so it starts a group of its own.
    GetDefinicao("CODIGOCARGO").SetGrupo({"Identificação", fw::TnTipoGrupoCampo::Quadro});
    GetDefinicao("NOMECARGO").SetGrupo({"Identificação", fw::TnTipoGrupoCampo::Quadro});
    GetDefinicao("SALARIO").SetGrupo({"Valores", fw::TnTipoGrupoCampo::Separador});
  }
};

class CampoAgrupadoTest : public ApiComClasseTest<TstWebCargoAgrupado> {
 protected:
  CampoAgrupadoTest() : ApiComClasseTest("TstWebCargoAgrupado") {}
};

// The description gives each field's group, which the client draws as a
// captioned box or a separator.
TEST_F(CampoAgrupadoTest, DescricaoDaOGrupoDeCadaCampo) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoAgrupado"}});
  // The kinds travel as words: Quadro becomes "box" and Separador becomes "separator". The client
  // depends on these exact words, so renaming one breaks it.
  EXPECT_EQ(Campo(modulo, "CODIGOCARGO")["group"], (json{{"caption", "Identificação"}, {"kind", "box"}}));
  EXPECT_EQ(Campo(modulo, "NOMECARGO")["group"], (json{{"caption", "Identificação"}, {"kind", "box"}}));
  EXPECT_EQ(Campo(modulo, "SALARIO")["group"], (json{{"caption", "Valores"}, {"kind", "separator"}}));
  EXPECT_TRUE(Campo(Resultado("module.open", {{"action", "actTstWebCargo"}}), "CODIGOCARGO")["group"].is_null());
}

// A registry whose buttons open processes with fields of its row: one
// installed (the salary raise), one not.
class TstWebCargoProcessos : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoProcessos").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos e processos");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  // The base creates its part first, and the buttons are then added to this module's actions in
  // the order in which the client will receive them.
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    // The two lists are paired by position: SALARIO goes to pPercentual and TIPO to pTipo. On
    // cargo 1 this gives 1234.56 and M. Adding a field means adding its parameter at the same
    // place.
    fw::CriarActAbrirProcesso(*this, {"Reajustar", "Reajustar Cargo", "TstWebReajuste", "SALARIO;TIPO", "pPercentual;pTipo"});
    // The process named here is not registered, yet the button is created all the same. The
    // absence is reported when the person presses it.
    fw::CriarActAbrirProcesso(*this, {"Calcular", "Calcular Cargo", "TstWebNaoInstalado", "CODIGOCARGO", "pCodigo"});
  }
};

// Registers the module of the two process buttons for the length of one test.
class AbrirProcessoTest : public ApiModulosTest {
 protected:
  AbrirProcessoTest() { fw::nRegisterClass(processos_); }
  // The module's instance is destroyed inside its context and before the class is unregistered,
  // because the metaclass is a member that dies right after this body. The context itself is left
  // to the base fixture.
  ~AbrirProcessoTest() override {
    if (contexto_) {
      operacoes_->EncerrarContexto(*contexto_);
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoProcessos");
    }
    fw::nUnRegisterClass(processos_);
  }
  fw::TnMetaClasseDe<TstWebCargoProcessos> processos_{"TstWebCargoProcessos"};
};

TEST_F(AbrirProcessoTest, BotaoPedeOProcessoComOsCamposDaLinhaSemGravarNada) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoProcessos"}});
  const std::string id = modulo["instance"];
  ASSERT_EQ(modulo["actions"].size(), 2u);
  // The module gave the name and the caption; the hint, the shortcut, the image and the style come
  // from CriarActAbrirProcesso. The name gains "act" in front, and that is how the click refers to
  // it.
  EXPECT_EQ(modulo["actions"][0], json::parse(R"({"name":"actReajustar","caption":"Reajustar Cargo",
      "hint":"Executar Processo","shortCut":"F9","image":48,"cssClass":"btn-grid-green","enabled":true})"));
  // The key is there from the start with a null, so opening the module by itself asks for no
  // process.
  EXPECT_TRUE(modulo["form"]["openProcess"].is_null());

  const json form = Resultado("module.action", {{"instance", id}, {"action", "actReajustar"}, {"recNo", 1}});
  // The caption is that of the process, "Reajuste", not that of the button. The parameters travel
  // as plain text with a decimal point, 1234.56, and not in the form shown on the screen.
  EXPECT_EQ(form["openProcess"], json::parse(R"({"action":"actTstWebReajuste","caption":"Reajuste",
      "params":{"pPercentual":"1234.56","pTipo":"M"}})"));
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 1 AND SALARIO = 1234.56"), 1);  // nothing runs until the person does
  // The request is the action's answer only.
  EXPECT_TRUE(Resultado("module.goto", {{"instance", id}, {"recNo", 2}})["openProcess"].is_null());

  // The caption in this message is the button's own, since the process is not there to supply one.
  const json indisponivel = Api("module.action", {{"instance", id}, {"action", "actCalcular"}, {"recNo", 1}});
  EXPECT_EQ(indisponivel["error"], "O processo Calcular Cargo não está disponível nesta instalação.");
  // The right is withdrawn after the same click has worked, so the change of answer is due to the
  // permission alone. It is checked at the click, and the module was already open.
  NegarAction("actTstWebReajuste");
  const json semDireito = Api("module.action", {{"instance", id}, {"action", "actReajustar"}, {"recNo", 1}});
  EXPECT_EQ(semDireito["error"], "Sem permissão: Reajuste");
  // A refusal carries no result at all, so the client has no parameters to open the process with.
  EXPECT_FALSE(semDireito.contains("result"));
}

// A registry whose buttons ask the face to open a registration and a help page.
class TstWebCargoPedidos : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoPedidos").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos e pedidos");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  // The three buttons do no work on the data. Each leaves a request on the module, and the answer
  // to the action takes it to the client.
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    fw::CriarToolButton(ActionsDataSet(), "Cadastro", "Cadastro", {.onExecute = [this](fw::TnAction&) {
                          // In order: the class of the registry, its caption, the key to find the
                          // record, and the field that receives the focus. The class becomes an
                          // action in the answer, "actTstWebCargo".
                          fw::PedirAberturaCadastro(*this, {"TstWebCargo", "Cargos", {{"CODIGOCARGO", "2"}}, "NOMECARGO"});
                        }});
    fw::CriarToolButton(ActionsDataSet(), "Novo", "Novo", {.onExecute = [this](fw::TnAction&) {
                          // The final true asks for a new record. The key then holds values to
                          // fill in, code 9, instead of a record to look for, and no field is
                          // given the focus.
                          fw::PedirAberturaCadastro(*this, {"TstWebCargo", "Cargos", {{"CODIGOCARGO", "9"}}, "", true});
                        }});
    fw::CriarToolButton(ActionsDataSet(), "Ajuda", "Ajuda", {.onExecute = [this](fw::TnAction&) {
                          fw::PedirAberturaEndereco(*this, "https://ajuda.example/docs/page/chave/a");
                        }});
  }
};

// Registers the module of the request buttons and takes it down in the same order as the process
// fixture above.
class PedidosTelaTest : public ApiModulosTest {
 protected:
  PedidosTelaTest() { fw::nRegisterClass(pedidos_); }
  ~PedidosTelaTest() override {
    if (contexto_) {
      operacoes_->EncerrarContexto(*contexto_);
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoPedidos");
    }
    fw::nUnRegisterClass(pedidos_);
  }
  fw::TnMetaClasseDe<TstWebCargoPedidos> pedidos_{"TstWebCargoPedidos"};
};

// The action's answer carries what it asked to open, once.
TEST_F(PedidosTelaTest, AcaoDevolveOCadastroEOEnderecoPedidos) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoPedidos"}});
  const std::string id = modulo["instance"];
  EXPECT_TRUE(modulo["form"]["openRegistry"].is_null());
  EXPECT_TRUE(modulo["form"]["openAddress"].is_null());
  const json cadastro = Resultado("module.action", {{"instance", id}, {"action", "actCadastro"}, {"recNo", 1}});
  // The exact comparison also shows that "insert" is absent when an existing record is asked for.
  // It appears, as true, in the next request.
  EXPECT_EQ(cadastro["openRegistry"], json::parse(R"({"action":"actTstWebCargo","caption":"Cargos",
      "key":{"CODIGOCARGO":"2"},"focus":"NOMECARGO"})"));
  // A new record to type: the client opens the registry inserting, the key's values typed.
  const json novo = Resultado("module.action", {{"instance", id}, {"action", "actNovo"}, {"recNo", 1}});
  EXPECT_EQ(novo["openRegistry"], json::parse(R"({"action":"actTstWebCargo","caption":"Cargos",
      "key":{"CODIGOCARGO":"9"},"focus":"","insert":true})"));
  const json ajuda = Resultado("module.action", {{"instance", id}, {"action", "actAjuda"}, {"recNo", 1}});
  // The address arrives exactly as the module gave it. The registry is null again, so the requests
  // of the two earlier clicks did not linger into this one.
  EXPECT_EQ(ajuda["openAddress"], "https://ajuda.example/docs/page/chave/a");
  EXPECT_TRUE(ajuda["openRegistry"].is_null());
  EXPECT_TRUE(Resultado("module.goto", {{"instance", id}, {"recNo", 2}})["openAddress"].is_null());
}

// The detail's totals follow the master's current row: the method's texts,
// the initial ones where it has nothing to sum.
TEST_F(ApiModulosTest, TotaisDoDetalheSeguemALinhaDoMestre) {
  // The method receives its arguments as JSON text and returns JSON text, an object of name to
  // formatted text. The names must match those registered for the totals below.
  fw::RegistrarMetodoCloud("TstWebHistorico", "Somar", [](fw::TnDM&, std::string_view argumentos) {
    const json a = json::parse(argumentos);
    // An aggregate without GROUP BY gives one row even when nothing matches, so the fields can be
    // read without testing for an empty result. In that case COUNT is 0 and SUM is null. A missing
    // argument becomes code 0.
    auto ds = fw::ExecutarSQL("SELECT COUNT(*) QTDE, SUM(SALARIO) TOTAL FROM TSTWEBHIST WHERE CODIGOCARGO = :C",
                              {{"C", a.value("CODIGOCARGO", 0)}});
    const fw::TnValor total = ds->FieldByName("TOTAL").Valor();
    // A null sum goes out as an empty text, and the initial "0,00" is shown in its place. For
    // cargo 1 the history has 1000.00 and 1234.56, which gives "2.234,56".
    return json{{"QTDE", ds->FieldByName("QTDE").ComoString()},
                {"TOTAL", total.EhNulo() ? "" : total.ComoDecimal().ParaTextoBR(2, true)}}
        .dump();
  });
  // The entry ties the detail to the method's name, the master's fields sent as arguments, and the
  // totals to show. Each total has its key in the method's answer, its caption and its initial
  // text.
  fw::RegistrarTotalizadoresCloud("TstWebHistorico",
                                  {"Somar", {"CODIGOCARGO"}, {{"QTDE", "Linhas", "0"}, {"TOTAL", "Total", "0,00"}}});
  const std::string id = Abrir();
  const json detalhe = Resultado("module.openDetail", {{"instance", id}, {"class", "TstWebHistorico"}});
  EXPECT_EQ(detalhe["form"]["totals"], json::parse(R"([{"caption":"Linhas","text":"2"},{"caption":"Total","text":"2.234,56"}])"));
  // The master moves and the totals are read through the detail's instance, which was not touched.
  // Cargo 3 has no history, so the count is 0 and the sum falls back to its initial text.
  Resultado("module.goto", {{"instance", id}, {"recNo", 3}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe["instance"]}})["form"]["totals"],
            json::parse(R"([{"caption":"Linhas","text":"0"},{"caption":"Total","text":"0,00"}])"));
  EXPECT_TRUE(Resultado("module.goto", {{"instance", id}, {"recNo", 1}})["totals"].is_null());  // the master has none
  // These registrations do not belong to the fixture and would outlast the test. They are undone
  // so that other tests see the detail without totals, and the last line confirms it.
  fw::DesregistrarTotalizadoresCloud("TstWebHistorico");
  fw::DesregistrarMetodoCloud("TstWebHistorico", "Somar");
  EXPECT_EQ(fw::TotalizadoresCloud("TstWebHistorico"), nullptr);
}

// The cargos with what the form carries beyond their fields: a group of
// cargos to copy the row to (a code, or several codes, and whether an error
// may leave some out), a coloured text beside the salary, the row's history
// as a list, and a check-style button the save reads.
class TstWebCargoExtras : public TstWebCargo {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoExtras").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos e extras");
  }
  void DataModuleCreate() override {
    TstWebCargo::DataModuleCreate();
    // The input starts disabled and is enabled by an insertion. Its lookup searches the cargos by
    // code and shows the name.
    fw::DeclararEntradaLivre(*this, {.nome = "Modelo",
                                     .legenda = "Cargo Modelo",
                                     .tipo = fw::TnTipoEntradaLivre::Inteiro,
                                     .depoisDe = "SALARIO",
                                     .lookupClasse = "TstWebCargo",
                                     .lookupChave = "CODIGOCARGO",
                                     .lookupResultado = "NOMECARGO",
                                     .habilitada = false,
                                     .aoMudar = [this](const std::string& v) {
                                       // A model and a list of cargos exclude each other. With "2"
                                       // typed, Cargos is switched off and PermiteErro on; with
                                       // the model erased, it is the other way round.
                                       fw::HabilitarEntradaLivre(*this, "Cargos", v.empty());
                                       fw::HabilitarEntradaLivre(*this, "PermiteErro", !v.empty());
                                     }});
    // Several values are accepted as codes and ranges in one text, such as 1-5,8.
    fw::DeclararEntradaLivre(*this, {.nome = "Cargos",
                                     .legenda = "Cargos",
                                     .tipo = fw::TnTipoEntradaLivre::Inteiro,
                                     .depoisDe = "SALARIO",
                                     .variosValores = true,
                                     .habilitada = false});
    // The default "1" is shown while the input is still disabled, so the form has a value for it
    // before anybody can change it.
    fw::DeclararEntradaLivre(*this, {.nome = "PermiteErro",
                                     .legenda = "Permite Erro",
                                     .tipo = fw::TnTipoEntradaLivre::SimNao,
                                     .hint = "Permitir erro na cópia",
                                     .valorPadrao = "1",
                                     .habilitada = false});
    // The data is given as a function, not as a pointer, because each change of row replaces the
    // dataset. The function returns the current one, and the module keeps its ownership.
    fw::OferecerListaFormulario(*this, {.nome = "Historico",
                                        .legenda = "Histórico",
                                        .colunas = {{"DATAHIST", "Data"}, {"SALARIO", "Salário"}},
                                        .dados = [this] { return historico_.get(); }});
    // The button has nothing to execute: what counts is its pressed state, which a click toggles
    // and the save reads.
    fw::CriarToolButton(ActionsDataSet(), "Marcar", "Marcar o nome", {.alternavel = true, .onExecute = [](fw::TnAction&) {}});
  }
  // The row opened on has had no scroll yet.
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    AtualizarLinha();
  }
  // Each move to another row refreshes the salary's text and the history, so the answer to a goto
  // already has those of the new row.
  void nClientDataSetAfterScroll() override {
    TstWebCargo::nClientDataSetAfterScroll();
    AtualizarLinha();
  }

  // PermiteErro is not enabled here, because it depends on a model being typed. The change rule of
  // Modelo takes care of it.
  void nClientDataSetAfterInsert() override {
    TstWebCargo::nClientDataSetAfterInsert();
    fw::HabilitarEntradaLivre(*this, "Modelo", true);
    fw::HabilitarEntradaLivre(*this, "Cargos", true);
  }
  // The text beside the salary follows the value as it is typed, without waiting for the save.
  // Other fields do not affect it.
  void nClientDataSetChange(fw::TnField& campo) override {
    TstWebCargo::nClientDataSetChange(campo);
    if (campo.Nome() == "SALARIO") AtualizarFaixa();
  }
  // The group typed and the button's state go into the saved name.
  void nClientDataSetBeforePost() override {
    // The base runs first, so the additions are made to the name it leaves.
    TstWebCargo::nClientDataSetBeforePost();
    fw::TnField& nome = nClientDataSet().FieldByName("NOMECARGO");
    std::string texto = nome.ComoString();
    // Each part is added only when it was filled in, in a fixed order: M for the model, C for the
    // cargos, and an asterisk for the button. "Vendedor" with model 2 and the button pressed
    // becomes "Vendedor M2 *".
    if (const std::string& modelo = fw::ValorEntradaLivre(*this, "Modelo"); !modelo.empty()) texto += " M" + modelo;
    if (const std::string& cargos = fw::ValorEntradaLivre(*this, "Cargos"); !cargos.empty()) texto += " C" + cargos;
    // The result is used without a test for null, which relies on DataModuleCreate having created
    // the button under this name. Renaming it there means renaming it here.
    if (ActionsDataSet().FindAction("actMarcar")->Checked()) texto += " *";
    nome.DefinirTexto(texto);
  }
  // The inputs are cleared after the save and not before, because nClientDataSetBeforePost still
  // needs what was typed.
  void nClientDataSetAfterPost() override {
    TstWebCargo::nClientDataSetAfterPost();
    Limpar();
    AtualizarFaixa();
  }
  void nClientDataSetAfterCancel() override {
    TstWebCargo::nClientDataSetAfterCancel();
    Limpar();
  }

 private:
  void Limpar() {
    // Back to the state of browsing: all three inputs are off until the next insertion enables
    // them.
    for (const char* nome : {"Modelo", "Cargos", "PermiteErro"}) fw::HabilitarEntradaLivre(*this, nome, false);
    fw::DefinirValorEntradaLivre(*this, "Modelo", "");
    fw::DefinirValorEntradaLivre(*this, "Cargos", "");
  }
  void AtualizarLinha() {
    AtualizarFaixa();
    // A row with no code, such as a new one, is searched as code 0, so the query gets a number
    // instead of a null. The date order is what the list shows. The assignment frees the previous
    // row's dataset.
    const fw::TnValor codigo = nClientDataSet().FieldByName("CODIGOCARGO").Valor();
    historico_ = fw::ExecutarSQL("SELECT DATAHIST, SALARIO FROM TSTWEBHIST WHERE CODIGOCARGO = :C ORDER BY DATAHIST",
                                 {{"C", codigo.EhNulo() ? fw::TnValor(0) : codigo}});
  }
  void AtualizarFaixa() {
    const fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
    // Null is ruled out before the value is compared. The limit itself is still inside the range:
    // 1234.56 and 2000 give the green text, 3000 the red one, and an empty salary the green one.
    const bool acima = !salario.EhNulo() && salario.ComoDecimal() > fw::TnDecimal::DeTexto("2000");
    // The text is identified by the name "Faixa". Setting it again replaces the previous one, so
    // the form has a single entry however often the row or the salary changes.
    fw::DefinirTextoStatus(*this, "Faixa", "SALARIO", acima ? "Acima da faixa" : "Dentro da faixa",
                           acima ? fw::TnCorStatus::Vermelho : fw::TnCorStatus::Verde);
  }
  // Holds the history of the current row and is null until the first AtualizarLinha, which is why
  // the configuration calls it.
  std::unique_ptr<fw::TnClientDataSet> historico_;
};

// Opens the cargos with extras, once to read what is declared and once to type into it.
class ExtrasFormularioTest : public ApiComClasseTest<TstWebCargoExtras> {
 protected:
  ExtrasFormularioTest() : ApiComClasseTest("TstWebCargoExtras") {}
};

// Expected "status" for the named text: unlike the plain label, it also carries its colour and its
// name.
json Faixa(const std::string& texto, const std::string& cor) {
  return json::array({{{"field", "SALARIO"}, {"text", texto}, {"color", cor}, {"name", "Faixa"}}});
}

// The description declares the inputs; the form carries their values and
// states, the coloured text, the list's rows and the button's state, each
// following the row.
TEST_F(ExtrasFormularioTest, DescricaoEFormularioLevamOsExtras) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoExtras"}});
  const std::string id = modulo["instance"];
  ASSERT_EQ(modulo["inputs"].size(), 3u);
  // The inputs come in the order they were declared. In the lookup, "keys" is the input's own
  // name, because the code found goes back into it, and "lookupKeys" is the field of the cargos
  // that is searched.
  EXPECT_EQ(modulo["inputs"][0], (json{{"name", "Modelo"},
                                       {"caption", "Cargo Modelo"},
                                       {"type", "integer"},
                                       {"hint", ""},
                                       {"after", "SALARIO"},
                                       {"several", false},
                                       {"browse", false},
                                       {"lookup",
                                        {{"class", "TstWebCargo"},
                                         {"keys", "Modelo"},
                                         {"lookupKeys", "CODIGOCARGO"},
                                         {"result", "NOMECARGO"},
                                         {"several", false}}}}));
  EXPECT_EQ(modulo["inputs"][1]["several"], true);
  EXPECT_EQ(modulo["inputs"][2]["type"], "yesno");
  EXPECT_EQ(modulo["inputs"][2]["hint"], "Permitir erro na cópia");
  // This refers to a part of modulo and makes no copy, so modulo has to stay alive for as long as
  // form is used.
  const json& form = modulo["form"];
  EXPECT_EQ(form["inputs"]["PermiteErro"], (json{{"text", "1"}, {"enabled", false}}));
  // The text is already there on opening, with no move made yet. Cargo 1 earns 1234.56, below the
  // limit of 2000.
  EXPECT_EQ(form["status"], Faixa("Dentro da faixa", "green"));
  ASSERT_EQ(form["lists"].size(), 1u);
  const json& lista = form["lists"][0];
  EXPECT_EQ(lista["name"], "Historico");
  EXPECT_EQ(lista["caption"], "Histórico");
  EXPECT_EQ(LegendasDaGrade(lista["grid"]), (std::vector<std::string>{"Data", "Salário"}));
  // The cells are keyed by the position of their column, not by field name. The values come
  // formatted for display and in date order, which the query's ORDER BY guarantees.
  EXPECT_EQ(lista["grid"]["rows"], json::parse(R"([{"index":0,"values":{"0":"01/01/2024","1":"1.000,00"}},
                                                   {"index":1,"values":{"0":"01/01/2025","1":"1.234,56"}}])"));
  EXPECT_EQ(form["checked"], (json{{"actMarcar", false}}));
  // Another row: its text and its list (none for the manager).
  const json gerente = Resultado("module.goto", {{"instance", id}, {"recNo", 3}});
  // Both extras change with the row. The list stays in the form with an empty array, so a cargo
  // without history is not confused with a module without a list.
  EXPECT_EQ(gerente["status"], Faixa("Acima da faixa", "red"));
  EXPECT_EQ(gerente["lists"][0]["grid"]["rows"], json::array());
}

// The inputs are typed by name as fields are: refused while the module keeps
// them off or for a text not of their kind; their change runs the module's
// rule; the save reads them and the module clears them.
TEST_F(ExtrasFormularioTest, EntradasDigitadasVaoComAGravacao) {
  const std::string id = Resultado("module.open", {{"action", "actTstWebCargoExtras"}})["instance"];
  // Editing an existing record does not enable the inputs, only inserting does. The valid text "2"
  // is therefore refused because the input is off. The message uses the caption and "field" the
  // internal name.
  Resultado("module.edit", {{"instance", id}, {"recNo", 1}});
  json erro = Api("module.setField", {{"instance", id}, {"name", "Modelo"}, {"text", "2"}});
  EXPECT_EQ(erro, (json{{"state", "error"}, {"error", "O campo Cargo Modelo não pode ser alterado"}, {"field", "Modelo"}}));
  Resultado("module.cancel", {{"instance", id}});
  Resultado("module.insert", {{"instance", id}});
  struct Caso {
    const char* nome;
    const char* texto;
    const char* erro;
  };
  // The first two inputs are enabled by the insertion, so it is their text that is refused: a word
  // instead of a number, and a range without its end. In the third the text is valid, but the
  // input is still off.
  for (const Caso& c : std::vector<Caso>{{"Modelo", "dois", "Informe um número inteiro"},
                                         {"Cargos", "1-", "Informe códigos e faixas (1-5,8)"},
                                         {"PermiteErro", "1", "O campo Permite Erro não pode ser alterado"}}) {
    SCOPED_TRACE(c.nome);
    erro = Api("module.setField", {{"instance", id}, {"name", c.nome}, {"text", c.texto}});
    EXPECT_EQ(erro["field"], c.nome);
    EXPECT_THAT(erro["error"].get<std::string>(), ::testing::HasSubstr(c.erro));
  }
  json form = Resultado("module.setField", {{"instance", id}, {"name", "Modelo"}, {"text", "2"}});
  // The accepted model runs the module's rule before the answer is built, so this same form
  // already shows the other two inputs switched.
  EXPECT_EQ(form["inputs"]["Cargos"]["enabled"], false);
  EXPECT_EQ(form["inputs"]["PermiteErro"]["enabled"], true);
  // The word typed is stored as "0", in the same notation as the default "1". PermiteErro accepts
  // it now because the model enabled it.
  form = Resultado("module.setField", {{"instance", id}, {"name", "PermiteErro"}, {"text", "Não"}});
  EXPECT_EQ(form["inputs"]["PermiteErro"]["text"], "0");
  Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Vendedor"}});
  form = Resultado("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "3.000,00"}});
  // The record has not been saved yet: the colour comes from the change of the field.
  EXPECT_EQ(form["status"], Faixa("Acima da faixa", "red"));
  // The click sends no record number, as the row being inserted is the current one. It leaves the
  // insertion open and toggles the button's state.
  form = Resultado("module.action", {{"instance", id}, {"action", "actMarcar"}});
  EXPECT_EQ(form["checked"]["actMarcar"], true);
  form = Resultado("module.apply", {{"instance", id}});
  // The name shows what the save read: the model 2 and the pressed button. There is no C part,
  // since Cargos was left empty.
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Vendedor M2 *'"), 1);
  // The form returned by the save is built after the module has cleared its inputs, so the client
  // gets an empty and disabled model.
  EXPECT_EQ(form["inputs"]["Modelo"], (json{{"text", ""}, {"enabled", false}}));
}

class FormularioDireitosTest : public host::teste::TnApiWebNoDemo {};

// The form tells the client the user's rights on the screen: Incluir,
// Alterar and Gravar need the right to write, Excluir the right to delete.
TEST_P(FormularioDireitosTest, EdicaoSegueOsDireitosDoUsuarioNaTela) {
  if (IsSkipped()) return;
  const struct {
    const char* valor;
    // In these cases 16 added to the 8 brings the right to write, 32 the right to delete, and 56
    // has both. The 8 alone still opens the screen but changes nothing.
    bool grava, exclui;
  } casos[] = {{"8", false, false}, {"24", true, false}, {"40", false, true}, {"56", true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    // Each case signs in again with rights to this one action, so nothing of the previous case's
    // permissions counts.
    Entrar(host::TnUsuarioWeb{.codigo = 2, .nome = "bia", .direitos = {{"actTnRuvDMCargo", c.valor}}});
    const json aberto = Api("module.open", {{"action", "actTnRuvDMCargo"}});
    // The test stops here on a failure, because the lines below read "result", which an error does
    // not have. The answer is printed to show why.
    ASSERT_EQ(aberto["state"], "done") << aberto.dump();
    const json& form = aberto["result"]["form"];
    EXPECT_EQ(form["rights"], json({{"write", c.grava}, {"delete", c.exclui}}));
    EXPECT_EQ(form["editing"]["insert"], c.grava);
    EXPECT_EQ(form["editing"]["edit"], c.grava);
    EXPECT_EQ(form["editing"]["delete"], c.exclui);
    const json incluir = Api("module.insert", {{"instance", aberto["result"]["instance"]}});
    // The two sides are compared as truth values: the insertion must be refused with a 403 exactly
    // when the user may not write. This checks the server itself, not just the flags it sent.
    EXPECT_EQ(incluir["state"] == "error" && incluir["status"] == 403, !c.grava) << incluir.dump();
    // Sent in each case, even when the insertion was refused, and the answer is ignored. It leaves
    // no record pending before the instance is closed and the next user signs in.
    Api("module.cancel", {{"instance", aberto["result"]["instance"]}});
    Api("module.close", {{"instance", aberto["result"]["instance"]}});
  }
}

// The body of a TEST_P runs through an instantiation of its suite, so this line has to name the
// fixture above.
TAVIREL_NOS_DOIS_MOTORES(FormularioDireitosTest);

}  // namespace
}  // namespace nApiJsonModulo_U_test
}  // namespace host
