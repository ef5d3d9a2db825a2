#include "nRuvDCProcessoJudAdm_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// Opened by class name only: no menu item, no action; the caption titles
// the list the person picks from.
constexpr TnFatosClasse kFatosConsultaProcessoJudAdm{
    .caption = "Processos Judiciais/Administrativos",
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "PROCESSOJUDADM",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPROCESSOJUDADM, T.DESCRICAOJUDADM, T.DATAINICIALVAL, T.DATAFINALVAL "
           "FROM PROCESSOJUDADM T ORDER BY T.CODIGOEMPRESA, T.CODIGOPROCESSOJUDADM"};

}  // namespace

// The company is the selection's; the picker shows code, description and validity.
void TnRuvDCProcessoJudAdm::ConfigurarCampo(TnField* campo) {
  TnDMConsulta::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOEMPRESA"))
    if (TnField* f = nClientDataSet().FindField("CODIGOEMPRESA")) f->Visible = false;
}

}  // namespace corvane

namespace nRuvDCProcessoJudAdm_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDCProcessoJudAdm>(corvane::kFatosConsultaProcessoJudAdm));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCProcessoJudAdm_U
