#include "nRuvDMFaixaValorAdicionalHist_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvUtilSalarial_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// A detail of the range set: no menu item of its own, the set's right.
constexpr TnFatosClasse kFatosFaixaValorAdicionalHist{
    .categoria = menu::kSindicatosDetalhes,
    .caption = "Vigência",
    .ordem = 100,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMFaixaValorAdicional",
    .tabela = "FAIXAVALORADICIONALHIST",
    .sql = "SELECT H.* FROM FAIXAVALORADICIONALHIST H ORDER BY H.CODIGOFAIXASALARIO, H.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFaixaValorAdicionalHist =
    ConsultaDe(kFatosFaixaValorAdicionalHist, {.categoria = menu::kConsultaSindicatosDetalhes,
                                               .caption = "Vigência",
                                               .ordem = 100,
                                               .direito = TnDireitoClasse::NaoControlado});
}  // namespace

void TnRuvDMFaixaValorAdicionalHist::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMFaixaValorAdicionalItem", "CODIGOFAIXASALARIO;DATAINICIAL", "CODIGOFAIXASALARIO;DATAINICIAL",
                  "FaixaValorAdicionalItem", "Faixa de Valores"});
}

void ChecarDataEfeitoAteInicial(const TnClientDataSet& ds) {
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  const TnField& efeito = ds.FieldByName("DATAEFEITO");
  ChecarCampo(!inicial.EhNulo() && !efeito.EhNulo() && efeito.ComoData() > inicial.ComoData(), "DATAEFEITO",
              kMsgDataEfeitoMaiorInicial);
}

void TnRuvDMFaixaValorAdicionalHist::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarDataEfeitoAteInicial(nClientDataSet());
}

}  // namespace corvane

namespace nRuvDMFaixaValorAdicionalHist_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFaixaValorAdicionalHist>(corvane::kFatosFaixaValorAdicionalHist),
    fw::Classe<corvane::TnRuvDCFaixaValorAdicionalHist>(corvane::kFatosConsultaFaixaValorAdicionalHist));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaValorAdicionalHist_U
