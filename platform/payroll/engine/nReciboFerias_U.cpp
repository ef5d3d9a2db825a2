#include "nReciboFerias_U.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nPrecoLancamento_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"

namespace payroll {

using namespace fw;

namespace {

struct TnDescricaoItem {
  int codigo;
  const char* descricao;
  int tipoEvento;
};

// The descriptions the standard set delivers (the writer and the command
// line show the catalogue's own, which a user may have changed).
constexpr TnDescricaoItem kItens[] = {
    {kEventoFeriasDias, "Férias", tpProvento},
    {kEventoFeriasMediaHoras, "Médias de Horas sobre Férias", tpProvento},
    {kEventoFeriasMediaValores, "Médias de Valores sobre Férias", tpProvento},
    {kEventoFeriasUmTerco, "1/3 Constitucional de Férias", tpProvento},
    {kEventoFeriasDobro, "Férias em Dobro", tpProvento},
    {kEventoFeriasDobroUmTerco, "1/3 sobre Férias em Dobro", tpProvento},
    {kEventoAbonoDias, "Abono Pecuniário", tpProvento},
    {kEventoAbonoUmTerco, "1/3 sobre Abono Pecuniário", tpProvento},
    {kEventoAbonoMedias, "Médias sobre Abono Pecuniário", tpProvento},
    {kEventoAbonoDobro, "Abono Pecuniário em Dobro", tpProvento},
    {kEventoAbonoDobroUmTerco, "1/3 sobre Abono Pecuniário em Dobro", tpProvento},
    {kEventoFeriasAdiantamento13, "13º Salário Adiantamento nas Férias", tpProvento},
    {kEventoFeriasLicencaRemunerada, "Licença Remunerada nas Férias Coletivas", tpProvento},
    {kEventoFeriasINSS, "INSS sobre Férias", tpDesconto},
    {kEventoFeriasIRRF, "IRRF sobre Férias", tpDesconto},
    {kEventoFeriasPensao, "Pensão Alimentícia sobre Férias", tpDesconto},
    {kEventoFeriasDescontoAdiantamento, "Desconto Adiantamento de Férias", tpDesconto},
    {kEventoFeriasBaseINSS, "Base INSS Férias", 7},
    {kEventoFeriasBaseIRRF, "Base IRRF Férias", 7},
    {kEventoFeriasDeducaoIRRF, "Dedução IRRF Recibo de Férias", 7},
    {kEventoFeriasIndenizadas, "Férias Vencidas Indenizadas", tpProvento},
    {kEventoFeriasIndenizadasMedias, "Médias sobre Férias Indenizadas", tpProvento},
    {kEventoFeriasIndenizadasUmTerco, "1/3 sobre Férias Indenizadas", tpProvento},
    {kEventoFeriasIndenizadasDobro, "Férias Indenizadas em Dobro", tpProvento},
    {kEventoFeriasIndenizadasDobroUmTerco, "1/3 sobre Férias Indenizadas em Dobro", tpProvento},
    {kEventoLiquido, "Líquido", tpOutros},
    {kEventoTotalProventos, "Total de Proventos", tpOutros},
    {kEventoTotalOutrosProventos, "Total de Outros Proventos", tpOutros},
    {kEventoTotalDescontos, "Total de Descontos", tpOutros},
};

const TnDescricaoItem& DescricaoItem(int codigo) {
  for (const auto& d : kItens)
    if (d.codigo == codigo) return d;
  throw EnCalculoContrato("Evento de férias " + std::to_string(codigo) + " desconhecido.");
}

constexpr int kItensDoMes[] = {kEventoFeriasDias, kEventoFeriasMediaHoras, kEventoFeriasMediaValores,
                               kEventoFeriasUmTerco, kEventoFeriasLicencaRemunerada};
// What the IRRF of the receipt takes: those and the double days.
constexpr int kItensIRRF[] = {kEventoFeriasDias,  kEventoFeriasMediaHoras,     kEventoFeriasMediaValores,
                              kEventoFeriasUmTerco, kEventoFeriasLicencaRemunerada, kEventoFeriasDobro,
                              kEventoFeriasDobroUmTerco};

std::string TextoDias(const TnDecimal& dias) {
  const TnDecimal inteiro = dias.Arredondar(0, TnArredondamento::Truncar);
  return inteiro == dias ? inteiro.ParaTextoBR(0, false) : dias.ParaTextoBR(2, false);
}

class TnCalculoRecibo {
 public:
  explicit TnCalculoRecibo(const TnEntradaRecibo& e) : e_(e) {}

  TnResultadoRecibo Calcular() {
    if (e_.diasFerias.Sinal() <= 0 && e_.diasAbono.Sinal() <= 0 && e_.diasRemun.Sinal() <= 0 &&
        e_.movimentos.empty())
      throw EnCalculoContrato("Recibo de férias sem dias de férias, de abono ou de licença remunerada.");
    CalcularMedias();
    if (e_.tipo == kTipoCalculoFeriasRescisao) {
      Indenizadas();
    } else {
      Gozadas();
      Movimentos();
    }
    Impostos();
    Totalizar();
    return std::move(r_);
  }

 private:
  void Item(int codigo, const TnDecimal& referencia, const TnDecimal& base, const TnDecimal& valor) {
    const TnDecimal v = ArredondarCentavos(valor);
    if (v.Sinal() <= 0 && codigo < kEventoLiquido) return;
    const TnDescricaoItem& d = DescricaoItem(codigo);
    TnItemCalculado item;
    item.codigo = codigo;
    const auto catalogo = e_.descricoes.find(codigo);
    item.descricao = catalogo != e_.descricoes.end() ? catalogo->second : std::string(d.descricao);
    item.tipoEvento = d.tipoEvento;
    item.referencia = referencia;
    item.base = base;
    item.valor = v;
    r_.contrato.itens.push_back(std::move(item));
  }
  TnDecimal Valor(int codigo) const {
    for (const auto& i : r_.contrato.itens)
      if (i.codigo == codigo) return i.valor;
    return {};
  }
  void Memoria(int codigo, std::string texto) {
    r_.contrato.memoria.push_back({codigo, Valor(codigo), std::move(texto)});
  }
  // remuneration x days / 30, with its memory line.
  void PorDias(int codigo, const char* rotulo, const TnDecimal& mensal, const TnDecimal& dias) {
    if (dias.Sinal() <= 0 || mensal.Sinal() <= 0) return;
    Item(codigo, dias, mensal, (mensal * dias).Dividir(30, kEscalaCalculo));
    if (Valor(codigo).Sinal() > 0)
      Memoria(codigo, std::string(rotulo) + ": " + TextoValor(ArredondarCentavos(mensal)) + " / 30 x " +
                          TextoDias(dias) + " = " + TextoValor(Valor(codigo)));
  }
  void UmTerco(int codigo, std::initializer_list<int> de) {
    TnDecimal base;
    for (int c : de) base = base + Valor(c);
    if (base.Sinal() <= 0) return;
    Item(codigo, {}, base, base.Dividir(3, kEscalaCalculo));
    Memoria(codigo, "1/3: " + TextoValor(base) + " / 3 = " + TextoValor(Valor(codigo)));
  }

  void CalcularMedias() {
    for (const TnMediaEvento& m : e_.medias) {
      mediaHoras_ = mediaHoras_ + MediaMensalHoras(m, e_.salarioHora);
      mediaValores_ = mediaValores_ + MediaMensalValores(m);
    }
  }

  void Gozadas() {
    const TnDecimal media = mediaHoras_ + mediaValores_;
    PorDias(kEventoFeriasDias, "Férias", e_.salarioMensal, e_.diasFerias);
    PorDias(kEventoFeriasMediaHoras, "Médias de horas", mediaHoras_, e_.diasFerias);
    PorDias(kEventoFeriasMediaValores, "Médias de valores", mediaValores_, e_.diasFerias);
    if (e_.pagaUmTerco) UmTerco(kEventoFeriasUmTerco, {kEventoFeriasDias, kEventoFeriasMediaHoras, kEventoFeriasMediaValores});
    PorDias(kEventoFeriasDobro, "Férias em dobro", e_.salarioMensal + media, e_.diasDobroFerias);
    if (e_.pagaUmTerco) UmTerco(kEventoFeriasDobroUmTerco, {kEventoFeriasDobro});
    PorDias(kEventoAbonoDias, "Abono pecuniário", e_.salarioMensal, e_.diasAbono);
    PorDias(kEventoAbonoMedias, "Médias sobre abono", media, e_.diasAbono);
    if (e_.pagaUmTerco) UmTerco(kEventoAbonoUmTerco, {kEventoAbonoDias, kEventoAbonoMedias});
    PorDias(kEventoAbonoDobro, "Abono em dobro", e_.salarioMensal + media, e_.diasDobroAbono);
    if (e_.pagaUmTerco) UmTerco(kEventoAbonoDobroUmTerco, {kEventoAbonoDobro});
    PorDias(kEventoFeriasLicencaRemunerada, "Licença remunerada", e_.salarioMensal, e_.diasRemun);
    if (e_.pagaAdiantamento13 && e_.avos13 > 0) {
      Item(kEventoFeriasAdiantamento13, e_.avos13, e_.salarioMensal,
           (e_.salarioMensal * e_.avos13).Dividir(24, kEscalaCalculo));
      Memoria(kEventoFeriasAdiantamento13, "13º adiantamento: " + TextoValor(e_.salarioMensal) + " x " +
                                               std::to_string(e_.avos13) + " / 24 = " +
                                               TextoValor(Valor(kEventoFeriasAdiantamento13)));
    }
  }

