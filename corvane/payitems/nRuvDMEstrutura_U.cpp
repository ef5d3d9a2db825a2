#include "nRuvDMEstrutura_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosEstrutura{.categoria = menu::kEventos,
                                        .caption = "Estruturas",
                                        .ordem = 30,
                                        .tabela = "ESTRUTURA",
                                        .sql = "SELECT T.* FROM ESTRUTURA T ORDER BY T.CODIGOESTRUT",
                                        .separador = true};
constexpr TnFatosClasse kFatosConsultaEstrutura = ConsultaDe(kFatosEstrutura);
}  // namespace

void TnRuvDMEstrutura::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo) ConfigurarSomenteLeitura();
}

void TnRuvDMEstrutura::ConfigurarSomenteLeitura() {
  const bool novo = nClientDataSet().State() == TnDataSetState::dsInsert;
  for (const char* nome : {"TIPOCONTA", "DESCRESTRUT", "CODIGOEVENTOESOCIAL"}) EdEnabledField(nome, novo);
}

void TnRuvDMEstrutura::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  ConfigurarSomenteLeitura();
}

void TnRuvDMEstrutura::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarSomenteLeitura();
}

void TnRuvDMEstrutura::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  ConfigurarSomenteLeitura();
}

void TnRuvDMEstrutura::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (!Importacao() && nClientDataSet().State() == TnDataSetState::dsInsert)
    throw std::runtime_error(kMsgIncluirEstrutura);
}

// Also while importing: an import brings structures, it never takes one away.
void TnRuvDMEstrutura::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  throw std::runtime_error(kMsgExcluirEstrutura);
}

}  // namespace corvane

namespace nRuvDMEstrutura_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEstrutura>(corvane::kFatosEstrutura),
                                   fw::Classe<corvane::TnRuvDCEstrutura>(corvane::kFatosConsultaEstrutura));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEstrutura_U
