/*
 * For one saved setting, calculates the scheduled vacations, prints the receipts of each selected
 * company to a PDF and, if the setting asks for it, publishes that PDF. Executar fixes the order:
 * read the setting row, load its saved parameters, calculate, then loop over the companies. The
 * steps share FDataSetConfig and FParamsConfig, so both must be filled before the calculation
 * starts. The calculation and the print take their dates from the same parameters and so cover the
 * same period. A derived class reuses the whole process with its own action and rights.
 */
#include "nRuvDPAutomatizacaoFeriasProgramadas_U.h"

#include <cstdio>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/thirdparties/automation/nParametrosReciboFeriasProg_U.h"
#include "corvane/vacations/nCalculoProgFeriasAutomatico_U.h"
#include "nRuvAutomatizacaoFeriasProgramadasUtil_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nEmpresasGrupo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nCalcAutoUteis_U.h"
#include "platform/payroll/rules/nEstabelecimentosEmpresa_U.h"
#include "platform/payroll/rules/nUtilArquivo_U.h"
#include "platform/payroll/rules/nUtilVanta_U.h"
#include "platform/report/nImpressaoRelatorio_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosAutomatizacaoFerias{.categoria = menu::kRelatorios,
                                                  .caption = kCaptionAutomatizacaoFeriasProgramadas};
// The variant declares no controlled right here, in line with GerarPrincAction, which also
// switches the control off on the action itself.
constexpr TnFatosClasse kFatosAutomatizacaoFeriasPirl{.categoria = menu::kRelatorios,
                                                      .caption = kCaptionAutomatizacaoFeriasProgramadas,
                                                      .direito = TnDireitoClasse::NaoControlado,
                                                      .modulo = 0};

constexpr const char* kParamOrigemCalculoFerias = "pOrigemCalculo";

// Null becomes empty text and outer spaces are dropped, so callers can compare plainly: "1 "
// counts as "1", and a null group passes the empty() test in ProcessarEmpresas.
std::string ValorConfigFerias(const TnClientDataSet& config, const char* campo) {
  const TnField& f = config.FieldByName(campo);
  return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString()));
}

}  // namespace

// ---------------------------------------------------------------- set-up

TnRuvDPAutomatizacaoFeriasProgramadas::TnRuvDPAutomatizacaoFeriasProgramadas() = default;
TnRuvDPAutomatizacaoFeriasProgramadas::~TnRuvDPAutomatizacaoFeriasProgramadas() = default;

void TnRuvDPAutomatizacaoFeriasProgramadas::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddSeparador("Automatização das Férias Prograamadas");
  Params().AddItem(kParamCodigoConfigFerias, "Configuração", {TnTipoCampo::Integer}).SetRequired(true);
}

void TnRuvDPAutomatizacaoFeriasProgramadas::DataModuleDestroy() {
  // Released here and not left to the destructor, so that the datasets are gone before the base
  // class tears down its own part.
  FDataSetConfig.reset();
  FCurEstab.reset();
  FParamsConfig.reset();
  TnDMPowerParam::DataModuleDestroy();
}

std::filesystem::path TnRuvDPAutomatizacaoFeriasProgramadas::PastaEmpresa(const std::string& diretorio,
                                                                          const std::string& nomeEmpresa,
                                                                          const TnData& hoje) {
  // Zero padding keeps the day folders in date order: 9 December 2026 gives "2026_12_09". The
  // company name is cleaned first because a slash in it would otherwise add a folder level; "A/B:
  // Comércio" becomes "AB Comércio".
  char dia[16];
  std::snprintf(dia, sizeof dia, "%04d_%02d_%02d", hoje.Ano(), hoje.Mes(), hoje.Dia());
  return std::filesystem::path(diretorio) / kPastaAutomacaoFerias / payroll::LimparNomeArquivo(nomeEmpresa) / dia;
}

std::string TnRuvDPAutomatizacaoFeriasProgramadas::TituloProcesso() const {
  // Without an action behind the screen, the fixed caption stands in as the title of the messages.
  return Action() ? Action()->Caption() : std::string(kCaptionAutomatizacaoFeriasProgramadas);
}

