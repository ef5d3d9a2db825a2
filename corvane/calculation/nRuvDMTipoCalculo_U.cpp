#include "nRuvDMTipoCalculo_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

// Opened by name (the period and pay-item screens, the command line): no
// menu item of their own.
namespace {
constexpr TnFatosClasse kFatosTipoCalculo{.categoria = menu::kCadastros,
                                          .caption = "Tipos de Cálculo",
                                          .ordem = 2,
                                          .tabela = "TIPOCALCULO",
                                          .sql =
                                              "SELECT T.CODIGOTIPOCALC, T.DESCRTIPOCALC FROM TIPOCALCULO T "
                                              "ORDER BY T.CODIGOTIPOCALC",
                                          .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaTipoCalculoMenor70 =
    ConsultaDe(kFatosTipoCalculo, {.categoria = menu::kConsultaOutros,
                                   .caption = "Tipo de Cálculo - Menor 70",
                                   .ordem = 80,
                                   .direito = TnDireitoClasse::NaoControlado,
                                   .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMTipoCalculo::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& codigo = ds.FieldByName("CODIGOTIPOCALC");
  if (codigo.EhNulo() || codigo.ComoInteger() < 1) throw EnField("CODIGOTIPOCALC", kMsgTipoCalculoCodigoInvalido);
  if (ApararEspacos(ds.FieldByName("DESCRTIPOCALC").ComoString()).empty())
    throw EnField("DESCRTIPOCALC", kMsgTipoCalculoDescricaoNula);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCTipoCalculoMenor70::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRTIPOCALC");
}

}  // namespace corvane

namespace nRuvDMTipoCalculo_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMTipoCalculo>(corvane::kFatosTipoCalculo),
    fw::Classe<corvane::TnRuvDCTipoCalculoMenor70>(corvane::kFatosConsultaTipoCalculoMenor70));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTipoCalculo_U
