#pragma once
// Finishing a staged admission: refused without its required data; asked
// ("Deseja concluir o cadastro da admissão?") unless in the cloud host or
// for an import; then, in one transaction 1, the staged row written table by
// table through the factory in the chain order, the worker's preliminary
// record marked integrated (and pointed at a new person), the staging rows
// deleted (the portability data kept) and, for a worker taxed abroad
// (forms 40 to 44 and 50), the abroad version of each of the company's pay
// items that lacks one. Committed whole, or rolled back whole with the
// failure's message.
//
// Reads the staging tables, the company's pay items and the preliminary
// event's layout; writes through the writers of this folder.
#include <memory>
#include <string>

#include "nRuvCursoresAdmissao_U.h"
#include "nRuvInterfacesAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kMsgSemDadosObrigatoriosAdmissao =
    "Não é permitido integrar o contrato sem Dados Obrigatórios";
inline constexpr const char* kPerguntaPersistirAdmissao = "Deseja concluir o cadastro da admissão?";

class TnPersistirDadosAdmissao {
 public:
  TnPersistirDadosAdmissao() = default;
  virtual ~TnPersistirDadosAdmissao() = default;

  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  bool EhImportacao = false;
  // Staged dependants of the CPF existed when the staging rows were deleted.
  bool TemDependenteRascunho() const { return temDependenteRascunho_; }

  // Asks the question; true when the button chosen is `esperado` (0 "Sim", 1 "Não").
  static bool MensagemPersistirAdmissao(int esperado);
  // True when written and committed, false when the person said "Não";
  // std::runtime_error with the message of any failure, nothing kept.
  bool PersistirDadosAdmissao();

  // The first day of the abroad versions of the pay items.
  static fw::TnData DataInicialEventoExterior();

 protected:
  // The factory the writers run through.
  virtual std::unique_ptr<iPersistirDadosFactory> CriarFabrica();
  virtual void ExcluirDadosRascunho();

 private:
  void ValidarDadosObrigatorios();
  void CarregarCursores();
  void PersistirTabelas();
  void MarcarPreliminarIntegrado(bool novaPessoa);
  void GravarEventosExterior();

  TnCursoresAdmissao cursorRascunho_;
  fw::TnClientDataSet* cdsAdmissao_ = nullptr;
  std::unique_ptr<fw::TnClientDataSet> eventosExterior_;
  std::unique_ptr<fw::TnClientDataSet> eventosExteriorImportados_;
  bool temDependenteRascunho_ = false;
  std::string matriculaReservada_;
  int contratoReservado_ = 0;
};

}  // namespace corvane
