#include "nruvDPCalculoGPS_U.h"

#include "nGPSDissidio_U.h"
#include "nGeracaoGPSFuncTerc_U.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <vector>

#include "corvane/debts/clearing/nPainelLimpezaDebito_U.h"
#include "corvane/debts/clearing/nRuvDPLimparDebitoBase_U.h"
#include "corvane/debts/compensation/nRuvOGPSConsolidada_U.h"
#include "corvane/debts/compensation/nruvDPCorrecaoArredondamentoServicoTerc_U.h"
#include "corvane/debts/screens/nGeracaoDebitoTela_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvConstSqlGPS_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/debts/nIGerarDebitoGPSEmpresa_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/debts/nRotinasGPS_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"

namespace corvane {

namespace calculogps::campos {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

std::string Texto(const TnField& f) { return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString())); }
TnData Data(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }
int Inteiro(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInteger(); }
std::string TextoPeriodo(const TPeriodo& p) { return p.DataInicial.ParaTextoBR() + " á " + p.DataFinal.ParaTextoBR(); }

}  // namespace calculogps::campos

using namespace calculogps;
using namespace calculogps::campos;

namespace {

// The agreement run's headings.
constexpr const char* kTituloGeracaoDissidio = "Geração do Cálculo GPS Dissídio";
constexpr const char* kTituloEmpresaDissidio = "Geração GPS Empresa Dissídio ";
constexpr const char* kTituloDebitosDissidio = "Geração dos Débitos Período Dissídio";

constexpr TnFatosClasse kFatosCalculoGPS{.categoria = menu::kImpostosINSS, .caption = "Cálculo GPS"};

// The entries of pTipoGPS1 by index.
constexpr std::size_t kEntradaEmpresa = 0, kEntradaNormal = 1, kEntrada13 = 2, kEntradaComplementar = 3,
                      kEntradaRetencaoOutras = 4, kEntradaRetencaoTerceiro = 5, kEntradaRecebimentos = 6,
                      kEntradaDissidio = 7, kEntradaFuncionario = 8, kEntradaFuncNormal = 9, kEntradaFunc13 = 10,
                      kEntradaTerceiro = 11, kEntradaTercNormal = 12, kEntradaTerc13 = 13;
constexpr std::size_t kCabecalhos[] = {kEntradaEmpresa, kEntradaFuncionario, kEntradaTerceiro};

// The entries each choice of pCalcular leaves on.
struct TnGrupoCalcular {
  const char* valor;
  std::size_t primeiro, ultimo;
};
constexpr TnGrupoCalcular kGruposCalcular[] = {
    {"1", kEntradaNormal, kEntradaDissidio}, {"2", kEntradaFuncNormal, kEntradaFunc13}, {"3", kEntradaTercNormal, kEntradaTerc13}};

int Inteiro(std::string_view texto) {
  texto = ApararEspacos(texto);
  int v = 0;
  const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  return ec == std::errc() && p == texto.data() + texto.size() ? v : 0;
}

// An establishment closed before the period starts has nothing of it.
bool EncerradoAntes(const TnLinhaGPSEmpresa& linha, const TPeriodo& periodo) {
  return !linha.dataEncerAtiv.EhZero() && linha.dataEncerAtiv < periodo.DataInicial;
}

}  // namespace

TnruvDPCalculoGPS::TnruvDPCalculoGPS() = default;
TnruvDPCalculoGPS::~TnruvDPCalculoGPS() = default;

