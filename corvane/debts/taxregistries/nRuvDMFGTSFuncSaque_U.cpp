#include "nRuvDMFGTSFuncSaque_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosFGTSFuncSaque{
    .categoria = menu::kFGTS,
    .caption = "Saques",
    .ordem = 50,
    .tabela = "FGTSFUNCSAQUE",
    .sql = "SELECT S.* FROM FGTSFUNCSAQUE S ORDER BY S.CODIGOEMPRESA, S.CODIGOFUNCCONTR, S.DATASAQUE"};
constexpr TnFatosClasse kFatosConsultaFGTSFuncSaque = ConsultaDe(
    kFatosFGTSFuncSaque,
    {.categoria = menu::kConsultaFGTS,
     .caption = "Saque FGTS",
     .ordem = 50,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT S.*, P.NOMEFUNC FROM FGTSFUNCSAQUE S "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = S.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = S.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY S.CODIGOEMPRESA, S.CODIGOFUNCCONTR, S.DATASAQUE",
     .criarMenu = false});
}  // namespace

// The amount's caption is the dictionary's, without the desktop's accelerator.
void TnRuvDMFGTSFuncSaque::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CorrigirDisplayLabel("VALOR");
}

void TnRuvDCFGTSFuncSaque::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  CorrigirDisplayLabel("VALOR");
}

}  // namespace corvane

namespace nRuvDMFGTSFuncSaque_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFGTSFuncSaque>(corvane::kFatosFGTSFuncSaque),
                                   fw::Classe<corvane::TnRuvDCFGTSFuncSaque>(corvane::kFatosConsultaFGTSFuncSaque));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFGTSFuncSaque_U
