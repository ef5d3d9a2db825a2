#include "nBaixaOcorrencia_U.h"

#include <algorithm>
#include <utility>

namespace report {

namespace {

std::shared_ptr<TnServicoOcorrencias>& Instalado() {
  static std::shared_ptr<TnServicoOcorrencias> servico;
  return servico;
}

}  // namespace

TnServicoOcorrencias& ServicoOcorrencias() {
  static TnServicoOcorrencias padrao;
  return Instalado() ? *Instalado() : padrao;
}

void InstalarServicoOcorrencias(std::shared_ptr<TnServicoOcorrencias> servico) { Instalado() = std::move(servico); }

// A debt touched twice (cleared, then generated again) is listed once.
void TnControleBaixaAutomatica::Adicionar(TFiltroBaixaAutomatica filtro) {
  if (std::find(filtros_.begin(), filtros_.end(), filtro) == filtros_.end()) filtros_.push_back(std::move(filtro));
}

void TnControleBaixaAutomatica::Limpar(const std::string& texto) {
  filtros_.clear();
  ServicoOcorrencias().Limpar(texto);
}

void TnControleBaixaAutomatica::Baixar(int acao, const std::string& texto) const {
  ServicoOcorrencias().Baixar(filtros_, acao, texto);
}

void TnControleBaixaAutomatica::Reabrir(int acao, const std::string& texto) const {
  ServicoOcorrencias().Reabrir(filtros_, acao, texto);
}

}  // namespace report
