#include "nContribuicaoAquisicaoRural_U.h"

namespace payroll {

using namespace fw;

namespace {

// Lei 8.212/91 art. 25 I and II (individual) and Lei 8.870/94 art. 25
// (company), as Lei 13.606/2018 set them from 01/2018; SENAR from Lei
// 9.528/97 art. 6 (individual) and Lei 8.870/94 art. 25 §1 (company).
const TnDecimal kCPPessoaFisica = TnDecimal::DeTexto("0.012");
const TnDecimal kCPPessoaFisicaAte2017 = TnDecimal::DeTexto("0.020");
const TnDecimal kCPPessoaJuridica = TnDecimal::DeTexto("0.017");
const TnDecimal kCPPessoaJuridicaAte2017 = TnDecimal::DeTexto("0.025");
const TnDecimal kRAT = TnDecimal::DeTexto("0.001");
const TnDecimal kSENARPessoaFisica = TnDecimal::DeTexto("0.002");
const TnDecimal kSENARPessoaJuridica = TnDecimal::DeTexto("0.0025");

bool ProducaoIsenta(int tipoPagamento) { return tipoPagamento == 4 || tipoPagamento == 5; }
bool ProdutorPessoaJuridica(int tipoPagamento) { return tipoPagamento == 3; }
bool SemContribuicaoSobreVenda(int tipoPagamento, int indOpcCP) {
  return ProducaoIsenta(tipoPagamento) || indOpcCP == kOpcaoCPFolha;
}

}  // namespace

TnDecimal CalcularValorCpEmpPagamento(const TnDecimal& valorBruto, TnData compet, int tipoPagamento, int indOpcCP) {
  if (SemContribuicaoSobreVenda(tipoPagamento, indOpcCP)) return TnDecimal();
  const bool ate2017 = compet < TnData::DeAnoMesDia(2018, 1, 1);
  const TnDecimal& aliquota = ProdutorPessoaJuridica(tipoPagamento)
                                  ? (ate2017 ? kCPPessoaJuridicaAte2017 : kCPPessoaJuridica)
                                  : (ate2017 ? kCPPessoaFisicaAte2017 : kCPPessoaFisica);
  return valorBruto * aliquota;
}

TnDecimal CalcularValorRATPagamento(const TnDecimal& valorBruto, int tipoPagamento, int indOpcCP) {
  if (SemContribuicaoSobreVenda(tipoPagamento, indOpcCP)) return TnDecimal();
  return valorBruto * kRAT;
}

TnDecimal CalcularValorSENARPagamento(TnData, int, const TnDecimal& valorBruto, int tipoPagamento, int) {
  if (ProducaoIsenta(tipoPagamento)) return TnDecimal();
  return valorBruto * (ProdutorPessoaJuridica(tipoPagamento) ? kSENARPessoaJuridica : kSENARPessoaFisica);
}

}  // namespace payroll
