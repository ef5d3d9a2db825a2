#include "nRuvESocialTabRelacaoSituacaoAfastamento_U.h"

#include <utility>

namespace corvane {

namespace {

// Type -> motive. Working, termination, transfers, the short legal leaves
// (paid by the employer, not reported as leaves), absences and a change of
// CPF report none. Suspension is the disciplinary one (CLT art. 474); a
// transfer abroad is no leave in the eSocial; the sickness and medical
// leaves of Lei 13.982/2020 art. 5 are sickness leaves (motive 03).
constexpr std::pair<int, int> kMotivos[] = {{2, 15},  {3, 3},   {4, 1},   {5, 29},  {6, 17},  {8, 21},
                                            {9, 16},  {10, 3},  {11, 24}, {14, 17}, {26, 18}, {27, 30},
                                            {30, 7},  {37, 19}, {40, 25}, {43, 28}, {47, 3},  {48, 3}};

}  // namespace

int TRuvESocialTabRelacaoSituacaoAfastamento::RetornarAfastamentoSituacao(int tipoSituacao) const {
  for (const auto& [tipo, motivo] : kMotivos)
    if (tipo == tipoSituacao) return motivo;
  return 0;
}

}  // namespace corvane
