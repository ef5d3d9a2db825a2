/*
 * Declares the parameter panel and the three result grids of an IRRF conference, offers it in the
 * menu and runs it. CriarParametros fills the panel, ValidarDado checks the contracts text, and
 * PegarParametros copies the panel into an object that Executar hands to the processor. The
 * processor then fills the grids, which AntesConfigurar must already have created with their
 * columns and indexes. The functions that add single panel entries stand outside the class, so
 * another panel can be given the same entries.
 */
#include "nRuvDPConsultaIRRFTrab_U.h"

#include <memory>
#include <string>
#include <string_view>

#include "nColunasGradeReinf_U.h"
#include "nRuvConsultaIRRFTrabParams_U.h"
#include "nRuvUtilConsultaIRRFTrab_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

// Caption and order are shared by the class facts and the second menu entry for the fiscal module,
// so both entries read and sort alike.
constexpr const char* kCaptionAcaoConsultaIRRFTrab = "Conferência DIRF eSocial/EFD-Reinf";
constexpr int kOrdemConsultaIRRFTrab = 85;

constexpr TnFatosClasse kFatosConsultaIRRFTrab{.categoria = menu::kConsultasGerais,
                                               .caption = kCaptionAcaoConsultaIRRFTrab,
                                               .ordem = kOrdemConsultaIRRFTrab,
                                               .modulo = kModuloFolha};

using TnColunaConsultaIRRF = TnColunaGradeReinf;
constexpr TnDefTipo kInteiroIRRF{TnTipoCampo::Integer};
// Values keep four decimals while the grid mask shows two: 10.0040 is displayed as 10.00, though
// the small difference remains in the data.
constexpr TnDefTipo kMoedaIRRF{TnTipoCampo::FMTBCD, 0, 18, 4};
constexpr TnDefTipo TextoIRRF(int tamanho) { return {TnTipoCampo::String, tamanho}; }

// CODIGOEMPRESA, CODIGORECEITA and CPF have the same types in the value grids below, and all three
// indexes start with them, so the rows of one beneficiary come in the same sequence in every grid.
const TnColunaConsultaIRRF kColunasReceitaPessoa[] = {
    {"ESCRITURACAO", kInteiroIRRF, "Escrituração"},  {"CODIGOEMPRESA", kInteiroIRRF, "Empresa"},
    {"CODIGORECEITA", TextoIRRF(10), "Receita"},     {"CPF", TextoIRRF(20), "CPF/CNPJ"},
    {"CODIGO", kInteiroIRRF, "Código"},              {"NOME", TextoIRRF(100), "Nome"},
    {"TIPOPESSOA", kInteiroIRRF, "Tipo Pessoa"},     {"STATUS", TextoIRRF(30), "Status do Retorno"},
    {"NOMEEMPRESA", TextoIRRF(100), "Nome Empresa"}, {"INSCRFEDERAL", TextoIRRF(20), "Inscrição Federal"},
    {"CODIGOCPF", TextoIRRF(25), "Código/CPF"},
};
// The value columns are split in two tables so that the sub-group columns can go between the group
// and the description; the order of adding is the order of the fields.
const TnColunaConsultaIRRF kColunasValoresAntes[] = {
    {"ESCRITURACAO", kInteiroIRRF, "Escrituração"}, {"CODIGOEMPRESA", kInteiroIRRF, "Empresa"},
    {"CODIGORECEITA", TextoIRRF(10), "Receita"},    {"CPF", TextoIRRF(20), "CPF/CNPJ"},
    {"ORDEM", kInteiroIRRF, "Ordem"},               {"GRUPO", TextoIRRF(100), "Grupo"},
};
const TnColunaConsultaIRRF kColunasSubGrupo[] = {
    {"SUBGRUPO", TextoIRRF(100), "Sub-Grupo"},
    {"SUBORDEM", kInteiroIRRF, "Sub-Ordem"},
};
const TnColunaConsultaIRRF kColunasValoresDepois[] = {
    {"DESCRVALOR", TextoIRRF(100), "Descrição"},
    {"VALORTAVIREL", kMoedaIRRF, "Valor Tavirel", "#,##0.00"},
    {"VALORESOCIAL", kMoedaIRRF, "Valor eSocial/EFD-Reinf", "#,##0.00"},
};

// The array is taken by reference, so its length is deduced: a row added to a column table needs
// no count changed elsewhere.
template <std::size_t N>
void AdicionarColunasIRRF(TnClientDataSet& ds, const TnColunaConsultaIRRF (&colunas)[N]) {
  AdicionarColunasGradeReinf(ds, colunas);
}

