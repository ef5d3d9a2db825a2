#pragma once
// What saving or recalculating a payment to a third party does to the rest
// of it, in the order the payment and its service lines call it: the base
// lines rebuilt (TERCEIROPGTOSERVICO 9000 to 9013), the alimony of the
// payment checked against its gross and its beneficiaries (PENSAOJUDTERC),
// the services calculator run (platform/payroll/rules/nTerceiroPgtoServico_U),
// the alimony distribution of a single beneficiary written
// (CALCULOPENSAOTERC), the withheld IRRF line with the payment's bracket
// (FAIXAIRRF), the payment's eSocial marks set back, and the warning of the
// services whose social-security incidence the simplified layout dropped.
// Every statement is bound; each step that writes runs in one transaction
// (joined when the caller's is open), rolled back on failure.
#include <functional>
#include <string>
#include <vector>

#include "platform/payroll/rules/nFuncoesTerceiroPgtoServico_U.h"

namespace fw {
class TnDMConexao;
class TnClientDataSet;
}  // namespace fw

namespace corvane {

inline constexpr const char* kMsgSemBeneficiadoPensaoTerc =
    "Não existe Beneficiado vinculado para este Terceiro.\n\rPara prosseguir será necessário cadastrar o Beneficiado "
    "da Pensão Judicial, \n\rMenu:Terceiros/Pensão Judicial Terceiro";
inline constexpr const char* kMsgPensaoAcimaDosProventos =
    "Valor do Desconto é menor que os Proventos. Verifique o Valor da Pensão Judicial";
inline constexpr const char* kMsgErroExcluirServicosBase = "Error excluir serviços base.";
inline constexpr const char* kMsgRecalcularServicosTerc =
    "Em virtude das alterações realizadas é necessário Recalcular os Serviços de Terceiros, para todas as empresas "
    "que possuem  pagamentos destinados a esse CPF na competência. \r\nAcessar: Terceiros \\ Terceiros \\ Recalcular "
    "Serviços de Terceiros.";
inline constexpr const char* kFmtIncidenciaDescontinuadaServico =
    "Serviço %d - %s, utiliza incidência tributária Previdência Social 23,24 e/ou 61 que foram descontinuadas, revise "
    "pois o evento S-1200/S-1250 será rejeitado.";

// Runs the step in transaction 1 (a level of the caller's when one is open),
// rolled back when it fails.
void ExecutarNaTransacao(fw::TnDMConexao& conexao, const std::function<void()>& passo);

// A payment and its establishment.
struct TnPagamentoTerceiro {
  payroll::TnChaveTerceiroPgto chave;
  int codigoEstab = 0;
};
// The payment the dataset's current row (or its delta's fields) holds.
TnPagamentoTerceiro PagamentoDaLinha(const fw::TnClientDataSet& ds);

// The base lines 9000 to 9013 deleted (a failure: kMsgErroExcluirServicosBase)
// and written again by the calculator.
void RecriarServicosBase(fw::TnDMConexao& conexao, const TnPagamentoTerceiro& pgto);
// The calculator's lines written again, the IRRF flag given for the run;
// its message raised as the error.
void CalcularServicosTerceiro(fw::TnDMConexao& conexao, const TnPagamentoTerceiro& pgto, bool sincronizarIRRF);

// The payment's alimony (9053) against its beneficiaries and its gross less
// its deductions (9051, 9052, 9057, 9063): refused without a beneficiary or
// above what the gross leaves; a positive alimony's line written again and,
// with one beneficiary, its distribution row; none: the distribution goes.
// Answers the number of beneficiaries in force.
int ChecarPensaoTerceiroPgto(fw::TnDMConexao& conexao, const payroll::TnChaveTerceiroPgto& pgto);
// The single beneficiary's distribution row of a positive alimony, else the
// payment's distribution rows deleted; nothing for two beneficiaries or
// more. Answers the number of beneficiaries in force.
int AtualizarPensaoBeneficiarioUnico(fw::TnDMConexao& conexao, const payroll::TnChaveTerceiroPgto& pgto);

// The withheld IRRF of the payment's figures and its bracket, the bracket
// written on the payment.
fw::TnDecimal RecalcularIRRFRetido(fw::TnDMConexao& conexao, const payroll::TnChaveTerceiroPgto& pgto,
                                   int codigoEmpresa);
// GEROUTRANSACAOESOCIAL1200 and 1210 of the payment back to '0'.
void DesmarcarEventosTerceiroPgto(fw::TnDMConexao& conexao, const payroll::TnChaveTerceiroPgto& pgto);

// One line per service of the list whose social-security incidence the
// simplified layout dropped (kFmtIncidenciaDescontinuadaServico, each
// followed by CR LF); empty when none or when the layout option is off.
std::string AvisoIncidenciasDescontinuadas(fw::TnDMConexao& conexao, const std::vector<int>& servicos);

}  // namespace corvane
