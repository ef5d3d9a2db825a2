#include "nRuvDMSelecaoFiltro_U.h"

#include <cstdio>
#include <stdexcept>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "nRuvDireitos_U.h"
#include "nRuvMenuSwitches_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/payroll/rules/nSelecaoPeriodo_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The integer a text holds; 0 when it is not a whole number.
int InteiroDoTexto(std::string_view texto) {
  texto = ApararEspacos(texto);
  if (texto.empty()) return 0;
  try {
    size_t usados = 0;
    const long v = std::stol(std::string(texto), &usados);
    return usados == texto.size() ? static_cast<int>(v) : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// The period recorded as the company's current one (null when none).
TnValor PeriodoGravadoDaEmpresa(int empresa) {
  return PegarValorCampo("CFGEMPRESARUV", "CODIGOPERCALCULO", "CODIGOEMPRESA = :EMPRESA", {{"EMPRESA", empresa}});
}

// A value that is no number reads 0 too.
int InteiroValidoOuZero(const TnValor& v) {
  if (v.EhNulo()) return 0;
  try {
    return v.ComoInteger();
  } catch (const EConvertError&) {
    return 0;
  }
}

std::string Formatar(int valor, int digitos) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*d", digitos, valor);
  return buf;
}

std::string TextoData(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoData().ParaTextoBR(); }

bool EhExtra(std::string_view nome) {
  return IguaisSemCaixa(nome, kParamCodigoFuncContr) || IguaisSemCaixa(nome, kParamComplementar);
}

const char* const kSQLTextoPeriodoCalculo03 =
    "SELECT P.* FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
    ":CODIGOPERCALCULO";

}  // namespace

const std::vector<std::string>& NomesParametrosSelecao() {
  static const std::vector<std::string> nomes = {
      "CodigoEmpresa", "CodigoPerCalculo", "Compet_MAIORIGUAL", "Compet_MENORIGUAL",
      "DataLctoCtr_MAIORIGUAL", "DataLctoCtr_MENORIGUAL", "CompetRefeicao_MAIORIGUAL",
      "CompetRefeicao_MENORIGUAL", "DataPgto_MAIORIGUAL", "DataPgto_MENORIGUAL",
      // from here on: 1 January of the initial competence's year
      "DataAnot_MAIORIGUAL", "DataEmissao_MAIORIGUAL", "DataVale_MAIORIGUAL", "CompetFinal_MAIORIGUAL",
      "DataAlter_MAIORIGUAL", "DataAfast_MAIORIGUAL", "DataFinal_MAIORIGUAL", "DataExame_MAIORIGUAL",
      "DataFinalFerias_MAIORIGUAL", "DataInicialFerias_MAIORIGUAL", "AnoBase_MAIORIGUAL", "DataSaldo_MAIORIGUAL",
      "DataSaque_MAIORIGUAL", "DataDem_MAIORIGUAL", "DataTermino_MAIORIGUAL", "DataPrevTermino_MAIORIGUAL",
      "DataAdto_MAIORIGUAL", "FimProgFerias_MAIORIGUAL", "CompetFinal_MAIORIGUAL", "DataResc_MAIORIGUAL",
      "COMPETCOMP_MAIORIGUAL", "inicioAnuidade_MAIORIGUAL", "DataTransf_MAIORIGUAL", "DataInicial_MAIORIGUAL"};
  return nomes;
}

std::vector<std::string> NomesPublicados(std::string_view parametro) {
  const std::string p(parametro);
  return {"g" + p, "p" + p, "p" + p + "_Pad", "g" + p + "Ativa", p + "_Pad", p + "Ativa", p};
}

const std::vector<std::string>& NomesEmpresaPublicados() {
  static const std::vector<std::string> nomes = {"Empresas_Pad", "Empresas", "pEmpresaAtiva", "pEmpresaAtiva_Pad"};
  return nomes;
}

