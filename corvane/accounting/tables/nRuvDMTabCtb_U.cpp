/*
 * Describes, checks and registers the six account tables and their lookups. Changing the
 * accounting table on a row has the fields configured again, and saving reads that table's posting
 * type and levels and applies the shared account rules at the level the class answers for. Both
 * paths rest on what this unit registers at start: the named statement the reader opens and the
 * expression functions that enable the account fields. The lookups take their facts from the
 * editable modules and have no access right of their own to control.
 */
#include "nRuvDMTabCtb_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Given as verificaSelecao to the editable modules and the lookups alike, so they all name the
// company as the selection to verify.
constexpr const char* kSelecaoContas = "CodigoEmpresa";

constexpr TnFatosClasse kFatosTabCtbEmp{
    .categoria = menu::kContasContabeisEmpresas,
    .caption = "Tabelas Contábeis por Empresa",
    .ordem = 10,
    .tabela = "TABCTBEMP",
    .sql = "SELECT T.* FROM TABCTBEMP T ORDER BY T.CODIGOEMPRESA, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL",
    .verificaSelecao = kSelecaoContas};
constexpr TnFatosClasse kFatosTabCtbLocalCtb{
    .categoria = menu::kContasContabeisLocais,
    .caption = "Tabelas Contábeis por Local Contábil",
    .ordem = 10,
    .tabela = "TABCTBLOCALCTB",
    .sql = "SELECT T.* FROM TABCTBLOCALCTB T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOLOCALCTB, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL",
    .verificaSelecao = kSelecaoContas};
constexpr TnFatosClasse kFatosTabCtbFunc{
    .categoria = menu::kContasContabeis,
    .caption = "Contas Contábeis do Funcionário",
    .ordem = 30,
    .tabela = "TABCTBFUNC",
    .sql = "SELECT T.* FROM TABCTBFUNC T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL",
    .verificaSelecao = kSelecaoContas};
constexpr TnFatosClasse kFatosTabCtbTerc{
    .categoria = menu::kContasContabeis,
    .caption = "Terceiros - Contas Contábeis",
    .ordem = 40,
    .tabela = "TABCTBTERC",
    .sql = "SELECT T.* FROM TABCTBTERC T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL",
    .verificaSelecao = kSelecaoContas};
// TIPOLCTO closes the order because a company, table and group can have one row per kind of
// posting here.
constexpr TnFatosClasse kFatosTabCtbCompensacao{
    .categoria = menu::kContasContabeis,
    .caption = "Compensação INSS",
    .ordem = 50,
    .tabela = "TABCTBCOMPENSACAO",
    .sql = "SELECT T.* FROM TABCTBCOMPENSACAO T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL, T.TIPOLCTO",
    .verificaSelecao = kSelecaoContas};
constexpr TnFatosClasse kFatosTabCtbOutraEmp{
    .categoria = menu::kContasContabeis,
    .caption = "Outras Empresas",
    .ordem = 55,
    .tabela = "TABCTBOUTRAEMP",
    .sql = "SELECT T.* FROM TABCTBOUTRAEMP T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL",
    .verificaSelecao = kSelecaoContas};

// Builds a lookup's facts from its editable module's, so the two can't drift apart in what is not
// overridden. Category, caption and order are passed in because they may differ: other companies
// sit at 55 in the registry menu and at 50 among the lookups. The right is left uncontrolled and
// the company selection is stated again for each.
constexpr TnFatosClasse ConsultaConta(const TnFatosClasse& cadastro, TnCategoriaMenu categoria, std::string_view caption,
                                 int ordem) {
  return ConsultaDe(cadastro, {.categoria = categoria,
                               .caption = caption,
                               .ordem = ordem,
                               .direito = TnDireitoClasse::NaoControlado,
                               .verificaSelecao = kSelecaoContas});
}
constexpr TnFatosClasse kFatosConsultaTabCtbEmp =
    ConsultaConta(kFatosTabCtbEmp, menu::kConsultaContasContabeisEmpresas, "Tabelas Contábeis por Empresa", 10);
constexpr TnFatosClasse kFatosConsultaTabCtbLocalCtb = ConsultaConta(
    kFatosTabCtbLocalCtb, menu::kConsultaContasContabeisLocais, "Tabelas Contábeis por Local Contábil", 10);
constexpr TnFatosClasse kFatosConsultaTabCtbFunc =
    ConsultaConta(kFatosTabCtbFunc, menu::kConsultaContasContabeis, "Contas Contábeis por Funcionário", 30);
constexpr TnFatosClasse kFatosConsultaTabCtbTerc =
    ConsultaConta(kFatosTabCtbTerc, menu::kConsultaContasContabeis, "Contas Contábeis por Terceiro", 40);
constexpr TnFatosClasse kFatosConsultaTabCtbCompensacao =
    ConsultaConta(kFatosTabCtbCompensacao, menu::kConsultaCompensacaoContabil, "Compensação INSS", 40);
