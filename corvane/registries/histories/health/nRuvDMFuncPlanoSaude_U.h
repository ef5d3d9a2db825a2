#pragma once
// The health plans of a contract (FUNCPLANOSAUDE), per operator a
// date-effective chain: from DATAINICIAL the worker holds a plan of the
// operator, with his monthly amount and the employer's share, or with a plan
// type whose amounts the operator's age-bracket table gives (shown per row
// for the holder's age on the start date). Saving a new row closes the open
// earlier rows of the operator on the day before its start, carries the
// latest earlier row's dependants over and takes over the expenses of its
// first month; deleting the latest row reopens the row it closed. Only the
// latest row of an operator can be deleted, and none a calculation already
// used. All of it runs in the save's own transaction.
#include <memory>
#include <set>
#include <string>

#include "platform/payroll/rules/nRuvOPlanoSaudeFaixa_U.h"
#include "nRegrasPlanoSaude_U.h"
#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncPlanoSaude = "TnRuvDMFuncPlanoSaude";
inline constexpr const char* kClasseFuncPlanoSaudeDepend = "TnRuvDMFuncPlanoSaudeDepend";
inline constexpr const char* kChavePlanoSaude = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOOUTEMP;DATAINICIAL";
inline constexpr const char* kMetodoPegarValoresPlanoSaude = "PegarValoresPlanoSaude";

inline constexpr const char* kMsgOperadoraNaoEhPlanoSaude =
    "A Operadora selecionada não é do Tipo \"Operadora de Plano de Saúde\".";
class TnRuvDMFuncPlanoSaude : public TnDMDaEmpresa {
 public:
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetBeforeApplyUpdates() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The holder's amounts of the bracket found for the arguments, as the web
  // client asks them: {"ValorFaixaTitular": n, "ValorFaixaEmpTitular": n}.
  // Only for the company of the user's selection.
  std::string PegarValoresPlanoSaude(int codigoEmpresa, int codigoFuncContr, int codigoOutEmp,
                                     int codigoTipoPlanoSaude, fw::TnData compet);

  // The dependant rows this save carried over to a new plan row, by their
  // key ("company;contract;operator;dd/mm/yyyy;dependant"). A dependant the
  // person typed on the new row in the same save replaces the carried-over
  // copy: true (and forgotten) when the key was carried over.
  bool EsquecerDependenteCopiado(const std::string& chave);
  static std::string ChaveDependente(int empresa, int contrato, int operadora, fw::TnData inicio, int dependente);

 private:
  void AplicarModoDetalhe();
  void ChecarOperadora();
  void ChecarPeriodoFechado();
  void EncadearNovoPlano(const fw::TnDelta& delta);
  void ReabrirPlanoAnterior(const fw::TnDelta& delta);
  void AtualizarDependentesAoConfirmar();
  bool DependentesPendentes() const;

  std::unique_ptr<payroll::TnRuvOPlanoSaudeFaixa> faixa_;
  std::set<std::string> dependentesCopiados_;
};

// The lookup twin, which can tell whether a calculation used its row.
class TnRuvDCFuncPlanoSaude : public TnDMConsultaDaEmpresa {
 public:
  void DepoisConfigurar() override;
  void nClientDataSetBeforeDelete() override;
  void ValidarExclusaoFuncPlanoSaudeCalculo();
};

}  // namespace corvane

namespace nRuvDMFuncPlanoSaude_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncPlanoSaude_U