TnRuvDMSelecaoFiltro::TnRuvDMSelecaoFiltro() = default;
TnRuvDMSelecaoFiltro::~TnRuvDMSelecaoFiltro() = default;

void TnRuvDMSelecaoFiltro::DataModuleCreate() {
  TnDMSelecao::DataModuleCreate();
  TnParamsSelecao& params = Params();
  params.Clear();
  const auto& nomes = NomesParametrosSelecao();
  for (size_t i = 0; i < nomes.size(); ++i)
    params.Adicionar(nomes[i], i < 2 ? TnTipoCampo::SmallInt : TnTipoCampo::Date);
  AdicionarExtras();
}

void TnRuvDMSelecaoFiltro::DataModuleDestroy() {
  DestruirSQL(FcurPeriodoCalculo);
  TnDMSelecao::DataModuleDestroy();
}

void TnRuvDMSelecaoFiltro::AdicionarExtras() {
  for (const char* nome : {kParamCodigoFuncContr, kParamComplementar})
    if (!Params().FindParam(nome)) Params().Adicionar(nome, TnTipoCampo::String);
}

void TnRuvDMSelecaoFiltro::AplicarDerivacao(TnParamsSelecao& params) {
  if (params.Count() < kQuantidadeParametrosMostrar) return;
  const TnValor inicial = params[2].valor, final = params[3].valor;
  for (int i = 4; i < params.Count() && i < kPrimeiraPosicaoAnual; ++i)
    params.DefinirValor(params[i], i % 2 == 0 ? inicial : final);
  // An empty initial competence counts as the zero date (30/12/1899).
  const TnData base = inicial.EhNulo() ? TnData() : inicial.ComoData();
  const TnData inicioAno = TnData::DeAnoMesDia(base.Ano(), 1, 1);
  for (int i = kPrimeiraPosicaoAnual; i < params.Count(); ++i)
    if (!EhExtra(params[i].nome)) params.DefinirValor(params[i], inicioAno);
}

void TnRuvDMSelecaoFiltro::Publicar(std::string_view nome, std::string_view valor) {
  Contexto().SetarValorExternalVar(nome, valor);
}

void TnRuvDMSelecaoFiltro::PublicarParametro(const TnParamSelecao& param) {
  const std::string texto = param.Texto();
  for (const auto& nome : NomesPublicados(param.nome)) Publicar(nome, texto);
  if (IguaisSemCaixa(param.nome, "CodigoEmpresa"))
    for (const auto& nome : NomesEmpresaPublicados()) Publicar(nome, texto);
}

int TnRuvDMSelecaoFiltro::EmpresaAtiva() const {
  return InteiroDoTexto(Contexto().PegarValorExternalVar("gCodigoEmpresaAtiva"));
}

void TnRuvDMSelecaoFiltro::PedirAtualizacaoMenus(bool mesmoNoHttpExe) {
  if (!mesmoNoHttpExe && EhHttpExe()) return;
  if (ITnJanelaPrincipal* janela = Janela()) janela->AtualizarMenus();
}

// ---------------------------------------------------------------- lookups

bool TnRuvDMSelecaoFiltro::PegarValor(std::string_view nome, TnValor& valor) {
  if (TnDMSelecao::PegarValor(nome, valor)) return true;
  if (!FcurPeriodoCalculo || FcurPeriodoCalculo->IsEmpty()) return false;
  const TnField* campo = FcurPeriodoCalculo->FindField(std::string(nome) + "Folha");
  if (!campo) return false;
  valor = campo->Valor();
  return true;
}

std::string TnRuvDMSelecaoFiltro::SelecaoTextoExibir() {
  TnValor v;
  const int empresa = PegarValor("CodigoEmpresa", v) ? InteiroValidoOuZero(v) : 0;
  if (empresa <= 0) return "Nenhuma empresa selecionada!";
  const TnValor nome = PegarValorCampo("EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = :EMPRESA", {{"EMPRESA", empresa}});
  return Formatar(empresa, 4) + " - " + (nome.EhNulo() ? std::string("Empresa não encontrada!") : nome.ComoString()) +
         "<br>" + TextoPeriodo();
}

