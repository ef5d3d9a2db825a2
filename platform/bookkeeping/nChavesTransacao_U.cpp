#include "nChavesTransacao_U.h"

#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

namespace {

std::string AdmissaoDoContrato(std::string_view tabela) {
  return "EXISTS (SELECT 1 FROM " + std::string(tabela) +
         " D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"
         " AND D.CODIGOFUNCCONTR = :CONTRATO)";
}

}  // namespace

bool TemTransacaoAdmissao(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr) {
  const std::string sql = "SELECT 1 FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :EMPRESA AND T.STATUS NOT IN (" +
                          std::string(kStatusSemEfeito) + ") AND (" + AdmissaoDoContrato("ESOCIALDADOSS2200") +
                          " OR " + AdmissaoDoContrato("ESOCIALDADOSS2300") + ")";
  return !conexao.Abrir(sql, {{"EMPRESA", codigoEmpresa}, {"CONTRATO", codigoFuncContr}}, 1)->IsEmpty();
}

}  // namespace fw
