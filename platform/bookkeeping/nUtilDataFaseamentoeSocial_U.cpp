#include "nUtilDataFaseamentoeSocial_U.h"

#include "nESocialCfg_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

using namespace fw;

std::optional<TnData> TnUtilDataFaseamentoeSocial::PegarDataFaseamento(int tipoAmbiente, int grupo, int tipoEvento) {
  const TnValor data = PegarValorCampo("ESOCIALFASEAMENTO", "DATA",
                                       "TIPOAMBIENTE = :A AND CODIGOFASEAMENTO = :G AND TIPOEVENTO = :T",
                                       {{"A", tipoAmbiente}, {"G", grupo}, {"T", tipoEvento}});
  if (data.EhNulo()) return std::nullopt;
  return data.ComoData();
}

bool TnUtilDataFaseamentoeSocial::AtendeFaseamento(int tipoAmbiente, int grupo, TnData data, int tipoEvento) {
  const auto inicio = PegarDataFaseamento(tipoAmbiente, grupo, tipoEvento);
  return inicio && !data.EhZero() && data >= *inicio;
}

std::optional<TnData> GetDataFaseamentoeSocialDataSentenca(int tipoAmbiente) {
  const TnValor data = PegarValorCampo("ESOCIALFASEAMENTO", "MIN(DATA)", "TIPOAMBIENTE = :A AND TIPOEVENTO = :T",
                                       {{"A", tipoAmbiente}, {"T", kTipoEventoProcessoTrabalhista}});
  if (data.EhNulo()) return std::nullopt;
  return data.ComoData();
}

bool EmpresaAtendeFaseamento(int codigoEmpresa, TnData data, int tipoEvento) {
  TnESocial& esocial = eSocialRuv();
  if (!esocial.TemCFGEmpresa(codigoEmpresa)) return false;
  const TnCFGEmpresa& cfg = esocial.PegarCFGEmpresa(codigoEmpresa, data);
  return TnUtilDataFaseamentoeSocial::AtendeFaseamento(cfg.tipoAmbiente, cfg.faseamento, data, tipoEvento);
}

}  // namespace bookkeeping
