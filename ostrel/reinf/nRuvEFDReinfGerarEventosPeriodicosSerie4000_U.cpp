/*
 * Decides whether a company may generate a series 4000 event and records one scheduling operation
 * for each key found in the source. PodeGerar runs first and AgendarEventos follows if it passes;
 * every refusal here adds an error under the event's node and records nothing. R-4010 and R-4020
 * look for source rows while still in PodeGerar, whereas R-4040 and R-4080 find an empty source
 * after opening it in AgendarEventos. Each key is looked up among the processed transactions
 * before it is recorded, which chooses between inclusion and rectification.
 */
#include "nRuvEFDReinfGerarEventosPeriodicosSerie4000_U.h"

#include "nRuvDPEFDReinfGerarEventosIniciais_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nSQLEFDReinfEventosPeriodicos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {
// Goes both into the lookup of a processed key and into the key recorded. The two must agree, or
// an event already processed would not be found and would be scheduled as an inclusion again.
constexpr int kEstabSerie4000 = 1;
}  // namespace

std::string MsgSemLancamentosReinf(const std::string& evento) {
  return "Não existem lançamentos no período para gerar o Evento " + evento + "!";
}

// ---------------------------------------------------------------- shared

bool TnEFDReinfGerarEventosPeriodicosSerie4000::PodeGerar() {
  // The short circuit keeps the messages to one cause: when the base check refuses, the layout is
  // not read and adds no second error.
  return TnEFDReinfGerarEventosPeriodicos::PodeGerar() && ValidarVersaoLeiaute();
}

// The configuration read again, then its layout compared as a version.
bool TnEFDReinfGerarEventosPeriodicosSerie4000::ValidarVersaoLeiaute() {
  const TnCFGEmpresa& cfg = eSocialRuv().PegarCFGEmpresa(FConfiguracao.CodigoEmpresa, {}, true);
  if (LeiauteReinfDesde(cfg.versaoLeiauteReinf, 2, 1, 1)) return true;
  AdicionarErro(MensagemLeiaute());
  return false;
}

// Calls Gravar once per row and does not merge repeated inscriptions, so the statement has to
// return each one once. An empty cursor passes through silently, which is why callers test for
// rows beforehand.
void TnEFDReinfGerarEventosPeriodicosSerie4000::GravarPorInscricao(TnClientDataSet& cursor,
                                                                   const std::string& sqlProcessada) {
  TMap& mapa = MapaDoDataSet<TMap>(cursor);
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const std::string inscricao = mapa.INSCRFEDERAL->ComoString();
    // Values are matched by position, and the lookup takes the establishment last while the
    // recorded key has it second; the two lists can't be swapped. An inscription found here is
    // recorded as a rectification, the next one, if not found, as an inclusion.
    const bool processado = Encontrou(
        sqlProcessada, {FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia, inscricao, kEstabSerie4000});
    Gravar({{"CODIGOEMPRESA", "CODIGOESTAB", "COMPETENCIA", "INSCRFEDERAL"},
            {FConfiguracao.CodigoEmpresa, kEstabSerie4000, FConfiguracao.Competencia, inscricao}},
           processado);
  }
}

// ---------------------------------------------------------------- R-4010, R-4020

bool TnEFDReinfGerarEventosPeriodicosR4010::PodeGerar() {
  // Looking for rows comes last, so the source is not queried for a company already refused.
  return TnEFDReinfGerarEventosPeriodicosSerie4000::PodeGerar() && ExisteLancamentoNoPeriodo();
}

// Shared by the existence probe and the scheduling statement, so both must take these four values
// in this order. The final date comes before the initial one, unlike in R-4040 and R-4080, where
// the company leads and the initial date precedes the final.
TnValores TnEFDReinfGerarEventosPeriodicosR4010::ValoresFonte() const {
  return {FConfiguracao.CompetenciaFinal().Data(), FConfiguracao.CompetenciaInicial().Data(), FConfiguracao.CodigoEmpresa,
          TipoBeneficiario()};
}

bool TnEFDReinfGerarEventosPeriodicosR4010::ExisteLancamentoNoPeriodo() {
  if (!AbrirFonte(SqlExisteRegistro(), ValoresFonte())->IsEmpty()) return true;
  AdicionarErro(MsgSemLancamentosReinf(PegarEvento()));
  return false;
}

