#include "nRuvDMRescisaoRateio_U.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMRescisaoEvento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRuvUtilOutraEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosRescisaoRateio{
    .categoria = menu::kRescisoes,
    .caption = kCaptionRescisaoRateio,
    .tabela = "RESCISAORATEIO",
    .sql = "SELECT T.* FROM RESCISAORATEIO T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPLEMENTAR, "
           "T.CODIGOEVENTO, T.SEQ"};

// The lookup lists the pay of every worker's termination: the
// apportionment's own right is checked.
constexpr TnFatosClasse kFatosConsultaRescisaoRateio = ConsultaDe(
    kFatosRescisaoRateio,
    {.categoria = menu::kConsultaRescisoes, .caption = kCaptionRescisaoRateio, .direitoDe = "TnRuvDMRescisaoRateio"});

constexpr std::int16_t kOrigemDigitado = 2;
constexpr std::int16_t kOrigemImportado = 3;

bool LigadoDMRescisaoRateio(const char* parametro) { return ApararEspacos(PegarValorExternalVar(parametro)) == "1"; }

bool SemValor(const TnField& f) { return f.EhNulo() || ApararEspacos(f.ComoString()).empty(); }

// Each of the three columns shows when the company apportions that way.
void MostrarColunasDoRateio(TnDMClientDataSet& dm) {
  const std::pair<const char*, const char*> colunas[] = {{"CODIGOCENTROCUSTO", "gRateioGerencial"},
                                                         {"CODIGOOUTEMP", "gUtilRateio"},
                                                         {"CODIGOPROFTIPOAULA", "gUtilCalcProf"}};
  for (const auto& [campo, parametro] : colunas) {
    const bool visivel = LigadoDMRescisaoRateio(parametro);
    dm.GetDefinicao(campo).SetVisible(visivel);
    dm.EdVisibleField(campo, visivel);
  }
}

}  // namespace

std::string CondicaoDataRescisaoDoRateio(const TnNomeSelecao& nome, const std::string& alias, bool soItensComuns) {
  const std::string tabela = alias.empty() ? std::string("RESCISAORATEIO") : alias;
  std::string condicao = CondicaoDataRescisaoDoEvento(nome, tabela);
  if (soItensComuns) condicao = "(" + condicao + " AND " + tabela + ".CODIGOEVENTO < 5000)";
  return condicao;
}

// ---------------------------------------------------------------- the apportionment

// The web client's list is filtered by the statement, the other faces' by
// the dataset.
bool TnRuvDMRescisaoRateio::WebCliente() const { return Cloud() || EhCloud(); }

std::optional<std::string> TnRuvDMRescisaoRateio::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                  const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc")) return CondicaoDataRescisaoDoRateio(nome, alias, WebCliente());
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDMRescisaoRateio::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  if (!WebCliente()) nClientDataSet().SetFiltroModulo(kFiltroItensRateio);
}

void TnRuvDMRescisaoRateio::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  MostrarColunasDoRateio(*this);
}

// An imported row is imported; a row typed by hand is typed, a calculated
// one corrected by hand stays calculated.
void TnRuvDMRescisaoRateio::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  if (Importacao()) origem.DefinirValor(TnValor(kOrigemImportado));
  else if (origem.EhNulo()) origem.DefinirValor(TnValor(kOrigemDigitado));
}

// The list of other companies leaves the works out.
void TnRuvDMRescisaoRateio::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  if (validandoLookups_ || !IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) return;
  filtro = ApararEspacos(filtro).empty() ? std::string(kFiltroOutraEmpresaRateio)
                                         : filtro + " and" + kFiltroOutraEmpresaRateio;
}

void TnRuvDMRescisaoRateio::ValidarDado() {
  validandoLookups_ = true;
  try {
    TnDMClientDataSetRescisao::ValidarDado();
  } catch (...) {
    validandoLookups_ = false;
    throw;
  }
  validandoLookups_ = false;
  if (Importacao() || !LigadoDMRescisaoRateio("gUtilRateio") || !LigadoDMRescisaoRateio("gRateioGerencial")) return;
  ChecarCentroCustoEOutraEmpresa();
}

// With both kinds of apportionment the row names a cost centre and another
// company, or neither; the other company is not a work.
void TnRuvDMRescisaoRateio::ChecarCentroCustoEOutraEmpresa() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& outra = ds.FieldByName("CODIGOOUTEMP");
  if (SemValor(outra) != SemValor(ds.FieldByName("CODIGOCENTROCUSTO")))
    throw EDatabaseError(kMsgCentroCustoEOutraEmpresa);
  if (SemValor(outra)) return;
  if (RetornarTipoOutraEmpresa(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(outra)) ==
      kTipoOutraEmpresaObra)
    throw EnField("CODIGOOUTEMP", kMsgTipoOutraEmpresaRateio);
}

// ---------------------------------------------------------------- the lookup

std::optional<std::string> TnRuvDCRescisaoRateio::CondicaoSelecao(const TnNomeSelecao& nome,
                                                                  const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataResc")) return CondicaoDataRescisaoDoRateio(nome, alias, false);
  return TnDMConsultaRescisao::CondicaoSelecao(nome, alias);
}

void TnRuvDCRescisaoRateio::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  MostrarColunasDoRateio(*this);
  nClientDataSet().AddIndex(kIndiceNomeRescisaoRateio, "CODIGOCENTROCUSTO");
}

}  // namespace corvane

namespace nRuvDMRescisaoRateio_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMRescisaoRateio>(corvane::kFatosRescisaoRateio),
                                   fw::Classe<corvane::TnRuvDCRescisaoRateio>(corvane::kFatosConsultaRescisaoRateio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRescisaoRateio_U
