/*
 * Builds the SQL text that selects a company's event transactions for one competence month; the
 * statements are only composed here, not run. The public methods share the same FROM and JOIN
 * piece and the same event filter, and each adds its own status rule and competence range. The
 * overloads without a flag ask the bookkeeping layer where the event keeps its competence and
 * forward to those that take the answer. The order of concatenation matters: all joins come before
 * the WHERE piece, and the parameters must stay in the sequence company, initial date, final date
 * for callers that bind by position.
 */
#include "nEFDReinfDemonstrativoRepositorio_U.h"

#include "platform/bookkeeping/nUtilEventoESocial_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace ostrel {

using namespace fw;
using bookkeeping::TnReinfEventos;

namespace {

constexpr int kEscrituracaoDemonstrativo = 2;
// Scheduled, on demand, rejected, validated, pending registrations, processed.
constexpr int kStatusGeradosTavirel[] = {0, 1, 3, 4, 6, 8};
// Also a member of the list above, so a processed transaction can appear in both the generated and
// the comparative statement.
constexpr int kStatusProcessadaRepositorio = 8;

std::string Literal(const TnValor& v, int tipoCon) { return ValorParaSQL(v, tipoCon); }
std::string LiteralTexto(std::string_view texto, int tipoCon) { return Literal(TnValor(std::string(texto)), tipoCon); }

// The comma goes in only once r has content, so the result is "0,1,3,4,6,8" with none at either
// end, ready for an IN list.
std::string ListaStatusGerados(int tipoCon) {
  std::string r;
  for (int s : kStatusGeradosTavirel) r += (r.empty() ? "" : ",") + Literal(TnValor(s), tipoCon);
  return r;
}

// The common join and conditions of the transactions of one event.
std::string JuncaoTransacoes() {
  return " FROM ESOCIALTRANSACAO T"
         " JOIN ESOCIALXML X ON X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO";
}
// Opens the WHERE clause, so it has to follow the last JOIN, and whatever is appended after it
// must start with AND.
std::string CondicaoEvento(std::string_view evento, int tipoCon) {
  return " WHERE T.CODIGOEMPRESA = :pCodigoEmpresa AND T.ESCRITURACAO = " +
         Literal(TnValor(kEscrituracaoDemonstrativo), tipoCon) + " AND T.EVENTO = " + LiteralTexto(evento, tipoCon);
}

// The competence's join and its condition, from the key table or from the
// generic ESOCIALDADOS.
struct TnCompetencia {
  std::string juncao;
  std::string condicao;
};
// The two fields belong together: condicao uses the alias (D or COMPET) that juncao introduces.
// Both are inner joins, so a transaction without a competence row drops out of the result.
TnCompetencia CompetenciaDoEvento(TnReinfEventos evento, int tipoCon, bool novaTabela) {
  const std::string_view codigo = bookkeeping::CodigoReinfEvento(evento);
  if (novaTabela)
    return {" JOIN " + bookkeeping::TneSocialUtil::PegarTabelaeSocialDados(codigo) +
                " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO",
            " AND CAST(D.COMPETENCIA AS DATE) BETWEEN :pDataInicial AND :pDataFinal"};
  const std::string_view tabela = bookkeeping::REINF_TABELA_EVENTOS[bookkeeping::IndiceReinfEvento(evento)];
  // The subselect narrows ESOCIALDADOS to the COMPETENCIA rows of this event's pseudo-table before
  // joining; without both filters, other fields of the same transaction would join too and reach
  // the date cast.
  return {" JOIN (SELECT D.CODIGOEMPRESA, D.VALOR, D.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOS D WHERE D.TABELA = " +
              LiteralTexto(tabela, tipoCon) + " AND D.CAMPO = " + LiteralTexto("COMPETENCIA", tipoCon) +
              ") COMPET ON COMPET.CODIGOEMPRESA = T.CODIGOEMPRESA AND COMPET.CODIGOESOCIALTRANSACAO = "
              "T.CODIGOESOCIALTRANSACAO",
          " AND CAST(COMPET.VALOR AS DATE) BETWEEN :pDataInicial AND :pDataFinal"};
}

bool UsaNovaTabela(TnReinfEventos evento) {
  return bookkeeping::TneSocialUtil::UsaNovaTabelaEsocialDados(bookkeeping::CodigoReinfEvento(evento));
}

}  // namespace

