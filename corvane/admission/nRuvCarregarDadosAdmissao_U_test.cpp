/*
 * Runs the admission loader against a seeded registry and checks the places it writes to: the
 * fields of an open step row, the staged admission behind ControleAdmissao(), and a wizard's
 * dictionary. Each scenario clears the staged admission, opens a small step module, points a
 * TnCarregarDadosAdmissao at it and runs one load or hand-over. Values put in place beforehand,
 * such as the name "Digitado" or the father "Anterior", show whether the loader overwrote a target
 * or left it alone. The staged admission outlives a single loader, so a case that skips the
 * clearing would see the previous case's person.
 */
#include "nRuvCarregarDadosAdmissao_U.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "corvane/registries/employee/nPessoasContratosTeste_U.h"
#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParamWizard_U.h"

namespace corvane {
namespace nRuvCarregarDadosAdmissao_U_test {

using namespace fw;
using fw::teste::Data;
namespace {

// Plain modules over the three staging tables, standing for the steps.
class TnDadosIniciaisCarga : public TnDMClientDataSet {};
class TnObrigatoriosCarga : public TnDMClientDataSet {};
class TnNaoObrigatoriosCarga : public TnDMClientDataSet {};
// The query selects NOMEFUNC a second time as NOMEFUNCGRAVA, which gives the row a separate field
// for the loaded name. The search test can then tell the typed name from the one the loader
// writes.
constexpr TnFatosClasse kFatosDadosIniciaisCarga{
    .tabela = "FUNCCONTRATOPRE",
    .sql = "SELECT P.*, P.NOMEFUNC AS NOMEFUNCGRAVA FROM FUNCCONTRATOPRE P"};
constexpr TnFatosClasse kFatosObrigatoriosCarga{.tabela = "DADOSOBRIGATORIOSADMISSAO"};
constexpr TnFatosClasse kFatosNaoObrigatoriosCarga{.tabela = "DADOSNAOOBRIGATORIOSADMISSAO"};

// The wizard's dictionary alone.
class TnWizardCarga : public report::IWizardControl {
 public:
  // A repeated key overwrites the earlier value, so the tests see the last text written for it.
  void SetValor(std::string_view chave, std::string valor) override { valores[std::string(chave)] = std::move(valor); }
  // Throws std::out_of_range for a key that was never written; TemValor has to be asked first
  // where the key may be absent.
  const std::string& GetValor(std::string_view chave) const override { return valores.at(std::string(chave)); }
  bool TemValor(std::string_view chave) const override { return valores.count(std::string(chave)) > 0; }
  const report::TnValoresWizard& GetParams() const override { return valores; }
  // The step callbacks are dropped, so nothing registered here ever runs. The loads are judged by
  // the dictionary's contents alone.
  void RegistrarProximo(report::IWizardItem&, std::function<void()>) override {}
  void RegistrarGravacao(report::IWizardItem&, std::function<void()>) override {}
  report::TnValoresWizard valores;
};

// Kept with its punctuation because the search compares the CPF as typed; the same digits without
// dots and dash find nobody.
constexpr const char* kCpfAna = "123.456.789-09";

// Builds on a registry in which the tests expect Ana Souza to be person 1, with contract 1 of
// company 1. The contract being staged is 91 of the same company, so the source and the target of
// a load never share a key.
class CarregarDadosAdmissaoTeste : public teste::TnTestePessoasContratos {
 protected:
  void SetUp() override {
    TnTestePessoasContratos::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it has to be tested here
    // before anything is registered.
    if (IsSkipped()) return;
    // The casts give the three metaclasses one pointer type; a braced list of their different
    // template types could not be looped over. Registration has to precede Abrir, which finds the
    // modules by class name.
    for (const TnMetaClasse* m : {static_cast<const TnMetaClasse*>(&iniciais_), static_cast<const TnMetaClasse*>(&obrigatorios_),
                                  static_cast<const TnMetaClasse*>(&naoObrigatorios_)})
      nRegisterClass(*m);
    // The staged admission is shared through ControleAdmissao(), so a person left by an earlier
    // test would otherwise still be staged here.
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after a skipped SetUp, when none of the classes was
    // registered; hence the lookup before each removal. The metaclasses are members of the fixture
    // and are destroyed after this, so they leave the registry first.
    for (const char* c : {"TnDadosIniciaisCarga", "TnObrigatoriosCarga", "TnNaoObrigatoriosCarga"})
      if (nFindClass(c)) nUnRegisterClass(c);
    TnTestePessoasContratos::TearDown();
  }
  // A new "Dados Iniciais" row of contract 91 with the CPF typed.
  TnDMClientDataSet& Iniciais(const std::string& cpf = kCpfAna) {
    // The row stays in insert state and is never posted: the import JSON is written only while a
    // row is being edited or inserted. The caller ends it with Cancelar.
    auto& dm = Abrir<TnDMClientDataSet>("TnDadosIniciaisCarga");
    dm.nClientDataSet().Append();
    auto& ds = dm.nClientDataSet();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(1).Converter(ds.FieldByName("CODIGOEMPRESA").Tipo()));
    ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(TnValor(91));
    ds.FieldByName("CPFFUNC").DefinirValor(TnValor(cpf));
    // A marker: a load that must not touch the person leaves "Digitado" in place.
    ds.FieldByName("NOMEFUNC").DefinirValor(TnValor("Digitado"));
    return dm;
  }
  static std::string Texto(const TnDMClientDataSet& dm, const char* campo) {
    // The cast is needed because nClientDataSet() cannot be called on a const module. Null comes
    // back as "(nulo)" so that it differs from an empty text, a difference the clearing test
    // relies on.
    const TnField& f = const_cast<TnDMClientDataSet&>(dm).nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string("(nulo)") : f.ComoString();
  }
  void Professores(const char* utiliza) {
    // "1" makes company 1 calculate teachers, so the found contract's calculation form is staged;
    // with "0" form 1 is staged whatever the contract says.
    Conexao().Executar(std::string("UPDATE CFGEMPRESARUV SET UTILCALCPROF = '") + utiliza + "' WHERE CODIGOEMPRESA = 1");
  }
  void Dependente(int empresa, int contrato, int codigo, int sexo, const char* nome) {
    // Kinship "03" marks a parent, and the sex tells which: 1 is read as the father, 2 as the
    // mother.
    Semear("DEPENDENTE", {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"CODIGODEPEND", codigo},
                          {"NOMEDEPEND", nome}, {"PARENTESCO", "03"}, {"SEXO", sexo},
                          {"DATANASC", Data("01/01/1960")}});
  }

