#include "nRuvDMEventoFormula_U.h"

#include <cstdio>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/formulas/nCatalogoFormula_U.h"
#include "platform/payroll/engine/nSimulaFormula_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoFormula{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionEventoFormula,
    .ordem = 2,
    .direitoDe = "TnRuvDMEvento",
    .tabela = "EVENTOFORMULA",
    .sql = "SELECT T.* FROM EVENTOFORMULA T ORDER BY T.CODIGOEVENTO, T.TIPO"};
constexpr TnFatosClasse kFatosConsultaEventoFormula =
    ConsultaDe(kFatosEventoFormula, {.categoria = menu::kConsultas,
                                     .caption = kCaptionEventoFormula,
                                     .ordem = 10,
                                     .direito = TnDireitoClasse::NaoControlado,
                                     .sql = "SELECT T.* FROM EVENTOFORMULA T ORDER BY T.CODIGOEVENTO",
                                     .indice = "CODIGOEVENTO"});

int InteiroDoCampo(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInteger(); }

TnData DataDoCampo(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

// A global parameter of the selection as a code: 0 when empty or not a number.
int CodigoPublicado(std::string_view nome) {
  return InteiroDeTextoOuZero(ApararEspacos(PegarValorExternalVar(nome)));
}

TnItemInsercao ItemDoMenu(const payroll::TnItemFormula& item) {
  return {.nome = item.nome, .legenda = item.legenda, .dica = item.dica, .texto = item.textoInserir};
}

}  // namespace

// ---------------------------------------------------------------- the "Fórmulas" menu

std::vector<TnGrupoInsercao> GruposMenuFormulas(TnDMConexao& conexao) {
  std::vector<TnGrupoInsercao> grupos;
  for (const payroll::TnDescricaoGrupo& g : payroll::GruposFormula()) {
    TnGrupoInsercao grupo{.legenda = std::string(g.legenda), .dica = std::string(g.dica), .itens = {}};
    if (g.grupo == payroll::TnGrupoFormula::Personalizados) {
      for (const payroll::TnItemFormula& item : payroll::CarregarItensPersonalizados(conexao))
        grupo.itens.push_back(ItemDoMenu(item));
    } else {
      for (const payroll::TnItemFormula& item : payroll::ItensFormula())
        if (item.grupo == g.grupo) grupo.itens.push_back(ItemDoMenu(item));
    }
    grupos.push_back(std::move(grupo));
  }
  return grupos;
}

// The default conversion of the desktop, with the decimal comma of the
// country: up to fifteen significant digits, trailing zeros dropped.
std::string TextoResultadoFormula(double valor) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", valor);
  std::string texto = buf;
  for (char& c : texto)
    if (c == '.') c = ',';
  return texto;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMEventoFormula::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  DeclararControlesTeste();
}

// A recomputation of the order this user made due runs as the module closes.
void TnRuvDMEventoFormula::DataModuleDestroy() {
  ordem_.ProcessarAoFechar(NomeClasse());
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMEventoFormula::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  ordem_.Carregar();
  OferecerMenuFormulas();
  EdEnabledField("DESCRICAOFORMULA", PodeAlterarDescricao());
  // As the registry's detail the pay item is the master's; on its own the
  // screen shows which pay item each formula belongs to.
  if (Sufixo() != kSufixoDetalheFormula) EdVisibleField("CODIGOEVENTO", true);
}

void TnRuvDMEventoFormula::OferecerMenuFormulas() {
  if (MenuInsercao(*this, kMenuFormulas)) return;
  OferecerMenuInsercao(*this, {.nome = kMenuFormulas,
                               .campo = "FORMULA",
                               .legenda = std::string(payroll::kLegendaBotaoFormulas),
                               .dica = std::string(payroll::kDicaBotaoFormulas),
                               .atalho = kAtalhoMenuFormulas,
                               .grupos = [this] { return GruposMenuFormulas(Contexto().Conexao()); }});
}

void TnRuvDMEventoFormula::DeclararControlesTeste() {
  DeclararEntradaLivre(*this, {.nome = kEntradaCodigoFuncContr,
                               .legenda = kLegendaCodigoEmpregado,
                               .tipo = TnTipoEntradaLivre::Inteiro,
                               .hint = kLegendaCodigoEmpregado,
                               .depoisDe = "DESCRICAOFORMULA",
                               .navegando = true});
  CriarToolButton(ActionsDataSet(), kAcaoTestar, kCaptionTestar,
                  {.onExecute = [this](TnAction&) { TestarFormula(); }});
}

bool TnRuvDMEventoFormula::PodeAlterarDescricao() const {
  return TemContexto() && Contexto().UsuarioPrivilegiado();
}

// ---------------------------------------------------------------- checks

void TnRuvDMEventoFormula::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarDescricaoPrivilegiada();
}

