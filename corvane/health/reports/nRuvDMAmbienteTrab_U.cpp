/*
 * Sets up the work-environment form and its lookup twin from constant class facts and registers
 * both as one unit. The form locks its key, offers the report button when that report is there,
 * and stamps the typed row whenever automatic values are filled in.
 */
#include "nRuvDMAmbienteTrab_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/health/registries/nCarimboRegistroSST_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAmbienteTrab{
    .categoria = menu::kAreaSST,
    .caption = "Ambiente de Trabalho",
    .ordem = 48,
    .tabela = "AMBIENTETRAB",
    .sql = "SELECT T.* FROM AMBIENTETRAB T ORDER BY T.CODIGOEMPRESA, T.CODIGOAMBIENTETRAB",
    .verificaSelecao = "CODIGOEMPRESA"};
// Derived from the form's facts, so table and query stay the same for both; only what is listed
// here differs.
constexpr TnFatosClasse kFatosConsultaAmbienteTrab =
    ConsultaDe(kFatosAmbienteTrab, {.direito = TnDireitoClasse::NaoControlado, .verificaSelecao = "CODIGOEMPRESA"});
}  // namespace

// ---------------------------------------------------------------- form

void TnRuvDMAmbienteTrab::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  for (const char* campo : {"CODIGOEMPRESA", "CODIGOAMBIENTETRAB"}) GetDefinicao(campo).SetPodeAlterarChave(false);
  // The check runs once, while the form is being configured: a report registered later gets no
  // button on a form already open.
  if (report::RelatorioRegistrado(kRelatorioAmbienteTrab))
    CriarToolButton(ActionsDataSet(), kRelatorioAmbienteTrab, kRelatorioAmbienteTrab,
                    {.onExecute = [this](TnAction&) { report::AbrirRelatorioPorNome(kRelatorioAmbienteTrab, *this); }});
}

// The framework's own automatic values come first, then the stamp is put on the row.
void TnRuvDMAmbienteTrab::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  CarimbarRegistroDigitado(*this);
}

}  // namespace corvane

namespace nRuvDMAmbienteTrab_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMAmbienteTrab>(kFatosAmbienteTrab),
                                   fw::Classe<TnRuvDCAmbienteTrab>(kFatosConsultaAmbienteTrab));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAmbienteTrab_U
