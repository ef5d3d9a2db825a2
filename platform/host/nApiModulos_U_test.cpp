#include "nApiModulos_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "nProcessoGradeTeste_U.h"
#include "nProcessoWizardTeste_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nPedidosTela_U.h"
#include "nOperacaoWeb_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/framework/modules/nSincroDM_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace host {
namespace nApiModulos_U_test {

using namespace fw;

namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

// The captions of a grid's columns, in order.
std::vector<std::string> LegendasDaGrade(const json& grade) {
  std::vector<std::string> legendas;
  for (const json& c : grade["columns"]) legendas.push_back(c["caption"]);
  return legendas;
}

const fw::TnRegistroDeclaracoes kTabela("platform/host", "tests/apimodulos.tbl", R"tbl(
ENTRY TSTWEBCODIGO INTEGER "Código" AUTOINC MIN 1 MAX 999 END
ENTRY TSTWEBCARGO_TIPO CHAR(1) "Tipo"
  VALUES "Mensalista=M" "Horista=H"
  DEFAULT 'M'
END
ENTRY TSTWEBCARGO_VALORHORA NUMERIC(18,2) "Valor da hora"
  EXPRESSION ENABLED "IGUAL(TIPO, 'H')"
  RANGE MIN 0 MAX 100
END
TABLE TSTWEBCARGO "Cargos"
  CODIGOCARGO INTEGER NOT NULL ENTRY TSTWEBCODIGO
  NOMECARGO VARCHAR(40) NOT NULL "Nome"
  TIPO CHAR(1)
  SALARIO NUMERIC(18,2) "Salário"
  VALORHORA NUMERIC(18,2)
  ADMISSAO DATE "Admissão"
  KEY CODIGOCARGO
TABLE TSTWEBHIST "Histórico dos cargos"
  CODIGOCARGO INTEGER NOT NULL
  DATAHIST DATE NOT NULL "Data"
  SALARIO NUMERIC(18,2) "Salário"
  KEY CODIGOCARGO, DATAHIST
)tbl");

class TstWebHistorico : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTWEBHIST"; }
};

// A registry that asks before a high salary.
class TstWebCargo : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargo").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos");
    // A support tool on the same class, kept out of the web client.
    lista.Adicionar("actTstWebCargoSuporte")
        .SetCategoria("01 Cadastros\\010 Testes Web")
        .SetCaption("Suporte de Cargos")
        .SetClasseDM("TstWebCargo")
        .SetControlaDireito(false)
        .SetCriarHTTP(false);
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    AddInfoDetalhe({.classe = "TstWebHistorico",
                    .camposMestre = "CODIGOCARGO",
                    .camposDetalhe = "CODIGOCARGO",
                    .nome = "",
                    .titulo = "Histórico"});
  }
  void ValidarDado() override {
    fw::TnDMClientDataSet::ValidarDado();
    const fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
    if (!salario.EhNulo() && salario.ComoDecimal() > fw::TnDecimal::DeTexto("10000") &&
        fw::nMessageDlg("Salário acima de 10.000,00. Confirma?", fw::TnTipoDialogo::Confirmacao) == 1)
      fw::Abort();
  }
};

// A process that raises every salary, then asks inside its transaction.
// A process that offers a page, as a run offers a government's page.
class TstWebPagina : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebPagina").SetCategoria("03 Processos").SetCaption("Página");
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    fw::OferecerEndereco("Página da tabela", "https://tabela.example/x");
  }
};

class TstWebReajuste : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebReajuste").SetCategoria("03 Processos").SetCaption("Reajuste");
  }
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pPercentual", "Percentual", {fw::TnTipoCampo::FMTBCD, 0, 18, 2}).SetRequired(true);
    Params().AddSeparador("Opções");
    Params()
        .AddItem("pTipo", "Tipo de cargo", {fw::TnTipoCampo::String, 1}, report::TnControleParam::Combo)
        .SetNomesValores("Mensalista=M;Horista=H")
        .SetEnabled(false);
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    fw::TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.ConfigurarProgressoTotal(2);
    progresso.IncProgressoTotal("Reajustando cargos");
    const auto n = fw::ExecutarSQLDireto("UPDATE TSTWEBCARGO SET SALARIO = SALARIO * (100 + :P) / 100",
                                         {{"P", Param("pPercentual").AsDecimal()}});
    if (fw::nMessageDlg("Confirma o reajuste?", fw::TnTipoDialogo::Confirmacao) == 1) fw::Abort();
    Mensagens().AddInformacao("Reajustados " + std::to_string(n) + " cargos");
  }
};

// A process that answers in its memo.
class TstWebMemo : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebMemo").SetCategoria("03 Processos").SetCaption("Memo");
  }
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pSaida", "Saída", {fw::TnTipoCampo::String, 1000}, report::TnControleParam::Memo);
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    SetControlValues("pSaida", "linha 1\nlinha 2");
  }
};

// A process whose check list has headings and switches a group off.
class TstWebListaTitulos : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebListaTitulos").SetCategoria("03 Processos").SetCaption("Lista com títulos");
  }
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pSo", "Só o grupo A", {fw::TnTipoCampo::Boolean}, report::TnControleParam::CheckBox);
    Params()
        .AddItem("pTipos", "Tipos", {fw::TnTipoCampo::String, 20}, report::TnControleParam::CheckList)
        .SetNomesValores("A=-1;Um=1;B=-1;Dois=2")
        .SetOpcaoCabecalho(0)
        .SetOpcaoCabecalho(2);
  }
  void ParamChange(const report::TnpqParamItem& item) override {
    report::TnDMPowerParam::ParamChange(item);
    if (item.Alias() == "pSo") Param("pTipos").SetOpcaoHabilitada(3, !item.AsBoolean());
  }
};

// A selection that wants a company and shows it.
class TstWebSelecao : public fw::TnDMSelecao {
 public:
  void ValidarParametros(fw::TnObjetoParametros& p, std::string& texto, fw::TnActionList* actions) override {
    fw::TnDMSelecao::ValidarParametros(p, texto, actions);
    if (p.EhNulo("CODIGOEMPRESA")) throw fw::EnField("CODIGOEMPRESA", "O campo Empresa é obrigatório");
  }
  void SetarParametros(fw::TnObjetoParametros* p) override {
    fw::TnDMSelecao::SetarParametros(p);
    fw::SetarValorExternalVar("gCodigoEmpresa", p->Pegar("CODIGOEMPRESA").ComoString());
    fw::SetarValorExternalVar("gCompetInicial", p->Pegar("COMPET_MAIORIGUAL").ComoString());
    for (const char* nome : {"COMPET_MAIORIGUAL", "COMPET_MENORIGUAL"})
      SetarValor(nome, fw::VarHtmlToVar(p->Pegar(nome), fw::TnTipoCampo::Date));
  }
  std::vector<fw::TnOpcaoSelecao> EmpresasParaEscolha() override { return {{1, "Empresa Um", ""}, {2, "Dois", ""}}; }
  std::vector<fw::TnOpcaoSelecao> PeriodosParaEscolha(int empresa) override {
    if (empresa != 1) return {};
    return {{4, "01 - Folha Mensal", "04/2025"}, {3, "01 - Folha Mensal", "03/2025"}};
  }
  std::string SelecaoTextoExibir() override {
    return "Empresa " + fw::PegarValorExternalVar("gCodigoEmpresa") + " desde " +
           fw::PegarValorExternalVar("gCompetInicial");
  }
};
const fw::TnMetaClasseDe<TstWebSelecao> kMetaSelecao("TstWebSelecao");

TnConfiguracaoOperacoesWeb Configuracao(std::chrono::milliseconds limitePergunta = std::chrono::minutes(10)) {
  return {.esperaResposta = 10s, .limitePergunta = limitePergunta};
}

class ApiModulosTest : public ::testing::Test {
 protected:
  explicit ApiModulosTest(int tipoCon = fw::teste::kFirebird) {
    fw::nRegisterClass(cargo_);
    fw::nRegisterClass(reajuste_);
    fw::nRegisterClass(historico_);
    const auto banco = fw::teste::BancoTemporario(tipoCon);
    if (!banco) return;  // no PostgreSQL server: SetUp skips
    banco_ = *banco;
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTWEBCARGO"), 0));
    for (const char* linha : {"1, 'Analista', 'M', 1234.56, NULL, '2025-03-15'", "2, 'Auxiliar', 'H', 800.00, 10.50, NULL",
                              "3, 'Gerente', 'M', 2500.00, NULL, NULL"})
      conexao->Executar(std::string("INSERT INTO TSTWEBCARGO VALUES (") + linha + ")");
    conexao->Executar(fw::SQLCriarTabela(fw::TnDicionario::Instancia()->PegarTabela("TSTWEBHIST"), 0));
    for (const char* linha : {"1, '2024-01-01', 1000", "1, '2025-01-01', 1234.56", "2, '2025-01-01', 800"})
      conexao->Executar(std::string("INSERT INTO TSTWEBHIST VALUES (") + linha + ")");
    contexto_ = NovoContexto();
    Reconfigurar(Configuracao());
  }
  void SetUp() override {
    if (banco_.empty()) GTEST_SKIP() << "TAVIREL_TEST_PG not set";
  }
  ~ApiModulosTest() override {
    if (contexto_) Encerrar(*contexto_);
    fw::nUnRegisterClass(cargo_);
    fw::nUnRegisterClass(reajuste_);
    fw::nUnRegisterClass(historico_);
  }

  std::unique_ptr<fw::TnContextoHost> NovoContexto() {
    return std::make_unique<fw::TnContextoHost>(fw::TnDMConexao::Conectar(banco_));
  }
  void Encerrar(fw::TnContextoHost& contexto) {
    operacoes_->EncerrarContexto(contexto);
    fw::TnEscopoContexto escopo(contexto);
    fw::InstanciasDM(contexto).DestruirDMDefinitivo("TstWebCargo");
    fw::InstanciasDM(contexto).DestruirDMDefinitivo("TstWebReajuste");
  }
  // A new worker for the context with other limits; the open instances stay.
  void Reconfigurar(const TnConfiguracaoOperacoesWeb& configuracao) {
    if (operacoes_) operacoes_->EncerrarContexto(*contexto_);
    api_.reset();
    operacoes_ = std::make_unique<TnOperacoesWeb>(configuracao);
    api_ = std::make_unique<TnApiModulos>(*operacoes_);
  }

  json Api(const std::string& operacao, const json& corpo = json::object(), fw::TnContextoHost* contexto = nullptr) {
    return json::parse(api_->Executar(contexto ? *contexto : *contexto_, operacao, corpo.dump()));
  }
  // The result of an operation that must end well.
  json Resultado(const std::string& operacao, const json& corpo = json::object()) {
    const json r = Api(operacao, corpo);
    EXPECT_EQ(r["state"], "done") << r.dump();
    return r.value("result", json());
  }
  json Responder(const json& pergunta, int indice) {
    return json::parse(operacoes_->Responder(*contexto_, pergunta["operation"].get<std::string>(), indice));
  }
  // Polls until the operation ends (a question past its limit runs on to its end).
  json AguardarFim(const json& r) {
    for (;;) {
      json c = json::parse(operacoes_->Consultar(*contexto_, r["operation"].get<std::string>()));
      if (c["state"] != "question" && c["state"] != "running") return c;
      std::this_thread::sleep_for(2ms);
    }
  }
  std::string Abrir() { return Resultado("module.open", {{"action", "actTstWebCargo"}})["instance"]; }
  // Counted on a connection of its own, so that only committed rows show.
  std::int64_t ContarNoBanco(const std::string& condicao = "1 = 1", const std::string& tabela = "TSTWEBCARGO") {
    auto conexao = fw::TnDMConexao::Conectar(banco_);
    return fw::PegarQtdRegistro(*conexao, tabela, "*", condicao);
  }
  void NegarAction(const std::string& nome) {
    operacoes_->Submeter(*contexto_, [this, nome] {
      fw::VerificadorDireitos(*contexto_).podeExecutar = [nome](const fw::TnAction& a) { return a.Nome() != nome; };
      return json();
    });
  }

