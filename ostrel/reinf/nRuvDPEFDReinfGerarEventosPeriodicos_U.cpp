/*
 * Builds the parameter panel, checks it, and drives the generation of the chosen periodic events
 * company by company. ValidarDado turns the panel's texts into FConfiguracao and FEventos, and the
 * run, started from DepoisExecutareFecharTransacao, works from those two members and not from the
 * panel. GerarEventos runs one company or walks a processing group, and both paths end in
 * GerarEventosEmpresa, which asks the factory for a generator per code. The panel's enabling rules
 * call two expression functions that the unit registers at start and removes at the end, so they
 * must be registered before a panel evaluates its expressions.
 */
#include "nRuvDPEFDReinfGerarEventosPeriodicos_U.h"

#include <exception>
#include <sstream>

#include "nProcessosReinf_U.h"
#include "nRuvEFDReinfEventosPeriodicosFabrica_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nUtilGrupoProcFisCtb_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

// The lambda is called on the spot, so the shared facts can be adjusted and the result still be a
// compile-time constant.
constexpr TnFatosClasse kFatosGerarEventosPeriodicos = [] {
  TnFatosClasse f = FatosProcessoReinf(menu::kProcessos, kCaptionGerarEventosPeriodicos);
  f.ordem = 1;
  return f;
}();
// Both work-area entries take the main process's right ("act" + its class).
constexpr TnFatosClasse kFatosGerarEventosPeriodicosAreaFiscal = [] {
  TnFatosClasse f = FatosAreaTrabalhoReinf(menu::kGerarEventosReinfFiscal, kCaptionGerarEventosPeriodicos,
                                           kModuloFiscal, "TnRuvDPEFDReinfGerarEventosPeriodicos");
  f.ordem = 20;
  return f;
}();
constexpr TnFatosClasse kFatosGerarEventosPeriodicosAreaFolha = [] {
  TnFatosClasse f = FatosAreaTrabalhoReinf(menu::kGerarEventosReinf, kCaptionGerarEventosPeriodicos, kModuloFolha,
                                           "TnRuvDPEFDReinfGerarEventosPeriodicos");
  f.ordem = 20;
  return f;
}();

// The same constant names the function when it is registered and when CriarParametros writes the
// expression, so the two cannot drift apart.
constexpr const char* kFuncaoHabilitarOutraEmpresa = "HABILITAROUTRAEMPRESAEVENTOSPERIODICOS";
// "EVENTOSPERIODICOSCONTEM(PEVENTOS, '8;9')": the panel's rules on the chosen events.
constexpr const char* kFuncaoEventosContem = "EVENTOSPERIODICOSCONTEM";

// Each entry is a caption, "=" and the code that pEventos holds when it is ticked. The codes are
// also written out in "1;2;3;4", in the event lists of kFiltros and in SelecionouR4010ouR4020, and
// they are what the factory receives, so a changed number has to be changed in all those places.
constexpr const char* kItensEventos =
    "R-2010 Retenção de contribuição previdenciária - serviços tomados=1;"
    "R-2020 Retenção de contribuição previdenciária - serviços prestados=2;"
    "R-2030 Recursos recebidos por associação desportiva=3;"
    "R-2040 Recursos repassados para associação desportiva=4;"
    "R-2050 Comercialização da produção p/produtor rural PJ/agroindústria=5;"
    "R-2055 Aquisição de produção rural=6;"
    "R-2060 Contribuição previdenciária sobre a receita bruta - CPRB=7;"
    "R-4010 Pagamentos/créditos a beneficiários - pessoa física=8;"
    "R-4020 Pagamentos/créditos a beneficiários - pessoa jurídica=9;"
    "R-4040 Pagamentos/créditos a beneficiários - não identificados=10;"
    "R-4080 Retenção no recebimento=11";

// This and kComGrupo must stay exact opposites: one enables the company and the establishments,
// the other clears them, and an overlap would clear a field the user can still fill in.
constexpr const char* kSemGrupo = "IF( VAZIO( PCODIGOGRUPOPROCFISCTB ), true , false)";
constexpr const char* kComGrupo = "NOT(VAZIO(PCODIGOGRUPOPROCFISCTB))";

