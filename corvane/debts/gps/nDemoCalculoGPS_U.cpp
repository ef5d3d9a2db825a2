#include "nDemoCalculoGPS_U.h"

#include "nruvDPCalculoGPS_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

std::string GerarGPSDemonstracao(TnDMConexao& conexao) {
  const TnData inicio = TnData::DeAnoMesDia(2025, 3, 1);
  if (!conexao
           .Abrir("SELECT 1 FROM DEBITOGPS WHERE CODIGOEMPRESA = :E AND DATALCTOCTR = :D",
                  {{"E", payroll::kEmpresaDemonstracao}, {"D", inicio}}, 1)
           ->IsEmpty())
    return {};
  payroll::SelecionarEmpresaDemonstracao();
  constexpr const char* kClasse = "TnruvDPCalculoGPS";
  auto& processo = CriarDMDe<TnruvDPCalculoGPS>(kClasse);
  std::string feito;
  try {
    processo.DefinirParametro(calculogps::kDataInicial, inicio.ParaTextoBR());
    processo.DefinirParametro(calculogps::kDataFinal, inicio.FimDoMes().ParaTextoBR());
    processo.DefinirParametro(calculogps::kCalcular, "1");
    processo.DefinirParametro(calculogps::kTipoGPS1, "1");
    processo.DefinirParametro(calculogps::kCodigoEmpresa, std::to_string(payroll::kEmpresaDemonstracao));
    processo.DefinirParametro(calculogps::kCodigoEstab, "1");
    processo.ExecutarProcesso();
    feito = processo.Mensagens().EmTexto();
  } catch (...) {
    DestruirDMDefinitivo(kClasse);
    throw;
  }
  DestruirDMDefinitivo(kClasse);
  while (!feito.empty() && feito.back() == '\n') feito.pop_back();
  return feito;
}

namespace {

const TnRegistroPassoDemo kPasso({.nome = "GPS de demonstração de 03/2025",
                                  .ordem = 130,
                                  .executar = GerarGPSDemonstracao});

}  // namespace

}  // namespace corvane
