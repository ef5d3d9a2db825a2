/*
 * Maintains the register of doctors and dentists and can start a new row from a third party or an
 * employee. Outside cloud mode two toolbar actions lead to Importar, which lets the user pick a
 * record in a query screen, reads its name, council and registration number, and fills an appended
 * row. OrgaoClasseDoConselho turns the council into the value kept here. The employee query also
 * translates a company selection, since its table reaches the company through the contracts.
 */
#include "nRuvDMCorpoClinico_U.h"

#include <cstdint>
#include <optional>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nCondicaoSelecao_U.h"
#include "platform/framework/modules/nConsultaModal_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesSST_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kAreaTrabalhoSSTCorpoClinico = "TnRuvDPAreaTrabalhoLaudoMedicoSST";
constexpr const char* kCaptionCorpoClinico = "Cadastro do Médico/Dentista";
// Handed to ShowConsulta as text, so it has to equal the name of a class registered in kUnidade;
// the same goes for the employee query below.
constexpr const char* kClasseConsultaTerceiroCorpoClinico = "TnRuvDCTerceiroCorpoClinico";
constexpr const char* kClasseConsultaFuncPessoaCorpoClinico = "TnRuvDCFuncPessoaCorpoClinico";

constexpr TnFatosClasse kFatosCorpoClinico{.categoria = menu::kAreaSST,
                                           .caption = kCaptionCorpoClinico,
                                           .ordem = 35,
                                           .tabela = "CORPOCLINICO",
                                           .sql = "SELECT T.* FROM CORPOCLINICO T ORDER BY T.CODIGOCORPOCLINICO",
                                           .areaTrabalho = kAreaTrabalhoSSTCorpoClinico};
constexpr TnFatosClasse kFatosConsultaCorpoClinico = ConsultaDe(
    kFatosCorpoClinico,
    {.categoria = menu::kConsultaCorpoClinico, .caption = kCaptionCorpoClinico, .direito = TnDireitoClasse::NaoControlado});
// EXISTS keeps people who have at least one contract and lists a person with several contracts
// once, where a join would repeat them. The selection by CodigoEmpresa names a field this query
// does not return; CondicaoSelecao supplies the condition for it.
constexpr TnFatosClasse kFatosFuncPessoaCorpoClinico{
    .categoria = menu::kConsultas,
    .caption = "Cadastro Geral - Corpo Clínico",
    .ordem = 10,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCPESSOA",
    .sql = "SELECT T_T.CodigoFuncPessoa, T_T.NomeFunc, T_T.NomeSocial, T_T.CPFFunc, T_T.PISFunc, T_T.CODIGOCONSELHO, "
           "T_T.NUMEROREGIST, T_T.DATAREGIST, T_T.VALIDADEREGIST FROM FUNCPESSOA T_T "
           "WHERE EXISTS (SELECT 1 FROM FUNCCONTRATO FC WHERE FC.CODIGOFUNCPESSOA = T_T.CODIGOFUNCPESSOA) "
           "ORDER BY T_T.CODIGOFUNCPESSOA",
    .verificaSelecao = "CodigoEmpresa"};
constexpr TnFatosClasse kFatosTerceiroCorpoClinico{
    .categoria = menu::kConsultaTerceiros,
    .caption = "Terceiros - Corpo Clínico",
    .ordem = 50,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "TERCEIRO",
    .sql = "SELECT T.CODIGOTERC, T.NOMETERC, T.APELIDOTERC, T.CPFTERC, T.PISTERC, T.NUMEROINSCRINSS, T.CODIGOCONSELHO, "
           "T.NUMEROREGIST FROM TERCEIRO T ORDER BY T.CODIGOTERC"};
}  // namespace

// CRM, CRO and RMS pass through as their own type; any other council gives 0.
int OrgaoClasseDoConselho(int codigoConselho) {
  const int tipo = payroll::TipoConselhoProfissional(TnContextoHost::Atual().Conexao(), codigoConselho);
  return tipo == payroll::kConselhoCRM || tipo == payroll::kConselhoCRO || tipo == payroll::kConselhoRMS ? tipo : 0;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMCorpoClinico::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The base setup is complete by now; in cloud mode the module simply goes without the import
  // buttons.
  if (EhCloud()) return;
  // The handler captures this, so the action must not be run after the module has been destroyed.
  CriarToolButton(ActionsDataSet(), kAcaoImportarTerceiroCorpoClinico, "Importar Terceiro",
                  {.imageIndex = 103, .shortCut = "Shift+F3", .hint = "Consulta Terceiro",
                   .onExecute = [this](TnAction&) { ImportarTerceiro(); }});
  CriarToolButton(ActionsDataSet(), kAcaoImportarFuncionarioCorpoClinico, "Importar Funcionário",
                  {.imageIndex = 102, .shortCut = "Ctrl+F3", .hint = "Consulta Funcionário",
                   .onExecute = [this](TnAction&) { ImportarFuncionario(); }});
}

