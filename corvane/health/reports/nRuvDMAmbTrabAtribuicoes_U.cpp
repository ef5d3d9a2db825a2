/*
 * Registers three assignments of a work environment: to an organisation unit, to another company
 * and to a worker. Each has a maintenance class and a lookup class, and each maintenance class
 * fixes its whole primary key through the same helper. Their validations run after the base one
 * and stop the row by throwing: the first queries ORGANOGRAMA, the second reads the type of the
 * chosen company, and the third compares two dates of the row itself.
 */
#include "nRuvDMAmbTrabAtribuicoes_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// The company is both the first sort column and the column named for the selection check.
constexpr TnFatosClasse kFatosAmbTrabOrganograma{
    .categoria = menu::kESocialConfiguracoes,
    .caption = "Ambiente de Trabalho x Organograma",
    .tabela = "AMBTRABORGANOGRAMA",
    .sql = "SELECT T.* FROM AMBTRABORGANOGRAMA T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CLASSIFORGAN, "
           "T.DATAINICIAL, T.CODIGOAMBIENTETRAB",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaAmbTrabOrganograma =
    ConsultaDe(kFatosAmbTrabOrganograma, {.categoria = menu::kESocialConfiguracoes,
                                          .caption = "Ambiente de Trabalho x Organograma",
                                          .direito = TnDireitoClasse::NaoControlado,
                                          .verificaSelecao = "CODIGOEMPRESA"});
constexpr TnFatosClasse kFatosAmbTrabOutraEmpresa{
    .categoria = menu::kESocialConfiguracoes,
    .caption = "Ambiente de Trabalho x Outra Empresa",
    .tabela = "AMBTRABOUTRAEMPRESA",
    .sql = "SELECT T.* FROM AMBTRABOUTRAEMPRESA T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOOUTEMP, "
           "T.DATAINICIAL, T.CODIGOAMBIENTETRAB",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaAmbTrabOutraEmpresa =
    ConsultaDe(kFatosAmbTrabOutraEmpresa, {.categoria = menu::kESocialConfiguracoes,
                                           .caption = "Ambiente de Trabalho x Outra Empresa",
                                           .direito = TnDireitoClasse::NaoControlado,
                                           .verificaSelecao = "CODIGOEMPRESA"});
constexpr TnFatosClasse kFatosFuncAmbTrab{
    .categoria = menu::kESocialConfiguracoes,
    .caption = "Ambiente de Trabalho x Funcionário",
    .tabela = "FUNCAMBTRAB",
    .sql = "SELECT T.* FROM FUNCAMBTRAB T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, "
           "T.CODIGOAMBIENTETRAB",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaFuncAmbTrab =
    ConsultaDe(kFatosFuncAmbTrab, {.categoria = menu::kESocialConfiguracoes,
                                   .caption = "Ambiente de Trabalho x Funcionário",
                                   .direito = TnDireitoClasse::NaoControlado});

// Walks the primary key as the module lists it, so a table with a different number of key columns
// needs no change here. Call it after the base DepoisConfigurar, as the three classes do.
void FixarChaveAtribuicao(TnDMClientDataSet& dm) {
  for (const std::string& campo : SepararLista(dm.ChavePrimaria())) dm.GetDefinicao(campo).SetPodeAlterarChave(false);
}

}  // namespace

// ---------------------------------------------------------------- organisation units

void TnRuvDMAmbTrabOrganograma::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  FixarChaveAtribuicao(*this);
}

// A synthetic unit of that classification in any establishment of the
// company blocks the assignment.
void TnRuvDMAmbTrabOrganograma::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  // The condition leaves the establishment out on purpose of the rule above: if unit "1.01" has
  // TIPOCONTA 1 in establishment 2, a row for "1.01" in establishment 1 is refused too.
  if (PegarTemRegistro("ORGANOGRAMA", "CLASSIFORGAN", "CODIGOEMPRESA = :E AND CLASSIFORGAN = :C AND TIPOCONTA = 1",
                       {{"E", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                        {"C", ds.FieldByName("CLASSIFORGAN").ComoString()}}))
    throw std::runtime_error(kMsgOrganogramaSintetico);
}

// ---------------------------------------------------------------- other companies

void TnRuvDMAmbTrabOutraEmpresa::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  FixarChaveAtribuicao(*this);
}

// Narrows the lookup of the other company to the accepted types; filters of other fields stay as
// the base class left them.
void TnRuvDMAmbTrabOutraEmpresa::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) return;
  const std::string tipos = FilterInterval("TIPOOUTEMP", kTiposOutraEmpresaAmbiente, false);
  // The parentheses matter when the existing filter holds an "or": "A or B" becomes "(A or B) and
  // types", whereas without them "and" would bind to B alone and let A through with any type. A
  // blank filter is replaced, as "()" would not be valid SQL.
  filtro = ApararEspacos(filtro).empty() ? tipos : "(" + filtro + ") and " + tipos;
}

// Repeats on the row the type rule that the filter applies to the lookup, using the same
// kTiposOutraEmpresaAmbiente, so the two cannot drift apart.
void TnRuvDMAmbTrabOutraEmpresa::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // With no company chosen there is no type to look up.
  if (nClientDataSet().FieldByName("CODIGOOUTEMP").EhNulo()) return;
  const TnValores tipo = EdFindValueDataSetLookup("CODIGOOUTEMP", "TIPOOUTEMP");
  // The order of the tests counts: an empty result must be caught before tipo[0] is read. A
  // company that is not found, or has no type, is refused like one of the wrong type.
  if (tipo.empty() || tipo[0].EhNulo() || !CheckInInclusion(tipo[0], kTiposOutraEmpresaAmbiente))
    throw EnField("CODIGOOUTEMP", kMsgTipoOutraEmpresaAmbiente);
}

// ---------------------------------------------------------------- workers

void TnRuvDMFuncAmbTrab::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  FixarChaveAtribuicao(*this);
}

void TnRuvDMFuncAmbTrab::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  // `final` is a reserved word only in certain places of a class declaration, so it is a valid
  // variable name here.
  const TnField& final = ds.FieldByName("DATAFINAL");
  // An open period, with either date null, passes. Equal dates pass as well: 10 March to 10 March
  // is accepted, 10 March to 9 March is not.
  if (!inicial.EhNulo() && !final.EhNulo() && final.ComoData() < inicial.ComoData())
    throw std::runtime_error(kMsgDataFinalAmbiente);
}

}  // namespace corvane

namespace nRuvDMAmbTrabAtribuicoes_U {
namespace {
using namespace corvane;
// Ties each class to its own facts; a new assignment needs its maintenance and lookup pair added
// to this list to be registered with the unit.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMAmbTrabOrganograma>(kFatosAmbTrabOrganograma),
                                   fw::Classe<TnRuvDCAmbTrabOrganograma>(kFatosConsultaAmbTrabOrganograma),
                                   fw::Classe<TnRuvDMAmbTrabOutraEmpresa>(kFatosAmbTrabOutraEmpresa),
                                   fw::Classe<TnRuvDCAmbTrabOutraEmpresa>(kFatosConsultaAmbTrabOutraEmpresa),
                                   fw::Classe<TnRuvDMFuncAmbTrab>(kFatosFuncAmbTrab),
                                   fw::Classe<TnRuvDCFuncAmbTrab>(kFatosConsultaFuncAmbTrab));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAmbTrabAtribuicoes_U
