#include "nChavesTransacao_U.h"

#include <stdexcept>
#include <string>

#include "nUtilEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

std::string DadosDoContrato(std::string_view tabela) {
  return "EXISTS (SELECT 1 FROM " + std::string(tabela) +
         " D WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"
         " AND D.CODIGOFUNCCONTR = :CONTRATO)";
}

}  // namespace

bool TemTransacaoAdmissao(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr) {
  return TemTransacaoDoContrato(conexao, codigoEmpresa, "S-2200", codigoFuncContr) ||
         TemTransacaoDoContrato(conexao, codigoEmpresa, "S-2300", codigoFuncContr);
}

bool TemTransacaoDoContrato(TnDMConexao& conexao, int codigoEmpresa, std::string_view evento, int codigoFuncContr) {
  const std::string tabela = TneSocialUtil::PegarTabelaeSocialDados(evento);
  if (tabela == "ESOCIALDADOS")
    throw std::invalid_argument("TemTransacaoDoContrato: o evento " + std::string(evento) +
                                " não tem tabela de chaves própria");
  const std::string sql = "SELECT 1 FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :EMPRESA AND T.STATUS NOT IN (" +
                          std::string(kStatusSemEfeito) + ") AND " + DadosDoContrato(tabela);
  return !conexao.Abrir(sql, {{"EMPRESA", codigoEmpresa}, {"CONTRATO", codigoFuncContr}}, 1)->IsEmpty();
}

TnValor ValorChaveTransacao(TnDMConexao& conexao, int codigoEmpresa, std::int64_t codigoTransacao,
                            std::string_view evento, std::string_view campo) {
  const TnParametros chave{{"CODIGOEMPRESA", codigoEmpresa}, {"CODIGOESOCIALTRANSACAO", codigoTransacao}};
  const std::string tabela = TneSocialUtil::PegarTabelaeSocialDados(evento);
  if (tabela == "ESOCIALDADOS") {
    TnParametros p = chave;
    p.Adicionar("CAMPO", std::string(campo));
    auto linha = conexao.Abrir(
        "SELECT VALOR FROM ESOCIALDADOS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
        "CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO AND CAMPO = :CAMPO",
        p);
    return linha->IsEmpty() ? TnValor() : linha->Fields(0).Valor();
  }
  // The column is named only when the key table declares it.
  const TnTabelaDef* def = TnDicionario::Instancia()->Tabela(tabela);
  const TnColunaDef* coluna = def ? def->Coluna(campo) : nullptr;
  if (!coluna) return {};
  auto linha = conexao.Abrir("SELECT " + coluna->nome + " FROM " + def->nome +
                                 " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
                             chave);
  return linha->IsEmpty() ? TnValor() : linha->Fields(0).Valor();
}

}  // namespace bookkeeping
