#include "nRuvDPLimparDebitoGPS_U.h"

#include <algorithm>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "nRuvDPLimparDebitoBase_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosLimparDebitoGPS{.categoria = menu::kImpostosINSS, .caption = "Limpar Débitos GPS"};

// The entries of each kind's group in the list, by the kind's digit in pLimpar.
struct TnGrupoTipos {
  char digito;
  std::size_t primeiro, ultimo;
};
constexpr TnGrupoTipos kGrupos[] = {{'1', 1, 7}, {'2', 9, 10}, {'3', 12, 13}};
constexpr std::size_t kCabecalhos[] = {0, 8, 11};

// What each member is given, as the screen holds it.
constexpr const char* kParamsEmpresa[] = {limpeza::kDataInicial,     limpeza::kDataFinal,      limpeza::kCodigoGrupoProc,    limpeza::kCodigoEmpresa,
                                          limpeza::kCodigoEstab,     limpeza::kValorMinimo,    limpeza::kValorMaximo,        limpeza::kCodigoGrupoImposto,
                                          limpeza::kCodigoImposto,   limpeza::kVariacaoImposto, limpeza::kTipoGPS1,          limpeza::kCodigoPerCalculo,
                                          nullptr};
constexpr const char* kParamsFunc[] = {limpeza::kDataInicial,        limpeza::kDataFinal,     limpeza::kCodigoGrupoProc, limpeza::kCodigoEmpresa,
                                       limpeza::kCodigoFuncContr,    limpeza::kValorMinimo,   limpeza::kValorMaximo,     limpeza::kCodigoGrupoImposto,
                                       limpeza::kCodigoImposto,      limpeza::kVariacaoImposto, limpeza::kTipoGPS1,      nullptr};
constexpr const char* kParamsTerc[] = {limpeza::kDataInicial,   limpeza::kDataFinal,       limpeza::kCodigoTerc, limpeza::kValorMinimo,        limpeza::kValorMaximo,
                                       limpeza::kCodigoGrupoImposto, limpeza::kCodigoImposto, limpeza::kVariacaoImposto, limpeza::kTipoGPS1, nullptr};

std::string SemPrimeiroPontoEVirgula(std::string t) {
  if (!t.empty() && t.front() == ';') t.erase(0, 1);
  return t;
}

}  // namespace

void TnRuvDPLimparDebitoGPS::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  AdicionarItensLimpeza(p, {{limpeza::kDataInicial, 0}, {limpeza::kDataFinal, 1}});
  p.AddItem(limpezagps::kLimpar, "Limpar", {TnTipoCampo::String, 10}, TnControleParam::CheckList)
      .SetNomesValores("Empresa=1;Funcionário=2;Terceiro=3")
      .SetHint("Informe os débitos que deseja excluir")
      .SetPosicao(2);
  AdicionarItensLimpeza(p, {{limpeza::kTipoGPS1, 3},
                            {limpeza::kCodigoPerCalculo, 4},
                            {limpeza::kCodigoGrupoProc, 5},
                            {limpeza::kCodigoEmpresa, 6},
                            {limpeza::kCodigoEstab, 7},
                            {limpeza::kCodigoFuncContr, 8},
                            {limpeza::kCodigoTerc, 9},
                            {limpeza::kValorMinimo, 10},
                            {limpeza::kValorMaximo, 11},
                            {limpeza::kCodigoGrupoImposto, 12},
                            {limpeza::kCodigoImposto, 13},
                            {limpeza::kVariacaoImposto, 14}});
  TnpqParamItem& tipos = p.Param(limpeza::kTipoGPS1).SetNomesValores(limpezagps::kTiposGPS);
  for (std::size_t c : kCabecalhos) tipos.SetOpcaoCabecalho(c);
}

void TnRuvDPLimparDebitoGPS::DataModuleCreate() {
  SetMsgTreeExibir(true);
  TnDMPowerParam::DataModuleCreate();
  PrepararControleImposto(controleImposto_, {TnControleImpostoConst::GrupoGPSOutros, TnControleImpostoConst::GrupoGPS});
  AplicarRegraPeriodo();
}

void TnRuvDPLimparDebitoGPS::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (IguaisSemCaixa(item.Alias(), limpezagps::kLimpar)) AplicarGrupos();
  else if (IguaisSemCaixa(item.Alias(), limpeza::kTipoGPS1)) AplicarRegraPeriodo();
}

// A kind's entries are enabled while its digit is in pLimpar, otherwise
// disabled and unchecked. An empty pLimpar clears every kind: all enabled.
void TnRuvDPLimparDebitoGPS::AplicarGrupos() {
  const std::string limpar(ApararEspacos(Param(limpezagps::kLimpar).Texto()));
  TnpqParamItem& tipos = Param(limpeza::kTipoGPS1);
  const auto& itens = tipos.NomesValores().Itens();
  std::vector<std::string> marcados = SepararLista(tipos.Texto());
  for (const TnGrupoTipos& g : kGrupos) {
    const bool ligado = limpar.empty() || limpar.find(g.digito) != std::string::npos;
    for (std::size_t i = g.primeiro; i <= g.ultimo; ++i) {
      tipos.SetOpcaoHabilitada(i, ligado);
      if (!ligado) std::erase(marcados, itens[i].valor);
    }
  }
  std::string texto;
  for (const std::string& v : marcados) texto += (texto.empty() ? "" : ";") + v;
  if (texto != ApararEspacos(tipos.Texto())) tipos.SetAsString(texto);
}

