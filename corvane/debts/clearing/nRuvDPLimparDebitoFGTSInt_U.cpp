#include "nRuvDPLimparDebitoFGTSInt_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {
constexpr TnFatosClasse kFatosLimparDebitoFGTSInt{.categoria = menu::kFGTS, .caption = "Limpar Débitos FGTS Interno"};
}  // namespace

TnRuvDPLimparDebitoFGTSInt::TnRuvDPLimparDebitoFGTSInt() = default;
TnRuvDPLimparDebitoFGTSInt::~TnRuvDPLimparDebitoFGTSInt() = default;

void TnRuvDPLimparDebitoFGTSInt::CriarParametros() {
  TnLimparDebitoFGTSComum::CriarParametros();
  AdicionarItensLimpeza(Params(), {{limpeza::kCodigoFPAS, 0},
                                   {limpeza::kDataInicial, 1},
                                   {limpeza::kDataFinal, 2},
                                   {limpeza::kCodigoGrupoProc, 3},
                                   {limpeza::kCodigoEmpresa, 4},
                                   {limpeza::kCodigoEstab, 5},
                                   {limpeza::kCodigoPerCalculo, 6},
                                   {limpeza::kCodigoFuncContr, 7},
                                   {limpeza::kValorMinimo, 8},
                                   {limpeza::kValorMaximo, 9},
                                   {limpeza::kCodigoGrupoImposto, 10},
                                   {limpeza::kCodigoImposto, 11},
                                   {limpeza::kVariacaoImposto, 12},
                                   {limpeza::kTipoFGTS, 13}});
  Param(limpeza::kCodigoPerCalculo).SetVisible(false);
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
  if (!ApararEspacos(Param(limpeza::kCodigoImposto).Texto()).empty())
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
