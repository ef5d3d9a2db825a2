#pragma once
// Bringing what the database knows of a person into the admission being
// staged: an existing worker found by CPF (the highest person code of the
// CPF, its first contract row of FUNCIONARIO) or a partner of the company
// picked from the partner lookup (SOCIO). Fills three targets: the fields of
// the step module it serves (the "Dados Iniciais" row, with the import JSON
// JSONIMPORTACOES), the staged admission of ControleAdmissao() and, when a
// wizard hands its control in, the wizard's value dictionary. Later, as a
// step module opens, it hands the staged person over to that step's fields.
//
// Reads FUNCPESSOA, FUNCIONARIO, DEPENDENTE (the parents, kinship '03'),
// CFGEMPRESARUV (the teachers' calculation) and the partner the person
// picks. Shows nothing and raises nothing of its own: a CPF that matches
// nothing answers false and changes nothing. A short-lived object: created,
// FormAdmissao (and WizardControl) set, one operation, destroyed.
#include <memory>
#include <string>
#include <string_view>

#include "nRuvOControleAdmissao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMClientDataSet;
}

namespace report {
class IWizardControl;
}

namespace corvane {

// The import JSON's member a partner's link is given: a director.
inline constexpr const char* kTipoVinculoSocioAdmissao = "80";

class TnCarregarDadosAdmissao {
 public:
  // The module whose main dataset receives the values; not owned.
  void FormAdmissao(fw::TnDMClientDataSet* dm) { formAdmissao_ = dm; }
  fw::TnDMClientDataSet* FormAdmissao() const { return formAdmissao_; }
  // The wizard whose value dictionary receives the found worker; optional.
  void WizardControl(report::IWizardControl* controle) { wizardControl_ = controle; }
  report::IWizardControl* WizardControl() const { return wizardControl_; }

  // The full worker load for the company and contract being staged and the
  // CPF typed: true when a worker was found and loaded.
  bool CarregarDadosFuncionarioSingleton(int codigoEmpresa, int codigoFuncContr, const std::string& cpfFunc);
  // The search alone: the highest person code of the CPF as typed, then its
  // contract rows of FUNCIONARIO (the first, by company and contract, is
  // the one read). False for an empty CPF, no person or no contract.
  bool ExecutarBuscaFuncionario(const std::string& cpfFunc);
  // The found row into the import JSON (while the row is edited or
  // inserted), the parents, the wizard's dictionary and the staged admission.
  // Only after a successful search.
  void CarregarDadosFuncionarioParaSingleton(int codigoEmpresa, int codigoFuncContr);
  // The staged calculation form: the found contract's when the company
  // being staged calculates teachers, else 1. Only after a successful search.
  void AtualizaFormaCalculoControle();
  // The partner load: false, nothing changed, when the person cancels the lookup.
  bool CarregarDadosSocioSingleton();
  // The partner lookup's columns, ";"-joined, in its order.
  static std::string CarregarFieldsSocio();
  // Clears the identification and contract fields of the "Dados Iniciais" row.
  void LimparDadosIniciaisAdmissao();
  // The hand-over of the staged person to the "Dados Obrigatórios" and
  // "Dados Não Obrigatórios" steps; tipoPessoa is the staged origin (1 a
  // worker: its own members go too).
  void SetarDadosNoCadastroObrigatorio(int tipoPessoa);
  void SetarDadosNoCadastroNaoObrigatorio(int tipoPessoa);

  // The field takes the date, or null for an empty date (0).
  static void SetarDataOuLimpar(fw::TnField& campo, const fw::TnData& data);
  // The field takes the number, or null below 1.
  static void SetarInteiroOuLimpar(fw::TnField& campo, int valor);
  // A null partner value as the empty value of the field's kind (texts "",
  // whole numbers 0, blobs empty, decimals 0.0); dates and others stay null.
  static fw::TnValor ValorPadraoSeNulo(const fw::TnValor& valor, fw::TnTipoCampo tipo);

  // The found worker row (null before a successful search).
  const fw::TnClientDataSet* ConsultaFunc() const { return consultaFunc_.get(); }

 private:
  fw::TnClientDataSet& Dados() const;
  const fw::TnField& DoEncontrado(std::string_view coluna) const;
  void EscreverJSONFuncionario();
  void CarregarPais(int codigoEmpresa, int codigoFuncContr);
  void EscreverDicionario();
  void EscreverControle();
  void SetarDados(TnPassoAdmissao passo, int tipoPessoa);

  fw::TnDMClientDataSet* formAdmissao_ = nullptr;
  report::IWizardControl* wizardControl_ = nullptr;
  std::unique_ptr<fw::TnClientDataSet> consultaFunc_;
};

}  // namespace corvane
