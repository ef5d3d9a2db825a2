#pragma once
// The domestic queue's reply to a send: {"sucesso": b, "dados": {"filaId": n},
// "mensagens": [..]} (fw::TRetorno, platform/framework/net/nJsonApi_U.h).
// Processar records the queue's id on one control row (CODIGOAPI, status 1);
// RegistrarMensagens writes what the queue refused, or a row update that
// failed, to the rows' observation (AtualizarMensagemDomesticas), and keeps
// the texts for the screen's messages.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "nRuvRepositorioExecEsocialDom_U.h"
#include "platform/framework/net/nJsonApi_U.h"

namespace corvane {

// "Erro ao atualizar o código da fila [<execution>, Api = <queue>]"
std::string MsgErroAtualizarCodigoFila(int ACodExecEsocialDom, int AFilaId);

class TDadosRetornoDomestica {
 public:
  static TDadosRetornoDomestica Ler(const nlohmann::json& j);

  // The queue's id on the control row; a failed write is handed to
  // RegistrarMensagens and the caller goes on with the next row.
  void Processar(IRepositorioEsocialDom& ARepositorio, int ACodExecEsocialDom);
  // ASucesso false: the queue refused the request (its messages); true: a
  // row could not be updated. Written to the rows of ACodigos.
  void RegistrarMensagens(bool ASucesso, const std::string& AMensagem);
  // The rows the messages are written to, and the messages registered.
  void DefinirDestino(IRepositorioEsocialDom* ARepositorio, std::vector<int> ACodigos);
  const std::vector<std::string>& MensagensRegistradas() const { return fMensagens; }

  int fFilaId = 0;

 private:
  IRepositorioEsocialDom* fRepositorio = nullptr;
  std::vector<int> fCodigos;
  std::vector<std::string> fMensagens;
};

using TRetornoDomestica = fw::TRetorno<TDadosRetornoDomestica>;

}  // namespace corvane
