/*
 * Extends the shared form with one page, one group and the rows of kItensAreaEFDReinf, and looks
 * up rows in that table.
 */
#include "nRuvFPAreaTrabalhoEFDReinf_U.h"

#include <string_view>

namespace ostrel {

TnRuvFPAreaTrabalhoEFDReinf::TnRuvFPAreaTrabalhoEFDReinf() {
  AdicionarPagina(kPaginaDemonstrativo);
  // The last rows of the table name this group, so it is added before the loop.
  AdicionarGrupo(kGrupoFechamentoReabertura, "Fechamento / Reabertura", kPaginaEventos);
  for (const TnItemAreaeSocial& i : kItensAreaEFDReinf) {
    AdicionarAcao(i.acao, i.caption, i.atalho, i.hint);
    AdicionarItem(i.grupo, i.item, i.acao, i.captionItem);
  }
}

const TnItemAreaeSocial* ItemAreaEFDReinfDaAcao(const char* acao) { return ItemAreaDaAcao(kItensAreaEFDReinf, acao); }

const TnItemAreaeSocial* ItemAreaEFDReinfDoStatus(int status) { return ItemAreaDoStatus(kItensAreaEFDReinf, status); }

}  // namespace ostrel
