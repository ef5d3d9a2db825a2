#include "nRegrasLancamento_U.h"

#include <algorithm>
#include <cstdio>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace payroll {

using namespace fw;

std::int64_t BuscarCentroCustoPadrao(int codigoEmpresa, int codigoOutEmp) {
  if (codigoEmpresa == 0 || codigoOutEmp == 0) return 0;
  const TnValor v = PegarValorCampo("OUTRAEMPEMP", "CODIGOCENTROCUSTO", "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                                    {{"E", codigoEmpresa}, {"O", codigoOutEmp}});
  return v.EhNulo() ? 0 : v.ComoInt64();
}

void ProporCentroCustoPadrao(TnClientDataSet& ds, const TnField& campo) {
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP") ||
      (ds.State() != TnDataSetState::dsInsert && ds.State() != TnDataSetState::dsEdit))
    return;
  auto inteiro = [&ds](const char* nome) {
    const TnField& f = ds.FieldByName(nome);
    return f.EhNulo() ? 0 : static_cast<int>(f.ComoInteger());
  };
  const std::int64_t padrao = BuscarCentroCustoPadrao(inteiro("CODIGOEMPRESA"), inteiro("CODIGOOUTEMP"));
  TnField& centro = ds.FieldByName("CODIGOCENTROCUSTO");
  if (padrao != 0)
    centro.DefinirValor(padrao);
  else
    centro.Clear();
}

TnCondicaoSQL MontarFiltroFuncContrProf(int codigoEmpresa, int codigoFuncContr, int codigoProfTipoAula) {
  return {"CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPROFTIPOAULA = :A",
          {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"A", codigoProfTipoAula}}};
}

int DiasUteisContrato(TnData inicio, TnData fim, TnData admissao, TnData demissao) {
  if (!admissao.EhZero()) inicio = std::max(inicio, admissao);
  if (!demissao.EhZero()) fim = std::min(fim, demissao);
  int dias = 0;
  for (TnData d = inicio; d <= fim; d = d.SomarDias(1))
    if (d.DiaDaSemana() != 1) ++dias;
  return dias;
}

std::string TextoHoras(std::int64_t minutos) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%lld:%02lld", static_cast<long long>(minutos / 60),
                static_cast<long long>(minutos % 60));
  return texto;
}

namespace {

// The overtime minutes the contract already has in the period.
TnDecimal HorasExtrasLancadas(int empresa, int contrato, int periodo, TnData compet) {
  const TnParametros p{{"E", empresa}, {"C", contrato}, {"P", periodo}, {"D", compet}, {"X", payroll::kProcHoraExtra}};
  const TnValor variaveis = PegarValorCampo(
      "EVENTOVARIAVEL V JOIN EVENTO E ON E.CODIGOEVENTO = V.CODIGOEVENTO", "SUM(V.REFEREVENTO)",
      "V.CODIGOEMPRESA = :E AND V.CODIGOFUNCCONTR = :C AND V.CODIGOPERCALCULO = :P AND E.CODIGOPROCED = :X", p);
  const TnValor fixos = PegarValorCampo(
      "EVENTOFIXO F JOIN EVENTO E ON E.CODIGOEVENTO = F.CODIGOEVENTO", "SUM(F.REFEREVENTO)",
      "F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C AND E.CODIGOPROCED = :X AND "
      "(F.COMPETINICIAL IS NULL OR F.COMPETINICIAL <= :D) AND (F.COMPETFINAL IS NULL OR F.COMPETFINAL >= :D)",
      p);
  return variaveis.ComoDecimal() + fixos.ComoDecimal();
}

}  // namespace

bool ValidarEventoHoraExtra(int codigoEmpresa, int codigoFuncContr, int codigoEvento, int codigoPerCalculo,
                            const TnDecimal& minutos, std::vector<std::string>* mensagens) {
  if (codigoFuncContr == 0 || codigoPerCalculo == 0) return true;
  const TnValor proced = PegarValorCampo("EVENTO", "CODIGOPROCED", "CODIGOEVENTO = :E", {{"E", codigoEvento}});
  if (proced.EhNulo() || proced.ComoInteger() != payroll::kProcHoraExtra) return true;
  auto periodo = ExecutarSQL(
      "SELECT P.COMPET, P.DATAINICIALFOLHA, P.DATAFINALFOLHA, C.DATAADM, C.DATADEM FROM PERIODOCALCULO P "
      "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :C "
      "WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO = :P",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"P", codigoPerCalculo}});
  if (periodo->IsEmpty()) {
    DestruirSQL(periodo);
    return true;
  }
  const auto data = [&](const char* c) { return periodo->FieldByName(c).EhNulo() ? TnData() : periodo->FieldByName(c).ComoData(); };
  const TnData compet = data("COMPET");
  const std::int64_t limite =
      static_cast<std::int64_t>(kMinutosExtrasPorDia) *
      DiasUteisContrato(data("DATAINICIALFOLHA"), data("DATAFINALFOLHA"), data("DATAADM"), data("DATADEM"));
  DestruirSQL(periodo);
  const TnDecimal total = HorasExtrasLancadas(codigoEmpresa, codigoFuncContr, codigoPerCalculo, compet) + minutos;
  if (total <= TnDecimal(limite)) return true;
  char texto[320];
  std::snprintf(texto, sizeof texto, kPerguntaLimiteHorasExtras, TextoHoras(limite).c_str());
  if (mensagens) {
    mensagens->push_back(texto);
    return false;
  }
  return nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

bool PodeArredondarFracao(const std::string&, int) { return false; }

TnDecimal ArredondarFracaoAvisar(const TnDecimal& valor, bool) { return valor; }

}  // namespace payroll
