#include "nGravarEventosGeral_U.h"

#include <string>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

bool TnRuveSocialGravarEventosGeral::TemPreDados(int codigoEmpresa, std::string_view tabelaHistorico) {
  const std::string tabela = EmMaiusculas(tabelaHistorico);
  return PegarTemRegistro("ORDEMHISTORICOPREDADOS", "SEQHISTORICO",
                          "CODIGOEMPRESA = :E AND UPPER(TABELAHISTORICO) = :T", {{"E", codigoEmpresa}, {"T", tabela}}) ||
         PegarTemRegistro("ORDEMHISTORICO", "SEQHISTORICO",
                          "(CODIGOEMPRESA = :E OR CODIGOEMPRESA IS NULL) AND UPPER(TABELAHISTORICO) = :T",
                          {{"E", codigoEmpresa}, {"T", tabela}});
}

}  // namespace bookkeeping
