/*
 * Fills the eSocial form from kItensAreaeSocial and holds the row searches that the EFD-Reinf area
 * also uses with its own table.
 */
#include "nRuvFPAreaTrabalhoeSocial_U.h"

#include <string_view>

namespace ostrel {

TnRuvFPAreaTrabalhoeSocial::TnRuvFPAreaTrabalhoeSocial() {
  for (const TnItemAreaeSocial& i : kItensAreaeSocial) {
    AdicionarAcao(i.acao, i.caption, i.atalho, i.hint);
    AdicionarItem(i.grupo, i.item, i.acao, i.captionItem);
  }
}

// Compares the text, case included, and returns a pointer into the caller's table, so the table
// must outlive it. acao must not be null.
const TnItemAreaeSocial* ItemAreaDaAcao(std::span<const TnItemAreaeSocial> itens, const char* acao) {
  for (const TnItemAreaeSocial& i : itens)
    if (std::string_view(i.acao) == acao) return &i;
  return nullptr;
}

const TnItemAreaeSocial* ItemAreaDoStatus(std::span<const TnItemAreaeSocial> itens, int status) {
  for (const TnItemAreaeSocial& i : itens)
    if (i.status == status) return &i;
  return nullptr;
}

const TnItemAreaeSocial* ItemAreaeSocialDaAcao(const char* acao) { return ItemAreaDaAcao(kItensAreaeSocial, acao); }

const TnItemAreaeSocial* ItemAreaeSocialDoStatus(int status) { return ItemAreaDoStatus(kItensAreaeSocial, status); }

}  // namespace ostrel
