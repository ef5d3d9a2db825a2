#include "nPellDMEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

namespace {

constexpr fw::TnFatosClasse kFatosEmpresa{.tabela = "EMPRESA",
                                          .sql = "SELECT T.* FROM EMPRESA T ORDER BY T.CODIGOEMPRESA"};
constexpr fw::TnFatosClasse kFatosBanco{.tabela = "BANCO", .sql = "SELECT T.* FROM BANCO T ORDER BY T.CODIGOBANCO"};
constexpr fw::TnFatosClasse kFatosAgencia{
    .tabela = "AGENCIA", .sql = "SELECT T.* FROM AGENCIA T ORDER BY T.CODIGOBANCO, T.NUMEROAGENCIA"};
constexpr fw::TnFatosClasse kFatosContador{.tabela = "CONTADOR",
                                           .sql = "SELECT T.* FROM CONTADOR T ORDER BY T.CODIGOCONT"};
constexpr fw::TnFatosClasse kFatosConsultaContador = fw::ConsultaDe(kFatosContador);
constexpr fw::TnFatosClasse kFatosConsultaEmpresa = fw::ConsultaDe(kFatosEmpresa);
constexpr fw::TnFatosClasse kFatosConsultaBanco = fw::ConsultaDe(kFatosBanco);
constexpr fw::TnFatosClasse kFatosConsultaAgencia = fw::ConsultaDe(kFatosAgencia);

// A picker of a code kept elsewhere in the suite: read only, anyone may open
// it, no menu item of its own.
constexpr fw::TnFatosClasse Seletor(std::string_view caption, std::string_view tabela, std::string_view sql) {
  return {.categoria = menu::kConsultaOutros,
          .caption = caption,
          .direito = fw::TnDireitoClasse::NaoControlado,
          .tipoObjeto = fw::kTipoClasseConsulta,
          .tabela = tabela,
          .sql = sql,
          .criarMenu = false};
}

constexpr fw::TnFatosClasse kFatosConsultaMunicipio = Seletor(
    "Municípios", "MUNICIPIO",
    "SELECT T.SIGLAESTADO, T.CODIGOMUNIC, T.NOMEMUNIC, T.CODIGOFEDERAL FROM MUNICIPIO T "
    "ORDER BY T.SIGLAESTADO, T.NOMEMUNIC");
constexpr fw::TnFatosClasse kFatosConsultaEstab = Seletor(
    "Filiais", "ESTAB",
    "SELECT T.CODIGOEMPRESA, T.CODIGOESTAB, T.NOMEESTAB, T.INSCRFEDERAL FROM ESTAB T "
    "ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB");
constexpr fw::TnFatosClasse kFatosConsultaLocalContabil = Seletor(
    "Locais Contábeis", "LOCALCONTABIL",
    "SELECT T.CODIGOEMPRESA, T.CODIGOLOCALCTB, T.DESCRLOCALCTB FROM LOCALCONTABIL T "
    "ORDER BY T.CODIGOEMPRESA, T.CODIGOLOCALCTB");
constexpr fw::TnFatosClasse kFatosConsultaTipoLogradouro = Seletor(
    "Tipos de Logradouro", "TIPOLOGRADOURO",
    "SELECT T.CODIGOTIPOLOGRAD, T.SIGLATIPOLOGRAD, T.DESCRTIPOLOGRAD FROM TIPOLOGRADOURO T "
    "ORDER BY T.CODIGOTIPOLOGRAD");
constexpr fw::TnFatosClasse kFatosConsultaConselhoProfis = Seletor(
    "Conselhos Profissionais", "CONSELHOPROFIS",
    "SELECT T.CODIGOCONSELHO, T.SIGLACONSELHO FROM CONSELHOPROFIS T ORDER BY T.CODIGOCONSELHO");
constexpr fw::TnFatosClasse kFatosConsultaOrgaoEmissor = Seletor(
    "Órgãos Emissores", "ORGAOEMISSOR",
    "SELECT T.CODIGOORGAOEMISSOR, T.SIGLAORGAOEMISSOR, T.DESCRORGAOEMISSOR FROM ORGAOEMISSOR T "
    "ORDER BY T.CODIGOORGAOEMISSOR");

}  // namespace

void TnPellDCMunicipio::ConfigurarCampo(fw::TnField* campo) {
  fw::TnDMConsulta::ConfigurarCampo(campo);
  if (fw::TnField* f = nClientDataSet().FindField("CODIGOFEDERAL"); f && (!campo || campo == f)) f->DisplayLabel = "Código IBGE";
}

}  // namespace corvane

namespace nPellDMEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnPellDMEmpresa>(corvane::kFatosEmpresa),
                                   fw::Classe<corvane::TnPellDCEmpresa>(corvane::kFatosConsultaEmpresa),
                                   fw::Classe<corvane::TnPellDMBanco>(corvane::kFatosBanco),
                                   fw::Classe<corvane::TnPellDCBanco>(corvane::kFatosConsultaBanco),
                                   fw::Classe<corvane::TnPellDMContador>(corvane::kFatosContador),
                                   fw::Classe<corvane::TnPellDCContador>(corvane::kFatosConsultaContador),
                                   fw::Classe<corvane::TnPellDMAgencia>(corvane::kFatosAgencia),
                                   fw::Classe<corvane::TnPellDCAgencia>(corvane::kFatosConsultaAgencia),
                                   fw::Classe<corvane::TnPellDCMunicipio>(corvane::kFatosConsultaMunicipio),
                                   fw::Classe<corvane::TnPellDCEstab>(corvane::kFatosConsultaEstab),
                                   fw::Classe<corvane::TnPellDCLocalContabil>(corvane::kFatosConsultaLocalContabil),
                                   fw::Classe<corvane::TnPellDCTipoLogradouro>(corvane::kFatosConsultaTipoLogradouro),
                                   fw::Classe<corvane::TnPellDCConselhoProfis>(corvane::kFatosConsultaConselhoProfis),
                                   fw::Classe<corvane::TnPellDCOrgaoEmissor>(corvane::kFatosConsultaOrgaoEmissor));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nPellDMEmpresa_U
