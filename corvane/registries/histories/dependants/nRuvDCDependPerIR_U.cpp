#include "nRuvDCDependPerIR_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaDependPerIR{.categoria = menu::kConsultaFuncionariosCadastros,
                                                  .caption = "Período de Dependente do IR",
                                                  .direito = TnDireitoClasse::NaoControlado,
                                                  .web = false,
                                                  .tipoObjeto = kTipoClasseConsulta,
                                                  .tabela = "DEPENDPERIR",
                                                  .sql = kSQLListaDependPerIR,
                                                  .criarMenu = false};

}  // namespace

void TnRuvDCDependPerIR::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex("DependPerIR", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND;DATAINICIAL");
}

}  // namespace corvane

namespace nRuvDCDependPerIR_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCDependPerIR>(corvane::kFatosConsultaDependPerIR));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCDependPerIR_U
