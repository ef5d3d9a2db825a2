/*
 * Offers the panel for a multi-competence calculation, checks what was typed and runs it.
 * CriarParametros builds the items, the change and exit handlers keep them consistent while the
 * person types, and ValidarDado reads them into FParametros. Executar works on that same
 * FParametros without reading the panel again, so validation must come first. The preparation
 * receives it by reference and may fill in the grouping code, which the calculation then uses.
 */
#include "nruvDPCalculoMultiCompet_U.h"

#include <tuple>

#include "nCalculoMultiCompet_U.h"
#include "nPreparacaoMultiCompet_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/debts/nCalcAutoEtapaEmp_U.h"
#include "platform/payroll/rules/nRuvOPrazoPgtoMensal_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosCalculoMultiCompet{.categoria = menu::kCalculoFolha,
                                                 .caption = "Cálculo de Múltiplas Competências",
                                                 .ordem = 25,
                                                 .modulo = kModuloFolha};

// New calculations are refused from this homologation date on.
const TnData kInicioDescontinuacao = TnData::DeAnoMesDia(2024, 1, 1);
// The limit itself is accepted: 01/01/1890 passes and 31/12/1889 is refused.
const TnData kMenorDataHomologacao = TnData::DeAnoMesDia(1890, 1, 1);
// Shorter than the 20 characters the item lets in, so the length is checked separately. Eleven
// characters pass and twelve are refused.
constexpr std::size_t kTamanhoProcesso = 11;

// The items a grouping period fills, locked while one is given.
constexpr const char* kItensDoAgrupador[] = {kParamMCDataPgto,     kParamMCDataPgtoDiret, kParamMCCompetIni,
                                             kParamMCCompetFim,    kParamMCPerCalculoIni, kParamMCTipoIntegracao,
                                             kParamMCProcesso,     kParamMCProcessoAno,   kParamMCVara,
                                             kParamMCDataHomolg,   kParamMCObservacao};
// The filters that can't be combined with a list of employees; ReagirFiltros works through this
// list in both directions.
constexpr const char* kFiltrosDosEmpregados[] = {kParamMCEstabs, kParamMCOrgans, kParamMCSinds, kParamMCTiposContrs};

}  // namespace

// ---------------------------------------------------------------- the panel

