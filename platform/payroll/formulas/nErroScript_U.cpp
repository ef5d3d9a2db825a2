#include "nErroScript_U.h"

#include <utility>

namespace payroll::script {

void Falhar(const TnPos& pos, std::string problema) { throw ErroScript{pos, std::move(problema)}; }

}  // namespace payroll::script
