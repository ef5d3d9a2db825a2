#include "nRuvFPAreaTrabalhoeSocial_U.h"

#include <string_view>

namespace ostrel {

TnRuvFPAreaTrabalhoeSocial::TnRuvFPAreaTrabalhoeSocial() {
  for (const TnItemAreaeSocial& i : kItensAreaeSocial) {
    AdicionarAcao(i.acao, i.caption, i.atalho, i.hint);
    AdicionarItem(i.grupo, i.item, i.acao, i.captionItem);
  }
}

const TnItemAreaeSocial* ItemAreaeSocialDaAcao(const char* acao) {
  for (const TnItemAreaeSocial& i : kItensAreaeSocial)
    if (std::string_view(i.acao) == acao) return &i;
  return nullptr;
}

const TnItemAreaeSocial* ItemAreaeSocialDoStatus(int status) {
  for (const TnItemAreaeSocial& i : kItensAreaeSocial)
    if (i.status == status) return &i;
  return nullptr;
}

}  // namespace ostrel
