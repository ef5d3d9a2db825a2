#pragma once
// Statements kept by name. The unit that owns a table registers the texts of
// its statements at start-up (a general text, or one engine's own) and removes
// them at shut-down; the connection runs a registered name as its text.
// Process-wide: registered while a library starts, read by every user's thread.
#include <map>
#include <shared_mutex>
#include <string>
#include <string_view>

#include "platform/framework/modules/nContextoHost_U.h"

namespace fw {

class TnSQLNomeado {
 public:
  // The repository of the process.
  static TnSQLNomeado& Instancia();

  // A general text (tipoCon < 0: every engine) or engine tipoCon's own.
  // Names: letters, digits and '_', without regard to case. The text must
  // translate (TraduzirSQL) on the engines it is for. Registering a name again
  // with the same text only counts one more owner; with another text it is a
  // unit bug and throws std::logic_error naming the statement. Throws
  // std::invalid_argument for a bad name, an empty or untranslatable text, or
  // an engine we do not run.
  void Registrar(std::string_view nome, std::string_view texto, int tipoCon = kGeral);
  // Every text of the name, once its last owner removes it; unknown names are
  // ignored (a shut-down may follow a failed start-up).
  void Remover(std::string_view nome);

  // The engine's own text, else the general one; nullptr when the name has
  // neither. The text stays valid until the name is removed.
  const std::string* Pegar(std::string_view nome, int tipoCon) const;
  bool Existe(std::string_view nome) const;

  static constexpr int kGeral = -1;

 private:
  struct TnTexto {
    std::string texto;
    int donos = 0;
  };
  // By engine; kGeral for the general text. Map nodes never move, so the
  // pointers Pegar hands out stay valid while their entry lives.
  using TnTextos = std::map<int, TnTexto>;

  mutable std::shared_mutex trava_;
  std::map<std::string, TnTextos, TnMenorSemCaixa> nomes_;
};

// The system's names, on the process's repository.
void RegistrarSQL(std::string_view nome, std::string_view texto);
void RegistrarSQL(std::string_view nome, int tipoCon, std::string_view texto);
void RemoverSQL(std::string_view nome);
const std::string* PegarSQLNomeado(std::string_view nome, int tipoCon);
bool ExisteSQLNomeado(std::string_view nome);

}  // namespace fw