  std::string banco_;
  fw::TnMetaClasseDe<TstWebCargo> cargo_{"TstWebCargo"};
  fw::TnMetaClasseDe<TstWebReajuste> reajuste_{"TstWebReajuste"};
  fw::TnMetaClasseDe<TstWebHistorico> historico_{"TstWebHistorico"};
  std::unique_ptr<fw::TnContextoHost> contexto_;
  std::unique_ptr<TnOperacoesWeb> operacoes_;
  std::unique_ptr<TnApiModulos> api_;
};

json Campo(const json& modulo, const std::string& nome) {
  for (const json& c : modulo["fields"])
    if (c["name"] == nome) return c;
  return nullptr;
}

json Filho(const json& nos, const std::string& caption) {
  for (const json& no : nos)
    if (no["caption"] == caption) return no;
  return nullptr;
}

// A registry with a rule on leaving a field: the salary proposes the hour
// value (a month of 220 hours).
class TstWebCargoHora : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoHora").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos por hora");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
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
  DigitarCampoTest() {
    teste::TnHostEmTeste::banco_ = ApiModulosTest::banco_;
    fw::nRegisterClass(cargoHora_);
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
  }
  ~DigitarCampoTest() override {
    if (contexto_) {
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebCargoHora");
    }
    fw::nUnRegisterClass(cargoHora_);
    unsetenv("TAVIREL_PLUGIN_DIR");
  }
  std::string ValorHora(int cargo) {
    auto conexao = fw::TnDMConexao::Conectar(ApiModulosTest::banco_);
    return fw::PegarValorCampo(*conexao, "TSTWEBCARGO", "VALORHORA", "CODIGOCARGO = " + std::to_string(cargo))
        .ComoDecimal()
        .ParaTexto();
  }

  fw::TnMetaClasseDe<TstWebCargoHora> cargoHora_{"TstWebCargoHora"};
};

TEST_F(DigitarCampoTest, RegraNaSaidaDoCampoNaLinhaDeComandoENaWeb) {
  ASSERT_EQ(Tavirel({"update", "TstWebCargoHora", "CODIGOCARGO=1", "--set", "SALARIO=2.200,00"}), kSaidaSucesso)
      << erros_.str();
  EXPECT_EQ(ValorHora(1), "10.00");
  ASSERT_EQ(Tavirel({"insert", "TstWebCargoHora", "NOMECARGO=Contador", "SALARIO=4400"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(ValorHora(4), "20.00");

  const std::string id = Resultado("module.open", {{"action", "actTstWebCargoHora"}})["instance"];
  Resultado("module.edit", {{"instance", id}, {"recNo", 3}});
  const json form = Resultado("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "3.300,00"}});
  EXPECT_EQ(form["values"]["VALORHORA"]["value"], "15.00");
  Resultado("module.apply", {{"instance", id}});
  EXPECT_EQ(ValorHora(3), "15.00");
}

TEST_F(DigitarCampoTest, DecimalIgualNoShowJsonENaApi) {
  const std::string id = Abrir();
  const json linhas = Resultado("module.rows", {{"instance", id}, {"sort", "CODIGOCARGO"}});
  ASSERT_EQ(Tavirel({"show", "TstWebCargo", "--format", "json"}), kSaidaSucesso) << erros_.str();
  const json mostrado = json::parse(saida_.str());
  ASSERT_EQ(mostrado.size(), 3u);
  for (const char* campo : {"SALARIO", "VALORHORA", "ADMISSAO", "CODIGOCARGO"})
    EXPECT_EQ(mostrado[1][campo], linhas["grid"]["rows"][1]["values"][campo]) << campo;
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
  std::string TextoSQL() const override { return "SELECT T.* FROM TSTWEBHIST T ORDER BY T.CODIGOCARGO, T.DATAHIST"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    GetDefinicao("CODIGOCARGO").SetLinkLookupCadastro("TstWebCargo");
    GetDefinicao("CODIGOCARGO").SetLinkLookupResultField("NOMECARGO");
  }
};

class DescricaoLookupTest : public DigitarCampoTest {
 protected:
  DescricaoLookupTest() { fw::nRegisterClass(historicos_); }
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
  EXPECT_EQ(Campo(modulo, "CODIGOCARGO")["description"], true);
  EXPECT_EQ(Campo(modulo, "SALARIO")["description"], false);
  const std::string id = modulo["instance"];
  const json linhas = Resultado("module.rows", {{"instance", id}});
  ASSERT_EQ(linhas["grid"]["rows"].size(), 3u);
  std::vector<std::string> nomes;
  for (const json& l : linhas["grid"]["rows"]) nomes.push_back(l["descriptions"]["CODIGOCARGO"]);
  EXPECT_EQ(nomes, (std::vector<std::string>{"Analista", "Analista", "Auxiliar"}));
  EXPECT_FALSE(linhas["grid"]["rows"][0]["descriptions"].contains("SALARIO"));
  EXPECT_EQ(linhas["form"]["values"]["CODIGOCARGO"]["description"], "Analista");
  // A page past the first searches only its own rows.
  const json segunda = Resultado("module.rows", {{"instance", id}, {"page", 1}, {"size", 2}});
  ASSERT_EQ(segunda["grid"]["rows"].size(), 1u);
  EXPECT_EQ(segunda["grid"]["rows"][0]["descriptions"]["CODIGOCARGO"], "Auxiliar");
  Resultado("module.insert", {{"instance", id}});
  json form = Resultado("module.setField", {{"instance", id}, {"name", "CODIGOCARGO"}, {"text", "3"}});
  EXPECT_EQ(form["values"]["CODIGOCARGO"]["description"], "Gerente");
  form = Resultado("module.setField", {{"instance", id}, {"name", "CODIGOCARGO"}, {"text", "9"}});
  EXPECT_EQ(form["values"]["CODIGOCARGO"]["description"], "");
  Resultado("module.cancel", {{"instance", id}});

  ASSERT_EQ(Tavirel({"show", "TstWebHistoricoCargos"}), kSaidaSucesso) << erros_.str();
  EXPECT_EQ(saida_.str(),
            "CODIGOCARGO  NOMECARGO  DATAHIST    SALARIO\n"
            "1            Analista   01/01/2024  1.000,00\n"
            "1            Analista   01/01/2025  1.234,56\n"
            "2            Auxiliar   01/01/2025  800,00\n"
            "3 registros\n");
}

// A history whose cargo is chosen among the monthly ones only.
class TstWebHistoricoMensalistas : public TstWebHistoricoCargos {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebHistoricoMensalistas")
        .SetCategoria("01 Cadastros\\010 Testes Web")
        .SetCaption("Históricos de mensalistas");
  }
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override {
    TstWebHistoricoCargos::DepoisCriarFiltro(campo, filtro);
    if (campo.Nome() == "CODIGOCARGO") filtro = "TIPO = 'M'";
  }
};

class FiltroDoLookupTest : public DescricaoLookupTest {
 protected:
  FiltroDoLookupTest() { fw::nRegisterClass(mensalistas_); }
  ~FiltroDoLookupTest() override {
    if (contexto_) {
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo("TstWebHistoricoMensalistas");
    }
    fw::nUnRegisterClass(mensalistas_);
  }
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
  const std::string lookup = Resultado(
      "module.open", {{"action", "actTstWebCargo"}, {"lookupFor", {{"instance", historico}, {"field", "CODIGOCARGO"}}}})
                                 ["instance"];
  EXPECT_EQ(Cargos(lookup), (std::vector<int>{1, 3}));
  EXPECT_EQ(Cargos(lookup, "SALARIO > 2000"), (std::vector<int>{3}));
  EXPECT_EQ(Cargos(lookup), (std::vector<int>{1, 3}));
  EXPECT_EQ(Cargos(Abrir()), (std::vector<int>{1, 2, 3}));
  const json semCampo = Api("module.open", {{"action", "actTstWebCargo"},
                                            {"lookupFor", {{"instance", historico}, {"field", "NAOEXISTE"}}}});
  EXPECT_EQ(semCampo["state"], "error") << semCampo.dump();
  const json semInstancia =
      Api("module.open", {{"action", "actTstWebCargo"}, {"lookupFor", {{"instance", "x"}, {"field", "CODIGOCARGO"}}}});
  EXPECT_EQ(semInstancia["state"], "error") << semInstancia.dump();
}

// The cargos as a module locks them: the salary disabled, deleting switched
// off, a lookup of a module not installed here, and the history shown only
// for hourly cargos.
class TstWebCargoTravado : public TstWebCargo {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoTravado").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos travados");
  }
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    EdEnabledField("SALARIO", false);
    fw::HabilitaDesabilitaActions(ActionsDataSet(), {fw::TnDataSetAction::Delete}, false);
    GetDefinicao("TIPO").SetLinkLookupCadastro("TnNaoInstalada");
  }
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

class EstadosNoServidorTest : public ApiModulosTest {
 protected:
  EstadosNoServidorTest() {
    fw::nRegisterClass(travado_);
    fw::nRegisterClass(consulta_);
    Reabrir();
  }
  ~EstadosNoServidorTest() override {
    if (contexto_) {
      Encerrar(*contexto_);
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
    Encerrar(*contexto_);
    contexto_ = NovoContexto();
    Reconfigurar(Configuracao());
  }

  fw::TnMetaClasseDe<TstWebCargoTravado> travado_{"TstWebCargoTravado"};
  fw::TnMetaClasseDe<TstWebCargoConsulta> consulta_{"TstWebCargoConsulta"};
};

// The server refuses what the module switched off, whatever the browser
// sends, and offers only what the module shows.
TEST_F(EstadosNoServidorTest, CampoDesabilitadoAcaoDesligadaDetalheOcultoELookupAusente) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoTravado"}});
  const std::string id = modulo["instance"];
  Resultado("module.rows", {{"instance", id}, {"sort", "CODIGOCARGO"}});
  Resultado("module.goto", {{"instance", id}, {"recNo", 1}});  // Analista, monthly
  EXPECT_EQ(modulo["form"]["editing"], json::parse(R"({"insert":true,"edit":true,"delete":false,"post":true})"));
  EXPECT_EQ(modulo["details"], json::array());
  EXPECT_EQ(modulo["form"]["details"], json::parse(R"({"TstWebHistorico":false})"));
  ASSERT_EQ(modulo["declaredDetails"].size(), 1u);  // its tab, for a row that shows it
  EXPECT_EQ(modulo["declaredDetails"][0]["class"], "TstWebHistorico");
  EXPECT_EQ(Campo(modulo, "TIPO")["lookup"], nullptr);
  EXPECT_EQ(Campo(modulo, "SALARIO")["enabled"], false);
  EXPECT_EQ(Api("module.openDetail", {{"instance", id}, {"class", "TstWebHistorico"}}),
            (json{{"state", "error"}, {"error", "Detalhe desconhecido: TstWebHistorico"}, {"status", 404}}));

  Resultado("module.edit", {{"instance", id}, {"recNo", 1}});
  EXPECT_EQ(Api("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "9.999,00"}}),
            (json{{"state", "error"}, {"error", "O campo Salário não pode ser alterado"}, {"field", "SALARIO"}}));
  Resultado("module.cancel", {{"instance", id}});
  EXPECT_EQ(Api("module.delete", {{"instance", id}, {"recNo", 1}}),
            (json{{"state", "error"}, {"error", "A ação Excluir está desabilitada em Cargos travados"}}));
  EXPECT_EQ(ContarNoBanco(), 3);
  EXPECT_EQ(ContarNoBanco("SALARIO = 1234.56"), 1);

  // The hourly cargo shows its history.
  const json form = Resultado("module.goto", {{"instance", id}, {"recNo", 2}});
  EXPECT_EQ(form["details"], json::parse(R"({"TstWebHistorico":true})"));
  const json detalhe = Resultado("module.openDetail", {{"instance", id}, {"class", "TstWebHistorico"}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe["instance"]}})["grid"]["paging"]["total"], 1);
}

