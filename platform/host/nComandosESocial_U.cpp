/*
 * Prints the event catalogue as text, one line per event in catalogue order, and adds that listing
 * to the command table; whether an event is marked is asked of the writer registry at the moment
 * of printing.
 */
#include "nComandosESocial_U.h"

#include <ostream>

#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "nLinhaComando_U.h"

namespace host {

namespace {

constexpr const char* kMarcaEscritor = "X";

int ComandoEventos(TnExecucao& execucao) {
  EscreverEventosESocial(execucao.saida);
  return 0;
}

}  // namespace

void EscreverEventosESocial(std::ostream& saida) {
  const fw::TnRegistroEscritoresEvento& escritores = fw::TnRegistroEscritoresEvento::Instancia();
  // An event without a writer gets a space in place of the mark, so titles line up after codes of
  // equal length.
  for (const fw::TnEventoCatalogo& e : fw::CatalogoEventos())
    saida << e.codigo << ' ' << (escritores.TemEscritor(e.codigo) ? kMarcaEscritor : " ") << ' ' << e.descricao
          << '\n';
  saida << kMarcaEscritor << ": o evento tem gerador de XML.\n";
}

void AdicionarComandosESocial(TnTabelaComandos& tabela) {
  // The writers of later subsystems' events register when their library loads.
  tabela.Adicionar({.caminho = {"esocial", "events"},
                    .resumo = "Lista os eventos do eSocial e da EFD-Reinf, marcando os que têm gerador de XML",
                    .carregaPlugins = true,
                    .executar = ComandoEventos});
}

}  // namespace host
