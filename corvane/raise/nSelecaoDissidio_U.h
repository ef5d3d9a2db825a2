#pragma once
// What the raise's calculation runs select by their panels: the raise and
// the interval texts of companies, establishments, organisation units,
// contracts and contract types, turned into statement conditions whose
// values are bound, never pasted (a malformed interval names its panel
// item); and the raise's periods of a company they look up.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TBlockCommand;
class TnDMConexao;
}  // namespace fw

namespace report {
class IWizardControl;
class TnpqPowerParam;
class TnDMPowerParam;
}  // namespace report

namespace corvane {

// The panel items the selections come from.
inline constexpr const char* kParamSelDissidio = "pCodigoSindDissidio";
inline constexpr const char* kParamSelEmpresa = "pCodigoEmpresa";
inline constexpr const char* kParamSelEstabs = "pEstabs";
inline constexpr const char* kParamSelOrgans = "pOrgans";
inline constexpr const char* kParamSelFuncs = "pFuncs";
inline constexpr const char* kParamSelTiposContrs = "pTiposContrs";

struct TnSelecaoDissidio {
  std::int64_t dissidio = 0;
  std::string empresas, estabs, organs, funcs, tiposContrs;

  // " AND <coluna> ..." of the company selection ("" when empty).
  std::string FiltrarEmpresas(const std::string& coluna, fw::TnParametros& parametros) const;
  // The contracts selected that were in force within [inicio, fim] (not
  // dismissed before it starts, admitted by its end; the location in force
  // just before the end for the establishments and units), as
  //  - correlada: the body of a sub-select on the main alias C
  //    (CODIGOEMPRESA, CODIGOFUNCCONTR), for " AND EXISTS (...)";
  //  - otherwise "SELECT F.CODIGOFUNCCONTR ..." of company `empresa`, for "IN (...)".
  // `prefixo` names the bound values, so that two windows fit one statement.
  std::string Contratos(fw::TnData inicio, fw::TnData fim, fw::TnParametros& parametros, bool correlada,
                        int empresa = 0, const std::string& prefixo = "pContr") const;
  // The selected companies the raise does not reach: (code, name).
  std::vector<std::pair<int, std::string>> EmpresasNaoVinculadas() const;
  // The linked companies within the selection, by code.
  std::vector<int> EmpresasVinculadas() const;
  // The company's grouping period of the raise, -1 when none.
  int PegarPeriodoAgrupador(int empresa) const;
  // The first code from `inicio` the company has no period under (its next
  // free code when `inicio` is below 0 and it has no grouping period).
  int PegarProximoCodigoPeriodo(int empresa, int inicio) const;
};

// The panel's raise (0 when empty) and intervals, trimmed.
TnSelecaoDissidio LerSelecaoDissidio(report::TnDMPowerParam& processo);
// A page of the raise's calculation wizard: the raise the wizard registered
// goes into the panel, which takes no other then.
void MostrarDissidioDoAssistente(report::TnDMPowerParam& processo, const report::IWizardControl* controle);

// The panel's filters under the separator "Filtros": companies,
// establishments, organisation units, contracts and contract types, as
// interval texts, with their hints when asked.
void AdicionarFiltrosDissidio(report::TnpqPowerParam& painel, bool comDicas);

// The statements `escrever` queues run in one transaction 1 before its
// commit; a failure rolls it back and goes to `falha` (which reports it or
// raises its own), a cancel (EAbort) goes on as it is.
void GravarEmBlocoDissidio(fw::TnDMConexao& conexao, const std::function<void(fw::TBlockCommand&)>& escrever,
                           const std::function<void(const std::exception&)>& falha);

// The companies the raise does not reach, under `titulo`, one line each
// ("0007 - Nome"); nothing when there are none.
void AvisarEmpresasNaoVinculadasDissidio(report::TnDMPowerParam& processo, const TnSelecaoDissidio& selecao,
                                         const char* titulo);

}  // namespace corvane
