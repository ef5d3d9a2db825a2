#include "nRuvDMTipoVale_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTipoVale{.categoria = menu::kVales,
                                       .caption = "Tipos de Vales",
                                       .ordem = 10,
                                       .tabela = "TIPOVALE",
                                       .sql = "SELECT T.* FROM TIPOVALE T ORDER BY T.CODIGOTIPOVALE"};
}  // namespace

// ---------------------------------------------------------------- the fields that follow the kind

void TnRuvDMTipoVale::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  SeguirTipoDesconto();
}

// The two fields' value expressions keep the field's own value unless the
// kind is eConsignado, so they are applied on every change (forced), also
// to a saved row switched to eConsignado. Their clear expression reads only
// the kind: it runs when the kind changes (LimparAoSairDoEConsignado), never
// when the person types the field itself, which would empty what was typed.
void TnRuvDMTipoVale::SeguirTipoDesconto() {
  for (const char* nome : kCamposSeguemTpDesc) {
    TnFieldDefinicao& def = GetDefinicao(nome);
    def.SetForcarValor(true);
    def.SetPermiteAlterarValorCloud(true);
    def.SetExpressao(TnSlotExpressao::Clear, {});
  }
}

bool TnRuvDMTipoVale::EhEConsignado() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert) return false;
  const TnField& tpDesc = ds.FieldByName("TPDESC");
  return !tpDesc.EhNulo() && tpDesc.ComoInteger() == kTpDescEConsignado;
}

void TnRuvDMTipoVale::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  eraEConsignado_ = EhEConsignado();
}

void TnRuvDMTipoVale::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  eraEConsignado_ = EhEConsignado();
}

void TnRuvDMTipoVale::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "TPDESC")) return;
  if (eraEConsignado_) LimparAoSairDoEConsignado();
  eraEConsignado_ = EhEConsignado();
}

// The declared clear expression, DIFERENTE(TPDESC, 1), on leaving the kind.
void TnRuvDMTipoVale::LimparAoSairDoEConsignado() {
  if (EhEConsignado()) return;
  for (const char* nome : kCamposSeguemTpDesc) EdClearField(nome);
}

// ---------------------------------------------------------------- checks

void TnRuvDMTipoVale::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarEventosEConsignado();
}

// A type that is not "Outros Descontos" (the unchosen -1 included) discounts
// only through pay items of the eConsignado rubric nature.
void TnRuvDMTipoVale::ChecarEventosEConsignado() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& tpDesc = ds.FieldByName("TPDESC");
  if (!tpDesc.EhNulo() && tpDesc.ComoInteger() == kTpDescOutrosDescontos) return;
  for (const char* nome : {"CODIGOEVENTO", "CODIGOEVENTOFERIAS"}) {
    const TnField& evento = ds.FieldByName(nome);
    if (evento.EhNulo()) continue;
    const TnValor natureza = PegarValorCampo("EVENTO", "CODIGOEVENTOESOCIAL", "CODIGOEVENTO = :EVENTO",
                                             {{"EVENTO", evento.ComoInteger()}});
    if (natureza.EhNulo() || natureza.ComoInteger() != kNaturezaRubricaEConsignado)
      throw EnField(nome, kMsgEventoNaoEConsignado);
  }
}

}  // namespace corvane

namespace nRuvDMTipoVale_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTipoVale>(corvane::kFatosTipoVale));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTipoVale_U
