#pragma once
// What saving a contract does to the contract's other tables, inside the
// save's transaction: a changed admission date moves the date-effective
// histories to the new date, removes what lay before it (calculation-period
// rows, 13th-salary provisions) and rebuilds the current acquisition period;
// a deleted contract takes its acquisition periods, accumulated income and
// union history with it. Everything is computed from the row being applied,
// so that several rows saved at once each act on their own periods.
#include <string>
#include <vector>

#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kMsgAdmissaoComReciboFerias =
    "Não é permitido alterar a data de admissão pois já existem recibo(s) de férias";
inline constexpr const char* kMsgAdmissaoComPeriodoCalculado =
    "Não é permitido alterar a data de admissão pois os períodos de cálculo a excluir já foram calculados ou "
    "fechados:";
inline constexpr const char* kMsgAdmissaoComPeriodoAquisQuitado =
    "Não é permitido alterar a data de admissão pois o contrato tem período aquisitivo de férias quitado";
inline constexpr const char* kMsgAvisoMudancaAdmissao =
    "Todos os históricos com data anterior a data de admissão serão excluídos.\r\n"
    "Todos os períodos aquisitivos de férias serão excluídos e incluídos novamente.\r\n"
    "Todas as provisões de férias serão excluídas.\r\n"
    "Deverão ser recalculadas desde a admissão do funcionário e ajustados os valores na contabilidade.\r\n";
inline constexpr const char* kMsgCanceladoPeloUsuario = "Cancelado pelo Usuário";

// The statements the contract's save runs by name.
const std::vector<fw::TnSQLDaUnidade>& SQLsGravacaoContrato();

// A calculation period of the contract that an admission date would leave
// before the admission.
struct TnPeriodoAntesAdmissao {
  int codigo = 0;
  fw::TnData compet;
  bool fechado = false;
  bool calculado = false;  // the contract's row was written by a calculation
};

// The contract's calculation periods whose competence falls before the month
// of the new admission date, in competence order.
std::vector<TnPeriodoAntesAdmissao> PeriodosAntesAdmissao(fw::TnDMConexao& conexao, int empresa, int contrato,
                                                          fw::TnData novaAdmissao);
// " " before the text so far, then "mm/aaaa. ", for each period.
std::string TextoPeriodosAntesAdmissao(const std::vector<TnPeriodoAntesAdmissao>& periodos);
// Refuses (std::runtime_error with the message) an admission-date change that
// would undo work already done: a vacation receipt, a calculated or closed
// calculation period to delete, a settled acquisition period. Returns the
// periods the change deletes.
std::vector<TnPeriodoAntesAdmissao> ChecarMudancaAdmissao(fw::TnDMConexao& conexao, int empresa, int contrato,
                                                          fw::TnData novaAdmissao);
// "Atenção " + the warning + the periods + "Tem certeza que deseja prosseguir?".
std::string PerguntaMudancaAdmissao(const std::vector<TnPeriodoAntesAdmissao>& periodos);

// The start of the acquisition period in course on `hoje` for a contract
// admitted on `admissao`: the admission's anniversary in this year (28
// February for a 29 February admission in a year without it), a year earlier
// when still to come, never before the admission.
fw::TnData InicioPeriodoAquisitivoAtual(fw::TnData admissao, fw::TnData hoje);

// Inserts the acquisition periods from `inicio` on, the first at least, then
// one more while `hoje` is after the start, each with its end and vacation
// limit from the one acquisition-period service. With `soFaltantes` a period
// whose start the contract already has is left as it is; with
// `fevereiro28` a 29 February start counts as 28 February (its period ends
// on 27 February, the next starts on the 28th), as the admission writes them.
void InserirPeriodosAquisitivos(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData inicio, fw::TnData hoje,
                                bool soFaltantes = false, bool fevereiro28 = false);
// A new contract's first acquisition period, from its admission.
void InserirPrimeiroPeriodoAquisitivo(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData admissao);

struct TnMudancaAdmissao {
  int empresa = 0;
  int contrato = 0;
  fw::TnData antiga;
  fw::TnData nova;
  int codigoDirFerias = 0;  // the contract type's vacation rule; 0: no acquisition period
};
// The cascade of a changed admission date, in the save's transaction. Returns
// the start of the rebuilt acquisition period (zero when none was built).
fw::TnData AplicarMudancaAdmissao(fw::TnDMConexao& conexao, const TnMudancaAdmissao& m, fw::TnData hoje);

// What goes with a deleted contract.
void ExcluirDependentesContrato(fw::TnDMConexao& conexao, int empresa, int contrato);

// What the save reads of the contract type; an unknown type gives found
// false and no category, never a category of its own.
struct TnTipoContratoLido {
  bool achado = false;
  std::string tipoContr;  // kind, two digits
  std::string categoria;
  int categESocial = 0;
  int codigoDirFerias = 0;
  bool temDireitoFerias = false;  // CODIGODIRFERIAS given, whatever its code
  bool bolsista = false;
  int vinculo = 0;  // 0 no employment bond
};
TnTipoContratoLido LerTipoContrato(fw::TnDMConexao& conexao, int codigoTipoContr);

// The advance percentage of the establishment the contract is in on `data`
// (its location history), 0 when the contract has no location or the
// establishment no payroll configuration.
fw::TnDecimal PercentualAdiantamentoFilial(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData data);
// The advance percentage of an establishment's payroll configuration, 0
// without one.
fw::TnDecimal PercentualAdiantamentoEstab(fw::TnDMConexao& conexao, int empresa, int estab);

// "O Período Aquisitivo foi cadastrado com Data Inicial de ...".
std::string AvisoInicioPeriodoAquisitivo(fw::TnData inicio);

}  // namespace corvane
