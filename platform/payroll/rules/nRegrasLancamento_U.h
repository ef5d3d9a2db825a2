#pragma once
// Rules every pay-item entry screen shares (fixed and variable entries, the
// entries by pay item and by worker, and the movements of vacations and
// terminations).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
class TnField;
}  // namespace fw

namespace payroll {

// The other company's default cost centre for the company
// (OUTRAEMPEMP.CODIGOCENTROCUSTO); 0 when none is set or either code is 0.
// Entry screens propose it when the other company is left and refuse an
// entry whose cost centre differs from it.
std::int64_t BuscarCentroCustoPadrao(int codigoEmpresa, int codigoOutEmp);

// On leaving the other company (CODIGOOUTEMP) of a row being typed: its
// default cost centre into CODIGOCENTROCUSTO, or the cost centre cleared
// when it has none. Any other field, or a row not being typed, is left.
void ProporCentroCustoPadrao(fw::TnClientDataSet& ds, const fw::TnField& campo);

// A condition with its bound values.
struct TnCondicaoSQL {
  std::string texto;
  fw::TnParametros parametros;
};
// The worker's teacher contract of the class type (FUNCCONTRATOPROF, any
// status): the entry screens read its STATUS to accept a class type.
TnCondicaoSQL MontarFiltroFuncContrProf(int codigoEmpresa, int codigoFuncContr, int codigoProfTipoAula);

// ---- Overtime limit.
// The overtime items are those of the overtime procedure of the standard
// set (4, "Horas Extras"); their reference is in minutes. The law (CLT art.
// 59) allows at most two overtime hours a working day: the limit of a
// contract in a period is 120 minutes for each working day (Monday to
// Saturday) of the period's payroll dates that the contract runs
// (admission to dismissal).
inline constexpr int kMinutosExtrasPorDia = 120;
inline constexpr const char* kPerguntaLimiteHorasExtras =
    "O lançamento ultrapassa o limite legal de horas extras (2 horas por dia útil: %s no período). Confirmar o "
    "lançamento?";
// The working days of the contract within the dates.
int DiasUteisContrato(fw::TnData inicio, fw::TnData fim, fw::TnData admissao, fw::TnData demissao);
// Minutes as "hh:mm".
std::string TextoHoras(std::int64_t minutos);
// Whether `minutos` more of an overtime item keep the contract within its
// limit in the period, counting the overtime already entered for it: the
// period's variable entries and the fixed entries in force at its
// competence. Past the limit: with `mensagens` the question's text is added
// to it and the answer is false; without, the person is asked
// (kPerguntaLimiteHorasExtras) and "Não" answers false. True for any other
// item, for contract or period 0 and for a period that does not exist.
bool ValidarEventoHoraExtra(int codigoEmpresa, int codigoFuncContr, int codigoEvento, int codigoPerCalculo,
                            const fw::TnDecimal& minutos, std::vector<std::string>* mensagens = nullptr);

// ---- Rounding of fractions and the insertion limit: no rule defines them
// yet; they answer "no rounding" and "nothing refused" until one does.
bool PodeArredondarFracao(const std::string& codigoEstrut, int tipoReferencia);
fw::TnDecimal ArredondarFracaoAvisar(const fw::TnDecimal& valor, bool avisar);

class TnRuvUtilEventoLimitaInsert {
 public:
  explicit TnRuvUtilEventoLimitaInsert(int codigoEvento) : codigoEvento_(codigoEvento) {}
  // True when the entry is to be refused (Mensagem then says why).
  bool VerificarEhPossivelInsertEvento() const { return false; }
  const std::string& Mensagem() const { return mensagem_; }
  int CodigoEvento() const { return codigoEvento_; }

 private:
  int codigoEvento_;
  std::string mensagem_;
};

}  // namespace payroll