  const TnMetaClasseDe<TnDadosIniciaisCarga> iniciais_{"TnDadosIniciaisCarga", &kFatosDadosIniciaisCarga};
  const TnMetaClasseDe<TnObrigatoriosCarga> obrigatorios_{"TnObrigatoriosCarga", &kFatosObrigatoriosCarga};
  const TnMetaClasseDe<TnNaoObrigatoriosCarga> naoObrigatorios_{"TnNaoObrigatoriosCarga", &kFatosNaoObrigatoriosCarga};
};

// A CPF of two persons loads the higher code, whatever its company; one
// without person or without contract answers false and touches nothing.
TEST_P(CarregarDadosAdmissaoTeste, BuscaPeloCPFDigitado) {
  // Person 9 shares the CPF with person 1 and has its only seeded contract in company 2. The
  // higher code wins, so a load staged for company 1, contract 91 must report origin 2/7.
  Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 9}, {"NOMEFUNC", "Ana Souza Segunda"}, {"CPFFUNC", kCpfAna},
                        {"DATANASC", Data("02/02/1991")}});
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 7}, {"MATRICULAESOCIAL", "OUTRA7"},
                          {"CODIGOFUNCPESSOA", 9}, {"DATAADM", Data("01/01/2024")}, {"PERCADTO", fw::teste::Dec("40.50")},
                          {"FORMACALCULO", 2}});
  // A person with no contract row: the search finds code 10, then nothing in FUNCIONARIO, and
  // answers false.
  Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 10}, {"NOMEFUNC", "Sem Contrato"}, {"CPFFUNC", "529.982.247-25"},
                        {"DATANASC", Data("02/02/1991")}});
  struct Caso {
    const char* cpf;
    bool achou;
    const char* nomeGrava;
    int empresaOrigem;
  };
  // The misses expect "(nulo)" and origin 0, the state set up before the call, which proves that a
  // failed search writes nothing.
  const Caso casos[] = {{kCpfAna, true, "Ana Souza Segunda", 2},
                        {"12345678909", false, "(nulo)", 0},  // not as typed in the registry
                        {"529.982.247-25", false, "(nulo)", 0},
                        {"", false, "(nulo)", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cpf);
    // Needed in each round: the first case stages origin company 2, which would otherwise still be
    // there when the failing cases expect 0.
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    auto& dm = Iniciais(c.cpf);
    // Starts from null so that any name found here afterwards came from the loader.
    dm.nClientDataSet().FieldByName("NOMEFUNCGRAVA").Clear();
    TnCarregarDadosAdmissao carga;
    carga.FormAdmissao(&dm);
    EXPECT_EQ(carga.CarregarDadosFuncionarioSingleton(1, 91, c.cpf), c.achou);
    EXPECT_EQ(Texto(dm, "NOMEFUNCGRAVA"), c.nomeGrava);
    EXPECT_EQ(ControleAdmissao().codigoEmpresaOrigem, c.empresaOrigem);
    // On a hit both sides are the same text, so this line tests the misses only; the JSON of a hit
    // is parsed further down.
    EXPECT_EQ(Texto(dm, "JSONIMPORTACOES"), c.achou ? Texto(dm, "JSONIMPORTACOES") : "(nulo)");
    if (c.achou) {
      EXPECT_EQ(Texto(dm, "CODIGOFUNCPESSOA"), "9");
      EXPECT_EQ(Texto(dm, "NOMEFUNC"), "Ana Souza Segunda");
      EXPECT_EQ(ControleAdmissao().codigoFuncContrOrigem, 7);
      EXPECT_EQ(ControleAdmissao().Pessoa("NOMEFUNCGRAVA").ComoString(), "Ana Souza Segunda");
      EXPECT_EQ(ControleAdmissao().cpfFunc, kCpfAna);
      // The advance percentage keeps its cents.
      EXPECT_DOUBLE_EQ(ControleAdmissao().Pessoa("PERCADTO").ComoDouble(), 40.5);
      const auto json = nlohmann::json::parse(Texto(dm, "JSONIMPORTACOES"));
      EXPECT_TRUE(json.contains("DESCMENSSIND"));
      // Pins the number of members in the import JSON, so adding or removing one in the loader
      // means changing this count too.
      EXPECT_EQ(json.size(), 32u);
    } else {
      EXPECT_EQ(Texto(dm, "NOMEFUNC"), "Digitado");
      EXPECT_EQ(carga.ConsultaFunc(), nullptr);
    }
    dm.Cancelar();
  }
}

