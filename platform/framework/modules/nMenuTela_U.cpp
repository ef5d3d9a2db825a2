#include "nMenuTela_U.h"

#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {
void EscreverItens(const std::vector<TnItemMenuTela>& itens, int nivel, std::string& texto) {
  for (const auto& i : itens) {
    texto += std::string(static_cast<std::size_t>(nivel) * 2, ' ') + i.caption;
    if (!i.classe.empty()) texto += " -> " + i.classe;
    texto += "\n";
    EscreverItens(i.filhos, nivel + 1, texto);
  }
}
}  // namespace

const TnItemMenuTela* EncontrarItemMenu(const std::vector<TnItemMenuTela>& itens,
                                        const std::vector<std::string>& caminho) {
  const std::vector<TnItemMenuTela>* lista = &itens;
  const TnItemMenuTela* achado = nullptr;
  for (const std::string& caption : caminho) {
    achado = nullptr;
    for (const TnItemMenuTela& i : *lista)
      if (IguaisSemCaixa(i.caption, caption)) achado = &i;
    if (!achado) return nullptr;
    lista = &achado->filhos;
  }
  return achado;
}

std::string MenuEmTexto(const std::vector<TnItemMenuTela>& itens) {
  std::string texto;
  EscreverItens(itens, 0, texto);
  return texto;
}

std::vector<std::string> CaminhoDoMenu(const std::string& texto) {
  std::vector<std::string> caminho;
  std::string parte;
  for (char c : texto) {
    if (c != '\\') {
      parte += c;
      continue;
    }
    if (!parte.empty()) caminho.push_back(std::move(parte));
    parte.clear();
  }
  if (!parte.empty()) caminho.push_back(std::move(parte));
  return caminho;
}

}  // namespace fw
