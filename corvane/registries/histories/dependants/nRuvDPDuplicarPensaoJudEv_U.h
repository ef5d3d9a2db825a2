#pragma once
// Copies the pay items of every pay kind of one alimony (the source the
// person chooses: pCodigoFuncContrOrigem, pCodigoBenefOrigem) into another
// (pCodigoEmpresaDestino, pCodigoFuncContrDestino, pCodigoBenefDestino), in
// one transaction: all of them or, when any cannot be written, none. The
// alimony's "Duplicar eventos" opens it; it has its own right.
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

inline constexpr const char* kMsgPensaoOrigemInexistente = "Pensão Judicial de origem não encontrada!";
inline constexpr const char* kMsgPensaoDestinoInexistente = "Pensão Judicial de destino não encontrada!";
inline constexpr const char* kMsgPensaoOrigemIgualDestino = "A Pensão Judicial de origem é a mesma do destino!";
inline constexpr const char* kMsgPensaoOrigemSemEventos = "A Pensão Judicial de origem não possui eventos!";

class TnruvDPDuplicarPensaoJudEv : public report::TnDMPowerParam {
 protected:
  void CriarParametros() override;
  void ValidarDado() override;
  void Executar() override;
};

}  // namespace corvane

namespace nRuvDPDuplicarPensaoJudEv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPDuplicarPensaoJudEv_U
