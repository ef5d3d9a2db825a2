#include "nRuvDPRescisaoColetivaBase_U.h"

#include <charconv>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nExecucaoRescisaoColetiva_U.h"
#include "nGradeRescisaoColetiva_U.h"
#include "nScrollBoxGridNotif_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nChaveGerenteNotificacao_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/terminations/nRuvDMRescisaoMovim_U.h"
#include "corvane/terminations/nRuvDMRescisao_U.h"
#include "corvane/terminations/nAuxiliaresRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// The fields the data page leaves out: they are each worker's, or the wizard's.
constexpr const char* kCamposOcultosDados[] = {"CODIGOFUNCCONTR", "SALDOFGTS",     "CODIGOSAQUE",
                                               "TIPOAFASTSEFIP",  "TIPOAFASTRAIS", "TIPOAFASTCAGED",
                                               "SALFINAL",        "COMPLEMENTAR",  "DATAPAGTOREVISADO"};

// The last calculation period of the grid's contracts that ends on or before
// the termination date or holds it, of the contract's pay period.
constexpr const char* kSQLUltimoPeriodo =
    "SELECT MAX(PC.COMPET) AS COMPET, MAX(PC.DATAINICIALFOLHA) AS DATAINICIALFOLHA, "
    "MAX(PC.DATAFINALFOLHA) AS DATAFINALFOLHA, MAX(FC.DATAADM) AS DATAADM "
    "FROM FUNCCONTRATO FC "
    "LEFT JOIN FUNCPERCALCULO FP ON FP.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
    "LEFT JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FP.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FP.CODIGOPERCALCULO "
    "AND PC.CODIGOTIPOCALC BETWEEN 1 AND 6 AND PC.DATAINICIALFOLHA <= :DATAFINAL "
    "AND ((FC.PERPGTO = 1 AND PC.CODIGOTIPOCALC = 1) OR (FC.PERPGTO = 2 AND PC.CODIGOTIPOCALC IN (2, 3)) "
    "OR (FC.PERPGTO = 3 AND PC.CODIGOTIPOCALC BETWEEN 4 AND 6)) "
    "WHERE FC.CODIGOEMPRESA = :CODIGOEMPRESA";

std::string TextoNumero(int n) { return std::to_string(n); }

}  // namespace

std::string MensagemLoteNaoEncontrado(const std::string& processo) {
  return "Lote para " + processo + " não encontrado.";
}

std::string TextoConfirmacao(const std::string& processo) {
  return "Dados para gravação e cálculo da " + processo + " preparados com sucesso." + "\r\n" +
         "\r\nClique em avançar para iniciar o processo de gravação e cálculo.";
}

std::string DescricaoTipoColetivo(int tipo) {
  if (tipo == 1) return "Cadastrar e Calcular Rescisão";
  if (tipo == 2) return "Editar e Calcular Rescisão";
  return {};
}

// ---------------------------------------------------------------- the class

TnRuvDPRescisaoColetivaBase::TnRuvDPRescisaoColetivaBase()
    : execucao_(std::make_unique<TnExecucaoRescisaoColetiva>(*this)) {}

TnClientDataSet& TnRuvDPRescisaoColetivaBase::nClientDataSet() { return grade_->Dados(); }
void TnRuvDPRescisaoColetivaBase::ConfigurarGradeFuncionarios() { grade_->Configurar(); }
void TnRuvDPRescisaoColetivaBase::CarregarFuncionarios() { grade_->Carregar(); }
void TnRuvDPRescisaoColetivaBase::ExecutarGravacaoECalculo() { execucao_->Executar(); }

TnRuvDPRescisaoColetivaBase::~TnRuvDPRescisaoColetivaBase() { LiberarAssistente(); }

void TnRuvDPRescisaoColetivaBase::DataModuleCreate() {
  TnDMPowerParamTab::DataModuleCreate();
  grade_ = std::make_unique<TnGradeRescisaoColetiva>(*this);
  FImportar = false;
  SetTemAlteracoes(false);
  // Page 0 is the panel; the wizard lives on the second page.
  if (!TemTab("Parametros")) {
    AddTab("Parametros", "Parâmetros");
    AddTab("RescisaoColetiva", "Rescisão Coletiva ( &2 )");
  }
}

