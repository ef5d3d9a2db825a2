#include "nruvODadosCfgEmpresaRuv_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/debts/nRuvSFuncoes_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

void TnDadosCfgEmpresaRuv::Verificar() {
  if (carregado_ != std::pair{codigoEmpresa_, data_}) GetDados();
}

int TnDadosCfgEmpresaRuv::QuebraGPS() {
  Verificar();
  return quebraGPS_;
}

int TnDadosCfgEmpresaRuv::PorteEmp() {
  Verificar();
  return porteEmp_;
}

TnData TnDadosCfgEmpresaRuv::DataOpcao() {
  Verificar();
  return dataOpcao_;
}

bool TnDadosCfgEmpresaRuv::CompensarTerceiros(TnData data) const {
  return !dataCompensacaoTerceiros_.EhZero() && data >= dataCompensacaoTerceiros_;
}

void TnDadosCfgEmpresaRuv::GetDados() {
  auto ds = ExecutarSQL(
      "SELECT GPSCOMPENSARPRIM, UTILRATEIO, COMPETPERAGRUPADOR, DATACOMPENSACAOTERCEIROS FROM CFGEMPRESARUV "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
      {{"CODIGOEMPRESA", codigoEmpresa_}}, 1);
  const bool vazio = ds->IsEmpty();
  gpsCompensarPrim_ = vazio ? 0 : InteiroDoValor(ds->Valor(0));
  utilRateio_ = !vazio && InteiroDoValor(ds->Valor(1)) == 1;
  competPerAgrupador_ = (vazio ? 1 : InteiroDoValor(ds->Valor(2), 1)) != 0;
  dataCompensacaoTerceiros_ = vazio ? TnData() : DataOuVazia(ds->Valor(3));
  TnDMConexao& con = TnContextoHost::Atual().Conexao();
  quebraGPS_ = PegarQuebraGPS(con, codigoEmpresa_, data_.FimDoMes().SomarDias(1));
  porteEmp_ = PegarPorteEmp(con, codigoEmpresa_, data_.FimDoMes());
  dataOpcao_ = PegarDataOpcaoEmpresa(con, codigoEmpresa_, data_);
  carregado_ = std::pair{codigoEmpresa_, data_};
}

}  // namespace corvane
