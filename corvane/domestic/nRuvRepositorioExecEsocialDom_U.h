#pragma once
// Every write to the domestic payroll's control rows (EXECESOCIALDOM) goes
// through one repository, which hands each operation to its writer
// (nRuvDatasetExecESocialDom_U.h), made on the first call, prepared once and
// freed with the repository. Each operation answers whether its write took.
//
//   auto repo = TnRuvRepositorioExecEsocialDom::New();
//   repo->InserirDomesticas(codigo, empresa, compet, contrato, nome, 40, "1200", 0, std::nullopt, "", 0);
//
// Callers: the execution (InserirDomesticas); the queue's return
// (AtualizarCodigoApiDomesticas) and the transmission control
// (AtualizarConcluidoIntervencaoDomesticas, AtualizarReagendarDomesticas,
// AtualizaObservacao) once they are built.
#include <memory>
#include <optional>
#include <string>

#include "nRuvDatasetExecESocialDom_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class IRepositorioEsocialDom {
 public:
  virtual ~IRepositorioEsocialDom() = default;
  // The entry accepted by the queue under that code: CODIGOAPI set and status 1.
  virtual bool AtualizarCodigoApiDomesticas(int ACodExecESocialDom, int ACodigoApi) = 0;
  // An observation stamped with the current date and time.
  virtual bool AtualizarMensagemDomesticas(int ACodExecESocialDom, const std::string& AMensagem) = 0;
  virtual bool InserirDomesticas(int ACodExecESocialDom, int ACodigoEmpresa, fw::TnDataHora ACompetencia,
                                 int ACodigoFuncContr, const std::string& ANomeFunc, int ATipoApuracao,
                                 const std::string& AEventoESocial, int AStatus,
                                 std::optional<fw::TnDataHora> ADtHrObservacao, const std::string& AObservacao,
                                 int ACodigoApi) = 0;
  // Concludes an entry by hand; a null argument raises the null-parameter
  // message naming it and leaves the row.
  virtual bool AtualizarConcluidoIntervencaoDomesticas(std::optional<int> ACodExecESocialDom,
                                                       std::optional<int> ACodigoEmpresa,
                                                       std::optional<std::string> AObservacao,
                                                       std::optional<fw::TnDataHora> ADtHrObservacao,
                                                       std::optional<int> AStatus) = 0;
  // Sets the status of an entry; a null argument is refused as above.
  virtual bool AtualizarReagendarDomesticas(std::optional<int> ACodExecESocialDom, std::optional<int> ACodigoEmpresa,
                                            std::optional<int> AStatus) = 0;
  // Sets the status of the entries of one queue code: true when at least
  // one was written (a queue code may cover several entries).
  virtual bool AtualizarStatusDomesticas(int ACodigoAPI, int AStatus) = 0;
  // Clears the observation and its date.
  virtual bool AtualizaObservacao(int ACodExecESocialDom) = 0;
};

class TnRuvRepositorioExecEsocialDom : public IRepositorioEsocialDom {
 public:
  static std::shared_ptr<IRepositorioEsocialDom> New();

  bool AtualizarCodigoApiDomesticas(int ACodExecESocialDom, int ACodigoApi) override;
  bool AtualizarMensagemDomesticas(int ACodExecESocialDom, const std::string& AMensagem) override;
  bool InserirDomesticas(int ACodExecESocialDom, int ACodigoEmpresa, fw::TnDataHora ACompetencia,
                         int ACodigoFuncContr, const std::string& ANomeFunc, int ATipoApuracao,
                         const std::string& AEventoESocial, int AStatus, std::optional<fw::TnDataHora> ADtHrObservacao,
                         const std::string& AObservacao, int ACodigoApi) override;
  bool AtualizarConcluidoIntervencaoDomesticas(std::optional<int> ACodExecESocialDom,
                                               std::optional<int> ACodigoEmpresa,
                                               std::optional<std::string> AObservacao,
                                               std::optional<fw::TnDataHora> ADtHrObservacao,
                                               std::optional<int> AStatus) override;
  bool AtualizarReagendarDomesticas(std::optional<int> ACodExecESocialDom, std::optional<int> ACodigoEmpresa,
                                    std::optional<int> AStatus) override;
  bool AtualizarStatusDomesticas(int ACodigoAPI, int AStatus) override;
  bool AtualizaObservacao(int ACodExecESocialDom) override;

 private:
  std::unique_ptr<TnRuvDatasetExecESocialDom> FDatasetInsereExecEsocialDom;
  std::unique_ptr<TnRuvDatasetExecESocialDomCodApi> FDatasetAlteraCodApiExecEsocialDom;
  std::unique_ptr<TnRuvDatasetExecESocialDomMensagem> FDatasetAlteraMensagemExecEsocialDom;
  std::unique_ptr<TnRuvDatasetAtualizaConcluidoIntervencaoDomesticas> FDatasetAtualizarConcluidoIntervencaoDomesticas;
  std::unique_ptr<TnRuvDatasetAtualizaReagendarDomesticas> FDatasetAtualizaReagendarDomesticas;
  std::unique_ptr<TnRuvDatasetUpdateStatusDomesticas> FDatasetAtualizaStatusDomesticas;
  std::unique_ptr<TnRuvDatasetExecESocialDomObservacao> FDatasetAtualizaObservacaoDomesticas;
};

}  // namespace corvane
