#include "nRuvDMRegraEncargoESocial_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kCampoVariacaoDCTFWeb = "VARIACAOIMPOSTODCTFWEB";
constexpr const char* kClasseImpostoGestor = "TnPellDMImposto";

// The key and description first, as the form pins them; the DCTFWeb
// variation beside the tax it belongs to.
#define REGRA_ENCARGO_SELECT                                                                                         \
  "SELECT T.CODIGOIMPOSTO, T.VARIACAOIMPOSTO, COALESCE((SELECT MAX(D.VARIACAOIMPOSTODCTFWEB) FROM IMPOSTODETALHE D " \
  "WHERE D.CODIGOIMPOSTODCTFWEB = T.CODIGOIMPOSTO AND D.VARIACAOIMPOSTO = T.VARIACAOIMPOSTO), 0) AS "                \
  "VARIACAOIMPOSTODCTFWEB, T.DATAINICIAL, T.REGRA, T.DESCRICAO, T.CODIGOGRUPOIMPOSTO, T.INDAPURACAO, "               \
  "T.CLASSIFTRIB, T.ATIVIDADESIMPLES, T.INDOPCCP, T.CATEGESOCIAL, T.INDCOOPERATIVA, T.CODIGOFPAS, T.TIPOLOTACAO, "   \
  "T.TIPOINSCRIFILIAL, T.TIPOINSCRIOUTRAEMP, T.TIPOOUTRAEMP, T.TIPOOBRA, T.TIPOEMPREITADA, T.DESONERA, "             \
  "T.TIPOALIQUOTA, T.ALIQUOTA, T.INCIDESOCIALSOMA, T.INCIDESOCIALDESC FROM REGRAENCARGOESOCIAL T "                   \
  "ORDER BY T.CODIGOIMPOSTO, T.VARIACAOIMPOSTO, T.DATAINICIAL, T.REGRA"

constexpr TnFatosClasse kFatosRegraEncargo{.categoria = menu::kCalculoFolha,
                                           .caption = "Regra Encargo eSocial",
                                           .ordem = 10,
                                           .tabela = "REGRAENCARGOESOCIAL",
                                           .sql = REGRA_ENCARGO_SELECT};
constexpr TnFatosClasse kFatosConsultaRegraEncargo =
    ConsultaDe(kFatosRegraEncargo, {.caption = "Regra Encargo ESocial", .direito = TnDireitoClasse::NaoControlado});
#undef REGRA_ENCARGO_SELECT

void PrepararVariacaoDCTFWeb(TnDMClientDataSet& dm) {
  if (!dm.nClientDataSet().FindField(kCampoVariacaoDCTFWeb)) return;
  TnFieldDefinicao& def = dm.GetDefinicao(kCampoVariacaoDCTFWeb);
  def.SetDisplayLabel("Variação DCTFWeb");
  def.SetReadOnly(true);
  dm.ChecarConfigurarCampo(dm.nClientDataSet().FieldByName(kCampoVariacaoDCTFWeb));
}

bool ComTexto(const TnValor& v) { return !v.EhNulo() && !v.ComoString().empty(); }

}  // namespace

int VariacaoImpostoDCTFWeb(const TnValor& codigo, const TnValor& variacao) {
  if (!ComTexto(codigo) || !ComTexto(variacao)) return 0;
  const TnValor v = PegarValorCampo("IMPOSTODETALHE", "VARIACAOIMPOSTODCTFWEB",
                                    "CODIGOIMPOSTODCTFWEB = :CODIGO AND VARIACAOIMPOSTO = :VARIACAO",
                                    {{"CODIGO", codigo.ComoInteger()}, {"VARIACAO", variacao.ComoInteger()}});
  return v.EhNulo() ? 0 : v.ComoInteger();
}

// Rights are checked only where the host runs the eSocial contribution
// calculation that reads these rules.
void TnRuvDMRegraEncargoESocial::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                  const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionDe<TnRuvDMRegraEncargoESocial>(lista, kFatosRegraEncargo, executar, rodando))
    a->SetControlaDireito(ModosHostAtual().opcoes.usarCalculoPatronaleSocial);
}

void TnRuvDMRegraEncargoESocial::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  PrepararVariacaoDCTFWeb(*this);
  FixarCampos(*this, {"CODIGOIMPOSTO", "VARIACAOIMPOSTO", kCampoVariacaoDCTFWeb, "DATAINICIAL", "REGRA", "DESCRICAO",
                      "CODIGOGRUPOIMPOSTO", "INDAPURACAO"});
}

// A tax typed shows its DCTFWeb variation at once.
void TnRuvDMRegraEncargoESocial::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() != "CODIGOIMPOSTO" && campo.Nome() != "VARIACAOIMPOSTO") return;
  TnClientDataSet& ds = nClientDataSet();
  DefinirValorProtegido(ds.FieldByName(kCampoVariacaoDCTFWeb),
                        TnValor(VariacaoImpostoDCTFWeb(ds.FieldByName("CODIGOIMPOSTO").Valor(),
                                                       ds.FieldByName("VARIACAOIMPOSTO").Valor())));
}

// The tax and its variation looked up in the company manager's tax registry;
// left out where that registry is not installed.
void TnRuvDCRegraEncargoESocial::DataModuleCreate() {
  TnDMConsulta::DataModuleCreate();
  PrepararVariacaoDCTFWeb(*this);
  for (const char* campo : {"CODIGOIMPOSTO", "VARIACAOIMPOSTO"}) {
    TnFieldDefinicao& def = GetDefinicao(campo);
    def.SetLinkLookupCadastro(kClasseImpostoGestor);
    def.SetLinkKeyFields("CODIGOIMPOSTO;VARIACAOIMPOSTO");
    def.SetLinkLookupKeyFields("CODIGOIMPOSTO;VARIACAOIMPOSTO");
    def.SetLinkLookupResultField("DESCRIMPOSTO");
  }
}

}  // namespace corvane

namespace nRuvDMRegraEncargoESocial_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMRegraEncargoESocial>(kFatosRegraEncargo),
                                   fw::Classe<TnRuvDCRegraEncargoESocial>(kFatosConsultaRegraEncargo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRegraEncargoESocial_U
