#include "nRuvDMIntegracaoFAP_U.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosIntegracaoFAP{
    .categoria = menu::kConfiguracoesGPS,
    .caption = "Cadastro FAP",
    .ordem = 5,
    .imageIndex = 359,
    .tabela = "INTEGRACAOFAP",
    .sql = "SELECT F.* FROM INTEGRACAOFAP F ORDER BY F.CODIGOEMPRESA, F.COMPET"};
constexpr TnFatosClasse kFatosConsultaIntegracaoFAP =
    ConsultaDe(kFatosIntegracaoFAP, {.categoria = menu::kConsultaConfiguracoesGerais,
                                     .caption = "Integração FAP",
                                     .ordem = 80,
                                     .direito = TnDireitoClasse::NaoControlado,
                                     .criarMenu = false});
constexpr const char* kClasse = "TnRuvDMIntegracaoFAP";
constexpr const char* kLigacao = "CODIGOEMPRESA;COMPET";
}  // namespace

// ---------------------------------------------------------------- the copy

// The company and competence are bound, never written into the statement.
std::int64_t CopiarValoresFAPAnteriores(const TnValoresFAP& v, int empresa, TnData compet) {
  const std::string tabela = v.tabela, chave = v.chave;
  if (PegarQtdRegistro(tabela, "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND COMPET = :C",
                       {{"E", empresa}, {"C", compet}}) > 0)
    return 0;
  const std::string sql =
      "INSERT INTO " + tabela + " (CODIGOEMPRESA, COMPET, " + chave +
      ", PERCENTUALFAP, CODIGOPROCESSOJUDADMFAP, CODIGOPROCESSOJUDADMRAT, PERCENTUALRAT) "
      "SELECT A.CODIGOEMPRESA, CAST(:COMPETNOVA AS DATE), A." + chave +
      ", A.PERCENTUALFAP, A.CODIGOPROCESSOJUDADMFAP, A.CODIGOPROCESSOJUDADMRAT, A.PERCENTUALRAT FROM " + tabela +
      " A WHERE A.CODIGOEMPRESA = :EMPRESA AND " +
      CondicaoVigente({.tabela = tabela,
                       .coluna = "COMPET",
                       .linha = "A",
                       .sub = "B",
                       .chaves = {{"CODIGOEMPRESA", ":EMPRESAANT"}},
                       .data = ":COMPETLIMITE",
                       .comparacao = "<"});
  TnDMConexao& con = TnContextoHost::Atual().Conexao();
  con.StartTransaction();
  std::int64_t copiadas = 0;
  try {
    copiadas = ExecutarSQLDireto(con, sql, {{"COMPETNOVA", compet}, {"EMPRESA", empresa}, {"EMPRESAANT", empresa},
                                            {"COMPETLIMITE", compet}});
    con.Commit();
  } catch (const std::exception& e) {
    con.RollBack();
    throw std::runtime_error(kMsgErroCopiaCompetAnterior + std::string(e.what()));
  }
  if (copiadas > 0) AtualizarDM(v.classe);
  return copiadas;
}

std::string TnRuvDMIntegracaoFAP::Copiar(const TnValoresFAP& valores, std::string_view parametrosJSON) {
  int empresa = 0;
  TnData compet;
  if (ApararEspacos(parametrosJSON).empty()) {
    const TnClientDataSet& ds = nClientDataSet();
    if (ds.IsEmpty() && !ds.EmEdicao()) return "{}";
    empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
    compet = ds.FieldByName("COMPET").ComoData();
  } else {
    const nlohmann::json p = nlohmann::json::parse(parametrosJSON);
    const nlohmann::json& codigo = p.at("pCodigoEmpresa");
    empresa = codigo.is_string() ? std::stoi(codigo.get<std::string>()) : codigo.get<int>();
    const std::string texto = p.at("pCompet").get<std::string>();
    const auto data = TnData::Ler(texto) ? TnData::Ler(texto) : TnData::LerMesAno(texto);
    if (!data) throw std::invalid_argument("pCompet: data inválida: " + texto);
    compet = *data;
    // A caller copies only into the company its session works on.
    if (empresa != PegarEmpresaAtiva()) throw std::runtime_error(kMsgEmpresaNaoSelecionadaFAP);
  }
  CopiarValoresFAPAnteriores(valores, empresa, compet.InicioDoMes());
  return "{}";
}

