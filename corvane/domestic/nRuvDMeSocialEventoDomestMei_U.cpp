/*
 * Registers the rubrics' registry and its lookup, both reading ESOCIALEVENTODOMESTMEI. Each class
 * builds its own menu action from its facts and passes it through the same condition on the hidden
 * eSocial items, so the two appear and disappear together.
 */
#include "nRuvDMeSocialEventoDomestMei_U.h"

#include "corvane/esocial/registry/nRuvEsocialOcultos_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kCaptionEventoDomestMei = "Rubricas eSocial - Doméstico/MEI";
// No right is named here, so the default holds, which the configuration tests expect to be the
// class's own right.
constexpr TnFatosClasse kFatosEventoDomestMei{
    .categoria = menu::kEventos,
    .caption = kCaptionEventoDomestMei,
    .ordem = 70,
    .tabela = "ESOCIALEVENTODOMESTMEI",
    .sql = "SELECT T.CODIGOEVENTOESOCIALDOMESTMEI, T.DESCRICAODOMESTMEI, T.TIPOVERBADOMESTMEI, "
           "T.CALCULOMENSALDOMESTMEI, T.CALCULO13DOMESTMEI, T.CALCULORESCISORIODOMESTMEI, T.INSSDOMESTMEI, "
           "T.IRRFDOMESTMEI, T.FGTSDOMESTMEI, T.REGRADOMESTMEI FROM ESOCIALEVENTODOMESTMEI T "
           "ORDER BY T.CODIGOEVENTOESOCIALDOMESTMEI"};
// Built from the registry's facts, with the fields given here taking the place of theirs. The
// query repeats the registry's columns except REGRADOMESTMEI, so a column added above reaches the
// lookup when it is added here as well.
constexpr TnFatosClasse kFatosConsultaEventoDomestMei = ConsultaDe(
    kFatosEventoDomestMei,
    {.categoria = menu::kConsultaCadastrosGerais,
     .caption = kCaptionEventoDomestMei,
     .ordem = 55,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEVENTOESOCIALDOMESTMEI, T.DESCRICAODOMESTMEI, T.TIPOVERBADOMESTMEI, "
            "T.CALCULOMENSALDOMESTMEI, T.CALCULO13DOMESTMEI, T.CALCULORESCISORIODOMESTMEI, T.INSSDOMESTMEI, "
            "T.IRRFDOMESTMEI, T.FGTSDOMESTMEI FROM ESOCIALEVENTODOMESTMEI T ORDER BY T.CODIGOEVENTOESOCIALDOMESTMEI"});
}  // namespace

// The action is created and added to the list first, and the menu condition is then applied to the
// result.
void TnRuvDMeSocialEventoDomestMei::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                     const TnModulos& rodando) {
  MenuSoComEsocialOcultos(AdicionarActionDe<TnRuvDMeSocialEventoDomestMei>(lista, kFatosEventoDomestMei, executar, rodando));
}

void TnRuvDCeSocialEventoDomestMei::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                     const TnModulos& rodando) {
  MenuSoComEsocialOcultos(
      AdicionarActionDe<TnRuvDCeSocialEventoDomestMei>(lista, kFatosConsultaEventoDomestMei, executar, rodando));
}

}  // namespace corvane

namespace nRuvDMeSocialEventoDomestMei_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMeSocialEventoDomestMei>(corvane::kFatosEventoDomestMei),
    fw::Classe<corvane::TnRuvDCeSocialEventoDomestMei>(corvane::kFatosConsultaEventoDomestMei));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialEventoDomestMei_U
