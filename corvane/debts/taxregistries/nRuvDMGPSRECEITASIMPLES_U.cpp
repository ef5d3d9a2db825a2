#include "nRuvDMGPSRECEITASIMPLES_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosGPSRECEITASIMPLES{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Receitas Atividade Simples Concomitante",
    .ordem = 30,
    .tabela = "GPSRECEITASIMPLES",
    .sql = "SELECT R.* FROM GPSRECEITASIMPLES R ORDER BY R.CODIGOEMPRESA, R.CODIGOESTAB, R.COMPET",
    .separador = true};
constexpr TnFatosClasse kFatosConsultaGPSRECEITASIMPLES =
    ConsultaDe(kFatosGPSRECEITASIMPLES, {.categoria = menu::kConsultaUtilitarios,
                                         .caption = "Receitas Atividade Simples Concomitante",
                                         .direito = TnDireitoClasse::NaoControlado});
constexpr const char* kCampoTotal = "RECEITATOTAL";

TnDecimal Decimal(const TnField& f) { return f.EhNulo() ? TnDecimal(0) : f.ComoDecimal(); }
}  // namespace

void TnRuvDMGPSRECEITASIMPLES::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField(kCampoTotal))
    ds.AdicionarCampo(kCampoTotal, {TnTipoCampo::FMTBCD, 0, 18, 2}, TnFieldKind::fkCalculated);
}

void TnRuvDMGPSRECEITASIMPLES::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  TnFieldDefinicao& total = GetDefinicao(kCampoTotal);
  total.SetDisplayLabel("Receita Total");
  total.SetDisplayFormat("#,##0.00");
  total.SetEnabled(false);
}

void TnRuvDMGPSRECEITASIMPLES::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The first open ran before the hooks: its rows have no total yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

// An empty annex counts 0; rows being imported are left without a total.
void TnRuvDMGPSRECEITASIMPLES::nClientDataSetCalcFields() {
  TnDMClientDataSet::nClientDataSetCalcFields();
  if (Importacao()) return;
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName(kCampoTotal)
      .DefinirValor(Decimal(ds.FieldByName("RECEITAANEXOOUTRAS")) + Decimal(ds.FieldByName("RECEITAANEXOIV")));
}

void TnRuvDMGPSRECEITASIMPLES::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(std::string(kOrigemReceitaDigitada));
}

}  // namespace corvane

namespace nRuvDMGPSRECEITASIMPLES_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMGPSRECEITASIMPLES>(corvane::kFatosGPSRECEITASIMPLES),
    fw::Classe<corvane::TnRuvDCGPSRECEITASIMPLES>(corvane::kFatosConsultaGPSRECEITASIMPLES));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMGPSRECEITASIMPLES_U
