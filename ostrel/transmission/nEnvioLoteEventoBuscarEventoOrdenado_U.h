#pragma once
// The next event kind a batch of one company, bookkeeping and environment
// takes: during a company's closing (its table events scheduled from
// 'FINALIZACAO_EMPRESA...') only the table events, the last in precedence
// first; otherwise every ready kind, S-1298 first, then by precedence. A
// kind whose ready transactions all wait for scheduled predecessors hands
// its turn to the ready predecessors' kind; when none can go, the empty
// text (nSqlEnvioLoteEvento_U.h).
#include <string>

#include "platform/bookkeeping/nEnumeracoesTransacao_U.h"

namespace ostrel {

class TnEnvioLoteEventoBuscarEventoOrdenado {
 public:
  TnEnvioLoteEventoBuscarEventoOrdenado(int codigoEmpresa, int escrituracao, bookkeeping::TnAmbienteTransacao ambiente)
      : FCodigoEmpresa(codigoEmpresa), FEscrituracao(escrituracao), FTipoAmbiente(ambiente) {}
  std::string Processar() const;

 private:
  int FCodigoEmpresa;
  int FEscrituracao;
  bookkeeping::TnAmbienteTransacao FTipoAmbiente;
};

}  // namespace ostrel
