#pragma once
// "Contratos de Empregados - Correção": the running contracts (no
// termination date) of the selected company, each with the person it
// belongs to, in a grid where only the person is typed, to put right a
// contract registered under the wrong person. Contracts are neither added
// nor deleted here, whatever the face. Moving a contract to a person who
// holds another running contract, in any company, is confirmed first.
//
// The contract's person is its worker for eSocial: once the contract's
// admission (S-2200 or S-2300) is in an eSocial transaction that still
// counts, the person stays, so that no event goes out under a CPF the
// government does not hold the contract under. A contract without one
// moves freely: its events are written from the rows when they are
// generated, and so go out with the new person.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kPerguntaOutroContratoAtivo =
    "Funcionário possui vínculo em outro contrato ativo. Confima esta operação?";
inline constexpr const char* kMsgPessoaComAdmissaoESocial =
    "A admissão deste contrato já está no eSocial (S-2200/S-2300) com a pessoa atual: a pessoa não pode ser trocada "
    "aqui. Se só os dados da pessoa estão errados, corrija-os em \"Retificação Dados Cadastrais\"; para trocar a "
    "pessoa, exclua antes a admissão no eSocial (a transação pendente, ou o evento enviado por um S-3000).";
inline constexpr const char* kMsgCorrecaoSemInclusaoExclusao =
    "Contratos não são incluídos nem excluídos na correção de contratos.";

class TnRuvDMFuncContratoDef : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DepoisConfigurar() override;
  void ValidarDado() override;
  // Refused on the dataset itself too, whoever appends or deletes.
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetBeforeDelete() override;

  // Whether the row's person holds another contract without termination
  // date, in any company.
  bool PossuiOutroContratoAtivo() const;

 private:
  bool PessoaMudou() const;
  void ChecarAdmissaoESocial() const;
  void ConfirmarOutroContratoAtivo() const;
};

}  // namespace corvane

namespace nRuvDMFuncContratoDef_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContratoDef_U
