#include "nRuvDMTipoFatoPrazoDeterminado_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTipoFatoPrazoDeterminado{
    .categoria = menu::kOutros,
    .caption = "Fatos - Prazo determinado",
    .ordem = 90,
    .tabela = "TIPOFATOPRAZODETERMINADO",
    .sql = "SELECT T.* FROM TIPOFATOPRAZODETERMINADO T ORDER BY T.CODIGOTIPOFATO"};
constexpr TnFatosClasse kFatosConsultaTipoFatoPrazoDeterminado =
    ConsultaDe(kFatosTipoFatoPrazoDeterminado,
               {.categoria = menu::kConsultaOutros,
                .caption = "Fatos - Prazo determinado",
                .ordem = 90,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOTIPOFATO, T.DESCRICAOFATO FROM TIPOFATOPRAZODETERMINADO T "
                       "ORDER BY T.CODIGOTIPOFATO"});

bool EhReservado(const TnValor& codigo) {
  return !codigo.EhNulo() && codigo.ComoInteger() == kCodigoTipoFatoReservado;
}
}  // namespace

// Also refuses a new row with the reserved code.
void TnRuvDMTipoFatoPrazoDeterminado::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (EhReservado(nClientDataSet().FieldByName("CODIGOTIPOFATO").Valor()))
    throw std::runtime_error(kMsgRegistroNaoPodeSerAlterado);
}

void TnRuvDMTipoFatoPrazoDeterminado::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                         bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete && EhReservado(PegarValorDelta(delta, "CODIGOTIPOFATO")))
    throw std::runtime_error(kMsgRegistroNaoPodeSerExcluido);
}

}  // namespace corvane

namespace nRuvDMTipoFatoPrazoDeterminado_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMTipoFatoPrazoDeterminado>(corvane::kFatosTipoFatoPrazoDeterminado),
    fw::Classe<corvane::TnRuvDCTipoFatoPrazoDeterminado>(corvane::kFatosConsultaTipoFatoPrazoDeterminado));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTipoFatoPrazoDeterminado_U
