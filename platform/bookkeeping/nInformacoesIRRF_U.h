#pragma once
// The complementary income-tax information of a beneficiary's payments
// (layout S-1.3 infoIRComplem), written from the IRRF details the
// calculations keep (CALCULOIRRF, RECIBOFERIASIRRF, RESCISAOIRRF: one amount
// per CPF and eSocial IRRF incidence): one infoIRCR per revenue code with a
// dedDepen per dependant's CPF and income kind the deduction counted (the
// dependant's rows, incidences 11 to 13 under the dependant's CPF) and a
// penAlim per alimony beneficiary's CPF (incidences 51 to 55 under the
// beneficiary's CPF), a second infoIRCR under the accumulated income's
// revenue code for the rows of accumulated income (INDRRA "S": the layout
// takes no dependant's deduction nor process there, and every alimony as
// income kind 18), and an infoDep for each beneficiary the worker's
// dependant registry does not carry (the admission and alteration events
// declare those), and an infoProcRet per process that suspended the
// withholding (the payment dates' IRRFFOLHAINFOPROCRET chain, summed over
// the month), a previdCompl per complementary-pension plan (its kind by the
// incidence, 46 to 48 private, 61, 62 and 66 FAPI, 63 to 65 Funpresp, the
// 13th salary's apart) and a planSaude per health-plan operator with the
// holder's amount and each dependant's. Pure: the rows, the people, the
// processes, the plans and the operators are given.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace bookkeeping {

// One amount of a payment's IRRF details.
struct TnDetalheIRRFPagamento {
  std::string cpf;  // digits
  int incidencia = 0;
  fw::TnDecimal valor;
  bool rra = false;  // a row of accumulated income (INDRRA "S")
};

// An alimony beneficiary outside the dependant registry (PENSAOJUD).
struct TnBeneficiarioIR {
  std::string cpf;  // digits
  std::string nome;
  fw::TnData nascimento;
};

// A deduction a process suspended (IRRFFOLHAINFOPROCRETDEDUSP) with the
// dependants and alimony beneficiaries it counts (…BENEFPEN).
struct TnDeducaoSuspensa {
  std::optional<fw::TnDecimal> vlrDedSusp, vlrPatrocFunp;
  std::map<std::string, fw::TnDecimal> benefPen;  // CPF digits -> vlrDepenSusp
};
// The values of a process per assessment (IRRFFOLHAINFOPROCRETINFVLR).
struct TnValoresSuspensos {
  std::optional<fw::TnDecimal> vlrNRetido, vlrDepJud, vlrCmpAnoCal, vlrCmpAnoAnt, vlrRendSusp;
  std::map<std::pair<int, std::string>, TnDeducaoSuspensa> dedSusp;  // (indTpDeducao, cnpjEntidPC digits)
};
// A process that suspended the withholding (IRRFFOLHAINFOPROCRET).
struct TnProcessoRetencao {
  std::map<int, TnValoresSuspensos> valores;  // indApuracao
};
using TnProcessosRetencao = std::map<std::tuple<int, std::string, int>, TnProcessoRetencao>;  // tpProcRet, nrProcRet, codSusp

// The deductions of a complementary-pension plan (previdCompl), the month's
// (and the vacation's) and the 13th salary's.
struct TnPrevidenciaComplementarIRRF {
  fw::TnDecimal mensal, decimo13;
};
using TnPrevidenciasIRRF = std::map<std::pair<int, std::string>, TnPrevidenciaComplementarIRRF>;  // tpPrev, CNPJ digits

// A health-plan operator's amounts (planSaude): the holder's and each
// dependant's.
struct TnPlanoSaudeIRRF {
  fw::TnDecimal titular;
  std::map<std::string, fw::TnDecimal> dependentes;  // CPF digits -> amount
};
using TnPlanosSaudeIRRF = std::map<std::string, TnPlanoSaudeIRRF>;  // operator's CNPJ digits

// Adds a receipt's health-plan amounts to the month's.
void SomarPlanosSaude(TnPlanosSaudeIRRF& total, const TnPlanosSaudeIRRF& parte);

// What a beneficiary's infoIRComplem is written from.
struct TnInformacoesIRRF {
  std::vector<TnDetalheIRRFPagamento> detalhes;
  std::vector<TnBeneficiarioIR> semCadastro;  // declared in infoDep
  TnProcessosRetencao processos;
  TnPrevidenciasIRRF previdencias;     // of the rows of the month's own income
  TnPrevidenciasIRRF previdenciasRRA;  // of the rows of accumulated income
  TnPlanosSaudeIRRF planosSaude;
};

// The IRRF revenue code of an employee's wages (DARF 0561, variation 07).
inline constexpr const char* kCodigoReceitaIRRFSalarios = "056107";
// The IRRF revenue code of accumulated income (DARF 1889, variation 01).
inline constexpr const char* kCodigoReceitaIRRFRRA = "188901";

// The details of accumulated income (`rra`) or those of the month's own
// income.
std::vector<TnDetalheIRRFPagamento> DetalhesIRRFDe(const std::vector<TnDetalheIRRFPagamento>& detalhes, bool rra);

// The layout's income kind (tpRend) of a dependant's or an alimony's
// incidence: 11 monthly, 12 13th salary, 13 vacation, 14 profit sharing, 18
// accumulated income; 0 for the incidences that are neither.
int TipoRendimentoDependente(int incidencia);
int TipoRendimentoPensao(int incidencia);
// The layout's kind of complementary pension (tpPrev) of an incidence: 1
// private (46 to 48), 2 FAPI (61, 62, 66), 3 Funpresp (63 to 65); 0 for
// another incidence. The 13th salary's are 47, 62 and 64.
int TipoPrevidenciaComplementar(int incidencia);
bool EhPrevidenciaDecimoTerceiro(int incidencia);
// Adds a payment's complementary-pension amounts (its details under the
// worker's CPF) to the plan's deductions.
void SomarPrevidencia(TnPrevidenciasIRRF& previdencias, const std::string& cnpj,
                      const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador);

// Whether the details hold anything the group declares for the worker's CPF.
bool TemInformacoesIRRF(const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador);

// infoIRComplem under ideBenef, when the details hold a dependant's or an
// alimony's amount, a process suspended the withholding, or a plan or an
// operator has an amount; nothing otherwise. The wages' infoIRCR first, the
// accumulated income's after it.
void EscreverInfoIRComplem(TnDocumentoXMLEvento::TnNo beneficiario, const std::string& cpfTrabalhador,
                           const TnInformacoesIRRF& informacoes);

}  // namespace bookkeeping
