#pragma once
// The termination functions field expressions call by name (EXTERNO("NAME",
// [fields])), with the field values as texts:
//   GERARAPP(mode, company, contract, cause, termination date, SEFIP type)
//       mode 0: the proportional-notice days paid apart (DIASAVPROP);
//       modes 1 and 2: "1" when they count for vacation (AVISOPREPROPFERIAS)
//       and for the 13th salary (AVISOPREPROP13), else "0"
//   DESLIGAMENTOAGRUPCONTRATUAL(cause)          the labour-lawsuit number is required
//   PEGARCATEGORIADIRETORNAOEMPREGADOCOMFGTS(company, contract)
//                                               the contract is a non-employee director with FGTS (721)
//   HABILITARINDPDV(company, cause)             the voluntary-dismissal programme applies
// Integer arguments read 0 when empty or not numeric, dates no date.
// Registered at the library's start-up, removed at its shut-down.
#include <string_view>

#include "platform/framework/expressions/nFuncoesExpressao_U.h"

namespace corvane {

// The eSocial category of a non-employee director with FGTS.
inline constexpr int kCategoriaDiretorNaoEmpregadoComFGTS = 721;
// The eSocial dismissal reason (table 19) of a termination by contractual
// grouping, which names the labour lawsuit that decided it.
inline constexpr int kMotivoDesligAgrupamentoContratual = 44;
// The eSocial dismissal reasons a voluntary-dismissal programme ends a
// contract with: without just cause, at the worker's request, by agreement.
inline constexpr int kMotivosDesligPDV[] = {2, 7, 33};

// The proportional notice of a termination (Lei 12.506/2011): the days the
// law adds to the first 30 (3 per full year, at most 60). The days above 30
// that DIASAVINDEN already holds are not paid again, and DIASAVINDEN with
// the days apart never passes 90.
struct TnAvisoPrevioProporcional {
  int dias = 0;                // paid apart (DIASAVPROP)
  bool contaFerias = false;    // AVISOPREPROPFERIAS
  bool conta13 = false;        // AVISOPREPROP13
};
// The cause pays the proportional notice apart (its AVISOPREVIOPROP is 1);
// a resignation (SEFIP "J") never does.
TnAvisoPrevioProporcional CalcularAvisoPrevioProporcional(bool causaPagaProporcional, std::string_view tipoAfastSefip,
                                                          int anosTrabalhados, int diasAvInden);

// The cause ends contracts by contractual grouping: its termination names
// the labour lawsuit that decided it (NUMPROCTRAB). False for an unknown cause.
bool CausaPedeProcessoTrabalhista(int codigoCausa);

// The contract is a non-employee director with FGTS (eSocial category 721).
bool EhDiretorNaoEmpregadoComFGTS(int codigoEmpresa, int codigoFuncContr);

class TnRuvFieldExpressionsRescisao {
 public:
  fw::TnValor GerarAPP(const fw::TnArgumentosExpressao& args, fw::ITnLinhaExpressao& linha) const;
  fw::TnValor DesligamentoAgrupContratual(const fw::TnArgumentosExpressao& args, fw::ITnLinhaExpressao& linha) const;
  fw::TnValor PegarCategoriaDiretorNaoEmpregadoComFGTS(const fw::TnArgumentosExpressao& args, fw::ITnLinhaExpressao& linha) const;
  fw::TnValor HabilitarIndPDV(const fw::TnArgumentosExpressao& args, fw::ITnLinhaExpressao& linha) const;
};

}  // namespace corvane

namespace nRuvFieldExpressionsRescisao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvFieldExpressionsRescisao_U
