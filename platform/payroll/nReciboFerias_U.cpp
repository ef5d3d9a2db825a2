#include "nReciboFerias_U.h"

#include <algorithm>
#include <map>
#include <string>

#include "nEventosPadrao_U.h"
#include "nTabelasLegais_U.h"

namespace fw::folha {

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

// The vacation items the INSS and the month's FGTS take (CLT art. 142 and
// Law 8.212/1991 art. 28 §9): enjoyed days, their averages and third, paid leave.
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
    if (e_.diasFerias.Sinal() <= 0 && e_.diasAbono.Sinal() <= 0 && e_.diasRemun.Sinal() <= 0)
      throw EnCalculoContrato("Recibo de férias sem dias de férias, de abono ou de licença remunerada.");
    CalcularMedias();
    if (e_.tipo == kTipoCalculoFeriasRescisao)
      Indenizadas();
    else
      Gozadas();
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
    item.descricao = d.descricao;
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
    imp.baseFGTS = imp.baseFGTS + Valor(kEventoFeriasAdiantamento13);
    if (e_.tipo == kTipoCalculoFeriasRescisao) return;
    INSSPorMes();
    IRRF();
    for (const TnDecimal& a : e_.adiantamentos) adiantamentos_ = adiantamentos_ + a;
    if (adiantamentos_.Sinal() > 0) Item(kEventoFeriasDescontoAdiantamento, {}, adiantamentos_, adiantamentos_);
  }

  // Each month's share of the items by enjoyed days, the last month taking
  // what the others leave, taxed with that month's table.
  void INSSPorMes() {
    TnImpostosContrato& imp = r_.contrato.impostos;
    const TnPeriodoGozo gozo = PeriodoGozo(e_.inicioFerias, e_.fimFerias, e_.dataAbono, e_.diasAbono);
    const int total = gozo.fim.Dias() - gozo.inicio.Dias() + 1;
    std::map<int, TnDecimal> restante;
    for (int c : kItensDoMes)
      if (Valor(c).Sinal() > 0) restante[c] = Valor(c);
    if (restante.empty() || total <= 0) return;
    for (TnData mes = gozo.inicio.InicioDoMes(); mes <= gozo.fim; mes = mes.SomarMeses(1)) {
      const TnData de = std::max(mes, gozo.inicio), ate = std::min(mes.FimDoMes(), gozo.fim);
      TnParcelaMensalFerias p;
      p.competencia = mes;
      p.dias = ate.Dias() - de.Dias() + 1;
      const bool ultimo = ate == gozo.fim;
      for (auto& [codigo, resta] : restante) {
        const TnDecimal parte = ultimo ? resta : ArredondarCentavos((Valor(codigo) * p.dias).Dividir(total, kEscalaCalculo));
        resta = resta - parte;
        p.itens.push_back({codigo, parte});
        p.baseINSS = p.baseINSS + parte;
      }
      if (e_.calculaINSS) {
        if (!e_.tabelaINSS) throw EnCalculoContrato("Tabela de INSS não informada ao cálculo das férias.");
        p.inss = CalcularINSSEmpregado(e_.tabelaINSS(mes), p.baseINSS);
        Memoria(kEventoFeriasINSS, "INSS " + TextoCompetencia(mes) + ": " + std::to_string(p.dias) + " dia(s), base " +
                                       TextoValor(p.baseINSS) + " = " + TextoValor(p.inss));
      }
      imp.baseINSS = imp.baseINSS + p.baseINSS;
      imp.valorINSS = imp.valorINSS + p.inss;
      r_.meses.push_back(std::move(p));
    }
    if (e_.calculaINSS) {
      Item(kEventoFeriasINSS, {}, imp.baseINSS, imp.valorINSS);
      for (auto& m : r_.contrato.memoria)
        if (m.codigoEvento == kEventoFeriasINSS) m.valor = imp.valorINSS;
    }
    Item(kEventoFeriasBaseINSS, {}, imp.baseINSS, imp.baseINSS);
  }

  void IRRF() {
    TnImpostosContrato& imp = r_.contrato.impostos;
    TnDecimal rendimentos;
    for (int c : kItensIRRF) rendimentos = rendimentos + Valor(c);
    imp.remuneracao = rendimentos;
    if (!e_.calculaIRRF || rendimentos.Sinal() <= 0) return;
    if (!e_.tabelaIRRF)
      throw EnCalculoContrato("Tabela de IRRF não cadastrada para a data de pagamento " + e_.dataPgto.ParaTextoBR() + ".");
    TnEntradaIRRF entrada{rendimentos, imp.valorINSS, {}, {}, e_.dependentesIRRF};
    r_.irrf = CalcularIRRF(*e_.tabelaIRRF, e_.reducoesIRRF, entrada);
    imp.baseIRRF = r_.irrf.base;
    imp.valorIRRF = r_.irrf.imposto;
    Item(kEventoFeriasIRRF, {}, r_.irrf.base, r_.irrf.imposto);
    Memoria(kEventoFeriasIRRF,
            "IRRF: " + TextoValor(rendimentos) + " - " + TextoValor(r_.irrf.deducoes) +
                (r_.irrf.simplificado ? " (desconto simplificado)" : " (deduções legais)") + " = " +
                TextoValor(r_.irrf.base) + "; imposto " + TextoValor(r_.irrf.imposto));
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
  TnDecimal mediaHoras_, mediaValores_, adiantamentos_;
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
  TnPeriodoGozo p{inicioFerias, fimFerias};
  const int abono = static_cast<int>(diasAbono.ParaInt64());
  if (abono <= 0) return p;
  if (dataAbono == inicioFerias)
    p.inicio = p.inicio.SomarDias(abono);
  else
    p.fim = p.fim.SomarDias(-abono);
  return p;
}

TnResultadoRecibo CalcularReciboFerias(const TnEntradaRecibo& entrada) { return TnCalculoRecibo(entrada).Calcular(); }

}  // namespace fw::folha