// A lookup twin only consults: its description offers no editing action
// and the server refuses each one.
TEST_F(EstadosNoServidorTest, ConsultaSemIncluirAlterarNemExcluir) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoConsulta"}});
  const std::string id = modulo["instance"];
  EXPECT_EQ(modulo["form"]["editing"], json::parse(R"({"insert":false,"edit":false,"delete":false,"post":false})"));
  for (const auto& [operacao, corpo] : std::vector<std::pair<std::string, json>>{
           {"module.insert", {{"instance", id}}},
           {"module.edit", {{"instance", id}, {"recNo", 1}}},
           {"module.delete", {{"instance", id}, {"recNo", 1}}},
           {"module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Outro"}}}}) {
    SCOPED_TRACE(operacao);
    const json r = Api(operacao, corpo);
    EXPECT_EQ(r["state"], "error");
    EXPECT_THAT(r["error"].get<std::string>(), HasSubstr("somente leitura"));
  }
  EXPECT_EQ(ContarNoBanco(), 3);
}

TEST_F(ApiModulosTest, MenuPelosDireitosComBusca) {
  NegarAction("actTstWebReajuste");
  const json menu = Resultado("menu");
  const json cadastros = Filho(menu["tree"], "Cadastros");
  EXPECT_EQ(Filho(cadastros["children"], "Testes Web")["children"],
            json::parse(R"([{"caption":"Cargos","action":"actTstWebCargo","enabled":true}])"));
  EXPECT_THAT(menu.dump(), ::testing::Not(HasSubstr("actTstWebReajuste")));
  EXPECT_EQ(Resultado("menu", {{"search", "carg"}}),
            json::parse(R"({"items":[{"path":"Cadastros\\Testes Web","caption":"Cargos","action":"actTstWebCargo"}]})"));
  EXPECT_EQ(Resultado("menu", {{"search", "reaj"}})["items"], json::array());
}

// An action kept out of the web client (CriarHTTP off) is neither in its
// menu nor opened by naming it, though anyone may run it elsewhere.
TEST_F(ApiModulosTest, ActionForaDaWebNaoAbre) {
  EXPECT_THAT(Resultado("menu").dump(), ::testing::Not(HasSubstr("actTstWebCargoSuporte")));
  EXPECT_EQ(Resultado("menu", {{"search", "suporte"}})["items"], json::array());
  EXPECT_EQ(Api("module.open", {{"action", "actTstWebCargoSuporte"}}),
            json({{"state", "error"}, {"error", "Ação desconhecida: actTstWebCargoSuporte"}, {"status", 404}}));
  EXPECT_EQ(Api("call", {{"action", "actTstWebCargoSuporte"}, {"method", "Contar"}})["status"], 404);
}

TEST_F(ApiModulosTest, DireitoRecusadoAoAbrirEAoUsarUmaInstancia) {
  const std::string cargos = Abrir();
  NegarAction("actTstWebCargo");
  const json esperado = {{"state", "error"}, {"error", "Sem permissão: Cargos"}, {"status", 403}};
  EXPECT_EQ(Api("module.open", {{"action", "actTstWebCargo"}}), esperado);
  EXPECT_EQ(Api("module.rows", {{"instance", cargos}}), esperado);
  EXPECT_EQ(Api("call", {{"action", "actTstWebCargo"}, {"method", "Contar"}}), esperado);
}

TEST_F(ApiModulosTest, RecusasDeEntrada) {
  struct Caso {
    std::string operacao, corpo;
    int status;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{
           {"module.nada", "{}", 404, "Operação desconhecida: module.nada"},
           {"module.open", "{\"action\":", 400, "O corpo da requisição não é um objeto JSON válido"},
           {"module.open", "[1]", 400, "O corpo da requisição não é um objeto JSON válido"},
           {"module.open", "{}", 400, "Informe \"action\" na requisição"},
           {"module.open", R"({"action":"actNaoExiste"})", 404, "Ação desconhecida: actNaoExiste"},
           {"module.open", R"({"action":"actTstWebReajuste"})", 400, "A classe TstWebReajuste não é um cadastro"},
           {"module.rows", R"({"instance":"abc"})", 404, "Instância desconhecida"},
       }) {
    SCOPED_TRACE(c.operacao + " " + c.corpo);
    const json r = json::parse(api_->Executar(*contexto_, c.operacao, c.corpo));
    EXPECT_EQ(r["status"], c.status);
    EXPECT_EQ(r["error"], c.erro);
  }
}

TEST_F(ApiModulosTest, AbreOCadastroEPaginaAsLinhas) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargo"}});
  EXPECT_EQ(modulo["caption"], "Cargos");
  EXPECT_EQ(modulo["key"], json::array({"CODIGOCARGO"}));
  const json nome = Campo(modulo, "NOMECARGO");
  EXPECT_EQ(nome["label"], "Nome");
  EXPECT_EQ(nome["required"], true);
  EXPECT_EQ(nome["size"], 40);
  EXPECT_EQ(Campo(modulo, "TIPO")["values"], json::parse(R"([{"caption":"Mensalista","value":"M"},
                                                            {"caption":"Horista","value":"H"}])"));
  EXPECT_EQ(Campo(modulo, "SALARIO")["scale"], 2);

  const std::string id = modulo["instance"];
  const json pagina = Resultado("module.rows", {{"instance", id}, {"page", 0}, {"size", 2}, {"sort", "-SALARIO"}});
  EXPECT_EQ(pagina["grid"]["paging"]["total"], 3);
  ASSERT_EQ(pagina["grid"]["rows"].size(), 2u);
  EXPECT_EQ(pagina["grid"]["rows"][0]["texts"]["NOMECARGO"], "Gerente");
  EXPECT_EQ(pagina["grid"]["rows"][0]["texts"]["SALARIO"], "2.500,00");
  EXPECT_EQ(pagina["grid"]["rows"][1]["texts"]["SALARIO"], "1.234,56");
  EXPECT_EQ(pagina["grid"]["rows"][1]["values"]["SALARIO"], "1234.56");
  EXPECT_EQ(pagina["grid"]["rows"][1]["texts"]["ADMISSAO"], "15/03/2025");
  EXPECT_EQ(pagina["grid"]["rows"][1]["values"]["ADMISSAO"], "2025-03-15");
  EXPECT_EQ(pagina["grid"]["rows"][1]["texts"]["TIPO"], "Mensalista");
  const json ultima = Resultado("module.rows", {{"instance", id}, {"page", 1}, {"size", 2}, {"sort", "-SALARIO"}});
  ASSERT_EQ(ultima["grid"]["rows"].size(), 1u);
  EXPECT_EQ(ultima["grid"]["rows"][0]["texts"]["NOMECARGO"], "Auxiliar");
  EXPECT_EQ(ultima["grid"]["rows"][0]["recNo"], 3);
  const json filtrada = Resultado("module.rows", {{"instance", id}, {"filter", "SALARIO > 1000"}, {"sort", "NOMECARGO"}});
  EXPECT_EQ(filtrada["grid"]["paging"]["total"], 2);
  EXPECT_EQ(filtrada["grid"]["rows"][0]["texts"]["NOMECARGO"], "Analista");
  EXPECT_EQ(Api("module.rows", {{"instance", id}, {"sort", "NAOEXISTE"}})["state"], "error");
}

