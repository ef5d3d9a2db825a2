#include "nruvDMFuncProcessoTrabIdeAdv_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosIdeAdv{
    .categoria = menu::kCadastros,
    .caption = "Identificação dos advogados",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseIRRFProcTrab,
    .tabela = "FUNCPROCESSOTRABIDEADV",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABIDEADV T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, "
           "T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQIDEADV",
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaIdeAdv = ConsultaDe(
    kFatosIdeAdv,
    {.categoria = menu::kCadastros,
     .caption = "Identificação dos advogados",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQIDEADV, "
            "T.TPINSC, T.NRINSC, T.VLRADV FROM FUNCPROCESSOTRABIDEADV T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, "
            "T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQIDEADV",
     .verificaSelecao = "CODIGOEMPRESA,NRPROCTRAB,IDESEQTRAB,DATAPGTO,CPFTRAB,SEQINFOCRIRRF,SEQIDEADV"});

constexpr int kInscricaoCPF = 2;
constexpr const char* kHabilitadoComDespesas =
    "EXTERNO(\"VALIDARVALORDESPESASADVOGADO\",[CODIGOEMPRESA,CPFTRAB,NRPROCTRAB,IDESEQTRAB,DATAPGTO,SEQINFOCRIRRF])";
}  // namespace

void TnruvDMFuncProcessoTrabIdeAdv::DepoisConfigurar() {
  TnDMTributoProcTrab::DepoisConfigurar();
  if (EhHttpExe()) return;
  for (const char* campo : {"TPINSC", "NRINSC", "VLRADV"})
    GetDefinicao(campo).SetExpressao(TnSlotExpressao::Enabled, kHabilitadoComDespesas);
}

void TnruvDMFuncProcessoTrabIdeAdv::ValidarDado() {
  TnDMTributoProcTrab::ValidarDado();
  if (Importacao()) return;
  const TnClientDataSet& ds = nClientDataSet();
  if (!PreenchidoTrib(ds, "TPINSC")) throw EnField("NRINSC", kMsgTipoInscricaoAdvogado);
  if (InteiroOuZeroTrib(ds, "TPINSC") == kInscricaoCPF) ChecarCPFTrib(ds, "NRINSC");
  else ChecarCNPJTrib(ds, "NRINSC");
  const TnValor despesas = ColunaDoIRRFTrib(ds, "VLRDESPADVOGADOS");
  if (despesas.EhNulo() || despesas.ComoDecimal() <= TnDecimal()) throw EnField("SEQINFOCRIRRF", kMsgDespesasAdvogado);
}

}  // namespace corvane

namespace nruvDMFuncProcessoTrabIdeAdv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDMFuncProcessoTrabIdeAdv>(corvane::kFatosIdeAdv),
                                   fw::Classe<corvane::TnruvDCFuncProcessoTrabIdeAdv>(corvane::kFatosConsultaIdeAdv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDMFuncProcessoTrabIdeAdv_U
