#pragma once
// "Exclusão dos Eventos da Transação do eSocial": marks the chosen eSocial
// transactions of one company that never reached the government (statuses
// 0, 1, 3 and 6) as deleted without processing (13), leaving alone those
// carried by a batch still on its way (a batch in 4 or 12); a transaction
// in no batch at all is deleted. Opened by name by the work areas, which
// read pQtdRegistrosAlterados (the rows changed); no menu entry of its own.
#include "ostrel/transactions/nExclusaoTransacoesNaoEnviadas_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

// The instance a work area opens after asking the question itself, once for
// all the companies it runs it for.
inline constexpr const char* kSufixoExclusaoAreaTrabalho = "AreaTrabalho";

class TnRuvDPExclusaoESocialTransacao : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  // The deletion runs after the run's own transaction 1, in one of its own
  // (ExcluirTransacoesNaoEnviadas), so that a failure is told, not raised.
  void DepoisExecutareFecharTransacao() override;
};

}  // namespace ostrel

namespace nRuvDPExclusaoESocialTransacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPExclusaoESocialTransacao_U
