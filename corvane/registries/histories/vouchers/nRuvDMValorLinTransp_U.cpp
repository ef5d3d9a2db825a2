#include "nRuvDMValorLinTransp_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvDMLinhaTransp_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {
// A detail of the transport lines: no menu item of its own, the lines' right.
constexpr TnFatosClasse kFatosValorLinTransp{
    .categoria = menu::kValeTransporte,
    .caption = "Valores Vale Transporte",
    .ordem = 0,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMLinhaTransp",
    .tabela = "VALORLINTRANSP",
    .sql = "SELECT T.* FROM VALORLINTRANSP T ORDER BY T.CODIGOLINHAVT, T.DATA"};
constexpr TnFatosClasse kFatosConsultaValorLinTransp =
    ConsultaDe(kFatosValorLinTransp, {.categoria = menu::kConsultaValeTransporte,
                                      .caption = "Valor da Linha de Transporte",
                                      .ordem = 0,
                                      .direito = TnDireitoClasse::NaoControlado,
                                      .web = false,
                                      .criarMenu = false});

void CorrigirRotulosValor(TnDMClientDataSet& dm) {
  dm.CorrigirDisplayLabel("DATA");
  dm.CorrigirDisplayLabel("VALOR");
}
}  // namespace

void TnRuvDMValorLinTransp::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CorrigirRotulosValor(*this);
}

void TnRuvDMValorLinTransp::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOLINHAVT")) <= 0) throw EnField("CODIGOLINHAVT", kMsgCodigoLinhaInvalido);
  if (ds.FieldByName("DATA").EhNulo()) throw EnField("DATA", kMsgDataValorLinhaVazia);
  const TnField& valor = ds.FieldByName("VALOR");
  if (valor.EhNulo() || valor.ComoDecimal().Sinal() <= 0) throw EnField("VALOR", kMsgValorLinhaZero);
}

void TnRuvDCValorLinTransp::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  CorrigirRotulosValor(*this);
}

}  // namespace corvane

namespace nRuvDMValorLinTransp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMValorLinTransp>(corvane::kFatosValorLinTransp),
                                   fw::Classe<corvane::TnRuvDCValorLinTransp>(corvane::kFatosConsultaValorLinTransp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMValorLinTransp_U
