#include "nRuvDMFGTSFuncCompet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosFGTSFuncCompet{
    .categoria = menu::kFGTS,
    .caption = "Cadastro - FGTS",
    .ordem = 10,
    .tabela = "FGTSFUNCCOMPET",
    .sql = "SELECT F.* FROM FGTSFUNCCOMPET F ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.COMPET"};
constexpr TnFatosClasse kFatosConsultaFGTSFuncCompet = ConsultaDe(
    kFatosFGTSFuncCompet,
    {.categoria = menu::kConsultaFGTS,
     .caption = "FGTS Funcionários",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, P.NOMEFUNC, F.COMPET, F.VALORNORMDEVIDO, F.VALOR13DEVIDO, "
            "F.VALORADICNORMDEV, F.VALORADIC13DEVIDO FROM FGTSFUNCCOMPET F "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.COMPET",
     .criarMenu = false});
}  // namespace

// The dates' expressions read the competence; a date changed is configured again.
void TnRuvDMFGTSFuncCompet::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "COMPET") || IguaisSemCaixa(campo.Nome(), "DATAVCTOFGTS"))
    ChecarConfigurarCampo(campo);
}

}  // namespace corvane

namespace nRuvDMFGTSFuncCompet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFGTSFuncCompet>(corvane::kFatosFGTSFuncCompet),
                                   fw::Classe<corvane::TnRuvDCFGTSFuncCompet>(corvane::kFatosConsultaFGTSFuncCompet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFGTSFuncCompet_U
