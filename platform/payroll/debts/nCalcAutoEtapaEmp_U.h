#pragma once
// The step control of automated payroll runs: the tax screens that are steps
// of such a run ask whether a company may go on to their step and record,
// per company, that the step started, failed (with the failure's text) or
// finished. The automated run itself (whether one is under way, its
// configuration and its companies) is given by an ITnCalcAutoFolha; without
// one no run is automated, every company may go on and nothing is recorded.
#include <memory>
#include <string>
#include <vector>

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace payroll {

// The steps of the tax screens and the statuses they record.
inline constexpr int kEtapaCalcAutoGPS = 4;
inline constexpr int kEtapaCalcAutoPIS = 6;
inline constexpr int kEtapaCalcAutoGuiaSindicalFunc = 7;
inline constexpr int kStatusEtapaProcessando = 1;
inline constexpr int kStatusEtapaRejeitado = 3;
inline constexpr int kStatusEtapaSucesso = 4;

// The automated payroll run under way.
class ITnCalcAutoFolha {
 public:
  virtual ~ITnCalcAutoFolha() = default;
  virtual bool EhCalcAutoFolha() const = 0;
  // The run's configuration (CODIGOCONFIG of its status rows).
  virtual int CodigoConfig() const = 0;
  virtual std::vector<int> Empresas() const = 0;
};

class TnRuvCalcAutoEtapaEmp {
 public:
  void SetCalcAutoFolha(std::shared_ptr<ITnCalcAutoFolha> run) { run_ = std::move(run); }
  bool EhCalcAuto() const { return run_ && run_->EhCalcAutoFolha(); }

  // True outside an automated run; inside one, when the company belongs to
  // the run and the run has not rejected it.
  bool PodeIrProximaEtapaCalcAuto(int empresa, int etapa) const;
  // The status (with its text, when one is given) of one company / of every
  // company of the run.
  void AtualizarStatusEtapaConfig(int empresa, int etapa, int status, const std::string& texto);
  void AtualizarStatusEtapaConfigTodasEmp(int etapa, int status, const std::string& texto);
  // The status of every company of the run without a failure of the step
  // recorded since the step started ("without restrictions").
  void AtualizarStatusEtapaConfigEmpresasSemRestricoes(int etapa, int status);

 private:
  fw::TnDMConexao& Conexao() const;
  bool ComRestricao(int empresa, int etapa) const;

  std::shared_ptr<ITnCalcAutoFolha> run_;
};

// The context's step control (the current context without an argument).
TnRuvCalcAutoEtapaEmp& ControleCalcAutoEtapaEmp(fw::TnContextoHost& contexto);
TnRuvCalcAutoEtapaEmp& ControleCalcAutoEtapaEmp();

}  // namespace payroll