std::vector<TnOpcaoSelecao> TnRuvDMSelecaoFiltro::EmpresasParaEscolha() {
  std::vector<TnOpcaoSelecao> opcoes;
  auto ds = ExecutarSQLRO("SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA FROM EMPRESA E ORDER BY E.CODIGOEMPRESA");
  for (ds->First(); !ds->Eof(); ds->Next())
    opcoes.push_back({ds->Fields(0).ComoInt64(), ds->Fields(1).ComoString(), {}});
  return opcoes;
}

// With the type of calculation's name, the newest competence first.
std::vector<TnOpcaoSelecao> TnRuvDMSelecaoFiltro::PeriodosParaEscolha(int empresa) {
  std::vector<TnOpcaoSelecao> opcoes;
  auto ds = ExecutarSQLRO(
      "SELECT P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, T.DESCRTIPOCALC, P.COMPET FROM PERIODOCALCULO P "
      "LEFT JOIN TIPOCALCULO T ON T.CODIGOTIPOCALC = P.CODIGOTIPOCALC WHERE P.CODIGOEMPRESA = :EMPRESA "
      "ORDER BY P.COMPET DESC, P.CODIGOPERCALCULO DESC",
      {{"EMPRESA", empresa}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnField& tipo = ds->Fields(2);
    opcoes.push_back({ds->Fields(0).ComoInt64(),
                      Formatar(ds->Fields(1).ComoInteger(), 2) + (tipo.EhNulo() ? "" : " - " + tipo.ComoString()),
                      ds->Fields(3).EhNulo() ? std::string() : ds->Fields(3).ComoData().ParaTextoMesAno()});
  }
  return opcoes;
}

// ---------------------------------------------------------------- the proposal

namespace {

// The period a company works on when none is chosen: the one recorded as
// its current period (what the dialog brings when the company is typed),
// else the open period of its latest competence, else its latest one.
TnValor PeriodoAtualDaEmpresa(int empresa) {
  const TnValor gravado = PeriodoGravadoDaEmpresa(empresa);
  if (!gravado.EhNulo() &&
      PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO", "CODIGOEMPRESA = :EMPRESA AND CODIGOPERCALCULO = :PERIODO",
                       {{"EMPRESA", empresa}, {"PERIODO", gravado}}))
    return gravado;
  auto ds = ExecutarSQLRO(
      "SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :EMPRESA "
      "ORDER BY P.COMPET DESC, CASE WHEN P.FECHADO = '1' THEN 1 ELSE 0 END, P.CODIGOTIPOCALC, P.CODIGOPERCALCULO",
      {{"EMPRESA", empresa}});
  return ds->IsEmpty() ? TnValor() : ds->Fields(0).Valor();
}

// The company of a period given alone: the one company that has it.
TnValor EmpresaDoPeriodo(const TnValor& periodo) {
  auto ds = ExecutarSQLRO(
      "SELECT P.CODIGOEMPRESA FROM PERIODOCALCULO P WHERE P.CODIGOPERCALCULO = :PERIODO ORDER BY P.CODIGOEMPRESA",
      {{"PERIODO", periodo}});
  if (ds->IsEmpty())
    throw EnField("CODIGOPERCALCULO", "Período de cálculo " + periodo.ComoString() + " não encontrado");
  const TnValor primeira = ds->Fields(0).Valor();
  std::string empresas;
  int quantas = 0;
  for (ds->First(); !ds->Eof(); ds->Next(), ++quantas)
    empresas += (empresas.empty() ? "" : ", ") + ds->Fields(0).ComoString();
  if (quantas > 1)
    throw EnField("CODIGOEMPRESA", "O período de cálculo " + periodo.ComoString() + " existe nas empresas " + empresas);
  return primeira;
}

}  // namespace