// In the cloud the person's row is not copied into the step; the rest is.
TEST_P(CarregarDadosAdmissaoTeste, NaNuvemNaoCopiaAPessoa) {
  ModosHost(Contexto()).cloud = true;
  auto& dm = Iniciais();
  TnCarregarDadosAdmissao carga;
  carga.FormAdmissao(&dm);
  const bool achou = carga.CarregarDadosFuncionarioSingleton(1, 91, kCpfAna);
  // Switched back before the ASSERT, which returns from the test on failure and would skip a reset
  // placed after it.
  ModosHost(Contexto()).cloud = false;
  ASSERT_TRUE(achou);
  EXPECT_EQ(Texto(dm, "NOMEFUNC"), "Digitado");
  // The person code is still written in cloud mode, so the step stays linked to person 1 although
  // the typed name is kept.
  EXPECT_EQ(Texto(dm, "CODIGOFUNCPESSOA"), "1");
  EXPECT_NE(Texto(dm, "JSONIMPORTACOES"), "(nulo)");
  EXPECT_EQ(ControleAdmissao().Pessoa("NOMEFUNCGRAVA").ComoString(), "Ana Souza");
  dm.Cancelar();
}

// A row in browse state gets no import JSON; the dictionary and the
// staged admission do. Without a wizard no key is written; a company
// without the teachers' calculation stages form 1.
TEST_P(CarregarDadosAdmissaoTeste, DicionarioControleEFormaDeCalculo) {
  // Form 2 differs from the fallback of 1, so the result shows which of the two was staged.
  Conexao().Executar("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  // The row is stored in the table rather than appended, so the module opens on it in browse
  // state.
  Semear("FUNCCONTRATOPRE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 91}, {"CPFFUNC", kCpfAna},
                             {"MATRICULAESOCIAL", "M91"}, {"NOMEFUNC", "Ana"}, {"DATANASC", Data("14/05/1990")},
                             {"DATAADM", Data("01/04/2026")}, {"CODIGOTIPOCONTR", 1}, {"CATEGESOCIAL", 101},
                             {"DIACONTREXP", 0}, {"DIAPRORROGCONTREXP", 0}, {"CODIGOCARGO", 1},
                             {"DATAHORALCTO", TnValor(TnDataHora::Agora())}, {"ORIGEMDADO", 2}});
  struct Caso {
    bool comWizard;
    const char* professores;
    int forma;
  };
  // The contract holds form 2 throughout. With the teachers' calculation on, 2 is staged with or
  // without a wizard; with it off, the third case expects 1.
  for (const Caso& c : {Caso{true, "1", 2}, Caso{false, "1", 2}, Caso{true, "0", 1}}) {
    SCOPED_TRACE(c.professores);
    Professores(c.professores);
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    auto& dm = Abrir<TnDMClientDataSet>("TnDadosIniciaisCarga");
    ASSERT_FALSE(dm.nClientDataSet().EmEdicao());
    TnWizardCarga wizard;
    TnCarregarDadosAdmissao carga;
    carga.FormAdmissao(&dm);
    if (c.comWizard) carga.WizardControl(&wizard);
    // The search comes first because the two calls after it read the row it found.
    ASSERT_TRUE(carga.ExecutarBuscaFuncionario(kCpfAna));
    carga.CarregarDadosFuncionarioParaSingleton(1, 91);
    carga.AtualizaFormaCalculoControle();
    EXPECT_EQ(Texto(dm, "JSONIMPORTACOES"), "(nulo)");
    EXPECT_EQ(ControleAdmissao().Pessoa("CODIGOFUNCPESSOA").ComoInteger(), 1);
    EXPECT_EQ(ControleAdmissao().formaCalculo, c.forma);
    if (c.comWizard) {
      EXPECT_EQ(wizard.valores.at("NOMEFUNCGRAVA"), "Ana Souza");
      EXPECT_EQ(wizard.valores.at("CPFFUNC"), kCpfAna);
      // The dictionary holds texts, so form 2 is expected as "2", in agreement with the staged
      // number.
      EXPECT_EQ(wizard.valores.at("FORMACALCULO"), std::to_string(c.forma));
      EXPECT_TRUE(wizard.valores.count("MAE") && wizard.valores.count("PAI"));
      // These keys must stay out of the dictionary: the name travels as NOMEFUNCGRAVA, and the
      // company and contract of the found worker are not passed on as those of the admission.
      for (const char* fora : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "NOMEFUNC", "DATAADM", "CODIGOUSUARIO"})
        EXPECT_EQ(wizard.valores.count(fora), 0u) << fora;
    } else {
      EXPECT_TRUE(wizard.valores.empty());
    }
  }
}

