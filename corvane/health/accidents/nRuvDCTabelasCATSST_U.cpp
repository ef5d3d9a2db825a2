/*
 * Publishes four read-only lookups over two tables, each table split in two by a range of
 * CODIGOSITUACAO. One lookup of a pair takes the rows inside the range and the other negates the
 * same condition, so no code shows up in both. The classes add nothing of their own: what sets
 * them apart is the facts each is registered with in the unit object at the end.
 */
#include "nRuvDCTabelasCATSST_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Macros rather than constants, because the condition is joined to the SQL by literal
// concatenation. Code 200004300 falls inside this range and is listed for accidents.
#define TAVIREL_FAIXA_ACIDENTE_SIT "T.CODIGOSITUACAO BETWEEN 200000000 AND 299999999"
#define TAVIREL_FAIXA_ACIDENTE_AGENTE "T.CODIGOSITUACAO BETWEEN 300000000 AND 399999999"

constexpr TnFatosClasse kFatosSituacaoGeradoraAcidente{
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "CATSITGERADORA",
    .sql = "SELECT T.* FROM CATSITGERADORA T WHERE " TAVIREL_FAIXA_ACIDENTE_SIT " ORDER BY T.CODIGOSITUACAO"};
// NOT around the shared range keeps the pair complementary when the range changes. A null code
// would be in neither lookup, as the condition is then unknown both ways.
constexpr TnFatosClasse kFatosSituacaoGeradoraDoenca{
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "CATSITGERADORA",
    .sql = "SELECT T.* FROM CATSITGERADORA T WHERE NOT (" TAVIREL_FAIXA_ACIDENTE_SIT ") ORDER BY T.CODIGOSITUACAO"};
constexpr TnFatosClasse kFatosAgenteCausadorAcidente{
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "ESOCIALUNIFTAB14E15",
    .sql = "SELECT T.* FROM ESOCIALUNIFTAB14E15 T WHERE " TAVIREL_FAIXA_ACIDENTE_AGENTE " ORDER BY T.CODIGOSITUACAO"};
constexpr TnFatosClasse kFatosAgenteCausadorDoenca{
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "ESOCIALUNIFTAB14E15",
    .sql = "SELECT T.* FROM ESOCIALUNIFTAB14E15 T WHERE NOT (" TAVIREL_FAIXA_ACIDENTE_AGENTE
           ") ORDER BY T.CODIGOSITUACAO"};
#undef TAVIREL_FAIXA_ACIDENTE_SIT
#undef TAVIREL_FAIXA_ACIDENTE_AGENTE
}  // namespace

}  // namespace corvane

namespace nRuvDCTabelasCATSST_U {
namespace {
using namespace corvane;
// Pairs each class with its facts; a swapped pair would still compile and list the wrong codes.
// The empty first argument means no start or finish hooks.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDCSituacaoGeradoraAcidente>(kFatosSituacaoGeradoraAcidente),
                                   fw::Classe<TnRuvDCSituacaoGeradoraDoenca>(kFatosSituacaoGeradoraDoenca),
                                   fw::Classe<TnRuvDCAgenteCausadorAcidente>(kFatosAgenteCausadorAcidente),
                                   fw::Classe<TnRuvDCAgenteCausadorDoenca>(kFatosAgenteCausadorDoenca));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCTabelasCATSST_U
