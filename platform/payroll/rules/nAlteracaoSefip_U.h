#pragma once
// SEFIP cadastral alterations (ALTERACAOSEFIP): the registries that change a
// worker's reported data record one row per contract, change code and
// month, with the previous content, so that the next SEFIP file reports it.
// Recording the same alteration twice in a month keeps the first row.
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The named statement that inserts one row from (company, contract, date,
// code, previous content, origin), in that order.
inline constexpr const char* kSQLAlteracaoSefipIns = "AlteracaoSefipIns";
// Units that write alterations register it at start-up and remove it at
// shut-down (the repository counts its owners).
void RegistrarSQLAlteracaoSefip();
void RemoverSQLAlteracaoSefip();

// Alteration codes the registries write.
inline constexpr int kAlteracaoSefipNome = 404;
inline constexpr int kAlteracaoSefipPIS = 405;
inline constexpr int kAlteracaoSefipDataAdmissao = 408;
inline constexpr int kAlteracaoSefipCBO = 427;
inline constexpr int kAlteracaoSefipDataNascimento = 428;
inline constexpr int kAlteracaoSefipEndereco = 999;
inline constexpr int kTamanhoConteudoAnteriorSefip = 50;

// The date alterations are recorded with: the first day of the current month.
fw::TnData DataAlteracaoSefip();

// Inserts the alteration inside the caller's transaction. The previous
// content is cut to 50 characters (empty: none). A row already recorded for
// the contract, date and code is left as it is and false is returned; any
// other database error is raised, so that the caller's save fails whole.
bool InserirAlteracaoSefip(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, fw::TnData dataAlter,
                           int codigoAlterSefip, std::string_view conteudoAnterior, int origemDado = 1);
// On the current context's connection.
bool InserirAlteracaoSefip(int codigoEmpresa, int codigoFuncContr, fw::TnData dataAlter, int codigoAlterSefip,
                           std::string_view conteudoAnterior, int origemDado = 1);

}  // namespace payroll
