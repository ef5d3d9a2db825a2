#include "nRuvDMMemoriaCalculoCad_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosMemoriaCalculoCad{
    .categoria = menu::kUtilitarios,
    .caption = kCaptionMemoriaCalculoCad,
    .ordem = 99,
    .direito = TnDireitoClasse::NaoControlado,
    .web = false,
    .tabela = "MEMORIACALCULO",
    .sql = "SELECT T.* FROM MEMORIACALCULO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ",
    .criarMenu = false};
// The twin reads every column but the vacation receipt's sequence.
constexpr TnFatosClasse kFatosConsultaMemoriaCalculoCad = ConsultaDe(
    kFatosMemoriaCalculoCad,
    {.categoria = menu::kUtilitarios,
     .caption = kCaptionConsultaMemoriaCalculoCad,
     .ordem = 0,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ, T.CODIGOPERCALCULO, T.CODIGOTIPOCALC, "
            "T.SEQRECIBOINTERMITENTE, T.DATAINICIAL, T.DATAINICIALFERIAS, T.COMPLEMENTAR, T.RESILICAOSEQ, "
            "T.CODIGOCONVOCACAO, T.COMPET, T.CODIGOEVENTO, T.CODIGOPROFTIPOAULA, T.IDEVENTO, T.VALOREVENTO, "
            "T.DESCFORMULA FROM MEMORIACALCULO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.SEQ",
     .criarMenu = false});
}  // namespace

}  // namespace corvane

namespace nRuvDMMemoriaCalculoCad_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMMemoriaCalculoCad>(corvane::kFatosMemoriaCalculoCad),
    fw::Classe<corvane::TnRuvDCMemoriaCalculoCad>(corvane::kFatosConsultaMemoriaCalculoCad));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMMemoriaCalculoCad_U
