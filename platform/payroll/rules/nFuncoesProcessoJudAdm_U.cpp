#include "nFuncoesProcessoJudAdm_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kSQLDepositoMontante =
    "SELECT 1 FROM PROCESSOJUDADMINDICSUSP S "
    "JOIN PROCESSOJUDADM P ON P.CODIGOEMPRESA = S.CODIGOEMPRESA AND P.CODIGOPROCESSOJUDADM = S.CODIGOPROCESSOJUDADM "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.NUMEROPROC = :NUMEROPROC AND S.CODIGOINDICSUSP = :CODIGOINDICSUSP "
    "AND S.DEPOSITOMONT = 'S'";

constexpr const char* kSQLRendimentoSuspenso =
    "SELECT 1 FROM IRRFFOLHAINFOPROCRETINFVLR V "
    "WHERE V.CODIGOEMPRESA = :CODIGOEMPRESA AND V.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND V.NRPROCRET = :NRPROCRET "
    "AND V.VLRRENDSUSP > 0";

TnValor DepositoMontante(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ParamsTemValor(a) || a.size() < 3) return TnValor(false);
  const auto ds = ExecutarSQL(kSQLDepositoMontante, {{"CODIGOEMPRESA", ArgInteiro(a, 0)},
                                                     {"NUMEROPROC", ArgTexto(a, 1)},
                                                     {"CODIGOINDICSUSP", ArgTexto(a, 2)}});
  return TnValor(!ds->IsEmpty());
}

TnValor RendimentoSuspenso(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ParamsTemValor(a) || a.size() < 3) return TnValor(false);
  const auto ds = ExecutarSQL(kSQLRendimentoSuspenso, {{"CODIGOEMPRESA", ArgInteiro(a, 0)},
                                                       {"CODIGOFUNCCONTR", ArgInteiro(a, 1)},
                                                       {"NRPROCRET", ArgTexto(a, 2)}});
  return TnValor(!ds->IsEmpty());
}

struct TnFuncao {
  const char* nome;
  TnFuncaoExpressao funcao;
};

const TnFuncao* Funcoes() {
  static const TnFuncao funcoes[] = {{"VALIDADEPOSITOMONT", DepositoMontante},
                                     {"VERIFICAVLRRENDSUSP", RendimentoSuspenso},
                                     {nullptr, {}}};
  return funcoes;
}

}  // namespace

void RegistrarFuncoesProcessoJudAdm() {
  for (const TnFuncao* f = Funcoes(); f->nome; ++f) FieldExpressionFunctions().RegisterFunction(f->nome, f->funcao);
}

void DesregistrarFuncoesProcessoJudAdm() {
  for (const TnFuncao* f = Funcoes(); f->nome; ++f) FieldExpressionFunctions().UnregisterFunction(f->nome);
}

}  // namespace payroll
