#pragma once
// The IRRF conference of one company and competence: reads the beneficiary
// list (workers and third parties of the payroll with their S-5002 status,
// beneficiaries of the EFD-Reinf withholdings), hands the run's datasets to
// the values container, asks it beneficiary by beneficiary for the compared
// groups and sub-groups and sums them per side, company, receita and CPF (in
// the synthetic query per receita alone), then tidies the list: the
// synthetic query keeps one row per receita with CODIGO 0, the analytic ones
// drop the beneficiaries without values, and one EFD-Reinf identity keeps one
// row per receita. Asked to, it first applies again the stored eSocial
// returns of the month (the payroll module only). With the installation
// switch TAVIREL_LOG_CONSULTA_IRRF on, the last 100 lines of the step log
// are written to a file of the user's temporary folder and offered to the
// user.
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "nRuvConsultaIRRFTrabParams_U.h"
#include "nRuvDadoValorConsultaIRRFTrab_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

class TnDadosValoresContainer;

enum class TnConsultasIRRFTrabCursoresEnum { tcReceitaPessoa = 0, tcGruposValores = 1, tcSubGruposValores = 2 };

inline constexpr const char* kChaveLogConsultaIRRF = "TAVIREL_LOG_CONSULTA_IRRF";
inline constexpr std::size_t kLinhasLogConsultaIRRF = 100;

class iUtilConsultaIRRFTrab {
 public:
  virtual ~iUtilConsultaIRRFTrab() = default;
  virtual iUtilConsultaIRRFTrab& SetarParametros(std::unique_ptr<TnRuvConsultaIRRFTrabParams> parametros) = 0;
  virtual iUtilConsultaIRRFTrab& ProcessarDados() = 0;
  // Empties the dataset and copies the list into it by field name (every
  // field of the dataset must be in the list).
  virtual iUtilConsultaIRRFTrab& AlimentarCursor(fw::TnClientDataSet& cursor, TnConsultasIRRFTrabCursoresEnum qual) = 0;
};

class TnRuvUtilConsultaIRRFTrab : public iUtilConsultaIRRFTrab {
 public:
  static std::shared_ptr<iUtilConsultaIRRFTrab> New();
  TnRuvUtilConsultaIRRFTrab();
  ~TnRuvUtilConsultaIRRFTrab() override;

  iUtilConsultaIRRFTrab& SetarParametros(std::unique_ptr<TnRuvConsultaIRRFTrabParams> parametros) override;
  iUtilConsultaIRRFTrab& ProcessarDados() override;
  iUtilConsultaIRRFTrab& AlimentarCursor(fw::TnClientDataSet& cursor, TnConsultasIRRFTrabCursoresEnum qual) override;

  // The pieces of the run, reachable one by one.
  // The stored eSocial returns of the competence's month applied again, for
  // each company of the company's calculation group in list order, told in
  // the parameters' message tree (ProcessarDados runs it when Reprocessar
  // is 1 and the host runs the payroll module).
  void ReprocessarRetornos();
  void CarregarReceitaPessoa();
  // The beneficiary list handed in (the columns of CriarCdsReceitaPessoa).
  void SetarCdsReceitaPessoa(std::unique_ptr<fw::TnClientDataSet> lista);
  static std::unique_ptr<fw::TnClientDataSet> CriarCdsReceitaPessoa();
  // The values of the current beneficiary row accumulated into the lists.
  void ProcessarPessoa(TnDadosValoresContainer& container);
  void ProcessarTipoPessoa(TnDadosValoresContainer& container, TnTipoPessoa tipo);
  void TratarReceitasDuplicadas();
  void TratarCPFVazio();
  void TratarCodigoReceitaEFDReinf();
  fw::TnClientDataSet& CdsReceitaPessoa() { return *FCdsReceitaPessoa; }
  fw::TnClientDataSet& CdsGruposValores();
  fw::TnClientDataSet& CdsSubGruposValores();

  // The step log: kept only with the switch on, its last 100 lines.
  void AddLogProcesso(const std::string& mensagem);
  bool LogLigado() const { return FLogLigado; }
  void SetLogLigado(bool ligado) { FLogLigado = ligado; }
  const std::deque<std::string>* LogProcessos() const { return FLogProcessos.get(); }
  // Writes the log to "LogConsultaIRRF" + yymmddhhnnsszzz + ".txt" in the
  // context's temporary folder, offers it to the user and clears it;
  // nothing without a log. Answers the file written (empty: none).
  std::string GravarLogProcessos();

 private:
  std::unique_ptr<TnRuvConsultaIRRFTrabParams> FParametros;
  std::unique_ptr<fw::TnClientDataSet> FCdsReceitaPessoa;
  std::unique_ptr<fw::TnClientDataSet> FCdsGruposValores;
  std::unique_ptr<fw::TnClientDataSet> FCdsSubGruposValores;
  std::set<std::string> FCPFsProcessados;
  std::unique_ptr<std::deque<std::string>> FLogProcessos;
  bool FLogLigado = false;

  bool Sintetica() const;
  bool ExisteValor(const TnDadoValor& valor, fw::TnClientDataSet& lista, bool sub);
  static void AcumularValor(const TnDadoValor& valor, fw::TnClientDataSet& lista);
  void InserirValor(const TnDadoValor& valor, fw::TnClientDataSet& lista, bool sub);
  void LimparCPF();
  void ProcessarPasse(TnDadosValoresContainer& container, const std::string& sql, TnTipoPessoa tipo);
};

}  // namespace ostrel
