/*
 * Lets the user pick one row of a query module from a list and returns that row's columns by name,
 * or a single column of it. The module lives only for the length of the call, so the chosen values
 * are gathered before it is destroyed.
 */
#include "nConsultaModal_U.h"

#include <vector>

#include "nContextoHost_U.h"
#include "nDMClientDataSet_U.h"
#include "nInstanciasDM_U.h"
#include "nRegistroClasse_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"

namespace fw {

std::optional<TnLinhaConsulta> EscolherDaConsulta(
    std::string_view classe, const std::string& titulo,
    const std::function<std::string(const TnClientDataSet&)>& rotulo,
    const std::function<bool(const TnClientDataSet&)>& aceita, std::string_view filtro) {
  if (!nFindClass(classe)) return std::nullopt;
  TnInstanciasDM& instancias = InstanciasDM(TnContextoHost::Atual());
  auto& consulta = dynamic_cast<TnDMClientDataSet&>(instancias.CriarDM(classe));
  // Destroys the module on each way out from here on, whether a choice, an empty list, a cancelled
  // list or an exception.
  struct TnFechar {
    TnInstanciasDM& i;
    TnDM* dm;
    ~TnFechar() { i.DestruirDM(dm); }
  } fechar{instancias, &consulta};
  TnClientDataSet& linhas = consulta.nClientDataSet();
  if (!filtro.empty()) {
    linhas.SetFilter(std::string(filtro));
    linhas.SetFiltered(true);
  }
  std::vector<std::string> itens;
  std::vector<int> numeros;
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    if (aceita && !aceita(linhas)) continue;
    itens.push_back(rotulo(linhas));
    // List positions and record numbers part ways once aceita refuses a row: with the second of
    // three refused, numeros holds 1 and 3, and position 1 leads to record 3.
    numeros.push_back(linhas.RecNo());
  }
  if (itens.empty()) return std::nullopt;
  const int escolhida = nEscolherDaLista(titulo, itens);
  if (escolhida < 0 || escolhida >= static_cast<int>(numeros.size())) return std::nullopt;
  linhas.SetRecNo(numeros[static_cast<std::size_t>(escolhida)]);
  TnLinhaConsulta linha;
  for (int i = 0; i < linhas.FieldCount(); ++i) linha[linhas.Fields(i).Nome()] = linhas.Fields(i).Valor();
  return linha;
}

std::string RotuloLinhaConsulta(const TnClientDataSet& linhas) {
  std::string rotulo;
  bool primeiro = true;
  for (int i = 0; i < linhas.FieldCount(); ++i) {
    const TnField& campo = linhas.Fields(i);
    if (!campo.Visible) continue;
    if (!primeiro) rotulo += " - ";
    // A flag, not a test for empty text, because a null first field adds nothing: null and "B"
    // give " - B", each field keeping its place.
    primeiro = false;
    if (!campo.EhNulo()) rotulo += campo.ComoString();
  }
  return rotulo;
}

std::optional<TnValor> ShowConsulta(std::string_view nomeClasse, std::string_view campoRetorno,
                                    std::string_view titulo, std::string_view filtro) {
  std::string legenda(titulo);
  if (legenda.empty()) {
    const TnMetaClasse* meta = nFindClass(nomeClasse);
    if (meta && meta->Fatos()) legenda = std::string(meta->Fatos()->caption);
  }
  const std::optional<TnLinhaConsulta> linha = EscolherDaConsulta(nomeClasse, legenda, RotuloLinhaConsulta, {}, filtro);
  // No choice gives nullopt, while a chosen row without the requested column gives a null value.
  if (!linha) return std::nullopt;
  return ValorDaLinha(*linha, campoRetorno);
}

TnValor ValorDaLinha(const TnLinhaConsulta& linha, std::string_view coluna) {
  const auto achado = linha.find(std::string(coluna));
  return achado == linha.end() ? TnValor() : achado->second;
}

}  // namespace fw
