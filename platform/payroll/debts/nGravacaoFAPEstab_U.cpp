#include "nGravacaoFAPEstab_U.h"

#include <stdexcept>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nMergeUpsert_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTipoCampo_U.h"

namespace payroll {

using namespace fw;

namespace {

TnColunaUpsert ColunaFAPEstab(const char* nome, const char* tipo) { return {nome, *LerDefTipo(tipo)}; }

// The table's shape is written here: the portal screen's library may hold a
// dictionary without the payroll's tables.
TMergeUpsert UpsertIntegracaoFAPEstab() {
  TMergeUpsert u;
  u.tabela = "INTEGRACAOFAPESTAB";
  u.restricao = "PKINTEGRACAOFAPESTAB";
  u.chave = {ColunaFAPEstab("CODIGOEMPRESA", "SMALLINT"), ColunaFAPEstab("COMPET", "DATE"),
             ColunaFAPEstab("CODIGOESTAB", "SMALLINT")};
  u.colunas = {ColunaFAPEstab("PERCENTUALFAP", "NUMERIC(18,4)"), ColunaFAPEstab("PERCENTUALRAT", "NUMERIC(18,4)"),
               ColunaFAPEstab("CODIGOPROCESSOJUDADMRAT", "INTEGER"), ColunaFAPEstab("RATCOMPROCESSO", "NUMERIC(18,4)"),
               ColunaFAPEstab("CODIGOPROCESSOJUDADMFAP", "INTEGER")};
  u.atualizar = std::vector<std::string>{"PERCENTUALFAP"};
  return u;
}

}  // namespace

std::string TextoEstabSemRATFAP(int estab) {
  return "Estabelecimento " + std::to_string(estab) + " sem RAT de competência anterior: o FAP lido não foi gravado.";
}

bool GravarFAPEstabelecimento(TnDMConexao& conexao, int empresa, int estab, const TnData& compet,
                              const TnDecimal& valor) {
  const TnParametros chave{
      {"CODIGOEMPRESA", TnValor(empresa)}, {"CODIGOESTAB", TnValor(estab)}, {"COMPET", TnValor(compet)}};
  const auto anterior = conexao.Abrir(
      "SELECT PERCENTUALRAT, CODIGOPROCESSOJUDADMRAT, RATCOMPROCESSO, CODIGOPROCESSOJUDADMFAP FROM INTEGRACAOFAPESTAB "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND COMPET <= :COMPET ORDER BY COMPET DESC",
      chave, 1);
  if (anterior->IsEmpty() || anterior->FieldByName("PERCENTUALRAT").EhNulo()) return false;
  const TnDecimal fap = valor.Arredondar(4);
  constexpr __int128 kLimiteUnidades = static_cast<__int128>(1000000000000000000LL);
  if (fap.Unidades() >= kLimiteUnidades || -fap.Unidades() >= kLimiteUnidades)
    throw std::runtime_error("o FAP do estabelecimento " + std::to_string(estab) + " (" + fap.ParaTexto() +
                             ") não cabe em NUMERIC(18,4)");
  const TMergeUpsert upsert = UpsertIntegracaoFAPEstab();
  TnParametros p = chave;
  p.Adicionar("PERCENTUALFAP", TnValor(fap));
  for (std::size_t i = 1; i < upsert.colunas.size(); ++i) {
    const TnColunaUpsert& coluna = upsert.colunas[i];
    const TnField& campo = anterior->FieldByName(coluna.nome);
    if (campo.EhNulo())
      p.Nulo(coluna.nome, coluna.tipo.tipo);
    else
      p.Adicionar(coluna.nome, campo.Valor());
  }
  conexao.Executar(TMontarSQLMergeUpsert(conexao.PegarTipoCon()).MontarSQL(upsert), p);
  return true;
}

}  // namespace payroll
