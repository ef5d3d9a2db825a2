/*
 * Serves the complement as a detail of the factor module, from which it borrows its access right.
 * The framework reads table, query and right from the class facts, then the configuration step
 * narrows what a person may do, and the auto-value step stamps what was typed.
 */
#include "nRuvDMLaudoMedicoSSTEPICompl_U.h"

#include "corvane/health/registries/nCarimboRegistroSST_U.h"
#include "nRuvDMLAUDOMEDICOSST_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosLaudoEpiCompl{
    .caption = "EPI Complementar",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseLaudoMedicoSST,
    .tabela = "LAUDOMEDICOSSTEPICOMPL",
    .sql = "SELECT T.* FROM LAUDOMEDICOSSTEPICOMPL T ORDER BY T.CODIGOEMPRESA, T.DATALAUDO, T.CODIGOESTAB, "
           "T.CODIGOFATORRISCO, T.SEQ",
    .verificaSelecao = "CODIGOEMPRESA"};
}  // namespace

void TnRuvDMLaudoMedicoSSTEPICompl::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Every primary key column is locked, so an existing answer row cannot be moved to another
  // factor row.
  for (const std::string& campo : SepararLista(ChavePrimaria())) GetDefinicao(campo).SetPodeAlterarChave(false);
  // Rows come from CriarLaudoMedicoSSTEPIComplDefault instead; the base must have configured the
  // actions first.
  HabilitaDesabilitaActions(ActionsDataSet(), {"actDataSetInsert"}, false);
}

void TnRuvDMLaudoMedicoSSTEPICompl::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  CarimbarRegistroDigitado(*this);
}

}  // namespace corvane

namespace nRuvDMLaudoMedicoSSTEPICompl_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMLaudoMedicoSSTEPICompl>(kFatosLaudoEpiCompl));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLaudoMedicoSSTEPICompl_U
