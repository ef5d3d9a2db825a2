#include "nImpXMLRelacoes_U.h"

#include <map>
#include <memory>
#include <string>

#include "nImpXMLTabelasEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;

namespace {

TnValor Pequeno(int v) { return TnValor(static_cast<std::int16_t>(v)); }

// The condition and parameters naming the relation's row.
std::string Condicao(const TnRelacaoImportada& r, int codigoEmpresa, TnParametros& p) {
  std::string sql = "CODIGOEMPRESA = :CODIGOEMPRESA";
  p.Adicionar("CODIGOEMPRESA", Pequeno(codigoEmpresa));
  for (const auto& [coluna, valor] : r.chave) {
    if (valor.EhNulo()) {
      sql += " AND " + std::string(coluna) + " IS NULL";
    } else {
      sql += " AND " + std::string(coluna) + " = :" + coluna;
      p.Adicionar(coluna, valor);
    }
  }
  return sql;
}

std::unique_ptr<TnClientDataSet> Linha(TnDMConexao& conexao, int codigoEmpresa, const TnRelacaoImportada& r) {
  TnParametros p;
  const std::string onde = Condicao(r, codigoEmpresa, p);
  return conexao.Abrir("SELECT " + std::string(r.codigoFolha) + " AS CODIGO FROM " + r.tabela + " WHERE " + onde, p);
}

// The union whose CNPJ is the imported one, when exactly one is.
TnValor SindicatoUnico(TnDMConexao& conexao, const TnValor& cnpj) {
  auto ds = conexao.Abrir("SELECT CODIGOSIND FROM SINDICATO WHERE INSCRFEDERAL = :CNPJ",
                          TnParametros{{"CNPJ", cnpj}});
  return ds->RecordCount() == 1 ? ds->FieldByName("CODIGOSIND").Valor() : TnValor::Nulo();
}

bool Presente(const TnRelacaoImportada& r) {
  for (const auto& [coluna, valor] : r.chave)
    if (!valor.EhNulo()) return true;
  return false;
}

}  // namespace

std::vector<TnRelacaoImportada> RelacoesDoEvento(TnDMConexao& conexao, int codigoEmpresa, std::string_view numero,
                                                 std::string_view idEvento) {
  const auto valor = [&](std::string_view coluna) {
    return ValorGravado(conexao, codigoEmpresa, numero, idEvento, coluna);
  };
  std::vector<TnRelacaoImportada> relacoes{
      {"IMPXMLCARGORELAC",
       {{"CODCARGOXML", valor("CODCARGO")}, {"NOMECARGO", valor("NMCARGO")}, {"CODIGOCBO", valor("CBOCARGO")}},
       "CODIGOCARGO"},
      {"IMPXMLESCALARELAC",
       {{"QTDHRSSEM", valor("QTDHRSSEM")}, {"TPJORNADA", valor("TPJORNADA")}, {"TMPPARC", valor("TMPPARC")},
        {"DSCJORN", valor("DSCJORN")}},
       "CODIGOESCALA"}};
  if (const TnValor cnpj = valor("CNPJSINDCATEGPROF"); !cnpj.EhNulo())
    relacoes.push_back({"IMPXMLSINDICATORELAC",
                        {{"CNPJSINDCATEGPROF", TnValor(FormatarConteudoMascara(cnpj.ComoString(), "99.999.999/9999-99"))}},
                        "CODIGOSIND"});
  std::erase_if(relacoes, [](const TnRelacaoImportada& r) { return !Presente(r); });
  return relacoes;
}

void RegistrarRelacoes(TnDMConexao& conexao, int codigoEmpresa, const std::vector<TnRelacaoImportada>& relacoes,
                       int seqImportacao, TnDataHora processamento) {
  const std::shared_ptr<const TnDicionario> dic = TnDicionario::Instancia();
  for (const TnRelacaoImportada& r : relacoes) {
    if (!Linha(conexao, codigoEmpresa, r)->IsEmpty()) continue;
    const TnTabelaDef& tabela = dic->PegarTabela(r.tabela);
    std::map<std::string, TnValor> valores;
    const auto adicionar = [&](const std::string& coluna, TnValor v) { valores[coluna] = std::move(v); };
    adicionar("CODIGOEMPRESA", Pequeno(codigoEmpresa));
    for (const auto& [coluna, valor] : r.chave) adicionar(coluna, valor);
    if (tabela.Coluna("SEQ")) {
      auto ds = conexao.Abrir("SELECT MAX(SEQ) AS ULTIMA FROM " + tabela.nome + " WHERE CODIGOEMPRESA = :E",
                              TnParametros{{"E", Pequeno(codigoEmpresa)}});
      const TnField& ultima = ds->FieldByName("ULTIMA");
      adicionar("SEQ", Pequeno(ultima.EhNulo() ? 1 : ultima.ComoInteger() + 1));
    }
    if (tabela.Coluna("SEQIMPORTACAO")) adicionar("SEQIMPORTACAO", TnValor(seqImportacao));
    if (tabela.Coluna("DTHORAPROCESSAMENTO")) adicionar("DTHORAPROCESSAMENTO", TnValor(processamento));
    if (tabela.nome == "IMPXMLSINDICATORELAC")
      if (TnValor codigo = SindicatoUnico(conexao, r.chave.front().second); !codigo.EhNulo()) {
        adicionar(r.codigoFolha, codigo);
        adicionar("TIPORELACIONAMENTO", Pequeno(1));
      }
    InserirValores(conexao, tabela.nome, valores);
  }
}

bool RelacoesCompletas(TnDMConexao& conexao, int codigoEmpresa, const std::vector<TnRelacaoImportada>& relacoes) {
  for (const TnRelacaoImportada& r : relacoes) {
    auto ds = Linha(conexao, codigoEmpresa, r);
    if (ds->IsEmpty() || ds->FieldByName("CODIGO").EhNulo()) return false;
  }
  return true;
}

}  // namespace corvane
