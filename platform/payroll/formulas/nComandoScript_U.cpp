#include "nComandoScript_U.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace payroll::script {

using namespace fw;

namespace {

bool Condicao(const TnPExpr& e, TnExecucao& ex, const char* onde) { return ComoLogico(e->Avaliar(ex), e->pos, onde); }

void Guardar(const TnAlvo& alvo, TnValorScript v, TnExecucao& ex, const TnPos& pos) {
  TnValorScript convertido = ConverterParaTipo(alvo.tipo, std::move(v), pos, alvo.nome);
  if (alvo.resultado)
    ex.resultados[alvo.indice] = std::get<TnDecimal>(convertido);
  else
    ex.variaveis[alvo.indice] = std::move(convertido);
}

// A loop body's flow as the loop sees it: nullopt to go on, else the loop's own result.
std::optional<TnFluxo> FluxoDoLaco(TnFluxo f) {
  if (f == TnFluxo::Sair) return TnFluxo::Sair;
  if (f == TnFluxo::Interromper) return TnFluxo::Seguir;
  return std::nullopt;
}

}  // namespace

TnFluxo RodarLista(const std::vector<TnPComando>& lista, TnExecucao& ex) {
  for (const TnPComando& c : lista)
    if (const TnFluxo f = c->Rodar(ex); f != TnFluxo::Seguir) return f;
  return TnFluxo::Seguir;
}

TnFluxo TnBloco::Executar(TnExecucao& ex) const { return RodarLista(comandos, ex); }

TnFluxo TnAtribuicao::Executar(TnExecucao& ex) const {
  Guardar(alvo, valor->Avaliar(ex), ex, pos);
  return TnFluxo::Seguir;
}

TnFluxo TnChamadaComando::Executar(TnExecucao& ex) const {
  chamada->Avaliar(ex);
  return TnFluxo::Seguir;
}

TnFluxo TnSe::Executar(TnExecucao& ex) const {
  const TnPComando& ramo = Condicao(condicao, ex, "'if'") ? entao : senao;
  return ramo ? ramo->Rodar(ex) : TnFluxo::Seguir;
}

TnFluxo TnEnquanto::Executar(TnExecucao& ex) const {
  while (Condicao(condicao, ex, "'while'")) {
    if (corpo)
      if (auto f = FluxoDoLaco(corpo->Rodar(ex))) return *f;
    ex.Passo(pos);
  }
  return TnFluxo::Seguir;
}

TnFluxo TnRepita::Executar(TnExecucao& ex) const {
  for (;;) {
    if (auto f = FluxoDoLaco(RodarLista(corpo, ex))) return *f;
    if (Condicao(condicao, ex, "'until'")) return TnFluxo::Seguir;
    ex.Passo(pos);
  }
}

TnFluxo TnPara::Executar(TnExecucao& ex) const {
  const std::int64_t de = ComoInteiro(inicio->Avaliar(ex), inicio->pos, "'for'");
  const std::int64_t ate = ComoInteiro(fim->Avaliar(ex), fim->pos, "'for'");
  const std::int64_t passo = descendo ? -1 : 1;
  if (descendo ? de < ate : de > ate) return TnFluxo::Seguir;
  for (std::int64_t i = de;; i += passo) {
    Guardar(variavel, TnDecimal(i), ex, pos);
    if (corpo)
      if (auto f = FluxoDoLaco(corpo->Rodar(ex))) return *f;
    if (i == ate) return TnFluxo::Seguir;
    ex.Passo(pos);
  }
}

bool TnCaso::Casa(const TnRotuloCaso& r, const TnValorScript& v, TnExecucao& ex) const {
  if (!r.ate) return Comparar(TnOperador::Igual, v, r.de->Avaliar(ex), r.de->pos) == 0;
  return Comparar(TnOperador::MaiorIgual, v, r.de->Avaliar(ex), r.de->pos) >= 0 &&
         Comparar(TnOperador::MenorIgual, v, r.ate->Avaliar(ex), r.ate->pos) <= 0;
}

TnFluxo TnCaso::Executar(TnExecucao& ex) const {
  const TnValorScript v = seletor->Avaliar(ex);
  for (const TnRamoCaso& ramo : ramos)
    for (const TnRotuloCaso& r : ramo.rotulos)
      if (Casa(r, v, ex)) return ramo.comando ? ramo.comando->Rodar(ex) : TnFluxo::Seguir;
  return RodarLista(senao, ex);
}

}  // namespace payroll::script
