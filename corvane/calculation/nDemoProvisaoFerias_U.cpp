#include "nDemoProvisaoFerias_U.h"

#include "nRuvDMProvisaoFeriasEmDias_U.h"
#include "nRuvDPCalculoProvisaoFeriasEmDias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

std::string CalcularProvisaoFeriasDemonstracao(TnDMConexao& conexao) {
  if (!conexao
           .Abrir("SELECT 1 FROM PROVISAOFERIASEMDIAS WHERE CODIGOEMPRESA = :E AND COMPET = :C",
                  {{"E", payroll::kEmpresaDemonstracao}, {"C", TnData::DeAnoMesDia(2025, 3, 1)}}, 1)
           ->IsEmpty())
    return {};
  payroll::SelecionarEmpresaDemonstracao();
  auto& processo = CriarDMDe<TnRuvDPCalculoProvisaoFeriasEmDias>(kClasseCalculoProvisaoFeriasEmDias);
  std::string feito;
  try {
    processo.DefinirParametro(kParamCompetProvisao, kCompetProvisaoDemonstracao);
    processo.ExecutarProcesso();
    feito = processo.Mensagens().EmTexto();
  } catch (...) {
    DestruirDMDefinitivo(kClasseCalculoProvisaoFeriasEmDias);
    throw;
  }
  DestruirDMDefinitivo(kClasseCalculoProvisaoFeriasEmDias);
  return feito;
}

namespace {

const TnRegistroPassoDemo kPasso({.nome = "Provisão de férias de demonstração",
                                  .ordem = 105,
                                  .executar = CalcularProvisaoFeriasDemonstracao});

}  // namespace

}  // namespace corvane