TEST_F(ApiModulosTest, DetalheSegueALinhaDoMestre) {
  const json mestre = Resultado("module.open", {{"action", "actTstWebCargo"}});
  EXPECT_EQ(mestre["details"], json::parse(R"([{"class":"TstWebHistorico","masterFields":"CODIGOCARGO",
      "detailFields":"CODIGOCARGO","name":"","title":"Histórico","grid":false}])"));
  const json detalhe = Resultado("module.openDetail", {{"instance", mestre["instance"]}, {"class", "TstWebHistorico"}});
  EXPECT_EQ(detalhe["caption"], "Histórico");
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe["instance"]}})["grid"]["paging"]["total"], 2);
  Resultado("module.goto", {{"instance", mestre["instance"]}, {"recNo", 2}});
  const json linhas = Resultado("module.rows", {{"instance", detalhe["instance"]}});
  EXPECT_EQ(linhas["grid"]["paging"]["total"], 1);
  EXPECT_EQ(linhas["grid"]["rows"][0]["texts"]["SALARIO"], "800,00");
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
  EXPECT_EQ(form["values"]["TIPO"]["value"], "M");
  EXPECT_EQ(form["fields"]["VALORHORA"]["enabled"], false);
  form = Resultado("module.setField", {{"instance", id}, {"name", "TIPO"}, {"text", "H"}});
  EXPECT_EQ(form["fields"]["VALORHORA"]["enabled"], true);

  EXPECT_EQ(Api("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "abc"}})["field"], "SALARIO");
  const json erro = Api("module.apply", {{"instance", id}});
  EXPECT_EQ(erro, (json{{"state", "error"}, {"error", "O campo Nome é obrigatório"}, {"field", "NOMECARGO"}}));
  form = Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Vendedor"}});
  EXPECT_EQ(form["state"], "dsInsert");  // the row was kept
  EXPECT_EQ(form["values"]["TIPO"]["value"], "H");
  Resultado("module.setField", {{"instance", id}, {"name", "VALORHORA"}, {"text", "12,50"}});
  EXPECT_EQ(Resultado("module.apply", {{"instance", id}})["saved"], true);
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Vendedor' AND TIPO = 'H' AND VALORHORA = 12.5 AND CODIGOCARGO = 4"), 1);

  Resultado("module.edit", {{"instance", id}, {"recNo", 1}});
  Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Analista II"}});
  Resultado("module.apply", {{"instance", id}});
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Analista II'"), 1);
  const json pergunta = Api("module.delete", {{"instance", id}, {"recNo", 1}});
  EXPECT_EQ(pergunta["question"]["text"], "Deseja excluir o registro atual (Cargos)?");
  Responder(pergunta, 0);
  EXPECT_EQ(ContarNoBanco(), 3);
  EXPECT_EQ(Resultado("module.close", {{"instance", id}}), json::object());
  EXPECT_EQ(Api("module.rows", {{"instance", id}})["status"], 404);
}

// The save waits on the question with its transaction to come; another
// user's context goes on meanwhile. Declined or left past the limit, nothing
// is written and the row stays for correction.
TEST_F(ApiModulosTest, PerguntaNaGravacaoRespondidaRecusadaOuVencida) {
  const std::string id = Abrir();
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
  const json aberto = Api("module.open", {{"action", "actTstWebCargo"}}, outro.get());
  EXPECT_EQ(Api("module.rows", {{"instance", aberto["result"]["instance"]}}, outro.get())["result"]["grid"]["paging"]["total"], 3);
  Encerrar(*outro);

  EXPECT_EQ(Responder(pergunta, 1)["state"], "cancelled");
  EXPECT_EQ(ContarNoBanco(), 3);
  EXPECT_EQ(Resultado("module.cancel", {{"instance", id}})["state"], "dsBrowse");

  Reconfigurar(Configuracao(30ms));
  pergunta = perguntar();
  EXPECT_EQ(AguardarFim(pergunta)["state"], "cancelled");
  EXPECT_EQ(ContarNoBanco(), 3);
  json form = Resultado("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "9.000,00"}});
  EXPECT_EQ(form["values"]["NOMECARGO"]["value"], "Diretor");  // kept for correction
  Resultado("module.cancel", {{"instance", id}});

  Reconfigurar(Configuracao());
  pergunta = perguntar();
  EXPECT_EQ(Responder(pergunta, 0)["result"]["saved"], true);
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Diretor' AND SALARIO = 20000"), 1);
}

// The page a run offers goes with the run's answer, for the browser to open
// as a link; the server opens nothing.
TEST_F(ApiModulosTest, PaginaOferecidaVaiComoLink) {
  fw::TnMetaClasseDe<TstWebPagina> pagina("TstWebPagina");
  fw::nRegisterClass(pagina);
  const std::string id = Resultado("process.open", {{"action", "actTstWebPagina"}})["instance"];
  const json r = Resultado("process.run", {{"instance", id}});
  EXPECT_EQ(r["completed"], true);
  EXPECT_EQ(r["links"], json::parse(R"([{"caption":"Página da tabela","url":"https://tabela.example/x"}])"));
  // A run again offers it again, once.
  EXPECT_EQ(Resultado("process.run", {{"instance", id}})["links"].size(), 1u);
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(pagina);
}

TEST_F(ApiModulosTest, ProcessoDeGradeMarcaEExecutaFerramenta) {
  fw::TnMetaClasseDe<teste::TnProcessoGradeTeste> grade("TstGrade");
  fw::nRegisterClass(grade);
  const std::string id = Resultado("process.open", {{"action", "actTstGrade"}})["instance"];
  ASSERT_EQ(Resultado("process.run", {{"instance", id}})["completed"], true);
  json g = Resultado("process.tick", {{"instance", id}, {"grid", "Linhas"}, {"rows", {0, 2}}});
  ASSERT_EQ(g["grids"].size(), 1u);
  EXPECT_EQ(g["grids"][0]["rows"][2]["values"]["Selecionado"], 1);
  EXPECT_EQ(g["tools"][0]["name"], "Somar");
  EXPECT_EQ(g["tools"][0]["hint"], "Soma os códigos marcados");
  const json r = Api("process.tool", {{"instance", id}, {"tool", "Somar"}});
  EXPECT_NE(r["tree"].dump().find("Soma 4"), std::string::npos) << r.dump();
  EXPECT_EQ(Api("process.tick", {{"instance", id}, {"grid", "Linhas"}, {"rows", {7}}})["status"], 400);
  EXPECT_EQ(Api("process.tool", {{"instance", id}, {"tool", "Nada"}})["status"], 400);
  EXPECT_EQ(Resultado("process.openRow", {{"instance", id}, {"grid", "Linhas"}, {"row", 1}})["registry"],
            json::parse(R"({"class":"TstCliCargo","action":"actTstCliCargo","name":"Cargo","key":{"CODIGOCARGO":"2"}})"));
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(grade);
}

// A cell typed on the web reaches the process's grid through its rules: the
// answer is the grids with it; a refusal names the field and leaves the
// cell; a column not typed, or a row not there, is the request's fault.
TEST_F(ApiModulosTest, ProcessoDeGradeDigitaCelula) {
  fw::TnMetaClasseDe<teste::TnProcessoGradeTeste> grade("TstGrade");
  fw::nRegisterClass(grade);
  const std::string id = Resultado("process.open", {{"action", "actTstGrade"}})["instance"];
  ASSERT_EQ(Resultado("process.run", {{"instance", id}})["completed"], true);
  json g = Resultado("process.grids", {{"instance", id}});
  const json& colunas = g["grids"][0]["columns"];
  EXPECT_EQ(colunas[0]["input"], "tick");
  EXPECT_EQ(colunas[1]["readOnly"], true);
  EXPECT_EQ(colunas[2], json::parse(R"({"field":"Quantidade","caption":"Quantidade","kind":"integer","format":{},
      "sortable":true,"input":"text","readOnly":false})"));
  g = Resultado("process.edit", {{"instance", id}, {"grid", "Linhas"}, {"row", 0}, {"field", "Quantidade"}, {"text", "5"}});
  EXPECT_EQ(g["grids"][0]["rows"][0]["values"]["Quantidade"], 5);
  Resultado("process.edit", {{"instance", id}, {"grid", "Linhas"}, {"row", 2}, {"field", "Quantidade"}, {"text", "7"}});
  EXPECT_EQ(Api("process.edit", {{"instance", id}, {"grid", "Linhas"}, {"row", 0}, {"field", "Quantidade"}, {"text", "-1"}}),
            (json{{"state", "error"}, {"error", "A quantidade não pode ser negativa"}, {"field", "Quantidade"}}));
  EXPECT_EQ(Resultado("process.grids", {{"instance", id}})["grids"][0]["rows"][0]["values"]["Quantidade"], 5);
  const json r = Api("process.tool", {{"instance", id}, {"tool", "Totalizar"}});
  EXPECT_NE(r["tree"].dump().find("Quantidade 12"), std::string::npos) << r.dump();
  struct Caso {
    json corpo;
    const char* erro;
  };
  for (const Caso& c : {Caso{{{"row", 0}, {"field", "Codigo"}}, "O campo Código não pode ser alterado"},
                        Caso{{{"row", 3}, {"field", "Quantidade"}}, "Linha 4 inexistente na grade"},
                        Caso{{{"row", 0}, {"field", "Nada"}}, "Coluna Nada inexistente na grade Linhas"},
                        Caso{{{"field", "Quantidade"}}, "Linha 0 inexistente na grade"}}) {
    json corpo = c.corpo;
    corpo.update({{"instance", id}, {"grid", "Linhas"}, {"text", "1"}});
    const json recusa = Api("process.edit", corpo);
    EXPECT_EQ(recusa["status"], 400) << corpo.dump();
    EXPECT_EQ(recusa["error"], c.erro) << corpo.dump();
  }
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(grade);
}

// The row the person focuses reaches the process and comes back with the
// grids; a row not there, or a deletion the grid does not allow, is the
// request's fault.
TEST_F(ApiModulosTest, ProcessoDeGradeFocaLinha) {
  fw::TnMetaClasseDe<teste::TnProcessoGradeTeste> grade("TstGrade");
  fw::nRegisterClass(grade);
  const std::string id = Resultado("process.open", {{"action", "actTstGrade"}})["instance"];
  ASSERT_EQ(Resultado("process.run", {{"instance", id}})["completed"], true);
  json g = Resultado("process.grids", {{"instance", id}});
  EXPECT_EQ(g["grids"][0]["selection"], (json{{"row", -1}, {"kind", "focused"}}));
  EXPECT_EQ(g["grids"][0]["position"], "");
  EXPECT_EQ(g["grids"][0]["delete"], false);
  g = Resultado("process.focus", {{"instance", id}, {"grid", "Linhas"}, {"row", 2}});
  EXPECT_EQ(g["grids"][0]["selection"]["row"], 2);
  EXPECT_EQ(Api("process.focus", {{"instance", id}, {"grid", "Linhas"}, {"row", 3}})["status"], 400);
  EXPECT_EQ(Api("process.deleteRow", {{"instance", id}, {"grid", "Linhas"}, {"row", 0}})["status"], 400);
  EXPECT_EQ(g["grids"][0]["insert"], nullptr);
  const json inclusao = Api("process.insertRow", {{"instance", id}, {"grid", "Linhas"}, {"values", {{"Quantidade", "1"}}}});
  EXPECT_EQ(inclusao["status"], 400);
  EXPECT_EQ(inclusao["error"], "A grade Linhas não permite incluir linhas");
  EXPECT_EQ(Resultado("process.grids", {{"instance", id}})["grids"][0]["rows"].size(), 3u);
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(grade);
}

// The wizard a run builds lives on the server between requests: each answer
// gives the page (the side list, the current one, its content and buttons);
// Next and Back move it; a page's stop, or its failure, keeps it; the data
// page's registry is typed through the module API but never saved from the
// web; the run page's summary carries its colours; Finish ends it.
TEST_F(ApiModulosTest, AssistenteDePaginaEmPagina) {
  fw::TnMetaClasseDe<teste::TnProcessoWizardTeste> meta("TstWizard");
  fw::nRegisterClass(meta);
  const auto cargos = ContarNoBanco();
  const std::string id = Resultado("process.open", {{"action", "actTstWizard"}})["instance"];
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"], nullptr);
  const json run = Resultado("process.run", {{"instance", id}, {"params", {{"pItens", "2"}, {"pCadastro", "TstWebCargo"}}}});
  json w = run["wizard"];
  EXPECT_EQ(w["pages"], json::parse(R"(["Itens","Dados","Confirmação","Gravação"])"));
  EXPECT_EQ(w["current"], 0);
  EXPECT_EQ(w["title"], "Itens do Assistente");
  EXPECT_EQ(w["content"], json::parse(R"({"kind":"grid","grid":{"name":"","caption":"","position":"",
      "columns":[{"field":"CODIGO","caption":"Código","kind":"integer","format":{},"sortable":true,"input":"","readOnly":false}],
      "rows":[{"index":0,"values":{"CODIGO":1}},{"index":1,"values":{"CODIGO":2}}],"selection":{"row":-1,"kind":"local"},
      "paging":null,"sort":null,"groups":null,"sums":null,"delete":false,"insert":null}})"));
  EXPECT_EQ(w["buttons"][3], json::parse(R"({"name":"next","caption":"Avançar","visible":true,"enabled":true})"));
  EXPECT_EQ(w["buttons"][2]["visible"], false);
  EXPECT_EQ(Api("process.wizardButton", {{"instance", id}, {"button", "back"}})["status"], 409);
  EXPECT_EQ(Api("process.wizardButton", {{"instance", id}, {"button", "outro"}})["status"], 400);
  auto pressionar = [&](const char* botao) { return Resultado("process.wizardButton", {{"instance", id}, {"button", botao}}); };

  json r = pressionar("next");
  EXPECT_EQ(r["moved"], true);
  w = r["wizard"];
  EXPECT_EQ(w["current"], 1);
  ASSERT_EQ(w["content"]["kind"], "form");
  const std::string form = w["content"]["module"]["instance"];
  EXPECT_EQ(w["content"]["module"]["form"]["state"], "dsInsert");
  // The same form across requests.
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"]["content"]["module"]["instance"], form);
  Resultado("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "Parar"}});
  EXPECT_EQ(pressionar("next")["moved"], false);
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"]["current"], 1);
  EXPECT_EQ(Api("module.apply", {{"instance", form}})["status"], 409);
  EXPECT_EQ(ContarNoBanco(), cargos);
  Resultado("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "Erro"}});
  EXPECT_EQ(pressionar("next")["wizard"]["current"], 2);
  EXPECT_EQ(pressionar("back")["wizard"]["current"], 1);
  EXPECT_EQ(pressionar("next")["wizard"]["content"],
            json::parse(R"({"kind":"text","text":"Clique em Avançar para gravar.","color":"grey","bold":true,"size":15})"));
  w = pressionar("next")["wizard"];
  EXPECT_EQ(w["current"], 3);
  const json& linhas = w["content"]["lines"];
  ASSERT_EQ(linhas.size(), 6u) << w.dump();
  EXPECT_EQ(linhas[0], json::parse(R"({"text":"Gravando...","color":"","bold":true,"font":"Courier","size":10,
      "error":false,"failure":false})"));
  EXPECT_EQ(linhas[1]["color"], "blue");
  EXPECT_EQ(linhas[5]["text"], "Gravação com Erros.");
  EXPECT_EQ(linhas[5]["failure"], true);
  EXPECT_EQ(ContarNoBanco(), cargos);

  // Back to the data page, corrected, and forward again: the run saves.
  pressionar("back");
  pressionar("back");
  Resultado("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "Auxiliar do Assistente"}});
  Resultado("module.setField", {{"instance", form}, {"name", "SALARIO"}, {"text", "20.000,00"}});
  // The run page's question goes through the operation's dialog flow.
  EXPECT_EQ(Resultado("module.rows", {{"instance", form}})["form"]["state"], "dsInsert");
  pressionar("next");
  const json pergunta = Api("process.wizardButton", {{"instance", id}, {"button", "next"}});
  ASSERT_EQ(pergunta["state"], "question") << pergunta.dump();
  EXPECT_EQ(pergunta["question"]["text"], "Salário acima de 10.000,00. Confirma?");
  const json respondida = Responder(pergunta, 0);
  ASSERT_EQ(respondida["state"], "done") << respondida.dump();
  w = respondida["result"]["wizard"];
  EXPECT_EQ(w["content"]["lines"].back(), json::parse(R"({"text":"Gravado com sucesso","color":"green","bold":true,
      "font":"Courier","size":10,"error":false,"failure":false})"));
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Auxiliar do Assistente'"), 1);
  r = pressionar("finish");
  EXPECT_EQ(r["moved"], true);
  EXPECT_EQ(r["wizard"], nullptr);
  EXPECT_EQ(Api("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "X"}})["status"], 404);
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

// A page's check box comes with its page and is ticked there as a person
// clicks it; the run page reads it when entered ("Listar itens" cleared: no
// item lines). Only a check box of the current page, with a true or false.
TEST_F(ApiModulosTest, AssistenteCaixaMarcadaNaPagina) {
  fw::TnMetaClasseDe<teste::TnProcessoWizardTeste> meta("TstWizard");
  fw::nRegisterClass(meta);
  const std::string id = Resultado("process.open", {{"action", "actTstWizard"}})["instance"];
  json w = Resultado("process.run", {{"instance", id}, {"params", {{"pItens", "2"}, {"pCadastro", "TstWebCargo"}}}})["wizard"];
  EXPECT_EQ(w["checks"], json::array());
  auto marcar = [&](json corpo) {
    corpo["instance"] = id;
    return Api("process.wizardCheck", corpo);
  };
  EXPECT_EQ(marcar({{"check", "Listar itens"}, {"checked", false}})["status"], 409);  // not on this page
  auto pressionar = [&](const char* botao) { return Resultado("process.wizardButton", {{"instance", id}, {"button", botao}}); };
  const std::string form = pressionar("next")["wizard"]["content"]["module"]["instance"];
  Resultado("module.setField", {{"instance", form}, {"name", "NOMECARGO"}, {"text", "Cargo da Caixa"}});
  w = pressionar("next")["wizard"];
  ASSERT_EQ(w["caption"], "Confirmação");
  EXPECT_EQ(w["checks"], json::parse(R"([{"caption":"Listar itens","checked":true,"color":"maroon","bold":true}])"));
  EXPECT_EQ(marcar({{"check", "Outra"}, {"checked", false}})["status"], 409);
  EXPECT_EQ(marcar({{"check", "Listar itens"}, {"checked", "não"}})["status"], 400);
  EXPECT_EQ(marcar({{"checked", false}})["status"], 400);
  const json r = marcar({{"check", "listar ITENS"}, {"checked", false}});
  ASSERT_EQ(r["state"], "done") << r.dump();
  EXPECT_EQ(r["result"]["done"], true);
  EXPECT_EQ(r["result"]["wizard"]["checks"][0]["checked"], false);
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"]["checks"][0]["checked"], false);
  w = pressionar("next")["wizard"];
  ASSERT_EQ(w["caption"], "Gravação");
  std::vector<std::string> textos;
  for (const json& l : w["content"]["lines"]) textos.push_back(l["text"]);
  EXPECT_EQ(textos, (std::vector<std::string>{"Gravando...", "Gravado com sucesso"}));
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

// A run that wrote into a memo sends the panel again, so that the browser
// shows what was written; a run that left it as it was does not.
TEST_F(ApiModulosTest, ProcessoQueEscreveNoMemoMandaOPainelDeNovo) {
  fw::TnMetaClasseDe<TstWebMemo> meta("TstWebMemo");
  fw::nRegisterClass(meta);
  const std::string id = Resultado("process.open", {{"action", "actTstWebMemo"}})["instance"];
  const json r = Resultado("process.run", {{"instance", id}});
  EXPECT_EQ(r["completed"], true);
  ASSERT_TRUE(r.contains("params")) << r.dump();
  EXPECT_EQ(r["params"][0]["alias"], "pSaida");
  EXPECT_EQ(r["params"][0]["value"], "linha 1\nlinha 2");
  EXPECT_EQ(Resultado("process.run", {{"instance", id}}), (json{{"completed", true}}));
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

// A page's failure answers as an error and keeps the page.
TEST_F(ApiModulosTest, AssistenteRecusaListaVaziaNaPagina) {
  fw::TnMetaClasseDe<teste::TnProcessoWizardTeste> meta("TstWizard");
  fw::nRegisterClass(meta);
  const std::string id = Resultado("process.open", {{"action", "actTstWizard"}})["instance"];
  Resultado("process.run", {{"instance", id}, {"params", {{"pItens", "0"}, {"pCadastro", "TstWebCargo"}}}});
  const json r = Api("process.wizardButton", {{"instance", id}, {"button", "next"}});
  EXPECT_EQ(r["state"], "error");
  EXPECT_EQ(r["error"], "Nenhum Item Selecionado.");
  EXPECT_EQ(Resultado("process.wizard", {{"instance", id}})["wizard"]["current"], 0);
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

TEST_F(ApiModulosTest, ProcessoComPainelProgressoPerguntaEArvore) {
  const json processo = Resultado("process.open", {{"action", "actTstWebReajuste"}});
  ASSERT_EQ(processo["params"].size(), 2u);
  EXPECT_EQ(processo["params"][0]["alias"], "pPercentual");
  EXPECT_EQ(processo["params"][0]["caption"], "Percentual");
  EXPECT_EQ(processo["params"][0]["control"], "edit");
  EXPECT_EQ(processo["params"][0]["required"], true);
  EXPECT_EQ(processo["params"][1], json::parse(R"json({"alias":"pTipo","caption":"Tipo de cargo","control":"combo",
      "group":"Opções","hint":"","type":"VARCHAR(1)","value":"","mask":"","enabled":false,"visible":true,"required":false,
      "options":[{"caption":"Mensalista","value":"M"},{"caption":"Horista","value":"H"}]})json"));
  const std::string id = processo["instance"];

  EXPECT_EQ(Api("process.run", {{"instance", id}}),
            (json{{"state", "error"}, {"error", "O campo Percentual é obrigatório"}, {"field", "pPercentual"}}));
  EXPECT_EQ(Api("process.setParam", {{"instance", id}, {"alias", "pPercentual"}, {"text", "xyz"}})["field"],
            "pPercentual");
  EXPECT_EQ(Resultado("process.setParam", {{"instance", id}, {"alias", "pPercentual"}, {"text", "10"}})["params"][0]["value"],
            "10,00");

  // Declined after the update inside the transaction: rolled back.
  json pergunta = Api("process.run", {{"instance", id}});
  ASSERT_EQ(pergunta["state"], "question");
  EXPECT_EQ(pergunta["question"]["text"], "Confirma o reajuste?");
  EXPECT_EQ(pergunta["progress"]["text"], "Reajustando cargos");
  EXPECT_EQ(pergunta["progress"]["total"], (json{{"total", 2}, {"position", 1}}));
  EXPECT_EQ(Responder(pergunta, 1)["result"], (json{{"completed", false}}));
  EXPECT_EQ(ContarNoBanco("SALARIO = 2500"), 1);

  pergunta = Api("process.run", {{"instance", id}, {"params", {{"pPercentual", "20"}}}});
  const json fim = Responder(pergunta, 0);
  EXPECT_EQ(fim["result"], (json{{"completed", true}}));
  EXPECT_EQ(fim["tree"][0]["text"], "Reajustados 3 cargos");
  EXPECT_EQ(ContarNoBanco("SALARIO = 3000"), 1);
}

TEST_F(ApiModulosTest, ListaComTitulosEOpcoesDesligadas) {
  fw::TnMetaClasseDe<TstWebListaTitulos> meta("TstWebListaTitulos");
  fw::nRegisterClass(meta);
  const json processo = Resultado("process.open", {{"action", "actTstWebListaTitulos"}});
  const std::string id = processo["instance"];
  EXPECT_EQ(processo["params"][1]["options"], json::parse(R"json([{"caption":"A","value":"-1","heading":true,
      "enabled":false},{"caption":"Um","value":"1","heading":false,"enabled":true},{"caption":"B","value":"-1",
      "heading":true,"enabled":false},{"caption":"Dois","value":"2","heading":false,"enabled":true}])json"));
  EXPECT_EQ(Api("process.setParam", {{"instance", id}, {"alias", "pTipos"}, {"text", "1;-1"}})["field"], "pTipos");
  const json depois = Resultado("process.setParam", {{"instance", id}, {"alias", "pSo"}, {"text", "True"}});
  EXPECT_EQ(depois["params"][1]["options"][3]["enabled"], false);
  EXPECT_EQ(Api("process.setParam", {{"instance", id}, {"alias", "pTipos"}, {"text", "2"}})["field"], "pTipos");
  EXPECT_EQ(Resultado("process.setParam", {{"instance", id}, {"alias", "pTipos"}, {"text", "1"}})["params"][1]["value"],
            "1");
  Api("module.close", {{"instance", id}});
  fw::nUnRegisterClass(meta);
}

TEST_F(ApiModulosTest, SelecaoPeloCaminhoWebComSeusErros) {
  EXPECT_EQ(Api("selection", {{"company", 1}})["error"],
            "Nenhuma biblioteca carregada oferece a seleção de empresa e período");
  fw::DefinirClasseSelecao(&kMetaSelecao);
  EXPECT_EQ(Api("selection", {{"period", 3}}),
            (json{{"state", "error"}, {"error", "O campo Empresa é obrigatório"}, {"field", "CODIGOEMPRESA"}}));
  EXPECT_EQ(Resultado("selection", {{"company", 1}, {"competFrom", "01/2025"}}), (json{{"text", "Empresa 1 desde 01/2025"}}));
  EXPECT_EQ(Api("selection", {{"company", json::array()}})["status"], 400);
  // Both ends given, the text shows the competence range.
  EXPECT_EQ(Resultado("selection", {{"company", 1}, {"competFrom", "01/2025"}, {"competTo", "31/12/2025"}}),
            (json{{"text", "Empresa 1 desde 01/2025<br>Competências: 01/2025 a 12/2025"}}));
  Encerrar(*contexto_);
  contexto_.reset();  // the selection ends with its context, before its class goes
  fw::DefinirClasseSelecao(nullptr);
}

// The dialog's lists: every company, and the periods of the one given.
TEST_F(ApiModulosTest, ListasDaSelecao) {
  EXPECT_EQ(Resultado("selection.choices"), (json{{"companies", json::array()}, {"periods", json::array()}}));
  fw::DefinirClasseSelecao(&kMetaSelecao);
  const json empresas = json::array({{{"code", 1}, {"name", "Empresa Um"}}, {{"code", 2}, {"name", "Dois"}}});
  EXPECT_EQ(Resultado("selection.choices"), (json{{"companies", empresas}, {"periods", json::array()}}));
  EXPECT_EQ(Resultado("selection.choices", {{"company", "1"}})["periods"],
            json::array({{{"code", 4}, {"name", "01 - Folha Mensal"}, {"competence", "04/2025"}},
                         {{"code", 3}, {"name", "01 - Folha Mensal"}, {"competence", "03/2025"}}}));
  for (const json& outra : {json("2"), json("abc"), json(nullptr)})
    EXPECT_EQ(Resultado("selection.choices", {{"company", outra}})["periods"], json::array()) << outra.dump();
  Encerrar(*contexto_);
  contexto_.reset();
  fw::DefinirClasseSelecao(nullptr);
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
    fw::CriarToolButton(ActionsDataSet(), "Dobrar", "Dobrar Salário", {.shortCut = "F9", .onExecute = [this](fw::TnAction&) {
                          fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
                          nClientDataSet().Edit();
                          salario.DefinirValor(salario.ComoDecimal() * fw::TnDecimal::DeTexto("2"));
                          Gravar();
                        }});
  }
  void AtualizarAcoesModulo() override {
    ActionsDataSet().FindAction("actDobrar")->SetEnabled(!Alto(nClientDataSet().FieldByName("SALARIO").Valor()));
  }
  std::string CorDaLinha(int linha) const override {
    return Alto(nClientDataSet().Valor(linha, nClientDataSet().FieldByName("SALARIO").Indice())) ? "red" : "";
  }

 private:
  static bool Alto(const fw::TnValor& salario) {
    return !salario.EhNulo() && salario.ComoDecimal() > fw::TnDecimal::DeTexto("2000");
  }
};

class AcoesModuloTest : public ApiModulosTest {
 protected:
  AcoesModuloTest() { fw::nRegisterClass(acoes_); }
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
  EXPECT_EQ(modulo["actions"], json::parse(R"([{"name":"actDobrar","caption":"Dobrar Salário","hint":"Dobrar Salário",
                                               "shortCut":"F9","image":-1,"enabled":true}])"));
  const json linhas = Resultado("module.rows", {{"instance", id}});
  std::string cores;
  for (const json& linha : linhas["grid"]["rows"]) cores += linha["color"].get<std::string>() + ";";
  EXPECT_EQ(cores, ";;red;");

  const json form = Resultado("module.action", {{"instance", id}, {"action", "actDobrar"}, {"recNo", 2}});
  EXPECT_EQ(form["recNo"], 2);
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 2 AND SALARIO = 1600"), 1);
  EXPECT_EQ(Resultado("module.goto", {{"instance", id}, {"recNo", 3}})["actions"], (json{{"actDobrar", false}}));
  struct Caso {
    json corpo;
    int status;
    std::string erro;
  };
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
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 3 AND SALARIO = 2500"), 1);
  NegarAction("actTstWebCargoAcoes");
  EXPECT_EQ(Api("module.action", {{"instance", id}, {"action", "actDobrar"}, {"recNo", 1}})["status"], 403);
}

TEST_F(ApiModulosTest, SoMetodosPublicadosDaClasse) {
  fw::RegistrarMetodoCloud("TstWebCargo", "Contar", [](fw::TnDM& dm, std::string_view argumentos) {
    return json{{"count", dynamic_cast<fw::TnDMClientDataSet&>(dm).nClientDataSet().RecordCount()},
                {"echo", json::parse(argumentos)}}
        .dump();
  });
  fw::RegistrarMetodoCloud("TstWebCargo", "Quebrado", [](fw::TnDM&, std::string_view) { return "{sem json"; });
  EXPECT_EQ(Resultado("call", {{"action", "actTstWebCargo"}, {"method", "contar"}, {"args", {{"x", 1}}}}),
            json::parse(R"({"count":3,"echo":{"x":1}})"));
  const std::string id = Abrir();
  EXPECT_EQ(Resultado("call", {{"instance", id}, {"method", "Contar"}})["count"], 3);
  EXPECT_EQ(Api("call", {{"action", "actTstWebCargo"}, {"method", "Apagar"}}),
            (json{{"state", "error"}, {"error", "Método não publicado: Apagar"}, {"status", 404}}));
  EXPECT_EQ(Api("call", {{"action", "actTstWebReajuste"}, {"method", "Contar"}})["status"], 404);
  EXPECT_EQ(Api("call", {{"action", "actTstWebCargo"}, {"method", "Quebrado"}}),
            (json{{"state", "error"}, {"error", "O método Quebrado devolveu um resultado inválido"}, {"status", 500}}));
  fw::DesregistrarMetodoCloud("TstWebCargo", "Contar");
  fw::DesregistrarMetodoCloud("TstWebCargo", "Quebrado");
  EXPECT_FALSE(fw::MetodoCloudRegistrado("TstWebCargo", "Contar"));
}

// ---------------------------------------------------------------- the current record, on both engines

class RegistroAtualTest : public ApiModulosTest, public ::testing::WithParamInterface<int> {
 protected:
  RegistroAtualTest() : ApiModulosTest(GetParam()) {}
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
  linhas = Resultado("module.rows", {{"instance", id}, {"sort", "-SALARIO"}});
  EXPECT_EQ(linhas["form"]["key"], Chave(2));
  EXPECT_EQ(linhas["form"]["recNo"], 3);  // the lowest salary, last now
  EXPECT_EQ(linhas["form"]["values"]["NOMECARGO"]["text"], "Auxiliar");

  const json recusa = {{"state", "error"},
                       {"error", "O registro indicado não é o registro atual da tela: selecione a linha novamente"},
                       {"status", 409}};
  for (const char* operacao : {"module.edit", "module.delete"}) {
    SCOPED_TRACE(operacao);
    EXPECT_EQ(Api(operacao, {{"instance", id}, {"key", Chave(1)}}), recusa);
  }
  EXPECT_EQ(Api("module.goto", {{"instance", id}, {"key", Chave(9)}})["status"], 404);
  EXPECT_EQ(Api("module.delete", {{"instance", id}, {"key", 2}})["status"], 400);
  EXPECT_EQ(ContarNoBanco(), 3);
  EXPECT_EQ(Resultado("module.edit", {{"instance", id}, {"key", Chave(2)}})["state"], "dsEdit");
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
  Resultado("module.rows", {{"instance", mestre}, {"sort", "-CODIGOCARGO"}});
  Resultado("module.goto", {{"instance", mestre}, {"key", Chave(2)}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe}})["grid"]["paging"]["total"], 1);
  EXPECT_EQ(Resultado("module.insert", {{"instance", detalhe}})["values"]["CODIGOCARGO"]["value"], 2);
  Resultado("module.cancel", {{"instance", detalhe}});
  Resultado("module.goto", {{"instance", mestre}, {"key", Chave(1)}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe}})["grid"]["paging"]["total"], 2);

  json pergunta = Api("module.delete", {{"instance", mestre}, {"key", Chave(1)}});
  ASSERT_EQ(pergunta["state"], "question") << pergunta.dump();
  EXPECT_EQ(pergunta["question"]["text"],
            "Deseja excluir o registro atual (Cargos)?\r\nSerão excluídos com ele: 2 registro(s) de Histórico.");
  EXPECT_EQ(Responder(pergunta, 1)["state"], "cancelled");
  EXPECT_EQ(ContarNoBanco(), 3);
  EXPECT_EQ(Resultado("module.rows", {{"instance", mestre}})["form"]["key"], Chave(1));  // still on it
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe}})["grid"]["paging"]["total"], 2);
  pergunta = Api("module.delete", {{"instance", mestre}, {"key", Chave(1)}});
  EXPECT_EQ(Responder(pergunta, 0)["state"], "done");
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 1"), 0);
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 1", "TSTWEBHIST"), 0);
  EXPECT_EQ(ContarNoBanco("1 = 1", "TSTWEBHIST"), 1);
}

// What the database refuses comes back in the framework's words on its
// field, the row still being inserted as typed, to be corrected in place.
TEST_P(RegistroAtualTest, RecusaDoBancoNoCampoComALinhaParaCorrigir) {
  const std::string id = Abrir();
  Resultado("module.insert", {{"instance", id}});
  Resultado("module.setField", {{"instance", id}, {"name", "CODIGOCARGO"}, {"text", "2"}});
  Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Vendedor"}});
  EXPECT_EQ(Api("module.apply", {{"instance", id}}),
            (json{{"state", "error"}, {"error", "Já existe um registro com Código 2"}, {"field", "CODIGOCARGO"}}));
  const json form = Resultado("module.setField", {{"instance", id}, {"name", "CODIGOCARGO"}, {"text", "7"}});
  EXPECT_EQ(form["state"], "dsInsert");
  EXPECT_EQ(form["values"]["NOMECARGO"]["value"], "Vendedor");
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
    Resultado("module.insert", {{"instance", id}});
    Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Vendedor"}});
    Resultado("module.setField", {{"instance", id}, {"name", "TIPO"}, {"text", "H"}});
    json r = Api("module.setField", {{"instance", id}, {"name", c.campo}, {"text", c.texto}});
    if (r["state"] == "done") r = Api("module.apply", {{"instance", id}});
    EXPECT_EQ(r["error"], c.erro);
    EXPECT_EQ(r["field"], c.campo);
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
  const json r = Api("module.export", {{"instance", id}, {"format", "csv"}, {"search", "mensal"}, {"sort", "-SALARIO"}});
  ASSERT_EQ(r["state"], "done") << r.dump();
  ASSERT_EQ(r["result"]["files"].size(), 1u);
  EXPECT_EQ(r["result"]["files"][0]["type"], "text/csv");
  fw::TnArquivoOferecido arquivo;
  ASSERT_TRUE(fw::ArquivosOferecidos(*contexto_).Buscar(r["result"]["files"][0]["id"].get<std::string>(), arquivo));
  EXPECT_EQ(arquivo.conteudo,
            "\xEF\xBB\xBF"
            "Código;Nome;Tipo;Salário;Valor da hora;Admissão\r\n"
            "3;Gerente;Mensalista;2.500,00;;\r\n"
            "1;Analista;Mensalista;1.234,56;;15/03/2025\r\n");
  const json planilha = Api("module.export", {{"instance", id}, {"format", "XLSX"}});
  ASSERT_EQ(planilha["state"], "done") << planilha.dump();
  EXPECT_EQ(planilha["result"]["total"], 3);
  EXPECT_EQ(planilha["result"]["files"][0]["name"], "Cargos.xlsx");
  EXPECT_EQ(Api("module.export", {{"instance", id}, {"format", "pdf"}})["status"], 400);
}

INSTANTIATE_TEST_SUITE_P(Motores, RegistroAtualTest,
                         ::testing::Values(fw::teste::kFirebird, fw::teste::kPostgreSQL), fw::teste::NomeDoMotor);

}  // namespace
}  // namespace nApiModulos_U_test
}  // namespace host

