#pragma once
// The rules of a work-accident communication (FUNCCATSST) that its screen,
// its field expressions and its print share: an accident is a contract's
// CAT date and accident order, its communications numbered by SEQ (1 the
// initial CAT); the hours worked before the accident asked as the S-2210
// layout asks them; the casual workers' categories, whose place always names
// an establishment; and the establishment of a contract's workplace
// history. Reads FUNCCATSST, FUNCCONTRATO and FUNCLOCAL on the host's
// connection.
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr int kTipoCATInicial = 1;
inline constexpr int kTipoCATReabertura = 2;
inline constexpr int kTipoCATObito = 3;
inline constexpr int kTipoAcidenteTipico = 1;
inline constexpr int kTipoAcidenteDoenca = 2;
inline constexpr int kTipoAcidenteTrajeto = 3;
inline constexpr int kLocalAcidEstabEmpregador = 1;
inline constexpr int kLocalAcidExterior = 2;
inline constexpr int kLocalAcidTerceiros = 3;

struct TnAcidenteCAT {
  int empresa = 0;
  int contrato = 0;
  fw::TnData dataCat;
  int acidente = 0;
};

// The accident's highest sequence; 0 when it has none.
int UltimaSequenciaCAT(const TnAcidenteCAT& acidente);
// The sequence a new communication of the accident takes: the highest + 1,
// 1 when none.
int ProximaSequenciaCAT(const TnAcidenteCAT& acidente);

// From this accident date a commuting accident asks the hours worked before
// it too (hrsTrabAntesAcid of S-2210).
fw::TnData InicioHorasAteAcidenteTrajeto();
// The hours worked before the accident are asked of an initial CAT of a
// typical accident, or of a commuting accident from that date.
bool HorasAteAcidenteExigidas(int tipoCat, int tipoAcid, const fw::TnData& dataAcidente);

// The contract's eSocial category is a casual worker's (2xx).
bool ContratoDeAvulso(int empresa, int contrato);

// The establishment of the contract's latest workplace row (highest
// DATATRANSF); none without a row.
std::optional<int> EstabelecimentoUltimoLocal(int empresa, int contrato);

}  // namespace corvane
