#include "nDPEnvioConsultaLote_U.h"

#include "nSqlMonitorTransmissaoEventos_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEnvioLoteEvento = FatosPassoMonitor("Envio Lote Evento", 11);
constexpr TnFatosClasse kFatosConsultarLoteEvento = FatosPassoMonitor("Consulta Lote Evento", 12);

}  // namespace

std::string TnDPEnvioLoteEvento::SqlEmpresas() const { return TnSqlMonitorTransmissaoEventos::PegarSqlEnvioLoteEvento(); }

std::string TnDPConsultarLoteEvento::SqlEmpresas() const {
  return TnSqlMonitorTransmissaoEventos::PegarSqlConsultarLoteEvento();
}

}  // namespace ostrel

namespace nDPEnvioConsultaLote_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnDPEnvioLoteEvento>(ostrel::kFatosEnvioLoteEvento),
                                   fw::Classe<ostrel::TnDPConsultarLoteEvento>(ostrel::kFatosConsultarLoteEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nDPEnvioConsultaLote_U
