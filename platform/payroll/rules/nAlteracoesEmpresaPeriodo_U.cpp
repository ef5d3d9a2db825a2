#include "nAlteracoesEmpresaPeriodo_U.h"

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

bool TemLinhaDatadaNaFaixa(const char* tabela, const char* coluna, int empresa, TnData inicio, TnData fim) {
  TnParametros p{{"E", TnValor(empresa)}};
  p.Tipado("I", TnValor(inicio), TnTipoCampo::Date).Tipado("F", TnValor(fim), TnTipoCampo::Date);
  return PegarTemRegistro(tabela, coluna, std::string("CODIGOEMPRESA = :E AND ") + coluna + " BETWEEN :I AND :F", p);
}

}  // namespace

bool AlterouPorteRegimeEmpresa(int empresa, TnData inicio, TnData fim) {
  return TemLinhaDatadaNaFaixa("CFGEMPRESARUVOPCAO", "DATAOPCAO", empresa, inicio, fim);
}

bool AlterouGPS(int empresa, TnData inicio, TnData fim) {
  return TemLinhaDatadaNaFaixa("GPS", "DATAINICIAL", empresa, inicio, fim);
}

}  // namespace payroll
