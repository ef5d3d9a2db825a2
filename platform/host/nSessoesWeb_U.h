#pragma once
// The web host's sessions: one per sign-in, found by a random token that
// travels in a cookie, with a CSRF token of its own and the user's host
// context (its own connection, global parameters, open module instances).
// Requests of one session run one at a time (its mutex); sessions run in
// parallel. A session idle longer than the timeout is gone: it is removed
// when next looked up or swept, and its context ends once no request holds it.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "nUsuariosWeb_U.h"

namespace fw {
class TnContextoHost;
}

namespace host {

using TnRelogioWeb = std::function<std::chrono::steady_clock::time_point()>;
// Run as the current context just before a session's context is freed
// (sign-out, idle timeout, shutdown), while it is still whole.
using TnAoEncerrarContexto = std::function<void(fw::TnContextoHost&)>;

inline constexpr std::chrono::minutes kOciosidadePadrao{30};

// 32 random bytes (randombytes_buf) as 64 hex digits.
std::string GerarTokenAleatorio();
// Compares in time that depends only on the lengths.
bool TokensIguais(std::string_view a, std::string_view b);

class TnSessaoWeb {
 public:
  TnSessaoWeb(std::string token, TnUsuarioWeb usuario, std::unique_ptr<fw::TnContextoHost> contexto,
              TnAoEncerrarContexto aoEncerrar = {});
  // Runs aoEncerrar (its errors are logged), then the context ends as the
  // current one of this thread.
  ~TnSessaoWeb();
  TnSessaoWeb(const TnSessaoWeb&) = delete;
  TnSessaoWeb& operator=(const TnSessaoWeb&) = delete;

  const TnUsuarioWeb& Usuario() const { return usuario_; }
  const std::string& TokenCSRF() const { return csrf_; }
  bool ConfereToken(std::string_view token) const { return TokensIguais(token_, token); }
  bool ConfereCSRF(std::string_view csrf) const { return TokensIguais(csrf_, csrf); }

  fw::TnContextoHost& Contexto() { return *contexto_; }
  // The text of the selection last confirmed, kept apart from the context so
  // that the session's answer never reads the context while the user's
  // worker may be changing it.
  std::string TextoSelecao() const;
  void DefinirTextoSelecao(std::string texto);
  // Held by a request for its whole run.
  std::mutex& Trava() { return trava_; }

 private:
  friend class TnSessoesWeb;
  std::string token_;
  std::string csrf_;
  TnUsuarioWeb usuario_;
  std::unique_ptr<fw::TnContextoHost> contexto_;
  TnAoEncerrarContexto aoEncerrar_;
  std::mutex trava_;
  mutable std::mutex mutexSelecao_;
  std::string textoSelecao_;
  std::chrono::steady_clock::time_point ultimoUso_{};  // guarded by TnSessoesWeb's mutex
};

class TnSessoesWeb {
 public:
  // Without a clock, steady_clock::now. aoEncerrar goes to every session made.
  explicit TnSessoesWeb(std::chrono::steady_clock::duration ociosidade = kOciosidadePadrao, TnRelogioWeb relogio = {},
                        TnAoEncerrarContexto aoEncerrar = {});
  ~TnSessoesWeb();
  TnSessoesWeb(const TnSessoesWeb&) = delete;
  TnSessoesWeb& operator=(const TnSessoesWeb&) = delete;

  struct TnNovaSessao {
    std::shared_ptr<TnSessaoWeb> sessao;
    std::string token;  // for the cookie; kept nowhere else in clear but in the session
  };
  TnNovaSessao Criar(TnUsuarioWeb usuario, std::unique_ptr<fw::TnContextoHost> contexto);
  // The live session of the token, marked as used now; nullptr for an
  // unknown, forged or idle token (an idle session is removed).
  std::shared_ptr<TnSessaoWeb> Encontrar(std::string_view token);
  // Marks the session as used now (a request that ends).
  void Tocar(TnSessaoWeb& sessao);
  // Removes the session of the token; false when there was none.
  bool Encerrar(std::string_view token);
  size_t RemoverOciosas();
  size_t Quantidade() const;
  std::chrono::steady_clock::duration Ociosidade() const { return ociosidade_; }

 private:
  std::chrono::steady_clock::time_point Agora() const;
  bool Ociosa(const TnSessaoWeb& sessao, std::chrono::steady_clock::time_point agora) const;

  std::chrono::steady_clock::duration ociosidade_;
  TnRelogioWeb relogio_;
  TnAoEncerrarContexto aoEncerrar_;
  mutable std::mutex trava_;
  // By a hash of the token, so that finding one reveals nothing of the
  // others; the token itself is then compared in constant time.
  std::map<std::string, std::shared_ptr<TnSessaoWeb>> sessoes_;
};

}  // namespace host
