// The browser test's classes: a registry of job titles that refuses a salary
// of zero or less on its field, picks its level through a lookup, tells its
// state in a status label beside the name, keeps its code pinned above the
// form and shows its salary history as a detail, levels that cannot be deleted and name a lookup
// of a class not installed, a raise that asks before it writes and
// offers a file of what it did, a grid process whose cells are typed, and a
// wizard whose data page is a job title typed into the registry's form. Built
// as a library the browser test preloads into `tavirel` (LD_PRELOAD), so that
// the product's libraries stay free of test classes; its static objects
// register the table and the classes as the library loads.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/host/nProcessoWizardTeste_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/nDMPowerParamcxTab_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace {

constexpr const char* kCategoria = "99 Testes\\010 Navegador";

const fw::TnRegistroDeclaracoes kTabela("tests/browser", "testeweb.tbl", R"(
ENTRY TSTWEBCODIGO INTEGER "Código" AUTOINC MIN 1 MAX 999 END
ENTRY TSTWEBNIVEL INTEGER "Nível" LOOKUP TstWebNivel RESULT "NOMENIVEL" END
TABLE TSTWEBNIVEL "Níveis de teste"
  CODIGONIVEL INTEGER NOT NULL "Código"
  NOMENIVEL VARCHAR(40) NOT NULL "Nome"
  KEY CODIGONIVEL
TABLE TSTWEBCARGO "Cargos de teste"
  CODIGOCARGO INTEGER NOT NULL ENTRY TSTWEBCODIGO
  NOMECARGO VARCHAR(40) NOT NULL "Nome"
  SALARIO NUMERIC(18,2) "Salário"
  ADMISSAO DATE "Admissão"
  CODIGONIVEL INTEGER ENTRY TSTWEBNIVEL
  KEY CODIGOCARGO
TABLE TSTWEBCARGOHIST "Histórico de salários de teste"
  CODIGOCARGO INTEGER NOT NULL "Cargo"
  DATAINICIAL DATE NOT NULL "Data Inicial"
  SALARIO NUMERIC(18,2) NOT NULL "Salário"
  KEY CODIGOCARGO, DATAINICIAL
ROWS TSTWEBNIVEL CODIGONIVEL, NOMENIVEL
  1, 'Júnior'
  2, 'Pleno'
  3, 'Sênior'
END
)");

void AdicionarAction(fw::TnActionList& lista, const char* classe, const char* caption, int ordem,
                     const fw::TnExecutarAction& executar) {
  lista.Adicionar(std::string("act") + classe)
      .SetCategoria(kCategoria)
      .SetCaption(caption)
      .SetOrdem(ordem)
      .SetClasseDM(classe)
      .SetOnExecute(executar);
}

class TstWebNivel : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos&) {
    AdicionarAction(lista, "TstWebNivel", "Níveis de Teste", 3, executar);
  }
  std::string TabelaPrincipal() const override { return "TSTWEBNIVEL"; }
  void DepoisConfigurar() override {
    fw::TnDMClientDataSet::DepoisConfigurar();
    fw::HabilitaDesabilitaActions(ActionsDataSet(), {fw::TnDataSetAction::Delete}, false);
    GetDefinicao("NOMENIVEL").SetLinkLookupCadastro("TstWebNaoInstalada");
  }
};

class TstWebCargoHist : public fw::TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "TSTWEBCARGOHIST"; }
};

// What the form is doing, beside the job title's name.
class TstRotuloEstado : public fw::TnRotuloStatus {
 public:
  explicit TstRotuloEstado(fw::TnDMClientDataSet& dm) : fw::TnRotuloStatus(dm, "NOMECARGO") {
    AoMudarEstado(dm.nClientDataSet());
  }

 protected:
  void AoMudarEstado(fw::TnClientDataSet& ds) override {
    SetTexto(ds.State() == fw::TnDataSetState::dsInsert ? "Incluindo"
             : ds.State() == fw::TnDataSetState::dsEdit ? "Alterando"
                                                        : "Consultando");
  }
};

