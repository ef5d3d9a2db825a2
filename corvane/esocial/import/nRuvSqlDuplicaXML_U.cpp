#include "nRuvSqlDuplicaXML_U.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLGenerator_U.h"

namespace corvane {

using namespace fw;

namespace {

// A column naming the imported code in the update's conditions.
struct TnColunaCodigo {
  const char* coluna;
  TnTipoCampo tipo = TnTipoCampo::String;
};

// What one operation copies: the relation table, the columns read from both
// companies, the order the rows are walked in, the payroll-code column and
// the imported code the rows are matched on (compared as text, except for
// job titles) and updated by.
struct TnTabelaDuplicacao {
  const char* tabela;
  const char* colunas;
  const char* indice;
  const char* codigoFolha;
  TnTipoCampo tipoCodigoFolha;
  const char* comparada;
  std::vector<TnColunaCodigo> condicoes;
};

const std::vector<TnTabelaDuplicacao>& Tabelas() {
  static const std::vector<TnTabelaDuplicacao> kTabelas{
      {"IMPXMLCARGORELAC",
       "CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO, CODIGOCARGO, SEQIMPORTACAO, DTHORAPROCESSAMENTO,"
       " TIPORELACIONAMENTO",
       "CODIGOEMPRESA;CODCARGOXML;CODIGOCBO", "CODIGOCARGO", TnTipoCampo::Integer, "CODCARGOXML",
       {{"CODCARGOXML"}}},
      {"IMPXMLESCALARELAC",
       "CODIGOEMPRESA, SEQ, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN, DETALHEHORARIO, CODIGOESCALA, TIPORELACIONAMENTO",
       "CODIGOEMPRESA;DSCJORN", "CODIGOESCALA", TnTipoCampo::SmallInt, "DSCJORN", {{"DSCJORN"}}},
      {"IMPXMLSINDICATORELAC", "CODIGOEMPRESA, SEQ, CNPJSINDCATEGPROF, CODIGOSIND, TIPORELACIONAMENTO",
       "CODIGOEMPRESA;CNPJSINDCATEGPROF", "CODIGOSIND", TnTipoCampo::SmallInt, "CNPJSINDCATEGPROF",
       {{"CNPJSINDCATEGPROF"}}},
      {"IMPXMLSITUACAORELAC", "CODIGOEMPRESA, CODMOTAFAST, CODSITUACAO, TIPORELACIONAMENTO", "CODIGOEMPRESA;CODMOTAFAST",
       "CODSITUACAO", TnTipoCampo::SmallInt, "CODMOTAFAST", {{"CODMOTAFAST"}}},
      {"IMPXMLRUBRICARELAC",
       "CODIGOEMPRESA, IDETABRUBR, CODRUBR, INIVALID, DSCRUBR, NATRUBR, TPRUBR, CODINCCP, CODINCIRRF, CODINCFGTS,"
       " CODINCSIND, CODIGOEVENTO, VERSAOLEIAUTE, SEQIMPORTACAO, DTHORAPROCESSAMENTO, UTILIZADO1200, UTILIZADO2299,"
       " CODINCPISPASEP, TIPORELACIONAMENTO",
       "CODIGOEMPRESA;CODRUBR", "CODIGOEVENTO", TnTipoCampo::SmallInt, "CODRUBR", {{"IDETABRUBR"}, {"CODRUBR"}}},
      {"IMPXMLCAUSADEMISSAORELAC", "CODIGOEMPRESA, MTVDESLIG, CODIGOCAUSA, TIPORELACIONAMENTO",
       "CODIGOEMPRESA;MTVDESLIG", "CODIGOCAUSA", TnTipoCampo::SmallInt, "MTVDESLIG",
       {{"MTVDESLIG", TnTipoCampo::FixedChar}}},
  };
  return kTabelas;
}

constexpr int kReplicado = 3;

TnValor EmpresaSqlDuplicaXML(int codigo) { return TnValor(static_cast<std::int16_t>(codigo)); }

std::string TextoSqlDuplicaXML(TnClientDataSet& ds, const char* coluna) { return ds.FieldByName(coluna).ComoString(); }

bool Preenchido(TnClientDataSet& ds, const char* coluna) {
  return !ds.FieldByName(coluna).EhNulo() && !TextoSqlDuplicaXML(ds, coluna).empty();
}

// A job title matches on its imported code read as a whole number (a code
// that is not one stops the copy with the conversion error), and on its CBO
// when the target row has one.
bool CargoCorresponde(TnClientDataSet& destino, TnClientDataSet& origem) {
  if (!Preenchido(origem, "CODCARGOXML") || !Preenchido(destino, "CODCARGOXML")) return false;
  if (destino.FieldByName("CODCARGOXML").Valor().ComoInt64() != origem.FieldByName("CODCARGOXML").Valor().ComoInt64())
    return false;
  return !Preenchido(destino, "CODIGOCBO") || TextoSqlDuplicaXML(destino, "CODIGOCBO") == TextoSqlDuplicaXML(origem, "CODIGOCBO");
}

bool Corresponde(TOperacoesDuplicacao operacao, const TnTabelaDuplicacao& t, TnClientDataSet& destino,
                 TnClientDataSet& origem) {
  if (operacao == TOperacoesDuplicacao::moCargos) return CargoCorresponde(destino, origem);
  // A row without imported code names nothing to match.
  return Preenchido(destino, t.comparada) && TextoSqlDuplicaXML(destino, t.comparada) == TextoSqlDuplicaXML(origem, t.comparada);
}

// The update of the target row from the origin row.
void Atualizar(TOperacoesDuplicacao operacao, const TnTabelaDuplicacao& t, TnClientDataSet& destino,
               TnClientDataSet& origem, bool sobrescrever, TBlockCommand& bloco) {
  auto sql = TnSQLGenerator::New(t.tabela, TnSQLGenerator::kUpdate);
  sql->Campo(t.codigoFolha, TnValor(origem.FieldByName(t.codigoFolha).Valor().ComoInteger()), t.tipoCodigoFolha)
      .Campo("TIPORELACIONAMENTO", TnValor(static_cast<std::int16_t>(kReplicado)), TnTipoCampo::SmallInt)
      .Condicao("CODIGOEMPRESA", destino.FieldByName("CODIGOEMPRESA").Valor(), TnTipoCampo::SmallInt);
  for (const TnColunaCodigo& c : t.condicoes) sql->Condicao(c.coluna, destino.FieldByName(c.coluna).Valor(), c.tipo);
  if (operacao == TOperacoesDuplicacao::moCargos) {
    if (Preenchido(destino, "CODIGOCBO"))
      sql->Condicao("CODIGOCBO", destino.FieldByName("CODIGOCBO").Valor(), TnTipoCampo::String);
    else  // the row itself: a same-code row of another CBO is not this one's
      sql->Condicao("SEQ", destino.FieldByName("SEQ").Valor(), TnTipoCampo::SmallInt);
  }
  if (!sobrescrever) sql->Condicao(t.codigoFolha, TnValor::Nulo(), t.tipoCodigoFolha);
  sql->AdicionarEm(bloco);
}

}  // namespace

std::unique_ptr<InRuvSQLDuplicaXML> TnRuvSqlDuplicaXML::New(TnDMConexao& conexao) {
  return std::make_unique<TnRuvSqlDuplicaXML>(conexao);
}

InRuvSQLDuplicaXML& TnRuvSqlDuplicaXML::SetParametrosDuplicacao(const TnParametrosDuplicacao& parametros) {
  parametros_ = parametros;
  return *this;
}

InRuvSQLDuplicaXML& TnRuvSqlDuplicaXML::SetOperacaoDuplicacao(TOperacoesDuplicacao operacao) {
  operacao_ = operacao;
  return *this;
}

InRuvSQLDuplicaXML& TnRuvSqlDuplicaXML::SetBlockCommand(TBlockCommand& bloco) {
  bloco_ = &bloco;
  return *this;
}

InRuvSQLDuplicaXML& TnRuvSqlDuplicaXML::Executar() {
  const int codigo = static_cast<int>(operacao_);
  if (codigo < 0 || codigo >= static_cast<int>(Tabelas().size()))
    throw std::invalid_argument("Operação duplicação inválida: " + std::to_string(codigo));
  if (!bloco_) throw std::logic_error("TnRuvSqlDuplicaXML: no statement block to queue the copy on");
  const TnTabelaDuplicacao& t = Tabelas()[static_cast<std::size_t>(codigo)];
  const std::string sql =
      std::string("SELECT ") + t.colunas + " FROM " + t.tabela + " WHERE CODIGOEMPRESA = :CODIGOEMPRESA";
  const auto abrir = [&](int empresa) {
    auto ds = conexao_.Abrir(sql, TnParametros{{"CODIGOEMPRESA", EmpresaSqlDuplicaXML(empresa)}});
    ds->SetIndexFieldNames(t.indice);
    return ds;
  };
  auto origem = abrir(parametros_.pCodigoEmpresaOrigem);
  auto destino = abrir(parametros_.pCodigoEmpresaDestino);
  for (destino->First(); !destino->Eof(); destino->Next())
    for (origem->First(); !origem->Eof(); origem->Next()) {
      // An origin row without payroll code has nothing to give.
      if (origem->FieldByName(t.codigoFolha).EhNulo()) continue;
      if (Corresponde(operacao_, t, *destino, *origem))
        Atualizar(operacao_, t, *destino, *origem, parametros_.pAlterarRegistrosExistentes, *bloco_);
    }
  return *this;
}

}  // namespace corvane
