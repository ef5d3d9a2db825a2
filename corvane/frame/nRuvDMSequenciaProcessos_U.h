#pragma once
// Process sequences: the registry of named, ordered lists of processes that
// the runner executes one after another for a company. Each saved sequence
// gets a host action under "120 Processos" that runs it for the active
// company and competence.
#include <functional>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nOpcoesModulo_U.h"

namespace corvane {

class TnRuvDMSequenciaProcessos;

// Process picker filter: the kinds of step offered.
enum class TnPermissao { ntpAmbos = 0, ntpProcesso = 1, ntpRelatorio = 2 };
// The picker's filter for the kind ("TIPO = 'Processo'"; "" for both).
std::string FiltroPermissao(TnPermissao permissao);

// The host's hook told before a sequence is deleted (per user context).
struct TnEventosSequenciaProcesso {
  std::function<void(TnRuvDMSequenciaProcessos&)> OnRuvSequenciaProcesso;
};

// The action of one sequence: "actTnRuvDMSequenciaProcessos" + code.
std::string NomeActionSequencia(int codigoSequencia);
inline constexpr int kTipoActionSequencia = 5;
// Creates (or shows again) the sequence's action in the list; it runs the
// sequence for gCodigoEmpresaAtiva and gCompetCalculo and raises the failure.
fw::TnAction& PublicarActionSequencia(fw::TnActionList& lista, int codigoSequencia, const std::string& nome);
// Hides and disables it (a list keeps its actions); nothing when missing.
void RetirarActionSequencia(fw::TnActionList& lista, int codigoSequencia);
// Every stored sequence's action (the host calls it when it builds the menu).
void PublicarSequenciasGravadas(fw::TnActionList& lista);
// Runs the sequence as its action does; the failure is raised.
void ExecutarSequenciaSelecionada(int codigoSequencia);

// The hint of USARPARAMS is its entry in schema/processos.tbl.
class TnRuvDMSequenciaProcessos : public fw::TnDMClientDataSet, public fw::ITnOpcoesModulo {
 public:
  void DataModuleCreate() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

  // "Filtro Processos/Relatórios": only filters the process picker.
  TnPermissao FiltroProcessos() const { return filtro_; }
  // The filter as the form's drop-down after USARPARAMS.
  std::vector<fw::TnOpcaoModulo> OpcoesModulo() const override;
  void DefinirOpcaoModulo(std::string_view nome, std::string_view valor) override;

 private:
  void PublicarCarregadas();

  TnPermissao filtro_ = TnPermissao::ntpAmbos;
};

// The lookup twin: the same rows, read only.
class TnRuvDCSequenciaProcessos : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMSequenciaProcessos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSequenciaProcessos_U
