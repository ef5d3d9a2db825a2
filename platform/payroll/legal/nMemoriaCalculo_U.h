#pragma once
// The calculation memory's lines of the legal taxes, the same whether the
// engine's own rule or a procedure's script (through the tax functions)
// calculated them: each INSS bracket, the IRRF's two regimes with their
// deductions and brackets, the one chosen and the reduction.
#include <span>
#include <string>
#include <vector>

#include "nImpostosFolha_U.h"

namespace payroll {

// "INSS faixa 1: 1.518,00 x 7,5% = 113,8500" per bracket reached, then
// "INSS: base 3.000,00 = 253,41". `rotulo` opens each line ("INSS 13º").
// A contribuinte individual's is one line: "INSS contribuinte individual:
// base 3.000,00 x 11% = 330,00", with the ceiling when the base passes it.
std::vector<std::string> MemoriaINSS(const TnTabelaINSS& tabela, const fw::TnDecimal& base, const std::string& rotulo,
                                     TnSeguradoINSS segurado = TnSeguradoINSS::Empregado);

// The income, the legal deductions and their tax, the simplified discount
// and its tax, which regime was chosen, the reduction and the tax withheld.
std::vector<std::string> MemoriaIRRF(const TnTabelaIRRF& tabela, std::span<const TnFaixaReducaoIRRF> reducoes,
                                     const TnEntradaIRRF& entrada, const std::string& rotulo);

// "1.518,00" and "7,5%", the way the memory shows amounts and rates.
std::string TextoMemoria(const fw::TnDecimal& valor);
std::string TextoPercentual(const fw::TnDecimal& aliquota);

}  // namespace payroll
