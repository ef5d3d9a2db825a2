/*
 * Turns the status lists into SQL text and adds up grouped counts over them. The same lists feed
 * the filter conditions, the bucket CASE and the sums, so moving a status from one list to another
 * changes all of them together. ContagemPorStatus makes the map that SomarContagem reads.
 */
#include "nStatusAreaTrabalhoeSocial_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace ostrel {

namespace {

std::string JuntarStatus(std::span<const int> status, const char* separador) {
  std::string r;
  // The separator is put before an item once the text has content, so an empty list gives an empty
  // text.
  for (int s : status) r += (r.empty() ? "" : separador) + std::to_string(s);
  return r;
}

}  // namespace

std::string ListaStatusSQL(std::span<const int> status) { return JuntarStatus(status, ", "); }

std::string ListaStatusInclusao(std::span<const int> status) { return JuntarStatus(status, ";"); }

// Panel codes and bucket codes differ: rejected is 2 here but 4 in the CASE.
std::span<const int> StatusDoFiltro(int filtro) {
  switch (filtro) {
    case kFiltroEmAndamento: return kStatusEmAndamento;
    case kFiltroPendente: return kStatusPendentes;
    case kFiltroRejeitada: return kStatusRejeitadas;
    case kFiltroProcessada: return kStatusProcessadas;
    case kFiltroOutros: return kStatusOutros;
    default: return {};
  }
}

std::string CaseBaldeStatus(const std::string& coluna) {
  struct TnRamo {
    std::span<const int> status;
    int balde;
  };
  // No status is in two lists, so the order of the branches does not affect the bucket.
  const TnRamo ramos[] = {{kStatusOutros, kBaldeOutros},
                          {kStatusEmAndamento, kBaldeEmAndamento},
                          {kStatusPendentes, kBaldePendentes},
                          {kStatusProcessadas, kBaldeProcessadas},
                          {kStatusRejeitadas, kBaldeRejeitadas}};
  std::string r = "CASE";
  for (const TnRamo& ramo : ramos)
    r += " WHEN " + coluna + " IN (" + ListaStatusSQL(ramo.status) + ") THEN " + std::to_string(ramo.balde);
  return r + " ELSE " + std::to_string(kBaldeInvalido) + " END";
}

std::map<int, int> ContagemPorStatus(fw::TnClientDataSet& linhas) {
  std::map<int, int> contagem;
  for (linhas.First(); !linhas.Eof(); linhas.Next())
    contagem[linhas.FieldByName("STATUS").ComoInteger()] = linhas.FieldByName("QTDE").ComoInteger();
  return contagem;
}

int SomarContagem(const std::map<int, int>& contagem, std::span<const int> status) {
  int total = 0;
  // With counts {3: 2, 12: 1} the rejected list 3, 12, 14 gives 3. A status repeated in the list
  // would be added twice.
  for (int s : status)
    if (auto it = contagem.find(s); it != contagem.end()) total += it->second;
  return total;
}

}  // namespace ostrel
