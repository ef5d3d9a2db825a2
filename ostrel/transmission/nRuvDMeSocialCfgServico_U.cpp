#include "nRuvDMeSocialCfgServico_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr const char* kCaptionCfgServico = "Configuração de Serviço do Monitor Transmissão de Eventos";
constexpr const char* kCaptionCfgServicoFiscal = "Configuração de Serviço - Monitor Transmissão Eventos";

constexpr TnFatosClasse kFatosCfgServico{
    .categoria = menu::kInterno,
    .caption = kCaptionCfgServico,
    .ordem = 9,
    .direito = TnDireitoClasse::NaoControlado,
    .modulo = 0,
    .disponivel = menu::NaFolhaOuFiscal,
    .tabela = "ESOCIALCFGSERVICO",
    .sql = "Select t_t.ATIVO,t_t.TIPOEXECUCAO,t_t.NUMEROTHREADS,t_t.CODIGOESOCIALCFGSERVICO, t_t.GRAVARLOGDETALHE "
           "from ESOCIALCFGSERVICO t_t ORDER BY T_T.CODIGOESOCIALCFGSERVICO"};
constexpr TnFatosClasse kFatosCfgServicoFiscal{.categoria = menu::kImpostosEFDReinf,
                                               .caption = kCaptionCfgServicoFiscal,
                                               .ordem = 110,
                                               .modulo = kModuloFiscal,
                                               .tabela = kFatosCfgServico.tabela,
                                               .sql = kFatosCfgServico.sql};
constexpr TnFatosClasse kFatosConsultaCfgServico = ConsultaDe(
    kFatosCfgServico,
    {.categoria = menu::kInterno,
     .caption = kCaptionCfgServico,
     .ordem = 9,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "Select t_t.CODIGOESOCIALCFGSERVICO,t_t.ATIVO,t_t.TIPOEXECUCAO,t_t.NUMEROTHREADS from ESOCIALCFGSERVICO "
            "t_t ORDER BY T_T.CODIGOESOCIALCFGSERVICO"});
// The work areas' twin borrows the registry's right.
constexpr TnFatosClasse kFatosCfgServicoAreaTrabalho{.categoria = menu::kServicoTransmissaoReinf,
                                                     .caption = kCaptionCfgServico,
                                                     .ordem = 20,
                                                     .direitoDe = "TnRuvDMeSocialCfgServico",
                                                     .modulo = kModuloFolha,
                                                     .tabela = kFatosCfgServico.tabela,
                                                     .sql = kFatosCfgServico.sql};
constexpr TnFatosClasse kFatosCfgServicoAreaTrabalhoFiscal{.categoria = menu::kServicoTransmissaoReinfFiscal,
                                                           .caption = kCaptionCfgServicoFiscal,
                                                           .ordem = 20,
                                                           .direitoDe = "TnRuvDMeSocialCfgServico",
                                                           .modulo = kModuloFiscal,
                                                           .tabela = kFatosCfgServico.tabela,
                                                           .sql = kFatosCfgServico.sql};

void HabilitarAcaoDataSet(TnDMClientDataSet& dm, TnDataSetAction acao, bool habilitada) {
  if (TnAction* a = dm.ActionsDataSet().FindAction(NomeDataSetAction(acao))) a->SetEnabled(habilitada);
}

// EXTERNO("EHUSOINTERNO", []): the installation is marked for internal use.
TnValor EhUsoInterno(const TnArgumentosExpressao&, ITnLinhaExpressao& linha) {
  TnContextoHost* contexto = linha.ContextoHost();
  return TnValor(contexto ? ModosHost(*contexto).opcoes.usoInterno : ModosHostAtual().opcoes.usoInterno);
}

bool UsoInternoDe(TnDM& dm) {
  return dm.TemContexto() ? ModosHost(dm.Contexto()).opcoes.usoInterno : ModosHostAtual().opcoes.usoInterno;
}

bool registrouUsoInterno = false;

void RegistrarUsoInterno() {
  if (FieldExpressionFunctions().TemFuncao("EHUSOINTERNO")) return;
  FieldExpressionFunctions().RegisterFunction("EHUSOINTERNO", EhUsoInterno);
  registrouUsoInterno = true;
}

void RetirarUsoInterno() {
  if (registrouUsoInterno) FieldExpressionFunctions().UnregisterFunction("EHUSOINTERNO");
  registrouUsoInterno = false;
}

}  // namespace

// ---------------------------------------------------------------- the registry

void TnRuvDMeSocialCfgServico::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDMeSocialCfgServico>(
      lista, FatosDoModuloRodando(rodando, kFatosCfgServico, kFatosCfgServicoFiscal), executar, rodando);
}

// The single row is only edited. The detail-log switch follows its
// entry's rule from the start: the row the module opens on is not yet
// scrolled to, and the faces show it as it opens.
void TnRuvDMeSocialCfgServico::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitarAcaoDataSet(*this, TnDataSetAction::Insert, false);
  HabilitarAcaoDataSet(*this, TnDataSetAction::Delete, false);
  if (nClientDataSet().FindField("GRAVARLOGDETALHE")) EdVisibleField("GRAVARLOGDETALHE", UsoInternoDe(*this));
}

void TnRuvDMeSocialCfgServico::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnField& tipo = nClientDataSet().FieldByName("TIPOEXECUCAO");
  if (!tipo.EhNulo() && tipo.ComoInteger() != 0) throw EnField("TIPOEXECUCAO", kMsgServicosIndisponiveis);
  ChecarDetalhamentoLog();
}

// A hidden switch is not changed by typing it on another face either.
void TnRuvDMeSocialCfgServico::ChecarDetalhamentoLog() {
  const TnField* detalhe = nClientDataSet().FindField("GRAVARLOGDETALHE");
  if (!detalhe || UsoInternoDe(*this) || detalhe->Valor() == detalhe->OldValue()) return;
  throw EnField("GRAVARLOGDETALHE", PreencherMensagem(kTextoEntradaNaoAlteravel, {"Gravar Detalhamento de Log"}));
}

void TnRuvDCeSocialCfgServico::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  const bool foraDaNuvem = !EhCloud();
  HabilitarAcaoDataSet(*this, TnDataSetAction::Insert, foraDaNuvem);
  HabilitarAcaoDataSet(*this, TnDataSetAction::Edit, foraDaNuvem);
}

void TnRuvDMeSocialCfgServicoAreaTrabalho::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                            const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDMeSocialCfgServicoAreaTrabalho>(
      lista, FatosDoModuloRodando(rodando, kFatosCfgServicoAreaTrabalho, kFatosCfgServicoAreaTrabalhoFiscal), executar,
      rodando);
}

}  // namespace ostrel

namespace nRuvDMeSocialCfgServico_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = ostrel::RegistrarUsoInterno, .aoFinalizar = ostrel::RetirarUsoInterno},
    fw::Classe<ostrel::TnRuvDMeSocialCfgServico>(ostrel::kFatosCfgServico),
    fw::Classe<ostrel::TnRuvDCeSocialCfgServico>(ostrel::kFatosConsultaCfgServico),
    fw::Classe<ostrel::TnRuvDMeSocialCfgServicoAreaTrabalho>(ostrel::kFatosCfgServicoAreaTrabalho));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialCfgServico_U
