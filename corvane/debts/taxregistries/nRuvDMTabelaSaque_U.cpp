#include "nRuvDMTabelaSaque_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// Opened by name (the withdrawals, the web client): no menu item of its own.
constexpr TnFatosClasse kFatosTabelaSaque{.categoria = menu::kCadastros,
                                          .caption = "Tabela de Saque do FGTS",
                                          .ordem = 1,
                                          .tabela = "TABELASAQUE",
                                          .sql = "SELECT T.* FROM TABELASAQUE T ORDER BY T.CODIGOSAQUE",
                                          .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaTabelaSaque =
    ConsultaDe(kFatosTabelaSaque, {.categoria = menu::kConsultaImpostosCadastros,
                                   .caption = "Tabela de Saque do F.G.T.S.",
                                   .ordem = 30,
                                   .direito = TnDireitoClasse::NaoControlado,
                                   .criarMenu = false});
}  // namespace

// The code first: a row without a valid code says so even without a description.
void TnRuvDMTabelaSaque::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& codigo = ds.FieldByName("CODIGOSAQUE");
  if (codigo.EhNulo() || codigo.ComoInteger() < 1) throw std::runtime_error(kMsgCodigoTabelaSaqueInvalido);
  const TnField& descricao = ds.FieldByName("DESCRSAQUE");
  if (descricao.EhNulo() || ApararEspacos(descricao.ComoString()).empty())
    throw std::runtime_error(kMsgDescricaoTabelaSaqueNula);
}

}  // namespace corvane

namespace nRuvDMTabelaSaque_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTabelaSaque>(corvane::kFatosTabelaSaque),
                                   fw::Classe<corvane::TnRuvDCTabelaSaque>(corvane::kFatosConsultaTabelaSaque));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabelaSaque_U
