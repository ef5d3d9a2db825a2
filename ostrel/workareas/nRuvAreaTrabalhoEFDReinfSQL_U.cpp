/*
 * Builds the SQL of the EFD-Reinf work area and runs it in two ways. For the grid, Filtrar turns
 * the stored parameters into a condition, wraps it in the select and reopens the dataset of the
 * module it was given. For the cards, Contar puts a different condition into a grouped count,
 * keeps the result as a map by status and then calls the display, which can read it through
 * PegarQuantidade. Both use the parameters stored last, so SetParametros comes first. The status
 * lists feed the C++ bucket and the SQL text alike.
 */
#include "nRuvAreaTrabalhoEFDReinfSQL_U.h"

#include <charconv>
#include <stdexcept>

#include "nStatusAreaTrabalhoeSocial_U.h"
#include "platform/bookkeeping/nEventosReinf_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using bookkeeping::TnReinfEventos;

// The span points into the header's constant arrays, which live as long as the program, so a
// caller may keep it. An unknown code gives an empty span, not an exception.
std::span<const int> StatusReinfDoFiltro(int filtro) {
  switch (filtro) {
    case kFiltroEmAndamento: return kStatusReinfEmAndamento;
    case kFiltroPendente: return kStatusReinfPendentes;
    case kFiltroRejeitada: return kStatusReinfRejeitadas;
    case kFiltroProcessada: return kStatusReinfProcessadas;
    case kFiltroOutros: return kStatusReinfOutros;
    default: return {};
  }
}

namespace {
bool NaListaReinf(std::span<const int> lista, int status) {
  for (int s : lista)
    if (s == status) return true;
  return false;
}
}  // namespace

// The order of the tests decides. A batch row (operation 6) with status 6 lands in Outros although
// 6 is also a pending status, while a batch row with status 14 gets past the first test and ends
// in Rejeitadas. An ordinary row with status 20 is in no list and gives kBaldeInvalido.
// MontarCaseStatus writes the same tests in SQL, so the two must change together.
int BaldeReinf(int status, int operacao) {
  if (NaListaReinf(kStatusReinfOutros, status) ||
      (operacao == kOperacaoLote && !NaListaReinf(kStatusReinfRejeitadas, status)))
    return kBaldeOutros;
  if (NaListaReinf(kStatusReinfEmAndamento, status)) return kBaldeEmAndamento;
  if (NaListaReinf(kStatusReinfPendentes, status)) return kBaldePendentes;
  if (NaListaReinf(kStatusReinfProcessadas, status)) return kBaldeProcessadas;
  if (NaListaReinf(kStatusReinfRejeitadas, status)) return kBaldeRejeitadas;
  return kBaldeInvalido;
}

