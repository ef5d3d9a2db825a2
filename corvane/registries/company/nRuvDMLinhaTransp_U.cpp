#include "nRuvDMLinhaTransp_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kClasseValores = "TnRuvDMValorLinTransp";

constexpr TnFatosClasse kFatosLinhaTransp{.categoria = menu::kValeTransporte,
                                          .caption = "Linhas de Transporte",
                                          .ordem = 20,
                                          .tabela = "LINHATRANSP",
                                          .sql = "SELECT T.* FROM LINHATRANSP T ORDER BY T.CODIGOLINHAVT"};
constexpr TnFatosClasse kFatosConsultaLinhaTransp = ConsultaDe(
    kFatosLinhaTransp,
    {.categoria = menu::kConsultaValeTransporte,
     .caption = "Linha do Vale Transporte",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOLINHAVT, T.NOMELINHAVT, T.CODIGOMEIOVT, M.NOMEMEIOVT, T.CATEGORIAVALETRANSPORTE, "
            "T.LETRAVALETRANSPORTE FROM LINHATRANSP T JOIN MEIOTRANSP M ON M.CODIGOMEIOVT = T.CODIGOMEIOVT "
            "ORDER BY T.CODIGOLINHAVT"});

}  // namespace

void TnRuvDMLinhaTransp::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  if (nFindClass(kClasseValores)) AddInfoDetalhe({kClasseValores, "CodigoLinhaVT", "CodigoLinhaVT", "", "Valores"});
}

void TnRuvDMLinhaTransp::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOLINHAVT")) <= 0) throw EnField("CODIGOLINHAVT", kMsgCodigoLinhaInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOMEIOVT")) <= 0) throw EnField("CODIGOMEIOVT", kMsgCodigoMeioInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOOUTEMP")) <= 0) throw EnField("CODIGOOUTEMP", kMsgCodigoOutraEmpresaInvalido);
  if (TextoEmBranco(ds.FieldByName("NOMELINHAVT").ComoString()))
    throw EnField("NOMELINHAVT", kMsgNomeLinhaNulo);
}

void TnRuvDCLinhaTransp::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "NOMELINHAVT");
}

void TnRuvDCLinhaTransp::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEMEIOVT", "Meio de Transporte");
}

}  // namespace corvane

namespace nRuvDMLinhaTransp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMLinhaTransp>(corvane::kFatosLinhaTransp),
                                   fw::Classe<corvane::TnRuvDCLinhaTransp>(corvane::kFatosConsultaLinhaTransp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLinhaTransp_U
