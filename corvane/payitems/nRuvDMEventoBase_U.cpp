#include "nRuvDMEventoBase_U.h"

#include <algorithm>
#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"

namespace corvane {

using namespace fw;

namespace {

struct TnFaixaTipo {
  std::string_view de, ate;
};

// The kinds a base takes.
constexpr TnFaixaTipo kFaixasTipoBase[] = {{"01", "12"}, {"16", "28"}, {"31", "36"},  {"41", "42"},
                                           {"51", "54"}, {"61", "62"}, {"71", "73"},  {"82", "90"},
                                           {"91", "97"}, {"99", "99"}, {"100", "119"}};
// The hour kinds, the only ones the base of a pay item of hours takes.
constexpr TnFaixaTipo kFaixasTipoHoras[] = {{"16", "27"}, {"51", "55"}};
// The kinds that add to the value, base or reference of the pay item itself.
constexpr TnFaixaTipo kFaixaAcrescimo{"84", "90"};

constexpr std::string_view kEstruturasHoras[] = {
    "01.01.11.10", "02.01.11.10", "02.02.11.10", "02.04.11.10", "02.08.11.10", "02.11.11.10", "02.10.11.10",
    "03.01.11.10", "03.02.11.10", "03.03.11.10", "04.01.11.10", "04.02.11.10", "04.04.11.10", "04.05.11.10",
    "04.07.11.10", "05.02.11.10", "05.03.11.10", "05.07.11.10", "05.08.11.10", "05.09.11.10", "05.10.11.10",
    "05.11.11.10", "05.12.11.10", "05.13.11.10", "05.14.11.10", "05.15.11.10", "05.21.11.10", "05.17.11.10",
    "05.18.11.10", "05.19.11.10", "05.20.11.10"};

// Procedures whose pay items take none of the adding kinds in their base.
constexpr int kProcedSemAcrescimo[] = {18, 27, 28, 55, 90};

template <std::size_t N>
bool NaAlgumaFaixa(std::string_view tipo, const TnFaixaTipo (&faixas)[N]) {
  return std::any_of(std::begin(faixas), std::end(faixas),
                     [tipo](const TnFaixaTipo& f) { return payroll::InRange(tipo, f.de, f.ate); });
}

bool SoDigitos(std::string_view texto) {
  return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string TipoDaLinha(const TnClientDataSet& ds) {
  return std::string(ApararEspacos(ds.FieldByName("TIPO").ComoString()));
}

}  // namespace

// A kind is a whole number: compared as texts, "1a" would pass for one
// lying between "16" and "28".
bool TipoBaseValido(std::string_view tipo) {
  const std::string_view aparado = ApararEspacos(tipo);
  return SoDigitos(aparado) && NaAlgumaFaixa(aparado, kFaixasTipoBase);
}

bool EstruturaDeHoras(std::string_view codigoEstrut) {
  return std::find(std::begin(kEstruturasHoras), std::end(kEstruturasHoras), ApararEspacos(codigoEstrut)) !=
         std::end(kEstruturasHoras);
}

std::string TextoEventoJaNaBase(int codigoEventoUtil, int codigoEventoRef) {
  return "Atenção, o evento " + std::to_string(codigoEventoUtil) + "  já está na base do evento " +
         std::to_string(codigoEventoRef) + ".\n" + kPerguntaConfirmaInclusao;
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoBase{.categoria = menu::kEventos,
                                         .caption = "Base",
                                         .direito = TnDireitoClasse::EmprestadoDe,
                                         .direitoDe = "TnRuvDMEvento",
                                         .tabela = "EVENTOBASE",
                                         .sql = "SELECT T.* FROM EVENTOBASE T ORDER BY T.CODIGOEVENTOREF, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaEventoBase =
    ConsultaDe(kFatosEventoBase,
               {.categoria = menu::kConsultaEventos,
                .caption = "Base",
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOEVENTOREF, T.SEQ, T.SINALEVENTO, T.CODIGOEVENTOUTIL, T.TIPO FROM EVENTOBASE T "
                       "ORDER BY T.CODIGOEVENTOREF, T.SEQ",
                .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- life cycle

// A recomputation this user left due (another screen, a session that ended)
// runs when this module closes too.
void TnRuvDMEventoBase::DepoisConfigurar() {
  TnDMDetalheEvento::DepoisConfigurar();
  if (TemContexto() && Contexto().TemConexao()) ordem_.Carregar();
}

void TnRuvDMEventoBase::DataModuleDestroy() {
  TnDMDetalheEvento::DataModuleDestroy();
  ordem_.ProcessarAoFechar(NomeClasse());
}

void TnRuvDMEventoBase::nClientDataSetNewRecord() {
  TnDMDetalheEvento::nClientDataSetNewRecord();
  seqProposta_ = nClientDataSet().FieldByName("SEQ").Valor();
}

void TnRuvDMEventoBase::nClientDataSetChange(TnField& campo) {
  TnDMDetalheEvento::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "TIPO")) NormalizarTipo(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTOREF")) ProporSequencia();
}

// "1" is kind "01", as the formulas and the dictionary write the kinds.
void TnRuvDMEventoBase::NormalizarTipo(TnField& campo) {
  if (campo.EhNulo() || !nClientDataSet().EmEdicao()) return;
  const std::string texto = campo.ComoString();
  if (texto.size() == 1 && SoDigitos(texto)) campo.DefinirValor("0" + texto);
}

// A row typed without its master (the command line) gets the pay item's
// next sequence once the pay item is known, unless the person gave one.
void TnRuvDMEventoBase::ProporSequencia() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  TnField& seq = ds.FieldByName("SEQ");
  if (!(seq.Valor() == seqProposta_) || ds.FieldByName("CODIGOEVENTOREF").EhNulo()) return;
  seq.Clear();
  ChecarConfigurarAutoValor(seq);
  seqProposta_ = seq.Valor();
}

// ---------------------------------------------------------------- checks

void TnRuvDMEventoBase::ValidarDado() {
  TnDMDetalheEvento::ValidarDado();
  ChecarProcedimentoInNatura();
  ChecarTipo();
  ChecarTipoDoMestre();
  ConfirmarUsoRepetido();
  MarcarOrigem();
}

void TnRuvDMEventoBase::ChecarProcedimentoInNatura() {
  if (Importacao()) return;
  const TnValores proced = EdFindValueDataSetLookup("CODIGOEVENTOUTIL", "CODIGOPROCED");
  if (!proced.empty() && !proced.front().EhNulo() && proced.front().ComoInteger() == kProcedInNatura)
    throw EnField("CODIGOEVENTOUTIL", kMsgEventoInNaturaNaBase);
}

void TnRuvDMEventoBase::ChecarTipo() {
  if (!TipoBaseValido(TipoDaLinha(nClientDataSet()))) throw EnField("TIPO", kMsgTipoEventoInvalido);
}

// What the pay item of the base takes: hours only for a pay item of hours
// with an hour structure; none of the adding kinds for the tax and net
// procedures.
void TnRuvDMEventoBase::ChecarTipoDoMestre() {
  if (Importacao()) return;
  const TnEventoDoDetalhe mestre = EventoDoDetalhe("CODIGOEVENTOREF");
  if (!mestre.achado) return;
  const std::string tipo = TipoDaLinha(nClientDataSet());
  if (mestre.referEvento == 1 && !NaAlgumaFaixa(tipo, kFaixasTipoHoras) && EstruturaDeHoras(mestre.codigoEstrut))
    throw EnField("TIPO", kMsgTipoEventoInvalido);
  const bool semAcrescimo = std::find(std::begin(kProcedSemAcrescimo), std::end(kProcedSemAcrescimo),
                                      mestre.codigoProced) != std::end(kProcedSemAcrescimo);
  if (semAcrescimo && payroll::InRange(tipo, kFaixaAcrescimo.de, kFaixaAcrescimo.ate))
    throw EnField("TIPO", kMsgTipoEventoInvalidoProcedimento);
}

// Another row of the same base using the same pay item, saved or still in
// the grid; "Não" ends the save silently.
void TnRuvDMEventoBase::ConfirmarUsoRepetido() {
  if (Importacao()) return;
  TnClientDataSet& ds = nClientDataSet();
  const int ref = InteiroOuZero(ds.FieldByName("CODIGOEVENTOREF"));
  const int util = InteiroOuZero(ds.FieldByName("CODIGOEVENTOUTIL"));
  const int seq = InteiroOuZero(ds.FieldByName("SEQ"));
  TnClientDataSet outras;
  outras.CloneCursor(ds);
  bool repetido = false;
  for (outras.First(); !outras.Eof() && !repetido; outras.Next())
    repetido = InteiroOuZero(outras.FieldByName("CODIGOEVENTOREF")) == ref &&
               InteiroOuZero(outras.FieldByName("CODIGOEVENTOUTIL")) == util &&
               InteiroOuZero(outras.FieldByName("SEQ")) != seq;
  if (repetido && nMessageDlg(TextoEventoJaNaBase(util, ref), TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0) Abort();
}

// The row's origin follows who wrote it last: a person, or an import.
void TnRuvDMEventoBase::MarcarOrigem() {
  TnField& origem = nClientDataSet().FieldByName("ORIGEMDADO");
  const std::int16_t nova = Importacao() ? kOrigemImportado : kOrigemDigitado;
  if (origem.EhNulo() || origem.ComoInteger() != nova) origem.DefinirValor(nova);
}

// ---------------------------------------------------------------- calculation order

bool TnRuvDMEventoBase::MudaOrdemDoCalculo() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() == TnDataSetState::dsInsert) return true;
  const TnField& util = ds.FieldByName("CODIGOEVENTOUTIL");
  return ds.State() == TnDataSetState::dsEdit && !(util.Valor() == util.OldValue());
}

// Told before the row's checks, so that nobody types on while another
// user's recomputation is pending.
void TnRuvDMEventoBase::nClientDataSetBeforePost() {
  TnDMDetalheEvento::nClientDataSetBeforePost();
  ChecarOrdemLivre();
}

void TnRuvDMEventoBase::ChecarOrdemLivre() {
  if (!MudaOrdemDoCalculo()) return;
  try {
    ordem_.ChecarLivre();
  } catch (const payroll::EnOrdemEventosOcupada&) {
    nClientDataSet().CancelUpdates();
    throw;
  }
}

// The mark is taken in the save's transaction: it commits with the row, and
// of two users saving at once only one gets it.
void TnRuvDMEventoBase::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMDetalheEvento::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  const bool mudaUtil = kind == TnUpdateKind::ukModify && delta.Alterado(delta.IndiceCampo("CODIGOEVENTOUTIL"));
  if (kind == TnUpdateKind::ukInsert || mudaUtil) ordem_.Marcar();
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCEventoBase::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Evento", "CODIGOEVENTOUTIL");
}

// The twin lists the bases of every pay item: their keys show.
void TnRuvDCEventoBase::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("CODIGOEVENTOREF", true);
  EdVisibleField("SEQ", true);
}

}  // namespace corvane

namespace nRuvDMEventoBase_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoBase>(corvane::kFatosEventoBase),
                                   fw::Classe<corvane::TnRuvDCEventoBase>(corvane::kFatosConsultaEventoBase));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoBase_U
