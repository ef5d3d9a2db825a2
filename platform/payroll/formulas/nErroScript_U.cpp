#include "nErroScript_U.h"

#include <utility>

namespace fw::folha::script {

void Falhar(const TnPos& pos, std::string problema) { throw ErroScript{pos, std::move(problema)}; }

}  // namespace fw::folha::script
