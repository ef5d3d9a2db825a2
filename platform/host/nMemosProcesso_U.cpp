#include "nMemosProcesso_U.h"

#include "platform/framework/values/nTexto_U.h"

namespace host {

TnTextosMemos TextosDosMemos(const fw::ITnProcessoExecutavel& processo) {
  TnTextosMemos textos;
  for (const fw::TnDescricaoParam& d : processo.DescreverPainel())
    if (d.controle == "memo") textos[d.alias] = d.valor;
  return textos;
}

TnTextosMemos MemosAlterados(const TnTextosMemos& antes, const fw::TnParesCampo& digitados,
                             const fw::ITnProcessoExecutavel& processo) {
  TnTextosMemos alterados;
  for (const auto& [alias, texto] : TextosDosMemos(processo)) {
    const auto a = antes.find(alias);
    std::string anterior = a == antes.end() ? std::string() : a->second;
    for (const auto& [nome, valor] : digitados)
      if (fw::IguaisSemCaixa(nome, alias)) anterior = valor;
    if (!texto.empty() && texto != anterior) alterados[alias] = texto;
  }
  return alterados;
}

}  // namespace host
