#include "nRuvDCFeriasMovim_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFeriasMovim_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// The receipt's sequence is among the columns: without it the entries of
// two receipts of one vacation would read as the same row.
constexpr TnFatosClasse kFatosConsultaFeriasMovim{
    .categoria = menu::kConsultaFerias,
    .caption = kCaptionFeriasMovim,
    .ordem = 0,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FERIASMOVIM",
    .sql = "Select t_t.CodigoEmpresa,t_t.CodigoFuncContr,t_t.DataInicial,t_t.DataInicialFerias,t_t.SeqReciboFerias,"
           "t_t.CodigoEvento,t_t.Seq,t_t.CodigoProfTipoAula from FERIASMOVIM t_t ORDER BY "
           "t_t.CodigoEmpresa,t_t.CodigoFuncContr,t_t.DataInicial,t_t.DataInicialFerias,t_t.SeqReciboFerias,"
           "t_t.CodigoEvento,t_t.Seq,t_t.CodigoProfTipoAula"};

}  // namespace

std::string TnRuvDCFeriasMovim::PegarVerificaSelecao() const { return kVerificaSelecaoFeriasMovim; }

}  // namespace corvane

namespace nRuvDCFeriasMovim_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCFeriasMovim>(corvane::kFatosConsultaFeriasMovim));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFeriasMovim_U
