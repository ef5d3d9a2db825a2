#include "nRuvDMeSocialIncIRRF_U.h"

#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nSubstituirTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosIncIRRF{.categoria = menu::kEventos,
                                      .caption = "Cadastro de Incidências de IRRF do eSocial",
                                      .ordem = 80,
                                      .tabela = "ESOCIALINCIRRF",
                                      .sql = "SELECT t_t.* from ESOCIALINCIRRF t_t ORDER BY t_t.CODIGOINCIRRF"};
constexpr TnFatosClasse kFatosConsultaIncIRRF =
    ConsultaDe(kFatosIncIRRF, {.categoria = menu::kConsultaGerais,
                               .caption = "Consulta de Incidências de IRRF do eSocial",
                               .direito = TnDireitoClasse::NaoControlado});

constexpr std::string_view kProcurado = "from ESOCIALINCIRRF t_t ORDER";
constexpr std::string_view kCondicao =
    "from ESOCIALINCIRRF t_t  WHERE NOT CODIGOINCIRRF IN (81,82,83,91,92,93,94,95,9011,9012,9013,9014,9031,9032,"
    "9033,9034,9831,9832,9833,9834,9041,9042,9043,9046,9047,9048,9051,9052,9053,9054,9061,9062,9063,9064,9065,"
    "9066,9067,9082,9083)  ORDER";
}  // namespace

std::string SemIncidenciasSuspensas(const std::string& sql) { return SubstituirSemCaixa(sql, kProcurado, kCondicao); }

void TnRuvDMeSocialIncIRRF::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMClientDataSet::PrepararSQL(sql, parametros);
  sql = SemIncidenciasSuspensas(sql);
}

// The layout's codes arrive with the official tables: the screen neither
// adds nor removes one, on every face.
void TnRuvDMeSocialIncIRRF::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
}

void TnRuvDCeSocialIncIRRF::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  sql = SemIncidenciasSuspensas(sql);
}

}  // namespace corvane

namespace nRuvDMeSocialIncIRRF_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMeSocialIncIRRF>(corvane::kFatosIncIRRF),
                                   fw::Classe<corvane::TnRuvDCeSocialIncIRRF>(corvane::kFatosConsultaIncIRRF));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialIncIRRF_U
