#pragma once
// The relation tables of the codes an imported contract names (job title,
// working time, union) or an imported leave names (its motive): one row per company and imported identity, never
// deleted, an existing row and its payroll code kept. The importer sets a
// payroll code (TIPORELACIONAMENTO 1) only where exactly one registry row
// carries the same official code: the union of that CNPJ, the situation whose
// eSocial leave motive is the imported one, the dismissal cause of the
// imported dismissal motive, the pay item whose code is the imported rubric's.
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

// One imported identity: its table, the columns that name it and the column
// of the payroll code it is related to.
struct TnRelacaoImportada {
  const char* tabela;
  std::vector<std::pair<const char*, fw::TnValor>> chave;
  const char* codigoFolha;
  // The registry rows carrying the official code (:CODIGO), their payroll
  // code as CODIGO; null: the importer relates nothing itself.
  const char* registro = nullptr;
  fw::TnValor codigoOficial;
  // Values the event gives the row, written on a new row and on the one there
  // (the rubric's description, the flag of the event that uses it).
  std::vector<std::pair<const char*, fw::TnValor>> marcas = {};
};

// The relations an imported event's contract names, read from what the event
// left in its tables (nothing for a code the event does not carry).
std::vector<TnRelacaoImportada> RelacoesDoEvento(fw::TnDMConexao& conexao, int codigoEmpresa,
                                                 std::string_view numero, std::string_view idEvento);

// The relations of an event that stages nothing its relations could be read
// back from (S-1010, S-1200, S-2220, S-2299), read from the event itself:
// the rubrics it declares or uses, the dismissal motive, the exam responsible.
struct TnEventoImportado;
std::vector<TnRelacaoImportada> RelacoesDoXML(const TnEventoImportado& evento);

// Adds the rows the company lacks and writes the marks on every row.
void RegistrarRelacoes(fw::TnDMConexao& conexao, int codigoEmpresa, const std::vector<TnRelacaoImportada>& relacoes,
                       int seqImportacao, fw::TnDataHora processamento);

// Every relation has its row and the row its payroll code.
bool RelacoesCompletas(fw::TnDMConexao& conexao, int codigoEmpresa, const std::vector<TnRelacaoImportada>& relacoes);

}  // namespace corvane
