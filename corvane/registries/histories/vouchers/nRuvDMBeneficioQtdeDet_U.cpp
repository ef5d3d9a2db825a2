#include "nRuvDMBeneficioQtdeDet_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRegrasQuantidadeVale_U.h"
#include "nRuvDMBeneficioEscalaDet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseBeneficioQtdeDet = "TnRuvDMBeneficioQtdeDet";
constexpr const char* kTotal = "VALORTOTALBENEFICIO";
constexpr const char* kRotuloTotal = "Valor Total Benefício";

constexpr TnFatosClasse kFatosBeneficioQtdeDet{
    .categoria = menu::kBeneficiosConsulta,
    .caption = "Detalhamento Quantidades Benfício",
    .ordem = 5,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMBeneficioQtde",
    .tabela = "BENEFICIOQTDEDET",
    .sql = "SELECT T.* FROM BENEFICIOQTDEDET T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.COMPET, "
           "T.DATABENEFICIO, T.DATAINICIAL, T.CODIGOOUTEMP, T.TIPOBENEFICIO"};
constexpr TnFatosClasse kFatosConsultaBeneficioQtdeDet =
    ConsultaDe(kFatosBeneficioQtdeDet, {.categoria = menu::kConsultaBeneficios,
                                        .caption = "Detalhamento Quantidades Benfício",
                                        .direito = TnDireitoClasse::NaoControlado,
                                        .criarMenu = false});

constexpr const char* kTextoTotais =
    "SELECT SUM(QTDEBENEFICIO) QTDEBENEFICIO, SUM(QTDEBENEFICIO*VALORBENEFICIO) VALORBENEFICIO FROM BENEFICIOQTDEDET "
    "WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND COMPET = :PCOMPET";

}  // namespace

// The row's total is there from the first open, which comes before the hooks.
void TnRuvDMBeneficioQtdeDet::AntesConfigurar() {
  TnDMDaEmpresa::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField(kTotal))
    ds.AdicionarCampo(kTotal, {TnTipoCampo::FMTBCD, 0, 18, 2}, TnFieldKind::fkInternalCalc).ReadOnly = true;
}

void TnRuvDMBeneficioQtdeDet::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  TnFieldDefinicao& def = GetDefinicao(kTotal);
  def.SetDisplayLabel(kRotuloTotal);
  def.SetDisplayFormat("#,##0.00");
  TnField& total = nClientDataSet().FieldByName(kTotal);
  total.DisplayLabel = kRotuloTotal;
  EdEnabledField(kTotal, false);
  // The first open ran before the hooks: its rows have no total yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

// Typed here, or brought by an import.
void TnRuvDMBeneficioQtdeDet::ConfigurarAutoValor(TnField* campo) {
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  if (campo || !nClientDataSet().EmEdicao()) return;
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(Importacao() ? 3 : 2));
}

void TnRuvDMBeneficioQtdeDet::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnData compet = DataOuZero(ds.FieldByName("COMPET"));
  ChecarUsuarioDaLinha(*this, "COMPET");
  ChecarJanelaCompetencia(compet, DataOuZero(ds.FieldByName("DATABENEFICIO")), "DATABENEFICIO");
}

void TnRuvDMBeneficioQtdeDet::nClientDataSetCalcFields() {
  TnDMDaEmpresa::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  const TnField& qtde = ds.FieldByName("QTDEBENEFICIO");
  const TnField& valor = ds.FieldByName("VALORBENEFICIO");
  TnField& total = ds.FieldByName(kTotal);
  if (qtde.EhNulo() || valor.EhNulo())
    total.Clear();
  else
    total.DefinirValor(TnDecimal(qtde.ComoInteger()) * valor.ComoDecimal());
}

// The day prices against the configuration in force on it: a supplier and
// type typed, not picked in the lookup, still name one.
void TnRuvDMBeneficioQtdeDet::nClientDataSetChange(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetChange(campo);
  if (EhCampoDaConfiguracaoBeneficio(campo) || IguaisSemCaixa(campo.Nome(), "DATABENEFICIO"))
    PreencherInicioConfiguracao();
}

void TnRuvDMBeneficioQtdeDet::nClientDataSetBeforePost() {
  TnDMDaEmpresa::nClientDataSetBeforePost();
  PreencherInicioConfiguracao();
}

void TnRuvDMBeneficioQtdeDet::PreencherInicioConfiguracao() {
  TnClientDataSet& ds = nClientDataSet();
  PreencherInicioConfiguracaoBeneficio(ds, DataOuZero(ds.FieldByName("DATABENEFICIO")));
}

}  // namespace corvane

namespace nRuvDMBeneficioQtdeDet_U {
namespace {
void AoIniciar() {
  corvane::RegistrarTotaisQuantidade(
      corvane::kClasseBeneficioQtdeDet,
      {corvane::kTextoTotais,
       {{"CODIGOEMPRESA", false}, {"CODIGOFUNCCONTR", false}, {"COMPET", true}},
       "QTDEBENEFICIO",
       "VALORBENEFICIO"},
      "Qtde Benefício", corvane::kRotuloTotal);
}
void AoFinalizar() { corvane::RemoverTotaisQuantidade(corvane::kClasseBeneficioQtdeDet); }
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = AoIniciar, .aoFinalizar = AoFinalizar},
    fw::Classe<corvane::TnRuvDMBeneficioQtdeDet>(corvane::kFatosBeneficioQtdeDet),
    fw::Classe<corvane::TnRuvDCBeneficioQtdeDet>(corvane::kFatosConsultaBeneficioQtdeDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMBeneficioQtdeDet_U
