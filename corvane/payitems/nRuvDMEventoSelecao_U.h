#pragma once
// The selections a pay item is considered for (EVENTOSELECAO): a detail of
// the pay-item screen keyed by CODIGOEVENTO, and a screen of its own. A row
// takes the kind of its selection (TIPOSELECAO, copied, never typed); a pay
// item uses at most one selection of each kind, and a workers selection
// (kind 1) combines with no selection of another kind.
//
// A row being posted is checked against the pay item's kinds in the table
// and the module's pending rows (an unsaved insert counts, an unsaved delete
// no longer does), and again against the table in the save's own
// transaction, so that a pair written by another row of the same save is
// refused there too. A row that fails to save leaves nothing behind: typing
// it again is checked afresh.
#include <set>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgSelecaoFuncionarioSemCombinacao =
    "Seleção do Tipo Funcionário não permite combinações com outras Seleções";
inline constexpr const char* kMsgTipoSelecaoJaCadastrada = "Tipo de Seleção já cadastrada, verifique!";

// The workers kind of TIPOSELECAO; 2 to 7 are the other kinds.
inline constexpr int kTipoSelecaoFuncionario = 1;

// Why a selection of kind `tipo` cannot be added to a pay item whose other
// selections have the kinds `usados`: the combination message, the
// duplicate message, or nullptr when it can.
const char* RecusaTipoSelecao(int tipo, const std::multiset<int>& usados);

class TnRuvDMEventoSelecao : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  // The kinds a pay item uses as the table holds them (a pair stored twice
  // counted twice), with the module's unsaved inserts and deletes applied.
  std::multiset<int> TiposUsados(int codigoEvento);
  // TIPOSELECAO from the row's selection (empty when none is given).
  void CopiarTipoSelecao();
  void ChecarTipoSelecao();
};

class TnRuvDCEventoSelecao : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoSelecao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoSelecao_U
