#pragma once
// Rules on a company's use of a pay item that its screens share: the status
// rows of EVENTOEMP, the company's fixed pay items of EVENTOEMPRESA and the
// worker-level fixed entries.
#include <string_view>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// Reused by every screen that types a range of competences.
inline constexpr const char* kMsgCompetenciaFinalMenorInicial = "Competência Final menor que Inicial.";

// An other company of type 1 (labour hire) is entered through the worker's
// allocations, never on a pay-item entry.
inline constexpr int kTipoOutEmpLocacao = 1;
inline constexpr const char* kMsgTipoOutraEmpresa =
    "Tipo Outra Empresa inválido para está rotina.\r\nUtilize a rotina Funcionário\\Históricos\\Locais-Filiais-"
    "Tomadores de Serviço  ou \r\nUtilitários\\Locação de Mão de Obra.";

// True when a calculation of the company holds the pay item, calculated
// (ORIGEMDADO 1) or typed into it (2), for any worker and period
// (CALCULOEVENTO). A pay item in that state can no longer be inactivated.
bool TemFuncionarioUsandoEvento(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoEvento);

// Raises EnField on CODIGOOUTEMP (kMsgTipoOutraEmpresa) when the company's
// other company is of type 1; code 0 or an unknown other company pass.
void ChecarTipoOutraEmpresa(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoOutEmp);

// The structures of the payroll-loan items (97.05.03, 97.05.04), which only
// their own screen enters.
bool EhEstruturaEmprestimoCredito(std::string_view codigoEstrut);

}  // namespace payroll
