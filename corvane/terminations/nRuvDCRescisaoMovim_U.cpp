#include "nRuvDCRescisaoMovim_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMRescisaoEvento_U.h"
#include "nRuvDMRescisaoMovim_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaRescisaoMovim{
    .categoria = menu::kConsulta980Cadastro,
    .caption = kCaptionConsultaRescisaoMovim,
    .direitoDe = "TnRuvDMRescisao",
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "RESCISAOMOVIM",
    .sql = "Select T_T.CodigoEmpresa, T_T.Complementar, T_T.CodigoFuncContr, T_T.CodigoEvento, T_T.Seq, "
           "T_T.ReferEvento, T_T.ValorEvento, T_T.OrigemDado, T_T.CodigoProfTipoAula, T_T.CodigoOutEmp, "
           "T_T.CodigoCentroCusto, T_T.BuscarUltValorCalc from RescisaoMovim T_T ORDER BY T_T.CodigoEmpresa, "
           "T_T.CodigoFuncContr, T_T.Complementar, T_T.CodigoEvento, T_T.Seq"};

}  // namespace

std::string TnRuvDCRescisaoMovim::ChavePrimaria() const { return kChaveRescisaoMovim; }
std::string TnRuvDCRescisaoMovim::PegarVerificaSelecao() const { return kSelecaoRescisaoMovim; }

std::optional<std::string> TnRuvDCRescisaoMovim::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc"))
    return CondicaoDataRescisaoDoEvento(nome, alias.empty() ? std::string("T_T") : alias);
  return TnDMConsultaRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDCRescisaoMovim::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  GetDefinicao("BUSCARULTVALORCALC").SetDisplayLabel("Buscar último Valor Calculado");
  if (TnField* f = nClientDataSet().FindField("BUSCARULTVALORCALC")) f->DisplayLabel = "Buscar último Valor Calculado";
}

}  // namespace corvane

namespace nRuvDCRescisaoMovim_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCRescisaoMovim>(corvane::kFatosConsultaRescisaoMovim));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCRescisaoMovim_U
