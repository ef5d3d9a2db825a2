#pragma once
// The selections a pay item is considered for (EVENTOSELECAO): a detail of
// the pay-item screen keyed by CODIGOEVENTO, and a screen of its own. A row
// takes the kind of its selection (TIPOSELECAO, copied, never typed); a pay
// item uses at most one selection of each kind, and a workers selection
// (kind 1) combines with no selection of another kind.
//
// The pairs of pay item and kind in use are kept in a dictionary read from
// the table when the module is configured. A row being posted is checked
// against it and against the module's pending rows (an unsaved insert
// counts, an unsaved delete no longer does), and again against the table in
// the save's own transaction, so that a pair written elsewhere since, or by
// another row of the same save, is refused there too. A row that fails to
// save leaves nothing behind: typing it again is checked afresh.
#include <map>
#include <set>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kMsgSelecaoFuncionarioSemCombinacao =
    "Seleção do Tipo Funcionário não permite combinações com outras Seleções";
inline constexpr const char* kMsgTipoSelecaoJaCadastrada = "Tipo de Seleção já cadastrada, verifique!";

// The workers kind of TIPOSELECAO; 2 to 7 are the other kinds.
inline constexpr int kTipoSelecaoFuncionario = 1;

// The key of a pair of pay item and kind: "12|2".
std::string ChaveTipoSelecao(int codigoEvento, int tipoSelecao);

// Why a selection of kind `tipo` cannot be added to a pay item whose other
// selections have the kinds `usados`: the combination message, the
// duplicate message, or nullptr when it can.
const char* RecusaTipoSelecao(int tipo, const std::multiset<int>& usados);

class TnRuvDMEventoSelecao : public TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetChange(TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) override;

 private:
  // The kinds a pay item uses as the module knows them now: the dictionary,
  // with the module's unsaved inserts and deletes applied.
  std::multiset<int> TiposUsados(int codigoEvento);
  // Reads the stored pairs ("EventoSelecao01"); a pair stored twice is
  // counted twice and never refuses the configuration.
  void CarregarListaTipoSelecao();
  // TIPOSELECAO from the row's selection (empty when none is given).
  void CopiarTipoSelecao();
  void ChecarTipoSelecao();

  // Key -> number of stored rows with that pair.
  std::map<std::string, int> FListaTipoSelecao;
  bool listaCarregada_ = false;
};

class TnRuvDCEventoSelecao : public TnDMConsulta {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMEventoSelecao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoSelecao_U
