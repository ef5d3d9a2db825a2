#include "nRuvDMAvisoPrevRescColet_U.h"

#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMAvisoPrevRescColetFunc_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

int GravarNovoLoteColetivo(TnDMConexao& conexao, const TnNovoLoteColetivo& lote) {
  const int numero = static_cast<int>(PegarProximoCodigo(conexao, "AVISOPREVRESCCOLET", "LOTEAVPREVRESCCOLET",
                                                         "CODIGOEMPRESA = :E", {{"E", lote.empresa}}));
  conexao.Executar(
      "INSERT INTO AVISOPREVRESCCOLET (CODIGOEMPRESA, LOTEAVPREVRESCCOLET, DATACADASTRO, ORIGEM, ESTADO, DATARESC, "
      "DATAPGTORESC) VALUES (:E, :L, :D, :O, :S, :R, :P)",
      {{"E", lote.empresa},
       {"L", numero},
       {"D", TnData::Hoje()},
       {"O", lote.origem},
       {"S", lote.estado},
       {"R", lote.dataResc},
       {"P", lote.dataPgtoResc}});
  for (const int contrato : lote.contratos)
    conexao.Executar(
        "INSERT INTO AVISOPREVRESCCOLETFUNC (CODIGOEMPRESA, LOTEAVPREVRESCCOLET, CODIGOFUNCCONTR, CALCULADO) "
        "VALUES (:E, :L, :C, '0')",
        {{"E", lote.empresa}, {"L", numero}, {"C", contrato}});
  return numero;
}

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosAvisoPrevRescColet{
    .categoria = menu::kRescisoes,
    .caption = kCaptionLoteAvisoPrevRescColet,
    .ordem = 130,
    .tabela = "AVISOPREVRESCCOLET",
    .sql = "SELECT T.* FROM AVISOPREVRESCCOLET T ORDER BY T.CODIGOEMPRESA, T.LOTEAVPREVRESCCOLET",
    .indice = kChaveAvisoPrevRescColet,
    .separador = true,
    .areaTrabalho = kAreaTrabalhoRescisao,
    .areaTrabalhoNaNuvem = false};

constexpr TnFatosClasse kFatosConsultaAvisoPrevRescColet =
    ConsultaDe(kFatosAvisoPrevRescColet, {.categoria = menu::kConsultaRescisoesColetivas,
                                          .caption = kCaptionConsultaAvisoPrevRescColet,
                                          .ordem = 10,
                                          .direito = TnDireitoClasse::NaoControlado});

// What a person may not do to a batch: add one or change one. Removing one
// is the batch clearing's work too: a batch deleted by hand would leave its
// notices and terminations where no clearing finds them.
const std::vector<TnDataSetAction> kAcoesDesligadasLote = {TnDataSetAction::Insert, TnDataSetAction::Edit};

}  // namespace

// ---------------------------------------------------------------- the batch

void TnRuvDMAvisoPrevRescColet::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseAvisoPrevRescColetFunc,
                  .camposMestre = kChaveAvisoPrevRescColet,
                  .camposDetalhe = kChaveAvisoPrevRescColet,
                  .nome = Sufixo(),
                  .titulo = kCaptionAvisoPrevRescColetFunc,
                  .emGrade = true});
}

void TnRuvDMAvisoPrevRescColet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), kAcoesDesligadasLote, false);
  HabilitaDesabilitaActions(ActionsDataSet(), std::vector<TnDataSetAction>{TnDataSetAction::Delete}, false);
}

// ---------------------------------------------------------------- the lookup

void TnRuvDCAvisoPrevRescColet::AfterConstruction() {
  TnDMConsulta::AfterConstruction();
  HabilitaDesabilitaActions(ActionsDataSet(), kAcoesDesligadasLote, false);
}

void TnRuvDCAvisoPrevRescColet::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kIndicePadraoColet, kChaveAvisoPrevRescColet);
}

}  // namespace corvane

namespace nRuvDMAvisoPrevRescColet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMAvisoPrevRescColet>(corvane::kFatosAvisoPrevRescColet),
                                   fw::Classe<corvane::TnRuvDCAvisoPrevRescColet>(
                                       corvane::kFatosConsultaAvisoPrevRescColet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAvisoPrevRescColet_U
