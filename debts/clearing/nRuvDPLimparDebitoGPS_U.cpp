/*
 * Clears GPS debts of up to three kinds by running one member module per kind, each fed from a
 * single screen. While the user edits, the panel keeps the kinds, the GPS types and the
 * complementary period consistent with each other. ValidarDado then copies the panel into fields
 * that Executar and ExecutarMembro read, so it has to run before them. The members share this
 * module's message list and its BaixaAutomatica object.
 */
#include "nRuvDPLimparDebitoGPS_U.h"

#include <algorithm>

#include "frame/nCategoriasMenu_U.h"
#include "nPainelLimpezaDebito_U.h"
#include "nRuvDPLimparDebitoBase_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/nConfiguracaoRuv_U.h"
#include "platform/payroll/nRotinasDebito_U.h"

namespace corvane {

using namespace limpeza;
using namespace limpezagps;

namespace {

constexpr TnFatosClasse kFatosLimparDebitoGPS{.categoria = menu::kImpostosINSS, .caption = "Limpar Débitos GPS"};

// The entries of each kind's group in the list, by the kind's digit in pLimpar.
struct TnGrupoTipos {
  char digito;
  std::size_t primeiro, ultimo;
};
// Both bounds are inclusive indexes into the options of kTiposGPS. The gaps 0, 8 and 11 are the
// header entries in kCabecalhos, so a change in the order or size of kTiposGPS has to be followed
// in both tables.
constexpr TnGrupoTipos kGrupos[] = {{'1', 1, 7}, {'2', 9, 10}, {'3', 12, 13}};
constexpr std::size_t kCabecalhos[] = {0, 8, 11};

// What each member is given, as the screen holds it.
constexpr const char* kParamsEmpresa[] = {kDataInicial,     kDataFinal,      kCodigoGrupoProc,    kCodigoEmpresa,
                                          kCodigoEstab,     kValorMinimo,    kValorMaximo,        kCodigoGrupoImposto,
                                          kCodigoImposto,   kVariacaoImposto, kTipoGPS1,          kCodigoPerCalculo,
                                          nullptr};
// As in the other two lists, the closing nullptr is what ends the loop in ExecutarMembro; without
// it the loop would read past the array.
constexpr const char* kParamsFunc[] = {kDataInicial,        kDataFinal,     kCodigoGrupoProc, kCodigoEmpresa,
                                       kCodigoFuncContr,    kValorMinimo,   kValorMaximo,     kCodigoGrupoImposto,
                                       kCodigoImposto,      kVariacaoImposto, kTipoGPS1,      nullptr};
constexpr const char* kParamsTerc[] = {kDataInicial,   kDataFinal,       kCodigoTerc, kValorMinimo,        kValorMaximo,
                                       kCodigoGrupoImposto, kCodigoImposto, kVariacaoImposto, kTipoGPS1, nullptr};

// Removes a single leading separator: ";3;4" becomes "3;4", while text without one comes back
// unchanged.
std::string SemPrimeiroPontoEVirgula(std::string t) {
  if (!t.empty() && t.front() == ';') t.erase(0, 1);
  return t;
}

}  // namespace

void TnRuvDPLimparDebitoGPS::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  AdicionarItensLimpeza(p, {{kDataInicial, 0}, {kDataFinal, 1}});
  // The values 1, 2 and 3 are searched for as single characters by AplicarGrupos and Escolhe, so a
  // kind numbered 10 would also match kind 1.
  p.AddItem(kLimpar, "Limpar", {TnTipoCampo::String, 10}, TnControleParam::CheckList)
      .SetNomesValores("Empresa=1;Funcionário=2;Terceiro=3")
      .SetHint("Informe os débitos que deseja excluir")
      .SetPosicao(2);
  AdicionarItensLimpeza(p, {{kTipoGPS1, 3},
                            {kCodigoPerCalculo, 4},
                            {kCodigoGrupoProc, 5},
                            {kCodigoEmpresa, 6},
                            {kCodigoEstab, 7},
                            {kCodigoFuncContr, 8},
                            {kCodigoTerc, 9},
                            {kValorMinimo, 10},
                            {kValorMaximo, 11},
                            {kCodigoGrupoImposto, 12},
                            {kCodigoImposto, 13},
                            {kVariacaoImposto, 14}});
  TnpqParamItem& tipos = p.Param(kTipoGPS1).SetNomesValores(kTiposGPS);
  // Headers are marked by index, so the options have to be set first.
  for (std::size_t c : kCabecalhos) tipos.SetOpcaoCabecalho(c);
}

