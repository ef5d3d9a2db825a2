#pragma once
// The formulas the admission's step modules attach to their fields, one
// member each: the prefix tells the use it is written for (value, clear,
// enabled, mask); the caller decides which expression receives it. The
// order is fixed: the formula registry answers by ordinal.
#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnFieldsAddExpressionAdmissaoEnum, faeValueNumeroCTPS, faeValueSerieCTPS, faeValueSiglaEstadoCTPS,
              faeValueDataOpcaoFGTS, faeClearDataOpcaoFGTS, faeValueTipoAdmCaged, faeClearTipoAdmCaged,
              faeValueFichaReg, faeTipoContrDiretorAposentado, faeClearMesContribSind, faeValueMesTaxaAssistencial,
              faeValueRecebe13Sal, faeClearDataInPerAquis, faeEnabledDataInPerAquis, faeValueDataInPerAquis,
              faeValueNumeroInscrINSS, faeMaskNumeroInscrINSSCloud, faeMaskNumeroInscrINSSDesktop,
              faeValueTipoInscrSefip, faeCategESocialDirigente, faeValueCODIGOEMPRESA, faeValueCODIGOFUNCCONTR,
              faeValueFalse)
class TnFieldsAddExpressionAdmissaoEnumInfo
    : public fw::TnEnumTipo<TnFieldsAddExpressionAdmissaoEnum, TnFieldsAddExpressionAdmissaoEnumInfo> {};
FW_CLASSE_ENUM(TnFieldsAddExpressionAdmissaoEnum, TnFieldsAddExpressionAdmissaoEnumInfo)

inline constexpr int kQuantidadeExpressoesAdmissao = 23;

}  // namespace corvane