constexpr TnFatosClasse kFatosConsultaTabCtbOutraEmp =
    ConsultaConta(kFatosTabCtbOutraEmp, menu::kConsultaContasContabeis, "Contas Contábeis por Outra Emp.", 50);

}  // namespace

// ---------------------------------------------------------------- shared module

void TnRuvDMTabCtb::nClientDataSetChange(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetChange(campo);
  // The chosen table decides which account sides are enabled, so a new code makes the earlier
  // field configuration stale. The compensation table opts out through ReconfiguraPelaTabela.
  if (campo.Nome() == "CODIGOTABCTB" && ReconfiguraPelaTabela()) ChecarConfigurarCampo(campo);
}

// Reads the accounting table afresh at each save, through the module's own cursor, so the levels
// checked are the stored ones. An empty group or table code is looked up as 0. The check may
// change the row as well as refuse it: in the company table (level 2), a table with debit level 2
// and credit level 1 needs CONTADEB and has CONTACRED cleared, while one with both sides at level
// 1 is refused on CODIGOTABCTB. The classes that keep kQualquerNivel go by the posting type
// instead.
void TnRuvDMTabCtb::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  auto& ds = nClientDataSet();
  const TnPostagemTabelaContabil t = leitor_.Ler(Contexto().Conexao(),
                                                 InteiroOuZero(ds.FieldByName("CODIGOGRUPOTABELACONTABIL").Valor()),
                                                 InteiroOuZero(ds.FieldByName("CODIGOTABCTB").Valor()));
  ChecarContasDaTabela(ds, t, NivelDaTabela());
}

// Both flags are shown or hidden together from a single reading of the company's setting.
void TnRuvDMTabCtb::MostrarRateioSeGerencial() {
  const bool gerencial = EmpresaUtilizaRateioGerencial();
  EdVisibleField("RATEIOGERENCIALDEB", gerencial);
  EdVisibleField("RATEIOGERENCIALCRE", gerencial);
}

// The base configures the fields first, so the visibility set here is the last applied. The
// other-company and third-party modules do the same; the company, location and compensation
// modules never hide the flags this way.
void TnRuvDMTabCtbFunc::DepoisConfigurar() {
  TnRuvDMTabCtb::DepoisConfigurar();
  MostrarRateioSeGerencial();
}

void TnRuvDMTabCtbOutraEmp::DepoisConfigurar() {
  TnRuvDMTabCtb::DepoisConfigurar();
  MostrarRateioSeGerencial();
}

void TnRuvDMTabCtbTerc::DepoisConfigurar() {
  TnRuvDMTabCtb::DepoisConfigurar();
  MostrarRateioSeGerencial();
}

// ---------------------------------------------------------------- lookup twins

void TnRuvDCTabCtbCompensacao::DepoisConfigurar() {
  // The names are replaced after the base has configured the definition, and in this lookup only:
  // the editable module keeps its own list, which has a fourth kind.
  TnDMConsultaDaEmpresa::DepoisConfigurar();
  GetDefinicao("TIPOLCTO").TrocarNomesValores(
      "Baixa Compensação - Destino=1 | Baixa Compensação - Origem=2 | Correção=3");
}

}  // namespace corvane

namespace nRuvDMTabCtb_U {
namespace {
using namespace corvane;
// Field expressions find these functions by name, so they are registered for as long as the unit
// is active and forgotten in AoFinalizar.
void AoIniciar() { RegistrarFuncoesContasContabeis(); }
void AoFinalizar() { RemoverFuncoesContasContabeis(); }
// kTextoTabelaContabil02 is registered under the name TnLeitorTabelaContabil opens; without that
// entry ValidarDado could not read the posting levels. Each class is paired with its facts here,
// and a new account table needs both its editable module and its lookup in this list.
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{kSQLTabelaContabil02, kTextoTabelaContabil02}}, .aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar},
    fw::Classe<TnRuvDMTabCtbEmp>(kFatosTabCtbEmp), fw::Classe<TnRuvDCTabCtbEmp>(kFatosConsultaTabCtbEmp),
    fw::Classe<TnRuvDMTabCtbLocalCtb>(kFatosTabCtbLocalCtb),
    fw::Classe<TnRuvDCTabCtbLocalCtb>(kFatosConsultaTabCtbLocalCtb),
    fw::Classe<TnRuvDMTabCtbFunc>(kFatosTabCtbFunc), fw::Classe<TnRuvDCTabCtbFunc>(kFatosConsultaTabCtbFunc),
    fw::Classe<TnRuvDMTabCtbTerc>(kFatosTabCtbTerc), fw::Classe<TnRuvDCTabCtbTerc>(kFatosConsultaTabCtbTerc),
    fw::Classe<TnRuvDMTabCtbCompensacao>(kFatosTabCtbCompensacao),
    fw::Classe<TnRuvDCTabCtbCompensacao>(kFatosConsultaTabCtbCompensacao),
    fw::Classe<TnRuvDMTabCtbOutraEmp>(kFatosTabCtbOutraEmp),
    fw::Classe<TnRuvDCTabCtbOutraEmp>(kFatosConsultaTabCtbOutraEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabCtb_U
