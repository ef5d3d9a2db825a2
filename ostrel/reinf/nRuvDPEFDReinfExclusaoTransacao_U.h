#pragma once
// "Excluir Transações Não Processadas" of EFD-Reinf: the company's chosen
// EFD-Reinf transactions that never reached the government become deleted
// without processing (status 13), those of a batch on its way left alone
// (the rule of nExclusaoTransacoesNaoEnviadas_U, shared with the eSocial
// twin). The transaction choice offers only the statuses the deletion takes
// (FiltroTransacoesExclusaoReinf).
#include <string>

#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

inline constexpr const char* kAvisoExclusaoReinf =
    "Aviso: Esta rotina deve ser utilizada para excluir os Eventos que não foram Enviados para o ambiente do "
    "eSocial.";

// The lookup filter of the transaction choice: the given one restricted to
// the statuses 0, 1, 3 and 6.
std::string FiltroTransacoesExclusaoReinf(const std::string& filtro);

class TnRuvDPEFDReinfExclusaoTransacao : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  // The deletion runs after the run's own transaction 1, in one of its own.
  void DepoisExecutareFecharTransacao() override;
};

}  // namespace ostrel

namespace nRuvDPEFDReinfExclusaoTransacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEFDReinfExclusaoTransacao_U
