#pragma once
// "Exclusão dos Eventos da Transação do eSocial": marks the chosen eSocial
// transactions of one company that never reached the government (statuses
// 0, 1, 3 and 6) as deleted without processing (13), leaving alone those
// carried by a batch still on its way (a batch in 4 or 12); a transaction
// in no batch at all is deleted. Opened by name by the work areas, which
// read pQtdRegistrosAlterados (the rows changed); no menu entry of its own.
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

inline constexpr const char* kPerguntaExclusaoTransacoes =
    "Confirmar exclusão das transações?\r\nApós concluído o processo, não será possível reverte-lo.";
// The instance a work area opens after asking the question itself.
inline constexpr const char* kSufixoExclusaoAreaTrabalho = "AreaTrabalho";
inline constexpr const char* kMsgExclusaoConcluida = "Processo concluído. Quantidade de Registro Alterado ";

class TnRuvDPExclusaoESocialTransacao : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  void Executar() override;
};

}  // namespace ostrel

namespace nRuvDPExclusaoESocialTransacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPExclusaoESocialTransacao_U
