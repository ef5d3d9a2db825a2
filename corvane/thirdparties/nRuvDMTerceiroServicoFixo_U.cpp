/*
 * Registers two module classes over the same table: the one that maintains the rows and a query
 * twin. The twin's facts are derived from the first's through ConsultaDe, so a change to the
 * shared base can reach both menu entries. The only behaviour added is the replaced lookup filter
 * for the service field.
 */
#include "nRuvDMTerceiroServicoFixo_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nFuncoesTerceiroPgto_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosTerceiroServicoFixo{
    .categoria = menu::kTerceirosDados,
    .caption = "Terceiro Serviço Fixo",
    .ordem = 70,
    .tabela = "TERCEIROSERVICOFIXO",
    .sql = "SELECT T.* FROM TERCEIROSERVICOFIXO T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.CODIGOSERVICO, "
           "T.COMPETINICIAL"};
// Only the facts named here differ from the base, such as order 120 instead of 70 and the right
// NaoControlado; the caption is repeated with the same text.
constexpr TnFatosClasse kFatosConsultaTerceiroServicoFixo =
    ConsultaDe(kFatosTerceiroServicoFixo, {.categoria = menu::kConsultaTerceirosServicos,
                                           .caption = "Terceiro Serviço Fixo",
                                           .ordem = 120,
                                           .direito = TnDireitoClasse::NaoControlado});

}  // namespace

void TnRuvDMTerceiroServicoFixo::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  // The assignment replaces what the base has just built instead of adding to it, so it must come
  // after the base call. Other fields keep the base's filter.
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSERVICO")) filtro = kFiltroServicoDoUsuario;
}

}  // namespace corvane

namespace nRuvDMTerceiroServicoFixo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMTerceiroServicoFixo>(corvane::kFatosTerceiroServicoFixo),
                                   fw::Classe<corvane::TnRuvDCTerceiroServicoFixo>(
                                       corvane::kFatosConsultaTerceiroServicoFixo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTerceiroServicoFixo_U
