#include "nRuvDMeSocialQualif_U.h"

#include "nRuvEsocialOcultos_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nCondicaoSelecao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kCaptionQualif = "eSocial - Qualificação Cadastral";
constexpr const char* kCaptionQualifTerc = "eSocial - Qualificação Cadastral - Terceiros";

constexpr TnFatosClasse kFatosQualif{.categoria = menu::kFuncionariosCadastros,
                                     .caption = kCaptionQualif,
                                     .ordem = 75,
                                     .tabela = "ESOCIALQUALIF",
                                     .sql = "SELECT T_T.* FROM ESOCIALQUALIF T_T ORDER BY T_T.CODIGOFUNCPESSOA, T_T.DATA"};
constexpr TnFatosClasse kFatosConsultaQualif = ConsultaDe(
    kFatosQualif, {.categoria = menu::kConsultaFuncionariosCadastros,
                   .caption = kCaptionQualif,
                   .ordem = 120,
                   .direito = TnDireitoClasse::NaoControlado,
                   .sql = "SELECT T_T.CODIGOFUNCPESSOA, T_T.DATA, T_T.STATUS FROM ESOCIALQUALIF T_T "
                          "ORDER BY T_T.CODIGOFUNCPESSOA, T_T.DATA",
                   .criarMenu = false});

constexpr TnFatosClasse kFatosQualifTerc{.categoria = menu::kTerceirosDados,
                                         .caption = kCaptionQualifTerc,
                                         .ordem = 20,
                                         .tabela = "ESOCIALQUALIFTERC",
                                         .sql = "SELECT T_T.* FROM ESOCIALQUALIFTERC T_T ORDER BY T_T.CODIGOTERC, T_T.DATA"};
constexpr TnFatosClasse kFatosConsultaQualifTerc = ConsultaDe(
    kFatosQualifTerc, {.categoria = menu::kConsultaTerceiros,
                       .caption = kCaptionQualifTerc,
                       .ordem = 110,
                       .direito = TnDireitoClasse::NaoControlado,
                       .sql = "SELECT T_T.CODIGOTERC, T_T.DATA, T_T.STATUS FROM ESOCIALQUALIFTERC T_T "
                              "ORDER BY T_T.CODIGOTERC, T_T.DATA",
                       .indice = "CODIGOTERC;DATA",
                       .criarMenu = false});
}  // namespace

// ---------------------------------------------------------------- rules

std::string CorCodigoQualif(TnDMClientDataSet& dm, std::string_view campo, const TnValor& valor) {
  if (valor.EhNulo() || !dm.TemDefinicao(campo)) return {};
  const auto& itens = dm.GetDefinicao(campo).NomesValores().Itens();
  if (itens.empty()) return {};
  return valor.ComoString() == itens.front().valor ? "green" : "red";
}

std::optional<std::string> CondicaoEmpresaPorContrato(const TnNomeSelecao& nome, const std::string& alias) {
  if (!IguaisSemCaixa(nome.campo, "CODIGOEMPRESA")) return std::nullopt;
  return "EXISTS (SELECT 1 FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = CAST(:" + nome.nome +
         " AS SMALLINT) AND F.CODIGOFUNCPESSOA = " + (alias.empty() ? "ESOCIALQUALIF" : alias) +
         ".CODIGOFUNCPESSOA)";
}

// The status comes from the qualification run, never from a person.
void TnDMResultadoQualif::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  EdReadOnlyField("STATUS", true);
}

std::string TnDMResultadoQualif::CorDaLinha(int linha) const {
  const TnClientDataSet& ds = nClientDataSet();
  if (linha < 0 || linha >= ds.RecordCount()) return {};
  auto& dm = const_cast<TnDMResultadoQualif&>(*this);
  bool algum = false;
  for (std::string_view campo : kCamposCodigoQualif) {
    const TnField* f = ds.FindField(campo);
    if (!f) continue;
    const std::string cor = CorCodigoQualif(dm, campo, ds.Valor(linha, f->Indice()));
    if (cor == "red") return cor;
    algum = algum || !cor.empty();
  }
  return algum ? "green" : std::string();
}

void TnRuvDMeSocialQualif::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                            const TnModulos& rodando) {
  MenuSoComEsocialOcultos(AdicionarActionDe<TnRuvDMeSocialQualif>(lista, kFatosQualif, executar, rodando));
}

void TnRuvDMeSocialQualifTerc::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                const TnModulos& rodando) {
  MenuSoComEsocialOcultos(AdicionarActionDe<TnRuvDMeSocialQualifTerc>(lista, kFatosQualifTerc, executar, rodando));
}

std::optional<std::string> TnRuvDMeSocialQualif::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  return CondicaoEmpresaPorContrato(nome, alias);
}

std::optional<std::string> TnRuvDCeSocialQualif::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  return CondicaoEmpresaPorContrato(nome, alias);
}

}  // namespace corvane

namespace nRuvDMeSocialQualif_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMeSocialQualif>(corvane::kFatosQualif),
                                   fw::Classe<corvane::TnRuvDCeSocialQualif>(corvane::kFatosConsultaQualif),
                                   fw::Classe<corvane::TnRuvDMeSocialQualifTerc>(corvane::kFatosQualifTerc),
                                   fw::Classe<corvane::TnRuvDCeSocialQualifTerc>(corvane::kFatosConsultaQualifTerc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialQualif_U