// The parents among the dependants of the CPF's contracts, the last name
// winning; two of one sex on the staged contract: none read.
TEST_P(CarregarDadosAdmissaoTeste, PaisDosDependentes) {
  // The parents hang on contract 1 while contract 91 is staged, so finding them proves the search
  // goes through the CPF's contracts.
  Dependente(1, 1, 71, 1, "José Souza");
  Dependente(1, 1, 72, 2, "Maria Souza");
  struct Caso {
    bool doisNoStaged;
    const char* pai;
    const char* mae;
  };
  // The order of the cases matters: the two dependants of contract 91 are added in the second
  // round and stay in the table. José and Maria are still there then, yet the earlier names must
  // survive.
  for (const Caso& c : {Caso{false, "José Souza", "Maria Souza"}, Caso{true, "Anterior", "Anterior Mãe"}}) {
    SCOPED_TRACE(c.doisNoStaged);
    if (c.doisNoStaged) {
      Dependente(1, 91, 71, 2, "Uma");
      Dependente(1, 91, 72, 2, "Outra");
    }
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    // Names staged beforehand separate "no parent read" from "parent overwritten".
    ControleAdmissao().DefinirPessoa("PAI", TnValor("Anterior"));
    ControleAdmissao().DefinirPessoa("MAE", TnValor("Anterior Mãe"));
    auto& dm = Iniciais();
    TnCarregarDadosAdmissao carga;
    carga.FormAdmissao(&dm);
    ASSERT_TRUE(carga.ExecutarBuscaFuncionario(kCpfAna));
    carga.CarregarDadosFuncionarioParaSingleton(1, 91);
    EXPECT_EQ(ControleAdmissao().Pessoa("PAI").ComoString(), c.pai);
    EXPECT_EQ(ControleAdmissao().Pessoa("MAE").ComoString(), c.mae);
    dm.Cancelar();
  }
}