void TnruvDPCalculoGPS::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Opções");
  p.AddItemEntrada(kDataInicial, "Data Inicial", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetHint("Informe a data inicial para geração dos débitos")
      .SetRequired(true);
  p.AddItemEntrada(kDataFinal, "Data Final", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetHint("Informe a data final para geração dos débitos")
      .SetRequired(true);
  p.AddItem(kCalcular, "Calcular", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("GPS Empresa=1;GPS Funcionário=2;GPS Terceiro=3")
      .SetHint("Informe o que deseja calcular")
      .SetRequired(true);
  TnpqParamItem& tipos = p.AddItem(kTipoGPS1, "Tipo GPS", {TnTipoCampo::String, 250}, TnControleParam::CheckList)
                             .SetNomesValores(kTiposGPS)
                             .SetHint("Tipo GPS")
                             .SetRequired(true);
  for (std::size_t c : kCabecalhos) tipos.SetOpcaoCabecalho(c);
  p.AddItemEntrada(kCodigoPerCalculo, "Período de Cálculo", "CODIGOPERCALCULO").SetHint("Código do Período de Cálculo");
  p.AddItemEntrada(kCodigoImpostoCompl, "Imposto GPS Complementar", "CODIGOIMPOSTO").SetValorPadrao("2950");
  p.AddItemEntrada(kVariacaoImpostoCompl, "", "VARIACAOIMPOSTO").SetValorPadrao("51");
  p.AddItemEntrada(kImpostoVenc, "Vencimento Imposto", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetHint("Informe a data de vencimento do imposto");
  p.AddItemEntrada(kGPSRecebIndiv, "GPS Recebimentos Individuais", "DICSIMNAO")
      .SetValorPadrao("0")
      .SetHint("Gerar GPS Recebimentos Individuais (para cada Recebimento uma GPS)")
      .SetRequired(true);
  p.AddItemEntrada(kCompProdRural, "Compensar Valor Produtor Rural", "DICSIMNAO")
      .SetValorPadrao("0")
      .SetHint("Compensar Valor com Origem de GPS Produtor Rural");
  p.AddItem(kImprimir, "Impressão após efetuar o cálculo", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Imprimir GPS=1;Código de Barras=2;Não Imprimir=0")
      .SetValorPadrao("0")
      .SetHint("Informe o que deseja Imprimir")
      .SetRequired(true)
      .SetVisible(!EhCloud());
  p.AddSeparador("[Filtros]");
  p.AddItem(kCodigoGrupoProc, "Grupo Processamento", {TnTipoCampo::Integer}, TnControleParam::Edit)
      .SetHint("Código do Grupo de Processamento");
  p.AddItem(kCodigoEmpresa, "Empresas", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kCodigoEstab, "Filiais", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kCodigoFuncContr, "Funcionários", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kCodigoTerc, "Terceiros", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItemEntrada(kCodigoConfig, "Código Configuração", "CODIGOCONFIG").SetControle(TnControleParam::Oculto);
  // The web executable's date field takes the browser's own date format.
  if (EhHttpExe()) p.Param(kDataInicial).SetMascara("");
}

void TnruvDPCalculoGPS::DataModuleCreate() {
  SetMsgTreeExibir(true);
  TnDMPowerParam::DataModuleCreate();
  DepoisConfigurar();
}

void TnruvDPCalculoGPS::DepoisConfigurar() {
  FControleImposto = std::make_unique<TnControleImposto>();
  PrepararControleImposto(*FControleImposto,
                          {TnControleImpostoConst::GrupoGPSOutros, TnControleImpostoConst::GrupoGPS});
  marcadosAntes_ = Param(kTipoGPS1).Texto();
  HabilitarImpostoComplementar(EntradaMarcada(kEntradaDissidio));
  CarregarPeriodoSelecao();
  const bool periodo = EntradaMarcada(kEntradaComplementar) || EntradaMarcada(kEntradaDissidio);
  Param(kCodigoPerCalculo).SetEnabled(periodo).SetRequired(periodo);
  // At opening the rural compensation follows entry 4; the first click ties it to entry 5.
  const bool rural = EntradaMarcada(kEntradaRetencaoOutras);
  Param(kCompProdRural).SetEnabled(rural).SetRequired(rural);
}

void TnruvDPCalculoGPS::Refresh() {
  TnDMPowerParam::Refresh();
  CarregarPeriodoSelecao();
}

void TnruvDPCalculoGPS::HabilitarImpostoComplementar(bool ligado) {
  for (const char* alias : {kCodigoImpostoCompl, kVariacaoImpostoCompl, kImpostoVenc})
    Param(alias).SetEnabled(ligado).SetRequired(ligado);
}

// The dates of the active calculation period, when the selection set them.
void TnruvDPCalculoGPS::CarregarPeriodoSelecao() {
  for (const auto& [global, alias] : {std::pair{"gDataIniCalc", kDataInicial}, std::pair{"gDataFinCalc", kDataFinal}}) {
    const std::string valor(ApararEspacos(Contexto().PegarValorExternalVar(global)));
    if (valor.empty() || !TnData::Ler(valor)) continue;
    SetControlValues(alias, valor);
  }
}

bool TnruvDPCalculoGPS::EntradaMarcada(std::size_t indice) const {
  const TnpqParamItem& tipos = Params().Param(kTipoGPS1);
  const auto& itens = tipos.NomesValores().Itens();
  if (indice >= itens.size()) return false;
  const std::vector<std::string> marcados = SepararLista(tipos.Texto());
  return std::find(marcados.begin(), marcados.end(), itens[indice].valor) != marcados.end();
}

void TnruvDPCalculoGPS::DesmarcarEntradas(std::initializer_list<std::size_t> indices) {
  TnpqParamItem& tipos = Param(kTipoGPS1);
  const auto& itens = tipos.NomesValores().Itens();
  std::vector<std::string> marcados = SepararLista(tipos.Texto());
  for (std::size_t i : indices)
    if (i < itens.size()) std::erase(marcados, itens[i].valor);
  std::string texto;
  for (const std::string& v : marcados)
    if (!ApararEspacos(v).empty()) texto += (texto.empty() ? "" : ";") + v;
  if (texto != ApararEspacos(tipos.Texto())) tipos.SetAsString(texto);
}

void TnruvDPCalculoGPS::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (aplicandoLista_) return;
  if (IguaisSemCaixa(item.Alias(), kTipoGPS1)) {
    // A list typed at once acts as a click on each entry it changed, in order.
    const auto& itens = item.NomesValores().Itens();
    const std::vector<std::string> antes = SepararLista(marcadosAntes_);
    const std::vector<std::string> agora = SepararLista(item.Texto());
    std::vector<int> mudados;
    for (std::size_t i = 0; i < itens.size(); ++i) {
      const bool a = std::find(antes.begin(), antes.end(), itens[i].valor) != antes.end();
      const bool n = std::find(agora.begin(), agora.end(), itens[i].valor) != agora.end();
      if (a != n && itens[i].valor != "-1") mudados.push_back(static_cast<int>(i));
    }
    for (int i : mudados) CheckListBoxClickCheck(i);
    marcadosAntes_ = Param(kTipoGPS1).Texto();
  } else if (IguaisSemCaixa(item.Alias(), kCalcular)) {
    AplicarCalcular();
  } else if (IguaisSemCaixa(item.Alias(), kDataInicial) || IguaisSemCaixa(item.Alias(), kDataFinal)) {
    AplicarRegraDezembro();
  }
}

void TnruvDPCalculoGPS::CheckListBoxClickCheck(int selecionado) {
  aplicandoLista_ = true;
  try {
    switch (selecionado) {
      case kEntradaNormal: DesmarcarEntradas({kEntrada13, kEntradaComplementar, kEntradaDissidio}); break;
      case kEntrada13: DesmarcarEntradas({kEntradaNormal, kEntradaComplementar, kEntradaDissidio}); break;
      case kEntradaComplementar: DesmarcarEntradas({kEntradaNormal, kEntrada13, kEntradaDissidio}); break;
      case kEntradaDissidio:
        DesmarcarEntradas({kEntradaNormal, kEntrada13, kEntradaComplementar, kEntradaRetencaoOutras,
                           kEntradaRetencaoTerceiro, kEntradaRecebimentos});
        break;
      case kEntradaRetencaoOutras:
      case kEntradaRetencaoTerceiro:
      case kEntradaRecebimentos: DesmarcarEntradas({kEntradaDissidio}); break;
      case kEntradaFuncNormal: DesmarcarEntradas({kEntradaFunc13}); break;
      case kEntradaFunc13: DesmarcarEntradas({kEntradaFuncNormal}); break;
      case kEntradaTercNormal: DesmarcarEntradas({kEntradaTerc13}); break;
      case kEntradaTerc13: DesmarcarEntradas({kEntradaTercNormal}); break;
      default: break;
    }
    TnpqParamItem& periodo = Param(kCodigoPerCalculo);
    if (EntradaMarcada(kEntradaComplementar) || EntradaMarcada(kEntradaDissidio)) {
      periodo.SetEnabled(true).SetRequired(true);
    } else {
      periodo.SetEnabled(false).SetRequired(false);
      if (!periodo.EhNulo()) periodo.Limpar();
    }
    const bool rural = EntradaMarcada(kEntradaRetencaoTerceiro);
    TnpqParamItem& compProdRural = Param(kCompProdRural);
    if (!rural) compProdRural.SetAsString("0");
    compProdRural.SetEnabled(rural).SetRequired(rural);
    HabilitarImpostoComplementar(EntradaMarcada(kEntradaDissidio));
  } catch (...) {
    aplicandoLista_ = false;
    throw;
  }
  aplicandoLista_ = false;
}

// Each choice of pCalcular leaves its own group of kinds; the others are
// switched off and unchecked.
void TnruvDPCalculoGPS::AplicarCalcular() {
  const std::string valor(ApararEspacos(Param(kCalcular).Texto()));
  TnpqParamItem& tipos = Param(kTipoGPS1);
  aplicandoLista_ = true;
  try {
    for (const TnGrupoCalcular& g : kGruposCalcular) {
      const bool ligado = valor == g.valor;
      for (std::size_t i = g.primeiro; i <= g.ultimo; ++i) {
        tipos.SetOpcaoHabilitada(i, ligado);
        if (!ligado) DesmarcarEntradas({i});
      }
    }
  } catch (...) {
    aplicandoLista_ = false;
    throw;
  }
  aplicandoLista_ = false;
  marcadosAntes_ = tipos.Texto();
}

void TnruvDPCalculoGPS::AplicarRegraDezembro() {
  if (!EntradaMarcada(kEntradaNormal) || !EntradaMarcada(kEntrada13)) return;
  for (const char* alias : {kDataInicial, kDataFinal}) {
    const auto d = TnData::Ler(ApararEspacos(Param(alias).Texto()));
    if (d && d->Mes() == 12) {
      aplicandoLista_ = true;
      DesmarcarEntradas({kEntrada13});
      aplicandoLista_ = false;
      marcadosAntes_ = Param(kTipoGPS1).Texto();
      return;
    }
  }
}

void TnruvDPCalculoGPS::DoDepoisCriarFiltro(std::string& filtro) const {
  FiltrarPeriodoComplementarGPS(std::string(ApararEspacos(Params().Param(kTipoGPS1).Texto())), filtro);
}

bool TnruvDPCalculoGPS::Escolhido(int tipo) const { return BitLigado(FTipoGPS, tipo); }
bool TnruvDPCalculoGPS::SoDissidio() const { return FTipoGPS == "9"; }

void TnruvDPCalculoGPS::ValidarDado() {
  TnDMConexao& con = Contexto().Conexao();
  ValidarNaTransacao(con, [&] {
    TnDMPowerParam::ValidarDado();
    // Whole months: an unreadable date stays the zero date.
    const TnData inicio = DataDoPainel(Params(), kDataInicial);
    const TnData fim = DataDoPainel(Params(), kDataFinal);
    FDataInicial = inicio.EhZero() ? inicio : inicio.InicioDoMes();
    FDataFinal = fim.EhZero() ? fim : fim.FimDoMes();
    FTipoGPS = std::string(ApararEspacos(Param(kTipoGPS1).Texto()));
    if (!FTipoGPS.empty() && FTipoGPS.front() == ';') FTipoGPS.erase(0, 1);
    FGPSRecebIndiv = Inteiro(Param(kGPSRecebIndiv).Texto());
    FCodigoGrupoProc = std::string(ApararEspacos(Param(kCodigoGrupoProc).Texto()));
    FCodigoEmpresa = std::string(ApararEspacos(Param(kCodigoEmpresa).Texto()));
    FCodigoEstab = std::string(ApararEspacos(Param(kCodigoEstab).Texto()));
    FCodigoFuncContr = std::string(ApararEspacos(Param(kCodigoFuncContr).Texto()));
    FCodigoTerc = std::string(ApararEspacos(Param(kCodigoTerc).Texto()));
    FCalcular = std::string(ApararEspacos(Param(kCalcular).Texto()));
    if (SoDissidio()) {
      const bool existe = PegarTemRegistro(
          con, "IMPOSTO", "PERIODOAPURACAO", "CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V",
          TnParametros{{"C", Inteiro(Param(kCodigoImpostoCompl).Texto())},
                       {"V", Inteiro(Param(kVariacaoImpostoCompl).Texto())}});
      if (!existe) throw std::runtime_error(kMsgImpostoInexistente);
    }
    if ((Escolhido(2) || Escolhido(6)) && (FDataInicial.Mes() != 12 || FDataFinal.Mes() != 12))
      throw std::runtime_error(kMsg13Dezembro);
    if (!ModoTeste()) ValidarPeriodoComplementar();
    FEmpresas = std::string(ApararEspacos(EmpresasGrupoCalculo(con, Inteiro(FCodigoGrupoProc), FCodigoEmpresa)));
  });
  if (!ControleCalcAutoEtapaEmp(Contexto()).EhCalcAuto() && !ConfirmarArredondamento()) Abort();
}

// The panel's company as a number (a list of companies: the active one).
static int EmpresaDoPainel(const TnDMPowerParam& dm) {
  const int e = Inteiro(dm.GetControlValues(kCodigoEmpresa));
  return e > 0 ? e : PegarEmpresaAtiva();
}

void TnruvDPCalculoGPS::ValidarPeriodoComplementar() const {
  if (!(Escolhido(9) || Escolhido(10))) return;
  const int periodo = Inteiro(Params().Param(kCodigoPerCalculo).Texto());
  if (periodo <= 0) return;
  auto ds = ExecutarSQL(Contexto().Conexao(),
                        "SELECT CODIGOTIPOCALC, CODIGOPERCALCULOAGRUPADOR FROM PERIODOCALCULO WHERE CODIGOEMPRESA = "
                        ":E AND CODIGOPERCALCULO = :P",
                        TnParametros{{"E", EmpresaDoPainel(*this)}, {"P", periodo}});
  const int tipo = ds->IsEmpty() || ds->Fields(0).EhNulo() ? 0 : ds->Fields(0).ComoInteger();
  const int agrupador = ds->IsEmpty() || ds->Fields(1).EhNulo() ? 0 : ds->Fields(1).ComoInteger();
  if (tipo == 7 && agrupador != 0) throw EnParam(kCodigoPerCalculo, kMsgPeriodoAgrupador);
  if (tipo != 7 && tipo != 9) throw EnParam(kCodigoPerCalculo, kMsgPeriodoComplementar);
}

TnData TnruvDPCalculoGPS::PegarCompetenciaArredondamento(int empresa) const {
  if (BitLigado(std::string(ApararEspacos(Params().Param(kTipoGPS1).Texto())), 9))
    return PegarDataHomologacaoDissidio(Contexto().Conexao(), empresa,
                                        Inteiro(Params().Param(kCodigoPerCalculo).Texto()))
        .InicioDoMes();
  return DataDoPainel(Params(), kDataInicial).InicioDoMes();
}

int TnruvDPCalculoGPS::PegarIndicativoApuracao() const {
  return BitLigado(std::string(ApararEspacos(Params().Param(kTipoGPS1).Texto())), 2) ? 2 : 1;
}

bool TnruvDPCalculoGPS::ConfirmarArredondamento() {
  FPodeArredondarValores = true;
  TnDMConexao& con = Contexto().Conexao();
  const std::string empresas =
      EmpresasGrupoCalculo(con, Inteiro(GetControlValues(kCodigoGrupoProc)), ApararEspacos(GetControlValues(kCodigoEmpresa)));
  auto lista = CriarListaEmpresa(con, empresas);
  const int indicativo = PegarIndicativoApuracao();
  for (lista->First(); !lista->Eof(); lista->Next()) {
    const int empresa = lista->Fields(0).ComoInteger();
    if (!TneSocialUtil::VerificarPeriodoApuracaoESocialFechado(con, empresa, PegarCompetenciaArredondamento(empresa),
                                                               indicativo))
      continue;
    FPodeArredondarValores = false;
    return nMessageDlg(kPerguntaArredondamento, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
  }
  return true;
}

// The step control of automated runs sees every company of the run: started,
// then failed or finished.
void TnruvDPCalculoGPS::AntesExecutareAbrirTransacao() {
  TnDMPowerParam::AntesExecutareAbrirTransacao();
  executou_ = false;
  if (UsaCalculoPatronal(EmpresaDoPainel(*this), true)) return;
  executou_ = true;
  concluidas_.clear();
  falhas_.clear();
  ControleCalcAutoEtapaEmp(Contexto()).AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoGPS, kStatusEtapaProcessando, "");
  // Each clearing, generator and compensation commits its own work, so that
  // a company's failure leaves the others' debts written: the run's steps
  // come before the run's own transaction.
  try {
    ExecutarEtapas();
  } catch (const std::exception& e) {
    const std::string texto = e.what();
    FecharEtapa(&texto);
    throw;
  }
}

// The settlement of the run's occurrences, in the run's transaction.
void TnruvDPCalculoGPS::Executar() {
  TnDMPowerParam::Executar();
  if (!executou_) return;
  try {
    BaixarOcorrenciaVesk(0, "");
  } catch (const std::exception& e) {
    const std::string texto = e.what();
    FecharEtapa(&texto);
    throw;
  }
  FecharEtapa(nullptr);
}

void TnruvDPCalculoGPS::ExecutarEtapas() {
  VerificarPeriodoCalculoEmpresa();
  FImprimir = Inteiro(GetControlValues(kImprimir));
  FChaveDebitos.clear();
  if (FCalcular.empty() || FCalcular.find('1') != std::string::npos) GerarGPSEmpresa();
  if (FCalcular.empty() || FCalcular.find('2') != std::string::npos) gpsfuncterc::GerarGPSFuncionario(*this);
  if (FCalcular.empty() || FCalcular.find('3') != std::string::npos) gpsfuncterc::GerarGPSTerceiro(*this);
  GerarGPSDissidio();
  FCurEmpresasSemPeriodo13Integral.reset();
}

// Without a failure: status 4 for the companies without restrictions. A run
// that failed outside the company loops failed every company of the run,
// except those whose month was generated before the failure.
void TnruvDPCalculoGPS::FecharEtapa(const std::string* falha) {
  TnRuvCalcAutoEtapaEmp& etapa = ControleCalcAutoEtapaEmp(Contexto());
  if (!falha) {
    etapa.AtualizarStatusEtapaConfigEmpresasSemRestricoes(kEtapaCalcAutoGPS, kStatusEtapaSucesso);
    return;
  }
  etapa.AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoGPS, kStatusEtapaRejeitado, *falha);
  for (int empresa : concluidas_)
    if (!falhas_.contains(empresa)) etapa.AtualizarStatusEtapaConfig(empresa, kEtapaCalcAutoGPS, kStatusEtapaSucesso, "");
}

bool TnruvDPCalculoGPS::UsaCalculoPatronal(int empresa, bool exibir) const {
  if (ControleCalcAutoEtapaEmp(Contexto()).EhCalcAuto()) return false;
  if (!TnSingletonCursorCfgEmpresaRuv::UsarCalculoPatronaleSocial(empresa, DataDoPainel(Params(), kDataInicial)))
    return false;
  if (exibir) {
    std::string texto = kTextoPatronal;
    const auto p = texto.find("%s");
    texto.replace(p, 2, TnSingletonCursorCfgEmpresaRuv::PegarCompetenciaCalcPatronaleSocial(empresa).ParaTextoMesAno());
    nMessageDlg(texto, TnTipoDialogo::Erro, {"OK"});
  }
  return true;
}

void TnruvDPCalculoGPS::VerificarPeriodoCalculoEmpresa() {
  FCurEmpresasSemPeriodo13Integral.reset();
  if (!Escolhido(2)) return;
  TnDMConexao& con = Contexto().Conexao();
  auto ds = ExecutarSQL(
      con,
      ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaSemPeriodo13Integral(),
                   FilterInterval("E.CODIGOEMPRESA", FEmpresas, true, kInclusaoInteiro, con.PegarTipoCon())),
      TnParametros{{"pDataInicial", FDataInicial}, {"pDataFinal", FDataFinal}});
  FCurEmpresasSemPeriodo13Integral = std::make_unique<std::vector<TnEmpresaSemPeriodo13>>();
  for (ds->First(); !ds->Eof(); ds->Next())
    FCurEmpresasSemPeriodo13Integral->push_back({ds->Fields(0).ComoInteger(), Texto(ds->Fields(1))});
  if (FCurEmpresasSemPeriodo13Integral->empty()) return;
  TnNoMensagem* erro = MsgTree(TnTipoMensagem::Erro, kMsgSemPeriodo13);
  for (const TnEmpresaSemPeriodo13& e : *FCurEmpresasSemPeriodo13Integral)
    MsgTree(TnTipoMensagem::Aviso, std::to_string(e.empresa) + " - " + e.nome, erro);
}

bool TnruvDPCalculoGPS::SemPeriodo13(int empresa) const {
  if (!FCurEmpresasSemPeriodo13Integral) return false;
  return std::any_of(FCurEmpresasSemPeriodo13Integral->begin(), FCurEmpresasSemPeriodo13Integral->end(),
                     [&](const TnEmpresaSemPeriodo13& e) { return e.empresa == empresa; });
}

void TnruvDPCalculoGPS::FalhaEmpresa(int empresa, const std::string& texto, TnNoMensagem* item,
                                     std::initializer_list<TnNoMensagem*> titulos) {
  MsgTree(TnTipoMensagem::Erro, texto, item);
  if (item) Mensagens().SetarIconErro(item);
  for (TnNoMensagem* t : titulos)
    if (t) Mensagens().SetarIconErro(t);
  ControleCalcAutoEtapaEmp(Contexto()).AtualizarStatusEtapaConfig(empresa, kEtapaCalcAutoGPS, kStatusEtapaRejeitado,
                                                                  texto);
  falhas_.insert(empresa);
}

void TnruvDPCalculoGPS::GerarGPSEmpresa() {
  FProcessoItem = MsgTree(TnTipoMensagem::Titulo, kTituloEmpresa);
  tempo_ = TempoInicio();
  IGerarDebitoGPSEmpresa* interface = nullptr;
  const std::unique_ptr<TnSubProcesso> sub = CriarGeradorEmpresa(interface);
  TnDMPowerParam& gerador = **sub;
  // The run's objects go with the run, also when it fails.
  struct TnLiberar {
    TnruvDPCalculoGPS& t;
    ~TnLiberar() {
      t.FListaPeriodo.reset();
      t.FcurGPSEmpresa.clear();
      t.FcurGPSEmpCruzada.clear();
    }
  } liberar{*this};
  CarregarCursores();
  ValidarEmpresas(gerador, *interface);
  FListaPeriodo = std::make_unique<TListaPeriodo>();
  if (Escolhido(9))
    FListaPeriodo->AddPeriodo(FDataInicial, FDataFinal);
  else
    FListaPeriodo->MontarPeriodo(FDataInicial, FDataFinal, FDataInicial.FimDoMes());
  LimparDebitosEmpresa(*interface, false);
  GerarDebitosEmpresa(gerador, *interface);
  MsgTree(TnTipoMensagem::AvisoFinal, std::string(kTempoDecorrido) + TempoFinal(tempo_), FProcessoItem);
}

std::unique_ptr<TnSubProcesso> TnruvDPCalculoGPS::CriarGeradorEmpresa(IGerarDebitoGPSEmpresa*& interface) {
  std::unique_ptr<TnSubProcesso> sub;
  try {
    sub = std::make_unique<TnSubProcesso>(kClasseGeradorEmpresa, kInstanciaGeradorEmpresa);
  } catch (const ERegistroClasse&) {
    throw std::runtime_error(kMsgInterfaceGerador);
  }
  TnDMPowerParam& gerador = **sub;
  interface = dynamic_cast<IGerarDebitoGPSEmpresa*>(&gerador);
  if (!interface) throw std::runtime_error(kMsgInterfaceGerador);
  gerador.SetMsgTreeExibir(false);
  gerador.SetMsgTreeLista(&Mensagens());
  gerador.SetControleBaixaAutomatica(&BaixaAutomatica());
  PassarParametrosGerador(gerador);
  return sub;
}

void TnruvDPCalculoGPS::PassarParametrosGerador(TnDMPowerParam& gerador) {
  gpsdissidio::PassarPainelDissidio(*this, FcurGPSEmpresa.empty() ? nullptr : &FcurGPSEmpresa.front(), FProcessoItem);
  gerador.SetControlValues("pGPSRecebIndiv", std::to_string(FGPSRecebIndiv));
  gerador.SetControlValues("pTipoGPS1", FTipoGPS);
  for (const char* alias : {kCodigoImpostoCompl, kVariacaoImpostoCompl, kImpostoVenc})
    gerador.SetControlValues(alias, std::string(ApararEspacos(GetControlValues(alias))));
  gerador.SetControlValues("pCodigoPerCalculo", std::to_string(Inteiro(GetControlValues(kCodigoPerCalculo))));
  gerador.SetControlValues("pCompProdRural", std::to_string(Inteiro(GetControlValues(kCompProdRural))));
  gerador.SetControlValues("pPodeArredondarValores", FPodeArredondarValores ? "1" : "0");
}

TnLinhaGPSEmpresa LerLinhaGPSEmpresa(TnClientDataSet& ds) {
  TnLinhaGPSEmpresa l;
  l.empresa = ds.Fields(0).ComoInteger();
  l.estab = ds.Fields(1).ComoInteger();
  l.nomeEstab = Texto(ds.Fields(2));
  l.apelidoEstab = Texto(ds.Fields(3));
  l.compensacaoGPS = Texto(ds.Fields(4));
  l.tipoInscr = ds.Fields(5).EhNulo() ? 0 : ds.Fields(5).ComoInteger();
  l.dataEncerAtiv = Data(ds.Fields(6));
  l.nomeEmpresa = Texto(ds.Fields(7));
  return l;
}

void TnruvDPCalculoGPS::CarregarCursores() {
  TnDMConexao& con = Contexto().Conexao();
  const std::string filtroEmpresa = FilterInterval("E.CODIGOEMPRESA", FEmpresas, true, kInclusaoInteiro, con.PegarTipoCon());
  const std::string filtroEstab = FilterInterval("S.CODIGOESTAB", FCodigoEstab, true, kInclusaoInteiro, con.PegarTipoCon());
  FcurGPSEmpresa.clear();
  auto empresas = ExecutarSQL(con, ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGps(), filtroEmpresa + filtroEstab));
  for (empresas->First(); !empresas->Eof(); empresas->Next()) FcurGPSEmpresa.push_back(LerLinhaGPSEmpresa(*empresas));
  FcurGPSEmpCruzada.clear();
  auto cruzadas = ExecutarSQL(con, ComFiltroGPS(TnRuvConstSqlGPS::GetSqlEmpresaGpsCompCruzada(), filtroEmpresa));
  for (cruzadas->First(); !cruzadas->Eof(); cruzadas->Next())
    FcurGPSEmpCruzada.push_back({cruzadas->Fields(0).ComoInteger(), Texto(cruzadas->Fields(1)),
                                 Texto(cruzadas->Fields(2)), Data(cruzadas->Fields(3))});
}

// A row the checks refuse leaves the cursor, so that the later steps see
// only the validated establishments.
void TnruvDPCalculoGPS::ValidarEmpresas(TnDMPowerParam& gerador, IGerarDebitoGPSEmpresa& interface) {
  TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Titulo, kTituloValidacao, FProcessoItem);
  TnRuvCalcAutoEtapaEmp& etapa = ControleCalcAutoEtapaEmp(Contexto());
  if (FcurGPSEmpresa.empty()) {
    MsgTree(TnTipoMensagem::Erro, kMsgNenhumaEmpresa, FProcessoItem);
    Mensagens().SetarIconErro(titulo);
    Mensagens().SetarIconErro(FProcessoItem);
    etapa.AtualizarStatusEtapaConfigTodasEmp(kEtapaCalcAutoGPS, kStatusEtapaRejeitado, kMsgNenhumaEmpresa);
    return;
  }
  TnDMConexao& con = Contexto().Conexao();
  const TnData inicioPainel = DataDoPainel(Params(), kDataInicial);
  const TnData fimPainel = DataDoPainel(Params(), kDataFinal);
  const std::string filtroEstab(ApararEspacos(GetControlValues(kCodigoEstab)));
  std::vector<TnLinhaGPSEmpresa> validas;
  for (const TnLinhaGPSEmpresa& l : FcurGPSEmpresa) {
    if (EmDissidio()) gpsdissidio::PassarImpostoDissidio(*this, gerador, titulo, l, FProcessoItem);
    if (SemPeriodo13(l.empresa) || !etapa.PodeIrProximaEtapaCalcAuto(l.empresa, kEtapaCalcAutoGPS) ||
        UsaCalculoPatronal(l.empresa, false))
      continue;
    TnNoMensagem* item = MsgTree(TnTipoMensagem::Titulo, RotuloUnidadeDebito(l.empresa, l.nomeEstab, l.apelidoEstab), titulo);
    interface.SetMsgItem(item);
    gerador.SetMsgTreeLista(&Mensagens());
    const std::string falha = ChecarUnidadeDebito(con, l.empresa, inicioPainel, fimPainel, [&] {
      gerador.SetControlValues("pDataInicial", FDataInicial.ParaTextoBR());
      TnData fim = FDataFinal;
      if (SoDissidio() || Escolhido(9)) {
        const auto venc = TnData::Ler(ApararEspacos(gerador.GetControlValues("pImpostoVenc")));
        fim = venc ? venc->SomarMeses(-1) : TnData();
      }
      interface.ValidarEmpresa(l.empresa, l.estab, FDataInicial, fim, filtroEstab, FTipoGPS);
    });
    if (!falha.empty()) {
      FalhaEmpresa(l.empresa, falha, item, {titulo, FProcessoItem});
      continue;
    }
    validas.push_back(l);
  }
  FcurGPSEmpresa = std::move(validas);
}

