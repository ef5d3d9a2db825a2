/*
 * Turns an interval text into a bracketed SQL condition and adds its values to the caller's
 * parameters. The text is parsed into ranges first, then the column name is checked, and only then
 * are parameters named and added.
 */
#include "nCondicaoIntervalo_U.h"

#include <vector>

#include "nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

std::string Juntar(const std::vector<std::string>& itens, std::string_view separador) {
  std::string texto;
  for (const std::string& item : itens) {
    if (!texto.empty()) texto += separador;
    texto += item;
  }
  return texto;
}

}  // namespace

std::string CondicaoIntervalo(std::string_view coluna, std::string_view intervalo, int tipo,
                              std::string_view prefixo, TnParametros& parametros) {
  if (ApararEspacos(intervalo).empty()) return {};
  const std::vector<TnFaixa> faixas = LerIntervalo(intervalo, tipo);
  if (faixas.empty()) return {};
  // The column passes the framework's identifier check.
  (void)FiltroIgual(coluna, TnValor(1), false);
  int n = 0;
  // Single values and ranges share this counter, so no two parameters get the same name.
  auto nome = [&] { return std::string(prefixo) + std::to_string(++n); };
  std::vector<std::string> unicos, partes;
  for (const TnFaixa& f : faixas) {
    if (!f.ate) {
      const std::string p = nome();
      parametros.Adicionar(p, f.de);
      unicos.push_back(":" + p);
      continue;
    }
    // For "1-5,7" under pEstab the range takes pEstab1 and pEstab2, and the 7 takes pEstab3.
    const std::string de = nome(), ate = nome();
    parametros.Adicionar(de, f.de);
    parametros.Adicionar(ate, *f.ate);
    partes.push_back(std::string(coluna) + " BETWEEN :" + de + " AND :" + ate);
  }
  // Single values are gathered into one IN, placed first whatever their position in the text.
  if (!unicos.empty()) partes.insert(partes.begin(), std::string(coluna) + " IN (" + Juntar(unicos, ", ") + ")");
  // The brackets keep the ORs from escaping the caller's other AND conditions.
  return " AND (" + Juntar(partes, " OR ") + ")";
}

}  // namespace fw
