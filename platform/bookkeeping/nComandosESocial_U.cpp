#include "nComandosESocial_U.h"

#include <ostream>

#include "nCatalogoEventos_U.h"
#include "nControleXMLeSocial_U.h"
#include "platform/framework/interface/nLinhaComando_U.h"
#include "platform/framework/interface/nRegistroComandos_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kMarcaEscritor = "X";

int ComandoEventos(TnExecucao& execucao) {
  EscreverEventosESocial(execucao.saida);
  return 0;
}

// The writers of later subsystems' events register when their library loads.
const TnRegistroComando kEventos(
    {.caminho = {"esocial", "events"},
     .resumo = "Lista os eventos do eSocial e da EFD-Reinf, marcando os que têm gerador de XML",
     .carregaPlugins = true,
     .executar = ComandoEventos});

}  // namespace

void EscreverEventosESocial(std::ostream& saida) {
  const TnRegistroEscritoresEvento& escritores = TnRegistroEscritoresEvento::Instancia();
  for (const TnEventoCatalogo& e : CatalogoEventos())
    saida << e.codigo << ' ' << (escritores.TemEscritor(e.codigo) ? kMarcaEscritor : " ") << ' ' << e.descricao
          << '\n';
  saida << kMarcaEscritor << ": o evento tem gerador de XML.\n";
}

}  // namespace bookkeeping
