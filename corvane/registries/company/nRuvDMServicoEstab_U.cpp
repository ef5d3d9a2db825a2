#include "nRuvDMServicoEstab_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosServicoEstab{
    .categoria = menu::kCadastroTerceiros,
    .caption = "Serviço Filial",
    .ordem = 20,
    .tabela = "SERVICOESTAB",
    .sql = "SELECT T.* FROM SERVICOESTAB T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOSERVICO, T.CODIGOCFOP"};
constexpr TnFatosClasse kFatosConsultaServicoEstab = ConsultaDe(kFatosServicoEstab,
                                                                {.categoria = menu::kConsultaTerceiros,
                                                                 .caption = "Serviço Filial",
                                                                 .ordem = 40,
                                                                 .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosConsultaProcessoAquisicaoRural{
    .categoria = menu::kConsultaTerceiros,
    .caption = "Notas Emitidas / Processos na Aquisição Produção Rural",
    .ordem = 90,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "PROCESSOAQUISICAORURAL",
    .sql = "SELECT T.* FROM PROCESSOAQUISICAORURAL T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.COMPET, T.SEQ"};
}  // namespace

// The HTTP executable offers no deletion from the lookup.
void TnRuvDCServicoEstab::DataModuleCreate() {
  TnDMConsultaDaEmpresa::DataModuleCreate();
  if (HttpExe() || EhHttpExe()) HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Delete}, false);
}

void TnRuvDCProcessoAquisicaoRural::ConfigurarTabela() {
  TnDMConsultaDaEmpresa::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome / Compet", "CODIGOESTAB;COMPET");
}

}  // namespace corvane

namespace nRuvDMServicoEstab_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMServicoEstab>(corvane::kFatosServicoEstab),
    fw::Classe<corvane::TnRuvDCServicoEstab>(corvane::kFatosConsultaServicoEstab),
    fw::Classe<corvane::TnRuvDCProcessoAquisicaoRural>(corvane::kFatosConsultaProcessoAquisicaoRural));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMServicoEstab_U
