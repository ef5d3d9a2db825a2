#include "nPagamentoDissidio_U.h"

#include <algorithm>

#include "platform/payroll/legal/nMemoriaCalculo_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace payroll {

using namespace fw;

namespace {

bool DoPapel(const TnCatalogoCalculo& catalogo, int codigo, TnPapelEvento papel) {
  const TnEventoCalculo* e = catalogo.Evento(codigo);
  return e && e->Papel() == papel;
}

int CodigoIRRF(const TnCatalogoCalculo& catalogo) {
  for (const auto& e : catalogo.eventos)
    if (e.Papel() == TnPapelEvento::IRRF) return e.codigo;
  return 0;
}

TnDecimal NaoNegativo(const TnDecimal& v) { return v.Sinal() < 0 ? TnDecimal() : v; }

}  // namespace

TnTabelaIRRF TabelaIRRFAcumulada(const TnTabelaIRRF& mensal, int meses) {
  TnTabelaIRRF t = mensal;
  const TnDecimal n(std::max(meses, 1));
  for (TnFaixaImposto& f : t.faixas) {
    f.de = f.de * n;
    f.ate = f.ate * n;
    f.deduzir = f.deduzir * n;
  }
  t.deducaoDependente = t.deducaoDependente * n;
  t.descontoSimplificado = t.descontoSimplificado * n;
  return t;
}

std::vector<TnFaixaReducaoIRRF> ReducoesIRRFAcumuladas(std::span<const TnFaixaReducaoIRRF> mensais, int meses) {
  const TnDecimal n(std::max(meses, 1));
  std::vector<TnFaixaReducaoIRRF> r(mensais.begin(), mensais.end());
  for (TnFaixaReducaoIRRF& f : r) {
    f.de = f.de * n;
    if (f.ate) f.ate = *f.ate * n;
    f.valorReducao = f.valorReducao * n;
  }
  return r;
}

TnRendimentosAcumulados RendimentosDasFiguras(const TnPagosContrato& figuras, const TnCatalogoCalculo& catalogo) {
  std::vector<TnItemCalculado> itens;
  TnRendimentosAcumulados r;
  for (const auto& [codigo, f] : figuras) {
    if (EhEventoSistema(codigo)) continue;
    itens.push_back({codigo, {}, f.referencia, f.base, f.valor, tpOutros, true, {}, {}});
    if (DoPapel(catalogo, codigo, TnPapelEvento::INSS)) r.inss = r.inss + f.valor;
  }
  r.rendimentos = SomaIncidencia(itens, catalogo, &TnEventoCalculo::incideIRRF);
  return r;
}

TnResultadoContrato ResultadoPagamentoDissidio(int empresa, int contrato, const TnPagosContrato& lancamentos,
                                               const TnRendimentosAcumulados& anosAnteriores,
                                               const TnCatalogoCalculo& catalogo, const TnTabelaIRRF& tabela,
                                               std::span<const TnFaixaReducaoIRRF> reducoes, bool memoria) {
  // The entries as they were written; an IRRF entry is the payment's own to withhold.
  TnPagosContrato figuras;
  for (const auto& [codigo, f] : lancamentos)
    if (!EhEventoSistema(codigo) && !DoPapel(catalogo, codigo, TnPapelEvento::IRRF)) figuras[codigo] = f;
  const TnRendimentosAcumulados todos = RendimentosDasFiguras(figuras, catalogo);
  // The IRRF: the current year's part on the monthly table, the earlier years' as accumulated income.
  TnEntradaIRRF atual, acumulada;
  if (anosAnteriores.meses > 0) {
    acumulada.rendimentos = std::min(anosAnteriores.rendimentos, todos.rendimentos);
    acumulada.inss = std::min(anosAnteriores.inss, todos.inss);
  }
  atual.rendimentos = NaoNegativo(todos.rendimentos - acumulada.rendimentos);
  atual.inss = NaoNegativo(todos.inss - acumulada.inss);
  for (const auto& [codigo, f] : figuras)
    if (DoPapel(catalogo, codigo, TnPapelEvento::PensaoAlimenticia))
      atual.pensaoAlimenticia = atual.pensaoAlimenticia + f.valor;
  const int codigoIRRF = CodigoIRRF(catalogo);
  std::vector<std::string> linhas;
  TnDecimal base, imposto;
  if (atual.rendimentos.Sinal() > 0) {
    const TnResultadoIRRF r = CalcularIRRF(tabela, reducoes, atual);
    base = base + r.base;
    imposto = imposto + r.imposto;
    if (memoria) linhas = MemoriaIRRF(tabela, reducoes, atual, "IRRF do pagamento do dissídio");
  }
  if (acumulada.rendimentos.Sinal() > 0) {
    const TnTabelaIRRF t = TabelaIRRFAcumulada(tabela, anosAnteriores.meses);
    const std::vector<TnFaixaReducaoIRRF> red = ReducoesIRRFAcumuladas(reducoes, anosAnteriores.meses);
    const TnResultadoIRRF r = CalcularIRRF(t, red, acumulada);
    base = base + r.base;
    imposto = imposto + r.imposto;
    if (memoria)
      for (std::string& l : MemoriaIRRF(t, red, acumulada,
                                        "IRRF dos rendimentos acumulados de " + std::to_string(anosAnteriores.meses) +
                                            " meses de anos anteriores"))
        linhas.push_back(std::move(l));
  }
  if (codigoIRRF > 0 && !(base.EhZero() && imposto.EhZero())) figuras[codigoIRRF] = {{}, base, imposto};
  // The totals of what is paid.
  TnDecimal proventos, outros, descontos;
  for (const auto& [codigo, f] : figuras) {
    const TnEventoCalculo* e = catalogo.Evento(codigo);
    const int tipo = e ? e->tipoEvento : tpOutros;
    if (tipo == tpProvento || tipo == tpVantagem) proventos = proventos + f.valor;
    if (tipo == tpOutrosProventos) outros = outros + f.valor;
    if (tipo == tpDesconto || tipo == tpOutrosDescontos) descontos = descontos + f.valor;
  }
  figuras[kEventoTotalProventos] = {{}, {}, proventos};
  figuras[kEventoTotalOutrosProventos] = {{}, {}, outros};
  figuras[kEventoTotalDescontos] = {{}, {}, descontos};
  figuras[kEventoLiquido] = {{}, {}, proventos + outros - descontos};
  TnResultadoContrato r = ResultadoDasFiguras(empresa, contrato, figuras, catalogo);
  if (memoria)
    for (std::string& l : linhas) r.memoria.push_back({codigoIRRF, imposto, std::move(l)});
  // The INSS and the FGTS were owed by competence, in the differences
  // periods: the payment's own figures are its pay and its IRRF.
  ImpostosSoIRRF(r, catalogo);
  return r;
}

}  // namespace payroll