void TnruvDPCalculoMultiCompet::CriarParametros() {
  // The base class adds its own items first, so the ones below follow them on the panel.
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Cálculo de Múltiplas Competências");
  p.AddItem(kParamMCEmpresa, "Empresa", {TnTipoCampo::Integer}).SetRequired(true).SetHint("Código da Empresa");
  p.AddItem(kParamMCAgrupador, "Código Período de Cálculo Agrupador", {TnTipoCampo::Integer})
      .SetHint("Código do Período de Cálculo Agrupador");
  p.AddSeparador("Competências");
  p.AddItem(kParamMCPerCalculoIni, "Código Período de Cálculo Inicial", {TnTipoCampo::Integer})
      .SetHint("Código do Período de Cálculo Inicial");
  p.AddItemEntrada(kParamMCCompetIni, "Competência Inicial", "DICDATAMESANO").SetRequired(true);
  p.AddItemEntrada(kParamMCCompetFim, "Competência Final", "DICDATAMESANO").SetRequired(true);
  p.AddItemEntrada(kParamMCDataPgto, "Data Pagamento", "DICDATA").SetRequired(true);
  p.AddItemEntrada(kParamMCDataPgtoDiret, "Data do Pagamento Diretores", "DICDATA")
      .SetRequired(true)
      .SetHint("Data de Pagamento dos Diretores");
  // Each pair in the list is a caption and the number kept for it. Type 3 matters beyond this
  // item: it makes the salary history and, without a grouping, the observation required, and it
  // makes the preparation create the type 6 periods.
  p.AddItem(kParamMCTipoDctoCompl, "Tipo dos Desconto", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Diferença da Folha=1;Adiantamento Salarial=2;"
                       "Reclamatória Trabalhista, Conciliação Prévia ou Dissídio Coletivo=3")
      .SetValorPadrao("3")
      .SetRequired(true)
      .SetHint("Tipo dos Descontos no Complementar");
  // Options 4 and 5 are refused by ChecarIntegracao when payment in the termination is chosen.
  // Option 5 can also reopen closed eSocial competences during the preparation.
  p.AddItem(kParamMCTipoIntegracao, "Tipo de Integração", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Complementar Unificada=2;Complementar Separada=3;Mensal Unificada=4;Mensal Separada=5")
      .SetValorPadrao("2")
      .SetRequired(true)
      .SetHint("Tipo de Integração de Cálculo");
  p.AddItem(kParamMCTipoApuracaoAnterior, "Períodos de Apuração Anteriores", {TnTipoCampo::Integer},
            TnControleParam::Combo)
      .SetNomesValores("A - Acordo Coletivo de Trabalho=1;B - Legislação federal, estadual, municipal ou distrital=2;"
                       "C - Convenção Coletiva de Trabalho=3;D - Sentença Normativa - Dissídio=4")
      .SetRequired(true)
      .SetHint("Períodos de Apuração Anteriores");
  p.AddItem(kParamMCPgtoNaRescisao, "Pagamento na Rescisão", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Sim=1;Não=0")
      .SetValorPadrao("0")
      .SetRequired(true)
      .SetHint("Pagamento das complementares de dissídio será na Rescisão");
  p.AddSeparador("Processo");
  // The lawsuit's number is digits, kept as typed (leading zeros too).
  p.AddItem(kParamMCProcesso, "Processo", {TnTipoCampo::String, 20}).SetRequired(true).SetHint("Número do Processo");
  p.AddItemEntrada(kParamMCProcessoAno, "Processo - Ano", "DICANO").SetRequired(true).SetHint("Ano do Processo");
  p.AddItem(kParamMCVara, "Vara/JCJ", {TnTipoCampo::String, 5}).SetRequired(true).SetHint("Vara/JCJ");
  p.AddItemEntrada(kParamMCDataHomolg, "Data Homologação", "DICDATA").SetRequired(true).SetHint("Data Homologação");
  p.AddItem(kParamMCObservacao, "Observação", {TnTipoCampo::String, 255});
  p.AddSeparador("Calcular");
  p.AddItemEntrada(kParamMCPossuiComplAdto, "Possui Complementar Tipo Adto", "DICSIMNAO")
      .SetRequired(true)
      .SetHint("Possui Complementar Tipo Adiantamento");
  p.AddItemEntrada(kParamMCRecalcular, "Recalcular", "DICSIMNAO").SetRequired(true).SetHint("Códigos dos Sindicatos");
  // The two expressions repeat the same condition, so the item is never required while it is
  // disabled; a change to one must be made to the other.
  p.AddItem(kParamMCHistoricoSalario, "Considerar Histórico Salarial", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Data Alteração=0;Data Efeito=1")
      .SetExpressao(TnSlotExpressao::Enabled, "IGUAL ( pTipoDctoCompl , 3)")
      .SetExpressao(TnSlotExpressao::Required, "IGUAL ( pTipoDctoCompl , 3)")
      .SetHint("Informe o tipo de forma para buscar o Histórico Salarial");
  // The five selections differ in alias, caption and hint alone, so a loop adds them. A new filter
  // would also need a place in ReagirFiltros' exclusion rules.
  const std::tuple<const char*, const char*, const char*> selecoes[] = {
      {kParamMCEstabs, "Filiais", "Códigos das Filiais"},
      {kParamMCOrgans, "Organogramas", "Classificações dos Organogramas"},
      {kParamMCFuncs, "Empregados", "Códigos dos Funcionários"},
      {kParamMCSinds, "Sindicatos", "Códigos dos Sindicatos"},
      {kParamMCTiposContrs, "Tipos Contratos", "Tipos de Contratos dos Funcionários"}};
  for (const auto& [alias, legenda, dica] : selecoes)
    p.AddItem(alias, legenda, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao).SetHint(dica);
}

void TnruvDPCalculoMultiCompet::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

// Contexto() is not available on a const object, so constness is cast away here just to reach it.
bool TnruvDPCalculoMultiCompet::ExecucaoAutomatica() const {
  return payroll::ControleCalcAutoEtapaEmp(const_cast<TnruvDPCalculoMultiCompet*>(this)->Contexto()).EhCalcAuto();
}

// The routine says it is being phased out every time a person opens it.
void TnruvDPCalculoMultiCompet::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  // Opened by an automatic calculation or with the notice switched off, the panel stays silent; a
  // dialog there could hold up a run that has no one to close it.
  if (GetSemAvisoDescontinuacao() || ExecucaoAutomatica()) return;
  // An opening nobody sees (by code, without a person to answer) says nothing.
  const ITnInterlocutor* pessoa = InterlocutorAtual();
  // The pointer is tested first because there may be no interlocutor at all.
  if (!pessoa || !pessoa->PodePerguntar()) return;
  nMessageDlg(kMsgRotinaDescontinuadaAviso, TnTipoDialogo::Informacao, {"Ok"});
}

// ---------------------------------------------------------------- checks

void TnruvDPCalculoMultiCompet::ValidarDado() {
  // FParametros is filled before the checks, which read it and not the panel. The first check that
  // fails throws, so the person sees one problem at a time, tied to the item it concerns where
  // EnParam is used.
  TnDMPowerParamcxGrid::ValidarDado();
  FParametros = LerParametrosMultiCompet(*this);
  ChecarDescontinuacao();
  ChecarProcesso();
  // The period tested is the month of the homologation, the same month in which a new grouping is
  // placed, and a closed one is refused.
  bookkeeping::TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), FParametros.FCodigoEmpresa,
                                                            FParametros.FDataHomolg.InicioDoMes(),
                                                            bookkeeping::kIndApuracaoMensal,
                                                            bookkeeping::TnPeriodoFechado::Recusar);
  if (FParametros.FDataHomolg < kMenorDataHomologacao) throw EnParam(kParamMCDataHomolg, kMsgDataHomologacao1890);
  ChecarIntegracao();
}