void TnruvDPCalculoGPS::LimparDebitosEmpresa(IGerarDebitoGPSEmpresa& interface, bool periodoDaLinha) {
  TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Titulo, kTituloExclusao, FProcessoItem);
  FListaPeriodo->OrdenarPeriodo(1);
  TnRuvCalcAutoEtapaEmp& etapa = ControleCalcAutoEtapaEmp(Contexto());
  for (TPeriodo& periodo : FListaPeriodo->GetListarPeriodo()) {
    TnNoMensagem* tituloPeriodo =
        FcurGPSEmpresa.empty() ? titulo
                               : MsgTree(TnTipoMensagem::Titulo, kTituloLimpeza + TextoPeriodo(periodo), titulo);
    std::string bloqueio;
    bool limpou = false;
    for (const TnLinhaGPSEmpresa& l : FcurGPSEmpresa) {
      if (SemPeriodo13(l.empresa) || !etapa.PodeIrProximaEtapaCalcAuto(l.empresa, kEtapaCalcAutoGPS) ||
          EncerradoAntes(l, periodo))
        continue;
      LimparEmpresa(interface, periodo, l, tituloPeriodo, bloqueio, limpou, periodoDaLinha);
    }
    periodo.Limpo = limpou && bloqueio.empty();
  }
}

