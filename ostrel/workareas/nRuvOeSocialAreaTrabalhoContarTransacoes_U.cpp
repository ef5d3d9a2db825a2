/*
 * Counts eSocial transactions by status in one grouped query and keeps the result for later sums.
 * Contar builds the condition from the filter type and the search parameters, runs the query,
 * stores the map and then calls the display callback, which can read the totals through
 * PegarQuantidade. The default filter limits processed transactions to a date window, while the
 * search filter applies no date.
 */
#include "nRuvOeSocialAreaTrabalhoContarTransacoes_U.h"

#include "nStatusAreaTrabalhoeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;

namespace {
// The last millisecond of a day, 86,399,999, because SQL "between" includes both ends.
constexpr int kMsPorDiaMenosUm = 24 * 60 * 60 * 1000 - 1;
}  // namespace

// With agora at 15 March 10:30, the window runs from 15 February 00:00 to 15 March 23:59:59.999.
TnDataHora InicioJanelaPadrao(const TnDataHora& agora) { return TnDataHora(agora.Data().SomarMeses(-1)); }
TnDataHora FimJanelaPadrao(const TnDataHora& agora) { return TnDataHora(agora.Data(), kMsPorDiaMenosUm); }

int EmpresaGlobalAreaTrabalho() {
  return InteiroDeTextoOuZero(std::string(ApararEspacos(PegarValorExternalVar("gCodigoEmpresa"))));
}

TnRuvOeSocialAreaTrabalhoContarTransacoes::TnRuvOeSocialAreaTrabalhoContarTransacoes(TnLeitorParametro parametros)
    : parametros_(std::move(parametros)) {}

std::shared_ptr<IContador> TnRuvOeSocialAreaTrabalhoContarTransacoes::New(TnLeitorParametro parametros) {
  return std::make_shared<TnRuvOeSocialAreaTrabalhoContarTransacoes>(std::move(parametros));
}

// The condition is pasted straight after the ESCRITURACAO test, so it must be empty or begin with
// " and".
std::string TnRuvOeSocialAreaTrabalhoContarTransacoes::SqlContagem(const std::string& condicao) {
  return "   select E.STATUS         , count(1) AS QTDE      from ESOCIALTRANSACAO E     where E.ESCRITURACAO = "
         ":pEscrituracao " +
         condicao + " group by E.STATUS  order by E.STATUS ";
}

std::string TnRuvOeSocialAreaTrabalhoContarTransacoes::Condicao(int tipoCon, const TnDataHora& agora) const {
  // The date window binds the processed statuses alone; the other four lists count at any age.
  // With no usable gCodigoEmpresa the company is 0.
  if (filtroPadrao_) {
    return " and E.CODIGOEMPRESA = " + std::to_string(EmpresaGlobalAreaTrabalho()) + " and ((E.STATUS in (" +
           ListaStatusSQL(kStatusEmAndamento) + ", " + ListaStatusSQL(kStatusPendentes) + ", " +
           ListaStatusSQL(kStatusOutros) + ", " + ListaStatusSQL(kStatusRejeitadas) + ")) " +
           "   or (E.STATUS in (" + ListaStatusSQL(kStatusProcessadas) + ") " + "   and E.DATAHORALCTO between " +
           ValorParaSQL(TnValor(InicioJanelaPadrao(agora)), tipoCon) + "   and " +
           ValorParaSQL(TnValor(FimJanelaPadrao(agora)), tipoCon) + "))";
  }
  std::string c = " " + FilterInterval("E.CODIGOEMPRESA", parametros_("pCodigoEmpresa"), true, kInclusaoInteiro,
                                       tipoCon) + " ";
  const std::string grupo(ApararEspacos(parametros_("pCODIGOGRUPOPROC")));
  // A blank group adds no condition; otherwise the company must belong to that group in
  // GRUPOEMPRESA.
  if (!grupo.empty())
    c += " and exists(select 1               from GRUPOEMPRESA GP              where GP.CODIGOEMPRESAPROC = "
         "E.CODIGOEMPRESA                and GP.CODIGOGRUPOPROC = " +
         ValorParaSQL(TnValor(grupo), tipoCon, TnTipoCampo::Integer) + ") ";
  // The five lists together cover 0 to 15, so a row with status 16 or above is left out of the
  // search count too.
  c += " and E.STATUS in (" + ListaStatusSQL(kStatusEmAndamento) + ", " + ListaStatusSQL(kStatusPendentes) + ", " +
       ListaStatusSQL(kStatusProcessadas) + ", " + ListaStatusSQL(kStatusRejeitadas) + ", " +
       ListaStatusSQL(kStatusOutros) + ") ";
  return c;
}

IContador& TnRuvOeSocialAreaTrabalhoContarTransacoes::Contar() {
  // The old counts go first, so that if the query fails PegarQuantidade answers 0 and not stale
  // figures.
  curQtdTrans_.reset();
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  auto linhas = conexao.Abrir(SqlContagem(Condicao(conexao.PegarTipoCon(), TnDataHora::Agora())),
                              {{"pEscrituracao", 1}});
  curQtdTrans_ = std::make_unique<std::map<int, int>>(ContagemPorStatus(*linhas));
  if (display_) display_(*this);
  return *this;
}

IContador& TnRuvOeSocialAreaTrabalhoContarTransacoes::SetDisplay(TDisplay display) {
  display_ = std::move(display);
  return *this;
}

int TnRuvOeSocialAreaTrabalhoContarTransacoes::PegarQuantidade(std::span<const int> status) const {
  return curQtdTrans_ ? SomarContagem(*curQtdTrans_, status) : 0;
}

IContador& TnRuvOeSocialAreaTrabalhoContarTransacoes::SetTipoFiltro(int tipo) {
  // Changing the filter does not recount; the kept totals stay those of the former filter until
  // the next Contar.
  filtroPadrao_ = tipo == 0;
  return *this;
}

}  // namespace ostrel
