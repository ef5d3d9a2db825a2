#include "nRuvDPAreaTrabalhoProvisao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMProvisao13_U.h"
#include "nRuvDMProvisaoFeriasEmDias_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosAreaTrabalhoProvisao{
    .categoria = menu::kAreasTrabalho, .caption = kTituloAreaProvisoes, .ordem = 7,
    .direitoPadrao = kDireitoPadraoAreaProvisoes};

// The classes and reports the menu names that live elsewhere.
constexpr const char* kClasseConsultaContabil = "TnRuvDPConsultaContabil";
constexpr const char* kClasseContabilizacao = "TnRuvDPContabilizacao";
constexpr const char* kRelatorioProvisao13Graf = "nRuvRRProvisao13Graf";
constexpr const char* kRelatorioProvisao13Rateio = "nRuvRRProvisao13Rat";
constexpr const char* kRelatorioContabil = "nruvRRContab";

}  // namespace

std::string TnRuvDPAreaTrabalhoProvisao::GetEnderecoAjuda() const {
  return EnderecoConfigurado(EhWebOrHttp() ? kVarAjudaAreaProvisoesWeb : kVarAjudaAreaProvisoes, "");
}

void TnRuvDPAreaTrabalhoProvisao::CreateMenuItems(TnMenu& menu) {
  TnDMPowerParamAreaTrabalho::CreateMenuItems(menu);
  menu.Add("Cálculo");
  menu.AddItem("Provisão Férias", kClasseCalculoProvisaoFeriasEmDias);
  menu.AddItem("Provisão 13o Salário", kClasseCalculoProv13);
  menu.Add("Consultas");
  menu.AddItem("Provisão Férias", kClasseProvisaoFeriasEmDias);
  menu.AddItem("Provisão 13o Salário", kClasseProvisao13);
  menu.AddItem("Consulta Contabilização", kClasseConsultaContabil);
  menu.Add("Contabilização");
  menu.AddItem("Integração Contábil", kClasseContabilizacao);
  menu.Add("Relatórios");
  menu.AddSubitem("Provisões");
  menu.AddItem("Provisão Férias", kRelatorioProvisaoFeriasEmDiasGraf);
  menu.AddItem("Provisão Férias Rateio", kRelatorioProvisaoFeriasEmDiasRateio);
  menu.AddItem("Provisão 13o Salário", kRelatorioProvisao13Graf);
  menu.AddItem("Provisão 13o Salário Rateio", kRelatorioProvisao13Rateio);
  menu.EndSubitem();
  menu.AddSubitem("Contabilização");
  menu.AddItem("Relatório Contábil", kRelatorioContabil);
  menu.EndSubitem();
}

}  // namespace corvane

namespace nRuvDPAreaTrabalhoProvisao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDPAreaTrabalhoProvisao>(corvane::kFatosAreaTrabalhoProvisao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAreaTrabalhoProvisao_U
