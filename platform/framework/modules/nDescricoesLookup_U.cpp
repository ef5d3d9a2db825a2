#include "nDescricoesLookup_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

bool TemDescricaoLookup(TnDMClientDataSet& dm, const TnField& campo) {
  if (!dm.TemDefinicao(campo.Nome()) || !dm.LookupDisponivel(campo.Nome())) return false;
  const std::vector<std::string> resultado = SepararLista(dm.GetDefinicao(campo.Nome()).LinkLookupResultField());
  if (resultado.empty()) return false;
  const TnClientDataSet& ds = dm.nClientDataSet();
  return !std::all_of(resultado.begin(), resultado.end(),
                      [&](const std::string& nome) { return ds.FindField(nome) != nullptr; });
}

std::string TextoDescricaoLookup(const TnValores& valores) {
  std::string texto;
  for (const TnValor& v : valores) {
    if (v.EhNulo()) continue;
    const std::string parte = v.ParaTexto();
    if (parte.empty()) continue;
    texto += (texto.empty() ? "" : " - ") + parte;
  }
  return texto;
}

namespace {

// A description is a help beside the code: a lookup module that cannot open
// now (it wants a selection not made yet) leaves it empty, never the rows.
std::vector<TnValores> BuscarSemFalhar(TnDMClientDataSet& dm, std::string_view campo,
                                       const std::vector<TnValores>& chaves) {
  try {
    return dm.EdFindValuesDataSetLookup(campo, chaves);
  } catch (const std::exception&) {
    return std::vector<TnValores>(chaves.size());
  }
}

}  // namespace

std::map<std::string, std::vector<std::string>> DescricoesLookup(TnDMClientDataSet& dm,
                                                                 const std::vector<TnField*>& campos, int inicio,
                                                                 int fim) {
  std::map<std::string, std::vector<std::string>> descricoes;
  TnClientDataSet& ds = dm.nClientDataSet();
  inicio = std::max(0, inicio);
  fim = std::min(fim, ds.RecordCount());
  if (fim <= inicio) return descricoes;
  for (TnField* campo : campos) {
    if (!TemDescricaoLookup(dm, *campo)) continue;
    std::vector<int> indices;
    for (const std::string& k : SepararLista(dm.GetDefinicao(campo->Nome()).LinkKeyFields()))
      indices.push_back(ds.FieldByName(k).Indice());
    // Rows sharing a code share its search.
    std::vector<TnValores> chaves;
    std::vector<std::size_t> daLinha;
    for (int linha = inicio; linha < fim; ++linha) {
      TnValores chave;
      for (int i : indices) chave.push_back(ds.Valor(linha, i));
      auto it = std::find(chaves.begin(), chaves.end(), chave);
      daLinha.push_back(static_cast<std::size_t>(it - chaves.begin()));
      if (it == chaves.end()) chaves.push_back(std::move(chave));
    }
    std::vector<std::string>& textos = descricoes[campo->Nome()];
    const std::vector<TnValores> achados = BuscarSemFalhar(dm, campo->Nome(), chaves);
    for (std::size_t i : daLinha) textos.push_back(TextoDescricaoLookup(achados[i]));
  }
  return descricoes;
}

std::string DescricaoLookupAtual(TnDMClientDataSet& dm, const TnField& campo) {
  if (!TemDescricaoLookup(dm, campo)) return {};
  try {
    return TextoDescricaoLookup(dm.EdFindValueDataSetLookup(campo.Nome()));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace fw
