#include "nRuvDMAlocacaoMaoObra_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosAlocacaoMaoObra{
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "ALOCACAOMAOOBRA",
    .sql = "SELECT T.* FROM ALOCACAOMAOOBRA T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATATRANSF, "
           "T.DATAINICIAL"};
}  // namespace

}  // namespace corvane

namespace nRuvDMAlocacaoMaoObra_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAlocacaoMaoObra>(corvane::kFatosAlocacaoMaoObra),
                                   fw::Classe<corvane::TnRuvDCAlocacaoMaoObra>(corvane::kFatosAlocacaoMaoObra));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAlocacaoMaoObra_U
