#pragma once
// Reports run by name after a process. A report class is a process of its
// own, registered under the report's name ("nDurnRRDebitoFederal"): the caller
// fills its parameters by alias, runs it, and the report offers its documents
// to the user as files (fw::OferecerArquivo), on the web client and at the
// command line alike. A report this installation does not carry is simply
// not run: the caller gets no document and no error.
//
// A process that prints after its run keeps a TnActExecuteRelatorioDepoisProcesso:
// the report's name, the values of its panel (items by alias, or constants)
// paired by position with the report's parameters, disabled until the run
// enables it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nDMPowerParam_U.h"

namespace report {

// One document of a report: a bare file name, its media type and its text.
struct TnDocumentoRelatorio {
  std::string nome;
  std::string tipo = "text/plain; charset=UTF-8";
  std::string conteudo;
};

// The message when a report has nothing to print.
inline constexpr const char* kMsgRelatorioVazio = "Nenhum registro encontrado para o relatório.";

// The base of the reports run by name: the panel holds the report's
// parameters; the run builds the documents (GerarDocumentos, inside
// transaction 1, which a report only reads) and offers them once the
// transaction closed. A run with nothing to print says so and offers nothing.
class TnRelatorioProcesso : public TnDMPowerParam {
 public:
  // The documents of the last run.
  const std::vector<TnDocumentoRelatorio>& Documentos() const { return documentos_; }

 protected:
  virtual std::vector<TnDocumentoRelatorio> GerarDocumentos() = 0;

  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

 private:
  std::vector<TnDocumentoRelatorio> documentos_;
};

// The parameters of a report run, in order: (alias, text).
using TnParametrosRelatorio = std::vector<std::pair<std::string, std::string>>;

// Runs the named report with the parameters; its messages go to `arvore`
// when one is given. False, without error, when no report of that name is
// registered; a report's own failure propagates.
bool ExecutarRelatorioPorNome(std::string_view nome, const TnParametrosRelatorio& parametros,
                              fw::TnControleMensagem* arvore = nullptr);
bool RelatorioPorNomeRegistrado(std::string_view nome);

// Where a report's parameter takes its value: an item of the process's
// panel, or a constant.
struct TnOrigemParametroRelatorio {
  std::string texto;
  bool constante = false;
};
inline TnOrigemParametroRelatorio DoPainel(std::string alias) { return {std::move(alias), false}; }
inline TnOrigemParametroRelatorio Constante(std::string texto) { return {std::move(texto), true}; }

class TnActExecuteRelatorioDepoisProcesso {
 public:
  // `mestre` and `detalhe` pair by position; throws std::invalid_argument
  // when their sizes differ.
  TnActExecuteRelatorioDepoisProcesso(std::string relatorio, std::vector<TnOrigemParametroRelatorio> mestre,
                                      std::vector<std::string> detalhe);

  const std::string& Relatorio() const { return relatorio_; }
  bool Enabled() const { return habilitada_; }
  void SetEnabled(bool habilitada) { habilitada_ = habilitada; }

  // The report's parameters with the values the process's panel holds now;
  // a parameter named in `valores` takes the value given there instead (what
  // the run resolved, such as the companies of a processing group).
  TnParametrosRelatorio Parametros(const TnDMPowerParam& processo, const TnParametrosRelatorio& valores = {}) const;
  // Runs the report with Parametros(processo, valores), its messages in the
  // process's tree. False when disabled or when the report is not carried.
  bool Executar(TnDMPowerParam& processo, const TnParametrosRelatorio& valores = {}) const;

 private:
  std::string relatorio_;
  std::vector<TnOrigemParametroRelatorio> mestre_;
  std::vector<std::string> detalhe_;
  bool habilitada_ = false;
};

}  // namespace report
