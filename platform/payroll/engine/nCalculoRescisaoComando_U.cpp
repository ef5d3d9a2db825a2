#include "nCalculoRescisaoComando_U.h"

#include <ostream>
#include <string>

#include "nCalculoContrato_U.h"
#include "nCalculoFolha_U.h"
#include "nSaidaCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

namespace {

// The termination's written items with a value, in code order.
constexpr const char* kSQLItensRescisaoComando =
    "SELECT T.CODIGOEVENTO, T.REFEREVENTO, T.VALOREVENTO, E.DESCREVENTO FROM RESCISAOEVENTO T LEFT JOIN EVENTO E "
    "ON E.CODIGOEVENTO = T.CODIGOEVENTO WHERE T.CODIGOEMPRESA = :E AND T.CODIGOFUNCCONTR = :C AND "
    "T.COMPLEMENTAR = :S AND T.VALOREVENTO <> 0 ORDER BY T.CODIGOEVENTO";

}  // namespace

int CalcularRescisaoPedido(fw::TnContextoHost& contexto, int empresa, const TnRescisaoPedido& rescisao, bool json,
                           std::ostream& saida) {
  auto& dm = dynamic_cast<fw::TnDMClientDataSet&>(fw::InstanciasDM(contexto).CriarDM(kClasseRescisaoModulo));
  fw::LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", std::to_string(empresa)},
                                  {"CODIGOFUNCCONTR", std::to_string(rescisao.contrato)},
                                  {"COMPLEMENTAR", std::to_string(rescisao.seq)}});
  fw::ExecutarAcaoModulo(dm, kAcaoCalcularRescisaoModulo);
  MostrarItensGravados(contexto.Conexao(), empresa, rescisao.contrato, kSQLItensRescisaoComando,
                       {{"E", empresa}, {"C", rescisao.contrato}, {"S", rescisao.seq}}, json, saida);
  return 0;
}

}  // namespace payroll
