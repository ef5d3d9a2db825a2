#pragma once
// The tables an admission writes, one member each (the stored value is the
// position), with the names the driver's messages use; and the order the
// driver writes them in.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnPersistirDadosAdmissaoEn, TabFuncPessoa, TabPeriodoAquis, TabFuncCargo, TabFuncContrato,
              TabFuncAdicional, TabFuncEscalaValeTransp, TabFuncCTPS, TabFuncSalario, TabFuncLegais, TabFuncQualif,
              TabFuncLocal, TabFuncEscalaValeRefeicao, TabFuncEstabil, TabFuncEscala, TabFuncPix, TabFuncSindicato,
              TabFuncSeguro, TabFuncSeguroProp, TabFuncLocalCtb, TabFuncContrIntermitente, TabDependente)
class TnPersistirDadosAdmissaoEnum : public fw::TnEnumTipo<TnPersistirDadosAdmissaoEn, TnPersistirDadosAdmissaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnPersistirDadosAdmissaoEn, TnPersistirDadosAdmissaoEnum)

// The person first (it tells whether the contract exists), then the contract,
// ..., the dependants eleventh, the union last.
const std::vector<TnPersistirDadosAdmissaoEn>& OrdemPersistenciaAdmissao();

}  // namespace corvane