  // The typed movements; one of a standard vacation item joins that item
  // and its incidences, another counts in the bases by its switches.
  void Movimentos() {
    const TnDecimal remuneracao = e_.salarioMensal + mediaHoras_ + mediaValores_;
    for (const TnMovimentoFerias& m : e_.movimentos) {
      TnDecimal base, valor;
      if (!m.valor.EhZero()) {
        valor = m.valor;
      } else if (m.umTerco) {
        base = remuneracao;
        valor = (remuneracao * m.referencia).Dividir(90, kEscalaCalculo);
      } else {
        const TnPrecoLancamento preco =
            PrecificarLancamento(m.tipoReferencia, m.valorCalculo, m.referencia, e_.salarioMensal, e_.salarioHora);
        base = preco.base;
        valor = preco.valor;
      }
      valor = ArredondarCentavos(valor);
      if (valor.Sinal() <= 0) continue;
      TnItemCalculado* item = nullptr;
      for (auto& i : r_.contrato.itens)
        if (i.codigo == m.codigoEvento) item = &i;
      if (item) {
        item->valor = item->valor + valor;
        item->referencia = item->referencia + m.referencia;
      } else {
        TnItemCalculado novo;
        novo.codigo = m.codigoEvento;
        novo.descricao = m.descricao;
        novo.tipoEvento = m.tipoEvento;
        novo.referencia = m.referencia;
        novo.base = base;
        novo.valor = valor;
        r_.contrato.itens.push_back(std::move(novo));
      }
      Memoria(m.codigoEvento, "Movimento " + m.descricao + ": " + TextoValor(valor));
      if (EhItemPadrao(m.codigoEvento)) continue;
      if (m.incideINSS != 0) movimentosINSS_.push_back({m.codigoEvento, valor * m.incideINSS});
      if (m.incideIRRF != 0) movimentosIRRF_ = movimentosIRRF_ + valor * m.incideIRRF;
      if (m.incideFGTS != 0) movimentosFGTS_ = movimentosFGTS_ + valor * m.incideFGTS;
    }
  }
  static bool EhItemPadrao(int codigo) {
    return std::any_of(std::begin(kItens), std::end(kItens),
                       [codigo](const TnDescricaoItem& d) { return d.codigo == codigo; });
  }

  // A termination's overdue vacation: indemnified, in no tax base.
  void Indenizadas() {
    const TnDecimal media = mediaHoras_ + mediaValores_;
    PorDias(kEventoFeriasIndenizadas, "Férias indenizadas", e_.salarioMensal, e_.diasFerias);
    PorDias(kEventoFeriasIndenizadasMedias, "Médias sobre férias indenizadas", media, e_.diasFerias);
    UmTerco(kEventoFeriasIndenizadasUmTerco, {kEventoFeriasIndenizadas, kEventoFeriasIndenizadasMedias});
    PorDias(kEventoFeriasIndenizadasDobro, "Férias indenizadas em dobro", e_.salarioMensal + media,
            e_.diasDobroFerias);
    UmTerco(kEventoFeriasIndenizadasDobroUmTerco, {kEventoFeriasIndenizadasDobro});
  }

