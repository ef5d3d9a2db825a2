#include "nCalculoRescisao_U.h"

#include <algorithm>

#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "nReciboFerias_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kDiasMes = 30;
constexpr int kMesesAno = 12;
constexpr int kDiasAvoMinimo = 15;
constexpr int kAvisoIndenizado = 2;
constexpr int kEscalaCentavos = 2;

TnDecimal Centavos(const TnDecimal& v) { return v.Arredondar(kEscalaCentavos); }
TnDecimal Zero() { return TnDecimal::DeUnidades(0, kEscalaCentavos); }
TnDecimal Max0(const TnDecimal& v) { return v.Sinal() < 0 ? Zero() : v; }

// base × quantidade / divisor, in cents.
TnDecimal Proporcao(const TnDecimal& base, const TnDecimal& quantidade, int divisor) {
  return Centavos((base * quantidade).Dividir(TnDecimal(divisor), 9));
}

bool EhProvento(int tipo) { return tipo == tpProvento || tipo == tpVantagem; }
bool EhDesconto(int tipo) { return tipo == tpDesconto || tipo == tpOutrosDescontos; }

class TnCalculo {
 public:
  explicit TnCalculo(const TnEntradaRescisao& e) : e_(e) {}

  TnResultadoRescisao Executar() {
    r_.remuneracaoRescisao = Centavos(e_.salario + e_.mediaVariaveis);
    const bool avisoIndenizado = e_.avisoPrevio == kAvisoIndenizado && e_.causa.avisoIndenizado;
    // Lei 12.506/2011 with CLT art. 487 §1: the proportional days are
    // notice, paid and counted in the service time like the first 30.
    diasAviso_ = avisoIndenizado ? e_.diasAvisoIndenizado + std::max(e_.diasAvisoProporcional, 0) : 0;
    r_.dataProjetada = diasAviso_ > 0 ? e_.dataRescisao.SomarDias(diasAviso_) : e_.dataRescisao;
    const int diasAviso13 = e_.avisoProporcionalNo13 ? diasAviso_ : (avisoIndenizado ? e_.diasAvisoIndenizado : 0);
    dataProjetada13_ = diasAviso13 > 0 ? e_.dataRescisao.SomarDias(diasAviso13) : e_.dataRescisao;
    if (!e_.complementar || e_.diferencasDissidio) {
      Saldo();
      Aviso(avisoIndenizado);
      Decimo13(avisoIndenizado);
      Ferias(avisoIndenizado);
    }
    if (e_.diferencasDissidio) DescontarAnteriores();
    Movimentos();
    if (!e_.complementar) SalarioFamilia();
    INSS();
    Pensao();
    IRRF();
    FGTS();
    Totais();
    return std::move(r_);
  }

 private:
  TnItemRescisao& Adicionar(int codigo, const TnDecimal& base, const TnDecimal& referencia, const TnDecimal& valor,
                            int tipo = tpProvento) {
    r_.itens.push_back({codigo, base, referencia, valor, tipo});
    return r_.itens.back();
  }
  // An item by days at the daily rate of `base`, when it pays anything.
  TnDecimal PorDias(int codigo, const TnDecimal& base, const TnDecimal& dias, int tipo = tpProvento) {
    if (dias.Sinal() <= 0) return Zero();
    const TnDecimal valor = Proporcao(base, dias, kDiasMes);
    if (valor.Sinal() > 0) Adicionar(codigo, base, dias, valor, tipo);
    return valor;
  }
  TnDecimal Terco(int codigo, const TnDecimal& sobre) {
    if (sobre.Sinal() <= 0) return Zero();
    const TnDecimal valor = Centavos(sobre.Dividir(TnDecimal(3), 9));
    Adicionar(codigo, sobre, Zero(), valor);
    return valor;
  }
  TnDecimal Remuneracao() const { return e_.salario + e_.mediaVariaveis; }

