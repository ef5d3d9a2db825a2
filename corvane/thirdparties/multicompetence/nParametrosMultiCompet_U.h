#pragma once
// What the multi-competence calculation reads from its panel, read once per
// run with the defaults of an empty or malformed value, and the rows its
// preparation looks up and its run walks: the lawsuit's periods, the
// grouping period with its lawsuit, the periods under the grouping (in
// order of competence, then type: the collective-agreement run of a month
// before its complementary period) and the terminations of those periods.
#include <string>
#include <vector>

#include "corvane/raise/nRuvMapsDissidio_U.h"
#include "corvane/raise/nSelecaoDissidio_U.h"
#include "platform/framework/values/nData_U.h"

namespace report {
class TnDMPowerParam;
}  // namespace report

namespace corvane {

// The panel's aliases.
inline constexpr const char* kParamMCEmpresa = "pCodigoEmpresa";
inline constexpr const char* kParamMCAgrupador = "pCodigoPerCalculoAgrupador";
inline constexpr const char* kParamMCPerCalculoIni = "pCodigoPerCalculoIni";
inline constexpr const char* kParamMCCompetIni = "pCompetIni";
inline constexpr const char* kParamMCCompetFim = "pCompetFim";
inline constexpr const char* kParamMCDataPgto = "pDataPgto";
inline constexpr const char* kParamMCDataPgtoDiret = "pDataPgtoDiret";
inline constexpr const char* kParamMCTipoDctoCompl = "pTipoDctoCompl";
inline constexpr const char* kParamMCTipoIntegracao = "pTipoIntegracao";
inline constexpr const char* kParamMCTipoApuracaoAnterior = "pTipoApuracaoAnterior";
inline constexpr const char* kParamMCPgtoNaRescisao = "pPgtoDissidioNaRescisao";
inline constexpr const char* kParamMCProcesso = "pProcesso";
inline constexpr const char* kParamMCProcessoAno = "pProcessoAno";
inline constexpr const char* kParamMCVara = "pVara";
inline constexpr const char* kParamMCDataHomolg = "pDataHomolg";
inline constexpr const char* kParamMCObservacao = "pObservacao";
inline constexpr const char* kParamMCPossuiComplAdto = "pPossuiComplAdto";
inline constexpr const char* kParamMCRecalcular = "pRecalcular";
inline constexpr const char* kParamMCHistoricoSalario = "pConsiderarHistoricoSalario";
inline constexpr const char* kParamMCEstabs = "pEstabs";
inline constexpr const char* kParamMCOrgans = "pOrgans";
inline constexpr const char* kParamMCFuncs = "pFuncs";
inline constexpr const char* kParamMCSinds = "pSinds";
inline constexpr const char* kParamMCTiposContrs = "pTiposContrs";

// The calculation types the run lays out and calculates: the monthly
// payroll, the month's collective-agreement run, the grouping.
inline constexpr int kTipoMensalMC = 1;
inline constexpr int kTipoFolhaDissidioMC = 6;
inline constexpr int kTipoAgrupadorMC = 9;

// The discount type of a labour claim, prior conciliation or collective
// agreement, which also lays out the months' collective-agreement runs.
inline constexpr int kDescontoReclamatoriaMC = 3;

struct TnParametrosMultiCompet {
  int FCodigoEmpresa = 0;
  int FCodigoPerCalculoAgrupador = -1;  // -1: none given
  int FCodigoPerCalculoIni = -1;        // -1: none given
  fw::TnData FDataPgto, FDataPgtoDiret, FCompetIni, FCompetFim;
  std::string FEstabs, FOrgans, FFuncs, FSinds, FTiposContrs;
  int FTipoDctoCompl = 3;
  int FPossuiComplAdto = 0;
  int FPgtoDissidioNaRescisao = 0;
  int FRecalcular = 1;
  int FTipoIntegracao = 1;
  int FTipoApuracaoAnterior = 1;
  std::string FProcesso, FVara, FObservacao;
  int FProcessoAno = 0;
  fw::TnData FDataHomolg;
  short FConsiderarHistoricoSalario = 0;
  int FCodigoTipoCalcCompl = 7;

  // The panel's filters as the worker-set statements read them.
  TnSelecaoDissidio Selecao() const { return {0, "", FEstabs, FOrgans, FFuncs, FTiposContrs}; }
  // The contracts of the company in force within [inicio, fim] that the
  // panel's filters select (the union's too, in force at `fim`), as
  // "SELECT F.CODIGOFUNCCONTR ...", its values bound under `prefixo`.
  std::string Contratos(fw::TnData inicio, fw::TnData fim, fw::TnParametros& parametros,
                        const std::string& prefixo) const;
};

// Every alias of the panel into its field (an empty history basis reads 0).
TnParametrosMultiCompet LerParametrosMultiCompet(const report::TnDMPowerParam& processo);

// A period already created for a lawsuit.
struct TnPeriodoProcessoMC {
  int codigo = 0, tipoCalc = 0;
  bool comDissidio = false;  // CODIGOSINDDISSIDIOEMP not null
};
// The grouping period with its lawsuit.
struct TnAgrupadorMC {
  int empresa = 0, codigo = 0, tipoCalc = 0, tipoDctoCompl = 0, tipoIntegracao = 0, seq = 0, processoAno = 0;
  fw::TnData compet, dataInicialFolha, dataFinalFolha, dataPgto, dataPgtoDiret, periodoInicial, periodoFinal,
      dataHomolg;
  std::string processo, vara;
};
struct TnRescisaoMC {
  int empresa = 0, contrato = 0, complementar = 0;
};

// The periods of the company's lawsuit (number, year, court).
std::vector<TnPeriodoProcessoMC> PeriodosDoProcessoMC(int empresa, const std::string& processo, int ano,
                                                      const std::string& vara);
// The grouping period `codigo` of the company; false when there is none.
// `soAgrupador`: only a grouping period (type 9) is taken, as the panel's
// lookup offers them.
bool LerAgrupadorMC(int empresa, int codigo, TnAgrupadorMC& agrupador, bool soAgrupador = false);
// The periods under the grouping, by competence, then type.
std::vector<TnMapPeriodoCalculo> PeriodosDoAgrupadorMC(int empresa, int agrupador);
// The terminations registered in the grouping's periods, of the panel's
// employees when given, by company, contract and complementary number.
std::vector<TnRescisaoMC> RescisoesDoAgrupadorMC(int empresa, int agrupador, const std::string& funcs);

}  // namespace corvane
