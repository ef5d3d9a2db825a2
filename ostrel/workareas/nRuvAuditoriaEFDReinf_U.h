#pragma once
// The EFD-Reinf audit set: its auditors in the order the audits tab lists
// them (the fiscal entries of inputs, then of outputs). The progress display
// given to the set (after its creation, by the audits tab) reaches every
// auditor, so that a run shows its progress.
#include <memory>
#include <vector>

#include "nRuvIAuditoriaReinf_U.h"

namespace fw {
class TnFraProgresso;
}  // namespace fw

namespace ostrel {

class TnRuvAuditoriaEFDReinf {
 public:
  TnRuvAuditoriaEFDReinf();
  const std::vector<std::shared_ptr<InAuditor>>& Auditorias() const { return auditorias_; }
  fw::TnFraProgresso* Progresso() const { return progresso_; }
  void DefinirProgresso(fw::TnFraProgresso* progresso);

 private:
  fw::TnFraProgresso* progresso_ = nullptr;
  std::vector<std::shared_ptr<InAuditor>> auditorias_;
};

}  // namespace ostrel