class TstWebCargo : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos&) {
    AdicionarAction(lista, "TstWebCargo", "Cargos de Teste", 1, executar);
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void DataModuleCreate() override {
    fw::TnDMClientDataSet::DataModuleCreate();
    AddInfoDetalhe({.classe = "TstWebCargoHist",
                    .camposMestre = "CODIGOCARGO",
                    .camposDetalhe = "CODIGOCARGO",
                    .nome = "",
                    .titulo = "Histórico de Salários"});
    // The raise, opened on the row with its code as the percentage.
    fw::CriarActAbrirProcesso(*this, {"Reajustar", "Reajustar Cargo", "TstWebReajuste", "CODIGOCARGO", "pPercentual"});
    // An input of no column, below the salary.
    fw::DeclararEntradaLivre(*this, {.nome = "Observacao", .legenda = "Observação", .depoisDe = "SALARIO"});
  }
  void DepoisConfigurar() override {
    fw::TnDMClientDataSet::DepoisConfigurar();
    rotulo_ = std::make_unique<TstRotuloEstado>(*this);
    fw::DefinirTextoStatus(*this, "Faixa", "SALARIO", "Faixa conferida", fw::TnCorStatus::Verde);
    GetDefinicao("CODIGOCARGO").SetFixado(true);
  }
  void ValidarDado() override {
    fw::TnDMClientDataSet::ValidarDado();
    const fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
    if (salario.EhNulo() || salario.ComoDecimal() <= fw::TnDecimal::DeTexto("0"))
      throw fw::EnField("SALARIO", "O salário deve ser maior que zero");
  }

 private:
  std::unique_ptr<TstRotuloEstado> rotulo_;
};

class TstWebReajuste : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos&) {
    AdicionarAction(lista, "TstWebReajuste", "Reajuste de Teste", 2, executar);
  }
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    Params().AddItem("pPercentual", "Percentual", {fw::TnTipoCampo::FMTBCD, 0, 18, 2}).SetRequired(true);
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    if (fw::nMessageDlg("Confirma o reajuste dos salários?", fw::TnTipoDialogo::Confirmacao) == 1) fw::Abort();
    const auto n = fw::ExecutarSQLDireto("UPDATE TSTWEBCARGO SET SALARIO = SALARIO * (100 + :P) / 100",
                                         {{"P", Param("pPercentual").AsDecimal()}});
    Mensagens().AddInformacao("Reajustados " + std::to_string(n) + " cargos");
    fw::OferecerArquivo("reajuste.txt", "Reajuste de " + Param("pPercentual").AsDecimal().ParaTextoBR(2) +
                                            "% em " + std::to_string(n) + " cargos\n",
                        "text/plain; charset=utf-8");
    fw::OferecerEndereco("Tabela do reajuste", "https://tabela.example/reajuste");
  }
};

