/*
 * Carries one periodic event from its progress message to its recorded operations. ProcessarEvento
 * is the entry: it announces the event, lets PodeGerar refuse it, then hands over to the
 * subclass's AgendarEventos, which uses AbrirFonte, Encontrou and Gravar to read the source, look
 * up keys and record them. Refusals and standard exceptions alike end as errors under the event's
 * node.
 */
#include "nRuvEFDReinfGerarEventosPeriodicos_U.h"

#include <exception>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

int DecidirTipoOperacao(bool processado) { return processado ? kOperacaoRetificacao : kOperacaoInclusao; }

TnEFDReinfGerarEventosPeriodicos::TnEFDReinfGerarEventosPeriodicos(const TnConfEventosPeriodicos& configuracao)
    : FConfiguracao(configuracao) {}

// With a company node "12" and event "R-4010" this gives "12R-4010". The progress message and the
// errors must build the same string, since AdicionarErro finds the node by it.
std::string TnEFDReinfGerarEventosPeriodicos::PegarNodeEvento() const {
  return FConfiguracao.NodeEmpresa + PegarEvento();
}

TnDMConexao& TnEFDReinfGerarEventosPeriodicos::Conexao() const { return TnContextoHost::Atual().Conexao(); }

void TnEFDReinfGerarEventosPeriodicos::ProcessarEvento() {
  const std::string evento = PegarEvento();
  // Stays ahead of the try so that the node exists before any error is attached to it.
  ControleMensagem().AddConfirmacao("Agendando " + evento, FConfiguracao.NodeEmpresa, PegarNodeEvento());
  try {
    // The event's object, freed when the block ends whatever happened.
    std::unique_ptr<TnEventoESocial> objeto = eSocialRuv().Evento(FConfiguracao.CodigoEmpresa, evento);
    // A null object is tolerated: the send type is then not set on it, but the checks and the
    // scheduling still run.
    if (objeto) objeto->SetTipoEnvio(FConfiguracao.TipoEnvio);
    if (PodeGerar()) AgendarEventos();
  } catch (const std::exception& e) {
    // Ends this event without passing the exception to the caller. Nothing is undone here for keys
    // recorded before the failure.
    AdicionarErro(kMsgProblemaEventoPeriodico + std::string(e.what()));
  }
}

void TnEFDReinfGerarEventosPeriodicos::AdicionarErro(const std::string& texto) const {
  TnControleMensagem& mensagens = ControleMensagem();
  mensagens.AddErro(texto, PegarNodeEvento());
  mensagens.SetarIconErro(mensagens.EncontrarNode(PegarNodeEvento()));
}

bool TnEFDReinfGerarEventosPeriodicos::PodeGerar() { return ValidarEstabelecimentosCNO(); }

bool TnEFDReinfGerarEventosPeriodicos::ValidarEstabelecimentosCNO() {
  // The establishment filter is written into the text, so the company is the one value to bind.
  // The coalesce makes a null CPF count the same as an empty one.
  const std::string condicao = " CODIGOEMPRESA = :pCodigoEmpresa " +
                               FiltroInclusion("CODIGOESTAB", FConfiguracao.CodigoEstab) +
                               " and TIPOINSCR = 3 and coalesce(CPFRESPCNO, '') = '' ";
  // The query looks for offenders, so finding none is success; a single matching establishment
  // refuses the whole event.
  if (!PegarTemRegistro(Conexao(), "ESTAB", "CODIGOEMPRESA", condicao, TnValores{FConfiguracao.CodigoEmpresa}))
    return true;
  AdicionarErro(kMsgCNOSemCPFPeriodicos);
  return false;
}

// The transaction is closed on both paths, so a failing statement does not leave it open for the
// next source; the exception then goes on to ProcessarEvento. Callers walk the returned cursor
// after the commit.
std::unique_ptr<TnClientDataSet> TnEFDReinfGerarEventosPeriodicos::AbrirFonte(const std::string& sql,
                                                                              const TnValores& valores) const {
  TnDMConexao& conexao = Conexao();
  conexao.StartTransaction(1);
  std::unique_ptr<TnClientDataSet> cursor;
  try {
    cursor = ExecutarSQL(conexao, sql, TnParametros(valores));
  } catch (...) {
    conexao.Commit(1);
    throw;
  }
  conexao.Commit(1);
  return cursor;
}

bool TnEFDReinfGerarEventosPeriodicos::Encontrou(const std::string& sql, const TnValores& valores) const {
  auto linha = ExecutarSQL(Conexao(), sql, TnParametros(valores), 1);
  // The null test matters for statements that always return a row, such as an aggregate over no
  // matches: one row holding null counts as not found.
  return !linha->IsEmpty() && !linha->Fields(0).EhNulo();
}

// Fields and values pair up by position, so both lists of the key must have the same length and
// order.
void TnEFDReinfGerarEventosPeriodicos::Gravar(const TnChaveEventoPeriodico& chave, bool processado) const {
  GravarOperacao(eSocialRuv(), NomeOperacao(), chave.campos, chave.valores, DecidirTipoOperacao(processado),
                 FConfiguracao.TipoEnvio);
}

// Keeps just the digits of the event's name: "R-4010" becomes "AGENDAR4010".
std::string TnEFDReinfGerarEventosPeriodicos::NomeOperacao() const {
  std::string numero;
  for (char c : PegarEvento())
    if (c >= '0' && c <= '9') numero += c;
  return "AGENDAR" + numero;
}

// Looks at establishment 1 whatever establishments are selected, and matches when DATAINICIAL
// equals the competence exactly.
bool TnEFDReinfGerarEventosPeriodicos::ExisteApuracaoFiscal(int tipoImposto) const {
  return PegarTemRegistro(Conexao(), "PERIODOAPURADOFIS", "CODIGOEMPRESA",
                          "CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOESTAB = 1 AND DATAINICIAL = :pCompetencia AND "
                          "TIPOIMPOSTO = :pTipoImposto",
                          TnValores{FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia, tipoImposto});
}

}  // namespace ostrel
