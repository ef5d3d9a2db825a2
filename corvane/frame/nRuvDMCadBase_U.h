#pragma once
// The payroll registry base: an eSocial-recording module whose rows are
// checked on their key before posting:
//   - every key field is filled ("... deve ser informado!");
//   - a code key field (CODIGO..., integer) is 1 or more ("... inválido!");
//   - no other row has the same key, in the dataset or in the table
//     ("Já existe um registro cadastrado com esta chave!"), checked on
//     insertion and when an edit changed the key;
// and whose new rows take the active company when the selection gave none.
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"

namespace corvane {

class TnRuvDMCadBase : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;

 protected:
  void ChecarChavePreenchida();
  void ChecarChaveUnica();

 private:
  bool ChaveMudou() const;
  bool ChaveRepetidaNoDataSet();
  bool ChaveGravadaNaTabela() const;
  bool ChaveExcluidaPendente() const;
};

}  // namespace corvane