std::string TnRuvDMSelecaoFiltro::ProporEscolha(TnEscolhaSelecao& escolha) {
  if (escolha.empresa.EhNulo() && !escolha.periodo.EhNulo()) escolha.empresa = EmpresaDoPeriodo(escolha.periodo);
  if (escolha.empresa.EhNulo()) return {};
  const int empresa = InteiroDoTexto(escolha.empresa.ComoString());
  if (!PegarTemRegistro("EMPRESA", "CODIGOEMPRESA", "CODIGOEMPRESA = :EMPRESA", {{"EMPRESA", empresa}}))
    throw EnField("CODIGOEMPRESA", "Empresa " + std::to_string(empresa) + " não encontrada");
  if (escolha.periodo.EhNulo()) escolha.periodo = PeriodoAtualDaEmpresa(empresa);
  if (escolha.periodo.EhNulo()) return {};
  const TnValor compet = PegarValorCampo("PERIODOCALCULO", "COMPET",
                                         "CODIGOEMPRESA = :EMPRESA AND CODIGOPERCALCULO = :PERIODO",
                                         {{"EMPRESA", empresa}, {"PERIODO", escolha.periodo}});
  // Another company's period: the selection's own check refuses it.
  if (compet.EhNulo()) return {};
  const TnData competencia = compet.ComoData();
  // The competences are proposed as a pair: one end given alone is the person's to complete.
  if (escolha.competDe.EhNulo() && escolha.competAte.EhNulo()) {
    const int ano = competencia.Ano();
    escolha.competDe = TnValor(TnData::DeAnoMesDia(ano, 1, 1).ParaTextoBR());
    escolha.competAte = TnValor(TnData::DeAnoMesDia(ano, 12, 31).ParaTextoBR());
  }
  return competencia.ParaTextoMesAno();
}

// ---------------------------------------------------------------- the period setter

void TnRuvDMSelecaoFiltro::DefinirPeriodoCalculo(int codigoPerCalculo) {
  const int empresa = EmpresaAtiva();
  const TnParametros valores{empresa, codigoPerCalculo};
  if (FcurPeriodoCalculo)
    RefreshSQL(*FcurPeriodoCalculo, valores);
  else
    FcurPeriodoCalculo = ExecutarSQL(kSQLPeriodoCalculo03, valores);
  TnClientDataSet& cur = *FcurPeriodoCalculo;
  cur.First();
  if (cur.Eof()) {
    DefinirTextoPeriodo({});
    FCodigoPerCalculo = 0;
    return;
  }
  const std::string inicial = TextoData(cur.FieldByName("DataInicialFolha"));
  const std::string final = TextoData(cur.FieldByName("DataFinalFolha"));
  Publicar("gDataIniCalc", inicial);
  Publicar("gDataFinCalc", final);
  Publicar("gCompetCalculo", TextoData(cur.FieldByName("Compet")));
  DefinirTextoPeriodo(Formatar(cur.FieldByName("CodigoPerCalculo").ComoInteger(), 3) + " - " +
                      Formatar(cur.FieldByName("CodigoTipoCalc").ComoInteger(), 2) + " - " + inicial + " - " + final);
  CarregarDataPeridoAtivo(inicial);
  const std::string periodo = codigoPerCalculo != 0 ? std::to_string(codigoPerCalculo) : std::string();
  for (const char* nome : {"gCodigoPerCalculo", "pCodigoPerCalculo", "CodigoPerCalculo"}) Publicar(nome, periodo);
  if (!EhHttp() && !EhHttpExe()) PedirAtualizacaoMenus(true);
  FCodigoPerCalculo = codigoPerCalculo;
}

// ---------------------------------------------------------------- the dialog path

