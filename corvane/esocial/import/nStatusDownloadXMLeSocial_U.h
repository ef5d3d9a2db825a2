#pragma once
// The status of a download period (DOWNLOADXMLESOCIAL.STATUS), stored as its
// ordinal. As a stored value sTodos is a period concluded by hand with a
// note; as a filter it means no status condition. A filter on sConcluido
// always takes sTodos with it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

FW_ENUMERACAO(TnStatusDownloadXMLeSocial, sAgendado, sProcessando, sVerificar, sConcluido, sTodos)
class TnStatusDownloadXMLeSocialEnum
    : public fw::TnEnumTipo<TnStatusDownloadXMLeSocial, TnStatusDownloadXMLeSocialEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {0, 1, 2, 3, 4}; }
  static std::vector<std::string> ListaNomes() { return {"Agendado", "Processando", "Verificar", "Concluído", "Todos"}; }
  static std::vector<std::string> ListaDescricoes() { return ListaNomes(); }
};
FW_CLASSE_ENUM(TnStatusDownloadXMLeSocial, TnStatusDownloadXMLeSocialEnum)

// The stored code of a status.
inline std::int32_t ValorStatusDownload(TnStatusDownloadXMLeSocial s) {
  return TnStatusDownloadXMLeSocialEnum::EnumToValue(s);
}

}  // namespace corvane