void TnRuvDPRescisaoColetivaBase::DataModuleDestroy() {
  FListaFuncs.clear();
  DestruirAssistente();
  TnDMPowerParamTab::DataModuleDestroy();
}

void TnRuvDPRescisaoColetivaBase::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParamTab::ParamChange(item);
  AlterarParametro(item.Alias());
}

bool TnRuvDPRescisaoColetivaBase::nPageControlOnChanging(const std::string& de, const std::string& para) {
  if (!IguaisSemCaixa(de, "RescisaoColetiva")) return TnDMPowerParamTab::nPageControlOnChanging(de, para);
  if (!PodeDescartarAssistente()) return false;
  DestruirAssistente();
  return true;
}

// ---------------------------------------------------------------- reading the panel

void TnRuvDPRescisaoColetivaBase::LerParametros() {
  const std::string lote = std::string(ApararEspacos(GetControlValues(kParamColetLote)));
  const std::string tipoRescisao = std::string(ApararEspacos(GetControlValues(kParamColetTipoRescisao)));
  const int tipo = Param(kParamColetTipo).AsInteger();
  FImportar = !(tipo != 2 && lote.empty() && tipoRescisao == "1");
  // A batch that is no number is none.
  int numeroLote = 0;
  if (const auto [fim, erro] = std::from_chars(lote.data(), lote.data() + lote.size(), numeroLote);
      erro != std::errc() || fim != lote.data() + lote.size())
    numeroLote = 0;
  FLote = FNovoLote && !FImportar ? 0 : numeroLote;
  FTipo = tipo;
  FCodigoEmpresa = Param(kParamColetEmpresa).AsInteger();
  FTipoRescisao = Param(kParamColetTipoRescisao).AsInteger();
  if (FImportar && numeroLote != 0) {
    // A simulation batch brings its termination type in its state.
    const TnParametros chave{{"E", FCodigoEmpresa}, {"L", numeroLote}};
    const char* condicao = "CODIGOEMPRESA = :E AND LOTEAVPREVRESCCOLET = :L";
    const TnValor origem = PegarValorCampo("AVISOPREVRESCCOLET", "ORIGEM", condicao, chave);
    if (!origem.EhNulo() && origem.ComoInteger() == -1) {
      const TnValor estado = PegarValorCampo("AVISOPREVRESCCOLET", "ESTADO", condicao, chave);
      FTipoRescisao = estado.EhNulo() ? 1 : estado.ComoInteger();
    }
  }
  ValidarLote();
  FFinalizou = false;
  const std::string opcoes = GetControlValues(kParamColetOpcaoFinalizar);
  FExibirNotificacoes = opcoes.find(kOpcaoNotificacoes) != std::string::npos;
  FExibirRelatorio = opcoes.find(kOpcaoRelatorio) != std::string::npos;
  FExibirDemonstRescisao = opcoes.find(kOpcaoDemonstrativo) != std::string::npos;
  FExibirTermoRescisorioSimulacao = opcoes.find(kOpcaoTermoSimulado) != std::string::npos;
  FListaFuncs.clear();
}

// ---------------------------------------------------------------- building the wizard

