#include "nRuvDMEventoTipoCalc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoTipoCalc{
    .categoria = menu::kEventos,
    .caption = "Eventos Tipos de Cálculo",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEvento",
    .tabela = "EVENTOTIPOCALC",
    .sql = "SELECT T.* FROM EVENTOTIPOCALC T ORDER BY T.CODIGOEVENTO, T.CODIGOTIPOCALC"};
constexpr TnFatosClasse kFatosConsultaEventoTipoCalc =
    ConsultaDe(kFatosEventoTipoCalc, {.categoria = menu::kConsultaEventos,
                                      .caption = "Evento/Tipo de Cálculo",
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMEventoTipoCalc::ValidarDado() {
  TnDMDetalheEvento::ValidarDado();
  ChecarCodigo("CODIGOEVENTO", kMsgCodigoEventoInvalido);
  ChecarCodigo("CODIGOTIPOCALC", kMsgCodigoTipoCalculoInvalido);
  ChecarEstruturaRescisao();
}

void TnRuvDMEventoTipoCalc::ChecarEstruturaRescisao() {
  const TnEventoDoDetalhe evento = EventoDoDetalhe("CODIGOEVENTO");
  if (evento.codigoEstrut != kEstruturaSomenteRescisao) return;
  if (nClientDataSet().FieldByName("CODIGOTIPOCALC").ComoInteger() != kTipoCalculoRescisao)
    throw EnField("CODIGOTIPOCALC", kMsgSomenteTipoCalculoRescisao);
}

// The lookup's own filter stays whole: an OR in it must not swallow ours.
void TnRuvDMEventoTipoCalc::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMDetalheEvento::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOTIPOCALC")) return;
  filtro = ApararEspacos(filtro).empty() ? std::string(kFiltroTiposCalculoExcluidos)
                                         : "(" + filtro + ") and " + kFiltroTiposCalculoExcluidos;
}

// ---------------------------------------------------------------- lookup twin

// The twin lists the rows of every pay item: the pay item shows.
void TnRuvDCEventoTipoCalc::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("CODIGOEVENTO", true);
}

}  // namespace corvane

namespace nRuvDMEventoTipoCalc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoTipoCalc>(corvane::kFatosEventoTipoCalc),
                                   fw::Classe<corvane::TnRuvDCEventoTipoCalc>(corvane::kFatosConsultaEventoTipoCalc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoTipoCalc_U
