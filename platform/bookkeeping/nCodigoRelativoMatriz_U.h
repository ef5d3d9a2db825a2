#pragma once
// Codes relative to the head office: a company registered under its own
// code whose employer inscription (the CNPJ root of its eSocial
// configuration in force) belongs to a company registered before it sends
// its table events under that employer, so its job titles, functions,
// timetables and tax workplaces carry a code relative to the head office's.
// Reads ESOCIALCFG; the payroll's registries and the event writers both ask.
namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

bool UtilizaCodigosRelativosdaMatriz(fw::TnDMConexao& conexao, int codigoEmpresa);
// On the context's connection.
bool UtilizaCodigosRelativosdaMatriz(int codigoEmpresa);

}  // namespace bookkeeping