void TnRuvDPRescisaoColetivaBase::Executar() {
  if (FFrmWizard) return;  // the wizard is on
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  try {
    TnDMPowerParamTab::Executar();
    progresso.MostrarTexto("Criando Rescisão Coletiva ...");
    LerParametros();
    nClientDataSet().EmptyDataSet();
    FFrmWizard = std::make_unique<TnFrmWizard>(this);
    FFrmWizard->maximizado = true;
    FFrmWizard->larguraPainelLateral = 230;
    // Enter in a field or grid never moves the wizard.
    FFrmWizard->nextPadrao = false;
    FFrmWizard->finishPadrao = false;
    FFrmWizard->OnFinishButtonClick = [this] {
      DestruirAssistente();
      SetTabAtiva("Parametros");
    };
    progresso.MostrarTexto("Buscando Funcionários ...");
    CriarPaginaFuncionarios();
    progresso.MostrarTexto("Criando Página: Dados da Rescisão ...");
    CriarPaginaDados();
    progresso.MostrarTexto("Criar Página Saldo FGTS ...");
    CriarPaginaSaldoFGTS();
    progresso.MostrarTexto("Criar Página Eventos Rescisão ...");
    CriarPaginaEventos();
    progresso.MostrarTexto("Criando Página: Confirmação ...");
    CriarPaginaConfirmacao();
    progresso.MostrarTexto("Criando Página: Execução ...");
    CriarPaginaExecucao();
    if (FExibirNotificacoes) {
      progresso.MostrarTexto("Criando Página: Notificações ...");
      CriarPaginaNotificacoes();
    }
    if (FExibirRelatorio) {
      progresso.MostrarTexto("Criando Página: Relatório ...");
      CriarPaginaRelatorio();
    }
    if (FExibirTermoRescisorioSimulacao) {
      progresso.MostrarTexto("Criando Página: Relatório Simulado Termo Rescisório do Contrato de Trabalho...");
      CriarPaginaTermoSimulado();
    }
    if (FExibirDemonstRescisao) {
      progresso.MostrarTexto("Criando Página: Demonstrativo de Rescisão...");
      CriarPaginaDemonstrativo();
    }
    CarregarFuncionarios();
    ConfigurarGradeFuncionarios();
    progresso.MostrarTexto("Exibindo ...");
    SetTabAtiva("RescisaoColetiva");
    FFrmWizard->Mostrar(0);
  } catch (...) {
    // A wizard built part-way is released before the next run builds one.
    LiberarAssistente();
    throw;
  }
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaFuncionarios() {
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Grade(nClientDataSet()),
      TnItem("Funcionários", Titulo("Funcionários para " + PegarDescricaoTipo()),
             "Funconários selecionados pelo lote."),
      {}, {B::Next});
  pagina.OnEnterPage = [this] {
    nClientDataSet().FieldByName("Situacao").Visible = true;
    ConfigurarGradeFuncionarios();
  };
  pagina.OnNextButtonClick = [this](bool& parar) {
    if (nClientDataSet().IsEmpty()) {
      parar = true;
      throw std::runtime_error(kMsgNenhumFuncionarioSelecionado);
    }
    ValidarFuncionariosSelecionados();
  };
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaDados() {
  FDMResc = dynamic_cast<TnRuvDMRescisao*>(&PrepararDM(kClasseRescisao, Nome()));
  if (!FDMResc) throw std::logic_error("O módulo de rescisões não foi aberto");
  FDMResc->SetColetivo(TnTipoColetivo::tnColetivo);
  TnClientDataSet& ds = FDMResc->nClientDataSet();
  // The instance holds the common record only, never the stored terminations.
  ds.EmptyDataSet();
  for (const char* campo : kCamposOcultosDados)
    if (TnField* f = ds.FindField(campo)) f->Visible = false;
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Formulario(*FDMResc),
      TnItem("Funcionários", Titulo("Preenchimento dos dados para " + PegarDescricaoTipo()),
             "Os dados informados serão replicados para todos os funcionários selecionados"),
      {}, {B::Back, B::Next});
  pagina.OnEnterPage = [this] { MostrarPaginaDados(); };
  pagina.OnNextButtonClick = [this](bool&) { AvancarPaginaDados(); };
  pagina.OnBackButtonClick = [this](bool&) {
    TnClientDataSet& dados = FDMResc->nClientDataSet();
    if (dados.EmEdicao()) dados.Cancel();
  };
}

