#pragma once
// A screen's trees as the faces show them: each tree named, its nodes with
// a caption, a name, an image and their children; the person picks a node
// of a tree by the path of its names from the root, and the screen changes
// what its trees hold (a tree that lists what the picked node relates to).
// The web client draws them, the command line prints them indented.
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct TnNoArvoreTela {
  std::string caption;
  std::string nome;
  int imagem = -1;
  std::vector<TnNoArvoreTela> filhos;
};

struct TnArvoreTela {
  std::string nome;
  std::vector<TnNoArvoreTela> raizes;
};

class ITnArvoresTela {
 public:
  virtual ~ITnArvoresTela() = default;
  virtual std::vector<TnArvoreTela> ArvoresTela() const = 0;
  // The node at the path of names (any case) of the tree; std::out_of_range
  // for a tree or a path that is not there.
  virtual void SelecionarNoArvore(std::string_view arvore, const std::vector<std::string>& caminho) = 0;
};

// "Árvore NOME:" then each node's caption, two spaces per level.
std::string ArvoresEmTexto(const ITnArvoresTela& tela);

}  // namespace fw
