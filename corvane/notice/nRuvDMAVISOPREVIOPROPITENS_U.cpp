#include "nRuvDMAVISOPREVIOPROPITENS_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMAVISOPREVIOPROP_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

// Under the table, on the table's right, with no menu item of its own.
constexpr TnFatosClasse kFatosAvisoPrevioPropItens{
    .categoria = menu::kRescisoes,
    .caption = kCaptionAvisoPrevioProp,
    .ordem = 10,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseAvisoPrevioProp,
    .tabela = "AVISOPREVIOPROPITENS",
    .sql = "SELECT T.* FROM AVISOPREVIOPROPITENS T ORDER BY T.CODIGOAVISOPREVIO, T.ITEM",
    .indice = kChaveAvisoPrevioPropItens};

// Every band of every table, by table and item.
constexpr TnFatosClasse kFatosConsultaAvisoPrevioPropItens =
    ConsultaDe(kFatosAvisoPrevioPropItens, {.categoria = menu::kConsultaRescisoes,
                                            .caption = kCaptionAvisoPrevioProp,
                                            .direito = TnDireitoClasse::NaoControlado});

}  // namespace

void TnRuvDCAVISOPREVIOPROPITENS::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex(kIndiceAvisoPrevioPropItens, kChaveAvisoPrevioPropItens);
}

// The lookup lists the bands of every table: it shows which table each is of.
void TnRuvDCAVISOPREVIOPROPITENS::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  TnField& tabela = nClientDataSet().FieldByName("CODIGOAVISOPREVIO");
  tabela.DisplayLabel = "Aviso Previo";
  tabela.Visible = true;
}

}  // namespace corvane

namespace nRuvDMAVISOPREVIOPROPITENS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMAVISOPREVIOPROPITENS>(
                                       corvane::kFatosAvisoPrevioPropItens),
                                   fw::Classe<corvane::TnRuvDCAVISOPREVIOPROPITENS>(
                                       corvane::kFatosConsultaAvisoPrevioPropItens));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAVISOPREVIOPROPITENS_U
