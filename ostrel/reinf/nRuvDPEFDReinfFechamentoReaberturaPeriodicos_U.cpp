/*
 * Drives the closing and reopening of a competence's EFD-Reinf periodic events from one panel.
 * Loading or refreshing the panel sets a default competence, and the derived forms then fix the
 * operation. Validation copies the panel into FConfiguracao, which the later steps read instead of
 * the parameters, so it has to run before them. The recording itself waits for the hook after the
 * run's own transaction: it opens the companies, lets the generators of each chosen series work
 * inside one transaction, and after a closing goes on to the taxes and the folder check.
 */
#include "nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "nProcessosReinf_U.h"
#include "nRuvEFDReinfGerarFechamentoReaberturaFabrica_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nUtilGrupoProcFisCtb_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr const char* kCaptionFechamentoReabertura = "EFD-Reinf Fechamento/Reabertura Eventos Periódicos";
constexpr const char* kCaptionFechamento = "EFD-Reinf Fechamento Eventos Periódicos";
constexpr const char* kCaptionReabertura = "EFD-Reinf Reabertura Eventos Periódicos";

constexpr TnFatosClasse kFatosFechamentoReabertura = FatosProcessoReinf(menu::kProcessos, kCaptionFechamentoReabertura);
// Closing and reopening each have two sets of facts with the same caption, one for the payroll
// menu and one for the fiscal menu; GerarPrincAction picks between them by the running modules.
constexpr TnFatosClasse kFatosFechamento =
    FatosAreaTrabalhoReinf(menu::kGerarEventosReinf, kCaptionFechamento, kModuloFolha);
constexpr TnFatosClasse kFatosFechamentoFiscal =
    FatosAreaTrabalhoReinf(menu::kGerarEventosReinfFiscal, kCaptionFechamento, kModuloFiscal);
constexpr TnFatosClasse kFatosReabertura =
    FatosAreaTrabalhoReinf(menu::kGerarEventosReinf, kCaptionReabertura, kModuloFolha);
constexpr TnFatosClasse kFatosReaberturaFiscal =
    FatosAreaTrabalhoReinf(menu::kGerarEventosReinfFiscal, kCaptionReabertura, kModuloFiscal);

// A function-local static is built on first use, so a reader can be installed even during another
// unit's static initialization. It starts empty, which means no robot.
TnLeitorRoboConfPirl& LeitorRoboConfPirl() {
  static TnLeitorRoboConfPirl leitor;
  return leitor;
}

}  // namespace

// Handing back the previous reader lets a caller put it back afterwards.
TnLeitorRoboConfPirl DefinirLeitorRoboConfPirl(TnLeitorRoboConfPirl leitor) {
  TnLeitorRoboConfPirl anterior = std::move(LeitorRoboConfPirl());
  LeitorRoboConfPirl() = std::move(leitor);
  return anterior;
}

// Tries the real thing instead of reading permissions: it creates a small probe file and removes
// it. An empty path or one that is not a directory answers false, and the error_code overloads
// keep filesystem errors from throwing.
bool VerificarDireitoEscritaPasta(const std::string& pasta) {
  namespace fs = std::filesystem;
  std::error_code erro;
  if (pasta.empty() || !fs::is_directory(pasta, erro)) return false;
  const fs::path teste = fs::path(pasta) / ".tavirel-escrita";
  {
    // The inner block closes the stream before the removal, since Windows refuses to delete a file
    // that is still open.
    std::ofstream arquivo(teste);
    if (!arquivo) return false;
  }
  // A failed removal is ignored, as the creation has already answered the question.
  fs::remove(teste, erro);
  return true;
}

// ---------------------------------------------------------------- menu

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::GerarPrincAction(TnActionList& lista,
                                                                     const TnExecutarAction& executar,
                                                                     const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPEFDReinfFechamentoReaberturaPeriodicos>(lista, kFatosFechamentoReabertura, executar,
                                                                   rodando);
}

void TnRuvDPEFDReinfFechamentoPeriodicos::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                          const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPEFDReinfFechamentoPeriodicos>(
      lista, FatosDoModuloRodando(rodando, kFatosFechamento, kFatosFechamentoFiscal), executar, rodando);
}

void TnRuvDPEFDReinfReaberturaPeriodicos::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                          const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPEFDReinfReaberturaPeriodicos>(
      lista, FatosDoModuloRodando(rodando, kFatosReabertura, kFatosReaberturaFiscal), executar, rodando);
}

