// The browser test's classes: a registry of job titles that refuses a salary
// of zero or less on its field, and a raise that asks before it writes. Built
// as a library the browser test preloads into `tavirel` (LD_PRELOAD), so that
// the product's libraries stay free of test classes; its static objects
// register the table and the classes as the library loads.
#include "../../platform/report/nDMPowerParam_U.h"
#include "nAction_U.h"
#include "nDMClientDataSet_U.h"
#include "nDecimal_U.h"
#include "nDicionario_U.h"
#include "nMensagem_U.h"
#include "nModosHost_U.h"
#include "nRegistroClasse_U.h"
#include "nUtilSQL_U.h"

namespace {

constexpr const char* kCategoria = "99 Testes\\010 Navegador";

const fw::TnRegistroDeclaracoes kTabela("tests/browser", "testeweb.tbl", R"(
ENTRY TSTWEBCODIGO INTEGER "Código" AUTOINC MIN 1 MAX 999 END
TABLE TSTWEBCARGO "Cargos de teste"
  CODIGOCARGO INTEGER NOT NULL ENTRY TSTWEBCODIGO
  NOMECARGO VARCHAR(40) NOT NULL "Nome"
  SALARIO NUMERIC(18,2) "Salário"
  ADMISSAO DATE "Admissão"
  KEY CODIGOCARGO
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

class TstWebCargo : public fw::TnDMClientDataSet {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos&) {
    AdicionarAction(lista, "TstWebCargo", "Cargos de Teste", 1, executar);
  }
  std::string TabelaPrincipal() const override { return "TSTWEBCARGO"; }
  void ValidarDado() override {
    fw::TnDMClientDataSet::ValidarDado();
    const fw::TnField& salario = nClientDataSet().FieldByName("SALARIO");
    if (salario.EhNulo() || salario.ComoDecimal() <= fw::TnDecimal::DeTexto("0"))
      throw fw::EnField("SALARIO", "O salário deve ser maior que zero");
  }
};

class TstWebReajuste : public fw::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos&) {
    AdicionarAction(lista, "TstWebReajuste", "Reajuste de Teste", 2, executar);
  }
  void CriarParametros() override {
    fw::TnDMPowerParam::CriarParametros();
    Params().AddItem("pPercentual", "Percentual", {fw::TnTipoCampo::FMTBCD, 0, 18, 2}).SetRequired(true);
  }
  void Executar() override {
    fw::TnDMPowerParam::Executar();
    if (fw::nMessageDlg("Confirma o reajuste dos salários?", fw::TnTipoDialogo::Confirmacao) == 1) fw::Abort();
    const auto n = fw::ExecutarSQLDireto("UPDATE TSTWEBCARGO SET SALARIO = SALARIO * (100 + :P) / 100",
                                         {{"P", Param("pPercentual").AsDecimal()}});
    Mensagens().AddInformacao("Reajustados " + std::to_string(n) + " cargos");
  }
};

// Registered while the library is loaded.
struct TnRegistro {
  fw::TnMetaClasseDe<TstWebCargo> cargo{"TstWebCargo"};
  fw::TnMetaClasseDe<TstWebReajuste> reajuste{"TstWebReajuste"};
  TnRegistro() {
    fw::nRegisterClass(cargo);
    fw::nRegisterClass(reajuste);
  }
  ~TnRegistro() {
    fw::nUnRegisterClass(reajuste);
    fw::nUnRegisterClass(cargo);
  }
} gRegistro;

}  // namespace
