#include "nRuvDMImpDadoseSocialEtapa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// Their actions exist (rights, calls by name); no menu shows them.
constexpr TnFatosClasse kFatosEtapa{.categoria = menu::kCadastros,
                                    .caption = "Cadastro Etapas Importação Dados eSocial",
                                    .direito = TnDireitoClasse::NaoControlado,
                                    .tabela = "IMPDADOSESOCIALETAPA",
                                    .sql = "SELECT T.* FROM IMPDADOSESOCIALETAPA T ORDER BY T.CODIGOEMPRESA, T.SEQ",
                                    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaEtapa =
    ConsultaDe(kFatosEtapa, {.categoria = menu::kCadastros,
                             .caption = "Consulta Etapas Importação Dados eSocial",
                             .direito = TnDireitoClasse::NaoControlado,
                             .criarMenu = false});
constexpr TnFatosClasse kFatosEtapaMensagem{
    .categoria = menu::kCadastros,
    .caption = "Cadastro Etapas Importação Dados eSocial Mensagem",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "IMPDADOSESOCIALETAPAMENSAGEM",
    .sql = "SELECT T.* FROM IMPDADOSESOCIALETAPAMENSAGEM T ORDER BY T.CODIGOEMPRESA, T.SEQ, T.SEQMENSAGEM",
    .criarMenu = false};
constexpr TnFatosClasse kFatosConsultaEtapaMensagem =
    ConsultaDe(kFatosEtapaMensagem, {.categoria = menu::kCadastros,
                                     .caption = "Consulta Etapas Importação Dados eSocial Mensagem",
                                     .direito = TnDireitoClasse::NaoControlado,
                                     .criarMenu = false});

}  // namespace

}  // namespace corvane

namespace nRuvDMImpDadoseSocialEtapa_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMImpDadoseSocialEtapa>(corvane::kFatosEtapa),
    fw::Classe<corvane::TnRuvDCImpDadoseSocialEtapa>(corvane::kFatosConsultaEtapa),
    fw::Classe<corvane::TnRuvDMImpDadoseSocialEtapaMensagem>(corvane::kFatosEtapaMensagem),
    fw::Classe<corvane::TnRuvDCImpDadoseSocialEtapaMensagem>(corvane::kFatosConsultaEtapaMensagem));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpDadoseSocialEtapa_U