// Splits at ";" keeping the order and any duplicates; blank parts are dropped, so " 9; ;1;" gives
// "9" and "1", and an empty text gives an empty list.
std::vector<std::string> PartesLista(const std::string& lista) {
  std::vector<std::string> partes;
  std::stringstream s(lista);
  for (std::string parte; std::getline(s, parte, ';');) {
    // The trimmed text is a view, so it is copied into the list before the next getline overwrites
    // the part.
    const std::string_view aparada = ApararEspacos(parte);
    if (!aparada.empty()) partes.emplace_back(aparada);
  }
  return partes;
}

void RegistrarFuncoesEventosPeriodicos() {
  FieldExpressionFunctions().RegisterFunction(
      kFuncaoHabilitarOutraEmpresa, [](const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
        // A call without an argument counts as an empty event list, for which the answer is false.
        return TnValor(HabilitarOutraEmpresaEventosPeriodicos(a.empty() ? std::string() : a[0]));
      });
  FieldExpressionFunctions().RegisterFunction(kFuncaoEventosContem,
                                              [](const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
                                                // With fewer than two arguments the size test stops
                                                // first, so a[0] and a[1] are not read and the
                                                // answer is false.
                                                return TnValor(a.size() >= 2 && ListaContemAlgum(a[0], a[1]));
                                              });
}

void RemoverFuncoesEventosPeriodicos() {
  FieldExpressionFunctions().UnregisterFunction(kFuncaoEventosContem);
  FieldExpressionFunctions().UnregisterFunction(kFuncaoHabilitarOutraEmpresa);
}

// The withheld-tax computations looked up after a company's R-4010 / R-4020.
struct TnApuracaoRetido {
  int tipoImposto;
  const char* aviso;
};
// Each row pairs the TIPOIMPOSTO to look for with the warning given when no row of it exists. With
// only 27 recorded for the competence, the warnings of 20 and 50 are given, in the order of this
// table.
constexpr TnApuracaoRetido kApuracoesRetido[] = {{20, kMsgSemApuracaoIRRFRetido},
                                                 {27, kMsgSemApuracaoPISCOFINSCSLLRetido},
                                                 {50, kMsgSemApuracaoCOSIRFRetido}};

}  // namespace

// Compares whole codes, not pieces of text: "11;10" against "1;2;3;4" is false, although both
// codes begin with 1. If either list is empty the answer is false.
bool ListaContemAlgum(const std::string& lista, const std::string& codigos) {
  const std::vector<std::string> itens = PartesLista(lista);
  for (const std::string& codigo : PartesLista(codigos))
    for (const std::string& item : itens)
      if (item == codigo) return true;
  return false;
}

bool HabilitarOutraEmpresaEventosPeriodicos(const std::string& eventos) { return ListaContemAlgum(eventos, "1;2;3;4"); }

// ---------------------------------------------------------------- menu

void TnRuvDPEFDReinfGerarEventosPeriodicos::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                            const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPEFDReinfGerarEventosPeriodicos>(lista, kFatosGerarEventosPeriodicos, executar, rodando);
}

void TnRuvDPEFDReinfGerarEventosPeriodicosAreaTrabalho::GerarPrincAction(TnActionList& lista,
                                                                        const TnExecutarAction& executar,
                                                                        const TnModulos& rodando) {
  // One call covers both modules, with the fiscal facts before the payroll ones; the template
  // argument is the work-area class, while the right comes from the class named in the facts.
  AdicionarActionsAreaTrabalhoReinf<TnRuvDPEFDReinfGerarEventosPeriodicosAreaTrabalho>(
      lista, kFatosGerarEventosPeriodicosAreaFiscal, kFatosGerarEventosPeriodicosAreaFolha, executar, rodando);
}

// ---------------------------------------------------------------- panel

