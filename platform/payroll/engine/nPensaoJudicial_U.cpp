#include "nPensaoJudicial_U.h"

#include <utility>

#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace payroll {

using namespace fw;

namespace {

const TnDecimal kCem(100);
// Each step's tax is in cents and only grows: far fewer steps than this.
constexpr int kMaximoPassos = 100;

TnDecimal NaoNegativo(const TnDecimal& v) { return v.Sinal() < 0 ? TnDecimal() : v; }

// The tax with `pensao` deducted besides what the entry deducts, before the
// dispensation of small amounts.
TnDecimal ImpostoCom(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                     const TnEntradaIRRF& entrada, const TnDecimal& pensao) {
  TnEntradaIRRF e = entrada;
  e.pensaoAlimenticia = e.pensaoAlimenticia + pensao;
  const TnResultadoIRRF r = CalcularIRRF(tabela, reducoes, e);
  return r.imposto + r.dispensado;
}

struct TnSolucao {
  TnDecimal pensao, imposto;
};

// The share P = fixa + fracao x (liquido - T(P)) where T(P) is the IRRF with P
// deducted: the tax falls as the share grows, so from the share of a net
// without tax the steps only come down, each to the share of the net after
// the last step's tax, until the tax stops changing.
TnSolucao Resolver(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                   const TnEntradaIRRF& entrada, const TnDecimal& fixa, const TnDecimal& fracao,
                   const TnDecimal& liquido) {
  TnDecimal imposto;
  for (int passo = 0; passo < kMaximoPassos; ++passo) {
    const TnDecimal pensao = NaoNegativo(fixa + fracao * (liquido - imposto));
    const TnDecimal novo = ImpostoCom(tabela, reducoes, entrada, pensao);
    if (novo == imposto) return {pensao, imposto};
    imposto = novo;
  }
  throw EnPensaoJudicial("A pensão judicial sobre o líquido não chegou a um valor estável com o IRRF");
}

// An alimony as fixa + fracao x (net after the tax), of a base of
// soma + sinalLiquido x (net after the tax).
struct TnParcela {
  TnDecimal fixa, fracao;
  TnDecimal soma;
  int sinalLiquido = 0;
};

TnParcela ParcelaDaPensao(const TnPensaoJudicial& p, const TnEntradaPensao& entrada) {
  if (!p.percentual) return {p.percentualOuValor, {}, p.percentualOuValor, 0};
  const std::string nome = "Pensão judicial do beneficiário " + std::to_string(p.beneficiario) +
                           (p.nome.empty() ? std::string() : " - " + p.nome);
  if (p.base.empty())
    throw EnPensaoJudicial(nome + ": percentual sem eventos de base (Eventos da Pensão Judicial - Normal)");
  TnDecimal soma;
  int sinalLiquido = 0;
  for (const TnItemBasePensao& item : p.base) {
    if (item.codigoEvento == kEventoLiquido) {
      sinalLiquido += item.sinal;
      continue;
    }
    const TnDecimal valor = entrada.valorEvento(item.codigoEvento);
    soma = item.sinal < 0 ? soma - valor : soma + valor;
  }
  const TnDecimal taxa = p.percentualOuValor.Dividir(kCem, kEscalaCalculo);
  return {soma * taxa, TnDecimal(sinalLiquido) * taxa, soma, sinalLiquido};
}

}  // namespace

std::vector<TnPensaoCalculada> CalcularPensoesJudiciais(std::span<const TnPensaoJudicial> pensoes,
                                                        const TnEntradaPensao& entrada) {
  std::vector<TnParcela> parcelas;
  TnParcela deduzidas;  // the alimonies the IRRF deducts, together
  for (const TnPensaoJudicial& p : pensoes) {
    parcelas.push_back(ParcelaDaPensao(p, entrada));
    if (p.deduzIRRF) {
      deduzidas.fixa = deduzidas.fixa + parcelas.back().fixa;
      deduzidas.fracao = deduzidas.fracao + parcelas.back().fracao;
    }
  }
  const TnDecimal& liquido = entrada.liquidoAntesDoIRRF;
  TnDecimal imposto;
  if (entrada.tabela)
    imposto = Resolver(*entrada.tabela, entrada.reducoes, entrada.irrf, deduzidas.fixa, deduzidas.fracao, liquido)
                  .imposto;
  std::vector<TnPensaoCalculada> r;
  for (std::size_t i = 0; i < pensoes.size(); ++i) {
    const TnParcela& parcela = parcelas[i];
    const TnDecimal liquidoAposIRRF = liquido - imposto;
    const TnDecimal valor = NaoNegativo(parcela.fixa + parcela.fracao * liquidoAposIRRF);
    const TnDecimal base = parcela.soma + TnDecimal(parcela.sinalLiquido) * liquidoAposIRRF;
    r.push_back({pensoes[i].beneficiario, ArredondarCentavos(base), ArredondarCentavos(valor), pensoes[i].deduzIRRF,
                 imposto});
  }
  return r;
}

}  // namespace payroll
