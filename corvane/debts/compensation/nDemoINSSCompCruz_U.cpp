#include "nDemoINSSCompCruz_U.h"

#include <functional>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

std::string GravarCompensacaoCruzadaDemonstracao(TnDMConexao& conexao) {
  const TnData inicio = TnData::DeAnoMesDia(2025, 1, 1);
  std::string feito;
  // The company's configuration: cross compensation from 01/2025 on.
  if (conexao.Executar("UPDATE CFGEMPRESARUV SET DATACOMPENSACAOCRUZADA = :D WHERE CODIGOEMPRESA = :E AND "
                       "DATACOMPENSACAOCRUZADA IS NULL",
                       {{"D", inicio}, {"E", payroll::kEmpresaDemonstracao}}) > 0)
    feito += "Compensação cruzada de INSS da empresa de demonstração a partir de 01/2025.\n";
  if (conexao
          .Abrir("SELECT 1 FROM INSSCOMP WHERE CODIGOEMPRESA = :E AND OBS = :O",
                 {{"E", payroll::kEmpresaDemonstracao}, {"O", std::string(kObsCreditoCruzadoDemonstracao)}}, 1)
          ->IsEmpty()) {
    payroll::SelecionarEmpresaDemonstracao();
    NoModuloTemporario<TnDMClientDataSet>(
        "TnRuvDMINSSCompCruz", std::function<void(TnDMClientDataSet&)>([](TnDMClientDataSet& dm) {
          IncluirRegistro(dm, {{"TIPOORIGEMCOMP", "1"},
                               {"CODIGOESTAB", "1"},
                               {"COMPET", "01/2025"},
                               {"COMPETCORRECAO", "01/2025"},
                               {"VALORORIG", "1000,00"},
                               {"FORMACORRECAO", "1"},
                               {"PERCCOMPENS", "100"},
                               {"OBS", kObsCreditoCruzadoDemonstracao}});
        }));
    feito += "Crédito de INSS para compensação cruzada gravado: R$ 1.000,00 de 01/2025, 100%.\n";
  }
  if (!feito.empty()) feito.pop_back();
  return feito;
}

namespace {

const TnRegistroPassoDemo kPasso({.nome = "Compensação cruzada de INSS de demonstração",
                                  .ordem = 125,
                                  .executar = GravarCompensacaoCruzadaDemonstracao});

}  // namespace

}  // namespace corvane