void TnRuvDPEFDReinfGerarEventosPeriodicos::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPEFDReinfGerarEventosPeriodicos::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  // Company and group exclude each other: choosing a group disables the company, lifts its
  // requirement and clears it. LerConfiguracao then reads company 0, which ValidarDado accepts
  // because the group is not 0.
  p.AddItemEntrada("pCodigoEmpresa", "", "CODIGOEMPRESA")
      .SetExpressao(TnSlotExpressao::Enabled, kSemGrupo)
      .SetExpressao(TnSlotExpressao::Required, kSemGrupo)
      .SetExpressao(TnSlotExpressao::Clear, kComGrupo);
  p.AddItemEntrada("pCodigoEstabStr", "", "CODIGOESTAB")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetExpressao(TnSlotExpressao::Enabled, kSemGrupo)
      .SetExpressao(TnSlotExpressao::Clear, kComGrupo);
  p.AddItemEntrada("pCodigoGrupoProcFisCtb", "Grupo de Processamento", "CODIGOGRUPOPROCFISCTB");
  p.AddItemEntrada("pCompetencia", "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true);
  p.AddItem("pEventos", "Eventos", {TnTipoCampo::String, 100}, TnControleParam::CheckList)
      .SetNomesValores(kItensEventos)
      .SetRequired(true)
      .SetHint("Informe os eventos que deseja gerar as transações");
  // The item is required yet may arrive blank, since a caller can set it to an empty text;
  // ValidarDado fills in "2" again before the base class checks the required items.
  p.AddItem("pGerarTransacoes", "Gerar transações", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Agendadas=1;Sob Demanda=2")
      .SetValorPadrao("2")
      .SetRequired(true)
      .SetHint("Informe como deseja gerar as transações");
  // Gives HABILITAROUTRAEMPRESAEVENTOSPERIODICOS(PEVENTOS). The negated form is used for clearing,
  // so a company list chosen for R-2010 does not stay behind when the events change to, say, "9";
  // LerConfiguracao reads the filters without looking at the events.
  const std::string outraEmpresa = std::string(kFuncaoHabilitarOutraEmpresa) + "(PEVENTOS)";
  p.AddItemEntrada("pOutraEmpresa", "Outra Empresa", "CODIGOOUTEMP")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao)
      .SetGrupo("Filtros Adicionais")
      .SetExpressao(TnSlotExpressao::Enabled, outraEmpresa)
      .SetExpressao(TnSlotExpressao::Clear, "NOT(" + outraEmpresa + ")")
      .SetHint("Informe a outra empresa para filtro do registro R-2010");
  struct TnFiltro {
    const char* alias;
    const char* caption;
    const char* entrada;
    const char* eventos;
    const char* hint;
  };
  // The fourth column lists the event codes that open the filter; one of them among the chosen
  // events is enough. Code 10 is in no row, so R-4040 alone opens none of these filters.
  constexpr TnFiltro kFiltros[] = {
      {"pCodigoPessoa", "Beneficiário / Produtor Rural", "CODIGOPESSOA", "6;8;9;11",
       "Informe o produtor rural para filtro do registro R-2055, R-4010, R-4020 ou R-4080"},
      {"pBeneficiarioExterior", "Beneficiário do Exterior", "CODIGOPESSOAEXTERIOR", "8;9",
       "Informe o beneficiário do exterior para filtro do registro R-4010 ou R-4020"},
      {"pSocioBeneficiario", "Sócio Beneficiário", "CODIGOSOCIO", "8;9",
       "Informe o sócio beneficiário para filtro do registro R-4010 ou R-4020"},
      {"pBeneficiarioTerceiro", "Beneficiário Terceiro", "CODIGOTERCEIRO", "8", ""},
  };
  for (const TnFiltro& f : kFiltros) {
    // For the first row this gives EVENTOSPERIODICOSCONTEM(PEVENTOS, '6;8;9;11'). The codes go in
    // quotes so that the whole ";"-list arrives as one argument.
    const std::string contem = std::string(kFuncaoEventosContem) + "(PEVENTOS, '" + f.eventos + "')";
    TnpqParamItem& item = p.AddItemEntrada(f.alias, f.caption, f.entrada)
                              .SetTipo({TnTipoCampo::String, 250})
                              .SetControle(TnControleParam::MultiSelecao)
                              .SetGrupo("Filtros Adicionais")
                              .SetExpressao(TnSlotExpressao::Enabled, contem)
                              .SetExpressao(TnSlotExpressao::Clear, "NOT(" + contem + ")");
    if (*f.hint) item.SetHint(f.hint);
  }
}

// ---------------------------------------------------------------- checks

void TnRuvDPEFDReinfGerarEventosPeriodicos::ValidarDado() {
  // No way of recording given: on demand, the default.
  if (ApararEspacos(GetControlValues("pGerarTransacoes")).empty())
    SetControlValues("pGerarTransacoes", std::to_string(kTipoEnvioReinfSobDemanda));
  // Has to come after the default above, which it reads, and before the checks below, which look
  // at the record and not at the panel.
  LerConfiguracao();
  // The company and the competence are told in the run's own words, before
  // the panel's check of its required items.
  if (FConfiguracao.CodigoGrupoProcFisCtb == 0 && FConfiguracao.CodigoEmpresa == 0)
    throw EnParam("pCodigoEmpresa", kMsgEmpresaInvalidaPeriodicos);
  // The competence stays zero when its text is blank or cannot be read as a date, so both cases
  // end here.
  if (FConfiguracao.Competencia.EhZero()) throw EnParam("pCompetencia", kMsgCompetenciaInvalidaPeriodicos);
  TnDMPowerParam::ValidarDado();
}

