#include "nRegrasRescisaoColetiva_U.h"

#include "nRegrasFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace payroll {

using namespace fw;

namespace {

TnDMConexao& Con() { return TnContextoHost::Atual().Conexao(); }

// The contracts' condition; FilterInterval takes integer codes only, so the
// text it builds holds digits and the column's name.
std::string CondicaoContratos(std::string_view coluna, std::string_view funcs) {
  return FilterInterval(coluna, funcs, true, kInclusaoInteiro, Con().PegarTipoCon());
}

// The last calculation period of the contracts' pay period (monthly: type 1;
// fortnightly: 2 and 3; weekly: 4 to 6) that ends by the termination date or
// holds it, and the latest admission.
constexpr const char* kTextoUltimoPeriodo =
    "SELECT MAX(PC.COMPET), MAX(PC.DATAINICIALFOLHA), MAX(PC.DATAFINALFOLHA), MAX(FC.DATAADM) FROM FUNCCONTRATO FC "
    "LEFT JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "LEFT JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
    "AND PC.CODIGOTIPOCALC BETWEEN 1 AND 6 AND (PC.DATAFINALFOLHA <= :DATAFINAL OR (PC.DATAINICIALFOLHA <= :DATAFINAL "
    "AND PC.DATAFINALFOLHA >= :DATAFINAL)) AND ((FC.PERPGTO = 1 AND PC.CODIGOTIPOCALC = 1) OR (FC.PERPGTO = 2 AND "
    "PC.CODIGOTIPOCALC IN (2, 3)) OR (FC.PERPGTO = 3 AND PC.CODIGOTIPOCALC BETWEEN 4 AND 6)) "
    "WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA";

// The alimony pay items' structures.
constexpr const char* kTextoMovimentosPensao =
    "SELECT COUNT(*) FROM RESCISAOMOVIM RM WHERE RM.CODIGOEMPRESA = :pCODIGOEMPRESA AND EXISTS (SELECT 1 FROM EVENTO E "
    "WHERE E.CODIGOEVENTO = RM.CODIGOEVENTO AND E.CODIGOESTRUT IN ('97.02.01', '97.02.02', '97.02.03', '97.02.04', "
    "'97.02.05', '97.02.06', '96.02.01')) AND EXISTS (SELECT 1 FROM PENSAOJUD P WHERE P.CODIGOEMPRESA = "
    "RM.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = RM.CODIGOFUNCCONTR AND (P.DATAINICIAL IS NULL OR P.DATAINICIAL <= "
    ":pDATARESCISAO) AND (P.DATAFINAL IS NULL OR P.DATAFINAL >= :pDATARESCISAO))";

}  // namespace

bool ExcedeLimiteDiasCalculoRescisao(TnData inicio, TnData dataRescisao) {
  return !inicio.EhZero() && dataRescisao.Dias() - inicio.Dias() + 1 > kLimiteDiasCalculoRescisao;
}

TnInicioCalculoColetivo ValidarDataInicialCalculo(int empresa, std::string_view funcs, int contrato,
                                                  TnData dataRescisao) {
  auto ds = Con().Abrir(std::string(kTextoUltimoPeriodo) + CondicaoContratos("FC.CODIGOFUNCCONTR", funcs),
                        {{"DATAFINAL", dataRescisao}, {"CODIGOEMPRESA", empresa}});
  const TnData inicioMes = dataRescisao.InicioDoMes();
  TnData compet = inicioMes, inicioFolha = inicioMes, fimFolha = inicioMes, admissao;
  if (!ds->IsEmpty() && !ds->Valor(0).EhNulo()) {
    compet = ds->Valor(0).ComoData();
    inicioFolha = DataOuVazia(ds->Valor(1));
    fimFolha = DataOuVazia(ds->Valor(2));
  }
  if (!ds->IsEmpty()) admissao = DataOuVazia(ds->Valor(3));
  TnInicioCalculoColetivo r;
  r.dataInicialCalc = CalcularDataInicialRescisao(empresa, contrato, dataRescisao, admissao).inicio;
  r.competRescIgualFechMes = inicioMes == compet && (dataRescisao < inicioFolha || dataRescisao > fimFolha);
  if (ExcedeLimiteDiasCalculoRescisao(r.dataInicialCalc, dataRescisao)) throw EnRegraFolha(kMsgLimiteDiasCalculoRescisao);
  return r;
}

int ContarMovimentosPensaoJudicial(int empresa, std::string_view funcs, TnData dataRescisao) {
  auto ds = Con().Abrir(std::string(kTextoMovimentosPensao) + CondicaoContratos("RM.CODIGOFUNCCONTR", funcs),
                        {{"pCODIGOEMPRESA", empresa}, {"pDATARESCISAO", dataRescisao}});
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? 0 : ds->Valor(0).ComoInteger();
}

std::vector<std::string> AvisoPensaoJudicial(int movimentos) {
  if (movimentos <= 1) return {};
  return {kMsgAjustarPensaoJudicial, kMsgVerificarPensaoJudicial};
}

}  // namespace payroll
