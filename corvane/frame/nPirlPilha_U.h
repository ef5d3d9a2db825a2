#pragma once
// A pool of codes a bulk writer reserved before its batch, handed out in the
// order they were given (first in, first out). Filled once per batch; Pop
// never refills it.
//
// A pool that was never filled refuses to answer: asking it for codes is a
// writer's mistake. A pool filled with an empty list is a batch with nothing
// to reserve: it answers "no code left" rather than raising.
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

class EnPirlPilha : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgPilhaNaoPreenchida =
    "Lista não preenchida: A pilha TnPirlPilha não foi inicializada.";
inline constexpr const char* kMsgPilhaVazia = "A lista está vazia: Já percorreu toda a pilha TnPirlPilha<T>";

template <class T>
class TnPirlPilha {
 public:
  // Replaces the contents; the cursor goes to the first code.
  void Preencher(const std::vector<T>& lista) {
    FLista = lista;
    FCursor = 0;
  }

  // True while a code is left. EnPirlPilha when the pool was never filled.
  bool PodeAvancar() const {
    if (FCursor < 0) throw EnPirlPilha(kMsgPilhaNaoPreenchida);
    return static_cast<std::size_t>(FCursor) < FLista.size();
  }

  // The next code. EnPirlPilha when none is left (or never filled).
  T Pop() {
    if (!PodeAvancar()) throw EnPirlPilha(kMsgPilhaVazia);
    return FLista[static_cast<std::size_t>(FCursor++)];
  }

  bool Preenchida() const { return FCursor >= 0; }
  // Codes not yet handed out (0 when never filled).
  std::size_t Restantes() const { return FCursor < 0 ? 0 : FLista.size() - static_cast<std::size_t>(FCursor); }

 private:
  std::vector<T> FLista;
  std::int32_t FCursor = -1;  // -1: never filled; else the index of the next code
};

// Codes for a batch of `quantidade` new rows, to fill a pool with.
//
// From a generator (PostgreSQL sequence): each code is the generator's next
// value, so no other writer can get it, committed or not.
std::vector<std::int64_t> ReservarCodigosSequence(fw::TnDMConexao& conexao, std::string_view gerador,
                                                  std::int64_t quantidade);

// From a table: the run of `quantidade` codes that starts at the next free
// code of coluna among the rows of condicao (PegarProximoCodigo), checked to
// be free and within maximo as a whole. Nothing is written: the codes are the
// batch's only while it runs in its own transaction 1, and a writer that
// meets a duplicate key reserves again. Throws EnPirlPilha when no such run
// is free.
std::vector<std::int64_t> ReservarCodigosTabela(fw::TnDMConexao& conexao, std::string_view tabela,
                                                std::string_view coluna, std::string_view condicao,
                                                const fw::TnParametros& valores, std::int64_t quantidade,
                                                std::int64_t maximo);
// The same up to the framework's default ceiling (kCodigoMaximoPadrao).
std::vector<std::int64_t> ReservarCodigosTabela(fw::TnDMConexao& conexao, std::string_view tabela,
                                                std::string_view coluna, std::string_view condicao,
                                                const fw::TnParametros& valores, std::int64_t quantidade);

}  // namespace corvane
