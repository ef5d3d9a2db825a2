/*
 * Fills in user, time and origin on the row a registry is about to save.
 */
#include "nCarimboRegistroSST_U.h"

#include <cstdint>

#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr std::int16_t kOrigemDigitadaSST = 2;
}  // namespace

void CarimbarRegistroDigitado(TnDMClientDataSet& dm) {
  TnClientDataSet& ds = dm.nClientDataSet();
  // Outside editing the call does nothing, so it has to come before the row is posted.
  if (!ds.EmEdicao()) return;
  // Asked before ORIGEMDADO is written, so that this write cannot make an untouched row look
  // changed.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitadaSST);
}

}  // namespace corvane
