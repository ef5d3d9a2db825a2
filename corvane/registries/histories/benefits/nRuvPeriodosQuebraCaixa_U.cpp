#include "nRuvPeriodosQuebraCaixa_U.h"

#include <string>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

struct TnEscopo {
  std::string condicao;  // "CODIGOEMPRESA = :pCodigoEmpresa [AND CODIGOFUNCCONTR = :pCodigoFuncContr]"
  TnParametros parametros;
};

TnEscopo EscopoDaLinha(const TnClientDataSet& ds, const TnRegrasQuebraCaixa& regras, TnData inicio) {
  TnEscopo e{"CODIGOEMPRESA = :pCodigoEmpresa", {}};
  e.parametros.Adicionar("pCodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor());
  if (regras.porContrato) {
    e.condicao += " AND CODIGOFUNCCONTR = :pCodigoFuncContr";
    e.parametros.Adicionar("pCodigoFuncContr", ds.FieldByName("CODIGOFUNCCONTR").Valor());
  }
  e.parametros.Adicionar("pDataInicial", inicio);
  return e;
}

// Later periods of the scope, by start: an open end may not pass them, and
// the end goes neither on nor past the next start.
void ChecarPeriodosPosteriores(const TnEscopo& e, const TnRegrasQuebraCaixa& regras, const TnField& fim) {
  auto ds = ExecutarSQL(std::string("SELECT DATAINICIAL, DATAFINAL FROM ") + regras.tabela + " WHERE " + e.condicao +
                            " AND DATAINICIAL > :pDataInicial ORDER BY DATAINICIAL, DATAFINAL",
                        e.parametros);
  struct TnLibera {
    std::unique_ptr<TnClientDataSet>& ds;
    ~TnLibera() { DestruirSQL(ds); }
  } libera{ds};
  if (ds->Eof()) return;
  if (fim.EhNulo())
    throw EnField("DATAFINAL", std::string(kMsgFinalObrigatoriaQuebraCaixa) + "\n" + regras.finalComPosteriores);
  for (; !ds->Eof(); ds->Next()) {
    const TnData inicioPosterior = ds->FieldByName("DATAINICIAL").ComoData();
    if (fim.ComoData() > inicioPosterior) throw EnField("DATAFINAL", regras.finalInclusa);
    if (fim.ComoData() == inicioPosterior) throw EnField("DATAFINAL", regras.finalIgual);
  }
}

// A closed period that contains the start, or an open one that starts on or
// before it; the earliest such period decides the message.
void ChecarInicioEmPeriodo(const TnEscopo& e, const TnRegrasQuebraCaixa& regras) {
  const std::string tabela = regras.tabela;
  auto ds = ExecutarSQL("SELECT DATAINICIAL, DATAFINAL, 0 AS ABERTO FROM " + tabela + " WHERE " + e.condicao +
                            " AND DATAFINAL IS NOT NULL AND DATAINICIAL <= :pDataInicial AND "
                            "DATAFINAL >= :pDataInicial UNION ALL SELECT DATAINICIAL, DATAFINAL, 1 AS ABERTO FROM " +
                            tabela + " WHERE " + e.condicao +
                            " AND DATAFINAL IS NULL AND DATAINICIAL <= :pDataInicial ORDER BY 1, 2, 3",
                        e.parametros);
  const bool achou = !ds->Eof();
  const bool aberto = achou && ds->FieldByName("ABERTO").ComoInteger() == 1;
  DestruirSQL(ds);
  if (achou) throw EnField("DATAFINAL", aberto ? regras.inicioEmPeriodoAberto : regras.inicioEmPeriodo);
}

}  // namespace

void ChecarPeriodoQuebraCaixa(const TnClientDataSet& ds, const TnRegrasQuebraCaixa& regras) {
  const TnField& inicio = ds.FieldByName("DATAINICIAL");
  const TnField& fim = ds.FieldByName("DATAFINAL");
  if (inicio.EhNulo()) return;
  const bool novo = ds.State() == TnDataSetState::dsInsert;
  const TnEscopo escopo = EscopoDaLinha(ds, regras, inicio.ComoData());
  if (novo && PegarTemRegistro(regras.tabela, "DATAINICIAL", escopo.condicao + " AND DATAINICIAL >= :pDataInicial",
                               escopo.parametros))
    throw EnField("DATAINICIAL", regras.inicioNaoPosterior);
  if (!fim.EhNulo() && fim.ComoData() <= inicio.ComoData())
    throw EnField("DATAFINAL", kMsgFinalAntesInicioQuebraCaixa);
  ChecarPeriodosPosteriores(escopo, regras, fim);
  if (novo) ChecarInicioEmPeriodo(escopo, regras);
}

}  // namespace corvane
