/*
 * Calculates one intermittent receipt by running the receipt module's own action on it, then
 * prints the items that are stored afterwards. The request is first turned into a complete receipt
 * key, with the competence looked up in RECIBOINTERMITENTE when the request has none. That same
 * key both positions the module on its record and filters the printed items, so the two steps
 * refer to the same receipt. A convocation with no receipt, or with several to choose from, ends
 * in EnCalculoFolha and not in a return code.
 */
#include "nCalculoIntermitenteComando_U.h"

#include <ostream>
#include <string>
#include <vector>

#include "nCalculoContrato_U.h"
#include "nCalculoFolha_U.h"
#include "nCalculoIntermitente_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

namespace {

// The receipt screen's receipts: calculation type and sequence 1.
constexpr int kTipoCalcRecibo = 1;
constexpr int kSeqRecibo = 1;

// Type and sequence are bound to the fixed values above, so receipts of the convocation stored
// under others are neither found nor counted as a second competence.
constexpr const char* kSQLCompetenciasConvocacao =
    "SELECT COMPET FROM RECIBOINTERMITENTE WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOCONVOCACAO = "
    ":CV AND CODIGOTIPOCALC = :T AND SEQRECIBOINTERMITENTE = :S ORDER BY COMPET";

// The receipt's written items with a value, in code order.
constexpr const char* kSQLItensIntermitenteComando =
    "SELECT T.CODIGOEVENTO, T.REFEREVENTO, T.VALOREVENTO, E.DESCREVENTO FROM INTERMITENTEEVENTO T LEFT JOIN EVENTO E "
    "ON E.CODIGOEVENTO = T.CODIGOEVENTO WHERE T.CODIGOEMPRESA = :E AND T.CODIGOFUNCCONTR = :C AND "
    "T.CODIGOCONVOCACAO = :CV AND T.COMPET = :CP AND T.CODIGOTIPOCALC = :T AND T.SEQRECIBOINTERMITENTE = :S AND "
    "T.VALOREVENTO <> 0 ORDER BY T.CODIGOEVENTO";

}  // namespace

TnChaveReciboIntermitente ChaveDoIntermitentePedido(fw::TnDMConexao& conexao, int empresa,
                                                    const TnIntermitentePedido& pedido) {
  // Complete as it stands when the request names a competence: any day of the month works, since
  // it is brought to the first. Without one, compet is provisional here and is replaced at the
  // end.
  TnChaveReciboIntermitente chave{empresa,  pedido.contrato, pedido.convocacao, pedido.compet.InicioDoMes(),
                                  kTipoCalcRecibo, kSeqRecibo};
  // A given competence returns without a query, so the receipt's existence is not checked here;
  // the record lookup in CalcularIntermitentePedido is the first step to need it.
  if (!pedido.compet.EhZero()) return chave;
  std::vector<fw::TnData> competencias;
  auto ds = conexao.Abrir(kSQLCompetenciasConvocacao, {{"E", empresa},
                                                       {"C", pedido.contrato},
                                                       {"CV", pedido.convocacao},
                                                       {"T", kTipoCalcRecibo},
                                                       {"S", kSeqRecibo}});
  for (ds->First(); !ds->Eof(); ds->Next()) competencias.push_back(ds->Fields(0).ComoData());
  const std::string nome = "contrato " + std::to_string(pedido.contrato) + ", convocação " +
                           std::to_string(pedido.convocacao);
  if (competencias.empty())
    throw EnCalculoFolha("A empresa " + std::to_string(empresa) + " não tem recibo intermitente do " + nome + ".");
  // Picking one of several competences silently could recalculate the wrong month, so the message
  // lists them all for the user to choose.
  if (competencias.size() > 1) {
    std::string lista;
    for (const fw::TnData& c : competencias) lista += (lista.empty() ? "" : ", ") + c.ParaTextoMesAno();
    throw EnCalculoFolha("A convocação tem recibos em mais de uma competência (" + lista +
                         "): informe CONTRATO:CONVOCAÇÃO:MM/AAAA.");
  }
  chave.compet = competencias.front();
  return chave;
}

int CalcularIntermitentePedido(fw::TnContextoHost& contexto, int empresa, const TnIntermitentePedido& pedido, bool json,
                               std::ostream& saida) {
  fw::TnDMConexao& conexao = contexto.Conexao();
  const TnChaveReciboIntermitente chave = ChaveDoIntermitentePedido(conexao, empresa, pedido);
  // The cast is to a reference, so a module of another type raises std::bad_cast here, before any
  // record is touched.
  auto& dm = dynamic_cast<fw::TnDMClientDataSet&>(fw::InstanciasDM(contexto).CriarDM(kClasseReciboIntermitenteModulo));
  // The module must stand on the receipt before the action runs, because the action call receives
  // no key of its own.
  fw::LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", std::to_string(chave.empresa)},
                                  {"CODIGOFUNCCONTR", std::to_string(chave.contrato)},
                                  {"CODIGOCONVOCACAO", std::to_string(chave.convocacao)},
                                  {"COMPET", chave.compet.ParaTextoBR()},
                                  {"CODIGOTIPOCALC", std::to_string(chave.tipoCalc)},
                                  {"SEQRECIBOINTERMITENTE", std::to_string(chave.seq)}});
  fw::ExecutarAcaoModulo(dm, kAcaoCalcularIntermitenteModulo);
  // Runs after the action because the items are read from the table, not returned by the
  // calculation.
  MostrarItensGravados(conexao, empresa, chave.contrato, kSQLItensIntermitenteComando,
                       {{"E", chave.empresa},
                        {"C", chave.contrato},
                        {"CV", chave.convocacao},
                        {"CP", chave.compet},
                        {"T", chave.tipoCalc},
                        {"S", chave.seq}},
                       json, saida);
  return 0;
}

}  // namespace payroll
