#include "nruvODadosOrganogramaGPS_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

void TnDadosOrganograma::Verificar() {
  if (carregado_ != std::tuple{codigoEmpresa_, codigoEstab_, classifOrgan_}) GetDados();
}

int TnDadosOrganograma::Central() {
  Verificar();
  return central_;
}

const std::string& TnDadosOrganograma::ClassifOrganCentr() {
  Verificar();
  return classifOrganCentr_;
}

int TnDadosOrganograma::CodigoTabGPS() {
  Verificar();
  return codigoTabGPS_;
}

const std::string& TnDadosOrganograma::AtividadeSimplesCentr() {
  Verificar();
  return atividadeSimplesCentr_;
}

void TnDadosOrganograma::GetDados() {
  auto ds = ExecutarSQL(
      "SELECT CENTRAL, CLASSIFORGANCENTR, CODIGOTABGPS, ATIVIDADESIMPLES FROM ORGANOGRAMA WHERE CODIGOEMPRESA = "
      ":CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND CLASSIFORGAN = :CLASSIFORGAN",
      {{"CODIGOEMPRESA", codigoEmpresa_}, {"CODIGOESTAB", codigoEstab_}, {"CLASSIFORGAN", classifOrgan_}}, 1);
  const bool vazio = ds->IsEmpty();
  central_ = vazio ? 0 : InteiroDoValor(ds->Valor(0));
  classifOrganCentr_ = vazio || ds->Valor(1).EhNulo() ? std::string() : ds->Valor(1).ComoString();
  codigoTabGPS_ = vazio ? 0 : InteiroDoValor(ds->Valor(2));
  atividadeSimplesCentr_ = vazio || ds->Valor(3).EhNulo() ? std::string("0") : ds->Valor(3).ComoString();
  carregado_ = std::tuple{codigoEmpresa_, codigoEstab_, classifOrgan_};
}

}  // namespace corvane