namespace host {
namespace nApiModulos_U_test {
namespace {

// A label that names the dataset's state, beside the cargo's name.
class TstRotuloEstado : public fw::TnRotuloStatus {
 public:
  TstRotuloEstado(fw::TnDMClientDataSet& dm, std::string campo) : fw::TnRotuloStatus(dm, std::move(campo)) {
    SetTexto("Estado: " + std::string(dm.nClientDataSet().NomeState()));
  }

 protected:
  void AoMudarEstado(fw::TnClientDataSet& ds) override { SetTexto("Estado: " + std::string(ds.NomeState())); }
};

class TstWebCargoRotulo : public TstWebCargo {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoRotulo").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos rotulados");
  }
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    rotulo_ = std::make_unique<TstRotuloEstado>(*this, "NOMECARGO");
  }

 private:
  std::unique_ptr<TstRotuloEstado> rotulo_;
};

// One more registry of the tests, registered for the fixture's life; the
// context starts again so that its menu carries it.
template <class T>
class ApiComClasseTest : public ApiModulosTest {
 protected:
  explicit ApiComClasseTest(const char* nome) : classe_(nome) {
    fw::nRegisterClass(classe_);
    Encerrar(*contexto_);
    contexto_ = NovoContexto();
    Reconfigurar(Configuracao());
  }
  ~ApiComClasseTest() override {
    if (contexto_) {
      Encerrar(*contexto_);
      fw::TnEscopoContexto escopo(*contexto_);
      fw::InstanciasDM(*contexto_).DestruirDMDefinitivo(classe_.Nome());
    }
    contexto_.reset();
    fw::nUnRegisterClass(classe_);
  }

