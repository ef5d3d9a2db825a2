#pragma once
// "Alterar Operação e Validade": the operation (1 inclusion, 2 alteration,
// 3 exclusion) and the start of validity of table events that have not gone
// out yet (scheduled 0 or on demand 1), for the transactions whose codes the
// list hands over (";"-joined in pCodigoeSocialTransacao). A changed
// transaction's stored XML is cleared, so that its event is generated again
// with the new operation; the other transactions are refused in one message
// and left as they were. The codes are the company's of pCodigoEmpresa when
// it is given; without it a code that two companies hold is refused, since
// it names no single transaction. The run changes all or nothing.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/report/nDMPowerParam_U.h"

namespace bookkeeping {

class TnRuvDPeSocialGerarOperacaoValidadeEventoTabela : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
};

// The codes of "1;2; 3"; std::invalid_argument naming a piece that is not a code.
std::vector<std::int64_t> LerCodigosTransacao(std::string_view texto);

}  // namespace bookkeeping

namespace nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPeSocialGerarOperacaoValidadeEventoTabela_U
