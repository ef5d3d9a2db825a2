#include "nRuvUtilFeriasDataLimite_U.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nRegrasFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kDiasFeriasIntegrais = 30;

// The same day one year later; 29 February becomes 1 March in a year
// without it, so that a period started on it ends on 28 February.
TnData Aniversario(TnData data) {
  if (data.Mes() == 2 && data.Dia() == 29) {
    if (auto mesmo = TnData::Validar(data.Ano() + 1, 2, 29)) return *mesmo;
    return TnData::DeAnoMesDia(data.Ano() + 1, 3, 1);
  }
  return TnData::DeAnoMesDia(data.Ano() + 1, data.Mes(), data.Dia());
}

// The day after the contract's latest period, or its admission; zero
// without either.
TnData InicioDoProximoPeriodo(int empresa, int contrato) {
  TnDMConexao& con = TnContextoHost::Atual().Conexao();
  auto ultimo = con.Abrir(
      "SELECT MAX(DATAFINAL) FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
      {{"E", empresa}, {"C", contrato}});
  if (!ultimo->IsEmpty() && !ultimo->Valor(0).EhNulo()) return ultimo->Valor(0).ComoData().SomarDias(1);
  return payroll::PegarDataAdmFunc(empresa, contrato);
}

}  // namespace

int DiasDireitoFeriasPorFaltas(int diasFaltas) {
  if (diasFaltas <= 5) return 30;
  if (diasFaltas <= 14) return 24;
  if (diasFaltas <= 23) return 18;
  if (diasFaltas <= 32) return 12;
  return 0;
}

void TnRuvUtilFeriasDataLimite::CalcularDatasPeriodoAquisitivo() {
  const bool doBanco = ProximoPeriodo && CodigoEmpresa > 0 && CodigoFuncContr > 0;
  dataInicio_ = DataInicio.EhZero() && doBanco ? InicioDoProximoPeriodo(CodigoEmpresa, CodigoFuncContr) : DataInicio;
  if (dataInicio_.EhZero()) throw std::invalid_argument("Período aquisitivo sem data inicial");
  const TnData fimDado = DataFinal.EhZero() ? DataReferencia : DataFinal;
  const TnData fimNominal = fimDado.EhZero() ? Aniversario(dataInicio_).SomarDias(-1) : fimDado;
  if (fimNominal < dataInicio_)
    throw std::invalid_argument("Período aquisitivo termina antes de começar: " + dataInicio_.ParaTextoBR() + " a " +
                                fimNominal.ParaTextoBR());
  int acrescimo = std::max(DiasServMilitar, 0);
  if (doBanco && fimDado.EhZero())
    acrescimo += payroll::DiasAfastamento(CodigoEmpresa, CodigoFuncContr, dataInicio_, fimNominal).servicoMilitar;
  dataFinal_ = fimNominal.SomarDias(acrescimo);
  // Art. 134: granted in the twelve months after the period ends.
  fimConcessao_ = Aniversario(dataFinal_.SomarDias(1)).SomarDias(-1);
  const int direito = ConsiderarFaltas ? DiasDireitoFeriasPorFaltas(DiasFaltas) : kDiasFeriasIntegrais;
  // A half day taken still leaves its day owed.
  const int tirados = static_cast<int>(DiasFerias.Arredondar(0, TnArredondamento::Truncar).ParaInt64());
  diasDevidos_ = PeriodoAberto ? std::max(direito - std::max(DiasAbono, 0) - std::max(tirados, 0), 0) : 0;
  // Nothing owed: the whole concession period is free.
  dataLimite_ = fimConcessao_.SomarDias(diasDevidos_ == 0 ? 0 : 1 - diasDevidos_);
}

}  // namespace payroll