  fw::TnMetaClasseDe<T> classe_;
};

class RotuloStatusTest : public ApiComClasseTest<TstWebCargoRotulo> {
 protected:
  RotuloStatusTest() : ApiComClasseTest("TstWebCargoRotulo") {}
};

json Status(const std::string& texto) { return json::array({{{"field", "NOMECARGO"}, {"text", texto}}}); }

// The form carries the label's text beside its field, as each state leaves it.
TEST_F(RotuloStatusTest, FormularioLevaORotuloDeCadaEstado) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoRotulo"}});
  const std::string id = modulo["instance"];
  EXPECT_EQ(modulo["form"]["status"], Status("Estado: dsBrowse"));
  EXPECT_EQ(Resultado("module.edit", {{"instance", id}, {"recNo", 1}})["status"], Status("Estado: dsEdit"));
  EXPECT_EQ(Resultado("module.cancel", {{"instance", id}})["status"], Status("Estado: dsBrowse"));
  EXPECT_EQ(Resultado("module.insert", {{"instance", id}})["status"], Status("Estado: dsInsert"));
  Resultado("module.cancel", {{"instance", id}});
  // A module without a label carries none.
  EXPECT_EQ(Resultado("module.open", {{"action", "actTstWebCargo"}})["form"]["status"], json::array());
}