bool TnRuvDMSelecaoFiltro::ShowSelecionar(const std::vector<std::string>& obrigatorios) {
  Params().Remover(kParamCodigoFuncContr);
  Params().Remover(kParamComplementar);
  FParams = std::make_unique<TnParamsSelecao>(Params());
  // A module requiring a derived name requires the initial competence.
  std::vector<std::string> exigidos;
  for (const auto& nome : obrigatorios) {
    if (EhExtra(nome)) continue;
    const int i = Params().IndexOf(nome);
    exigidos.push_back(i >= kQuantidadeParametrosMostrar ? Params()[2].nome : nome);
  }
  while (Params().Count() > kQuantidadeParametrosMostrar) Params().Delete(Params().Count() - 1);
  bool confirmado = false;
  try {
    confirmado = TnDMSelecao::ShowSelecionar(exigidos);
  } catch (...) {
    Params() = *FParams;
    AdicionarExtras();
    FParams.reset();
    throw;
  }
  if (!confirmado) Params() = *FParams;
  AdicionarExtras();
  if (ITnJanelaPrincipal* janela = Janela(); janela && !janela->EhFormMenu())
    HabilitarDesabilitarMenus(janela->Actions());
  if (confirmado) {
    TnValor empresa;
    PegarValor("CodigoEmpresa", empresa);
    ConsultarNotificacoesSelecao(InteiroValidoOuZero(empresa));
  }
  FParams.reset();
  return confirmado;
}

bool TnRuvDMSelecaoFiltro::Atualizar(TnDialogoSelecao& dialogo, std::string alterados) {
  AdicionarExtras();
  if (FParams) {
    const std::string posicao3 = (*FParams)[3].nome;
    for (const auto& nome : SepararLista(alterados)) {
      if (!FParams->FindParam(nome) || !IguaisSemCaixa(nome, posicao3)) continue;
      for (int i = 3; i < FParams->Count(); ++i) alterados += ";" + (*FParams)[i].nome;
      break;
    }
    for (int i = 0; i < kQuantidadeParametrosMostrar && i < FParams->Count(); ++i)
      if (const TnParamSelecao* escolhido = Params().FindParam((*FParams)[i].nome))
        (*FParams)[i].valor = escolhido->valor;
    AplicarDerivacao(*FParams);
    Params() = *FParams;
  }
  return TnDMSelecao::Atualizar(dialogo, std::move(alterados));
}

void TnRuvDMSelecaoFiltro::FormCloseQuery(TnDialogoSelecao& dialogo, bool& podeFechar) {
  if (podeFechar) {
    if (!FParams) FParams = std::make_unique<TnParamsSelecao>();
    if (FParams->Vazio()) *FParams = Params();
    if (dialogo.ModalResult == TnResultadoModal::Cancel) {
      Params() = *FParams;
      return;
    }
  }
  TnDMSelecao::FormCloseQuery(dialogo, podeFechar);
  if (!podeFechar || dialogo.ModalResult != TnResultadoModal::Ok || dialogo.Count() < 4) return;
  TnControleSelecao& inicial = dialogo.Controle(2);
  TnControleSelecao& final = dialogo.Controle(3);
  if (inicial.Vazio() || final.Vazio()) {
    for (TnControleSelecao* c : {&inicial, &final}) {
      c->texto.clear();
      if (TnParamSelecao* p = Params().FindParam(c->nome)) p->valor = {};
    }
    return;
  }
  const auto di = TnData::Ler(ApararEspacos(inicial.texto)), df = TnData::Ler(ApararEspacos(final.texto));
  if (di && df && *di > *df) {
    if (inicial.podeFocar) inicial.SetFocus();
    throw std::runtime_error(kNWendSPeriodoSelecaoInvalido);
  }
}

void TnRuvDMSelecaoFiltro::DepoisCriarControles(TnDialogoSelecao& dialogo) {
  TnDMSelecao::DepoisCriarControles(dialogo);
  if (TnControleSelecao* empresa = dialogo.ControlePorNome("CodigoEmpresa"))
    empresa->OnChange += [this, &dialogo](TnControleSelecao& c) { EmpresaAlterada(dialogo, c); };
}