// R-4020 runs this same body; its overrides change the statements, the beneficiary kind and the
// texts. No empty check is needed here because PodeGerar has already refused a period without
// rows.
void TnEFDReinfGerarEventosPeriodicosR4010::AgendarEventos() {
  curR4010 = AbrirFonte(SqlAgendamento(), ValoresFonte());
  const TnEscopoCursorGeracao escopo{curR4010};
  GravarPorInscricao(*curR4010, SqlExisteTransacao());
}

int TnEFDReinfGerarEventosPeriodicosR4010::TipoBeneficiario() const { return kBeneficiarioPessoaFisicaReinf; }
std::string TnEFDReinfGerarEventosPeriodicosR4010::SqlAgendamento() const {
  return TnSQLEFDReinfR4010::SqlAgendarEventoR4010(FConfiguracao);
}
std::string TnEFDReinfGerarEventosPeriodicosR4010::SqlExisteRegistro() const {
  return TnSQLEFDReinfR4010::SqlExisteRegistroNoPeriodo();
}
std::string TnEFDReinfGerarEventosPeriodicosR4010::SqlExisteTransacao() const {
  return TnSQLEFDReinfR4010::SqlExisteTransacaoNoPeriodo();
}

// Reaches the statements as the fourth value of ValoresFonte, so R-4020's own statements must keep
// R-4010's parameter order.
int TnEFDReinfGerarEventosPeriodicosR4020::TipoBeneficiario() const { return kBeneficiarioPessoaJuridicaReinf; }
std::string TnEFDReinfGerarEventosPeriodicosR4020::SqlAgendamento() const {
  return TnSQLEFDReinfR4020::SqlAgendarEventoR4020(FConfiguracao);
}
std::string TnEFDReinfGerarEventosPeriodicosR4020::SqlExisteRegistro() const {
  return TnSQLEFDReinfR4020::SqlExisteRegistroPeriodo();
}
std::string TnEFDReinfGerarEventosPeriodicosR4020::SqlExisteTransacao() const {
  return TnSQLEFDReinfR4020::SqlExisteTransacaoNoPeriodo();
}

// ---------------------------------------------------------------- R-4040

void TnEFDReinfGerarEventosPeriodicosR4040::AgendarEventos() {
  // The rows themselves are never read: what counts is whether there are any. A period with 40
  // rows still yields a single operation, keyed by company, establishment and competence without
  // an inscription.
  FCurR4040 = AbrirFonte(TnSQLEFDReinfR4040::GetSQLAgendamentoR4040(),
                         {FConfiguracao.CodigoEmpresa, FConfiguracao.CompetenciaInicial().Data(),
                          FConfiguracao.CompetenciaFinal().Data()});
  const TnEscopoCursorGeracao escopo{FCurR4040};
  if (FCurR4040->IsEmpty()) {
    AdicionarErro(MsgSemLancamentosReinf(PegarEvento()));
    return;
  }
  const bool processado = Encontrou(TnSQLEFDReinfR4040::GetSQLExisteTransacaoNoPeriodo(),
                                    {FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia, kEstabSerie4000});
  Gravar({{"CODIGOEMPRESA", "CODIGOESTAB", "COMPETENCIA"},
          {FConfiguracao.CodigoEmpresa, kEstabSerie4000, FConfiguracao.Competencia}},
         processado);
}

// ---------------------------------------------------------------- R-4080

void TnEFDReinfGerarEventosPeriodicosR4080::AgendarEventos() {
  FCurR4080 = AbrirFonte(TnSQLEFDReinfR4080::GetSQLAgendarEventoR4080(FConfiguracao),
                         {FConfiguracao.CodigoEmpresa, FConfiguracao.CompetenciaInicial().Data(),
                          FConfiguracao.CompetenciaFinal().Data(), kBeneficiarioPessoaJuridicaReinf});
  const TnEscopoCursorGeracao escopo{FCurR4080};
  // Must precede GravarPorInscricao, which would otherwise walk no rows and leave the user without
  // a message.
  if (FCurR4080->IsEmpty()) {
    AdicionarErro(MsgSemLancamentosReinf(PegarEvento()));
    return;
  }
  GravarPorInscricao(*FCurR4080, TnSQLEFDReinfR4080::GetSQLExisteTransacaoNoPeriodo());
}

}  // namespace ostrel
