#include "nRuvDMProvisaoFerRat_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kVerificaSelecaoProvisaoFerRat = "CodigoEmpresa;Compet_MAIORIGUAL;DataDem_MAIORIGUAL";

// No menu item of its own: it opens under its provision row, with its right.
constexpr TnFatosClasse kFatosRateioProvisaoFerRat{
    .categoria = menu::kFuncionariosProvisoes,
    .caption = kCaptionProvisaoFerRat,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseProvisaoFerias,
    .tabela = "PROVISAOFERRAT",
    .sql = "SELECT T.* FROM PROVISAOFERRAT T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.COMPET, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaRateioProvisaoFerRat =
    ConsultaDe(kFatosRateioProvisaoFerRat,
               {.categoria = menu::kConsultaFuncionariosProvisoes,
                .caption = kCaptionConsultaProvisaoFerRat,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.COMPET, T.SEQ, T.CODIGOCENTROCUSTO, T.CODIGOOUTEMP FROM PROVISAOFERRAT T "
                       "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.COMPET, T.SEQ"});
}  // namespace

std::string TnRuvDMProvisaoFerRat::PegarVerificaSelecao() const { return kVerificaSelecaoProvisaoFerRat; }

std::string TnRuvDCProvisaoFerRat::PegarVerificaSelecao() const { return kVerificaSelecaoProvisaoFerRat; }

}  // namespace corvane

namespace nRuvDMProvisaoFerRat_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProvisaoFerRat>(corvane::kFatosRateioProvisaoFerRat),
                                   fw::Classe<corvane::TnRuvDCProvisaoFerRat>(corvane::kFatosConsultaRateioProvisaoFerRat));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProvisaoFerRat_U
