#pragma once
// The engine's run of a list of terminations (calculation types 60 and 61):
// what TCalculoFolha::ExecutarCalculo does for a request of those types, the
// collective termination's calculation of every worker's termination it has
// just saved.
//
// The request names one company (Empresas), the contracts (Contratos, an
// interval text), the terminations' sequence (Complementar) and, when it is
// not 0, the termination type they must have (TipoRescisao: 1 with type 60,
// 2 to 5 with type 61). Each termination is calculated exactly as a single
// one (TDadosRescisao: CriarCalculo, then CalcularRescisao), on the caller's
// connection and inside the caller's transaction 1 when one is open: the
// request's rows are written there (RESCISAOEVENTO, RESCISAORATEIO, the
// RESCISAO columns, the memory when GerarMemoriaCalculo asks for it) and
// nothing is committed by the run.
//
// Integration kind 0 is the real run; kind 8, the simulation's, writes the
// same rows (the simulation copies them before it rolls the transaction back)
// but prepares no monthly calculation of the termination month. A request
// marked Simulado computes without writing anything but the memory.
//
// A worker whose termination cannot be calculated (no termination of the
// sequence, another type, a refusal of the engine) is named with his cause in
// the run's warnings (an error) and in the notification manager, and the run
// goes on with the others, so that every failure is listed at once; at the
// end the run raises EnCalculoFolha with those lines, since a collective
// termination is kept whole or not at all (the caller rolls back). Each
// worker's own warnings go to the warnings and to the notification manager.
#include <memory>
#include <string>
#include <vector>

#include "nCalculoRescisao_U.h"

namespace fw {
class TnAviso;
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnRequisicaoCalculo;
class TnRuvGerenteNotificacao;
enum class TnIntegrando : int;

// One termination of the list, in contract order.
struct TnRescisaoCalculada {
  int empresa = 0, contrato = 0, sequencia = 0;
  bool calculou = false;
  std::string motivo;  // why it was not calculated
  std::shared_ptr<const TnResultadoRescisao> resultado;
  // The month of the termination has an open monthly period that the
  // termination's results change (the real run only).
  bool temCalculoMensal = false;
};

inline constexpr const char* kMsgRescisoesSemEmpresa = "Informe uma empresa para o cálculo das rescisões.";
inline constexpr const char* kMsgRescisoesSemContratos = "Informe os contratos do cálculo das rescisões.";
inline constexpr const char* kMsgRescisaoNaoEncontrada = "Rescisão não encontrada para o cálculo.";
inline constexpr const char* kMsgRescisaoOutroTipo = "A rescisão não é do tipo informado para o cálculo.";
inline constexpr const char* kMsgRescisoesNaoCalculadas = "Rescisões não calculadas:";

// Whether the calculation type is a termination's (60 or 61).
bool EhTipoCalculoRescisao(int codigoTipoCalc);

// The run; `calculadas` gets every termination of the list, also when the
// run raises at its end. `integrando`: 0 or 8 (EnCalculoFolha for another
// kind, before anything is calculated). The terminations are read and
// written on the current context's connection, which `conexao` is.
void CalcularListaRescisoes(fw::TnDMConexao& conexao, const TnRequisicaoCalculo& requisicao, TnIntegrando integrando,
                            fw::TnAviso& avisos, TnRuvGerenteNotificacao& notificacoes,
                            std::vector<TnRescisaoCalculada>& calculadas);

}  // namespace payroll
