#include "nRuvDMEstabilidade_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosEstabilidade{.categoria = menu::kOutros,
                                           .caption = "Estabilidades - Cadastro",
                                           .ordem = 30,
                                           .tabela = "ESTABILIDADE",
                                           .sql = "SELECT T.* FROM ESTABILIDADE T ORDER BY T.CODIGOESTABIL"};
constexpr TnFatosClasse kFatosConsultaEstabilidade = ConsultaDe(kFatosEstabilidade,
                                                                {.categoria = menu::kConsultaOutros,
                                                                 .caption = "Estabilidade",
                                                                 .ordem = 20,
                                                                 .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosQualificacao{.categoria = menu::kOutros,
                                           .caption = "Qualificações",
                                           .ordem = 60,
                                           .tabela = "QUALIFICACAO",
                                           .sql = "SELECT T.* FROM QUALIFICACAO T ORDER BY T.CODIGOQUALIF"};
constexpr TnFatosClasse kFatosConsultaQualificacao = ConsultaDe(kFatosQualificacao,
                                                                {.categoria = menu::kConsultaOutros,
                                                                 .caption = "Qualificação",
                                                                 .ordem = 60,
                                                                 .direito = TnDireitoClasse::NaoControlado});
}  // namespace

void TnRuvDCEstabilidade::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRESTABIL");
}

void TnRuvDCQualificacao::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRQUALIF");
}

}  // namespace corvane

namespace nRuvDMEstabilidade_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEstabilidade>(corvane::kFatosEstabilidade),
                                   fw::Classe<corvane::TnRuvDCEstabilidade>(corvane::kFatosConsultaEstabilidade),
                                   fw::Classe<corvane::TnRuvDMQualificacao>(corvane::kFatosQualificacao),
                                   fw::Classe<corvane::TnRuvDCQualificacao>(corvane::kFatosConsultaQualificacao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEstabilidade_U