void TnRuvDPRescisaoColetivaBase::MostrarPaginaDados() {
  FDMResc->FSimulado = UsarTabelasSimulacao() ? 1 : 0;
  FDMResc->SetEhSimulacao(false);
  TnClientDataSet& ds = FDMResc->nClientDataSet();
  // The common record is seeded while there is none (a Back cancels a new one).
  if (!ds.IsEmpty() || ds.EmEdicao()) return;
  FDataRescOrig = {};
  FDataPgtoRescOrig = {};
  FFuncs = grade_->Contratos();
  FDMResc->Auxiliares().AdicionarFuncionariosOrigem(FFuncs, true);
  nClientDataSet().First();
  const int contrato = nClientDataSet().FieldByName("CodigoFuncContr").ComoInteger();
  const int empresa = nClientDataSet().FieldByName("CodigoEmpresa").ComoInteger();
  IniciarInclusao(*FDMResc);
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(FCodigoEmpresa);
  ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(contrato);
  ds.FieldByName("COMPLEMENTAR").DefinirValor(static_cast<int>(FComplementar));
  ds.FieldByName("TIPORESCISAO").DefinirValor(FTipoRescisao);
  if (!FImportar) return;
  auto lote = ExecutarSQL(PegarSQLDadosLote(), PegarParametrosDadosLote(empresa, contrato));
  if (lote->IsEmpty()) throw std::runtime_error(MensagemLoteNaoEncontrado(PegarDescricaoProcesso()));
  for (int i = 3; i < lote->FieldCount(); ++i) {
    const TnField& origem = lote->Fields(i);
    if (origem.EhNulo()) continue;
    if (TnField* destino = ds.FindField(origem.Nome())) destino->DefinirValor(origem.Valor());
  }
  if (TnField* fgts = ds.FindField("FGTSMESANT"); fgts && fgts->EhNulo()) fgts->DefinirValor(1);
  ds.FieldByName("TIPORESCISAO").DefinirValor(FTipoRescisao);
  FDataRescOrig = ds.FieldByName("DATARESC").ComoData();
  FDataPgtoRescOrig = ds.FieldByName("DATAPGTORESC").ComoData();
  FDMResc->ConfigurarCampo(&ds.FieldByName("CODIGOFUNCCONTR"));
  FDMResc->ConfigurarCampo(&ds.FieldByName("TIPORESCISAO"));
  // What the run needs beyond the batch's data (a complementary's calculation
  // period) is typed on the page: the record then stays open, and Next checks it.
  try {
    ds.Post();
  } catch (const EnField&) {
    return;
  }
  ds.Edit();
}

void TnRuvDPRescisaoColetivaBase::AvancarPaginaDados() {
  TnClientDataSet& ds = FDMResc->nClientDataSet();
  if (!ds.EmEdicao()) return;
  FDMResc->FSimulacaoRescisao = 5;
  FDataRescisao = ds.FieldByName("DATARESC").ComoData();
  FDataPgtoResc = ds.FieldByName("DATAPGTORESC").ComoData();
  FAvisoPrevio = ds.FieldByName("AVISOPREVIO").ComoInteger();
  ValidarDataInicialCalculo();
  ds.Post();
}

void TnRuvDPRescisaoColetivaBase::ValidarDataInicialCalculo() {
  auto periodo = ExecutarSQL(std::string(kSQLUltimoPeriodo) + FilterInterval("FC.CODIGOFUNCCONTR", FFuncs) +
                                 " GROUP BY FC.CODIGOEMPRESA",
                             {{"DATAFINAL", FDataRescisao}, {"CODIGOEMPRESA", FCodigoEmpresa}});
  const TnData inicioMes = FDataRescisao.InicioDoMes();
  TnData compet = inicioMes, inicioFolha = inicioMes, fimFolha = inicioMes, admissao;
  if (!periodo->IsEmpty()) {
    const TCompetMap& mapa = PegarMapa<TCompetMap>(*periodo);
    admissao = mapa.DataAdm->ComoData();
    if (!mapa.Compet->EhNulo()) {
      compet = mapa.Compet->ComoData();
      inicioFolha = mapa.DataInicialFolha->ComoData();
      fimFolha = mapa.DataFinalFolha->ComoData();
    }
  }
  FDataInicialCalc = payroll::CalcularDataInicialRescisao(nClientDataSet().FieldByName("CodigoEmpresa").ComoInteger(),
                                                        nClientDataSet().FieldByName("CodigoFuncContr").ComoInteger(),
                                                        FDataRescisao, admissao)
                         .inicio;
  FCompetRescIgualFechMes = inicioMes == compet && (FDataRescisao < inicioFolha || FDataRescisao > fimFolha);
  if (FDataRescisao.Dias() - FDataInicialCalc.Dias() + 1 > 32) throw std::runtime_error(kMsg32Dias);
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaSaldoFGTS() {
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Grade(nClientDataSet()),
      TnItem("Saldo FGTS", Titulo("Saldo do FGTS dos Funcionários Selecionados"), "Permitido alterar o saldo do FGTS"),
      {}, {B::Back, B::Next});
  // An edited batch brings its own balances: kept unless the person clears it.
  FCheckConferido =
      &pagina.AdicionarCaixa({.caption = kCaptionConferido, .marcada = FTipo == 2, .cor = "maroon", .negrito = true});
  FPaginaSaldoFGTS = pagina.Indice();
  pagina.OnEnterPage = [this] { MostrarPaginaSaldoFGTS(); };
}

