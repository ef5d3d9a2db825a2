#include "nRuvDMFuncLegais_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCDSDataInicial_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosFuncLegais{.categoria = menu::kHistoricos,
                                         .caption = "CNAE do Funcionário",
                                         .ordem = 70,
                                         .tabela = "FUNCLEGAIS",
                                         .sql = "SELECT T.* FROM FUNCLEGAIS T ORDER BY T.CODIGOEMPRESA, "
                                                "T.CODIGOFUNCCONTR, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFuncLegais =
    ConsultaDe(kFatosFuncLegais, {.categoria = menu::kConsultaHistoricos,
                                  .caption = "CNAE do Funcionário",
                                  .direito = TnDireitoClasse::NaoControlado,
                                  .web = false,
                                  .criarMenu = false});

}  // namespace

void TnRuvDMFUNCLEGAIS::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AplicarModoDetalheHistorico(*this, true);
}

// As a detail of a contract, an empty start date proposes its admission.
void TnRuvDMFUNCLEGAIS::nClientDataSetDefIntEnter(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntEnter(campo);
  ProporAdmissaoDoMestre(*this, campo);
}

}  // namespace corvane

namespace nRuvDMFuncLegais_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMFUNCLEGAIS>(corvane::kFatosFuncLegais),
                                   fw::Classe<corvane::TnRuvDCFUNCLEGAIS>(corvane::kFatosConsultaFuncLegais));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncLegais_U
