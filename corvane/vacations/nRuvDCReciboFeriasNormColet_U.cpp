#include "nRuvDCReciboFeriasNormColet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaReciboFeriasNormColet{
    .categoria = menu::kConsultaFerias,
    .caption = kCaptionConsultaReciboFeriasNormColet,
    .ordem = 20,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "RECIBOFERIAS",
    .sql = "Select t_t.CodigoEmpresa, t_t.CodigoFuncContr, TAB_1.NomeFunc NomeFunc, t_t.DataInicial, "
           "t_t.DataInicialFerias,  t_t.SEQRECIBOFERIAS, t_t.DataFinalFerias, t_t.TipoRecibo from ReciboFerias t_t "
           "join FuncContrato TAB_0 on t_t.CodigoEmpresa=TAB_0.CodigoEmpresa and "
           "t_t.CodigoFuncContr=TAB_0.CodigoFuncContr join FuncPessoa TAB_1 on "
           "TAB_1.CodigoFuncPessoa=TAB_0.CodigoFuncPessoa where t_t.TipoRecibo = 1 or t_t.TipoRecibo = 2 order by 1 "
           "/*CodigoEmpresa*/, 2 /*CodigoFuncContr*/, 4 /*DataInicial*/, 5 /*DataInicialFerias*/",
    .indice = "CodigoEmpresa;CodigoFuncContr;DataInicial;DataInicialFerias"};

// The grid's columns and their labels.
struct TnColunaReciboFeriasNormColet {
  const char* nome;
  const char* legenda;
};
constexpr TnColunaReciboFeriasNormColet kColunasNormColet[] = {{"NOMEFUNC", "Nome"},
                                 {"DATAINICIAL", "Data Inicial"},
                                 {"DATAINICIALFERIAS", "Data Inicial das Férias"},
                                 {"SEQRECIBOFERIAS", "Seq. Recibo Férias"},
                                 {"DATAFINALFERIAS", "Data Final das Férias"},
                                 {"TIPORECIBO", "Tipo do Recibo"}};

}  // namespace

void TnRuvDCReciboFeriasNormColet::DataModuleCreate() {
  TnDMConsultaRescisao::DataModuleCreate();
  TnClientDataSet& ds = nClientDataSet();
  for (const TnColunaReciboFeriasNormColet& c : kColunasNormColet) {
    if (TnField* f = ds.FindField(c.nome)) f->DisplayLabel = c.legenda;
    if (TemDefinicao(c.nome)) GetDefinicao(c.nome).SetDisplayLabel(c.legenda);
  }
}

}  // namespace corvane

namespace nRuvDCReciboFeriasNormColet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDCReciboFeriasNormColet>(corvane::kFatosConsultaReciboFeriasNormColet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCReciboFeriasNormColet_U
