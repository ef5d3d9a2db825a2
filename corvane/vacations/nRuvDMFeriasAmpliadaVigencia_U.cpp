#include "nRuvDMFeriasAmpliadaVigencia_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFeriasAmpliadaVigencia{
    .categoria = menu::kDireitoFerias,
    .caption = kCaptionFeriasAmpliadas,
    .ordem = 50,
    .direitoDe = "TnRuvDMSindicato",
    .tabela = "SINDFERIASAMPLIADA",
    .sql = "Select t_t.CODIGOSIND,t_t.DATAINICIAL from SINDFERIASAMPLIADA t_t ORDER BY "
           "T_T.CODIGOSIND,T_T.DATAINICIAL"};
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFeriasAmpliadaVigencia::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMFeriasAmpliada", kChaveFeriasAmpliada, kChaveFeriasAmpliada, "FeriasAmpliada",
                  "Convenções"});
}

void TnRuvDMFeriasAmpliadaVigencia::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Alterar, TnActBtnForm::Excluir}, false);
}

}  // namespace corvane

namespace nRuvDMFeriasAmpliadaVigencia_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFeriasAmpliadaVigencia>(
                                           corvane::kFatosFeriasAmpliadaVigencia));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFeriasAmpliadaVigencia_U
