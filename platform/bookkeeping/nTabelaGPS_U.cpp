#include "nTabelaGPS_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The table a row names, 0 when it names none.
int TabelaDe(TnDMConexao& conexao, const char* sql, const TnParametros& parametros) {
  auto ds = conexao.Abrir(sql, parametros, 1);
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? 0 : ds->Valor(0).ComoInteger();
}

TnDecimal PercentualDaTabela(TnDMConexao& conexao, const char* coluna, int codigoEmpresa, int codigoEstab,
                             TnData data, int codigoOutraEmpresa, const std::string& classificacao) {
  const int tabela = PegarCodigoTabGPS(conexao, codigoEmpresa, codigoEstab, data, codigoOutraEmpresa, classificacao);
  if (tabela == 0) return {};
  auto ds = conexao.Abrir(std::string("SELECT ") + coluna +
                              " FROM GPS WHERE CODIGOEMPRESA = :E AND CODIGOTABGPS = :T AND DATAINICIAL <= :D "
                              "ORDER BY DATAINICIAL DESC",
                          {{"E", codigoEmpresa}, {"T", tabela}, {"D", data}}, 1);
  return ds->IsEmpty() || ds->Fields(0).EhNulo() ? TnDecimal{} : ds->Fields(0).ComoDecimal().Arredondar(4);
}

}  // namespace

int PegarCodigoTabGPS(TnDMConexao& conexao, int codigoEmpresa, int codigoEstab, TnData /*data*/,
                      int codigoOutraEmpresa, const std::string& classificacao) {
  if (codigoOutraEmpresa > 0)
    if (int t = TabelaDe(conexao, "SELECT CODIGOTABGPS FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                         {{"E", codigoEmpresa}, {"O", codigoOutraEmpresa}});
        t > 0)
      return t;
  if (!classificacao.empty())
    if (int t = TabelaDe(conexao,
                         "SELECT CODIGOTABGPS FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F AND "
                         "CLASSIFORGAN = :C",
                         {{"E", codigoEmpresa}, {"F", codigoEstab}, {"C", classificacao}});
        t > 0)
      return t;
  return TabelaDe(conexao, "SELECT CODIGOTABGPS FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                  {{"E", codigoEmpresa}, {"F", codigoEstab}});
}

TnDecimal PegarPercGPSDirAuton(TnDMConexao& conexao, int codigoEmpresa, int codigoEstab, TnData data,
                               int codigoOutraEmpresa, const std::string& classificacao) {
  return PercentualDaTabela(conexao, "PERCDIRAUTON", codigoEmpresa, codigoEstab, data, codigoOutraEmpresa,
                            classificacao);
}

TnDecimal PegarPercParteEmpresa(TnDMConexao& conexao, int codigoEmpresa, int codigoEstab, TnData data,
                                int codigoOutraEmpresa, const std::string& classificacao) {
  return PercentualDaTabela(conexao, "PERCPARTEEMP", codigoEmpresa, codigoEstab, data, codigoOutraEmpresa,
                            classificacao);
}

}  // namespace bookkeeping
