#pragma once
// The calculation package's shared helper: whether the companies of a request
// may be calculated. One instance per user context (Compartilhado, or the
// frame's TnSingleton, which makes it with its default constructor).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// What kind of simulation a run is; stored as a small ordinal, 0 = none.
enum class TnTipoSimulado : std::uint8_t {
  tsNenhum = 0,
  tsSimulacao = 1,          // a simulation asked by the user (nothing written)
  tsRescisao = 2,           // the termination simulation
  tsRescisaoColetiva = 3,   // the collective termination simulation
  tsFerias = 4,             // the vacation simulation
  tsProcessoColetivo = 5,   // a simulation of a collective process
};

// A company that may not be calculated, with its reason.
struct EnEmpresaCalculo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The engine's one-byte calculation kinds: the monthly payroll needs a
// calculation period of its own; the vacation receipts need none.
inline constexpr char kTipoCalculoMensal = '1';
// The vacation receipts: normal, collective, a termination's overdue vacation.
inline constexpr char kTipoCalculoFerias = '2';
inline constexpr char kTipoCalculoFeriasColetivas = '4';
inline constexpr char kTipoCalculoFeriasRescisao = '>';
constexpr bool EhTipoCalculoFerias(char tipo) {
  return tipo == kTipoCalculoFerias || tipo == kTipoCalculoFeriasColetivas || tipo == kTipoCalculoFeriasRescisao;
}

class TnruvUtilCalculo {
 public:
  TnruvUtilCalculo() = default;
  // The instance of the current context.
  static TnruvUtilCalculo& Compartilhado();

  // Raises EnEmpresaCalculo when a company of `empresas` (an interval text:
  // "1", "1-3;7") may not be calculated: not registered, activities ended
  // before the competence, no calculation period for the competence (when the
  // kind needs one, or `exigirPeriodo`), or its period closed (a simulation
  // writes nothing, so a closed period does not stop it). A vacation kind
  // without a named period and without `exigirPeriodo` checks the company
  // alone: a receipt belongs to no monthly period. `codigoPerCalculo`
  // names the period when not 0; `codigoTipoCalc` the period's type when not 0
  // (else 1, the monthly payroll). `dataPagamento`, `terceiraData` and
  // `opcoes` are taken for the callers' sake and not needed by the checks.
  // Returns the interval text of the companies found ("1-3;7").
  std::string BuscarValidarEmpresaParaCalculo(std::string_view empresas, int codigoPerCalculo, fw::TnData competencia,
                                              fw::TnData dataPagamento, fw::TnData terceiraData, char tipoCalculo,
                                              std::uint8_t opcoes, TnTipoSimulado simulado, bool exigirPeriodo,
                                              int codigoTipoCalc);
  // The same on a given connection.
  // Whether a row of the company dated `data` may be deleted: not when the
  // monthly calculation period holding its competence is closed (what was
  // calculated and closed is not changed under it).
  bool PodeExcluirRegistro(int codigoEmpresa, fw::TnData data) const;
  // The same on a given connection.
  bool PodeExcluirRegistro(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData data) const;
  // Why such a row may not be deleted; empty when it may.
  std::string MotivoExclusaoRecusada(int codigoEmpresa, fw::TnData data) const;
  std::string MotivoExclusaoRecusada(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData data) const;
  std::string BuscarValidarEmpresaParaCalculo(fw::TnDMConexao& conexao, std::string_view empresas, int codigoPerCalculo,
                                              fw::TnData competencia, char tipoCalculo, TnTipoSimulado simulado,
                                              bool exigirPeriodo, int codigoTipoCalc);
};

}  // namespace payroll
