#pragma once
// The company's payroll configuration as the rest of the system reads it:
// whether a company is configured for payroll, and its switches published as
// global parameters of the current context (gUtilValeTransp, gContabiliza,
// ...), refreshed after each selection of the active company.
#include <string>
#include <vector>

#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {

// True when the company has its payroll configuration (a CFGEMPRESARUV row).
bool ChecarConfiguracaoRuv(int codigoEmpresa);

// The named statement of the company's payroll configuration row (parameter
// CODIGOEMPRESA), which the units that keep a cursor on it register.
inline constexpr const char* kSQLCfgEmpresaRuv01 = "CfgEmpresaRuv01";
inline constexpr const char* kTextoCfgEmpresaRuv01 =
    "SELECT C.* FROM CFGEMPRESARUV C WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA";

// The per-company configuration cursor's questions.
class TnSingletonCursorCfgEmpresaRuv {
 public:
  // Whether a company of `empresas` (an interval text: "1", "1-3;7") has
  // its employer contributions calculated for eSocial at `data`: the host
  // runs that calculation (TAVIREL_CALCULO_PATRONAL_ESOCIAL) and the company
  // has its payroll configuration.
  static bool EmpresasUsamCalcPatronaleSocial(const std::string& empresas, fw::TnData data);
  // Whether the company calculates its employer contributions for eSocial
  // at the month of `data` (a zero date: at any month): the host runs that
  // calculation and the company's option (COMPETCALCPATRONAL) starts on or
  // before that month.
  static bool UsarCalculoPatronaleSocial(int codigoEmpresa, fw::TnData data);
  // The first month of the company's option; the zero date when it has none.
  static fw::TnData PegarCompetenciaCalcPatronaleSocial(int codigoEmpresa);
};

// Publishes the switches of the active company (gCodigoEmpresaAtiva, else
// gCodigoEmpresa) as global parameters, trimmed texts. A company without
// configuration clears them, but gPgtoDemMens and gFOLHAHORADIA keep their
// default "1". The transport-voucher, meal and benefit switches are "1" when
// the company does NOT use them.
void AtualizarConfiguracaoRuv();

// Global parameter and CFGEMPRESARUV column of each published switch.
struct TnSwitchConfiguracaoRuv {
  const char* global;
  const char* coluna;
  const char* padrao;  // published when the company has no value
};
const std::vector<TnSwitchConfiguracaoRuv>& SwitchesConfiguracaoRuv();
// The PPP/SST switch comes from the eSocial configuration, not CFGEMPRESARUV.
inline constexpr const char* kGlobalUtilPPP = "gUtilPPP";

// The active establishment of the current context (gCodigoEstab); 0 when
// none is set.
int PegarEstabAtivo();

// The eSocial tax classification (classTrib) of exempt entities and
// philanthropic organisations.
inline constexpr int kClassifTribEntidadeIsenta = 80;

// The company's eSocial configuration (ESOCIALCFG) in force on a date: the
// row of the greatest DATAINICIAL not after it.
struct TnConfigESocialEmpresa {
  bool existe = false;
  int tipoAmbiente = 0;  // 1 production, 2 restricted production
  int classifTrib = 0;
  bool utilizaPPP = false;
  bool EmProducao() const { return existe && tipoAmbiente == 1; }
};
TnConfigESocialEmpresa PegarConfigESocialEmpresa(int codigoEmpresa, fw::TnData data);
// The date the active company's configuration is read for: gDataFinCalc
// when the selection set a period, else today.
fw::TnData DataReferenciaConfiguracao();

// A company's payroll option (a column of CFGEMPRESARUVOPCAO: "PORTEEMP",
// "QUEBRAGPS", ...) in force on a date: the row of the greatest DATAOPCAO not
// after it; 0 when none or the option is empty. Raises for a name that is
// not a column of the table.
int PegarCfgEmpresaOpcao(std::string_view opcao, int codigoEmpresa, fw::TnData data);

// Whether the company's INSS credits of the competence belong to the
// cross-compensation registry: its DATACOMPENSACAOCRUZADA is set and not
// after the competence.
bool EmpresaConfigParaCompCruzada(int codigoEmpresa, fw::TnData compet);

}  // namespace payroll
