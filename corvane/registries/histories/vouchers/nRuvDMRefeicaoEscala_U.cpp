#include "nRuvDMRefeicaoEscala_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kClasseLinhas = "TnRuvDMRefeicaoEscalaDet";

constexpr TnFatosClasse kFatosRefeicaoEscala{
    .categoria = menu::kRefeicoes,
    .caption = "Escalas Refeição",
    .ordem = 20,
    .tabela = "REFEICAOESCALA",
    .sql = "SELECT T.* FROM REFEICAOESCALA T ORDER BY T.CODIGOESCALAREFEICAO"};
constexpr TnFatosClasse kFatosConsultaRefeicaoEscala =
    ConsultaDe(kFatosRefeicaoEscala, {.categoria = menu::kRefeicoesConsulta,
                                      .caption = "Escalas Refeição",
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .criarMenu = false});
}  // namespace

void TnRuvDMRefeicaoEscala::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseLinhas,
                  .camposMestre = "CODIGOESCALAREFEICAO",
                  .camposDetalhe = "CODIGOESCALAREFEICAO",
                  .nome = "",
                  .titulo = "Detalhamento Escalas Refeições",
                  .emGrade = true});
}

}  // namespace corvane

namespace nRuvDMRefeicaoEscala_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMRefeicaoEscala>(corvane::kFatosRefeicaoEscala),
                                   fw::Classe<corvane::TnRuvDCRefeicaoEscala>(corvane::kFatosConsultaRefeicaoEscala));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRefeicaoEscala_U