  void Saldo() {
    if (e_.causa.saldoSalario) saldo_ = PorDias(kEventoSaldoSalario, e_.salario, TnDecimal(e_.diasTrabalhados));
    if (e_.causa.estabilidade)
      indenizacoes_ = indenizacoes_ + PorDias(kEventoIndenizacaoEstabilidade, e_.salario, TnDecimal(e_.diasEstabilidade));
    if (e_.causa.gratificacao)
      gratificacao_ = PorDias(kEventoGratificacaoRescisoria, e_.salario, TnDecimal(e_.diasGratificacao));
    // CLT art. 479 and 480: half the remuneration of the days left.
    if (e_.diasRestantesContratoPrazo > 0) {
      const TnDecimal metade = TnDecimal(e_.diasRestantesContratoPrazo).Dividir(TnDecimal(2), 1);
      if (e_.causa.fimAntecipadoEmpregador)
        indenizacoes_ = indenizacoes_ + PorDias(kEventoIndenizacaoArt479, e_.salario, metade);
      else if (e_.causa.fimAntecipadoEmpregado)
        PorDias(kEventoDescontoArt480, e_.salario, metade, tpDesconto);
    }
  }

  void Aviso(bool avisoIndenizado) {
    if (avisoIndenizado) aviso_ = PorDias(kEventoAvisoPrevio, Remuneracao(), TnDecimal(diasAviso_));
    if (e_.causa.avisoReavido && e_.diasAvisoReavido > 0)
      PorDias(kEventoAvisoReavido, e_.salario, TnDecimal(e_.diasAvisoReavido), tpDesconto);
  }

  void Decimo13(bool avisoIndenizado) {
    r_.avos13 = Avos13NoAno(e_.admissao, e_.dataRescisao);
    if (e_.causa.decimo13Proporcional && r_.avos13 > 0) {
      const TnDecimal avos(r_.avos13);
      decimo13_ = Proporcao(e_.salario, avos, kMesesAno);
      Adicionar(kEventoDecimoTerceiro, e_.salario, avos, decimo13_);
      if (e_.mediaVariaveis.Sinal() > 0) {
        const TnDecimal medias = Proporcao(e_.mediaVariaveis, avos, kMesesAno);
        Adicionar(kEventoMedias13, e_.mediaVariaveis, avos, medias);
        decimo13_ = decimo13_ + medias;
      }
    }
    if (avisoIndenizado && e_.causa.decimo13Indenizado) {
      r_.avos13Aviso = Avos13Projetados(e_.admissao, e_.dataRescisao, dataProjetada13_);
      if (r_.avos13Aviso > 0) {
        decimo13Aviso_ = Proporcao(Remuneracao(), TnDecimal(r_.avos13Aviso), kMesesAno);
        Adicionar(kEvento13Indenizado, Remuneracao(), TnDecimal(r_.avos13Aviso), decimo13Aviso_);
      }
    }
    if (e_.adiantamento13Pago.Sinal() > 0 && (decimo13_ + decimo13Aviso_).Sinal() > 0)
      Adicionar(kEventoDescontoAdiantamento13, e_.adiantamento13Pago, Zero(), Centavos(e_.adiantamento13Pago),
                tpDesconto);
  }

  void Ferias(bool avisoIndenizado) {
    TnDecimal vencidas, diasVencidas, dobro, diasDobro;
    const TnDecimal diaria = Remuneracao();
    for (const TnFeriasRescisao& f : e_.ferias) {
      if (f.proporcional) {
        if (!e_.causa.feriasProporcionais || f.dias.Sinal() <= 0) continue;
        const int avosTotal = e_.avosFeriasProporcionais + e_.avosFeriasAviso;
        TnDecimal diasAviso;
        if (avisoIndenizado && avosTotal > 0 && e_.avosFeriasAviso > 0)
          diasAviso = (f.dias * TnDecimal(e_.avosFeriasAviso)).Dividir(TnDecimal(avosTotal), 6);
        // The period's twelfths are one right (CLT art. 146 sole paragraph):
        // its whole value and third are rounded once, and the notice's
        // items are what the whole holds beyond the termination's.
        const TnDecimal total = Proporcao(diaria, f.dias, kDiasMes);
        const TnDecimal totalTerco = Centavos(total.Dividir(TnDecimal(3), 9));
        const TnDecimal prop = Proporcao(diaria, f.dias - diasAviso, kDiasMes);
        TnDecimal tercoProp;
        if (prop.Sinal() > 0) {
          Adicionar(kEventoFeriasProporcionais, diaria, TnDecimal(e_.avosFeriasProporcionais), prop);
          tercoProp = Terco(kEventoFeriasProporcionaisTerco, prop);
        }
        const TnDecimal noAviso = total - prop;
        if (noAviso.Sinal() > 0) {
          Adicionar(kEventoFeriasAviso, diaria, TnDecimal(e_.avosFeriasAviso), noAviso);
          Adicionar(kEventoFeriasAvisoTerco, noAviso, Zero(), totalTerco - tercoProp);
        }
        continue;
      }
      if (!e_.causa.feriasVencidas) continue;
      diasVencidas = diasVencidas + f.dias;
      vencidas = vencidas + Proporcao(diaria, f.dias, kDiasMes);
      diasDobro = diasDobro + f.diasDobro;
      dobro = dobro + Proporcao(diaria, f.diasDobro, kDiasMes);
    }
    // CLT art. 137: the double days are paid once more, with their third.
    if (vencidas.Sinal() > 0) {
      Adicionar(kEventoFeriasIndenizadas, diaria, diasVencidas, Centavos(vencidas));
      Terco(kEventoFeriasIndenizadasUmTerco, Centavos(vencidas));
    }
    if (dobro.Sinal() > 0) {
      Adicionar(kEventoFeriasIndenizadasDobro, diaria, diasDobro, Centavos(dobro));
      Terco(kEventoFeriasIndenizadasDobroUmTerco, Centavos(dobro));
    }
  }

  // A raise's complementary termination: each item pays what it adds to the
  // earlier sequences, and the taxes' bases follow.
  void DescontarAnteriores() {
    const auto pago = [&](int codigo) {
      const auto it = e_.pagoAnteriores.find(codigo);
      return it == e_.pagoAnteriores.end() ? Zero() : it->second;
    };
    saldo_ = saldo_ - pago(kEventoSaldoSalario);
    gratificacao_ = gratificacao_ - pago(kEventoGratificacaoRescisoria);
    aviso_ = aviso_ - pago(kEventoAvisoPrevio);
    decimo13_ = decimo13_ - pago(kEventoDecimoTerceiro) - pago(kEventoMedias13);
    decimo13Aviso_ = decimo13Aviso_ - pago(kEvento13Indenizado);
    indenizacoes_ = indenizacoes_ - pago(kEventoIndenizacaoEstabilidade) - pago(kEventoIndenizacaoArt479);
    for (auto it = r_.itens.begin(); it != r_.itens.end();) {
      it->valor = it->valor - pago(it->codigoEvento);
      if (it->valor.Arredondar(2).Sinal() <= 0)
        it = r_.itens.erase(it);
      else
        ++it;
    }
  }

  // A typed item takes the place of a calculated one of the same code.
  void Movimentos() {
    for (const TnMovimentoRescisao& m : e_.movimentos) {
      const TnDecimal sinal = EhDesconto(m.tipoEvento) ? TnDecimal(-1) : TnDecimal(1);
      const TnDecimal v = m.valor * sinal;
      baseINSSMov_ = baseINSSMov_ + v * TnDecimal(m.incideINSS);
      baseIRRFMov_ = baseIRRFMov_ + v * TnDecimal(m.incideIRRF);
      baseFGTSMov_ = baseFGTSMov_ + v * TnDecimal(m.incideFGTS);
      baseINSS13Mov_ = baseINSS13Mov_ + v * TnDecimal(m.incideINSS13);
      baseIRRF13Mov_ = baseIRRF13Mov_ + v * TnDecimal(m.incideIRRF13);
      baseFGTS13Mov_ = baseFGTS13Mov_ + v * TnDecimal(m.incideFGTS13);
      auto it = std::find_if(r_.itens.begin(), r_.itens.end(),
                             [&](const TnItemRescisao& i) { return i.codigoEvento == m.codigoEvento; });
      if (it != r_.itens.end())
        *it = {m.codigoEvento, Zero(), m.referencia, Centavos(m.valor), m.tipoEvento};
      else
        Adicionar(m.codigoEvento, Zero(), m.referencia, Centavos(m.valor), m.tipoEvento);
    }
  }

  void SalarioFamilia() {
    if (e_.filhosSalarioFamilia <= 0 || e_.salarioFamilia.empty()) return;
    const TnDecimal remuneracao = saldo_ + gratificacao_ + Max0(baseINSSMov_) + e_.outrosBaseINSS;
    const TnDecimal valor = CalcularSalarioFamilia(e_.salarioFamilia, remuneracao, e_.filhosSalarioFamilia,
                                                   std::min(e_.diasTrabalhados, kDiasMes), kDiasMes);
    if (valor.Sinal() <= 0) return;
    r_.salarioFamilia = valor;
    Adicionar(kEventoSalarioFamilia, remuneracao, TnDecimal(e_.filhosSalarioFamilia), valor, tpOutrosProventos);
  }

  void INSS() {
    if (!e_.tabelaINSS) return;
    // One contribution in the month: the month's other results share the ceiling.
    r_.baseINSS = Max0(Centavos(saldo_ + gratificacao_ + baseINSSMov_));
    r_.valorINSS =
        CalcularINSSComAnterior(*e_.tabelaINSS, r_.baseINSS, e_.outrosBaseINSS, e_.outrosINSS, e_.seguradoINSS);
    if (r_.baseINSS.Sinal() > 0 || r_.valorINSS.Sinal() > 0)
      Adicionar(kEventoINSS, r_.baseINSS, Referencia(r_.valorINSS, r_.baseINSS), r_.valorINSS, tpDesconto);
    r_.baseINSS13 = Max0(Centavos(decimo13_ + decimo13Aviso_ + baseINSS13Mov_));
    r_.valorINSS13 = CalcularINSSComAnterior(*e_.tabelaINSS, r_.baseINSS13, e_.anteriores.baseINSS13,
                                             e_.anteriores.inss13, e_.seguradoINSS);
    if (r_.baseINSS13.Sinal() > 0)
      Adicionar(kEventoINSS13, r_.baseINSS13, Referencia(r_.valorINSS13, r_.baseINSS13), r_.valorINSS13,
                tpDesconto);
  }
  static TnDecimal Referencia(const TnDecimal& valor, const TnDecimal& base) {
    return base.Sinal() > 0 ? (valor * TnDecimal(100)).Dividir(base, 2) : Zero();
  }

  // The judicial alimony of the row's percentage, on the earnings less INSS.
  void Pensao() {
    if (e_.percentualPensao.Sinal() <= 0) return;
    TnDecimal ganhos;
    for (const auto& i : r_.itens)
      if (EhProvento(i.tipoEvento)) ganhos = ganhos + i.valor;
    const TnDecimal base = Max0(ganhos - r_.valorINSS - r_.valorINSS13);
    pensao_ = Proporcao(base, e_.percentualPensao, 100);
    if (pensao_.Sinal() > 0) Adicionar(kEventoPensaoAlimenticia, base, e_.percentualPensao, pensao_, tpDesconto);
  }

  void IRRF() {
    if (!e_.tabelaIRRF) return;
    const TnDecimal deducaoDependente = e_.tabelaIRRF->deducaoDependente;
    r_.baseIRRF = Max0(Centavos(saldo_ + gratificacao_ + baseIRRFMov_));
    TnResultadoIRRF mes;
    if (r_.baseIRRF.Sinal() > 0) {
      mes = CalcularIRRFComAnterior(*e_.tabelaIRRF, e_.reducoesIRRF,
                                    {r_.baseIRRF, r_.valorINSS, pensao_, Zero(), e_.dependentesIRRF},
                                    e_.anteriores.irrf);
      r_.valorIRRF = mes.imposto;
      r_.deducaoIRRF = mes.deducoes;
      dependentesNoRegime_ = mes.simplificado ? 0 : e_.dependentesIRRF;
      if (!mes.simplificado) r_.deducaoDependenteIRRF = deducaoDependente;
      Adicionar(kEventoIRRF, r_.baseIRRF, Zero(), mes.imposto, tpDesconto);
      const TnDecimal semDependentes = Max0(mes.deducoes - deducaoDependente * TnDecimal(dependentesNoRegime_));
      Adicionar(kEventoDeducaoIRRF, Zero(), Zero(), Centavos(semDependentes), tpOutros);
    }
    // The 13th salary taxed alone, with its own minimum withholding.
    r_.baseIRRF13 = Max0(Centavos(decimo13_ + decimo13Aviso_ + baseIRRF13Mov_));
    if (r_.baseIRRF13.Sinal() > 0) {
      TnTabelaIRRF tabela13 = *e_.tabelaIRRF;
      tabela13.retencaoMinima = e_.tabelaIRRF->retencaoMinima13;
      const TnResultadoIRRF d13 = CalcularIRRFComAnterior(
          tabela13, e_.reducoesIRRF, {r_.baseIRRF13, r_.valorINSS13, Zero(), Zero(), e_.dependentesIRRF},
          e_.anteriores.irrf13);
      r_.valorIRRF13 = d13.imposto;
      if (!d13.simplificado) r_.deducaoDependenteIRRF13 = deducaoDependente;
      Adicionar(kEventoIRRF13, r_.baseIRRF13, Zero(), d13.imposto, tpDesconto);
      const TnDecimal semDependentes = Max0(d13.deducoes - deducaoDependente * TnDecimal(dependentesNoRegime_));
      Adicionar(kEventoDeducaoIRRF13, Zero(), Zero(), Centavos(semDependentes), tpOutros);
    }
  }

  void FGTS() {
    TnFGTSRescisao& f = r_.fgts;
    const TnDecimal aliquota = e_.aliquotaFGTS;
    f.remMes = Max0(Centavos(saldo_ + gratificacao_ + baseFGTSMov_));
    // The first instalment's FGTS went with the month it was paid in: the
    // 13th deposits once, on what had none (Lei 8.036/1990 art. 15).
    f.remMes13 = Max0(Centavos(decimo13_ + baseFGTS13Mov_ - (e_.complementar ? Zero() : e_.baseFGTS13Paga)));
    f.remInden = Centavos(aviso_);
    f.remInden13 = Centavos(decimo13Aviso_);
    // Each deposit is its item's, rounded once.
    f.valorMes = CalcularFGTS(f.remMes, aliquota) + CalcularFGTS(f.remMes13, aliquota);
    f.valorInden = CalcularFGTS(f.remInden, aliquota) + CalcularFGTS(f.remInden13, aliquota);
    f.remMesAnt = Zero();
    f.remMesAnt13 = Zero();
    f.valorMesAnt = Zero();
    if (e_.fgtsMesAnteriorNaRescisao) {
      f.remMesAnt = Centavos(e_.remMesAnterior);
      f.remMesAnt13 = Centavos(e_.remMesAnterior13);
      f.valorMesAnt = CalcularFGTS(f.remMesAnt, aliquota) + CalcularFGTS(f.remMesAnt13, aliquota);
    }
    f.remMulta = Centavos(e_.saldoFGTS + f.valorMesAnt + f.valorMes + f.valorInden);
    TnDecimal perc = e_.causa.percMulta;
    if (!e_.causa.limiteAdicMulta.EhZero() && e_.dataRescisao <= e_.causa.limiteAdicMulta)
      perc = perc + e_.causa.percAdicMulta;
    f.valorMulta = perc.Sinal() > 0 ? Proporcao(f.remMulta, perc, 100) : Zero();
    auto informativo = [&](int codigo, const TnDecimal& base) {
      if (base.Sinal() > 0) Adicionar(codigo, base, aliquota, CalcularFGTS(base, aliquota), tpOutros);
    };
    informativo(kEventoFGTS, f.remMes);
    informativo(kEventoFGTS13, f.remMes13);
    informativo(kEventoFGTSAviso, f.remInden);
    informativo(kEventoFGTSAviso13, f.remInden13);
    if (f.valorMulta.Sinal() > 0) Adicionar(kEventoMultaFGTS, f.remMulta, perc, f.valorMulta, tpOutros);
  }