// The form makes the description read-only for the others; a save from any
// face that still changes it is refused here.
void TnRuvDMEventoFormula::ChecarDescricaoPrivilegiada() {
  if (PodeAlterarDescricao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& descricao = ds.FieldByName("DESCRICAOFORMULA");
  const bool mudou = ds.State() == TnDataSetState::dsInsert
                         ? !Aparado(descricao).empty()
                         : !(descricao.Valor() == descricao.OldValue());
  if (mudou) throw EnField("DESCRICAOFORMULA", kMsgDescricaoSoPrivilegiado);
}

// ---------------------------------------------------------------- after the write

// A formula reads other pay items: the calculation order is due again, and
// the catalogue the calculation caches has changed.
void TnRuvDMEventoFormula::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  ordem_.Marcar();
  GravarVersaoEvento();
}

// ---------------------------------------------------------------- the formula test

void TnRuvDMEventoFormula::MostrarResultado(const std::string& texto) {
  DefinirTextoStatus(*this, kStatusResultado, "DESCRICAOFORMULA", std::string(kStatusResultado) + ": " + texto);
}

void TnRuvDMEventoFormula::TestarFormula() {
  TnClientDataSet& ds = nClientDataSet();
  // The row is saved first, through its own checks: the engine reads the
  // formula as stored.
  if (ds.EmEdicao()) Gravar();
  if (!ds.Active() || ds.IsEmpty()) return;
  const std::optional<int> tipo = payroll::LerTipoFormula(Aparado(ds.FieldByName("TIPO")));
  if (!tipo) return;
  payroll::TnSimulaFormula simulador(InteiroDoCampo(ds.FieldByName("CODIGOEVENTO")), *tipo);
  ultimoEventoSimulado_ = simulador.CodigoEvento();
  ultimoTipoSimulado_ = simulador.TipoFormula();

  {
    payroll::TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  ordem_.Limpar();  // the recomputation just made released the mark

  const int empresa = CodigoPublicado("gCodigoEmpresa");
  const int periodo = CodigoPublicado("gCodigoPerCalculo");
  const int contrato = InteiroDeTextoOuZero(ApararEspacos(ValorEntradaLivre(*this, kEntradaCodigoFuncContr)));

  auto dadosPeriodo =
      ExecutarSQL(kSQLPeriodoTesteFormula, {{"pCodigoEmpresa", empresa}, {"pCodigoPerCalculo", periodo}});
  payroll::TCalculoFolha calculo;
  // Without an active period the request carries zero codes and empty
  // dates: the engine refuses it in its own words.
  if (!dadosPeriodo->IsEmpty()) {
    calculo.CodigoTipoCalc = InteiroDoCampo(dadosPeriodo->FieldByName("CODIGOTIPOCALC"));
    calculo.Competencia = DataDoCampo(dadosPeriodo->FieldByName("COMPET"));
    calculo.DataInicial = DataDoCampo(dadosPeriodo->FieldByName("DATAINICIALFOLHA"));
    calculo.DataFinal = DataDoCampo(dadosPeriodo->FieldByName("DATAFINALFOLHA"));
    calculo.DataPgto = DataDoCampo(dadosPeriodo->FieldByName("DATAPGTO"));
    calculo.DataPgtoCalculo = DataDoCampo(dadosPeriodo->FieldByName("DATAPGTODIRET"));
  } else {
    calculo.CodigoTipoCalc = 0;
  }
  DestruirSQL(dadosPeriodo);
  calculo.CodigoPerCalculo = periodo;
  calculo.Empresas = std::to_string(empresa);
  calculo.Contratos = std::to_string(contrato);
  // The complementary period and its kinds are read by the engine from the
  // period itself; the calculation memory has no switch on this screen.
  calculo.Simulado = true;
  calculo.Simulador = &simulador;
  calculo.IndicadorA = true;
  calculo.IndicadorB = true;
  calculo.ValorA = 0;
  calculo.TextoA.clear();
  calculo.TextoB.clear();
  calculo.TextoC.clear();
  calculo.TextoD.clear();
  calculo.ExecutarCalculo(payroll::TnIntegrando::inRecibo);
  calculo.Avisos().Listar();
  MostrarResultado(TextoResultadoFormula(simulador.Resultado()));
}

// ---------------------------------------------------------------- lookup twin

// The twin lists the formulas of every pay item: the pay item shows.
void TnRuvDCEventoFormula::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdVisibleField("CODIGOEVENTO", true);
}

}  // namespace corvane

namespace nRuvDMEventoFormula_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLPeriodoTesteFormula, corvane::kTextoPeriodoTesteFormula}}},
                                   fw::Classe<corvane::TnRuvDMEventoFormula>(corvane::kFatosEventoFormula),
                                   fw::Classe<corvane::TnRuvDCEventoFormula>(corvane::kFatosConsultaEventoFormula));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoFormula_U
