#include "nruvODadosOutraEmpresa_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLOutraEmpresa =
    " select oee.PossuiGPS ,oee.CodigoTabGPS ,OE.PorteEmp ,OE.NomeOutEmp ,oee.TipoOutEmp ,oee.TipoObra "
    ",oee.DataOpcaoDesoner from OutraEmpEmp oee join OutraEmpresa oe on oe.CodigoOutEmp = oee.CodigoOutEmp "
    "where oee.CodigoEmpresa = :CodigoEmpresa and oee.CodigoOutEmp = :CodigoOutEmp order by oee.PossuiGPS ";

}  // namespace

TnDadosOutraEmpresa::TnDadosOutraEmpresa() = default;
TnDadosOutraEmpresa::~TnDadosOutraEmpresa() = default;

void TnDadosOutraEmpresa::SetCodigoEmpresa(int v) {
  codigoEmpresa_ = v;
  GetDados();
}

void TnDadosOutraEmpresa::SetCodigoOutEmp(int v) {
  codigoOutEmp_ = v;
  GetDados();
}

void TnDadosOutraEmpresa::GetDados() {
  const TnParametros chave{{"CodigoEmpresa", codigoEmpresa_}, {"CodigoOutEmp", codigoOutEmp_}};
  if (curDados)
    RefreshSQL(*curDados, chave);
  else
    curDados = ExecutarSQL(kSQLOutraEmpresa, chave);
  TnClientDataSet& d = *curDados;
  d.First();
  const bool vazio = d.IsEmpty();
  possuiGPS_ = !vazio && InteiroDoValor(d.Valor(0)) == 1;
  codigoTabGPS_ = possuiGPS_ ? InteiroDoValor(d.Valor(1)) : 0;
  porteEmp_ = vazio ? 0 : InteiroDoValor(d.Valor(2));
  nomeOutEmp_ = vazio || d.Valor(3).EhNulo() ? std::string() : d.Valor(3).ComoString();
  tipoOutEmp_ = vazio ? 0 : InteiroDoValor(d.Valor(4));
  tipoObra_ = vazio ? 0 : InteiroDoValor(d.Valor(5));
  dataOpcaoDesoner_ = vazio ? TnData() : DataOuVazia(d.Valor(6));
}

}  // namespace corvane
