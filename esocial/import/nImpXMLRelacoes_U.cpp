/*
 * Ties the codes an imported eSocial event carries (job, work schedule, union, leave reason) to
 * the payroll's own codes, through one relation table per kind. RelacoesDoEvento reads the staged
 * event and builds the relations as data, naming table, key, code column and optional registry
 * query. RegistrarRelacoes inserts the missing rows from that list, and RelacoesCompletas tells
 * whether each relation has its payroll code. Both find a row through Linha, so they agree on what
 * counts as the same relation.
 */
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
  // Table and column names are joined into the text because they come from the literals in
  // RelacoesDoEvento, while values go in as parameters. A null key column needs IS NULL, since "=
  // NULL" matches no row in SQL and the relation would be inserted again on each import. A job
  // with only a name gives CODCARGOXML IS NULL AND NOMECARGO = :NOMECARGO AND CODIGOCBO IS NULL
  // after the company test.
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
  // The alias CODIGO lets callers read the payroll code under one name, whichever column the
  // relation's table keeps it in.
  TnParametros p;
  const std::string onde = Condicao(r, codigoEmpresa, p);
  return conexao.Abrir("SELECT " + std::string(r.codigoFolha) + " AS CODIGO FROM " + r.tabela + " WHERE " + onde, p);
}

// The payroll code of the one registry row carrying the official code; null
// when none or several do.
TnValor CodigoUnico(TnDMConexao& conexao, const TnRelacaoImportada& r) {
  // Jobs and schedules come without a registry query, so their rows start without a payroll code.
  if (!r.registro || r.codigoOficial.EhNulo()) return TnValor::Nulo();
  auto ds = conexao.Abrir(r.registro, TnParametros{{"CODIGO", r.codigoOficial}});
  return ds->RecordCount() == 1 ? ds->FieldByName("CODIGO").Valor() : TnValor::Nulo();
}

// Turns "03" into 3 for the comparison with the registry. Text that does not start with a number
// makes std::stoi throw and gives null, which CodigoUnico answers without running a query.
TnValor MotivoNumerico(const TnValor& motivo) {
  try {
    return TnValor(static_cast<std::int16_t>(std::stoi(motivo.ComoString())));
  } catch (const std::exception&) {
    return TnValor::Nulo();
  }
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
       "CODIGOCARGO", nullptr, {}},
      {"IMPXMLESCALARELAC",
       {{"QTDHRSSEM", valor("QTDHRSSEM")}, {"TPJORNADA", valor("TPJORNADA")}, {"TMPPARC", valor("TMPPARC")},
        {"DSCJORN", valor("DSCJORN")}},
       "CODIGOESCALA", nullptr, {}}};
  if (const TnValor cnpj = valor("CNPJSINDCATEGPROF"); !cnpj.EhNulo()) {
    // The masked text serves both as the relation's key and as the value looked up in
    // INSCRFEDERAL, so both sides must keep the same punctuation.
    const TnValor formatado(FormatarConteudoMascara(cnpj.ComoString(), "99.999.999/9999-99"));
    relacoes.push_back({"IMPXMLSINDICATORELAC", {{"CNPJSINDCATEGPROF", formatado}}, "CODIGOSIND",
                        "SELECT CODIGOSIND AS CODIGO FROM SINDICATO WHERE INSCRFEDERAL = :CODIGO", formatado});
  }
  if (const TnValor motivo = valor("CODMOTAFAST"); !motivo.EhNulo())
    relacoes.push_back({"IMPXMLSITUACAORELAC", {{"CODMOTAFAST", motivo}}, "CODSITUACAO",
                        "SELECT CODIGOSIT AS CODIGO FROM SITUACAO WHERE AFASTAMENTOESOCIAL = :CODIGO",
                        MotivoNumerico(motivo)});
  // The job and schedule relations are listed above even if the event has none of their values.
  // Left in, such a relation would be stored as a row whose key is entirely null.
  std::erase_if(relacoes, [](const TnRelacaoImportada& r) { return !Presente(r); });
  return relacoes;
}

void RegistrarRelacoes(TnDMConexao& conexao, int codigoEmpresa, const std::vector<TnRelacaoImportada>& relacoes,
                       int seqImportacao, TnDataHora processamento) {
  const std::shared_ptr<const TnDicionario> dic = TnDicionario::Instancia();
  for (const TnRelacaoImportada& r : relacoes) {
    // A row already there is left untouched, so a code it has received is not overwritten by a
    // later import.
    if (!Linha(conexao, codigoEmpresa, r)->IsEmpty()) continue;
    const TnTabelaDef& tabela = dic->PegarTabela(r.tabela);
    std::map<std::string, TnValor> valores;
    const auto adicionar = [&](const std::string& coluna, TnValor v) { valores[coluna] = std::move(v); };
    adicionar("CODIGOEMPRESA", Pequeno(codigoEmpresa));
    for (const auto& [coluna, valor] : r.chave) adicionar(coluna, valor);
    if (tabela.Coluna("SEQ")) {
      // MAX over no rows is null, so a company's first row gets 1; with a last number of 7 the
      // next is 8. The query runs again for each relation, after the previous insert.
      auto ds = conexao.Abrir("SELECT MAX(SEQ) AS ULTIMA FROM " + tabela.nome + " WHERE CODIGOEMPRESA = :E",
                              TnParametros{{"E", Pequeno(codigoEmpresa)}});
      const TnField& ultima = ds->FieldByName("ULTIMA");
      adicionar("SEQ", Pequeno(ultima.EhNulo() ? 1 : ultima.ComoInteger() + 1));
    }
    if (tabela.Coluna("SEQIMPORTACAO")) adicionar("SEQIMPORTACAO", TnValor(seqImportacao));
    if (tabela.Coluna("DTHORAPROCESSAMENTO")) adicionar("DTHORAPROCESSAMENTO", TnValor(processamento));
    // The code and TIPORELACIONAMENTO go in together or not at all.
    if (TnValor codigo = CodigoUnico(conexao, r); !codigo.EhNulo()) {
      adicionar(r.codigoFolha, codigo);
      adicionar("TIPORELACIONAMENTO", Pequeno(1));
    }
    InserirValores(conexao, tabela.nome, valores);
  }
}

// Stops at the first relation that has no row or a null code. An empty list counts as complete.
bool RelacoesCompletas(TnDMConexao& conexao, int codigoEmpresa, const std::vector<TnRelacaoImportada>& relacoes) {
  for (const TnRelacaoImportada& r : relacoes) {
    auto ds = Linha(conexao, codigoEmpresa, r);
    if (ds->IsEmpty() || ds->FieldByName("CODIGO").EhNulo()) return false;
  }
  return true;
}

}  // namespace corvane
