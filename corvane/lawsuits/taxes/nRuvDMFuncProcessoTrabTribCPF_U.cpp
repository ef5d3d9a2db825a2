/*
 * Registers the worker level of a lawsuit payment, with its editing class and query twin, and
 * links its three details. DataModuleCreate walks a constant table and adds one detail per entry,
 * all joined by the same worker key. No check or event is overridden here, so saving a row follows
 * the inherited path.
 */
#include "nRuvDMFuncProcessoTrabTribCPF_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosTribCPF{
    .categoria = menu::kCadastros,
    .caption = "Identificação do Trabalhador",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseTribProcTrab,
    .tabela = "FUNCPROCESSOTRABTRIBCPF",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABTRIBCPF T "
           "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB",
    .verificaSelecao = "CODIGOEMPRESA"};
// Selection goes by the payment key, one level above the worker, so the list covers the workers of
// one payment. The editing class selects by company alone.
constexpr TnFatosClasse kFatosConsultaTribCPF = ConsultaDe(
    kFatosTribCPF, {.categoria = menu::kConsultaProcessoTrabalhista,
                    .caption = "Identificação do Trabalhador",
                    .direito = TnDireitoClasse::NaoControlado,
                    .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB "
                           "FROM FUNCPROCESSOTRABTRIBCPF T "
                           "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB",
                    .verificaSelecao = kChavePagamentoTrib});

// One detail of the worker: class name, detail name and the title shown to the user. The key is
// left out because the loop in DataModuleCreate supplies the same one for each entry.
struct TnDetalheTrabalhador {
  const char* classe;
  const char* nome;
  const char* titulo;
};
// The class is given as text, so a renamed detail class must be changed here by hand; the compiler
// won't notice a mismatch. A new detail needs only another entry, provided its table carries the
// worker key.
constexpr TnDetalheTrabalhador kDetalhesTrabalhador[] = {
    {"TnRuvDMFuncProcessoTrabTribCompet", "FuncProcessoTrabTribCompet",
     "Tributos Decorrentes de Processo Trabalhista Competência"},
    {"TnRuvDMFuncProcessoTrabInfoIrCompl", "FuncProcessoTrabInfoIrCompl", "Data da Moléstia"},
    {"TnRuvDMFuncProcessoTrabInfoDep", "FuncProcessoTrabInfoDep",
     "Informações de dependentes não cadastrados pelo S-2200/S-2205/S-2300"}};
}  // namespace

void TnRuvDMFuncProcessoTrabTribCPF::DataModuleCreate() {
  TnDMTributoProcTrab::DataModuleCreate();
  for (const TnDetalheTrabalhador& d : kDetalhesTrabalhador)
    AddInfoDetalhe({d.classe, kChaveTrabalhadorTrib, kChaveTrabalhadorTrib, d.nome, d.titulo});
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabTribCPF_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabTribCPF>(corvane::kFatosTribCPF),
                                   fw::Classe<corvane::TnRuvDCFuncProcessoTrabTribCPF>(corvane::kFatosConsultaTribCPF));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabTribCPF_U
