#include "nRuvDMEscalaVT_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {
constexpr const char* kClasseDetalhe = "TnRuvDMEscalaVTDet";

constexpr TnFatosClasse kFatosEscalaVT{.categoria = menu::kValeTransporte,
                                       .caption = "Escalas do Vale Transporte",
                                       .ordem = 30,
                                       .tabela = "ESCALAVT",
                                       .sql = "SELECT T.* FROM ESCALAVT T ORDER BY T.CODIGOESCVT"};
constexpr TnFatosClasse kFatosConsultaEscalaVT =
    ConsultaDe(kFatosEscalaVT, {.categoria = menu::kConsultaValeTransporte,
                                .caption = "Escala do Vale Transporte",
                                .ordem = 30,
                                .direito = TnDireitoClasse::NaoControlado,
                                .web = false,
                                .sql = "SELECT T.CODIGOESCVT, T.DESCRESCVT FROM ESCALAVT T ORDER BY T.CODIGOESCVT",
                                .criarMenu = false});
}  // namespace

// The lines of a scale show under its form, each scale's own.
void TnRuvDMEscalaVT::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseDetalhe,
                  .camposMestre = "CODIGOESCVT",
                  .camposDetalhe = "CODIGOESCVT",
                  .nome = "",
                  .titulo = "Detalhes da Escala",
                  .emGrade = true});
}

void TnRuvDMEscalaVT::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CriarAcaoImprimir(*this, "nruvRREscalaVT");
}

void TnRuvDMEscalaVT::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOESCVT")) <= 0) throw EnField("CODIGOESCVT", kMsgCodigoEscalaVTInvalido);
  if (TextoEmBranco(ds.FieldByName("DESCRESCVT").ComoString()))
    throw EnField("DESCRESCVT", kMsgDescricaoEscalaVTNula);
}

void TnRuvDCEscalaVT::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRESCVT");
}

}  // namespace corvane

namespace nRuvDMEscalaVT_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEscalaVT>(corvane::kFatosEscalaVT),
                                   fw::Classe<corvane::TnRuvDCEscalaVT>(corvane::kFatosConsultaEscalaVT));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEscalaVT_U
