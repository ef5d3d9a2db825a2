/*
 * Keeps SQL texts in a map from name to engine to text, each text with a count of owners.
 * Registrar validates first and only then takes the exclusive lock; Remover takes the same lock
 * and gives back one owner per text. Pegar and Existe share the lock, so readers don't block each
 * other. The free functions at the end forward to the one instance of the process.
 */
#include "nSQLNomeado_U.h"

#include <cctype>
#include <mutex>
#include <stdexcept>

#include "nTraducaoSQL_U.h"

namespace fw {

namespace {

std::string Descricao(std::string_view nome, int tipoCon) {
  std::string r = "SQL nomeado \"" + std::string(nome) + "\"";
  if (tipoCon != TnSQLNomeado::kGeral) r += " (tipo de conexão " + std::to_string(tipoCon) + ")";
  return r;
}

void ValidarNome(std::string_view nome) {
  bool valido = !nome.empty();
  for (char c : nome) valido = valido && (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_');
  if (!valido)
    throw std::invalid_argument("Nome de SQL nomeado inválido \"" + std::string(nome) +
                                "\": use letras, dígitos e '_'");
}

// A broken escape shows at start-up, naming its statement, not when a user
// first runs it.
void ValidarTexto(std::string_view nome, std::string_view texto, int tipoCon) {
  // A text of nothing but white space counts as empty.
  if (texto.find_first_not_of(" \t\r\n") == std::string_view::npos)
    throw std::invalid_argument(Descricao(nome, tipoCon) + " sem texto");
  const bool geral = tipoCon == TnSQLNomeado::kGeral;
  // Outside the try, so an unsupported engine keeps its own message without the statement's name.
  if (!geral) ValidarTipoConSuportado(tipoCon);
  try {
    // The translation is run only for its errors and its result is dropped. A general text is
    // tried on both engines, an engine's own text on that engine alone.
    for (int banco : {kTipoConFirebird, kTipoConPostgreSQL})
      if (geral || banco == tipoCon) TraduzirSQL(texto, banco);
  } catch (const std::invalid_argument& e) {
    throw std::invalid_argument(Descricao(nome, tipoCon) + ": " + e.what());
  }
}

}  // namespace

TnSQLNomeado& TnSQLNomeado::Instancia() {
  // The language makes the first call safe from several threads: the local static is built once.
  static TnSQLNomeado repositorio;
  return repositorio;
}

void TnSQLNomeado::Registrar(std::string_view nome, std::string_view texto, int tipoCon) {
  // Both checks come before the lock and the map, so a refused registration leaves no entry behind
  // and translating holds nobody up.
  ValidarNome(nome);
  ValidarTexto(nome, texto, tipoCon);
  std::unique_lock trava(trava_);
  auto it = nomes_.find(nome);
  // The key keeps the spelling of the first registration, and later error messages show that one.
  if (it == nomes_.end()) it = nomes_.emplace(std::string(nome), TnTextos{}).first;
  TnTexto& atual = it->second[tipoCon];
  if (atual.donos > 0 && atual.texto != texto)
    throw std::logic_error(Descricao(it->first, tipoCon) + " já registrado com outro texto");
  // Written only while nobody owns the entry. An owned text is never reassigned, which keeps
  // pointers from Pegar readable after the lock is released.
  if (atual.donos == 0) atual.texto = std::string(texto);
  ++atual.donos;
}

void TnSQLNomeado::Remover(std::string_view nome) {
  std::unique_lock trava(trava_);
  auto it = nomes_.find(nome);
  if (it == nomes_.end()) return;
  TnTextos& textos = it->second;
  // Takes one owner from each text of the name. With two owners on the general text and one on
  // PostgreSQL's, a call leaves the general text with one and erases the other. erase returns the
  // next entry, so the loop needs no separate step.
  for (auto t = textos.begin(); t != textos.end();) t = --t->second.donos > 0 ? std::next(t) : textos.erase(t);
  if (textos.empty()) nomes_.erase(it);
}

const std::string* TnSQLNomeado::Pegar(std::string_view nome, int tipoCon) const {
  std::shared_lock trava(trava_);
  auto it = nomes_.find(nome);
  if (it == nomes_.end()) return nullptr;
  const TnTextos& textos = it->second;
  // The engine's own text is tried first; a missing one falls back to the general text, never to
  // another engine's.
  auto proprio = textos.find(tipoCon);
  if (proprio != textos.end()) return &proprio->second.texto;
  auto geral = textos.find(kGeral);
  return geral != textos.end() ? &geral->second.texto : nullptr;
}

bool TnSQLNomeado::Existe(std::string_view nome) const {
  std::shared_lock trava(trava_);
  return nomes_.find(nome) != nomes_.end();
}

void RegistrarSQL(std::string_view nome, std::string_view texto) {
  TnSQLNomeado::Instancia().Registrar(nome, texto);
}

// The engine comes before the text here, the reverse of Registrar.
void RegistrarSQL(std::string_view nome, int tipoCon, std::string_view texto) {
  TnSQLNomeado::Instancia().Registrar(nome, texto, tipoCon);
}

void RemoverSQL(std::string_view nome) { TnSQLNomeado::Instancia().Remover(nome); }

const std::string* PegarSQLNomeado(std::string_view nome, int tipoCon) {
  return TnSQLNomeado::Instancia().Pegar(nome, tipoCon);
}

bool ExisteSQLNomeado(std::string_view nome) { return TnSQLNomeado::Instancia().Existe(nome); }

}  // namespace fw
