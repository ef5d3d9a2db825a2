/*
 * Registers the local chart of accounts for JX and its lookup, which differ in order and in
 * visible columns. The registry sorts by JX's identifier within the company, the lookup by account
 * code. The lookup also hides the identifier once its base class has been configured.
 */
#include "nRuvDMPLANOCONTASJX_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

void TnRuvDCPLANOCONTASJX::DepoisConfigurar() {
  // The base configuration runs first, so the change below is applied on top of it.
  TnDMConsultaDaEmpresa::DepoisConfigurar();
  // The column is hidden but still selected, so it must stay in the lookup's SQL.
  GetDefinicao("IDPLANOCONTAJX").SetVisible(false);
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosPLANOCONTASJX{.caption = "Cadastro Plano Contas JX",
                                 .direito = TnDireitoClasse::NaoControlado,
                                 .tabela = "PLANOCONTASJX",
                                 .sql = "SELECT T.CODIGOEMPRESA, T.IDPLANOCONTAJX, T.CODIGOCONTA, T.CLASSIFCONTA, T.DESCRICAOCONTA, T.TIPOCONTA, T.NATUREZASALDO, T.ATIVO, T.DATAHORASINC FROM PLANOCONTASJX T ORDER BY T.CODIGOEMPRESA, T.IDPLANOCONTAJX",
                                 .verificaSelecao = "CODIGOEMPRESA"};
// This SQL repeats the registry's column list and changes just the ORDER BY, so a new column has
// to be added to both texts.
constexpr TnFatosClasse kFatosConsultaPLANOCONTASJX =
    ConsultaDe(kFatosPLANOCONTASJX, {.caption = "Consulta Plano Contas JX", .direito = TnDireitoClasse::NaoControlado, .sql = "SELECT T.CODIGOEMPRESA, T.IDPLANOCONTAJX, T.CODIGOCONTA, T.CLASSIFCONTA, T.DESCRICAOCONTA, T.TIPOCONTA, T.NATUREZASALDO, T.ATIVO, T.DATAHORASINC FROM PLANOCONTASJX T ORDER BY T.CODIGOEMPRESA, T.CODIGOCONTA"});
}  // namespace

}  // namespace corvane

namespace nRuvDMPLANOCONTASJX_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMPLANOCONTASJX>(kFatosPLANOCONTASJX),
                                   fw::Classe<TnRuvDCPLANOCONTASJX>(kFatosConsultaPLANOCONTASJX));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPLANOCONTASJX_U
