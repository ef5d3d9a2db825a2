#include "nRuvDMHistEventoFixoPadrao_U.h"

#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosHistEventoFixoPadrao{
    .categoria = menu::kHistoricoEventosFixos,
    .caption = kCaptionHistEventoFixoPadrao,
    .tabela = "HISTEVENTOFIXOPADRAO",
    .sql = "SELECT T.* FROM HISTEVENTOFIXOPADRAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOEVENTO"};
constexpr TnFatosClasse kFatosConsultaHistEventoFixoPadrao =
    ConsultaDe(kFatosHistEventoFixoPadrao, {.categoria = menu::kConsultaHistoricoEventoFixo,
                                            .caption = kCaptionConsultaHistEventoFixoPadrao,
                                            .direito = TnDireitoClasse::NaoControlado});

std::optional<int> InteiroOuNada(const TnValor& v) {
  if (v.EhNulo()) return std::nullopt;
  return v.ComoInteger();
}

}  // namespace

// ---------------------------------------------------------------- field configuration

void TnRuvDMHistEventoFixoPadrao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  Horas().Ligar();
}

void TnRuvDMHistEventoFixoPadrao::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  ConfigurarEntradaDoEvento();
}

// The fixed entries' rule (procedure 75 by reference) on the item's procedure
// and reference kind; without either, or without an item, nothing changes.
void TnRuvDMHistEventoFixoPadrao::ConfigurarEntradaDoEvento() {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  if (evento.EhNulo()) return;
  const TnParametros p{{"E", evento.ComoInteger()}};
  const std::optional<int> proced = InteiroOuNada(PegarValorCampo("EVENTO", "CODIGOPROCED", "CODIGOEVENTO = :E", p));
  const std::optional<int> tipo = InteiroOuNada(PegarValorCampo("EVENTO", "REFEREVENTO", "CODIGOEVENTO = :E", p));
  if (!proced || !tipo) return;
  const TnCamposEntrada c = DecidirCamposEntrada(proced, tipo, true);
  EdEnabledField("REFEREVENTO", c.referenciaAtivo);
  EdEnabledField("VALOREVENTO", c.valorAtivo);
}

void TnRuvDMHistEventoFixoPadrao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert && ds.State() != TnDataSetState::dsEdit) return;
  for (const char* nome : {"REFEREVENTO", "VALOREVENTO"}) {
    if (campo && !IguaisSemCaixa(campo->Nome(), nome)) continue;
    TnField& f = ds.FieldByName(nome);
    if (f.EhNulo()) f.DefinirValor(TnDecimal());
  }
}

void TnRuvDMHistEventoFixoPadrao::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  EdEnabledField("REFEREVENTO", true);
  EdEnabledField("VALOREVENTO", true);
}

// Each row shows the fields of its own item.
void TnRuvDMHistEventoFixoPadrao::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarEntradaDoEvento();
}

void TnRuvDMHistEventoFixoPadrao::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) return;
  regras_.ChecarEventoInterno();
  ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- saving

void TnRuvDMHistEventoFixoPadrao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarDuplicado();
  ChecarRubricaESocial();
}

// The key holds one row per item and period: a second one is refused here
// rather than by the database.
void TnRuvDMHistEventoFixoPadrao::ChecarDuplicado() {
  if (nClientDataSet().State() != TnDataSetState::dsInsert) return;
  if (PegarTemRegistro("HISTEVENTOFIXOPADRAO", "CODIGOEVENTO",
                       "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOEVENTO = :V",
                       {{"E", Inteiro("CODIGOEMPRESA")}, {"P", Inteiro("CODIGOPERCALCULO")},
                        {"V", Inteiro("CODIGOEVENTO")}}))
    throw EnField("CODIGOEVENTO", kMsgHistEventoFixoPadraoDuplicado);
}

void TnRuvDMHistEventoFixoPadrao::ChecarRubricaESocial() { regras_.ChecarRubricaESocialNoPeriodo(Inteiro("CODIGOPERCALCULO")); }

}  // namespace corvane

namespace nRuvDMHistEventoFixoPadrao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMHistEventoFixoPadrao>(corvane::kFatosHistEventoFixoPadrao),
    fw::Classe<corvane::TnRuvDCHistEventoFixoPadrao>(corvane::kFatosConsultaHistEventoFixoPadrao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMHistEventoFixoPadrao_U
