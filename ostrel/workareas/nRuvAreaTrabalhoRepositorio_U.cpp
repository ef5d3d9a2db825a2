/*
 * Builds the counting statements over ESOCIALTRANSACAO and returns each as text with its bound
 * parameters, without running it. Public methods add their own condition to one of two private
 * builders, Grafico for counts per event within a period and Contagem for a single total, except
 * the count per status, which writes its own grouping. Escopo and Parametros supply the common
 * start and both follow porEmpresa_, so text and parameters agree.
 */
#include "nRuvAreaTrabalhoRepositorio_U.h"

namespace ostrel {

using namespace fw;

TnDataHora InicioDoMes(const TnDataHora& agora) {
  const TnData d = agora.Data();
  return TnDataHora(TnData::DeAnoMesDia(d.Ano(), d.Mes(), 1));
}

// Takes the first instant of the next month and goes back one millisecond, so month lengths and
// leap years need no table. December moves to January of the next year: 10/12/2025 gives
// 01/01/2026 00:00 less 1 ms, or 31/12/2025 23:59:59.999.
TnDataHora FimDoMes(const TnDataHora& agora) {
  const TnData d = agora.Data();
  const TnData proximo = d.Mes() == 12 ? TnData::DeAnoMesDia(d.Ano() + 1, 1, 1) : TnData::DeAnoMesDia(d.Ano(), d.Mes() + 1, 1);
  return TnDataHora::DeMilissegundos(TnDataHora(proximo).Milissegundos() - 1);
}

std::string TnRuvAreaTrabalhoRepositorio::Escopo() const {
  return porEmpresa_ ? " E.CODIGOEMPRESA = :CODIGOEMPRESA and E.ESCRITURACAO = :ESCRITURACAO"
                     : " E.ESCRITURACAO = :ESCRITURACAO";
}

// CODIGOEMPRESA is bound only when Escopo writes it; a change to one of the two methods needs the
// same change in the other.
TnParametros TnRuvAreaTrabalhoRepositorio::Parametros(int empresa, int escrituracao) const {
  TnParametros p;
  if (porEmpresa_) p.Adicionar("CODIGOEMPRESA", empresa);
  p.Adicionar("ESCRITURACAO", escrituracao);
  return p;
}

// The condition is pasted between others, so it must be empty or start with " and".
TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::Grafico(const std::string& condicao, int empresa, int escrituracao,
                                                       const TnDataHora& inicio, const TnDataHora& fim) const {
  TnSqlRepositorio r{"select E.EVENTO as EVENTO, count(1) as AGENDADOS from ESOCIALTRANSACAO E where" + Escopo() +
                         " and E.OPERACAO <> 6" + condicao +
                         " and E.DATAHORALCTO between :DATAINICIAL and :DATAFINAL group by E.EVENTO order by E.EVENTO",
                     Parametros(empresa, escrituracao)};
  // Both limits are included by "between", which is why FimDoMes stops just short of the next
  // month.
  r.parametros.Adicionar("DATAINICIAL", inicio).Adicionar("DATAFINAL", fim);
  return r;
}

TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::Contagem(const std::string& condicao, int empresa,
                                                        int escrituracao) const {
  return {"select count(1) as QTDE from ESOCIALTRANSACAO E where" + Escopo() + condicao,
          Parametros(empresa, escrituracao)};
}

TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::GetSQLTodos(int empresa, int escrituracao, const TnDataHora& inicio,
                                                           const TnDataHora& fim) const {
  return Grafico("", empresa, escrituracao, inicio, fim);
}

TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::GetSQLTransacoesEvento(int status, int empresa, int escrituracao,
                                                                      const TnDataHora& inicio,
                                                                      const TnDataHora& fim) const {
  TnSqlRepositorio r = Grafico(" and E.STATUS = :STATUS", empresa, escrituracao, inicio, fim);
  // Grafico does not know about :STATUS, so whoever passes that condition must also bind it.
  r.parametros.Adicionar("STATUS", status);
  return r;
}

TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::GetSQLTransacoesStatus(int empresa, int escrituracao) const {
  return {"select E.STATUS as STATUS, count(1) as QTDE from ESOCIALTRANSACAO E where" + Escopo() +
              " and E.OPERACAO <> 6 group by E.STATUS order by E.STATUS",
          Parametros(empresa, escrituracao)};
}

TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::GetSQLLotesProcessados(int empresa, int escrituracao) const {
  return Contagem(" and E.OPERACAO = 6 and E.STATUS = 8", empresa, escrituracao);
}

TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::GetSQLLotesNaoProcessados(int empresa, int escrituracao) const {
  return Contagem(" and E.OPERACAO = 6 and E.STATUS in (4, 7)", empresa, escrituracao);
}

TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::GetSQLLotesFalhaComunicacao(int empresa, int escrituracao) const {
  // Status alone decides here and in the server error count, with no test of OPERACAO, unlike the
  // two counts above.
  return Contagem(" and E.STATUS = 12", empresa, escrituracao);
}

TnSqlRepositorio TnRuvAreaTrabalhoRepositorio::GetSQLErroServidor(int empresa, int escrituracao) const {
  return Contagem(" and E.STATUS = 14", empresa, escrituracao);
}

}  // namespace ostrel