// A grid process: the codes 1 to 3 of batch "A", each with a quantity the
// person types into its cell (a negative one refused on its field), summed
// below the batch and below the grid; "Totalizar" writes the sum of the
// quantities.
class TstWebGrade : public report::TnDMPowerParamcxTab {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos&) {
    AdicionarAction(lista, "TstWebGrade", "Grade de Teste", 3, executar);
  }
  void AntesConfigurar() override {
    report::TnDMPowerParamcxTab::AntesConfigurar();
    fw::TnClientDataSet& d = AddTabResultado("Itens", "Itens");
    d.AdicionarCampo("Codigo", {fw::TnTipoCampo::Integer}).DisplayLabel = "Código";
    d.AdicionarCampo("Quantidade", {fw::TnTipoCampo::Integer}).OnValidate += [](fw::TnField& f) {
      if (!f.EhNulo() && f.ComoInteger() < 0) throw std::runtime_error("A quantidade não pode ser negativa");
    };
    d.AdicionarCampo("Lote", {fw::TnTipoCampo::String, 5});
    d.CreateDataSet();
  }
  void DepoisConfigurar() override {
    report::TnDMPowerParamcxTab::DepoisConfigurar();
    SomenteLeituraExceto("Itens", {"Quantidade"});
    GetGerenteGrid().CriarColunasSomatoriasNoRodapeParaFieldsNumericos({"Quantidade"});
    GetGerenteGrid().CriarColunasSomatoriasNoRodapeDeGrupoParaFieldsNumericos({"Quantidade"});
    GetGerenteGrid().CriarGrupoPelosCampos({"Lote"});
    GetGerenteGrid().ExpandirTodos();
    AddFerramenta({.nome = "Totalizar", .caption = "Totalizar"}, [this] {
      int total = 0;
      const fw::TnClientDataSet& d = Tab("Itens");
      for (int linha = 0; linha < d.RecordCount(); ++linha) total += d.Valor(linha, 1).ComoInteger();
      MsgTree(fw::TnTipoMensagem::Informacao, "Quantidade " + std::to_string(total));
    });
  }
  void Executar() override {
    report::TnDMPowerParamcxTab::Executar();
    for (int i = 1; i <= 3; ++i) Tab("Itens").AdicionarLinha({i, 0, "A"});
  }
};

// The host tests' wizard in the test menu, its data page a job title, its
// list's codes typed over in their cells.
class TstWebAssistente : public host::teste::TnProcessoWizardTeste {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos&) {
    AdicionarAction(lista, "TstWebAssistente", "Assistente de Teste", 4, executar);
  }
  void CriarParametros() override {
    host::teste::TnProcessoWizardTeste::CriarParametros();
    Param("pCadastro").SetValorPadrao("TstWebCargo");
  }
  void Executar() override {
    host::teste::TnProcessoWizardTeste::Executar();
    if (Wizard()) Wizard()->Pagina(0).SetEdicaoGrade({.alterar = true});
  }
};

// The history's totals under its grid: the sum of the job title's salaries.
std::string SomarHistorico(fw::TnDM&, std::string_view argumentos) {
  const std::string texto(argumentos);
  const auto pos = texto.find(':');
  const int cargo = pos == std::string::npos ? 0 : std::atoi(texto.c_str() + pos + 1);
  const fw::TnValor soma = fw::PegarValorCampo("TSTWEBCARGOHIST", "SUM(SALARIO)", "CODIGOCARGO = :C", {{"C", cargo}});
  return std::string(R"({"TOTAL":")") + (soma.EhNulo() ? "" : soma.ComoDecimal().ParaTextoBR(2, true)) + "\"}";
}

// Registered while the library is loaded.
struct TnRegistro {
  fw::TnMetaClasseDe<TstWebCargo> cargo{"TstWebCargo"};
  fw::TnMetaClasseDe<TstWebReajuste> reajuste{"TstWebReajuste"};
  fw::TnMetaClasseDe<TstWebNivel> nivel{"TstWebNivel"};
  fw::TnMetaClasseDe<TstWebCargoHist> historico{"TstWebCargoHist"};
  fw::TnMetaClasseDe<TstWebGrade> grade{"TstWebGrade"};
  fw::TnMetaClasseDe<TstWebAssistente> assistente{"TstWebAssistente"};
  TnRegistro() {
    fw::nRegisterClasses({&cargo, &reajuste, &nivel, &historico, &grade, &assistente});
    fw::RegistrarMetodoCloud("TstWebCargoHist", "Somar", SomarHistorico);
    fw::RegistrarTotalizadoresCloud("TstWebCargoHist", {"Somar", {"CODIGOCARGO"}, {{"TOTAL", "Total dos Salários", "0,00"}}});
  }
  ~TnRegistro() {
    fw::DesregistrarTotalizadoresCloud("TstWebCargoHist");
    fw::DesregistrarMetodoCloud("TstWebCargoHist", "Somar");
    fw::nUnRegisterClasses({&assistente, &grade, &historico, &nivel, &reajuste, &cargo});
  }
} gRegistro;

}  // namespace
