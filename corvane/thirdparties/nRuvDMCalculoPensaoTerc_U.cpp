/*
 * Keeps the general list of alimony shares and its lookup twin, both registered in one unit over
 * the same table. The module adds two things to its base: it hides the row's sequence and stamps
 * the row's origin while it is edited. TnRuvDMCalculoPensaoTercLcto inherits both.
 */
#include "nRuvDMCalculoPensaoTerc_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosCalculoPensaoTerc{
    .categoria = menu::kCalculoImpostosPensaoOutros,
    .caption = "Cálculo Pensão Judicial Terceiro",
    .ordem = 25,
    .tabela = "CALCULOPENSAOTERC",
    .sql = "SELECT T.* FROM CALCULOPENSAOTERC T ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, "
           "T.SEQTERCEIROPGTO, T.CODIGOBENEF, T.SEQ"};
// Built from the registry's facts, so a change to the table or SQL above reaches the lookup too;
// only the menu place, caption and right differ.
constexpr TnFatosClasse kFatosConsultaCalculoPensaoTerc =
    ConsultaDe(kFatosCalculoPensaoTerc, {.categoria = menu::kConsultaCalculoImpostosPensaoOutros,
                                         .caption = "Pensões a Pagar Terceiro",
                                         .ordem = 30,
                                         .direito = TnDireitoClasse::NaoControlado});

}  // namespace

void TnRuvDMCalculoPensaoTerc::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  nClientDataSet().FieldByName("SEQ").Visible = false;
}

// Runs for whichever field is passed, or none, and stamps the origin again each time. An imported
// row later edited by hand therefore turns from 3 to 2.
void TnRuvDMCalculoPensaoTerc::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao())
    ds.FieldByName("ORIGEMDADO")
        .DefinirValor(static_cast<std::int16_t>(Importacao() ? kOrigemImportado : kOrigemDigitado));
}

}  // namespace corvane

namespace nRuvDMCalculoPensaoTerc_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMCalculoPensaoTerc>(corvane::kFatosCalculoPensaoTerc),
    fw::Classe<corvane::TnRuvDCCalculoPensaoTerc>(corvane::kFatosConsultaCalculoPensaoTerc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoPensaoTerc_U