// A partner: the name, the typed CPF kept for a company inscription, the
// dates kept where the partner has none, the link of a director.
TEST_P(CarregarDadosAdmissaoTeste, CarregaSocio) {
  // Paula has an inscription of type 1, a CPF, which replaces the typed one. The holding below has
  // type 2, so the typed CPF remains.
  Semear("SOCIO", {{"CODIGOEMPRESA", 1}, {"CODIGOSOCIO", 901}, {"NOMESOCIO", "Paula Sócia"}, {"TIPOINSCR", 1},
                   {"INSCRFEDERAL", "529.982.247-25"}, {"ENDERECOSOCIO", "Rua das Flores"}, {"NUMENDERSOCIO", 120},
                   {"DDDFONE", 11}, {"EMAIL", "paula@exemplo.com.br"}, {"PISSOCIO", "123.45678.90-1"},
                   {"DATANASC", Data("03/03/1980")}, {"DATAINICIOSOCIO", Data("01/02/2020")},
                   {"DATARG", Data("10/10/2010")}, {"NUMERORG", "12345"}});
  Semear("SOCIO", {{"CODIGOEMPRESA", 1}, {"CODIGOSOCIO", 902}, {"NOMESOCIO", "Holding Sócia Ltda"},
                   {"TIPOINSCR", 2}, {"INSCRFEDERAL", "11.222.333/0001-81"}});
  // rfind with position 0 matches only at the start, so this checks the first three columns and
  // their order.
  EXPECT_EQ(TnCarregarDadosAdmissao::CarregarFieldsSocio().rfind("NOMESOCIO;CODIGOTIPOLOGRAD;ENDERECOSOCIO", 0), 0u);
  struct Caso {
    const char* escolha;
    bool carregou;
    const char* nome;
    const char* cpf;
    const char* nasc;
    const char* adm;
    const char* emissRG;
  };
  const Caso casos[] = {
      {"Paula Sócia", true, "Paula Sócia", "529.982.247-25", "03/03/1980", "01/02/2020", "10/10/2010"},
      {"Holding Sócia Ltda", true, "Holding Sócia Ltda", kCpfAna, "01/01/2000", "01/04/2026", "05/05/2005"},
      // The demo company's own partner.
      {"Marcos Tavares", true, "Marcos Tavares", "748.512.963-55", "12/04/1978", "01/03/2019", "20/05/1996"},
      {"Cancelar", false, "Digitado", kCpfAna, "01/01/2000", "01/04/2026", "05/05/2005"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escolha);
    ControleAdmissao().LimparnRuvDMFuncContratoPre();
    // Paula's own document date, 10/10/2010, replaces this one; the holding has none, so
    // 05/05/2005 remains.
    ControleAdmissao().DefinirPessoa("EMISSRG", TnValor(Data("05/05/2005")));
    auto& dm = Iniciais();
    auto& ds = dm.nClientDataSet();
    ds.FieldByName("DATANASC").DefinirValor(TnValor(Data("01/01/2000")));
    ds.FieldByName("DATAADM").DefinirValor(TnValor(Data("01/04/2026")));
    // The answer is queued before the load because the partner lookup opens inside it.
    Responder({c.escolha});
    TnCarregarDadosAdmissao carga;
    carga.FormAdmissao(&dm);
    EXPECT_EQ(carga.CarregarDadosSocioSingleton(), c.carregou);
    EXPECT_EQ(Texto(dm, "NOMEFUNC"), c.nome);
    EXPECT_EQ(Texto(dm, "CPFFUNC"), c.cpf);
    EXPECT_EQ(Texto(dm, "DATANASC"), c.nasc);
    EXPECT_EQ(Texto(dm, "DATAADM"), c.adm);
    EXPECT_EQ(ControleAdmissao().Pessoa("EMISSRG").ComoData().ParaTextoBR(), c.emissRG);
    if (c.carregou) {
      EXPECT_EQ(Texto(dm, "CODIGOTIPOCONTR"), "2");
      const auto json = nlohmann::json::parse(Texto(dm, "JSONIMPORTACOES"));
      EXPECT_EQ(json.at("TIPOVINCULO"), "80");
      // The first letter of the name picks the address: P for Paula, M for Marcos. The holding's
      // address is null in SOCIO and must arrive as an empty text.
      const std::string endereco = c.nome[0] == 'P' ? "Rua das Flores" : c.nome[0] == 'M' ? "Avenida Paulista" : "";
      EXPECT_EQ(json.at("ENDERFUNC"), endereco);
    } else {
      EXPECT_EQ(Texto(dm, "JSONIMPORTACOES"), "(nulo)");
    }
    if (std::string(c.escolha) == "Paula Sócia") {
      EXPECT_EQ(ControleAdmissao().pisFunc, "123.45678.90-1");
      EXPECT_EQ(ControleAdmissao().Pessoa("DDDFONE").ComoInteger(), 11);
      EXPECT_EQ(ControleAdmissao().Pessoa("ENDERELETR").ComoString(), "paula@exemplo.com.br");
      EXPECT_EQ(ControleAdmissao().Pessoa("NUMERORG").ComoString(), "12345");
    }
    dm.Cancelar();
  }
}

