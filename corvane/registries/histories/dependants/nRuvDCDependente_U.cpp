#include "nRuvDCDependente_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaDependente{
    .categoria = menu::kConsultaFuncionariosCadastros,
    .caption = "Dependentes do Funcionário",
    .ordem = 40,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "DEPENDENTE",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGODEPEND, T.NOMEDEPEND, T.DATANASC, "
           "T.PARENTESCO FROM DEPENDENTE T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
           "C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGODEPEND",
    .criarMenu = false};

// The orders the grid offers, the statement's first.
constexpr TnOrdemGrade kOrdens[] = {
    {"Func / Dep", "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGODEPEND"},
    {"Nome Func / Nome Dep", "CODIGOEMPRESA;NOMEFUNC;NOMEDEPEND"},
    {"Nome Func / Dep", "CODIGOEMPRESA;NOMEFUNC;CODIGODEPEND"},
    {"Nome Func / Nasc", "CODIGOEMPRESA;NOMEFUNC;DATANASC"},
    {"Func / Nome Dep", "CODIGOEMPRESA;CODIGOFUNCCONTR;NOMEDEPEND"},
    {"Func / Nasc", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATANASC"},
};

}  // namespace

std::optional<std::string> TnRuvDCDependente::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto propria = TnDMConsulta::CondicaoSelecao(nome, alias)) return propria;
  return CondicaoSelecaoRescisao(nome, TabelaPrincipal(), alias);
}

void TnRuvDCDependente::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnDMConsulta::PrepararSQL(sql, parametros);
  TiparDatasSelecaoRescisao(parametros);
}

void TnRuvDCDependente::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  AdicionarOrdens(nClientDataSet(), kOrdens);
}

void TnRuvDCDependente::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  CorrigirDisplayLabel("PARENTESCO");
}

}  // namespace corvane

namespace nRuvDCDependente_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDCDependente>(corvane::kFatosConsultaDependente));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCDependente_U
