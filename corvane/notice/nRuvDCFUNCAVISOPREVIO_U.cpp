#include "nRuvDCFUNCAVISOPREVIO_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaFuncAvisoPrevio{
    .categoria = menu::kConsultaRescisoes,
    .caption = kCaptionFuncAvisoPrevio,
    .ordem = 5,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCAVISOPREVIO",
    .sql = "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.COMPLEMENTAR, A.SEQ, A.DATAAVPREVIO, "
           "B.LOTEAVPREVRESCCOLET FROM FUNCAVISOPREVIO A LEFT JOIN AVISOPREVRESCCOLETFUNC B ON "
           "B.CODIGOEMPRESA = A.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR "
           "ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.COMPLEMENTAR, A.SEQ",
    .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR"};

}  // namespace

void TnRuvDCFUNCAVISOPREVIO::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  TnFieldDefinicao& sequencia = GetDefinicao("COMPLEMENTAR");
  sequencia.SetDisplayLabel("Rescisão Complementar");
  sequencia.SetValorPadrao("1");
  GetDefinicao("DATAAVPREVIO").SetDisplayLabel("Data do Aviso Prévio");
  GetDefinicao("LOTEAVPREVRESCCOLET").SetVisible(false);
}

}  // namespace corvane

namespace nRuvDCFUNCAVISOPREVIO_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFUNCAVISOPREVIO>(corvane::kFatosConsultaFuncAvisoPrevio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFUNCAVISOPREVIO_U
