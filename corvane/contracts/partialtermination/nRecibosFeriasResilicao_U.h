#pragma once
// The vacation receipts a teacher's partial termination owes (RECIBOFERIAS,
// receipt type 7 "Resilição"), rebuilt after every applied change of one of
// its items, in the item's apply: the receipts of this partial termination
// (those starting and ending on its date) go, and one is written per open
// acquisition period ("PeriodoAquis06" with situation 1) with days still to
// grant. A change to one partial termination of a contract never touches
// the receipts another one owed.
//
// Per period: the absences (DiasAfastamento, its fifth count; the second,
// military service, shortens the twelfths), and when the date lies in the
// period and gCalculoFaltas is above 2 the class absences typed in the
// movement and already calculated; the entitlement (DiasDirFerias); the
// twelfths (CalcularAvosFerias) from the later of the period's start and the
// class type's row start to the earlier of the period's end and the date;
// V = the days of right of those twelfths (PegarDiasDireitoFerias; a
// contract type proportional per day counts days over 30.41666667); days to
// grant G = V - the days paid - the days sold, N = G truncated, and the
// double days D between the period's end plus one year and the date plus N
// (at most N). A receipt of G days is written when G > 0 and the change was
// not a deletion ("ReciboFeriasIns").
#include <memory>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

inline constexpr int kTipoReciboResilicao = 7;

// One item of a partial termination: company, contract, class type (0: all
// of the partial termination's items) and sequence.
struct TnItemResilicao {
  int empresa = 0;
  int contrato = 0;
  int tipoAula = 0;
  int seq = 0;
};

// DATARESILICAO of the item's partial termination; the zero date when it is
// not there (deleted already).
fw::TnData DataDaResilicao(const TnItemResilicao& item);

// The type-7 receipts of the partial termination of `data`.
void ExcluirRecibosFeriasResilicao(int empresa, int contrato, fw::TnData data);

// The class types every stored item of the partial termination closed, put
// back (DesfazerResilicao), and its receipts removed: the partial
// termination itself is being deleted.
void DesfazerItensDaResilicao(const TnItemResilicao& resilicao, fw::TnData data);

// Class absences of the period counted against the vacation (0 unless
// gCalculoFaltas is above 2): typed in the movement of the item's class type
// (each reference whole), and calculated in the monthly periods of the
// date's month up to the date that no partial termination of the contract
// falls in (per reference kind, hours over the daily workload with
// gFOLHAHORADIA 1 or 2).
fw::TnDecimal FaltasAulaMovimento(const TnItemResilicao& item);
fw::TnDecimal FaltasAulaCalculadas(const TnItemResilicao& item, fw::TnData data);

// The rebuild, with the lookups it keeps between calls.
class TnRecibosFeriasResilicao {
 public:
  TnRecibosFeriasResilicao();
  ~TnRecibosFeriasResilicao();
  void Reconstruir(const TnItemResilicao& item, bool exclusao);

 private:
  void LerConsultas(const TnItemResilicao& item, fw::TnData data);
  void GravarPeriodo(const TnItemResilicao& item, fw::TnData data);

  std::unique_ptr<fw::TnClientDataSet> curFuncionario, curSindicato, curTipoContrato, curPeriodoAquis;
};

}  // namespace corvane