// Gives 9 columns without sub-groups (6 and 3) and 11 with them. All columns must be added before
// CreateDataSet.
void CriarGradeValoresIRRF(TnClientDataSet& ds, bool subGrupos) {
  AdicionarColunasIRRF(ds, kColunasValoresAntes);
  if (subGrupos) AdicionarColunasIRRF(ds, kColunasSubGrupo);
  AdicionarColunasIRRF(ds, kColunasValoresDepois);
  ds.CreateDataSet();
  // The index has to follow the flag, since SUBGRUPO and SUBORDEM exist only in the sub-group
  // grid. ORDEM stands before GRUPO, so a group "B" of order 1 precedes a group "A" of order 2.
  // Inside a sub-group SUBORDEM decides; without sub-groups the lines of a group sort by their
  // description.
  ds.SetIndexFieldNames(subGrupos ? "CODIGOEMPRESA;CODIGORECEITA;CPF;ORDEM;GRUPO;SUBGRUPO;SUBORDEM"
                                  : "CODIGOEMPRESA;CODIGORECEITA;CPF;ORDEM;GRUPO;DESCRVALOR");
}

// The whole number of a panel text, blanks around it ignored; 0 when it is none.
int InteiroDoPainelIRRF(std::string_view texto) { return InteiroDeTextoOuZero(ApararEspacos(texto)); }

}  // namespace

void AdicionarCompetenciaIndicativoIRRF(TnpqPowerParam& p) {
  p.AddItemEntrada("pCompet", "Período de Apuração", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true)
      .SetHint("Período de Apuração/Competência de pagamentos que deram origem ao IR");
  // Each choice is a caption, an equals sign and the value kept: the annual entry yields the text
  // "2", which PegarParametros turns into the number 2.
  p.AddItem("pIndicativo", "Indicação de Apuração", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("1 - Mensal=1;2 - Anual (13° salário)=2;3 - Participação de Lucros e Resultados=3")
      .SetValorPadrao("1");
}

// `ativa` is only the initial value. The run uses whatever company the panel holds when
// PegarParametros reads it.
void AdicionarEmpresaIRRF(TnpqPowerParam& p, const std::string& ativa) {
  p.AddItemEntrada("pCodigoEmpresa", "Código Empresa", "CODIGOEMPRESA").SetRequired(true).SetValorPadrao(ativa);
}

// The entry is a text of up to 250 characters, not a number, because it can hold several contract
// codes; ValidarDado checks its form.
void AdicionarContratosIRRF(TnpqPowerParam& p) {
  p.AddItemEntrada("pCodigoFuncPessoa", "Funcionário", "CODIGOFUNCCONTR")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao);
}

void AdicionarListarIRRF(TnpqPowerParam& p) {
  p.AddItem("pListar", "Listar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Listar todos os trabalhadores, com e sem desconto de IRRF=1;Somente com desconto IRRF=2;"
                       "Somente com divergência: apenas os trabalhadores com divergência de IRRF=3")
      .SetValorPadrao("1");
}

void TnRuvDPConsultaIRRFTrab::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                              const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDPConsultaIRRFTrab>(lista, kFatosConsultaIRRFTrab, executar, rodando);
  // Without the fiscal module the first entry is all there is. Returning here also keeps the entry
  // that has no rights control off hosts that do not run that module.
  if (!ModulosAtendem({kModuloFiscal}, rodando)) return;
  // The same entry for the fiscal module, under a name of its own (a host
  // running both modules keeps both) and without rights control.
  lista.Adicionar(kActionConsultaIRRFTrabFiscal)
      .SetCategoria(std::string(kFatosConsultaIRRFTrab.categoria.caminho))
      .SetCaption(kCaptionAcaoConsultaIRRFTrab)
      .SetOrdem(kOrdemConsultaIRRFTrab)
      .SetClasseDM(std::string(NomeDoTipo<TnRuvDPConsultaIRRFTrab>()))
      .SetOnExecute(executar)
      .SetControlaDireito(false);
}

