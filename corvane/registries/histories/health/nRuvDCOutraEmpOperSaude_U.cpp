#include "nRuvDCOutraEmpOperSaude_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosOutraEmpOperSaude{
    .categoria = menu::kConsultaTerceiros,
    .caption = "Outra Empresa X Empresa Operadora Plano de Saúde",
    .ordem = 20,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "OUTRAEMPEMP",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOOUTEMP, O.NOMEOUTEMP, O.INSCRFEDERAL, T.TIPOOUTEMP, T.TIPOOBRA "
           "FROM OUTRAEMPEMP T JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
           "WHERE T.TIPOOUTEMP = 7 ORDER BY T.CODIGOEMPRESA, T.CODIGOOUTEMP",
    .criarMenu = false};
static_assert(kTipoOutEmpOperadoraPlanoSaude == 7, "the statement's kind");
}  // namespace

void TnRuvDCOutraEmpOperSaude::ConfigurarTabela() {
  TnDMConsultaDaEmpresa::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "CODIGOEMPRESA;NOMEOUTEMP");
}

// The columns joined from OUTRAEMPRESA take the captions of this lookup.
void TnRuvDCOutraEmpOperSaude::DepoisConfigurar() {
  TnDMConsultaDaEmpresa::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEOUTEMP", "Nome");
  RotularCampoJuntado(nClientDataSet(), "INSCRFEDERAL", "CNPJ/CNO");
}

}  // namespace corvane

namespace nRuvDCOutraEmpOperSaude_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCOutraEmpOperSaude>(corvane::kFatosOutraEmpOperSaude));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCOutraEmpOperSaude_U
