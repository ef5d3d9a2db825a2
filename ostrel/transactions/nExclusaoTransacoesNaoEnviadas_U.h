#pragma once
// The deletion of unsent transactions of one bookkeeping, as the eSocial and
// EFD-Reinf deletion processes run it: asked first ("Sim" goes on), then one
// update, in a transaction 1 of its own, marks the company's chosen
// transactions of the bookkeeping that never reached the government
// (statuses 0, 1, 3 and 6) as deleted without processing (13), leaving alone
// those carried by a batch still on its way (a batch in 4 or 12); the rows
// changed or the failure are told in the process's message tree, and the
// bookkeeping's transaction list and lookup are refreshed in every case.
#include <cstdint>
#include <string>
#include <string_view>

namespace report {
class TnDMPowerParam;
}  // namespace report

namespace ostrel {

inline constexpr const char* kPerguntaExclusaoTransacoes =
    "Confirmar exclusão das transações?\r\nApós concluído o processo, não será possível reverte-lo.";
inline constexpr const char* kMsgExclusaoConcluida = "Processo concluído. Quantidade de Registro Alterado ";
inline constexpr const char* kMsgExclusaoErro = "Ocorreu erro: ";

// What one bookkeeping's deletion touches and refreshes.
struct TnExclusaoNaoEnviadas {
  int escrituracao = 1;
  const char* modulo = "";    // the status list refreshed ("TnRuvDMeSocialTransacao")
  const char* consulta = "";  // its lookup twin
  bool confirmada = false;    // the caller asked already (a work area, once for every company)
};

// The update for the company's selection (the interval text of the
// transaction codes), the company bound as :EMPRESA.
std::string SqlExclusaoTransacoesNaoEnviadas(int escrituracao, std::string_view selecao, int tipoCon);

// Runs it for the process; answers the rows changed (0 when declined or failed).
std::int64_t ExcluirTransacoesNaoEnviadas(report::TnDMPowerParam& processo, const TnExclusaoNaoEnviadas& qual,
                                          int codigoEmpresa, std::string_view selecao);

}  // namespace ostrel
