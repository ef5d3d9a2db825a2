#include "nRuvDMLOTACAOEMPRESA_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/bookkeeping/nCodigoRelativoMatriz_U.h"

namespace corvane {

using namespace fw;

namespace {

// HABILITACODIGOMATRIZRELAT(company): whether the company types codes
// relative to its head office.
TnValor HabilitaCodigoMatrizRelat(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (args.empty() || args[0].empty()) return TnValor(false);
  try {
    return TnValor(bookkeeping::UtilizaCodigosRelativosdaMatriz(std::stoi(args[0])));
  } catch (const std::exception&) {
    return TnValor(false);
  }
}

void RegistrarFuncoes() {
  FieldExpressionFunctions().RegisterFunction("HABILITACODIGOMATRIZRELAT", HabilitaCodigoMatrizRelat);
}

constexpr TnFatosClasse kFatosLotacaoEmpresa{.categoria = menu::kEspecificosEmpresa,
                                             .caption = "Lotação Tributária por Empresa",
                                             .ordem = 90,
                                             .tabela = "LOTACAOEMPRESA",
                                             .sql = "SELECT T.* FROM LOTACAOEMPRESA T ORDER BY T.CODIGOLOTACAO"};
constexpr TnFatosClasse kFatosConsultaLotacaoEmpresa =
    ConsultaDe(kFatosLotacaoEmpresa, {.categoria = menu::kConsultas,
                                      .caption = "Lotação Tributária",
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOLOTACAO, T.CODIGOMATRIZRELAT, "
                                             "T.DATAINICIAL, T.STATUS FROM LOTACAOEMPRESA T "
                                             "ORDER BY T.CODIGOLOTACAO"});

}  // namespace

}  // namespace corvane

namespace nRuvDMLOTACAOEMPRESA_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoes},
                                   fw::Classe<corvane::TnRuvDMLOTACAOEMPRESA>(corvane::kFatosLotacaoEmpresa),
                                   fw::Classe<corvane::TnRuvDCLOTACAOEMPRESA>(corvane::kFatosConsultaLotacaoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLOTACAOEMPRESA_U
