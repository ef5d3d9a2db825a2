#include "nRuvDMDadosXMLAdmissao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosDadosXMLAdmissao{
    .categoria = menu::kPortabilidadeImportacaoESocial,
    .caption = "Cadastro de Dados Para XML Admissão",
    .tabela = "DADOSXMLADMISSAO",
    .sql = "SELECT T.* FROM DADOSXMLADMISSAO T ORDER BY T.CODIGOEMPRESA, T.IDESOCIAL, T.RECIBOESOCIAL"};
// The lookup of the imported admissions has a menu item of its own and is
// opened as an editing kind.
constexpr TnFatosClasse kFatosConsultaDadosXMLAdmissao = [] {
  TnFatosClasse f = ConsultaDe(kFatosDadosXMLAdmissao, {.categoria = menu::kPortabilidadeImportacaoESocial,
                                                        .caption = "Consulta de Dados Para XML Admissão",
                                                        .direito = TnDireitoClasse::NaoControlado});
  f.tipoObjeto = kTipoClasseCadastro;
  return f;
}();

constexpr TnFatosClasse kFatosImpCargoRascunho{
    .categoria = menu::kCadastros,
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPCARGORASCUNHO",
    .sql = "SELECT T.* FROM IMPCARGORASCUNHO T ORDER BY T.CODIGOCARGORASCUNHO"};
constexpr TnFatosClasse kFatosConsultaImpCargoRascunho =
    ConsultaDe(kFatosImpCargoRascunho, {.categoria = menu::kCadastros, .direito = TnDireitoClasse::NaoControlado});

}  // namespace

}  // namespace corvane

namespace nRuvDMDadosXMLAdmissao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMDadosXMLAdmissao>(corvane::kFatosDadosXMLAdmissao),
    fw::Classe<corvane::TnRuvDCDadosXMLAdmissao>(corvane::kFatosConsultaDadosXMLAdmissao),
    fw::Classe<corvane::TnRuvDMImpCargoRascunho>(corvane::kFatosImpCargoRascunho),
    fw::Classe<corvane::TnruvDCImpCargoRascunho>(corvane::kFatosConsultaImpCargoRascunho));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDadosXMLAdmissao_U
