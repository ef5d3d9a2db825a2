#include "nRuvDMBeneficioEscalaDet_U.h"

#include <utility>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMCfgBeneficio_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosBeneficioEscalaDet{
    .categoria = menu::kBeneficios,
    .caption = "Detalhamento Escalas Benefício",
    .ordem = 3,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMBeneficioEscala",
    .tabela = "BENEFICIOESCALADET",
    .sql = "SELECT T.* FROM BENEFICIOESCALADET T ORDER BY T.CODIGOESCALABENEFICIO, T.DATAINICIAL, T.CODIGOOUTEMP, "
           "T.TIPOBENEFICIO, T.CONFORME"};
constexpr TnFatosClasse kFatosConsultaBeneficioEscalaDet = ConsultaDe(
    kFatosBeneficioEscalaDet,
    {.categoria = menu::kConsultaBeneficios,
     .caption = "Detalhamento Escalas Benefício",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOESCALABENEFICIO, T.DATAINICIAL, T.CODIGOOUTEMP, T.TIPOBENEFICIO, "
            "T.CONFORME, T.VALOR, T.QTDESABADO, T.QTDEDOMINGO, T.QTDEFERIADO FROM BENEFICIOESCALADET T "
            "ORDER BY T.CODIGOESCALABENEFICIO, T.DATAINICIAL, T.CODIGOOUTEMP, T.TIPOBENEFICIO, T.CONFORME",
     .criarMenu = false});

constexpr const char* kCondicaoConfiguracao =
    "CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O AND TIPOBENEFICIO = :T";

bool ConfiguracaoExiste(const TnValor& empresa, const TnValor& inicio, const TnValor& fornecedor, const TnValor& tipo) {
  return PegarTemRegistro("CFGBENEFICIO", "DATAINICIAL", std::string(kCondicaoConfiguracao) + " AND DATAINICIAL = :D",
                          {{"E", empresa}, {"O", fornecedor}, {"T", tipo}, {"D", inicio}});
}

}  // namespace

std::string RotuloValorEscalaBeneficio(int conforme, bool cloud) {
  if (cloud) return "Quantidade/Valor";
  if (conforme == kConformeDiaUtil) return "Qtde Por Dia";
  if (conforme == kConformeQuantidadeFixa) return "Qtde no Mês";
  return "Valor";
}

TnValor InicioUltimaConfiguracaoBeneficio(const TnValor& empresa, const TnValor& fornecedor, const TnValor& tipo,
                                          TnData ate) {
  TnParametros p{{"E", empresa}, {"O", fornecedor}, {"T", tipo}};
  if (ate.EhZero()) return PegarValorCampo("CFGBENEFICIO", "MAX(DATAINICIAL)", kCondicaoConfiguracao, p);
  p.Adicionar("A", ate);
  return PegarValorCampo("CFGBENEFICIO", "MAX(DATAINICIAL)", std::string(kCondicaoConfiguracao) + " AND DATAINICIAL <= :A",
                         p);
}

bool EhCampoDaConfiguracaoBeneficio(const TnField& campo) {
  return IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP") || IguaisSemCaixa(campo.Nome(), "TIPOBENEFICIO") ||
         IguaisSemCaixa(campo.Nome(), "CODIGOEMPRESA");
}

void PreencherInicioConfiguracaoBeneficio(TnClientDataSet& ds, TnData ate) {
  if (!ds.EmEdicao()) return;
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor();
  const TnValor fornecedor = ds.FieldByName("CODIGOOUTEMP").Valor();
  const TnValor tipo = ds.FieldByName("TIPOBENEFICIO").Valor();
  if (empresa.EhNulo() || InteiroOuZero(ds.FieldByName("CODIGOOUTEMP")) <= 0 ||
      InteiroOuZero(ds.FieldByName("TIPOBENEFICIO")) <= 0)
    return;
  TnField& inicio = ds.FieldByName("DATAINICIAL");
  if (!inicio.EhNulo() && ConfiguracaoExiste(empresa, inicio.Valor(), fornecedor, tipo)) return;
  const TnValor ultimo = InicioUltimaConfiguracaoBeneficio(empresa, fornecedor, tipo, ate);
  if (ultimo.EhNulo()) {
    if (!inicio.EhNulo()) inicio.Clear();
  } else {
    inicio.DefinirValor(ultimo.ComoData());
  }
}

