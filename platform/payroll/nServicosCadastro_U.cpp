/*
 * Holds one CEP and one RFB service for the whole process, both owned here and guarded by one
 * mutex; the getters lend a plain pointer, which is null until a service is installed.
 */
#include "nServicosCadastro_U.h"

#include <mutex>

namespace fw {
namespace {
std::mutex mutexServicos;
std::unique_ptr<ITnServicoCEP> servicoCEP;
std::unique_ptr<ITnServicoRFB> servicoRFB;
}  // namespace

ITnServicoCEP* ServicoCEP() {
  std::lock_guard<std::mutex> trava(mutexServicos);
  return servicoCEP.get();
}

ITnServicoRFB* ServicoRFB() {
  std::lock_guard<std::mutex> trava(mutexServicos);
  return servicoRFB.get();
}

void InstalarServicoCEP(std::unique_ptr<ITnServicoCEP> servico) {
  std::lock_guard<std::mutex> trava(mutexServicos);
  // The service held before is destroyed here, so a pointer obtained earlier must no longer be
  // used.
  servicoCEP = std::move(servico);
}

void InstalarServicoRFB(std::unique_ptr<ITnServicoRFB> servico) {
  std::lock_guard<std::mutex> trava(mutexServicos);
  servicoRFB = std::move(servico);
}

}  // namespace fw
