#include "nRuvDMMeioTransp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
constexpr TnFatosClasse kFatosMeioTransp{.categoria = menu::kValeTransporte,
                                         .caption = "Meios de Transporte",
                                         .ordem = 10,
                                         .tabela = "MEIOTRANSP",
                                         .sql = "SELECT T.* FROM MEIOTRANSP T ORDER BY T.CODIGOMEIOVT"};
constexpr TnFatosClasse kFatosConsultaMeioTransp =
    ConsultaDe(kFatosMeioTransp, {.categoria = menu::kConsultaValeTransporte,
                                  .caption = "Meio (Transporte) do Vale Transporte",
                                  .ordem = 10,
                                  .direito = TnDireitoClasse::NaoControlado,
                                  .web = false,
                                  .sql = "SELECT T.CODIGOMEIOVT, T.NOMEMEIOVT FROM MEIOTRANSP T ORDER BY "
                                         "T.CODIGOMEIOVT",
                                  .criarMenu = false});
}  // namespace

void TnRuvDMMeioTransp::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CriarAcaoImprimir(*this, "nruvRRMeioTransp");
}

void TnRuvDMMeioTransp::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOMEIOVT")) <= 0) throw EnField("CODIGOMEIOVT", kMsgCodigoMeioTranspInvalido);
  if (TextoEmBranco(ds.FieldByName("NOMEMEIOVT").ComoString())) throw EnField("NOMEMEIOVT", kMsgNomeMeioTranspNulo);
}

void TnRuvDCMeioTransp::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "NOMEMEIOVT");
}

}  // namespace corvane

namespace nRuvDMMeioTransp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMMeioTransp>(corvane::kFatosMeioTransp),
                                   fw::Classe<corvane::TnRuvDCMeioTransp>(corvane::kFatosConsultaMeioTransp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMeioTransp_U
