#include "nRuvDCTerceiroPgtoSEQ_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Its action exists (by name, for the rights) without a menu item. The
// company's and the third party's names beside their codes.
constexpr TnFatosClasse kFatosConsultaTerceiroPgtoSEQ{
    .categoria = menu::kTerceirosConsulta,
    .caption = "Terceiro Pgto. Seq.",
    .ordem = 50,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "TERCEIROPGTO",
    .sql = "SELECT T.CODIGOEMPRESA, E.NOMEEMPRESA, T.CODIGOTERC, TE.NOMETERC, T.COMPET, T.SEQ, T.DATAPGTO "
           "FROM TERCEIROPGTO T LEFT JOIN EMPRESA E ON E.CODIGOEMPRESA = T.CODIGOEMPRESA "
           "LEFT JOIN TERCEIRO TE ON TE.CODIGOTERC = T.CODIGOTERC "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ",
    .criarMenu = false,
    .verificaSelecao = "CodigoEmpresa"};
}  // namespace

void TnRuvDCTerceiroPgtoSEQ::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("NOMEEMPRESA").SetDisplayLabel("Nome da Empresa");
  GetDefinicao("NOMETERC").SetDisplayLabel("Nome do Terceiro");
}

}  // namespace corvane

namespace nRuvDCTerceiroPgtoSEQ_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCTerceiroPgtoSEQ>(
                                           corvane::kFatosConsultaTerceiroPgtoSEQ));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCTerceiroPgtoSEQ_U
