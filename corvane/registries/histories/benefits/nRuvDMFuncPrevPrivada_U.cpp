#include "nRuvDMFuncPrevPrivada_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCFGPrevPrivada_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFuncPrevPrivada{
    .categoria = menu::kHistoricos,
    .caption = "Plano de Previdência",
    .ordem = 150,
    .tabela = "FUNCPREVPRIVADA",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPREVPRIVADA, T.MATRICULA, T.MATRICULAPATROC, "
           "T.TVPADMIN, T.CODIGOLOTADO FROM FUNCPREVPRIVADA T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaFuncPrevPrivada =
    ConsultaDe(kFatosFuncPrevPrivada, {.categoria = menu::kConsultas,
                                       .caption = "Plano de Previdência do Funcionário",
                                       .ordem = 10,
                                       .direito = TnDireitoClasse::NaoControlado,
                                       .criarMenu = false});
constexpr TnFatosClasse kFatosFuncPrevPrivadaDet{
    .categoria = menu::kHistoricos,
    .caption = "Planos de Previdência - Histórico",
    .ordem = 20,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMFuncPrevPrivada",
    .tabela = "FUNCPREVPRIVADADET",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATA, T.OPERACAO, T.PERCENTUALREG, T.PERCENTUALFAC, "
           "T.PERCENTUALESP, T.VALOREXTRA FROM FUNCPREVPRIVADADET T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATA",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaFuncPrevPrivadaDet =
    ConsultaDe(kFatosFuncPrevPrivadaDet, {.categoria = menu::kConsultas,
                                          .caption = "Planos de Previdência - Histórico",
                                          .ordem = 10,
                                          .direito = TnDireitoClasse::NaoControlado,
                                          .criarMenu = false});
constexpr const char* kLigacaoContrato = "CODIGOEMPRESA;CODIGOFUNCCONTR";
}  // namespace

void TnRuvDMFuncPrevPrivada::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                              const TnModulos& rodando) {
  MenuSoComPrevidenciaOcultos(
      AdicionarActionDe<TnRuvDMFuncPrevPrivada>(lista, kFatosFuncPrevPrivada, executar, rodando));
}

// The history of the plan row's contract shows under it.
void TnRuvDMFuncPrevPrivada::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  AddInfoDetalhe({.classe = "TnRuvDMFuncPrevPrivadaDet",
                  .camposMestre = kLigacaoContrato,
                  .camposDetalhe = kLigacaoContrato,
                  .nome = "",
                  .titulo = "Planos de Previdência - Histórico"});
}

}  // namespace corvane

namespace nRuvDMFuncPrevPrivada_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncPrevPrivada>(corvane::kFatosFuncPrevPrivada),
    fw::Classe<corvane::TnRuvDCFuncPrevPrivada>(corvane::kFatosConsultaFuncPrevPrivada),
    fw::Classe<corvane::TnRuvDMFuncPrevPrivadaDet>(corvane::kFatosFuncPrevPrivadaDet),
    fw::Classe<corvane::TnRuvDCFuncPrevPrivadaDet>(corvane::kFatosConsultaFuncPrevPrivadaDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPrevPrivada_U