// ---------------------------------------------------------------- the run

void TnRuvDPAutomatizacaoFeriasProgramadas::Executar() {
  TnDMPowerParam::Executar();
  LerConfiguracao();
  // Must follow LerConfiguracao, which supplies the saved text, and come before the calculation,
  // which reads its dates from the result.
  FParamsConfig = TnRuvAutomatizacaoFeriasProgramadasUtil::New()->CarregarParametros(
      FDataSetConfig->FieldByName("ARQUIVOPARAMETROS").ComoString());
  CalcularFeriasProgramadas();
  ProcessarEmpresas();
}

void TnRuvDPAutomatizacaoFeriasProgramadas::LerConfiguracao() {
  FDataSetConfig = Contexto().Conexao().Abrir(
      "SELECT * FROM CFGAUTOMCALCPROGFERIAS WHERE CODIGOCONFIGFERIAS = :C",
      {{"C", Param(kParamCodigoConfigFerias).AsInteger()}});
  // Stops the run before anything is calculated or written; the later steps read the fields of
  // this row without checking again that it exists.
  if (FDataSetConfig->IsEmpty())
    throw EnParam(kParamCodigoConfigFerias, "Configuração de automatização das férias programadas não encontrada.");
}

// The calculation lists the period's scheduled vacations; every one is
// marked and calculated into its receipt. It goes also when it fails.
void TnRuvDPAutomatizacaoFeriasProgramadas::CalcularFeriasProgramadas() {
  const TnClientDataSet& config = *FDataSetConfig;
  // The dates come from the saved report parameters and not from columns of the setting, so the
  // receipts calculated here are those the report later looks for. The messages of the calculation
  // join those of this run.
  CalcularProgFeriasAutomatico({.processar = ValorConfigFerias(config, "PROCESSAR"),
                                .empresas = ValorConfigFerias(config, "CODIGOEMPRESA"),
                                .grupoProc = ValorConfigFerias(config, "CODIGOGRUPOPROC"),
                                .competInicial = FParamsConfig->Valor(kParamDataInicialFerias),
                                .competFinal = FParamsConfig->Valor(kParamDataFinalFerias)},
                               &Mensagens());
}

void TnRuvDPAutomatizacaoFeriasProgramadas::ProcessarEmpresas() {
  TnDMConexao& con = Contexto().Conexao();
  const std::string grupo = ValorConfigFerias(*FDataSetConfig, "CODIGOGRUPOPROC");
  // An empty group is passed as 0 because std::stoi throws on empty text. The company column goes
  // along as it is, so a setting can name a group, such as 900 with companies 1 and 20, or a
  // company directly.
  const std::string selecao =
      EmpresasGrupoCalculo(con, grupo.empty() ? 0 : std::stoi(grupo), ValorConfigFerias(*FDataSetConfig, "CODIGOEMPRESA"));
  auto empresas = CriarListaEmpresa(con, selecao);
  for (empresas->First(); !empresas->Eof(); empresas->Next())
    ProcessarEmpresa(empresas->FieldByName("CODIGOEMPRESA").ComoInteger());
}

// The establishments are read once per run.
std::string TnRuvDPAutomatizacaoFeriasProgramadas::InscricaoEstabelecimento1(int empresa) {
  if (!FCurEstab) FCurEstab = Contexto().Conexao().Abrir("SELECT * FROM ESTAB ORDER BY CODIGOEMPRESA, CODIGOESTAB");
  // A company without establishment 1, or with a null INSCRFEDERAL, gives empty text instead of an
  // error, so its receipts are still printed.
  if (!FCurEstab->Locate("CODIGOEMPRESA;CODIGOESTAB", {empresa, 1})) return {};
  const TnField& inscricao = FCurEstab->FieldByName("INSCRFEDERAL");
  return inscricao.EhNulo() ? std::string() : inscricao.ComoString();
}