// One establishment's clearing of the period. A period that an earlier
// company's credits or settled protocols blocked is not cleared for anyone.
void TnruvDPCalculoGPS::LimparEmpresa(IGerarDebitoGPSEmpresa& interface, TPeriodo& periodo,
                                      const TnLinhaGPSEmpresa& l, TnNoMensagem* titulo, std::string& bloqueio,
                                      bool& limpou, bool periodoDaLinha) {
  TnNoMensagem* item = MsgTree(TnTipoMensagem::Titulo, RotuloUnidadeDebito(l.empresa, l.nomeEstab, l.apelidoEstab), titulo);
  interface.SetMsgItem(item);
  try {
    TnSubProcesso modulo(kClasseLimpezaEmpresa, kInstanciaLimpezaEmpresa);
    auto* limpezaGPS = dynamic_cast<TnRuvDPLimparDebitoBase*>(&*modulo);
    if (!limpezaGPS) throw std::logic_error(std::string("A classe ") + kClasseLimpezaEmpresa + " não é uma limpeza de débitos");
    limpezaGPS->SetEmpItemPai(titulo);
    limpezaGPS->SetMsgTreeLista(&Mensagens());
    limpezaGPS->SetControleBaixaAutomatica(&BaixaAutomatica());
    if (!bloqueio.empty()) {
      FalhaEmpresa(l.empresa, bloqueio, item, {FProcessoItem, titulo});
      return;
    }
    const int codigoPerCalculo =
        periodoDaLinha ? l.codigoPerCalculo : Inteiro(GetControlValues(calculogps::kCodigoPerCalculo));
    limpezaGPS->SetControlValues(limpeza::kCodigoPerCalculo, std::to_string(codigoPerCalculo));
    limpezaGPS->SetMsgTreeExibir(true);
    limpezaGPS->SetControlValues(limpeza::kDataInicial, periodo.DataInicial.ParaTextoBR());
    limpezaGPS->SetControlValues(limpeza::kDataFinal, periodo.DataFinal.ParaTextoBR());
    limpezaGPS->SetControlValues(limpeza::kCodigoEmpresa, std::to_string(l.empresa));
    limpezaGPS->SetControlValues(limpeza::kCodigoEstab, std::to_string(l.estab));
    limpezaGPS->SetControlValues(limpeza::kTipoGPS1, FTipoGPS);
    limpezaGPS->SetControlValues(limpeza::kExecucaoExterna, "1");
    limpezaGPS->SetControlValues(limpeza::kParamsCodigoEstab, std::string(ApararEspacos(GetControlValues(calculogps::kCodigoEstab))));
    limpezaGPS->Executar();
    Mensagens().SetarIconConfirmacao(titulo);
    Mensagens().SetarIconConfirmacao(FProcessoItem);
    limpezaGPS->SetMsgTreeLista(nullptr);
    const bool temCredito = limpezaGPS->Resultado(limpeza::kTemCredito).ComoBoolean();
    const bool temProtocolo = limpezaGPS->Resultado(limpeza::kTemProtocolo).ComoBoolean();
    if (!temCredito && !temProtocolo) {
      limpou = true;
      return;
    }
    bloqueio = temCredito ? std::string(calculogps::kMsgCreditosVinculados) + TextoPeriodo(periodo) : calculogps::kMsgProtocoloBaixado;
    FalhaEmpresa(l.empresa, bloqueio, item, {FProcessoItem, titulo});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    FalhaEmpresa(l.empresa, e.what(), item, {titulo, FProcessoItem});
  }
}

