#include "nRuvUtilPlanoSaudeExcluirFuncPlanoSaude_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

std::string MsgCalculoPosteriorPlanoSaude(const std::string& datasPagamento) {
  return "Plano de Saúde já utilizado no cálculo da folha (pagamento(s) em " + datasPagamento +
         "). Exclua o cálculo antes de alterar o plano.";
}

bool TnRuvUtilPlanoSaudeExcluirFuncPlanoSaude::VerificarCalculoPosteriorPlanoSaude(int codigoEmpresa,
                                                                                   int codigoFuncContr,
                                                                                   int codigoOutEmp,
                                                                                   TnData dataInicial) {
  mensagem_.clear();
  auto pagamentos = ExecutarSQL(
      "SELECT DISTINCT C.DATAPGTO FROM CALCULOFUNCPLANOSAUDE C WHERE C.CODIGOEMPRESA = :E "
      "AND C.CODIGOFUNCCONTR = :C AND C.CODIGOOUTEMP = :O AND C.DATAPGTO >= :D ORDER BY C.DATAPGTO",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"O", codigoOutEmp}, {"D", dataInicial}});
  if (pagamentos->IsEmpty()) return false;
  std::string datas;
  for (pagamentos->First(); !pagamentos->Eof(); pagamentos->Next())
    datas += (datas.empty() ? "" : ", ") + pagamentos->Fields(0).Valor().ComoData().ParaTextoBR();
  mensagem_ = MsgCalculoPosteriorPlanoSaude(datas);
  return true;
}

}  // namespace payroll