  void Impostos() {
    TnImpostosContrato& imp = r_.contrato.impostos;
    for (int c : kItensDoMes) imp.baseFGTS = imp.baseFGTS + Valor(c);
    imp.baseFGTS = imp.baseFGTS + Valor(kEventoFeriasAdiantamento13) + movimentosFGTS_;
    if (e_.tipo == kTipoCalculoFeriasRescisao) return;
    INSSPorMes();
    Pensoes();
    IRRF();
    for (const TnDecimal& a : e_.adiantamentos) adiantamentos_ = adiantamentos_ + a;
    if (adiantamentos_.Sinal() > 0) Item(kEventoFeriasDescontoAdiantamento, {}, adiantamentos_, adiantamentos_);
  }

  // Each month's share of the items by enjoyed days, taxed with that month's table.
  void INSSPorMes() {
    TnImpostosContrato& imp = r_.contrato.impostos;
    TnPeriodoGozo gozo = PeriodoGozo(e_.inicioFerias, e_.fimFerias, e_.dataAbono, e_.diasAbono);
    gozo.desconsiderar = e_.datasDesconsiderar;
    std::vector<std::pair<int, TnDecimal>> itens;
    for (int c : kItensDoMes)
      if (Valor(c).Sinal() > 0) itens.push_back({c, Valor(c)});
    std::vector<TnParcelaMensalFerias> parcelas = ParcelasMensaisFerias(gozo, itens);
    // The movements belong to the first enjoyed month.
    if (!movimentosINSS_.empty()) {
      if (parcelas.empty()) {
        TnParcelaMensalFerias p;
        p.competencia = gozo.inicio.InicioDoMes();
        p.dias = std::max(0, std::min(gozo.fim, gozo.inicio.FimDoMes()).Dias() - gozo.inicio.Dias() + 1);
        parcelas.push_back(std::move(p));
      }
      for (const auto& [codigo, valor] : movimentosINSS_) {
        parcelas.front().itens.push_back({codigo, valor});
        parcelas.front().baseINSS = parcelas.front().baseINSS + valor;
      }
    }
    for (TnParcelaMensalFerias& p : parcelas) {
      if (e_.calculaINSS) {
        if (!e_.tabelaINSS) throw EnCalculoContrato("Tabela de INSS não informada ao cálculo das férias.");
        p.inss = CalcularINSSEmpregado(e_.tabelaINSS(p.competencia), p.baseINSS);
        Memoria(kEventoFeriasINSS, "INSS " + TextoCompetencia(p.competencia) + ": " + std::to_string(p.dias) +
                                       " dia(s), base " + TextoValor(p.baseINSS) + " = " + TextoValor(p.inss));
      }
      imp.baseINSS = imp.baseINSS + p.baseINSS;
      imp.valorINSS = imp.valorINSS + p.inss;
      r_.meses.push_back(std::move(p));
    }
    if (r_.meses.empty()) return;
    if (e_.calculaINSS) {
      Item(kEventoFeriasINSS, {}, imp.baseINSS, imp.valorINSS);
      for (auto& m : r_.contrato.memoria)
        if (m.codigoEvento == kEventoFeriasINSS) m.valor = imp.valorINSS;
    }
    Item(kEventoFeriasBaseINSS, {}, imp.baseINSS, imp.baseINSS);
  }

  TnDecimal RendimentosIRRF() const {
    TnDecimal rendimentos;
    for (int c : kItensIRRF) rendimentos = rendimentos + Valor(c);
    return rendimentos + movimentosIRRF_;
  }
  TnDecimal Proventos() const {
    TnDecimal soma;
    for (const auto& i : r_.contrato.itens)
      if (i.tipoEvento == tpProvento || i.tipoEvento == tpVantagem) soma = soma + i.valor;
    return soma;
  }
  void ExigirTabelaIRRF() const {
    if (e_.calculaIRRF && !e_.tabelaIRRF)
      throw EnCalculoContrato("Tabela de IRRF não cadastrada para a data de pagamento " + e_.dataPgto.ParaTextoBR() +
                              ".");
  }