void TnRuvDPLimparDebitoGPS::DataModuleCreate() {
  SetMsgTreeExibir(true);
  TnDMPowerParam::DataModuleCreate();
  PrepararControleImposto(controleImposto_, {TnControleImpostoConst::GrupoGPSOutros, TnControleImpostoConst::GrupoGPS});
  // Gives the period its starting state from the types as loaded; later changes arrive through
  // ParamChange.
  AplicarRegraPeriodo();
}

void TnRuvDPLimparDebitoGPS::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (IguaisSemCaixa(item.Alias(), kLimpar)) AplicarGrupos();
  else if (IguaisSemCaixa(item.Alias(), kTipoGPS1)) AplicarRegraPeriodo();
}

// A kind's entries are enabled while its digit is in pLimpar, otherwise
// disabled and unchecked. An empty pLimpar clears every kind: all enabled.
void TnRuvDPLimparDebitoGPS::AplicarGrupos() {
  const std::string limpar(ApararEspacos(Param(kLimpar).Texto()));
  TnpqParamItem& tipos = Param(kTipoGPS1);
  const auto& itens = tipos.NomesValores().Itens();
  std::vector<std::string> marcados = SepararLista(tipos.Texto());
  // With pLimpar at "1;3", entries 9 and 10 are disabled and their values leave the checked list,
  // while 1 to 7, 12 and 13 stay enabled.
  for (const TnGrupoTipos& g : kGrupos) {
    const bool ligado = limpar.empty() || limpar.find(g.digito) != std::string::npos;
    for (std::size_t i = g.primeiro; i <= g.ultimo; ++i) {
      tipos.SetOpcaoHabilitada(i, ligado);
      // The value is looked up with the option's own index, header entries included, so kTiposGPS
      // needs at least 14 entries.
      if (!ligado) std::erase(marcados, itens[i].valor);
    }
  }
  std::string texto;
  for (const std::string& v : marcados) texto += (texto.empty() ? "" : ";") + v;
  // This runs inside ParamChange, so the item is assigned only when its text really differs.
  if (texto != ApararEspacos(tipos.Texto())) tipos.SetAsString(texto);
}

// The period is asked for only while kind 10 or 9 is checked.
void TnRuvDPLimparDebitoGPS::AplicarRegraPeriodo() {
  const std::string tipos = Param(kTipoGPS1).Texto();
  const bool complementar = BitLigado(tipos, 10) || BitLigado(tipos, 9);
  TnpqParamItem& periodo = Param(kCodigoPerCalculo);
  periodo.SetEnabled(complementar).SetRequired(complementar);
  // A period chosen earlier must not survive once its types are unchecked, or it would still be
  // handed to the company member.
  if (!complementar && !periodo.EhNulo()) periodo.Limpar();
}

// Takes the types straight from the panel and not from tipoGPS_, so the filter follows the current
// selection even before ValidarDado has run.
void TnRuvDPLimparDebitoGPS::DoDepoisCriarFiltro(std::string& filtro) const {
  FiltrarPeriodoComplementarGPS(SemPrimeiroPontoEVirgula(std::string(ApararEspacos(Params().Param(kTipoGPS1).Texto()))),
                                filtro);
}

bool TnRuvDPLimparDebitoGPS::Escolhe(char tipo) const {
  return limpar_.empty() || limpar_.find(tipo) != std::string::npos;
}

