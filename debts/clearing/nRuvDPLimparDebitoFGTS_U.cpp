#include "nRuvDPLimparDebitoFGTS_U.h"

#include <stdexcept>

#include "frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "nRuvDPLimparDebitoFGTSInt_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace limpeza;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoFGTS{.categoria = menu::kFGTS, .caption = "Limpar Débitos FGTS"};
constexpr const char* kClasseInterno = "TnRuvDPLimparDebitoFGTSInt";
}  // namespace

void TnRuvDPLimparDebitoFGTS::CriarParametros() {
  TnLimparDebitoFGTSComum::CriarParametros();
  AdicionarItensLimpeza(Params(), {{kDataInicial, 0},
                                   {kDataFinal, 1},
                                   {kCodigoGrupoProc, 2},
                                   {kCodigoEmpresa, 3},
                                   {kCodigoPerCalculo, 4},
                                   {kValorMinimo, 5},
                                   {kValorMaximo, 6},
                                   {kCodigoGrupoImposto, 7},
                                   {kCodigoImposto, 8},
                                   {kVariacaoImposto, 9},
                                   {kCodigoFPAS, 10},
                                   {kTipoFGTS, 11}});
  Param(kCodigoPerCalculo).SetVisible(false);
}

void TnRuvDPLimparDebitoFGTS::DataModuleCreate() {
  TnLimparDebitoFGTSComum::DataModuleCreate();
  TnDM& dm = InstanciasDM(Contexto()).CriarDMNovo(kClasseInterno, nullptr, kSufixo);
  interno_ = dynamic_cast<TnRuvDPLimparDebitoFGTSInt*>(&dm);
  if (!interno_) {
    InstanciasDM(Contexto()).DestruirDM(&dm);
    throw std::logic_error(std::string("A classe ") + kClasseInterno + " não é a limpeza interna do FGTS");
  }
  PrepararControleImposto(controleImposto_, {TnControleImpostoConst::GrupoFGTS});
  Param(kCodigoPerCalculo).Limpar();
  Param(kTipoFGTS).Limpar();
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
  for (const char* alias : {kDataInicial, kDataFinal, kValorMinimo, kValorMaximo, kCodigoGrupoImposto, kCodigoImposto,
                            kVariacaoImposto, kCodigoFPAS, kCodigoPerCalculo, kCodigoEmpresa, kCodigoGrupoProc})
    interno_->Param(alias).SetValor(Param(alias).Valor());
}

}  // namespace corvane

namespace nRuvDPLimparDebitoFGTS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPLimparDebitoFGTS>(corvane::kFatosLimparDebitoFGTS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoFGTS_U
