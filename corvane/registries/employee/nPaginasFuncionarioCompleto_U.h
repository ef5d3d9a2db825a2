#pragma once
// The pages of the complete registration (TnRuvDMFuncionarioINS), its
// pinned head fields and value lists taken from the source tables, and what
// its dataset events do: a new row's defaults and the company's
// configuration it needs, the screen emptied after a cancel, the contract key
// frozen for the document-portal integration.
//
// Reads the dictionary, the company's establishments (CFGESTABRUV) and its
// organisation chart, the global parameters and the module's state. Writes
// the form's pages, the new row's values and the module's state.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace corvane {

class TnRuvDMFuncionarioINS;

class TnPaginasFuncionarioCompleto {
 public:
  explicit TnPaginasFuncionarioCompleto(TnRuvDMFuncionarioINS& dm) : dm_(dm) {}

  // The dataset events' rules: before and after an insert, after a cancel,
  // a post and a scroll.
  void AntesDeInserir();
  void DepoisDeInserir();
  void DepoisDeCancelar();
  void DepoisDePostar();
  void DepoisDeRolar();
  // the new row's defaults and the dataset events)
  void DistribuirPaginas();
  // The screen shows only the row being typed: a new row empties it (on a
  // form; the web modes, an external edit and a module without form keep
  // their rows).
  void RestaurarSQL();
  // The fields a new worker types that an existing contract takes from its
  // histories.
  void HabilitarCamposInclusao();

 private:
  TnRuvDMFuncionarioINS& dm_;
  // The new row's defaults and the company's configuration it needs.
  void PreencherPadroesNovaLinha();
  void ChecarConfiguracaoEmpresa();
};

// The named statements of this unit, listed by the module's tail.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSPaginas();

}  // namespace corvane