// A new calculation homologated from 2024 on belongs to the agreements' work
// area, unless one of the exceptions holds.
void TnruvDPCalculoMultiCompet::ChecarDescontinuacao() const {
  const TnParametrosMultiCompet& p = FParametros;
  // Tested before the two queries, since with this setting on their results would not matter.
  if (GetHabilitarCalculoMultCompetencia()) return;
  const auto periodos = PeriodosDoProcessoMC(p.FCodigoEmpresa, p.FProcesso, p.FProcessoAno, p.FVara);
  // A lawsuit already calculated through a grouping without an agreement may go on being
  // recalculated, whatever its homologation date. The test for an empty list has to come first,
  // because front() needs an element.
  if (!periodos.empty() && periodos.front().tipoCalc == kTipoAgrupadorMC && !periodos.front().comDissidio) return;
  if (PegarTemRegistro("CFGEMPRESARUV", "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND UTILCALCPROF = :S",
                       {{"E", TnValor(p.FCodigoEmpresa)}, {"S", TnValor("1")}}))
    return;
  // A homologation on 31/12/2023 passes and one on 01/01/2024 goes on to the refusal, unless the
  // run is automatic.
  if (p.FDataHomolg < kInicioDescontinuacao || ExecucaoAutomatica()) return;
  throw EnParam(kParamMCDataHomolg, kMsgRotinaDescontinuada);
}

// The limit is lifted in test mode, where longer numbers are let through.
void TnruvDPCalculoMultiCompet::ChecarProcesso() const {
  if (!ModoTeste() && FParametros.FProcesso.size() > kTamanhoProcesso)
    throw EnParam(kParamMCProcesso, kMsgProcessoMaiorSuportado);
}

// Integrations 4 and 5 are the monthly ones, and they can't be combined with paying the
// differences in the termination. The error points to the payment item, not to the integration.
void TnruvDPCalculoMultiCompet::ChecarIntegracao() const {
  const int integracao = FParametros.FTipoIntegracao;
  if ((integracao == 4 || integracao == 5) && FParametros.FPgtoDissidioNaRescisao == 1)
    throw EnParam(kParamMCPgtoNaRescisao, kMsgIntegracaoPgtoRescisao);
}

// ---------------------------------------------------------------- reactions

bool TnruvDPCalculoMultiCompet::TemValor(const char* alias) const { return !GetControlValues(alias).empty(); }