void TnRuvDPRescisaoColetivaBase::MostrarPaginaSaldoFGTS() {
  TnClientDataSet& grade = nClientDataSet();
  if (grade.EmEdicao()) grade.Cancel();
  grade.FieldByName("Situacao").Visible = false;
  grade_->PermitirInsercao(false);
  FPermitirValidacoesBeforePost = false;
  grade.FieldByName("SaldoFGTS").Visible = true;
  grade.FieldByName("Salario").Visible = true;
  grade.FieldByName("CodigoFuncContr").ReadOnly = true;
  const TnClientDataSet& dados = FDMResc->nClientDataSet();
  FDataRescisao = dados.FieldByName("DATARESC").ComoData();
  FDataPgtoResc = dados.FieldByName("DATAPGTORESC").ComoData();
  FAvisoPrevio = dados.FieldByName("AVISOPREVIO").ComoInteger();
  if (FDataRescOrig.EhZero()) FDataRescOrig = FDataRescisao;
  if (FDataPgtoRescOrig.EhZero()) FDataPgtoRescOrig = FDataPgtoResc;
  if (!Conferido()) {
    TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.ConfigurarProgressoTotal(grade.RecordCount());
    grade.FieldByName("Salario").ReadOnly = false;
    grade.First();
    while (!grade.Eof()) {
      progresso.IncProgressoTotal("Calculando Saldo FGTS: " + grade.FieldByName("NomeFunc").ComoString());
      const int empresa = grade.FieldByName("CodigoEmpresa").ComoInteger();
      const int contrato = grade.FieldByName("CodigoFuncContr").ComoInteger();
      grade.Edit();
      grade.FieldByName("SaldoFGTS").DefinirValor(
          payroll::CalcularSaldoFGTSFunc(empresa, contrato, grade.FieldByName("DataAdm").ComoData(),
                                grade.FieldByName("DataSaldoFGTS").ComoData(), FDataRescisao));
      grade.FieldByName("Salario").DefinirValor(payroll::PegarSalarioContratualFuncionario(empresa, contrato, FDataRescisao));
      grade.Post();
      grade.Next();
    }
    grade.First();
  }
  grade.FieldByName("Salario").ReadOnly = true;
  grade.FieldByName("DataAdm").ReadOnly = true;
  grade.FieldByName("SaldoFGTS").ReadOnly = false;
  // The faces correct the balances only.
  grade.FieldByName("CodigoEmpresa").ReadOnly = true;
  grade.FieldByName("NomeFunc").ReadOnly = true;
  FFrmWizard->Pagina(FPaginaSaldoFGTS).SetEdicaoGrade({.alterar = true});
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaEventos() {
  FDMRescMovim = dynamic_cast<TnRuvDMRescisaoMovim*>(&PrepararDM(kClasseRescisaoMovim, Nome()));
  if (!FDMRescMovim) throw std::logic_error("O módulo de movimentos da rescisão não foi aberto");
  FDMRescMovim->FControlarCampos = true;
  // The movement rows follow the worker chosen in the employee grid.
  FDMRescMovim->nClientDataSet().DefinirMestre(&nClientDataSet(), "CodigoEmpresa;CodigoFuncContr;Complementar",
                                               "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR");
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Formulario(*FDMRescMovim),
      TnItem("Funcionários", Titulo("Eventos Movimento Rescisão"), "Insira os eventos do movimento"), {},
      {B::Back, B::Next});
  pagina.OnEnterPage = [this] { MostrarPaginaEventos(); };
}