// ---------------------------------------------------------------- panel

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  // Hidden, so in the general form the value has to be supplied from outside the panel; left null,
  // it is refused by ValidarDado.
  p.AddItem("pOperacao", "Operacao", {TnTipoCampo::Integer}).SetVisible(false);
  // Company and group exclude each other: once a group is filled in, the company is disabled, no
  // longer required and cleared. With the group empty it is enabled and required again.
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetRequired(true)
      .SetExpressao(TnSlotExpressao::Enabled, "VAZIO(PCODIGOGRUPOPROCFISCTB)")
      .SetExpressao(TnSlotExpressao::Required, "VAZIO(PCODIGOGRUPOPROCFISCTB)")
      .SetExpressao(TnSlotExpressao::Clear, "NOT(VAZIO(PCODIGOGRUPOPROCFISCTB))");
  p.AddItemEntrada("pCodigoGrupoProcFisCtb", "Grupo de Processamento", "CODIGOGRUPOPROC");
  p.AddItemEntrada("pCompet", "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true)
      .SetHint("Informe a competência");
  p.AddItem("pGerarTransacoes", "Gerar Transações", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Agendadas=1;Sob Demanda=2")
      .SetValorPadrao("2")
      .SetRequired(true)
      .SetHint("Informe como deseja gerar as transações");
  p.AddItem("pSerieEventos", "Eventos", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Série 2000=1;Série 4000=2;Ambos=3")
      .SetRequired(true);
  // The list holds events of the series 2000 alone, so it is enabled for series 1 and 3 and
  // disabled for 2.
  p.AddItem("pEnviadosOutraAplicacao", "Eventos Enviados por Outra Aplicação R-2000", {TnTipoCampo::String, 100},
            TnControleParam::CheckList)
      .SetNomesValores("R-2010=R-2010;R-2020=R-2020;R-2030=R-2030;R-2040=R-2040;R-2050=R-2050;R-2055=R-2055;"
                       "R-2060=R-2060")
      .SetExpressao(TnSlotExpressao::Enabled, "IN(PSERIEEVENTOS, [1, 3])")
      .SetHint("Informe os eventos que já foram enviados para o ambiente do EFD Reinf através de outra aplicação");
  p.AddItem("pDataInicial", "Data Inicial", {TnTipoCampo::Date}, TnControleParam::Data)
      .SetVisible(false)
      .SetHint("Parâmetro criado para o Pirl");
}

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  // Needs the panel the base call has prepared. FixarOperacao is virtual, so the closing and
  // reopening forms set their operation here.
  PadraoCompetencia();
  FixarOperacao();
}

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::Refresh() {
  TnDMPowerParam::Refresh();
  // A refresh also puts the default competence back, replacing one chosen before.
  PadraoCompetencia();
  FixarOperacao();
}

void TnRuvDPEFDReinfFechamentoPeriodicos::FixarOperacao() {
  SetControlValues("pOperacao", std::to_string(kOperacaoFechamentoReinf));
  Param("pEnviadosOutraAplicacao").SetVisible(true);
}

void TnRuvDPEFDReinfReaberturaPeriodicos::FixarOperacao() {
  SetControlValues("pOperacao", std::to_string(kOperacaoReaberturaReinf));
  Param("pEnviadosOutraAplicacao").SetVisible(false);
}

// The fiscal module's entry date, or the payroll's competence, as the host's
// globals give it; today when it is not a date.
void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::PadraoCompetencia() {
  const TnModulos rodando = ModulosRodando();
  // The fiscal date counts just when the fiscal module runs without payroll; with both running,
  // the payroll competence wins.
  const bool fiscal = rodando.contains(kModuloFiscal) && !rodando.contains(kModuloFolha);
  const std::string global =
      Contexto().PegarValorExternalVar(fiscal ? "gDataLctoFis_MAIORIGUAL" : "pCompet_MENORIGUAL");
  // The global may hold a full date or just month and year, so both readings are tried in that
  // order. The day is then dropped: 15 March gives the competence of March.
  std::optional<TnData> data = TnData::Ler(global);
  if (!data) data = TnData::LerMesAno(global);
  SetControlValues("pCompet", data.value_or(TnData::Hoje()).ParaTextoMesAno());
}

// Run by the job executor, the procedure's start date is the competence.
void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  // The alias is compared without regard to case. Clearing pDataInicial leaves the competence as
  // it was.
  if (!IguaisSemCaixa(item.Alias(), "pDataInicial") || item.EhNulo()) return;
  Param("pCompet").SetAsDate(item.AsDate());
}

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::ConfigurarPirlProcedimento() {
  TnpqParamItem& compet = Param("pCompet");
  // Both the expressions and the plain properties are changed, because CriarParametros made
  // pCompet required through the property. ValidarDado still refuses a null competence, so
  // pDataInicial or the default must have filled it.
  compet.SetExpressao(TnSlotExpressao::Visible, "false").SetExpressao(TnSlotExpressao::Required, "false");
  compet.SetVisible(false).SetRequired(false);
}

