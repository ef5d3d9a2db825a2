#include "nProcessoCritico_U.h"

#include <map>
#include <mutex>
#include <utility>

namespace fw {

namespace {
std::mutex& TravaProcessosCriticos() {
  static std::mutex trava;
  return trava;
}
// (kind, company) -> how many runs hold it.
std::map<std::pair<int, int>, int>& ProcessosCriticos() {
  static std::map<std::pair<int, int>, int> rodando;
  return rodando;
}
}  // namespace

int TnProcessoCritico::StatusProcesso() const {
  std::lock_guard<std::mutex> trava(TravaProcessosCriticos());
  auto it = ProcessosCriticos().find({tipo_, codigoEmpresa_});
  return it != ProcessosCriticos().end() && it->second > 0 ? kRodando : kParado;
}

TnMarcaProcessoCritico::TnMarcaProcessoCritico(int tipo, int codigoEmpresa) : tipo_(tipo), codigoEmpresa_(codigoEmpresa) {
  std::lock_guard<std::mutex> trava(TravaProcessosCriticos());
  ++ProcessosCriticos()[{tipo_, codigoEmpresa_}];
}

TnMarcaProcessoCritico::~TnMarcaProcessoCritico() {
  std::lock_guard<std::mutex> trava(TravaProcessosCriticos());
  auto it = ProcessosCriticos().find({tipo_, codigoEmpresa_});
  if (it != ProcessosCriticos().end() && --it->second <= 0) ProcessosCriticos().erase(it);
}

}  // namespace fw
