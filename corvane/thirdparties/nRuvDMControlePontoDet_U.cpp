#include "nRuvDMControlePontoDet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kSQLControlePontoDet =
    "SELECT T.* FROM CONTROLEPONTODET T "
    "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAFINAL, T.DATA";
constexpr TnFatosClasse kFatosControlePontoDet{.categoria = menu::kDigitacaoPontoDetalhe,
                                               .caption = "Horários do Ponto Detalhe",
                                               .direito = TnDireitoClasse::EmprestadoDe,
                                               .direitoDe = "TnRuvDMPontoHora",
                                               .tabela = "CONTROLEPONTODET",
                                               .sql = kSQLControlePontoDet,
                                               .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaControlePontoDet =
    ConsultaDe(kFatosControlePontoDet, {.categoria = menu::kConsultaHorarios,
                                        .caption = "Horários do Ponto - Detalhe",
                                        .ordem = 10,
                                        .direito = TnDireitoClasse::NaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMControlePontoDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMControlePontoDet>(corvane::kFatosControlePontoDet),
                                   fw::Classe<corvane::TnRuvDCControlePontoDet>(corvane::kFatosConsultaControlePontoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMControlePontoDet_U
