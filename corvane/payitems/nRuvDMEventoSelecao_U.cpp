#include "nRuvDMEventoSelecao_U.h"

#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMSelecao_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoSelecao{.categoria = menu::kEventos,
                                            .caption = "Tipos de Seleção",
                                            .direitoDe = "TnRuvDMEvento",
                                            .tabela = "EVENTOSELECAO",
                                            .sql = "SELECT T.* FROM EVENTOSELECAO T "
                                                   "ORDER BY T.CODIGOEVENTO, T.CODIGOSELECAO"};
constexpr TnFatosClasse kFatosConsultaEventoSelecao = ConsultaDe(
    kFatosEventoSelecao,
    {.categoria = menu::kConsultaEventos, .caption = "Evento/Seleção", .direito = TnDireitoClasse::NaoControlado});

// The kinds a pay item uses as the table holds them now (in a save: with
// the rows this save wrote before).
constexpr const char* kTextoTiposDoEvento =
    "SELECT T.TIPOSELECAO FROM EVENTOSELECAO T WHERE T.CODIGOEVENTO = :CODIGOEVENTO";

std::multiset<int> TiposNaTabela(const TnValor& codigoEvento) {
  std::multiset<int> usados;
  auto tipos = ExecutarSQL(kTextoTiposDoEvento, {{"CODIGOEVENTO", codigoEvento}});
  for (tipos->First(); !tipos->Eof(); tipos->Next()) usados.insert(InteiroOuZero(tipos->FieldByName("TIPOSELECAO").Valor()));
  DestruirSQL(tipos);
  return usados;
}

}  // namespace

const char* RecusaTipoSelecao(int tipo, const std::multiset<int>& usados) {
  if (tipo != kTipoSelecaoFuncionario && usados.contains(kTipoSelecaoFuncionario))
    return kMsgSelecaoFuncionarioSemCombinacao;
  if (tipo == kTipoSelecaoFuncionario)
    for (int outro = 2; outro <= 7; ++outro)
      if (usados.contains(outro)) return kMsgSelecaoFuncionarioSemCombinacao;
  if (usados.contains(tipo)) return kMsgTipoSelecaoJaCadastrada;
  return nullptr;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMEventoSelecao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (campo && IguaisSemCaixa(campo->Nome(), "TIPOSELECAO")) CopiarTipoSelecao();
}

void TnRuvDMEventoSelecao::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSELECAO")) CopiarTipoSelecao();
}

// Every face, the cloud's too: the kind is written whenever the selection
// is, never typed.
void TnRuvDMEventoSelecao::CopiarTipoSelecao() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnField& selecao = ds.FieldByName("CODIGOSELECAO");
  TnValor tipo;
  if (!selecao.EhNulo())
    if (const std::optional<int> lido = PegarTipoSelecao(selecao.ComoInteger())) tipo = TnValor(*lido);
  TnField& destino = ds.FieldByName("TIPOSELECAO");
  if (destino.Valor() == tipo) return;
  DefinirValorProtegido(destino, tipo);
}

// ---------------------------------------------------------------- checks

void TnRuvDMEventoSelecao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarTipoSelecao();
}

std::multiset<int> TnRuvDMEventoSelecao::TiposUsados(int codigoEvento) {
  std::multiset<int> usados = TiposNaTabela(TnValor(codigoEvento));
  // What this module has not saved yet: its inserts count, its deletes no
  // longer do (the key of a row never changes after insertion).
  TnDelta delta = nClientDataSet().Delta();
  for (delta.First(); !delta.Eof(); delta.Next()) {
    if (delta.UpdateKind() == TnUpdateKind::ukModify) continue;
    if (InteiroOuZero(PegarValorDelta(delta, "CODIGOEVENTO")) != codigoEvento) continue;
    const int tipo = InteiroOuZero(PegarValorDelta(delta, "TIPOSELECAO"));
    if (delta.UpdateKind() == TnUpdateKind::ukInsert) {
      usados.insert(tipo);
    } else if (auto it = usados.find(tipo); it != usados.end()) {
      usados.erase(it);
    }
  }
  return usados;
}

// A new row only: the pair of a saved row is fixed.
void TnRuvDMEventoSelecao::ChecarTipoSelecao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  if (ds.FieldByName("CODIGOEVENTO").EhNulo() || ds.FieldByName("CODIGOSELECAO").EhNulo()) return;
  CopiarTipoSelecao();
  const int evento = ds.FieldByName("CODIGOEVENTO").ComoInteger();
  const int tipo = InteiroOuZero(ds.FieldByName("TIPOSELECAO").Valor());
  if (const char* recusa = RecusaTipoSelecao(tipo, TiposUsados(evento))) throw EnField("CODIGOSELECAO", recusa);
}

// ---------------------------------------------------------------- saving

// The table decides in the save's transaction: a pair another session
// stored since the module was configured, or that an earlier row of this
// save wrote, refuses the row as the screen would have.
void TnRuvDMEventoSelecao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukInsert) return;
  const TnValor evento = PegarValorDelta(delta, "CODIGOEVENTO");
  if (evento.EhNulo()) return;
  if (const char* recusa = RecusaTipoSelecao(InteiroOuZero(PegarValorDelta(delta, "TIPOSELECAO")), TiposNaTabela(evento)))
    throw EnField("CODIGOSELECAO", recusa);
}

// Each row written moves the pay-item catalogue's version on.
void TnRuvDMEventoSelecao::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  GravarVersaoEvento();
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCEventoSelecao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("EventoSelecao", "CODIGOEVENTO;CODIGOSELECAO");
}

// The twin lists the rows of every pay item: the pay item shows.
void TnRuvDCEventoSelecao::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("CODIGOEVENTO", true);
}

}  // namespace corvane

namespace nRuvDMEventoSelecao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoSelecao>(corvane::kFatosEventoSelecao),
                                   fw::Classe<corvane::TnRuvDCEventoSelecao>(corvane::kFatosConsultaEventoSelecao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoSelecao_U
