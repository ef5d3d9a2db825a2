#include "nRuvDMDependEduc_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosDependEduc{.categoria = menu::kFuncionariosCadastros,
                                         .caption = "Educação dos Dependentes",
                                         .direito = TnDireitoClasse::EmprestadoDe,
                                         .direitoDe = "TnRuvDMDependente",
                                         .web = false,
                                         .tabela = "DEPENDEDUC",
                                         .sql = kSQLListaDependEduc,
                                         .criarMenu = false};

constexpr int kMaio = 5;
constexpr int kNovembro = 11;

}  // namespace

bool MesDeFrequenciaEscolar(int mes) { return mes == kMaio || mes == kNovembro; }

// The tab's grid edits no row in place.
void TnRuvDMDependEduc::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  ConfigurarActionForm({TnActBtnForm::Alterar}, false);
}

void TnRuvDMDependEduc::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  ChecarCodigosDependente(ds);
  const TnField& compet = ds.FieldByName("COMPET");
  if (compet.EhNulo() || !MesDeFrequenciaEscolar(compet.ComoData().Mes()))
    throw std::runtime_error(kMsgMesEducacaoInvalido);
}

}  // namespace corvane

namespace nRuvDMDependEduc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMDependEduc>(corvane::kFatosDependEduc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMDependEduc_U
