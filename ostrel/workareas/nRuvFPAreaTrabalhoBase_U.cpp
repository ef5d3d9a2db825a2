/*
 * Lays out the pages, groups and company-scope item that the work areas share, adding each one
 * after whatever it names.
 */
#include "nRuvFPAreaTrabalhoBase_U.h"

namespace ostrel {

// Base constructors run first, so a derived area finds these groups in place when it adds its own
// items.
TnRuvFPAreaTrabalhoBase::TnRuvFPAreaTrabalhoBase() {
  AdicionarPagina(kPaginaEventos);
  AdicionarPagina(kPaginaAuditorias);
  AdicionarGrupo(kGrupoOpcoes, "Opções", kPaginaEventos);
  AdicionarGrupo(kGrupoTransacoes, "Transações", kPaginaEventos);
  AdicionarGrupo(kGrupoProcessadas, "Processadas", kPaginaEventos);
  AdicionarGrupo(kGrupoInicio, "Carga Inicial", kPaginaEventos);
  AdicionarGrupo(kGrupoGraficos, "Gráficos", kPaginaEventos);
  AdicionarAcao(kAcaoTodasEmpresas, "Todas as Empresas", "Ctrl+Alt+A");
  AdicionarItem(kGrupoOpcoes, kItemTodos, kAcaoTodasEmpresas, kCaptionTodasEmpresas);
}

void TnRuvFPAreaTrabalhoBase::FormShow() { SetPaginaAtual(kPaginaEventos); }

}  // namespace ostrel
