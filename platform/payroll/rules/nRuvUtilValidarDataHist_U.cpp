#include "nRuvUtilValidarDataHist_U.h"

#include <stdexcept>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kCampoInicio = "DATAINICIAL";

TnData DataOuZero(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

}  // namespace

void TnRuvUtilValidarDataHist::ValidarData(int codigoEmpresa, int codigoFuncContr, std::string_view tabela,
                                           TnData dataInicial, TnData dataFinal) {
  if (!TnDicionario::Instancia()->Tabela(tabela))
    throw std::invalid_argument("histórico desconhecido: " + std::string(tabela));
  if (dataInicial.EhZero()) return;
  auto contrato = TnContextoHost::Atual().Conexao().Abrir(
      "SELECT DATAADM, DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  if (!contrato->IsEmpty()) {
    const TnData admissao = DataOuZero(contrato->FieldByName("DATAADM").Valor());
    const TnData rescisao = DataOuZero(contrato->FieldByName("DATADEM").Valor());
    if (!admissao.EhZero() && dataInicial < admissao) throw EnField(kCampoInicio, kMsgHistoricoAntesAdmissao);
    if (!rescisao.EhZero() && dataInicial > rescisao) throw EnField(kCampoInicio, kMsgHistoricoAposRescisao);
  }
  if (!dataFinal.EhZero() && dataFinal < dataInicial) throw EnField(kCampoInicio, kMsgHistoricoFimAntesInicio);
}

}  // namespace payroll
