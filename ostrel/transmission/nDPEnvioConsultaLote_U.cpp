#include "nDPEnvioConsultaLote_U.h"

#include "nSqlMonitorTransmissaoEventos_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr TnFatosClasse FatosPassoLote(std::string_view caption, int ordem) {
  return TnFatosClasse{.categoria = menu::kInterno,
                       .caption = caption,
                       .ordem = ordem,
                       .direito = TnDireitoClasse::NaoControlado,
                       .modulo = 0,
                       .disponivel = menu::NaFolhaOuFiscal,
                       .criarMenu = false};
}

constexpr TnFatosClasse kFatosEnvioLoteEvento = FatosPassoLote("Envio Lote Evento", 11);
constexpr TnFatosClasse kFatosConsultarLoteEvento = FatosPassoLote("Consulta Lote Evento", 12);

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
