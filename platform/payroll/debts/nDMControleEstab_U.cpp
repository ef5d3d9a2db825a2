#include "nDMControleEstab_U.h"

#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

int TnDMControleEstab::PegarValorInteiro(int codigoEmpresa, int codigoEstab, std::string_view configuracao) {
  if (!IguaisSemCaixa(configuracao, kConfigCodigoTabFeriado))
    throw std::invalid_argument("Configuração de filial desconhecida: " + std::string(configuracao));
  auto ds = ExecutarSQL(
      "SELECT CODIGOTABFERESCALA FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
      TnParametros{{"E", codigoEmpresa}, {"S", codigoEstab}});
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return 0;
  return ds->Fields(0).ComoInteger();
}

}  // namespace payroll
