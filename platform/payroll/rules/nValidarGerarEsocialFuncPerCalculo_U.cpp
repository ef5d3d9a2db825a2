#include "nValidarGerarEsocialFuncPerCalculo_U.h"

#include <stdexcept>
#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kReiniciarMarcas =
    "UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = '0', GEROUTRANSACAOESOCIAL1210 = '0' "
    "WHERE EXISTS (SELECT 1 FROM PERIODOCALCULO PC "
    "WHERE PC.CODIGOEMPRESA = FUNCPERCALCULO.CODIGOEMPRESA "
    "AND PC.CODIGOPERCALCULO = FUNCPERCALCULO.CODIGOPERCALCULO "
    "AND PC.COMPET BETWEEN :pCompetInicial AND :pCompetFinal)";

constexpr const char* kDoGrupo =
    " AND EXISTS (SELECT 1 FROM GRUPOEMPRESA G WHERE G.CODIGOGRUPOPROC = :pCodigoGrupoProc "
    "AND G.CODIGOEMPRESAPROC = FUNCPERCALCULO.CODIGOEMPRESA)";

}  // namespace

TnDMConexao& TnValidarGerarEsocialFuncPerCalculo::Conexao() const {
  return conexao_ ? *conexao_ : TnContextoHost::Atual().Conexao();
}

std::int64_t TnValidarGerarEsocialFuncPerCalculo::AtualizarRegistro(TnData compInicial, TnData compFinal,
                                                                    std::string_view empresas, int grupoProc,
                                                                    std::string_view contratos) {
  const TnData de = compInicial.InicioDoMes();
  const TnData ate = compFinal.FimDoMes();
  if (ate < de) throw std::invalid_argument("A competência final é anterior à competência inicial.");
  TnParametros p;
  p.Adicionar("pCompetInicial", TnValor(de)).Adicionar("pCompetFinal", TnValor(ate));
  std::string sql = kReiniciarMarcas;
  sql += CondicaoIntervalo("FUNCPERCALCULO.CODIGOEMPRESA", empresas, kInclusaoInteiro, "pEmpresa", p);
  sql += CondicaoIntervalo("FUNCPERCALCULO.CODIGOFUNCCONTR", contratos, kInclusaoInteiro, "pContrato", p);
  if (grupoProc != 0) {
    sql += kDoGrupo;
    p.Adicionar("pCodigoGrupoProc", TnValor(grupoProc));
  }
  TnDMConexao& conexao = Conexao();
  conexao.StartTransaction(1);
  try {
    const std::int64_t linhas = conexao.Executar(sql, p);
    conexao.Commit(1);
    return linhas;
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

}  // namespace payroll
