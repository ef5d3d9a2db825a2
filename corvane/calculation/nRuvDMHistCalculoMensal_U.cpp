#include "nRuvDMHistCalculoMensal_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosHistCalculoMensal{
    .categoria = menu::kUtilitariosFolha,
    .caption = kCaptionHistCalculoMensal,
    .ordem = 45,
    .tabela = "HISTCALCULOMENSAL",
    .sql = "SELECT T.* FROM HISTCALCULOMENSAL T ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaHistCalculoMensal = ConsultaDe(
    kFatosHistCalculoMensal,
    {.categoria = menu::kHistoricoCalculoMensal,
     .caption = kCaptionConsultaHistCalculoMensal,
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOSINDDISSIDIO, T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.DATACARGO, "
            "T.DATAESCALA, T.DATALOCAL, T.DATASALARIO, T.CODIGOSIND, T.DATAFUNCSINDICATO, T.DATASINDCONVENCAO, "
            "T.DATASINDCONTRIB1, T.DATASINDCONTRIB2, T.DATASINDCONTRIB3, T.DATASINDCONTRIB4, T.DATASINDCONTRIB5, "
            "T.DATASINDCONTRIB6, T.DATAESCALAVALETRANSP, T.DATASINDNORMATIVO, T.DATAANUIDADEITEM "
            "FROM HISTCALCULOMENSAL T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR",
     .criarMenu = false});
}  // namespace

std::string TnRuvDMHistCalculoMensal::PegarVerificaSelecao() const { return kVerificaSelecaoHistCalculoMensal; }

std::string TnRuvDCHistCalculoMensal::ChavePrimaria() const {
  return "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR";
}

}  // namespace corvane

namespace nRuvDMHistCalculoMensal_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMHistCalculoMensal>(corvane::kFatosHistCalculoMensal),
    fw::Classe<corvane::TnRuvDCHistCalculoMensal>(corvane::kFatosConsultaHistCalculoMensal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMHistCalculoMensal_U
