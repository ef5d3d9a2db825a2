#pragma once
// The message tree of a run: processes add lines under headings as they go
// (`MsgTree`, or the keyed `AddErro`/`AddAviso`/... of the message
// controller) and the interlocutor shows the whole tree when the run ends. A
// process started by another may write into its starter's tree.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw {

class TnContextoHost;

// The kind of a line decides its icon. The ordinals are fixed: modules store
// and pass them as numbers.
enum class TnTipoMensagem : int {
  Erro = 0,
  Aviso = 1,        // a warning heading or detail line
  ItemLista = 2,    // a listed item (existing periods, missing data)
  Informacao = 3,
  AvisoFinal = 4,   // a closing or refusal line ("Tempo decorrido: ...")
  Titulo = 5,       // a heading, or a line that succeeded
  Excluido = 6,     // something removed (a deleted receipt)
};

class TnNoMensagem {
 public:
  TnTipoMensagem Tipo() const { return tipo_; }
  // The icon shown: the kind's, until SetarIcon... changes it.
  TnTipoMensagem Icone() const { return icone_; }
  const std::string& Texto() const { return texto_; }
  void DefinirTexto(std::string texto) { texto_ = std::move(texto); }
  const std::string& Chave() const { return chave_; }
  TnNoMensagem* Pai() const { return pai_; }
  std::size_t QuantidadeFilhos() const { return filhos_.size(); }
  const TnNoMensagem& Filho(std::size_t i) const { return *filhos_.at(i); }

 private:
  friend class TnControleMensagem;
  TnTipoMensagem tipo_ = TnTipoMensagem::Informacao;
  TnTipoMensagem icone_ = TnTipoMensagem::Informacao;
  std::string texto_;
  std::string chave_;
  bool titulo_ = false;
  TnNoMensagem* pai_ = nullptr;
  std::vector<std::unique_ptr<TnNoMensagem>> filhos_;
};

// A line of the tree as plain data, for the web host to serialise.
struct TnItemMensagem {
  int tipo = 0;   // TnTipoMensagem ordinal
  int icone = 0;  // TnTipoMensagem ordinal
  std::string texto;
  std::string chave;
  std::vector<TnItemMensagem> filhos;
};

class TnControleMensagem {
 public:
  TnControleMensagem();
  ~TnControleMensagem();
  TnControleMensagem(TnControleMensagem&&) noexcept;
  TnControleMensagem& operator=(TnControleMensagem&&) noexcept;
  TnControleMensagem(const TnControleMensagem&) = delete;
  TnControleMensagem& operator=(const TnControleMensagem&) = delete;

  // A new line under `pai` (nullptr: a top-level line), returned so that
  // lines can hang under it. `titulo` marks a heading, which
  // RemoverTitulosVazios drops while nothing hangs under it.
  TnNoMensagem* MsgTree(TnTipoMensagem tipo, std::string texto, TnNoMensagem* pai = nullptr,
                        bool titulo = false);

  // Keyed lines: the parent by its key (empty or unknown: top level) and the
  // line's own key (empty: none; a key given again names the newest line).
  TnNoMensagem* AddConfirmacao(std::string texto, std::string_view chavePai = {}, std::string chave = {});
  // Also marks the headings above the line with the error icon.
  TnNoMensagem* AddErro(std::string texto, std::string_view chavePai = {}, std::string chave = {});
  TnNoMensagem* AddAviso(std::string texto, std::string_view chavePai = {}, std::string chave = {});
  TnNoMensagem* AddInformacao(std::string texto, std::string_view chavePai = {}, std::string chave = {});
  TnNoMensagem* EncontrarNode(std::string_view chave) const;

  // The error icon on the node and on every node above it.
  void SetarIconErro(TnNoMensagem* no);
  void SetarIconInformacao(TnNoMensagem* no);
  void SetarIconConfirmacao(TnNoMensagem* no);

  // Drops headings with nothing under them, and lines with no text and
  // nothing under them, from the leaves up. Pointers to dropped nodes die.
  void RemoverTitulosVazios();
  void Limpar();

  bool Vazia() const { return raizes_.empty(); }
  std::size_t QuantidadeRaizes() const { return raizes_.size(); }
  const TnNoMensagem& Raiz(std::size_t i) const { return *raizes_.at(i); }
  // Lines of a kind anywhere in the tree.
  std::size_t Contar(TnTipoMensagem tipo) const;
  // Whether any line is an error or shows the error icon.
  bool TemErro() const;

  // One line per node, indented two spaces per level, with a tag for its
  // icon ("[erro] ", "[aviso] ", ...), for the command line.
  std::string EmTexto() const;
  std::vector<TnItemMensagem> Estrutura() const;

 private:
  TnNoMensagem* AddComChave(TnTipoMensagem tipo, std::string texto, std::string_view chavePai,
                            std::string chave);
  void EsquecerChaves(const TnNoMensagem& no);

  std::vector<std::unique_ptr<TnNoMensagem>> raizes_;
  std::unordered_map<std::string, TnNoMensagem*> chaves_;
};

// The tag EmTexto puts before a line of that icon.
std::string_view EtiquetaIcone(TnTipoMensagem icone);

// The shared message controller of the running context: the tree bound with
// TnEscopoControleMensagem, else the context's own.
TnControleMensagem& ControleMensagem();

// Binds the running context's shared controller to a run's tree for the
// scope's life, then restores the previous binding.
class TnEscopoControleMensagem {
 public:
  explicit TnEscopoControleMensagem(TnControleMensagem& arvore);
  ~TnEscopoControleMensagem();
  TnEscopoControleMensagem(const TnEscopoControleMensagem&) = delete;
  TnEscopoControleMensagem& operator=(const TnEscopoControleMensagem&) = delete;

 private:
  TnContextoHost& contexto_;
  TnControleMensagem* anterior_;
};

}  // namespace fw
