#include "nRuvDMRelacaoGenerator_U.h"

#include "nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosRelacaoGenerator{
    .categoria = menu::kCorrecao,
    .caption = "Cadastro da Relação de Generators",
    .web = false,
    .tabela = "RELACAOGENERATOR",
    .sql = "SELECT T.* FROM RELACAOGENERATOR T ORDER BY T.NOMETABELA, T.NOMEGENERATOR"};
constexpr TnFatosClasse kFatosConsultaRelacaoGenerator =
    ConsultaDe(kFatosRelacaoGenerator, {.categoria = menu::kCorrecao,
                                        .caption = "Consulta da Relação de Generators",
                                        .web = false});

}  // namespace

}  // namespace corvane

namespace nRuvDMRelacaoGenerator_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRelacaoGenerator>(corvane::kFatosRelacaoGenerator),
                                   fw::Classe<corvane::TnRuvDCRelacaoGenerator>(corvane::kFatosConsultaRelacaoGenerator));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRelacaoGenerator_U