namespace areareinf {

namespace {

constexpr const char* kQuebraSQLReinf = "\r\n";
constexpr int kMsFimDoDiaReinf = static_cast<int>(TnDataHora::kMsDia - 1);

std::string InteiroSQLReinf(int valor, int tipoCon) { return ValorParaSQL(TnValor(valor), tipoCon, TnTipoCampo::Integer); }
// Takes the date part only, for columns compared by day; the period on DATAHORALCTO uses the two
// timestamp helpers below.
std::string DataSQLReinf(const TnDataHora& data, int tipoCon) {
  return ValorParaSQL(TnValor(data.Data()), tipoCon, TnTipoCampo::Date);
}
TnValor InicioDoDiaReinf(const TnDataHora& d) { return TnValor(TnDataHora(d.Data())); }
// Ends at the day's last millisecond, so that entries made during the final day stay inside the
// period; a bare date would stop at its midnight.
TnValor FimDoDiaReinf(const TnDataHora& d) { return TnValor(TnDataHora(d.Data(), kMsFimDoDiaReinf)); }

// The panel's status code; -2 when the text is no number.
int StatusReinfDoTexto(std::string_view texto) {
  int valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size() ? valor : kFiltroSelecione;
}

int IndiceEventoReinf(TnReinfEventos evento) { return static_cast<int>(bookkeeping::IndiceReinfEvento(evento)); }

// The key table's rows of the grid row's transaction.
constexpr const char* kCorrelacaoReinf =
    " WHERE  ESD.CODIGOEMPRESA = E.CODIGOEMPRESA AND ESD.CODIGOESOCIALTRANSACAO = E.CODIGOESOCIALTRANSACAO";

// Continues an ON clause, hence the leading AND, and needs the aliases LCTO and ESD. Dates are
// matched by month and year, not by day: an entry of 17/03/2024 meets a COMPETENCIA of 01/03/2024.
std::string JoinCompetenciaReinf(const char* colunaData) {
  return std::string(" AND LCTO.CODIGOESTAB = ESD.CODIGOESTAB") + " AND {MONTH(LCTO." + colunaData +
         ")} = {MONTH(ESD.COMPETENCIA)}" + " AND {YEAR(LCTO." + colunaData + ")}  = {YEAR(ESD.COMPETENCIA)}";
}

}  // namespace

// ---------------------------------------------------------------- statements

std::string ListarStatusSQL(std::span<const int> lista) { return ListaStatusSQL(lista); }

std::string PegarTabelaEvento(int indice) {
  // Tested before the cast, since a negative index turned into size_t would point far outside the
  // array.
  if (indice < 0 || indice >= static_cast<int>(bookkeeping::kQtdReinfEventos))
    throw std::out_of_range("Evento periódico EFD-Reinf inexistente: " + std::to_string(indice));
  return std::string(bookkeeping::REINF_TABELA_ESOCIALDADOS[static_cast<std::size_t>(indice)]);
}

// The first branch that holds wins, so the batch test has to stay in front: operation 6 with
// status 8 gives 5, not 3. The text ends in a comma, so another column must follow it. The raw
// status remains available in the grid as SITUACAOEVENTO.
std::string MontarCaseStatus() {
  const std::string lote = std::to_string(kOperacaoLote);
  return "cast(case when (E.STATUS in (" + ListarStatusSQL(kStatusReinfOutros) + "))" + " or (E.OPERACAO = " + lote +
         " and" + " E.STATUS not in (" + ListarStatusSQL(kStatusReinfRejeitadas) + ")) then 5" +
         " when E.STATUS in (" + ListarStatusSQL(kStatusReinfEmAndamento) + ") then 1" + " when E.STATUS in (" +
         ListarStatusSQL(kStatusReinfPendentes) + ") then 2" + " when E.STATUS in (" +
         ListarStatusSQL(kStatusReinfProcessadas) + ") then 3" + " when E.STATUS in (" +
         ListarStatusSQL(kStatusReinfRejeitadas) + ") then 4" + " else 6 end as smallint) STATUS,";
}

// The batch is itself a row of ESOCIALTRANSACAO, found through CODIGOESOCIALTRANSACAOLOTE. As a
// subselect among the columns it gives null for a row without a batch, where an inner join would
// drop the row. Company and code must identify one row, as a scalar subselect may not return two.
std::string MontarRespostaLote() {
  return "(select ESTLOTE.CODIGORESPOSTAESOCIAL from ESOCIALTRANSACAO ESTLOTE where ESTLOTE.CODIGOEMPRESA = "
         "E.CODIGOEMPRESA and ESTLOTE.CODIGOESOCIALTRANSACAO = E.CODIGOESOCIALTRANSACAOLOTE) "
         "CODIGORESPOSTAESOCIALLOTE";
}

// The condition is set right after "where", so it must begin with a blank and must not be empty;
// joins may be. The alias E is fixed here, and the conditions and EXISTS pieces of the other
// functions refer to it.
std::string MontarSQLAreaTrabalho(const std::string& joins, const std::string& condicao) {
  return " select cast(0 as smallint) SELECIONADO, " + MontarCaseStatus() +
         " E.EVENTO, E.STATUS SITUACAOEVENTO, E.CODIGOESOCIALTRANSACAO, E.CODIGOESOCIALTRANSACAOLOTE, "
         "E.DATAHORALCTO, E.DATAINICIALENVIO DATAHORAINICIALENVIO, E.OPERACAO, E.PROTOCOLO, E.IDEVENTO, "
         "E.CODIGOESOCIALTRANSACAOSUB, E.CODIGOESOCIALTRANSACAORETIF, E.CODIGORESPOSTAESOCIAL, E.EVENTOLOTE, "
         "E.RECIBO, E.CODIGOUSUARIO, E.ORIGEMDADO, E.DATA, E.CODIGOEMPRESA, E.ESCRITURACAO, E.ORIGEMTRANSACAO, "
         "E.VERSAOLEIAUTEESOCIAL, " +
         MontarRespostaLote() + " from ESOCIALTRANSACAO E " + joins + " where" + condicao +
         " order by E.CODIGOEMPRESA, E.CODIGOESOCIALTRANSACAO";
}

// The 1 = -1 is a placeholder that Contar finds and replaces; run as it stands, the statement
// returns no rows. A change to its wording or spacing has to be made in Contar's search too.
std::string PegarSQLContagem() {
  return " select E.STATUS, count(1) as QTDE from ESOCIALTRANSACAO E where 1 = -1 group by E.STATUS order by "
         "E.STATUS";
}

// Goes from the key table to the payment entry by company, establishment and competence, and from
// there to the person by code. INSCRFEDERAL must also agree between the person and the key row, or
// another beneficiary's entry of the same month would match. The correlation text brings the
// WHERE, so it comes after the joins and what follows it starts with AND.
std::string MontarExisteBenefExterior(int indice, int beneficiario, int tipoCon) {
  return "EXISTS ( SELECT 1 FROM " + PegarTabelaEvento(indice) + " ESD" +
         " JOIN RENDIMENTOPAGORESIDEXT LCTO ON LCTO.CODIGOEMPRESA = ESD.CODIGOEMPRESA" + JoinCompetenciaReinf("DATALCTOFIS") +
         " JOIN PESSOAEXTERIOR P ON P.CODIGOPESSOAEXTERIOR = LCTO.CODIGOPESSOAEXTERIOR" +
         " AND P.INSCRFEDERAL = ESD.INSCRFEDERAL" + kCorrelacaoReinf +
         " AND P.CODIGOPESSOAEXTERIOR = " + InteiroSQLReinf(beneficiario, tipoCon) + " )";
}

// Has the shape of MontarExisteBenefExterior, but SOCIO is joined by company as well, and
// INSCRFEDERAL ties the partner to the key row.
std::string MontarExisteSocio(int indice, int socio, int tipoCon) {
  return "EXISTS ( SELECT 1 FROM " + PegarTabelaEvento(indice) + " ESD" +
         " JOIN OUTRORENDIMENTOPAGO LCTO ON LCTO.CODIGOEMPRESA = ESD.CODIGOEMPRESA" + JoinCompetenciaReinf("DATALCTOFIS") +
         " JOIN SOCIO S ON S.CODIGOEMPRESA = LCTO.CODIGOEMPRESA" + " AND S.INSCRFEDERAL = ESD.INSCRFEDERAL" +
         kCorrelacaoReinf + " AND S.CODIGOSOCIO = " + InteiroSQLReinf(socio, tipoCon) + " )";
}

std::string MontarExisteOutraEmpresa(int indice, int outraEmpresa, int tipoCon) {
  // The fiscal entries of each event and the GPS origin they bear.
  struct TnFonte {
    const char* tabela;
    // Whether the entry and the key row must also agree in CODIGOOUTEMP.
    bool ligaOutraEmpresa;
    int gpsOrigem;
  };
  // The position is the event's index, the same one that PegarTabelaEvento receives, so the order
  // must follow that table list. Index 2 reads RECEBIMENTO with origin 5; index 3 reads
  // OUTRAEMPPGTO with origin 5 and without the link.
  static const TnFonte kFontes[] = {
      {"OUTRAEMPPGTO", true, 3}, {"RECEBIMENTO", true, 3}, {"RECEBIMENTO", true, 5}, {"OUTRAEMPPGTO", false, 5}};
  if (indice < 0 || indice > 3)
    throw std::out_of_range("Evento sem filtro de outra empresa: " + std::to_string(indice));
  const TnFonte& f = kFontes[indice];
  std::string join = std::string(" JOIN ") + f.tabela +
                     " LCTO ON LCTO.CODIGOEMPRESA = ESD.CODIGOEMPRESA AND LCTO.CODIGOESTAB = ESD.CODIGOESTAB AND "
                     "{MONTH(LCTO.COMPET)} = {MONTH(ESD.COMPETENCIA)} AND {YEAR(LCTO.COMPET)} = "
                     "{YEAR(ESD.COMPETENCIA)}";
  // Without this term, at index 3, the other company is tested on the entry alone, by the
  // condition added below.
  if (f.ligaOutraEmpresa) join += " AND LCTO.CODIGOOUTEMP  = ESD.CODIGOOUTEMP";
  return "EXISTS ( SELECT 1 FROM " + PegarTabelaEvento(indice) + " ESD" + join + kCorrelacaoReinf +
         " AND LCTO.CODIGOOUTEMP = " + InteiroSQLReinf(outraEmpresa, tipoCon) + " AND LCTO.GPSORIGEM = " +
         InteiroSQLReinf(f.gpsOrigem, tipoCon) + " )";
}

// Each kind supplies its own chain of joins, and each chain must define the aliases LCTO and P,
// because the common tail tests P.CODIGOPESSOA. The period limits both the entry dates and
// COMPETENCIA. The last two terms tie the result to the row E of the surrounding select.
std::string MontarSelectProdRural(const TParametros& p, int indice, TnFonteProdRural fonte, int tipoCon) {
  const std::string de = DataSQLReinf(p.DataInicial, tipoCon);
  const std::string ate = DataSQLReinf(p.DataFinal, tipoCon);
  std::string origem;
  switch (fonte) {
    case TnFonteProdRural::Entrada:
      // The person comes from LCTOFISENTFUNRURAL, and from LCTOFISENT only when the first is null.
      origem = " join LCTOFISENTFUNRURAL LCTO on LCTO.CODIGOEMPRESA = ESD.CODIGOEMPRESA and LCTO.CODIGOESTAB = "
               "ESD.CODIGOESTAB and LCTO.DATALCTOFIS between " + de + " and " + ate +
               " join LCTOFISENT L on L.CODIGOEMPRESA = LCTO.CODIGOEMPRESA and L.CODIGOESTAB = LCTO.CODIGOESTAB and "
               "L.CHAVELCTOFISENT = LCTO.CHAVELCTOFISENT and L.DATALCTOFIS between " + de + " and " + ate +
               " join PESSOA P on P.CODIGOPESSOA = (coalesce(LCTO.CODIGOPESSOA, L.CODIGOPESSOA)) and "
               "P.INSCRFEDERAL = ESD.INSCRFEDERAL";
      break;
    case TnFonteProdRural::Retido:
      // R4080 reads LCTOFISSAIRETIDO and LCTOFISSAI. Every other index falls to the pair
      // LCTOFISENTRETIDO and LCTOFISENT, so an event with other sources needs a branch of its own.
      if (indice == IndiceEventoReinf(TnReinfEventos::R4080))
        origem = " join LCTOFISSAIRETIDO LCTO on LCTO.CODIGOEMPRESA = ESD.CODIGOEMPRESA and LCTO.CODIGOESTAB = "
                 "ESD.CODIGOESTAB and LCTO.DATALCTOFIS between " + de + " and " + ate +
                 " join LCTOFISSAI L on L.CODIGOEMPRESA = LCTO.CODIGOEMPRESA and L.CODIGOESTAB = LCTO.CODIGOESTAB "
                 "and L.CHAVELCTOFISSAI = LCTO.CHAVELCTOFISSAI and L.DATALCTOFIS between " + de + " and " + ate +
                 " join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA and P.INSCRFEDERAL = ESD.INSCRFEDERAL";
      else
        origem = " join LCTOFISENTRETIDO LCTO on LCTO.CODIGOEMPRESA = ESD.CODIGOEMPRESA and LCTO.CODIGOESTAB = "
                 "ESD.CODIGOESTAB and LCTO.DATALCTOFIS between " + de + " and " + ate +
                 " join LCTOFISENT L on L.CODIGOEMPRESA = LCTO.CODIGOEMPRESA and L.CODIGOESTAB = LCTO.CODIGOESTAB "
                 "and L.CHAVELCTOFISENT = LCTO.CHAVELCTOFISENT and L.DATALCTOFIS between " + de + " and " + ate +
                 " join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA and P.INSCRFEDERAL = ESD.INSCRFEDERAL";
      break;
    case TnFonteProdRural::Outro:
      // No second table is needed here, as the entry itself carries the person.
      origem = " join OUTRORENDIMENTOPAGO LCTO on LCTO.CODIGOEMPRESA = ESD.CODIGOEMPRESA and LCTO.CODIGOESTAB = "
               "ESD.CODIGOESTAB and LCTO.DATALCTOFIS between " + de + " and " + ate +
               " join PESSOA P on P.CODIGOPESSOA = LCTO.CODIGOPESSOA and P.INSCRFEDERAL = ESD.INSCRFEDERAL";
      break;
  }
  // One EXISTS per transaction (rather than a union limited to one row per
  // branch): a producer with several transactions in the period shows them all.
  return "exists (select 1 from " + PegarTabelaEvento(indice) + " ESD" + origem + " where" +
         FiltroInclusion("ESD.CODIGOEMPRESA", p.CodigoEmpresa, false, kInclusaoInteiro, tipoCon) +
         " and ESD.COMPETENCIA between " + de + " and " + ate +
         " and P.CODIGOPESSOA = " + InteiroSQLReinf(p.BenefProdRural, tipoCon) +
         " and ESD.CODIGOEMPRESA = E.CODIGOEMPRESA and ESD.CODIGOESOCIALTRANSACAO = E.CODIGOESOCIALTRANSACAO)";
}

namespace {

std::string GrupoProdRuralReinf(const TParametros& p, int tipoCon) {
  using F = TnFonteProdRural;
  // R4010 and R4020 appear twice because either kind of entry may name the producer. One match
  // among the six is enough.
  const std::pair<TnReinfEventos, F> ramos[] = {{TnReinfEventos::R2055, F::Entrada}, {TnReinfEventos::R4010, F::Retido},
                                                {TnReinfEventos::R4020, F::Retido},  {TnReinfEventos::R4080, F::Retido},
                                                {TnReinfEventos::R4010, F::Outro},   {TnReinfEventos::R4020, F::Outro}};
  std::string r;
  for (const auto& [evento, fonte] : ramos)
    r += (r.empty() ? "" : " or ") + MontarSelectProdRural(p, IndiceEventoReinf(evento), fonte, tipoCon);
  // The parentheses keep the "or" terms together; without them a match would override the company
  // and period conditions placed before.
  return "and (" + r + " )";
}

}  // namespace

// Builds the condition by plain concatenation, so each term after the first carries its own "and".
// An optional filter is added only when its number is above zero or its text is filled.
std::string MontarCondicaoFiltro(const TParametros& p, int tipoCon) {
  // The first term is asked for with false and the later ones with true, because the statement has
  // just written "where".
  std::string c = kQuebraSQLReinf + FiltroInclusion("E.CODIGOEMPRESA", p.CodigoEmpresa, false, kInclusaoInteiro, tipoCon);
  // An empty part is skipped along with its line break.
  auto mais = [&c](const std::string& parte) {
    if (!parte.empty()) c += kQuebraSQLReinf + parte;
  };
  mais(FiltroIgual("E.ESCRITURACAO", TnValor(kEscrituracaoReinf), true, TnTipoCampo::Integer, tipoCon));
  mais(FiltroEntre("E.DATAHORALCTO", InicioDoDiaReinf(p.DataInicial), FimDoDiaReinf(p.DataFinal), true, TnTipoCampo::TimeStamp,
                   tipoCon));
  if (p.CodigoeSocialTransacao > 0)
    mais(FiltroIgual("E.CODIGOESOCIALTRANSACAO", TnValor(p.CodigoeSocialTransacao), true, TnTipoCampo::LargeInt,
                     tipoCon));
  const std::string eventos(ApararEspacos(p.Eventos));
  if (!eventos.empty() && eventos != "Todos") mais(FiltroIgual("E.EVENTO", TnValor(eventos), true, {}, tipoCon));
  const std::string statusTexto(ApararEspacos(p.Status));
  const int status = StatusReinfDoTexto(statusTexto);
  if (p.Operacao > 0)
    mais(FiltroIgual("E.OPERACAO", TnValor(p.Operacao), true, TnTipoCampo::Integer, tipoCon));
  else if (status != kFiltroPendente && status != kFiltroRejeitada && status != kFiltroOutros &&
           status != kFiltroTodos && status != kFiltroSelecione)
    mais(FiltroDiferente("E.OPERACAO", TnValor(kOperacaoLote), true, TnTipoCampo::Integer, tipoCon));
  if (!statusTexto.empty() && statusTexto != "Todos")
    mais(FiltroInclusion("E.STATUS", ListaStatusInclusao(StatusReinfDoFiltro(status)), true, kInclusaoInteiro,
                         tipoCon));
  // Both the beneficiary and the partner filter search the key tables of these two events, and a
  // match in either is enough.
  const int exterior = IndiceEventoReinf(TnReinfEventos::R4010), exterior2 = IndiceEventoReinf(TnReinfEventos::R4020);
  if (p.BenefExterior > 0)
    mais("and (" + MontarExisteBenefExterior(exterior, p.BenefExterior, tipoCon) + " or " +
         MontarExisteBenefExterior(exterior2, p.BenefExterior, tipoCon) + " )");
  if (p.SocioBeneficiario > 0)
    mais("and (" + MontarExisteSocio(exterior, p.SocioBeneficiario, tipoCon) + " or " +
         MontarExisteSocio(exterior2, p.SocioBeneficiario, tipoCon) + " )");
  if (p.OutraEmpresa > 0) {
    std::string g;
    // Indexes 0 to 3 are exactly those MontarExisteOutraEmpresa accepts; a further one would
    // throw.
    for (int i = 0; i <= 3; ++i) g += (i ? " or " : "") + MontarExisteOutraEmpresa(i, p.OutraEmpresa, tipoCon);
    mais("and (" + g + " )");
  }
  if (p.BenefProdRural > 0) mais(GrupoProdRuralReinf(p, tipoCon));
  return c;
}

std::string MontarJoinsFiltro(const TParametros&, int) {
  // The producer's filter is a per-transaction EXISTS of the condition.
  return {};
}

// A batch row counts only with a status from Outros, pending or rejected: with status 8 it is left
// out, while an ordinary row with status 8 counts. The second status test is therefore not a
// repetition of the first.
std::string MontarCondicaoContagem(const TParametros& p, int tipoCon) {
  const std::string lote = std::to_string(kOperacaoLote);
  auto loteEm = [&lote](std::span<const int> lista) {
    return " OR ( (E.OPERACAO = " + lote + ") AND (E.STATUS IN (" + ListarStatusSQL(lista) + ")) )";
  };
  return FiltroInclusion("E.CODIGOEMPRESA", p.CodigoEmpresa, false, kInclusaoInteiro, tipoCon) +
         FiltroEntre("DATAHORALCTO", InicioDoDiaReinf(p.DataInicial), FimDoDiaReinf(p.DataFinal), true, TnTipoCampo::TimeStamp,
                     tipoCon) +
         FiltroIgual("E.ESCRITURACAO", TnValor(kEscrituracaoReinf), true, TnTipoCampo::Integer, tipoCon) +
         " AND E.STATUS IN (" + ListarStatusSQL(kStatusReinfEmAndamento) + ", " +
         ListarStatusSQL(kStatusReinfPendentes) + ", " + ListarStatusSQL(kStatusReinfRejeitadas) + ", " +
         ListarStatusSQL(kStatusReinfOutros) + ", " + ListarStatusSQL(kStatusReinfProcessadas) + ") " +
         " AND ( (E.OPERACAO <> " + lote + ")" + loteEm(kStatusReinfOutros) + loteEm(kStatusReinfPendentes) +
         loteEm(kStatusReinfRejeitadas) + " )";
}

// ---------------------------------------------------------------- the filter

std::shared_ptr<IFiltro> TnRuvAreaTrabalhoEFDReinfFiltro::New(TnDMClientDataSet& dm) {
  return std::make_shared<TnRuvAreaTrabalhoEFDReinfFiltro>(dm);
}

IFiltro& TnRuvAreaTrabalhoEFDReinfFiltro::SetParametros(const TParametros& parametros) {
  // A copy, so later changes to the caller's object have no effect until it is set again.
  parametros_ = parametros;
  return *this;
}

IFiltro& TnRuvAreaTrabalhoEFDReinfFiltro::Filtrar() {
  // The literals depend on the kind of connection, so it is taken from the module whose dataset is
  // reopened.
  const int tipoCon = dm_.Contexto().Conexao().PegarTipoCon();
  const std::string condicao(ApararEspacos(MontarCondicaoFiltro(parametros_, tipoCon)));
  // Trimming removes the line break again, so joins is truly empty when there is nothing to join.
  const std::string joins(ApararEspacos(MontarJoinsFiltro(parametros_, tipoCon) + kQuebraSQLReinf));
  // With no condition the dataset is left as it was; the select would otherwise end in a bare
  // "where".
  if (condicao.empty() && joins.empty()) return *this;
  const std::string sql(ApararEspacos(MontarSQLAreaTrabalho(joins, " " + condicao)));
  TnClientDataSet& ds = dm_.nClientDataSet();
  ds.DisableControls();
  // The destructor runs on every way out, so the controls come back even when AbrirComSQL throws.
  struct TnReabilitar {
    TnClientDataSet& ds;
    ~TnReabilitar() { ds.EnableControls(); }
  } reabilitar{ds};
  dm_.AbrirComSQL(sql);
  return *this;
}

// ---------------------------------------------------------------- the counter

std::shared_ptr<IContador> TnRuvAreaTrabalhoEFDReinfContarTransacoes::New() {
  return std::make_shared<TnRuvAreaTrabalhoEFDReinfContarTransacoes>();
}

IContador& TnRuvAreaTrabalhoEFDReinfContarTransacoes::SetDisplay(TDisplay display) {
  display_ = std::move(display);
  return *this;
}

IContador& TnRuvAreaTrabalhoEFDReinfContarTransacoes::SetParametros(const TParametros& parametros) {
  parametros_ = parametros;
  return *this;
}

IContador& TnRuvAreaTrabalhoEFDReinfContarTransacoes::Contar() {
  // Dropped first, so that after a failed query PegarQuantidade answers 0 and not the figures of
  // the previous search.
  curQtdTrans_.reset();
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  std::string sql = PegarSQLContagem();
  // 7 is the length of " 1 = -1" with its leading blank, which the new text brings back. If the
  // placeholder is not found, replace throws std::out_of_range.
  sql.replace(sql.find(" 1 = -1"), 7, " " + MontarCondicaoContagem(parametros_, conexao.PegarTipoCon()));
  // A transaction already running belongs to the caller: it is used here but neither started nor
  // committed.
  const bool abriu = !conexao.InTransaction(1);
  if (abriu) conexao.StartTransaction(1);
  // Commits on leaving the method, by exception too. Being declared before linhas, it is destroyed
  // after it, so the local hold on the rows is released before the commit.
  struct TnConfirmar {
    TnDMConexao& conexao;
    bool abriu;
    ~TnConfirmar() {
      if (abriu && conexao.InTransaction(1)) conexao.Commit(1);
    }
  } confirmar{conexao, abriu};
  auto linhas = conexao.Abrir(sql);
  curQtdTrans_ = std::make_unique<std::map<int, int>>(ContagemPorStatus(*linhas));
  // The map is filled before the display is called, so the display can ask for quantities. It runs
  // before the guard commits, and an empty display is skipped.
  if (display_) display_(*this);
  return *this;
}

int TnRuvAreaTrabalhoEFDReinfContarTransacoes::PegarQuantidade(std::span<const int> status) const {
  // No map means that nothing was counted yet or that the last count failed; both give 0.
  return curQtdTrans_ ? SomarContagem(*curQtdTrans_, status) : 0;
}

}  // namespace areareinf
}  // namespace ostrel