void TnRuvDPLimparDebitoGPS::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  dataInicial_ = DataDoPainel(Params(), kDataInicial);
  dataFinal_ = DataDoPainel(Params(), kDataFinal);
  limpar_ = std::string(ApararEspacos(Param(kLimpar).Texto()));
  tipoGPS_ = SemPrimeiroPontoEVirgula(std::string(ApararEspacos(Param(kTipoGPS1).Texto())));
  const TnpqParamItem& periodo = Param(kCodigoPerCalculo);
  // 0 stands for no period, and ChecarPeriodoComplementar skips its query for it.
  codigoPerCalculo_ = periodo.EhNulo() ? 0 : periodo.AsInteger();
  // Reads tipoGPS_ and codigoPerCalculo_, so both have to be filled by now.
  ChecarPeriodoComplementar();
  ChecarImpostoDoPainel(Params(), controleImposto_);
}

// The period's kind as its lookup knows it: the active company's periods.
void TnRuvDPLimparDebitoGPS::ChecarPeriodoComplementar() const {
  if (codigoPerCalculo_ <= 0 || !(BitLigado(tipoGPS_, 9) || BitLigado(tipoGPS_, 10))) return;
  const TnValor tipo =
      PegarValorCampo(Contexto().Conexao(), "PERIODOCALCULO", "CODIGOTIPOCALC", "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                      {{"E", PegarEmpresaAtiva()}, {"P", codigoPerCalculo_}});
  // A null result becomes 0 and is refused like any other type; only 7 and 9 pass.
  const int t = tipo.EhNulo() ? 0 : tipo.ComoInteger();
  if (t != 7 && t != 9) throw EnParam(kCodigoPerCalculo, kMsgPeriodoComplementar);
}

void TnRuvDPLimparDebitoGPS::Executar() {
  TnDMPowerParam::Executar();
  // The control is cleared before the first member and BaixarOcorrenciaVesk follows the last one.
  // An exception from a member skips the remaining members and that final call.
  LimparControleBaixaAutomaticasVesk();
  if (Escolhe('1')) ExecutarMembro("TnRuvDPLimparDebitoGPSEmpresa", kTituloEmpresa, kParamsEmpresa);
  if (Escolhe('2')) ExecutarMembro("TnRuvDPLimparDebitoGPSFunc", kTituloFuncionario, kParamsFunc);
  if (Escolhe('3')) ExecutarMembro("TnRuvDPLimparDebitoGPSTerc", kTituloTerceiro, kParamsTerc);
  BaixarOcorrenciaVesk(0);
}

// The member lives for its step and is freed also when it fails.
void TnRuvDPLimparDebitoGPS::ExecutarMembro(const char* classe, const char* titulo, const char* const* aliases) {
  TnSubProcesso membro(classe, kSufixo);
  // The member is created from a class name, so its type can be checked only at run time. A class
  // outside TnRuvDPLimparDebitoBase is rejected before it receives any value.
  auto* limpeza = dynamic_cast<TnRuvDPLimparDebitoBase*>(&*membro);
  if (!limpeza) throw std::logic_error(std::string("A classe ") + classe + " não é uma limpeza de débitos");
  limpeza->SetMsgTreeExibir(true);
  limpeza->SetMsgTreeLista(GetMsgTreeLista());
  // The member gets a pointer to this module's object, which stays valid because the member is
  // local to this call.
  limpeza->SetControleBaixaAutomatica(&BaixaAutomatica());
  limpeza->SetEmpItemPai(MsgTree(TnTipoMensagem::AvisoFinal, titulo));
  for (const char* const* a = aliases; *a; ++a) {
    // The types and the period come from the validated fields, so the member sees the list without
    // its leading ";" and "0" when there is no period. The other values are the trimmed panel
    // text.
    const std::string texto = IguaisSemCaixa(*a, kTipoGPS1)          ? tipoGPS_
                              : IguaisSemCaixa(*a, kCodigoPerCalculo) ? std::to_string(codigoPerCalculo_)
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
