#pragma once
// The payroll rules a calculation period obeys before it is inserted,
// changed, deleted or calculated, and the entries saved for a period that
// does not exist yet.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Calculation types (CODIGOTIPOCALC) and the discount type the rules name.
inline constexpr int kTipoCalcDiferencasSalariais = 5;
inline constexpr int kTipoCalcComplementar = 7;
inline constexpr int kTipoCalcAgrupador = 9;
inline constexpr int kTipoCalc13Integral = 21;
inline constexpr int kTipoDctoComplReclamatoria = 3;

// Whether the company's period may be inserted, changed, deleted or
// calculated. It may not when:
//  - another period of the company that was already calculated (has rows in
//    FUNCPERCALCULO) pays after `dataPgtoAnterior` (the caller's earlier of
//    DATAPGTO and DATAPGTODIRET): the other period's payment date is the
//    earlier of its two, so it counts when both are after. The period itself
//    (same CODIGOPERCALCULO) never counts against itself. A retroactive
//    period (`seq` below 0) always passes this test, and so does a period
//    with no date yet (its caller refuses the empty date). Salary-difference
//    drafts (type 5) and complementary payrolls (type 7) are paid outside the
//    sequence of payments: they pass this test and never count against
//    another period;
//  - the competence is closed in eSocial
//    (TneSocialUtil::EhPeriodoFechadoApuracaoeSocial), under the yearly
//    indicator for the Christmas bonus (type 21) and the monthly one
//    otherwise; except a labour-claim complementary (`tipoDctoCompl` 3 with
//    type 5, 7 or 9), whose save reopens the competence.
// The eSocial assessment a period of the type belongs to: the yearly one for
// the 13th salary (21), else the monthly one.
int IndApuracaoPeriodo(int codigoTipoCalc);

// Whether a period is a labour-claim complementary (type 7 with discount
// type 3) or a collective-agreement grouping (type 9), whose GPS are not the
// month's own.
bool PeriodoCalcEhComplementarOuAgrupadorDissidio(int codigoTipoCalc, int tipoDctoCompl);

bool PodeInserirAlterarExcluirCalcular(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo,
                                       int codigoTipoCalc, int tipoDctoCompl, fw::TnData compet, fw::TnData dataPgtoAnterior,
                                       int seq);

// The variable entries saved for a period not yet created (EVENTOVARIAVELSALVO
// of the company, type, competence and payment date) go to the new period's
// EVENTOVARIAVEL when `importar`, or are dropped otherwise; either way they
// leave EVENTOVARIAVELSALVO. Runs in the connection's transaction 1 (joining
// an open one): all or nothing. An entry the new period already has under
// the same key (SEQ, contract) is kept and its saved copy stays saved.
// Importing into a period that does not exist throws
// MensagemPeriodoSemCadastro and moves nothing.
void ImportarDadosEventoVariavelSalvoparaEventoVariavel(fw::TnDMConexao& conexao, bool importar, int codigoEmpresa,
                                                        int codigoPerCalculo, int codigoTipoCalc, fw::TnData compet,
                                                        fw::TnData dataPgto);
std::string MensagemPeriodoSemCadastro(int codigoEmpresa, int codigoPerCalculo);

}  // namespace payroll