// ---------------------------------------------------------------- configuration

void TnRuvDMBeneficioEscalaDet::ConfigurarCampo(TnField* campo) {
  TnDMDaEmpresa::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "VALOR") || IguaisSemCaixa(campo->Nome(), "CONFORME")) RotularValor();
}

void TnRuvDMBeneficioEscalaDet::ConfigurarAutoValor(TnField* campo) {
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  if (campo) return;
  CarimbarAuditoriaHistorico(nClientDataSet());
  RotularValor();
}

// What VALOR holds follows CONFORME: a quantity a day, a quantity a month.
void TnRuvDMBeneficioEscalaDet::RotularValor() {
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("VALOR").DisplayLabel = RotuloValorEscalaBeneficio(InteiroDaLinha(ds, "CONFORME"), EhCloud());
}

// Suppliers are benefit suppliers; the types offered are the configurations
// of the row's company and, once chosen, supplier.
void TnRuvDMBeneficioEscalaDet::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMDaEmpresa::DepoisCriarFiltro(campo, filtro);
  const TnClientDataSet& ds = nClientDataSet();
  if (IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) {
    RestringirFornecedorBeneficio(filtro);
  } else if (IguaisSemCaixa(campo.Nome(), "TIPOBENEFICIO")) {
    filtro = ValorParaFiltro("CODIGOEMPRESA", TnValor(InteiroDaLinha(ds, "CODIGOEMPRESA")));
    if (const int fornecedor = InteiroDaLinha(ds, "CODIGOOUTEMP"); fornecedor > 0)
      filtro += " and " + ValorParaFiltro("CODIGOOUTEMP", TnValor(fornecedor));
  }
}

// ---------------------------------------------------------------- the configuration's start

void TnRuvDMBeneficioEscalaDet::nClientDataSetChange(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetChange(campo);
  if (EhCampoDaConfiguracaoBeneficio(campo)) PreencherInicioConfiguracaoBeneficio(nClientDataSet());
  if (IguaisSemCaixa(campo.Nome(), "CONFORME")) RotularValor();
}

// Typed or sent by name, the line names its configuration by supplier and
// type alone: the start is filled before the post too.
void TnRuvDMBeneficioEscalaDet::nClientDataSetBeforePost() {
  TnDMDaEmpresa::nClientDataSetBeforePost();
  PreencherInicioConfiguracaoBeneficio(nClientDataSet());
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCBeneficioEscalaDet::ConfigurarTabela() {
  TnDMConsultaDaEmpresa::ConfigurarTabela();
  nClientDataSet().AddIndex("Chave", "CODIGOESCALABENEFICIO;CODIGOOUTEMP;TIPOBENEFICIO;DATAINICIAL;CONFORME");
  TnFieldDefinicao& conforme = GetDefinicao("CONFORME");
  std::vector<TnNomeValor> itens = conforme.NomesValores().Itens();
  for (TnNomeValor& item : itens)
    if (item.valor == "1") item.legenda = "1 - Quantidade Dia Útil X Valor Benefício";
  conforme.SetNomesValores(TnNomesValores(std::move(itens)));
}

void TnRuvDCBeneficioEscalaDet::ConfigurarCampo(TnField* campo) {
  TnDMConsultaDaEmpresa::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "VALOR")) RotularCampoJuntado(nClientDataSet(), "VALOR", "Quantidade Mês");
}

}  // namespace corvane

namespace nRuvDMBeneficioEscalaDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMBeneficioEscalaDet>(corvane::kFatosBeneficioEscalaDet),
    fw::Classe<corvane::TnRuvDCBeneficioEscalaDet>(corvane::kFatosConsultaBeneficioEscalaDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMBeneficioEscalaDet_U
