#include "nRuvDMIntegracaoFAPEstab_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMIntegracaoFAP_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosIntegracaoFAPEstab{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Integração FAP Estab",
    .ordem = 80,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMIntegracaoFAP",
    .tabela = "INTEGRACAOFAPESTAB",
    .sql = "SELECT V.* FROM INTEGRACAOFAPESTAB V ORDER BY V.CODIGOEMPRESA, V.COMPET, V.CODIGOESTAB"};
constexpr TnFatosClasse kFatosConsultaIntegracaoFAPEstab =
    ConsultaDe(kFatosIntegracaoFAPEstab,
               {.categoria = menu::kConsultaConfiguracoesGerais,
                .caption = "Integração FAP Estab",
                .ordem = 80,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT V.CODIGOEMPRESA, V.COMPET, V.CODIGOESTAB, V.PERCENTUALFAP, V.CODIGOPROCESSOJUDADMFAP, "
                       "V.CODIGOPROCESSOJUDADMRAT FROM INTEGRACAOFAPESTAB V "
                       "ORDER BY V.CODIGOEMPRESA, V.COMPET, V.CODIGOESTAB",
                .criarMenu = false});

const TnDecimal kFAPMinimo = TnDecimal::DeTexto("0.5"), kFAPMaximo = TnDecimal::DeTexto("2");

// The company's judicial and administrative processes (outside this system).
void LigarLookupProcesso(TnDMClientDataSet& dm, const char* campo) {
  TnFieldDefinicao& def = dm.GetDefinicao(campo);
  def.SetLinkLookupCadastro("nRuvDMProcessoJudAdm");
  def.SetLinkKeyFields(std::string("CODIGOEMPRESA;") + campo);
  def.SetLinkLookupKeyFields("CODIGOEMPRESA;CODIGOPROCESSOJUDADM");
  def.SetLinkLookupResultField("DESCRICAOJUDADM");
}

// A value not filled is not checked (0 is a value).
template <class Regra>
void ChecarValor(const TnClientDataSet& ds, const char* campo, Regra valido, const char* mensagem) {
  const TnField& f = ds.FieldByName(campo);
  if (!f.EhNulo() && !valido(f.ComoDecimal())) throw EnField(campo, mensagem);
}
}  // namespace

bool FAPValido(const TnDecimal& fap) { return fap >= kFAPMinimo && fap <= kFAPMaximo; }

bool RATValido(const TnDecimal& rat) { return rat == TnDecimal(1) || rat == TnDecimal(2) || rat == TnDecimal(3); }

// ---------------------------------------------------------------- shared values

void TnRuvDMIntegracaoFAPValores::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  LigarLookupEmpresaFAP(*this);
  LigarLookupProcesso(*this, "CODIGOPROCESSOJUDADMFAP");
  LigarLookupProcesso(*this, "CODIGOPROCESSOJUDADMRAT");
}

// The required FAP and RAT reach here filled (the base's checks).
void TnRuvDMIntegracaoFAPValores::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  ChecarValor(ds, "PERCENTUALFAP", FAPValido, kMsgFAPForaDaAbrangencia);
  ChecarValor(ds, "FAPCOMPROCESSO", FAPValido, kMsgFAPComProcessoForaDaAbrangencia);
  ChecarValor(ds, "PERCENTUALRAT", RATValido, kMsgRATInvalido);
  ChecarValor(ds, "RATCOMPROCESSO", RATValido, kMsgRATComProcessoInvalido);
}

// ---------------------------------------------------------------- establishments

// The web shows the factor with two places.
void TnRuvDMIntegracaoFAPEstab::DepoisConfigurar() {
  TnRuvDMIntegracaoFAPValores::DepoisConfigurar();
  if (EhHttp() || EhHttpExe() || HttpExe()) {
    GetDefinicao("PERCENTUALFAP").SetDisplayFormat("#,##0.00");
    nClientDataSet().FieldByName("PERCENTUALFAP").DisplayFormat = "#,##0.00";
  }
}

// The establishment first: a value of another company's establishment is
// refused before its values are looked at.
void TnRuvDMIntegracaoFAPEstab::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.EmEdicao()) {
    const TnField& empresa = ds.FieldByName("CODIGOEMPRESA");
    const TnField& estab = ds.FieldByName("CODIGOESTAB");
    if (!empresa.EhNulo() && !estab.EhNulo() &&
        !PegarTemRegistro("ESTAB", "CODIGOESTAB", "CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
                          {{"E", empresa.Valor()}, {"S", estab.Valor()}}))
      throw EnField("CODIGOESTAB", kMsgEstabNaoVinculadoEmpresa);
  }
  TnRuvDMIntegracaoFAPValores::ValidarDado();
}

}  // namespace corvane

namespace nRuvDMIntegracaoFAPEstab_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMIntegracaoFAPEstab>(corvane::kFatosIntegracaoFAPEstab),
    fw::Classe<corvane::TnRuvDCIntegracaoFAPEstab>(corvane::kFatosConsultaIntegracaoFAPEstab));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIntegracaoFAPEstab_U