// The cargos with their code kept at the top of the form.
class TstWebCargoFixado : public TstWebCargo {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoFixado").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos fixados");
  }
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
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
  EXPECT_EQ(Campo(modulo, "CODIGOCARGO")["grid"], (json{{"name", "grid"}, {"row", "Cargo"}, {"column", "Código"}, {"rowNumber", 0}, {"columnNumber", 0}}));
  EXPECT_EQ(Campo(modulo, "NOMECARGO")["grid"]["columnNumber"], 1);
  EXPECT_EQ(Campo(modulo, "NOMECARGO")["grid"]["column"], "Nome");
  EXPECT_TRUE(Campo(Resultado("module.open", {{"action", "actTstWebCargo"}}), "CODIGOCARGO")["grid"].is_null());
}

// A registry whose buttons open processes with fields of its row: one
// installed (the salary raise), one not.
class TstWebCargoProcessos : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoProcessos").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos e processos");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    fw::CriarActAbrirProcesso(*this, {"Reajustar", "Reajustar Cargo", "TstWebReajuste", "SALARIO;TIPO", "pPercentual;pTipo"});
    fw::CriarActAbrirProcesso(*this, {"Calcular", "Calcular Cargo", "TstWebNaoInstalado", "CODIGOCARGO", "pCodigo"});
  }
};

class AbrirProcessoTest : public ApiModulosTest {
 protected:
  AbrirProcessoTest() { fw::nRegisterClass(processos_); }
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
  EXPECT_EQ(modulo["actions"][0], json::parse(R"({"name":"actReajustar","caption":"Reajustar Cargo",
      "hint":"Executar Processo","shortCut":"F9","image":48,"cssClass":"btn-grid-green","enabled":true})"));
  EXPECT_TRUE(modulo["form"]["openProcess"].is_null());

  const json form = Resultado("module.action", {{"instance", id}, {"action", "actReajustar"}, {"recNo", 1}});
  EXPECT_EQ(form["openProcess"], json::parse(R"({"action":"actTstWebReajuste","caption":"Reajuste",
      "params":{"pPercentual":"1234.56","pTipo":"M"}})"));
  EXPECT_EQ(ContarNoBanco("CODIGOCARGO = 1 AND SALARIO = 1234.56"), 1);  // nothing runs until the person does
  // The request is the action's answer only.
  EXPECT_TRUE(Resultado("module.goto", {{"instance", id}, {"recNo", 2}})["openProcess"].is_null());

  const json indisponivel = Api("module.action", {{"instance", id}, {"action", "actCalcular"}, {"recNo", 1}});
  EXPECT_EQ(indisponivel["error"], "O processo Calcular Cargo não está disponível nesta instalação.");
  NegarAction("actTstWebReajuste");
  const json semDireito = Api("module.action", {{"instance", id}, {"action", "actReajustar"}, {"recNo", 1}});
  EXPECT_EQ(semDireito["error"], "Sem permissão: Reajuste");
  EXPECT_FALSE(semDireito.contains("result"));
}

// A registry whose buttons ask the face to open a registration and a help page.
class TstWebCargoPedidos : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoPedidos").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos e pedidos");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    fw::CriarToolButton(ActionsDataSet(), "Cadastro", "Cadastro", {.onExecute = [this](fw::TnAction&) {
                          fw::PedirAberturaCadastro(*this, {"TstWebCargo", "Cargos", {{"CODIGOCARGO", "2"}}, "NOMECARGO"});
                        }});
    fw::CriarToolButton(ActionsDataSet(), "Ajuda", "Ajuda", {.onExecute = [this](fw::TnAction&) {
                          fw::PedirAberturaEndereco(*this, "https://ajuda.example/docs/page/chave/a");
                        }});
  }
};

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
  EXPECT_EQ(cadastro["openRegistry"], json::parse(R"({"action":"actTstWebCargo","caption":"Cargos",
      "key":{"CODIGOCARGO":"2"},"focus":"NOMECARGO"})"));
  const json ajuda = Resultado("module.action", {{"instance", id}, {"action", "actAjuda"}, {"recNo", 1}});
  EXPECT_EQ(ajuda["openAddress"], "https://ajuda.example/docs/page/chave/a");
  EXPECT_TRUE(ajuda["openRegistry"].is_null());
  EXPECT_TRUE(Resultado("module.goto", {{"instance", id}, {"recNo", 2}})["openAddress"].is_null());
}

// The detail's totals follow the master's current row: the method's texts,
// the initial ones where it has nothing to sum.
TEST_F(ApiModulosTest, TotaisDoDetalheSeguemALinhaDoMestre) {
  fw::RegistrarMetodoCloud("TstWebHistorico", "Somar", [](fw::TnDM&, std::string_view argumentos) {
    const json a = json::parse(argumentos);
    auto ds = fw::ExecutarSQL("SELECT COUNT(*) QTDE, SUM(SALARIO) TOTAL FROM TSTWEBHIST WHERE CODIGOCARGO = :C",
                              {{"C", a.value("CODIGOCARGO", 0)}});
    const fw::TnValor total = ds->FieldByName("TOTAL").Valor();
    return json{{"QTDE", ds->FieldByName("QTDE").ComoString()},
                {"TOTAL", total.EhNulo() ? "" : total.ComoDecimal().ParaTextoBR(2, true)}}
        .dump();
  });
  fw::RegistrarTotalizadoresCloud("TstWebHistorico",
                                  {"Somar", {"CODIGOCARGO"}, {{"QTDE", "Linhas", "0"}, {"TOTAL", "Total", "0,00"}}});
  const std::string id = Abrir();
  const json detalhe = Resultado("module.openDetail", {{"instance", id}, {"class", "TstWebHistorico"}});
  EXPECT_EQ(detalhe["form"]["totals"], json::parse(R"([{"caption":"Linhas","text":"2"},{"caption":"Total","text":"2.234,56"}])"));
  Resultado("module.goto", {{"instance", id}, {"recNo", 3}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", detalhe["instance"]}})["form"]["totals"],
            json::parse(R"([{"caption":"Linhas","text":"0"},{"caption":"Total","text":"0,00"}])"));
  EXPECT_TRUE(Resultado("module.goto", {{"instance", id}, {"recNo", 1}})["totals"].is_null());  // the master has none
  fw::DesregistrarTotalizadoresCloud("TstWebHistorico");
  fw::DesregistrarMetodoCloud("TstWebHistorico", "Somar");
  EXPECT_EQ(fw::TotalizadoresCloud("TstWebHistorico"), nullptr);
}

// A registry that keeps the open lookups of its rows in step with each save,
// and a lookup whose check-style button shows only the monthly positions.
class TstWebCargoSincronizado : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoSincronizado").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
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
    fw::CriarToolButton(ActionsDataSet(), "Mensalistas", "Mensalistas",
                        {.hint = "Exibir somente mensalistas", .alternavel = true, .onExecute = [this](fw::TnAction& a) {
                           nClientDataSet().SetFiltroModulo(a.Checked() ? "TIPO = 'M'" : "");
                         }});
  }
};

class SincronizacaoWebTest : public ApiModulosTest {
 protected:
  SincronizacaoWebTest() {
    fw::nRegisterClass(sincronizado_);
    fw::nRegisterClass(listado_);
    Encerrar(*contexto_);
    contexto_ = NovoContexto();
    Reconfigurar(Configuracao());
  }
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
  EXPECT_EQ(consulta["actions"], json::parse(R"([{"name":"actMensalistas","caption":"Mensalistas",
      "hint":"Exibir somente mensalistas","shortCut":"","image":-1,"enabled":true,"toggle":true,"checked":false}])"));
  const std::string cargos = Resultado("module.open", {{"action", "actTstWebCargoSincronizado"}})["instance"];
  Resultado("module.edit", {{"instance", cargos}, {"recNo", 1}});
  Resultado("module.setField", {{"instance", cargos}, {"name", "NOMECARGO"}, {"text", "Analista Sênior"}});
  const json gravado = Resultado("module.apply", {{"instance", cargos}});
  EXPECT_EQ(gravado["synced"], json::array({lista}));
  const json linhas = Resultado("module.rows", {{"instance", lista}, {"sort", "CODIGOCARGO"}});
  EXPECT_EQ(linhas["grid"]["rows"][0]["values"]["NOMECARGO"], "Analista Sênior");
  // Nothing else changed: no answer names it.
  EXPECT_FALSE(Resultado("module.rows", {{"instance", lista}}).contains("synced"));

  const json filtrada = Resultado("module.action", {{"instance", lista}, {"action", "actMensalistas"}});
  EXPECT_EQ(filtrada["checked"], json::parse(R"({"actMensalistas":true})"));
  EXPECT_EQ(Resultado("module.rows", {{"instance", lista}})["grid"]["paging"]["total"], 2);
  Resultado("module.action", {{"instance", lista}, {"action", "actMensalistas"}});
  EXPECT_EQ(Resultado("module.rows", {{"instance", lista}})["grid"]["paging"]["total"], 3);
}

}  // namespace
}  // namespace nApiModulos_U_test
}  // namespace host

namespace host {
namespace nApiModulos_U_test {
namespace {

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
    fw::DeclararEntradaLivre(*this, {.nome = "Modelo",
                                     .legenda = "Cargo Modelo",
                                     .tipo = fw::TnTipoEntradaLivre::Inteiro,
                                     .depoisDe = "SALARIO",
                                     .lookupClasse = "TstWebCargo",
                                     .lookupChave = "CODIGOCARGO",
                                     .lookupResultado = "NOMECARGO",
                                     .habilitada = false,
                                     .aoMudar = [this](const std::string& v) {
                                       fw::HabilitarEntradaLivre(*this, "Cargos", v.empty());
                                       fw::HabilitarEntradaLivre(*this, "PermiteErro", !v.empty());
                                     }});
    fw::DeclararEntradaLivre(*this, {.nome = "Cargos",
                                     .legenda = "Cargos",
                                     .tipo = fw::TnTipoEntradaLivre::Inteiro,
                                     .depoisDe = "SALARIO",
                                     .variosValores = true,
                                     .habilitada = false});
    fw::DeclararEntradaLivre(*this, {.nome = "PermiteErro",
                                     .legenda = "Permite Erro",
                                     .tipo = fw::TnTipoEntradaLivre::SimNao,
                                     .hint = "Permitir erro na cópia",
                                     .valorPadrao = "1",
                                     .habilitada = false});
    fw::OferecerListaFormulario(*this, {.nome = "Historico",
                                        .legenda = "Histórico",
                                        .colunas = {{"DATAHIST", "Data"}, {"SALARIO", "Salário"}},
                                        .dados = [this] { return historico_.get(); }});
    fw::CriarToolButton(ActionsDataSet(), "Marcar", "Marcar o nome", {.alternavel = true, .onExecute = [](fw::TnAction&) {}});
  }
  // The row opened on has had no scroll yet.
  void DepoisConfigurar() override {
    TstWebCargo::DepoisConfigurar();
    AtualizarLinha();
  }
  void nClientDataSetAfterScroll() override {
    TstWebCargo::nClientDataSetAfterScroll();
    AtualizarLinha();
  }

  void nClientDataSetAfterInsert() override {
    TstWebCargo::nClientDataSetAfterInsert();
    fw::HabilitarEntradaLivre(*this, "Modelo", true);
    fw::HabilitarEntradaLivre(*this, "Cargos", true);
  }
  void nClientDataSetChange(fw::TnField& campo) override {
    TstWebCargo::nClientDataSetChange(campo);
    if (campo.Nome() == "SALARIO") AtualizarFaixa();
  }
  // The group typed and the button's state go into the saved name.
  void nClientDataSetBeforePost() override {
    TstWebCargo::nClientDataSetBeforePost();
    fw::TnField& nome = nClientDataSet().FieldByName("NOMECARGO");
    std::string texto = nome.ComoString();
    if (const std::string& modelo = fw::ValorEntradaLivre(*this, "Modelo"); !modelo.empty()) texto += " M" + modelo;
    if (const std::string& cargos = fw::ValorEntradaLivre(*this, "Cargos"); !cargos.empty()) texto += " C" + cargos;
    if (ActionsDataSet().FindAction("actMarcar")->Checked()) texto += " *";
    nome.DefinirTexto(texto);
  }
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
    for (const char* nome : {"Modelo", "Cargos", "PermiteErro"}) fw::HabilitarEntradaLivre(*this, nome, false);
    fw::DefinirValorEntradaLivre(*this, "Modelo", "");
    fw::DefinirValorEntradaLivre(*this, "Cargos", "");
  }
  void AtualizarLinha() {
    AtualizarFaixa();
    const fw::TnValor codigo = nClientDataSet().FieldByName("CODIGOCARGO").Valor();
    historico_ = fw::ExecutarSQL("SELECT DATAHIST, SALARIO FROM TSTWEBHIST WHERE CODIGOCARGO = :C ORDER BY DATAHIST",
                                 {{"C", codigo.EhNulo() ? fw::TnValor(0) : codigo}});
  }
  void AtualizarFaixa() {
    const fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
    const bool acima = !salario.EhNulo() && salario.ComoDecimal() > fw::TnDecimal::DeTexto("2000");
    fw::DefinirTextoStatus(*this, "Faixa", "SALARIO", acima ? "Acima da faixa" : "Dentro da faixa",
                           acima ? fw::TnCorStatus::Vermelho : fw::TnCorStatus::Verde);
  }
  std::unique_ptr<fw::TnClientDataSet> historico_;
};

