#include "nCalculoResilicaoComando_U.h"

#include <ostream>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

namespace {

// The partial termination's written items with a value, in code order.
constexpr const char* kSQLItensResilicaoComando =
    "SELECT T.CODIGOEVENTO, T.REFEREVENTO, T.VALOREVENTO, E.DESCREVENTO FROM RESILICAOEVENTO T LEFT JOIN EVENTO E "
    "ON E.CODIGOEVENTO = T.CODIGOEVENTO WHERE T.CODIGOEMPRESA = :E AND T.CODIGOFUNCCONTR = :C AND T.SEQ = :S AND "
    "T.VALOREVENTO <> 0 ORDER BY T.CODIGOEVENTO";

}  // namespace

int CalcularResilicaoPedido(fw::TnContextoHost& contexto, int empresa, const TnRescisaoPedido& resilicao, bool json,
                            std::ostream& saida) {
  auto& dm = dynamic_cast<fw::TnDMClientDataSet&>(fw::InstanciasDM(contexto).CriarDM(kClasseResilicaoModulo));
  fw::LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", std::to_string(empresa)},
                                  {"CODIGOFUNCCONTR", std::to_string(resilicao.contrato)},
                                  {"SEQ", std::to_string(resilicao.seq)}});
  fw::ExecutarAcaoModulo(dm, kAcaoCalcularResilicaoModulo);
  MostrarItensGravados(contexto.Conexao(), empresa, resilicao.contrato, kSQLItensResilicaoComando,
                       {{"E", empresa}, {"C", resilicao.contrato}, {"S", resilicao.seq}}, json, saida);
  return 0;
}

}  // namespace payroll
