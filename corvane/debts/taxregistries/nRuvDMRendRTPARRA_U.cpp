#include "nRuvDMRendRTPARRA_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosRendRTPARRA{
    .categoria = menu::kDirf,
    .caption = "Detalhamento Mensal da Pensão",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMRendRecebAcum",
    .tabela = "RENDRTPARRA",
    .sql = "SELECT M.* FROM RENDRTPARRA M "
           "ORDER BY M.CODIGOEMPRESA, M.CODIGOFUNCCONTR, M.ANOBASE, M.SEQ, M.CODIGOBENEF, M.MES"};
// The beneficiary's key and names: the page under it already shows them.
constexpr const char* kCamposOcultos[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "ANOBASE", "SEQ",
                                          "CODIGOBENEF",   "NOMEFUNC",        "NOMEBENEF"};
}  // namespace

void TnRuvDMRendRTPARRA::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  for (const char* campo : kCamposOcultos)
    if (nClientDataSet().FindField(campo)) EdVisibleField(campo, false);
}

}  // namespace corvane

namespace nRuvDMRendRTPARRA_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMRendRTPARRA>(corvane::kFatosRendRTPARRA));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRendRTPARRA_U
