#include "nCorrecaoSelic_U.h"

#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

int MesesEntre(TnData de, TnData ate) {
  return (ate.Ano() * 12 + ate.Mes()) - (de.Ano() * 12 + de.Mes());
}

TnDecimal PegarCotacao(TnData mes, int formaCorrecao) {
  if (formaCorrecao == kFormaCorrecaoNaoCorrigir) return TnDecimal::DeUnidades(0, 2);
  auto ds = ExecutarSQL("SELECT VALORINDICE FROM SELICMENSAL WHERE COMPET = :COMPET",
                        TnParametros{{"COMPET", mes.InicioDoMes()}}, 1);
  if (ds->IsEmpty() || ds->Fields(0).EhNulo())
    throw std::runtime_error("Taxa Selic de " + mes.ParaTextoMesAno() + " não cadastrada.");
  return ds->Fields(0).ComoDecimal().Arredondar(2);
}

TnDecimal PegarCorrecaoSelic(int /*tipoGPS*/, int formaCorrecao, TnData dataInicial, TnData competCorrecao) {
  if (formaCorrecao == kFormaCorrecaoNaoCorrigir || MesesEntre(competCorrecao, dataInicial) < 1)
    return TnDecimal::DeUnidades(0, 2);
  return PegarCotacao(dataInicial.InicioDoMes().SomarMeses(-1), formaCorrecao);
}

}  // namespace payroll
