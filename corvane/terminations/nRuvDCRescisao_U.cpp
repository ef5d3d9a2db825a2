#include "nRuvDCRescisao_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

// The batch of the termination T: its company, contract, kind and both
// dates, simulations (origin -1) left out; the latest when several.
#define LOTE_DA_RESCISAO                                                                                         \
  "(SELECT MAX(L.LOTE) FROM LOTERESCISAO L WHERE L.CODIGOEMPRESA = T.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = "   \
  "T.CODIGOFUNCCONTR AND L.TIPORESCISAO = T.TIPORESCISAO AND L.DATARESC = T.DATARESC AND L.DATAPGTORESC = "      \
  "T.DATAPGTORESC AND L.ORIGEM <> -1)"

#define COLUNAS_CONSULTA_RESCISAO                                                                                \
  "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.COMPLEMENTAR, T.TIPORESCISAO, T.CODIGOCAUSA, "       \
  "T.DATARESC, T.DATAAVPREVIO, T.DATAPGTORESC, T.DIASTRAB, T.DIASAVINDEN, T.DIASAVREAV, T.DIASESTABIL, "         \
  "T.DIASGRATIF, T.SALFINAL, T.FGTSMESANT, T.SALDOFGTS, " LOTE_DA_RESCISAO " AS LOTE FROM RESCISAO T "            \
  "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "          \
  "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "

#define ORDEM_CONSULTA_RESCISAO " ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR"

constexpr TnFatosClasse kFatosConsultaRescisao{.categoria = menu::kConsultaRescisoes,
                                               .caption = kCaptionConsultaRescisao,
                                               .ordem = 20,
                                               .direitoDe = "TnRuvDMRescisao",
                                               .tipoObjeto = kTipoClasseConsulta,
                                               .tabela = "RESCISAO",
                                               .sql = COLUNAS_CONSULTA_RESCISAO ORDEM_CONSULTA_RESCISAO};

// A raise's terminations are the lookup of the raise's own termination
// screen: the action exists for its right, the menu keeps the one item.
constexpr TnFatosClasse kFatosConsultaRescisaoComplDissidio = [] {
  TnFatosClasse f = kFatosConsultaRescisao;
  f.criarMenu = false;
  return f;
}();

constexpr const char* kTextoConsultaComplDissidio =
    COLUNAS_CONSULTA_RESCISAO "WHERE T.CODIGOSINDDISSIDIOEMP IS NOT NULL" ORDEM_CONSULTA_RESCISAO;

constexpr const char* kSQLLoteDaRescisao = "RescisaoLoteColetivo";
constexpr const char* kTextoLoteDaRescisao =
    "SELECT " LOTE_DA_RESCISAO " AS LOTE FROM RESCISAO T WHERE T.CODIGOEMPRESA = :CodigoEmpresa AND "
    "T.CODIGOFUNCCONTR = :CodigoFuncContr AND T.COMPLEMENTAR = :Complementar";

#undef ORDEM_CONSULTA_RESCISAO
#undef COLUNAS_CONSULTA_RESCISAO
#undef LOTE_DA_RESCISAO

constexpr TnOrdemGrade kOrdensConsultaRescisao[] = {
    {kIndiceNomeRescisao, "CODIGOEMPRESA;NOMEFUNC;COMPLEMENTAR"},
    {kIndiceDataRescisao, "CODIGOEMPRESA;DATARESC;CODIGOFUNCCONTR;COMPLEMENTAR"},
};

}  // namespace

std::string CondicaoDataDaRescisao(const TnNomeSelecao& nome, const std::string& alias) {
  const std::string a = alias.empty() ? std::string() : alias + ".";
  const std::string p = nome.operador + ":" + nome.nome;
  return "((" + a + "DATARESC" + p + " AND " + a + "TIPORESCISAO = 1) OR (" + a + "DATAPGTORESC" + p + " AND " + a +
         "TIPORESCISAO <> 1))";
}

std::string LoteColetivoDaRescisao(int codigoEmpresa, int codigoFuncContr, int complementar) {
  auto ds = ExecutarSQL(kSQLLoteDaRescisao, {{"CodigoEmpresa", codigoEmpresa},
                                             {"CodigoFuncContr", codigoFuncContr},
                                             {"Complementar", complementar}});
  if (ds->IsEmpty() || ds->Fields(0).EhNulo()) return {};
  return ds->Fields(0).ComoString();
}

// ---------------------------------------------------------------- the lookup

std::optional<std::string> TnRuvDCRescisao::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc")) return CondicaoDataDaRescisao(nome, alias);
  return TnDMConsultaRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDCRescisao::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  AdicionarOrdens(nClientDataSet(), kOrdensConsultaRescisao);
}

void TnRuvDCRescisao::DepoisConfigurar() {
  TnDMConsultaRescisao::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMEFUNC", "Nome");
  RotularCampoJuntado(nClientDataSet(), "LOTE", "Lote");
}

// ---------------------------------------------------------------- a raise's terminations

std::string TnRuvDCRescisaoComplDissidio::TextoSQL() const { return kTextoConsultaComplDissidio; }

// A raise's terminations are listed whatever their dates; the company stays
// the one selected.
std::optional<std::string> TnRuvDCRescisaoComplDissidio::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                         const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc") || IguaisSemCaixa(nome.campo, "DataDem")) return std::string();
  return TnRuvDCRescisao::CondicaoSelecao(nome, alias);
}

}  // namespace corvane

namespace nRuvDCRescisao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLLoteDaRescisao, corvane::kTextoLoteDaRescisao}}},
                                   fw::Classe<corvane::TnRuvDCRescisao>(corvane::kFatosConsultaRescisao),
                                   fw::Classe<corvane::TnRuvDCRescisaoComplDissidio>(corvane::kFatosConsultaRescisaoComplDissidio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCRescisao_U
