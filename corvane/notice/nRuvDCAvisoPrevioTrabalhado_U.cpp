#include "nRuvDCAvisoPrevioTrabalhado_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

// The notice kinds worked in whole or in part.
#define AVISOS_TRABALHADOS "1, 4"

constexpr TnFatosClasse kFatosConsultaAvisoPrevioTrabalhado{
    .categoria = menu::kConsultaRescisoes,
    .caption = kCaptionConsultaAvisoPrevioTrabalhado,
    .ordem = 5,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCAVISOPREVIO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.SEQ, T.DATAAVPREVIO, "
           "L.LOTEAVPREVRESCCOLET FROM FUNCAVISOPREVIO T LEFT JOIN AVISOPREVRESCCOLETFUNC L ON "
           "L.CODIGOEMPRESA = T.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
           "WHERE T.AVISOPREVIO IN (" AVISOS_TRABALHADOS ") "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, T.SEQ, L.LOTEAVPREVRESCCOLET",
    .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR;SEQ;DATAAVPREVIO"};

#undef AVISOS_TRABALHADOS

}  // namespace

void TnRuvDCAvisoPrevioTrabalhado::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  TnFieldDefinicao& complementar = GetDefinicao("COMPLEMENTAR");
  complementar.SetDisplayLabel("Rescisão Complementar");
  complementar.SetValorPadrao("1");
  TnFieldDefinicao& data = GetDefinicao("DATAAVPREVIO");
  data.SetDisplayLabel("Data do Aviso Prévio");
  data.SetDisplayFormat("dd/mm/yyyy - dddd");
  GetDefinicao("LOTEAVPREVRESCCOLET").SetVisible(false);
}

}  // namespace corvane

namespace nRuvDCAvisoPrevioTrabalhado_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCAvisoPrevioTrabalhado>(
                                           corvane::kFatosConsultaAvisoPrevioTrabalhado));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCAvisoPrevioTrabalhado_U
