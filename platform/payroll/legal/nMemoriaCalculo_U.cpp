#include "nMemoriaCalculo_U.h"

#include <algorithm>

#include "platform/payroll/formulas/nValoresFolha_U.h"

namespace payroll {

using namespace fw;

namespace {

const TnDecimal kCem(100);

// "base 2.746,59 x 7,5% - 182,16 = 23,83", or the exemption.
std::string TextoFaixa(const TnTabelaIRRF& tabela, const TnDecimal& base) {
  const TnFaixaImposto* faixa = FaixaIRRF(tabela, base);
  if (!faixa || faixa->aliquota.Sinal() == 0 || base.Sinal() <= 0)
    return "base " + TextoMemoria(base) + ", isenta" + (faixa ? " (até " + TextoMemoria(faixa->ate) + ")" : "");
  TnDecimal imposto = ArredondarCentavos((base * faixa->aliquota).Dividir(kCem, kEscalaCalculo) - faixa->deduzir);
  if (imposto.Sinal() < 0) imposto = TnDecimal();
  return "base " + TextoMemoria(base) + " x " + TextoPercentual(faixa->aliquota) + " - " + TextoMemoria(faixa->deduzir) +
         " = " + TextoMemoria(imposto);
}

// The row of the reduction that applies to the income, as CalcularIRRF takes it.
const TnFaixaReducaoIRRF* ReducaoDaRenda(std::span<const TnFaixaReducaoIRRF> reducoes, const TnDecimal& rendimentos) {
  for (const auto& r : reducoes)
    if (rendimentos >= r.de && (!r.ate || rendimentos <= *r.ate)) return &r;
  return nullptr;
}

}  // namespace

std::string TextoMemoria(const TnDecimal& valor) { return valor.ParaTextoBR(2, true); }

std::string TextoPercentual(const TnDecimal& aliquota) {
  std::string t = aliquota.ParaTextoBR(2, true);
  while (t.size() > 1 && t.back() == '0') t.pop_back();
  if (!t.empty() && t.back() == ',') t.pop_back();
  return t + "%";
}

std::vector<std::string> MemoriaINSS(const TnTabelaINSS& tabela, const TnDecimal& base, const std::string& rotulo,
                                     TnSeguradoINSS segurado) {
  std::vector<std::string> linhas;
  if (segurado == TnSeguradoINSS::ContribuinteIndividual) {
    const bool acimaDoTeto = !tabela.faixas.empty() && base > tabela.faixas.back().ate;
    linhas.push_back(rotulo + " contribuinte individual: base " + TextoMemoria(base) +
                     (acimaDoTeto ? " limitada ao teto " + TextoMemoria(tabela.faixas.back().ate) : std::string()) +
                     " x " + TextoPercentual(kAliquotaINSSContribuinteIndividual) + " = " +
                     TextoMemoria(CalcularINSSContribuinteIndividual(tabela, base)));
    return linhas;
  }
  int n = 1;
  for (const TnFatiaINSS& f : FatiasINSS(tabela, base))
    linhas.push_back(rotulo + " faixa " + std::to_string(n++) + ": " + TextoMemoria(f.fatia) + " x " +
                     TextoPercentual(f.aliquota) + " = " +
                     (f.fatia * f.aliquota).Dividir(kCem, kEscalaCalculo).ParaTextoBR(4, true));
  linhas.push_back(rotulo + ": base " + TextoMemoria(base) + " = " + TextoMemoria(CalcularINSSEmpregado(tabela, base)));
  return linhas;
}

std::vector<std::string> MemoriaIRRF(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                                     const TnEntradaIRRF& entrada, const std::string& rotulo) {
  std::vector<std::string> linhas;
  const TnResultadoIRRF escolhido = CalcularIRRF(tabela, reducoes, entrada);
  // Each regime on its own: the legal deductions with the simplified discount
  // switched off, and the simplified discount as the only deduction.
  TnTabelaIRRF soLegal = tabela;
  soLegal.descontoSimplificado = TnDecimal();
  const int dependentes = std::max(entrada.dependentes, 0);
  const TnDecimal porDependentes = TnDecimal(dependentes) * tabela.deducaoDependente;
  const TnDecimal legais = entrada.inss + porDependentes + entrada.pensaoAlimenticia + entrada.outrasDeducoes;
  const TnDecimal baseLegal = std::max(entrada.rendimentos - legais, TnDecimal());
  linhas.push_back(rotulo + ": rendimentos " + TextoMemoria(entrada.rendimentos));
  linhas.push_back(rotulo + " deduções legais: INSS " + TextoMemoria(entrada.inss) + " + " + std::to_string(dependentes) +
                   " dependente(s) x " + TextoMemoria(tabela.deducaoDependente) + " + pensão " +
                   TextoMemoria(entrada.pensaoAlimenticia) +
                   (entrada.outrasDeducoes.EhZero() ? std::string() : " + outras " + TextoMemoria(entrada.outrasDeducoes)) +
                   " = " + TextoMemoria(legais) + "; " + TextoFaixa(tabela, baseLegal));
  if (tabela.descontoSimplificado.Sinal() > 0) {
    const TnDecimal baseSimples = std::max(entrada.rendimentos - tabela.descontoSimplificado, TnDecimal());
    linhas.push_back(rotulo + " desconto simplificado " + TextoMemoria(tabela.descontoSimplificado) + "; " +
                     TextoFaixa(tabela, baseSimples));
    linhas.push_back(rotulo + ": " + (escolhido.simplificado ? "o desconto simplificado é o mais favorável"
                                                             : "as deduções legais são as mais favoráveis"));
  }
  if (escolhido.reducao.Sinal() > 0) {
    const TnFaixaReducaoIRRF* r = ReducaoDaRenda(reducoes, entrada.rendimentos);
    std::string conta = r && r->fator.Sinal() != 0
                            ? TextoMemoria(r->valorReducao) + " - " + r->fator.ParaTextoBR(-1, true) + " x " +
                                  TextoMemoria(entrada.rendimentos) + ", até o imposto"
                            : "até " + (r ? TextoMemoria(r->valorReducao) : std::string("o imposto"));
    linhas.push_back(rotulo + " redução (" + conta + ") = " + TextoMemoria(escolhido.reducao));
  }
  if (escolhido.dispensado.Sinal() > 0)
    linhas.push_back(rotulo + ": " + TextoMemoria(escolhido.dispensado) + " não retido (até " +
                     TextoMemoria(tabela.retencaoMinima) + ")");
  linhas.push_back(rotulo + ": base " + TextoMemoria(escolhido.base) + "; imposto " + TextoMemoria(escolhido.imposto));
  return linhas;
}

}  // namespace payroll