void TnruvDPCalculoGPS::GerarDebitosEmpresa(TnDMPowerParam& gerador, IGerarDebitoGPSEmpresa& interface) {
  TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Titulo, kTituloGeracao, FProcessoItem);
  FListaPeriodo->OrdenarPeriodo(0);
  for (const TPeriodo& periodo : FListaPeriodo->GetListarPeriodo()) {
    TnNoMensagem* tituloPeriodo =
        FcurGPSEmpresa.empty() ? titulo
                               : MsgTree(TnTipoMensagem::Titulo, kTituloDebitos + TextoPeriodo(periodo), titulo);
    for (const TnLinhaGPSEmpresa& l : FcurGPSEmpresa) {
      gerador.SetControlValues("pCodigoEmpresa", std::to_string(l.empresa));
      gerador.SetControlValues("pCodigoEstab", std::to_string(l.estab));
      gerador.SetControlValues("pCompensacaoGPS", l.compensacaoGPS);
      gerador.SetControlValues("pTipoInscr", std::to_string(l.tipoInscr));
      if (!periodo.Limpo || EncerradoAntes(l, periodo)) continue;
      gerador.SetControlValues("pDataInicial", periodo.DataInicial.ParaTextoBR());
      gerador.SetControlValues("pDataFinal", periodo.DataFinal.ParaTextoBR());
      TnNoMensagem* item = MsgTree(TnTipoMensagem::Titulo, RotuloUnidadeDebito(l.empresa, l.nomeEstab, l.apelidoEstab), tituloPeriodo);
      GerarDebitoEmpresa(gerador, interface, l, item, periodo, [&] {
        if (Escolhido(3) && FPodeArredondarValores) {
          auto correcao = CorrecaoArredondamentoServicoTerc();
          correcao->FCodigoEmpresa = l.empresa;
          correcao->FCompet = periodo.DataInicial.InicioDoMes();
          correcao->Executar();
        }
      });
    }
    GerarCompensacaoCruzada(interface, periodo.DataInicial, periodo.DataFinal);
  }
}

