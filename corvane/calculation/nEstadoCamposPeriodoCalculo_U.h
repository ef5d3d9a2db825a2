#pragma once
// Which fields of a calculation period may be typed. Reads the period
// module's row (the dataset's state, CODIGOTIPOCALC, COMPET, TIPODCTOCOMPL,
// CODIGOPERCALCULOAGRUPADOR) and whether its eSocial assessment is still
// open (TnRuvDMPeriodoCalculo::PeriodoAbertoParaCalculo); answers by
// switching the module's fields on and off (EdEnabledField,
// EdRequiredField), and writes the discount kind a grouping (3) or bonus
// (2) period always has.
namespace corvane {

class TnRuvDMPeriodoCalculo;

namespace estadocamposperiodo {

// What only a new row may type: the type, the complemented period, the
// complementary kinds, the competence and the payroll start.
void HabilitarCamposDeInsercao(TnRuvDMPeriodoCalculo& dm);
// The type's own states, which keep the final date of a stored period
// whose assessment is closed, and the instalment switch of a monthly one.
void AtualizarEstadoCampos(TnRuvDMPeriodoCalculo& dm);

}  // namespace estadocamposperiodo
}  // namespace corvane