// The hand-over: a staged date 0 clears the step's date, a staged bank 0
// leaves the account alone, the advance keeps its cents; a worker's own
// members go only from a worker.
TEST_P(CarregarDadosAdmissaoTeste, EntregaAosPassos) {
  struct Caso {
    int banco;
    int origem;
    const char* bancoPasso;
    const char* contaPasso;
    const char* percPasso;
  };
  // With bank 0 the step keeps 33 and account 999, though account 12345 is staged. With bank 341
  // from a worker both are replaced. With origin 0 bank, account and percentage all stay, the last
  // at 10.00.
  for (const Caso& c : {Caso{0, 1, "33", "999", "40.50"}, Caso{341, 1, "341", "12345", "40.50"},
                        Caso{341, 0, "33", "999", "10.00"}}) {
    SCOPED_TRACE(std::to_string(c.banco) + "/" + std::to_string(c.origem));
    TnruvOControleAdmissao& controle = ControleAdmissao();
    controle.LimparnRuvDMFuncContratoPre();
    controle.pisFunc = "123.45678.90-1";
    controle.DefinirPessoa("CODIGOBANCO", TnValor(c.banco));
    controle.DefinirPessoa("NUMEROCONTA", TnValor("12345"));
    controle.DefinirPessoa("PERCADTO", TnValor(40.5));
    controle.DefinirPessoa("PAI", TnValor("José"));
    controle.DefinirPessoa("DDDFONE", TnValor(11));
    auto& obrig = Abrir<TnDMClientDataSet>("TnObrigatoriosCarga");
    auto& o = obrig.nClientDataSet();
    o.Append();
    o.FieldByName("CODIGOBANCO").DefinirTexto("33");
    o.FieldByName("NUMEROCONTA").DefinirTexto("999");
    o.FieldByName("PERCADTO").DefinirValor(TnValor(fw::teste::Dec("10.00")));
    // No dismissal date is staged after the clearing, so a worker's hand-over nulls this one; from
    // any other origin it is not touched.
    o.FieldByName("DATADEM").DefinirValor(TnValor(Data("31/12/2025")));
    TnCarregarDadosAdmissao carga;
    carga.FormAdmissao(&obrig);
    carga.SetarDadosNoCadastroObrigatorio(c.origem);
    EXPECT_EQ(Texto(obrig, "CODIGOBANCO"), c.bancoPasso);
    EXPECT_EQ(Texto(obrig, "NUMEROCONTA"), c.contaPasso);
    EXPECT_EQ(Texto(obrig, "PERCADTO"), c.percPasso);
    EXPECT_EQ(Texto(obrig, "DATADEM"), c.origem == 1 ? "(nulo)" : "31/12/2025");
    // The father and the PIS number are handed over for both origins, unlike the bank and the
    // percentage.
    EXPECT_EQ(Texto(obrig, "PAI"), "José");
    EXPECT_EQ(Texto(obrig, "PISFUNC"), "123.45678.90-1");
    obrig.Cancelar();

    auto& naoObrig = Abrir<TnDMClientDataSet>("TnNaoObrigatoriosCarga");
    auto& n = naoObrig.nClientDataSet();
    n.Append();
    n.FieldByName("EMISSRG").DefinirValor(TnValor(Data("01/01/2001")));
    n.FieldByName("CODIGOORGAOEMISSORRG").DefinirTexto("5");
    // The same loader serves the next step once it is pointed at the new module; it writes to
    // whichever module was set last.
    carga.FormAdmissao(&naoObrig);
    carga.SetarDadosNoCadastroNaoObrigatorio(c.origem);
    EXPECT_EQ(Texto(naoObrig, "EMISSRG"), "(nulo)");
    // An unstaged code counts as 0, and a number below 1 becomes null, so the 5 typed above
    // disappears.
    EXPECT_EQ(Texto(naoObrig, "CODIGOORGAOEMISSORRG"), "(nulo)");
    EXPECT_EQ(Texto(naoObrig, "DDDFONE"), "11");
    naoObrig.Cancelar();
  }
}