void TnRuvDPRescisaoColetivaBase::MostrarPaginaEventos() {
  CarregarDadosRescisaoMovimento(FDMRescMovim->nClientDataSet());
  FDMRescMovim->FDataRescisao = FDataRescisao;
  nClientDataSet().FieldByName("SaldoFGTS").Visible = false;
  nClientDataSet().FieldByName("Salario").Visible = false;
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaConfirmacao() {
  FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Texto({.texto = TextoConfirmacao(PegarDescricaoProcesso()), .negrito = true, .tamanho = 15}),
      TnItem("Confirmação", Titulo("Confirmação"), "Confirmação para inicio do cadastro e gravação"),
      {B::Back, B::Next}, {B::Back, B::Next});
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaExecucao() {
  const bool segue = FExibirNotificacoes || FExibirRelatorio || FExibirDemonstRescisao ||
                     FExibirTermoRescisorioSimulacao;
  TnBotoesWizard visiveis = segue ? TnBotoesWizard{B::Back, B::Next} : TnBotoesWizard{B::Back, B::Finish};
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      TnConteudoWizard::Resumo(), TnItem("Execução", Titulo(PegarDescricaoTipo()), "Executando a gravação dos dados"),
      {}, visiveis);
  FPaginaExecucao = &pagina;
  for (const TnLinhaResumo& linha : FResumoCarga.Linhas()) pagina.Resumo().Adicionar(linha);
  FResumoCarga.Limpar();
  pagina.OnEnterPage = [this] { ExecutarGravacaoECalculo(); };
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaNotificacoes() {
  FScrollBoxNotif = std::make_unique<TnScrollBoxGridNotif>();
  const bool segue = FExibirRelatorio || FExibirDemonstRescisao || FExibirTermoRescisorioSimulacao;
  TnBotoesWizard visiveis =
      segue ? TnBotoesWizard{B::Start, B::Last, B::Next} : TnBotoesWizard{B::Start, B::Last, B::Finish};
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      {}, TnItem("Notificações", Titulo("Notificações da Rescisão Coletiva"), "Exibe as notificações da rescisão coletiva"),
      {}, visiveis);
  pagina.SetCaption(B::Start, "Salvar XML");
  pagina.SetCaption(B::Last, "Relatório");
  pagina.OnEnterPage = [this, &pagina] { MostrarPaginaNotificacoes(pagina); };
  pagina.OnStartButtonClick = [this](bool& parar) {
    parar = true;
    FScrollBoxNotif->SalvarXLM();
  };
  pagina.OnLastButtonClick = [this, &pagina](bool& parar) {
    parar = true;
    AlternarRelatorioNotificacao(pagina);
  };
}

void TnRuvDPRescisaoColetivaBase::MostrarPaginaNotificacoes(TnPaginaWizard& pagina) {
  const bool tem = FScrollBoxNotif->GerenteNotificacao().TemNotificacoes();
  pagina.SetVisivel(B::Start, tem);
  pagina.SetVisivel(B::Last, tem);
  pagina.SetHabilitado(B::Start, tem);
  pagina.SetHabilitado(B::Last, tem);
  if (tem) {
    pagina.SetCaption(B::Last, "Relatório");
    FRelatorioNotifVisivel = false;
    FScrollBoxNotif->Notificar();
    const auto& grades = FScrollBoxNotif->Grades();
    pagina.SetConteudo(grades.empty() ? TnConteudoWizard{} : TnConteudoWizard::Grade(*grades.front()->DataSet()));
  } else {
    pagina.SetConteudo(TnConteudoWizard::Texto({.texto = kMsgNenhumaNotificacao, .negrito = true, .tamanho = 20}));
  }
  FFinalizou = !FExibirRelatorio && !FExibirDemonstRescisao && !FExibirTermoRescisorioSimulacao;
}

void TnRuvDPRescisaoColetivaBase::AlternarRelatorioNotificacao(TnPaginaWizard& pagina) {
  if (FFormReportNotif.execucoes == 0) {
    FFormReportNotif.nome = kRelatorioNotificacao;
    // The report finds the manager by a key of the user's context, never by
    // an address in a parameter.
    if (chaveGerente_.empty())
      chaveGerente_ = payroll::RegistrarGerenteNotificacao(Contexto(), FScrollBoxNotif->GerenteNotificacao());
    FFormReportNotif.parametros = {{"pGerente", chaveGerente_},
                                   {"pCompet", FDataRescisao.ParaTextoBR()},
                                   {"pCodigoEmpresa", TextoNumero(FCodigoEmpresa)}};
    FFormReportNotif.flag = false;
    ++FFormReportNotif.execucoes;
  }
  FRelatorioNotifVisivel = !FRelatorioNotifVisivel;
  if (FRelatorioNotifVisivel) {
    pagina.SetCaption(B::Last, "Tabelas");
    pagina.SetConteudo(TnConteudoWizard::Relatorio(kRelatorioNotificacao));
  } else {
    pagina.SetCaption(B::Last, "Relatório");
    const auto& grades = FScrollBoxNotif->Grades();
    pagina.SetConteudo(grades.empty() ? TnConteudoWizard{} : TnConteudoWizard::Grade(*grades.front()->DataSet()));
  }
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaRelatorio() {
  std::string titulo, hint;
  PegarTituloRelatorio(titulo, hint);
  const bool segue = FExibirTermoRescisorioSimulacao || FExibirDemonstRescisao;
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      {}, TnItem("Relatório", titulo + PegarSufixoTitulo(), hint), {},
      segue ? TnBotoesWizard{B::Next} : TnBotoesWizard{B::Finish});
  pagina.OnEnterPage = [this, &pagina] {
    FFinalizou = !FExibirTermoRescisorioSimulacao && !FExibirDemonstRescisao;
    PrepararRelatorioTermo();
    pagina.SetConteudo(TnConteudoWizard::Relatorio(FFrmReportResc.nome));
  };
}