// The reactions set other items, which can raise this event again. FReagindo lets such nested
// changes reach the base class and then stops them, so one reaction does not set off another.
void TnruvDPCalculoMultiCompet::npqPowerParamParamChange(TnpqParamItem& item, const TnValor& anterior) {
  TnDMPowerParamcxGrid::npqPowerParamParamChange(item, anterior);
  if (FReagindo) return;
  FReagindo = true;
  // Resets the flag in its destructor, so it is cleared even when a reaction throws; left set, it
  // would silence the later reactions of the panel.
  struct TnReligar {
    bool& reagindo;
    ~TnReligar() { reagindo = false; }
  } religar{FReagindo};
  const std::string& alias = item.Alias();
  ReagirFiltros(alias);
  if (alias == kParamMCAgrupador) ReagirAgrupador();
  if (alias == kParamMCTipoDctoCompl) ReagirTipoDesconto();
}

// The employees and the other four filters exclude each other.
void TnruvDPCalculoMultiCompet::ReagirFiltros(const std::string& alias) {
  // A locked item is emptied before it is disabled, so that a value the person can no longer edit
  // doesn't go on filtering the calculation.
  const auto travar = [&](const char* outro, bool travado) {
    if (travado) SetControlValues(outro, "");
    Param(outro).SetEnabled(!travado);
  };
  if (alias == kParamMCFuncs) {
    for (const char* outro : kFiltrosDosEmpregados) travar(outro, TemValor(kParamMCFuncs));
    return;
  }
  // Runs for every changed item but acts when the alias is one of the four filters; other items
  // fall through without effect.
  for (const char* filtro : kFiltrosDosEmpregados)
    if (alias == filtro) travar(kParamMCFuncs, TemValor(filtro));
}

// This handles the locking alone. The values are filled in when the person leaves the item, by
// PreencherDoAgrupador, so a half-typed code is not looked up.
void TnruvDPCalculoMultiCompet::ReagirAgrupador() {
  const bool livre = !TemValor(kParamMCAgrupador);
  for (const char* alias : kItensDoAgrupador) Param(alias).SetEnabled(livre);
}

void TnruvDPCalculoMultiCompet::ReagirTipoDesconto() {
  // The observation can be typed for discount type 3 without a grouping, and is then required.
  // Both settings follow one value, so a disabled item is not left required.
  const bool observacao = GetControlValues(kParamMCTipoDctoCompl) == "3" && !TemValor(kParamMCAgrupador);
  Param(kParamMCObservacao).SetEnabled(observacao).SetRequired(observacao);
}

// ---------------------------------------------------------------- leaving an item

void TnruvDPCalculoMultiCompet::npqPowerParamParamExit(TnpqParamItem& item) {
  TnDMPowerParamcxGrid::npqPowerParamParamExit(item);
  const std::string& alias = item.Alias();
  if (alias == kParamMCAgrupador && TemValor(kParamMCAgrupador)) PreencherDoAgrupador();
  // Just the company is refreshed in FParametros here; the other parameters wait for ValidarDado.
  if (alias == kParamMCEmpresa) FParametros.FCodigoEmpresa = LerParametrosMultiCompet(*this).FCodigoEmpresa;
  // Reports a number that is too long as soon as the person leaves the item, instead of waiting
  // for the validation.
  if (alias == kParamMCProcesso && GetControlValues(kParamMCProcesso).size() > kTamanhoProcesso)
    throw EnParam(kParamMCProcesso, kMsgProcessoMaiorSuportado);
  if (alias == kParamMCDataPgto && TemValor(kParamMCDataPgto)) SugerirDataPagamento();
}

// The grouping's range as whole months, its payment dates and its lawsuit.
void TnruvDPCalculoMultiCompet::PreencherDoAgrupador() {
  // Read afresh from the panel, because FParametros may still hold the values of an earlier
  // validation. If the grouping isn't found, the method returns before touching any item.
  const TnParametrosMultiCompet p = LerParametrosMultiCompet(*this);
  TnAgrupadorMC a;
  // Only grouping periods (type 9) are offered for the code.
  if (!LerAgrupadorMC(p.FCodigoEmpresa, p.FCodigoPerCalculoAgrupador, a, true)) return;
  // A zero date becomes an empty text, so the item shows as not filled.
  const auto data = [](TnData d) { return d.EhZero() ? std::string() : d.ParaTextoBR(); };
  SetControlValues(kParamMCDataPgto, data(a.dataPgto));
  SetControlValues(kParamMCDataPgtoDiret, data(a.dataPgtoDiret));
  // Widened to whole months: a stored range of 15/03/2022 to 10/06/2022 appears as 01/03/2022 to
  // 30/06/2022.
  SetControlValues(kParamMCCompetIni, data(a.periodoInicial.InicioDoMes()));
  SetControlValues(kParamMCCompetFim, data(a.periodoFinal.FimDoMes()));
  // The initial code serves to number a new grouping, so it has no use once one exists.
  SetControlValues(kParamMCPerCalculoIni, "");
  SetControlValues(kParamMCTipoIntegracao, std::to_string(a.tipoIntegracao));
  SetControlValues(kParamMCProcesso, a.processo);
  SetControlValues(kParamMCProcessoAno, a.processoAno > 0 ? std::to_string(a.processoAno) : std::string());
  SetControlValues(kParamMCVara, a.vara);
  SetControlValues(kParamMCDataHomolg, data(a.dataHomolg));
}