// Handles one company from folder to publication. The file is the link between the steps: the old
// one is removed, the report writes a new one, and the check on it decides both the message and
// the sending.
void TnRuvDPAutomatizacaoFeriasProgramadas::ProcessarEmpresa(int empresa) {
  TnDMConexao& con = Contexto().Conexao();
  FCodigoEmpresa = empresa;
  FInscrFederal = InscricaoEstabelecimento1(empresa);
  const std::string nome = payroll::NomeEmpresa(con, empresa);
  const std::filesystem::path pasta =
      PastaEmpresa(ValorConfigFerias(*FDataSetConfig, "DIRETORIO"), nome, TnData::Hoje());
  // Does nothing when the folder exists and throws when it cannot be made. It runs before the
  // print, so a company without receipts still gets its empty folder.
  std::filesystem::create_directories(pasta);
  const std::filesystem::path arquivo = pasta / kArquivoReciboFerias;
  // An earlier run's file of the day never stands for this run's receipts.
  std::filesystem::remove(arquivo);
  // The parameter list is shared by all companies of the run, so each pass must overwrite the
  // company left by the one before; otherwise the report would print the previous company again.
  FParamsConfig->DefinirValor("pCodigoEmpresa", std::to_string(empresa));
  // Set on each pass so that this value wins over one kept in the saved parameters.
  FParamsConfig->DefinirValor(kParamOrigemCalculoFerias, "1");
  ImprimirRelatorioPorNomePDF(kRelatorioReciboFeriasGraf, FParamsConfig->Lista(), arquivo);
  const bool comRecibos = payroll::TnRuvCalcAutoUteis::ValidarArquivo(arquivo, kRelatorioReciboFeriasGraf);
  MsgTree(TnTipoMensagem::Titulo, TituloProcesso() + " Empresa: " + nome + " - " +
                                      (comRecibos ? kMsgFeriasExecutadoComSucesso : kMsgSemFeriasProgramadas));
  // The outcome line is already written at this point, so leaving here skips only the publication.
  // A null or "0" in ENVIOAUTOVANTA ends here, and so does "1" when the report gave no receipts.
  if (ValorConfigFerias(*FDataSetConfig, "ENVIOAUTOVANTA") != "1" || !comRecibos) return;
  // A false result only adds a warning, and the loop goes on with the next company. An exception,
  // such as the one for an HTTP 500 reply, is not caught here and ends the run.
  if (!payroll::EnviarVanta(FInscrFederal, kTipoDocumentoReciboFeriasGrafico, "", "", "", arquivo.string(),
                            TnDataHora::Agora(), ValorConfigFerias(*FDataSetConfig, "TIPOENVIOVANTA"), "", false, ""))
    MsgTree(TnTipoMensagem::Aviso, kMsgVantaNaoConfiguradoFerias);
}

// ---------------------------------------------------------------- the automation variant

void TnRuvDPAutomatizacaoFeriasProgramadasPirl::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                                 const TnModulos& rodando) {
  // Unless the running modules satisfy kModulosPirl, the variant adds no action to the list.
  if (!ModulosAtendem(kModulosPirl, rodando)) return;
  // The result can be null, when no action was added, so the right control is switched off only on
  // an action that exists.
  if (TnAction* acao = AdicionarActionDe<TnRuvDPAutomatizacaoFeriasProgramadasPirl>(
          lista, kFatosAutomatizacaoFeriasPirl, executar, rodando))
    acao->SetControlaDireito(false);
}

void TnRuvDPAutomatizacaoFeriasProgramadasPirl::DataModuleCreate() {
  TnRuvDPAutomatizacaoFeriasProgramadas::DataModuleCreate();
  // The base call comes first because the parameter must exist before its expressions can be set.
  // Both are the constant "true", so they do not depend on other values on the screen.
  Param(kParamCodigoConfigFerias)
      .SetExpressao(TnSlotExpressao::Visible, "true")
      .SetExpressao(TnSlotExpressao::Required, "true");
}

}  // namespace corvane

namespace nRuvDPAutomatizacaoFeriasProgramadas_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDPAutomatizacaoFeriasProgramadas>(corvane::kFatosAutomatizacaoFerias),
    fw::Classe<corvane::TnRuvDPAutomatizacaoFeriasProgramadasPirl>(corvane::kFatosAutomatizacaoFeriasPirl));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPAutomatizacaoFeriasProgramadas_U
