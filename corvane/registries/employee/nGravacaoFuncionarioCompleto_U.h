#pragma once
// The save of the complete registration (TnRuvDMFuncionarioINS), in one
// transaction 1: the person, the contract, the preliminary admission taken
// over, the first histories, dependants, PIX, accounting location,
// acquisition periods, the company's copies and, for a new contract, its
// SEFIP alteration and admission event. A taken code is retried with the
// next free one.
//
// Reads the delta being applied, the module's row and state, and the contract
// type. Writes FUNCPESSOA, FUNCCONTRATO and the tables the histories'
// collaborator writes; answers the new person's code through the module's
// state.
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

inline constexpr const char* kMsgPessoaNaoEncontradaINS =
    "Cadastro de Pessoa não mais encontrado para o contrato código: ";
inline constexpr const char* kMsgContratoNaoEncontradoINS = "Contrato não encontrado. Código: ";
inline constexpr const char* kMsgCodigoPessoaINS =
    "Não foi possível gerar um código que não está sendo utilizado no Cadastro Geral.";
inline constexpr const char* kMsgCodigoContratoINS =
    "Não foi possível gerar um código que não está sendo utilizado no Contrato.";
// A worker leaves through the contract's own registry, never from here.
inline constexpr const char* kMsgExclusaoFuncionarioINS =
    "O Funcionário Completo não exclui funcionários: exclua o contrato no cadastro de Contratos.";

class TnGravacaoFuncionarioCompleto {
 public:
  explicit TnGravacaoFuncionarioCompleto(TnRuvDMFuncionarioINS& dm) : dm_(dm) {}

  // The provider's step: the row is the view's, so the save writes every
  // table itself and tells the provider the row is applied. A deletion is
  // refused.
  void AntesDeAplicar(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado);
  // The save, in one transaction 1: person, contract, the preliminary
  // admission taken over, the histories, dependants, PIX, accounting
  // location, acquisition periods, the company's copies and, for a new
  // contract, its SEFIP alteration and admission event. Any failure rolls all
  // of it back and reaches the caller.
  void GravarFuncionarioCompleto(fw::TnDelta& delta);
  // The person: updated through the person registry (an existing person or
  // contract), else inserted with the next free code.
  void GravarPessoa(fw::TnDelta& delta);
  // The contract: updated through the contract registry, else inserted with
  // the next free code of the company.
  void GravarContrato(bool atualizar, fw::TnDelta& delta);
  // A new contract's acquisition periods up to today, by the contract
  // type's vacation rule (none without one).
  void GravarPeriodosAquisitivos(int tabelaFerias, const fw::TnDelta& delta);
  // The company's preliminary admission of the CPF marked taken over (unless
  // its exclusion was prepared instead).
  void IntegrarCadastroPreliminar(int valor, const fw::TnDelta& delta);

 private:
  TnRuvDMFuncionarioINS& dm_;
  // The contract is already in FUNCCONTRATO.
  bool ContratoGravadoExiste(const fw::TnDelta& delta) const;
  // Binds the columns of `tabela` that `colunas` names from the row's fields
  // of the same names ("p" + column), or from `fixos` by parameter name; a
  // field the row lacks, or a null, is left to the column's default.
  fw::TnParametros ParametrosInsercao(const fw::TnDelta& delta, std::string_view tabela,
                                  const std::vector<std::string>& colunas, std::string& sql,
                                  const fw::TnParametros& fixos = {}) const;
  // A new contract's admission event: S-2200, or S-2300 for a category
  // without employment contract.
  void RegistrarAdmissaoESocial(const fw::TnDelta& delta);
  // The open person and contract screens read the saved worker again.
  void AtualizarModulosGravados(int codigoEmpresa);
};

// The named statements of this unit, listed by the module's tail.
std::vector<fw::TnSQLDaUnidade> SQLsFuncionarioINSGravacao();

}  // namespace corvane
