#pragma once
// The closing (S-1299) and reopening (S-1298) of a company's periodic
// events of a competence, as the calculation periods read and record them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// The columns a closing's value may be asked for.
inline constexpr std::string_view kColunaRecibo = "RECIBO";
inline constexpr std::string_view kColunaCodigoTransacao = "CODIGOESOCIALTRANSACAO";
inline constexpr std::string_view kEventoReabertura = "S-1298";
inline constexpr std::string_view kDescricaoReabertura = "Reabertura dos eventos periódicos da competência ";

// One processed closing of a competence.
struct TnEventoFechamentoCompetencia {
  std::int64_t codigoESocialTransacao = 0;
  fw::TnData compet;
  int indApuracao = 1;
  fw::TnValor valor;  // the column asked for: "RECIBO" or "CODIGOESOCIALTRANSACAO"
};

namespace TnRuveSocialGravarEventoS1299 {

// The company's processed closings of the competences from `inicio` to `fim`
// (their months) under the indicator that no later reopening (processed or
// on its way) undid, by competence. `coluna` names what `valor` carries
// (RECIBO: null when the transaction has none); another name throws
// std::invalid_argument.
std::vector<TnEventoFechamentoCompetencia> PegarEventoFechamentoCompetencia(fw::TnDMConexao& conexao, int codigoEmpresa,
                                                                            fw::TnData inicio, fw::TnData fim,
                                                                            int indApuracao, std::string_view coluna);

inline constexpr std::string_view kEventoFechamento = "S-1299";
inline constexpr std::string_view kDescricaoFechamento = "Fechamento dos eventos periódicos da competência ";
inline constexpr const char* kMsgSemConfiguracaoESocial =
    "A empresa não possui configuração do eSocial: o fechamento dos eventos periódicos não pode ser gerado.";

// Whether the company (the head office of its separately processed
// branches) may record its closing: it needs its eSocial configuration. A
// false answer has already told the person why (kMsgSemConfiguracaoESocial).
bool ValidarGeracaoEventoS1299Matriz(int codigoEmpresa);
// For a competence, silently: the company has an eSocial configuration in
// force at the competence (DATAINICIAL not after its month) and reports
// under its own inscription root, no company of a lower code having the
// same employer inscription (that company, the head office, closes for it).
bool ValidarGeracaoEventoS1299Matriz(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet);

// Records the closing of the competence (its month) as a scheduled S-1299
// transaction of the company with its key row in ESOCIALDADOSS1299 (the two
// indicators "1"/"0"); nothing is sent here. The operation type and the
// period indicator are given by ordinal: 1 the inclusion and the monthly
// period, 2 the annual one; others throw std::invalid_argument. Joins the
// caller's transaction 1 (or runs in one of its own). Returns the
// transaction's code.
std::int64_t GravarEventoS1299(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int tipoOperacao,
                               int indApuracao, int indExcApurS1250, int transDCTFWeb);

}  // namespace TnRuveSocialGravarEventoS1299

// The immediate DCTFWeb transmission of a company's closing: from the
// simplified layout S-1.2 on, in the competences it governs, the closing
// asks the DCTFWeb to be transmitted at once, and that is the default.
class TTransDCTFWeb {
 public:
  static TTransDCTFWeb New() { return {}; }
  struct TnResposta {
    bool aplica = false;
    bool valor = false;
  };
  // The company as text (the row's field); a text that is no company, or no
  // competence, does not apply.
  TnResposta Verificar(std::string_view codigoEmpresa, fw::TnData compet) const;
};

namespace TnRuveSocialGravarEventoS1298 {

// Records the reopening of the competence (its month) under the indicator: a
// S-1298 transaction of the company, scheduled for the transmission, with
// its key row in ESOCIALDADOSS1298; from then on
// TneSocialUtil::EhPeriodoFechadoApuracaoeSocial answers false (and
// PeriodoApuracaoeSocialEstaAberto true once it is processed). Nothing is
// sent here. Nothing is recorded either when the competence is not closed
// (open, or its reopening already on its way). Joins the caller's
// transaction 1 (or runs in one of its own).
void ExcluirEventosPeriodicosCompetencia(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int indApuracao);
// The same reopening, its ORIGEMTRANSACAO the screen that asked for it
// (ExcluirEventosPeriodicosCompetencia: the calculation periods).
void ReabrirCompetencia(fw::TnDMConexao& conexao, int codigoEmpresa, fw::TnData compet, int indApuracao,
                        std::string_view origem);

// The periodic events of one CPF recorded again after a payment of it went
// (a third party's payment deleted): the competence reopened first when it
// is closed (ReabrirCompetencia, the origin given), then the CPF's
// remuneration (S-1200 under the indicator) of the competence and its
// payments (S-1210) of the competence's month and, when another is given,
// of the payment's month. An event whose writer still finds something of
// the CPF is recorded again (GravarEventoPeriodicoCPF: a processed one
// rectified, one on its way left to its transmission); one with nothing
// left is excluded: a processed transaction through its S-3000, a
// scheduled one marked excluded (9), one in a lot or sent left as it is.
// Joins the caller's transaction 1. Nothing is sent.
void ReGerarEventosPeriodicosCompetenciaCPF(fw::TnContextoHost& contexto, int codigoEmpresa, fw::TnData compet,
                                            std::string_view cpf, int indApuracao, std::string_view origem = {},
                                            fw::TnData mesPagamento = {});

}  // namespace TnRuveSocialGravarEventoS1298

}  // namespace bookkeeping