// ---------------------------------------------------------------- checks

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  // Messages of an earlier run are dropped before the configuration is read again.
  Mensagens().Limpar();
  LerConfiguracao();
  // Without an operation the series 2000 has no generator: refused before anything is read.
  if (FConfiguracao.Operacao != kOperacaoReaberturaReinf && FConfiguracao.Operacao != kOperacaoFechamentoReinf)
    throw EnParam("pOperacao", kMsgOperacaoInvalidaReinf);
  // LerConfiguracao leaves the competence empty when pCompet is null; past this check it can be
  // dereferenced, as ApurarImpostos does.
  if (!FConfiguracao.Competencia) throw EnParam("pCompet", kMsgCompetenciaInvalidaReinf);
  if (FConfiguracao.CodigoGrupoProcessamento == 0 && FConfiguracao.CodigoEmpresa.empty())
    throw std::runtime_error(kMsgEmpresaOuGrupoReinf);
  // A processing group's companies (the processing-group controller's)
  // replace those typed; a group without companies selects none.
  if (FConfiguracao.CodigoGrupoProcessamento > 0) {
    payroll::TnUtilGrupoProcFisCtb& grupo = payroll::ControleGrupoProcessamento(Contexto());
    // The controller comes by reference from the context and may still hold another group, so it
    // is cleared before the new code is set.
    grupo.Limpar();
    grupo.SetCodigoGrupoProcessamento(FConfiguracao.CodigoGrupoProcessamento);
    const std::vector<std::int64_t> empresas(grupo.Empresas().begin(), grupo.Empresas().end());
    // The resolved list is stored where the typed companies were, so the company query and the tax
    // computation both see the group's companies without knowing about the group.
    FConfiguracao.CodigoEmpresa = empresas.empty() ? "0" : MontarInclusion(empresas);
  }
}

// Fills a fresh local and moves it in at the end, so nothing from an earlier run survives, neither
// a competence nor a dataset pointer.
void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::LerConfiguracao() {
  TnConfiguracao c;
  c.CodigoEmpresa = std::string(ApararEspacos(GetControlValues("pCodigoEmpresa")));
  c.CodigoGrupoProcessamento = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pCodigoGrupoProcFisCtb")));
  // Normalized to the first of the month: 17 March becomes 1 March.
  if (!Param("pCompet").EhNulo()) c.Competencia = Param("pCompet").AsDate().InicioDoMes();
  // Null becomes 0, which is neither reopening (1) nor closing (2), so ValidarDado rejects it.
  c.Operacao = static_cast<std::uint8_t>(Param("pOperacao").EhNulo() ? 0 : Param("pOperacao").AsInteger());
  c.EnviadosOutraAplicacao = std::string(ApararEspacos(GetControlValues("pEnviadosOutraAplicacao")));
  // Null falls back to 2, on demand, the same default the panel shows; a null series below falls
  // back to 1, the series 2000.
  c.GerarTransacao = Param("pGerarTransacoes").EhNulo() ? 2 : Param("pGerarTransacoes").AsInteger();
  c.Serie = static_cast<std::uint8_t>(Param("pSerieEventos").EhNulo() ? 1 : Param("pSerieEventos").AsInteger());
  FConfiguracao = std::move(c);
}

// ---------------------------------------------------------------- run

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::Executar() { TnDMPowerParam::Executar(); }

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  // Held until the method returns, so it also covers the errors and notices added after the
  // transaction has ended.
  TnEscopoControleMensagem escopo(Mensagens());
  TnFraProgresso progresso;
  progresso.SetEhCircular(true);
  progresso.MostrarSimples();
  AtualizarConfiguracoesReinf();
  TnDMConexao& conexao = Contexto().Conexao();
  // Opened before the transaction and outside the try: an exception here leaves the method, with
  // nothing to roll back.
  AbrirEmpresas(conexao);
  conexao.StartTransaction(1);
  try {
    // The series share this one transaction, so an exception in the second also undoes what the
    // first recorded.
    GerarEventos();
    conexao.Commit(1);
    AtualizarConfiguracoesReinf();
  } catch (const std::exception& e) {
    // The exception may also come from the call after the commit, when transaction 1 is already
    // closed; the test avoids rolling back what is no longer open.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    ControleMensagem().AddErro(kMsgFalhaFechamentoReinf + std::string(e.what()));
  }
  // The configuration outlives the run and is handed out by Configuracao(), so its borrowed
  // pointer is cleared together with the dataset it points to.
  FCdsEmpresas.reset();
  FConfiguracao.CdsEmpresas = nullptr;
  // A reopening ends here. A closing goes on even when the recording failed, because the exception
  // was turned into an error line above.
  if (FConfiguracao.Operacao != kOperacaoFechamentoReinf) return;
  ApurarImpostos();
  AvisarPastaPirl();
}