// A company typed in the dialog brings its configured current period.
void TnRuvDMSelecaoFiltro::EmpresaAlterada(TnDialogoSelecao& dialogo, TnControleSelecao& controle) {
  if (controle.texto == FUltimaEmpresa || ApararEspacos(controle.texto).empty()) return;
  FUltimaEmpresa = controle.texto;
  const TnValor periodo = PeriodoGravadoDaEmpresa(InteiroDoTexto(controle.texto));
  TnControleSelecao* cPeriodo = dialogo.ControlePorNome("CodigoPerCalculo");
  if (!cPeriodo) return;
  cPeriodo->texto = periodo.EhNulo() ? std::string() : periodo.ComoString();
  if (TnParamSelecao* p = Params().FindParam("CodigoPerCalculo")) Params().DefinirValor(*p, periodo);
}

// ---------------------------------------------------------------- confirmation

void TnRuvDMSelecaoFiltro::PublicarPeriodoWeb() {
  const TnParamSelecao* periodo = Params().FindParam("CodigoPerCalculo");
  Publicar("CodigoPerCalculo", periodo ? periodo->Texto() : std::string());
}

void TnRuvDMSelecaoFiltro::DepoisConfirmacao(TnDialogoSelecao* dialogo) {
  TnDMSelecao::DepoisConfirmacao(dialogo);
  // An open full registration must not keep a half-typed worker of another company.
  if (auto* registro = dynamic_cast<TnDMClientDataSet*>(FindGlobalDataModule("nRuvDMFuncionarioINS"));
      registro && registro->nClientDataSet().State() == TnDataSetState::dsInsert)
    registro->nClientDataSet().Cancel();
  for (int i = 0; i < Params().Count(); ++i) PublicarParametro(Params()[i]);
  const int empresa = EmpresaAtiva();
  if (!EmpresaConfiguradaGerenciador(empresa)) {
    LimparSelecao();
    PedirAtualizacaoMenus(false);
    throw std::runtime_error(kMsgEmpresaNaoConfiguradaGerenciador);
  }
  if (ChecarConfiguracaoRuv(empresa)) {
    Publicar("gCodigoEmpresaAtiva", std::to_string(empresa));
    if (EhWebOrHttp()) {
      PublicarPeriodoWeb();
    } else {
      TnValor periodo;
      PegarValor("CodigoPerCalculo", periodo);
      DefinirPeriodoCalculo(InteiroValidoOuZero(periodo));
    }
  } else {
    RecusarEmpresaSemFolha(empresa);
  }
  if (EhCloud()) {
    AdicionarExtras();
    AplicarDerivacao(Params());
  }
  AtualizarConfiguracaoRuv();
  // The period recorded for the company is every user's: only a user with
  // the right records it; for the others the choice holds for this context.
  if (!EhHttp() && !EhHttpExe() && TemDireitoRuv(kDireitoSelecaoPerCalc, TnSemServicoDireitos::Concedido)) {
    TnValor periodo;
    PegarValor("CodigoPerCalculo", periodo);
    SelecionarPerCalculo(empresa, InteiroValidoOuZero(periodo));
  }
  if (!EhCloud()) PedirAtualizacaoMenus(true);
}

// A company without payroll configuration: the web goes on; the desktop
// offers to configure it and cancels the selection when it stays unconfigured.
void TnRuvDMSelecaoFiltro::RecusarEmpresaSemFolha(int empresa) {
  SetarValor("CodigoEmpresa", empresa);
  Publicar("gCodigoEmpresaAtiva", std::to_string(empresa));
  if (EhWebOrHttp()) {
    PublicarPeriodoWeb();
    return;
  }
  OferecerConfiguracao(empresa);
  if (ChecarConfiguracaoRuv(empresa)) return;
  LimparSelecao();
  PedirAtualizacaoMenus(false);
  Publicar("gCodigoEmpresaAtiva", "");
  throw std::runtime_error(kNInvSCancelamentoSelecaoEmpresa);
}

