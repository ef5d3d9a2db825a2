#include "nRuvDMINSSCompCruzDet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

// The offsets of the credits from their company's cross-compensation date on.
constexpr TnFatosClasse kFatosINSSCompCruzDet{
    .categoria = menu::kImpostosINSSGPS,
    .caption = "Compensações",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMINSSCompCruz",
    .tabela = "INSSCOMPDET",
    .sql = "SELECT T.* FROM INSSCOMPDET T WHERE EXISTS (SELECT 1 FROM INSSCOMP D JOIN CFGEMPRESARUV C ON "
           "C.CODIGOEMPRESA = D.CODIGOEMPRESA WHERE D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOINSSCOMP = "
           "T.CODIGOINSSCOMP AND D.COMPET >= C.DATACOMPENSACAOCRUZADA) "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOINSSCOMP, T.COMPETCOMP, T.ORDEM, T.TIPOGPS"};

}  // namespace

bool TnRuvDMINSSCompCruzDet::SegueProtecaoDoCredito() const {
  return !EhCloud() && TnRuvDMINSSCompDet::SegueProtecaoDoCredito();
}

}  // namespace corvane

namespace nRuvDMINSSCompCruzDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMINSSCompCruzDet>(corvane::kFatosINSSCompCruzDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMINSSCompCruzDet_U
