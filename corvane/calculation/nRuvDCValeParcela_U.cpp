#include "nRuvDCValeParcela_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosConsultaValeParcela{
    .categoria = menu::kValesConsulta,
    .caption = "Parcelas a Descontar dos Vales",
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "VALEPARCELA",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAVALE, T.SEQ, T.COMPET FROM VALEPARCELA T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAVALE, T.SEQ, T.COMPET"};
}  // namespace

void TnRuvDCValeParcela::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAVALE", "SEQ"}) EdVisibleField(campo, true);
}

}  // namespace corvane

namespace nRuvDCValeParcela_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCValeParcela>(corvane::kFatosConsultaValeParcela));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCValeParcela_U