// Locks the key after the base configuration, so the code of a stored doctor or dentist cannot be
// changed under rows that may refer to it.
void TnRuvDMCorpoClinico::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  GetDefinicao("CODIGOCORPOCLINICO").SetPodeAlterarChave(false);
}

// ---------------------------------------------------------------- import

void TnRuvDMCorpoClinico::ImportarTerceiro() {
  Importar(kClasseConsultaTerceiroCorpoClinico, "CODIGOTERC", "TERCEIRO", "NOMETERC");
}

void TnRuvDMCorpoClinico::ImportarFuncionario() {
  Importar(kClasseConsultaFuncPessoaCorpoClinico, "CODIGOFUNCPESSOA", "FUNCPESSOA", "NOMEFUNC");
}

// Serves both sources, which differ in query class, table, key and name column but share
// CODIGOCONSELHO and NUMEROREGIST. A new source needs those two columns as well.
void TnRuvDMCorpoClinico::Importar(std::string_view classeConsulta, std::string_view campoChave,
                                   std::string_view tabela, std::string_view campoNome) {
  const std::optional<TnValor> chave = ShowConsulta(classeConsulta, campoChave);
  // Closing the query without a choice ends the import before the data set is touched.
  if (!chave || chave->EhNulo()) return;
  // Table and column names cannot be bound as parameters, so they are joined into the text and
  // must remain literals from the callers, never user input. The chosen key is bound as :CHAVE.
  auto origem = ExecutarSQL("SELECT " + std::string(campoNome) + " AS NOME, CODIGOCONSELHO, NUMEROREGIST FROM " +
                                std::string(tabela) + " WHERE " + std::string(campoChave) + " = :CHAVE",
                            {{"CHAVE", *chave}}, 1);
  // Tested before Append, so a record that is no longer found leaves no half-filled row behind.
  if (origem->IsEmpty()) return;
  TnClientDataSet& ds = nClientDataSet();
  // The row is appended and filled but not posted here: the user can complete it, and saving goes
  // through the usual validation.
  ds.Append();
  const TnField& nome = origem->FieldByName("NOME");
  // Null source fields are skipped, so the new row keeps whatever Append gave it.
  if (!nome.EhNulo()) ds.FieldByName("NOME").DefinirValor(nome.ComoString());
  const TnField& conselho = origem->FieldByName("CODIGOCONSELHO");
  // No council leaves ORGAOCLASSE as it was, whereas a council of another type writes 0 into it.
  if (!conselho.EhNulo())
    ds.FieldByName("ORGAOCLASSE").DefinirValor(static_cast<std::int16_t>(OrgaoClasseDoConselho(conselho.ComoInteger())));
  const TnField& registro = origem->FieldByName("NUMEROREGIST");
  if (!registro.EhNulo()) ds.FieldByName("INSCRICAOORGAOCLASSE").DefinirValor(registro.ComoString());
}

// The company is the contracts'.
std::optional<std::string> TnRuvDCFuncPessoaCorpoClinico::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                          const std::string& alias) {
  // Letter case is ignored, so the CodigoEmpresa of the facts matches. The condition is built on
  // the contract alias FCE and tied to the person by T_T, which must stay the alias used in the
  // SQL of kFatosFuncPessoaCorpoClinico.
  if (IguaisSemCaixa(nome.campo, "CODIGOEMPRESA"))
    return "EXISTS (SELECT 1 FROM FUNCCONTRATO FCE WHERE FCE.CODIGOFUNCPESSOA = T_T.CODIGOFUNCPESSOA AND " +
           TextoCondicaoSelecao(nome, "FCE") + ")";
  // Other fields belong to the person's own table and take the inherited condition.
  return TnDMConsulta::CondicaoSelecao(nome, alias);
}

}  // namespace corvane

namespace nRuvDMCorpoClinico_U {
namespace {
using namespace corvane;
// Both import queries are registered beside the main classes, because Importar refers to them by
// name alone.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMCorpoClinico>(kFatosCorpoClinico),
                                   fw::Classe<TnRuvDCCorpoClinico>(kFatosConsultaCorpoClinico),
                                   fw::Classe<TnRuvDCFuncPessoaCorpoClinico>(kFatosFuncPessoaCorpoClinico),
                                   fw::Classe<TnRuvDCTerceiroCorpoClinico>(kFatosTerceiroCorpoClinico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCorpoClinico_U
