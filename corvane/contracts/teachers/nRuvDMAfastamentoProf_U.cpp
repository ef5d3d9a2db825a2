/*
 * Registers the missed class hours of a leave as an editable class and as a lookup, both over
 * AFASTAMENTOPROF. The editable class joins the framework's data module with the payroll helper
 * for hour fields, which its constructor gives QTDEHORAFALTA.
 */
#include "nRuvDMAfastamentoProf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
// Names the same five columns, in the same order, as the ORDER BY below. Change both together, or
// the lookup's index and its query disagree.
constexpr const char* kOrdemAfastamentoProf =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ;CODIGOPROFTIPOAULA";

// A menu item of its own, on the leave's right.
constexpr TnFatosClasse kFatosAfastamentoProf{
    .categoria = menu::kFuncionariosCadastros,
    .caption = kCaptionAfastamentoProf,
    .ordem = 220,
    .direitoDe = "TnRuvDMAfastamento",
    .tabela = "AFASTAMENTOPROF",
    .sql = "SELECT T.* FROM AFASTAMENTOPROF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAAFAST, T.SEQ, "
           "T.CODIGOPROFTIPOAULA"};
// The lookup lists the leave details in the order of their key ("Evento").
constexpr TnFatosClasse kFatosConsultaAfastamentoProf =
    ConsultaDe(kFatosAfastamentoProf, {.categoria = menu::kConsultas,
                                       .caption = kCaptionAfastamentoProf,
                                       .direito = TnDireitoClasse::NaoControlado,
                                       .indice = kOrdemAfastamentoProf});
}  // namespace

// ---------------------------------------------------------------- the minutes as hours

void TnRuvDMAfastamentoProf::DepoisConfigurar() {
  // The base class finishes its own configuration before the hour fields are linked.
  TnDMClientDataSet::DepoisConfigurar();
  LigarCamposEmHoras();
}

// The base class gets the typed text first. Only when it returns false does the hours helper try
// it, so a text is handled once. The column holds minutes: 120 stands for two hours.
bool TnRuvDMAfastamentoProf::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  return TnDMClientDataSet::nClientDataSetSetText(campo, texto) || DefinirTextoEmHoras(campo, texto);
}

}  // namespace corvane

namespace nRuvDMAfastamentoProf_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMAfastamentoProf>(corvane::kFatosAfastamentoProf),
    fw::Classe<corvane::TnRuvDCAfastamentoProf>(corvane::kFatosConsultaAfastamentoProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAfastamentoProf_U