// Fills a fresh record and then replaces the old one whole, so nothing of an earlier reading
// survives. Numbers that are blank or unreadable become 0, which the checks and GerarEventos take
// as "not given".
void TnRuvDPEFDReinfGerarEventosPeriodicos::LerConfiguracao() {
  TnConfEventosPeriodicos c;
  c.CodigoEmpresa = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pCodigoEmpresa")));
  const std::string competencia(ApararEspacos(GetControlValues("pCompetencia")));
  // Month and year are tried first and a full date second, and either is brought to the first day
  // of the month: "05/2025" becomes 01/05/2025. ExisteApuracaoRetido compares DATAINICIAL with
  // this value for equality, so the day matters.
  std::optional<TnData> data = TnData::LerMesAno(competencia);
  if (!data) data = TnData::Ler(competencia);
  if (data) c.Competencia = data->InicioDoMes();
  c.CodigoEstab = std::string(ApararEspacos(GetControlValues("pCodigoEstabStr")));
  c.CodigoGrupoProcFisCtb = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pCodigoGrupoProcFisCtb")));
  const int envio = InteiroDeTextoOuZero(ApararEspacos(GetControlValues("pGerarTransacoes")));
  c.TipoEnvio = static_cast<std::uint8_t>(envio == 0 ? kTipoEnvioReinfSobDemanda : envio);
  c.CodigoPessoa = std::string(ApararEspacos(GetControlValues("pCodigoPessoa")));
  c.OutraEmpresa = std::string(ApararEspacos(GetControlValues("pOutraEmpresa")));
  c.BeneficiarioExterior = std::string(ApararEspacos(GetControlValues("pBeneficiarioExterior")));
  c.SocioBeneficiario = std::string(ApararEspacos(GetControlValues("pSocioBeneficiario")));
  FConfiguracao = std::move(c);
  // PegarNodeEmpresa reads the company from FConfiguracao, so this must follow the move above;
  // before it, the node would carry the company of the previous reading. In group mode it is
  // "NodeEmp0" until the first company of the group is set.
  FConfiguracao.NodeEmpresa = PegarNodeEmpresa();
  FConfiguracao.BeneficiarioTerceiro = std::string(ApararEspacos(GetControlValues("pBeneficiarioTerceiro")));
  // The order of the text is kept, since GerarEventosEmpresa runs the events in the order of this
  // list.
  FEventos = PartesLista(std::string(ApararEspacos(GetControlValues("pEventos"))));
}

std::string TnRuvDPEFDReinfGerarEventosPeriodicos::PegarNodeEmpresa() const {
  return "NodeEmp" + std::to_string(FConfiguracao.CodigoEmpresa);
}

// ---------------------------------------------------------------- run

void TnRuvDPEFDReinfGerarEventosPeriodicos::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  // The scope lives until the method returns, so the messages of the generation and the one in the
  // catch below are told within it.
  TnEscopoControleMensagem escopo(Mensagens());
  TnFraProgresso progresso;
  progresso.SetEhCircular(true);
  progresso.MostrarSimples();
  progresso.MostrarTexto("Gerando Eventos...");
  AtualizarConfiguracoesReinf();
  try {
    GerarEventos();
  } catch (const std::exception& e) {
    // Reached by what escapes the handling per company, such as a failure while walking the group;
    // it is told without a company node, since no single company need be concerned.
    ControleMensagem().AddErro(kMsgFalhaEventosPeriodicos + std::string(e.what()));
  }
}

void TnRuvDPEFDReinfGerarEventosPeriodicos::GerarEventos() {
  if (FConfiguracao.CodigoGrupoProcFisCtb == 0) {
    GerarEventosEmpresa();
    return;
  }
  payroll::TnUtilGrupoProcFisCtb& grupo = payroll::ControleGrupoProcessamento();
  // The group controller is shared, and GerarEventosEmpresaGrupo fetches the same object again; it
  // is emptied first so that no company of an earlier use is left in it.
  grupo.Limpar();
  grupo.SetCodigoGrupoProcessamento(FConfiguracao.CodigoGrupoProcFisCtb);
  // The callback gets no argument: at each step it reads the current company from the controller.
  grupo.ForEach([this] { GerarEventosEmpresaGrupo(); });
}

