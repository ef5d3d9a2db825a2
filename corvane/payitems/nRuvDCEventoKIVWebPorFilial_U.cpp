#include "nRuvDCEventoKIVWebPorFilial_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoKIVWebPorFilial{
    .categoria = menu::kConsultaEventos,
    .caption = "Evento Por Filial",
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "EVENTO",
    .sql = "SELECT T_T.CodigoEmpresa ,E.CodigoEvento ,E.DescrEvento ,E.CodigoProced ,E.CodigoEstrut ,E.ReferEvento "
           ",E.TipoEvento ,max(T_T.CODIGOESTAB) CODIGOESTAB FROM Evento E JOIN EventoKIV T_T ON E.CodigoEvento = "
           "T_T.CodigoEvento group by T_T.CodigoEmpresa ,E.CodigoEvento ,E.DescrEvento ,E.CodigoProced "
           ",E.CodigoEstrut ,E.ReferEvento ,E.TipoEvento order by 1,2"};

constexpr TnOrdemGrade kOrdensKIV[] = {
    {"Descrição", "DESCREVENTO"},
    {"Estrutura", "CODIGOESTRUT"},
    {"Procedimento", "CODIGOPROCED"},
};
}  // namespace

// The company is the portal table's, not the pay item's (the statement's
// first alias); the pay items' table has no company to type the selected
// one by, so the statement types it.
std::optional<std::string> TnRuvDCEventoKIVWebPorFilial::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                         const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "CodigoEmpresa") && nome.operador == "=")
    return "T_T.CODIGOEMPRESA = CAST(:" + nome.nome + " AS INTEGER)";
  return TnDMConsulta::CondicaoSelecao(nome, alias);
}

void TnRuvDCEventoKIVWebPorFilial::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  AdicionarOrdens(nClientDataSet(), kOrdensKIV);
}

}  // namespace corvane

namespace nRuvDCEventoKIVWebPorFilial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCEventoKIVWebPorFilial>(
                                           corvane::kFatosEventoKIVWebPorFilial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCEventoKIVWebPorFilial_U
