#pragma once
// The closing (S-1299) and reopening (S-1298) of a company's periodic
// events of a competence, as the calculation periods read and record them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {

class TnDMConexao;

// The columns a closing's value may be asked for.
inline constexpr std::string_view kColunaRecibo = "RECIBO";
inline constexpr std::string_view kColunaCodigoTransacao = "CODIGOESOCIALTRANSACAO";
inline constexpr std::string_view kEventoReabertura = "S-1298";
inline constexpr std::string_view kDescricaoReabertura = "Reabertura dos eventos periódicos da competência ";

// One processed closing of a competence.
struct TnEventoFechamentoCompetencia {
  std::int64_t codigoESocialTransacao = 0;
  TnData compet;
  int indApuracao = 1;
  TnValor valor;  // the column asked for: "RECIBO" or "CODIGOESOCIALTRANSACAO"
};

namespace TnRuveSocialGravarEventoS1299 {

// The company's processed closings of the competences from `inicio` to `fim`
// (their months) under the indicator that no later reopening (processed or
// on its way) undid, by competence. `coluna` names what `valor` carries
// (RECIBO: null when the transaction has none); another name throws
// std::invalid_argument.
std::vector<TnEventoFechamentoCompetencia> PegarEventoFechamentoCompetencia(TnDMConexao& conexao, int codigoEmpresa,
                                                                            TnData inicio, TnData fim,
                                                                            int indApuracao, std::string_view coluna);

}  // namespace TnRuveSocialGravarEventoS1299

namespace TnRuveSocialGravarEventoS1298 {

// Records the reopening of the competence (its month) under the indicator: a
// S-1298 transaction of the company, scheduled for the transmission, with
// its key row in ESOCIALDADOSS1298; from then on
// TneSocialUtil::EhPeriodoFechadoApuracaoeSocial answers false (and
// PeriodoApuracaoeSocialEstaAberto true once it is processed). Nothing is
// sent here. Nothing is recorded either when the competence is not closed
// (open, or its reopening already on its way). Joins the caller's
// transaction 1 (or runs in one of its own).
void ExcluirEventosPeriodicosCompetencia(TnDMConexao& conexao, int codigoEmpresa, TnData compet, int indApuracao);

}  // namespace TnRuveSocialGravarEventoS1298

}  // namespace fw
