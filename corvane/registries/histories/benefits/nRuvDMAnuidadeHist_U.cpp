#include "nRuvDMAnuidadeHist_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvDMFaixaValorAdicionalHist_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAnuidadeHist{
    .categoria = menu::kCadastros,
    .caption = "Histórico de Anuidades",
    .ordem = 40,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMAnuidade",
    .tabela = "ANUIDADEHIST",
    .sql = "SELECT T.* FROM ANUIDADEHIST T ORDER BY T.CODIGOANUIDADE, T.DATAINICIAL",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaAnuidadeHist = ConsultaDe(kFatosAnuidadeHist,
                                                                {.categoria = menu::kConsultas,
                                                                 .caption = "Histórico de Anuidades",
                                                                 .ordem = 10,
                                                                 .direito = TnDireitoClasse::NaoControlado,
                                                                 .criarMenu = false});
}  // namespace

void TnRuvDMAnuidadeHist::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({.classe = "TnRuvDMAnuidadeItem",
                  .camposMestre = "CODIGOANUIDADE;DATAINICIAL",
                  .camposDetalhe = "CODIGOANUIDADE;DATAINICIAL",
                  .nome = "",
                  .titulo = "Itens da Tabela de Anuidade",
                  .emGrade = true});
}

void TnRuvDMAnuidadeHist::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo) CarimbarAuditoriaHistorico(nClientDataSet());
}

void TnRuvDMAnuidadeHist::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  CarimbarAuditoriaHistorico(nClientDataSet());
}

// The month of effect may equal the start month, never follow it.
void TnRuvDMAnuidadeHist::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarDataEfeitoAteInicial(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMAnuidadeHist_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAnuidadeHist>(corvane::kFatosAnuidadeHist),
                                   fw::Classe<corvane::TnRuvDCAnuidadeHist>(corvane::kFatosConsultaAnuidadeHist));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAnuidadeHist_U