// One establishment's month: a failure is that company's only, and the
// multiple links are qualified in any case.
void TnruvDPCalculoGPS::GerarDebitoEmpresa(TnDMPowerParam& gerador, IGerarDebitoGPSEmpresa& interface,
                                           const TnLinhaGPSEmpresa& l, TnNoMensagem* item, const TPeriodo& periodo,
                                           const std::function<void()>& antes) {
  try {
    antes();
    interface.SetMsgItem(item);
    gerador.Executar();
    AcumularChavesDebito(gerador);
    concluidas_.insert(l.empresa);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    FalhaEmpresa(l.empresa, e.what(), item, {FProcessoItem});
  }
  QualificarMultivinculos(periodo.DataInicial.InicioDoMes(), l.empresa);
}

// ---------------------------------------------------------------- the agreement run

bool TnruvDPCalculoGPS::EmDissidio() const {
  return SoDissidio() && BitLigado(std::string(ApararEspacos(Params().Param(kTipoGPS1).Texto())), 1);
}

void TnruvDPCalculoGPS::GerarGPSDissidio() {
  if (FCalcular.find('1') == std::string::npos || !Escolhido(1) || Escolhido(9)) return;
  struct TnLiberar {
    TnruvDPCalculoGPS& t;
    ~TnLiberar() {
      t.FListaPeriodo.reset();
      t.FcurGPSEmpresa.clear();
    }
  } liberar{*this};
  FcurGPSEmpresa = gpsdissidio::LerLinhasDissidio(*this);
  if (FcurGPSEmpresa.empty()) return;
  tempo_ = TempoInicio();
  FTipoGPS = "9";
  IGerarDebitoGPSEmpresa* interface = nullptr;
  const std::unique_ptr<TnSubProcesso> sub = CriarGeradorEmpresa(interface);
  TnDMPowerParam& gerador = **sub;
  ValidarEmpresas(gerador, *interface);
  // One period from the agreement's first competence of the row the
  // validation ended on.
  FListaPeriodo = std::make_unique<TListaPeriodo>();
  FListaPeriodo->AddPeriodo(FcurGPSEmpresa.empty() ? FDataInicial : FcurGPSEmpresa.back().menorCompet, FDataFinal);
  LimparDebitosEmpresa(*interface, true);
  GerarDebitosDissidio(gerador, *interface);
  MsgTree(TnTipoMensagem::AvisoFinal, std::string(kTempoDecorrido) + TempoFinal(tempo_), FProcessoItem);
}

