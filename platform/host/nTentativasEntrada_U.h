#pragma once
// Password guessing: the web host counts the failed sign-ins of each user
// name from each source address (the name and the address together, the
// name in any case), and of each address. Past a few free failures each
// further one makes that name at that address, or that address, wait longer
// before the next try (the wait doubles up to a ceiling); past a limit it is
// locked for a while. A try during the wait or the lock is refused before
// any password is checked. Guesses from one address never lock the name out
// of another: its owner, signing in from an address with no recent
// failures, gets in. A success forgets the name's failures at that address
// (not the address's: one account of its own must not clear the way to guess
// others); failures left alone long enough are forgotten. The memory it
// keeps is bounded.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace host {

using TnRelogioTentativas = std::function<std::chrono::steady_clock::time_point()>;

struct TnLimiteFalhas {
  int livres;                         // failures answered without a wait
  std::chrono::seconds esperaInicial;  // after the first failure past the free ones
  std::chrono::seconds esperaMaxima;
  int bloqueio;                       // consecutive failures that lock
  std::chrono::seconds duracaoBloqueio;
};

struct TnRegrasTentativas {
  // 4th failure 1 s, 5th 2 s, ... 9th 32 s; the 10th locks for 15 minutes.
  TnLimiteFalhas porUsuario{3, std::chrono::seconds(1), std::chrono::seconds(60), 10, std::chrono::minutes(15)};
  // An address tries many names: more room before the wait, the same lock.
  TnLimiteFalhas porEndereco{10, std::chrono::seconds(1), std::chrono::seconds(60), 30, std::chrono::minutes(15)};
  std::chrono::seconds esquecimento = std::chrono::minutes(15);  // since the last failure
  std::size_t maxRegistros = 10000;  // names at addresses and addresses kept, each
};

// What a name or address must still wait; nothing when `restante` is zero.
struct TnEsperaEntrada {
  std::chrono::seconds restante{0};
  bool bloqueado = false;  // locked, not only slowed down
  explicit operator bool() const { return restante.count() > 0; }
};

class TnTentativasEntrada {
 public:
  explicit TnTentativasEntrada(TnRegrasTentativas regras = {}, TnRelogioTentativas relogio = {});

  // Before the password is checked: the longer of the name's wait at the
  // address and the address's. An empty name is not counted, nor an empty
  // address on its own.
  TnEsperaEntrada Espera(std::string_view usuario, std::string_view endereco);
  // A refused sign-in, counted for both; the wait it leaves.
  struct TnFalha {
    int falhasUsuario = 0;  // of the name at the address
    int falhasEndereco = 0;
    TnEsperaEntrada espera;
  };
  TnFalha Falhou(std::string_view usuario, std::string_view endereco);
  void Entrou(std::string_view usuario, std::string_view endereco);

  std::size_t Registros() const;  // names at addresses and addresses kept

 private:
  struct TnRegistro {
    int falhas = 0;
    std::chrono::steady_clock::time_point ultima{};
    std::chrono::steady_clock::time_point liberado{};  // no try before this
    bool bloqueado = false;
  };
  using TnMapa = std::map<std::string, TnRegistro, std::less<>>;

  std::chrono::steady_clock::time_point Agora() const;
  TnEsperaEntrada EsperaDe(const TnMapa& mapa, std::string_view chave, std::chrono::steady_clock::time_point agora) const;
  TnRegistro& Contar(TnMapa& mapa, std::string_view chave, const TnLimiteFalhas& limite,
                     std::chrono::steady_clock::time_point agora);
  void AbrirEspaco(TnMapa& mapa, std::chrono::steady_clock::time_point agora);
  static std::string ChavePar(std::string_view usuario, std::string_view endereco);

  TnRegrasTentativas regras_;
  TnRelogioTentativas relogio_;
  mutable std::mutex trava_;
  TnMapa pares_, enderecos_;
};

}  // namespace host
