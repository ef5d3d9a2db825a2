#pragma once
// The calculation request of one vacation receipt, filled once for every
// caller: the receipt screen's "Executar Cálculo" and `tavirel calc
// --receipt` both hand the engine the same request items.
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

struct TnRequisicaoCalculo;

// What the request takes from the receipt's row (RECIBOFERIAS).
struct TnReciboCalculo {
  int empresa = 0;
  int contrato = 0;
  int tipoRecibo = 1;  // TIPORECIBO: 2 collective
  fw::TnData inicioFerias, fimFerias, dataPgto;
  int seq = 1;
};

// The request items of a receipt's run: kind '2' ('4' for a collective
// receipt), indicators A, B and C on and D off, the competence of the
// vacation's start month, the vacation's dates, the payment date for
// employees and directors, the company and contract, the sequence, texts
// empty, value 0, description "Férias", no integration into the monthly
// payroll. What depends on the caller (Integrado, the memory, the
// simulation, the settlement control) is left as it stands.
void PrepararRequisicaoRecibo(TnRequisicaoCalculo& requisicao, const TnReciboCalculo& recibo);

// The receipt as the database holds it; EnCalculoFolha "Recibo de férias do
// contrato C com início em DD/MM/AAAA não cadastrado na empresa E." when
// there is none.
TnReciboCalculo LerReciboCalculo(fw::TnDMConexao& conexao, int empresa, int contrato, fw::TnData inicioFerias, int seq);

inline constexpr const char* kDescricaoCalculoFerias = "Férias";

}  // namespace payroll
