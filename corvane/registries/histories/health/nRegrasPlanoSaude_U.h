#pragma once
// What the plan rows of a contract (FUNCPLANOSAUDE) and their dependants
// (FUNCPLANOSAUDEDEPEND) share: the guards before a row goes, the
// calculated-period test, the percentages' limit and the bracket amounts
// each screen shows per row (computed, read-only fields filled by the
// age-bracket finder). Reads on the connection of the current context.
#include <initializer_list>
#include <memory>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/payroll/rules/nRuvOPlanoSaudeFaixa_U.h"

namespace corvane {

inline constexpr const char* kMsgPlanoSaudeCompetenciasSuperiores =
    "Existe informações de Plano de saúde em competências superiores; Favor verificar!";

// A later plan row of the same company, contract and operator: refused.
void ChecarPlanoSaudePosterior(int empresa, int contrato, int operadora, fw::TnData dataInicial);
// A calculation that already used the plan row: refused with the guard's message.
void ChecarCalculoPosteriorPlanoSaude(int empresa, int contrato, int operadora, fw::TnData dataInicial);
// Whether the company has a monthly calculation period (PERIODOCALCULO,
// CODIGOTIPOCALC 1) of the competence.
bool ExistePeriodoCalculoMensal(int empresa, fw::TnData compet);
// A percentage above 100 refused on the first such field, in order.
void ChecarPercentuaisAteCem(const fw::TnClientDataSet& ds, std::initializer_list<const char*> campos);

// A bracket amount shown per row.
struct TnCampoFaixaPlano {
  const char* nome;
  const char* rotulo;
};
// Before the first open (AntesConfigurar): the fields, so that every row has them.
void AdicionarCamposFaixa(fw::TnClientDataSet& ds, std::initializer_list<TnCampoFaixaPlano> campos);
// At creation: captions, format and disabled.
void ConfigurarCamposFaixa(fw::TnDMClientDataSet& dm, std::initializer_list<TnCampoFaixaPlano> campos);
// A finder of the kind for the active company.
std::unique_ptr<payroll::TnRuvOPlanoSaudeFaixa> NovaFaixaPlanoSaude(payroll::TnTipoBuscaPlanoSaudeFaixa tipo);
// The search of the current row: company, contract, operator, dependant
// (dependant searches), plan type (0 when empty) and start date.
void LocalizarFaixaDaLinha(payroll::TnRuvOPlanoSaudeFaixa& faixa, const fw::TnClientDataSet& ds);

}  // namespace corvane
