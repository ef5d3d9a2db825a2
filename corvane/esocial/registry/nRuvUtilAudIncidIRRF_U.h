#pragma once
// The IRRF incidence audit of the pay items: every pay item without an audit
// row is run through the rule catalogue and stored in AUDINCIDIRRF with the
// suggestion, the rule's observation and its state (0 no difference, 2 to be
// written back); "Persistir" writes the suggestions of the state-2 rows to
// the pay items and to their history version of 01/01/2025.
#include <memory>
#include <string>
#include <vector>

#include "nRuvConstsAudIncidIRRF_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kObservacaoVerificacaoOK = "Verificação OK";

class iUtilAudIncidIRRF {
 public:
  virtual ~iUtilAudIncidIRRF() = default;
  // The engine keeps the parameters it is given.
  virtual iUtilAudIncidIRRF& SetarParametros(std::unique_ptr<TnRuvAudIncidIRRFParams> parametros) = 0;
  // The rules on the current parameters: observation and state.
  virtual iUtilAudIncidIRRF& AuditarRegistro() = 0;
  // The last outcome had no difference (state 0).
  virtual bool EhStatusValido() const = 0;
  // Audits the pay items without an audit row and inserts their rows, in one
  // transaction 1 (rolled back and passed on when anything fails).
  virtual void CarregaTabela() = 0;
  // Writes back the rows in state 2 and removes them, in one transaction 1.
  virtual void PersistirAuditoria() = 0;
};

class TnRuvUtilAudIncidIRRF : public iUtilAudIncidIRRF {
 public:
  explicit TnRuvUtilAudIncidIRRF(fw::TnDMConexao& conexao);
  static std::unique_ptr<iUtilAudIncidIRRF> New(fw::TnDMConexao& conexao);

  iUtilAudIncidIRRF& SetarParametros(std::unique_ptr<TnRuvAudIncidIRRFParams> parametros) override;
  iUtilAudIncidIRRF& AuditarRegistro() override;
  bool EhStatusValido() const override { return status_ == ValorEstadoIRRF(TnEstadoIRRF::tsAuditado); }
  void CarregaTabela() override;
  void PersistirAuditoria() override;

  const std::string& Observacao() const { return observacao_; }
  int Status() const { return status_; }
  TnRuvAudIncidIRRFParams& Parametros();

 private:
  const std::vector<TValidacaoRegra>& Regras();

  fw::TnDMConexao& conexao_;
  std::unique_ptr<TnRuvAudIncidIRRFParams> parametros_;
  std::vector<TValidacaoRegra> regras_;
  std::string observacao_;
  int status_ = 0;
};

}  // namespace corvane
