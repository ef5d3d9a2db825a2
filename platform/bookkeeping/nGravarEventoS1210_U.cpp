#include "nGravarEventoS1210_U.h"

#include <atomic>

#include "nChavesTransacao_U.h"
#include "nGravarEventoS1200_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace bookkeeping {

using namespace fw;

namespace {
std::atomic<int> criados{0};
}  // namespace

TnRuveSocialGravarEventoS1210::TnRuveSocialGravarEventoS1210(TnDMConexao& conexao, std::string codigoEmpresa,
                                                             TnData competencia, int contrato, bool somenteEmpresa)
    : conexao_(conexao), competencia_(competencia.InicioDoMes()) {
  (void)codigoEmpresa;
  (void)contrato;
  (void)somenteEmpresa;
  ++criados;
}

int TnRuveSocialGravarEventoS1210::Criados() { return criados; }

std::int64_t TnRuveSocialGravarEventoS1210::GravarEventoS1210(TnContextoHost& contexto, int codigoEmpresa,
                                                              TnData mesPagamento, std::string_view cpf, int operacao,
                                                              std::string_view origem) {
  return GravarEventoPeriodicoCPF(contexto, codigoEmpresa, "S-1210", mesPagamento, cpf, operacao, 0, origem);
}

bool TnRuveSocialGravarEventoS1210::JaExisteTransacao1210(int codigoEmpresa, std::string_view cpf,
                                                          int operacao) const {
  const std::string procurado = SomenteDigitos(cpf);
  if (procurado.empty()) return false;
  std::string sql =
      "SELECT D.CPFFUNC FROM ESOCIALDADOSS1210 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
      "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = :E AND D.COMPET = :C AND "
      "T.STATUS NOT IN (" + std::string(kStatusSemEfeito) + ")";
  TnParametros p{{"E", codigoEmpresa}, {"C", competencia_}};
  if (operacao != 0) {
    sql += " AND T.OPERACAO = :O";
    p.Adicionar("O", operacao);
  }
  auto ds = conexao_.Abrir(sql, p);
  for (ds->First(); !ds->Eof(); ds->Next())
    if (SomenteDigitos(ds->Fields(0).ComoString()) == procurado) return true;
  return false;
}

std::int64_t TnRuveSocialGravarEventoS1210::PegarTransacao1210(TnDMConexao& conexao, int codigoEmpresa,
                                                               std::string_view cpf, TnData competencia) {
  const std::string procurado = SomenteDigitos(cpf);
  if (procurado.empty() || competencia.EhZero()) return 0;
  auto ds = conexao.Abrir(
      "SELECT T.CODIGOESOCIALTRANSACAO, D.CPFFUNC FROM ESOCIALDADOSS1210 D JOIN ESOCIALTRANSACAO T ON "
      "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.COMPET = :C AND T.EVENTO = 'S-1210' AND T.STATUS IN (8, 15) "
      "ORDER BY T.CODIGOESOCIALTRANSACAO DESC",
      {{"E", codigoEmpresa}, {"C", competencia.InicioDoMes()}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (SomenteDigitos(ds->Fields(1).ComoString()) == procurado) return ds->Fields(0).ComoInt64();
  return 0;
}

}  // namespace bookkeeping
