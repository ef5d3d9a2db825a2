#include "nRuvDMFGTSFuncSaldo_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosFGTSFuncSaldo{
    .categoria = menu::kFGTS,
    .caption = "Saldo Inicial",
    .ordem = 40,
    .tabela = "FGTSFUNCSALDO",
    .sql = "SELECT S.* FROM FGTSFUNCSALDO S ORDER BY S.CODIGOEMPRESA, S.CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaFGTSFuncSaldo = ConsultaDe(
    kFatosFGTSFuncSaldo,
    {.categoria = menu::kConsultaFGTS,
     .caption = "Saldo do funcionário",
     .ordem = 40,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT S.*, P.NOMEFUNC FROM FGTSFUNCSALDO S "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = S.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = S.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY S.CODIGOEMPRESA, S.CODIGOFUNCCONTR, S.DATASALDO",
     .criarMenu = false});
}  // namespace

}  // namespace corvane

namespace nRuvDMFGTSFuncSaldo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFGTSFuncSaldo>(corvane::kFatosFGTSFuncSaldo),
                                   fw::Classe<corvane::TnRuvDCFGTSFuncSaldo>(corvane::kFatosConsultaFGTSFuncSaldo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFGTSFuncSaldo_U
