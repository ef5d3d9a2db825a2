#include "nCodigoRelativoMatriz_U.h"

#include <cctype>
#include <map>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The eight-digit root of a CNPJ (kind 1), the whole number otherwise.
std::string RaizInscricao(int tipoInsc, const std::string& inscricao) {
  std::string digitos;
  for (char c : inscricao)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  return tipoInsc == 1 && digitos.size() > 8 ? digitos.substr(0, 8) : digitos;
}

}  // namespace

bool UtilizaCodigosRelativosdaMatriz(TnDMConexao& conexao, int codigoEmpresa) {
  // Per company, the configuration in force today (rows come by date, so the
  // last one not after today wins; a company configured only later keeps its first).
  auto ds = ExecutarSQL(conexao, "SELECT CODIGOEMPRESA, DATAINICIAL, TIPOINSC, INSCRFEDERAL FROM ESOCIALCFG "
                        "ORDER BY CODIGOEMPRESA, DATAINICIAL");
  const TnData hoje = TnData::Hoje();
  std::map<int, std::string> raizes;
  for (; !ds->Eof(); ds->Next()) {
    const int empresa = ds->FieldByName("CODIGOEMPRESA").ComoInteger();
    const bool vigente = ds->FieldByName("DATAINICIAL").ComoData() <= hoje;
    if (raizes.count(empresa) && !vigente) continue;
    raizes[empresa] = RaizInscricao(ds->FieldByName("TIPOINSC").EhNulo() ? 0 : ds->FieldByName("TIPOINSC").ComoInteger(),
                                    ds->FieldByName("INSCRFEDERAL").ComoString());
  }
  auto propria = raizes.find(codigoEmpresa);
  if (propria == raizes.end() || propria->second.empty()) return false;
  for (const auto& [empresa, raiz] : raizes)
    if (empresa < codigoEmpresa && raiz == propria->second) return true;
  return false;
}

bool UtilizaCodigosRelativosdaMatriz(int codigoEmpresa) {
  return UtilizaCodigosRelativosdaMatriz(TnContextoHost::Atual().Conexao(), codigoEmpresa);
}

}  // namespace bookkeeping