class ExtrasFormularioTest : public ApiComClasseTest<TstWebCargoExtras> {
 protected:
  ExtrasFormularioTest() : ApiComClasseTest("TstWebCargoExtras") {}
};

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
  const json& form = modulo["form"];
  EXPECT_EQ(form["inputs"]["PermiteErro"], (json{{"text", "1"}, {"enabled", false}}));
  EXPECT_EQ(form["status"], Faixa("Dentro da faixa", "green"));
  ASSERT_EQ(form["lists"].size(), 1u);
  const json& lista = form["lists"][0];
  EXPECT_EQ(lista["name"], "Historico");
  EXPECT_EQ(lista["caption"], "Histórico");
  EXPECT_EQ(LegendasDaGrade(lista["grid"]), (std::vector<std::string>{"Data", "Salário"}));
  EXPECT_EQ(lista["grid"]["rows"], json::parse(R"([{"index":0,"values":{"0":"01/01/2024","1":"1.000,00"}},
                                                   {"index":1,"values":{"0":"01/01/2025","1":"1.234,56"}}])"));
  EXPECT_EQ(form["checked"], (json{{"actMarcar", false}}));
  // Another row: its text and its list (none for the manager).
  const json gerente = Resultado("module.goto", {{"instance", id}, {"recNo", 3}});
  EXPECT_EQ(gerente["status"], Faixa("Acima da faixa", "red"));
  EXPECT_EQ(gerente["lists"][0]["grid"]["rows"], json::array());
}

// The inputs are typed by name as fields are: refused while the module keeps
// them off or for a text not of their kind; their change runs the module's
// rule; the save reads them and the module clears them.
TEST_F(ExtrasFormularioTest, EntradasDigitadasVaoComAGravacao) {
  const std::string id = Resultado("module.open", {{"action", "actTstWebCargoExtras"}})["instance"];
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
  for (const Caso& c : std::vector<Caso>{{"Modelo", "dois", "Informe um número inteiro"},
                                         {"Cargos", "1-", "Informe códigos e faixas (1-5,8)"},
                                         {"PermiteErro", "1", "O campo Permite Erro não pode ser alterado"}}) {
    SCOPED_TRACE(c.nome);
    erro = Api("module.setField", {{"instance", id}, {"name", c.nome}, {"text", c.texto}});
    EXPECT_EQ(erro["field"], c.nome);
    EXPECT_THAT(erro["error"].get<std::string>(), ::testing::HasSubstr(c.erro));
  }
  json form = Resultado("module.setField", {{"instance", id}, {"name", "Modelo"}, {"text", "2"}});
  EXPECT_EQ(form["inputs"]["Cargos"]["enabled"], false);
  EXPECT_EQ(form["inputs"]["PermiteErro"]["enabled"], true);
  form = Resultado("module.setField", {{"instance", id}, {"name", "PermiteErro"}, {"text", "Não"}});
  EXPECT_EQ(form["inputs"]["PermiteErro"]["text"], "0");
  Resultado("module.setField", {{"instance", id}, {"name", "NOMECARGO"}, {"text", "Vendedor"}});
  form = Resultado("module.setField", {{"instance", id}, {"name", "SALARIO"}, {"text", "3.000,00"}});
  EXPECT_EQ(form["status"], Faixa("Acima da faixa", "red"));
  form = Resultado("module.action", {{"instance", id}, {"action", "actMarcar"}});
  EXPECT_EQ(form["checked"]["actMarcar"], true);
  form = Resultado("module.apply", {{"instance", id}});
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'Vendedor M2 *'"), 1);
  EXPECT_EQ(form["inputs"]["Modelo"], (json{{"text", ""}, {"enabled", false}}));
}

// A registry whose name is edited with an insertion menu and as a script.
class TstWebCargoTexto : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction&, const fw::TnModulos&) {
    lista.Adicionar("actTstWebCargoTexto").SetCategoria("01 Cadastros\\010 Testes Web").SetCaption("Cargos texto");
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DepoisConfigurar() override {
    fw::TnDMClientDataSet::DepoisConfigurar();
    fw::OferecerMenuInsercao(*this, {.nome = "Termos",
                                     .campo = "NOMECARGO",
                                     .legenda = "Termos",
                                     .dica = "Termos do cargo",
                                     .atalho = "Ctrl+F",
                                     .grupos = [] {
                                       return std::vector<fw::TnGrupoInsercao>{
                                           {"Níveis", "Níveis do cargo", {{"Senior", "Sênior (nível)", "Nível", "Sênior"}}}};
                                     }});
    fw::OferecerMenuInsercao(*this, {.nome = "Regras",
                                     .campo = "NOMECARGO",
                                     .legenda = "Regras (Valores)",
                                     .legendaDialogo = "Selecione a regra",
                                     .colunasDialogo = {"Regra", "Documentação (Ajuda)"},
                                     .grupos = [] {
                                       return std::vector<fw::TnGrupoInsercao>{{"", "", {{"Dia", "Dia", "O dia", "Dia"}}}};
                                     }});
    fw::DeclararEditorScript(*this, {.campo = "NOMECARGO",
                                     .palavras = {{"Ano", "função \\column{}\\style{+B}Ano\\style{-B}"}},
                                     .dicaParametro = [](std::string_view linha, int coluna)
                                         -> std::optional<fw::TnDicaParametro> {
                                       if (linha.rfind("Ano(", 0) != 0) return std::nullopt;
                                       return fw::TnDicaParametro{"ANO", coluna > 6 ? 1 : 0, {"\"Param: TDateTime\""}};
                                     },
                                     .saltarBloco = [](std::string_view texto, fw::TnPosicaoTexto c) {
                                       return texto.empty() ? c : fw::TnPosicaoTexto{c.linha + 1, 2};
                                     },
                                     .modelos = {{"ifb", "if | then"}}});
  }
};

class EditorTextoWebTest : public ApiComClasseTest<TstWebCargoTexto> {
 protected:
  EditorTextoWebTest() : ApiComClasseTest("TstWebCargoTexto") {}
};

// The description carries the menus with their groups and the editor; an
// item replaces the selection counted in characters, the menu's own name
// inserts nothing, and the row saves with the text typed.
TEST_F(EditorTextoWebTest, MenusEInsercaoPelaApi) {
  const json modulo = Resultado("module.open", {{"action", "actTstWebCargoTexto"}});
  const std::string id = modulo["instance"];
  ASSERT_EQ(modulo["textMenus"].size(), 2u);
  EXPECT_EQ(modulo["textMenus"][0],
            (json{{"name", "Termos"},
                  {"field", "NOMECARGO"},
                  {"caption", "Termos"},
                  {"hint", "Termos do cargo"},
                  {"shortCut", "Ctrl+F"},
                  {"dialog", nullptr},
                  {"groups", json::array({{{"caption", "Níveis"},
                                           {"hint", "Níveis do cargo"},
                                           {"items", json::array({{{"name", "Senior"},
                                                                   {"caption", "Sênior (nível)"},
                                                                   {"hint", "Nível"},
                                                                   {"text", "Sênior"}}})}}})}}));
  EXPECT_EQ(modulo["textMenus"][1]["dialog"]["caption"], "Selecione a regra");
  EXPECT_EQ(LegendasDaGrade(modulo["textMenus"][1]["dialog"]["grid"]),
            (std::vector<std::string>{"Regra", "Documentação (Ajuda)"}));
  ASSERT_EQ(modulo["scriptEditors"].size(), 1u);
  EXPECT_EQ(modulo["scriptEditors"][0],
            (json{{"field", "NOMECARGO"},
                  {"language", "pascal"},
                  {"font", "Courier New"},
                  {"fontSize", 10},
                  {"words", json::array({{{"insert", "Ano"}, {"shown", "função \\column{}\\style{+B}Ano\\style{-B}"}}})},
                  {"triggers", "."},
                  {"hint", true},
                  {"jump", true},
                  {"templates", json::array({{{"name", "ifb"}, {"text", "if | then"}}})}}));

  // The button itself: nothing, the row still browsing.
  json r = Resultado("module.insertText",
                     {{"instance", id}, {"menu", "Termos"}, {"item", "Termos"}, {"from", 0}, {"to", 0}});
  EXPECT_EQ(r["inserted"], false);
  EXPECT_EQ(r["form"]["state"], "dsBrowse");
  EXPECT_EQ(r["text"], "Analista");
  json erro = Api("module.insertText", {{"instance", id}, {"menu", "Termos"}, {"item", "Junior"}});
  EXPECT_EQ(erro["status"], 404);
  EXPECT_EQ(erro["error"], "Item desconhecido no menu Termos: Junior");
  EXPECT_EQ(Api("module.insertText", {{"instance", id}, {"menu", "Outro"}, {"item", "Senior"}})["status"], 404);
  // At the caret after "Analista", then the inserted "Sênior" replaced by the rule.
  r = Resultado("module.insertText",
                {{"instance", id}, {"menu", "Termos"}, {"item", "Senior"}, {"from", 8}, {"to", 8}});
  EXPECT_EQ(r["inserted"], true);
  EXPECT_EQ(r["text"], "AnalistaSênior");
  EXPECT_EQ(r["caret"], 14);
  EXPECT_EQ(r["form"]["state"], "dsEdit");
  r = Resultado("module.insertText", {{"instance", id}, {"menu", "regras"}, {"item", "Dia"}, {"from", 8}, {"to", 14}});
  EXPECT_EQ(r["text"], "AnalistaDia");
  EXPECT_EQ(r["caret"], 11);
  Resultado("module.apply", {{"instance", id}});
  EXPECT_EQ(ContarNoBanco("NOMECARGO = 'AnalistaDia'"), 1);
}

// The hint and the jump are the module's answers; a field without an editor is unknown.
TEST_F(EditorTextoWebTest, DicaESaltoPelaApi) {
  const std::string id = Resultado("module.open", {{"action", "actTstWebCargoTexto"}})["instance"];
  EXPECT_EQ(Resultado("module.scriptHint",
                      {{"instance", id}, {"field", "nomecargo"}, {"line", "Ano(Dia(x), "}, {"column", 12}}),
            (json{{"hint", {{"function", "ANO"}, {"parameter", 1}, {"lines", {"\"Param: TDateTime\""}}}}}));
  EXPECT_EQ(Resultado("module.scriptHint",
                      {{"instance", id}, {"field", "NOMECARGO"}, {"line", "x := 1"}, {"column", 3}}),
            (json{{"hint", nullptr}}));
  EXPECT_EQ(Resultado("module.scriptJump",
                      {{"instance", id}, {"field", "NOMECARGO"}, {"text", "begin\nend"}, {"line", 0}, {"column", 1}}),
            (json{{"line", 1}, {"column", 2}}));
  EXPECT_EQ(Api("module.scriptHint", {{"instance", id}, {"field", "TIPO"}, {"line", ""}})["status"], 404);
}

}  // namespace
}  // namespace nApiModulos_U_test
}  // namespace host
