#pragma once
// The web host's sessions: one per sign-in, found by a random token that
// travels in a cookie, with a CSRF token of its own and the user's host
// context (its own connection, global parameters, open module instances).
// Requests of one session run one at a time (its mutex); sessions run in
// parallel. A session idle longer than the timeout, or older than its
// lifetime however used, is gone: it is removed when next looked up or swept,
// and its context ends once no request holds it. A user holds a few sessions
// at most: a new sign-in past them ends that user's oldest, never another's.
#include <chrono>
#include <cstddef>
#include <cstdint>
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
inline constexpr std::chrono::hours kDuracaoMaximaPadrao{12};
inline constexpr std::size_t kMaxSessoesPorUsuarioPadrao = 8;

struct TnRegrasSessoes {
  std::chrono::steady_clock::duration ociosidade = kOciosidadePadrao;
  std::chrono::steady_clock::duration duracaoMaxima = kDuracaoMaximaPadrao;  // from the sign-in
  std::size_t maxPorUsuario = kMaxSessoesPorUsuarioPadrao;
};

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
  // What the context's rights check answers for (InstalarDireitos), so that
  // a change of the user's rights reaches the open session; may be null.
  void DefinirDireitos(std::shared_ptr<TnDireitosVigentes> direitos) { direitos_ = std::move(direitos); }
  TnDireitosVigentes* Direitos() const { return direitos_.get(); }

 private:
  friend class TnSessoesWeb;
  std::string token_;
  std::string csrf_;
  TnUsuarioWeb usuario_;
  std::unique_ptr<fw::TnContextoHost> contexto_;
  TnAoEncerrarContexto aoEncerrar_;
  std::mutex trava_;
  std::shared_ptr<TnDireitosVigentes> direitos_;
  mutable std::mutex mutexSelecao_;
  std::string textoSelecao_;
  // Guarded by TnSessoesWeb's mutex.
  std::chrono::steady_clock::time_point criada_{}, ultimoUso_{}, verificada_{};
  std::uint64_t ordem_ = 0;  // of creation: the oldest has the least
};

class TnSessoesWeb {
 public:
  // Without a clock, steady_clock::now. aoEncerrar goes to every session made.
  explicit TnSessoesWeb(std::chrono::steady_clock::duration ociosidade = kOciosidadePadrao, TnRelogioWeb relogio = {},
                        TnAoEncerrarContexto aoEncerrar = {});
  TnSessoesWeb(TnRegrasSessoes regras, TnRelogioWeb relogio, TnAoEncerrarContexto aoEncerrar = {});
  ~TnSessoesWeb();
  TnSessoesWeb(const TnSessoesWeb&) = delete;
  TnSessoesWeb& operator=(const TnSessoesWeb&) = delete;

  struct TnNovaSessao {
    std::shared_ptr<TnSessaoWeb> sessao;
    std::string token;  // for the cookie; kept nowhere else in clear but in the session
    std::size_t encerradas = 0;  // the user's oldest, ended to keep within maxPorUsuario
  };
  TnNovaSessao Criar(TnUsuarioWeb usuario, std::unique_ptr<fw::TnContextoHost> contexto);
  // The live session of the token, marked as used now; nullptr for an
  // unknown, forged or idle token (an idle session is removed).
  std::shared_ptr<TnSessaoWeb> Encontrar(std::string_view token);
  // Marks the session as used now (a request that ends).
  void Tocar(TnSessaoWeb& sessao);
  // Removes the session of the token; false when there was none.
  bool Encerrar(std::string_view token);
  // Removes every session of the user (by code); how many there were.
  size_t EncerrarDoUsuario(int codigoUsuario);
  // Removes the idle and the expired.
  size_t RemoverOciosas();
  size_t Quantidade() const;
  size_t QuantidadeDoUsuario(int codigoUsuario) const;
  // True at most once an interval for a session, and marks it checked: time
  // to see whether its user may still sign in.
  bool VerificacaoDevida(TnSessaoWeb& sessao, std::chrono::steady_clock::duration intervalo);

 private:
  std::chrono::steady_clock::time_point Agora() const;
  bool Expirada(const TnSessaoWeb& sessao, std::chrono::steady_clock::time_point agora) const;

  TnRegrasSessoes regras_;
  TnRelogioWeb relogio_;
  TnAoEncerrarContexto aoEncerrar_;
  mutable std::mutex trava_;
  std::uint64_t criadas_ = 0;
  // By a hash of the token, so that finding one reveals nothing of the
  // others; the token itself is then compared in constant time.
  std::map<std::string, std::shared_ptr<TnSessaoWeb>> sessoes_;
};

}  // namespace host
