#include "nRuvSQLAfastamentosNomeados_U.h"

#include "corvane/calculation/nRuvDMVale_U.h"
#include "nRuvSQLAfastamentos_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"

namespace nRuvSQLAfastamentosNomeados_U {

void Inicializar() {
  fw::RegistrarSQL(corvane::kSQLAfastamentoIns, corvane::TnRuvSQLAfastamentos::SQLGetAfastamentoIns());
  fw::RegistrarSQL(corvane::kSQLFuncEstabil06, corvane::TnRuvSQLAfastamentos::SQLGetFuncEstabil06());
}
void Finalizar() {
  fw::RemoverSQL(corvane::kSQLFuncEstabil06);
  fw::RemoverSQL(corvane::kSQLAfastamentoIns);
}

}  // namespace nRuvSQLAfastamentosNomeados_U