// A new heading at each change of agreement in the cursor's order; the
// generator always starts at the range's first month.
void TnruvDPCalculoGPS::GerarDebitosDissidio(TnDMPowerParam& gerador, IGerarDebitoGPSEmpresa& interface) {
  MsgTree(TnTipoMensagem::Titulo, kTituloGeracaoDissidio, FProcessoItem);
  FListaPeriodo->OrdenarPeriodo(0);
  int anterior = 0;
  for (const TPeriodo& periodo : FListaPeriodo->GetListarPeriodo()) {
    for (const TnLinhaGPSEmpresa& l : FcurGPSEmpresa) {
      if (l.codigoSindDissidio != anterior) {
        FProcessoItem = MsgTree(TnTipoMensagem::Titulo,
                                kTituloEmpresaDissidio + std::to_string(l.codigoSindDissidio) + " - " + l.descricao);
        MsgTree(TnTipoMensagem::Titulo, kTituloDebitosDissidio + TextoPeriodo(periodo), FProcessoItem);
        anterior = l.codigoSindDissidio;
      }
      gpsdissidio::PassarImpostoDissidio(*this, gerador, FProcessoItem, l, FProcessoItem);
      if (!periodo.Limpo) continue;
      if (!l.dataEncerAtiv.EhZero() && l.dataEncerAtiv < periodo.DataInicial) continue;
      gerador.SetControlValues("pDataFinal", periodo.DataFinal.ParaTextoBR());
      TnNoMensagem* item =
          MsgTree(TnTipoMensagem::Titulo, RotuloUnidadeDebito(l.empresa, l.nomeEstab, l.apelidoEstab), FProcessoItem);
      // Whatever the period's start, the agreement's GPS is that of the
      // range's first month.
      GerarDebitoEmpresa(gerador, interface, l, item, periodo,
                         [&] { gerador.SetControlValues("pDataInicial", FDataInicial.ParaTextoBR()); });
    }
  }
}

