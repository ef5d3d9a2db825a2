#include "nRuvDMFeriasAmpliada_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFeriasAmpliada{
    .categoria = menu::kSindicatos,
    .caption = kCaptionFeriasAmpliadas,
    .ordem = 50,
    .direitoDe = "TnRuvDMSindicato",
    .tabela = "SINDFERIASAMPLIADA",
    .sql = "Select t_t.CODIGOSIND,t_t.DATAINICIAL,t_t.DESCONTAFALTA from SINDFERIASAMPLIADA t_t ORDER BY "
           "t_t.CodigoSind,t_t.DataInicial"};
}  // namespace

// ---------------------------------------------------------------- life cycle

// The rows follow the rule shown, under its fields.
void TnRuvDMFeriasAmpliada::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({.classe = "TnRuvDMFeriasAmpliadaDet",
                  .camposMestre = "CodigoSind;DataInicial",
                  .camposDetalhe = "CodigoSind;DataInicial",
                  .nome = "FeriasAmpliadaDet",
                  .titulo = kCaptionFeriasAmpliadasDetalhe,
                  .emGrade = true});
}

}  // namespace corvane

namespace nRuvDMFeriasAmpliada_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFeriasAmpliada>(corvane::kFatosFeriasAmpliada));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFeriasAmpliada_U