void TnRuvDMSelecaoFiltro::OferecerConfiguracao(int empresa) {
  const int escolha = nMessageDlg(kMsgEmpresaNaoConfiguradaFolha, TnTipoDialogo::Confirmacao,
                                  {"Sim, Duplicar de Outra Empresa.", "Sim, Configurar Manual.", "Não, Cancelar."});
  if (escolha == 2) return;
  const char* classe = escolha == 0 ? kClasseDuplicarConfig : kClasseConfiguradorManual;
  // The configuration screens belong to the company manager; a host without them offers nothing to open.
  if (!nFindClass(classe)) return;
  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  TnDM& dm = instancias.CriarDM(classe);
  try {
    if (auto* cadastro = dynamic_cast<TnDMClientDataSet*>(&dm)) {
      TnClientDataSet& ds = cadastro->nClientDataSet();
      if (!ds.Active()) ds.Open();
      ds.Append();
      ds.FieldByName("CODIGOEMPRESA").DefinirValor(empresa);
    } else {
      SetarValorExternalVar("pCodigoEmpresaDestino", std::to_string(empresa));
      SetarValorExternalVar("pCodigoEstabDestino", "1");
    }
    instancias.ShowForm(classe, "modal");
  } catch (...) {
    instancias.DestruirDM(&dm);
    throw;
  }
  instancias.DestruirDM(&dm);
}

void TnRuvDMSelecaoFiltro::LimparSelecao() {
  TnDMSelecao::LimparSelecao();
  for (int i = 0; i < Params().Count(); ++i)
    for (const auto& nome : NomesPublicados(Params()[i].nome)) Publicar(nome, " ");
  for (const auto& nome : NomesEmpresaPublicados()) Publicar(nome, " ");
}

void TnRuvDMSelecaoFiltro::HabilitarDesabilitarMenus(TnActionList& actions) {
  TnDMSelecao::HabilitarDesabilitarMenus(actions);
  AtualizarConfiguracaoRuv();
  HabilitarDesabilitarActions(&actions);
}

// ---------------------------------------------------------------- the web path

namespace {

// The competences may come as the fiscal posting dates.
void CompetenciasDoLancamentoFiscal(TnObjetoParametros& p) {
  if (p.EhNulo("COMPET_MAIORIGUAL")) p.Setar("COMPET_MAIORIGUAL", p.Pegar("DataLctoFis_MAIORIGUAL"));
  if (p.EhNulo("COMPET_MENORIGUAL")) p.Setar("COMPET_MENORIGUAL", p.Pegar("DATALCTOFIS_MENORIGUAL"));
}

// What the dialog refuses on closing is refused without it too: an initial
// competence after the final one, on the initial competence's field.
void ExigirCompetenciasEmOrdem(const TnObjetoParametros& p) {
  if (p.EhNulo("COMPET_MAIORIGUAL") || p.EhNulo("COMPET_MENORIGUAL")) return;
  const TnData inicial = VarHtmlToVar(p.Pegar("COMPET_MAIORIGUAL"), TnTipoCampo::TimeStamp).ComoData();
  const TnData final = VarHtmlToVar(p.Pegar("COMPET_MENORIGUAL"), TnTipoCampo::TimeStamp).ComoData();
  if (inicial > final) throw EnField("COMPET_MAIORIGUAL", kNWendSPeriodoSelecaoInvalido);
}

}  // namespace

