#pragma once
// The arithmetic of a collective-agreement salary readjustment, apart from
// any table: the percentage a worker's admission month takes from the
// agreement's proportional table, the union's normative salary brought to
// the worker's pay type, and the new salary, advance and complement of one
// salary row. Reads nothing; answers exact decimals.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

// One row of the proportional table: contracts admitted from that month on
// take that percentage.
struct TnPercentualDissidio {
  fw::TnData dataInicial;
  fw::TnDecimal percentual;
};

// The table as the panel types it, "dd/mm/yyyy=percentual" items joined by
// ';' ("01/01/2025=6;01/03/2025=4,5"), in date order; blank gives none.
// A malformed item, a repeated date or a percentage outside 0..100 throws
// std::invalid_argument naming it.
std::vector<TnPercentualDissidio> LerPercentuaisDissidio(std::string_view texto);

// The month an admission counts in: its own first day, or the next month's
// when the admission day is after diaCalcPerc.
fw::TnData MesPercentualAdmissao(fw::TnData admissao, int diaCalcPerc);

// The percentage of the latest table row not after `mes`; `geral` when the
// table is empty or every row is later.
fw::TnDecimal PercentualDaAdmissao(const std::vector<TnPercentualDissidio>& tabela, fw::TnData mes,
                                   const fw::TnDecimal& geral);

// The pay types of the salary history that the readjustment tells apart.
inline constexpr int kTipoSalarioComissaoDissidio = 2;
inline constexpr int kTipoSalarioDiarioDissidio = 4;
inline constexpr int kTipoSalarioHoraDissidio = 5;
inline constexpr int kTipoSalarioTarefaDissidio = 6;

// "Mensal", "Comissão", "Aula", "Diário", "Hora", "Tarefa", "Bolsista" for
// 1 to 7; empty for any other code.
std::string DescricaoTipoSalarioDissidio(int tipoSalario);

// How the union's normative salary bounds the new salary.
enum class TnUsoNormativo : int { Sempre = 1, SomenteQuandoMenor = 2, NaoConsiderar = 3 };

// The monthly normative brought to the pay type, to two decimals: daily
// divided by 30; hourly divided by the schedule's monthly minutes / 60 when
// the normative follows the schedule (a zero workload gives 0), else by 220;
// any other pay type as it is.
fw::TnDecimal NormativoNoTipoSalario(const fw::TnDecimal& normativo, int tipoSalario, bool segueEscala,
                                     std::int64_t cargaHorMensalMinutos);

struct TnOpcoesReajusteDissidio {
  bool salario = true, antecipacao = true, complemento = true;  // the amounts the percentage raises
  TnUsoNormativo normativo = TnUsoNormativo::NaoConsiderar;
};

// The new salary of a row raised by `fator` (1 + percentage / 100). A salary
// not raised (the option off, or a commission or task pay) stays the
// previous one. Otherwise the raised salary to two decimals; when the
// normative is used and greater, the normative: an agreement's raise is
// owed on top of the previous salary, so a worker never gets less than the
// raised salary, whichever of the two normative options is chosen.
fw::TnDecimal NovoSalarioDissidio(const TnOpcoesReajusteDissidio& opcoes, const fw::TnDecimal& anterior,
                                  const fw::TnDecimal& fator, int tipoSalario,
                                  const std::optional<fw::TnDecimal>& normativoNoTipo);

// An advance or complement: raised by the factor when its option is on,
// else the previous amount.
fw::TnDecimal NovoValorDissidio(bool aplicar, const fw::TnDecimal& anterior, const fw::TnDecimal& fator);

// 1 + percentage / 100.
fw::TnDecimal FatorDissidio(const fw::TnDecimal& percentual);

}  // namespace corvane
