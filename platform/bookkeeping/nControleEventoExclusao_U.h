#pragma once
// The exclusion a module asks for of one event it finds already processed
// (the payment S-1210 of a month a complementary termination pays again,
// the contractual alteration S-2206 of an experience extension that a
// termination at the first term's end undoes): the previous transaction,
// described as the module found it, and the operation of the module's row
// that asks for it:
//
//   TnTransacaoAnterior anterior{.codigoESocialTransacao = codigo, .evento = "S-1210", ...};
//   TnOperacaoESocial operacao = CriarOperacao(empresa, "RESCISÃO", kDescricaoExclusaoRescisao, ds, kOperacaoExclusao);
//   TnRuveSocialControleEventoExclusao::New(operacao, anterior)->Executar();
//
// Executar records the S-3000 of the previous transaction (the S-3000
// controller's checks and key row); the eSocial transmission sends it, and
// its processing marks the previous transaction excluded.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "nCamadaESocial_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

class TnESocial;

// What the module knows of the transaction to exclude.
struct TnTransacaoAnterior {
  std::int64_t codigoESocialTransacao = 0;
  int status = 0;        // as found: 8 processed, 15 with warnings
  std::string evento;    // "S-1210"
  std::string texto;     // the key's text, "0" when none
  int operacao = 1;      // the previous transaction's operation (1 inclusion)
  fw::TnData compet;         // the month it reports
  fw::TnData data;           // the date that made the module look for it
  fw::TnData dataInicial, dataFinal;
  std::string descricao;
  int versaoLeiaute = 0;  // the company's layout version
  int indApuracao = 0;
  std::string cpf;        // the worker's, when the module has it
};

class TnRuveSocialControleEventoExclusao {
 public:
  static std::unique_ptr<TnRuveSocialControleEventoExclusao> New(const TnOperacaoESocial& operacao,
                                                                 const TnTransacaoAnterior& anterior);
  // Records the S-3000 in the caller's transaction 1 (joined, or one of its
  // own) on the current context's eSocial layer. Answers the new
  // transaction's code; 0, recording nothing, when an exclusion of it is
  // already on its way. A transaction that may not be excluded (not
  // processed, without a receipt, of an event S-3000 does not exclude)
  // raises EnExclusaoEvento and records nothing.
  std::int64_t Executar();
  std::int64_t Executar(TnESocial& esocial);

  const TnOperacaoESocial& Operacao() const { return operacao_; }
  const TnTransacaoAnterior& Anterior() const { return anterior_; }

 private:
  TnRuveSocialControleEventoExclusao(TnOperacaoESocial operacao, TnTransacaoAnterior anterior)
      : operacao_(std::move(operacao)), anterior_(std::move(anterior)) {}
  TnOperacaoESocial operacao_;
  TnTransacaoAnterior anterior_;
};

}  // namespace bookkeeping