  // The alimonies of the register, each solved with the receipt's IRRF it
  // lowers; a net (5020) in a base is the earnings less the INSS and that tax.
  void Pensoes() {
    if (e_.pensoes.empty()) return;
    ExigirTabelaIRRF();
    const TnImpostosContrato& imp = r_.contrato.impostos;
    TnEntradaPensao entrada;
    entrada.tabela = e_.calculaIRRF ? e_.tabelaIRRF : nullptr;
    entrada.reducoes = e_.reducoesIRRF;
    entrada.irrf = {RendimentosIRRF(), imp.valorINSS, {}, {}, e_.dependentesIRRF};
    entrada.liquidoAntesDoIRRF = Proventos() - imp.valorINSS;
    entrada.valorEvento = [this](int codigo) {
      if (codigo == kEventoTotalProventos) return Proventos();
      if (codigo >= kEventoLiquido)
        throw EnCalculoContrato("O evento " + std::to_string(codigo) +
                                " não pode compor a base da pensão judicial sobre férias");
      return Valor(codigo);
    };
    try {
      r_.contrato.pensoes = CalcularPensoesJudiciais(e_.pensoes, entrada);
    } catch (const EnPensaoJudicial& erro) {
      throw EnCalculoContrato(erro.what());
    }
    TnDecimal total, base;
    for (const TnPensaoCalculada& p : r_.contrato.pensoes) {
      total = total + p.valor;
      base = base + p.base;
      if (p.deduzIRRF) pensaoDeduzida_ = pensaoDeduzida_ + p.valor;
    }
    const bool umPercentual = e_.pensoes.size() == 1 && e_.pensoes[0].percentual;
    Item(kEventoFeriasPensao, umPercentual ? e_.pensoes[0].percentualOuValor : TnDecimal(), base, total);
    for (std::size_t i = 0; i < r_.contrato.pensoes.size(); ++i) {
      const TnPensaoCalculada& p = r_.contrato.pensoes[i];
      const TnPensaoJudicial& cadastro = e_.pensoes[i];
      const std::string liquido = p.irrf.EhZero() ? "" : " (líquido após IRRF de " + TextoValor(p.irrf) + ")";
      const std::string regra =
          cadastro.percentual
              ? ": " + cadastro.percentualOuValor.ParaTextoBR(2, false) + "% x " + TextoValor(p.base) + liquido
              : ": valor fixo";
      r_.contrato.memoria.push_back({kEventoFeriasPensao, p.valor,
                                     "Pensão judicial do beneficiário " + std::to_string(p.beneficiario) + regra +
                                         " = " + TextoValor(p.valor)});
    }
  }

  void IRRF() {
    TnImpostosContrato& imp = r_.contrato.impostos;
    const TnDecimal rendimentos = RendimentosIRRF();
    imp.remuneracao = rendimentos;
    if (!e_.calculaIRRF || rendimentos.Sinal() <= 0) return;
    ExigirTabelaIRRF();
    TnEntradaIRRF entrada{rendimentos, imp.valorINSS, pensaoDeduzida_, {}, e_.dependentesIRRF};
    r_.irrf = CalcularIRRF(*e_.tabelaIRRF, e_.reducoesIRRF, entrada);
    imp.baseIRRF = r_.irrf.base;
    // The advances deducted had their tax withheld when paid: the receipt
    // withholds what the whole vacation's tax leaves, never below 0.
    const TnDecimal retido = e_.irrfAdiantamentos.Sinal() > 0 ? e_.irrfAdiantamentos : TnDecimal();
    const TnDecimal aReter = r_.irrf.imposto > retido ? r_.irrf.imposto - retido : TnDecimal();
    imp.valorIRRF = aReter;
    Item(kEventoFeriasIRRF, {}, r_.irrf.base, aReter);
    Memoria(kEventoFeriasIRRF,
            "IRRF: " + TextoValor(rendimentos) + " - " + TextoValor(r_.irrf.deducoes) +
                (r_.irrf.simplificado ? " (desconto simplificado)" : " (deduções legais)") + " = " +
                TextoValor(r_.irrf.base) + "; imposto " + TextoValor(r_.irrf.imposto));
    if (retido.Sinal() > 0)
      Memoria(kEventoFeriasIRRF, "IRRF retido nos adiantamentos de férias descontados: " +
                                     TextoValor(r_.irrf.imposto) + " - " + TextoValor(retido) + " = " +
                                     TextoValor(aReter));
    Item(kEventoFeriasBaseIRRF, {}, rendimentos, r_.irrf.base);
    // What the receipt's screen subtracts from the taxable base besides the
    // dependants (5020's base): the INSS, or the simplified discount in its place.
    const TnDecimal deducao =
        r_.irrf.simplificado ? r_.irrf.deducoes
                             : r_.irrf.deducoes - e_.tabelaIRRF->deducaoDependente * e_.dependentesIRRF;
    Item(kEventoFeriasDeducaoIRRF, {}, deducao, deducao);
  }

