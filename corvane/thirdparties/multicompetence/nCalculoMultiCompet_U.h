#pragma once
// The calculation run of a multi-competence calculation, once its periods
// are prepared (a period of a collective agreement has stopped it there): a
// warning when the company's size, tax regime or GPS tables changed inside
// the range; then every period under the grouping is
// cleared of the selected workers' rows and calculated by the engine in
// competence order (a month's collective-agreement run before its
// complementary period), an engine refusal an error line and the next period
// going on; the temporary collective-agreement periods are removed (kept in
// an internal-use installation); with a complementary integration (2, 3) the
// grouping period is calculated and the terminations registered in its
// periods are calculated again through the termination module.
#include <vector>

#include "nParametrosMultiCompet_U.h"

namespace report {
class TnDMPowerParam;
}  // namespace report

namespace corvane {

inline constexpr const char* kMsgAlteracoesPorteGPSMC =
    "Verificar Alterações do Regime/Porte Empresa no Período ou GPS no Período";
inline constexpr const char* kMsgAlteracoesPorteGPSDetalheMC =
    "Existem datas de alterações no Porte Empresa ou GPS dentro das competências da folha complementar. É necessário "
    "avaliar se houve alteração de percentuais nestas tabelas e incluir períodos agrupadores que compreendam estas "
    "alterações.";
inline constexpr const char* kMsgCalculadoAgrupadorMC = "Calculado Período de Cálculo Agrupador: ";

struct TnCalculoMultiCompet {
  report::TnDMPowerParam& processo;
  const TnParametrosMultiCompet& parametros;
  const TnAgrupadorMC& agrupador;
  const std::vector<TnMapPeriodoCalculo>& periodos;
  const std::vector<TnRescisaoMC>& rescisoes;

  void Executar() const;

 private:
  void AvisarAlteracoesTabelas() const;
  void ExcluirFolhasDissidio() const;
  void RecalcularRescisoes() const;
};

}  // namespace corvane
