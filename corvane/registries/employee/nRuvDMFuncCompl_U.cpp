#include "nRuvDMFuncCompl_U.h"

#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kMsgEmpresaComplInvalida = "Código da Empresa inválido!";
constexpr const char* kMsgContratoComplInvalido = "Código de Contrato Inválido!";

constexpr TnFatosClasse kFatosFuncCompl{
    .categoria = menu::kFuncionariosCadastros,
    .caption = "Complementar Funcionários",
    .ordem = 30,
    .tabela = "FUNCCOMPL",
    .sql = "SELECT T.* FROM FUNCCOMPL T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaFuncCompl = ConsultaDe(
    kFatosFuncCompl,
    {.categoria = menu::kConsultaFuncionariosCadastros,
     .caption = "Complementar Funcionários",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.*, P.NOMEFUNC FROM FUNCCOMPL T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
            "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"});

}  // namespace

void TnRuvDMFuncCompl::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) <= 0) throw EnField("CODIGOEMPRESA", kMsgEmpresaComplInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) <= 0)
    throw EnField("CODIGOFUNCCONTR", kMsgContratoComplInvalido);
}

void TnRuvDMFuncCompl::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  if (campo == nullptr || IguaisSemCaixa(campo->Nome(), "CODIGOFUNCCONTR"))
    EdVisibleField("CODIGOFUNCCONTR", DmMaster() == nullptr);
}

void TnRuvDMFuncCompl::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  CorrigirDisplayLabel("FUMANTE");
  AplicarMestre();
}

// Linked to a contract's screen (the master comes after the configuration).
void TnRuvDMFuncCompl::nClientDataSetAfterRefresh() {
  TnDMClientDataSetRescisao::nClientDataSetAfterRefresh();
  AplicarMestre();
}

// As a detail the row is the master contract's own: its code is not shown,
// and the row is neither deleted nor looked up on its own.
void TnRuvDMFuncCompl::AplicarMestre() {
  if (!DmMaster()) return;
  EdVisibleField("CODIGOFUNCCONTR", false);
  // Two names would read as a text's bounds: the list is spelt out.
  const std::vector<std::string> doMestre{"actDataSetDelete", "ActAbrirCadastroLocaliza"};
  HabilitaDesabilitaActions(ActionsDataSet(), doMestre, false);
}

void TnRuvDCFuncCompl::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  CorrigirDisplayLabel("FUMANTE");
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome");
}

}  // namespace corvane

namespace nRuvDMFuncCompl_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncCompl>(corvane::kFatosFuncCompl),
                                   fw::Classe<corvane::TnRuvDCFuncCompl>(corvane::kFatosConsultaFuncCompl));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncCompl_U