void TnRuvDPRescisaoColetivaBase::PrepararRelatorioTermo() {
  FFrmReportResc.nome = PegarRelatorioTermo();
  FFrmReportResc.parametros = {{"pEmpresaAtiva", TextoNumero(FCodigoEmpresa)},
                               {"pLote", TextoNumero(FLote)},
                               {"pComplementarCheck", TextoNumero(FComplementar)},
                               {"pListarEmBranco", "0"},
                               {"pPreencherNomeFunc", "1"},
                               {"pSepararEv64_66_67", "1"},
                               {"pCampo27", "1"},
                               {"pExibir", "3"},
                               {"pGerarLog", "0"}};
  FFrmReportResc.flag = true;
  FFrmReportResc.nomesParametros = {"pLote"};
  ++FFrmReportResc.execucoes;
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaTermoSimulado() {
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      {},
      TnItem("Relatório", Titulo("Relatório de Termo Rescisório do Contrato de Trabalho Coletiva"),
             "Exibe o relatório de Termo Rescisório do Contrato de Trabalho" + PegarSufixoTitulo() +
                 "dos funcionários selecionados"),
      {}, FExibirDemonstRescisao ? TnBotoesWizard{B::Next} : TnBotoesWizard{B::Finish});
  pagina.OnEnterPage = [this, &pagina] {
    FFinalizou = !FExibirRelatorio && !FExibirDemonstRescisao;
    PrepararRelatorioTermoSimulado();
    pagina.SetConteudo(TnConteudoWizard::Relatorio(FFrmReportTermoRescisorioSimulacao.nome));
  };
}

void TnRuvDPRescisaoColetivaBase::PrepararRelatorioTermoSimulado() {
  std::vector<std::string> lista;
  TnRelatorioColetivo& r = FFrmReportTermoRescisorioSimulacao;
  r.nome = PegarRelatorioTermoSimulado(lista);
  const std::string contratos = lista.size() > 1 ? lista[1] : std::string();
  const std::string empresaLinha =
      nClientDataSet().IsEmpty() ? std::string() : TextoNumero(nClientDataSet().FieldByName("CodigoEmpresa").ComoInteger());
  r.parametros = {{"pEmpresaAtiva", TextoNumero(FCodigoEmpresa)},
                  {"pComLote", "0"},
                  {"pLote", ""},
                  {"pImprHoraCentes", "1"},
                  {"pListarEmBranco", ""},
                  {"pListarZerados", ""},
                  {"pSepararEvHorasExtras", "1"},
                  {"pListarReferenciaEventos95And115", ""},
                  {"pDataInicial", ""},
                  {"pDataFinal", ""},
                  {"pComplementarCheck", ""},
                  {"pCodigoGrupoProc", ""},
                  {"pCodigoEmpresa", empresaLinha},
                  {"pCodigoFuncContr", contratos},
                  {"pImpRazaoSocial", "0"},
                  {"pPreencherNomeFunc", ""},
                  {"pOrgaoHomolog", ""},
                  {"pSepararEv64_66_67", ""},
                  {"pCampo27", ""},
                  {"pExibir", ""},
                  {"pGerarLog", ""}};
  for (const char* vazio : {"pCopias", "pRelatorios", "pCopiasHomologacao", "pListarLiquidoHomolog", "pCopiasQuitacao",
                            "pListarLiquidoQuit", "pData", "pLocal", "pInfoCaixa"})
    r.parametros.emplace_back(vazio, "");
  r.parametros.emplace_back("oStep_1", "0");
  for (const char* um : {"pDemonstMed", "pDetalharFaltas", "pMediasNaoUtilizadas"}) r.parametros.emplace_back(um, "1");
  for (const char* vazio : {"pDetalharEventosProfessores", "pDataInicialPgto", "pDataFinalPgto", "pMoeda",
                            "pDiaConversao", "pTipoEvento"})
    r.parametros.emplace_back(vazio, "");
  r.parametros.emplace_back("pOrdenarFuncionario", "0");
  r.flag = true;
  r.nomesParametros = {"pLote"};
  ++r.execucoes;
}

