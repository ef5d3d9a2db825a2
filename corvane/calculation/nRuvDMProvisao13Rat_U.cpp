#include "nRuvDMProvisao13Rat_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kVerificaSelecao = "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL;DataDem_MAIORIGUAL";

// No menu item of its own: it opens under its provision row, with its right.
constexpr TnFatosClasse kFatosRateio{
    .categoria = menu::kAreaProvisoes,
    .caption = kCaptionProvisao13Rat,
    .ordem = 8,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseProvisao13,
    .tabela = "PROVISAO13RAT",
    .sql = "SELECT T.* FROM PROVISAO13RAT T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaRateio =
    ConsultaDe(kFatosRateio,
               {.categoria = menu::kAreaProvisoes,
                .caption = kCaptionConsultaProvisao13Rat,
                .ordem = 9,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET, T.SEQ, T.CODIGOCENTROCUSTO, T.CODIGOOUTEMP FROM PROVISAO13RAT T "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET, T.SEQ"});
}  // namespace

std::string TnRuvDMProvisao13Rat::PegarVerificaSelecao() const { return kVerificaSelecao; }

std::string TnRuvDCProvisao13Rat::PegarVerificaSelecao() const { return kVerificaSelecao; }

}  // namespace corvane

namespace nRuvDMProvisao13Rat_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProvisao13Rat>(corvane::kFatosRateio),
                                   fw::Classe<corvane::TnRuvDCProvisao13Rat>(corvane::kFatosConsultaRateio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProvisao13Rat_U