// The main establishment of each selected company with a configuration.
void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::AbrirEmpresas(TnDMConexao& conexao) {
  // The subquery keeps just the configuration with the latest DATAINICIAL: a company with rows
  // from 2021 and 2023 joins the 2023 one and is not listed twice. The inner join drops companies
  // without a configuration. The WHERE text ends without AND, so FilterInterval has to bring its
  // own.
  FCdsEmpresas = conexao.Abrir(
      "SELECT T.CODIGOEMPRESA FROM ESTAB T JOIN ESOCIALCFG C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "C.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = T.CODIGOEMPRESA) "
      "WHERE T.CODIGOESTAB = 1" +
      FilterInterval("T.CODIGOEMPRESA", FConfiguracao.CodigoEmpresa, true, kInclusaoInteiro) +
      " ORDER BY T.CODIGOEMPRESA");
  // A borrowed pointer for the generators; FCdsEmpresas remains the owner.
  FConfiguracao.CdsEmpresas = FCdsEmpresas.get();
}

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::GerarEventos() {
  const auto fabrica = FabricaFechamentoReaberturaReinf();
  const std::uint8_t serie = FConfiguracao.Serie;
  // Series 3 passes both tests, the 2000 first. The 2000 generator is chosen by operation and may
  // come back empty, hence the check before its use.
  if (serie == kSerie2000Reinf || serie == kSeriesAmbasReinf)
    if (TnGeradorFechamentoReabertura gerador = fabrica->GerarFechamentoReaberturaSerieR2000(FConfiguracao.Operacao))
      gerador->Config(FConfiguracao).ProcessarEvento();
  // No operation is passed to the factory here, since closing and reopening are the same event,
  // R-4099, told apart by its indicator; the operation travels in the configuration.
  if (serie == kSerie4000Reinf || serie == kSeriesAmbasReinf)
    fabrica->GerarFechamentoReaberturaSerieR4000()->Config(FConfiguracao).ProcessarEvento();
}

// The payroll's federal taxes of the closed competence, for the same companies.
void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::ApurarImpostos() {
  try {
    TnSubProcesso apuracao(kProcessoImpostoFederal);
    // The computation writes to this run's message list, so its lines appear with those of the
    // closing.
    apuracao->SetMsgTreeLista(&Mensagens());
    apuracao->DefinirParametro("pCodigoEmpresa", FConfiguracao.CodigoEmpresa);
    // Left empty because the company list above already holds the group's companies.
    apuracao->DefinirParametro("pCodigoGrupoProc", "");
    apuracao->DefinirParametro("pCompet", FConfiguracao.Competencia->ParaTextoBR());
    apuracao->DefinirParametro("pIndApuracao", "1");
    apuracao->ExecutarProcesso();
  } catch (const std::exception& e) {
    // A failure here becomes an error line and does not touch the closing, whose transaction has
    // already ended.
    ControleMensagem().AddErro(kMsgFalhaApuracaoImpostos + std::string(e.what()));
  }
}

void TnRuvDPEFDReinfFechamentoReaberturaPeriodicos::AvisarPastaPirl() {
  const TnLeitorRoboConfPirl& leitor = LeitorRoboConfPirl();
  // With no reader installed, or a robot not in use, the check ends without a message.
  if (!leitor) return;
  const TnRoboConfPirl robo = leitor();
  if (!robo.emUso) return;
  // At most one notice is given: a path already known to be invalid is not probed for writing.
  if (robo.caminhoInvalido)
    ControleMensagem().AddAviso(kMsgPastaPirlInvalida);
  else if (!VerificarDireitoEscritaPasta(robo.pastaMonitorada))
    ControleMensagem().AddAviso(kMsgPastaPirlSemEscrita);
}

}  // namespace ostrel

namespace nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U {
namespace {
// The closing and reopening are registered with their payroll facts; the fiscal ones come in
// through GerarPrincAction.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnRuvDPEFDReinfFechamentoReaberturaPeriodicos>(ostrel::kFatosFechamentoReabertura),
    fw::Classe<ostrel::TnRuvDPEFDReinfFechamentoPeriodicos>(ostrel::kFatosFechamento),
    fw::Classe<ostrel::TnRuvDPEFDReinfReaberturaPeriodicos>(ostrel::kFatosReabertura));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U
