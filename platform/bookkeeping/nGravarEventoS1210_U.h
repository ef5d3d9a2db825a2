#pragma once
// The writer of the payment event (S-1210) of one company and payment
// competence: what its callers ask before touching a worker's payment data.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

class TnRuveSocialGravarEventoS1210 {
 public:
  // The company's code as text, the payment competence (any day of its
  // month), the contract (0: every one) and whether the events are the
  // company's own. Building the event itself is not done here: the writer
  // only answers for what its competence already holds.
  TnRuveSocialGravarEventoS1210(fw::TnDMConexao& conexao, std::string codigoEmpresa, fw::TnData competencia, int contrato,
                                bool somenteEmpresa);

  const fw::TnData& Competencia() const { return competencia_; }

  // The CPF's payments (S-1210) of the payment month (any day of it), as
  // GravarEventoPeriodicoCPF (nGravarEventoS1200_U.h) records them.
  static std::int64_t GravarEventoS1210(fw::TnContextoHost& contexto, int codigoEmpresa, fw::TnData mesPagamento,
                                        std::string_view cpf, int operacao, std::string_view origem);

  // Whether the worker (CPF compared digits only) has an S-1210 transaction
  // of the competence that counts (not rescheduled, replaced or excluded).
  // The operation filters the transactions' OPERACAO; 0 takes any.
  bool JaExisteTransacao1210(int codigoEmpresa, std::string_view cpf, int operacao) const;

  // The worker's processed S-1210 of the company and the payment
  // competence (any day of its month): the code of the latest transaction in
  // status 8 or 15 whose key row names the CPF (digits compared) and the
  // month; 0 when none.
  static std::int64_t PegarTransacao1210(fw::TnDMConexao& conexao, int codigoEmpresa, std::string_view cpf,
                                         fw::TnData competencia);

  // How many writers this process created: the callers keep one per
  // competence, and their tests count them.
  static int Criados();

 private:
  fw::TnDMConexao& conexao_;
  fw::TnData competencia_;
};

}  // namespace bookkeeping
