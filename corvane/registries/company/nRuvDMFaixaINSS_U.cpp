#include "nRuvDMFaixaINSS_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFaixaINSS{
    .categoria = menu::kValores,
    .caption = "Faixas INSS",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMTabelaINSSPer",
    .tabela = "FAIXAINSS",
    .sql = "SELECT T.* FROM FAIXAINSS T ORDER BY T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE"};
constexpr TnFatosClasse kFatosConsultaFaixaINSS =
    ConsultaDe(kFatosFaixaINSS, {.categoria = menu::kConsultaValores,
                                 .caption = "Faixa do INSS",
                                 .direito = TnDireitoClasse::NaoControlado,
                                 .sql = "SELECT T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE, T.LIMITEATE, T.ALIQUOTA, "
                                        "T.DEDUZIR FROM FAIXAINSS T "
                                        "ORDER BY T.CODIGOTABINSS, T.DATAINICIAL, T.LIMITEDE"});
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMFaixaINSS::DepoisConfigurar() {
  TnRuvDMFaixaBase::DepoisConfigurar();
  AplicarManutencaoTabelasINSS(*this, {"LIMITEDE", "LIMITEATE", "ALIQUOTA", "DEDUZIR"});
}

}  // namespace corvane

namespace nRuvDMFaixaINSS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFaixaINSS>(corvane::kFatosFaixaINSS),
                                   fw::Classe<corvane::TnRuvDCFaixaINSS>(corvane::kFatosConsultaFaixaINSS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaINSS_U
