#include "nRuvDPLimparDebitoFGTSInt_U.h"

#include "frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace limpeza;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoFGTSInt{.categoria = menu::kFGTS, .caption = "Limpar Débitos FGTS Interno"};
}  // namespace

TnRuvDPLimparDebitoFGTSInt::TnRuvDPLimparDebitoFGTSInt() = default;
TnRuvDPLimparDebitoFGTSInt::~TnRuvDPLimparDebitoFGTSInt() = default;

void TnRuvDPLimparDebitoFGTSInt::CriarParametros() {
  TnLimparDebitoFGTSComum::CriarParametros();
  AdicionarItensLimpeza(Params(), {{kCodigoFPAS, 0},
                                   {kDataInicial, 1},
                                   {kDataFinal, 2},
                                   {kCodigoGrupoProc, 3},
                                   {kCodigoEmpresa, 4},
                                   {kCodigoEstab, 5},
                                   {kCodigoPerCalculo, 6},
                                   {kCodigoFuncContr, 7},
                                   {kValorMinimo, 8},
                                   {kValorMaximo, 9},
                                   {kCodigoGrupoImposto, 10},
                                   {kCodigoImposto, 11},
                                   {kVariacaoImposto, 12},
                                   {kTipoFGTS, 13}});
  Param(kCodigoPerCalculo).SetVisible(false);
}

// Checked before anything is deleted, so that a refused code leaves the
// debts as they were.
void TnRuvDPLimparDebitoFGTSInt::Executar() {
  ChecarImpostoDaTela();
  TnLimparDebitoFGTSComum::Executar();
  AtualizarAbertos({"TnDurnDMDebitoFGTS", "TnDurnDCDebitoFGTS", "TnDurnDMDebitoFGTSFunc", "TnDurnDCDebitoFGTSFunc"});
}

void TnRuvDPLimparDebitoFGTSInt::ChecarImpostoDaTela() {
  if (!dmPowerParam_) return;
  if (!controleImposto_) {
    controleImposto_ = std::make_unique<TnControleImposto>();
    PrepararControleImposto(*controleImposto_, {TnControleImpostoConst::GrupoFGTS});
  }
  if (!ApararEspacos(Param(kCodigoImposto).Texto()).empty())
    ChecarImpostoDoPainel(dmPowerParam_->Params(), *controleImposto_);
  dmPowerParam_ = nullptr;
}

}  // namespace corvane

namespace nRuvDPLimparDebitoFGTSInt_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPLimparDebitoFGTSInt>(corvane::kFatosLimparDebitoFGTSInt));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoFGTSInt_U