void TnRuvDPConsultaIRRFTrab::DataModuleCreate() {
  TnDMPowerParamcxGrid::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPConsultaIRRFTrab::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  AdicionarCompetenciaIndicativoIRRF(p);
  p.AddItem("pTipoConsulta", "Tipo da Consulta", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Analítica=1;Sintética=2;Analítica - Simplificada=3")
      .SetValorPadrao("1")
      .SetRequired(true)
      .SetHint("Tipo da Consulta");
  AdicionarContratosIRRF(p);
  AdicionarListarIRRF(p);
  AdicionarEmpresaIRRF(p, Contexto().PegarValorExternalVar("gCodigoEmpresa"));
  p.AddItemEntrada("pReprocessar", "Reprocessar as Tabelas dos Retornos do eSocial", "DICSIMNAO")
      .SetValorPadrao("1")
      .SetHint("Reprocessar as Tabelas dos Retornos do eSocial")
      .SetExpressao(TnSlotExpressao::Valor, "\"1\"");
}

// The tabs are found again by these same name constants in ConfigurarCxGrid and Executar, so a
// grid added here has to be added to both of those as well.
void TnRuvDPConsultaIRRFTrab::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& pessoas = AddTab(kGradeReceitaPessoaIRRF, "Beneficiários");
  AdicionarColunasIRRF(pessoas, kColunasReceitaPessoa);
  pessoas.CreateDataSet();
  pessoas.SetIndexFieldNames("CODIGOEMPRESA;CODIGORECEITA;CPF");
  CriarGradeValoresIRRF(AddTab(kGradeGruposValoresIRRF, "Grupos"), false);
  CriarGradeValoresIRRF(AddTab(kGradeSubGruposValoresIRRF, "Sub-Grupos"), true);
}

// The empty list of exceptions leaves no column of the three grids open to editing.
void TnRuvDPConsultaIRRFTrab::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  for (const char* grade : {kGradeReceitaPessoaIRRF, kGradeGruposValoresIRRF, kGradeSubGruposValoresIRRF})
    SomenteLeituraExceto(grade, {});
}

// FilterInterval is called just for its check and its result is dropped; the contracts text itself
// reaches the processor unchanged through PegarParametros.
void TnRuvDPConsultaIRRFTrab::ValidarDado() {
  TnDMPowerParamcxGrid::ValidarDado();
  // The contracts are an interval of codes: anything else is refused here.
  (void)FilterInterval("CODIGOFUNCCONTR", GetControlValues("pCodigoFuncPessoa"));
}

// Builds a new object at each call and gives it to the caller, so changing the panel later does
// not alter the values already copied.
std::unique_ptr<TnRuvConsultaIRRFTrabParams> TnRuvDPConsultaIRRFTrab::PegarParametros() {
  auto p = std::make_unique<TnRuvConsultaIRRFTrabParams>();
  // Null is tested before the conversion: an empty company becomes 0 and an empty period a
  // default-constructed date.
  p->SetCodigoEmpresa(Param("pCodigoEmpresa").EhNulo() ? 0 : Param("pCodigoEmpresa").AsInteger());
  p->SetCompet(Param("pCompet").EhNulo() ? TnData() : Param("pCompet").AsDate());
  // The combo values arrive as text. " 2 " gives 2, while an empty or non-numeric text gives 0, a
  // value that none of the combos offers.
  p->SetIndicativo(InteiroDoPainelIRRF(GetControlValues("pIndicativo")));
  p->SetConsulta(InteiroDoPainelIRRF(GetControlValues("pTipoConsulta")));
  p->SetCodigosPessoa(GetControlValues("pCodigoFuncPessoa"));
  p->SetListar(InteiroDoPainelIRRF(GetControlValues("pListar")));
  p->SetReprocessar(InteiroDoPainelIRRF(Param("pReprocessar").Texto()));
  p->SetMsgTreeLista(GetMsgTreeLista());
  return p;
}

void TnRuvDPConsultaIRRFTrab::Executar() {
  TnDMPowerParamcxGrid::Executar();
  std::shared_ptr<iUtilConsultaIRRFTrab> processador = TnRuvUtilConsultaIRRFTrab::New();
  // The order of the chain matters: parameters, then processing, then one fill per grid. The enum
  // value selects the result and the tab receives it, so the two must be paired correctly; the
  // value grids share most columns, and a swap would be easy to miss.
  processador->SetarParametros(PegarParametros())
      .ProcessarDados()
      .AlimentarCursor(Tab(kGradeReceitaPessoaIRRF), TnConsultasIRRFTrabCursoresEnum::tcReceitaPessoa)
      .AlimentarCursor(Tab(kGradeGruposValoresIRRF), TnConsultasIRRFTrabCursoresEnum::tcGruposValores)
      .AlimentarCursor(Tab(kGradeSubGruposValoresIRRF), TnConsultasIRRFTrabCursoresEnum::tcSubGruposValores);
  // Puts each grid on its first row, wherever the filling left the cursor.
  for (const char* grade : {kGradeReceitaPessoaIRRF, kGradeGruposValoresIRRF, kGradeSubGruposValoresIRRF})
    Tab(grade).First();
}

}  // namespace ostrel

namespace nRuvDPConsultaIRRFTrab_U {
namespace {
// Registers the class with the same facts that GerarPrincAction uses for the first menu entry, so
// its category, caption, order and module are stated once.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPConsultaIRRFTrab>(ostrel::kFatosConsultaIRRFTrab));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPConsultaIRRFTrab_U
