#pragma once
// Loading into the complete registration (TnRuvDMFuncionarioINS): a
// contract for editing (by key, by the load button's pick, or again after
// another module's save), a person by code, and a partner or an employee
// copied into a new registration with the parents and register book of the
// copied contract.
//
// Reads FUNCIONARIO (the contract, its person, the latest histories),
// FUNCPESSOA, the partners and contracts the person picks, the company's
// director type and teachers' switch, and the module's row and state (the
// company, the contract being edited). Writes the module's row and state
// (being edited, the copied contract); answers the person as JSON in the web
// modes, the contract's person and the start date the histories take.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "nRuvGravacaoContrato_U.h"

namespace corvane {

class TnRuvDMFuncionarioINS;

// The load-contract tool button (actCarregarFuncContrato) and the loading statement.
inline constexpr const char* kBotaoCarregarFuncContrato = "CarregarFuncContrato";
inline constexpr const char* kCaptionCarregarContrato = "Carregar Contrato";
inline constexpr const char* kSQLCarregarFuncionarioINS = "FuncionarioINSCarregar01";
// A partner copied into a new registration is a director: this link.
inline constexpr const char* kTipoVinculoDiretor = "80";

class TnCargaFuncionarioCompleto {
 public:
  explicit TnCargaFuncionarioCompleto(TnRuvDMFuncionarioINS& dm) : dm_(dm) {}

  // "CODIGOEMPRESA=1;CODIGOFUNCCONTR=5": loads that contract for editing;
  // true when the row now holds an existing contract.
  bool CarregarRegistro(std::string_view chave);
  bool CarregarFuncionarioCompleto(int codigoEmpresa, int codigoFuncContr);
  // Fills the person fields from FUNCPESSOA; in the web modes and without a
  // form answers the person as a JSON document and leaves the row alone.
  std::optional<std::string> CarregarPessoa(const fw::TnValor& codigoFuncPessoa);
  // DATAHORACADAST while an existing contract is edited, else DATAADM.
  fw::TnField& GetDataInicial();
  // The person of the contract being saved (the delta's, when given), -1
  // when the contract does not exist.
  int PegarCodigoFuncPessoaContrato(const fw::TnDelta* delta);
  // The button of NOMEFUNCGRAVA: a partner or an employee copied into the
  // new registration (nothing while an existing contract is edited).
  void CopiarSocioFuncionario();
  // The exit of CODIGOFUNCPESSOA: a known person's code fills the person on
  // every face (the web client types through the same exit).
  void SairCodigoFuncPessoa(fw::TnField& campo);
  // The form's loading buttons, made by DepoisConfigurar.
  void CriarBotoesCarga();
  // actCarregarFuncContrato: the person picks one of the company's
  // contracts, which is loaded for editing.
  void CarregarFuncContrato();

 private:
  TnRuvDMFuncionarioINS& dm_;
  // The person's columns into the row, NOMEFUNC into NOMEFUNCGRAVA (nothing
  // for a code without person): what CarregarPessoa does on a form, and
  // what the person-code exit and the employee copy do on every face.
  void PreencherPessoa(const fw::TnValor& codigoFuncPessoa);
  void CopiarDeSocio();
  void CopiarDeFuncionario();
  // The parents and the register book of a copied contract.
  void CarregarPaisDependentes(int codigoEmpresa, int codigoFuncContr);
  // The registration's company: FCodigoEmpresa, else the active one.
  int EmpresaDoCadastro() const;
};

// The named statements of this unit, listed by the module's tail.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSCarga();

}  // namespace corvane
