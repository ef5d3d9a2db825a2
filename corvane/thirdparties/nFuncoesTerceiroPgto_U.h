#pragma once
// The field-expression functions of the third-party payment screen
// (EXTERNO("NAME", [...]) in the TERCEIROPGTO entries), reading the third
// party's bank registry (TERCEIROBANCO), the establishment (ESTAB) and the
// company's payments (TERCEIROPGTO):
//   PEGARDADOSBANCARIOS(company, third party, n)  the third party's bank data:
//       0 payment mode, 1 bank, 2 account kind, 3 agency, 4 account number,
//       5 check digit (null without the registry row)
//   PEGARPERCGPS(competence, origin, percentage, selector)  selector 0: the
//       company's GPS rate of the origin (20.00 for the self-employed origins
//       1, 3, 9, 12, 13; the percentage typed for the others); selector 1:
//       whether the origin carries no rate (4, 5, 6, 7, 8, 11)
//   SUGERIRCODIGOIMPOSTOGPS(selector, option, origin, ...)  the GPS code
//       (selector "1") or variation ("2"): 2607/1 for the rural purchases
//       (origins 2, 10), 2100/1 for origins 3, 9, 12; null otherwise
//   SUGERIRIMPOSTOIRRF(selector, origin, third party, payment date)  the IRRF
//       code: 588, the self-employed work's revenue code (null for the origins
//       that withhold none, 5 and 11)
//   PEGARPROXIMONUMERORPA(company)  the company's next RPA number
//   PEGARDIASTRABALHADOS(third party, company)  whether the third party is not
//       calculated monthly (CALCULOMENSAL '0'): days worked are then typed
//   PEGERAGENTENOCIVO(company, third party)  whether the third party is
//       exposed to a harmful agent (AGENTENOCIVO other than '00')
//   PEGARSIGLAESTADO(company, establishment), PEGARCODMUNICIPIO(...)
//       the establishment's state and municipality (null without it)
//   PEGARENDOFTHEMONTH(date)  the last day of the date's month
//   LEIAUTEESOCIAL_0101_OU_COMPETENCIA2023(company)  whether the IR
//       dependants are shown: always, the layouts before S-1.1 are gone
// with PEGARCENTROCUSTOOUTRAEMPRESA, UTILRATEIO and UTILIZRATEIOGERENCIAL of
// platform/payroll/rules/nFuncoesConsultaFolha_U.h.
#include <cstdint>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
class TnValor;
}  // namespace fw

namespace corvane {

// The GPS origins the payment rules name.
inline bool EhCompraProdutorRural(int origem) { return origem == 2 || origem == 10; }

// The last day of the month of `data`.
fw::TnData FimDoMesPagamento(fw::TnData data);

// The company's next RPA number: one above the highest its payments carry.
std::int32_t ProximoNumeroRPA(std::int64_t empresa);

// The lookup of a service in the fixed and variable registries offers only
// the user's services (13000 up): the calculator writes the others.
inline constexpr const char* kFiltroServicoDoUsuario = " CODIGOSERVICO >= 13000";

inline constexpr const char* kMsgServicoProventoOrigemGPS =
    "Serviço do tipo Provento deve ter a origem GPS igual a origem do da GPS do pagamento!";
// Whether a service is a proceeds one (SERVICOTERC.TIPOEVENTO 1) of a GPS
// origin other than the payment's: such a line may not be added to it. A
// service the registry lacks is not.
bool ProventoDeOutraOrigemGPS(fw::TnDMConexao& conexao, const fw::TnValor& codigoServico, int origemPagamento);

void RegistrarFuncoesTerceiroPgto();
void DesregistrarFuncoesTerceiroPgto();

}  // namespace corvane
