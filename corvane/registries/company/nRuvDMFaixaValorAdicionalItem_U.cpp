#include "nRuvDMFaixaValorAdicionalItem_U.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFaixaBase_U.h"
#include "nRuvUtilSalarial_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kClasseItem = "TnRuvDMFaixaValorAdicionalItem";
constexpr const char* kMetodoUltimaFaixa = "BuscarUltimaFaixaCloudAjax";

constexpr TnFatosClasse kFatosFaixaValorAdicionalItem{
    .categoria = menu::kSindicatosDetalhes,
    .caption = "Faixa de Valores",
    .ordem = 100,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMFaixaValorAdicional",
    .tabela = "FAIXAVALORADICIONALITEM",
    .sql = "SELECT I.* FROM FAIXAVALORADICIONALITEM I ORDER BY I.CODIGOFAIXASALARIO, I.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaFaixaValorAdicionalItem = ConsultaDe(
    kFatosFaixaValorAdicionalItem,
    {.categoria = menu::kConsultaSindicatosDetalhes,
     .caption = "Faixa de Valores",
     .ordem = 100,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT I.* FROM FAIXAVALORADICIONALITEM I ORDER BY I.CODIGOFAIXASALARIO, I.DATAINICIAL, I.FAIXAINICIAL"});

const std::vector<std::string> kGrupoFaixa = {"CODIGOFAIXASALARIO", "DATAINICIAL"};
constexpr const char* kCamposValor[] = {"VALOR1", "VALOR2", "VALOR3", "VALOR4", "VALOR5"};

std::vector<TnLimitesFaixa> FaixasDaVigencia(TnClientDataSet& ds) {
  return LimitesDoGrupo(ds, kGrupoFaixa, "FAIXAINICIAL", "FAIXAFINAL");
}
}  // namespace

// ---------------------------------------------------------------- proposal

void TnRuvDMFaixaValorAdicionalItem::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  ProporFaixaInicial();
}

// Without a master (command line) the validity is typed after the insert.
void TnRuvDMFaixaValorAdicionalItem::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOFAIXASALARIO") && !IguaisSemCaixa(campo.Nome(), "DATAINICIAL")) return;
  if (nClientDataSet().State() == TnDataSetState::dsInsert && nClientDataSet().FieldByName("FAIXAINICIAL").EhNulo())
    ProporFaixaInicial();
}

// The highest range is found by value: the rows are not ordered by range.
void TnRuvDMFaixaValorAdicionalItem::ProporFaixaInicial() {
  TnClientDataSet& ds = nClientDataSet();
  for (const std::string& c : kGrupoFaixa)
    if (ds.FieldByName(c).EhNulo()) return;
  ds.FieldByName("FAIXAINICIAL").DefinirValor(InicioProximaFaixa(FaixasDaVigencia(ds)));
}

TnDecimal TnRuvDMFaixaValorAdicionalItem::BuscarUltimaFaixaCloudAjax(int codigoFaixaSalario,
                                                                    const std::string& competencia) {
  const std::optional<TnData> data = TnData::LerBR("01/" + competencia);
  if (!data) throw std::invalid_argument("Competência inválida: " + competencia);
  const TnValor maior = PegarValorCampo(Contexto().Conexao(), "FAIXAVALORADICIONALITEM", "MAX(FAIXAFINAL)",
                                        "CODIGOFAIXASALARIO = :C AND DATAINICIAL = :D",
                                        {{"C", codigoFaixaSalario}, {"D", *data}});
  if (maior.EhNulo() || maior.ComoDecimal().EhZero()) return InicioProximaFaixa({});
  return InicioProximaFaixa({{maior.ComoDecimal(), maior.ComoDecimal()}});
}

// ---------------------------------------------------------------- checks

void TnRuvDMFaixaValorAdicionalItem::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarFaixa();
  ChecarValores();
}

// Limits are inclusive: a range starts above the previous one's end.
void TnRuvDMFaixaValorAdicionalItem::ChecarFaixa() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& de = ds.FieldByName("FAIXAINICIAL");
  const TnField& ate = ds.FieldByName("FAIXAFINAL");
  if (de.EhNulo() || ate.EhNulo()) return;  // the required check names the field
  const TnLimitesFaixa nova{de.ComoDecimal(), ate.ComoDecimal()};
  if (LimitesConflitam(nova, FaixasDaVigencia(ds))) throw std::runtime_error(kMsgFaixasValoresConflitantes);
  if (nova.de > nova.ate) throw std::runtime_error(kMsgFaixaInicialMaiorFinal);
}

void TnRuvDMFaixaValorAdicionalItem::ChecarValores() {
  const TnClientDataSet& ds = nClientDataSet();
  bool algumPositivo = false;
  for (const char* campo : kCamposValor) {
    const TnField& f = ds.FieldByName(campo);
    if (f.EhNulo()) continue;
    ChecarCampo(f.ComoDecimal() < TnDecimal(), campo, kMsgValorNegativo);
    algumPositivo = algumPositivo || f.ComoDecimal() > TnDecimal();
  }
  ChecarCampo(!algumPositivo, "VALOR1", kMsgAlgumValorPositivo);
}

// ---------------------------------------------------------------- web method

namespace {
// {"ACodigoFaixaSalario": 3, "ADataInicial": "01/2024"} -> "1500.01".
std::string UltimaFaixaCloud(TnDM& instancia, std::string_view argumentosJSON) {
  auto* item = dynamic_cast<TnRuvDMFaixaValorAdicionalItem*>(&instancia);
  if (!item) throw std::invalid_argument(std::string(kMetodoUltimaFaixa) + ": módulo de outra classe");
  const nlohmann::json argumentos = nlohmann::json::parse(argumentosJSON);
  const nlohmann::json& codigo = argumentos.at("ACodigoFaixaSalario");
  const int codigoFaixa = codigo.is_string() ? std::stoi(codigo.get<std::string>()) : codigo.get<int>();
  const TnDecimal inicio = item->BuscarUltimaFaixaCloudAjax(codigoFaixa, argumentos.at("ADataInicial").get<std::string>());
  return ValorJSON(TnValor(inicio)).dump();
}

void RegistrarMetodos() { RegistrarMetodoCloud(kClasseItem, kMetodoUltimaFaixa, fw::TnEfeitoMetodo::Le, UltimaFaixaCloud); }
void DesregistrarMetodos() { DesregistrarMetodoCloud(kClasseItem, kMetodoUltimaFaixa); }
}  // namespace

}  // namespace corvane

namespace nRuvDMFaixaValorAdicionalItem_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = corvane::RegistrarMetodos, .aoFinalizar = corvane::DesregistrarMetodos},
    fw::Classe<corvane::TnRuvDMFaixaValorAdicionalItem>(corvane::kFatosFaixaValorAdicionalItem),
    fw::Classe<corvane::TnRuvDCFaixaValorAdicionalItem>(corvane::kFatosConsultaFaixaValorAdicionalItem));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaValorAdicionalItem_U
