#pragma once
// What the eSocial events read of a contract's worker, and whether a
// company's periodic events of a competence are still open for changes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// The indicator of an assessment period (INDAPURACAO): the monthly payroll,
// or the yearly Christmas bonus.
inline constexpr int kIndApuracaoMensal = 1;
inline constexpr int kIndApuracaoAnual = 2;

// What a caller does with a closed period: refuse the change with the
// layer's own message, or ask the person itself.
enum class TnPeriodoFechado { Recusar, Perguntar };

// The answer of the period check when the caller asks: whether to ask, and
// the competences concerned ("mm/yyyy", separated by ", ").
struct TnPeriodoApuracaoFechado {
  bool perguntar = false;
  std::string competencias;
};

// "Períodos de apurações fechados. Competência(s): %s Para realizar
// alterações, os períodos devem ser reabertos."
std::string MensagemPeriodoApuracaoFechado(const std::string& competencias);

namespace TneSocialUtil {

// The CPF of the contract's person, digits only; empty when the contract
// or its CPF is not there.
std::string PegarCPF(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr);

// Whether the company may still change the periodic events of the
// competence of `compet` (its month) under the indicator. The competence
// closes with the company's closing event (S-1299) of that competence and
// indicator and opens again with a reopening (S-1298) recorded after it; the
// latest of the two decides. Only processed transactions count, unless
// `contarEmAndamento`: then also those scheduled, validated or sent and not
// yet answered (a closing on its way already closes).
bool PeriodoApuracaoeSocialEstaAberto(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int indApuracao,
                                      bool contarEmAndamento = false);

// One closing (S-1299) or reopening (S-1298) of a competence as recorded,
// with its transaction's status, moment and receipt.
struct TnMovimentoFechamento {
  bool fecha = false;
  fw::TnData compet;  // first day of the month
  int status = 0;
  fw::TnDataHora momento;
  std::int64_t codigoESocialTransacao = 0;
  std::string recibo;
};

// Every closing and reopening of the company's competences from the month of
// `inicio` to that of `fim` under the indicator, by competence, moment and
// transaction code (drawn in order, so it breaks ties of the moment).
std::vector<TnMovimentoFechamento> LerMovimentosFechamento(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData inicio,
                                                           fw::TnData fim, int indApuracao);
// Whether a closing or reopening in this status counts: an answered
// (processed) transaction always; one still on its way only when asked.
bool StatusContaFechamento(int status, bool contarEmAndamento);

// Whether the competence of `compet` is closed for the company's periodic
// events under the indicator: not PeriodoApuracaoeSocialEstaAberto counting
// transactions on their way, so that a closing on its way already closes
// and a reopening recorded for the transmission already opens.
bool EhPeriodoFechadoApuracaoeSocial(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int indApuracao);
// Whether the competence is closed by a processed closing (S-1299 answered
// with status 8 or 15) of that competence and indicator that no processed
// reopening (S-1298) followed: transactions still on their way do not count.
bool VerificarPeriodoApuracaoESocialFechado(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int indApuracao);

// Whether the company's EFD-Reinf periodic events of the competence of
// `compet` (its month) are closed: the latest processed (status 8 or 15)
// closing of the R-2000 series (R-2099) or reopening (R-2098) recorded for
// that competence decides, by moment and transaction code; none recorded, or
// only transactions still on their way, leaves it open.
bool VerificaPeriodoApuracaoReinfFechado(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet);

// The check before a change that reaches the competence of `data`: nothing
// when it is open. When it is closed, `Recusar` throws EnOperacaoCancelada
// with MensagemPeriodoApuracaoFechado; `Perguntar` hands the competence back
// for the caller's question (ConfirmarAlteracaoPeriodoFechado).
TnPeriodoApuracaoFechado ValidarPeriodoApuracaoeSocial(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData data,
                                                       int indApuracao = kIndApuracaoMensal,
                                                       TnPeriodoFechado modo = TnPeriodoFechado::Recusar);

// The question before changing a closed period, "Sim"/"Não" (" ATENÇÃO ",
// "Períodos de apurações fechados.", "Competência(s): %s ", ...): true when
// the period is open or the person answers "Sim".
bool ConfirmarAlteracaoPeriodoFechado(const TnPeriodoApuracaoFechado& periodo);

}  // namespace TneSocialUtil

// The subject indicator (MATPROC) of the company's judicial or administrative
// process (PROCESSOJUDADM): 1 tax only or tax and FGTS, 7 FGTS and tax, ...;
// 0 when the process or its indicator is missing.
int PegarIndicativoMateriaProcesso(int codigoEmpresa, int codigoProcesso);

}  // namespace bookkeeping
