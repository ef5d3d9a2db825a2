#include "nRuvDCPensaoJud_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMDependente_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaPensaoJud{
    .categoria = menu::kConsultaFuncionariosCadastros,
    .caption = "Pensão Judicial",
    .ordem = 50,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "PENSAOJUD",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOBENEF, T.NOMEBENEF, T.DDDFONE, "
           "T.NUMEROFONE, T.DATANASC, T.PARENTESCO FROM PENSAOJUD T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
           "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
           "C.CODIGOFUNCPESSOA ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOBENEF",
    .criarMenu = false};

constexpr TnOrdemGrade kOrdensDCPensaoJud[] = {
    {"Func / Benef", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF"},
    {"Nome Func / Nome Benef", "CODIGOEMPRESA;NOMEFUNC;NOMEBENEF"},
    {"Nome Func / Benef", "CODIGOEMPRESA;NOMEFUNC;CODIGOBENEF"},
    {"Contrato / Nome Benef", "CODIGOEMPRESA;CODIGOFUNCCONTR;NOMEBENEF"},
};

}  // namespace

std::string TnRuvDCPensaoJud::PegarVerificaSelecao() const { return kSelecaoDependentes; }

void TnRuvDCPensaoJud::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  AdicionarOrdens(nClientDataSet(), kOrdensDCPensaoJud);
}

}  // namespace corvane

namespace nRuvDCPensaoJud_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCPensaoJud>(corvane::kFatosConsultaPensaoJud));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCPensaoJud_U