// Clearing the "Dados Iniciais" row leaves the keys and zeroes the amounts.
TEST_P(CarregarDadosAdmissaoTeste, LimparDadosIniciais) {
  auto& dm = Iniciais();
  auto& ds = dm.nClientDataSet();
  // Gives the row a date, an amount and a text, so that clearing has something of each kind to
  // remove.
  ds.FieldByName("DATANASC").DefinirValor(TnValor(Data("01/01/2000")));
  ds.FieldByName("VALORSAL").DefinirValor(TnValor(fw::teste::Dec("2500.00")));
  ds.FieldByName("CODIGOTABSAL").DefinirTexto("A1");
  TnCarregarDadosAdmissao carga;
  carga.FormAdmissao(&dm);
  carga.LimparDadosIniciaisAdmissao();
  // Texts become empty, dates and numbers null.
  for (const char* campo : {"NOMEFUNC", "NOMEFUNCGRAVA", "CODIGOTABSAL"}) EXPECT_EQ(Texto(dm, campo), "") << campo;
  for (const char* campo : {"DATANASC", "CODIGOSIND", "TIPOSALARIO"}) EXPECT_EQ(Texto(dm, campo), "(nulo)") << campo;
  // The salary becomes zero, not null, unlike the other numbers checked above.
  EXPECT_EQ(Texto(dm, "VALORSAL"), "0.00");
  EXPECT_EQ(Texto(dm, "CPFFUNC"), kCpfAna);
  dm.Cancelar();
}

// TEST_P bodies run only for an instantiated suite, so this line has to stay for the tests above
// to execute.
TAVIREL_NOS_DOIS_MOTORES(CarregarDadosAdmissaoTeste);

}  // namespace
}  // namespace nRuvCarregarDadosAdmissao_U_test
}  // namespace corvane
