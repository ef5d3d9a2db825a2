#include "nLogProcessosRescisao_U.h"

#include <deque>
#include <exception>
#include <stdexcept>

#include "platform/framework/modules/nContextoHost_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

struct TnLogProcessosRescisao {
  std::deque<TnLinhaLogRescisao> linhas;
};

TnLogProcessosRescisao& Log() { return TnContextoHost::Atual().Servico<TnLogProcessosRescisao>(); }

void Acrescentar(TnLinhaLogRescisao linha) {
  auto& log = Log();
  log.linhas.push_back(std::move(linha));
  while (log.linhas.size() > kLinhasLogProcessosRescisao) log.linhas.pop_front();
}

}  // namespace

void AdicionarLogProcessosRescisao(std::string_view passo) {
  Acrescentar({TnDataHora::Agora(), std::string(passo), {}, {}});
}

void GravarLogProcessosRescisao(std::string_view titulo, std::string_view mensagem, std::string_view pilha,
                                bool relancar) {
  Acrescentar({TnDataHora::Agora(), std::string(titulo), std::string(mensagem), std::string(pilha)});
  if (!relancar) return;
  if (std::current_exception()) throw;
  throw std::runtime_error(std::string(mensagem));
}

std::vector<TnLinhaLogRescisao> LinhasLogProcessosRescisao() {
  const auto& linhas = Log().linhas;
  return {linhas.begin(), linhas.end()};
}

std::string TextoLogProcessosRescisao() {
  std::string texto;
  for (const auto& l : Log().linhas) {
    texto += l.quando.ParaTextoBR() + " " + l.titulo;
    if (!l.mensagem.empty()) texto += ": " + l.mensagem;
    texto += "\n";
    if (!l.pilha.empty()) texto += "    " + l.pilha + "\n";
  }
  return texto;
}

void LimparLogProcessosRescisao() { Log().linhas.clear(); }

void AbortarRotina(std::string_view mensagem, std::string_view campo) {
  std::string titulo = "AbortarRotina";
  if (!campo.empty()) titulo += " (" + std::string(campo) + ")";
  Acrescentar({TnDataHora::Agora(), std::move(titulo), std::string(mensagem), {}});
  Abort();
}

TnTipoDialogo PegarTipoDialogTypeWarning(bool confirmacao) {
  return confirmacao ? TnTipoDialogo::Confirmacao : TnTipoDialogo::Aviso;
}

}  // namespace bookkeeping