void TnRuvDPRescisaoColetivaBase::CriarPaginaDemonstrativo() {
  TnPaginaWizard& pagina = FFrmWizard->InsertInNewPage(
      {},
      TnItem("Relatório", Titulo("Relatório de Demonstração das Rescisões Coletiva"),
             "Exibe o relatório de demonstração da rescisão dos funcionários selecionados"),
      {}, {B::Finish});
  pagina.OnEnterPage = [this, &pagina] {
    FFinalizou = true;
    TnRelatorioColetivo& r = FFrmReportDemonstRescisao;
    r.parametros.clear();
    r.nome = PegarRelatorioDemonstrativo(r.parametros);
    r.flag = true;
    r.nomesParametros = {"pLote"};
    ++r.execucoes;
    pagina.SetConteudo(TnConteudoWizard::Relatorio(r.nome));
  };
}

// ---------------------------------------------------------------- the summary

TnResumoWizard& TnRuvDPRescisaoColetivaBase::Resumo() {
  return FPaginaExecucao ? FPaginaExecucao->Resumo() : FResumoCarga;
}

void TnRuvDPRescisaoColetivaBase::AdicionarResumo(const std::string& texto, TnCorResumo cor, bool negrito) {
  Resumo().Adicionar(texto, cor, negrito);
}

// ---------------------------------------------------------------- leaving

bool TnRuvDPRescisaoColetivaBase::PodeDescartarAssistente() {
  if (!FFrmWizard || IguaisSemCaixa(TabAtiva(), "Parametros") || FFinalizou) return true;
  return nMessageDlg(kMsgDescartarAssistente, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

void TnRuvDPRescisaoColetivaBase::DestruirAssistente() { LiberarAssistente(); }

void TnRuvDPRescisaoColetivaBase::LiberarAssistente() {
  if (FDMRescMovim) FDMRescMovim->nClientDataSet().DefinirMestre(nullptr, "", "");
  FPaginaExecucao = nullptr;
  FCheckConferido = nullptr;
  if (!chaveGerente_.empty() && TemContexto()) payroll::RemoverGerenteNotificacao(Contexto(), chaveGerente_);
  chaveGerente_.clear();
  FFrmWizard.reset();
  FScrollBoxNotif.reset();
  if (FDMResc) DestruirDMDefinitivo(kClasseRescisao, FDMResc->Nome());
  if (FDMRescMovim) DestruirDMDefinitivo(kClasseRescisaoMovim, FDMRescMovim->Nome());
  FDMResc = nullptr;
  FDMRescMovim = nullptr;
  FRelatorioNotifVisivel = false;
  FFrmReportResc = {};
  FFrmReportDemonstRescisao = {};
  FFrmReportTermoRescisorioSimulacao = {};
  FFormReportNotif = {};
  FResumoCarga.Limpar();
}

}  // namespace corvane

namespace nRuvDPRescisaoColetivaBase_U {
namespace {
// A batch's contracts with their admission and FGTS option dates.
constexpr const char* kTextoRescisaoColetivaLote =
    "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, F.DATAADM, F.DATAOPCAOFGTS, F.NOMEFUNC "
    "FROM AVISOPREVRESCCOLETFUNC A JOIN FUNCIONARIO F ON F.CODIGOEMPRESA = A.CODIGOEMPRESA "
    "AND F.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR "
    "WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA AND A.LOTEAVPREVRESCCOLET = :LOTE ORDER BY A.CODIGOFUNCCONTR";
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLRescisaoColetivaLote, kTextoRescisaoColetivaLote}}});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPRescisaoColetivaBase_U