void TnruvDPCalculoGPS::AcumularChavesDebito(TnDMPowerParam& gerador) {
  auto* g = dynamic_cast<TnRuvDPGerarDebito*>(&gerador);
  if (!g) return;
  TnClientDataSet& debitos = g->cdsDebito();
  if (!debitos.FindField("ChaveDebitoGPS")) return;
  for (debitos.First(); !debitos.Eof(); debitos.Next()) {
    const TnField& chave = debitos.FieldByName("ChaveDebitoGPS");
    if (chave.EhNulo()) continue;
    FChaveDebitos += (FChaveDebitos.empty() ? "" : ";") + Texto(chave);
  }
}

void TnruvDPCalculoGPS::QualificarMultivinculos(TnData compet, int empresa) {
  TnRuvUtilPopularIndDescContrPrevTrab qualificacao(compet, empresa, &Mensagens());
  qualificacao.ExecutarQualificacaoMultivinculados();
}

void TnruvDPCalculoGPS::GerarCompensacaoCruzada(IGerarDebitoGPSEmpresa& interface, TnData inicio, TnData fim) {
  if (FcurGPSEmpCruzada.empty() || FcurGPSEmpresa.empty()) return;
  TnNoMensagem* titulo = MsgTree(TnTipoMensagem::Titulo, kTituloCompensacao, FProcessoItem);
  TnRuvCalcAutoEtapaEmp& etapa = ControleCalcAutoEtapaEmp(Contexto());
  const TnData compet = inicio.InicioDoMes();
  for (const TnLinhaCompCruzada& c : FcurGPSEmpCruzada) {
    const bool temLinha = std::any_of(FcurGPSEmpresa.begin(), FcurGPSEmpresa.end(),
                                      [&](const TnLinhaGPSEmpresa& l) { return l.empresa == c.empresa; });
    if (!temLinha || SemPeriodo13(c.empresa) || !etapa.PodeIrProximaEtapaCalcAuto(c.empresa, kEtapaCalcAutoGPS)) continue;
    TnNoMensagem* item = MsgTree(TnTipoMensagem::Titulo, RotuloUnidadeDebito(c.empresa, c.nomeEstab, c.apelidoEstab), titulo);
    interface.SetMsgItem(item);
    if (compet < c.dataCompensacaoCruzada) continue;
    try {
      const auto consolidada = TnSingleton<TnRuvOGPSConsolidada>::GetInstance();
      consolidada->Compet = compet;
      consolidada->DataInicial = inicio;
      consolidada->DataFinal = fim;
      consolidada->CodigoEmpresa = c.empresa;
      consolidada->CodigoPerCalculo = Inteiro(GetControlValues(kCodigoPerCalculo));
      consolidada->TipoGPS = FTipoGPS;
      consolidada->Executar();
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      FalhaEmpresa(c.empresa, e.what(), item, {titulo});
    }
  }
  TnSingleton<TnRuvOGPSConsolidada>::ReleaseInstance();
}

}  // namespace corvane

namespace nruvDPCalculoGPS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPCalculoGPS>(corvane::kFatosCalculoGPS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPCalculoGPS_U