std::string TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoGeradosTavirel(TnReinfEventos evento, int tipoCon) {
  return GetSQLTransacaoGeradosTavirel(evento, tipoCon, UsaNovaTabela(evento));
}

std::string TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoComparativo(TnReinfEventos evento, int tipoCon) {
  return GetSQLTransacaoComparativo(evento, tipoCon, UsaNovaTabela(evento));
}

std::string TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoGeradosTavirel(TnReinfEventos evento, int tipoCon,
                                                                            bool novaTabela) {
  const TnCompetencia compet = CompetenciaDoEvento(evento, tipoCon, novaTabela);
  // The explicit std::string is needed because the next operand is a const char* chosen by the
  // conditional, and two pointers cannot be added. Only R2030 selects the return XML as well.
  return std::string("SELECT T.CODIGOESOCIALTRANSACAO, T.STATUS, T.OPERACAO, X.XML") +
         (evento == TnReinfEventos::R2030 ? ", X.XMLRETORNO" : "") + JuncaoTransacoes() + compet.juncao +
         CondicaoEvento(bookkeeping::CodigoReinfEvento(evento), tipoCon) + " AND T.STATUS IN (" +
         ListaStatusGerados(tipoCon) + ")" + compet.condicao;
}

std::string TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoComparativo(TnReinfEventos evento, int tipoCon,
                                                                         bool novaTabela) {
  const TnCompetencia compet = CompetenciaDoEvento(evento, tipoCon, novaTabela);
  const std::string processada = Literal(TnValor(kStatusProcessadaRepositorio), tipoCon);
  // If transaction 1 is rectified by 2 and both are processed, 1 is dropped and 2 stays. While 2
  // has another status, the subselect finds nothing and 1 stays.
  return "SELECT T.CODIGOESOCIALTRANSACAO, X.XML, X.XMLRETORNO" + JuncaoTransacoes() + compet.juncao +
         CondicaoEvento(bookkeeping::CodigoReinfEvento(evento), tipoCon) + " AND T.STATUS = " + processada +
         " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO R WHERE R.CODIGOEMPRESA = T.CODIGOEMPRESA"
         " AND R.CODIGOESOCIALTRANSACAORETIF = T.CODIGOESOCIALTRANSACAO AND R.STATUS = " +
         processada + ")" + compet.condicao;
}

std::string TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoConsolidado(
    bookkeeping::TnReinfEventosReaberturaFechamento evento, int tipoCon) {
  const std::string_view codigo = bookkeeping::CodigoReinfFechamento(evento);
  // The descending DATAHORALCTO is what makes the single row kept the latest closing. The
  // competence is read from the key table with no generic alternative, and a month without a
  // processed closing gives no row.
  return "SELECT {LIMIT(1)} 1 AS Linhas, T.CODIGOESOCIALTRANSACAO, X.XMLRETORNO" + JuncaoTransacoes() + " JOIN " +
         bookkeeping::TneSocialUtil::PegarTabelaeSocialDados(codigo) +
         " ESD ON ESD.CODIGOEMPRESA = T.CODIGOEMPRESA AND ESD.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO" +
         CondicaoEvento(codigo, tipoCon) + " AND T.STATUS = " + Literal(TnValor(kStatusProcessadaRepositorio), tipoCon) +
         " AND ESD.COMPETENCIA BETWEEN :pDataInicial AND :pDataFinal ORDER BY T.DATAHORALCTO DESC";
}

}  // namespace ostrel
