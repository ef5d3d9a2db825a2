/*
 * Offers the tax codes a payment can pick as two fixed queries over IMPOSTO, each tied to a lookup
 * name of its own. The two row classes are empty, so what tells one lookup from the other is the
 * facts record handed over at registration. Initialising the unit makes both names available to
 * the payment's fields.
 */
#include "nPellDCImpostoGrupo_U.h"

#include <memory>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {

// The equality takes the group itself and the LIKE its subgroups. The dot before the percent sign
// matters: '1.13' and '1.13.2' are listed, '1.131' is not.
constexpr fw::TnFatosClasse kFatosImpostoGrupoGPS{
    .tipoObjeto = fw::kTipoClasseConsulta,
    .tabela = "IMPOSTO",
    .sql = "SELECT T.CODIGOIMPOSTO, T.VARIACAOIMPOSTO, T.CODIGOGRUPOIMPOSTO, T.PERIODOAPURACAO, T.CODIGOIMPOSTODCTF, T.VARIACAOIMPOSTODCTF FROM IMPOSTO T WHERE T.CODIGOGRUPOIMPOSTO IN ('1.13', '4.02') "
           "OR T.CODIGOGRUPOIMPOSTO LIKE '1.13.%' OR T.CODIGOGRUPOIMPOSTO LIKE '4.02.%' "
           "ORDER BY T.CODIGOIMPOSTO, T.VARIACAOIMPOSTO"};

constexpr fw::TnFatosClasse kFatosImpostoGrupo102{
    .tipoObjeto = fw::kTipoClasseConsulta,
    .tabela = "IMPOSTO",
    .sql = "SELECT T.CODIGOIMPOSTO, T.VARIACAOIMPOSTO, T.CODIGOGRUPOIMPOSTO, T.PERIODOAPURACAO, T.CODIGOIMPOSTODCTF, T.VARIACAOIMPOSTODCTF FROM IMPOSTO T WHERE T.CODIGOGRUPOIMPOSTO = '1.02' OR T.CODIGOGRUPOIMPOSTO LIKE '1.02.%' "
           "ORDER BY T.CODIGOIMPOSTO, T.VARIACAOIMPOSTO"};

// Registered under the lookup's name, not the type's.
template <class T>
std::unique_ptr<fw::TnMetaClasse> ClasseLookupImposto(const char* nome, const fw::TnFatosClasse& fatos) {
  // The metaclass is given the address of the facts, so they must outlive it; the constants above
  // last for the whole program.
  return std::make_unique<fw::TnMetaClasseDe<T>>(nome, &fatos);
}

}  // namespace

}  // namespace corvane

namespace nPellDCImpostoGrupo_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {},
    corvane::ClasseLookupImposto<corvane::TnPellDCImpostoGrupoGPS>(corvane::kLookupImpostoGrupoGPS,
                                                                   corvane::kFatosImpostoGrupoGPS),
    corvane::ClasseLookupImposto<corvane::TnPellDCImpostoGrupo102>(corvane::kLookupImpostoGrupo102,
                                                                   corvane::kFatosImpostoGrupo102));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nPellDCImpostoGrupo_U
