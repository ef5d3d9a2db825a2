#pragma once
// The formulas of a pay item (EVENTOFORMULA): one per pay item and formula
// type, the text the calculation engine evaluates for it. The screen opens
// on its own and as the "EvDetFormula" detail of the pay-item registry,
// linked by CODIGOEVENTO, under that registry's right.
//
// What the form carries beside the fields:
// - the "Fórmulas" menu on FORMULA: the formula language's functions and
//   variables in eight groups, from the vocabulary of the engine
//   (platform/payroll/formulas/nCatalogoFormula_U.h) and the custom fields of
//   EVENTOFORMULACAMPO as the table stands when the menu is shown; an item
//   replaces the selection at the caret, the button itself inserts nothing;
// - DESCRICAOFORMULA open to a privileged user only (the host's
//   administrator mark), also refused on the save of anyone else;
// - the formula test: the contract typed in "Código Empregado", "&Testar"
//   runs the engine in simulation on the active company and period up to
//   that formula, and "Resultado" shows what it gave.
// Every row written marks the calculation order due (run when the screen
// closes or by the test) and moves the pay-item catalogue's version on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nEditorTexto_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"

namespace payroll {
class TnSimulaFormula;
}

namespace corvane {

inline constexpr const char* kClasseEventoFormula = "TnRuvDMEventoFormula";
// The instance suffix of the module as the pay-item registry's detail.
inline constexpr const char* kSufixoDetalheFormula = "EvDetFormula";
inline constexpr const char* kCaptionEventoFormula = "Fórmula do Evento";

// The "Fórmulas" menu of FORMULA.
inline constexpr const char* kMenuFormulas = "Fórmulas";
inline constexpr const char* kAtalhoMenuFormulas = "Ctrl+F";

// The test's controls.
inline constexpr const char* kEntradaCodigoFuncContr = "CodigoFuncContr";
inline constexpr const char* kLegendaCodigoEmpregado = "Código Empregado";
inline constexpr const char* kStatusResultado = "Resultado";
inline constexpr const char* kAcaoTestar = "Testar";
inline constexpr const char* kCaptionTestar = "&Testar";

// Ours: the form only makes the description read-only, the save refuses it too.
inline constexpr const char* kMsgDescricaoSoPrivilegiado =
    "Somente usuário administrador pode alterar a descrição da fórmula.";

// The period the test calculates, as PERIODOCALCULO holds it with the
// calculation type of the period it complements.
inline constexpr const char* kSQLPeriodoTesteFormula = "EventoFormula01";
inline constexpr const char* kTextoPeriodoTesteFormula =
    "select pc.CODIGOTIPOCALC ,pc.COMPET ,pc.DATAINICIALFOLHA ,pc.DATAFINALFOLHA ,pc.DATAPGTO ,pc.DATAPGTODIRET "
    ",pc.TIPODCTOCOMPL ,pc.CODIGOPERCALCCOMPL ,P2.CODIGOTIPOCALC as CODIGOTIPOCALCCOMPL from PERIODOCALCULO pc "
    "left join PeriodoCalculo P2 on pc.CodigoEmpresa = P2.CodigoEmpresa and pc.CodigoPerCalcCompl = "
    "P2.CodigoPerCalculo where pc.CODIGOEMPRESA = :pCodigoEmpresa and pc.CODIGOPERCALCULO = :pCodigoPerCalculo "
    "order by 1 ";

// The groups of the "Fórmulas" menu as the faces show them: the fixed
// vocabulary of the engine, then the custom fields read now.
std::vector<fw::TnGrupoInsercao> GruposMenuFormulas(fw::TnDMConexao& conexao);

// The result as the test shows it: the shortest text of up to fifteen
// significant digits, decimal comma ("300", "13,6363636364").
std::string TextoResultadoFormula(double valor);

class TnRuvDMEventoFormula : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // "&Testar": the formula of the current row for the contract typed, in
  // the active company and period. Refusals (the row's own checks, the
  // engine's) are raised as they come; the engine's warnings are shown.
  void TestarFormula();
  // Whether the logged-in user may change the description.
  bool PodeAlterarDescricao() const;
  // A test's seam: the simulator of the last run, as the engine left it.
  const std::optional<int>& UltimoTipoSimulado() const { return ultimoTipoSimulado_; }
  const std::optional<int>& UltimoEventoSimulado() const { return ultimoEventoSimulado_; }

 private:
  void OferecerMenuFormulas();
  void DeclararControlesTeste();
  void ChecarDescricaoPrivilegiada();
  void MostrarResultado(const std::string& texto);

  payroll::TnOrdemEventosPendente ordem_;
  std::optional<int> ultimoTipoSimulado_;
  std::optional<int> ultimoEventoSimulado_;
};

class TnRuvDCEventoFormula : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoFormula_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoFormula_U
