#include "nRuvDMFaixaSalFam_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFaixaSalFam{
    .categoria = menu::kValores,
    .caption = "Faixas Salário Família",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTabelaINSSPer",
    .tabela = "FAIXASALFAM",
    .sql = "SELECT T.* FROM FAIXASALFAM T ORDER BY T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE"};
constexpr TnFatosClasse kFatosConsultaFaixaSalFam =
    ConsultaDe(kFatosFaixaSalFam,
               {.categoria = menu::kConsultaValores,
                .caption = "Faixa de Salário-Família",
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE, T.LIMITEATE, T.VALORSALFAM "
                       "FROM FAIXASALFAM T ORDER BY T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE"});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFaixaSalFam::DepoisConfigurar() {
  TnRuvDMFaixaBase::DepoisConfigurar();
  AplicarManutencaoTabelasINSS(*this, {"LIMITEDE", "LIMITEATE", "VALORSALFAM"});
}

}  // namespace corvane

namespace nRuvDMFaixaSalFam_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFaixaSalFam>(corvane::kFatosFaixaSalFam),
                                   fw::Classe<corvane::TnRuvDCFaixaSalFam>(corvane::kFatosConsultaFaixaSalFam));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaSalFam_U