  void Totais() {
    r_.proventos = Zero();
    r_.outrosProventos = Zero();
    r_.descontos = Zero();
    for (const auto& i : r_.itens) {
      if (EhProvento(i.tipoEvento)) r_.proventos = r_.proventos + i.valor;
      if (i.tipoEvento == tpOutrosProventos) r_.outrosProventos = r_.outrosProventos + i.valor;
      if (EhDesconto(i.tipoEvento)) r_.descontos = r_.descontos + i.valor;
    }
    r_.liquido = r_.proventos + r_.outrosProventos - r_.descontos;
    Adicionar(kEventoTotalProventos, Zero(), Zero(), r_.proventos, tpOutros);
    Adicionar(kEventoTotalOutrosProventos, Zero(), Zero(), r_.outrosProventos, tpOutros);
    Adicionar(kEventoTotalDescontos, Zero(), Zero(), r_.descontos, tpOutros);
    // The net's base is the dependants the IRRF deducted (the totals multiply it).
    Adicionar(kEventoLiquido, TnDecimal(dependentesNoRegime_), Zero(), r_.liquido, tpOutros);
  }

  const TnEntradaRescisao& e_;
  TnResultadoRescisao r_;
  int diasAviso_ = 0;
  fw::TnData dataProjetada13_;
  TnDecimal saldo_, gratificacao_, indenizacoes_, aviso_, decimo13_, decimo13Aviso_, pensao_;
  TnDecimal baseINSSMov_, baseIRRFMov_, baseFGTSMov_, baseINSS13Mov_, baseIRRF13Mov_, baseFGTS13Mov_;
  int dependentesNoRegime_ = 0;
};

}  // namespace

const TnItemRescisao* TnResultadoRescisao::Item(int codigo) const {
  auto it = std::find_if(itens.begin(), itens.end(), [&](const TnItemRescisao& i) { return i.codigoEvento == codigo; });
  return it == itens.end() ? nullptr : &*it;
}

TnDecimal TnResultadoRescisao::Valor(int codigo) const {
  const TnItemRescisao* i = Item(codigo);
  return i ? i->valor : TnDecimal::DeUnidades(0, 2);
}

int Avos13NoAno(TnData admissao, TnData ate) {
  if (ate.EhZero()) return 0;
  int avos = 0;
  for (int mes = 1; mes <= ate.Mes(); ++mes) {
    const TnData inicioMes = TnData::DeAnoMesDia(ate.Ano(), mes, 1);
    const TnData inicio = admissao.EhZero() ? inicioMes : std::max(inicioMes, admissao);
    const TnData fim = std::min(inicioMes.FimDoMes(), ate);
    if (fim >= inicio && fim.Dias() - inicio.Dias() + 1 >= kDiasAvoMinimo) ++avos;
  }
  return avos;
}

int Avos13Projetados(TnData admissao, TnData rescisao, TnData projetada) {
  if (projetada <= rescisao) return 0;
  if (projetada.Ano() == rescisao.Ano()) return Avos13NoAno(admissao, projetada) - Avos13NoAno(admissao, rescisao);
  // Into the next year: the rest of the termination's year and the new year's.
  const TnData fimAno = TnData::DeAnoMesDia(rescisao.Ano(), 12, 31);
  return Avos13Projetados(admissao, rescisao, fimAno) + Avos13NoAno(rescisao.SomarDias(1), projetada);
}

TnResultadoRescisao CalcularVerbasRescisao(const TnEntradaRescisao& e) { return TnCalculo(e).Executar(); }

}  // namespace payroll
