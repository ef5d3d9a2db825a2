#pragma once
// The log of one import run of a company: its header (start, end, files
// imported and with errors), one message per file that failed and the run's
// error archive. Each write is its own short transaction 1; a write that
// fails is rolled back and told in the run's message list, so that a failing
// log never stops the import. The retention keeps the company's two previous
// runs and the new one: a run goes with its messages and its archive.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnAviso;
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr const char* kNomeArquivoErrosImportacao = "ErrosImportacao.zip";

class TnRuvUtilLogExecImportacaoXML {
 public:
  // The run's key; only the date of dataExec is written. avisos (may be null)
  // receives the log's own failures.
  TnRuvUtilLogExecImportacaoXML(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnDataHora dataExec,
                                int sequencia, fw::TnAviso* avisos = nullptr);

  // The next sequence of the company's runs on the date (1 for the first).
  static int ProximaSequencia(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData data);

  // The retention, then the header with its start.
  void InsereLogExecImportacaoXML(fw::TnDataHora dataHoraIni);
  // One failed file; the texts are cut to their columns (100, 30, 500).
  void InsereLogExecImportacaoXMLMsg(std::string_view nomeArquivo, std::string_view evento,
                                     std::string_view mensagem);
  // The whole file at the path as the run's archive.
  void InsereLogExecImportacaoXMLArq(const std::filesystem::path& arquivo);
  // The end: files read less the run's messages imported, the messages with errors.
  void AtualizaFinalLogExecImportacaoXML(fw::TnDataHora dataHoraFim, int qtdArquivosLidos);
  // With n runs of the company stored and n >= 3, deletes the n - 3 oldest (at least one).
  void ValidaQtdLogEmpresa();
  // Deletes the company's k oldest runs (one when k is 0), each with its
  // messages and archive in one transaction; a run that fails is told and skipped.
  void DeletaLogAntigo(int qtdLogDeletar);
  // Writes the run's archive into the folder (created when missing) under the
  // first free name of ErrosImportacao.zip, ErrosImportacao_1.zip,
  // ErrosImportacao_1_2.zip, ... and gives its path. Throws when the run has no
  // archive or the file cannot be written.
  std::filesystem::path BaixarArquivoZIPErro(const std::filesystem::path& diretorio) const;

 private:
  fw::TnParametros Chave() const;
  template <class F>
  void Gravar(std::string_view oque, F&& f);

  fw::TnDMConexao& conexao_;
  const int codigoEmpresa_;
  const fw::TnData dataExec_;
  const int sequencia_;
  fw::TnAviso* avisos_;
};

// The first name of the series above that no file of the folder has.
std::filesystem::path NomeLivreArquivoErro(const std::filesystem::path& diretorio);

}  // namespace corvane