// The company's payment term offered for the typed payment date.
void TnruvDPCalculoMultiCompet::SugerirDataPagamento() {
  const TnParametrosMultiCompet p = LerParametrosMultiCompet(*this);
  // A company can have several establishments; the rows come in code order and the first one's
  // term is used for all.
  auto estab = ExecutarSQL("SELECT PRAZOPGTOMENSAL, PGTOFOLHAMENSALADTO FROM CFGESTABRUV WHERE CODIGOEMPRESA = :E "
                           "ORDER BY CODIGOESTAB",
                           {{"E", TnValor(p.FCodigoEmpresa)}});
  const TnValor tabela =
      PegarValorCampo("CFGEMPRESARUV", "CODIGOTABFERESCALA", "CODIGOEMPRESA = :E", {{"E", TnValor(p.FCodigoEmpresa)}});
  payroll::TnRuvOPrazoPgtoMensal prazo;
  prazo.CodigoEmpresa = p.FCodigoEmpresa;
  prazo.Mensal = false;
  prazo.Compet = p.FCompetIni;
  prazo.DataPgto = p.FDataPgto;
  prazo.TabelaFeriado = tabela.EhNulo() ? 0 : tabela.ComoInteger();
  // Without an establishment record, the term and the within-the-month setting keep the defaults
  // of the prazo object.
  if (!estab->IsEmpty()) {
    const TnField& dias = estab->FieldByName("PRAZOPGTOMENSAL");
    prazo.PrazoPgto = static_cast<std::uint8_t>(dias.EhNulo() ? 0 : dias.ComoInteger());
    prazo.PgtoDentroDoMes = estab->FieldByName("PGTOFOLHAMENSALADTO").ComoString() == "1";
  }
  const TnData data = prazo.Executar();
  // A zero result means there is nothing to suggest, and the typed date stays. Otherwise the
  // result replaces both payment dates, including a directors' date typed earlier.
  if (data.EhZero()) return;
  SetControlValues(kParamMCDataPgto, data.ParaTextoBR());
  SetControlValues(kParamMCDataPgtoDiret, data.ParaTextoBR());
}

// ---------------------------------------------------------------- the run

void TnruvDPCalculoMultiCompet::Executar() {
  TnDMPowerParamcxGrid::Executar();
  LimparMsgTreeLista();
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto("Calculando...");
  // Holds references to this module and to FParametros, and its results are passed on to the
  // calculation, so it has to live until that has finished.
  TnPreparacaoMultiCompet preparacao(*this, FParametros);
  // When the preparation returns false nothing is calculated, but the lines below still run: the
  // progress display is closed and the modules are refreshed.
  if (preparacao.Preparar())
    TnCalculoMultiCompet{*this, FParametros, preparacao.Agrupador(), preparacao.Periodos(), preparacao.Rescisoes()}
        .Executar();
  progresso.Fechar();
  // The preparation may have written periods even if it then stopped, such as a new grouping, so
  // the refresh does not depend on its result. An exception skips these lines.
  InstanciasDM(Contexto()).AtualizarDM("TnRuvDMPeriodoCalculo");
  InstanciasDM(Contexto()).AtualizarDM("TnRuvDMPeriodoCalculoOutInf");
}

}  // namespace corvane

namespace nruvDPCalculoMultiCompet_U {
namespace {
// Registers the module class with its menu facts when the program's static objects are set up; the
// macro below refers to this object.
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnruvDPCalculoMultiCompet>(corvane::kFatosCalculoMultiCompet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPCalculoMultiCompet_U
