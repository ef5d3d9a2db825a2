#include "nDatasConvocacao_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

std::optional<TnDatasConvocacao> PegarDatasConvocacao(TnDMConexao& conexao, int empresa, int contrato,
                                                      int convocacao) {
  auto ds = conexao.Abrir(
      "SELECT C.DATAINICIAL, C.DATAFINAL FROM FUNCCONTRINTERMITENTE F JOIN CONVOCACAOINTERMITENTE C ON "
      "C.CODIGOEMPRESA = F.CODIGOEMPRESA AND C.CODIGOCONVOCACAO = F.CODIGOCONVOCACAO WHERE F.CODIGOEMPRESA = :E "
      "AND F.CODIGOFUNCCONTR = :F AND F.CODIGOCONVOCACAO = :C",
      {{"E", empresa}, {"F", contrato}, {"C", convocacao}}, 1);
  if (ds->IsEmpty() || ds->Valor(0).EhNulo() || ds->Valor(1).EhNulo()) return std::nullopt;
  return TnDatasConvocacao{ds->Valor(0).ComoData(), ds->Valor(1).ComoData()};
}

std::optional<TnDatasConvocacao> PegarDatasConvocacao(int empresa, int contrato, int convocacao) {
  return PegarDatasConvocacao(TnContextoHost::Atual().Conexao(), empresa, contrato, convocacao);
}

TnData ObterCompetConvocacao(int empresa, int contrato, int convocacao) {
  const std::optional<TnDatasConvocacao> datas = PegarDatasConvocacao(empresa, contrato, convocacao);
  return datas ? datas->inicial.InicioDoMes() : TnData();
}

}  // namespace payroll
