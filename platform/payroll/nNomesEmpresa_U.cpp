#include "nNomesEmpresa_U.h"

#include <cstdint>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

namespace {

TnValor Pequeno(int v) { return TnValor(static_cast<std::int16_t>(v)); }

std::string Primeiro(TnDMConexao& conexao, const char* sql, const TnParametros& p) {
  auto ds = conexao.Abrir(sql, p, 1);
  return ds->IsEmpty() ? std::string() : ds->Fields(0).ComoString();
}

}  // namespace

std::string NomeEmpresa(TnDMConexao& conexao, int codigoEmpresa) {
  return Primeiro(conexao, "SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :E",
                  TnParametros{{"E", Pequeno(codigoEmpresa)}});
}

std::string NomeEstabelecimento(TnDMConexao& conexao, int codigoEmpresa, int codigoEstab) {
  return Primeiro(conexao, "SELECT NOMEESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                  TnParametros{{"E", Pequeno(codigoEmpresa)}, {"F", Pequeno(codigoEstab)}});
}

std::vector<TnEstabelecimento> EstabelecimentosDaEmpresa(TnDMConexao& conexao, int codigoEmpresa) {
  auto ds = conexao.Abrir("SELECT CODIGOESTAB, NOMEESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E ORDER BY CODIGOESTAB",
                          TnParametros{{"E", Pequeno(codigoEmpresa)}});
  std::vector<TnEstabelecimento> estabs;
  for (ds->First(); !ds->Eof(); ds->Next())
    estabs.push_back({ds->FieldByName("CODIGOESTAB").Valor().ComoInteger(), ds->FieldByName("NOMEESTAB").ComoString()});
  return estabs;
}

}  // namespace fw