// The period is asked for only while kind 10 or 9 is checked.
void TnRuvDPLimparDebitoGPS::AplicarRegraPeriodo() {
  const std::string tipos = Param(limpeza::kTipoGPS1).Texto();
  const bool complementar = BitLigado(tipos, 10) || BitLigado(tipos, 9);
  TnpqParamItem& periodo = Param(limpeza::kCodigoPerCalculo);
  periodo.SetEnabled(complementar).SetRequired(complementar);
  if (!complementar && !periodo.EhNulo()) periodo.Limpar();
}

void TnRuvDPLimparDebitoGPS::DoDepoisCriarFiltro(std::string& filtro) const {
  FiltrarPeriodoComplementarGPS(SemPrimeiroPontoEVirgula(std::string(ApararEspacos(Params().Param(limpeza::kTipoGPS1).Texto()))),
                                filtro);
}

bool TnRuvDPLimparDebitoGPS::Escolhe(char tipo) const {
  return limpar_.empty() || limpar_.find(tipo) != std::string::npos;
}

void TnRuvDPLimparDebitoGPS::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  dataInicial_ = DataDoPainel(Params(), limpeza::kDataInicial);
  dataFinal_ = DataDoPainel(Params(), limpeza::kDataFinal);
  limpar_ = std::string(ApararEspacos(Param(limpezagps::kLimpar).Texto()));
  tipoGPS_ = SemPrimeiroPontoEVirgula(std::string(ApararEspacos(Param(limpeza::kTipoGPS1).Texto())));
  const TnpqParamItem& periodo = Param(limpeza::kCodigoPerCalculo);
  codigoPerCalculo_ = periodo.EhNulo() ? 0 : periodo.AsInteger();
  ChecarPeriodoComplementar();
  ChecarImpostoDoPainel(Params(), controleImposto_);
}

// The period's kind as its lookup knows it: the active company's periods.
void TnRuvDPLimparDebitoGPS::ChecarPeriodoComplementar() const {
  if (codigoPerCalculo_ <= 0 || !(BitLigado(tipoGPS_, 9) || BitLigado(tipoGPS_, 10))) return;
  const TnValor tipo =
      PegarValorCampo(Contexto().Conexao(), "PERIODOCALCULO", "CODIGOTIPOCALC", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                      {{"E", PegarEmpresaAtiva()}, {"P", codigoPerCalculo_}});
  const int t = tipo.EhNulo() ? 0 : tipo.ComoInteger();
  if (t != 7 && t != 9) throw EnParam(limpeza::kCodigoPerCalculo, limpezagps::kMsgPeriodoComplementar);
}

void TnRuvDPLimparDebitoGPS::Executar() {
  TnDMPowerParam::Executar();
  LimparControleBaixaAutomaticasVesk();
  if (Escolhe('1')) ExecutarMembro("TnRuvDPLimparDebitoGPSEmpresa", limpezagps::kTituloEmpresa, kParamsEmpresa);
  if (Escolhe('2')) ExecutarMembro("TnRuvDPLimparDebitoGPSFunc", limpezagps::kTituloFuncionario, kParamsFunc);
  if (Escolhe('3')) ExecutarMembro("TnRuvDPLimparDebitoGPSTerc", limpezagps::kTituloTerceiro, kParamsTerc);
  BaixarOcorrenciaVesk(0);
}

// The member lives for its step and is freed also when it fails.
void TnRuvDPLimparDebitoGPS::ExecutarMembro(const char* classe, const char* titulo, const char* const* aliases) {
  TnSubProcesso membro(classe, limpeza::kSufixo);
  TnRuvDPLimparDebitoBase* limpeza = &LimpezaDoProcesso(membro, classe, *this, MsgTree(TnTipoMensagem::AvisoFinal, titulo));
  for (const char* const* a = aliases; *a; ++a) {
    const std::string texto = IguaisSemCaixa(*a, limpeza::kTipoGPS1)          ? tipoGPS_
                              : IguaisSemCaixa(*a, limpeza::kCodigoPerCalculo) ? std::to_string(codigoPerCalculo_)
                                                                      : std::string(ApararEspacos(Param(*a).Texto()));
    limpeza->SetControlValues(*a, texto);
  }
  limpeza->Executar();
}

}  // namespace corvane

namespace nRuvDPLimparDebitoGPS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPLimparDebitoGPS>(corvane::kFatosLimparDebitoGPS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPLimparDebitoGPS_U
