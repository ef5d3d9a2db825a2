#pragma once
// The demo company's pay item under its judicial process (Gratificação with
// the monthly contribution suspended under process 3), the waiting time of
// the critical pre-data process and the 13th-salary relation of the full
// 13th (31) to its advance (30), typed through their screens.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

std::string GravarConfiguracoesESocialDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
