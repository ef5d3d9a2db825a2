/*
 * Collects the registered demo steps and runs them in sorted order, writing out whatever text each
 * returns.
 */
#include "nPassosDemo_U.h"

#include <algorithm>
#include <ostream>
#include <tuple>

namespace fw {

namespace {

// A static inside the function exists from the first registration on, whatever order the units are
// initialised in.
TnListaRegistrada<TnPassoDemo>& Passos() {
  static TnListaRegistrada<TnPassoDemo> lista;
  return lista;
}

}  // namespace

TnRegistroPassoDemo::TnRegistroPassoDemo(TnPassoDemo passo) : item_(Passos(), std::move(passo)) {}

// Sorts a copy, so the registered list keeps its own order.
std::vector<TnPassoDemo> PassosDemo() {
  std::vector<TnPassoDemo> passos = Passos().Itens();
  std::stable_sort(passos.begin(), passos.end(), [](const TnPassoDemo& a, const TnPassoDemo& b) {
    return std::tie(a.ordem, a.nome) < std::tie(b.ordem, b.nome);
  });
  return passos;
}

void ExecutarPassosDemo(TnDMConexao& conexao, std::ostream& saida) {
  for (const TnPassoDemo& passo : PassosDemo())
    if (const std::string feito = passo.executar(conexao); !feito.empty()) saida << feito << '\n';
}

}  // namespace fw
