#include "nRuvDPLimparDebitoFGTS_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "nRuvDPLimparDebitoFGTSInt_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoFGTS{.categoria = menu::kFGTS, .caption = "Limpar Débitos FGTS"};
constexpr const char* kClasseInterno = "TnRuvDPLimparDebitoFGTSInt";
}  // namespace

void TnRuvDPLimparDebitoFGTS::CriarParametros() {
  TnLimparDebitoFGTSComum::CriarParametros();
  AdicionarItensLimpeza(Params(), {{limpeza::kDataInicial, 0},
                                   {limpeza::kDataFinal, 1},
                                   {limpeza::kCodigoGrupoProc, 2},
                                   {limpeza::kCodigoEmpresa, 3},
                                   {limpeza::kCodigoPerCalculo, 4},
                                   {limpeza::kValorMinimo, 5},
                                   {limpeza::kValorMaximo, 6},
                                   {limpeza::kCodigoGrupoImposto, 7},
                                   {limpeza::kCodigoImposto, 8},
                                   {limpeza::kVariacaoImposto, 9},
                                   {limpeza::kCodigoFPAS, 10},
                                   {limpeza::kTipoFGTS, 11}});
  Param(limpeza::kCodigoPerCalculo).SetVisible(false);
}

void TnRuvDPLimparDebitoFGTS::DataModuleCreate() {
  TnLimparDebitoFGTSComum::DataModuleCreate();
  TnDM& dm = InstanciasDM(Contexto()).CriarDMNovo(kClasseInterno, nullptr, limpeza::kSufixo);
  interno_ = dynamic_cast<TnRuvDPLimparDebitoFGTSInt*>(&dm);
  if (!interno_) {
    InstanciasDM(Contexto()).DestruirDM(&dm);
    throw std::logic_error(std::string("A classe ") + kClasseInterno + " não é a limpeza interna do FGTS");
  }
  PrepararControleImposto(controleImposto_, {TnControleImpostoConst::GrupoFGTS});
  Param(limpeza::kCodigoPerCalculo).Limpar();
  Param(limpeza::kTipoFGTS).Limpar();
}

void TnRuvDPLimparDebitoFGTS::DataModuleDestroy() {
  if (interno_) InstanciasDM(Contexto()).DestruirDM(interno_);
  interno_ = nullptr;
  TnLimparDebitoFGTSComum::DataModuleDestroy();
}

void TnRuvDPLimparDebitoFGTS::ValidarDado() {
  TnLimparDebitoFGTSComum::ValidarDado();
  ChecarImpostoDoPainel(Params(), controleImposto_);
}

void TnRuvDPLimparDebitoFGTS::Executar() {
  TnLimparDebitoFGTSComum::Executar();
  LimparControleBaixaAutomaticasVesk();
  CopiarParametros();
  // The second pass writes into this screen's tree and settlement list.
  interno_->SetMsgTreeLista(GetMsgTreeLista());
  interno_->SetEmpItemPai(EmpItemPai());
  interno_->SetControleBaixaAutomatica(&BaixaAutomatica());
  interno_->SetDmPowerParam(this);
  interno_->Executar();
  ReabrirOcorrenciaVesk(0);
}

// The companies and the processing group go as typed: both panels take a
// list of codes. The FGTS detail kinds are not the screen's to pass.
void TnRuvDPLimparDebitoFGTS::CopiarParametros() {
  for (const char* alias : {limpeza::kDataInicial, limpeza::kDataFinal, limpeza::kValorMinimo, limpeza::kValorMaximo, limpeza::kCodigoGrupoImposto, limpeza::kCodigoImposto,
                            limpeza::kVariacaoImposto, limpeza::kCodigoFPAS, limpeza::kCodigoPerCalculo, limpeza::kCodigoEmpresa, limpeza::kCodigoGrupoProc})
    interno_->Param(alias).SetValor(Param(alias).Valor());
}

}  // namespace corvane

namespace nRuvDPLimparDebitoFGTS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPLimparDebitoFGTS>(corvane::kFatosLimparDebitoFGTS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoFGTS_U