  void Totalizar() {
    TnDecimal proventos, outros, descontos;
    for (const auto& i : r_.contrato.itens) {
      if (i.tipoEvento == tpProvento || i.tipoEvento == tpVantagem) proventos = proventos + i.valor;
      if (i.tipoEvento == tpOutrosProventos) outros = outros + i.valor;
      if (i.tipoEvento == tpDesconto || i.tipoEvento == tpOutrosDescontos) descontos = descontos + i.valor;
    }
    const int dependentes = r_.irrf.simplificado ? 0 : e_.dependentesIRRF;
    Item(kEventoLiquido, {}, dependentes, proventos + outros - descontos);
    Item(kEventoTotalProventos, {}, {}, proventos);
    Item(kEventoTotalOutrosProventos, {}, {}, outros);
    Item(kEventoTotalDescontos, {}, {}, descontos);
  }

  const TnEntradaRecibo& e_;
  TnResultadoRecibo r_;
  TnDecimal mediaHoras_, mediaValores_, adiantamentos_, pensaoDeduzida_;
  std::vector<std::pair<int, TnDecimal>> movimentosINSS_;  // pay item, signed value in the INSS base
  TnDecimal movimentosIRRF_, movimentosFGTS_;
};

}  // namespace

TnDecimal MediaMensalHoras(const TnMediaEvento& m, const TnDecimal& salarioHora) {
  if (m.divisor <= 0) return {};
  return (m.somaHoras * salarioHora * m.fator).Dividir(m.divisor, kEscalaCalculo);
}

TnDecimal MediaMensalValores(const TnMediaEvento& m) {
  if (m.divisor <= 0) return {};
  return m.somaValores.Dividir(m.divisor, kEscalaCalculo);
}

TnPeriodoGozo PeriodoGozo(TnData inicioFerias, TnData fimFerias, TnData dataAbono, const TnDecimal& diasAbono) {
  TnPeriodoGozo p{inicioFerias, fimFerias, {}};
  const int abono = static_cast<int>(diasAbono.ParaInt64());
  if (abono <= 0) return p;
  if (dataAbono == inicioFerias)
    p.inicio = p.inicio.SomarDias(abono);
  else
    p.fim = p.fim.SomarDias(-abono);
  return p;
}

std::span<const int> ItensDoMesFerias() { return kItensDoMes; }

int TnPeriodoGozo::DiasEntre(TnData de, TnData ate) const {
  de = std::max(de, inicio);
  ate = std::min(ate, fim);
  if (ate < de) return 0;
  int dias = ate.Dias() - de.Dias() + 1;
  for (TnData d : desconsiderar)
    if (de <= d && d <= ate) --dias;
  return dias;
}

std::vector<TnParcelaMensalFerias> ParcelasMensaisFerias(const TnPeriodoGozo& gozo,
                                                         const std::vector<std::pair<int, TnDecimal>>& itens) {
  std::vector<TnParcelaMensalFerias> meses;
  const int total = gozo.DiasEntre(gozo.inicio, gozo.fim);
  if (itens.empty() || total <= 0) return meses;
  std::vector<TnDecimal> restante;
  for (const auto& [codigo, valor] : itens) restante.push_back(valor);
  for (TnData mes = gozo.inicio.InicioDoMes(); mes <= gozo.fim; mes = mes.SomarMeses(1)) {
    const TnData de = std::max(mes, gozo.inicio), ate = std::min(mes.FimDoMes(), gozo.fim);
    TnParcelaMensalFerias p;
    p.competencia = mes;
    p.dias = gozo.DiasEntre(de, ate);
    const bool ultimo = ate == gozo.fim;
    for (std::size_t i = 0; i < itens.size(); ++i) {
      const TnDecimal parte =
          ultimo ? restante[i] : ArredondarCentavos((itens[i].second * p.dias).Dividir(total, kEscalaCalculo));
      restante[i] = restante[i] - parte;
      p.itens.push_back({itens[i].first, parte});
      p.baseINSS = p.baseINSS + parte;
    }
    meses.push_back(std::move(p));
  }
  return meses;
}

TnResultadoRecibo CalcularReciboFerias(const TnEntradaRecibo& entrada) { return TnCalculoRecibo(entrada).Calcular(); }

}  // namespace payroll
