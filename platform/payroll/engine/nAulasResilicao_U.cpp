#include "nAulasResilicao_U.h"

#include <algorithm>

#include "nCargaPeriodo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

std::int64_t Minutos(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInt64(); }

// The row the item closed: the class type's row that starts where the item says.
TnAulaPeriodo* LinhaFechada(std::vector<TnAulaPeriodo>& aulas, const TnAulaResilicao& item) {
  for (TnAulaPeriodo& a : aulas)
    if (a.tipoAula == item.tipoAula && a.inicio == item.inicioLinha) return &a;
  return nullptr;
}

}  // namespace

std::vector<TnAulaResilicao> LerAulasResilicao(TnDMConexao& con, int empresa, int ci, int cf, TnData inicio, TnData fim,
                                               int seq) {
  TnParametros p{{"E", empresa}, {"CI", ci}, {"CF", cf}, {"I", inicio}, {"F", fim}};
  std::string sql =
      "SELECT I.CODIGOFUNCCONTR, I.SEQ, I.CODIGOPROFTIPOAULA, I.DATAINICIAL, R.DATARESILICAO, I.QTDEHORADIURNA, "
      "I.QTDEHORANOTURNA FROM RESILICAOITEM I JOIN RESILICAO R ON R.CODIGOEMPRESA = I.CODIGOEMPRESA AND "
      "R.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR AND R.SEQ = I.SEQ WHERE I.CODIGOEMPRESA = :E AND I.CODIGOFUNCCONTR "
      "BETWEEN :CI AND :CF AND R.DATARESILICAO BETWEEN :I AND :F";
  if (seq > 0) {
    sql += " AND I.SEQ = :S";
    p.Adicionar("S", seq);
  }
  auto ds = con.Abrir(sql + " ORDER BY I.CODIGOFUNCCONTR, I.SEQ, I.CODIGOPROFTIPOAULA, I.DATAINICIAL", p);
  std::vector<TnAulaResilicao> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    r.push_back({ds->Fields(0).ComoInteger(), ds->Fields(1).ComoInteger(), ds->Fields(2).ComoInteger(),
                 DataDoCampo(ds->Fields(3)), DataDoCampo(ds->Fields(4)),
                 Minutos(ds->Fields(5)) + Minutos(ds->Fields(6))});
  return r;
}

std::map<int, TnDecimal> MensalCedidoPorTipoAula(TnDMConexao& con, int empresa, int contrato, int seq, TnData data) {
  auto lidas = LerAulasProfessor(con, empresa, contrato, contrato, data, data);
  std::vector<TnAulaPeriodo> cedidas;
  for (const TnAulaResilicao& item : LerAulasResilicao(con, empresa, contrato, contrato, data, data, seq)) {
    TnAulaPeriodo* linha = LinhaFechada(lidas[contrato].aulas, item);
    if (!linha) continue;
    TnAulaPeriodo cedida = *linha;
    cedida.minutosSemana = std::max<std::int64_t>(linha->minutosSemana - item.minutosRemanescentes, 0);
    cedida.fim = TnData();
    if (cedida.minutosSemana > 0) cedidas.push_back(cedida);
  }
  std::map<int, TnDecimal> r;
  for (const auto& [tipo, valor] : PagamentoMensalPorTipoAula(cedidas, data))
    if (valor.Sinal() != 0) r[tipo] = valor;
  return r;
}

void AplicarResilicoesNasAulas(std::map<int, TnAulasContrato>& aulas, const std::vector<TnAulaResilicao>& itens) {
  for (const TnAulaResilicao& item : itens) {
    auto it = aulas.find(item.contrato);
    if (it == aulas.end()) continue;
    TnAulaPeriodo* linha = LinhaFechada(it->second.aulas, item);
    if (linha && linha->fim == item.data) linha->minutosSemana = std::min(linha->minutosSemana, item.minutosRemanescentes);
  }
}

}  // namespace payroll
