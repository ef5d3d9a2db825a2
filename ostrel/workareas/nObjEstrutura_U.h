#pragma once
// The eSocial structure (TnObjEstrutura): a tree of events, tables and
// fields built from the event catalogue's change-tracking fields
// (platform/bookkeeping/nCatalogoEventos_U.h), the scheduling pseudo-tables
// left out. With events: root, event, table, field; without: root, table,
// field. Each field node lists the events that track it. Captions come
// from the dictionary's table and column titles (the name when it has
// none); a table the dictionary does not declare keeps its name, and only
// an internal-use installation is told so.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bookkeeping {
struct TnEventoCatalogo;
}  // namespace bookkeeping

namespace ostrel {

enum class TnTipoObj : int { Evento = 0, Tabela = 1, Campo = 2, Raiz = 3 };

// The image each kind gets in the trees.
int ImagemDoTipo(TnTipoObj tipo);

inline constexpr const char* kMsgProblemaDataModel = "(Uso Interno) Problema no DataModel, Talvez não foi gerado.\r\nTabela: ";

class TnObjEstrutura {
 public:
  TnObjEstrutura(TnObjEstrutura* pai, TnTipoObj tipo) : pai_(pai), tipo_(tipo) {}

  TnTipoObj Tipo() const { return tipo_; }
  const std::string& Nome() const { return nome_; }
  const std::string& Caption() const { return caption_; }
  void SetNome(std::string nome) { nome_ = std::move(nome); }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  TnObjEstrutura* Pai() const { return pai_; }
  const std::vector<std::unique_ptr<TnObjEstrutura>>& Filhos() const { return filhos_; }
  const std::vector<std::string>& Eventos() const { return eventos_; }
  // Added once.
  void AddEvento(const std::string& evento);
  // The child of that name (its caption the name until set), created when missing.
  TnObjEstrutura& AddFilhoNaoExiste(const std::string& nome, TnTipoObj tipo);
  const TnObjEstrutura* Filho(std::string_view nome) const;
  // What a tree shows: "caption (nome)"; the root its caption alone.
  std::string TextoNo() const;

 private:
  TnObjEstrutura* pai_;
  TnTipoObj tipo_;
  std::string nome_, caption_;
  std::vector<std::unique_ptr<TnObjEstrutura>> filhos_;
  std::vector<std::string> eventos_;
};

// AGENDAR... and AGENDA9000: tables of the scheduling, no registry.
bool TabelaDeAgendamento(std::string_view tabela);

// The tree of the catalogue's eSocial events (with events) or of their
// tables (without); the layer's catalogue, or the one given.
std::unique_ptr<TnObjEstrutura> MontarEstrutura(bool comEventos);
std::unique_ptr<TnObjEstrutura> MontarEstrutura(bool comEventos,
                                               const std::vector<bookkeeping::TnEventoCatalogo>& catalogo);

}  // namespace ostrel
