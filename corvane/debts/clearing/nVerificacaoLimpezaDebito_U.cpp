// The checks of the clearing (TnRuvDPLimparDebitoBase): later debts, credits
// linked to the debts, later INSS compensation sequences.
#include <string>

#include "nVerificacaoLimpezaDebito_U.h"
#include "nRuvDPLimparDebitoBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The first column of the only row as an integer, a null (no row matched) as 0.
int MinimoInteiro(TnDMConexao& conexao, const std::string& sql, const TnParametros& valores) {
  auto ds = conexao.Abrir(sql, valores);
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return 0;
  return static_cast<int>(ds->Fields(0).ComoInt64());
}

std::string Formatar(std::string texto, std::initializer_list<std::string> valores) {
  for (const std::string& v : valores) {
    const auto p = texto.find("%s");
    if (p == std::string::npos) break;
    texto.replace(p, 2, v);
  }
  return texto;
}

// Keyed within the company: the credit matches the debt of its own company.
bool TemEmpresa(const std::string& tabela) {
  return TnDicionario::Instancia()->PegarTabela(tabela).Coluna("CODIGOEMPRESA") != nullptr;
}

}  // namespace

bool TnVerificacaoLimpezaDebito::VerificarPeriodoExclusao(int empresa, int estab, int funcContr, int terc, int tipoGPS) {
  const bool posterior = tipoGPS == 1;
  const char* op = posterior ? ">" : "=";
  std::string sql;
  TnParametros valores;
  const TnData referencia = l_.DataFinal().InicioDoMes();
  const int tipo = l_.GetTipoLimpeza();
  if (tipo == kLimpezaEstab) {
    sql = std::string(" select min(D.CODIGOEMPRESA) from %s D where D.CODIGOEMPRESA = :pCodigoEmpresa and "
                      "D.CODIGOESTAB = :pCodigoEstab and D.DATALCTOCTR ") +
          op + " :pDataLctoCtr and D.CHAVEORIGEM is not null " + (posterior ? "" : "and D.TIPOGPS IN (1, 9, 10) ");
    valores = {{"pCodigoEmpresa", empresa}, {"pCodigoEstab", estab}, {"pDataLctoCtr", referencia}};
  } else if (tipo == kLimpezaFuncContr) {
    sql = std::string(" select min(D.CODIGOEMPRESA) from %s D where D.CODIGOEMPRESA = :pCodigoEmpresa and "
                      "D.CodigoFuncContr = :pCodigoFuncContr and D.DATALCTOCTR ") +
          op + " :pDataLctoCtr and D.CHAVEORIGEM is not null " + (posterior ? "" : "and D.TIPOGPS = 5 ");
    valores = {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", funcContr}, {"pDataLctoCtr", referencia}};
  } else {
    sql = std::string(" select min(D.CODIGOTERC) from %s D where D.CODIGOTERC = :pCodigoTerc and D.DATALCTOCTR ") +
          op + " :pDataLctoCtr and D.CHAVEORIGEM is not null " + (posterior ? "" : "and D.TIPOGPS = 7 ");
    valores = {{"pCodigoTerc", terc}, {"pDataLctoCtr", referencia}};
  }
  sql += l_.ValorMinMax() + l_.CodigoGrupoImposto() + l_.CodigoImposto() + l_.VariacaoImposto();
  if (tipoGPS == 1 || tipoGPS == 10) sql += l_.TipoGPS();
  sql = Formatar(sql, {l_.GetNomeTabelaDebito()}) + " and D.CHAVEORIGEM like 'RUV-%' ";
  return MinimoInteiro(l_.Contexto().Conexao(), sql, valores) == 0;
}

bool TnVerificacaoLimpezaDebito::VerificarPagamentoDebitos(int empresa, int estab, int funcContr, int terc) {
  const std::string credito = l_.GetNomeTabelaCredito(), debito = l_.GetNomeTabelaDebito(), chave = l_.GetCampoChaveDebito();
  // The credit tables carry the debt's key (and its company when the debt is
  // keyed within the company), never its establishment: the subject is the debt's.
  const std::string juncao = " D.%s = C.%s" + std::string(TemEmpresa(credito) && TemEmpresa(debito)
                                                              ? " and D.CODIGOEMPRESA = C.CODIGOEMPRESA "
                                                              : " ");
  std::string sql;
  TnParametros valores;
  const int tipo = l_.GetTipoLimpeza();
  if (tipo == kLimpezaEstab) {
    sql = " select min(D.CODIGOEMPRESA) from %s C join %s D on" + juncao +
          "where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab ";
    valores = {{"pCodigoEmpresa", empresa}, {"pCodigoEstab", estab}};
  } else if (tipo == kLimpezaFuncContr) {
    sql = " select min(D.CODIGOEMPRESA) from %s C join %s D on" + juncao +
          "where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr ";
    valores = {{"pCodigoEmpresa", empresa}, {"pCodigoFuncContr", funcContr}};
  } else {
    sql = " select min(D.CODIGOTERC) from %s C join %s D on" + juncao + "where D.CODIGOTERC = :pCodigoTerc ";
    valores = {{"pCodigoTerc", terc}};
  }
  valores.Adicionar("pDataInicial", l_.DataInicial()).Adicionar("pDataFinal", l_.DataFinal());
  std::string filtro = " and D.DATALCTOCTR between :pDataInicial and :pDataFinal  and D.SITUACAODEBITO <> 1 " +
                       l_.FiltroComum(true);
  // The judicial-process keys restrict kinds 9 and 10 only, as the deletion does.
  if (l_.Tem(limpeza::kTipoGPS1) && (BitLigado(l_.DebitoGPS1(), 9) || BitLigado(l_.DebitoGPS1(), 10)))
    filtro += l_.PegarFiltroDebitoProcesso(empresa) + " ";
  sql = Formatar(sql, {credito, debito, chave, chave}) + " and D.CHAVEORIGEM like 'RUV%' " + filtro;
  return MinimoInteiro(l_.Contexto().Conexao(), sql, valores) != 0;
}

bool TnVerificacaoLimpezaDebito::VerificarCompensacaoPosterior(int empresa, int estab) {
  if (l_.GetNomeTabelaDebito() != "DEBITOGPS" || !l_.Tem(limpeza::kTipoGPS1)) return false;
  const std::string tipos = l_.Texto(limpeza::kTipoGPS1), estabs = l_.Texto(limpeza::kCodigoEstab);
  const std::string tipoI = FilterInterval("I.TIPOGPS", tipos);
  std::string tipoII = FilterInterval("II.TIPOGPS", tipos, false);
  if (!tipoII.empty()) tipoII = " AND (NOT(" + tipoII + ")";
  const std::string estabI = FilterInterval("I.CODIGOESTAB", estabs);
  std::string estabII = FilterInterval("II.CODIGOESTAB", estabs, false);
  if (!estabII.empty()) estabII = (tipoII.empty() ? " AND NOT(" : " OR NOT(") + estabII + ")";
  if (!tipoII.empty()) estabII += " )";
  const std::string mesmoEstab =
      l_.Tem(limpeza::kParamsCodigoEstab) && l_.Texto(limpeza::kParamsCodigoEstab).empty() && l_.Ligado(limpeza::kExecucaoExterna)
          ? " AND II.CODIGOESTAB = I.CODIGOESTAB "
          : "";
  const std::string sql =
      "SELECT 1 FROM INSSCOMPDET I WHERE I.CODIGOEMPRESA = :PCODIGOEMPRESA AND I.CODIGOESTAB = :PCODIGOESTAB AND "
      "(I.COMPETCOMP between :pDataInicial and :pDataFinal)  " +
      tipoI +
      " AND I.ORDEM < (SELECT MAX(ORDEM) FROM INSSCOMPDET II WHERE II.CODIGOEMPRESA = I.CODIGOEMPRESA AND "
      "II.CODIGOESTAB = I.CODIGOESTAB AND II.COMPETCOMP = I.COMPETCOMP AND II.CODIGOINSSComp = I.CODIGOINSSComp  " +
      tipoII + "  " + estabII +
      " ) UNION SELECT 1 FROM INSSCOMPDET I WHERE I.CODIGOEMPRESA = :PCODIGOEMPRESA AND (I.COMPETCOMP between "
      ":pDataInicial and :pDataFinal)  " +
      tipoI + "  " + estabI +
      " AND I.ORDEM < (SELECT MAX(ORDEM) FROM INSSCOMPDET II WHERE II.CODIGOEMPRESA = I.CODIGOEMPRESA AND "
      "II.CODIGOINSSComp = I.CODIGOINSSComp AND II.COMPETCOMP = I.COMPETCOMP  " +
      tipoII + "  " + estabII + " " + mesmoEstab +
      " )AND exists(select 1 from INSSCOMP D join CfgEmpresaRuv cfg on Cfg.codigoEmpresa = D.CodigoEmpresa where "
      "D.CodigoEmpresa = I.CodigoEmpresa and D.CodigoINSSComp = I.CodigoINSSComp and D.Compet >= "
      "cfg.DataCompensacaoCruzada) ";
  return !l_.Contexto()
              .Conexao()
              .Abrir(sql, {{"PCODIGOEMPRESA", empresa},
                           {"PCODIGOESTAB", estab},
                           {"pDataInicial", l_.DataInicial()},
                           {"pDataFinal", l_.DataFinal()}})
              ->IsEmpty();
}

}  // namespace corvane
