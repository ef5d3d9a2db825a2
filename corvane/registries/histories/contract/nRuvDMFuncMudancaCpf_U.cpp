#include "nRuvDMFuncMudancaCpf_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosFuncMudancaCpf{.categoria = menu::kHistoricoMudancaCPF,
                                             .caption = "Mudança de CPF - RFB",
                                             .ordem = 20,
                                             .web = false,
                                             .tabela = "FUNCMUDANCACPF",
                                             .sql =
                                                 "SELECT T.* FROM FUNCMUDANCACPF T ORDER BY T.CODIGOEMPRESA, "
                                                 "T.DATAINICIAL, T.CODIGOFUNCCONTRORIGEM"};
// The twin leaves the observation out.
constexpr TnFatosClasse kFatosConsultaFuncMudancaCPF = ConsultaDe(
    kFatosFuncMudancaCpf,
    {.categoria = menu::kConsultaHistoricoMudancaCPF,
     .caption = "Mudança de CPF - RFB",
     .ordem = 270,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.DATAINICIAL, T.CODIGOFUNCCONTRORIGEM, T.CODIGOFUNCCONTRDESTINO, "
            "T.MATRICULAESOCIALORIGEM, T.MATRICULAESOCIALDESTINO, T.CPFANTERIOR, T.CPFATUAL FROM FUNCMUDANCACPF T "
            "ORDER BY T.CODIGOEMPRESA, T.DATAINICIAL",
     .criarMenu = false});

// The record actions of the screen; the history is only read.
const std::vector<std::string> kAcoesRegistro = {"actDataSetInsert", "actDataSetEdit", "actDataSetPost",
                                                 "actDataSetDelete", "actDataSetCancel"};

}  // namespace

void TnRuvDMFuncMudancaCpf::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), kAcoesRegistro, false);
}

// A twin starts without its record actions already; the first two are
// switched off all the same, should its base ever offer them.
void TnRuvDCFuncMudancaCPF::DataModuleCreate() {
  TnDMConsulta::DataModuleCreate();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Edit}, false);
}

}  // namespace corvane

namespace nRuvDMFuncMudancaCpf_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncMudancaCpf>(corvane::kFatosFuncMudancaCpf),
                                   fw::Classe<corvane::TnRuvDCFuncMudancaCPF>(corvane::kFatosConsultaFuncMudancaCPF));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncMudancaCpf_U
