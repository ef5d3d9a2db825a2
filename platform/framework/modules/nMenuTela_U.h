#pragma once
// A screen's own menu (a work area's): groups and entries, each entry naming
// the class it opens. The faces list it and a person picks an entry by its
// path of captions; the screen then asks the face to open the entry's class
// as any other opening is asked (nPedidosTela_U.h, nActAbrirProcesso_U.h).
#include <string>
#include <vector>

namespace fw {

struct TnItemMenuTela {
  std::string caption;
  std::string classe;  // the class or report opened; "" for a group
  int imagem = -1;
  int indice = 0;
  std::vector<TnItemMenuTela> filhos;
};

// The entry at a path of captions (any case), e.g. {"Arquivos", "Gerar
// SEFIP"}; nullptr when none.
const TnItemMenuTela* EncontrarItemMenu(const std::vector<TnItemMenuTela>& itens,
                                        const std::vector<std::string>& caminho);
// One line per entry, two spaces per level, "caption -> class".
std::string MenuEmTexto(const std::vector<TnItemMenuTela>& itens);
// "Grupo\Entrada": the captions of a path typed with backslashes.
std::vector<std::string> CaminhoDoMenu(const std::string& texto);

class ITnMenuTela {
 public:
  virtual ~ITnMenuTela() = default;
  virtual const std::vector<TnItemMenuTela>& ItensMenu() const = 0;
  // The warnings every face shows above the menu; none unless the screen
  // has some to give.
  virtual std::vector<std::string> AvisosMenu() const { return {}; }
  // Asks the face to open the class of the entry at the path. A path that
  // names no entry, or a group: std::out_of_range; an absent class:
  // ERegistroClasse; an action switched off or not permitted: EAction.
  virtual void AbrirEntradaMenu(const std::vector<std::string>& caminho) = 0;
};

}  // namespace fw
