#include "nRuvDMReajusteSalConf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosReajusteSalConf{
    .categoria = menu::kCadastro,
    .caption = kCaptionReajusteSalConf,
    .ordem = 0,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tabela = "REAJUSTESALCONF",
    .sql = "SELECT T.* FROM REAJUSTESALCONF T "
           "ORDER BY T.CODIGOREAJUSTESALCONF, T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQFUNCSALARIO",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaReajusteSalConf = ConsultaDe(
    kFatosReajusteSalConf,
    {.categoria = menu::kCadastro,
     .caption = kCaptionConsultaReajusteSalConf,
     .ordem = 60,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOREAJUSTESALCONF, T.CODIGOEMPRESA, T.CODIGOESTAB, T.SEQFUNCSALARIO, T.DATAEFEITO, "
            "T.CODIGOFUNCCONTR, T.CODIGOMOTIVO, T.TIPOSALARIO, T.DATAINICIAL, T.SALARIOANTERIOR, T.SALARIOATUAL, "
            "T.ANTECIPACAOANTERIOR, T.ANTECIPACAOATUAL, T.COMPLEMENTOANTERIOR, T.COMPLEMENTOATUAL, T.PERCENTUAL, "
            "T.CODIGOSINDDISSIDIO FROM REAJUSTESALCONF T ORDER BY T.CODIGOEMPRESA, T.SEQFUNCSALARIO",
     .criarMenu = false});

}  // namespace

}  // namespace corvane

namespace nRuvDMReajusteSalConf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDMReajusteSalConf>(corvane::kFatosReajusteSalConf),
                                   fw::Classe<corvane::TnruvDCReajusteSalConf>(corvane::kFatosConsultaReajusteSalConf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReajusteSalConf_U
