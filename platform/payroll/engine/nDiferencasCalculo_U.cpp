#include "nDiferencasCalculo_U.h"

#include <algorithm>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/legal/nMemoriaCalculo_U.h"

namespace payroll {

using namespace fw;

namespace {

bool EhImposto(TnPapelEvento p) {
  return p == TnPapelEvento::INSS || p == TnPapelEvento::IRRF || p == TnPapelEvento::FGTS ||
         p == TnPapelEvento::INSS13 || p == TnPapelEvento::IRRF13 || p == TnPapelEvento::FGTS13;
}

// A difference (or a sum) is an amount: an item without one is left out, a
// tax's base alone still told.
bool SemValor(const TnEventoCalculo* e, const TnFigurasPagas& f) {
  return f.valor.EhZero() && !(e && EhImposto(e->Papel()) && !f.base.EhZero());
}

TnItemCalculado* ItemDe(TnResultadoContrato& r, int codigo) {
  for (auto& i : r.itens)
    if (i.codigo == codigo) return &i;
  return nullptr;
}

// Moves the net and the deductions' total by what a deduction changed.
void AjustarTotais(TnResultadoContrato& r, const TnDecimal& descontoAMais) {
  if (TnItemCalculado* d = ItemDe(r, kEventoTotalDescontos)) d->valor = d->valor + descontoAMais;
  if (TnItemCalculado* l = ItemDe(r, kEventoLiquido)) l->valor = l->valor - descontoAMais;
}

bool DoPapel(const TnCatalogoCalculo& catalogo, int codigo, TnPapelEvento papel) {
  const TnEventoCalculo* e = catalogo.Evento(codigo);
  return e && e->Papel() == papel;
}

}  // namespace

TnResultadoContrato ResultadoDasFiguras(int empresa, int contrato, const TnPagosContrato& figuras,
                                        const TnCatalogoCalculo& catalogo) {
  TnResultadoContrato r;
  r.empresa = empresa;
  r.contrato = contrato;
  // In calculation order (the catalogue's order field, then the code), the
  // four totalisers last, each whether it has a figure or not.
  std::vector<std::pair<int, TnFigurasPagas>> ordem;
  for (const auto& [codigo, f] : figuras)
    if (!EhEventoTotalizador(codigo) && !SemValor(catalogo.Evento(codigo), f)) ordem.emplace_back(codigo, f);
  std::stable_sort(ordem.begin(), ordem.end(), [&](const auto& a, const auto& b) {
    const TnEventoCalculo* ea = catalogo.Evento(a.first);
    const TnEventoCalculo* eb = catalogo.Evento(b.first);
    return std::pair(ea ? ea->ordem : 0, a.first) < std::pair(eb ? eb->ordem : 0, b.first);
  });
  for (int codigo : kEventosTotalizadores) {
    auto it = figuras.find(codigo);
    ordem.emplace_back(codigo, it == figuras.end() ? TnFigurasPagas{} : it->second);
  }
  for (auto& [codigo, f] : ordem) {
    const TnEventoCalculo* e = catalogo.Evento(codigo);
    // The INSS's reference is its rate: the difference's own.
    const bool inss = e && (e->Papel() == TnPapelEvento::INSS || e->Papel() == TnPapelEvento::INSS13);
    if (inss) f.referencia = f.base.EhZero() ? TnDecimal() : (f.valor * TnDecimal(100)).Dividir(f.base, 2);
    r.itens.push_back({codigo, e ? e->descricao : std::to_string(codigo), f.referencia, f.base, f.valor,
                       EhEventoTotalizador(codigo) ? tpOutros : (e ? e->tipoEvento : tpOutros), e ? e->gravar : true,
                       {}, {}});
  }
  return r;
}

TnResultadoContrato Diferencas(const TnResultadoContrato& recalculado, const TnPagosContrato& pagos,
                               const TnCatalogoCalculo& catalogo, bool memoria) {
  TnPagosContrato figuras;
  for (const auto& i : recalculado.itens) figuras[i.codigo] = {i.referencia, i.base, i.valor};
  TnPagosContrato diferenca = figuras;
  for (const auto& [codigo, pago] : pagos) {
    TnFigurasPagas& d = diferenca[codigo];
    d.referencia = d.referencia - pago.referencia;
    d.base = d.base - pago.base;
    d.valor = d.valor - pago.valor;
  }
  TnResultadoContrato r = ResultadoDasFiguras(recalculado.empresa, recalculado.contrato, diferenca, catalogo);
  r.avisos = recalculado.avisos;
  if (memoria) {
    r.memoria = recalculado.memoria;
    for (const auto& i : r.itens) {
      const TnDecimal novo = figuras.count(i.codigo) ? figuras[i.codigo].valor : TnDecimal();
      const TnDecimal pago = pagos.count(i.codigo) ? pagos.at(i.codigo).valor : TnDecimal();
      r.memoria.push_back({i.codigo, i.valor,
                           "Diferença do evento " + std::to_string(i.codigo) + " - " + i.descricao + ": recalculado " +
                               TextoMemoria(novo) + " - pago " + TextoMemoria(pago) + " = " + TextoMemoria(i.valor)});
    }
  }
  return r;
}

void TributarIRRF(TnResultadoContrato& r, const TnCatalogoCalculo& catalogo, TnTributacaoIRRF tributacao,
                  const TnTabelaIRRF* tabela, std::span<const TnFaixaReducaoIRRF> reducoes, bool memoria) {
  if (tributacao == TnTributacaoIRRF::Diferenca) return;
  int codigoIRRF = 0;
  TnDecimal retirado;
  for (auto it = r.itens.begin(); it != r.itens.end();) {
    if (DoPapel(catalogo, it->codigo, TnPapelEvento::IRRF)) {
      codigoIRRF = it->codigo;
      retirado = retirado + it->valor;
      it = r.itens.erase(it);
    } else {
      ++it;
    }
  }
  AjustarTotais(r, -retirado);
  if (tributacao != TnTributacaoIRRF::Propria || !tabela) return;
  if (codigoIRRF == 0)
    for (const auto& e : catalogo.eventos)
      if (e.Papel() == TnPapelEvento::IRRF) {
        codigoIRRF = e.codigo;
        break;
      }
  if (codigoIRRF == 0) return;
  TnEntradaIRRF entrada;
  entrada.rendimentos = SomaIncidencia(r.itens, catalogo, &TnEventoCalculo::incideIRRF);
  for (const auto& i : r.itens) {
    if (DoPapel(catalogo, i.codigo, TnPapelEvento::INSS)) entrada.inss = entrada.inss + i.valor;
    if (DoPapel(catalogo, i.codigo, TnPapelEvento::PensaoAlimenticia))
      entrada.pensaoAlimenticia = entrada.pensaoAlimenticia + i.valor;
  }
  const TnResultadoIRRF irrf = CalcularIRRF(*tabela, reducoes, entrada);
  if (memoria)
    for (std::string& linha : MemoriaIRRF(*tabela, reducoes, entrada, "IRRF das diferenças"))
      r.memoria.push_back({codigoIRRF, irrf.imposto, std::move(linha)});
  if (irrf.imposto.EhZero() && irrf.base.EhZero()) return;
  const TnEventoCalculo* e = catalogo.Evento(codigoIRRF);
  // Before the totalisers, where the calculation order puts the tax.
  auto antes = std::find_if(r.itens.begin(), r.itens.end(), [](const TnItemCalculado& i) {
    return EhEventoTotalizador(i.codigo);
  });
  r.itens.insert(antes, {codigoIRRF, e->descricao, {}, irrf.base, irrf.imposto, e->tipoEvento, e->gravar, {}, {}});
  AjustarTotais(r, irrf.imposto);
}

void ImpostosDosItens(TnResultadoContrato& r, const TnCatalogoCalculo& catalogo) {
  TnImpostosContrato& imp = r.impostos;
  imp = {};
  for (const auto& i : r.itens) {
    const TnEventoCalculo* e = catalogo.Evento(i.codigo);
    if (!e) continue;
    switch (e->Papel()) {
      case TnPapelEvento::INSS: imp.baseINSS = imp.baseINSS + i.base; imp.valorINSS = imp.valorINSS + i.valor; break;
      case TnPapelEvento::IRRF: imp.baseIRRF = imp.baseIRRF + i.base; imp.valorIRRF = imp.valorIRRF + i.valor; break;
      case TnPapelEvento::FGTS: imp.baseFGTS = imp.baseFGTS + i.base; imp.valorFGTS = imp.valorFGTS + i.valor; break;
      case TnPapelEvento::INSS13:
        imp.baseINSS13 = imp.baseINSS13 + i.base;
        imp.valorINSS13 = imp.valorINSS13 + i.valor;
        break;
      case TnPapelEvento::IRRF13:
        imp.baseIRRF13 = imp.baseIRRF13 + i.base;
        imp.valorIRRF13 = imp.valorIRRF13 + i.valor;
        break;
      case TnPapelEvento::FGTS13:
        imp.baseFGTS13 = imp.baseFGTS13 + i.base;
        imp.valorFGTS13 = imp.valorFGTS13 + i.valor;
        break;
      case TnPapelEvento::SalarioFamilia: imp.salarioFamilia = imp.salarioFamilia + i.valor; break;
      default: break;
    }
  }
  for (const auto& i : r.itens)
    if (i.codigo == kEventoTotalProventos) imp.remuneracao = i.valor;
}

void ImpostosSoIRRF(TnResultadoContrato& r, const TnCatalogoCalculo& catalogo) {
  ImpostosDosItens(r, catalogo);
  const TnImpostosContrato soma = r.impostos;
  r.impostos = {};
  r.impostos.remuneracao = soma.remuneracao;
  r.impostos.baseIRRF = soma.baseIRRF;
  r.impostos.valorIRRF = soma.valorIRRF;
}

}  // namespace payroll
