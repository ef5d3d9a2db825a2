#include "nRuvDCDependEduc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaDependEduc{.categoria = menu::kConsultaFuncionariosCadastros,
                                                 .caption = "Educação do Dependente",
                                                 .direito = TnDireitoClasse::NaoControlado,
                                                 .web = false,
                                                 .tipoObjeto = kTipoClasseConsulta,
                                                 .tabela = "DEPENDEDUC",
                                                 .sql = kSQLListaDependEduc,
                                                 .criarMenu = false};

}  // namespace

void TnRuvDCDependEduc::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex("DependEduc", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND;COMPET");
}

}  // namespace corvane

namespace nRuvDCDependEduc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCDependEduc>(corvane::kFatosConsultaDependEduc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCDependEduc_U
