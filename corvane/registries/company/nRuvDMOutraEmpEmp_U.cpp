#include "nRuvDMOutraEmpEmp_U.h"

#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosOutraEmpEmp{
    .caption = "Outra Empresa X Empresa",
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "OUTRAEMPEMP",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOOUTEMP, O.NOMEOUTEMP, T.TIPOOUTEMP, O.INSCRFEDERAL "
           "FROM OUTRAEMPEMP T JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP"};
}  // namespace

void TnRuvDMOutraEmpEmp::ConfigurarCampo(TnField* campo) {
  TnDMConsultaDaEmpresa::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "NOMEOUTEMP"))
    if (TnField* f = nClientDataSet().FindField("NOMEOUTEMP")) f->DisplayLabel = "Nome";
}

}  // namespace corvane

namespace nRuvDMOutraEmpEmp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMOutraEmpEmp>(corvane::kFatosOutraEmpEmp),
                                   fw::Classe<corvane::TnRuvDCOutraEmpEmp>(corvane::kFatosOutraEmpEmp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMOutraEmpEmp_U