void TnRuvDMSelecaoFiltro::ValidarParametros(TnObjetoParametros& parametros, std::string& textoExibir,
                                             TnActionList* actions) {
  TnDMSelecao::ValidarParametros(parametros, textoExibir, actions);
  CompetenciasDoLancamentoFiscal(parametros);
  if (parametros.EhNulo("CODIGOEMPRESA")) throw EnField("CODIGOEMPRESA", kMsgEmpresaObrigatoria);
  const int empresa = VarHtmlToVar(parametros.Pegar("CODIGOEMPRESA"), TnTipoCampo::Integer).ComoInteger();
  const bool temPeriodo = !parametros.EhNulo("CODIGOPERCALCULO");
  const int periodo =
      temPeriodo ? VarHtmlToVar(parametros.Pegar("CODIGOPERCALCULO"), TnTipoCampo::Integer).ComoInteger() : 0;
  if (temPeriodo && !PegarTemRegistro("PERIODOCALCULO", "CODIGOPERCALCULO",
                                      "CODIGOEMPRESA = :EMPRESA AND CODIGOPERCALCULO = :PERIODO",
                                      {{"EMPRESA", empresa}, {"PERIODO", periodo}}))
    throw EnField("CODIGOPERCALCULO", kMsgPeriodoInvalido);
  if (!EhCloud()) {
    if (parametros.EhNulo("COMPET_MAIORIGUAL")) throw EnField("COMPET_MAIORIGUAL", kMsgCompetInicialObrigatoria);
    if (parametros.EhNulo("COMPET_MENORIGUAL")) throw EnField("COMPET_MENORIGUAL", kMsgCompetFinalObrigatoria);
  }
  ExigirCompetenciasEmOrdem(parametros);
  ValidarEmpresaSelecao(empresa);
  if (empresa > 0) Publicar("gCodigoEmpresaAtiva", std::to_string(empresa));
  AtualizarConfiguracaoRuv();
  AplicarDerivacao(Params());
  if (temPeriodo) DefinirPeriodoCalculo(periodo);
  if (!EhHttpExe() && actions) HabilitarDesabilitarMenus(*actions);
  textoExibir = SelecaoTextoExibir();
}

void TnRuvDMSelecaoFiltro::SetarParametros(TnObjetoParametros* parametros) {
  if (!parametros) return;
  CompetenciasDoLancamentoFiscal(*parametros);
  SetarValor("CodigoEmpresa", VarHtmlToVar(parametros->Pegar("CODIGOEMPRESA"), TnTipoCampo::Integer));
  SetarValor("CodigoPerCalculo", VarHtmlToVar(parametros->Pegar("CODIGOPERCALCULO"), TnTipoCampo::Integer));
  SetarValor("Compet_MAIORIGUAL", VarHtmlToVar(parametros->Pegar("COMPET_MAIORIGUAL"), TnTipoCampo::TimeStamp));
  SetarValor("Compet_MENORIGUAL", VarHtmlToVar(parametros->Pegar("COMPET_MENORIGUAL"), TnTipoCampo::TimeStamp));
  // Without a dialog nothing else derives the copies of the competence range.
  AplicarDerivacao(Params());
  DepoisConfirmacao(nullptr);
}

// ---------------------------------------------------------------- the unit

namespace {
// Not a registered class: the framework's selection class, named after the type.
const TnMetaClasseDe<TnRuvDMSelecaoFiltro> kMetaSelecaoFiltro;
}  // namespace

}  // namespace corvane

namespace nRuvDMSelecaoFiltro_U {
namespace {

void DefinirSelecao() { fw::DefinirClasseSelecao(&corvane::kMetaSelecaoFiltro); }

// The metaclass dies with the library: the framework must not keep it.
void RetirarSelecao() {
  if (fw::FnDMSelecaoClass() == &corvane::kMetaSelecaoFiltro) fw::DefinirClasseSelecao(nullptr);
}

const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLPeriodoCalculo03, corvane::kSQLTextoPeriodoCalculo03}},
                                    .aoIniciar = DefinirSelecao,
                                    .aoFinalizar = RetirarSelecao});

}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSelecaoFiltro_U
