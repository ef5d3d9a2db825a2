/*
 * Answers questions about an accident or a contract with single-value queries, turning a null
 * result into a plain fallback: 0, false or no value. The accident functions share one condition
 * and one parameter builder, so they agree on which rows belong to an accident.
 */
#include "nRegrasCATSST_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
// The markers here must match the names in ParametrosAcidente; change both together.
constexpr const char* kCondicaoAcidente =
    "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATACAT = :D AND NUMEROACIDENTE = :A";

TnParametros ParametrosAcidente(const TnAcidenteCAT& a) {
  return {{"E", a.empresa}, {"C", a.contrato}, {"D", a.dataCat}, {"A", a.acidente}};
}
}  // namespace

int UltimaSequenciaCAT(const TnAcidenteCAT& acidente) {
  // A zero date cannot identify an accident, so it counts as having no rows and the next sequence
  // is 1. With sequences 1 and 2 stored, the next is 3.
  if (acidente.dataCat.EhZero()) return 0;
  const TnValor maior = PegarValorCampo("FUNCCATSST", "MAX(SEQ)", kCondicaoAcidente, ParametrosAcidente(acidente));
  return maior.EhNulo() ? 0 : maior.ComoInteger();
}

int ProximaSequenciaCAT(const TnAcidenteCAT& acidente) { return UltimaSequenciaCAT(acidente) + 1; }

TnData InicioHorasAteAcidenteTrajeto() { return TnData::DeAnoMesDia(2022, 7, 20); }

bool HorasAteAcidenteExigidas(int tipoCat, int tipoAcid, const TnData& dataAcidente) {
  if (tipoCat != kTipoCATInicial) return false;
  if (tipoAcid == kTipoAcidenteTipico) return true;
  // A commuting accident on 19 July 2022 does not require the hours; one on 20 July does.
  return tipoAcid == kTipoAcidenteTrajeto && !dataAcidente.EhZero() && dataAcidente >= InicioHorasAteAcidenteTrajeto();
}

bool ContratoDeAvulso(int empresa, int contrato) {
  const TnValor categoria = PegarValorCampo("FUNCCONTRATO", "CATEGESOCIAL", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                            {{"E", empresa}, {"C", contrato}});
  if (categoria.EhNulo()) return false;
  const int c = categoria.ComoInteger();
  // Covers 200 to 299, both included.
  return c >= 200 && c < 300;
}

std::optional<int> EstabelecimentoUltimoLocal(int empresa, int contrato) {
  const TnValor estab = PegarValorCampo(
      "FUNCLOCAL L", "L.CODIGOESTAB",
      "L.CODIGOEMPRESA = :E AND L.CODIGOFUNCCONTR = :C AND L.DATATRANSF = (SELECT MAX(M.DATATRANSF) FROM FUNCLOCAL M "
      "WHERE M.CODIGOEMPRESA = L.CODIGOEMPRESA AND M.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR)",
      {{"E", empresa}, {"C", contrato}});
  if (estab.EhNulo()) return std::nullopt;
  return estab.ComoInteger();
}

}  // namespace corvane