// Overwrites only the company, its establishments and its node. Competence, way of recording and
// filters stay as read from the panel and so apply to each company of the group. After the run,
// Configuracao() shows the last company handled.
void TnRuvDPEFDReinfGerarEventosPeriodicos::GerarEventosEmpresaGrupo() {
  const payroll::TnUtilGrupoProcFisCtb& grupo = payroll::ControleGrupoProcessamento();
  FConfiguracao.CodigoEmpresa = grupo.CodigoEmpresa();
  FConfiguracao.CodigoEstab = grupo.FiltroLstFiliais();
  // Depends on the company assigned above; the other order would file this company's messages
  // under the previous one.
  FConfiguracao.NodeEmpresa = PegarNodeEmpresa();
  GerarEventosEmpresa();
}

// Handles its own exceptions, so in group mode a company that fails does not keep the next from
// running. Within the company, the first event that throws ends the loop: the later events and the
// withheld-tax warnings are left out.
void TnRuvDPEFDReinfGerarEventosPeriodicos::GerarEventosEmpresa() {
  const std::string empresa = std::to_string(FConfiguracao.CodigoEmpresa);
  ControleMensagem().AddInformacao("Geração Eventos Periódicos - Empresa " + empresa, {}, PegarNodeEmpresa());
  try {
    TnFraProgresso().MostrarTexto("Geração Eventos Periódicos - Empresa " + empresa + "...");
    // A code for which the factory returns an empty generator is passed over without a message.
    // Each generator lives for its own event only and is gone before the next one is created.
    for (const std::string& codigo : FEventos)
      if (TnGeradorEventosPeriodicos gerador = TnEFDReinfEventosPeriodicosFabrica::CriarGerador(codigo, FConfiguracao))
        gerador->ProcessarEvento();
    // Stands after the loop so that the warnings come once per company, below its events, however
    // many of them were chosen.
    AvisarApuracoesRetido();
  } catch (const std::exception& e) {
    ControleMensagem().AddErro(kMsgFalhaEventosPeriodicos + std::string(e.what()), PegarNodeEmpresa());
  }
}

// 8 and 9 are the codes that kItensEventos gives to R-4010 and R-4020.
bool TnRuvDPEFDReinfGerarEventosPeriodicos::SelecionouR4010ouR4020() const {
  for (const std::string& codigo : FEventos)
    if (codigo == "8" || codigo == "9") return true;
  return false;
}

// Looks in establishment 1 of the current company, whichever establishments the panel or the group
// chose. The values are listed in the order in which the parameters occur in the condition.
bool TnRuvDPEFDReinfGerarEventosPeriodicos::ExisteApuracaoRetido(int tipoImposto) const {
  return PegarTemRegistro(Contexto().Conexao(), "PERIODOAPURADOFISRETIDO", "CODIGOEMPRESA",
                          " CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = 1 and DATAINICIAL = :pCompetencia and "
                          "TIPOIMPOSTO = :pTipoImposto",
                          TnValores{FConfiguracao.CodigoEmpresa, FConfiguracao.Competencia, tipoImposto});
}

void TnRuvDPEFDReinfGerarEventosPeriodicos::AvisarApuracoesRetido() {
  if (!SelecionouR4010ouR4020()) return;
  // Each computation is looked up by itself, so a company can get from none to three warnings.
  for (const TnApuracaoRetido& a : kApuracoesRetido)
    if (!ExisteApuracaoRetido(a.tipoImposto)) ControleMensagem().AddAviso(a.aviso, PegarNodeEmpresa());
}

}  // namespace ostrel

namespace nRuvDPEFDReinfGerarEventosPeriodicos_U {
namespace {
// Ties the two expression functions to the unit's start and end, and registers both classes. The
// work-area class is registered with the fiscal facts; the payroll facts serve only its menu
// entry. The names in ostrel's unnamed namespace can be reached here because this is the same
// translation unit.
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = ostrel::RegistrarFuncoesEventosPeriodicos, .aoFinalizar = ostrel::RemoverFuncoesEventosPeriodicos},
    fw::Classe<ostrel::TnRuvDPEFDReinfGerarEventosPeriodicos>(ostrel::kFatosGerarEventosPeriodicos),
    fw::Classe<ostrel::TnRuvDPEFDReinfGerarEventosPeriodicosAreaTrabalho>(
        ostrel::kFatosGerarEventosPeriodicosAreaFiscal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPEFDReinfGerarEventosPeriodicos_U
