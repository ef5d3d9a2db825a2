#include "nGravarEventoS2250_U.h"

#include <string>

#include "nESocialTransacao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The contract's S-2250 transactions whose status is (or is not) in the list.
std::int64_t UltimaTransacaoS2250(int codigoEmpresa, int codigoFuncContr, const std::string& status, bool entre) {
  auto ds = ExecutarSQL(
      "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS2250 D JOIN ESOCIALTRANSACAO T ON "
      "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO "
      "WHERE D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :C AND T.EVENTO = 'S-2250' AND T.STATUS " +
          std::string(entre ? "IN (" : "NOT IN (") + status + ") ORDER BY T.CODIGOESOCIALTRANSACAO DESC",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}}, 1);
  return ds->IsEmpty() ? 0 : ds->Fields(0).ComoInt64();
}

std::string Lista(std::initializer_list<int> status) {
  std::string texto;
  for (int s : status) texto += (texto.empty() ? "" : ", ") + std::to_string(s);
  return texto;
}

}  // namespace

std::int64_t TnRuveSocialGravarEventoS2250::PegarTransacaoS2250(int codigoEmpresa, int codigoFuncContr) {
  return UltimaTransacaoS2250(codigoEmpresa, codigoFuncContr,
                              Lista({kStatusSubstituida, kStatusExcluida, kStatusExcluidaNaoProcessada}), false);
}

std::int64_t TnRuveSocialGravarEventoS2250::PegarTransacaoS2250Gerada(int codigoEmpresa, int codigoFuncContr) {
  return UltimaTransacaoS2250(codigoEmpresa, codigoFuncContr,
                              Lista({kStatusAgendada, kStatusSobDemanda, kStatusReagendada, kStatusValidada,
                                     kStatusPendenteCadastros, kStatusEnviada, kStatusFalhaComunicacao,
                                     kStatusErroServidor, kStatusFalhaComunicacaoConsulta}),
                              true);
}

}  // namespace bookkeeping
