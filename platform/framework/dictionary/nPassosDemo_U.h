#pragma once
// What `db init --demo` and `db upgrade --demo` do after loading the demo
// data (CriarOuAtualizarEsquema): the steps the loaded layers register, so
// that every screen of the demo company has something to show (the demo
// period's calculation). A unit keeps one static TnRegistroPassoDemo per
// step. Steps run in order, then by name; each is idempotent.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/framework/values/nListaRegistrada_U.h"

namespace fw {

class TnDMConexao;

struct TnPassoDemo {
  std::string nome;
  int ordem = 0;
  // Runs on the current host context outside transaction 1; returns what
  // it did (one line each), empty when nothing was left to do.
  std::function<std::string(TnDMConexao&)> executar;
};

class TnRegistroPassoDemo {
 public:
  explicit TnRegistroPassoDemo(TnPassoDemo passo);

 private:
  TnItemRegistrado<TnPassoDemo> item_;
};

std::vector<TnPassoDemo> PassosDemo();  // in the order they run

// Runs each step and writes what it did, each text ending a line.
void ExecutarPassosDemo(TnDMConexao& conexao, std::ostream& saida);

}  // namespace fw
