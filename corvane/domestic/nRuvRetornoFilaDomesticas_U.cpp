#include "nRuvRetornoFilaDomesticas_U.h"

#include <nlohmann/json.hpp>

namespace corvane {

std::string MsgErroAtualizarCodigoFila(int ACodExecEsocialDom, int AFilaId) {
  return "Erro ao atualizar o código da fila [" + std::to_string(ACodExecEsocialDom) +
         ", Api = " + std::to_string(AFilaId) + "]";
}

TDadosRetornoDomestica TDadosRetornoDomestica::Ler(const nlohmann::json& j) {
  TDadosRetornoDomestica d;
  d.fFilaId = j.value("filaId", 0);
  return d;
}

void TDadosRetornoDomestica::DefinirDestino(IRepositorioEsocialDom* ARepositorio, std::vector<int> ACodigos) {
  fRepositorio = ARepositorio;
  fCodigos = std::move(ACodigos);
}

void TDadosRetornoDomestica::Processar(IRepositorioEsocialDom& ARepositorio, int ACodExecEsocialDom) {
  bool gravou = false;
  try {
    gravou = ARepositorio.AtualizarCodigoApiDomesticas(ACodExecEsocialDom, fFilaId);
  } catch (const std::exception&) {
    gravou = false;
  }
  if (gravou) return;
  RegistrarMensagens(true, MsgErroAtualizarCodigoFila(ACodExecEsocialDom, fFilaId));
}

void TDadosRetornoDomestica::RegistrarMensagens(bool ASucesso, const std::string& AMensagem) {
  if (AMensagem.empty()) return;
  fMensagens.push_back(AMensagem);
  // A refused request leaves its reason on each of its rows.
  if (ASucesso || !fRepositorio) return;
  for (int codigo : fCodigos) fRepositorio->AtualizarMensagemDomesticas(codigo, AMensagem);
}

}  // namespace corvane
