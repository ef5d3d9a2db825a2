#pragma once
// The statements of the per-worker IRRF query: whether the company's S-5002
// information of a month is stored at all, and the list of the month per
// worker or third party and receita: the figures of the valid S-5002
// returns (taxable income, deductions, suspended amounts, tax) beside the
// payroll's base and tax withheld (IRRFFOLHA for workers, the services
// 9067, 9057 and 9051 for third parties), the monthly period's workers
// paid without tax with zeros. Every value is bound (:CODIGOEMPRESA,
// :ANOMES, :DATAINICIAL, :DATAFINAL of ParametrosConsultaIRRF); the
// contracts enter only through the framework's interval filter.
#include <string>
#include <string_view>

namespace ostrel {

// Assessment indication of the query.
inline constexpr int kIndicativoIRRFMensal = 1;
inline constexpr int kIndicativoIRRFAnual = 2;
inline constexpr int kIndicativoIRRFPLR = 3;

// The distinct SEQEVENTODMDEV of the company's valid S-5002 information
// rows of the month.
std::string SqlRetornosInformadosIRRFTrabalhador();

// The list: CABECALHO (its text up to "Código da Receita: "), RECEITA,
// CODIGOESOCIALTRANSACAO, CODIGO, CPF, NOME, RENDTRIB, BASEIRRFQ, DEDUCAO,
// BASEIRRF, SUSPENCAO, VLRCRMEN, VALORIRRFQ, ordered by RECEITA and CODIGO;
// the figures of the indication given (1 monthly, 2 13th salary, 3 profit
// sharing; any other as 1). The contracts: an interval text of codes
// ("1;3-5", blank: all) on the workers' and third parties' codes alike;
// anything else throws std::invalid_argument.
std::string SqlConsultaIRRFTrabalhador(int indicativo, std::string_view contratos);

}  // namespace ostrel
