#pragma once
// The services calculator of a payment to a third party: from the payment
// (TERCEIROPGTO), its third party's fixed and variable services
// (TERCEIROSERVICOFIXO, TERCEIROPGTOSERVICOVARIAVEL), the company's services
// (SERVICOTERCEMP), the service registry (SERVICOTERC) and the legal tables,
// it writes the payment's lines in TERCEIROPGTOSERVICO:
//   9000      the gross value (VALORORIGEMGPS), by CriarServicoBase
//   13000 up  the fixed services in force at the competence, the variable
//             ones when the third party uses them (both with their values),
//             the company's services in force (kept as typed, else 0); the
//             lines typed on the payment stay
//   self-employed work (every origin but the rural purchases 2 and 10):
//     9066    the INSS base: the proceeds whose service has a social-security
//             base incidence (INCIDESOCIALCP empty or 11 to 29), up to the
//             competence's ceiling
//     9057    11 % of it (Lei 8.212/1991 art. 21, Lei 10.666/2003 art. 4)
//             less VALORDEDUZIRINSSCARNE, never below 0
//     9069    the same, as the INSS the IRRF deducts
//     9067    the IRRF base and 9051 the IRRF of the monthly table of the
//             payment date (revenue code 588) on the proceeds whose service is
//             taxed (INCIDESOCIALIRRF empty or 11 to 19) less 9069 and the
//             alimony 9053, with the dependants (TERCEIRODEPENDENTE on the
//             S-1.2 simplified layout, else NUMERODEPENDIR) or the simplified
//             discount when more favourable; nothing up to the table's minimum
//   rural purchases (origins 2 and 10): 9054 CP, 9055 RAT and 9056 SENAR on
//     the gross value (nContribuicaoAquisicaoRural_U)
// and the payment's FAIXAIRRF. With the IRRF flag set the payment's IRRF is
// also recorded for the eSocial grouping (TERCEIROPGTOIRRF). A failure
// leaves its text in Mensagem() (empty on success) and writes nothing more.
#include <string>

#include "nFuncoesTerceiroPgtoServico_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

class TnruvOTerceiroPgtoServico {
 public:
  // The payment: the company and third party as text, the competence range
  // (one payment: first and last the same), the payment's sequence and its
  // establishment. `tipo` and `quantidade` are the caller's (0 and 1 for one
  // payment).
  void Configurar(fw::TnDMConexao& conexao, int tipo, const std::string& codigoEmpresa,
                  const std::string& codigoTerc, int quantidade, fw::TnData competInicial, fw::TnData competFinal,
                  int seq, const std::string& codigoEstab);
  // The base lines 9000 to 9013 deleted and 9000 written again.
  void CriarServicoBase();
  // Every calculated line written again.
  void CriarServicos();
  const std::string& Mensagem() const { return mensagem_; }
  bool SincronizarIRRF() const { return sincronizarIRRF_; }
  void SetSincronizarIRRF(bool sim) { sincronizarIRRF_ = sim; }

 private:
  void EscreverLinha(int servico, const fw::TnDecimal& valor);
  void EscreverLinhasDoUsuario();
  void CalcularAutonomo(int origem, fw::TnData dataPgto, const fw::TnDecimal& deduzirCarne, int dependentes);
  void CalcularRural(int origem, const fw::TnDecimal& bruto, int tipoPagamento, int indOpcCP);
  void RegistrarIRRF(const fw::TnDecimal& irrf, fw::TnData dataPgto);
  void Executar(void (TnruvOTerceiroPgtoServico::*passo)());
  void PassoBase();
  void PassoServicos();

  fw::TnDMConexao* conexao_ = nullptr;
  TnChaveTerceiroPgto pgto_;
  int codigoEstab_ = 0;
  std::string mensagem_;
  bool sincronizarIRRF_ = false;
};

// The process's one calculator.
TnruvOTerceiroPgtoServico& CalcularTerceiroPgtoServico();

}  // namespace payroll
