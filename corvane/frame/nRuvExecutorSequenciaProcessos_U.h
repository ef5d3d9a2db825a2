#pragma once
// The runner of a process sequence for one company and competence: the steps
// in execution order (SEQUENCIA), each step's process created by its class
// name and run headless with the step's stored parameters, and each step's
// status written to SEQUENCIAPROCESSOSEXEC as it goes:
//   before the run every step is 'E' (Executando);
//   a step that ends becomes 'F' (Finalizado);
//   a step that fails or is cancelled becomes 'R' (Recalcular) and the run
//   stops there, as does a step whose process the user has no right to run
//   (its menu action's right; nothing of it runs): the later steps stay 'E', which the sequence list shows as
//   "Recalcular" too, since their results no longer follow from the steps
//   before them.
// Each status write is committed on its own, so the list shows the progress;
// each process runs in its own transaction 1, all or nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

struct TnPassoSequencia {
  int seq = 0;         // the step's identity
  int sequencia = 0;   // execution order
  std::string action;  // class name of the process
  std::string params;  // stored parameters (initialisation-file text)
};

// The steps of a sequence in execution order.
std::vector<TnPassoSequencia> LerPassosSequencia(int codigoSequencia);

inline constexpr char kEstatusExecutando = 'E';
inline constexpr char kEstatusRecalcular = 'R';
inline constexpr char kEstatusFinalizado = 'F';

struct TnResultadoSequencia {
  bool sucesso = true;
  int passosFinalizados = 0;
  int seqFalhou = 0;     // SEQ of the step that failed; 0 none
  std::string mensagem;  // why it failed
};

class TnRuvExecutorSequenciaProcessos {
 public:
  TnRuvExecutorSequenciaProcessos(int codigoEmpresa, fw::TnData competencia)
      : codigoEmpresa_(codigoEmpresa), competencia_(competencia) {}

  // std::invalid_argument "Sequência de processos N não cadastrada" for an
  // unknown sequence; a step's failure is in the result, not thrown.
  TnResultadoSequencia Executar(int codigoSequencia);

  // The pairs a step runs with: its stored values when the sequence uses
  // stored parameters, plus the run's company where the process asks for it.
  fw::TnParesCampo ParametrosDoPasso(int codigoSequencia, bool usarParams, const TnPassoSequencia& passo,
                                 const fw::TnParesCampo& aliasesDoProcesso) const;

 private:
  void GravarEstatus(int codigoSequencia, int seq, char estatus) const;
  // Empty when the step ended, else why it did not.
  std::string ExecutarPasso(int codigoSequencia, bool usarParams, const TnPassoSequencia& passo) const;

  int codigoEmpresa_;
  fw::TnData competencia_;
};

// The selection a sequence runs and shows its statuses for: the active
// company (nullopt when none or not a code) and the competence
// gCompetCalculo, else the first day of the current month.
std::optional<int> EmpresaDaSelecao();
fw::TnData CompetenciaDaSelecao();

// Why the current user may not run the step's process ("" when it may): the
// right of its menu action ("act" + class); a process without one needs none.
std::string MotivoPassoRecusado(const TnPassoSequencia& passo);

// The text a failed run reports to the person.
std::string MensagemFalhaSequencia(int codigoSequencia, const TnPassoSequencia& passo, const std::string& motivo);

}  // namespace corvane