std::string TnRuvDMIntegracaoFAP::CopiaInfoEstab(std::string_view parametrosJSON) {
  return Copiar(kValoresFAPEstab, parametrosJSON);
}

std::string TnRuvDMIntegracaoFAP::CopiaInfoOutEmp(std::string_view parametrosJSON) {
  return Copiar(kValoresFAPOutEmp, parametrosJSON);
}

// ---------------------------------------------------------------- the module

void LigarLookupEmpresaFAP(TnDMClientDataSet& dm) {
  TnFieldDefinicao& empresa = dm.GetDefinicao("CODIGOEMPRESA");
  empresa.SetLinkLookupCadastro("nPellDMEmpresa");
  empresa.SetLinkLookupResultField("NOMEEMPRESA");
}

void TnRuvDMIntegracaoFAP::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMIntegracaoFAPEstab", kLigacao, kLigacao, "IntegracaoFAPEstab", "FAP Filial"});
  AddInfoDetalhe({"TnRuvDMIntegracaoFAPOutEmp", kLigacao, kLigacao, "IntegracaoFAPOutEmp", "FAP Obras"});
}

void TnRuvDMIntegracaoFAP::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  LigarLookupEmpresaFAP(*this);
}

// Inside the competence's save: the copies are saved with it or not at all,
// on every face.
void TnRuvDMIntegracaoFAP::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind == TnUpdateKind::ukDelete) return;
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA"), compet = PegarValorDelta(delta, "COMPET");
  if (empresa.EhNulo() || compet.EhNulo()) return;
  for (const TnValoresFAP* v : {&kValoresFAPEstab, &kValoresFAPOutEmp})
    if (!ValoresDigitados(*v)) CopiarValoresFAPAnteriores(*v, empresa.ComoInteger(), compet.ComoData());
}

// Values typed on the page in this same save are the competence's own.
bool TnRuvDMIntegracaoFAP::ValoresDigitados(const TnValoresFAP& valores) const {
  for (const TnDMClientDataSet* d : Detalhes())
    if (d->NomeClasse() == valores.classe && !d->nClientDataSet().IsEmpty()) return true;
  return false;
}

// ---------------------------------------------------------------- web methods

namespace {
TnRuvDMIntegracaoFAP& Modulo(TnDM& instancia) {
  auto* dm = dynamic_cast<TnRuvDMIntegracaoFAP*>(&instancia);
  if (!dm) throw std::invalid_argument("CopiaInfo: módulo de outra classe");
  return *dm;
}
std::string CopiaInfoEstabCloud(TnDM& instancia, std::string_view json) { return Modulo(instancia).CopiaInfoEstab(json); }
std::string CopiaInfoOutEmpCloud(TnDM& instancia, std::string_view json) { return Modulo(instancia).CopiaInfoOutEmp(json); }

void RegistrarMetodos() {
  RegistrarMetodoCloud(kClasse, "CopiaInfoEstab", fw::TnEfeitoMetodo::Grava, CopiaInfoEstabCloud);
  RegistrarMetodoCloud(kClasse, "CopiaInfoOutEmp", fw::TnEfeitoMetodo::Grava, CopiaInfoOutEmpCloud);
}
void DesregistrarMetodos() {
  DesregistrarMetodoCloud(kClasse, "CopiaInfoEstab");
  DesregistrarMetodoCloud(kClasse, "CopiaInfoOutEmp");
}
}  // namespace

}  // namespace corvane

namespace nRuvDMIntegracaoFAP_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarMetodos, .aoFinalizar = corvane::DesregistrarMetodos},
                                   fw::Classe<corvane::TnRuvDMIntegracaoFAP>(corvane::kFatosIntegracaoFAP),
                                   fw::Classe<corvane::TnRuvDCIntegracaoFAP>(corvane::kFatosConsultaIntegracaoFAP));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMIntegracaoFAP_U
